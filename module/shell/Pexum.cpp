/*
 * Sets up the module's main component and its window. The constructor registers the use cases,
 * fetches the main one with its model and builds view and controller from them; then it prepares
 * the database tables. The view puts a bar with twelve tabs into the host's main panel and a stack
 * of panels into its own base widget, and GetPacBaseWidget hands these places out by class name. A
 * tab change is first put to the active page, which may block it, and then reported to the page;
 * the main model gets a message saying which kind of tab is active.
 */
#include "module/shell/Pexum.h"
#include "module/shell/Children.h"
#include "module/shell/LibraryProxies.h"
#include "platform/business/common/MultilanguageRTF.h"
#include "platform/business/common/StubUseCases.h"
#include "platform/business/choosers/Hersteller.h"
#include "platform/business/connectors/EckVbTexte.h"
#include "platform/business/glazing/Verglasung.h"
#include "platform/business/processing/BearbeitungsSystem.h"
#include "platform/business/systems/Falzkennzeichen.h"
#include "platform/data/BoFactory.h"
#include "platform/data/SchemaRegistry.h"
#include "platform/data/SqliteWorkSpace.h"
#include "platform/data/WorkSpace.h"
#include "platform/framework/Host.h"
#include "platform/framework/Settings.h"
#include "platform/kit/TabSeite.h"
#include "platform/settings/UserSettings.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"

// ---- agent

T_Pac_ALU_Pexum::T_Pac_ALU_Pexum(T_PacRunMode* runMode, T_Pac_Basis* parent) : T_Pac_ProfBasis(runMode, parent) {
    // The lookup by name in the next line relies on this registration, so it has to come first.
    RegisterUseCase();
    m_uc = TGetUcServer().Get<T_Uc_ALU_Pexum>(L"T_Uc_ALU_Pexum");
    m_model = m_uc ? m_uc->GetModel() : nullptr;
    // Without use case or model no view is built, yet the rest of the constructor still runs.
    // IsInValid then reports true.
    if (m_uc && m_model) {
        m_viewPexum = new T_Pac_View_ALU_Pexum(this, m_model, GetBaseWidgetForMyView(this));
        m_ctrlPexum = new T_Pac_Ctrl_ALU_Pexum(m_uc, m_model, m_viewPexum, this);
        if (!InstallViewAndCtrl(m_viewPexum, m_ctrlPexum)) {
            // A refused installation ends in the same state as a missing use case: the typed
            // pointers are cleared along with the base class's holders, so IsInValid reports it
            // and the null checks in the other methods apply.
            m_viewPexum = nullptr;
            m_ctrlPexum = nullptr;
            m_view.reset();
            m_ctrl.reset();
        } else {
            // The menu and tool bar look the commands up: they are registered first.
            m_viewPexum->CreatePacCommands();
            m_viewPexum->CreateMenuAndToolBar();
            m_viewPexum->LoadUserData();
        }
    }
    // Reads the languages from m_model at its end, so it stands after the model lookup. It runs
    // even when the view could not be installed.
    RegistriereDbTabellen();
    // The glazing-table tree stands below the shell: it reaches the database tools through this.
    ALU_SetVerglTabUebernahme(&ALU_VerglasungstabelleUebernehmen);
    if (auto* fsp = TGetUcServer().Get<T_Uc_ALU_FSP>(L"T_Uc_ALU_FSP"))
        T_TSTUserSettings::GetUserSettings().SetBenutzerberechtigung(fsp->GetUserAccess());
    ALU_RegisterPixmapPictureSource();
}

T_Pac_ALU_Pexum::~T_Pac_ALU_Pexum() = default;

void T_Pac_ALU_Pexum::RegisterUseCase() {
    IWorkSpace* ws = TGetProfApplication().GetWorkSpace();
    T_UcServer& server = TGetUcServer();
// Each entry of the list file becomes one registration: PX_USECASE(T_Uc_ALU_Pexum) would register
// that class under its static name, with its Create function and the shared workspace. A new use
// case needs an entry in the list, not a change here.
#define PX_USECASE(Name) server.RegisterUseCase(Name::StaticClassName(), &Name::Create, ws);
#include "module/shell/UseCaseList.def"
#undef PX_USECASE
}

