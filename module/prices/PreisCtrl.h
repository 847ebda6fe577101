#pragma once
#include "platform/business/profiles/ProfileAllg.h"

// The controller of the price dialogs on the shared profile model: no commands of their own;
// cancel restores the model and a refresh reads it again.
class T_ALU_PreisCtrl : public T_Ctrl_Basis {
public:
    T_ALU_PreisCtrl(T_Uc_ALU_ProfileAllg* uc, T_Pac_Model_ALU_ProfAllg* m, T_View_Basis* v, T_Pac_Basis* pac)
        : T_Ctrl_Basis(uc, m, v, pac), m_profil(m) {}
    void DispatchCommand(int, bool& handled, bool) override { handled = false; }
    bool RejectData() override {
        if (!m_uc || !m_view) return false;
        m_profil->RefreshData();
        return true;
    }
    bool RefreshData() override { return m_uc && m_view && m_profil->ReloadData(); }

protected:
    T_Pac_Model_ALU_ProfAllg* m_profil;
};
