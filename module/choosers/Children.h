#pragma once
#include "platform/framework/Component.h"

// The choosers area's children of the main component.
T_Pac_Basis* ALU_CreateHerstellerBearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent);
T_Pac_Basis* ALU_CreateStandardtexte(T_PacRunMode* runMode, T_Pac_Basis* parent);
