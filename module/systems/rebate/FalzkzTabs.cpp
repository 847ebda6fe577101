/*
 * Shows and saves the dimensions, seals and corrections of a rebate code on four tabs, with
 * dialogs for single rows. A tab is mostly a table from its TabArt(): panel, fields with getters
 * and optional setters, pictures, and the model methods that load and write. Refresh loads through
 * that table, fills the edits and remembers the texts shown; UpdateModelData takes back what
 * differs, and SaveData then writes the model and refreshes. The row dialogs edit an item held in
 * the shared model, so that item has to be set or loaded before its fields are read.
 */
#include "module/systems/rebate/FalzkzTabs.h"
#include "module/choosers/ListenSplitbar.h"
#include "platform/framework/CommandManager.h"
#include "platform/settings/Formats.h"
#include "platform/settings/Validators.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"
#include <algorithm>
#include <limits>

using M = T_Pac_Model_ALU_Falzkennzeichen;

namespace {
T_TSTUserSettings& US() { return T_TSTUserSettings::GetUserSettings(); }
T_LStringW Text(const wchar_t* key) { return TGetResource().GetText(key); }
// Shows and parses the dimensions alike, so that a shown text can be read back as a number.
T_NumberFormat Mass() { return T_TSTFormatFactory::GetMass_DoubleFormat(); }

// A field with a getter alone: the null setter marks it as display only, which keeps its edit
// read-only and makes UpdateModelData pass over it.
T_ALU_FalzkzFeld Feld(int id, double (M::*get)() const) {
    return {id, [get](const M& m) { return (m.*get)(); }, nullptr};
}
// Widens a whole number to double, so that it can stand in the same field table as the dimensions
// and be shown through the same format.
T_ALU_FalzkzFeld FeldInt(int id, int (M::*get)() const) {
    return {id, [get](const M& m) { return static_cast<double>((m.*get)()); }, nullptr};
}
// A field the user may change. The choice between this overload and the display-only one is made
// by passing a setter in the tab's table.
T_ALU_FalzkzFeld Feld(int id, double (M::*get)() const, void (M::*set)(const double&)) {
    return {id, [get](const M& m) { return (m.*get)(); }, [set](M& m, double v) { (m.*set)(v); }};
}
// Templated on the member pointers so that the signatures of the model's text getters and setters
// are deduced. This text has a slot of its own beside the dimensions, because it is neither
// formatted nor parsed as a number.
template <class G, class S> void Online(T_ALU_FalzkzTabArt& a, int id, G get, S set) {
    a.online = id;
    a.getOnline = [get](const M& m) { return (m.*get)(); };
    a.setOnline = [set](M& m, const T_LStringW& v) { (m.*set)(v); };
}

// The seal rows of a kind with the group's position texts of its letter, for the seal-row list:
// the inset in column 1, the seal profile in column 3.
template <class Row> std::vector<std::pair<int, T_ListItem>> DichtZeilen(const std::vector<Row>& rows, const M& m) {
    // Columns 0 and 2 stay empty here; they belong to the designation and assignment that
    // PositionsTexte supplies separately. Each row travels with its position, which is what the
    // two sets have in common.
    std::vector<std::pair<int, T_ListItem>> out;
    for (const Row& r : rows) {
        T_ListItem item;
        item.texts.resize(4);
        item.texts[1] = Mass().Format(r.GetEinstand());
        item.texts[3] = m.GibKurzbezeichnungProfileAllg(r.GetProfilnr());
        out.emplace_back(r.GetPosition(), std::move(item));
    }
    return out;
}
// The letter picks the set of position texts: the frame tab passes "R", the sash tab "F". The
// values are copied out into plain entries of position, text and assignment.
std::vector<T_ALU_DichtPositionText> PositionsTexte(M& m, const wchar_t* art) {
    std::vector<T_ALU_DichtPositionText> out;
    for (const auto& t : m.GibListeDichtRahmenFlg(art)) {
        const auto& r = t->GetDataObject(false);
        out.push_back({r.GetPosition(), r.GetText(), r.GetZuordnung()});
    }
    return out;
}
// The order is fixed by the indices used elsewhere: DichtZeilen writes columns 1 and 3, and the
// tabs read designation and assignment from columns 0 and 2. A column inserted or moved here has
// to be followed there.
std::vector<T_ListView::Column> DichtSpalten() {
    return {{Text(L"TST_FalzDichtung"), 150}, {Text(L"TST_FalzkzEinstand"), 150, true}, {Text(L"TST_ZUORDNUNG"), 150}, {Text(L"ALU_DICHTUNGSPROFIL"), 150}};
}

// A seal dialog of the row selected in a tab; the list is refilled after a save, and the row is
// selected again either way.
template <class Dlg, class View> void DichtungBearbeiten(View* sicht, T_Pac_Basis* pac, const wchar_t* laufKey) {
    // Texts, index and position are all fetched before the dialog opens, since a refill replaces
    // the rows they come from. If one of them is not to be had, nothing is selected to edit and no
    // dialog appears.
    T_LStringW bez, zuo;
    int index = 0, position = 0;
    if (!sicht || !sicht->GibTexteFuerSelektItem(bez, zuo) || !sicht->GibIndexFuerSelektItem(index) || !sicht->GibPositionFuerSelektItem(position))
        return;
    bool gespeichert = false;
    {
        // The inner block ends the dialog's life before the list is refilled. The list counts
        // positions from 0 and the dialog from 1: position 2 is passed as 3, and the dialog's
        // Refresh takes the 1 off again when it loads.
        Dlg dlg(US().GetDlgRunMode(laufKey), pac, bez, zuo, position + 1);
        gespeichert = dlg.Start();
    }
    if (gespeichert) sicht->ListeFuellen();
    sicht->SetzeFokusOnListitem(index);
}

// The number in an edit unless its text is still the one shown: a value the format rounds for
// display is not rounded by a save. False for a text that is no number.
bool Zahl(const T_Edit* e, const std::map<int, T_LStringW>& gezeigt, int id, double& out, bool& geaendert) {
    // With a format of two decimals, for example, a stored 12.346 is shown as 12.35. Left alone,
    // the text equals the remembered one, geaendert stays false and the caller keeps 12.346
    // instead of writing 12.35.
    geaendert = false;
    if (!e) return true;
    auto it = gezeigt.find(id);
    if (it != gezeigt.end() && it->second == e->GetText()) return true;
    // Set before parsing, so a text that is no number returns false with geaendert true. Callers
    // therefore test the result and the flag together before they use the value. An id with no
    // remembered text also counts as changed.
    geaendert = true;
    // An emptied field means zero and is no parse error.
    if (e->GetText().Trimmed().empty()) {
        out = 0.0;
        return true;
    }
    return Mass().Parse(e->GetText(), out);
}
void ZeigeZahl(T_Edit* e, std::map<int, T_LStringW>& gezeigt, int id, double v) {
    if (!e) return;
    e->SetText(Mass().Format(v));
    // Remembers the text as the edit gives it back, not the formatted string, because Zahl later
    // compares against the edit's own text.
    gezeigt[id] = e->GetText();
}
}  // namespace

