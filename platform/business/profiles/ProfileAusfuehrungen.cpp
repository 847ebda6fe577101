#include "platform/business/profiles/ProfileAllg.h"
#include "platform/widgets/Resource.h"

using Model = T_Pac_Model_ALU_ProfAllg;

namespace {
template <class R> std::unique_ptr<R> Lade(IWorkSpace* ws, const T_ID& id) {
    if (!ws || id.IsNull()) return nullptr;
    T_Error err;
    return T_RecordStore::LoadAs<R>(*ws, id, err);
}
}  // namespace

bool Model::LoadProfilAusfuehrungsGruppen() {
    m_errors.Clear();
    m_ausfStangenZeile = T_ID();
    return m_profilID.IsValid() && m_parts.LoadPart(m_ws, m_ausfGruppenPart, m_profilID, m_errors) &&
           m_parts.LoadPart(m_ws, m_umleitungPart, m_profilID, m_errors);
}

bool Model::SetProfilAusfuehrungsGruppe(const T_ID& zeile) {
    m_ausfGruppenPart.SetCurrentKey(zeile);
    return m_ausfGruppenPart.Current() != nullptr;
}

T_LStringW Model::GetAusfGruppe() {
    auto g = Lade<T_Velmar_AusfGruppe>(m_ws, AktuelleZeile(m_ausfGruppenPart).GetAusfGruppe());
    return g ? g->GetKurzbezeichnung() : T_LStringW();
}

T_LStringW Model::GetTechnischeKennung() {
    auto g = Lade<T_Velmar_AusfGruppe>(m_ws, AktuelleZeile(m_ausfGruppenPart).GetAusfGruppe());
    if (!g) return {};
    switch (g->GetFarbkz()) {
    case 0: return TGetResource().GetText(L"TST_FARBNEUTRAL");
    case 1: return TGetResource().GetText(L"TST_2_FARBIG");
    case 2: return TGetResource().GetText(L"TST_1_FARBIG");
    case 3: return TGetResource().GetText(L"TST_FALZDICHTUNG");
    case 5: return TGetResource().GetText(L"ALU_SONDER");
    default: return T_LStringW::Number(static_cast<long long>(g->GetFarbkz()));
    }
}

T_LStringW Model::GetAusfGrBezeichnung() {
    auto g = Lade<T_Velmar_AusfGruppe>(m_ws, AktuelleZeile(m_ausfGruppenPart).GetAusfGruppe());
    return g ? g->GetBezeichnung() : T_LStringW();
}

T_LStringW Model::GetProfilvariante() {
    auto v = Lade<T_Velmar_ProfilVarianten>(m_ws, AktuelleZeile(m_ausfGruppenPart).GetProfilvariante());
    return v ? v->GetKurzBez() : T_LStringW();
}

T_LStringW Model::GetVglasTab() {
    auto t = Lade<T_Velmar_VglasTabAllg>(m_ws, GetVglasTab_KID());
    return t ? t->GetKurzbezeichnung() : T_LStringW();
}

T_Velmar_ProfilStangenlaengeListe& Model::GetProfAusfuehrungGruppe_StangenlaengenListe() {
    T_Velmar_ProfAusfuehrungGruppenTab& row = AktuelleZeile(m_ausfGruppenPart);
    if (m_ausfStangenZeile != row.GetID() || row.GetID().IsNull()) {
        int32_t kalk = 0;
        ALU_AusfGruppenWerte::Lesen(row.GetBlobWerte(), m_ausfStangen, kalk);
        m_ausfStangenZeile = row.GetID();
    }
    return m_ausfStangen;
}

bool Model::UpdateProfilAusfuehrungsGruppe() {
    m_errors.Clear();
    T_Velmar_ProfAusfuehrungGruppenTab* row = m_ausfGruppenPart.Current();
    if (!row) {
        m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    if (m_ausfStangenZeile == row->GetID()) row->SetBlobWerte(ALU_AusfGruppenWerte::Schreiben(m_ausfStangen, row->GetOptimierteKalkulation()));
    return m_parts.WriteRow(m_ws, m_profil, m_ausfGruppenPart, row->GetID(), m_errors);
}
