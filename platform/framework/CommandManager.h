#pragma once
#include "platform/widgets/Widget.h"
#include <functional>

class T_Pac_Basis;

// Enabling and dispatch of commands. Enabling asks the views (the focused component's chain
// first, then every other); a command no view answers is disabled. Dispatch goes to the main
// controller, then the focused component and its parents, and stops at the first that handled
// it; a disabled command is never dispatched.
class T_CommandManager : public ICommandTarget {
public:
    void SetMainPac(T_Pac_Basis* pac) { m_main = pac; }
    T_Pac_Basis* GetMainPac() const { return m_main; }
    bool IsCommandEnabled(int id) override;
    bool ExecuteCommand(int id) override;
    // The component whose view holds the focused widget (deepest), or null.
    static T_Pac_Basis* FocusedPac();
    // Called after each dispatch (the rendering refreshes tool bar states).
    std::function<void()> afterCommand;
private:
    T_Pac_Basis* m_main = nullptr;
};

T_CommandManager& TGetCommandManager();