// ======== the tab every rebate tab is

T_ALU_FalzkzTabView::T_ALU_FalzkzTabView(T_Pac_Basis* pac, M* model, T_WidgetContainer* base, const T_ALU_FalzkzTabArt& art)
    : T_ALU_ViewBasis(pac, model, base), m_modell(model), m_art(art) {
    // The model is held by plain pointer and calls back into this view through Update, so the
    // destructor has to take the registration back.
    if (m_modell) m_modell->AddObserver(this);
}

T_ALU_FalzkzTabView::~T_ALU_FalzkzTabView() {
    if (m_modell) m_modell->RemoveObserver(this);
}

void T_ALU_FalzkzTabView::SetValidator(T_Edit* edit) {
    // Limits nothing but the kind of input. The lower bound is lowest() and not min(): for a
    // double, min() is the smallest positive normal value and would shut out zero and negative
    // dimensions. The row dialogs use the same validator.
    if (edit) edit->SetValidator(T_TSTValidatorFactory::GetMass_DoubleValidator(std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max()));
}

bool T_ALU_FalzkzTabView::Create() {
    // The panel comes first, because the edits that get validators below are looked up in it. A
    // missing base, a panel that does not load or a failing base class ends the creation before
    // anything is registered.
    if (!m_base || !LoadPanel(m_art.panel) || !T_ALU_ViewBasis::Create()) return false;
    US().RegisterView(this);
    for (const auto& f : m_art.masse) SetValidator(GetEdit(f.id));
    m_bilder.Erzeuge(m_base, m_art.bilder, 5, 0, 10, 4);
    // The tab starts read-only; state 1 stands for that throughout these views.
    SetPacWidgetAccessState(1);
    return true;
}

void T_ALU_FalzkzTabView::RegisterTabWechsel() {
    // Leaving the tab with unsaved changes asks first: every tab reloads the code when the next
    // one is shown, which would drop them unasked.
    Listen(m_base, EVT_REQUEST, EVC_TABCHANGE, [this](T_Event& e) {
        // A false answer blocks the request, so the tab stays in front with its input. With a true
        // answer the change goes ahead.
        e.SetProcessed();
        if (!AskUserForSaveChanges())
            if (auto* r = dynamic_cast<T_RequestEvent*>(&e)) r->BlockEvent();
    });
}

void T_ALU_FalzkzTabView::RegisterEvents() {
    RegisterTabWechsel();
    std::vector<int> felder;
    for (const auto& f : m_art.masse) felder.push_back(f.id);
    felder.push_back(m_art.online);
    m_bilder.RegisterEvents(*this, felder);
}

// Loads before it reads, since the getters return what the loading method put into the model.
// Input still in the edits is overwritten, which is why RejectData needs no more than this call.
// The change flag is cleared last, so that filling the fields cannot leave the tab marked as
// changed.
void T_ALU_FalzkzTabView::Refresh() {
    if (IsInValid()) return;
    (m_modell->*m_art.laden)();
    for (const auto& f : m_art.masse) ZeigeZahl(GetEdit(f.id), m_gezeigt, f.id, f.get(*m_modell));
    if (auto* e = GetEdit(m_art.online)) e->SetText(m_art.getOnline(*m_modell));
    // The place for what the field table cannot express: the sash tab fills its basis and lists
    // here, the glazing tab shows or hides the reduced inset.
    ZeigeMehr();
    SetContentChanged(false);
}

// Carries input from the widgets into the model without storing it; the writing is done by
// SaveData. A dimension is set only where its text both changed and parses, otherwise the model
// keeps its value.
void T_ALU_FalzkzTabView::UpdateModelData() {
    if (IsInValid()) return;
    for (const auto& f : m_art.masse) {
        if (!f.set) continue;
        double v = 0.0;
        bool geaendert = false;
        if (Zahl(GetEdit(f.id), m_gezeigt, f.id, v, geaendert) && geaendert) f.set(*m_modell, v);
    }
    // Taken over without a comparison: a plain text loses nothing on the way through the edit,
    // unlike a rounded number.
    if (auto* e = GetEdit(m_art.online)) m_art.setOnline(*m_modell, e->GetText());
}

// In a state other than 1, the fields with a setter open up. On the other tab these are 5 and 6,
// while 7 stays closed; on the frame, sash and glazing tabs no dimension opens, just the online
// text.
void T_ALU_FalzkzTabView::SetPacWidgetAccessState(int state) {
    const bool ro = state == 1;
    if (auto* e = GetEdit(m_art.online)) e->SetReadOnly(ro);
    // The template's dimensions are shown, never taken: a field that took input and dropped it
    // would lie to the user.
    for (const auto& f : m_art.masse)
        if (auto* e = GetEdit(f.id)) e->SetReadOnly(ro || !f.set);
}

void T_ALU_FalzkzTabView::SetFocusOnPacWidget() { SetInitialFocus(m_art.fokus); }

// Reacts to its own model alone. A call without a message counts as a general change and redraws,
// a message does so only if it contains the key "86".
void T_ALU_FalzkzTabView::Update(T_Observable* source, IMvcMsg* msg) {
    if (source != m_modell) return;
    if (!msg || msg->Find(L"86")) Redraw(false);
}

