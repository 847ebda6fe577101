#include "platform/kit/Agent.h"
#include "platform/settings/UserSettings.h"

bool T_ALU_GenericIds::HandOn(int id) const {
    const int own = Target(id);
    if (own == 0) return false;
    T_TSTCommandFactory::SendCommand(own);
    return true;
}
