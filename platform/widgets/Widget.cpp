/*
 * Keeps the widget tree and carries events, focus and change reports through it. A widget owns its
 * children and knows its parent by plain pointer; events climb that chain from the sender until a
 * listener marks them processed, and changes go to the nearest observer found on the same chain.
 * The focused widget, the focus keepers and the command target are shared by all trees, so the
 * destructor has to clear itself out of the first two.
 */
#include "platform/widgets/Widget.h"
#include "platform/widgets/Notify.h"
#include "platform/widgets/Widgets.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/Modal.h"
#include <algorithm>

T_Widget* T_Widget::s_focused = nullptr;

namespace {
ICommandTarget* g_commandTarget = nullptr;
}

ICommandTarget* ICommandTarget::Active() { return g_commandTarget; }
void ICommandTarget::SetActive(ICommandTarget* t) { g_commandTarget = t; }

T_Widget::T_Widget(T_Widget* parent, int id) : m_id(id), m_parent(parent) {}

namespace {
std::vector<T_FocusKeeper*>& Keepers() {
    static std::vector<T_FocusKeeper*> k;
    return k;
}
}

T_FocusKeeper::T_FocusKeeper() : m_widget(T_Widget::GetFocused()) { Keepers().push_back(this); }

T_FocusKeeper::~T_FocusKeeper() {
    auto& k = Keepers();
    // Erased by value, since keepers need not end in the reverse order of their making.
    k.erase(std::remove(k.begin(), k.end(), this), k.end());
    // Returning focus is no gesture of the user: no event.
    if (m_widget) T_Widget::s_focused = m_widget;
}

T_Widget::~T_Widget() {
    if (s_focused == this) s_focused = nullptr;
    // A keeper outliving its widget would otherwise put the focus back on a dead pointer.
    for (T_FocusKeeper* k : Keepers())
        if (k->m_widget == this) k->m_widget = nullptr;
    // Derived parts are already gone here, so the observer can rely on the widget's identity and
    // base state only.
    if (IWidgetObserver* o = GetObserver()) o->WidgetDestroyed(*this);
    // Children go first, while the parent chain is still whole.
    while (!m_children.empty()) m_children.pop_back();
    // A child's peer, going, can hand the focus up to this one's (the toolkit moves it on).
    if (s_focused == this) s_focused = nullptr;
}

void T_Widget::AdoptChild(std::unique_ptr<T_Widget> w) {
    w->m_parent = this;
    T_Widget* raw = w.get();
    m_children.push_back(std::move(w));
    // Told after the insertion, so the observer finds the child already in the tree and its parent
    // set.
    if (IWidgetObserver* o = GetObserver()) o->ChildAdded(*this, *raw);
}

void T_Widget::RemoveChild(T_Widget* child) {
    // The layout lets go first, because the erase below destroys the child; the caller's pointer
    // is dead afterwards.
    if (m_layout) m_layout->Remove(child);
    auto it = std::find_if(m_children.begin(), m_children.end(), [&](auto& c) { return c.get() == child; });
    if (it != m_children.end()) m_children.erase(it);
}

T_Widget* T_Widget::FindById(int id) {
    if (m_id == id) return this;
    for (auto& c : m_children)
        if (T_Widget* w = c->FindById(id)) return w;
    return nullptr;
}

T_Widget* T_Widget::GetRoot() {
    T_Widget* w = this;
    while (w->m_parent) w = w->m_parent;
    return w;
}

bool T_Widget::IsAncestorOf(const T_Widget* w) const {
    for (; w; w = w->m_parent)
        if (w == this) return true;
    return false;
}

void T_Widget::SetText(const T_LStringW& t) {
    if (m_text == t) return;
    m_text = t;
    Changed();
}

bool T_Widget::IsShown() const {
    for (const T_Widget* w = this; w; w = w->m_parent)
        if (!w->m_visible) return false;
    return true;
}

void T_Widget::SetVisible(bool v) {
    if (m_visible == v) return;
    m_visible = v;
    Changed();
}

void T_Widget::SetEnabled(bool e) {
    if (m_enabled == e) return;
    m_enabled = e;
    Changed();
}

