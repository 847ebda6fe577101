#pragma once
#include "platform/widgets/Widget.h"
#include "platform/widgets/MainWindow.h"
#include <functional>

class T_Pac_Basis;

// Enabling and dispatch of commands. Enabling asks the views (the focused component's chain
// first, then every other); a command no view answers is disabled. Dispatch goes to the main
// controller, then the focused component and its parents, then the component whose view enabled
// it and its parents, and stops at the first that handled it; a disabled command is never
// dispatched.
class T_CommandManager : public ICommandTarget {
public:
    // The framework's own commands: save and reject the changed page (tool bar), confirm the
    // running dialog (a double click on a chooser row emits it). A view may answer the first two.
    enum { CMD_SAVE_PAGE = 52560, CMD_REJECT_PAGE = 52561, CMD_CONFIRM_DIALOG = 52563 };
    void SetMainPac(T_Pac_Basis* pac) { m_main = pac; }
    T_Pac_Basis* GetMainPac() const { return m_main; }
    bool IsCommandEnabled(int id) override;
    bool IsCommandEnabledAt(const T_Widget* w, int id) override;
    // The command object registered on the main window; false (and null) when there is none.
    bool Find(int id, T_Command*& out) const;
    // An exception escaping the command is shown and counts as handled.
    bool ExecuteCommand(int id) override;
    // The component whose view holds the focused widget (deepest), or null (also when the
    // focused widget is not shown).
    static T_Pac_Basis* FocusedPac();
    // The component whose view holds that widget (deepest), or null.
    static T_Pac_Basis* PacOf(const T_Widget* w);
    // The page the save and reject commands work on: the outermost page around the focus with
    // unsaved changes, else any page with changes, shown or not (a page the navigation hid keeps
    // its edits until the user settles them); never the main component or a dialog.
    T_Pac_Basis* ChangedPage() const;
    // Whether the command leaves a page with unsaved changes: it is not the page's own (the page
    // or a component within it did not enable it), nor one that is always at hand (help, leaving
    // the module, which asks on closing), nor the framework's save, reject or confirm. enabler:
    // the component that enabled it.
    bool LeavesChangedPage(int id, T_Pac_Basis* enabler);
    // Before the user leaves what is shown (another node of the navigation, the window's close):
    // each changed page is saved (yes), dropped (no) or kept (cancel) as the user answers.
    // False when the user cancelled or a save was refused: the page and its edits stay.
    bool ResolveChangedPages();
    // Before any command and before leaving what is shown: the text the user is still typing in
    // the focused field is taken as if the focus had left it. False when the field refused it.
    bool TakeFocusedInput();
    // The user is typing into a field of a page (not yet taken): save and reject are offered.
    bool TypingOnPage() const;
    // The command dispatched last (0 before the first).
    int LastExecuted() const { return m_lastExecuted; }
    // Called after each dispatch (the rendering refreshes tool bar states).
    std::function<void()> afterCommand;
    // Asked before a command that leaves a page with unsaved changes (the desktop asks the user
    // to save, drop or keep them); false: the command does not run. None: the command runs.
    std::function<bool()> beforeLeavingPage;
private:
    bool ExecuteUnguarded(int id);
    // The views of from and its parents are asked first (by default: the focused component's).
    bool AskViews(int id, bool& enabled, T_Pac_Basis*& by, T_Pac_Basis* from);
    // Also names the component whose view answered (null when none did).
    bool IsEnabledBy(int id, T_Pac_Basis*& by, T_Pac_Basis* from = FocusedPac());
    T_Pac_Basis* m_main = nullptr;
    int m_lastExecuted = 0;
};

T_CommandManager& TGetCommandManager();
inline T_CommandManager& TGetActiveCommandManager() { return TGetCommandManager(); }
