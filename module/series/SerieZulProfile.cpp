/*
 * Shows which profiles are permitted for the active series, one list page for each profile usage,
 * and lets the user switch entries active or inactive, writing each change at once. The table
 * kArten describes the pages; ten of them sit in a tab container, the last one stands alone. The
 * pages work on the model of one use case and load their lists when that model reports their code.
 * The tab container therefore triggers loading by calling SetChanged on that model when the tab
 * changes, and it passes on the collective message of its own model. Clicks and commands both end
 * in ZulaessigBearbeiten, which loads, changes and writes entry by entry.
 */
#include "module/series/SerieZulProfile.h"
#include "platform/kit/Kontextmenue.h"
#include "platform/settings/Formats.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"
#include "platform/widgets/UIFactory.h"

using Seite = T_Pac_View_ALU_SerZulProfile;
using SeiteCtrl = T_Pac_Ctrl_ALU_SerZulProfile;
using TabView = T_Pac_View_ALU_SerieZulHauptProfile;

namespace {
T_LStringW Text(const wchar_t* key) { return TGetResource().GetText(key); }
// Gates both the enabling of the commands and the writing itself; without exclusive use the lists
// can only be read.
bool Exklusiv() { return T_TSTUserSettings::GetUserSettings().IsUserExclusiv(); }
// Pages and tab view both go through this lookup. They have to meet on the same model, or a
// SetChanged from the tab view would not reach the Update of the pages.
T_Uc_ALU_SerieZulProfile* ZulUc() { return TGetUcServer().Get<T_Uc_ALU_SerieZulProfile>(L"T_Uc_ALU_SerieZulProfile"); }
T_Pac_Model_ALU_SerieZulProfile* ZulModel() {
    T_Uc_ALU_SerieZulProfile* uc = ZulUc();
    return uc ? uc->GetModel() : nullptr;
}

// The position in this table is the tab: entry 0 is tab 1, entry 9 is tab 10. The class text must
// match the class name exactly, because GetPacBaseWidget searches by it. Code and layout key
// differ from entry to entry, so that a message reaches one page and each list keeps its own
// layout.
const std::vector<T_ALU_SerZulArt> kArten = {
    {L"T_Pac_ALU_SerZulHauptProfilAufdop", L"SerZulHauptProfilAufdop", 1, 1, L"SERZULHAUPTPROFILAUFDOP", true, 235, L"TST_Text_Aufdopp", 1001100},
    {L"T_Pac_ALU_SerZulHauptProfilRahmen", L"SerZulHauptProfilRahmen", 1, 2, L"SERZULHAUPTPROFILRAHMEN", true, 235, L"TST_Text_Rahmen", 1001200},
    // The counter tab is third although its usage code is 15; it carries the outer-frame insert text.
    {L"T_Pac_ALU_SerZulHauptProfilKonter", L"SerZulHauptProfilKonter", 1, 15, L"SERZULHAUPTPROFILKONTER", true, 235, L"TST_BLDR_EINLEGER", 1001300},
    {L"T_Pac_ALU_SerZulHauptProfilFluegel", L"SerZulHauptProfilFluegel", 1, 4, L"SERZULHAUPTPROFILFLUEGEL", true, 235, L"TST_Text_Fluegel", 1001400},
    {L"T_Pac_ALU_SerZulHauptProfilVerbund", L"SerZulHauptProfilVerbund", 1, 5, L"SERZULHAUPTPROFILVERBUND", true, 235, L"TST_Text_Verbund", 1001500},
    {L"T_Pac_ALU_SerZulHauptProfilEinleger", L"SerZulHauptProfilEinleger", 1, 6, L"SERZULHAUPTPROFILEINLEGER", true, 235, L"TST_Text_Einleger", 1001600},
    {L"T_Pac_ALU_SerZulHauptProfilKoppel", L"SerZulHauptProfilKoppel", 1, 7, L"SERZULHAUPTPROFILKOPPEL", true, 235, L"TST_Text_Koppel", 1001700},
    {L"T_Pac_ALU_SerZulHauptProfilKaempfer", L"SerZulHauptProfilKaempfer", 1, 8, L"SERZULHAUPTPROFILKAEMPFER", true, 235, L"TST_Text_Kaempfer", 1001800},
    {L"T_Pac_ALU_SerZulHauptProfilSprossen", L"SerZulHauptProfilSprossen", 1, 9, L"SERZULHAUPTPROFILSPROSSEN", true, 235, L"TST_Text_Sprossen", 1001900},
    {L"T_Pac_ALU_SerZulHauptProfilSonstiges", L"SerZulHauptProfilSonstiges", 1, 10, L"SERZULHAUPTPROFILSONSTIGES", true, 235, L"TST_Text_Sonstiges", 1002000},
    {L"T_Pac_ALU_SerZulZusatzprofile", L"SerZulZusatzprofile", 5, 14, L"5", false, 245, nullptr, 0},
};
// Only the first ten entries are tabs. The additional profiles follow them without tab text or
// panel, so a new tab has to go in before them, with this count, the page indexes below and
// InitSubPacs adjusted.
constexpr int kTabs = 10;
}  // namespace