// Command 1200 is claimed but stays disabled. 1214 is offered while the tab has no unsaved
// changes. For other ids handled stays false.
void T_ALU_FalzkzTabView::UpdateCommand(int id, bool& handled, bool& enabled) {
    handled = false;
    enabled = false;
    if (id == 1200) handled = true;
    else if (id == 1214) {
        handled = true;
        enabled = !IsContentChanged();
    }
}

// Both copy commands end in the same message on the model; the copy itself is not made here. With
// an invalid controller or another id, handled stays false.
void T_ALU_FalzkzTabCtrl::DispatchCommand(int id, bool& handled, bool) {
    handled = false;
    if (IsInValid() || (id != 1212 && id != T_ALU_GenericIds::KOPIEREN)) return;
    handled = true;
    m_modell->SetChanged(new IMvcMsg(L"80SAVE"));
}

bool T_ALU_FalzkzTabCtrl::SaveData() {
    if (IsInValid()) return false;
    // Calls the write method named in the tab's table, so one SaveData serves the tabs. After a
    // success the Refresh reads the code anew, which renews the remembered texts and clears the
    // change flag; after a refusal it is left out, because it would overwrite the input.
    if (!(m_modell->*m_sicht->Art().schreiben)()) {
        // What the model refused stays on the tab.
        ShowErrors(m_modell->GetErrors(), L"TST_FALZKENNZEICHEN");
        return false;
    }
    m_sicht->Refresh();
    return true;
}

bool T_ALU_FalzkzTabCtrl::RejectData() {
    if (IsInValid()) return false;
    m_sicht->Refresh();
    return true;
}

// ======== frame tab

const T_ALU_FalzkzTabArt& T_Pac_View_ALU_FalzkzRahmen::TabArt() {
    // Built once, on the first call, and kept for the life of the program. None of the five
    // dimensions has a setter, so the online text is the only field of this table that takes
    // input. The numbers are widget ids of the panel; a picture names the fields it belongs to, as
    // 16 does for fields 6 and 7.
    static const T_ALU_FalzkzTabArt art = [] {
        T_ALU_FalzkzTabArt a;
        a.panel = L"ALU_FALZKENNZEICHEN_RAHMEN";
        a.masse = {Feld(6, &M::GetFalzhoeheBld_BldFalzMass), Feld(7, &M::GetFalzhoeheFormel_BldFalzMass), Feld(8, &M::GetFalzhoeheFlg_BldFalzMass),
                   FeldInt(9, &M::GetLageFalz_BldFalzMass), Feld(15, &M::GetBldFalztiefe)};
        Online(a, 10, &M::GetOnline_BldFalzMass, &M::SetOnline_BldFalzMass);
        a.laden = &M::LoadFalzkzBlendMass;
        a.schreiben = &M::UpdateFalzkzBlendMass;
        a.bilder = {{16, L"TST_Stock01", {6, 7}}, {17, L"TST_StockFlg01", {8}}, {18, L"TST_Stock03", {9}}, {19, L"TST_FALZTIEFE", {15}}};
        a.fokus = 6;
        return a;
    }();
    return art;
}

T_Pac_View_ALU_FalzkzRahmen::T_Pac_View_ALU_FalzkzRahmen(T_Pac_Basis* pac, M* model, T_WidgetContainer* base)
    : T_ALU_FalzkzTabView(pac, model, base, TabArt()) {}

// The base class goes first because it loads the panel that holds the button and the list. The tab
// counts as created only if the seal list could be set up as well.
bool T_Pac_View_ALU_FalzkzRahmen::Create() {
    if (!T_ALU_FalzkzTabView::Create()) return false;
    T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(ID_BEARBEITEN), 1202, false);
    return m_zeilen.Einrichten(Get<T_ListView>(ID_LISTE), DichtSpalten());
}

void T_Pac_View_ALU_FalzkzRahmen::RegisterEvents() {
    T_ALU_FalzkzTabView::RegisterEvents();
    m_zeilen.RegisterEvents(*this);
}

void T_Pac_View_ALU_FalzkzRahmen::ListeFuellen() {
    if (IsInValid()) return;
    m_zeilen.Fuellen(DichtZeilen(m_modell->GibListeFalzkzBldDicht(), *m_modell), PositionsTexte(*m_modell, L"R"));
}

// Designation and assignment come from columns 0 and 2 of DichtSpalten. Without a selected row the
// result is false and both arguments stay untouched.
bool T_Pac_View_ALU_FalzkzRahmen::GibTexteFuerSelektItem(T_LStringW& bezeichnung, T_LStringW& zuordnung) const {
    std::vector<T_LStringW> t;
    if (!m_zeilen.GibTexteFuerSelektItem({0, 2}, t)) return false;
    bezeichnung = t[0];
    zuordnung = t[1];
    return true;
}

// The base class resets both flags, so its answer has to come before 1202 is added. Write access
// is not asked for: the seal dialog can be opened for reading, and its profile button is disabled
// then.
void T_Pac_View_ALU_FalzkzRahmen::UpdateCommand(int id, bool& handled, bool& enabled) {
    T_ALU_FalzkzTabView::UpdateCommand(id, handled, enabled);
    if (id != 1202) return;
    handled = true;
    int i = 0;
    enabled = GibIndexFuerSelektItem(i);
}

void T_Pac_View_ALU_FalzkzRahmen::LoadUserData() {
    if (auto* l = GetListe()) LoadListLayout(L"FALZKZRAHMEN", *l);
}

void T_Pac_View_ALU_FalzkzRahmen::SaveUserData() {
    if (auto* l = GetListe()) SaveListLayout(L"FALZKZRAHMEN", *l);
}

// The general edit command means the seal row here, as this tab has no other list to edit. The
// remaining ids go on to the base controller.
void T_Pac_Ctrl_ALU_FalzkzRahmen::DispatchCommand(int id, bool& handled, bool x) {
    if (IsInValid()) {
        handled = false;
        return;
    }
    if (id == 1202 || id == T_ALU_GenericIds::BEARBEITEN) {
        handled = true;
        FalzkzRahmenDichtungBearbeiten();
        return;
    }
    T_ALU_FalzkzTabCtrl::DispatchCommand(id, handled, x);
}

