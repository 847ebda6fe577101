/*
 * Lists the finishes of the active series, offers them again in an explorer list and edits the
 * entry of one finish down to its roller-shutter references. The parts talk through model
 * messages: VWAKTUAL makes the first controller hand group, series and finish to the use case and
 * raise VWDETAIL, on which the explorer refills and the entry page loads; VERWEISBEARB from the
 * explorer loads only the page. The page edits a working copy that reaches the model in
 * UpdateModelData, while the reference dialog writes straight into the model's reference list.
 */
#include "module/series/Verweistabelle.h"
#include "module/series/Farbwerkzeuge.h"
#include "module/choosers/ListenSplitbar.h"
#include "platform/kit/InhaltListe.h"
#include "platform/data/RecordStore.h"
#include "platform/framework/CommandManager.h"
#include "platform/kit/Doppelklick.h"
#include "platform/kit/Kontextmenue.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Report.h"
#include "platform/widgets/Resource.h"

namespace {
T_LStringW Text(const wchar_t* key) { return TGetResource().GetText(key); }
T_TSTUserSettings& US() { return T_TSTUserSettings::GetUserSettings(); }
T_Uc_ALU_SerVerweisTabelle* VerweisUc() { return TGetUcServer().Get<T_Uc_ALU_SerVerweisTabelle>(L"T_Uc_ALU_SerVerweisTabelle"); }

// A finish travels through the current short name as the text of its key.
T_LStringW ToString(const T_ID& id) { return id.IsNull() ? T_LStringW() : T_LStringW::Number(static_cast<long long>(id.GetValue())); }
// Reverses ToString: "512" gives key 512, while empty text, text that is no number, zero and
// negative values all give the null key. A null key therefore survives the round trip as empty
// text.
T_ID FromString(const T_LStringW& text) {
    long long v = 0;
    return text.ToInt(v) && v > 0 ? T_ID(v) : T_ID();
}

// The one selected row of a list; null unless exactly one is selected.
const T_ListItem* EineZeile(const T_ListView* list) {
    // Two or more selected rows count as no choice, so callers need no check of their own. The
    // pointer leads to the list's own row; take what is needed from it before the list is
    // refilled.
    if (!list || list->GetSelection().size() != 1) return nullptr;
    return &list->GetRow(list->GetFirstSelected());
}

}  // namespace

T_Pac_Basis* ALU_CreateListeVerweistab(T_PacRunMode* r, T_Pac_Basis* p) { return new T_Pac_ALU_ListeVerweistab(r, p); }
T_Pac_Basis* ALU_CreateSerVerweisTabelleDetail(T_PacRunMode* r, T_Pac_Basis* p) { return new T_Pac_ALU_SerVerweisTabelleDetail(r, p); }
T_Pac_Basis* ALU_CreateSerVerweisTabelleBearbeitenNewRolll(T_PacRunMode* r, T_Pac_Basis* p) {
    return new T_Pac_ALU_SerVerweisTabelleBearbeitenNewRolll(r, p);
}

// ==== the list of the series' finishes

using LView = T_Pac_View_ALU_ListeVerweistab;
using LCtrl = T_Pac_Ctrl_ALU_ListeVerweistab;

// The view watches the main model for VERWEIS. The destructor removes the observer again, which
// keeps the model from notifying a view that is gone.
LView::T_Pac_View_ALU_ListeVerweistab(T_Pac_Basis* pac, T_Pac_Model_ALU_Pexum* model, T_WidgetContainer* base)
    : T_ALU_ViewBasis(pac, model, base), m_mainModel(model) {
    m_mainModel->AddObserver(this);
}

LView::~T_Pac_View_ALU_ListeVerweistab() {
    m_mainModel->RemoveObserver(this);
    if (m_liste) m_liste->Clear();
}

bool LView::Create() {
    if (!m_base || !LoadPanel(L"ALU_LISTEVERWEISTAB") || !T_ALU_ViewBasis::Create()) return false;
    EnableContentChangeReports(false);
    US().RegisterView(this);
    T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(ID_BEARBEITEN), CMD_BEARBEITEN, false);
    m_liste = Get<T_ListView>(ID_LISTE);
    if (m_liste) m_liste->SetMultiSelect(true);
    return m_liste != nullptr;
}

void LView::CreatePacCommands() {
    // The colour tools are the list's own commands, always answered by this view.
    RegisterCommand(CMD_FARBEN, 2);
    RegisterCommand(CMD_UEBERNEHMEN, 2);
}

void LView::CreateMenuAndToolBar() {
    ALU_Kontextmenue(m_liste, {CMD_BEARBEITEN, CMD_FARBEN, CMD_UEBERNEHMEN, 0, CMD_BERICHT});
}

void LView::InitEnumData() {
    if (!m_liste) return;
    m_liste->SetColumns({{Text(L"TST_Nummer"), 150, true}, {Text(L"TST_Gruppe"), 150}, {Text(L"ALU_BEZEICHNUNG"), 150},
                         {Text(L"TST_Paletteaussen"), 150}, {Text(L"TST_Paletteinnen"), 150}});
}

void LView::RegisterEvents() {
    Listen(m_liste, EVT_NOTIFY, EVC_LIST, [this](T_Event& e) { OnListviewDblClicked(e); });
    Listen(m_liste, EVT_NOTIFY, EVC_CONTEXTMENU, [this](T_Event& e) { OnEventContextMenu(e); });
}

void LView::OnListviewDblClicked(T_Event& e) {
    ALU_ZeilenDoppelklick(e, m_liste, CMD_BEARBEITEN);
}

void LView::LoadUserData() {
    // Sorts only when a stored layout was loaded. ListeFuellen sorts by the same column after each
    // fill, so the order does not depend on this call.
    if (m_liste && LoadListLayout(L"LISTEVERWEISTAB", *m_liste)) m_liste->SortByColumn(0, false);
}

void LView::SaveUserData() {
    if (m_liste) SaveListLayout(L"LISTEVERWEISTAB", *m_liste);
}

void LView::SetFocusOnPacWidget() {
    if (m_liste) m_liste->SetFocus();
}

void LView::Update(T_Observable* source, IMvcMsg* msg) {
    if (source != m_mainModel || !msg) return;
    if (msg->Find(L"VERWEIS")) ListeFuellen();
}

