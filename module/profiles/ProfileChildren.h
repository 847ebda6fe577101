#pragma once
#include "platform/framework/Component.h"

// The profile components the main component creates as its children.
T_Pac_Basis* ALU_CreateProfilgruppeBearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent);
T_Pac_Basis* ALU_CreateListeProfile(T_PacRunMode* runMode, T_Pac_Basis* parent);
T_Pac_Basis* ALU_CreateListeZusatzProfile(T_PacRunMode* runMode, T_Pac_Basis* parent);
T_Pac_Basis* ALU_CreateProfileBearbeitenBasis(T_PacRunMode* runMode, T_Pac_Basis* parent);
T_Pac_Basis* ALU_CreateProfileDetail(T_PacRunMode* runMode, T_Pac_Basis* parent);
