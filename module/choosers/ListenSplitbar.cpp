/*
 * Joins a search half and a list half in one dialog; the two exchange data only through the model
 * of T_Uc_ALU_Listen. The search button's command reaches Suchen, which puts the pattern on the
 * model and announces "SUCH" to the model's observers. Focus takes the opposite way: the dialog
 * view announces "IF" and the search view answers. The dialog view has to be installed before
 * InitSubPacs runs, since GetPacBaseWidget has no panel to offer without it.
 */
#include "module/choosers/ListenSplitbar.h"
#include "module/choosers/ChooserSupport.h"
#include "platform/kit/Module.h"
#include "platform/framework/Host.h"

// ---- search component

T_Pac_ALU_ListenQuery::T_Pac_ALU_ListenQuery(T_PacRunMode* runMode, T_Pac_Basis* parent) : T_Pac_Basis(runMode, parent) {
    m_uc = TGetUcServer().Get<T_Uc_ALU_Listen>(L"T_Uc_ALU_Listen");
    m_model = m_uc ? m_uc->GetModel() : nullptr;
    if (!m_model) return;
    m_viewQ = new T_Pac_View_ALU_ListenQuery(m_model, GetBaseWidgetForMyView(this), this);
    // CreatePacCommands looks up the button in the panel that Create loads, so it runs only after
    // a successful install. After a failed one the pointer goes back to null, and GetView does not
    // hand out a view that was never installed.
    if (InstallViewAndCtrl(m_viewQ, new T_Pac_Ctrl_ALU_ListenQuery(m_model, m_viewQ, this))) m_viewQ->CreatePacCommands();
    else m_viewQ = nullptr;
}

T_Pac_View_ALU_ListenQuery::T_Pac_View_ALU_ListenQuery(T_Pac_Model_ALU_Listen* model, T_WidgetContainer* base, T_Pac_Basis* pac)
    : T_ALU_ViewBasis(pac, model, base), m_listenModel(model) {
    // Without this registration the "IF" message would not reach Update and the pattern field
    // would not get the focus.
    if (m_listenModel) m_listenModel->AddObserver(this);
}

bool T_Pac_View_ALU_ListenQuery::Create() {
    if (!m_base || !LoadPanel(L"ALU_SUCHMUSTER")) return false;
    EnableContentChangeReports(false);
    return true;
}

void T_Pac_View_ALU_ListenQuery::CreatePacCommands() {
    if (auto* button = Get<T_PushButton>(ID_SUCHEN)) {
        T_TSTCommandFactory::CreatePushButtonCommand(button, CMD_SUCHEN, false);
        button->SetEnabled(true);
    }
}

void T_Pac_View_ALU_ListenQuery::SetFocusOnPacWidget() {
    if (auto* e = Get<T_Edit>(ID_SUCHMUSTER)) e->SetFocus();
}

void T_Pac_View_ALU_ListenQuery::Update(T_Observable* source, IMvcMsg* msg) {
    // "SUCH" and other messages on the same model are passed over; only "IF" moves the focus.
    if (source == m_listenModel && msg && msg->Find(L"IF")) SetFocusOnPacWidget();
}

T_LStringW T_Pac_View_ALU_ListenQuery::GetSuchmuster() const {
    auto* e = Get<T_Edit>(ID_SUCHMUSTER);
    // A field with nothing but blanks gives the same empty pattern as a panel without the field.
    return e ? e->GetText().Trimmed() : T_LStringW();
}

void T_Pac_Ctrl_ALU_ListenQuery::DispatchCommand(int id, bool& handled, bool) {
    if (id != T_Pac_View_ALU_ListenQuery::CMD_SUCHEN) return;
    Suchen();
    handled = true;
}

void T_Pac_Ctrl_ALU_ListenQuery::Suchen() {
    if (!m_viewQ || !m_listenModel) return;
    // The pattern goes in before the message: an observer that reads it on "SUCH" would otherwise
    // still find the previous one.
    m_listenModel->SetSuchmuster(m_viewQ->GetSuchmuster());
    m_listenModel->SetChanged(L"SUCH");
}

