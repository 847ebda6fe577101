/*
 * Runs a small dialog that asks for the short name and description of a copy. ALU_RunSaveAsDialog
 * owns the model, the view moves texts between fields and model, and the controller lets the
 * caller's check decide on the name. The texts are read from the model after the dialog is gone.
 */
#include "module/shell/SaveAs.h"
#include "platform/settings/Validators.h"

T_Pac_ALU_SaveAs::T_Pac_ALU_SaveAs(T_PacRunMode* runMode, T_Pac_Basis* parent, T_Pac_Model_ALU_SaveAs* model)
    : T_Pac_Basis(runMode, parent) {
    // The controller is given the view, so the view has to be created first.
    m_viewSaveAs = new T_Pac_View_ALU_SaveAs(model, GetBaseWidgetForMyView(this), this);
    m_ctrlSaveAs = new T_Pac_Ctrl_ALU_SaveAs(model, m_viewSaveAs, this);
    InstallViewAndCtrl(m_viewSaveAs, m_ctrlSaveAs);
}

T_Pac_View_ALU_SaveAs::T_Pac_View_ALU_SaveAs(T_Pac_Model_ALU_SaveAs* model, T_WidgetContainer* base, T_Pac_Basis* pac)
    : T_ALU_ViewBasis(pac, model, base), m_saveAsModel(model) {
    if (model) model->AddObserver(this);
}

bool T_Pac_View_ALU_SaveAs::Create() {
    if (!m_base) return false;
    if (!LoadPanel(L"ALU_SAVE_AS")) return false;
    SetPacWidgetAccessState(T_TSTUserSettings::GetUserSettings().IsUserExclusiv() ? 0 : 1);
    // The fields come with the loaded panel, so the validator can be set only after LoadPanel.
    if (auto* e = Get<T_Edit>(ID_KURZBEZ)) e->SetValidator(T_TSTValidatorFactory::GetErlaubteZeichenFuerSerienName());
    return true;
}

void T_Pac_View_ALU_SaveAs::Refresh() {
    // IsInValid also covers a missing controller, so a refresh before the installation does
    // nothing.
    if (IsInValid()) return;
    if (auto* e = Get<T_Edit>(ID_BEZ)) e->SetText(m_saveAsModel->GetBez());
}

void T_Pac_View_ALU_SaveAs::UpdateModelData() {
    if (IsInValid()) return;
    // The short name travels just this way, from field to model; Refresh fills the description
    // alone.
    if (auto* e = Get<T_Edit>(ID_KURZBEZ)) m_saveAsModel->SetKurzBez(e->GetText());
    if (auto* e = Get<T_Edit>(ID_BEZ)) m_saveAsModel->SetBez(e->GetText());
}

void T_Pac_View_ALU_SaveAs::SetFocusOnPacWidget() {
    if (auto* e = Get<T_Edit>(ID_KURZBEZ)) e->SetFocus();
}

void T_Pac_View_ALU_SaveAs::Update(T_Observable* source, IMvcMsg*) {
    if (source == m_saveAsModel) Redraw(false);
}

// Loading and saving must use the same key. It does not depend on the dialog key, so every caller
// of this dialog shares one placement.
void T_Pac_View_ALU_SaveAs::LoadUserData() { LoadDialogPlacement(L"DLG_SAVEASALLGEMEIN"); }

void T_Pac_View_ALU_SaveAs::SaveUserData() { SaveDialogPlacement(L"DLG_SAVEASALLGEMEIN"); }

bool T_Pac_Ctrl_ALU_SaveAs::DoAfterStart() {
    if (IsInValid()) return false;
    m_saveAsModel->SetChanged(new IMvcMsg(L""));
    if (m_view) m_view->SetFocusOnPacWidget();
    return true;
}

bool T_Pac_Ctrl_ALU_SaveAs::ValidateData() {
    if (IsInValid()) return false;
    // Without a check any name passes. The check sees the trimmed name, but the model keeps what
    // was typed: " A1 " is judged as "A1" and returned with its blanks.
    if (!m_check || m_check(m_saveAsModel->GetKurzBez().Trimmed())) return true;
    m_view->SetFocusOnPacWidget();
    return false;
}

bool ALU_RunSaveAsDialog(const T_LStringW& dialogKey, const T_LStringW& sourceShortName,
                         T_LStringW& newShortName, T_LStringW& newDescription,
                         std::function<bool(const T_LStringW&)> check) {
    T_Pac_Model_ALU_SaveAs model;
    model.SetKurzBez(sourceShortName);
    model.SetBez(T_LStringW());
    bool confirmed;
    {
        // The inner scope ends the dialog while the model it points to is still alive.
        T_Pac_ALU_SaveAs dlg(new T_PacRunAsDlg(dialogKey, dialogKey), nullptr, &model);
        if (auto* c = dynamic_cast<T_Pac_Ctrl_ALU_SaveAs*>(dlg.GetCtrlBasis())) {
            // The check has to be in place before Start, as ValidateData consults it while the
            // dialog is open.
            c->SetCheck(std::move(check));
            c->DoAfterStart();
        }
        confirmed = dlg.Start();
    }
    // Emptied before the result is looked at, so a cancel leaves no old texts with the caller.
    newShortName.clear();
    newDescription.clear();
    if (!confirmed) return false;
    newShortName = model.GetKurzBez();
    newDescription = model.GetBez();
    return true;
}
