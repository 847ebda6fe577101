/*
 * Implements the list of processing systems, the editor of one system with its filters, the
 * duplicate dialog and the editor of one filter. The list's callbacks open the dialogs, and these
 * fetch one shared model from the use case server, so the model has to be told which system is
 * current before a view reads it. In both editors the view moves values between widgets and data,
 * while the controller runs commands and saves. A filter is edited on a draft with an unpacked
 * condition tree; saving writes the tree into the draft and commits it to the system's filter
 * list, which reaches storage when the system itself is saved.
 */
#include "module/processing/BearbeitungsSystem.h"
#include "module/choosers/ListenSplitbar.h"
#include "module/processing/BearbeitungsListe.h"
#include "platform/framework/ChooseList.h"
#include "platform/framework/CommandManager.h"
#include "platform/framework/QueryObjectEditor.h"
#include "platform/kit/DialogLayout.h"
#include "platform/kit/Kontextmenue.h"
#include "platform/kit/Module.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/MultilanguageRTF.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"

namespace {
T_PacRunMode* RunMode(const wchar_t* key) { return T_TSTUserSettings::GetUserSettings().GetDlgRunMode(key); }
// Decides in both editors whether fields, buttons and choosers may change anything; without it the
// dialogs open for reading.
bool Exklusiv() { return T_TSTUserSettings::GetUserSettings().IsUserExclusiv(); }
// Null when the use case is not available, so callers that dereference the result test it first.
// The dialogs share this model, and values left in it by one are seen by the next.
M_System* Modell() {
    auto* uc = TGetUcServer().Get<T_Uc_ALU_BearbeitungsSystem>(L"T_Uc_ALU_BearbeitungsSystem");
    return uc ? uc->GetModel() : nullptr;
}
// Puts the separator before each value but the first, so there is none at the end: "1" and "12"
// give "1;12", and no values give an empty string.
T_LStringW Verbunden(const std::vector<T_LStringW>& werte) {
    T_LStringW out;
    for (size_t i = 0; i < werte.size(); ++i) out += (i ? L";" : L"") + werte[i];
    return out;
}

T_ListItemList Systeme(T_Uc_ALU_Pexum& uc, const T_LStringW& kurzbez) {
    return ALU_BearbeitungsListe::Zeilen(uc, Modell(), &ALU_Bearbeitung::Systeme, kurzbez);
}

using D = T_Pac_ALU_BearbeitungsSystem_Bearbeiten;
using K = T_Pac_ALU_BearbeitungsSystemSaveAs;

bool BearbeitungsSystem_Anlegen(T_Pac_Basis* pac, T_Uc_ALU_Pexum& uc, T_LStringW& neu) {
    // Without an active profile group a new system would belong nowhere, so no dialog opens and
    // the result is false. The empty id and the true flag tell the editor to create.
    const T_ID gruppe = uc.GibIDAktiveProfilgruppe();
    return gruppe.IsValid() && ALU_ListenDialog<D>(L"ALU_BEARBEITUNGSSYSTEM", pac, neu, &D::GetKurzBezeichnung, gruppe, T_ID(), true);
}
bool BearbeitungsSystem_Bearbeiten(T_Pac_Basis* pac, T_Uc_ALU_Pexum& uc, const T_ListItem& row, T_LStringW& neu) {
    // Passes the row's id with the flag false, so the editor opens an existing system. In place of
    // the short name getter used when creating, it hands over null.
    return ALU_ListenDialog<D>(L"ALU_BEARBEITUNGSSYSTEM", pac, neu, nullptr, uc.GibIDAktiveProfilgruppe(), row.data.GetKIDData(), false);
}
bool BearbeitungsSystem_Kopieren(T_Pac_Basis* pac, T_Uc_ALU_Pexum& uc, const T_ListItem& row, T_LStringW& neu) {
    return ALU_BearbeitungsListe::Kopieren<K>(Modell(), pac, uc, row, neu);
}
bool BearbeitungsSystem_Loeschen(T_Uc_ALU_Pexum& uc, const T_ID& id, T_Error& err) { return uc.DeleteBearbeitungsSystem(id, err); }
}  // namespace

// The delete callback of the list ends up here and is passed on to the model. If there is no
// model, the result is false and err stays as the caller gave it.
bool T_Uc_ALU_Pexum::DeleteBearbeitungsSystem(const T_ID& id, T_Error& err) {
    M_System* m = Modell();
    return m && m->DeleteBearbeitungsSystem(id, err);
}

const T_ALU_ListPageArt& ALU_ListeBearbeitungsSystemArt() {
    // Built on the first call and kept for the whole run, which is why a reference can be
    // returned. The callbacks are matched by position: rows, create, edit, copy, delete.
    static const T_ALU_ListPageArt art = ALU_BearbeitungsListe::Art(
        L"T_Pac_ALU_ListeBearbeitungsSystem", L"BEARBEITUNGSSYSTEM", L"111", L"111N", L"ALU_BEARBEITUNGSSYSTEM", L"ALU_INHALT_BEARBEITUNGSSYSTEME",
        &Systeme, &BearbeitungsSystem_Anlegen, &BearbeitungsSystem_Bearbeiten, &BearbeitungsSystem_Kopieren, &BearbeitungsSystem_Loeschen);
    return art;
}

