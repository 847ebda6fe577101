#include "platform/business/profiles/ProfileAllg.h"
#include "platform/data/Records.h"
#include "platform/framework/Formel.h"
#include "platform/settings/Formats.h"
#include "platform/widgets/Resource.h"
#include <algorithm>
#include <map>

namespace {

// The corner connections of main profiles in their order; the codes are the formula variables
// of the corner connections.
const wchar_t* const kEckverbindungen[] = {L"GS", L"GSF", L"GK", L"GKF", L"SD", L"SZ", L"US", L"SL", L"S1", L"S2", L"S3",
                                          L"S4", L"S5", L"S6", L"S7", L"S8", L"S9", L"KS", L"KSV", L"WS", L"WSV", L"LS"};

T_LStringW Text(const T_LStringW& key) { return TGetResource().GetText(key); }
T_LStringW JaNein(int v) { return Text(v == 1 ? L"TST_JA" : L"TST_NEIN"); }
T_LStringW Laenge(double v) { return T_TSTFormatFactory::GetMass_DoubleFormat().Format(v); }

// The group's own designations of the corner connections, by code.
std::map<T_LStringW, T_LStringW> EigeneBezeichnungen(IWorkSpace* ws, const T_ID& gruppe) {
    std::map<T_LStringW, T_LStringW> out;
    if (!ws || gruppe.IsNull()) return out;
    T_Error err;
    for (auto& bo : T_VelmarBO_TexteEckVbHauptprofil::Select(*ws, {{"Profilgruppe", gruppe}}, {}, err))
        out[bo->GetRecord().GetBezugkennung().Trimmed()] = bo->GetRecord().GetBezeichnung();
    return out;
}

}  // namespace

int T_Pac_Model_ALU_ProfAllg::GibAnzahlEckverbindungen() { return static_cast<int>(std::size(kEckverbindungen)); }

T_LStringW T_Pac_Model_ALU_ProfAllg::GibCodeEckverbindung(int n) {
    return n >= 1 && n <= GibAnzahlEckverbindungen() ? T_LStringW(kEckverbindungen[n - 1]) : T_LStringW();
}

void T_Pac_Model_ALU_ProfAllg::GetListeEckVerbindungen(T_ListItemList& out) const {
    out.clear();
    auto eigene = EigeneBezeichnungen(m_ws, GetAktiveProfilgruppe());
    for (int i = 0; i < GibAnzahlEckverbindungen(); ++i) {
        T_LStringW code = kEckverbindungen[i];
        auto it = eigene.find(code);
        T_LStringW bez = it != eigene.end() && !it->second.empty() ? it->second : Text(L"ALU_ECKVB_" + code);
        T_ListItem row({bez, code});
        row.data.value = i + 1;
        out.push_back(std::move(row));
    }
}

void T_Pac_Model_ALU_ProfAllg::GibCheckableListeVerbindungen(T_ListItemList& out) const {
    GetListeEckVerbindungen(out);
    for (T_ListItem& r : out) {
        r.checkable = true;
        r.checked = true;
    }
}

void T_Pac_Model_ALU_ProfAllg::GibListeEckverbindungenFuerHp(T_ListItemList* out) {
    if (!out) return;
    out->clear();
    std::map<int, T_Velmar_ProfFormelHp> zeilen;
    if (m_ws && HatProfil()) {
        T_Error err;
        for (auto& bo : T_VelmarBO_ProfFormelHp::Select(*m_ws, {{"Profil", m_profil.GetID()}}, {}, err))
            zeilen[bo->GetRecord().GetVerbindungIndex()] = bo->GetRecord();
    }
    auto eigene = EigeneBezeichnungen(m_ws, GetAktiveProfilgruppe());
    for (int i = 0; i < GibAnzahlEckverbindungen(); ++i) {
        T_LStringW code = kEckverbindungen[i];
        const T_Velmar_ProfFormelHp& r = zeilen[i];
        auto it = eigene.find(code);
        out->push_back(T_ListItem({Text(L"ALU_ECKVB_" + code), code, it != eigene.end() ? it->second : T_LStringW(), r.GetFormel(),
                                   Laenge(r.GetKorrmass()), r.GetAnsch(), r.GetAbsch(), JaNein(r.GetMitProfilstaerkenkontrolle()),
                                   Laenge(r.GetProfilstaerkenkontrolleDiffMass()),
                                   JaNein(r.GetMitProfilstaerkenkontrolleNurGleicheAnschluesse())}));
    }
}