// ---- chooser agent

T_ALU_SplitChooser::T_ALU_SplitChooser(T_PacRunMode* runMode, T_Pac_Basis* parent, const wchar_t* liste)
    : T_Pac_Basis(runMode, parent), m_listenName(liste) {
    m_uc = TGetUcServer().Get<T_Uc_ALU_Listen>(L"T_Uc_ALU_Listen");
    // When the use case is missing the model stays null, and Installiere then returns before it
    // builds a view.
    m_model = m_uc ? m_uc->GetModel() : nullptr;
}

// Chooses the panel for a sub-component by its class name. The list's name comes from the derived
// chooser, so the split-bar and the 3D chooser share this lookup; an unknown name gives null.
T_WidgetContainer* T_ALU_SplitChooser::GetPacBaseWidget(const T_LStringW& className) {
    if (!m_view) return nullptr;
    if (className == L"T_Pac_ALU_ListenQuery") return m_view->GetPanel(T_Pac_View_ALU_ListenSplitbar::ID_QUERY);
    if (className == m_listenName) return m_view->GetPanel(T_Pac_View_ALU_ListenSplitbar::ID_LISTE);
    return nullptr;
}

T_Pac_ALU_ListenSplitbar::T_Pac_ALU_ListenSplitbar(T_PacRunMode* runMode, T_Pac_Basis* parent, int filter, int listenart,
                                                   const T_ID& id1, const T_ID& id2, const T_LStringW& text, const bool& aktiv)
    : T_ALU_SplitChooser(runMode, parent, L"T_Pac_ALU_XListen"), m_filter(filter), m_listenart(listenart), m_id1(id1), m_id2(id2),
      m_text(text), m_aktiv(aktiv) {
    Installiere<T_Pac_View_ALU_ListenSplitbar, T_Pac_Ctrl_ALU_ListenSplitbar>();
}

bool T_Pac_ALU_ListenSplitbar::InitSubPacs() {
    AddSubPac(new T_Pac_ALU_ListenQuery(new T_PacRunAsSubPac, this));
    // Until this line m_liste is null: the getters for the chosen row answer empty values and
    // SetHersteller has no effect.
    m_liste = new T_Pac_ALU_XListen(new T_PacRunAsSubPac, this, m_filter, m_listenart, m_id1, m_id2, m_text, m_aktiv);
    if (m_gehalten) m_liste->SetGehalten(*m_gehalten);
    if (m_gehaltenKurzbez) m_liste->SetGehaltenKurzbez(*m_gehaltenKurzbez);
    AddSubPac(m_liste);
    return true;
}

// ---- dialog view (shared with the 3D chooser)

T_Pac_View_ALU_ListenSplitbar::T_Pac_View_ALU_ListenSplitbar(T_Pac_Model_ALU_Listen* model, T_WidgetContainer* base, T_Pac_Basis* pac)
    : T_ALU_ViewBasis(pac, model, base), m_listenModel(model), m_processName(GetModuleProcessName()) {}

// Builds an outer pane with an inner panel and returns the pane, which SetPanes needs. The inner
// panel is found later by panelId, through GetPanel.
T_Panel* T_Pac_View_ALU_ListenSplitbar::Pane(T_SplitBar* bar, int paneId, int panelId) {
    auto* pane = bar->AddChild(std::make_unique<T_Panel>(bar, paneId));
    pane->SetVisible(true);
    auto grid = std::make_unique<T_GridLayout>(2, 2);
    grid->SetColumn(0, 0, 0);
    grid->SetColumn(1, 0, 1);
    grid->SetRow(0, 0, 0);
    grid->SetRow(1, 0, 2);
    auto* panel = pane->AddChild(std::make_unique<T_Panel>(pane, panelId));
    panel->SetVisible(true);
    // The grid has to be filled before the std::move below, which leaves this pointer null.
    grid->Add(panel, 0, 0, 1, 1);
    pane->SetLayout(std::move(grid));
    return pane;
}

