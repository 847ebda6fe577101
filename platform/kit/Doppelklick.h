#pragma once
#include "platform/settings/UserSettings.h"
#include "platform/widgets/Event.h"

// The handler of a list whose double click on a row sends a command, as a menu entry would
// (mostly edit, or confirming a chooser).
inline T_EventHandler ALU_DoppelklickSendet(int befehl) {
    return [befehl](T_Event& e) {
        if (e.key != EVC_LIST_DBLCLICK) return;
        e.SetProcessed();
        T_TSTCommandFactory::SendCommand(befehl);
    };
}
