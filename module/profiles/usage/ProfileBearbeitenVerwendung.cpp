/*
 * Shows and edits the usages of a profile together with its colour code, colour assignment and
 * quantity unit. Controller and view share one profile model. A checked row or a confirmed choose
 * dialog writes usage flags to that model at once, while the combos hold their choice until
 * UpdateModelData copies it over. ZeigeFelder is the central reload: it loads the stored records,
 * keeps them as a baseline for DiffersFromRead and refills each list and combo. SaveData checks
 * the colour code against the loaded one, writes the usage data, and then announces a changed
 * colour code so that Update and Refresh reload the page.
 */
#include "module/profiles/usage/ProfileBearbeitenVerwendung.h"
#include "platform/kit/TabSeite.h"
#include "platform/kit/ProfilDialoge.h"
#include "platform/framework/ChooseMemberList.h"
#include "platform/settings/Formats.h"
#include "platform/widgets/Resource.h"
#include <algorithm>

using namespace ALU_Verwendung;

namespace ALU_ProfilAktivieren {
namespace {
// One hook for the whole program, empty until Setze is called. SaveData tests what Gib returns and
// skips the activation step while it is empty.
Dialog g_dialog = nullptr;
}
void Setze(Dialog dialog) { g_dialog = dialog; }
Dialog Gib() { return g_dialog; }
}  // namespace ALU_ProfilAktivieren

namespace {
// The controller has its own member Text(int) that hides this function, which is why
// InitResourceTexte has to write ::Text.
T_LStringW Text(const T_LStringW& key) { return TGetResource().GetText(key); }
T_TSTUserSettings& Einstellungen() { return T_TSTUserSettings::GetUserSettings(); }

// The colour codes with their texts; any other stored value shows as colour-neutral.
struct Farbe { int wert; const wchar_t* key; };
// The number is what the model stores, and it also becomes the entry data of the combo, so
// GetCurrentData gives back a value that can be stored directly.
const Farbe kZweifarbig{1, L"TST_Farbkennzeichen_2Farbig"}, kEinfarbig{2, L"TST_Farbkennzeichen_1Farbig"},
    kDichtungen{3, L"TST_Farbkennzeichen_Dichtungen"}, kSonderteile{5, L"TST_Farbkennzeichen_Sonderteile"},
    kNeutral{0, L"TST_Farbkennzeichen_Farbneutral"};

// Maps a stored code to one of the codes above, so 5 stays 5 while 4 or 9 becomes 0. Only the
// selection uses the result; the model keeps its own value.
int AnzeigeFarbkz(int wert) { return wert == 1 || wert == 2 || wert == 3 || wert == 5 ? wert : 0; }

// Clearing first lets the same combo be filled on each reload without doubling its entries. The
// selection is left to the caller, which has to set it after this call.
void Fuelle(T_ComboBox* box, const T_ListItemList& rows) {
    if (!box) return;
    box->Clear();
    for (const auto& r : rows) box->AddEntry(r.GetColumnText(0), r.data.value);
}
}  // namespace

// ---- agent


// ---- controller

T_Pac_Ctrl_ALU_ProfileBearbeitenVerwendung::T_Pac_Ctrl_ALU_ProfileBearbeitenVerwendung(
    T_Uc_ALU_ProfileAllg* uc, T_Pac_Model_ALU_ProfAllg* model, T_Pac_View_ALU_ProfileBearbeitenVerwendung* view, T_Pac_Basis* pac)
    : T_Ctrl_Basis(uc, model, view, pac), m_ucProfil(uc), m_viewV(view), m_profil(model) {
    InitResourceTexte();
}

// Caches the position texts so that entry n - 1 holds the text of position n. PositionNr must
// deliver a position for each number from 1 to kZusProfzuProf, because its result is dereferenced
// unchecked.
void T_Pac_Ctrl_ALU_ProfileBearbeitenVerwendung::InitResourceTexte() {
    m_texte.clear();
    for (int n = 1; n <= kZusProfzuProf; ++n) m_texte.push_back(::Text(PositionNr(n)->textKey));
}

