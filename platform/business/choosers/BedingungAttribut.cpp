#include "platform/business/choosers/BedingungAttribut.h"

void T_Pac_Model_ALU_BedingungsAttribut::GibListeAttribute(T_ListItemList& rows) const {
    rows.clear();
    if (!m_ws || m_gruppe.IsNull()) return;
    T_Error err;
    for (const auto& bo : T_VelmarBO_BedingungAttribut::Select(*m_ws, {{"Profilgruppe", m_gruppe}}, {{"Attribut"}}, err)) {
        T_ListItem row({bo->GetRecord().GetAttribut(), bo->GetRecord().GetAttribut()});
        row.data.id = bo->GetKid();
        rows.push_back(std::move(row));
    }
}
