#include "module/shell/Passwort.h"
#include "platform/widgets/Modal.h"

T_Pac_ALU_Passwort::T_Pac_ALU_Passwort(T_PacRunMode* runMode, T_Pac_Basis* parent, bool lock) : T_Pac_Basis(runMode, parent) {
    m_uc = TGetUcServer().Get<T_Uc_ALU_Pexum>(L"T_Uc_ALU_Pexum");
    m_model = m_uc ? m_uc->GetModel() : nullptr;
    if (!m_model) return;
    auto* view = new T_Pac_View_ALU_Passwort(m_model, GetBaseWidgetForMyView(this), lock, this);
    InstallViewAndCtrl(view, new T_Pac_Ctrl_ALU_Passwort(m_uc, m_model, view, this));
}

T_Pac_View_ALU_Passwort::T_Pac_View_ALU_Passwort(T_Pac_Model_ALU_Pexum* model, T_WidgetContainer* base, bool lock, T_Pac_Basis* pac)
    : T_ALU_ViewBasis(pac, model, base), m_mainModel(model), m_lock(lock) {}

bool T_Pac_View_ALU_Passwort::Create() {
    if (!m_base || !LoadPanel(L"ALU_PASSWORT_A")) return false;
    if (!m_lock) {
        if (T_Widget* w = GetWidget(ID_LABEL_B)) w->SetVisible(false);
        if (T_Widget* w = GetWidget(ID_PASSWORT_B)) w->SetVisible(false);
    }
    // The dialog is about the lock, not master data: it takes input whatever the access state.
    SetPacWidgetAccessState(0);
    return true;
}

void T_Pac_View_ALU_Passwort::UpdateModelData() {
    auto* a = Get<T_Edit>(ID_PASSWORT);
    auto* b = Get<T_Edit>(ID_PASSWORT_B);
    // Blanks before and after never count; those inside do.
    T_LStringW password = a ? a->GetText().Trimmed() : T_LStringW();
    T_LStringW confirmation = m_lock && b ? b->GetText().Trimmed() : password;
    m_mainModel->Set_Passwort(password, confirmation);
}

void T_Pac_View_ALU_Passwort::SetFocusOnPacWidget() {
    if (auto* e = Get<T_Edit>(ID_PASSWORT)) e->SetFocus();
}

void T_Pac_View_ALU_Passwort::ClearFields() {
    for (int id : {ID_PASSWORT, ID_PASSWORT_B})
        if (auto* e = Get<T_Edit>(id)) e->SetText(T_LStringW());
}

void T_Pac_View_ALU_Passwort::LoadUserData() {
    LoadDialogPlacement(L"DLG_PASSWORT");
    SetFocusOnPacWidget();
}

void T_Pac_View_ALU_Passwort::SaveUserData() { SaveDialogPlacement(L"DLG_PASSWORT"); }

bool T_Pac_Ctrl_ALU_Passwort::ValidateData() {
    if (m_mainModel->Get_Passwort().Compare(m_mainModel->Get_Passwort_B()) != 0) {
        T_MessageBox(L"TST_PASSWORT_NICHTOK", L"", T_MessageBox::Error, T_MessageBox::Ok).RunModal();
        return false;
    }
    return true;
}

bool ALU_HerstellerSperren(T_Pac_Basis* treeAgent, T_Pac_Model_ALU_Pexum& model, bool lock) {
    bool changed = false;
    {
        T_Pac_ALU_Passwort dlg(new T_PacRunAsDlg(L"TST_PASSWORT", L"TST_PASSWORT"), treeAgent, lock);
        bool confirmed = dlg.Start();
        if (auto* v = dynamic_cast<T_Pac_View_ALU_Passwort*>(dlg.GetViewBasis())) v->ClearFields();
        if (confirmed) {
            const T_LStringW& kurzbez = model.GibAktivenHersteller();
            if (lock) {
                changed = model.Hersteller_Sperren(kurzbez, true, model.Get_Passwort());
                if (!changed) model.ShowErrors();
            } else if (T_LStringW stored; !model.Hersteller_GetPasswort(kurzbez, stored)) {
                // A failed read is told; a lock lifted meanwhile elsewhere leaves nothing to lift,
                // and the tree is shown as stored.
                if (model.GetErrors().HasErrors()) model.ShowErrors();
                else changed = true;
            } else if (!ALU_PasswortPasst(stored, model.Get_Passwort())) {
                T_MessageBox(L"TST_PASSWORT_NICHTOK", L"", T_MessageBox::Error, T_MessageBox::Ok).RunModal();
            } else {
                changed = model.Hersteller_Sperren(kurzbez, false, T_LStringW());
                if (!changed) model.ShowErrors();
            }
        }
    }
    model.ClearPasswort();
    return changed;
}