T_Pac_Basis* ALU_CreateListeBearbeitungsSystem(T_PacRunMode* runMode, T_Pac_Basis* parent) {
    return new T_Pac_ALU_ListeBearbeitungsSystem(runMode, parent);
}

// ---- the system editor

using View = T_Pac_View_ALU_BearbeitungsSystem_Bearbeiten;
using Ctrl = T_Pac_Ctrl_ALU_BearbeitungsSystem_Bearbeiten;

T_Pac_ALU_BearbeitungsSystem_Bearbeiten::T_Pac_ALU_BearbeitungsSystem_Bearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent,
                                                                                 const T_ID& profilgruppe, const T_ID& system, bool neu)
    : T_ALU_GruppenEditor(runMode, parent) {
    // Has to come before Installiere, since the view built there asks the model whether a system
    // is being created and which values to show.
    if (M_System* m = Modell()) m->SetCurBearbeitungsSystem(neu, system);
    Installiere(profilgruppe);
}

// Wires the filter list: where its elements live, its three columns, its commands and the dialog
// for one element. The lambda asks the model for Filter() at each use instead of keeping a pointer
// to the list from construction time.
View::T_Pac_View_ALU_BearbeitungsSystem_Bearbeiten(T_Pac_Basis* pac, M_System* model, T_WidgetContainer* base, const T_ID& profilgruppe)
    : T_ALU_ViewBasis(pac, model, base), m_modell(model), m_profilgruppe(profilgruppe),
      m_filter(*this, ID_LISTE, [model] { return &model->Filter(); },
               {{L"TST_Bezeichnung", [](const T_Velmar_BearbeitungsFilter& f) { return f.GetBezeichnung(); }, 200},
                {L"ALU_AKTION",
                 [model](const T_Velmar_BearbeitungsFilter& f) {
                     T_ListItemList aktionen;
                     model->GetBearbeitungsFilterAktionListe(aktionen);
                     // The stored action serves as a position in the model's action list. With
                     // three actions, 2 shows the third name, while 3 or -1 shows an empty cell
                     // instead of reading past the list.
                     const int a = f.GetAktion();
                     return a >= 0 && a < static_cast<int>(aktionen.size()) ? aktionen[static_cast<size_t>(a)].GetColumnText(0) : T_LStringW();
                 },
                 120},
                {L"ALU_BEARBEITUNGSMAKRO", [model](const T_Velmar_BearbeitungsFilter& f) { return model->GetBearbeitungsMakroKey_ByKid(f.GetMakro()); },
                 150}},
               // The menu offers the duplicate beside new.
               {CMD_NEU, CMD_BEARBEITEN, CMD_DUPLIZIEREN, CMD_LOESCHEN, CMD_HOCH, CMD_RUNTER,
                {CMD_NEU, CMD_DUPLIZIEREN, CMD_BEARBEITEN, CMD_LOESCHEN, CMD_HOCH, CMD_RUNTER}},
               [pac](T_ALU_Element<T_Velmar_BearbeitungsFilter>& e) {
                   // Looked up when the dialog is wanted, not when the view is built. If the
                   // controller is missing or of another type, the result is false and no dialog
                   // opens.
                   auto* c = dynamic_cast<Ctrl*>(pac->GetCtrlBasis());
                   return c && c->FilterDialog(e);
               },
               L"TST_selektierte_Zeilenloeschen") {}

bool View::Create() {
    if (!m_base || !LoadPanel(L"ALU_BEARBEITUNGSSYSTEM") || !T_ALU_ViewBasis::Create()) return false;
    if (auto* e = Get<T_Edit>(ID_KURZBEZ)) e->SetValidator(T_Uc_Basis::CreateKeyValidator(20));
    // Follows the loading of the panel, because the list works on the widget ID_LISTE from it. The
    // return value below reports failure if the panel has no such widget.
    m_filter.Create();
    SetPacWidgetAccessState(Exklusiv() ? 0 : 1);
    return GetListe() != nullptr;
}

void View::CreatePacCommands() {
    // The first entry spells out std::pair so that the braced entries after it convert to the same
    // type. Each button is tied to its command, so its click arrives in DispatchCommand.
    for (auto [button, command] : {std::pair{ID_NEU, CMD_NEU}, {ID_BEARBEITEN, CMD_BEARBEITEN}, {ID_LOESCHEN, CMD_LOESCHEN},
                                   {ID_DUPLIZIEREN, CMD_DUPLIZIEREN}, {ID_HOCH, CMD_HOCH}, {ID_RUNTER, CMD_RUNTER}})
        T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(button), command, false);
}

