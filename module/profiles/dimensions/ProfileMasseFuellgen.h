#pragma once
#include "module/profiles/dimensions/ProfileMasseBasis.h"
#include "module/profiles/editor/TabAgent.h"

class T_Pac_View_ALU_ProfileMasseFuellgen;
class T_Pac_Ctrl_ALU_ProfileMasseFuellgen;

// The filling-generator tab of main profiles and assemblies: the sash deductions for sash usages,
// the frame deduction for frame usages, and the insert and add-on fillings for either.
PX_PROFIL_TAB(T_Pac_ALU_ProfileMasseFuellgen, T_Pac_View_ALU_ProfileMasseFuellgen, T_Pac_Ctrl_ALU_ProfileMasseFuellgen, 0);

class T_Pac_Ctrl_ALU_ProfileMasseFuellgen : public T_ALU_ProfilMasseCtrl {
    PX_CLASS(T_Pac_Ctrl_ALU_ProfileMasseFuellgen)
public:
    using T_ALU_ProfilMasseCtrl::T_ALU_ProfilMasseCtrl;
    // Shows the model's values again; the tab does not reload the dimensions itself.
    bool RejectData() override;
};

class T_Pac_View_ALU_ProfileMasseFuellgen : public T_ALU_ProfilMasseView {
    PX_CLASS(T_Pac_View_ALU_ProfileMasseFuellgen)
public:
    enum { ID_EINSATZ = 17, ID_AUFSATZ1 = 18, ID_AUFSATZ2 = 19, ID_ABZUG_BLD = 28, ID_BILD = 29 };
    T_Pac_View_ALU_ProfileMasseFuellgen(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model, T_WidgetContainer* base);
    PX_HOOKS(Create, RegisterEvents, UpdateModelData, SetFocusOnPacWidget)
    void ZeigeFelder() override;
    void Refresh() override;
    T_PictureViewer* GetBild() const { return Get<T_PictureViewer>(m_baseId + ID_BILD); }
private:
    void OnEditGetFocus(T_Event& e);
};
