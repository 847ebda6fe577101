#pragma once
#include "platform/business/finishes/AusfGruppenAendern.h"
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/kit/RecordDialog.h"

// The bulk change of finish-group data on the chosen profiles of a profile list (command 1240):
// the colour code, the finish groups and the values to change; confirmed, the job runs.
class T_Pac_ALU_AusfGruppenAendern : public T_ALU_RecordDialog<T_Uc_ALU_ProfileAllg, T_Pac_Model_ALU_AusfGruppenAendern> {
    PX_CLASS(T_Pac_ALU_AusfGruppenAendern)
public:
    T_Pac_ALU_AusfGruppenAendern(T_PacRunMode* runMode, T_Pac_Basis* parent, const int& profilArt, T_SList<T_ID>& profile);
    ~T_Pac_ALU_AusfGruppenAendern() override;
};

// The chooser of the finish groups of the chosen colour code, ticked as chosen before.
class T_Pac_ALU_AusfGruppenAendern_SelectAusfGruppen
    : public T_ALU_RecordDialog<T_Uc_ALU_ProfileAllg, T_Pac_Model_ALU_AusfGruppenAendern> {
    PX_CLASS(T_Pac_ALU_AusfGruppenAendern_SelectAusfGruppen)
public:
    T_Pac_ALU_AusfGruppenAendern_SelectAusfGruppen(T_PacRunMode* runMode, T_Pac_Basis* parent, T_Pac_Model_ALU_AusfGruppenAendern& model);
    // After a confirmed Start: the button's text and the ticked groups.
    void GetSelectAusfgruppen(T_LStringW& text, T_String_Array& gruppen) const;
};

using T_Pac_View_ALU_AusfGruppenAendern = T_ALU_RecordView<T_Pac_Model_ALU_AusfGruppenAendern>;
using T_Pac_Ctrl_ALU_AusfGruppenAendern = T_ALU_RecordCtrl<T_Pac_Model_ALU_AusfGruppenAendern>;
using T_Pac_View_ALU_AusfGruppenAendern_SelectAusfGruppen = T_ALU_RecordView<T_Pac_Model_ALU_AusfGruppenAendern>;
using T_Pac_Ctrl_ALU_AusfGruppenAendern_SelectAusfGruppen = T_ALU_RecordCtrl<T_Pac_Model_ALU_AusfGruppenAendern>;
