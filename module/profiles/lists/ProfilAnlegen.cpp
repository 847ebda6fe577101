/*
 * Asks for a short name and a designation and stores them as a new profile through the shared
 * profile model. Start prepares that model, the view copies the edit fields into the controller,
 * and the controller checks them and inserts the record. The caller then reads the new short name
 * from the same model.
 */
#include "module/profiles/lists/ProfilAnlegen.h"
#include "module/profiles/lists/ProfileDetail.h"

T_ALU_ProfilNameDialog::T_ALU_ProfilNameDialog(T_PacRunMode* runMode, T_Pac_Basis* parent, int profilArt, bool artikel)
    : T_ALU_TabAgent(runMode, parent), m_profilArt(profilArt), m_artikel(artikel) {
    T_Uc* uc = ProfilUc();
    m_model = uc ? uc->GetModel() : nullptr;
    InstalliereAuf(uc, m_model);
}

bool T_ALU_ProfilNameDialog::Start() {
    if (!m_model) return false;
    // The dialog takes the shared model over: the editor's open changes go first.
    if (!ALU_FrageProfilEditorAenderungen()) return false;
    m_model->InitNeuesProfil(m_profilArt, m_artikel);
    return T_Pac_Basis::Start();
}

T_LStringW T_ALU_ProfilNameDialog::GetNewKurzbezeichnung() const {
    return m_model ? m_model->GetKurzbez() : T_LStringW();
}

bool T_Pac_Ctrl_ALU_ProfilNameDialog::ValidateData() {
    if (!m_modelProfil || !m_dialog) return false;
    if (m_kurzbez.empty()) {
        T_MessageBox(L"TST_MSG_Kurzbez_Fehlt", L"TST_Profil_Anlegen", T_MessageBox::Information, T_MessageBox::Ok).RunModal();
        return false;
    }
    return true;
}

bool T_Pac_Ctrl_ALU_ProfilNameDialog::SaveData() {
    if (!m_modelProfil || !m_dialog) return false;
    m_modelProfil->SetKurzbez(m_kurzbez);
    m_modelProfil->SetBezeichnung(m_bezeichnung);
    // The insert works on what the model holds, so both texts are set first. If it fails, the
    // model shows its errors and false is returned.
    if (!m_modelProfil->InsertData()) {
        m_modelProfil->ShowErrors();
        return false;
    }
    return true;
}

bool T_Pac_View_ALU_ProfilNameDialog::Create() {
    if (!m_base || !LoadPanel(L"ALU_PROFIL_ANLEGEN")) return false;
    if (auto* e = Get<T_Edit>(ID_KURZBEZ)) e->SetValidator(T_Uc_Basis::CreateKeyValidator(20));
    return T_ALU_ViewBasis::Create();
}

void T_Pac_View_ALU_ProfilNameDialog::UpdateModelData() {
    auto* ctrl = dynamic_cast<T_Pac_Ctrl_ALU_ProfilNameDialog*>(GetCtrl());
    if (!ctrl) return;
    // Trimmed here so that the check for an empty name also catches blanks: "  A1 " becomes "A1",
    // and three spaces become an empty text that ValidateData refuses. The designation stays as
    // typed.
    if (auto* e = Get<T_Edit>(ID_KURZBEZ)) ctrl->m_kurzbez = e->GetText().Trimmed();
    if (auto* e = Get<T_Edit>(ID_BEZEICHNUNG)) ctrl->m_bezeichnung = e->GetText();
}

void T_Pac_View_ALU_ProfilNameDialog::SetFocusOnPacWidget() {
    if (auto* e = Get<T_Edit>(ID_KURZBEZ)) e->SetFocus();
}
