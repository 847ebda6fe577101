#include "platform/business/common/WriteAccess.h"
#include "platform/core/UserManager.h"
#include "platform/settings/UserSettings.h"

bool ALU_CheckWriteAccess(T_Error& err) {
    // The flag alone is not enough: the lease may have been taken over after this session was
    // thought ended, and then another user writes.
    if (T_TSTUserSettings::GetUserSettings().IsUserExclusiv() && TGetProfUserManager().IsExclusiveAccess()) return true;
    err.AddTailErrKey(L"TST_MSG_KEIN_SCHREIBZUGRIFF");
    return false;
}
