/*
 * Loads a profile's finish-group rows and its redirection rows into two parts of the model, turns
 * them into display texts and list rows, and writes edits back. LoadProfilAusfuehrungsGruppen has
 * to run first, since the getters, lists and updates work on the parts it fills. The finish-group
 * getters read the row last chosen through SetProfilAusfuehrungsGruppe. The bar lengths of that
 * row are decoded from its blob on demand and packed again on update. Redirections are inserted or
 * deleted as a whole set: read the stored rows, change them, write them, and restore them if the
 * write is refused.
 */
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/business/profiles/ZeilenSortierung.h"
#include "platform/settings/Formats.h"
#include "platform/widgets/Resource.h"
#include <algorithm>
#include <map>

using Model = T_Pac_Model_ALU_ProfAllg;

namespace {
// A missing workspace, a null id and a failed load all end as nullptr, and the load error is
// dropped. Callers therefore test the pointer and show an empty text, so one dangling reference
// does not spoil a whole list.
template <class R> std::unique_ptr<R> Lade(IWorkSpace* ws, const T_ID& id) {
    if (!ws || id.IsNull()) return nullptr;
    T_Error err;
    return T_RecordStore::LoadAs<R>(*ws, id, err);
}
}  // namespace

bool Model::LoadProfilAusfuehrungsGruppen() {
    m_errors.Clear();
    // Forgetting which row the decoded bar lengths belong to forces the next access to decode the
    // freshly loaded blob instead of returning the old list.
    m_ausfStangenZeile = T_ID();
    // The redirections are read only once the finish groups have loaded, so after false the second
    // part may still hold its earlier rows.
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
// Codes without a case of their own stay visible as plain numbers: 4 gives "4". Code 1 is the
// two-colour one, which the redirection code below also relies on when it tests for 1.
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

// A reference that does not load leaves its cells empty but keeps the row. The last column tells
// whether the variant was found, "1" or "0".
void Model::GibListeAusfuehrungenGruppen(T_ListItemList& rows, int sortierung) {
    rows.clear();
    if (!m_ws || !HatProfil()) return;
    std::vector<ALU_SortZeile> z;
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
        // The upper-case sort keys must be taken before the row is moved into the vector on the
        // next line; afterwards its column texts are no longer dependable.
        T_LStringW vs = row.GetColumnText(0).Upper(), gs = row.GetColumnText(1).Upper();
        z.push_back({std::move(row), vs, gs});
    }
    ALU_SortiereZeilen(z, sortierung, rows);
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

// Returns the model's own list, so a caller edits it in place. It is decoded again only when the
// current row differs from the one it was read for; edits not yet written by
// UpdateProfilAusfuehrungsGruppe are lost once the list is fetched for another row. A row with a
// null id cannot be told apart from others and is decoded on each call.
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
    // The list goes back into the blob only if it was decoded for this row. Without the test,
    // choosing row B after viewing the lengths of row A would store A's lengths in B. The
    // calculation value shares the blob and is passed along so that it survives.
    if (m_ausfStangenZeile == row->GetID()) row->SetBlobWerte(ALU_AusfGruppenWerte::Schreiben(m_ausfStangen, row->GetOptimierteKalkulation()));
    return m_parts.WriteRow(m_ws, m_profil, m_ausfGruppenPart, row->GetID(), m_errors);
}

// The select narrows by profile and group, and the variant is compared afterwards. The first match
// wins; no match gives a null id, which ProfilAusfGruppeUebernehmen takes as a wrong target.
T_ID Model::GetProfAusfGrID(const T_ID& gruppe, const T_ID& variante) const {
    if (!m_ws || !m_profilID.IsValid() || gruppe.IsNull()) return {};
    T_Error err;
    for (const auto& r : T_RecordStore::SelectAs<T_Velmar_ProfAusfuehrungGruppenTab>(
             *m_ws, {{"Profil", m_profilID}, {"AusfGruppe", gruppe}}, {}, err))
        if (r->GetProfilvariante() == variante) return r->GetID();
    return {};
}

