/*
 * Lists, loads and stores the rows that hang on a profile: corner connection formulas, machining
 * times, and the formulas of glazing beads and seals. Each kind has its own model part; LadeTeil
 * fills it from the database and SchreibeTeil writes it back, and the other methods work on the
 * part's current row in between. A load must therefore select a row before an update can store it.
 * Formula rows are tied to a connection by its zero-based position in a fixed table of codes, so
 * the order of those tables is part of the stored data.
 */
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/business/connectors/EckVbKatalog.h"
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
// Only 1 means yes; 0 and every other value read as no.
T_LStringW JaNein(int v) { return Text(v == 1 ? L"TST_JA" : L"TST_NEIN"); }
T_LStringW Laenge(double v) { return T_TSTFormatFactory::GetMass_DoubleFormat().Format(v); }

// The group's own designations of the corner connections, by code.
std::map<T_LStringW, T_LStringW> EigeneBezeichnungen(IWorkSpace* ws, const T_ID& gruppe) {
    // Keyed by the trimmed code so that the codes of the fixed tables find their entry. If a code
    // occurs twice, the later row wins; a failed read looks like a group without designations of
    // its own.
    std::map<T_LStringW, T_LStringW> out;
    if (!ws || gruppe.IsNull()) return out;
    T_Error err;
    for (auto& bo : T_VelmarBO_TexteEckVbHauptprofil::Select(*ws, {{"Profilgruppe", gruppe}}, {}, err))
        out[bo->GetRecord().GetBezugkennung().Trimmed()] = bo->GetRecord().GetBezeichnung();
    return out;
}

}  // namespace

int T_Pac_Model_ALU_ProfAllg::GibAnzahlEckverbindungen() { return static_cast<int>(std::size(kEckverbindungen)); }

// Counts from 1, unlike the stored connection index: 1 gives "GS", 22 gives "LS", and 0 or 23
// gives an empty text.
T_LStringW T_Pac_Model_ALU_ProfAllg::GibCodeEckverbindung(int n) {
    return n >= 1 && n <= GibAnzahlEckverbindungen() ? T_LStringW(kEckverbindungen[n - 1]) : T_LStringW();
}

