#pragma once
#include "platform/business/shell/MainModel.h"
#include "platform/settings/UserSettings.h"

class T_Pac_View_ALU_Passwort;
class T_Pac_Ctrl_ALU_Passwort;

// Asks for a manufacturer's password: twice when locking, once when unlocking.
class T_Pac_ALU_Passwort : public T_Pac_Basis {
    PX_CLASS(T_Pac_ALU_Passwort)
public:
    T_Pac_ALU_Passwort(T_PacRunMode* runMode, T_Pac_Basis* parent, bool lock);
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&) override { return nullptr; }
    T_Pac_Model_ALU_Pexum* GetModel() const { return m_model; }
private:
    T_Uc_ALU_Pexum* m_uc = nullptr;
    T_Pac_Model_ALU_Pexum* m_model = nullptr;
};

class T_Pac_View_ALU_Passwort : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_Passwort)
public:
    enum { ID_PASSWORT = 2, ID_LABEL_B = 3, ID_PASSWORT_B = 4 };
    T_Pac_View_ALU_Passwort(T_Pac_Model_ALU_Pexum* model, T_WidgetContainer* base, bool lock, T_Pac_Basis* pac);
    PX_HOOKS(Create, UpdateModelData, SetFocusOnPacWidget, LoadUserData, SaveUserData)
    // The dialog's own fields never keep a password once it has been handed on.
    void ClearFields();
    bool IsLockMode() const { return m_lock; }
private:
    T_Pac_Model_ALU_Pexum* m_mainModel;
    bool m_lock;
};

class T_Pac_Ctrl_ALU_Passwort : public T_Ctrl_Basis {
    PX_CLASS(T_Pac_Ctrl_ALU_Passwort)
public:
    T_Pac_Ctrl_ALU_Passwort(T_Uc_ALU_Pexum* uc, T_Pac_Model_ALU_Pexum* model, T_Pac_View_ALU_Passwort* view, T_Pac_Basis* pac)
        : T_Ctrl_Basis(uc, model, view, pac), m_mainModel(model) {}
    bool ValidateData() override;
    bool SaveData() override { return m_view != nullptr; }
    bool RejectData() override { return true; }
    void DispatchCommand(int, bool& handled, bool) override { handled = false; }
private:
    T_Pac_Model_ALU_Pexum* m_mainModel;
};

// The lock and unlock commands of a manufacturer node: asks for the password, then locks or
// checks and unlocks. Returns true when the manufacturer's state changed.
bool ALU_HerstellerSperren(T_Pac_Basis* treeAgent, T_Pac_Model_ALU_Pexum& model, bool lock);