void View::RegisterEvents() {
    Listen(ID_KENNUNG, EVT_NOTIFY, EVC_BUTTON, [this](T_Event& e) {
        // Marked first, so the click counts as handled even if no matching controller is found.
        e.SetProcessed();
        if (auto* c = dynamic_cast<Ctrl*>(GetCtrl())) c->OnButtonSelectSystemBearbKennung();
    });
    Listen(ID_PROFILTYPEN, EVT_NOTIFY, EVC_BUTTON, [this](T_Event& e) {
        e.SetProcessed();
        if (auto* c = dynamic_cast<Ctrl*>(GetCtrl())) c->OnButtonSelectProfilTypen();
    });
}

void View::Refresh() {
    // The first refresh of a new system creates it in the model for the profile group. m_erstesMal
    // keeps a later refresh from creating it again and losing the input; such a refresh takes the
    // path below and shows what the model holds.
    if (m_modell->IstNeuAnlegen() && m_erstesMal) {
        m_erstesMal = false;
        m_modell->CreateBearbeitungsSystem(m_profilgruppe);
        // Sets the widget alone; the model learns of the preset when UpdateModelData reads the
        // check box.
        if (auto* c = Get<T_CheckBox>(ID_AKTIV)) c->SetChecked(true);
        m_filter.Fill();
        return;
    }
    m_erstesMal = false;
    if (auto* e = Get<T_Edit>(ID_KURZBEZ)) e->SetText(m_modell->GetKurzBezeichnung());
    if (auto* e = Get<T_Edit>(ID_BEZ)) e->SetText(m_modell->GetBezeichnung());
    SetButtonSystemBearbKennung(m_modell->GetSystemBearbKennungKey_ByKid(m_modell->System().GetBearbKennung()));
    SetButtonProfilTypen(m_modell->GetProfilTypenString());
    if (auto* c = Get<T_CheckBox>(ID_AKTIV)) c->SetChecked(m_modell->GetAktiv());
    if (auto* r = GetMultilanguageRTF(ID_DRUCKTEXT)) {
        T_MultiLanguageRTFText text;
        text.SetFromMultiLanguageText(m_modell->System().GetDruckText());
        r->LoadText(text);
    }
    m_filter.Fill();
}

// Each value is taken over just when its widget exists, so a panel without one of them leaves the
// model's value untouched.
void View::UpdateModelData() {
    if (auto* e = Get<T_Edit>(ID_KURZBEZ)) m_modell->SetKurzBezeichnung(e->GetText());
    if (auto* e = Get<T_Edit>(ID_BEZ)) m_modell->SetBezeichnung(e->GetText());
    if (auto* c = Get<T_CheckBox>(ID_AKTIV)) m_modell->SetAktiv(c->IsChecked());
    // Only a print text the user changed: a stored one goes back as it is.
    T_MultiLanguageRTFText text;
    // Starts from the stored text, because TakeChangedText works on the object it is given; its
    // result decides whether anything is written back.
    text.SetFromMultiLanguageText(m_modell->System().GetDruckText());
    if (auto* r = GetMultilanguageRTF(ID_DRUCKTEXT); r && r->TakeChangedText(text)) m_modell->System().SetDruckText(text.ToBlob());
}

void View::SetFocusOnPacWidget() {
    if (auto* e = Get<T_Edit>(ID_KURZBEZ)) e->SetFocus();
}

// State 0 opens the fields and any other value locks them. The buttons of the filter list are not
// handled here, since their state comes from UpdateCommand.
void View::SetPacWidgetAccessState(int state) {
    for (int id : {ID_KURZBEZ, ID_BEZ})
        if (auto* e = Get<T_Edit>(id)) e->SetReadOnly(state != 0);
    if (auto* c = Get<T_CheckBox>(ID_AKTIV)) c->SetEnabled(state == 0);
    if (auto* r = GetMultilanguageRTF(ID_DRUCKTEXT)) r->SetReadOnly(state != 0);
    for (int id : {ID_KENNUNG, ID_PROFILTYPEN})
        if (auto* b = Get<T_PushButton>(id)) b->SetEnabled(state == 0);
}

void View::UpdateCommand(int id, bool& handled, bool& enabled) {
    handled = false;
    enabled = false;
    // Up and down by the selected row, wherever the focus is: the button pressed takes it.
    m_filter.UpdateCommand(id, handled, enabled);
}

void View::LoadUserData() { ALU_LadeDialogMitListe(*this, L"DLG_BEARBEITUNGSSYSTEM", L"BEARBEITUNGSSYSTEM_FILTER", GetListe()); }

// The two keys, one for the dialog and one for the list, must match those in LoadUserData, or
// saved settings are not found again.
void View::SaveUserData() { ALU_SpeichereDialogMitListe(*this, L"DLG_BEARBEITUNGSSYSTEM", L"BEARBEITUNGSSYSTEM_FILTER", GetListe()); }

bool View::SetFocusOnSelectedItem(const T_ID& id) {
    T_ListView* l = GetListe();
    const int row = l ? l->FindRowById(id) : -1;
    // A missing list widget and an unknown id both end here, leaving the present selection as it
    // was.
    if (row < 0) return false;
    l->SetSelection({row});
    return true;
}

void View::SetButtonProfilTypen(const T_LStringW& text) {
    if (auto* b = Get<T_PushButton>(ID_PROFILTYPEN)) b->SetText(text);
}

