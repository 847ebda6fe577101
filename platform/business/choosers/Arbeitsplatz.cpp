#include "platform/business/choosers/Arbeitsplatz.h"
#include <algorithm>
#include <tuple>

void T_Pac_Model_ALU_Arbeitsplatz::GetArbeitplaetze(T_ListItemList& rows) {
    if (!m_ws) return;
    T_Error err;
    auto list = T_VelmarBO_Arbeitsplatz::Select(*m_ws, {}, {}, err);
    // Running numbers are texts: the numbers come first, by value, then the other texts in text
    // order. One key per row keeps the order strict and weak, as the sort needs.
    struct Key {
        bool text;
        long long value;
        T_LStringW trimmed;
        bool operator<(const Key& o) const {
            return std::tie(text, value, trimmed) < std::tie(o.text, o.value, o.trimmed);
        }
    };
    auto key = [](const auto& bo) {
        Key k{true, 0, bo->GetRecord().GetLfdNr().Trimmed()};
        k.text = !k.trimmed.ToInt(k.value);
        if (k.text) k.value = 0;
        return k;
    };
    std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) { return key(a) < key(b); });
    for (const auto& bo : list)
        rows.emplace_back(std::vector<T_LStringW>{bo->GetRecord().GetLfdNr(), bo->GetRecord().GetBezeichnung()},
                          T_ListItemData{bo->GetKid(), 0});
}