// Positions count from 1, the vector from 0. A number outside the range yields a reference to a
// static empty string, so the returned reference is valid in that case too. References into the
// cache end when InitResourceTexte rebuilds it.
const T_LStringW& T_Pac_Ctrl_ALU_ProfileBearbeitenVerwendung::Text(int position) const {
    static const T_LStringW none;
    return position >= 1 && position <= static_cast<int>(m_texte.size()) ? m_texte[position - 1] : none;
}

T_ListItem T_Pac_Ctrl_ALU_ProfileBearbeitenVerwendung::FuelleItem(const T_LStringW& text) const {
    return T_ListItem({text});
}

// Leaves handled untouched for other ids, so the caller can still pass them on.
void T_Pac_Ctrl_ALU_ProfileBearbeitenVerwendung::DispatchCommand(int id, bool& handled, bool) {
    bool changed = false;
    if (id == CMD_AUSWAEHLEN) {
        ProfilArtenAuswaehlen(changed);
        handled = true;
    } else if (id == CMD_SPEICHERN_UNTER) {
        ProfilSpeichernUnter();
        handled = true;
    }
}

// Lets the user pick usage positions in a member list dialog and writes the result to the model
// flags. changed becomes true as soon as the dialog is confirmed, even if the selection is the
// same as before; cancelling leaves the model as it was.
void T_Pac_Ctrl_ALU_ProfileBearbeitenVerwendung::ProfilArtenAuswaehlen(bool& changed) {
    changed = false;
    if (IsInValid()) return;
    int art = m_profil->GetProfilArt();
    // The positions of the checked categories, in position order, with the kind's rules.
    std::vector<const Position*> angeboten;
    T_ListItemList pool, menge;
    for (int n = 1; n <= kZusProfzuProf; ++n) {
        const Position* p = PositionNr(n);
        if (!m_profil->GetKategorieChecked(p->kategorie)) continue;
        auto erlaubt = AngebotenePositionen(p->kategorie, art);
        // A checked category is not enough: the position must also be among those the category
        // offers for this kind of profile.
        if (std::find(erlaubt.begin(), erlaubt.end(), p) == erlaubt.end()) continue;
        angeboten.push_back(p);
        pool.push_back(FuelleItem(Text(n)));
        // Pool and set are built from the same text, because the text is all a row carries. A flag
        // counts as set only when it is exactly 1.
        if (m_profil->GetVerwendungsFlag(p->feld) == 1) menge.push_back(FuelleItem(Text(n)));
    }
    // Declared outside the block below because the dialog works on it by pointer and the selection
    // is read from it after the dialog has been destroyed.
    T_Pac_Model_ChooseMemberList auswahl;
    auswahl.SetMemberPool(pool);
    auswahl.SetMemberSet(menge);
    bool ok;
    {
        T_Pac_ChooseMemberList dialog(Einstellungen().GetDlgRunMode(L"TST_Verwendung"), m_pac, &auswahl);
        ok = dialog.Start();
    }
    if (!ok) return;
    changed = true;
    T_ListItemList gewaehlt;
    auswahl.GetMemberSet(gewaehlt);
    // Only what the dialog offered is decided by it: positions of categories it did not show
    // (and the creation-only position) keep their values.
    for (const Position* p : angeboten) m_profil->SetVerwendungsFlag(p->feld, 0);
    // The offered flags were all cleared just before, so this pass only has to set the chosen
    // ones. Rows are matched back to positions by text; with A, B and C offered and B chosen, the
    // flags end as 0, 1, 0.
    for (const T_ListItem& row : gewaehlt)
        for (const Position* p : angeboten)
            if (Text(p->nummer) == row.GetColumnText(0)) m_profil->SetVerwendungsFlag(p->feld, 1);
    // Has to follow the flag changes and precede the refill of the lists, the same order
    // ZeigeFelder keeps after loading.
    MerkeKategorien(*m_profil);
    m_viewV->ListeFuellenAngewaehlt();
    m_viewV->ListeFuellenVerwendung();
    m_viewV->DatenGeaendert();
}