// Refills the list for the active manufacturer, profile group and series and then restores the
// selection. The model holds names, so the group name is first turned into a key, and that key is
// needed to find the series.
void LView::ListeFuellen() {
    T_Uc_ALU_SerVerweisTabelle* uc = VerweisUc();
    if (!m_liste || !uc) return;
    m_liste->Clear();
    T_ID gruppe;
    auto* main = TGetUcServer().Get<T_Uc_ALU_Pexum>(L"T_Uc_ALU_Pexum");
    main->GibIDProfilgruppe(m_mainModel->GibAktivenHersteller(), m_mainModel->GibAktiveProfilgruppe(), gruppe);
    const T_ID serie = main->GibIDSerie(gruppe, m_mainModel->GibAktiveSerie());
    T_ListItemList rows = uc->GibListViewVerweisTabelle(gruppe, serie, 1);
    // Noted before the rows are moved into the list, since a moved-from container can no longer be
    // relied on to tell whether there were any.
    const bool any = !rows.empty();
    m_liste->SetRows(std::move(rows));
    // The key left by VerweistabAktualisieren or by the explorer's edit command is read and then
    // cleared, so it steers one fill only. It is used up even when the list turns out empty.
    const T_ID gemerkt = FromString(US().GibAktuelleKurzbezeichnung());
    US().SetzeAktuelleKurzbezeichnung({});
    m_liste->SortByColumn(0, false);
    // Runs after sorting, so the fallback index 0 means the top row as the user sees it. An empty
    // list gets no selection.
    if (any && !SelektiereItemByKid(gemerkt, *m_liste)) m_liste->SetSelection({0});
}

// Returns false and leaves id as it was unless exactly one row is selected, so the caller can keep
// a default in it.
bool LView::GibKIDFuerSelektItem(T_ID& id) const {
    const T_ListItem* row = EineZeile(m_liste);
    if (row) id = row->data.GetKIDData();
    return row != nullptr;
}

T_ID LView::GibKIDFirstItem() const { return m_liste && m_liste->GetRowCount() > 0 ? m_liste->GetRow(0).data.GetKIDData() : T_ID(); }

void LView::GibSelektierteZeilen(T_ListItemList& rows) const {
    // Cleared before the check for a list, so the caller never sees rows left from an earlier
    // call. The result holds copies, which stay usable when the list is refilled while a dialog is
    // open.
    rows.clear();
    if (!m_liste) return;
    for (int r : m_liste->GetSelection()) rows.push_back(m_liste->GetRow(r));
}

bool LView::ContentToReport() const { return ALU_ListenBericht(m_liste, L"TST_VERWEISTABELLE_2-FARBIGE_AUSFUEHRUNGEN"); }

void LView::UpdateCommand(int id, bool& handled, bool& enabled) {
    handled = false;
    enabled = false;
    const size_t n = m_liste ? m_liste->GetSelection().size() : 0;
    switch (id) {
    // Claimed but left disabled: the list answers for these general commands so that they appear
    // greyed out here.
    case 1200: case 1201: case 1212: handled = true; break;
    case CMD_BEARBEITEN: handled = true; enabled = n == 1; break;
    // The colour tools work on a set of rows, editing on a single one. With three rows selected
    // these two are enabled and CMD_BEARBEITEN is not.
    case CMD_FARBEN: case CMD_UEBERNEHMEN: handled = true; enabled = n >= 1; break;
    case CMD_BERICHT: handled = enabled = true; break;
    default: break;
    }
}

LCtrl::T_Pac_Ctrl_ALU_ListeVerweistab(T_Uc_ALU_Pexum* uc, T_Pac_Model_ALU_Pexum* m, LView* v, T_Pac_Basis* pac)
    : T_ALU_ModelCtrl(uc, m, v, pac), m_liste(v) {
    m_modell->AddObserver(this);
}

LCtrl::~T_Pac_Ctrl_ALU_ListeVerweistab() { m_modell->RemoveObserver(this); }

// Messages other than VWAKTUAL are ignored here; the view handles VERWEIS by itself through its
// own observer on the same model.
void LCtrl::Update(T_Observable* source, IMvcMsg* msg) {
    if (IsInValid() || source != m_modell || !msg) return;
    if (msg->Find(L"VWAKTUAL")) VerweistabAktualisieren();
}

void LCtrl::DispatchCommand(int id, bool& handled, bool flag) {
    handled = false;
    if (IsInValid()) return;
    switch (id) {
    // The delegating cases return at once, so handled keeps what the target command reported.
    // Falling through to the end would overwrite it with true.
    case 50040: DelegateCommandTo(1201, handled, flag); return;
    case 50041: DelegateCommandTo(1200, handled, flag); return;
    case 50042: DelegateCommandTo(LView::CMD_BEARBEITEN, handled, flag); return;
    case LView::CMD_BEARBEITEN: VerweistabBearbeiten(); break;
    case LView::CMD_FARBEN: FarbZuordnungenAendern(); break;
    case LView::CMD_UEBERNEHMEN: VerwTabUebernehmen(); break;
    case LView::CMD_BERICHT: m_liste->ContentToReport(); break;
    default: return;
    }
    handled = true;
}

void LCtrl::FarbZuordnungenAendern() {
    T_ListItemList rows;
    m_liste->GibSelektierteZeilen(rows);
    if (rows.empty()) return;
    // The dialog gets copies of the selected rows and is skipped when nothing is selected. It
    // starts with the run mode stored under its title key.
    T_Pac_ALU_FarbZuordnungAendern dlg(US().GetDlgRunMode(L"TST_FARBEN_AENDERN"), m_pac, rows);
    dlg.Start();
}

void LCtrl::VerwTabUebernehmen() {
    T_ListItemList rows;
    m_liste->GibSelektierteZeilen(rows);
    if (rows.empty()) return;
    T_Pac_ALU_AusfuehrungAusSerieUebernehmen dlg(US().GetDlgRunMode(L"TST_VERWTAB_UEBERNEHMEN"), m_pac, rows);
    dlg.Start();
}

// Only announces the edit on the main model and loads nothing. The entry page watches the model of
// the reference table, which VerweistabAktualisieren notifies.
void LCtrl::VerweistabBearbeiten() { m_modell->SetChanged(L"VERWEISBEARB"); }

// Passes the current finish on to the explorer list and the entry page. With one row selected that
// finish is taken; with none or several selected it is the first row of the list.
void LCtrl::VerweistabAktualisieren() {
    T_ID ausf;
    if (!m_liste->GibKIDFuerSelektItem(ausf)) ausf = m_liste->GibKIDFirstItem();
    if (ausf.IsNull()) {
        // The list is empty, so there is no finish to show. The method leaves after this message,
        // and the use case keeps the keys it had.
        m_modell->SetChanged(L"520");
        return;
    }
    // Remembered so that the next ListeFuellen selects this finish again.
    US().SetzeAktuelleKurzbezeichnung(ToString(ausf));
    // Valid because the constructor accepts nothing but a T_Uc_ALU_Pexum and hands it to the base.
    auto* main = static_cast<T_Uc_ALU_Pexum*>(m_uc);
    T_ID gruppe;
    main->GibIDProfilgruppe(m_modell->GibAktivenHersteller(), m_modell->GibAktiveProfilgruppe(), gruppe);
    const T_ID serie = main->GibIDSerie(gruppe, m_modell->GibAktiveSerie());
    T_Uc_ALU_SerVerweisTabelle* uc = VerweisUc();
    if (!uc) return;
    // All three keys must be in place before VWDETAIL goes out: the observers react to that
    // message by loading the entry and by selecting the row of the finish from the model.
    uc->SetProfilGrID(gruppe);
    uc->SetSerienID(serie);
    uc->SetAusfID(ausf);
    uc->GetModel()->SetChanged(L"VWDETAIL");
}