const std::vector<T_ALU_SerZulArt>& ALU_SerZul::Arten() { return kArten; }

// ======== one page

T_ALU_SerZulSeite::T_ALU_SerZulSeite(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ALU_SerZulArt& art)
    : T_Pac_Basis(runMode, parent), m_art(art) {}

// Without a use case or model the page stays without a view, and m_viewZ is set only after a
// successful install. The menu is attached to m_liste, which Create fills, so it comes last.
template <class View, class Ctrl> void T_ALU_SerZulSeite::Build() {
    T_Uc_ALU_SerieZulProfile* uc = ZulUc();
    T_Pac_Model_ALU_SerieZulProfile* model = uc ? uc->GetModel() : nullptr;
    if (!model) return;
    auto* view = new View(this, model, GetBaseWidgetForMyView(this), m_art);
    if (!InstallViewAndCtrl(view, new Ctrl(uc, model, view, this))) return;
    m_viewZ = view;
    view->CreatePacCommands();
    view->CreateMenuAndToolBar();
}

// Ties a page class to its table entry by index. A wrong index would still compile, but the page
// would then list and write another usage.
#define PX_ALU_SERZUL_PAGE(Name, index)                                                       \
    Name::Name(T_PacRunMode* runMode, T_Pac_Basis* parent) : T_ALU_SerZulSeite(runMode, parent, kArten[index]) { \
        Build<View, Ctrl>();                                                                  \
    }
PX_ALU_SERZUL_PAGE(T_Pac_ALU_SerZulHauptProfilAufdop, 0)
PX_ALU_SERZUL_PAGE(T_Pac_ALU_SerZulHauptProfilRahmen, 1)
PX_ALU_SERZUL_PAGE(T_Pac_ALU_SerZulHauptProfilKonter, 2)
PX_ALU_SERZUL_PAGE(T_Pac_ALU_SerZulHauptProfilFluegel, 3)
PX_ALU_SERZUL_PAGE(T_Pac_ALU_SerZulHauptProfilVerbund, 4)
PX_ALU_SERZUL_PAGE(T_Pac_ALU_SerZulHauptProfilEinleger, 5)
PX_ALU_SERZUL_PAGE(T_Pac_ALU_SerZulHauptProfilKoppel, 6)
PX_ALU_SERZUL_PAGE(T_Pac_ALU_SerZulHauptProfilKaempfer, 7)
PX_ALU_SERZUL_PAGE(T_Pac_ALU_SerZulHauptProfilSprossen, 8)
PX_ALU_SERZUL_PAGE(T_Pac_ALU_SerZulHauptProfilSonstiges, 9)
PX_ALU_SERZUL_PAGE(T_Pac_ALU_SerZulZusatzprofile, 10)
#undef PX_ALU_SERZUL_PAGE

Seite::T_Pac_View_ALU_SerZulProfile(T_Pac_Basis* pac, T_Pac_Model_ALU_SerieZulProfile* model, T_WidgetContainer* base,
                                           const T_ALU_SerZulArt& art)
    : T_ALU_ViewBasis(pac, model, base), m_zul(model), m_art(art) {
    // Paired with the removal in the destructor; the model would otherwise notify a view that is
    // gone.
    if (m_zul) m_zul->AddObserver(this);
}

Seite::~T_Pac_View_ALU_SerZulProfile() {
    if (m_zul) m_zul->RemoveObserver(this);
}

