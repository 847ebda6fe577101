#pragma once
#include "platform/widgets/Widgets.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/Rect.h"
#include <map>
#include <set>

// A command registered on the main window. Update method 0: always enabled (the views are not
// asked); otherwise the active command manager asks the views. The check mark and a text of its
// own (which wins over the menu entry's key) are shown wherever the command appears.
class T_Command {
public:
    T_Command(int id, int updateMethod) : m_id(id), m_updateMethod(updateMethod) {}
    int GetId() const { return m_id; }
    int GetUpdateMethod() const { return m_updateMethod; }
    // 1 on, 0 off.
    void SetCheck(int c) { m_check = c; }
    int GetCheck() const { return m_check; }
    void SetText(const T_LStringW& t) { m_text = t; }
    const T_LStringW& GetText() const { return m_text; }
    // Issues the command as its menu entry would: only when it is enabled. True when handled.
    bool Emit() const {
        ICommandTarget* t = ICommandTarget::Active();
        return t && t->IsCommandEnabled(m_id) && t->ExecuteCommand(m_id);
    }
private:
    int m_id;
    int m_updateMethod;
    int m_check = 0;
    T_LStringW m_text;
};

// The host's main window: menu bar, tool bar, status line and the client area the main
// component's view lives on. Navigation bars are its direct children (docked on the left).
class T_MainWindow : public T_WidgetContainer {
    PX_CLASS(T_MainWindow)
public:
    enum { CLIENT_ID = 1 };
    T_MainWindow();
    T_WidgetContainer* GetClientPanel() const { return m_client; }
    T_MenuBar& GetMenuBar() { return m_menuBar; }
    T_ToolBar& GetToolBar() { return m_toolBar; }
    void MenusChanged() { Changed(); }
    void SetTitle(const T_LStringW& t) { SetText(t); }
    // Each call is told anew, the same text too: it may stand over a message shown since.
    void SetStatusText(const T_LStringW& t) { m_status = t; ++m_statusCount; Changed(); }
    const T_LStringW& GetStatusText() const { return m_status; }
    uint64_t GetStatusCount() const { return m_statusCount; }
    // Where the window stands; the rendering keeps it in step with the real window.
    const T_Rect& GetRect() const { return m_rect; }
    void SetRect(const T_Rect& r) { if (r == m_rect) return; m_rect = r; Changed(); }
    // Commands the module registered on the window; only these reach the module.
    // A command registered again keeps its first registration.
    void RegisterCommand(int id, int updateMethod = 2) {
        m_commands.insert(id);
        m_commandObjects.try_emplace(id, id, updateMethod);
    }
    // Null when the command is not registered.
    T_Command* FindCommand(int id) {
        auto it = m_commandObjects.find(id);
        return it == m_commandObjects.end() ? nullptr : &it->second;
    }
    void CommandChanged() { Changed(); }
    // The docked standard tool bar: its caption; shown once the module has built it.
    void SetToolBarCaption(const T_LStringW& c) { m_toolBarCaption = c; Changed(); }
    const T_LStringW& GetToolBarCaption() const { return m_toolBarCaption; }
    void ShowToolBar(bool s) { m_toolBarShown = s; Changed(); }
    bool IsToolBarShown() const { return m_toolBarShown; }
    // The width the user gave the docked navigation bars (0: their own); kept with the window.
    void SetNavigationWidth(int w) { if (w == m_navigationWidth) return; m_navigationWidth = w; Changed(); }
    int GetNavigationWidth() const { return m_navigationWidth; }
    // Parts of the status bar (0: none).
    void SetStatusBarParts(int n) { m_statusParts = n; Changed(); }
    int GetStatusBarParts() const { return m_statusParts; }
    bool IsCommandRegistered(int id) const { return m_commands.count(id) != 0; }
    const std::set<int>& GetRegisteredCommands() const { return m_commands; }
    // The module asks the host to close the window (the exit command).
    void RequestClose() { m_closeRequested = true; Changed(); }
    bool IsCloseRequested() const { return m_closeRequested; }
    // The user kept the window open after all (unsaved edits he did not want to lose).
    void CancelClose() { m_closeRequested = false; }
private:
    T_WidgetContainer* m_client;
    T_MenuBar m_menuBar;
    T_ToolBar m_toolBar;
    T_LStringW m_status;
    uint64_t m_statusCount = 0;
    T_Rect m_rect;
    std::set<int> m_commands;
    std::map<int, T_Command> m_commandObjects;
    T_LStringW m_toolBarCaption;
    int m_navigationWidth = 0;
    bool m_toolBarShown = false;
    int m_statusParts = 0;
    bool m_closeRequested = false;
};