// ==== the explorer list

using DView = T_Pac_View_ALU_SerVerweisTabelleDetail;
using DCtrl = T_Pac_Ctrl_ALU_SerVerweisTabelleDetail;

DView::T_Pac_View_ALU_SerVerweisTabelleDetail(T_Pac_Basis* pac, T_Pac_Model_ALU_SerVerweisTabelle* model, T_WidgetContainer* base)
    : T_ALU_ViewBasis(pac, model, base), m_model(model) {
    m_model->AddObserver(this);
}

DView::~T_Pac_View_ALU_SerVerweisTabelleDetail() {
    m_model->RemoveObserver(this);
    if (m_liste) m_liste->Clear();
}

bool DView::Create() {
    if (!m_base || !LoadPanel(L"ALU_EXPLORER_LIST") || !T_ALU_ViewBasis::Create()) return false;
    EnableContentChangeReports(false);
    m_liste = Get<T_ListView>(ID_LISTE);
    if (!m_liste) return false;
    m_liste->SetColumns({{Text(L"TST_Verweistabelle"), 150}});
    US().RegisterView(this);
    return true;
}

void DView::RegisterEvents() {
    Listen(m_liste, EVT_NOTIFY, EVC_LIST, [this](T_Event& e) { OnEventListviewItemDblClicked(e); });
}

void DView::OnEventListviewItemDblClicked(T_Event& e) {
    // A plain selection opens the entry just as a double click does, so moving through the
    // explorer list changes the page beside it.
    if (!m_liste || (e.key != EVC_LIST_DBLCLICK && e.key != EVC_LIST_SELECT)) return;
    // Marked as processed before the row check, so a click outside the rows is consumed too, but
    // sends no command.
    e.SetProcessed();
    if (e.row < 0 || e.row >= m_liste->GetRowCount()) return;
    T_TSTCommandFactory::SendCommand(CMD_EINTRAG);
}

// VERWEISBEARB is ignored on purpose of order: the list itself raises it through its controller,
// and refilling then would replace the rows while the user is choosing among them.
void DView::Update(T_Observable* source, IMvcMsg* msg) {
    if (source != m_model) return;
    if (msg && msg->Find(L"VWDETAIL")) {
        ListeFuellen();
        // Has to follow the fill, which clears the list and with it the earlier selection.
        SelektiereEintrag();
    }
}

void DView::ListeFuellen() {
    if (!m_liste) return;
    m_liste->Clear();
    m_liste->SetRows(m_model->GibListeSerieAktiveAusfuehrungen(1));
    m_liste->SortByColumn(0, true);
}

void DView::SelektiereEintrag() {
    if (!m_liste) return;
    // Emptied first, so a finish that is not in the list leaves no row selected instead of the
    // previous one.
    m_liste->SetSelection({});
    SelektiereItemByKid(m_model->GetAusfID(), *m_liste);
}

// Gives the null key when no row or more than one is selected; VerweisTabelleBearbeiten takes that
// as nothing to do.
T_ID DView::GibAusfIDFuerSelektItem() const {
    const T_ListItem* row = EineZeile(m_liste);
    return row ? row->data.GetKIDData() : T_ID();
}

// Removes the row from the display only and leaves the model as it is. The next VWDETAIL fills the
// list from the model again.
void DView::EntferneSelektItem() {
    if (EineZeile(m_liste)) m_liste->RemoveRow(m_liste->GetFirstSelected());
}

void DView::SetFocusOnPacWidget() {
    if (m_liste) m_liste->SetFocus();
}

void DView::UpdateCommand(int id, bool& handled, bool& enabled) {
    handled = false;
    enabled = false;
    switch (id) {
    case 1200: case 1201: case 1202: case 1212: handled = true; break;
    case CMD_EINTRAG: handled = true; enabled = m_liste && !m_liste->GetSelection().empty(); break;
    default: break;
    }
}

void DCtrl::DispatchCommand(int id, bool& handled, bool flag) {
    handled = false;
    if (IsInValid()) return;
    switch (id) {
    case 50040: DelegateCommandTo(1201, handled, flag); break;
    case 50042: DelegateCommandTo(DView::CMD_EINTRAG, handled, flag); break;
    case DView::CMD_EINTRAG: VerweisTabelleBearbeiten(); break;
    default: return;
    }
    handled = true;
}

// Makes the selected finish the current one and asks the entry page to load it. The key is set
// before the message because the page loads its data while the message is being handled. The short
// name carries the same key to the list of finishes for its next fill.
void DCtrl::VerweisTabelleBearbeiten() {
    const T_ID ausf = m_liste->GibAusfIDFuerSelektItem();
    if (ausf.IsNull()) return;
    US().SetzeAktuelleKurzbezeichnung(ToString(ausf));
    m_modell->SetAusfID(ausf);
    m_modell->SetChanged(L"VERWEISBEARB");
}

// ==== the entry editor

using EView = T_Pac_View_ALU_SerVerweisTabelleBearbeitenNewRolll;
using ECtrl = T_Pac_Ctrl_ALU_SerVerweisTabelleBearbeitenNewRolll;
using RListe = T_Velmar_VerweistabelleRollladenListe;

// Ties each button to one value of the working copy: button id, side, position on that side, and
// the kind of table its chooser lists. Button 24, for example, stands for the outside value at
// position 4 and opens a chooser of kind 5. Kind 0, as on 51 and 52, means the button only shows
// its value. Each position must be below POSITIONEN, because loading and saving run over that
// range. Positions 7 and 8 of FALZ belong to the two muntin buttons, which are handled apart from
// this table.
const std::vector<EView::Knopf>& EView::Knoepfe() {
    static const std::vector<Knopf> k = {
        {20, AUSSEN, 0, 2}, {21, AUSSEN, 1, 3}, {22, AUSSEN, 2, 3}, {23, AUSSEN, 3, 3}, {24, AUSSEN, 4, 5},
        {31, INNEN, 0, 2},  {32, INNEN, 1, 3},  {33, INNEN, 2, 3},  {34, INNEN, 3, 3},  {35, INNEN, 4, 5},
        {41, FALZ, 0, 2},   {42, FALZ, 1, 3},   {43, FALZ, 2, 3},   {44, FALZ, 3, 3},   {45, FALZ, 4, 5},
        {27, AUSSEN, 9, 1}, {28, AUSSEN, 10, 2}, {40, INNEN, 11, 1}, {50, INNEN, 12, 2},
        {51, FALZ, 9, 0},   {48, FALZ, 10, 2},  {52, FALZ, 11, 0},  {49, FALZ, 12, 2},
    };
    return k;
}