// The panel has to be loaded before its buttons and list can be fetched from it. A missing panel
// or list makes the whole view fail, but later methods still check m_liste for themselves.
bool Seite::Create() {
    if (!m_base || !LoadPanel(L"ALU_SERZULAESSIGEPROFILE")) return false;
    T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(ID_AKTIVIEREN), CMD_AKTIVIEREN, true);
    T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(ID_DEAKTIVIEREN), CMD_DEAKTIVIEREN, true);
    m_liste = Get<T_ListView>(ID_LISTE);
    if (!m_liste || !T_ALU_ViewBasis::Create()) return false;
    // ZulaessigBearbeiten works on the whole selection, so several profiles can be switched in one
    // go.
    m_liste->SetMultiSelect(true);
    // A double click switches every selected row.
    m_liste->SetDoubleClickOnSelection(true);
    // Every change is written at once: nothing here waits to be saved.
    EnableContentChangeReports(false);
    return true;
}

void Seite::CreateMenuAndToolBar() {
    ALU_Kontextmenue(m_liste, {CMD_AKTIVIEREN, CMD_DEAKTIVIEREN});
}

// COL_AKTIV must keep pointing at the active column set up here, since ListeUpdaten writes its
// text there. Only the width of the designation differs between pages: 235 on the tabs, 245 for
// the additional profiles.
void Seite::InitEnumData() {
    if (!m_liste || !m_zul || !GetCtrl()) return;
    m_liste->SetColumns({{Text(L"TST_Profil"), 100}, {Text(L"TST_Breite"), 55, true}, {Text(L"TST_Einheit"), 70},
                         {Text(L"TST_Bezeichnung"), m_art.breiteBezeichnung}, {Text(L"TST_Aktiv"), 50}});
    // Kept for AktivPassivSetzen, which returns one of the two as the new cell text.
    m_inaktivText = T_TSTFormatFactory::GibAktivText(0);
    m_aktivText = T_TSTFormatFactory::GibAktivText(1);
}

void Seite::RegisterEvents() {
    Listen(m_liste, EVT_NOTIFY, EVC_LIST, [this](T_Event& e) {
        // A double click on a row of a list that takes input toggles the selected rows.
        if (e.key != EVC_LIST_DBLCLICK || !m_liste->IsEnabled() || e.row < 0 || e.row >= m_liste->GetRowCount()) return;
        // The clicked row only has to be valid; what gets toggled is the selection. This path does
        // not pass through UpdateCommand, which is why ZulaessigBearbeiten checks for exclusive
        // use itself.
        ZulaessigBearbeiten(UMSCHALTEN);
        e.SetProcessed();
    });
}

// A page reacts only to a message carrying its own code, or to the collective one if it is a main
// profile page. The code SerZulHauptProfilRahmen thus reloads the frame page alone, while
// kAlleHauptprofile reloads all ten tabs and leaves the additional profiles as they are.
void Seite::Update(T_Observable* source, IMvcMsg* msg) {
    if (source != m_zul || !msg) return;
    if (!msg->Find(m_art.code) && !(m_art.alleHauptprofile && msg->Find(ALU_SerZul::kAlleHauptprofile))) return;
    // The list query is given only profile type and usage, so the active profile group and series
    // have to be in the model before ListeFuellen runs.
    m_zul->SetProfilGrID(m_zul->GetAktiveProfilgruppe());
    m_zul->SetSerienID(m_zul->GetAktiveSerienID());
    m_zul->SetSerienBez(m_zul->GetAktiveSerie());
    T_WaitIndicator warten(0);
    ListeFuellen();
    // Comes after the filling because it selects the first row of the new list.
    Refresh();
}

void Seite::ListeFuellen() {
    if (!m_liste || !m_zul) return;
    T_ListItemList rows;
    m_zul->GibDynamicListeSerieZulProfile(rows, m_art.profilArt, m_art.verwendung, true);
    // An error is reported but does not stop the filling: the rows delivered, even none, replace
    // the old ones, so no profiles of a previous series stay visible.
    if (m_zul->GetErrors().HasErrors()) ShowErrors(m_zul->GetErrors());
    m_liste->SetRows(std::move(rows));
    m_liste->SortByColumn(0, true);
}

void Seite::Refresh() {
    if (!m_liste || !m_zul || !GetCtrl()) return;
    if (auto* e = Get<T_Edit>(ID_SERIE)) e->SetText(m_zul->GetSerienBez());
    if (auto* e = Get<T_Edit>(ID_SERIE_BEZ)) e->SetText(m_zul->GetSerienLangBez());
    // Every refresh puts the selection back on the first row; whatever the user had selected is
    // dropped.
    m_liste->SetSelection({0});
}

