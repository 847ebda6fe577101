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

PX_NAMED_VIEW(T_Pac_View_ALU_BlendrSysZusatzProf, T_ALU_ZusProfTabView, ALU_SerBld::ZusatzprofilArt());

PX_NAMED(T_Pac_Ctrl_ALU_BlendrSysZusatzProf, T_ALU_ZusProfTabCtrl);

PX_NAMED_BUILT(T_Pac_ALU_BlendrSysZusatzProf, T_ALU_ZusProfTab<T_Uc_ALU_SerBlendrahmenSystem, T_Pac_View_ALU_BlendrSysZusatzProf, T_Pac_Ctrl_ALU_BlendrSysZusatzProf>);

PX_NAMED_VIEW(T_Pac_View_ALU_BldsysZusatzProfilBearbeiten, T_ALU_ZusProfDlgView, ALU_SerBld::ZusatzprofilArt());

PX_NAMED(T_Pac_Ctrl_ALU_BldsysZusatzProfilBearbeiten, T_ALU_ZusProfDlgCtrl);

PX_NAMED_BUILT(T_Pac_ALU_BldsysZusatzProfilBearbeiten, T_ALU_ZusProfDialog<T_Uc_ALU_SerBlendrahmenSystem, T_Pac_View_ALU_BldsysZusatzProfilBearbeiten, T_Pac_Ctrl_ALU_BldsysZusatzProfilBearbeiten>);