void View::SetButtonSystemBearbKennung(const T_LStringW& text) {
    if (auto* b = Get<T_PushButton>(ID_KENNUNG)) b->SetText(text);
}

bool Ctrl::ValidateData() { return !IsInValid() && Gemeldet(m_modell->Pruefen(), L"ALU_BEARBEITUNGSSYSTEM"); }

bool Ctrl::SaveData() {
    // IstNeuAnlegen chooses between insert and update, so it must still hold the state set when
    // the dialog was opened. Filters committed by the filter dialog are stored with the system in
    // this step.
    return !IsInValid() && Gemeldet(m_modell->IstNeuAnlegen() ? m_modell->InsertBearbeitungsSystem() : m_modell->UpdateBearbeitungsSystem(),
                                    L"ALU_BEARBEITUNGSSYSTEM");
}

bool Ctrl::RejectData() { return Verworfen(); }

void Ctrl::DispatchCommand(int id, bool& handled, bool) {
    handled = false;
    if (IsInValid()) return;
    // Ids 50040 to 50042 are mapped to this view's own delete, new and edit; other ids pass
    // unchanged. So 50041 becomes 7140 and meets the same check as the button for a new filter.
    const int eigen = id == 50040 ? View::CMD_LOESCHEN : id == 50041 ? View::CMD_NEU : id == 50042 ? View::CMD_BEARBEITEN : id;
    // New and edit filters need the system's processing code: the macros are chosen by it.
    if ((eigen == View::CMD_NEU || eigen == View::CMD_BEARBEITEN) && !m_modell->System().GetBearbKennung().IsValid()) {
        // The command counts as handled although nothing was opened, as the message is the answer
        // to it. Deleting, duplicating and moving need no processing code and skip this branch.
        handled = true;
        T_MessageBox(L"ALU_MSG_SYSBEARBKENNUNG_MISSING", L"ALU_BEARBEITUNGSSYSTEM", T_MessageBox::Information, T_MessageBox::Ok).RunModal();
        return;
    }
    handled = m_sicht->Filter().DispatchCommand(eigen);
}

// Runs the filter editor on the element and returns its result to the filter list. The dialog
// lives on the stack and refers to e, which therefore has to exist until Start returns. The run
// mode differs between a new and an existing filter.
bool Ctrl::FilterDialog(T_ALU_Element<T_Velmar_BearbeitungsFilter>& e) {
    T_Pac_ALU_BearbeitungsFilterEdit dlg(RunMode(e.IsNew() ? L"ALU_BEARBFILTER_ANHAENGEN" : L"ALU_BEARBFILTER_BEARBEITEN"), m_pac, m_modell, e);
    return dlg.Start();
}

void Ctrl::OnButtonSelectSystemBearbKennung() {
    if (IsInValid() || !Exklusiv()) return;
    T_Pac_ALU_ListenSplitbar chooser(RunMode(L"ALU_SYSTEM_BEARBKENNUNG"), m_pac, 0, 33, T_ID(), T_ID(), T_LStringW(), false);
    // Kept as a copy, so the id before the choice can be compared with the one chosen. Cancelling,
    // or confirming the same entry, leaves model and button alone.
    const T_ID gehalten = m_modell->System().GetBearbKennung();
    chooser.SetGehalten(gehalten);
    if (!chooser.Start() || chooser.GetSelectID() == gehalten) return;
    const T_LStringW kurz = chooser.GetNewKurzbez();
    // The chooser's short name is turned back into an id by the model. Model and button are set
    // together, because no refresh follows that would bring the button up to date.
    m_modell->SetSysBearbKennung(m_modell->GetSystemBearbKennungKid_ByKey(kurz));
    m_sicht->SetButtonSystemBearbKennung(kurz);
}

void Ctrl::OnButtonSelectProfilTypen() {
    if (IsInValid() || !Exklusiv()) return;
    std::vector<T_LStringW> werte;
    T_LStringW aktuell;
    // Fills both the values on offer and the stored string; if the model cannot supply them, no
    // dialog opens.
    if (!m_modell->GetProfilTypenValues(werte, aktuell)) return;
    // Each stored value whole: 1 is not ticked because 12 is stored.
    const std::vector<T_LStringW> gespeichert = M_System::ProfilTypen(aktuell);
    T_ListItemList rows;
    std::vector<bool> checked;
    for (size_t i = 0; i < werte.size(); ++i) {
        // Rows and ticks grow in step, so entry i of one belongs to entry i of the other. With 1,
        // 2 and 12 on offer and 12 stored, the ticks are false, false, true.
        rows.push_back(T_ListItem({werte[i]}, T_ListItemData(T_ID(), static_cast<int64_t>(i))));
        checked.push_back(std::find(gespeichert.begin(), gespeichert.end(), werte[i]) != gespeichert.end());
    }
    T_Pac_Model_ChooseList auswahl;
    auswahl.SetKomponenten(std::move(rows), std::move(checked));
    T_Pac_ChooseList dlg(new T_PacRunAsDlg(L"TAF_IN_WERTEBEREICH", L"TAF_IN_WERTEBEREICH"), m_pac, &auswahl);
    if (!dlg.Start()) return;
    // The new selection replaces the stored string as a whole. Ticking 1 and 12 stores "1;12", and
    // a selection without values stores an empty string.
    const T_LStringW neu = Verbunden(auswahl.GetSelected(false));
    m_modell->SetProfilTypenString(neu);
    m_sicht->SetButtonProfilTypen(neu);
}