// The returned pointer stays valid for the whole run, since the table is a constant static that
// never grows. An id outside the table gives null, which also covers the two muntin buttons.
const EView::Knopf* EView::FindeKnopf(int id) {
    for (const Knopf& k : Knoepfe())
        if (k.id == id) return &k;
    return nullptr;
}

// The chooser handed to the model captures this agent, so the model may call it only while the
// agent lives. The use case is looked up at each call, and without one the chooser receives a null
// workspace. Of the texts passed in, only name is handed on for changing.
T_Pac_ALU_SerVerweisTabelleBearbeitenNewRolll::T_Pac_ALU_SerVerweisTabelleBearbeitenNewRolll(T_PacRunMode* r, T_Pac_Basis* p)
    : T_ALU_Agent(r, p) {
    Installiere();
    // In glass-product mode a muntin takes a system colour: the model asks this chooser. The
    // outside and inside texts of the muntin inside the glass stay what the page holds.
    if (auto* m = Modell())
        m->SetSystemFarbeChooser([this](T_LStringW& name, T_LStringW&, T_LStringW&, bool) {
            auto* uc = UseCase();
            T_LStringW text;
            return ALU_WaehleSystemFarbe(this, uc ? uc->GetWorkSpace() : nullptr, name, text);
        });
}

EView::T_Pac_View_ALU_SerVerweisTabelleBearbeitenNewRolll(T_Pac_Basis* pac, T_Pac_Model_ALU_SerVerweisTabelle* model,
                                                         T_WidgetContainer* base)
    : T_ALU_ViewBasis(pac, model, base), m_model(model) {
    m_model->AddObserver(this);
}

EView::~T_Pac_View_ALU_SerVerweisTabelleBearbeitenNewRolll() {
    m_model->RemoveObserver(this);
    if (m_liste) m_liste->Clear();
}

bool EView::Create() {
    if (!m_base || !LoadPanel(L"ALU_VERWEISTABELLE2_BEARB_NEWROLLLADEN") || !T_ALU_ViewBasis::Create()) return false;
    US().RegisterView(this);
    // The page starts read-only; state 1 is the locked state in SetPacWidgetAccessState.
    SetPacWidgetAccessState(1);
    m_liste = Get<T_ListView>(ID_LISTE);
    if (m_liste) m_liste->SetMultiSelect(true);
    return m_liste != nullptr;
}

void EView::CreatePacCommands() {
    T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(ID_NEU), CMD_NEU, false);
    T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(ID_BEARBEITEN), CMD_BEARBEITEN, false);
    T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(ID_LOESCHEN), CMD_LOESCHEN, false);
}

void EView::CreateMenuAndToolBar() {
    ALU_Kontextmenue(m_liste, {CMD_NEU, CMD_BEARBEITEN, CMD_LOESCHEN});
}

void EView::InitEnumData() {
    if (!m_liste) return;
    m_liste->SetColumns({{Text(L"ROLL_HERSTELLER"), 150}, {Text(L"TST_VWTAB_TEXT7"), 200}, {Text(L"TST_KASTEN"), 200},
                         {Text(L"TST_KASTENBLENDE"), 200}});
}

void EView::RegisterEvents() {
    // Looked up once and captured by the handlers, so the controller must already exist when
    // events are registered. Without it a click is consumed and does nothing.
    auto* ctrl = dynamic_cast<ECtrl*>(GetCtrl());
    std::vector<int> ids;
    for (const Knopf& k : Knoepfe())
        if (k.art) ids.push_back(k.id);
    ids.push_back(ID_SPROSSE5);
    ids.push_back(ID_SPROSSE6);
    for (int id : ids) {
        T_Widget* w = GetWidget(id);
        if (auto* b = dynamic_cast<T_PushButton*>(w)) b->SetChooser(true);
        Listen(w, EVT_NOTIFY, EVC_BUTTON, [ctrl, w](T_Event& e) {
            e.SetProcessed();
            // Several buttons, one handler: the button is told by its id within its panel.
            const int own = w ? w->GetId() : 0;
            if (!ctrl) return;
            if (own == ID_SPROSSE5 || own == ID_SPROSSE6) ctrl->OnChooseButtonSprosseTyp5oderTyp6(own);
            else ctrl->OnChooseButtonSelect(own);
        });
    }
    Listen(m_liste, EVT_NOTIFY, EVC_LIST, [this](T_Event& e) { OnListviewDblClicked(e); });
}

void EView::OnListviewDblClicked(T_Event& e) {
    ALU_ZeilenDoppelklick(e, m_liste, CMD_BEARBEITEN);
}

// Loads the entry of the finish the model now names. Both messages lead here: VWDETAIL from the
// list of finishes and VERWEISBEARB from the explorer.
void EView::Update(T_Observable* source, IMvcMsg* msg) {
    if (source != m_model || !msg) return;
    if (!msg->Find(L"VERWEISBEARB") && !msg->Find(L"VWDETAIL")) return;
    // Another finish's entry replaces the page: unsaved edits of this one are asked about first.
    if (!AskUserForSaveChanges()) return;
    // The order matters: the model reads the entry, the working copy is taken from it, and the
    // page is drawn from the copy. Last, the changed state is dropped, because what is shown now
    // equals what is stored.
    m_model->GetSerienVerweisTabelle();
    KopieLaden();
    Redraw(true);
    OnLooseDataChangedState();
}

// Takes the values of the three sides and the muntin texts out of the model, so that choices on
// the page can be thrown away without touching it. Index 0 of the muntin arrays is type 5, kept at
// position 7, and index 1 is type 6, kept at position 8. Pending deletions of references are
// forgotten as well.
void EView::KopieLaden() {
    for (int p = 0; p < T_Pac_Model_ALU_SerVerweisTabelle::POSITIONEN; ++p) {
        m_kopie[AUSSEN][p] = m_model->GetAusfIDAussen(p);
        m_kopie[INNEN][p] = m_model->GetAusfIDInnen(p);
        m_kopie[FALZ][p] = m_model->GetAusfIDFalz(p);
    }
    m_sprosseName[0] = m_model->GetAusfBezSprosseTyp5(7);
    m_sprosseBez[0] = m_model->GetAusfBezSprosseTyp5Bez(7);
    m_sprosseName[1] = m_model->GetAusfBezSprosseTyp6(8);
    m_sprosseBez[1] = m_model->GetAusfBezSprosseTyp6Bez(8);
    m_geloescht.clear();
}