// Copies the values of the source rows onto the one row that matches group and variant. Sources
// are applied in order to the same target, so with several the last one determines the result. The
// target keeps its own id, group and variant.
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
            // The target may be among the sources; copying it onto itself would change nothing, so
            // no update is spent on it.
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
        // Reloading clears m_errors, so whatever the write left there is set aside and put back.
        // The reload is needed because the write went through separately loaded records, not
        // through the rows held in the part.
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
    // An invalid profile group means "do not check", whereas the colour code is always compared.
    if (!p || (profilgruppe.IsValid() && p->Rec().GetProfilgruppe() != profilgruppe) || p->Rec().GetFarbkennzeichen() != farbkz)
        return nullptr;
    // Only a row without a variant qualifies; rows of the same group that carry a variant are
    // passed over. Ownership of the hit goes to the caller.
    for (auto& r : T_VelmarBO_ProfAusfuehrungGruppenTab::Select(*m_ws, {{"Profil", profil}, {"AusfGruppe", gruppe}}, {}, err))
        if (r->Rec().GetProfilvariante().IsNull()) return std::move(r);
    return nullptr;
}

// ---- redirections

namespace {
// The inner side takes the table's second palette, the outer side its first. Without a palette the
// formatted number stands alone; without a table the text is empty.
T_LStringW TabellenText(IWorkSpace* ws, const T_ID& tabelle, bool innen) {
    auto t = Lade<T_Velmar_AusfuehrungTab>(ws, tabelle);
    if (!t) return {};
    auto p = Lade<T_Velmar_AusfPalTech>(ws, innen ? t->GetPalette2() : t->GetPalette1());
    const T_LStringW nr = T_TSTFormatFactory::GetFormatAusfuehrungsNr(t->GetAusfNr());
    return p ? T_LStringW(nr + L" " + p->GetAusftext()) : nr;
}
// An entry's index is its position in the key list, and AuswahlText looks stored values up by that
// same position. Reordering keys or inserting one in the middle would change the meaning of values
// already stored; new ones belong at the end.
void Auswahl(T_ListItemList& rows, std::initializer_list<const wchar_t*> keys) {
    rows.clear();
    int i = 0;
    for (const wchar_t* k : keys) {
        T_ListItem row({TGetResource().GetText(k)});
        row.SetIndex(i++);
        rows.push_back(std::move(row));
    }
}
T_LStringW AuswahlText(void (*liste)(T_ListItemList&), int32_t wert) {
    T_ListItemList rows;
    liste(rows);
    // Values outside the list give an empty text: with three entries, 0 to 2 are found, while -1
    // and 3 are not.
    return wert >= 0 && wert < static_cast<int32_t>(rows.size()) ? rows[static_cast<size_t>(wert)].GetColumnText(0) : T_LStringW();
}
}  // namespace

// Position 1, the table entry, is the kind that UpdateProfilAusfuehrung and the redirection list
// test for when they deal with a target table.
void Model::GetComboListeUmlenkungsArt(T_ListItemList& rows) {
    Auswahl(rows, {L"ALU_UMLENKUNG_KEINE", L"ALU_UMLENKUNG_AUSFTAB", L"ALU_UMLENKUNG_NICHT_LIEFERBAR"});
}
void Model::GetComboListeBeschichtungsArt(T_ListItemList& rows) {
    Auswahl(rows, {L"ALU_BESCHICHTUNGSART_KEINE", L"ALU_BESCHICHTUNGSART_STANDARD", L"ALU_BESCHICHTUNGSART_SONDER"});
}
void Model::GetComboListeBeschichtung(T_ListItemList& rows) {
    Auswahl(rows, {L"ALU_BESCHICHTUNG_KEINE", L"ALU_BESCHICHTUNG_PULVER", L"ALU_BESCHICHTUNG_ELOXAL", L"ALU_BESCHICHTUNG_NASSLACK"});
}

T_LStringW Model::GetZielAusfuehrungsTabelle(const T_ID& tabelle) {
    auto t = Lade<T_Velmar_AusfuehrungTab>(m_ws, tabelle);
    return t ? TabellenText(m_ws, tabelle, false) : T_LStringW();
}

void Model::GetProfilAusfuehrungsUmleitungenListe(T_ListItemList& rows) {
    rows.clear();
    if (!m_ws || !HatProfil()) return;
    // Only a two-colour profile has a separate inner finish to show; for other codes that column
    // stays empty even if the row holds an inner table.
    const bool zweifarbig = GetFarbkennzeichen() == 1;
    for (int i = 0; i < m_umleitungPart.Count(); ++i) {
        const T_Velmar_ProfAusfUmleitung& u = *m_umleitungPart.At(i);
        // The stored number is the row's place from 0; the user counts from 1.
        T_ListItem row({T_LStringW::Number(static_cast<long long>(i) + 1), TabellenText(m_ws, u.GetAusfAussen(), false),
                        zweifarbig ? TabellenText(m_ws, u.GetAusfInnen(), true) : T_LStringW(),
                        AuswahlText(&Model::GetComboListeUmlenkungsArt, u.GetArt()),
                        u.GetArt() == 1 ? GetZielAusfuehrungsTabelle(u.GetZielAusf()) : T_LStringW(),
                        AuswahlText(&Model::GetComboListeBeschichtungsArt, u.GetBeschichtungArt()),
                        AuswahlText(&Model::GetComboListeBeschichtung, u.GetBeschichtung())});
        row.SetIndex(i);
        row.data.id = u.GetID();
        rows.push_back(std::move(row));
    }
}