T_Pac_ALU_BearbeitungsSystemSaveAs::T_Pac_ALU_BearbeitungsSystemSaveAs(T_PacRunMode* runMode, T_Pac_Basis* parent)
    : T_ALU_RecordDialog(runMode, parent) {
    M_System* m = Modell();
    // Without a model nothing is installed and m_kopie stays empty, which callers read as no copy
    // made.
    if (!m) return;
    // The model is shared, so a name typed in an earlier run would otherwise stand in the field
    // again.
    m->SetNeueKurzBez({});
    Installiere(m, {{L"ALU_DIALOGALLG_DUPLIZIEREN", L"DLG_BEARBMAKROSAVEAS", 2, 2, L"ALU_BEARBEITUNGSMAKRO", T_MessageBox::Information},
                    {ALU_Bind::Text<M_System>(2, ALU_GetSet(&M_System::GetNeueKurzBez, &M_System::SetNeueKurzBez))},
                    &M_System::PruefenKopie,
                    [this](M_System& g) {
                        // Blanks around the name are dropped before saving, so " A1 " is saved as
                        // "A1". m_kopie is set after the save has succeeded; a refused one leaves
                        // it empty and returns false.
                        const T_LStringW neu = g.GetNeueKurzBez().Trimmed();
                        if (!g.SpeichernUnter(neu)) return false;
                        m_kopie = neu;
                        return true;
                    }});
}

// ---- the filter editor

using FView = T_Pac_View_ALU_BearbeitungsFilterEdit;
using FCtrl = T_Pac_Ctrl_ALU_BearbeitungsFilterEdit;

// Builds the view first, as the controller needs it. If installing fails, both are dropped and
// GetView returns null. Commands and menu come last because they need the widgets of an installed
// view.
T_Pac_ALU_BearbeitungsFilterEdit::T_Pac_ALU_BearbeitungsFilterEdit(T_PacRunMode* runMode, T_Pac_Basis* parent, M_System* model,
                                                                   T_ALU_FilterElement& filter)
    : T_Pac_Basis(runMode, parent) {
    auto* view = new FView(this, model, GetBaseWidgetForMyView(this), filter);
    if (!InstallViewAndCtrl(view, new FCtrl(model, view, this))) {
        m_view.reset();
        m_ctrl.reset();
        return;
    }
    view->CreatePacCommands();
    view->CreateMenuAndToolBar();
}

// Lets go of view and controller before the base class destructor runs.
T_Pac_ALU_BearbeitungsFilterEdit::~T_Pac_ALU_BearbeitungsFilterEdit() { InstallViewAndCtrl(nullptr, nullptr); }

FView* T_Pac_ALU_BearbeitungsFilterEdit::GetView() const { return dynamic_cast<FView*>(m_view.get()); }

// Keeps a reference to the caller's element, which must outlive the view. The condition tree is
// unpacked into m_bedingung and edited there; until SaveData writes it back, the draft keeps its
// stored tree, so cancelling discards the changes.
FView::T_Pac_View_ALU_BearbeitungsFilterEdit(T_Pac_Basis* pac, M_System* model, T_WidgetContainer* base, T_ALU_FilterElement& filter)
    : T_ALU_ViewBasis(pac, model, base), m_modell(model), m_filter(filter) {
    T_Error err;
    // A stored tree that does not read is shown empty; confirming replaces it.
    m_modell->LeseBedingung(m_filter.Draft(), m_bedingung, err);
}

bool FView::Create() {
    if (!m_base || !LoadPanel(L"ALU_BEARBEITUNGS_FILTER") || !T_ALU_ViewBasis::Create()) return false;
    if (!CreateFilterColumnDef()) return false;
    SetPacWidgetAccessState(Exklusiv() ? 0 : 1);
    return true;
}

bool FView::CreateFilterColumnDef() {
    T_ListView* l = GetListe();
    if (!l) return false;
    T_ListViewColumnDefArray cols;
    m_modell->GetFilterQueryItemDisplayables(cols);
    ApplyColumnInfoToListview(*l, std::move(cols));
    return true;
}

int FView::DoNewFilterEntryDropdown() {
    T_PopupMenu menu;
    for (int c : {CMD_NEU_WERT, CMD_NEU_TERM, CMD_NEU_FELD}) T_TSTCommandFactory::AddCommandToPopupmenu(menu, c);
    // Returns the chosen command instead of running it. DispatchCommand compares the result with
    // the three kinds, so a menu closed without a choice does nothing.
    return T_ModalDriver::Active().RunPopupMenu(menu, [](int) { return true; });
}