// Each entry is written separately. If the third of five is refused, the first two stay changed,
// the third is shown as the model has it, and the last two are not touched.
void Seite::ZulaessigBearbeiten(int modus) {
    if (!m_liste || !Exklusiv()) return;
    // By key: a changed row may move to another place in a sorted list.
    std::vector<T_ID> ids;
    for (int row : m_liste->GetSelection()) ids.push_back(m_liste->GetRow(row).data.GetKIDData());
    for (const T_ID& id : ids) {
        T_LStringW text;
        bool ok = AktivPassivSetzen(id, modus, text);
        // Runs before the result is checked, so that a refused row also shows its actual state.
        ListeUpdaten(id, text);
        if (!ok) {
            // The rest would be refused alike: the user is told once.
            ShowErrors(m_zul->GetErrors());
            break;
        }
    }
}

// The model holds one entry at a time, so the entry must be loaded before its active value is read
// or set. If loading fails, the text comes back empty and ListeUpdaten leaves the cell alone.
bool Seite::AktivPassivSetzen(const T_ID& id, int modus, T_LStringW& text) {
    const int verwendung = m_art.verwendung;
    if (!m_zul->GetSerieZulProfile(id)) {
        text.clear();
        return false;
    }
    const int jetzt = m_zul->GetAktiv(verwendung);
    // Toggling goes by the entry's own value: 1 becomes 0, anything else becomes 1. A selection
    // with the values 1 and 0 therefore ends as 0 and 1, not as one common state.
    const int neu = modus == AKTIVIEREN ? 1 : modus == DEAKTIVIEREN ? 0 : (jetzt == 1 ? 0 : 1);
    m_zul->SetAktiv(neu, verwendung);
    // Written also when the value stays: the user asked for it.
    bool ok = m_zul->UpdateSerieZulProfile(id);
    // A refused write leaves the model on what is stored.
    text = m_zul->GetAktiv(verwendung) == 1 ? m_aktivText : m_inaktivText;
    return ok;
}

void Seite::ListeUpdaten(const T_ID& id, const T_LStringW& text) {
    int row = m_liste ? m_liste->FindRowById(id) : -1;
    if (row < 0 || text.empty()) return;
    // The row index holds only until the list is sorted, so the text goes in first.
    m_liste->SetCellText(row, COL_AKTIV, text);
    // The row keeps its place in the current order; the selection follows its rows.
    m_liste->SortItems(m_liste->GetSortInfo());
}

// Both commands stay disabled without a list or exclusive use. Otherwise the helper decides, given
// the list and its active column.
void Seite::UpdateCommand(int id, bool& handled, bool& enabled) {
    handled = enabled = false;
    if ((id != CMD_AKTIVIEREN && id != CMD_DEAKTIVIEREN) || !m_liste || !Exklusiv()) return;
    UpdateCommandAktivPassiv_ohneKonSicherheit(id, handled, enabled, *m_liste, COL_AKTIV);
}

void Seite::LoadUserData() {
    // Each page has its own layout key, so column changes on one tab do not affect the others.
    if (m_liste) LoadListLayout(m_art.layout, *m_liste);
}

void Seite::SaveUserData() {
    if (m_liste) SaveListLayout(m_art.layout, *m_liste);
}

void Seite::SetFocusOnPacWidget() {
    if (m_liste) m_liste->SetFocus();
}

// The two commands set a fixed state for all selected rows; toggling is reached only by double
// click. The command counts as handled even when there is no page to act on.
void SeiteCtrl::DispatchCommand(int id, bool& handled, bool flag) {
    (void)flag;
    if (id == Seite::CMD_AKTIVIEREN || id == Seite::CMD_DEAKTIVIEREN) {
        if (m_seite) m_seite->ZulaessigBearbeiten(id == Seite::CMD_AKTIVIEREN ? Seite::AKTIVIEREN : Seite::DEAKTIVIEREN);
        handled = true;
    }
}

// Changes are already stored when they are made, so rejecting undoes nothing and only refreshes
// the model.
bool SeiteCtrl::RejectData() {
    if (IsInValid()) return false;
    m_zul->RefreshData();
    return true;
}

// ======== the tab container