void T_Pac_Ctrl_ALU_ProfileBearbeitenVerwendung::ProfilSpeichernUnter() {
    if (IsInValid()) return;
    auto dialog = ALU_ProfilDialoge::Dialog(ALU_ProfilDialoge::Art::SpeichernUnter);
    // Without a registered dialog the command ends here without a message.
    if (!dialog) return;
    T_LStringW neu;
    dialog(Einstellungen().GetDlgRunMode(L"TST_Profil_Speichern_Unter"), m_pac, neu);
}

// Refuses a profile with no usage chosen and tells the user why. An invalid controller also fails,
// but silently.
bool T_Pac_Ctrl_ALU_ProfileBearbeitenVerwendung::ValidateData() {
    if (IsInValid()) return false;
    if (m_profil->VerwendungAngewaehlt()) return true;
    T_MessageBox(L"TST_MSG_VERWENDUNG_FEHLT", L"TST_VERWENDUNG_BEARBEITEN", T_MessageBox::Information, T_MessageBox::Ok).RunModal();
    return false;
}

// Saves in a fixed order: confirm a changed colour code, write the usage data, write the execution
// data for the new colour code, then offer activation. Answering No returns before anything is
// written. The colour code in the model must already be the new one, so UpdateModelData has to
// have run.
bool T_Pac_Ctrl_ALU_ProfileBearbeitenVerwendung::SaveData() {
    if (IsInValid()) return false;
    int geladen = m_viewV->GetOrgFarbkennzeichen();
    if (geladen != m_profil->GetFarbkennzeichen() &&
        T_MessageBox(L"TST_MSG_FarbkzAendern", L"TST_DatenSpeichern", T_MessageBox::Information, T_MessageBox::YesNo).RunModal() ==
            T_MessageBox::ResNo)
        return false;
    // The usage variant belongs to mullions, transoms and inserts; a profile that is none of them
    // keeps none. All of it is written together, and a refusal is shown.
    const bool ohneVariante = m_profil->GetPfosten() == 0 && m_profil->GetRiegel() == 0 &&
                              !m_profil->IsHauptprofilEinleger() && !m_profil->IsHauptprofilKonterprofile();
    if (!m_profil->UpdateProfilVerwendung(ohneVariante)) {
        m_profil->ShowErrors();
        return false;
    }
    // The model still holds the new code here, and the loaded one is passed along as the previous
    // value. With 1 loaded and 2 chosen, the call receives 1 while the model says 2.
    if (geladen != m_profil->GetFarbkennzeichen()) {
        if (!m_profil->NeueAusfuehrungsdatenSchreiben(geladen)) {
            m_profil->ShowErrors();
            return false;
        }
        // Update in the view looks for exactly this message text, so both places must change
        // together.
        m_profil->SetChanged(new IMvcMsg(L"TST_Farbkennzeichen_Geaendert"));
    }
    // The data is already written at this point, so a missing list of series still counts as a
    // successful save. An empty list only skips the activation dialog.
    auto serien = m_profil->GetListeAllerSerien(m_profil->GetAktiveProfilgruppe());
    if (!serien) return true;
    if (!serien->empty())
        if (auto aktivieren = ALU_ProfilAktivieren::Gib())
            aktivieren(Einstellungen().GetDlgRunMode(L"TST_Profil_Aktivieren"), m_pac);
    return true;
}

// Discards edits by loading the records again through ZeigeFelder, which replaces the flags
// changed in the model as well as the combo selections.
bool T_Pac_Ctrl_ALU_ProfileBearbeitenVerwendung::RejectData() {
    if (IsInValid()) return false;
    m_viewV->ZeigeFelder();
    return true;
}

bool T_Pac_Ctrl_ALU_ProfileBearbeitenVerwendung::RefreshData() {
    if (IsInValid()) return false;
    return m_profil->ReloadData();
}

// ---- view