bool Model::UpdateProfilAusfuehrung() {
    m_errors.Clear();
    if (!HatProfil()) {
        m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    // Only kind 1 redirects to a table: another kind keeps no target.
    for (int i = 0; i < m_umleitungPart.Count(); ++i)
        if (m_umleitungPart.At(i)->GetArt() != 1) m_umleitungPart.At(i)->SetZielAusf(T_ID());
    // Unlike UmleitungenGeschrieben, a refused write triggers no reload here, so this method does
    // not itself discard the user's edits.
    return m_parts.Write(m_ws, m_profil, {&m_umleitungPart}, false, m_errors);
}

// The redirections as stored, before a change of all of them.
bool Model::UmleitungenGelesen() {
    m_errors.Clear();
    if (!MayWrite()) return false;
    if (!HatProfil()) {
        m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    // Reading again makes the following insert or delete decide on what is stored, not on rows
    // edited in memory.
    return m_parts.LoadPart(m_ws, m_umleitungPart, m_profilID, m_errors);
}

// A refused write puts the stored rows back and keeps its errors.
bool Model::UmleitungenGeschrieben() {
    if (m_parts.Write(m_ws, m_profil, {&m_umleitungPart}, false, m_errors)) return true;
    // The reload reports into m_errors as well, so the reasons for the refusal are saved first and
    // restored after it.
    T_Error keep = m_errors;
    m_parts.LoadPart(m_ws, m_umleitungPart, m_profilID, m_errors);
    m_errors = keep;
    return false;
}

// Creates one redirection per finish table of the profile group's manufacturer whose table kind
// equals the colour code.
bool Model::InsertProfilAusfuehrungsUmleitungen(int farbkennzeichen) {
    if (!UmleitungenGelesen()) return false;
    // Existing rows count as success and are left alone, so a repeated call neither duplicates nor
    // resets them.
    if (!m_umleitungPart.IsEmpty()) return true;
    T_Error err;
    auto gruppe = Lade<T_Velmar_Profilgruppen>(m_ws, m_profil.GetProfilgruppe());
    if (!gruppe) {
        m_errors.AddTailErrKey(L"TST_KEINE_PROFILGRUPPE");
        return false;
    }
    auto tabellen = T_RecordStore::SelectAs<T_Velmar_AusfuehrungTab>(
        *m_ws, {{"Hersteller", gruppe->GetHersteller()}, {"Tabellenart", farbkennzeichen}}, {{"AusfNr"}}, err);
    // Numbers follow the order of the finish numbers: three tables get 0, 1 and 2, which the list
    // shows as 1, 2 and 3.
    int32_t nr = 0;
    for (const auto& t : tabellen) {
        T_Velmar_ProfAusfUmleitung u;
        u.SetProfil(m_profilID);
        u.SetNr(nr++);
        u.SetAusfAussen(t->GetID());
        // A two-colour row starts with the same table inside and outside; for other codes the
        // inner side stays null.
        u.SetAusfInnen(farbkennzeichen == 1 ? t->GetID() : T_ID());
        // Kind 0 is "no redirection", which is why the target is null as well.
        u.SetArt(0);
        u.SetZielAusf(T_ID());
        u.SetBeschichtungArt(0);
        u.SetBeschichtung(0);
        m_umleitungPart.Add(std::move(u));
    }
    // With no matching table there is nothing to write, and that counts as success.
    return m_umleitungPart.IsEmpty() || UmleitungenGeschrieben();
}

// The colour code is ignored: all redirections of the profile go, whichever code is passed.
bool Model::DeleteProfilAusfuehrungsUmleitungen(int) {
    if (!UmleitungenGelesen()) return false;
    m_umleitungPart.RemoveAll();
    return UmleitungenGeschrieben();
}