T_Pac_ALU_SerieZulHauptProfile::T_Pac_ALU_SerieZulHauptProfile(T_PacRunMode* runMode, T_Pac_Basis* parent)
    : T_Pac_Basis(runMode, parent) {
    // The container has its own use case and model, separate from the one the pages share;
    // TabView::Update links the two.
    auto* uc = TGetUcServer().Get<T_Uc_ALU_SerieZulHauptProfile>(L"T_Uc_ALU_SerieZulHauptProfile");
    T_Pac_Model_ALU_SerieZulHauptProfile* model = uc ? uc->GetModel() : nullptr;
    if (!model) return;
    auto* view = new TabView(this, model, GetBaseWidgetForMyView(this));
    if (InstallViewAndCtrl(view, new T_Pac_Ctrl_ALU_SerieZulHauptProfile(uc, model, view, this))) m_viewT = view;
}

// The order here does not decide which tab a page belongs to; GetPacBaseWidget assigns the panel
// by class name. The additional profiles are not among these pages.
bool T_Pac_ALU_SerieZulHauptProfile::InitSubPacs() {
    AddSubPac(new T_Pac_ALU_SerZulHauptProfilAufdop(new T_PacRunAsSubPac, this));
    AddSubPac(new T_Pac_ALU_SerZulHauptProfilRahmen(new T_PacRunAsSubPac, this));
    AddSubPac(new T_Pac_ALU_SerZulHauptProfilKonter(new T_PacRunAsSubPac, this));
    AddSubPac(new T_Pac_ALU_SerZulHauptProfilFluegel(new T_PacRunAsSubPac, this));
    AddSubPac(new T_Pac_ALU_SerZulHauptProfilVerbund(new T_PacRunAsSubPac, this));
    AddSubPac(new T_Pac_ALU_SerZulHauptProfilEinleger(new T_PacRunAsSubPac, this));
    AddSubPac(new T_Pac_ALU_SerZulHauptProfilKoppel(new T_PacRunAsSubPac, this));
    AddSubPac(new T_Pac_ALU_SerZulHauptProfilKaempfer(new T_PacRunAsSubPac, this));
    AddSubPac(new T_Pac_ALU_SerZulHauptProfilSprossen(new T_PacRunAsSubPac, this));
    AddSubPac(new T_Pac_ALU_SerZulHauptProfilSonstiges(new T_PacRunAsSubPac, this));
    return true;
}

// Gives a page the panel it is to be built in. For T_Pac_ALU_SerZulHauptProfilKonter, entry 2
// matches, so tab 3 is asked for and the panel 1001300 comes back. A class that is not a tab gets
// null, as does any class while the view is not installed.
T_WidgetContainer* T_Pac_ALU_SerieZulHauptProfile::GetPacBaseWidget(const T_LStringW& className) {
    if (!m_viewT) return nullptr;
    for (int i = 0; i < kTabs; ++i)
        if (className == kArten[i].klasse) return m_viewT->GetTabBaseWidget(i + 1);
    return nullptr;
}

TabView::T_Pac_View_ALU_SerieZulHauptProfile(T_Pac_Basis* pac, T_Pac_Model_ALU_SerieZulHauptProfile* model, T_WidgetContainer* base)
    : T_ALU_ViewBasis(pac, model, base), m_haupt(model) {
    if (m_haupt) m_haupt->AddObserver(this);
}

TabView::~T_Pac_View_ALU_SerieZulHauptProfile() {
    if (m_haupt) m_haupt->RemoveObserver(this);
}

bool TabView::Create() {
    if (!m_base) return false;
    auto grid = std::make_unique<T_GridLayout>(1, 1);
    T_TUIFactory& factory = TGetTUIFactory();
    T_TabContainer* tabs = factory.CreateTabContainer(m_base, ID_TABS);
    tabs->SetVisible(true);
    // The panels take their ids from the table, and GetTabBaseWidget finds them again by these
    // ids.
    for (int i = 0; i < kTabs; ++i) tabs->AddTab(factory.CreatePanel(tabs, kArten[i].tabSeite), Text(kArten[i].tabText));
    grid->AddWidget(tabs, 0, 0, 1, 1);
    m_base->SetLayout(std::move(grid));
    m_base->SetVisible(false);
    tabs->SetActiveTab(1);
    // The active tab must be set before this loop, which leaves only its page visible.
    for (int i = 1; i <= tabs->GetTabCount(); ++i) tabs->GetPage(i)->SetVisible(i == tabs->GetActiveTab());
    return T_ALU_ViewBasis::Create();
}