// The first column of a later row switches and/or; elsewhere the entry opens.
void FView::OnListView_FilterItemClicked(T_Event& e) {
    if (e.key != EVC_LIST_DBLCLICK) return;
    e.SetProcessed();
    // The first condition has no predecessor to be joined to, so a double click in its first
    // column does nothing. In row 2, column 0 switches the link and column 1 opens the entry.
    if (e.column == 0 && e.row >= 1) {
        if (auto* c = dynamic_cast<FCtrl*>(GetCtrl())) c->ToggleFilterEntry(e.row);
    } else if (e.column != 0) {
        // Sent as a command, not called directly, so that it takes the same path as the edit
        // button.
        T_TSTCommandFactory::SendCommand(CMD_BEARBEITEN);
    }
}

void FView::OnListView_FilterContextMenu(T_Event& e) { e.SetProcessed(); }

void FView::CreatePacCommands() {
    for (auto [button, command] : {std::pair{ID_BEARBEITEN, CMD_BEARBEITEN}, {ID_LOESCHEN, CMD_LOESCHEN}, {ID_HOCH, CMD_HOCH},
                                   {ID_RUNTER, CMD_RUNTER}, {ID_NEU, CMD_NEU}})
        T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(button), command, false);
}

void FView::CreateMenuAndToolBar() {
    if (!GetListe()) return;
    // The key has to be set before the menu is moved into the list, as the local pointer no longer
    // holds it afterwards.
    auto menu = ALU_Befehlsmenue({CMD_NEU, CMD_LOESCHEN, CMD_BEARBEITEN, CMD_HOCH, CMD_RUNTER});
    // Del deletes the selected conditions, as in every list that deletes.
    menu->SetKey(CMD_LOESCHEN, T_MenuItem::kDeleteKey);
    GetListe()->SetContextMenu(std::move(menu));
}

void FView::InitEnumData() {
    auto* box = Get<T_ComboBox>(ID_AKTION);
    if (!box) return;
    // Cleared first so that a repeated call does not list the actions twice. Each entry carries
    // its action value, by which Refresh selects and which UpdateModelData reads back; the box
    // must therefore be filled before Refresh.
    box->Clear();
    T_ListItemList rows;
    m_modell->GetBearbeitungsFilterAktionListe(rows);
    for (const T_ListItem& r : rows) box->AddEntry(r.GetColumnText(0), r.data.value);
}

void FView::RegisterEvents() {
    Listen(ID_MAKRO, EVT_NOTIFY, EVC_BUTTON, [this](T_Event& e) {
        e.SetProcessed();
        if (auto* c = dynamic_cast<FCtrl*>(GetCtrl())) c->SelectBearbeitungsMakro();
    });
    Listen(ID_UND_ODER, EVT_NOTIFY, EVC_BUTTON, [this](T_Event& e) {
        e.SetProcessed();
        // With no row selected the index is -1, which ToggleFilterEntry turns away along with row
        // 0.
        if (auto* c = dynamic_cast<FCtrl*>(GetCtrl())) c->ToggleFilterEntry(GetSelected_Filter());
    });
    Listen(ID_LISTE, EVT_NOTIFY, EVC_LIST, [this](T_Event& e) { OnListView_FilterItemClicked(e); });
}

void FView::Refresh() {
    // Shows the draft, not the committed filter, so input already taken over by UpdateModelData
    // survives a refresh.
    if (auto* e = Get<T_Edit>(ID_BEZ)) e->SetText(m_filter.Draft().GetBezeichnung());
    if (auto* box = Get<T_ComboBox>(ID_AKTION)) box->SelectByData(m_filter.Draft().GetAktion());
    SetButtonBearbeitungsMakro(m_modell->GetBearbeitungsMakroKey_ByKid(m_filter.Draft().GetMakro()));
    ListeFuellen();
}

void FView::ListeFuellen() {
    T_ListView* l = GetListe();
    if (!l) return;
    // Remembered before the rows are replaced, then restored if that row still exists. If row 2 of
    // three was selected and two rows remain, nothing is selected here and the caller sets the
    // selection.
    const int sel = GetSelected_Filter();
    T_ListItemList rows;
    M_System::GetCurFilterQueryItemListe(m_bedingung, rows);
    l->SetRows(std::move(rows));
    if (sel >= 0 && sel < l->GetRowCount()) l->SetSelection({sel});
}

void FView::UpdateModelData() {
    if (auto* e = Get<T_Edit>(ID_BEZ)) m_filter.Draft().SetBezeichnung(e->GetText());
    // A box with nothing selected leaves the draft's action as it is.
    if (auto* box = Get<T_ComboBox>(ID_AKTION); box && box->GetCurrent() >= 0)
        m_filter.Draft().SetAktion(static_cast<int32_t>(box->GetCurrentData()));
}

void FView::SetFocusOnPacWidget() {
    if (auto* e = Get<T_Edit>(ID_BEZ)) e->SetFocus();
}

void FView::SetPacWidgetAccessState(int state) {
    if (auto* e = Get<T_Edit>(ID_BEZ)) e->SetReadOnly(state != 0);
    if (auto* box = Get<T_ComboBox>(ID_AKTION)) box->SetEnabled(state == 0);
    for (int id : {ID_MAKRO, ID_UND_ODER})
        if (auto* b = Get<T_PushButton>(id)) b->SetEnabled(state == 0);
}

