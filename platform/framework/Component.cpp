/*
 * Runs the life of a tree of agents, each with an optional view and controller, and decides
 * whether a view holds unsaved edits. InstallViewAndCtrl comes before Start, which starts the
 * children in place or, for a dialog, fills, shows and runs its window. Listeners on a view's base
 * widget record what its fields show before the first change and compare after each change.
 * SaveChanges and RejectChanges follow the resulting mark down the tree, work through the
 * controller and then clear it. The live agents, the running dialogs and the main window are kept
 * in function-local statics shared by all agents.
 */
#include "platform/framework/Component.h"
#include "platform/widgets/UIFactory.h"
#include "platform/framework/Host.h"
#include "platform/framework/Model.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"
#include <algorithm>

namespace {
// Built on first use, so an agent created during static initialisation already finds it.
// Constructors append and the destructor's erase keeps the order, which is why AllPacs is oldest
// first.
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
// The old window is destroyed here, so a reference from an earlier TGetMainWindow call must not be
// used afterwards.
void TResetMainWindow() { MainWindowSlot() = std::make_unique<T_MainWindow>(); }

T_Application& TGetApplication() {
    static T_Application application;
    return application;
}

T_Pac_Basis::T_Pac_Basis(T_PacRunMode* runMode, T_Pac_Basis* parent) : m_runMode(runMode), m_parent(parent) {
    Registry().push_back(this);
}

T_Pac_Basis::~T_Pac_Basis() {
    // The members are released while this agent is still registered; each child takes itself off
    // the list in its own destructor.
    CleanUp();
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

bool T_Pac_Basis::StartSubPacs() {
    bool ok = true;
    // Start stands left of ok; the other way round, the first failure would short-circuit the
    // remaining children.
    for (auto& c : m_subPacs) ok = c->Start() && ok;
    return ok;
}

// Children go last added first. The controller goes before the view it points to. A second call
// finds nothing left, so the destructor may follow an explicit call.
void T_Pac_Basis::CleanUp() {
    while (!m_subPacs.empty()) m_subPacs.pop_back();
    m_ctrl.reset();
    m_view.reset();
}

const std::vector<T_Pac_Basis*>& T_Pac_Basis::AllPacs() { return Registry(); }

T_DialogWindow* T_Pac_Basis::GetDialogWindow() const {
    auto* dlg = dynamic_cast<T_PacRunAsDlg*>(m_runMode.get());
    return dlg ? dlg->GetWindow() : nullptr;
}

T_WidgetContainer* T_Pac_Basis::GetBaseWidgetForMyView(T_Pac_Basis* self) {
    if (!self) return nullptr;
    // A dialog's own window wins even when the dialog has a parent; only an agent with neither
    // ends up on the main window's client panel.
    if (T_DialogWindow* w = self->GetDialogWindow()) return w;
    if (self->m_parent) return self->m_parent->GetPacBaseWidget(self->ClassName());
    return TGetMainWindow().GetClientPanel();
}

T_Pac_Basis* T_Pac_Basis::AddSubPac(T_Pac_Basis* child) {
    m_subPacs.emplace_back(child);
    // Called here and not from the base constructor, where the virtual InitSubPacs would not yet
    // reach the child's override.
    if (child) child->InitSubPacsOnce();
    return child;
}

bool T_Pac_Basis::InitSubPacsOnce() {
    if (m_subPacsInitialised) return true;
    // Set before the call, so a nested call does not run InitSubPacs again. A failed run is not
    // repeated either: later calls return true.
    m_subPacsInitialised = true;
    return InitSubPacs();
}

namespace {
std::vector<T_DialogWindow*>& Running() {
    static std::vector<T_DialogWindow*> running;
    return running;
}
// Depth first over an agent and its children.
void ForTree(T_Pac_Basis* p, const std::function<void(T_View_Basis&)>& f) {
    if (!p) return;
    if (T_View_Basis* v = p->GetViewBasis()) f(*v);
    for (auto& c : p->GetSubPacs()) ForTree(c.get(), f);
}
}

T_DialogWindow* T_Pac_Basis::RunningDialog() { return Running().empty() ? nullptr : Running().back(); }

bool T_Pac_Basis::HasChangedContent() const {
    if (m_view && m_view->IsContentChanged()) return true;
    for (auto& c : m_subPacs)
        if (!c->IsDialog() && c->HasChangedContent()) return true;
    return false;
}

bool T_Pac_Basis::SaveChanges() {
    if (m_view && m_view->IsContentChanged()) {
        // The fields go into the model first, because validation and saving come after it in the
        // controller. A refusal returns before the children are tried and leaves the view's mark
        // set, unless ReadAgainOnRequest reloads the page.
        m_view->UpdateModelData();
        if (m_ctrl && !m_ctrl->ValidateData()) return false;
        if (m_ctrl && !m_ctrl->SaveData()) {
            ReadAgainOnRequest();
            return false;
        }
        m_view->SetContentChanged(false);
    }
    bool ok = true;
    // One child's refusal does not hold back the next: with two changed tabs of which the first
    // refuses, the second is still saved and the result is false.
    for (auto& c : m_subPacs)
        if (!c->IsDialog() && c->HasChangedContent()) ok = c->SaveChanges() && ok;
    return ok;
}

void T_Pac_Basis::ReadAgainOnRequest() {
    if (!ALU_TakeReloadRequest() || !m_view) return;
    // Another connection changed what the user changed: the page shows the stored state again.
    T_Model_Basis* model = m_ctrl ? m_ctrl->GetModel() : nullptr;
    // Model, controller, then view: each step reads what the one before renewed. The mark is
    // dropped last, so that the read values take the fresh contents as read.
    if (model) model->ReloadData();
    if (m_ctrl) m_ctrl->RefreshData();
    m_view->Refresh();
    m_view->SetContentChanged(false);
    if (!model) return;
    // So does every other page on the same model (the tabs of an editor, the pages beside it):
    // what they held was read again with it.
    T_Pac_Basis* top = this;
    while (top->GetParent()) top = top->GetParent();
    // Starts at the topmost agent, since pages sharing the model may sit in any branch. This view
    // is skipped because it was refreshed above.
    ForTree(top, [&](T_View_Basis& v) {
        if (&v == m_view.get() || v.GetModel() != model) return;
        v.SetContentChanged(false);
        v.Refresh();
    });
    model->TellReadAgain();
}

bool T_Pac_Basis::RejectChanges() {
    if (m_view && m_view->IsContentChanged()) {
        // The controller restores the data before the view shows it again; clearing the mark
        // earlier would make the read values take the rejected edits as read.
        if (m_ctrl) m_ctrl->RejectData();
        m_view->Refresh();
        m_view->SetContentChanged(false);
    }
    for (auto& c : m_subPacs)
        if (!c->IsDialog() && c->HasChangedContent()) c->RejectChanges();
    return true;
}

// Both objects are owned from the first lines on, so a false result leaks neither. The controller
// is linked before Create, which may therefore use it. RegisterEvents must follow Create: Listen
// silently ignores a widget that does not exist yet.
bool T_Pac_Basis::InstallViewAndCtrl(T_View_Basis* view, T_Ctrl_Basis* ctrl) {
    m_view.reset(view);
    m_ctrl.reset(ctrl);
    if (!m_view) return false;
    m_view->SetCtrl(m_ctrl.get());
    if (!m_view->Create()) return false;
    m_view->WatchContentChanges();
    m_view->InitEnumData();
    m_view->RegisterEvents();
    if (m_ctrl) m_ctrl->Init();
    return true;
}

bool T_Pac_Basis::Start() {
    if (!IsDialog()) {
        // A false from DoBeforeStart does not stop the start: the children and DoAfterStart still
        // run, and only the result tells of the failure.
        bool ok = !m_ctrl || m_ctrl->DoBeforeStart();
        ok = StartSubPacs() && ok;
        return (!m_ctrl || m_ctrl->DoAfterStart()) && ok;
    }
    T_DialogWindow* window = GetDialogWindow();
    if (!m_view || !window) return false;
    // Taken before the dialog sets its own first focus: the page that opened the dialog has the
    // focus again afterwards.
    T_FocusKeeper focus;
    // A dialog that was not added through AddSubPac has no children until here; for the others
    // this does nothing.
    InitSubPacsOnce();
    ForTree(this, [](T_View_Basis& v) { v.LoadUserData(); });
    if (m_ctrl) m_ctrl->RefreshData();
    ForTree(this, [](T_View_Basis& v) { v.Refresh(); });
    m_view->SetFocusOnPacWidget();
    // The hooks follow the order of SaveChanges but do not ask whether anything changed. They
    // capture this, so the agent must outlive their use.
    window->SetHooks(
        [this] {
            m_view->UpdateModelData();
            if (m_ctrl && !m_ctrl->ValidateData()) return false;
            if (m_ctrl && !m_ctrl->SaveData()) {
                ReadAgainOnRequest();
                return false;
            }
            return true;
        },
        [this] {
            if (m_ctrl) m_ctrl->RejectData();
        });
    window->ResetClose();
    window->SetVisible(true);
    // A stack, as a dialog may start another: while A runs B it holds A, B and RunningDialog gives
    // B; once B ends, A is the innermost again.
    Running().push_back(window);
    bool confirmed = T_ModalDriver::Active().RunDialog(*window);
    Running().pop_back();
    window->SetVisible(false);
    // User data is saved whether the dialog was confirmed or cancelled.
    ForTree(this, [](T_View_Basis& v) { v.SaveUserData(); });
    return confirmed;
}

bool T_Pac_Basis::Stop() {
    bool ok = true;
    // Children stop in reverse order and before this agent's own hooks, so both DoBeforeStop and
    // DoAfterStop find them stopped.
    for (auto it = m_subPacs.rbegin(); it != m_subPacs.rend(); ++it) ok = (*it)->Stop() && ok;
    if (m_view) m_view->SaveUserData();
    if (m_ctrl) {
        ok = m_ctrl->DoBeforeStop() && ok;
        ok = m_ctrl->DoAfterStop() && ok;
    }
    return ok;
}

T_View_Basis::T_View_Basis(T_Pac_Basis* pac, T_Model_Basis* model, T_WidgetContainer* base)
    : m_pac(pac), m_model(model), m_base(base) {}

T_View_Basis::~T_View_Basis() {
    // A derived override is not reached from here, because the derived part is already destroyed.
    // The change watch is kept apart, so UnRegisterEvents alone leaves edits being counted.
    T_View_Basis::UnRegisterEvents();
    for (auto& r : m_changeWatch) r.Remove();
}

void T_View_Basis::UnRegisterEvents() {
    for (auto& r : m_registrations) r.Remove();
    m_registrations.clear();
}

void T_View_Basis::SetPacWidgetAccessState(int state) {
    if (m_base) m_base->SetReadOnly(state == AT_WS_READONLY);
}

bool T_View_Basis::LoadPanel(const T_LStringW& key) {
    return TGetTUIFactory().LoadPACPanel(m_base, key, L"STD", 0, false);
}

T_PacRunMode* T_View_Basis::GetViewRunMode() const { return m_pac ? m_pac->GetRunMode() : nullptr; }

void T_View_Basis::SetInitialFocus(int widgetId) {
    if (T_Widget* w = GetWidget(widgetId)) w->SetFocus();
}

bool T_View_Basis::InitSysCommands() {
    T_MainWindow& w = TGetMainWindow();
    w.RegisterCommand(52510, 0);  // leave the module
    w.RegisterCommand(52560, 2);  // save the changed page
    w.RegisterCommand(52561, 2);  // reject the changes of the page
    w.RegisterCommand(52563, 2);  // confirm the running dialog
    return true;
}

void T_View_Basis::RegisterCommand(int id, int updateMethod) { TGetMainWindow().RegisterCommand(id, updateMethod); }

void T_View_Basis::CreateStatusbar(int parts, T_WidgetContainer* mainPanel) {
    if (auto* w = dynamic_cast<T_MainWindow*>(mainPanel)) w->SetStatusBarParts(parts);
}

void T_View_Basis::WatchContentChanges() {
    // A second call must not add the listeners again, or they would be registered twice for the
    // same view.
    if (!m_base || !m_changeWatch.empty()) return;
    for (int id : {EV_TEXTCHANGED, EV_CHECKCHANGED, EV_COMBOCHANGED, EV_CELLCHANGED}) {
        // Before the change, and before the widget's own listeners change others in return.
        m_changeWatch.push_back({m_base, m_base->Lifetime(), m_base->AddListener(EVT_BEFORE_CHANGE, id, [this](T_Event& e) {
                                     if (e.changeCounted) return;
                                     // Marked even when this view's reports are off, so that a
                                     // search field in an inner view does not count as an edit of
                                     // the page around it.
                                     e.changeCounted = true;
                                     if (!m_reportChanges) return;
                                     KeepShownBeforeChange();
                                     const T_Widget* w = e.GetSource();
                                     // Catches a field that the snapshot lacks, such as one
                                     // created after it was taken; its present value is the one to
                                     // compare with.
                                     if (w && Comparable(*w) && !Recorded(w) && !AnsweredByReadValues(w)) m_shown.push_back(ShownBy(*w));
                                 })});
        m_changeWatch.push_back({m_base, m_base->Lifetime(), m_base->AddListener(EVT_NOTIFY, id, [this](T_Event& e) {
                                     // The edit is the innermost view's, not that of the pages around it.
                                     if (e.changeCounted) return;
                                     e.changeCounted = true;
                                     SetDataChangedState(e.GetSource());
                                 })});
    }
}

// Example: a field read as "A" becomes "AB"; the snapshot holds "A", so the mark stays. Typed back
// to "A", nothing differs and the mark and snapshot go. A grid cell is never in the snapshot, so
// unless read values answer for it, its change stays counted until the mark is cleared.
void T_View_Basis::SetDataChangedState(const T_Widget* w) {
    if (!m_reportChanges) return;
    m_contentChanged = true;
    // A field, box or combo counts while it differs from what it showed before.
    if (!Recorded(w) && !AnsweredByReadValues(w)) m_uncomparedChange = true;
    // Set back to what was read: no mark is left to compare later (when the model the page
    // compares with holds another record).
    if (!DiffersFromRead()) SetContentChanged(false);
}

void T_View_Basis::SetContentChanged(bool c) {
    m_contentChanged = c;
    // With true, the view counts as changed whatever its fields show. With either value the
    // snapshot is dropped, and the next one can be taken only once the mark is clear.
    m_uncomparedChange = c;
    m_shown.clear();
    m_shownTaken = false;
    if (!c)
        for (T_ReadValues* r : m_readValues) r->TakeAsRead();
}

// Call KeepShownBeforeChange before changing a field: without a snapshot the comparison finds no
// difference in it and the mark is dropped. The snapshot survives here, so later changes are still
// compared with the values first read.
void T_View_Basis::SetComparedChange() {
    if (!m_reportChanges) return;
    m_contentChanged = true;
    // What the view read stays as it was taken: only the mark goes.
    if (!DiffersFromRead()) m_contentChanged = false;
}

bool T_View_Basis::Comparable(const T_Widget& w) {
    return dynamic_cast<const T_Edit*>(&w) || dynamic_cast<const T_ComboBox*>(&w) || dynamic_cast<const T_CheckBox*>(&w) ||
           dynamic_cast<const T_MultilanguageRTF*>(&w);
}

T_View_Basis::Shown T_View_Basis::ShownBy(const T_Widget& w) {
    Shown s;
    s.widget = &w;
    s.alive = w.Lifetime();
    s.text = w.GetText();
    if (auto* c = dynamic_cast<const T_ComboBox*>(&w)) {
        s.current = c->GetCurrent();
        // With no choice the index is -1 and the text empty. Keeping the entry's text beside the
        // index also reveals a refilled list whose same position now reads differently.
        s.text = s.current >= 0 ? c->GetEntries()[static_cast<size_t>(s.current)].text : T_LStringW();
    }
    if (auto* b = dynamic_cast<const T_CheckBox*>(&w)) s.checked = b->IsChecked();
    // Every language's text: a change in one language shown no longer still counts.
    if (auto* r = dynamic_cast<const T_MultilanguageRTF*>(&w)) s.text = r->GetContentKey();
    return s;
}

// Index and checked state keep their defaults, -1 and false, for widgets without them, so those
// comparisons hold by themselves.
bool T_View_Basis::Same(const Shown& s, const T_Widget& w) {
    const Shown now = ShownBy(w);
    return now.text == s.text && now.current == s.current && now.checked == s.checked;
}

bool T_View_Basis::Recorded(const T_Widget* w) const {
    // The address alone is not enough: a new widget may be placed where a destroyed one was, and
    // only the expired lifetime tells them apart.
    return w && std::any_of(m_shown.begin(), m_shown.end(), [w](const Shown& s) { return s.widget == w && !s.alive.expired(); });
}

bool T_View_Basis::AnsweredByReadValues(const T_Widget* w) const {
    return std::any_of(m_readValues.begin(), m_readValues.end(), [w](const T_ReadValues* r) { return r->AnswersFor(w); });
}

void T_View_Basis::KeepShownBeforeChange() {
    // Taken once per round of edits; a later snapshot would record edited values as the ones read.
    if (!m_shownTaken && !m_contentChanged) TakeShown();
}

void T_View_Basis::TakeShown() {
    m_shown.clear();
    m_shownTaken = true;
    if (!m_base) return;
    // The views inside this one (a tab's page) compare their own widgets.
    std::vector<const T_Widget*> inner;
    // Bases of enclosing views land in this list too, but the walk goes only downwards from m_base
    // and never meets them.
    for (T_Pac_Basis* p : T_Pac_Basis::AllPacs())
        if (T_View_Basis* v = p->GetViewBasis(); v && v != this && v->GetBaseWidget() && v->GetBaseWidget() != m_base)
            inner.push_back(v->GetBaseWidget());
    std::function<void(const T_Widget&)> walk = [&](const T_Widget& w) {
        if (&w != m_base && std::find(inner.begin(), inner.end(), &w) != inner.end()) return;
        if (Comparable(w) && !AnsweredByReadValues(&w)) m_shown.push_back(ShownBy(w));
        for (const auto& c : w.GetChildren()) walk(*c);
    };
    walk(*m_base);
}

bool T_View_Basis::ShownDiffers() const {
    // A widget destroyed since the snapshot counts as unchanged; its pointer is not followed.
    return std::any_of(m_shown.begin(), m_shown.end(), [](const Shown& s) { return !s.alive.expired() && !Same(s, *s.widget); });
}

bool T_View_Basis::DiffersFromRead() const {
    return m_uncomparedChange || ShownDiffers() ||
           std::any_of(m_readValues.begin(), m_readValues.end(), [](const T_ReadValues* r) { return r->DiffersFromRead(); });
}

void T_View_Basis::Listen(T_Widget* w, int type, int id, T_EventHandler h) {
    if (!w) return;
    // The lifetime is kept beside the pointer so that removal skips a widget that went before the
    // view.
    m_registrations.push_back({w, w->Lifetime(), TGetTUIFactory().CreateListener(w, type, id, std::move(h))});
}

void T_View_Basis::ForwardTabChanges(T_TabContainer* tabs) {
    if (!tabs) return;
    // During the request the active tab is still the page being left, so that page is asked. Its
    // refusal blocks only the new event and has to be carried over to the original one.
    Listen(tabs, EVT_REQUEST, EV_TABCHANGE, [tabs](T_Event& e) {
        T_Widget* page = tabs->GetPage(tabs->GetActiveTab());
        if (!page) return;
        T_RequestEvent ask(tabs, EVC_TABCHANGE);
        page->HandleEvent(ask);
        if (ask.IsEventBlocked()) static_cast<T_RequestEvent&>(e).BlockEvent();
    });
    // By now the active tab is the new page, so the same lookup gives the page being entered.
    Listen(tabs, EVT_NOTIFY, EV_TABCHANGE, [tabs](T_Event&) {
        T_Widget* page = tabs->GetPage(tabs->GetActiveTab());
        if (!page) return;
        T_NotifyEvent tell(tabs, EVC_TABCHANGE);
        tell.tab = tabs->GetActiveTab();
        page->HandleEvent(tell);
    });
}
