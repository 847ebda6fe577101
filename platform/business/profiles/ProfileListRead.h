#pragma once
#include "platform/business/shell/MainModel.h"

// Whether a group has grenze profiles of a kind (any kind outside 1-8) or more, counted up to
// that many only: whether a list is long is known without a look at all its rows.
bool ALU_ProfileMindestens(IWorkSpace& ws, const T_ID& gruppe, int profilArt, int64_t grenze, bool& mindestens, T_Error& err);