bool T_Pac_Model_ALU_ProfAllg::LoadProfilFormelHauptprofil(const T_ID&, const T_ID& profil, int index) {
    m_formelHp = T_Velmar_ProfFormelHp();
    m_formelHp.SetProfil(profil);
    m_formelHp.SetVerbindungIndex(index);
    if (!m_ws || profil.IsNull()) return false;
    T_Error err;
    auto rows = T_VelmarBO_ProfFormelHp::Select(*m_ws, {{"Profil", profil}, {"VerbindungIndex", T_Value(std::in_place_type<int32_t>, index)}}, {}, err);
    if (!rows.empty()) m_formelHp = rows.front()->GetRecord();
    return true;
}

bool T_Pac_Model_ALU_ProfAllg::UpdateProfilFormelHauptprofil() {
    m_errors.Clear();
    if (!MayWrite()) return false;
    if (m_formelHp.GetProfil().IsNull() || m_formelHp.GetVerbindungIndex() < 0 ||
        m_formelHp.GetVerbindungIndex() >= GibAnzahlEckverbindungen()) {
        m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    T_Velmar_ProfFormelHp rec = m_formelHp;
    bool ok = RunWrite([&](IWorkSpace& ws, T_Error& err) {
        return rec.GetID().IsValid() ? T_RecordStore::Update(ws, rec, err) : T_RecordStore::Insert(ws, rec, err);
    });
    if (ok) m_formelHp = rec;
    return ok;
}

// ---- machining times

void T_Pac_Model_ALU_ProfAllg::GibListeZeiten(T_ListItemList& out, TST::AT_Sortierung) {
    out.clear();
    if (!m_ws || !HatProfil()) return;
    T_Error err;
    auto rows = T_VelmarBO_ProfZeiten::Select(*m_ws, {{"Profil", m_profil.GetID()}}, {{"PLATZ"}}, err);
    // By the variants' order, then by workplace.
    auto rang = [this](const T_ID& v) {
        int i = m_varianten.IndexOf(v);
        return i < 0 ? m_varianten.GetCount() : i;
    };
    std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
        return rang(a->GetRecord().GetVariante()) < rang(b->GetRecord().GetVariante());
    });
    for (auto& bo : rows) {
        const T_Velmar_ProfZeiten& r = bo->GetRecord();
        const T_Velmar_ProfilVariante* v = m_varianten.GetAt(m_varianten.IndexOf(r.GetVariante()));
        T_ListItem row({v ? v->GetKurzBez() : T_LStringW(), T_Formel::Anzeige(r.GetFormel(), UserDecimalSeparator()), T_TSTFormatFactory::GetZeit_DoubleFormat().Format(r.GetZeit()),
                        T_LStringW::Number(static_cast<long long>(r.GetPlatz()))});
        row.data.id = r.GetID();
        out.push_back(std::move(row));
    }
}

bool T_Pac_Model_ALU_ProfAllg::LoadProfilZeit(const T_ID& id) {
    NeueProfilZeit();
    if (!m_ws || id.IsNull()) return false;
    T_Error err;
    auto bo = T_VelmarBO_ProfZeiten::Load(*m_ws, id, err);
    if (!bo || bo->GetRecord().GetProfil() != m_profil.GetID()) return false;
    m_zeit = bo->GetRecord();
    return true;
}

void T_Pac_Model_ALU_ProfAllg::NeueProfilZeit() {
    m_zeit = T_Velmar_ProfZeiten();
    m_zeit.SetProfil(m_profil.GetID());
}