T_Pac_View_ALU_ProfileBearbeitenVerwendung::T_Pac_View_ALU_ProfileBearbeitenVerwendung(T_Pac_Basis* pac,
                                                                                     T_Pac_Model_ALU_ProfAllg* model,
                                                                                     T_WidgetContainer* base)
    : T_ALU_ModellView(pac, model, base), m_profil(model) {}

// The four widgets tested here are required, and InitEnumData relies on that for the two lists.
// The unit combo is not among them, so its users have to check it for null.
bool T_Pac_View_ALU_ProfileBearbeitenVerwendung::Create() {
    if (!m_base || !LoadPanel(L"ALU_PROFILE_VERWENDUNG")) return false;
    Einstellungen().RegisterView(this);
    if (!GetKategorien() || !GetAngewaehlt() || !GetFarbkz() || !GetZuordnung()) return false;
    // Starts the page read-only; a later call with another state opens it.
    SetPacWidgetAccessState(1);
    if (auto* b = Get<T_PushButton>(ID_AUSWAEHLEN)) {
        // The access state set above has already disabled the button. It is enabled here only if
        // both settings hold, and the next SetPacWidgetAccessState call decides anew.
        if (!Einstellungen().IsKonstruktionsicherheit()) b->SetEnabled(false);
        else if (Einstellungen().IsUserExclusiv()) b->SetEnabled(true);
    }
    return true;
}

void T_Pac_View_ALU_ProfileBearbeitenVerwendung::CreatePacCommands() {
    T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(ID_AUSWAEHLEN), T_Pac_Ctrl_ALU_ProfileBearbeitenVerwendung::CMD_AUSWAEHLEN,
                                                 false);
}

// The two list events need different handlers: on a double-click the handler flips the mark
// itself, whereas EV_CHECKCHANGED arrives with the mark already flipped.
void T_Pac_View_ALU_ProfileBearbeitenVerwendung::RegisterEvents() {
    Listen(GetKategorien(), EVT_NOTIFY, EVC_LIST, [this](T_Event& e) {
        if (e.key == EVC_LIST_DBLCLICK) OnChangeListeVerwendung(e);
    });
    Listen(GetKategorien(), EVT_NOTIFY, EV_CHECKCHANGED, [this](T_Event& e) { OnSetCheckItemChangeListeVerwendung(e); });
    Listen(GetFarbkz(), EVT_NOTIFY, EV_COMBOCHANGED, [this](T_Event& e) { OnChangeComboFarbkennzeichen(e); });
}

void T_Pac_View_ALU_ProfileBearbeitenVerwendung::InitEnumData() {
    if (IsInValid()) return;
    GetKategorien()->SetColumns({{Text(L"TST_Verwendung_Zul"), 300}});
    GetAngewaehlt()->SetColumns({{Text(L"TST_Ausgewaehlt"), 300}});
    ListeFuellenVerwendung();
    ListeFuellenAngewaehlt();
    ListeFuellenFarbkennzeichen();
    ListeFuellenMengenEinheiten();
    ListeFuellenFarbZuordnung();
}

// Only marks the page for reloading; the work is done in Refresh. A null message or one without
// any of these three texts is ignored.
void T_Pac_View_ALU_ProfileBearbeitenVerwendung::Update(T_Observable* source, IMvcMsg* msg) {
    if (!msg || !(msg->Find(L"180") || msg->Find(L"183") || msg->Find(L"TST_Farbkennzeichen_Geaendert"))) return;
    m_laden = true;
    if (source == m_profil) Redraw(false);
}

// A covered tab returns with m_laden still set, so the reload stays pending and happens on the
// first Refresh after the tab is visible again.
void T_Pac_View_ALU_ProfileBearbeitenVerwendung::Refresh() {
    if (IsInValid() || !m_laden || ALU_TabVerdeckt(*this)) return;
    ZeigeFelder();
    m_laden = false;
}

