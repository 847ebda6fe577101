#pragma once
#include "module/profiles/editor/TabAgent.h"
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/settings/UserSettings.h"

// The dialog that creates a connector profile, as far as the lists need it (their area comes
// later): a short name and a designation, on the shared profile model; what the user changed in
// the editor is saved or dropped first.
class T_Pac_View_ALU_ProfilNameDialog;
class T_Pac_Ctrl_ALU_ProfilNameDialog;
class T_ALU_ProfilNameDialog
    : public T_ALU_TabAgent<T_Pac_View_ALU_ProfilNameDialog, T_Pac_Ctrl_ALU_ProfilNameDialog, 0, T_ALU_ProfilNameDialog> {
    PX_CLASS(T_ALU_ProfilNameDialog)
public:
    T_ALU_ProfilNameDialog(T_PacRunMode* runMode, T_Pac_Basis* parent, int profilArt, bool artikel);
    // True when the profile was created.
    bool Start() override;
    // The short name the model holds: after a confirmed creation, that of the new profile.
    T_LStringW GetNewKurzbezeichnung() const;

private:
    T_Pac_Model_ALU_ProfAllg* m_model = nullptr;
    int m_profilArt;
    bool m_artikel;
};

class T_Pac_Ctrl_ALU_ProfilNameDialog : public T_Ctrl_Basis {
    PX_CLASS(T_Pac_Ctrl_ALU_ProfilNameDialog)
public:
    T_Pac_Ctrl_ALU_ProfilNameDialog(T_Uc_ALU_ProfileAllg* uc, T_Pac_Model_ALU_ProfAllg* model, T_View_Basis* view,
                                    T_ALU_ProfilNameDialog* pac)
        : T_Ctrl_Basis(uc, model, view, pac), m_modelProfil(model), m_dialog(pac) {}
    PX_HOOKS(ValidateData, SaveData)
    void DispatchCommand(int, bool& handled, bool) override { handled = false; }
    T_LStringW m_kurzbez, m_bezeichnung;
private:
    T_Pac_Model_ALU_ProfAllg* m_modelProfil;
    T_ALU_ProfilNameDialog* m_dialog;
};

class T_Pac_View_ALU_ProfilNameDialog : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_ProfilNameDialog)
public:
    enum { ID_KURZBEZ = 2, ID_BEZEICHNUNG = 4 };
    using T_ALU_ViewBasis::T_ALU_ViewBasis;
    PX_HOOKS(Create, UpdateModelData, SetFocusOnPacWidget)
};