void T_Widget::SetReadOnly(bool r) {
    if (m_readOnly == r) return;
    m_readOnly = r;
    Changed();
}

bool T_Widget::AcceptsInput() const {
    // A read-only page makes every field on it read-only.
    for (const T_Widget* w = this; w; w = w->m_parent)
        if (!w->m_enabled || w->m_readOnly) return false;
    return true;
}

void T_Widget::SetFocus() {
    if (s_focused == this) return;
    // Set before the events go out, so a listener calling SetFocus on this widget again returns at
    // once instead of recursing.
    s_focused = this;
    T_NotifyEvent e(this, EV_FOCUSIN);
    HandleEvent(e);
    T_Event classic(EVT_FOCUS, EVC_FOCUS, this);
    HandleEvent(classic);
}

void T_Widget::SetLayout(std::unique_ptr<T_GridLayout> l) {
    m_layout = std::move(l);
    Changed();
}

void T_Widget::SetContextMenu(std::unique_ptr<T_PopupMenu> m) { m_contextMenu = std::move(m); }

int T_Widget::OpenContextMenu(const T_ContextMenuNotifyInfo& at) {
    // Raised before the menu is looked at, so a listener can still set or fill it for this
    // position.
    ALU_Melde(this, {EV_CONTEXTMENU, EVC_CONTEXTMENU}, [&at](T_NotifyEvent& e) { e.contextMenu = at; });
    if (!m_contextMenu || m_contextMenu->items.empty()) return 0;
    m_contextMenu->screenPos = at.GetScreenPos();
    ICommandTarget* target = ICommandTarget::Active();
    auto enabled = [target](int id) { return target && target->IsCommandEnabled(id); };
    int chosen = T_ModalDriver::Active().RunPopupMenu(*m_contextMenu, enabled);
    // Asked again because the state can change while the menu is open; a disabled choice is
    // returned but not executed.
    if (chosen != 0 && enabled(chosen)) target->ExecuteCommand(chosen);
    return chosen;
}

int T_Widget::AddListener(int type, int id, T_EventHandler h) {
    // Tokens count up and are not taken from removed listeners, so an old token can't hit a newer
    // one.
    int token = m_nextToken++;
    m_listeners.push_back({token, type, id, std::move(h)});
    return token;
}

void T_Widget::RemoveListener(int token) {
    // Marked empty rather than erased: a listener may remove itself while being run.
    for (auto& l : m_listeners)
        if (l.token == token) l.handler = nullptr;
}

bool T_Widget::RunListeners(T_Event& e) {
    // Indexes, not iterators: listeners may add others while running.
    for (size_t i = 0; i < m_listeners.size(); ++i) {
        if (m_listeners[i].type != e.GetType()) continue;
        // A listener's id of -1 takes every id of its type; one registered for 5 skips an event
        // with id 7.
        if (m_listeners[i].id != -1 && m_listeners[i].id != e.GetId()) continue;
        // Copied, because the handler may add a listener and move the vector, or remove itself,
        // while it runs.
        T_EventHandler h = m_listeners[i].handler;
        if (!h) continue;
        h(e);
        if (e.IsProcessed()) return true;
    }
    return false;
}

void T_Widget::HandleEvent(T_Event& e) {
    // Listeners on a container thus hear their descendants' events, unless a widget further down
    // has processed them.
    for (T_Widget* w = this; w; w = w->m_parent)
        if (w->RunListeners(e)) return;
}

void T_Widget::RaiseNotify(int id) {
    T_NotifyEvent e(this, id);
    HandleEvent(e);
}

bool T_Widget::RaiseRequest(int id) {
    T_RequestEvent e(this, id);
    HandleEvent(e);
    // True means go ahead: no listener that ran left the request blocked.
    return !e.IsEventBlocked();
}

IWidgetObserver* T_Widget::GetObserver() const {
    for (const T_Widget* w = this; w; w = w->m_parent)
        if (w->m_observer) return w->m_observer;
    return nullptr;
}

void T_Widget::Changed() {
    if (IWidgetObserver* o = GetObserver()) o->WidgetChanged(*this);
}