void T_Pac_Ctrl_ALU_FalzkzRahmen::FalzkzRahmenDichtungBearbeiten() {
    // A view of another type gives a null pointer from the cast, on which DichtungBearbeiten
    // returns without a dialog.
    DichtungBearbeiten<T_Pac_ALU_FalzkzRahmenDicht>(dynamic_cast<T_Pac_View_ALU_FalzkzRahmen*>(m_sicht), m_pac, L"TST_FalzkzRahmen");
}

// ======== sash tab

const T_ALU_FalzkzTabArt& T_Pac_View_ALU_FalzkzFluegel::TabArt() {
    // Again no dimension has a setter. The user changes the online text here, and beside this
    // table the calculation basis and the inset corrections, which the view handles itself.
    // RegisterEvents repeats the field ids, so a field added here belongs there too.
    static const T_ALU_FalzkzTabArt art = [] {
        T_ALU_FalzkzTabArt a;
        a.panel = L"ALU_FALZKENNZEICHEN_FLUEGEL";
        a.masse = {Feld(6, &M::GetEinstandBeschlag_FlgFalzMass), Feld(7, &M::GetEinstandFlg_FlgFalzMass), Feld(8, &M::GetUebschlFlg_FlgFalzMass),
                   FeldInt(9, &M::GetLageFalz_FlgFalzMass), Feld(18, &M::GetFlgFalztiefe), Feld(19, &M::GetFlgFalzhoehe)};
        Online(a, 10, &M::GetOnline_FlgFalzMass, &M::SetOnline_FlgFalzMass);
        a.laden = &M::LoadFalzkzFluegelMass;
        a.schreiben = &M::UpdateFalzkzFluegelMass;
        a.bilder = {{26, L"TST_Flg02", {6}},       {27, L"TST_StockFlg02", {7}}, {28, L"TST_StockFlg03", {8}},
                    {31, L"TST_Flg03", {9}},       {32, L"TST_FALZHOEHE", {19}}, {33, L"TST_FALZTIEFE", {18}}};
        a.fokus = 6;
        return a;
    }();
    return art;
}

T_Pac_View_ALU_FalzkzFluegel::T_Pac_View_ALU_FalzkzFluegel(T_Pac_Basis* pac, M* model, T_WidgetContainer* base)
    : T_ALU_FalzkzTabView(pac, model, base, TabArt()) {}

bool T_Pac_View_ALU_FalzkzFluegel::Create() {
    if (!T_ALU_FalzkzTabView::Create()) return false;
    T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(ID_BEARBEITEN), 1202, false);
    T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(ID_KORR_NEU), 1280, false);
    T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(ID_KORR_BEARBEITEN), 1279, false);
    T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(ID_KORR_LOESCHEN), 1278, false);
    // The entries are numbered as the model numbers the basis: 0 for the sash inset, 1 for the
    // sash overlap. UpdateModelData stores the current number directly, so changing the order
    // would change what a stored number means.
    if (auto* c = GetComboBox(ID_BERECHNUNG)) {
        c->Clear();
        c->AddEntry(Text(L"TST_EinstandFluegel"), 0);
        c->AddEntry(Text(L"TST_UeberschlagFluegel"), 1);
    }
    T_ListView* korr = GetKorrekturen();
    if (!korr || !m_zeilen.Einrichten(Get<T_ListView>(ID_LISTE), DichtSpalten())) return false;
    korr->SetColumns({{Text(L"TST_BIS_FELDMASS"), 150, true}, {Text(L"TST_FLGEINSTAND_KORREKTUR"), 150, true}});
    // Several corrections can be deleted in one go; editing asks for exactly one selected row.
    korr->SetMultiSelect(true);
    korr->Clear();
    return true;
}

void T_Pac_View_ALU_FalzkzFluegel::CreateContextMenu() {
    m_zeilen.KontextMenue();
    if (auto* korr = GetKorrekturen()) {
        auto menu = std::make_unique<T_PopupMenu>();
        for (int id : {1280, 1279, 1278}) T_TSTCommandFactory::AddCommandToPopupmenu(*menu, id);
        korr->SetContextMenu(std::move(menu));
    }
}

// Accepts null, as RegisterEvents passes on the result of GetEdit unchecked. The id is captured by
// value because the handler runs long after this call.
void T_Pac_View_ALU_FalzkzFluegel::RegisterEdit(T_Edit* edit) {
    if (!edit) return;
    const int id = edit->GetId();
    Listen(edit, EVT_FOCUS, EVC_FOCUS, [this, id](T_Event&) { OnEditGetFocus(id); });
}

// Does not go through the base version: the focus events are registered edit by edit here, so the
// question on leaving the tab has to be registered separately. A double-click on a correction
// sends the edit command instead of opening the dialog itself, and so takes the same path as the
// button and the menu.
void T_Pac_View_ALU_FalzkzFluegel::RegisterEvents() {
    RegisterTabWechsel();
    for (int id : {6, 7, 8, 9, 10, 18, 19}) RegisterEdit(GetEdit(id));
    m_zeilen.RegisterEvents(*this);
    Listen(GetKorrekturen(), EVT_NOTIFY, EVC_LIST, [](T_Event& e) {
        if (e.key != EVC_LIST_DBLCLICK) return;
        e.SetProcessed();
        T_TSTCommandFactory::SendCommand(1279);
    });
}

// A stored basis of 2, for instance, appears as entry 0, and the next UpdateModelData writes 0
// into the model.
void T_Pac_View_ALU_FalzkzFluegel::ZeigeMehr() {
    // A basis other than the two known is shown, and so taken over, as the first.
    if (auto* c = GetComboBox(ID_BERECHNUNG)) c->SetCurrent(m_modell->GetBerechnungUeber_FlgFalzMass() == 1 ? 1 : 0);
    ListeFuellen();
}