// Draws the page from the working copy rather than the model, so choices not yet saved survive a
// redraw. The outside and inside texts of the type 6 muntin are the exception: they have no copy
// and come from the model.
void EView::Refresh() {
    auto set = [this](int id, const T_LStringW& t) {
        if (T_Widget* w = GetWidget(id)) w->SetText(t);
    };
    set(ID_NUMMER, m_model->GetAusfNr());
    set(ID_FARBE_AUSSEN, m_model->GetFarbeAussen());
    set(ID_FARBE_INNEN, m_model->GetFarbeInnen());
    if (T_Widget* w = GetWidget(ID_AUS)) w->SetVisible(false);
    for (const Knopf& k : Knoepfe()) set(k.id, m_model->AusfText(*Feld(k)));
    // For glass products the muntin buttons show the system colour's name and type 6 also its
    // outside and inside texts. Otherwise m_sprosseName holds a colour key as text, which would
    // mean nothing to the user, so the description is shown.
    if (US().IsGlasprodukt()) {
        set(ID_SPROSSE5, m_sprosseName[0]);
        set(ID_SPROSSE6, m_sprosseName[1]);
        set(ID_SPROSSE6_AUSSEN, m_model->GetSprosseTyp6_Aussen(8));
        set(ID_SPROSSE6_INNEN, m_model->GetSprosseTyp6_Innen(8));
    } else {
        set(ID_SPROSSE5, m_sprosseBez[0]);
        set(ID_SPROSSE6, m_sprosseBez[1]);
        set(ID_SPROSSE6_AUSSEN, {});
        set(ID_SPROSSE6_INNEN, {});
    }
    ListeFuellen();
}

// Shows the references of the entry except those marked as deleted, which are still in the model
// until the page is saved.
void EView::ListeFuellen() {
    if (!m_liste) return;
    m_liste->Clear();
    RListe& refs = m_model->GetVerweistabelleRollladenListe();
    T_StdOrbalt_AuswaehlerRollladen& auswahl = GetAuswaehlerRollladenFactory();
    T_ListItemList rows;
    for (int i = 0; i < refs.Count(); ++i) {
        const T_Velmar_VerweistabelleRollladen& r = *refs.At(i);
        if (m_geloescht.count(r.GetID())) continue;
        std::vector<T_LStringW> t{r.GetHersteller(), auswahl.GetAusfuehrungsBezeichnung(L"R", r.GetHersteller(), r.GetRollladenFuehrung())};
        // Box and box cover share the kind "K", while the shutter guide is looked up under "R".
        t.push_back(auswahl.GetAusfuehrungsBezeichnung(L"K", r.GetHersteller(), r.GetKasten()));
        t.push_back(auswahl.GetAusfuehrungsBezeichnung(L"K", r.GetHersteller(), r.GetKastenBlende()));
        T_ListItem row(std::move(t));
        // The key links the row to its reference. Row numbers cannot: of three references with the
        // second marked as deleted, the third stands in row 1 but has index 2.
        row.data.id = r.GetID();
        rows.push_back(std::move(row));
    }
    m_liste->SetRows(std::move(rows));
}

// Counterpart of KopieLaden: moves the working copy into the model at the same positions. It has
// to run before the controller's SaveData, which writes what the model holds.
void EView::UpdateModelData() {
    for (int p = 0; p < T_Pac_Model_ALU_SerVerweisTabelle::POSITIONEN; ++p) {
        m_model->SetAusfIDAussen(p, m_kopie[AUSSEN][p]);
        m_model->SetAusfIDInnen(p, m_kopie[INNEN][p]);
        m_model->SetAusfIDFalz(p, m_kopie[FALZ][p]);
    }
    m_model->SetAusfBezSprosseTyp5(7, m_sprosseName[0]);
    m_model->SetAusfBezSprosseTyp6(8, m_sprosseName[1]);
    m_model->SetAusfBezSprosseTyp5Bez(7, m_sprosseBez[0]);
    m_model->SetAusfBezSprosseTyp6Bez(8, m_sprosseBez[1]);
    T_Widget* aussen = GetWidget(ID_SPROSSE6_AUSSEN);
    T_Widget* innen = GetWidget(ID_SPROSSE6_INNEN);
    // These two texts live only in their fields, so they are read from there; a panel without the
    // field stores empty text.
    m_model->SetSprosseTyp6_Aussen(8, aussen ? aussen->GetText() : T_LStringW());
    m_model->SetSprosseTyp6_Innen(8, innen ? innen->GetText() : T_LStringW());
    // The references deleted on the page go with the page's save.
    RListe& refs = m_model->GetVerweistabelleRollladenListe();
    // Runs from the back because each deletion moves the later references down. With 1 and 2 of
    // four marked, deleting 2 and then 1 hits both; counting upwards, the second would slip to
    // index 1 and be passed over.
    for (int i = refs.Count() - 1; i >= 0; --i)
        if (m_geloescht.count(refs.At(i)->GetID())) refs.Delete(i);
    m_geloescht.clear();
}

// Throws away the edits of the page: the entry is read again, the copy and deletion marks are
// replaced, and the page no longer counts as changed. Unlike Update it does not ask first, since
// it serves the rejection itself.
void EView::Reload() {
    m_model->GetSerienVerweisTabelle();
    KopieLaden();
    Refresh();
    OnLooseDataChangedState();
}

// State 1 locks the page and any other value opens it. Buttons of kind 0 are left out, as they
// have no chooser to lock.
void EView::SetPacWidgetAccessState(int state) {
    const bool ro = state == 1;
    for (int id : {ID_NUMMER, ID_FARBE_AUSSEN, ID_FARBE_INNEN, ID_SPROSSE5, ID_SPROSSE6, ID_LISTE})
        if (T_Widget* w = GetWidget(id)) w->SetReadOnly(ro);
    for (const Knopf& k : Knoepfe())
        if (k.art)
            if (T_Widget* w = GetWidget(k.id)) w->SetReadOnly(ro);
}

void EView::UpdateCommand(int id, bool& handled, bool& enabled) {
    handled = false;
    enabled = false;
    const size_t n = m_liste ? m_liste->GetSelection().size() : 0;
    // New and delete need exclusive use of the data. Edit does not depend on it and asks only for
    // a single selected row.
    const bool exklusiv = US().IsUserExclusiv();
    switch (id) {
    case CMD_NEU: handled = true; enabled = exklusiv; break;
    case CMD_LOESCHEN: handled = true; enabled = exklusiv && n >= 1; break;
    case CMD_BEARBEITEN: handled = true; enabled = n == 1; break;
    default: break;
    }
}

void EView::LoadUserData() {
    if (m_liste) LoadListLayout(L"VERWEISROLLLADEN", *m_liste);
}

void EView::SaveUserData() {
    if (m_liste) SaveListLayout(L"VERWEISROLLLADEN", *m_liste);
}

void EView::SetFocusOnPacWidget() {
    // Button 20 is the first outside button of the table in Knoepfe.
    if (T_Widget* w = GetWidget(20)) w->SetFocus();
}

