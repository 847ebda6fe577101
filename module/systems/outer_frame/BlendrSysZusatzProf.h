#pragma once
#include "module/systems/sash_parts/ZusatzProfSeite.h"
#include "platform/business/systems/BlendrahmenZusatzprofile.h"

// The additional-profiles tab and row dialog of the outer-frame system editor: the shared pages
// on the outer-frame rows (the row's key is its number). The list is read once per opened system
// ("252"); a tab change redraws without reading.
namespace ALU_SerBld {
const T_ALU_ZusProfArt& ZusatzprofilArt();
}

class T_Pac_View_ALU_BlendrSysZusatzProf : public T_ALU_ZusProfTabView {
    PX_CLASS(T_Pac_View_ALU_BlendrSysZusatzProf)
public:
    T_Pac_View_ALU_BlendrSysZusatzProf(T_Pac_Basis* pac, T_Pac_Model_ALU_SerBlendrahmenSystem* model, T_WidgetContainer* base)
        : T_ALU_ZusProfTabView(pac, model, base, ALU_SerBld::ZusatzprofilArt()) {}
};

class T_Pac_Ctrl_ALU_BlendrSysZusatzProf : public T_ALU_ZusProfTabCtrl {
    PX_CLASS(T_Pac_Ctrl_ALU_BlendrSysZusatzProf)
public:
    using T_ALU_ZusProfTabCtrl::T_ALU_ZusProfTabCtrl;
};

class T_Pac_ALU_BlendrSysZusatzProf : public T_ALU_ZusProfTab<T_Uc_ALU_SerBlendrahmenSystem, T_Pac_View_ALU_BlendrSysZusatzProf, T_Pac_Ctrl_ALU_BlendrSysZusatzProf> {
    PX_CLASS(T_Pac_ALU_BlendrSysZusatzProf)
public:
    T_Pac_ALU_BlendrSysZusatzProf(T_PacRunMode* runMode, T_Pac_Basis* parent) : T_ALU_ZusProfTab(runMode, parent) { Baue(); }
};

class T_Pac_View_ALU_BldsysZusatzProfilBearbeiten : public T_ALU_ZusProfDlgView {
    PX_CLASS(T_Pac_View_ALU_BldsysZusatzProfilBearbeiten)
public:
    T_Pac_View_ALU_BldsysZusatzProfilBearbeiten(T_Pac_Basis* pac, T_Pac_Model_ALU_SerBlendrahmenSystem* model, T_WidgetContainer* base)
        : T_ALU_ZusProfDlgView(pac, model, base, ALU_SerBld::ZusatzprofilArt()) {}
};

class T_Pac_Ctrl_ALU_BldsysZusatzProfilBearbeiten : public T_ALU_ZusProfDlgCtrl {
    PX_CLASS(T_Pac_Ctrl_ALU_BldsysZusatzProfilBearbeiten)
public:
    using T_ALU_ZusProfDlgCtrl::T_ALU_ZusProfDlgCtrl;
};

class T_Pac_ALU_BldsysZusatzProfilBearbeiten
    : public T_ALU_ZusProfDialog<T_Uc_ALU_SerBlendrahmenSystem, T_Pac_View_ALU_BldsysZusatzProfilBearbeiten, T_Pac_Ctrl_ALU_BldsysZusatzProfilBearbeiten> {
    PX_CLASS(T_Pac_ALU_BldsysZusatzProfilBearbeiten)
public:
    T_Pac_ALU_BldsysZusatzProfilBearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent) : T_ALU_ZusProfDialog(runMode, parent) { Baue(); }
};
