#include "platform/framework/CommandManager.h"
#include "platform/framework/Guard.h"
#include "platform/framework/Component.h"
#include "platform/framework/Host.h"
#include "platform/widgets/Modal.h"
#include <algorithm>

T_CommandManager& TGetCommandManager() {
    static T_CommandManager m;
    return m;
}

T_Pac_Basis* T_CommandManager::FocusedPac() {
    // A focus left behind in what the user no longer sees (the tree of a navigation tab switched
    // away) is no place the user acts in: its view must not decide what the tool bar offers.
    const T_Widget* focus = T_Widget::GetFocused();
    return focus && focus->IsShown() ? PacOf(focus) : nullptr;
}

T_Pac_Basis* T_CommandManager::PacOf(const T_Widget* focus) {
    if (!focus) return nullptr;
    T_Pac_Basis* best = nullptr;
    T_Widget* bestBase = nullptr;
    for (T_Pac_Basis* p : T_Pac_Basis::AllPacs()) {
        T_View_Basis* v = p->GetViewBasis();
        T_Widget* base = v ? v->GetBaseWidget() : nullptr;
        if (!base || !base->IsAncestorOf(focus)) continue;
        // The deepest base wins; on a shared base the younger (child) component wins.
        if (!best || (bestBase != base && bestBase->IsAncestorOf(base)) || bestBase == base) {
            best = p;
            bestBase = base;
        }
    }
    return best;
}

namespace {
bool Ask(T_Pac_Basis* p, int id, bool& enabled) {
    T_View_Basis* v = p ? p->GetViewBasis() : nullptr;
    if (!v) return false;
    bool handled = false, en = false;
    v->UpdateCommand(id, handled, en);
    if (handled) enabled = en;
    return handled;
}
}

bool T_CommandManager::Find(int id, T_Command*& out) const {
    out = TGetMainWindow().FindCommand(id);
    return out != nullptr;
}

bool T_CommandManager::IsCommandEnabled(int id) {
    T_Pac_Basis* by = nullptr;
    return IsEnabledBy(id, by);
}

bool T_CommandManager::IsCommandEnabledAt(const T_Widget* w, int id) {
    T_Pac_Basis* by = nullptr;
    return IsEnabledBy(id, by, PacOf(w));
}

bool T_CommandManager::IsEnabledBy(int id, T_Pac_Basis*& by, T_Pac_Basis* from) {
    by = nullptr;
    if (id == CMD_CONFIRM_DIALOG) return T_Pac_Basis::RunningDialog() != nullptr;
    // Registered without updates: always available, no view is asked.
    if (T_Command* c = TGetMainWindow().FindCommand(id); c && c->GetUpdateMethod() == 0) return true;
    bool enabled = false;
    if (AskViews(id, enabled, by, from)) return enabled;
    if (id == CMD_SAVE_PAGE || id == CMD_REJECT_PAGE) return ChangedPage() != nullptr || TypingOnPage();
    return false;
}

bool T_CommandManager::TypingOnPage() const {
    T_Widget* focus = T_Widget::GetFocused();
    if (!focus || !focus->HasPendingInput()) return false;
    for (T_Pac_Basis* p = FocusedPac(); p; p = p->GetParent())
        if (p != m_main && !p->IsDialog()) return true;
    return false;
}

bool T_CommandManager::TakeFocusedInput() {
    T_Widget* focus = T_Widget::GetFocused();
    return !focus || !focus->HasPendingInput() || focus->FinishTyping();
}

T_Pac_Basis* T_CommandManager::ChangedPage() const {
    auto isPage = [this](T_Pac_Basis* p) { return p && p != m_main && !p->IsDialog(); };
    T_Pac_Basis* found = nullptr;
    for (T_Pac_Basis* p = FocusedPac(); isPage(p); p = p->GetParent())
        if (p->HasChangedContent()) found = p;
    if (found) return found;
    for (T_Pac_Basis* p : T_Pac_Basis::AllPacs()) {
        if (!isPage(p) || !p->HasChangedContent()) continue;
        // The outermost changed page: climb while the parent is a changed page too.
        while (isPage(p->GetParent()) && p->GetParent()->HasChangedContent()) p = p->GetParent();
        return p;
    }
    return nullptr;
}

