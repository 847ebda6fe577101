#include "module/profiles/lists/ProfilAnlegen.h"
#include "module/profiles/lists/ProfileDetail.h"

T_ALU_ProfilNameDialog::T_ALU_ProfilNameDialog(T_PacRunMode* runMode, T_Pac_Basis* parent, Modus modus, int profilArt,
                                               bool artikel)
    : T_Pac_Basis(runMode, parent), m_modus(modus), m_profilArt(profilArt), m_artikel(artikel) {
    auto* uc = TGetUcServer().Get<T_Uc_ALU_ProfileAllg>(L"T_Uc_ALU_ProfileAllg");
    m_model = uc ? uc->GetModel() : nullptr;
    if (!m_model) return;
    auto* view = new T_Pac_View_ALU_ProfilNameDialog(this, m_model, GetBaseWidgetForMyView(this));
    InstallViewAndCtrl(view, new T_Pac_Ctrl_ALU_ProfilNameDialog(uc, m_model, view, this));
}

bool T_ALU_ProfilNameDialog::Start() {
    if (!m_model) return false;
    // The dialog takes the shared model over: the editor's open changes go first.
    if (!ALU_FrageProfilEditorAenderungen()) return false;
    if (m_modus == Modus::Anlegen) {
        int art = m_profilArt;
        if (art == 0) {
            int aktiv = m_model->GetAktiveProfilart();
            art = aktiv == 3 || aktiv == 5 || aktiv == 8 ? aktiv : 2;
        }
        m_model->InitNeuesProfil(art, m_artikel);
    }
    return T_Pac_Basis::Start();
}

T_LStringW T_ALU_ProfilNameDialog::GetNewKurzbezeichnung() const {
    if (!m_model) return {};
    return m_modus == Modus::Anlegen ? m_model->GetKurzbez() : m_model->GetNewKurzbezeichnung();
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
    m_dialog->SetEingabe(m_kurzbez);
    if (m_dialog->GetModus() == T_ALU_ProfilNameDialog::Modus::Anlegen) {
        m_modelProfil->SetKurzbez(m_kurzbez);
        m_modelProfil->SetBezeichnung(m_bezeichnung);
        if (!m_modelProfil->InsertData()) {
            m_modelProfil->ShowErrors();
            return false;
        }
        return true;
    }
    if (!m_modelProfil->SaveAs(m_kurzbez, m_bezeichnung)) {
        m_modelProfil->ShowErrors();
        return false;
    }
    m_modelProfil->SetChanged(new IMvcMsg(L"170"));
    return true;
}

bool T_Pac_View_ALU_ProfilNameDialog::Create() {
    if (!m_base || !LoadPanel(L"ALU_PROFIL_ANLEGEN")) return false;
    if (auto* e = Get<T_Edit>(ID_KURZBEZ)) e->SetValidator(T_Uc_Basis::CreateKeyValidator(20));
    if (!T_ALU_ViewBasis::Create()) return false;
    // A copy starts from the source's designation.
    auto* dlg = dynamic_cast<T_ALU_ProfilNameDialog*>(GetPac());
    auto* model = dynamic_cast<T_Pac_Model_ALU_ProfAllg*>(GetModel());
    if (dlg && model && dlg->GetModus() == T_ALU_ProfilNameDialog::Modus::SpeichernUnter)
        if (auto* e = Get<T_Edit>(ID_BEZEICHNUNG)) e->SetText(model->GetBezeichnung());
    return true;
}

void T_Pac_View_ALU_ProfilNameDialog::UpdateModelData() {
    auto* ctrl = dynamic_cast<T_Pac_Ctrl_ALU_ProfilNameDialog*>(GetCtrl());
    if (!ctrl) return;
    if (auto* e = Get<T_Edit>(ID_KURZBEZ)) ctrl->m_kurzbez = e->GetText().Trimmed();
    if (auto* e = Get<T_Edit>(ID_BEZEICHNUNG)) ctrl->m_bezeichnung = e->GetText();
}

void T_Pac_View_ALU_ProfilNameDialog::SetFocusOnPacWidget() {
    if (auto* e = Get<T_Edit>(ID_KURZBEZ)) e->SetFocus();
}
