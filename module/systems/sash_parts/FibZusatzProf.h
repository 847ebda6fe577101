#pragma once
#include "platform/kit/Named.h"
#include "module/systems/sash_parts/ZusatzProfSeite.h"

// The additional-profiles tab of the fixed-glazing editor and its row dialog: the shared pair
// with the fixed-glazing editor's codes, its profile filter and the frame formula vocabulary.

PX_NAMED_VIEW(T_Pac_View_ALU_FibSysZusatzProf, T_Pac_View_ALU_FlgSysZusatzProf, T_ALU_ZusProfArt::Fluegelsystem(ALU_FLGSYS_FESTVERGLASUNG));
PX_NAMED(T_Pac_Ctrl_ALU_FibSysZusatzProf, T_ALU_ZusProfTabCtrl);
PX_NAMED_BUILT(T_Pac_ALU_FibSysZusatzProf, T_ALU_ZusProfTab<T_Uc_ALU_SerFluegelrahmen, T_Pac_View_ALU_FibSysZusatzProf, T_Pac_Ctrl_ALU_FibSysZusatzProf>);

PX_NAMED_ZUSPROF_DIALOG(T_Pac_ALU_FibsysZusatzProfilBearbeiten, T_Pac_View_ALU_FibsysZusatzProfilBearbeiten, T_Pac_Ctrl_ALU_FibsysZusatzProfilBearbeiten,
                        T_Uc_ALU_SerFluegelrahmen, T_ALU_ZusProfArt::Fluegelsystem(ALU_FLGSYS_FESTVERGLASUNG));
