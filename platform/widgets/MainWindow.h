#pragma once
#include "platform/widgets/Widgets.h"
#include "platform/widgets/Menu.h"
#include <set>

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
    void SetStatusText(const T_LStringW& t) { m_status = t; Changed(); }
    const T_LStringW& GetStatusText() const { return m_status; }
    // Commands the module registered on the window; only these reach the module.
    void RegisterCommand(int id) { m_commands.insert(id); }
    bool IsCommandRegistered(int id) const { return m_commands.count(id) != 0; }
    const std::set<int>& GetRegisteredCommands() const { return m_commands; }
    // The module asks the host to close the window (the exit command).
    void RequestClose() { m_closeRequested = true; Changed(); }
    bool IsCloseRequested() const { return m_closeRequested; }
private:
    T_WidgetContainer* m_client;
    T_MenuBar m_menuBar;
    T_ToolBar m_toolBar;
    T_LStringW m_status;
    std::set<int> m_commands;
    bool m_closeRequested = false;
};
