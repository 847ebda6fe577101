#include "platform/framework/Component.h"
#include "platform/framework/Host.h"
#include "platform/widgets/Resource.h"
#include <algorithm>

namespace {
std::vector<T_Pac_Basis*>& Registry() {
    static std::vector<T_Pac_Basis*> pacs;
    return pacs;
}
std::unique_ptr<T_MainWindow>& MainWindowSlot() {
    static std::unique_ptr<T_MainWindow> w;
    return w;
}
}

T_MainWindow& TGetMainWindow() {
    auto& w = MainWindowSlot();
    if (!w) w = std::make_unique<T_MainWindow>();
    return *w;
}
void TResetMainWindow() { MainWindowSlot() = std::make_unique<T_MainWindow>(); }

T_Pac_Basis::T_Pac_Basis(T_PacRunMode* runMode, T_Pac_Basis* parent) : m_runMode(runMode), m_parent(parent) {
    Registry().push_back(this);
}

T_Pac_Basis::~T_Pac_Basis() {
    while (!m_subPacs.empty()) m_subPacs.pop_back();
    m_ctrl.reset();
    m_view.reset();
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

const std::vector<T_Pac_Basis*>& T_Pac_Basis::AllPacs() { return Registry(); }

T_DialogWindow* T_Pac_Basis::GetDialogWindow() const {
    auto* dlg = dynamic_cast<T_PacRunAsDlg*>(m_runMode.get());
    return dlg ? dlg->GetWindow() : nullptr;
}

T_WidgetContainer* T_Pac_Basis::GetBaseWidgetForMyView(T_Pac_Basis* self) {
    if (!self) return nullptr;
    if (T_DialogWindow* w = self->GetDialogWindow()) return w;
    if (self->m_parent) return self->m_parent->GetPacBaseWidget(self->ClassName());
    return TGetMainWindow().GetClientPanel();
}

T_Pac_Basis* T_Pac_Basis::AddSubPac(T_Pac_Basis* child) {
    m_subPacs.emplace_back(child);
    return child;
}

bool T_Pac_Basis::InstallViewAndCtrl(T_View_Basis* view, T_Ctrl_Basis* ctrl) {
    m_view.reset(view);
    m_ctrl.reset(ctrl);
    if (!m_view) return false;
    m_view->SetCtrl(m_ctrl.get());
    if (!m_view->Create()) return false;
    m_view->InitEnumData();
    m_view->RegisterEvents();
    if (m_ctrl) m_ctrl->Init();
    return true;
}

bool T_Pac_Basis::Start() {
    if (!IsDialog()) {
        bool ok = !m_ctrl || m_ctrl->DoStart();
        for (auto& c : m_subPacs) ok = c->Start() && ok;
        return ok;
    }
    T_DialogWindow* window = GetDialogWindow();
    if (!m_view || !window) return false;
    m_view->LoadUserData();
    m_view->Refresh();
    window->SetHooks(
        [this] {
            m_view->UpdateModelData();
            if (m_ctrl && !m_ctrl->ValidateData()) return false;
            if (m_ctrl && !m_ctrl->SaveData()) return false;
            return true;
        },
        [this] {
            if (m_ctrl) m_ctrl->RejectData();
        });
    window->ResetClose();
    window->SetVisible(true);
    bool confirmed = T_ModalDriver::Active().RunDialog(*window);
    window->SetVisible(false);
    m_view->SaveUserData();
    return confirmed;
}

bool T_Pac_Basis::Stop() {
    bool ok = true;
    for (auto it = m_subPacs.rbegin(); it != m_subPacs.rend(); ++it) ok = (*it)->Stop() && ok;
    if (m_view) m_view->SaveUserData();
    if (m_ctrl) ok = m_ctrl->DoStop() && ok;
    return ok;
}

T_View_Basis::T_View_Basis(T_Pac_Basis* pac, T_Model_Basis* model, T_WidgetContainer* base)
    : m_pac(pac), m_model(model), m_base(base) {}

T_View_Basis::~T_View_Basis() { T_View_Basis::UnRegisterEvents(); }

void T_View_Basis::UnRegisterEvents() {
    for (auto& r : m_registrations)
        if (r.widget) r.widget->RemoveListener(r.token);
    m_registrations.clear();
}

void T_View_Basis::SetPacWidgetAccessState(int state) {
    if (m_base) m_base->SetReadOnly(state == 1);
}

bool T_View_Basis::LoadPanel(const T_LStringW& key) {
    return m_base && TGetResource().LoadPanel(key, *m_base);
}

void T_View_Basis::Listen(T_Widget* w, int type, int id, T_EventHandler h) {
    if (!w) return;
    m_registrations.push_back({w, w->AddListener(type, id, std::move(h))});
}

void T_View_Basis::ForwardTabChanges(T_TabContainer* tabs) {
    if (!tabs) return;
    Listen(tabs, EVT_REQUEST, EV_TABCHANGE, [tabs](T_Event& e) {
        T_Widget* page = tabs->GetPage(tabs->GetActiveTab());
        if (!page) return;
        T_RequestEvent ask(tabs, EVC_TABCHANGE);
        page->HandleEvent(ask);
        if (ask.IsEventBlocked()) static_cast<T_RequestEvent&>(e).BlockEvent();
    });
    Listen(tabs, EVT_NOTIFY, EV_TABCHANGE, [tabs](T_Event&) {
        T_Widget* page = tabs->GetPage(tabs->GetActiveTab());
        if (!page) return;
        T_NotifyEvent tell(tabs, EVC_TABCHANGE);
        page->HandleEvent(tell);
    });
}