// Fills both lists, so a refill after a seal was saved also puts the selection of the corrections
// back to the first row.
void T_Pac_View_ALU_FalzkzFluegel::ListeFuellen() {
    if (IsInValid()) return;
    RefreshListeFalzkzFluegelEinstKorretur(0);
    m_zeilen.Fuellen(DichtZeilen(m_modell->GibListeFalzkzFluegelDicht(), *m_modell), PositionsTexte(*m_modell, L"F"));
}

// Each row carries its index in the model's list, and edit and delete use that index, not the row
// number on screen. A selection outside the rows is skipped: index 0 on an empty list selects
// nothing.
void T_Pac_View_ALU_FalzkzFluegel::RefreshListeFalzkzFluegelEinstKorretur(const int& index) {
    T_ListView* l = GetKorrekturen();
    if (!l || !m_modell) return;
    T_ListItemList rows;
    int i = 0;
    for (const auto& k : m_modell->GetListeFalzkzFluegelEinstandKorrekturen()) {
        T_ListItem item({Mass().Format(k.GetBisFeldgroesse()), Mass().Format(k.GetKorrektur())});
        item.SetIndex(i++);
        rows.push_back(std::move(item));
    }
    l->Clear();
    l->SetRows(std::move(rows));
    if (index >= 0 && index < l->GetRowCount()) l->SetSelection({index});
}

// Returns plain copies of the pairs, which stay as they are when the model's list changes
// afterwards.
std::vector<std::pair<double, double>> T_Pac_View_ALU_FalzkzFluegel::Korrekturen() const {
    std::vector<std::pair<double, double>> out;
    if (m_modell)
        for (const auto& k : m_modell->GetListeFalzkzFluegelEinstandKorrekturen()) out.emplace_back(k.GetBisFeldgroesse(), k.GetKorrektur());
    return out;
}

// Gives 0 also when nothing is selected, so callers have to check the selection themselves, as the
// edit command does.
int T_Pac_View_ALU_FalzkzFluegel::GetSelectedIdx() const {
    const T_ListView* l = GetKorrekturen();
    return l && l->GetFirstSelected() >= 0 ? l->GetRow(l->GetFirstSelected()).GetIndex() : 0;
}

void T_Pac_View_ALU_FalzkzFluegel::GetIdxOfSelectedListItems(std::vector<int>& out) const {
    out.clear();
    if (const T_ListView* l = GetKorrekturen())
        for (int r : l->GetSelection()) out.push_back(l->GetRow(r).GetIndex());
}

// Decides between the two lists of the tab where a general edit command does not say which one is
// meant.
bool T_Pac_View_ALU_FalzkzFluegel::ListViweKorrkturmassHasFocus() const {
    const T_ListView* l = GetKorrekturen();
    return l && T_ListView::ChosenLast({l, GetListe()}) == l;
}

bool T_Pac_View_ALU_FalzkzFluegel::GibTexteFuerSelektItem(T_LStringW& bezeichnung, T_LStringW& zuordnung) const {
    std::vector<T_LStringW> t;
    if (!m_zeilen.GibTexteFuerSelektItem({0, 2}, t)) return false;
    bezeichnung = t[0];
    zuordnung = t[1];
    return true;
}

void T_Pac_View_ALU_FalzkzFluegel::UpdateModelData() {
    T_ALU_FalzkzTabView::UpdateModelData();
    if (IsInValid()) return;
    // No current entry, a negative number, leaves the stored basis alone. The validity is asked
    // again above because the base version returns silently on an invalid view.
    if (auto* c = GetComboBox(ID_BERECHNUNG); c && c->GetCurrent() >= 0) m_modell->SetBerechnungUeber_FlgFalzMass(c->GetCurrent());
}

void T_Pac_View_ALU_FalzkzFluegel::SetPacWidgetAccessState(int state) {
    T_ALU_FalzkzTabView::SetPacWidgetAccessState(state);
    if (auto* c = GetComboBox(ID_BERECHNUNG)) c->SetReadOnly(state == 1);
}

// Deleting and adding need exclusive access, editing does not, since the dialog also serves for
// reading. Adding stops at the limit: with five allowed, four rows still permit one more and five
// do not. An id outside the switch leaves handled false.
void T_Pac_View_ALU_FalzkzFluegel::UpdateCommand(int id, bool& handled, bool& enabled) {
    handled = false;
    enabled = false;
    const T_ListView* korr = GetKorrekturen();
    const size_t gewaehlt = korr ? korr->GetSelection().size() : 0;
    int i = 0;
    switch (id) {
    case 1202: enabled = GibIndexFuerSelektItem(i); break;
    case 1214: enabled = !IsContentChanged(); break;
    case 1278: enabled = US().IsUserExclusiv() && gewaehlt > 0; break;
    case 1279: enabled = gewaehlt == 1; break;
    case 1280:
        enabled = US().IsUserExclusiv() && m_modell &&
                  m_modell->GetFalzkzFluegelEinstandKorrekturenListe()->size() < static_cast<size_t>(ALU_Falzkz::kKorrekturen);
        break;
    default: return;
    }
    handled = true;
}

void T_Pac_View_ALU_FalzkzFluegel::LoadUserData() {
    if (auto* l = GetListe()) LoadListLayout(L"FALZKZFLUEGEL", *l);
    if (auto* l = GetKorrekturen()) LoadListLayout(L"FALZKZFLUEGELKORREKTUR", *l);
}

void T_Pac_View_ALU_FalzkzFluegel::SaveUserData() {
    if (auto* l = GetListe()) SaveListLayout(L"FALZKZFLUEGEL", *l);
    if (auto* l = GetKorrekturen()) SaveListLayout(L"FALZKZFLUEGELKORREKTUR", *l);
}