// Brings the tables up to date and then sets the available languages. If the schema has no work
// pending, the factory registers directly; otherwise the upkeep runs first under the progress
// dialog and the factory follows. The languages are set even without a workspace.
void T_Pac_ALU_Pexum::RegistriereDbTabellen() {
    if (IWorkSpace* ws = TGetProfApplication().GetWorkSpace()) {
        T_Error err;
        bool ok = false;
        // A file another tool filled (a million rows to fold and date) takes long here, before
        // any window: the work runs under a progress dialog, not behind a window that never comes.
        // A file found complete is not read a second time by the registration.
        if (!T_SchemaRegistry::HasWork(*ws, AllTableDefs())) {
            ok = T_ALUBoFactory::GetBoFactory().RegistriereDbTabellen(*ws, err, true);
        } else {
            // The upkeep writes through a connection of its own: the window, refreshed while the
            // dialog waits, reads what was committed through the workspace instead of waiting
            // behind the upkeep's statements (and the dialog with it).
            auto* sqlite = dynamic_cast<T_SqliteWorkSpace*>(ws);
            T_ProgressData data;
            data.title = TGetResource().GetText(L"TST_DB_WIRD_AUFBEREITET");
            // The work captures err, ok, ws and sqlite by reference, so RunProgress must not
            // return before the work has ended.
            data.work = [&] {
                // Three cases: a workspace that is not SQLite is used directly, an opened second
                // connection is used in its place, and a failed open leaves ok false without
                // touching the tables.
                std::unique_ptr<T_SqliteWorkSpace> own = sqlite ? T_SqliteWorkSpace::Open(ws->GetPath(), err) : nullptr;
                ok = (!sqlite || own) && T_SchemaRegistry::RegisterTables(own ? *own : *ws, AllTableDefs(), err);
            };
            T_ModalDriver::Active().RunProgress(data);
            // The factory still has to register on the workspace the module itself uses, but only
            // after the upkeep succeeded; a failure before that keeps its own errors in err.
            ok = ok && T_ALUBoFactory::GetBoFactory().RegistriereDbTabellen(*ws, err);
        }
        if (!ok) ShowErrors(err);
    }
    T_LStringW defaultCode, defaultName;
    T_String_Array codes, names;
    // Without a model both arrays stay empty and are passed on like that.
    if (m_model) m_model->GetSprachenFromMandantLng(defaultCode, defaultName, codes, names);
    T_MultilanguageRTF::SetAvailableLanguages(codes, names);
}

bool T_Pac_ALU_Pexum::IsInValid() const { return !m_uc || !m_viewPexum || !m_ctrlPexum || !m_model; }

bool T_Pac_ALU_Pexum::InitSubPacs() {
    for (const T_ALU_ChildRow& row : ALU_ChildTable()) {
        if (!row.create) continue;
        // The cast gives both branches of the conditional one common pointer type; two unrelated
        // derived pointers would not compile.
        T_PacRunMode* mode = row.mode == T_ALU_ChildRow::Mode::MainPac ? static_cast<T_PacRunMode*>(new T_PacRunAsMainPac)
                                                                        : new T_PacRunAsSubPac;
        AddSubPac(row.create(mode, this));
    }
    return true;
}

// Finds the widget a child component is placed in. The selection tree has a fixed place on tab 1;
// other classes go through the child table, to a page of the tab container for the left area and
// to a panel otherwise. An unknown class or a missing view gives nullptr.
T_WidgetContainer* T_Pac_ALU_Pexum::GetPacBaseWidget(const T_LStringW& className) {
    if (!m_viewPexum) return nullptr;
    if (className == L"T_Pac_ALU_AuswahlBaum") return m_viewPexum->GetTabBaseWidget(1);
    const T_ALU_ChildRow* row = ALU_FindChild(className);
    if (!row) return nullptr;
    if (row->area == T_ALU_ChildRow::Area::Left) {
        T_TabContainer* tabs = m_viewPexum->GetTabContainer();
        return tabs ? dynamic_cast<T_WidgetContainer*>(tabs->FindById(row->containerId)) : nullptr;
    }
    return m_viewPexum->GetPanel(row->containerId);
}

bool T_Pac_ALU_Pexum::Start() {
    T_Pac_ProfBasis::Start();
    if (m_viewPexum) m_viewPexum->Refresh();
    return true;
}

// Without a controller these three hooks answer true, which is also what the controller's own
// versions return.
bool T_Pac_ALU_Pexum::DoStartCommands() { return m_ctrlPexum ? m_ctrlPexum->DoStartCommands() : true; }
bool T_Pac_ALU_Pexum::DoBeforeShowMainPanel() { return m_ctrlPexum ? m_ctrlPexum->DoBeforeShowMainPanel() : true; }
bool T_Pac_ALU_Pexum::DoAfterShowMainPanel() { return m_ctrlPexum ? m_ctrlPexum->DoAfterShowMainPanel() : true; }

// ---- controller

bool T_Pac_Ctrl_ALU_Pexum::DoBeforeShowMainPanel() {
    // The trailing blank belongs to the message text: an observer comparing the whole string has
    // to include it.
    m_mainModel->SetChanged(new IMvcMsg(L"ERSTELLEBAUM "));
    return true;
}

bool T_Pac_Ctrl_ALU_Pexum::DoAfterShowMainPanel() {
    m_mainModel->SetChanged(new IMvcMsg(TGetResource().GetText(L"TST_MSG_SETFOCUS")));
    return true;
}