// Tabs count from 1 and the table from 0, hence the subtraction; 0 or 11 gives null.
T_WidgetContainer* TabView::GetTabBaseWidget(int tab) const {
    T_TabContainer* tabs = GetTabContainer();
    if (!tabs || tab < 1 || tab > kTabs) return nullptr;
    return dynamic_cast<T_WidgetContainer*>(tabs->FindById(kArten[tab - 1].tabSeite));
}

void TabView::RegisterEvents() {
    T_TabContainer* tabs = GetTabContainer();
    if (!tabs) return;
    // The source is compared so that only a change of this container counts, not one reported by a
    // widget inside a page.
    Listen(tabs, EVT_NOTIFY, EV_TABCHANGE, [this, tabs](T_Event& e) {
        if (e.GetSource() == tabs) OnNotifyTabChanged(e);
    });
    Listen(tabs, EVT_REQUEST, EV_TABCHANGE, [this, tabs](T_Event& e) {
        if (e.GetSource() == tabs) OnRequestTabChanged(e);
    });
    Listen(m_base, EVT_REQUEST, EVC_TABCHANGE, [this](T_Event& e) { OnEventTabChange(e); });
    Listen(m_base, EVT_NOTIFY, EVC_TABCHANGE, [this](T_Event& e) { OnEventTabChange(e); });
}

// Passes a tab change that arrives at the base widget on to the page in front. The event counts as
// processed even if there is no such page, and one sent by that page itself is not returned to it.
void TabView::OnEventTabChange(T_Event& e) {
    // What this view hands on comes back up from the page: it is not handed on again.
    if (m_weiter) return;
    e.SetProcessed();
    T_TabContainer* tabs = GetTabContainer();
    T_Widget* page = tabs ? tabs->GetPage(tabs->GetActiveTab()) : nullptr;
    if (!page || e.GetSource() == page) return;
    m_weiter = true;
    if (e.IsRequest()) {
        T_RequestEvent ask(page, EVC_TABCHANGE);
        page->HandleEvent(ask);
        // The page is asked with an event of its own, so its refusal has to be carried over to the
        // original request, or the outer change would go ahead.
        if (ask.IsEventBlocked()) static_cast<T_RequestEvent&>(e).BlockEvent();
    } else {
        T_NotifyEvent tell(page, EVC_TABCHANGE);
        page->HandleEvent(tell);
    }
    m_weiter = false;
}

void TabView::OnNotifyTabChanged(T_Event& e) {
    e.SetProcessed();
    SwitchTabViewTo(T_TabNotifyInfo(e).GetPageNbr());
}

// Makes the page in front load its list: tab 3 reports the code SerZulHauptProfilKonter, and only
// the page with that code responds. The other lists are not queried on this change.
void TabView::SwitchTabViewTo(int tab) {
    T_Pac_Model_ALU_SerieZulProfile* model = ZulModel();
    if (!model) return;
    model->SetChanged(tab >= 1 && tab <= kTabs ? T_LStringW(kArten[tab - 1].code) : T_LStringW());
}

// The pages do not observe the container's model, so its collective message is repeated on theirs,
// where all ten reload. A notification without a message only redraws this view, and other
// messages are ignored.
void TabView::Update(T_Observable* source, IMvcMsg* msg) {
    if (source == m_haupt && !msg) Redraw(false);
    if (source != m_haupt || !msg || !msg->Find(ALU_SerZul::kAlleHauptprofile)) return;
    if (T_Pac_Model_ALU_SerieZulProfile* model = ZulModel()) model->SetChanged(ALU_SerZul::kAlleHauptprofile);
}

bool T_Pac_Ctrl_ALU_SerieZulHauptProfile::RejectData() {
    if (!m_uc || !m_view || !m_model) return false;
    m_model->RefreshData();
    return true;
}

// True only if the reload itself succeeds; a missing use case, view or model counts as failure.
bool T_Pac_Ctrl_ALU_SerieZulHauptProfile::RefreshData() { return m_uc && m_view && m_model && m_model->ReloadData(); }

T_Pac_Basis* ALU_CreateSerieZulHauptProfile(T_PacRunMode* runMode, T_Pac_Basis* parent) {
    return new T_Pac_ALU_SerieZulHauptProfile(runMode, parent);
}
// This page is created directly under the given parent, without the tab container, although it
// shares its page class and model with the tabs.
T_Pac_Basis* ALU_CreateSerZulZusatzprofile(T_PacRunMode* runMode, T_Pac_Basis* parent) {
    return new T_Pac_ALU_SerZulZusatzprofile(runMode, parent);
}
