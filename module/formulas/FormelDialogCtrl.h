#pragma once
#include "module/formulas/FormelEditor.h"
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/kit/Agent.h"

// The controller of a formula row dialog on the open profile: a formula typed or chosen there is
// checked, one stored before is kept as it is; cancel reads the profile again. What saving
// writes is the dialog's own.
template <class View> class T_ALU_FormelDialogCtrl : public T_Ctrl_Basis {
public:
    T_ALU_FormelDialogCtrl(T_Uc_ALU_ProfileAllg* uc, T_Pac_Model_ALU_ProfAllg* model, View* view, T_Pac_Basis* pac)
        : T_Ctrl_Basis(uc, model, view, pac), m_profil(model), m_dlg(view) {}
    bool ValidateData() override {
        return !IsInValid() && (!m_dlg->FormelGeaendert() || ALU_FormelEditor::PruefeSyntax(m_dlg->GetFormel()));
    }
    bool RejectData() override {
        if (IsInValid()) return false;
        m_profil->RefreshData();
        return true;
    }
    bool RefreshData() override { return !IsInValid() && m_profil->ReloadData(); }
    bool IsInValid() const { return !m_uc || !m_view; }

protected:
    // The row's write, its refusal shown.
    bool Geschrieben(bool ok) {
        if (!ok) m_profil->ShowErrors();
        return ok;
    }
    T_Pac_Model_ALU_ProfAllg* m_profil;
    View* m_dlg;
};