// ---- view

namespace {
// Creation order of the pages, while kTabPages gives the tab order; they differ in the first two
// entries, so tab 1 shows page 2150 although 2200 is created first. Both must hold the same ids,
// because each tab looks up its page by id, and the loops below rely on twelve entries.
const int kLeftPages[] = {2200, 2150, 2250, 2300, 2350, 2400, 2450, 2550, 2600, 2650, 2700, 2750};
const int kTabPages[] = {2150, 2200, 2250, 2300, 2350, 2400, 2450, 2550, 2600, 2650, 2700, 2750};
}

T_Pac_View_ALU_Pexum::T_Pac_View_ALU_Pexum(T_Pac_ALU_Pexum* pac, T_Pac_Model_ALU_Pexum* model, T_WidgetContainer* base)
    : T_Prof_View_Basis(pac, model, base), m_mainModel(model) {}

T_Pac_View_ALU_Pexum::~T_Pac_View_ALU_Pexum() {
    // The navigation bar lives on the host's window, which outlives the module: take it along.
    UnRegisterEvents();
    // Both pointers are still null if Create gave up early for want of a base widget.
    if (m_navigation) TGetMainPanel()->RemoveChild(m_navigation);
    if (m_scroll && m_base) m_base->RemoveChild(m_scroll);
}

bool T_Pac_View_ALU_Pexum::Create() {
    if (!m_base) return false;
    m_scroll = m_base->AddChild(std::make_unique<T_ScrollablePanel>(m_base, ID_SCROLLPANEL));
    T_WidgetContainer* mainPanel = TGetMainPanel();
    m_navigation = mainPanel->AddChild(std::make_unique<T_OutlookBar>(mainPanel, ID_NAVIGATION));
    m_navigation->SetName(L"Navigation");
    TabContainerLinksAnlegen(m_navigation);
    PanelRechtsAnlegen(m_scroll);
    CreateStatusbar(10, mainPanel);
    TGetMainWindow().SetTitle(L"[" + TGetSettings().GetMandant() + L"] - " + TGetResource().GetText(L"ALU_STAMMDATEN_ORBALT") +
                              L" - [" + TGetProfApplication().GetUserName() + L"]");
    return true;
}

// Creates the pages first and then wraps them as tabs in the order of kTabPages. At the start just
// tab 1 is shown; tabs 2 to 12 are prepared but hidden.
void T_Pac_View_ALU_Pexum::TabContainerLinksAnlegen(T_WidgetContainer* navigation) {
    auto* tabs = navigation->AddChild(std::make_unique<T_OutlookTabContainer>(navigation, ID_TABCONTAINER));
    tabs->SetVisible(true);
    for (int id : kLeftPages) tabs->AddChild(std::make_unique<T_Panel>(tabs, id));
    auto pictures = std::make_unique<T_PictureList>(16, 16, 2);
    // The picture indexes are taken before the list is moved into the container, since the local
    // pointer is empty afterwards.
    int treePicture = pictures->Load(L"GP_EXP_TREE");
    int sheetPicture = pictures->Load(L"GP_SHEET1");
    tabs->SetPictureList(std::move(pictures));
    T_LStringW details = TGetResource().GetText(L"TST_DETAILS");
    T_LStringW folder = TGetResource().GetText(L"TST_ORDNER");
    for (int i = 0; i < 12; ++i)
        tabs->AddTab(tabs->FindById(kTabPages[i]), i == 0 ? folder : details, i == 0 ? treePicture : sheetPicture);
    for (int tab = 2; tab <= 12; ++tab) tabs->HideTab(tab);
    tabs->SetActiveTab(1);
    // Hiding a tab and hiding its page are separate steps here, so the page visibility is set to
    // match the active tab. Tab numbers start at 1, while the array index above starts at 0.
    for (int tab = 1; tab <= 12; ++tab)
        if (T_Widget* page = tabs->GetPage(tab)) page->SetVisible(tab == 1);
    navigation->SetVisible(true);
}

namespace {
// The 2 by 2 grid both right-hand containers use: everything in cell (0, 0).
std::unique_ptr<T_GridLayout> RightHandGrid() {
    // Built anew for each call, because SetLayout takes the grid over by move and two containers
    // cannot share one.
    auto grid = std::make_unique<T_GridLayout>(2, 2);
    grid->SetColumn(0, 0, 0);
    grid->SetColumn(1, 0, 1);
    grid->SetRow(0, 0, 0);
    grid->SetRow(1, 0, 2);
    return grid;
}
}  // namespace