void T_Pac_Ctrl_ALU_FalzkzFluegel::DispatchCommand(int id, bool& handled, bool x) {
    handled = false;
    if (IsInValid()) return;
    bool geaendert = false;
    // General commands are first turned into the tab's own ids, so the switch below has one case
    // per action. Edit depends on the list chosen last: 1279 for the corrections, 1202 for the
    // seals.
    if (id == T_ALU_GenericIds::LOESCHEN) id = 1278;
    else if (id == T_ALU_GenericIds::NEU) id = 1280;
    else if (id == T_ALU_GenericIds::BEARBEITEN) id = m_fluegel->ListViweKorrkturmassHasFocus() ? 1279 : 1202;
    handled = true;
    switch (id) {
    case 1202: FalzkzFluegelDichtungBearbeiten(); break;
    case 1278: OnCmd_EinstandKorrekturKill(geaendert); break;
    case 1279: OnCmd_EinstandKorrekturEdit(false, geaendert); break;
    case 1280: OnCmd_EinstandKorrekturEdit(true, geaendert); break;
    default: T_ALU_FalzkzTabCtrl::DispatchCommand(id, handled, x);
    }
}

void T_Pac_Ctrl_ALU_FalzkzFluegel::FalzkzFluegelDichtungBearbeiten() {
    DichtungBearbeiten<T_Pac_ALU_FalzkzFluegelDicht>(m_fluegel, m_pac, L"TST_FalzkzFluegel");
}

// Works through the model's current item: it is created or picked from the list, the dialog edits
// it, and only then is it added, written back or dropped. VorKorrektur runs before the model is
// touched, NachKorrektur only after a change, and geaendert tells the caller which it was.
void T_Pac_Ctrl_ALU_FalzkzFluegel::OnCmd_EinstandKorrekturEdit(const bool& neu, bool& geaendert) {
    geaendert = false;
    int index = 0;
    m_fluegel->VorKorrektur();
    if (neu) {
        // The command is off from five rows on; sent anyway, it adds none.
        if (m_modell->GetFalzkzFluegelEinstandKorrekturenListe()->size() >= static_cast<size_t>(ALU_Falzkz::kKorrekturen)) return;
        m_modell->CreateItemFalzkzFluegelEinstKorrektur();
    } else {
        const T_ListView* korr = m_fluegel->GetKorrekturen();
        // Without this check an empty selection would edit the first correction, because
        // GetSelectedIdx answers 0 for none.
        if (!korr || korr->GetSelection().size() != 1) return;
        index = m_fluegel->GetSelectedIdx();
        if (!m_modell->SetItemFalzkzFluegelEinstandKorrektur(static_cast<size_t>(index))) return;
    }
    bool bestaetigt = false;
    {
        T_Pac_ALU_FalzkzFluegelEinstandKorrekturEdit dlg(US().GetDlgRunMode(neu ? L"TST_NEW_FLGEINSTANDKORREKTUR" : L"TST_EDIT_FLGEINSTANDKORREKTUR"), m_pac,
                                                         index, neu);
        bestaetigt = dlg.Start();
    }
    if (!bestaetigt) {
        // A cancelled dialog leaves the list as it was; just the current item is discarded.
        m_modell->ResetItemFalzkzFluegelEinstKorrektur();
        return;
    }
    if (neu) {
        if (!m_modell->AddItemFalzkzFluegelEinstKorrektur()) return;
        // Selects the last row: with three corrections before, the size is now 4 and the index 3.
        // If the model refuses the new item, the method has already returned and the tab is not
        // marked as changed.
        m_fluegel->RefreshListeFalzkzFluegelEinstKorretur(static_cast<int>(m_modell->GetFalzkzFluegelEinstandKorrekturenListe()->size()) - 1);
        geaendert = true;
    } else {
        m_modell->UpdateItemFalzkzFluegelEinstKorrektur(static_cast<size_t>(index));
        m_fluegel->RefreshListeFalzkzFluegelEinstKorretur(index);
        // Read-only, the dialog changed nothing: the tab stays as it was.
        geaendert = US().IsUserExclusiv();
    }
    if (geaendert) m_fluegel->NachKorrektur();
}

void T_Pac_Ctrl_ALU_FalzkzFluegel::OnCmd_EinstandKorrekturKill(bool& geaendert) {
    geaendert = false;
    std::vector<int> idx;
    m_fluegel->GetIdxOfSelectedListItems(idx);
    if (idx.empty()) return;
    // From the last one down, so that the indices of the rows still to go stay valid.
    std::sort(idx.rbegin(), idx.rend());
    m_fluegel->VorKorrektur();
    for (int i : idx) m_modell->KillItemFalzkzFluegelEinstandKorrektur(static_cast<size_t>(i));
    m_fluegel->RefreshListeFalzkzFluegelEinstKorretur(0);
    geaendert = true;
    m_fluegel->NachKorrektur();
}

// ======== glazing tab

const T_ALU_FalzkzTabArt& T_Pac_View_ALU_FalzkzGlas::TabArt() {
    // All eight dimensions are display only, so a save from this tab carries just the online text
    // as input.
    static const T_ALU_FalzkzTabArt art = [] {
        T_ALU_FalzkzTabArt a;
        a.panel = L"ALU_FALZKENNZEICHEN_GLAS";
        a.masse = {Feld(9, &M::GetFalzhoeheGlas_GlasFalz),       Feld(10, &M::GetFalzhoeheFormel_GlasFalz),    Feld(11, &M::GetEinstGlas_GlasFalz),
                   Feld(12, &M::GetEinstGlasRed_GlasFalz),       Feld(13, &M::GetEinstGlasDicht_GlasFalz),     Feld(14, &M::GetEinstGlasleisteInn_GlasFalz),
                   Feld(15, &M::GetEinstGlasleisteAus_GlasFalz), Feld(18, &M::GetGlasFalztiefe)};
        Online(a, 16, &M::GetOnline_GlasFalz, &M::SetOnline_GlasFalz);
        a.laden = &M::LoadFalzkzGlas;
        a.schreiben = &M::UpdateFalzkzGlas;
        a.bilder = {{19, L"TST_Gfalz01", {9, 10}}, {20, L"TST_Gfalz02", {11, 12}}, {21, L"TST_Gfalz03", {13}},
                    {22, L"TST_Gfalz04", {14}},    {23, L"TST_Gfalz05", {15}},     {24, L"TST_FALZTIEFE", {18}}};
        a.fokus = 9;
        return a;
    }();
    return art;
}

