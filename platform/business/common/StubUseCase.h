#pragma once
#include "platform/business/common/ModelUseCase.h"

// A use case whose editors are not there yet: its name, its create function and a plain model,
// so that the registration list stays whole and lookups answer.
#define PX_STUB_USECASE(Name) PX_MODEL_USECASE(Name, T_Model_Basis);
