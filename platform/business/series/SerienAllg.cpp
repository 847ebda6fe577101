/*
 * Holds one series for display, creation and change. For a new series, Init prepares the record
 * and InsertData checks the separately kept short name before storing. A stored series is loaded
 * by key and written back by UpdateData. The new-series flag decides whether a reload reads from
 * the store.
 */
#include "platform/business/series/SerienAllg.h"
#include "platform/business/shell/MainModel.h"

using Model = T_Pac_Model_ALU_SerienAllg;

namespace {
T_Uc_ALU_Pexum* MainUc() { return TGetUcServer().Get<T_Uc_ALU_Pexum>(L"T_Uc_ALU_Pexum"); }
}  // namespace

void Model::Init() {
    m_parts.Clear();
    m_neueKurzbez.clear();
    m_serie.Rec().SetProfilgruppe(GetAktiveProfilgruppe());
    m_serie.Rec().SetAktiv(1);
    // Taken after the group and active flag are set, so the snapshot includes these defaults.
    m_parts.TakeSnapshot();
}

T_ID Model::GetAktiveProfilgruppe() const {
    T_Uc_ALU_Pexum* uc = MainUc();
    return uc ? uc->GibIDAktiveProfilgruppe() : T_ID();
}

bool Model::SetSerie() {
    T_Uc_ALU_Pexum* uc = MainUc();
    return LadeSerie(uc ? uc->GetAktiveSerienID() : T_ID());
}

bool Model::LadeSerie(const T_ID& id) {
    m_errors.Clear();
    if (id.IsValid() && m_parts.Load(m_ws, id, m_errors)) return true;
    m_parts.Clear();
    m_parts.TakeSnapshot();
    return false;
}

T_MultiLanguageRTFText Model::GetDruckText() const {
    T_MultiLanguageRTFText text(2);
    text.SetFromMultiLanguageText(m_serie.Rec().GetDruckText());
    return text;
}

bool Model::GetSerienAllgInAllenProfilgruppeMitKurzbez(const T_LStringW& kurzbez) {
    if (!m_ws) return false;
    T_Error err;
    int64_t n = 0;
    if (!T_RecordStore::CountAs<T_Velmar_SerienAllg>(*m_ws, {{"Kurzbezeichnung", kurzbez, T_Filter::SameShortName}}, n, err))
        return true;
    return n > 0;
}

bool Model::InsertData(T_Error& err) {
    const T_LStringW kurz = m_neueKurzbez;
    if (kurz.empty()) {
        err.AddTailErrKey(L"TST_MSG_Kurzbez_Fehlt");
        return false;
    }
    if (GetSerienAllgInAllenProfilgruppeMitKurzbez(kurz)) {
        err.AddTailErrKey(L"TST_MSG_vorhanden");
        return false;
    }
    if (!m_serie.Rec().GetProfilgruppe().IsValid()) {
        err.AddTailErrKey(L"TST_MSG_KEINE_PROFILGRUPPE");
        return false;
    }
    // The name enters the record only after all checks have passed; a refusal above leaves the
    // record unchanged.
    m_serie.Rec().SetKurzbezeichnung(kurz);
    if (!m_parts.Insert(m_ws, m_serie.Rec(), err)) return false;
    // From here on ReloadData reads the series active in the tree again.
    m_neu = false;
    return true;
}

bool Model::UpdateData(T_Error& err) {
    // The short name of a stored series stays what it was.
    m_serie.Rec().SetKurzbezeichnung(m_serie.Loaded().GetKurzbezeichnung());
    return m_parts.Write(m_ws, m_serie.Rec(), {}, true, err);
}

bool Model::ReloadData() {
    // A new series has no stored row yet, and loading the active one would overwrite what was
    // entered.
    if (m_neu) return true;
    SetSerie();
    return true;
}