void T_Pac_View_ALU_ProfileBearbeitenVerwendung::ZeigeFelder() {
    if (IsInValid()) return;
    // Keeps OnChangeComboFarbkennzeichen quiet while the combos are filled; Refresh resets it
    // afterwards.
    m_laden = true;
    T_ID gruppe = m_profil->GetAktiveProfilgruppe(), profil = m_profil->GetProfilID();
    m_profil->LoadProfilZulVw(gruppe, profil);
    m_profil->LoadProfilMasse(gruppe, profil);
    MerkeKategorien(*m_profil);
    // The baseline must be taken after loading and before the user can edit. SaveData compares the
    // colour code with it, DiffersFromRead the two records.
    m_geladenesFarbkz = m_profil->GetFarbkennzeichen();
    m_gelesenZulVw = m_profil->GetZulVwRecord();
    m_gelesenMasse = m_profil->GetMasseRecord();
    ListeFuellenVerwendung();
    ListeFuellenAngewaehlt();
    ListeFuellenFarbkennzeichen();
    ListeFuellenMengenEinheiten();
    ListeFuellenFarbZuordnung();
    if (T_ComboBox* einheit = GetEinheit()) {
        // A stored 1 means pieces, any other value metres. The entry is found by text, starting
        // from no selection. For kind 1 with a stored 1 the list offers only metres, so nothing
        // matches, the selection stays -1 and UpdateModelData leaves the 1 alone.
        T_LStringW soll = m_profil->GetMengeneinheit() == 1 ? T_TSTFormatFactory::GibMasseinheit_Stueck()
                                                            : T_TSTFormatFactory::GibMasseinheit_Meter();
        einheit->SetCurrent(-1);
        for (size_t i = 0; i < einheit->GetEntries().size(); ++i)
            if (einheit->GetEntries()[i].text == soll) einheit->SetCurrent(static_cast<int>(i));
        m_gezeigtEinheit = einheit->GetCurrent();
    }
    // Unit and colour code can be edited only if the article flag is set and the access state is
    // not 1. SetPacWidgetAccessState follows the same rule through FarbenFolgenZugriff.
    bool nurLesen = !m_profil->GetZusatzprofil_Artikel() || m_zugriff == 1;
    if (T_ComboBox* e = GetEinheit()) e->SetReadOnly(nurLesen);
    if (T_ComboBox* f = GetFarbkz()) f->SetReadOnly(nurLesen);
    // Comes last so that the page counts as unchanged once it has been filled.
    SetContentChanged(false);
}

// Each row carries its index in Zeilen(art) as data. The handlers pass that index to
// SetzeVerwendungen and IsItemCheck, so it must keep matching the row order for the same kind.
void T_Pac_View_ALU_ProfileBearbeitenVerwendung::ListeFuellenVerwendung() {
    T_ListView* list = GetKategorien();
    if (!list || IsInValid()) return;
    int art = m_profil->GetProfilArt();
    T_ListItemList rows;
    std::vector<Kategorie> zeilen = Zeilen(art);
    for (int i = 0; i < static_cast<int>(zeilen.size()); ++i) {
        T_ListItem row({Text(ZeilenKey(zeilen[i]))}, T_ListItemData{T_ID(), i});
        row.checkable = true;
        row.checked = m_profil->IsItemCheck(i, art);
        rows.push_back(std::move(row));
    }
    list->SetRows(std::move(rows));
    list->SetSelection({0});
}

// The counter gives each appended row its number. ListeFuellenAngewaehlt resets it before filling,
// so numbering starts at 0 each time.
void T_Pac_View_ALU_ProfileBearbeitenVerwendung::ZeileInListeAnhaengen(const T_LStringW& text) {
    if (T_ListView* list = GetAngewaehlt()) list->AddRow(T_ListItem({text}, T_ListItemData{T_ID(), m_zeilenZaehler}));
    ++m_zeilenZaehler;
}

void T_Pac_View_ALU_ProfileBearbeitenVerwendung::ListeFuellenAngewaehlt() {
    m_zeilenZaehler = 0;
    T_ListView* list = GetAngewaehlt();
    if (!list || IsInValid()) return;
    list->Clear();
    // The setting decides the level of detail: single positions when it is on, the grouped list
    // when it is off.
    auto keys = Einstellungen().IsKonstruktionsicherheit() ? PositionsListe(*m_profil) : GruppierteListe(*m_profil);
    for (const T_LStringW& key : keys) ZeileInListeAnhaengen(Text(key));
}

