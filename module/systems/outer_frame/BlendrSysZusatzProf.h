#pragma once
#include "platform/kit/Named.h"
#include "module/systems/sash_parts/ZusatzProfSeite.h"
#include "platform/business/systems/BlendrahmenZusatzprofile.h"

// The additional-profiles tab and row dialog of the outer-frame system editor: the shared pages
// on the outer-frame rows (the row's key is its number). The list is read once per opened system
// ("252"); a tab change redraws without reading.
namespace ALU_SerBld {
const T_ALU_ZusProfArt& ZusatzprofilArt();
}

PX_NAMED_ZUSPROF_TAB(T_Pac_ALU_BlendrSysZusatzProf, T_Pac_View_ALU_BlendrSysZusatzProf, T_Pac_Ctrl_ALU_BlendrSysZusatzProf, T_Uc_ALU_SerBlendrahmenSystem,
                     ALU_SerBld::ZusatzprofilArt());
PX_NAMED_ZUSPROF_DIALOG(T_Pac_ALU_BldsysZusatzProfilBearbeiten, T_Pac_View_ALU_BldsysZusatzProfilBearbeiten, T_Pac_Ctrl_ALU_BldsysZusatzProfilBearbeiten,
                        T_Uc_ALU_SerBlendrahmenSystem, ALU_SerBld::ZusatzprofilArt());
