#include "module/profiles/editor/Profilvariante.h"
#include "module/profiles/editor/ProfilTabSupport.h"

using namespace ALU_Profil;

T_Pac_ALU_Profilvariante::T_Pac_ALU_Profilvariante(T_PacRunMode* runMode, T_Pac_Basis* parent, bool duplizieren, bool neu)
    : T_Pac_Basis(runMode, parent), m_duplizieren(duplizieren), m_neu(neu) {
    m_uc = TGetUcServer().Get<T_Uc_ALU_ProfileAllg>(L"T_Uc_ALU_ProfileAllg");
    m_model = m_uc ? m_uc->GetModel() : nullptr;
    if (!m_model) return;
    auto* view = new T_Pac_View_ALU_Profilvariante(this, m_model, GetBaseWidgetForMyView(this));
    InstallViewAndCtrl(view, new T_Pac_Ctrl_ALU_Profilvariante(m_uc, m_model, view, this));
}

bool T_Pac_ALU_Profilvariante::Start() {
    auto* ctrl = dynamic_cast<T_Pac_Ctrl_ALU_Profilvariante*>(m_ctrl.get());
    if (!ctrl) return false;
    ctrl->MerkeStand();
    return T_Pac_Basis::Start() && ctrl->IsGeschrieben();
}

// ---- controller

T_Velmar_ProfilVariante* T_Pac_Ctrl_ALU_Profilvariante::Variante() const {
    return m_modelProfil ? m_modelProfil->GetListeProfilVarianten().GetAt(m_modelProfil->GetIndexProfilvariante()) : nullptr;
}

void T_Pac_Ctrl_ALU_Profilvariante::MerkeStand() {
    m_stand.Clear();
    if (T_Velmar_ProfilVariante* v = Variante()) v->Store(m_stand);
    if (m_modelProfil) {
        m_kurzbez = m_modelProfil->GetKurzbez();
        m_bezeichnung = m_modelProfil->GetBezeichnung();
    }
}

void T_Pac_Ctrl_ALU_Profilvariante::StelleStandHer() {
    T_Velmar_ProfilVariante* v = Variante();
    if (v && m_stand.GetSize() > 0) {
        m_stand.Rewind();
        v->Load(m_stand);
    }
    if (m_modelProfil) {
        m_modelProfil->SetKurzbez(m_kurzbez);
        m_modelProfil->SetBezeichnung(m_bezeichnung);
    }
}

bool T_Pac_Ctrl_ALU_Profilvariante::ValidateData() {
    if (!m_modelProfil || !Variante()) return false;
    if (m_modelProfil->GetIndexProfilvariante() != 0 || !T_TSTUserSettings::GetUserSettings().IsUserExclusiv()) return true;
    // The base variant names the profile: its short name must be there and be the group's only one.
    T_LStringW neu = m_modelProfil->GetKurzbez().Trimmed();
    if (neu.empty()) {
        T_MessageBox(L"TST_MSG_Kurzbez_Fehlt", L"TST_Profil", T_MessageBox::Information, T_MessageBox::Ok).RunModal();
        return false;
    }
    if (neu.Upper() == m_kurzbez.Trimmed().Upper()) return true;
    auto* uc = dynamic_cast<T_Uc_ALU_ProfileAllg*>(m_uc);
    auto bo = uc ? uc->GibProfilNachKurzbez(m_modelProfil->GetProfilgrID_Allg(), neu) : nullptr;
    if (bo && bo->GetKid() != m_modelProfil->GetProfilRecord().GetID()) {
        T_MessageBox(L"TST_MSG_Profil_vorhanden", L"TST_Profil", T_MessageBox::Information, T_MessageBox::Ok)
            .With(Text(L"TST_Profil"))
            .With(neu.Upper())
            .RunModal();
        return false;
    }
    return true;
}