// Offers the colour codes that fit the kind of profile, with neutral as the last entry. Kinds not
// named here get an empty list, so their combo has nothing to choose.
void T_Pac_View_ALU_ProfileBearbeitenVerwendung::GetListeAllerFarbkennzeichen(T_ListItemList& out, int profilArt) {
    out.clear();
    std::vector<Farbe> farben;
    switch (profilArt) {
    case 1: case 4: farben = {kZweifarbig, kEinfarbig, kNeutral}; break;
    case 2: case 8: farben = {kEinfarbig, kNeutral}; break;
    case 3: farben = {kDichtungen, kNeutral}; break;
    case 5: farben = {kZweifarbig, kEinfarbig, kDichtungen, kSonderteile, kNeutral}; break;
    default: break;
    }
    for (const Farbe& f : farben) out.emplace_back(std::vector<T_LStringW>{Text(f.key)}, T_ListItemData{T_ID(), f.wert});
}

void T_Pac_View_ALU_ProfileBearbeitenVerwendung::GetListeAllerFarbZuordnungen(T_ListItemList& out) {
    out.clear();
    // The order of the keys fixes the stored numbers: outside 0, inside 1, rebate area 2.
    // Reordering the keys would change the meaning of saved values.
    int i = 0;
    for (const wchar_t* key : {L"TST_FARBZUORDNUNG_AUSSEN", L"TST_FARBZUORDNUNG_INNEN", L"TST_FARBZUORDNUNG_FALZBEREICH"})
        out.emplace_back(std::vector<T_LStringW>{Text(key)}, T_ListItemData{T_ID(), i++});
}

// The entry data matches the stored unit: 0 for metres, 1 for pieces. Pieces are offered for kind
// 5 only.
void T_Pac_View_ALU_ProfileBearbeitenVerwendung::GetListeAllerMengeneinheiten(T_ListItemList& out, int profilArt) {
    out.clear();
    out.emplace_back(std::vector<T_LStringW>{T_TSTFormatFactory::GibMasseinheit_Meter()}, T_ListItemData{T_ID(), 0});
    if (profilArt == 5)
        out.emplace_back(std::vector<T_LStringW>{T_TSTFormatFactory::GibMasseinheit_Stueck()}, T_ListItemData{T_ID(), 1});
}

void T_Pac_View_ALU_ProfileBearbeitenVerwendung::ListeFuellenFarbkennzeichen() {
    T_ComboBox* box = GetFarbkz();
    if (!box || IsInValid()) return;
    T_ListItemList rows;
    GetListeAllerFarbkennzeichen(rows, m_profil->GetProfilArt());
    Fuelle(box, rows);
    box->SelectByData(AnzeigeFarbkz(m_profil->GetFarbkennzeichen()));
    // Remembers the selection as filled, so a later difference means the user chose something. A
    // stored 4 shows as neutral and remains 4 as long as this selection is untouched.
    m_gezeigtFarbkz = box->GetCurrent();
}

// Shows or hides the colour assignment with its label. Each time it is shown, the combo is
// refilled and set to the model's value, so a choice not yet copied to the model is lost by
// hiding. A hidden combo keeps its old entries, which is why UpdateModelData and DiffersFromRead
// test its visibility.
void T_Pac_View_ALU_ProfileBearbeitenVerwendung::ZeigeZuordnung(bool zeigen) {
    if (auto* l = Get<T_Label>(ID_LABEL_ZUORDNUNG)) l->SetVisible(zeigen);
    T_ComboBox* box = GetZuordnung();
    if (!box) return;
    box->SetVisible(zeigen);
    if (!zeigen) return;
    box->SetReadOnly(!Einstellungen().IsUserExclusiv() || m_zugriff == 1);
    T_ListItemList rows;
    GetListeAllerFarbZuordnungen(rows);
    Fuelle(box, rows);
    box->SelectByData(m_profil->GetFarbZuordnung());
    m_gezeigtZuordnung = box->GetCurrent();
}

