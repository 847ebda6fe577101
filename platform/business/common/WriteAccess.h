#pragma once
#include "platform/runtime/Error.h"

// Master data may be written only while this user holds the module's exclusive edit access: the
// user-settings flag and the lease in the database both. Every write operation of a model calls
// this first; false adds "TST_MSG_KEIN_SCHREIBZUGRIFF" to err and nothing may be written.
bool ALU_CheckWriteAccess(T_Error& err);