// Puts a chosen table or colour into the working copy and onto its button. A null key empties a
// table button, whatever text came with it. An unknown button leaves before the page is marked as
// changed.
void EView::SetChooseButtonSelect(const T_ID& id, const T_LStringW& text, int button) {
    T_LStringW shown = text;
    if (button == ID_SPROSSE5 || button == ID_SPROSSE6) {
        const int t = button == ID_SPROSSE5 ? 0 : 1;
        // The key of a muntin colour is kept as text. Key 12 chosen on ID_SPROSSE6 makes
        // m_sprosseName[1] "12" and sets the FALZ key at position 8 to null, so the position does
        // not carry a table and a colour at once.
        m_sprosseName[t] = ToString(id);
        m_sprosseBez[t] = text;
        m_kopie[FALZ][t == 0 ? 7 : 8] = T_ID();
    } else if (const Knopf* k = FindeKnopf(button)) {
        if (id.IsNull()) shown.clear();
        *Feld(*k) = id;
    } else {
        return;
    }
    if (T_Widget* w = GetWidget(button)) w->SetText(shown);
    OnEnterDataChangedState();
}

// Meant for the two muntin buttons only: any id other than ID_SPROSSE5 is treated as type 6. The
// button handler keeps to this, since it is registered for just those two.
void EView::SetChooseButtonLeer(int button) {
    const int t = button == ID_SPROSSE5 ? 0 : 1;
    m_sprosseName[t].clear();
    m_sprosseBez[t].clear();
    m_kopie[FALZ][t == 0 ? 7 : 8] = T_ID();
    if (T_Widget* w = GetWidget(button)) w->SetText({});
    OnEnterDataChangedState();
}

void EView::SetChooseButtonSelect_Systemsprosse(const T_LStringW& name, const T_LStringW& aussen, const T_LStringW& innen, int button) {
    const int t = button == ID_SPROSSE5 ? 0 : 1;
    // A system colour has no key, so its name serves as both name and description, and Refresh
    // shows the same text in either mode.
    m_sprosseName[t] = m_sprosseBez[t] = name;
    m_kopie[FALZ][t == 0 ? 7 : 8] = T_ID();
    if (T_Widget* w = GetWidget(button)) w->SetText(name);
    // Only type 6 has fields for the outside and inside texts; for type 5 they are dropped.
    if (t == 1) {
        if (T_Widget* w = GetWidget(ID_SPROSSE6_AUSSEN)) w->SetText(aussen);
        if (T_Widget* w = GetWidget(ID_SPROSSE6_INNEN)) w->SetText(innen);
    }
    OnEnterDataChangedState();
}

// Reads the name from the button, which already shows a choice not yet saved. Type 5 has no
// outside or inside field, so those come back empty rather than with what the caller passed in.
void EView::GetSprossenSysteme_Typ5(T_LStringW& name, T_LStringW& aussen, T_LStringW& innen) const {
    T_Widget* w = GetWidget(ID_SPROSSE5);
    name = w ? w->GetText() : T_LStringW();
    aussen.clear();
    innen.clear();
}

void EView::GetSprossenSysteme_Typ6(T_LStringW& name, T_LStringW& aussen, T_LStringW& innen) const {
    T_Widget* w = GetWidget(ID_SPROSSE6);
    T_Widget* a = GetWidget(ID_SPROSSE6_AUSSEN);
    T_Widget* i = GetWidget(ID_SPROSSE6_INNEN);
    name = w ? w->GetText() : T_LStringW();
    aussen = a ? a->GetText() : T_LStringW();
    innen = i ? i->GetText() : T_LStringW();
}

// Translates the selected row into an index of the model's reference list by way of its key,
// because sorting and hidden deletions make row numbers differ from it. Without exactly one
// selected row the result is -1.
int EView::GetSelectItemVerweistabelleRollladen() const {
    const T_ListItem* row = EineZeile(m_liste);
    return row ? m_model->GetVerweistabelleRollladenListe().IndexOf(row->data.GetKIDData()) : -1;
}

void EView::GibSelektItemListe(T_ListItemList& rows) const {
    rows.clear();
    if (!m_liste) return;
    for (int r : m_liste->GetSelection()) rows.push_back(m_liste->GetRow(r));
}

// Only marks the references. They leave the model in UpdateModelData, and Reload takes the marks
// back. Keys the model does not hold are skipped.
void EView::LoescheVerweise(const T_ListItemList& rows) {
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        if (m_model->GetVerweistabelleRollladenListe().IndexOf(it->data.GetKIDData()) >= 0) m_geloescht.insert(it->data.GetKIDData());
}

// Collects everything on the page that can differ from the stored entry, deletion marks included.
// The references are copied by value because the reference dialog changes them in the model
// itself, and pointers would follow those changes.
EView::Gehalten EView::Gehalten_() const {
    Gehalten g{m_kopie, m_sprosseName, m_sprosseBez, ALU_Gezeigt(*this, {ID_SPROSSE6_AUSSEN, ID_SPROSSE6_INNEN}), m_geloescht, {}};
    const RListe& refs = m_model->GetVerweistabelleRollladenListe();
    for (int i = 0; i < refs.Count(); ++i) g.verweise.push_back(*refs.At(i));
    return g;
}

void EView::RefreshVerweistabelleRollladen() {
    ListeFuellen();
    OnEnterDataChangedState();
}

void ECtrl::DispatchCommand(int id, bool& handled, bool flag) {
    handled = false;
    if (IsInValid()) return;
    switch (id) {
    // The general commands act on the selected references here: 50040 deletes, 50041 creates and
    // 50042 edits. They return at once so that handled stays as the delegated command set it.
    case 50040: DelegateCommandTo(EView::CMD_LOESCHEN, handled, flag); return;
    case 50041: DelegateCommandTo(EView::CMD_NEU, handled, flag); return;
    case 50042: DelegateCommandTo(EView::CMD_BEARBEITEN, handled, flag); return;
    case EView::CMD_NEU: OnCmd_NewRollladenVerweis(); break;
    case EView::CMD_BEARBEITEN: OnCmd_EditRollladenVerweis(); break;
    case EView::CMD_LOESCHEN: OnCmd_KillRollladenVerweis(); break;
    default: return;
    }
    handled = true;
}

// Writes the model as it stands, so the working copy must have been moved there by
// UpdateModelData. On a refused write the errors are shown and false is returned.
bool ECtrl::SaveData() {
    if (IsInValid()) return false;
    if (m_modell->UpdateSerienVerweisTabelle()) return true;
    ShowErrors(m_modell->GetErrors());
    return false;
}

bool ECtrl::RejectData() {
    if (IsInValid()) return false;
    m_seite->Reload();
    return true;
}

// Opens the chooser for the kind of table the button takes and stores the result in the working
// copy. Buttons without a kind are turned away before VorAenderung is called.
void ECtrl::OnChooseButtonSelect(int button) {
    const EView::Knopf* k = EView::FindeKnopf(button);
    if (!k || !k->art) return;
    m_seite->VorAenderung();
    T_Pac_ALU_ListenSplitbar chooser(US().GetDlgRunMode(L"TST_Ausfuehrungen"), m_pac, k->art, 17, T_ID(), T_ID(), T_LStringW(), false);
    // The list opens on the table the button holds; that one confirmed again changes nothing.
    const T_ID gehalten = m_seite->GetArbeitskopie(k->seite, k->position);
    chooser.SetGehalten(gehalten);
    if (!chooser.Start()) return;
    const T_ID id = chooser.GetSelectID();
    // A null key has two meanings, told apart by the short name: with one, the user picked the
    // empty entry and the button is cleared; without one, nothing was chosen and the old value
    // stays.
    if (id == gehalten || (id.IsNull() && chooser.GetNewKurzbez().empty())) return;
    // A table with short name W1 and description White is shown as "W1 | White".
    m_seite->SetChooseButtonSelect(id, id.IsNull() ? T_LStringW() : chooser.GetNewKurzbez() + L" | " + chooser.GetNewBezeichnung(), button);
}