void T_Pac_View_ALU_ProfileBearbeitenVerwendung::ListeFuellenFarbZuordnung() {
    if (IsInValid()) return;
    // The assignment applies to single-coloured profiles (code 2) of kind 1. This reads the stored
    // code, while OnChangeComboFarbkennzeichen applies the same rule to the current selection.
    ZeigeZuordnung(m_profil->GetFarbkennzeichen() == 2 && m_profil->GetProfilArt() == 1);
}

void T_Pac_View_ALU_ProfileBearbeitenVerwendung::ListeFuellenMengenEinheiten() {
    T_ComboBox* box = GetEinheit();
    if (!box || IsInValid()) return;
    T_ListItemList rows;
    GetListeAllerMengeneinheiten(rows, m_profil->GetProfilArt());
    Fuelle(box, rows);
}

void T_Pac_View_ALU_ProfileBearbeitenVerwendung::SetzeVerwendungen(int zeile, int profilArt, int wert) {
    if (IsInValid()) return;
    // One row can stand for several model fields, and all of them receive the same value.
    for (int feld : ZeilenFelder(profilArt, zeile)) m_profil->SetVerwendungsFlag(feld, wert);
}

void T_Pac_View_ALU_ProfileBearbeitenVerwendung::OnChangeListeVerwendung(T_Event&) {
    T_ListView* list = GetKategorien();
    if (!list || IsInValid() || list->GetFirstSelected() < 0) return;
    int r = list->GetFirstSelected();
    // A reference, not a copy, so flipping the mark changes the row in the list itself.
    T_ListItem& row = list->RowRef(r);
    row.checked = !row.checked;
    int art = m_profil->GetProfilArt();
    int zeile = static_cast<int>(row.data.value);
    SetzeVerwendungen(zeile, art, row.checked ? 1 : 0);
    list->SetCellText(r, 0, row.GetColumnText(0));
    m_profil->IsItemCheck(zeile, art);
    DatenGeaendert();
    // Has to follow SetzeVerwendungen, since the list of chosen usages is built from the model
    // flags.
    ListeFuellenAngewaehlt();
}

void T_Pac_View_ALU_ProfileBearbeitenVerwendung::OnSetCheckItemChangeListeVerwendung(T_Event& e) {
    T_ListView* list = GetKategorien();
    if (!list || IsInValid() || e.row < 0 || e.row >= list->GetRowCount()) return;
    // The list has flipped the mark already: its state is the new value.
    const T_ListItem& row = list->GetRow(e.row);
    int art = m_profil->GetProfilArt();
    int zeile = static_cast<int>(row.data.value);
    SetzeVerwendungen(zeile, art, row.checked ? 1 : 0);
    m_profil->IsItemCheck(zeile, art);
    DatenGeaendert();
    ListeFuellenAngewaehlt();
}

// Previews the effect of the new colour code on the assignment combo without touching the model.
// Switching from two-coloured to single-coloured on kind 1 shows the combo, any other choice hides
// it.
void T_Pac_View_ALU_ProfileBearbeitenVerwendung::OnChangeComboFarbkennzeichen(T_Event&) {
    if (m_laden || IsInValid()) return;
    T_ComboBox* box = GetFarbkz();
    bool einfarbig = box && box->GetCurrent() >= 0 && box->GetCurrentData() == 2;
    ZeigeZuordnung(einfarbig && m_profil->GetProfilArt() == 1);
}