T_LStringW T_Pac_Model_ALU_ProfAllg::GetBezeichnung_ArbeitsPlatz(int lfdNr) const {
    if (!m_ws) return {};
    T_Error err;
    for (auto& bo : T_VelmarBO_Arbeitsplatz::Select(*m_ws, {}, {}, err)) {
        long long n = 0;
        if (bo->GetRecord().GetLfdNr().Trimmed().ToInt(n) && n == lfdNr) return bo->GetRecord().GetBezeichnung();
    }
    return {};
}

bool T_Pac_Model_ALU_ProfAllg::InsertProfilZeit() {
    m_errors.Clear();
    if (!MayWrite()) return false;
    if (!HatProfil()) {
        m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    T_Velmar_ProfZeiten rec = m_zeit;
    rec.SetID(T_ID());
    rec.SetProfil(m_profil.GetID());
    if (!RunWrite([&](IWorkSpace& ws, T_Error& err) { return T_RecordStore::Insert(ws, rec, err); })) return false;
    m_zeit = rec;
    return true;
}

bool T_Pac_Model_ALU_ProfAllg::InsertProfilZeitAlleVarianten() {
    m_errors.Clear();
    if (!MayWrite()) return false;
    if (!HatProfil() || m_varianten.IsEmpty()) {
        m_errors.AddTailErrKey(L"TST_MSG_KEINE_VARIANTEN");
        return false;
    }
    return RunWrite([&](IWorkSpace& ws, T_Error& err) {
        for (int i = 0; i < m_varianten.GetCount(); ++i) {
            T_Velmar_ProfZeiten rec = m_zeit;
            rec.SetID(T_ID());
            rec.SetProfil(m_profil.GetID());
            rec.SetVariante(m_varianten.GetAt(i)->GetID());
            if (!T_RecordStore::Insert(ws, rec, err)) return false;
        }
        return true;
    });
}

bool T_Pac_Model_ALU_ProfAllg::UpdateProfilZeit() {
    m_errors.Clear();
    if (!MayWrite()) return false;
    if (m_zeit.GetID().IsNull()) {
        m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    T_Velmar_ProfZeiten rec = m_zeit;
    return RunWrite([&](IWorkSpace& ws, T_Error& err) { return T_RecordStore::Update(ws, rec, err); });
}

bool T_Pac_Model_ALU_ProfAllg::DeleteProfilZeit(const T_ID& id) {
    m_errors.Clear();
    if (!MayWrite()) return false;
    T_Error err;
    auto bo = m_ws ? T_VelmarBO_ProfZeiten::Load(*m_ws, id, err) : nullptr;
    if (!bo || bo->GetRecord().GetProfil() != m_profil.GetID()) {
        m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    return RunWrite([&](IWorkSpace& ws, T_Error& e) { return bo->Delete(ws, e); });
}

// ---- glazing beads and seals

namespace {
const wchar_t* const kEckenGlasDicht[] = {L"GS", L"SD", L"SZ", L"SL", L"US"};
}

void T_Pac_Model_ALU_ProfAllg::GibListeProfilFormelEcke(int art, T_ListItemList& out) {
    out.clear();
    std::map<int, std::unique_ptr<T_Record>> zeilen;
    T_Error err;
    if (m_ws && HatProfil()) {
        if (art == 3) {
            for (auto& bo : T_VelmarBO_ProfFormelDicht::Select(*m_ws, {{"Profil", m_profil.GetID()}}, {}, err))
                zeilen[bo->GetRecord().GetVerbindungIndex()] = std::make_unique<T_Velmar_ProfFormelDicht>(bo->GetRecord());
        } else {
            for (auto& bo : T_VelmarBO_ProfFormelGlas::Select(*m_ws, {{"Profil", m_profil.GetID()}}, {}, err))
                zeilen[bo->GetRecord().GetVerbindungIndex()] = std::make_unique<T_Velmar_ProfFormelGlas>(bo->GetRecord());
        }
    }
    std::map<T_LStringW, T_LStringW> eigene;
    if (m_ws && GetAktiveProfilgruppe().IsValid())
        for (auto& bo : T_VelmarBO_TexteEckVbGlasleistenDichtungen::Select(*m_ws, {{"Profilgruppe", GetAktiveProfilgruppe()}}, {}, err))
            eigene[bo->GetRecord().GetBezugkennung().Trimmed()] = bo->GetRecord().GetBezeichnung();
    for (int i = 0; i < static_cast<int>(std::size(kEckenGlasDicht)); ++i) {
        T_LStringW code = kEckenGlasDicht[i];
        auto it = eigene.find(code);
        T_LStringW bez = it != eigene.end() && !it->second.empty() ? it->second : Text(L"ALU_ECKVB_GL_" + code);
        T_ListItem row;
        if (art == 3) {
            T_Velmar_ProfFormelDicht r = zeilen[i] ? static_cast<T_Velmar_ProfFormelDicht&>(*zeilen[i]) : T_Velmar_ProfFormelDicht();
            row = T_ListItem({bez, code, r.GetFormel(), GetProfilKurzbezNachKID(r.GetDichtungsecke()), Laenge(r.GetDiffMassWaag()),
                              r.GetVerbindungWaag(), T_TSTFormatFactory::GibAktivText(r.GetDichtWaagAktiv() == 1 ? 1 : 0),
                              Laenge(r.GetDiffMassSenk()), r.GetVerbindungSenk(),
                              T_TSTFormatFactory::GibAktivText(r.GetDichtSenkAktiv() == 1 ? 1 : 0)});
            row.data.id = r.GetID();
        } else {
            T_Velmar_ProfFormelGlas r = zeilen[i] ? static_cast<T_Velmar_ProfFormelGlas&>(*zeilen[i]) : T_Velmar_ProfFormelGlas();
            row = T_ListItem({bez, code, r.GetFormel(), GetProfilKurzbezNachKID(r.GetGussecke()), Laenge(r.GetKorrmassWaag()),
                              r.GetAnschlussWaag(), r.GetOnlineInfoWaag(), Laenge(r.GetKorrmassSenk()), r.GetAnschlussSenk(),
                              r.GetOnlineInfoSenk()});
            row.data.id = r.GetID();
        }
        out.push_back(std::move(row));
    }
}

bool T_Pac_Model_ALU_ProfAllg::LoadProfilFormelEcke(int art, const T_ID& id, int index) {
    T_Error err;
    if (art == 3) {
        auto bo = m_ws && id.IsValid() ? T_VelmarBO_ProfFormelDicht::Load(*m_ws, id, err) : nullptr;
        m_formelDicht = bo ? bo->GetRecord() : T_Velmar_ProfFormelDicht();
        if (!bo) {
            m_formelDicht.SetProfil(m_profil.GetID());
            m_formelDicht.SetVerbindungIndex(index);
        }
        return bo != nullptr;
    }
    auto bo = m_ws && id.IsValid() ? T_VelmarBO_ProfFormelGlas::Load(*m_ws, id, err) : nullptr;
    m_formelGlas = bo ? bo->GetRecord() : T_Velmar_ProfFormelGlas();
    if (!bo) {
        m_formelGlas.SetProfil(m_profil.GetID());
        m_formelGlas.SetVerbindungIndex(index);
    }
    return bo != nullptr;
}

bool T_Pac_Model_ALU_ProfAllg::UpdateProfilFormelEcke(int art) {
    m_errors.Clear();
    if (!MayWrite()) return false;
    T_Record& rec = GetFormelEcke(art);
    if (!HatProfil()) {
        m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    return RunWrite([&](IWorkSpace& ws, T_Error& err) {
        return rec.GetID().IsValid() ? T_RecordStore::Update(ws, rec, err) : T_RecordStore::Insert(ws, rec, err);
    });
}

T_LStringW T_Pac_Model_ALU_ProfAllg::GetProfilKurzbezNachKID(const T_ID& id) const {
    if (!m_ws || id.IsNull()) return {};
    T_Error err;
    auto bo = T_VelmarBO_ProfileAllg::Load(*m_ws, id, err);
    return bo ? bo->GetRecord().GetKurzbezeichnung() : T_LStringW();
}