// Chooses the colour of a muntin inside the glass in one of two ways. For glass products the
// model's chooser works on names, starting from the texts now on the page. Otherwise a colour list
// is opened on the stored number and its key is kept.
void ECtrl::OnChooseButtonSprosseTyp5oderTyp6(int button) {
    m_seite->VorAenderung();
    if (US().IsGlasprodukt()) {
        T_LStringW name, aussen, innen;
        if (button == EView::ID_SPROSSE5) m_seite->GetSprossenSysteme_Typ5(name, aussen, innen);
        else m_seite->GetSprossenSysteme_Typ6(name, aussen, innen);
        if (m_modell->ChooseSystemFarbe(name, aussen, innen, button == EView::ID_SPROSSE5))
            m_seite->SetChooseButtonSelect_Systemsprosse(name, aussen, innen, button);
        return;
    }
    const T_LStringW aktuell = m_seite->GibSprossenNummer(button);
    T_Pac_ALU_FarbeInnenliegendeSprosse chooser(US().GetDlgRunMode(L"TST_InnenliegendeSprosse"), m_pac, aktuell);
    if (!chooser.Start()) return;
    T_LStringW nummer, kurz, bez, ral;
    chooser.GibFarbennNummer(nummer, kurz, bez, ral);
    // The colour it held: nothing changed.
    if (nummer == aktuell.Trimmed()) return;
    // Choosing no colour is recognised by the resource text, so this comparison must use the same
    // key as the chooser's empty entry. It comes before the number check, which stores nothing
    // without a number.
    if (kurz == Text(L"TST_KeinEintrag")) {
        m_seite->SetChooseButtonLeer(button);
        return;
    }
    long long n = 0;
    // A number that cannot be read counts as 0, and 0 is never stored. A choice without a usable
    // key thus leaves the muntin as it was.
    if (!nummer.ToInt(n)) n = 0;
    if (!kurz.empty() && n != 0) m_seite->SetChooseButtonSelect(T_ID(n), kurz, button);
}

void ECtrl::OnCmd_NewRollladenVerweis() {
    m_seite->VorAenderung();
    // A negative index tells the dialog that there is no reference yet: its fields are not filled,
    // and UpdateModelData appends one.
    int index = -1;
    T_Pac_ALU_SerVerweistabelleBearbeitenEditRollladen dlg(US().GetDlgRunMode(L"ALU_ROLLLADENVERWEISE"), m_pac, index);
    dlg.Start();
    m_seite->RefreshVerweistabelleRollladen();
}

void ECtrl::OnCmd_EditRollladenVerweis() {
    // Taken before the dialog opens and valid for the model's reference list, not for the rows
    // shown.
    int index = m_seite->GetSelectItemVerweistabelleRollladen();
    if (index < 0) return;
    m_seite->VorAenderung();
    T_Pac_ALU_SerVerweistabelleBearbeitenEditRollladen dlg(US().GetDlgRunMode(L"ALU_ROLLLADENVERWEISE"), m_pac, index);
    if (dlg.Start()) m_seite->RefreshVerweistabelleRollladen();
}

void ECtrl::OnCmd_KillRollladenVerweis() {
    T_ListItemList rows;
    m_seite->GibSelektItemListe(rows);
    if (rows.empty()) return;
    m_seite->VorAenderung();
    // The references are only marked here, so the refill that follows hides them while the model
    // keeps them until the page is saved.
    m_seite->LoescheVerweise(rows);
    m_seite->RefreshVerweistabelleRollladen();
}

// ==== one roller-shutter reference

using RView = T_Pac_View_ALU_SerVerweistabelleBearbeitenEditRollladen;
using RCtrl = T_Pac_Ctrl_ALU_SerVerweistabelleBearbeitenEditRollladen;

T_Pac_ALU_SerVerweistabelleBearbeitenEditRollladen::T_Pac_ALU_SerVerweistabelleBearbeitenEditRollladen(T_PacRunMode* r,
                                                                                                     T_Pac_Basis* p, int& index)
    : T_ALU_Agent(r, p) {
    Installiere(index);
}

// The qualified name calls the base's Stop directly, without virtual dispatch.
T_Pac_ALU_SerVerweistabelleBearbeitenEditRollladen::~T_Pac_ALU_SerVerweistabelleBearbeitenEditRollladen() { T_Pac_Basis::Stop(); }

RView::T_Pac_View_ALU_SerVerweistabelleBearbeitenEditRollladen(T_Pac_Basis* pac, T_Pac_Model_ALU_SerVerweisTabelle* model,
                                                               T_WidgetContainer* base, int& index)
    : T_ALU_ViewBasis(pac, model, base), m_model(model), m_index(index) {}

bool RView::Create() {
    if (!m_base || !LoadPanel(L"ALU_VERWEISTABELLE2_EDIT_ROLLLADEN")) return false;
    return T_ALU_ViewBasis::Create();
}

void RView::RegisterEvents() {
    auto* ctrl = dynamic_cast<RCtrl*>(GetCtrl());
    Listen(ID_HERSTELLER, EVT_NOTIFY, EVC_BUTTON, [ctrl](T_Event& e) {
        e.SetProcessed();
        if (ctrl) ctrl->OnChooseButtonSelectHersteller();
    });
    for (int id : {ID_FUEHRUNG, ID_KASTEN, ID_BLENDE})
        Listen(id, EVT_NOTIFY, EVC_BUTTON, [ctrl, id](T_Event& e) {
            e.SetProcessed();
            if (ctrl) ctrl->OnChooseButtonSelectFarbe(id);
        });
}

void RView::Refresh() {
    // A new reference has nothing to load, so the fields stay as they are.
    if (m_index < 0) return;
    const T_Velmar_VerweistabelleRollladen* row = m_model->GetVerweistabelleRollladenListe().At(m_index);
    if (!row) return;
    // Fixed order of the four values: manufacturer, guide, box, box cover. UpdateModelData,
    // SetOrgData and SetAusfuehrung rely on it. These are the stored codes; the fields show the
    // descriptions looked up for them.
    m_wert = {row->GetHersteller(), row->GetRollladenFuehrung(), row->GetKasten(), row->GetKastenBlende()};
    // Kept for SetOrgData, which puts these values back when an edit is rejected.
    m_org = m_wert;
    T_StdOrbalt_AuswaehlerRollladen& auswahl = GetAuswaehlerRollladenFactory();
    auto set = [this](int id, const T_LStringW& t) {
        if (T_Widget* w = GetWidget(id)) w->SetText(t);
    };
    set(ID_HERSTELLER, m_wert[0]);
    set(ID_FUEHRUNG, auswahl.GetAusfuehrungsBezeichnung(L"R", m_wert[0], m_wert[1]));
    set(ID_KASTEN, auswahl.GetAusfuehrungsBezeichnung(L"K", m_wert[0], m_wert[2]));
    set(ID_BLENDE, auswahl.GetAusfuehrungsBezeichnung(L"K", m_wert[0], m_wert[3]));
}