// Sets the state of buttons and menu, and DispatchCommand asks it again before running a command,
// so a rule changed here applies to both.
void FView::UpdateCommand(int id, bool& handled, bool& enabled) {
    handled = false;
    enabled = false;
    const int eigen = id == 50040 ? CMD_LOESCHEN : id == 50041 ? CMD_NEU : id == 50042 ? CMD_BEARBEITEN : id;
    T_ListView* l = GetListe();
    const int n = l ? static_cast<int>(l->GetSelection().size()) : 0;
    const int i = GetSelected_Filter();
    const bool darf = Exklusiv();
    switch (eigen) {
    case CMD_NEU:
    case CMD_NEU_WERT:
    case CMD_NEU_TERM:
    case CMD_NEU_FELD: handled = true; enabled = darf; break;
    case CMD_BEARBEITEN:
    case CMD_LOESCHEN: handled = true; enabled = darf && n == 1; break;
    // Moving needs exactly one selected row with a neighbour on that side. Of three conditions,
    // row 0 can go down but not up, and row 2 up but not down, as 2 + 1 is not below 3.
    case CMD_HOCH: handled = true; enabled = darf && n == 1 && i > 0; break;
    case CMD_RUNTER: handled = true; enabled = darf && n == 1 && i + 1 < m_bedingung.GetEntryCount(); break;
    default: break;
    }
}

void FView::LoadUserData() { ALU_LadeDialogMitListe(*this, L"VALIDATOREDIT_STATES", L"VALIDATOREDIT_LISTE", GetListe()); }

void FView::SaveUserData() { ALU_SpeichereDialogMitListe(*this, L"VALIDATOREDIT_STATES", L"VALIDATOREDIT_LISTE", GetListe()); }

int FView::GetSelected_Filter() const {
    T_ListView* l = GetListe();
    return l ? l->GetFirstSelected() : -1;
}

void FView::SetSelected_FilterIdx(int i) {
    T_ListView* l = GetListe();
    if (!l) return;
    // -1 stands for the last row. Any other index outside the list clears the selection, as does
    // -1 on an empty list; OnCmd_FilterEntry_Kill passes -2 to that end.
    if (i == -1) i = l->GetRowCount() - 1;
    l->SetSelection(i >= 0 && i < l->GetRowCount() ? std::vector<int>{i} : std::vector<int>{});
    l->SetFocus();
}

void FView::SetButtonBearbeitungsMakro(const T_LStringW& text) {
    if (auto* b = Get<T_PushButton>(ID_MAKRO)) b->SetText(text);
}

bool FCtrl::ValidateData() {
    // Tests the draft, so UpdateModelData must have run before for the typed text to count. A
    // designation made of blanks is treated as missing.
    if (!m_sicht->Element().Draft().GetBezeichnung().Trimmed().empty()) return true;
    T_MessageBox(L"TST_MSG_BEZEICHNUNG_FEHLT", L"ALU_BEARBEITUNGSSYSTEM", T_MessageBox::Information, T_MessageBox::Ok).RunModal();
    return false;
}

bool FCtrl::SaveData() {
    // The tree has to be in the draft before Commit, otherwise the filter would go back into the
    // list with its old condition. A null from Commit is reported as a failed save.
    m_modell->SchreibeBedingung(m_sicht->Element().Draft(), m_sicht->Bedingung());
    return m_sicht->Element().Commit() != nullptr;
}

void FCtrl::DispatchCommand(int id, bool& handled, bool) {
    const int eigen = id == 50040 ? FView::CMD_LOESCHEN : id == 50041 ? FView::CMD_NEU : id == 50042 ? FView::CMD_BEARBEITEN : id;
    handled = true;
    bool enabled = false, dummy = false;
    // A command that is not enabled ends here with handled still true. The flag UpdateCommand
    // gives for handled goes into dummy and is not used.
    m_sicht->UpdateCommand(eigen, dummy, enabled);
    if (!enabled) return;
    switch (eigen) {
    case FView::CMD_NEU: {
        // The three kinds of condition, as the button's menu offers them.
        const int gewaehlt = m_sicht->DoNewFilterEntryDropdown();
        if (gewaehlt == FView::CMD_NEU_WERT || gewaehlt == FView::CMD_NEU_TERM || gewaehlt == FView::CMD_NEU_FELD)
            OnCmd_FilterEntry_New(gewaehlt);
        break;
    }
    case FView::CMD_NEU_WERT:
    case FView::CMD_NEU_TERM:
    case FView::CMD_NEU_FELD: OnCmd_FilterEntry_New(eigen); break;
    case FView::CMD_BEARBEITEN: OnCmd_FilterEntry_Edit(); break;
    case FView::CMD_LOESCHEN: OnCmd_FilterEntry_Kill(); break;
    case FView::CMD_HOCH: OnCmd_FilterEntry_Move(-1); break;
    case FView::CMD_RUNTER: OnCmd_FilterEntry_Move(+1); break;
    default: handled = false;
    }
}

