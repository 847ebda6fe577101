#include "platform/business/choosers/VerwaltungID.h"
#include <algorithm>

bool T_Pac_Model_ALU_VerwaltungID::FillSerienIDListe(const T_ID& hersteller) {
    m_hersteller = hersteller;
    m_herstellerID.clear();
    if (!m_liste) CreateTarvoSerienIDListe();
    m_liste->clear();
    if (!m_ws || hersteller.IsNull()) return false;
    T_Error err;
    auto maker = T_VelmarBO_Hersteller::Load(*m_ws, hersteller, err);
    if (!maker) return false;
    m_herstellerID = maker->GetRecord().GetTarvoID();
    for (const auto& group : T_VelmarBO_Profilgruppen::Select(*m_ws, {{"Hersteller", hersteller}}, {{"KURZBEZ"}}, err))
        for (const auto& s : T_VelmarBO_SerienAllg::Select(*m_ws, {{"Profilgruppe", group->GetKid()}}, {{"KURZBEZ"}}, err)) {
            const auto& r = s->GetRecord();
            m_liste->emplace_back(s->GetKid(), r.GetKurzbezeichnung(), r.GetBezeichnung(), r.GetTarvoID());
        }
    return !err.HasErrors();
}

bool T_Pac_Model_ALU_VerwaltungID::SaveTarvoIDs(const T_ID& hersteller) {
    m_errors.Clear();
    if (!m_ws || hersteller.IsNull()) return false;
    T_LockList locks;
    if (!m_ws->Begin(locks, m_errors)) return false;
    bool ok = false;
    if (auto maker = T_VelmarBO_Hersteller::Load(*m_ws, hersteller, m_errors)) {
        maker->Rec().SetTarvoID(m_herstellerID);
        ok = maker->Update(*m_ws, m_errors);
    } else if (!m_errors.HasErrors()) {
        m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
    }
    if (ok && m_liste)
        for (const auto& entry : *m_liste) {
            auto serie = T_VelmarBO_SerienAllg::Load(*m_ws, entry.GetSerienID(), m_errors);
            if (!serie) {
                if (!m_errors.HasErrors()) m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
                ok = false;
                break;
            }
            if (serie->GetRecord().GetTarvoID() == entry.GetSerienTarvoID()) continue;
            serie->Rec().SetTarvoID(entry.GetSerienTarvoID());
            if (!(ok = serie->Update(*m_ws, m_errors))) break;
        }
    if (!ok) {
        m_ws->Rollback();
        return false;
    }
    return m_ws->Commit(m_errors);
}