// Copies the combo choices into the model. Each is compared with the selection remembered at
// filling; a selection changed to none is stored as 0. The usage flags need no step here because
// the list handlers write them directly.
void T_Pac_View_ALU_ProfileBearbeitenVerwendung::UpdateModelData() {
    if (IsInValid()) return;
    // A combo the user left as it was filled keeps the stored value, also one it cannot show.
    if (T_ComboBox* e = GetEinheit(); e && e->GetCurrent() != m_gezeigtEinheit)
        m_profil->SetMengeneinheit(e->GetCurrent() >= 0 ? static_cast<int>(e->GetCurrentData()) : 0);
    if (T_ComboBox* z = GetZuordnung(); z && z->IsVisible() && z->GetCurrent() != m_gezeigtZuordnung)
        m_profil->SetFarbZuordnung(z->GetCurrent() >= 0 ? static_cast<int>(z->GetCurrentData()) : 0);
    if (T_ComboBox* f = GetFarbkz(); f && f->GetCurrent() != m_gezeigtFarbkz)
        m_profil->SetFarbkennzeichen(f->GetCurrent() >= 0 ? static_cast<int>(f->GetCurrentData()) : 0);
}

// Answers true when there is no baseline to compare with, so missing data is treated as a
// difference. Otherwise it compares both records first, which covers the usage flags, and then the
// combos that have not reached the model yet.
bool T_Pac_View_ALU_ProfileBearbeitenVerwendung::DiffersFromRead() const {
    if (IsInValid() || !m_gelesenZulVw || !m_gelesenMasse) return true;
    if (!(m_profil->GetZulVwRecord() == *m_gelesenZulVw) || !(m_profil->GetMasseRecord() == *m_gelesenMasse)) return true;
    // The combos write their entry back only when the user chose another.
    const T_ComboBox* e = GetEinheit();
    const T_ComboBox* z = GetZuordnung();
    const T_ComboBox* f = GetFarbkz();
    return (e && e->GetCurrent() != m_gezeigtEinheit) || (z && z->IsVisible() && z->GetCurrent() != m_gezeigtZuordnung) ||
           (f && f->GetCurrent() != m_gezeigtFarbkz);
}

void T_Pac_View_ALU_ProfileBearbeitenVerwendung::SetFocusOnPacWidget() {
    if (T_ListView* list = GetKategorien()) list->SetFocus();
}

void T_Pac_View_ALU_ProfileBearbeitenVerwendung::UpdateCommand(int id, bool& handled, bool& enabled) {
    UpdateCommandDatenseite(id, handled, enabled, false);
    if (handled) return;
    if (id == T_Pac_Ctrl_ALU_ProfileBearbeitenVerwendung::CMD_AUSWAEHLEN) {
        // The choose button's command runs while the button takes input.
        auto* b = Get<T_PushButton>(ID_AUSWAEHLEN);
        // Without the button the command stays unhandled and disabled.
        handled = b != nullptr;
        enabled = b && b->AcceptsInput() && b->IsShown();
    }
}

bool T_Pac_View_ALU_ProfileBearbeitenVerwendung::FarbenFolgenZugriff() const {
    return m_profil && m_profil->GetZusatzprofil_Artikel();
}

void T_Pac_View_ALU_ProfileBearbeitenVerwendung::SetPacWidgetAccessState(int state) {
    // Stored as well as applied, because ZeigeFelder and ZeigeZuordnung set the read-only state of
    // their combos again on later fills. State 1 means read-only; any other value allows editing.
    m_zugriff = state;
    bool nurLesen = state == 1;
    if (T_ListView* l = GetKategorien()) l->SetReadOnly(nurLesen);
    if (T_ListView* l = GetAngewaehlt()) l->SetReadOnly(nurLesen);
    // Without the article flag these two combos are left as they are, so that opening the page
    // does not unlock what ZeigeFelder has locked.
    if (FarbenFolgenZugriff()) {
        if (T_ComboBox* f = GetFarbkz()) f->SetReadOnly(nurLesen);
        if (T_ComboBox* e = GetEinheit()) e->SetReadOnly(nurLesen);
    }
    if (m_profil && m_profil->GetFarbkennzeichen() == 2 && m_profil->GetProfilArt() == 1)
        if (T_ComboBox* z = GetZuordnung()) z->SetReadOnly(nurLesen);
    if (auto* b = Get<T_PushButton>(ID_AUSWAEHLEN))
        b->SetEnabled(Einstellungen().IsKonstruktionsicherheit() && !nurLesen);
    if (T_ListView* l = GetKategorien()) l->SetEnabled(!nurLesen);
}