void T_Pac_View_ALU_FalzkzGlas::ZeigeMehr() {
    // Material "U" has no reduced glass inset.
    const bool zeigen = m_modell->GetMaterialArt_AusProfilgruppe() != L"U";
    // Label and field are switched together, and in both directions, because a later Refresh may
    // find the other material.
    for (int id : {ID_RED_LABEL, ID_RED})
        if (T_Widget* w = GetWidget(id)) w->SetVisible(zeigen);
}

// Checks the model's values, not the edits. An inset of 0 with a reduced one of 3 is refused, as
// is 10 with 12; 10 with 10 passes, and so does 0 with 0. The first rule that fails gives the
// message, and false holds the input back.
bool T_Pac_Ctrl_ALU_FalzkzGlas::ValidateData() {
    if (IsInValid()) return false;
    const double glas = m_modell->GetEinstGlas_GlasFalz();
    const double red = m_modell->GetEinstGlasRed_GlasFalz();
    const wchar_t* fehler = nullptr;
    if (glas == 0.0 && red != 0.0) fehler = L"TST_EINSTANDGLASRED0SEIN";
    else if (glas > 0.0 && red > glas) fehler = L"TST_GLASREDUZIERT_LE_ EINSTANDGLAS";
    if (!fehler) return true;
    T_MessageBox(fehler, L"", T_MessageBox::Information, T_MessageBox::Ok).RunModal();
    return false;
}

// ======== other tab

const T_ALU_FalzkzTabArt& T_Pac_View_ALU_FalzkzSonstiges::TabArt() {
    // The one tab with dimensions to enter: 5 and 6 have setters, while 7 is only shown.
    static const T_ALU_FalzkzTabArt art = [] {
        T_ALU_FalzkzTabArt a;
        a.panel = L"ALU_FALZKENNZEICHEN_SONSTIGES";
        a.masse = {Feld(5, &M::GetMontagemassRol_Sonst, &M::SetMontagemassRol_Sonst), Feld(6, &M::GetBlendLichtzugabe_Sonst, &M::SetBlendLichtzugabe_Sonst),
                   Feld(7, &M::GetEinstandKopplung_Sonst)};
        Online(a, 8, &M::GetOnline_Sonst, &M::SetOnline_Sonst);
        a.laden = &M::LoadFalzkzSonst;
        a.schreiben = &M::UpdateFalzkzSonst;
        a.bilder = {{9, L"TST_Stock05", {5}}, {10, L"TST_BLENDLICHTZUGABE", {6}}, {11, L"TST_Kop01", {7}}};
        a.fokus = 5;
        return a;
    }();
    return art;
}

// ======== inset-correction row dialog

T_Pac_View_ALU_FalzkzFluegelEinstandKorrekturEdit::T_Pac_View_ALU_FalzkzFluegelEinstandKorrekturEdit(T_Pac_Basis* pac, M* model,
                                                                                                 T_WidgetContainer* base, const int&,
                                                                                                 const bool&)
    : T_ALU_RowDialogView(pac, model, base), m_modell(model) {}

bool T_Pac_View_ALU_FalzkzFluegelEinstandKorrekturEdit::Create() {
    if (!LadeZeilenDialog(L"ALU_FLGEINSTANDKORREKTUR_EDIT")) return false;
    for (int id : {ID_FELDMASS, ID_KORREKTUR}) T_ALU_FalzkzTabView::SetValidator(GetEdit(id));
    return true;
}

void T_Pac_View_ALU_FalzkzFluegelEinstandKorrekturEdit::SetPacWidgetAccessState(int state) {
    for (int id : {ID_FELDMASS, ID_KORREKTUR})
        if (auto* e = GetEdit(id)) e->SetReadOnly(state == 1);
}

// Shows the model's current correction, which the sash controller creates or picks before it
// starts the dialog. Without one the fields stay as they are.
void T_Pac_View_ALU_FalzkzFluegelEinstandKorrekturEdit::Refresh() {
    auto* k = m_modell ? m_modell->GetCurrItemFalzkzFluegelEinstandKorrektur() : nullptr;
    if (!k) return;
    ZeigeZahl(GetEdit(ID_FELDMASS), m_gezeigt, ID_FELDMASS, k->GetBisFeldgroesse());
    ZeigeZahl(GetEdit(ID_KORREKTUR), m_gezeigt, ID_KORREKTUR, k->GetKorrektur());
}

// Changes the current item, not the list; the list follows once the controller adds or updates it
// after a confirmed dialog. The shared v is read only after Zahl has returned true with a change,
// and on that path it has been written.
void T_Pac_View_ALU_FalzkzFluegelEinstandKorrekturEdit::UpdateModelData() {
    auto* k = m_modell ? m_modell->GetCurrItemFalzkzFluegelEinstandKorrektur() : nullptr;
    if (!k) return;
    double v = 0.0;
    bool geaendert = false;
    if (Zahl(GetEdit(ID_FELDMASS), m_gezeigt, ID_FELDMASS, v, geaendert) && geaendert) k->SetBisFeldgroesse(v);
    if (Zahl(GetEdit(ID_KORREKTUR), m_gezeigt, ID_KORREKTUR, v, geaendert) && geaendert) k->SetKorrektur(v);
}

// ======== frame and sash seal dialogs

const T_ALU_FalzkzDichtArt& T_ALU_FalzkzDichtArt::Rahmen() {
    // Filled by position, so the order here must follow the struct's declaration; several entries
    // have like signatures, and a swap could go unnoticed. The number is the filter handed to the
    // profile chooser, the rest are the model methods for the frame seals.
    static const T_ALU_FalzkzDichtArt art{66,
                                          L"DLG_FALZKZRAHMENDICHT",
                                          &M::LoadFalzkzBlendDichtung,
                                          &M::GetEinstand_BldFalzDicht,
                                          &M::SetEinstand_BldFalzDicht,
                                          &M::GetProfilnr_BldFalzDicht,
                                          &M::SetProfilnr_BldFalzDicht,
                                          &M::SetProfilnr_BldFalzDichtEmpty,
                                          &M::UpdateFalzkzBldFlzDichtung};
    return art;
}