bool T_Pac_View_ALU_ListenSplitbar::Create() {
    if (!m_base || !LoadPanel(L"ALU_TECHNART_STARTPANEL")) return false;
    auto* bar = m_base->AddChild(std::make_unique<T_SplitBar>(m_base, ID_SPLITBAR));
    EnableContentChangeReports(false);
    // The list's pane is the bar's first child and the query's the second, with every compiler
    // (both panels use small ids: a search from the dialog meets the list's widgets first).
    T_Panel* right = Pane(bar, ID_RECHTS, ID_LISTE);
    T_Panel* left = Pane(bar, ID_LINKS, ID_QUERY);
    bar->SetPanes(left, right);
    bar->SetVisible(true);
    // A layout that the base widget already has is kept. Otherwise a 4 by 4 grid is made, which
    // the bar fills completely, from cell 0,0 over 4 by 4 cells.
    if (!m_base->GetLayout()) m_base->SetLayout(std::make_unique<T_GridLayout>(4, 4));
    m_base->GetLayout()->Add(bar, 0, 0, 4, 4);
    bar->SetSizes(200, 300);
    return true;
}

void T_Pac_View_ALU_ListenSplitbar::UpdateModelData() {
    if (m_listenModel) m_listenModel->SetChanged(L"300");
}

void T_Pac_View_ALU_ListenSplitbar::SetFocusOnPacWidget() {
    if (m_listenModel) m_listenModel->SetChanged(L"IF");
}

void T_Pac_View_ALU_ListenSplitbar::UpdateCommand(int id, bool& handled, bool& enabled) {
    // The search view declares no UpdateCommand, so the dialog answers for its button. The command
    // is enabled with an empty field too, so an empty pattern can be sent.
    if (id != T_Pac_View_ALU_ListenQuery::CMD_SUCHEN) return;
    handled = true;
    enabled = true;
}

void T_Pac_View_ALU_ListenSplitbar::SaveUserData() {
    auto* window = dynamic_cast<T_DialogWindow*>(m_base);
    if (!window) return;
    // LoadUserData reads the same two keys, so both methods must change together. The 3D chooser's
    // view inherits this method and therefore shares the stored values.
    ALU_Chooser::SaveGeometry(window, L"SPLITLIST_DLG");
    ALU_Chooser::SaveSplit(GetSplitBar(), L"SPLITLIST");
}

void T_Pac_View_ALU_ListenSplitbar::LoadUserData() {
    auto* window = dynamic_cast<T_DialogWindow*>(m_base);
    if (!window) return;
    ALU_Chooser::LoadGeometry(window, L"SPLITLIST_DLG");
    ALU_Chooser::LoadSplit(GetSplitBar(), L"SPLITLIST");
}

// ---- dialog controller

void T_Pac_Ctrl_ALU_ListenSplitbar::DispatchCommand(int id, bool&, bool) {
    if (id == 52510) TGetMainWindow().RequestClose();
}

bool T_Pac_Ctrl_ALU_ListenSplitbar::ValidateData() {
    // The 3D chooser's controller passes false for this flag and gets true here, before the view
    // or the model is looked at.
    if (!m_mussWaehlen) return true;
    return !IsInValid() && !m_listenModel->GetKurzbez().empty();
}

bool T_Pac_Ctrl_ALU_ListenSplitbar::RejectData() {
    if (IsInValid()) return false;
    m_listenModel->RefreshData();
    return true;
}

T_LStringW T_Pac_Ctrl_ALU_ListenSplitbar::GetProcessName() const { return GetModuleProcessName(); }

void T_Pac_Ctrl_ALU_ListenSplitbar::ShowView(bool show) {
    if (m_view && m_view->GetBaseWidget()) m_view->GetBaseWidget()->SetVisible(show);
}