bool T_Pac_Ctrl_ALU_Profilvariante::SaveData() {
    if (!m_modelProfil) return false;
    // Without the edit access the dialog only shows the variant.
    if (!T_TSTUserSettings::GetUserSettings().IsUserExclusiv()) {
        StelleStandHer();
        return true;
    }
    int ohne = -1;
    if (!m_modelProfil->UpdateProfilAllg(ohne)) {
        m_modelProfil->ShowErrors();
        return false;
    }
    m_geschrieben = true;
    return true;
}

bool T_Pac_Ctrl_ALU_Profilvariante::RejectData() {
    StelleStandHer();
    return true;
}

// ---- view

T_Pac_View_ALU_Profilvariante::T_Pac_View_ALU_Profilvariante(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model, T_WidgetContainer* base)
    : T_ALU_ViewBasis(pac, model, base), m_modelProfil(model) {}

bool T_Pac_View_ALU_Profilvariante::Create() {
    if (!m_base || !LoadPanel(L"ALU_PROFILVARIANTE")) return false;
    if (auto* e = Get<T_Edit>(ID_KURZBEZ)) e->SetValidator(T_Uc_Basis::CreateKeyValidator(20));
    return T_ALU_ViewBasis::Create();
}

void T_Pac_View_ALU_Profilvariante::Refresh() {
    if (!m_modelProfil) return;
    int index = m_modelProfil->GetIndexProfilvariante();
    const T_Velmar_ProfilVariante* v = m_modelProfil->GetListeProfilVarianten().GetAt(index);
    if (!v) return;
    SetzeEdit(Get<T_Edit>(ID_KURZBEZ), index == 0 ? m_modelProfil->GetKurzbez() : v->GetKurzBez());
    SetzeEdit(Get<T_Edit>(ID_BEZEICHNUNG), index == 0 ? m_modelProfil->GetBezeichnung() : v->GetBezeichnung());
    SetzeEdit(Get<T_Edit>(ID_BESTELLCODE), v->GetBestellcode());
    SetzeEdit(Get<T_Edit>(ID_EANCODE), v->GetEANcode());
}

void T_Pac_View_ALU_Profilvariante::UpdateModelData() {
    if (!m_modelProfil) return;
    int index = m_modelProfil->GetIndexProfilvariante();
    T_Velmar_ProfilVariante* v = m_modelProfil->GetListeProfilVarianten().GetAt(index);
    if (!v) return;
    v->SetKurzBez(EditText(Get<T_Edit>(ID_KURZBEZ)).Trimmed());
    v->SetBezeichnung(EditText(Get<T_Edit>(ID_BEZEICHNUNG)));
    v->SetBestellcode(EditText(Get<T_Edit>(ID_BESTELLCODE)));
    v->SetEANcode(EditText(Get<T_Edit>(ID_EANCODE)));
    if (index == 0) {
        m_modelProfil->SetKurzbez(v->GetKurzBez());
        m_modelProfil->SetBezeichnung(v->GetBezeichnung());
    }
}

void T_Pac_View_ALU_Profilvariante::SetFocusOnPacWidget() {
    if (auto* e = Get<T_Edit>(ID_KURZBEZ)) e->SetFocus();
}

void T_Pac_View_ALU_Profilvariante::SetPacWidgetAccessState(int state) {
    for (int id : {ID_KURZBEZ, ID_BEZEICHNUNG, ID_BESTELLCODE, ID_EANCODE})
        if (T_Widget* w = GetWidget(id)) w->SetReadOnly(state == 1);
}

T_Pac_Ctrl_ALU_Profilvariante::T_Pac_Ctrl_ALU_Profilvariante(T_Uc_ALU_ProfileAllg* uc, T_Pac_Model_ALU_ProfAllg* model,
     T_Pac_View_ALU_Profilvariante* view, T_Pac_Basis* pac)
    : T_Ctrl_Basis(uc, model, view, pac), m_modelProfil(model) {}
