#include "module/formulas/FormelnHpBearb.h"
#include "module/formulas/FormelAuswaehlen.h"
#include "platform/settings/Formats.h"
#include "platform/settings/Validators.h"
#include <limits>

using View = T_Pac_View_ALU_DialogFormelnHpBearb;
using Ctrl = T_Pac_Ctrl_ALU_DialogFormelnHpBearb;

namespace {
bool Sicherheit() { return T_TSTUserSettings::GetUserSettings().IsKonstruktionsicherheit(); }
}  // namespace

T_Pac_ALU_DialogFromelnHpBearb::T_Pac_ALU_DialogFromelnHpBearb(T_PacRunMode* runMode, T_Pac_Basis* parent,
                                                               const T_LStringW& bezeichnung, const T_LStringW& code, int index)
    : T_Pac_Basis(runMode, parent) {
    auto* uc = TGetUcServer().Get<T_Uc_ALU_ProfileAllg>(L"T_Uc_ALU_ProfileAllg");
    T_Pac_Model_ALU_ProfAllg* model = uc ? uc->GetModel() : nullptr;
    if (!model) return;
    auto* view = new View(this, model, GetBaseWidgetForMyView(this), bezeichnung, code, index);
    if (!InstallViewAndCtrl(view, new Ctrl(uc, model, view, this))) {
        m_view.reset();
        m_ctrl.reset();
    }
}

T_Pac_ALU_DialogFromelnHpBearb::~T_Pac_ALU_DialogFromelnHpBearb() { T_Pac_Basis::Stop(); }

View::T_Pac_View_ALU_DialogFormelnHpBearb(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model, T_WidgetContainer* base,
                                          const T_LStringW& bezeichnung, const T_LStringW& code, int index)
    : T_ALU_ViewBasis(pac, model, base), m_profil(model), m_bezeichnung(bezeichnung), m_code(code), m_index(index) {
    if (m_profil) m_profil->AddObserver(this);
}

View::~T_Pac_View_ALU_DialogFormelnHpBearb() {
    if (m_profil) m_profil->RemoveObserver(this);
}

bool View::Create() {
    if (!m_base || !LoadPanel(L"ALU_PROFILE_FORMELNHP_BEARBEITEN")) return false;
    for (int id : {ID_BEZEICHNUNG, ID_CODE})
        if (T_Widget* w = GetWidget(id)) w->SetEnabled(false);
    if (!T_ALU_ViewBasis::Create()) return false;
    double lo = std::numeric_limits<double>::lowest(), hi = std::numeric_limits<double>::max();
    for (int id : {ID_KORREKTUR, ID_DIFFMASS})
        if (auto* e = Get<T_Edit>(id)) e->SetValidator(T_TSTValidatorFactory::GetMass_DoubleValidator(lo, hi));
    return true;
}

void View::SetPacWidgetAccessState(int state) {
    for (int id : {ID_FORMEL, ID_FORMEL_WAEHLEN, ID_KORREKTUR, ID_ANSCHNITT, ID_ABSCHNITT, ID_PSK, ID_DIFFMASS, ID_GLEICHE})
        if (T_Widget* w = GetWidget(id)) w->SetReadOnly(state == 1);
}

void View::RegisterEvents() {
    auto* ctrl = dynamic_cast<Ctrl*>(GetCtrl());
    Listen(ID_FORMEL_WAEHLEN, EVT_NOTIFY, EVC_BUTTON, [ctrl](T_Event& e) {
        if (ctrl) ctrl->OnButtonSelectFormel(e);
    });
}

void View::SetFocusOnPacWidget() {
    if (T_Widget* w = GetWidget(ID_FORMEL)) w->SetFocus();
}