void RView::UpdateModelData() {
    const int ids[] = {ID_HERSTELLER, ID_FUEHRUNG, ID_KASTEN, ID_BLENDE};
    for (int i = 0; i < 4; ++i) {
        T_Widget* w = GetWidget(ids[i]);
        // The field decides whether a value exists, m_wert what it is: a field the user emptied
        // clears its code, and any other text keeps the code chosen last.
        if (!w || w->GetText().empty()) m_wert[i].clear();
    }
    RListe& refs = m_model->GetVerweistabelleRollladenListe();
    T_Velmar_VerweistabelleRollladen* row = nullptr;
    if (m_index >= 0) {
        row = refs.At(m_index);
    } else {
        T_Velmar_VerweistabelleRollladen neu;
        // Points at the element Append returns, not at the local, so the setters below fill the
        // entry in the list. It becomes the last one, which is what NeueZeileEntfernen relies on.
        row = &refs.Append(neu);
    }
    if (!row) return;
    row->SetHersteller(m_wert[0]);
    row->SetRollladenFuehrung(m_wert[1]);
    row->SetKasten(m_wert[2]);
    row->SetKastenBlende(m_wert[3]);
}

void RView::SetPacWidgetAccessState(int state) {
    for (int id : {ID_HERSTELLER, ID_FUEHRUNG, ID_KASTEN, ID_BLENDE})
        if (T_Widget* w = GetWidget(id)) w->SetReadOnly(state == 1);
}

void RView::SetFocusOnPacWidget() {
    if (T_Widget* w = GetWidget(ID_HERSTELLER)) w->SetFocus();
}

// Reads the field rather than m_wert, so a manufacturer the user has emptied already counts as
// missing during validation.
T_LStringW RView::GetHersteller() const {
    T_Widget* w = GetWidget(ID_HERSTELLER);
    return w ? w->GetText() : T_LStringW();
}

void RView::SetHersteller(const T_LStringW& name) {
    m_wert[0] = name;
    if (T_Widget* w = GetWidget(ID_HERSTELLER)) w->SetText(name);
}

void RView::SetAusfuehrung(int button, const T_LStringW& code, const T_LStringW& bezeichnung) {
    // Accepts only guide, box and cover. The next line uses the distance from ID_HERSTELLER as the
    // index, so the four ids must stay consecutive: ID_KASTEN lies two above and lands in
    // m_wert[2].
    if (button < ID_FUEHRUNG || button > ID_BLENDE) return;
    m_wert[button - ID_HERSTELLER] = code;
    // The field shows code and description together, while m_wert keeps the bare code that is
    // saved.
    if (T_Widget* w = GetWidget(button)) w->SetText(code + L" | " + bezeichnung);
}

void RView::SetOrgData() {
    T_Velmar_VerweistabelleRollladen* row = m_model->GetVerweistabelleRollladenListe().At(m_index);
    if (!row) return;
    row->SetHersteller(m_org[0]);
    row->SetRollladenFuehrung(m_org[1]);
    row->SetKasten(m_org[2]);
    row->SetKastenBlende(m_org[3]);
}

// Takes back the reference appended for a new entry, found as the last one in the list. For an
// edited reference, with an index of 0 or more, it does nothing.
void RCtrl::NeueZeileEntfernen() {
    RListe& refs = m_modell->GetVerweistabelleRollladenListe();
    if (m_index < 0 && refs.Count() > 0) refs.Remove(refs.Count() - 1);
}

// Refuses a missing manufacturer, and one the model reports as already present; the dialog's index
// goes along with that question. A refusal shows one message and takes a newly appended reference
// out again, so that another attempt does not leave two.
bool RCtrl::ValidateData() {
    const T_LStringW hersteller = m_dlg->GetHersteller();
    const wchar_t* refusal = nullptr;
    if (hersteller.empty()) refusal = L"ALU_MSG_VERWEISTAB_HERSTELLER_EMPTY";
    else if (m_modell->IsHerstellerIsAvailable(hersteller, m_index)) refusal = L"ALU_MSG_VERWEISTAB_HERSTELLER_AVAILABLE";
    if (!refusal) return true;
    T_MessageBox(refusal, L"ALU_ROLLLADENVERWEISE", T_MessageBox::Information, T_MessageBox::Ok).RunModal();
    NeueZeileEntfernen();
    return false;
}

bool RCtrl::SaveData() {
    if (IsInValid()) return false;
    // Comes before the write so that the references are part of what is written. The call that
    // follows saves the whole entry as the model holds it; choices still waiting in the page's
    // working copy are not among it.
    m_modell->SetVerweistabelleRollladenBlobwerte();
    if (m_modell->UpdateSerienVerweisTabelle()) return true;
    // A refused write keeps nothing of the dialog in the entry: the new row goes, an edited one
    // gets its values back when the user cancels.
    ShowErrors(m_modell->GetErrors(), L"ALU_ROLLLADENVERWEISE");
    NeueZeileEntfernen();
    return false;
}

bool RCtrl::RejectData() {
    // Only an edited reference has old values to restore. For a new one the index is negative, and
    // there is no earlier state to go back to.
    if (m_index >= 0) m_dlg->SetOrgData();
    return true;
}

void RCtrl::OnChooseButtonSelectHersteller() {
    T_LStringW name;
    if (GetAuswaehlerRollladenFactory().ChooseHersteller(name)) m_dlg->SetHersteller(name);
}

void RCtrl::OnChooseButtonSelectFarbe(int button) {
    const T_LStringW hersteller = m_dlg->GetHersteller();
    // Finishes belong to a manufacturer, so without one there is nothing to choose from and the
    // click has no effect.
    if (hersteller.empty()) return;
    // The chooser opens on the finish held; that one confirmed again changes nothing.
    const T_LStringW gehalten = m_dlg->GibAusfuehrung(button);
    T_LStringW code = gehalten, bez;
    // The first argument is false for the guide and true for box and cover, matching the "R" and
    // "K" lookups in Refresh. The chooser overwrites code, hence the separate copy in gehalten for
    // the comparison.
    if (GetAuswaehlerRollladenFactory().ChooseAusfuehrung(button != RView::ID_FUEHRUNG, hersteller, code, bez) && code != gehalten)
        m_dlg->SetAusfuehrung(button, code, bez);
}

