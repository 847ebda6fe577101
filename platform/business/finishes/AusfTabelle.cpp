/*
 * Holds the editing state of one finish table and, apart from that, adds missing reference entries
 * for stored tables. Init starts a new table and SetTabelle loads one by its number; the m_neu and
 * m_saveAs flags they leave decide whether Speichern inserts or writes in place. The series
 * offered sit in m_serienAuswahl with their ticks and become the rows of m_gueltig only when a
 * table is inserted. The list methods just fill rows for choosers and leave the edited table
 * alone. VerweistablleAktualisieren works on stored records by key, not on the table being edited.
 */
#include "platform/business/finishes/AusfTabelle.h"
#include "platform/business/common/WriteAccess.h"
#include "platform/settings/Formats.h"
#include "platform/settings/UserSettings.h"
#include "platform/widgets/Resource.h"

using Tab = T_Pac_Model_ALU_AusfTabelle;

namespace {
T_ListItem KeinEintrag() { return T_ListItem({TGetResource().GetText(L"TST_KeinEintrag"), T_LStringW()}); }
T_ListItem Zeile(const T_ID& id, const T_LStringW& kurz, const T_LStringW& bez) {
    T_ListItem row({kurz, bez});
    row.data.id = id;
    return row;
}
}  // namespace

// The series rows are registered with m_parts, through which the table is loaded, written and
// inserted.
Tab::T_Pac_Model_ALU_AusfTabelle(IWorkSpace* ws) : T_Model_Basis(ws) { m_parts.Add(m_gueltig); }
Tab::T_Pac_Model_ALU_AusfTabelle(T_Pac_Basis*, T_Uc_ALU_AusfTabelle* uc) : T_Model_Basis(uc ? uc->GetWorkSpace() : nullptr), m_uc(uc) {
    m_parts.Add(m_gueltig);
}

void Tab::Init() {
    m_parts.Clear();
    m_neu = true;
    m_saveAs = false;
    if (m_uc) {
        m_hersteller = m_uc->GetHersteller();
        m_art = m_uc->GetKennung();
    }
    // Manufacturer and kind must be settled by now, because GetNextAusfTabNr counts within these
    // two. The snapshot follows the presets, so the state it takes already contains them.
    T_Velmar_AusfuehrungTab& t = m_tab.Rec();
    t.SetHersteller(m_hersteller);
    t.SetTabellenart(m_art);
    t.SetAusfNr(GetNextAusfTabNr());
    m_parts.TakeSnapshot();
    SerienFuellen();
}