void T_Pac_Model_ALU_ProfAllg::GetListeEckVerbindungen(T_ListItemList& out) const {
    out.clear();
    auto eigene = EigeneBezeichnungen(m_ws, GetAktiveProfilgruppe());
    for (int i = 0; i < GibAnzahlEckverbindungen(); ++i) {
        T_LStringW code = kEckverbindungen[i];
        auto it = eigene.find(code);
        // The group's own designation goes first; a missing or empty one falls back to the
        // resource text for the code.
        T_LStringW bez = it != eigene.end() && !it->second.empty() ? it->second : Text(L"ALU_ECKVB_" + code);
        T_ListItem row({bez, code});
        // The value is the number GibCodeEckverbindung expects, one more than the position in the
        // table.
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

bool T_Pac_Model_ALU_ProfAllg::LadeTeil(T_ModelPart& part) {
    // Without a workspace or profile the part is emptied, so a list built from it cannot show rows
    // of the profile before.
    if (!m_ws || !HatProfil()) {
        part.Clear();
        return false;
    }
    // A failed load is told by the return value alone; this error object is not passed on to
    // m_errors.
    T_Error err;
    return m_parts.LoadPart(m_ws, part, m_profilID, err);
}

// Writes this one part for the current profile. It clears m_errors first, so a message added
// before the call is lost, and on failure it leaves the part as it is: callers that added or
// removed a row must call Restore themselves.
bool T_Pac_Model_ALU_ProfAllg::SchreibeTeil(T_ModelPart& part) {
    m_errors.Clear();
    if (!MayWrite()) return false;
    if (!HatProfil()) {
        m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    return m_parts.Write(m_ws, m_profil, {&part}, false, m_errors);
}

void T_Pac_Model_ALU_ProfAllg::GibListeEckverbindungenFuerHp(T_ListItemList* out) {
    if (!out) return;
    out->clear();
    LadeTeil(m_formelHpPart);
    std::map<int, T_Velmar_ProfFormelHp> zeilen;
    // Ordered by connection index for the loop below; should two rows share an index, the later
    // one is shown.
    for (int i = 0; i < m_formelHpPart.Count(); ++i) zeilen[m_formelHpPart.At(i)->GetVerbindungIndex()] = *m_formelHpPart.At(i);
    auto eigene = EigeneBezeichnungen(m_ws, GetAktiveProfilgruppe());
    for (int i = 0; i < GibAnzahlEckverbindungen(); ++i) {
        T_LStringW code = kEckverbindungen[i];
        // For an index without a stored row, operator[] puts in a default record, so each of the
        // connections gets a line.
        const T_Velmar_ProfFormelHp& r = zeilen[i];
        auto it = eigene.find(code);
        out->push_back(T_ListItem({Text(L"ALU_ECKVB_" + code), code, it != eigene.end() ? it->second : T_LStringW(), r.GetFormel(),
                                   Laenge(r.GetKorrmass()), r.GetAnsch(), r.GetAbsch(), JaNein(r.GetMitProfilstaerkenkontrolle()),
                                   Laenge(r.GetProfilstaerkenkontrolleDiffMass()),
                                   JaNein(r.GetMitProfilstaerkenkontrolleNurGleicheAnschluesse())}));
    }
}

// Makes the row of the zero-based index current for UpdateProfilFormelHauptprofil. The group key
// is ignored, and a profile other than the loaded one is refused because the part belongs to
// m_profilID.
bool T_Pac_Model_ALU_ProfAllg::LoadProfilFormelHauptprofil(const T_ID&, const T_ID& profil, int index) {
    if (profil != m_profilID || !LadeTeil(m_formelHpPart)) return false;
    ZeileDerVerbindung(m_formelHpPart, index);
    return true;
}

bool T_Pac_Model_ALU_ProfAllg::UpdateProfilFormelHauptprofil() {
    // -1 stands for no current row and fails the range check like any index outside the table; the
    // valid ones are 0 to 21.
    const int index = m_formelHpPart.Current() ? m_formelHpPart.Current()->GetVerbindungIndex() : -1;
    if (index < 0 || index >= GibAnzahlEckverbindungen()) {
        m_errors.Clear();
        m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    m_errors.Clear();
    if (!MayWrite()) return false;
    // A new row in which nothing was entered is not stored, and that counts as success.
    if (NeuUndLeer(m_formelHpPart)) return true;
    return SchreibeTeil(m_formelHpPart);
}

// ---- machining times

void T_Pac_Model_ALU_ProfAllg::GibListeZeiten(T_ListItemList& out, TST::AT_Sortierung) {
    out.clear();
    LadeTeil(m_zeitenPart);
    // Pointers are sorted instead of the rows, so the part keeps its own order. They hold only as
    // long as the part is not changed.
    std::vector<const T_Velmar_ProfZeiten*> rows;
    for (int i = 0; i < m_zeitenPart.Count(); ++i) rows.push_back(m_zeitenPart.At(i));
    // By the variants' order, then by workplace.
    auto rang = [this](const T_Velmar_ProfZeiten* r) {
        int i = m_varianten.IndexOf(r->GetVariante());
        // A row whose variant is not in the list goes to the end: with three variants the known
        // ones rank 0 to 2 and it ranks 3.
        return std::make_pair(i < 0 ? m_varianten.GetCount() : i, r->GetPlatz());
    };
    std::stable_sort(rows.begin(), rows.end(), [&](const auto* a, const auto* b) { return rang(a) < rang(b); });
    for (const T_Velmar_ProfZeiten* r : rows) {
        const T_Velmar_ProfilVariante* v = m_varianten.GetAt(m_varianten.IndexOf(r->GetVariante()));
        T_ListItem row({v ? v->GetKurzBez() : T_LStringW(), T_Formel::Anzeige(r->GetFormel(), UserDecimalSeparator()),
                        T_TSTFormatFactory::GetZeit_DoubleFormat().Format(r->GetZeit()),
                        T_LStringW::Number(static_cast<long long>(r->GetPlatz()))});
        // The key lets LoadProfilZeit and DeleteProfilZeit find the row again.
        row.data.id = r->GetID();
        out.push_back(std::move(row));
    }
}

bool T_Pac_Model_ALU_ProfAllg::LoadProfilZeit(const T_ID& id) {
    // Resetting first means that a null key leaves a blank entry and no selected row, not the
    // entry edited before.
    NeueProfilZeit();
    if (id.IsNull() || !LadeTeil(m_zeitenPart)) return false;
    m_zeitenPart.SetCurrentKey(id);
    return m_zeitenPart.Current() != nullptr;
}

// Begins a new entry: no row of the part is selected, and m_neueZeit starts from defaults with the
// profile's key. The entry stays outside the part until InsertProfilZeit or
// InsertProfilZeitAlleVarianten adds it.
void T_Pac_Model_ALU_ProfAllg::NeueProfilZeit() {
    m_zeitenPart.SetCurrent(-1);
    m_neueZeit = T_Velmar_ProfZeiten();
    m_neueZeit.SetProfil(m_profilID);
}

T_LStringW T_Pac_Model_ALU_ProfAllg::GetBezeichnung_ArbeitsPlatz(int lfdNr) const {
    if (!m_ws) return {};
    T_Error err;
    for (auto& bo : T_VelmarBO_Arbeitsplatz::Select(*m_ws, {}, {}, err)) {
        long long n = 0;
        // The stored number is a text and is compared by value, so " 07 " would match 7; a text
        // that is no number is passed over.
        if (bo->GetRecord().GetLfdNr().Trimmed().ToInt(n) && n == lfdNr) return bo->GetRecord().GetBezeichnung();
    }
    return {};
}

bool T_Pac_Model_ALU_ProfAllg::InsertProfilZeit() {
    m_zeitenPart.Add(m_neueZeit);
    if (SchreibeTeil(m_zeitenPart)) return true;
    // The row was added before the write; Restore takes it out again so that the next write does
    // not try it once more.
    m_zeitenPart.Restore();
    return false;
}

bool T_Pac_Model_ALU_ProfAllg::InsertProfilZeitAlleVarianten() {
    if (!HatProfil() || m_varianten.IsEmpty()) {
        m_errors.Clear();
        m_errors.AddTailErrKey(L"TST_MSG_KEINE_VARIANTEN");
        return false;
    }
    const T_Velmar_ProfZeiten neu = m_neueZeit;
    // One copy of the entry per variant, differing only in the variant's key: three variants give
    // three rows. They go to the database in a single SchreibeTeil, and a failure takes back all
    // of them.
    for (int i = 0; i < m_varianten.GetCount(); ++i) m_zeitenPart.Add(neu).SetVariante(m_varianten.GetAt(i)->GetID());
    if (SchreibeTeil(m_zeitenPart)) return true;
    m_zeitenPart.Restore();
    return false;
}

bool T_Pac_Model_ALU_ProfAllg::UpdateProfilZeit() {
    // Needs a row selected by LoadProfilZeit. A failed write is not followed by Restore here, so
    // the edited values stay in the part.
    if (!m_zeitenPart.Current()) {
        m_errors.Clear();
        m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    return SchreibeTeil(m_zeitenPart);
}

bool T_Pac_Model_ALU_ProfAllg::DeleteProfilZeit(const T_ID& id) {
    // The row leaves the part first and the database with the write; if that fails, Restore brings
    // it back into the part.
    if (!m_zeitenPart.Delete(m_zeitenPart.IndexOf(id))) {
        m_errors.Clear();
        m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    if (SchreibeTeil(m_zeitenPart)) return true;
    m_zeitenPart.Restore();
    return false;
}

// ---- glazing beads and seals

namespace {
// The position is the stored connection index of bead and seal formulas. It differs from the main
// profiles' table: "SZ" is 2 here and 5 there, so an index must not be carried from one to the
// other.
const wchar_t* const kEckenGlasDicht[] = {L"GS", L"SD", L"SZ", L"SL", L"US"};
}

void T_Pac_Model_ALU_ProfAllg::GibListeProfilFormelEcke(int art, T_ListItemList& out) {
    out.clear();
    // 3 selects the seals, any other value the glazing beads; the cast gives both branches the
    // common base type.
    T_ModelPart& part = art == 3 ? static_cast<T_ModelPart&>(m_formelDichtPart) : m_formelGlasPart;
    LadeTeil(part);
    T_Error err;
    std::map<T_LStringW, T_LStringW> eigene;
    if (m_ws && GetAktiveProfilgruppe().IsValid())
        for (auto& bo : T_VelmarBO_TexteEckVbGlasleistenDichtungen::Select(*m_ws, {{"Profilgruppe", GetAktiveProfilgruppe()}}, {}, err))
            eigene[bo->GetRecord().GetBezugkennung().Trimmed()] = bo->GetRecord().GetBezeichnung();
    // The stored row of a connection, or an empty one.
    auto zeile = [](auto& teil, int index) {
        for (int i = 0; i < teil.Count(); ++i)
            if (teil.At(i)->GetVerbindungIndex() == index) return *teil.At(i);
        // decltype does not evaluate At(0), so this also works on an empty part; decay_t strips
        // reference and const to leave the plain record type.
        return std::decay_t<decltype(*teil.At(0))>();
    };
    for (int i = 0; i < static_cast<int>(std::size(kEckenGlasDicht)); ++i) {
        T_LStringW code = kEckenGlasDicht[i];
        auto it = eigene.find(code);
        T_LStringW bez = it != eigene.end() && !it->second.empty() ? it->second : Text(L"ALU_ECKVB_GL_" + code);
        T_ListItem row;
        if (art == 3) {
            T_Velmar_ProfFormelDicht r = zeile(m_formelDichtPart, i);
            row = T_ListItem({bez, code, r.GetFormel(), GetProfilKurzbezNachKID(r.GetDichtungsecke()), Laenge(r.GetDiffMassWaag()),
                              r.GetVerbindungWaag(), T_TSTFormatFactory::GibAktivText(r.GetDichtWaagAktiv() == 1 ? 1 : 0),
                              Laenge(r.GetDiffMassSenk()), r.GetVerbindungSenk(),
                              T_TSTFormatFactory::GibAktivText(r.GetDichtSenkAktiv() == 1 ? 1 : 0)});
            // A connection without a stored row carries a default record's key;
            // LoadProfilFormelEcke then goes by the index.
            row.data.id = r.GetID();
        } else {
            T_Velmar_ProfFormelGlas r = zeile(m_formelGlasPart, i);
            row = T_ListItem({bez, code, r.GetFormel(), GetProfilKurzbezNachKID(r.GetGussecke()), Laenge(r.GetKorrmassWaag()),
                              r.GetAnschlussWaag(), r.GetOnlineInfoWaag(), Laenge(r.GetKorrmassSenk()), r.GetAnschlussSenk(),
                              r.GetOnlineInfoSenk()});
            row.data.id = r.GetID();
        }
        out.push_back(std::move(row));
    }
}

// The stored row of that key, else the row of the connection index (a new one when there is none).
bool T_Pac_Model_ALU_ProfAllg::LoadProfilFormelEcke(int art, const T_ID& id, int index) {
    // True means that the row was found by its key. False is not a failure: the row of the
    // connection index has been made current instead, ready for UpdateProfilFormelEcke.
    auto laden = [&](auto& part) {
        LadeTeil(part);
        part.SetCurrentKey(id);
        if (part.Current()) return true;
        ZeileDerVerbindung(part, index);
        return false;
    };
    return art == 3 ? laden(m_formelDichtPart) : laden(m_formelGlasPart);
}

bool T_Pac_Model_ALU_ProfAllg::UpdateProfilFormelEcke(int art) {
    m_errors.Clear();
    if (!MayWrite()) return false;
    // Checked after MayWrite, so without write access even an empty new row returns false.
    if (art == 3 ? NeuUndLeer(m_formelDichtPart) : NeuUndLeer(m_formelGlasPart)) return true;
    return SchreibeTeil(art == 3 ? static_cast<T_ModelPart&>(m_formelDichtPart) : m_formelGlasPart);
}

T_LStringW T_Pac_Model_ALU_ProfAllg::GetProfilKurzbezNachKID(const T_ID& id) const {
    if (!m_ws || id.IsNull()) return {};
    T_Error err;
    auto bo = T_VelmarBO_ProfileAllg::Load(*m_ws, id, err);
    return bo ? bo->GetRecord().GetKurzbezeichnung() : T_LStringW();
}

T_LStringW T_Pac_Model_ALU_ProfAllg::GetVerbindungsartGruppenprofilBezeichnung(const T_LStringW& code) const {
    T_Error err;
    auto liste = ALU_EckVb::Hauptprofile(m_ws, GetAktiveProfilgruppe(), [](const wchar_t* k) { return TGetResource().GetText(k); }, err);
    for (const auto& bo : *liste)
        if (bo->GetRecord().GetBezugkennung() == code) return bo->GetRecord().GetBezeichnung();
    return {};
}

// Returns the profile's first row by key, or an empty object when there is no workspace, profile
// or row, so callers need no null check. The first parameter is ignored.
std::unique_ptr<T_VelmarBO_ProfZulVw> T_Pac_Model_ALU_ProfAllg::GibVerwendungNachKID(const T_ID&, const T_ID& profil) const {
    using Z = T_Velmar_ProfZulVw;
    T_Error err;
    if (m_ws && profil.IsValid()) {
        auto rows = T_VelmarBO_ProfZulVw::Select(*m_ws, {{Z::F_Profil, profil}}, {{Z::F_ID}}, err);
        if (!rows.empty()) return std::move(rows.front());
    }
    return std::make_unique<T_VelmarBO_ProfZulVw>();
}
