#pragma once
#include "platform/business/choosers/KurzbChooser.h"
#include "platform/framework/Component.h"
#include "platform/settings/UserSettings.h"

// The profile-variant chooser of the Uf editors: the variants of the profile group's profiles
// (variant, designation, profile), several chosen at once; confirming takes the chosen variants
// of one profile into the parameter model.
class T_Pac_ALU_SplitSystemVar : public T_Pac_Basis {
    PX_CLASS(T_Pac_ALU_SplitSystemVar)
public:
    T_Pac_ALU_SplitSystemVar(T_PacRunMode* runMode, T_Pac_Basis* parent, T_Pac_Model_ALU_KurzbChooser* model, bool flag);
    ~T_Pac_ALU_SplitSystemVar() override;
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&) override { return nullptr; }
    bool Stop() override { return true; }
};

class T_Pac_View_ALU_SplitSystemVar : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_SplitSystemVar)
public:
    enum { ID_LISTE = 1 };
    T_Pac_View_ALU_SplitSystemVar(T_Pac_Basis* pac, T_Pac_Model_ALU_KurzbChooser* model, T_WidgetContainer* base);
    PX_HOOKS(Create, InitEnumData, Refresh, UpdateModelData, SetFocusOnPacWidget)
    void SetPacWidgetAccessState(int) override {}
    T_ListView* GetListe() const { return m_liste; }

private:
    T_Pac_Model_ALU_KurzbChooser* m_param;
    T_ListView* m_liste = nullptr;
    bool m_gefuellt = false;
};

// Confirming asks for at least one variant, all of one profile.
class T_Pac_Ctrl_ALU_SplitSystemVar : public T_Ctrl_Basis {
    PX_CLASS(T_Pac_Ctrl_ALU_SplitSystemVar)
public:
    using T_Ctrl_Basis::T_Ctrl_Basis;
    bool ValidateData() override;
};
