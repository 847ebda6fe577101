/*
 * Finds the MaterialArt of a profile group by its short name, within one manufacturer if given,
 * otherwise across all; a miss gives an empty text.
 */
#include "platform/business/shell/MainModel.h"
#include "platform/data/RecordStore.h"

T_LStringW T_Pac_Model_ALU_Pexum::GetMaterialArt_AusProfilgruppe(const T_LStringW& profilgruppe, const T_LStringW& hersteller) {
    if (!m_ws || profilgruppe.empty()) return {};
    using G = T_Velmar_Profilgruppen;
    if (!hersteller.empty()) {
        const T_ID id = GibIDProfilgruppeKurzbez(hersteller, profilgruppe);
        if (!id.IsValid()) return {};
        auto rec = T_RecordStore::LoadAs<G>(*m_ws, id, m_errors);
        return rec ? rec->GetMaterialArt() : T_LStringW();
    }
    // Several manufacturers may use the same short name; the first row returned decides.
    auto rows = T_RecordStore::SelectAs<G>(*m_ws, {{G::F_Kurzbezeichnung, profilgruppe}}, {}, m_errors);
    return rows.empty() ? T_LStringW() : rows.front()->GetMaterialArt();
}