bool T_CommandManager::AskViews(int id, bool& enabled, T_Pac_Basis*& by, T_Pac_Basis* from) {
    std::vector<T_Pac_Basis*> asked;
    for (T_Pac_Basis* p = from; p; p = p->GetParent()) {
        if (Ask(p, id, enabled)) return by = p, true;
        asked.push_back(p);
    }
    for (T_Pac_Basis* p : T_Pac_Basis::AllPacs()) {
        if (std::find(asked.begin(), asked.end(), p) != asked.end()) continue;
        // Hidden pages do not answer: a list nobody sees must not enable its commands.
        T_View_Basis* v = p->GetViewBasis();
        if (!v || !v->GetBaseWidget() || (!v->GetBaseWidget()->IsShown() && p != m_main)) continue;
        if (Ask(p, id, enabled)) return by = p, true;
    }
    return false;
}

bool T_CommandManager::ExecuteCommand(int id) {
    bool handled = false;
    if (!ALU_Guard::RunShowing([&] { handled = ExecuteUnguarded(id); })) handled = true;
    return handled;
}

bool T_CommandManager::ExecuteUnguarded(int id) {
    // What the user is typing counts before the command: a save saves it, a confirmation checks
    // it. A text the field refuses stops the command (the field has said why).
    if (!TakeFocusedInput()) {
        if (afterCommand) afterCommand();
        return false;
    }
    T_Pac_Basis* enabler = nullptr;
    if (!IsEnabledBy(id, enabler)) return false;
    // Unsaved edits are settled before a command takes the user elsewhere; cancel stays.
    if (beforeLeavingPage && LeavesChangedPage(id, enabler) && !beforeLeavingPage()) {
        if (afterCommand) afterCommand();
        return true;
    }
    m_lastExecuted = id;
    if (id == CMD_CONFIRM_DIALOG) {
        T_Pac_Basis::RunningDialog()->RequestClose(true);
        if (afterCommand) afterCommand();
        return true;
    }
    bool handled = false;
    std::vector<T_Pac_Basis*> tried;
    auto tryPac = [&](T_Pac_Basis* p) {
        T_Ctrl_Basis* c = p ? p->GetCtrlBasis() : nullptr;
        if (!c || handled || std::find(tried.begin(), tried.end(), p) != tried.end()) return;
        tried.push_back(p);
        if (!c->PreDispatchCommand(id)) return;
        c->DispatchCommand(id, handled, false);
    };
    tryPac(m_main);
    for (T_Pac_Basis* p = FocusedPac(); p && !handled; p = p->GetParent())
        if (p != m_main) tryPac(p);
    // A shown page outside the focus may have enabled it (a list beside the focused tab): an
    // enabled command must not go unheard, so the page that enabled it and its parents get it.
    for (T_Pac_Basis* p = enabler; p && !handled; p = p->GetParent()) tryPac(p);
    if (!handled && (id == CMD_SAVE_PAGE || id == CMD_REJECT_PAGE))
        if (T_Pac_Basis* page = ChangedPage()) {
            handled = true;
            if (id == CMD_SAVE_PAGE) page->SaveChanges();
            else page->RejectChanges();
        }
    if (afterCommand) afterCommand();
    return handled;
}

bool T_CommandManager::LeavesChangedPage(int id, T_Pac_Basis* enabler) {
    if (id == CMD_SAVE_PAGE || id == CMD_REJECT_PAGE || id == CMD_CONFIRM_DIALOG || T_Pac_Basis::RunningDialog()) return false;
    if (T_Command* c = TGetMainWindow().FindCommand(id); c && c->GetUpdateMethod() == 0) return false;
    T_Pac_Basis* page = ChangedPage();
    if (!page) return false;
    for (T_Pac_Basis* p = enabler; p; p = p->GetParent())
        if (p == page) return false;
    return true;
}

bool T_CommandManager::ResolveChangedPages() {
    if (!TakeFocusedInput()) return false;
    // Each answer settles one page; a page that stays changed after its save is asked again,
    // but never without end.
    for (int asked = 0; asked < 16; ++asked) {
        T_Pac_Basis* page = ChangedPage();
        if (!page) return true;
        int answer = T_MessageBox(L"TAF_AENDERUNGEN_SPEICHERN", L"", T_MessageBox::Question, T_MessageBox::YesNoCancel).RunModal();
        if (answer == T_MessageBox::ResYes) {
            if (!page->SaveChanges()) return false;
        } else if (answer == T_MessageBox::ResNo) {
            page->RejectChanges();
        } else {
            return false;
        }
        if (afterCommand) afterCommand();
    }
    return ChangedPage() == nullptr;
}