bool Tab::SetTabelle() {
    m_errors.Clear();
    // With a use case its number decides, otherwise the one in the record itself. Zero or less
    // finds nothing and ends in the not-found error.
    const int nr = m_uc ? m_uc->GetAusfTabNr() : GetAusfTabNr();
    auto t = GetAusfTabNachVKTabelleUndAusfTabNr(m_hersteller, m_art, nr);
    if (!t) {
        m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    if (!m_parts.Load(m_ws, t->GetID(), m_errors)) return false;
    m_neu = false;
    // Loading has just brought in the original's number, so a pending copy must be given its own
    // number and a fresh series choice again.
    if (m_saveAs) SetSaveAs(true);
    return true;
}

// May be called before or after SetTabelle: without a valid key the number stays as it is, and
// SetTabelle repeats the call once the record is loaded.
void Tab::SetSaveAs(bool s) {
    m_saveAs = s;
    if (!s) return;
    // The copy takes the next free number and is valid where the user ticks.
    if (GetID().IsValid()) m_tab.Rec().SetAusfNr(GetNextAusfTabNr());
    SerienFuellen();
}

void Tab::SetStandardBeschichtungAusfAussen(const T_ID& p) {
    m_tab.Rec().SetPalette1(p);
    // A two-colour table takes the same coating inside as outside, replacing an inside one chosen
    // earlier.
    if (m_art == ALU_AUSFTAB_2FARBIG) m_tab.Rec().SetPalette2(p);
}

// One above the highest number in use, so gaps are not filled: 1, 2 and 5 give 6, and no tables
// give 1. Nothing reserves the number, which is why Speichern looks it up again.
int32_t Tab::GetNextAusfTabNr() {
    if (!m_ws) return 1;
    int32_t top = 0;
    for (const auto& t : ALU_Ausf::Tabellen(*m_ws, m_hersteller, m_art)) top = std::max(top, t->GetAusfNr());
    return top + 1;
}

std::unique_ptr<T_Velmar_AusfuehrungTab> Tab::GetAusfTabNachVKTabelleUndAusfTabNr(const T_ID& hersteller, int art, int nummer) {
    if (!m_ws || nummer <= 0) return nullptr;
    auto rows = ALU_Ausf::Tabellen(*m_ws, hersteller, art, nummer);
    return rows.empty() ? nullptr : std::move(rows.front());
}

void Tab::GetListeAllerAusfuehrungsGruppen(T_ListItemList& rows, const T_ID& hersteller) {
    rows.clear();
    rows.push_back(KeinEintrag());
    if (!m_ws) return;
    for (const auto& g : ALU_Ausf::Gruppen(*m_ws, hersteller)) {
        rows.push_back(Zeile(g->GetID(), g->GetKurzbezeichnung(), g->GetBezeichnung()));
        // The colour code travels with the row, so a chooser can read it without loading the
        // group.
        rows.back().data.value = g->GetFarbkz();
    }
}

std::unique_ptr<T_Velmar_AusfGruppe> Tab::GibAusfuehrungsGruppe(const T_ID& gruppe) {
    if (!m_ws || gruppe.IsNull()) return nullptr;
    T_Error err;
    return T_RecordStore::LoadAs<T_Velmar_AusfGruppe>(*m_ws, gruppe, err);
}

void Tab::GetListeAllerPreisGruppen(T_ListItemList& rows, const T_ID& hersteller, int art) {
    rows.clear();
    rows.push_back(KeinEintrag());
    if (!m_ws) return;
    T_Error err;
    for (const auto& p : T_RecordStore::SelectAs<T_Velmar_Preisgruppe>(*m_ws, {{"Hersteller", hersteller}, {"Farbkz", T_Value(int32_t(art))}},
                                                                        {{"Kurzbezeichnung"}}, err))
        rows.push_back(Zeile(p->GetID(), p->GetKurzbezeichnung(), p->GetBezeichnung()));
}

void Tab::GetListeAllerAusfuehrungsPaletten(T_ListItemList& rows, const T_ID& hersteller, int, int) {
    rows.clear();
    rows.push_back(KeinEintrag());
    if (!m_ws) return;
    for (const auto& p : ALU_Ausf::Paletten(*m_ws, hersteller)) rows.push_back(Zeile(p->GetID(), p->GetAusftext(), p->GetAttribut()));
}

void Tab::GetKomponentenPreisgruppenListe(const T_ID& hersteller, T_ListItemList& rows) {
    rows.clear();
    rows.push_back(KeinEintrag());
    if (!m_ws) return;
    T_Error err;
    // The price groups are told apart by a number, which is turned into text for the first column.
    for (const auto& k : T_RecordStore::SelectAs<T_Velmar_Komponentenpreisgruppe>(*m_ws, {{"Hersteller", hersteller}}, {{"Bezug"}}, err))
        rows.push_back(Zeile(k->GetID(), T_LStringW::Number(static_cast<long long>(k->GetBezug())), k->GetBezeichnung()));
}

void Tab::GetSystemEintragListe(T_ListItemList& rows, const wchar_t* art) {
    rows.clear();
    rows.push_back(KeinEintrag());
    if (!m_ws) return;
    T_Error err;
    for (const auto& e : T_RecordStore::SelectAs<T_Velmar_SystemVorPalOb>(*m_ws, {{"Art", T_LStringW(art)}}, {{"KurzBez"}}, err))
        rows.push_back(Zeile(e->GetID(), e->GetKurzBez(), e->GetLangBez()));
}

void Tab::GetGueltigkeit(T_ListItemList& rows) {
    rows.clear();
    for (const wchar_t* key : {L"TST_ALLE", L"ALU_STANDARDBESCHICHTUNG", L"ALU_SONDERBESCHICHTUNG"}) {
        T_ListItem row({TGetResource().GetText(key)});
        // The value is the row's position, taken before the row is added: 0, 1, 2 in the order of
        // the keys. Reordering the keys would change what a value means.
        row.data.value = static_cast<int64_t>(rows.size());
        rows.push_back(std::move(row));
    }
}

T_LStringW Tab::GetKurzbez_SystemFarbe(const T_ID& id) {
    if (!m_ws || id.IsNull()) return {};
    T_Error err;
    auto f = T_RecordStore::LoadAs<T_Velmar_SystemFarbe>(*m_ws, id, err);
    return f ? f->GetKurzBez() : T_LStringW();
}

std::vector<std::unique_ptr<T_Velmar_Profilgruppen>> Tab::GetListeAllerProfilGruppen(const T_ID& hersteller) {
    T_Error err;
    return m_ws ? T_RecordStore::SelectAs<T_Velmar_Profilgruppen>(*m_ws, {{"Hersteller", hersteller}}, {{"Kurzbezeichnung"}}, err)
                : std::vector<std::unique_ptr<T_Velmar_Profilgruppen>>();
}

// Rebuilds the whole choice, one entry per series of each profile group, so ticks set before are
// lost.
void Tab::SerienFuellen() {
    m_serienAuswahl.clear();
    if (!m_ws) return;
    T_Error err;
    for (const auto& g : GetListeAllerProfilGruppen(m_hersteller))
        for (const auto& s : T_RecordStore::SelectAs<T_Velmar_SerienAllg>(*m_ws, {{"Profilgruppe", g->GetID()}}, {{"Kurzbezeichnung"}}, err)) {
            ALU_AusfTabellenData d(g->GetID(), s->GetID());
            d.text = T_LStringW(g->GetKurzbezeichnung() + L" / " + s->GetKurzbezeichnung());
            m_serienAuswahl.push_back(std::move(d));
        }
}

// Group and series must both match an entry made by SerienFuellen; a pair that is not there
// changes nothing.
void Tab::InsertSerieZulAusfuehrungen(const T_ID& gruppe, const T_ID& serie, const T_ID&, int, bool an) {
    for (auto& d : m_serienAuswahl)
        if (d.GetProfilgruppenID() == gruppe && d.GetSerienID() == serie) d.an = an;
}

// Reads the rows of m_gueltig, not the ticks: a series ticked for a new table appears here only
// after AusfuehrungInSerienAnlegen has run.
std::vector<T_ID> Tab::GueltigeSerien() const {
    std::vector<T_ID> out;
    for (int i = 0; i < m_gueltig.Count(); ++i) out.push_back(m_gueltig.At(i)->GetSerie());
    return out;
}

bool Tab::Pruefen() {
    m_errors.Clear();
    const T_Velmar_AusfuehrungTab& t = m_tab.Rec();
    // The tests form one chain, so only the first failure is reported.
    if (t.GetAusfNr() <= 0) m_errors.AddTailErrKey(L"TST_MSG_NummerGroesserNull");
    else if (t.GetAusfGruppe().IsNull()) m_errors.AddTailErrKey(L"ALU_MSG_AUSFGRUPPE_EMPTY");
    else if (m_art == ALU_AUSFTAB_2FARBIG) {
        // A two-colour table needs both palettes, but only while StdAktiv is 1. A one-colour table
        // needs its single palette under the same condition, and the other kinds need it
        // regardless.
        if (t.GetStdAktiv() == 1 && t.GetPalette1().IsNull()) m_errors.AddTailErrKey(L"ALU_MSG_AUSFUEHRUNGAUSSEN_EMPTY");
        else if (t.GetStdAktiv() == 1 && t.GetPalette2().IsNull()) m_errors.AddTailErrKey(L"ALU_MSG_AUSFUEHRUNGINNEN_EMPTY");
    } else if ((m_art != ALU_AUSFTAB_1FARBIG || t.GetStdAktiv() == 1) && t.GetPalette1().IsNull())
        m_errors.AddTailErrKey(L"ALU_MSG_AUSFUEHRUNG_EMPTY");
    return !m_errors.HasErrors();
}

bool Tab::Speichern() {
    if (!Pruefen()) return false;
    T_Velmar_AusfuehrungTab& t = m_tab.Rec();
    t.SetHersteller(m_hersteller);
    t.SetTabellenart(m_art);
    // A stored table is written in place; the ticks in m_serienAuswahl play no part in that.
    if (!m_neu && !m_saveAs) return m_parts.Write(m_ws, t, {}, true, m_errors);
    // The number was only a proposal: if 6 was offered and another table has been saved as 6
    // since, the insert is refused here.
    if (GetAusfTabNachVKTabelleUndAusfTabNr(m_hersteller, m_art, t.GetAusfNr())) {
        m_errors.AddTailErrKey(L"TST_MSG_AF_Tabelle_vorhanden", T_TSTFormatFactory::GetFormatAusfuehrungsNr(t.GetAusfNr()));
        return false;
    }
    // Must come before Insert, which takes the series rows from m_gueltig.
    AusfuehrungInSerienAnlegen();
    if (!m_parts.Insert(m_ws, t, m_errors)) return false;
    // Reached only after a successful insert: from here on the model stands for a stored table,
    // and the next save writes in place. After a failure the flags stay, so saving can be tried
    // again.
    m_neu = false;
    m_saveAs = false;
    m_serienAuswahl.clear();
    return true;
}

void Tab::AusfuehrungInSerienAnlegen() {
    // Without the construction safety a new table is valid in every series.
    const bool alle = !T_TSTUserSettings::GetUserSettings().IsKonstruktionsicherheit();
    // A copy still holds the original's series rows, and a failed save may have left its own;
    // without clearing, series would be entered twice.
    m_gueltig.RemoveAll();
    for (const auto& d : m_serienAuswahl) {
        if (!alle && !d.an) continue;
        T_Velmar_AusfTabSerie row;
        row.SetSerie(d.GetSerienID());
        row.SetTabellenart(m_art);
        m_gueltig.Add(row);
    }
}

bool Tab::ReloadData() {
    // A table without a key has nothing stored to read, which counts as success.
    if (GetID().IsNull()) return true;
    m_errors.Clear();
    // A copy to be keeps its new number and series choice.
    if (m_saveAs) return true;
    return m_parts.Load(m_ws, GetID(), m_errors);
}

bool T_Uc_ALU_AusfTabelle::VerweistablleAktualisieren(T_SList<T_ID> tabellen) {
    T_Error& err = m_model.GetErrors();
    err.Clear();
    if (!m_ws) {
        err.AddTailErrKey(L"TDI32_NO_WORKSPACE");
        return false;
    }
    if (!ALU_CheckWriteAccess(err)) return false;
    // All tables share one transaction, and the first missing table or failed step ends the run
    // with false.
    return ALU_InTransaction(*m_ws, err, [&](IWorkSpace& w, T_Error& e) {
        for (const T_ID& id : tabellen) {
            auto t = T_RecordStore::LoadAs<T_Velmar_AusfuehrungTab>(w, id, e);
            if (!t) {
                // A null result can also come from a failed read, which has already left its
                // error; the not-found message is added only when there is none.
                if (!e.HasErrors()) e.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
                return false;
            }
            // The reference tables hold two-colour finishes only.
            if (t->GetTabellenart() != ALU_AUSFTAB_2FARBIG) continue;
            for (const auto& z : T_RecordStore::SelectAs<T_Velmar_AusfTabSerie>(w, {{"Ausf", id}}, {}, e)) {
                int64_t n = 0;
                // Counting first makes the run repeatable: with three valid series of which two
                // are entered, only the third is inserted. Entries are only added here, never
                // removed.
                if (!T_RecordStore::CountAs<T_Velmar_SerVerweisTabelle>(w, {{"Serie", z->GetSerie()}, {"Ausf", id}}, n, e)) return false;
                if (n > 0) continue;
                T_Velmar_SerVerweisTabelle eintrag;
                eintrag.SetSerie(z->GetSerie());
                eintrag.SetAusf(id);
                if (!T_RecordStore::Insert(w, eintrag, e)) return false;
            }
            // A failed select shows only in e, since its loop simply ends, so the errors are
            // checked before the next table.
            if (e.HasErrors()) return false;
        }
        return true;
    });
}