const T_ALU_FalzkzDichtArt& T_ALU_FalzkzDichtArt::Fluegel() {
    // The sash counterpart, with its own filter, panel key and model methods; view and controller
    // stay the same for both kinds.
    static const T_ALU_FalzkzDichtArt art{67,
                                          L"DLG_FALZKZFLUEGELDICHT",
                                          &M::LoadFalzkzFluegelDichtung,
                                          &M::GetEinstand_FlgFalzDicht,
                                          &M::SetEinstand_FlgFalzDicht,
                                          &M::GetProfilnr_FlgFalzDicht,
                                          &M::SetProfilnr_FlgFalzDicht,
                                          &M::SetProfilnr_FlgFalzDichtEmpty,
                                          &M::UpdateFalzkzFluegelDichtung};
    return art;
}

T_ALU_FalzkzDichtView::T_ALU_FalzkzDichtView(T_Pac_Basis* pac, M* model, T_WidgetContainer* base, const T_LStringW& bezeichnung,
                                             const T_LStringW& zuordnung, int nr, const T_ALU_FalzkzDichtArt& art)
    : T_ALU_RowDialogView(pac, model, base), m_modell(model), m_bezeichnung(bezeichnung), m_zuordnung(zuordnung), m_nr(nr), m_art(art) {}

bool T_ALU_FalzkzDichtView::Create() {
    if (!LadeZeilenDialog(L"ALU_FALZKENNZEICHEN_DICHTUNG")) return false;
    T_ALU_FalzkzTabView::SetValidator(GetEdit(ID_EINSTAND));
    m_bild.Erzeuge(m_base, {{ID_BILD, L"TST_Stock04", {}}}, 5, 1, 10, 5, true);
    return true;
}

void T_ALU_FalzkzDichtView::RegisterEvents() {
    Listen(ID_PROFIL, EVT_NOTIFY, EVC_BUTTON, [this](T_Event& e) {
        e.SetProcessed();
        if (auto* c = dynamic_cast<T_ALU_FalzkzDichtCtrl*>(GetCtrl())) c->OnButtonSelectProfil();
    });
}

// Only the profile button follows the state. The three edits are closed in every state, so the
// seal profile is the one thing this dialog can change.
void T_ALU_FalzkzDichtView::SetPacWidgetAccessState(int state) {
    if (auto* b = Get<T_PushButton>(ID_PROFIL)) b->SetEnabled(state != 1);
    for (int id : {ID_BEZEICHNUNG, ID_EINSTAND, ID_ZUORDNUNG})
        if (auto* e = GetEdit(id)) e->SetReadOnly(true);
}

// For m_nr 3 the row at position 2 is loaded, and the getters below read that row. The profile's
// short name is kept in m_gezeigt as the measure for what counts as a change.
void T_ALU_FalzkzDichtView::Refresh() {
    if (!m_modell || !GetCtrl()) return;
    // The position counts from 1; the rows keep it from 0.
    (m_modell->*m_art.laden)(m_nr - 1);
    if (auto* e = GetEdit(ID_BEZEICHNUNG)) e->SetText(m_bezeichnung);
    if (auto* e = GetEdit(ID_EINSTAND)) e->SetText(Mass().Format((m_modell->*m_art.einstand)()));
    if (auto* e = GetEdit(ID_ZUORDNUNG)) e->SetText(m_zuordnung);
    m_gezeigt = m_modell->GibKurzbezeichnungProfileAllg((m_modell->*m_art.profil)());
    SetzeTextChooseButton(m_gezeigt);
}

// The button's text is the dialog's working value: a choice lands here first and reaches the model
// through UpdateModelData.
void T_ALU_FalzkzDichtView::SetzeTextChooseButton(const T_LStringW& text) {
    if (auto* b = Get<T_PushButton>(ID_PROFIL)) b->SetText(text);
}

T_LStringW T_ALU_FalzkzDichtView::GibTextChooseButton() const {
    const auto* b = Get<T_PushButton>(ID_PROFIL);
    return b ? b->GetText() : T_LStringW();
}

void T_ALU_FalzkzDichtView::UpdateModelData() {
    if (!m_modell) return;
    // The inset is read-only here: the row keeps its own. The seal profile shown as read is kept
    // as stored, even one the group does not know; a choice naming no profile of the group (the
    // chooser's "no entry") clears it.
    const auto* b = Get<T_PushButton>(ID_PROFIL);
    const T_LStringW kurz = b ? b->GetText() : T_LStringW();
    // Has to come before the lookup: a stored profile whose name the group cannot resolve would
    // give a null id there and be cleared without the user having chosen anything.
    if (kurz == m_gezeigt) return;
    if (m_modell->GibIDProfileAllg(kurz).IsNull()) (m_modell->*m_art.profilLeer)();
    else (m_modell->*m_art.setProfil)(kurz);
}

bool T_ALU_FalzkzDichtCtrl::SaveData() {
    if (IsInValid()) return false;
    if ((m_modell->*m_sicht->Art().speichern)()) return true;
    ShowErrors(m_modell->GetErrors(), L"TST_FALZKENNZEICHEN");
    return false;
}

// Starts from the text on the button, so a choice made earlier in the same dialog is the one
// preselected. A cancelled chooser changes nothing.
void T_ALU_FalzkzDichtCtrl::OnButtonSelectProfil() {
    if (IsInValid()) return;
    T_Pac_ALU_ListenSplitbar chooser(US().GetDlgRunMode(L"TST_Dichtungen"), m_pac, m_sicht->Art().filter, 0, T_ID(), T_ID(), T_LStringW(), false);
    // The list opens on the seal profile the button shows; that one confirmed again, or the
    // no-entry row for none, changes nothing.
    const T_LStringW gehalten = m_sicht->GibTextChooseButton();
    chooser.SetGehaltenKurzbez(gehalten);
    if (!chooser.Start()) return;
    const T_LStringW kurz = chooser.GetNewKurzbez();
    // An empty button and the no-entry row mean the same, so that pair is skipped. With a profile
    // on the button, the no-entry text is put there instead; UpdateModelData finds no id for it
    // and clears the profile.
    if (kurz == gehalten || (gehalten.empty() && kurz == Text(L"TST_KeinEintrag"))) return;
    m_sicht->SetzeTextChooseButton(kurz);
}
