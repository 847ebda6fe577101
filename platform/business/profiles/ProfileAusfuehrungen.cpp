#include "platform/business/profiles/ProfileAllg.h"
#include "platform/settings/Formats.h"
#include "platform/widgets/Resource.h"
#include <algorithm>
#include <map>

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

namespace {
T_LStringW KennungText(int32_t farbkz) {
    switch (farbkz) {
    case 0: return TGetResource().GetText(L"TST_FARBNEUTRAL");
    case 1: return TGetResource().GetText(L"TST_2_FARBIG");
    case 2: return TGetResource().GetText(L"TST_1_FARBIG");
    case 3: return TGetResource().GetText(L"TST_FALZDICHTUNG");
    case 5: return TGetResource().GetText(L"ALU_SONDER");
    default: return T_LStringW::Number(static_cast<long long>(farbkz));
    }
}
}  // namespace

T_LStringW Model::GetTechnischeKennung() {
    auto g = Lade<T_Velmar_AusfGruppe>(m_ws, AktuelleZeile(m_ausfGruppenPart).GetAusfGruppe());
    return g ? KennungText(g->GetFarbkz()) : T_LStringW();
}

void Model::GibListeAusfuehrungenGruppen(T_ListItemList& rows, int sortierung) {
    rows.clear();
    if (!m_ws || !HatProfil()) return;
    struct Z {
        T_ListItem row;
        T_LStringW variante, gruppe;
    };
    std::vector<Z> z;
    const auto prozent = T_TSTFormatFactory::GetPercent_DoubleFormat();
    for (int i = 0; i < m_ausfGruppenPart.Count(); ++i) {
        const T_Velmar_ProfAusfuehrungGruppenTab& r = *m_ausfGruppenPart.At(i);
        auto g = Lade<T_Velmar_AusfGruppe>(m_ws, r.GetAusfGruppe());
        auto v = Lade<T_Velmar_ProfilVarianten>(m_ws, r.GetProfilvariante());
        auto t = Lade<T_Velmar_VglasTabAllg>(m_ws, r.GetVglasTab());
        T_ListItem row({v ? v->GetKurzBez() : T_LStringW(), g ? g->GetKurzbezeichnung() : T_LStringW(),
                        g ? g->GetBezeichnung() : T_LStringW(), g ? KennungText(g->GetFarbkz()) : T_LStringW(),
                        prozent.Format(r.GetVerschnitt()), t ? t->GetKurzbezeichnung() : T_LStringW(), r.GetOnlineDaten(),
                        v ? T_LStringW(L"1") : T_LStringW(L"0")});
        row.data.id = r.GetID();
        T_LStringW vs = row.Text(0).Upper(), gs = row.Text(1).Upper();
        z.push_back({std::move(row), vs, gs});
    }
    const bool nachGruppe = sortierung >= 10;
    const bool ab = sortierung % 10 == 1;
    std::stable_sort(z.begin(), z.end(), [&](const Z& a, const Z& b) {
        auto kleiner = [&](const Z& x, const Z& y) {
            return nachGruppe ? std::tie(x.gruppe, x.variante) < std::tie(y.gruppe, y.variante)
                              : std::tie(x.variante, x.gruppe) < std::tie(y.variante, y.gruppe);
        };
        return ab ? kleiner(b, a) : kleiner(a, b);
    });
    for (auto& e : z) rows.push_back(std::move(e.row));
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

T_ID Model::GetProfAusfGrID(const T_ID& gruppe, const T_ID& variante) const {
    if (!m_ws || !m_profilID.IsValid() || gruppe.IsNull()) return {};
    T_Error err;
    for (const auto& r : T_RecordStore::SelectAs<T_Velmar_ProfAusfuehrungGruppenTab>(
             *m_ws, {{"Profil", m_profilID}, {"AusfGruppe", gruppe}}, {}, err))
        if (r->GetProfilvariante() == variante) return r->GetID();
    return {};
}

bool Model::ProfilAusfGruppeUebernehmen(const std::vector<T_ID>& quellen, const T_ID& gruppe, const T_ID& variante) {
    m_errors.Clear();
    if (!MayWrite()) return false;
    const T_ID zielId = GetProfAusfGrID(gruppe, variante);
    if (zielId.IsNull()) {
        m_errors.AddTailErrKey(L"TST_MSG_AUSFGR_FALSCH");
        return false;
    }
    const T_ID profil = m_profilID;
    const bool ok = RunWrite([&](IWorkSpace& w, T_Error& e) {
        auto ziel = T_RecordStore::LoadAs<T_Velmar_ProfAusfuehrungGruppenTab>(w, zielId, e);
        if (!ziel) return false;
        for (const T_ID& id : quellen) {
            auto quelle = T_RecordStore::LoadAs<T_Velmar_ProfAusfuehrungGruppenTab>(w, id, e);
            // Only the open profile's own rows are sources.
            if (!quelle || quelle->GetProfil() != profil) {
                e.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
                return false;
            }
            if (quelle->GetID() == ziel->GetID()) continue;
            ziel->SetVerschnitt(quelle->GetVerschnitt());
            ziel->SetVglasTab(quelle->GetVglasTab());
            ziel->SetOnlineDaten(quelle->GetOnlineDaten());
            ziel->SetOptimierteKalkulation(quelle->GetOptimierteKalkulation());
            ziel->SetBlobWerte(quelle->GetBlobWerte());
            if (!T_RecordStore::Update(w, *ziel, e)) return false;
        }
        return true;
    });
    if (ok) {
        T_Error keep = m_errors;
        LoadProfilAusfuehrungsGruppen();
        m_errors = keep;
    }
    return ok;
}

// The profile group and colour code only narrow what the profile already fixes.
std::unique_ptr<T_VelmarBO_ProfAusfuehrungGruppenTab> T_Uc_ALU_ProfileAllg::GetProfilAusfuehrungGruppe(const T_ID& profilgruppe,
                                                                                                      const T_ID& profil,
                                                                                                      const T_ID& gruppe, int farbkz) {
    if (!m_ws || profil.IsNull() || gruppe.IsNull()) return nullptr;
    T_Error err;
    auto p = T_VelmarBO_ProfileAllg::Load(*m_ws, profil, err);
    if (!p || (profilgruppe.IsValid() && p->Rec().GetProfilgruppe() != profilgruppe) || p->Rec().GetFarbkennzeichen() != farbkz)
        return nullptr;
    for (auto& r : T_VelmarBO_ProfAusfuehrungGruppenTab::Select(*m_ws, {{"Profil", profil}, {"AusfGruppe", gruppe}}, {}, err))
        if (r->Rec().GetProfilvariante().IsNull()) return std::move(r);
    return nullptr;
}