void T_Pac_View_ALU_Pexum::PanelRechtsAnlegen(T_WidgetContainer* scroll) {
    auto grid = RightHandGrid();
    for (int id : ALU_RightPanelIds()) {
        T_Panel* p = scroll->AddChild(std::make_unique<T_Panel>(scroll, id));
        // The panels all go into the same cell and so lie on top of each other; which one is seen
        // is a matter of their visibility.
        grid->Add(p, 0, 0, 1, 1);
    }
    T_Panel* bitmap = scroll->AddChild(std::make_unique<T_Panel>(scroll, ID_USERBITMAP));
    grid->Add(bitmap, 0, 0, 1, 1);
    PanelUserBitmap_Anlegen(bitmap);
    scroll->SetLayout(std::move(grid));
    scroll->SetVisible(true);
}

void T_Pac_View_ALU_Pexum::PanelUserBitmap_Anlegen(T_WidgetContainer* panel) {
    auto grid = RightHandGrid();
    T_PictureViewer* viewer = TGetTUIFactory().CreatePictureViewer(panel, ID_PICTUREVIEWER);
    T_DrawOptions options;
    options.SetStretchMode(2);
    viewer->SetDrawOptions(options);
    viewer->SetVisible(true);
    grid->AddWidget(viewer, 0, 0, 1, 1);
    panel->SetLayout(std::move(grid));
}

// Looks the container up by its id on every call, so nothing has to be kept in step with the bar;
// before Create it gives nullptr.
T_TabContainer* T_Pac_View_ALU_Pexum::GetTabContainer() const {
    return m_navigation ? dynamic_cast<T_TabContainer*>(m_navigation->FindById(ID_TABCONTAINER)) : nullptr;
}

// Tab numbers count from 1: tab 1 reads index 0 and gives page 2150, tab 12 reads index 11 and
// gives page 2750, and 0 or 13 give nullptr.
T_WidgetContainer* T_Pac_View_ALU_Pexum::GetTabBaseWidget(int tab) const {
    if (tab < 1 || tab > 12) return nullptr;
    T_TabContainer* tabs = GetTabContainer();
    return tabs ? dynamic_cast<T_WidgetContainer*>(tabs->FindById(kTabPages[tab - 1])) : nullptr;
}

// Needs the container that Create builds; without it nothing is listened to. The handlers capture
// this, so they must be taken off before the view goes, as the destructor does.
void T_Pac_View_ALU_Pexum::RegisterEvents() {
    T_TabContainer* tabs = GetTabContainer();
    if (!tabs) return;
    Listen(tabs, EVT_REQUEST, EV_TABCHANGE, [this](T_Event& e) { OnEventTabChangeRequest(e); });
    Listen(tabs, EVT_NOTIFY, EV_TABCHANGE, [this](T_Event& e) { OnEventTabChange(e); });
    Listen(tabs, EVT_NOTIFY, ID_TABCHANGED, [this](T_Event& e) { OnNotifyTabChanged(e); });
    Listen(tabs, EVT_NOTIFY, EV_HELP, [this](T_Event& e) {
        // The base class holds the controller under its general type, hence the cast. The event
        // counts as processed even when no controller answers.
        if (auto* ctrl = dynamic_cast<T_Pac_Ctrl_ALU_Pexum*>(m_ctrl)) ctrl->OnCmd_ShowHelpContent();
        e.SetProcessed();
    });
}

// Passes the question on to the page in a new request and carries a refusal back to the original
// event, so a page can keep the user on it. Without a page the change is not blocked.
void T_Pac_View_ALU_Pexum::OnEventTabChangeRequest(T_Event& e) {
    T_WidgetContainer* page = ALU_AktiveSeite(*this, e);
    if (!page) return;
    // Raised by the tab container, delivered to the page: the page's own events are ignored.
    T_RequestEvent ask(GetTabContainer(), ID_TABCHANGED);
    page->HandleEvent(ask);
    if (ask.IsEventBlocked())
        if (auto* req = dynamic_cast<T_RequestEvent*>(&e)) req->BlockEvent();
}

// The counterpart after the change: a plain notification, so the page can no longer object.
void T_Pac_View_ALU_Pexum::OnEventTabChange(T_Event& e) {
    T_WidgetContainer* page = ALU_AktiveSeite(*this, e);
    if (!page) return;
    T_NotifyEvent tell(GetTabContainer(), ID_TABCHANGED);
    page->HandleEvent(tell);
}

void T_Pac_View_ALU_Pexum::OnNotifyTabChanged(T_Event& e) {
    T_TabContainer* tabs = GetTabContainer();
    if (!tabs) return;
    T_WidgetContainer* page = GetTabBaseWidget(tabs->GetActiveTab());
    // A notification raised by the active page itself is not a change of tab for the model and is
    // dropped.
    if (!page || e.GetSource() == page) return;
    // Tab 1 sends 500, each of the tabs 2 to 12 sends 510.
    m_mainModel->SetChanged(new IMvcMsg(tabs->GetActiveTab() == 1 ? L"500" : L"510"));
}
