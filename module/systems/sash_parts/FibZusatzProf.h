#pragma once
#include "module/systems/sash_parts/ZusatzProfSeite.h"

// The additional-profiles tab of the fixed-glazing editor and its row dialog: the shared pair
// with the fixed-glazing editor's codes, its profile filter and the frame formula vocabulary.

class T_Pac_View_ALU_FibSysZusatzProf : public T_Pac_View_ALU_FlgSysZusatzProf {
    PX_CLASS(T_Pac_View_ALU_FibSysZusatzProf)
public:
    T_Pac_View_ALU_FibSysZusatzProf(T_Pac_Basis* pac, T_Model_Basis* model, T_WidgetContainer* base)
        : T_Pac_View_ALU_FlgSysZusatzProf(pac, model, base, T_ALU_ZusProfArt::Fluegelsystem(ALU_FLGSYS_FESTVERGLASUNG)) {}
};
class T_Pac_Ctrl_ALU_FibSysZusatzProf : public T_ALU_ZusProfTabCtrl {
    PX_CLASS(T_Pac_Ctrl_ALU_FibSysZusatzProf)
public:
    using T_ALU_ZusProfTabCtrl::T_ALU_ZusProfTabCtrl;
};
class T_Pac_ALU_FibSysZusatzProf : public T_ALU_ZusProfTab<T_Uc_ALU_SerFluegelrahmen, T_Pac_View_ALU_FibSysZusatzProf, T_Pac_Ctrl_ALU_FibSysZusatzProf> {
    PX_CLASS(T_Pac_ALU_FibSysZusatzProf)
public:
    T_Pac_ALU_FibSysZusatzProf(T_PacRunMode* runMode, T_Pac_Basis* parent) : T_ALU_ZusProfTab(runMode, parent) { Baue(); }
};

class T_Pac_View_ALU_FibsysZusatzProfilBearbeiten : public T_ALU_ZusProfDlgView {
    PX_CLASS(T_Pac_View_ALU_FibsysZusatzProfilBearbeiten)
public:
    T_Pac_View_ALU_FibsysZusatzProfilBearbeiten(T_Pac_Basis* pac, T_Model_Basis* model, T_WidgetContainer* base)
        : T_ALU_ZusProfDlgView(pac, model, base, T_ALU_ZusProfArt::Fluegelsystem(ALU_FLGSYS_FESTVERGLASUNG)) {}
};
class T_Pac_Ctrl_ALU_FibsysZusatzProfilBearbeiten : public T_ALU_ZusProfDlgCtrl {
    PX_CLASS(T_Pac_Ctrl_ALU_FibsysZusatzProfilBearbeiten)
public:
    using T_ALU_ZusProfDlgCtrl::T_ALU_ZusProfDlgCtrl;
};
class T_Pac_ALU_FibsysZusatzProfilBearbeiten
    : public T_ALU_ZusProfDialog<T_Uc_ALU_SerFluegelrahmen, T_Pac_View_ALU_FibsysZusatzProfilBearbeiten, T_Pac_Ctrl_ALU_FibsysZusatzProfilBearbeiten> {
    PX_CLASS(T_Pac_ALU_FibsysZusatzProfilBearbeiten)
public:
    T_Pac_ALU_FibsysZusatzProfilBearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent) : T_ALU_ZusProfDialog(runMode, parent) { Baue(); }
};
