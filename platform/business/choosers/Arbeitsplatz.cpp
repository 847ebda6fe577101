#include "platform/business/choosers/Arbeitsplatz.h"
#include <algorithm>

void T_Pac_Model_ALU_Arbeitsplatz::GetArbeitplaetze(T_ListItemList& rows) {
    if (!m_ws) return;
    T_Error err;
    auto list = T_VelmarBO_Arbeitsplatz::Select(*m_ws, {}, {}, err);
    // Running numbers are texts; numbers among them sort by value.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        long long x = 0, y = 0;
        T_LStringW ta = a->GetRecord().GetLfdNr().Trimmed(), tb = b->GetRecord().GetLfdNr().Trimmed();
        if (ta.ToInt(x) && tb.ToInt(y)) return x < y;
        return ta < tb;
    });
    for (const auto& bo : list)
        rows.emplace_back(std::vector<T_LStringW>{bo->GetRecord().GetLfdNr(), bo->GetRecord().GetBezeichnung()},
                          T_ListItemData{bo->GetKid(), 0});
}