bool FCtrl::OnCmd_FilterEntry_New(int art) {
    auto def = m_modell->GetBearbeitungsFieldContinerDef();
    if (!def) return false;
    // Takes the typed designation and action into the draft before another dialog opens. The other
    // commands that change conditions do the same.
    m_sicht->UpdateModelData();
    const T_LStringW prozess = GetModuleProcessName();
    bool ok = false;
    T_QueryObject& qo = m_sicht->Bedingung();
    if (art == FView::CMD_NEU_WERT) ok = T_QueryObjectEntryEditor::NewEntry(prozess, L"GLAS_PRODUKTVALIDATOR_EDIT", qo, *def, m_pac, 0);
    else if (art == FView::CMD_NEU_TERM) ok = T_QueryObjectEntryEditor::NewTerm(prozess, L"GLAS_PRODUKTVALIDATOR_EDIT", qo, *def, m_pac, 0);
    else ok = T_QueryObjectEntryEditor::NewEntryFieldToField(prozess, L"GLAS_PRODUKTVALIDATOR_EDIT", qo, *def, m_pac, 0);
    if (!ok) return false;
    m_sicht->ListeFuellen();
    // Selects the last row, relying on the new condition being at the end of the tree.
    m_sicht->SetSelected_FilterIdx(-1);
    return true;
}

bool FCtrl::OnCmd_FilterEntry_Edit() {
    auto def = m_modell->GetBearbeitungsFieldContinerDef();
    // Points into the tree itself, so the entry is edited in place and needs no writing back.
    // Without a selected entry or a field definition nothing opens.
    T_QueryObjectEntryBase* e = m_sicht->Bedingung().GetEntry(m_sicht->GetSelected_Filter());
    if (!def || !e) return false;
    m_sicht->UpdateModelData();
    if (!T_QueryObjectEntryEditor::EditEntry(GetModuleProcessName(), L"GLAS_PRODUKTVALIDATOR_EDIT", *e, *def, m_pac, 0)) return false;
    m_sicht->ListeFuellen();
    return true;
}

bool FCtrl::OnCmd_FilterEntry_Kill() {
    const int i = m_sicht->GetSelected_Filter();
    m_sicht->UpdateModelData();
    if (!m_sicht->Bedingung().RemoveEntry(i)) return false;
    m_sicht->ListeFuellen();
    // The removed row's index now belongs to another condition or to none, so the first row is
    // selected; an empty tree clears the selection.
    m_sicht->SetSelected_FilterIdx(m_sicht->Bedingung().GetEntryCount() ? 0 : -2);
    return true;
}

bool FCtrl::OnCmd_FilterEntry_Move(int delta) {
    const int i = m_sicht->GetSelected_Filter();
    m_sicht->UpdateModelData();
    const bool ok = delta < 0 ? m_sicht->Bedingung().MoveEntryUp(i) : m_sicht->Bedingung().MoveEntryDown(i);
    if (!ok) return false;
    m_sicht->ListeFuellen();
    // The selection follows the moved condition, so repeated presses carry it on: row 2 moved up
    // is selected as row 1. ListeFuellen had just restored the old index, hence the order.
    m_sicht->SetSelected_FilterIdx(i + delta);
    return true;
}

void FCtrl::ToggleFilterEntry(int i) {
    // Covers both no selection (-1) and the first row, whose link has nothing before it to join.
    // The right to edit is tested here because clicks arrive without passing DispatchCommand.
    if (i < 1 || !Exklusiv()) return;
    T_QueryObjectEntryBase* e = m_sicht->Bedingung().GetEntry(i);
    if (!e) return;
    m_sicht->UpdateModelData();
    e->ToogleCombination();
    m_sicht->ListeFuellen();
    m_sicht->SetSelected_FilterIdx(i);
}

void FCtrl::SelectBearbeitungsMakro() {
    if (!Exklusiv()) return;
    // The macros of the system's processing code are the ones it may apply.
    T_Pac_ALU_ListenSplitbar chooser(RunMode(L"CAPTION_BEARBEITUNGSMAKRO"), m_pac, 0, 34, T_ID(), m_modell->System().GetBearbKennung(),
                                     T_LStringW(), false);
    // On the macro the filter applies; that one confirmed again changes nothing.
    const T_ID gehalten = m_sicht->Element().Draft().GetMakro();
    chooser.SetGehalten(gehalten);
    if (!chooser.Start() || chooser.GetSelectID() == gehalten) return;
    const T_LStringW kurz = chooser.GetNewKurzbez();
    m_sicht->UpdateModelData();
    // The short name is turned into an id for the draft, and the button text is then read back
    // from that id, so the button shows the macro the draft really holds.
    m_sicht->Element().Draft().SetMakro(m_modell->GetBearbeitungsMakroKid_ByKey(kurz));
    m_sicht->SetButtonBearbeitungsMakro(m_modell->GetBearbeitungsMakroKey_ByKid(m_sicht->Element().Draft().GetMakro()));
}
