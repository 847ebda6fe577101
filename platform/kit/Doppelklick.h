#pragma once
#include "platform/settings/UserSettings.h"
#include "platform/widgets/Event.h"
#include "platform/widgets/Widgets.h"

// The handler of a list whose double click on a row sends a command, as a menu entry would
// (mostly edit, or confirming a chooser).
inline T_EventHandler ALU_DoppelklickSendet(int befehl) {
    return [befehl](T_Event& e) {
        if (e.key != EVC_LIST_DBLCLICK) return;
        e.SetProcessed();
        T_TSTCommandFactory::SendCommand(befehl);
    };
}

// A list's double click that sends the command only when it hit a row, not the space below.
inline void ALU_ZeilenDoppelklick(T_Event& e, const T_ListView* liste, int befehl) {
    if (e.key != EVC_LIST_DBLCLICK || !liste) return;
    e.SetProcessed();
    if (e.row >= 0 && e.row < liste->GetRowCount()) T_TSTCommandFactory::SendCommand(befehl);
}
