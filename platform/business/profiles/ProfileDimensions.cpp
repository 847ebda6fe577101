/*
 * Turns keys of master data into texts and keeps the profile's two rebate codes in step with its
 * stored record. The lookups give an empty result when the workspace, the key or the record is
 * missing, and their error object is dropped. ReloadProfilMasse brings the codes from the record
 * into the model, SchreibeFalzkzDesProfils takes them the other way. When either succeeds,
 * m_profil and m_profilGeladen hold the same codes.
 */
#include "platform/business/profiles/ProfileAllg.h"

namespace {
bool GleicheKurzbez(const T_LStringW& a, const T_LStringW& b) { return a.Trimmed().EqualsNoCase(b.Trimmed()); }
}  // namespace

T_LStringW T_Pac_Model_ALU_ProfAllg::GetMaterialArt_AusProfilgruppe() const {
    // A loaded profile's own group counts before the active one.
    T_ID gruppe = HatProfil() ? GetProfilgrID_Allg() : GetAktiveProfilgruppe();
    if (!m_ws || gruppe.IsNull()) return {};
    T_Error err;
    auto bo = T_VelmarBO_Profilgruppen::Load(*m_ws, gruppe, err);
    return bo ? bo->GetRecord().GetMaterialArt() : T_LStringW();
}

T_LStringW T_Pac_Model_ALU_ProfAllg::GetKurzbezFalzkennzeichen(const T_ID& id) const {
    if (!m_ws || id.IsNull()) return {};
    T_Error err;
    auto bo = T_VelmarBO_FalzkzAllg::Load(*m_ws, id, err);
    return bo ? bo->GetRecord().GetKurzbezeichnung() : T_LStringW();
}

T_LStringW T_Pac_Model_ALU_ProfAllg::GetKurzbezVerbinderKz(const T_ID& id) const {
    if (!m_ws || id.IsNull()) return {};
    T_Error err;
    auto bo = T_VelmarBO_Verbinderkennzeichen::Load(*m_ws, id, err);
    return bo ? bo->GetRecord().GetKurzBez() : T_LStringW();
}

T_ID T_Pac_Model_ALU_ProfAllg::GibIDVerbinderKz(const T_LStringW& kurzbez) const {
    if (!m_ws || kurzbez.Trimmed().empty()) return {};
    T_Error err;
    // Compared here and not in the query, because outer blanks and case do not count: " ab1" finds
    // "AB1". The first match wins.
    for (const auto& bo : T_VelmarBO_Verbinderkennzeichen::Select(*m_ws, {{"Profilgruppe", GetProfilgrID_Allg()}}, {}, err))
        if (GleicheKurzbez(bo->GetRecord().GetKurzBez(), kurzbez)) return bo->GetKid();
    return {};
}

T_LStringW T_Pac_Model_ALU_ProfAllg::GetVglasTabelle(const T_ID& id) const {
    if (!m_ws || id.IsNull()) return {};
    T_Error err;
    auto bo = T_VelmarBO_VglasTabAllg::Load(*m_ws, id, err);
    return bo ? bo->GetRecord().GetKurzbezeichnung() : T_LStringW();
}

void T_Pac_Model_ALU_ProfAllg::ReloadProfilMasse() {
    if (!HatProfil()) return;
    LoadProfilMasse(GetProfilgrID_Allg(), m_profil.GetID());
    // The rebate codes belong to the dimensions the tabs show; they come back with them.
    T_Error err;
    if (auto bo = m_ws ? T_VelmarBO_ProfileAllg::Load(*m_ws, m_profil.GetID(), err) : nullptr) {
        m_profil.SetFalzkzInn(bo->GetRecord().GetFalzkzInn());
        m_profil.SetFalzkzAus(bo->GetRecord().GetFalzkzAus());
        m_profilGeladen.SetFalzkzInn(bo->GetRecord().GetFalzkzInn());
        m_profilGeladen.SetFalzkzAus(bo->GetRecord().GetFalzkzAus());
    }
}

bool T_Pac_Model_ALU_ProfAllg::SchreibeFalzkzDesProfils(IWorkSpace& ws, T_Error& err) {
    auto bo = T_VelmarBO_ProfileAllg::Load(ws, m_profil.GetID(), err);
    if (!bo) {
        // Load can come back empty without an error; the message gives the false result a reason.
        if (!err.HasErrors()) err.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    T_ID inn = m_profil.GetFalzkzInn(), aus = m_profil.GetFalzkzAus();
    // Equal codes skip the Update, so the profile record is not rewritten for nothing.
    if (bo->GetRecord().GetFalzkzInn() != inn || bo->GetRecord().GetFalzkzAus() != aus) {
        bo->Rec().SetFalzkzInn(inn);
        bo->Rec().SetFalzkzAus(aus);
        if (!bo->Update(ws, err)) return false;
    }
    // Reached only once the record holds these codes; after a failed Update m_profilGeladen keeps
    // the former ones.
    m_profilGeladen.SetFalzkzInn(inn);
    m_profilGeladen.SetFalzkzAus(aus);
    return true;
}