// The row is loaded when the dialog is first shown; later notifications of the model keep what
// the user typed.
void View::Refresh() {
    if (!m_profil || !GetCtrl()) return;
    if (!m_geladen) {
        m_geladen = true;
        m_profil->LoadProfilFormelHauptprofil(m_profil->GetAktiveProfilgruppe(), m_profil->GetProfilID(), m_index);
        auto zeige = [this](int id, const T_LStringW& t) {
            if (auto* e = Get<T_Edit>(id)) e->SetText(t);
        };
        T_NumberFormat laenge = T_TSTFormatFactory::GetMass_DoubleFormat();
        zeige(ID_BEZEICHNUNG, m_bezeichnung);
        zeige(ID_CODE, m_code);
        zeige(ID_FORMEL, m_profil->GetFormelHp());
        zeige(ID_ANSCHNITT, m_profil->GetAnschnitt());
        zeige(ID_ABSCHNITT, m_profil->GetAbschnitt());
        zeige(ID_KORREKTUR, laenge.Format(m_profil->GetKorrekturmass()));
        zeige(ID_DIFFMASS, laenge.Format(m_profil->GetProfilstaerkenkontrolleDiffMass()));
        if (auto* c = Get<T_CheckBox>(ID_PSK)) c->SetChecked(m_profil->GetMitProfilstaerkenkontrolle() == 1);
        if (auto* c = Get<T_CheckBox>(ID_GLEICHE)) c->SetChecked(m_profil->GetMitProfilstaerkenkontrolleNurGleicheAnschluesse() == 1);
        SetContentChanged(false);
    }
    for (int id : {ID_PSK, ID_PSK_LABEL, ID_DIFFMASS, ID_GLEICHE, ID_GLEICHE_LABEL})
        if (T_Widget* w = GetWidget(id)) w->SetVisible(Sicherheit());
}

void View::UpdateModelData() {
    auto text = [this](int id) {
        auto* e = Get<T_Edit>(id);
        return e ? e->GetText() : T_LStringW();
    };
    auto zahl = [&](int id, double alt) {
        double v = alt;
        return T_TSTFormatFactory::GetMass_DoubleFormat().Parse(text(id), v) ? v : alt;
    };
    m_profil->SetFormel(text(ID_FORMEL));
    m_profil->SetKorrekturmass(zahl(ID_KORREKTUR, m_profil->GetKorrekturmass()));
    m_profil->SetAnschnitt(text(ID_ANSCHNITT));
    m_profil->SetAbschnitt(text(ID_ABSCHNITT));
    // Outside construction safety the three fields keep their stored values.
    if (!Sicherheit()) return;
    auto* psk = Get<T_CheckBox>(ID_PSK);
    auto* gleiche = Get<T_CheckBox>(ID_GLEICHE);
    m_profil->SetMitProfilstaerkenkontrolle(psk && psk->IsChecked() ? 1 : 0);
    m_profil->SetProfilstaerkenkontrolleDiffMass(zahl(ID_DIFFMASS, m_profil->GetProfilstaerkenkontrolleDiffMass()));
    m_profil->SetMitProfilstaerkenkontrolleNurGleicheAnschluesse(gleiche && gleiche->IsChecked() ? 1 : 0);
}

void View::FormelUebernhemen(const T_LStringW& formel) {
    if (auto* e = Get<T_Edit>(ID_FORMEL)) e->SetText(formel);
}

bool Ctrl::SaveData() {
    if (IsInValid()) return false;
    if (m_profil->UpdateProfilFormelHauptprofil()) return true;
    m_profil->ShowErrors();
    return false;
}

bool Ctrl::RejectData() {
    if (IsInValid()) return false;
    m_profil->RefreshData();
    return true;
}

void Ctrl::OnButtonSelectFormel(T_Event&) {
    if (IsInValid()) return;
    T_Pac_ALU_FormelAuswaehlen chooser(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_FormelHp"), m_pac,
                                       m_dlg->GetZeile(), 0, m_profil->GetStulpprof(), false);
    if (chooser.Start()) m_dlg->FormelUebernhemen(chooser.GetFormel());
}
