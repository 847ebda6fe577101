#pragma once
#include "platform/data/WorkSpace.h"
#include "platform/runtime/Id.h"
#include "platform/runtime/String.h"

// A manufacturer's short name is taken when another manufacturer has it, whatever the case of its
// letters and the blanks around it. Creating and renaming a manufacturer refuse it alike; the
// manufacturer `ausser` (the one being renamed or edited) does not count.
bool ALU_HerstellerKurzbezVergeben(IWorkSpace& ws, const T_LStringW& kurzbez, const T_ID& ausser);
