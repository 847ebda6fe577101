#pragma once
#include "platform/runtime/String.h"

// The module's process name: the owner of its process-wide objects ("dovizi32").
const T_LStringW& GetModuleProcessName();
