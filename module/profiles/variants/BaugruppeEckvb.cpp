#include "module/profiles/variants/BaugruppeEckvb.h"
#include "platform/settings/Validators.h"
#include "platform/widgets/Modal.h"
#include <limits>

using R = T_Velmar_Baugruppen_EckVerb;
using View = T_Pac_View_ALU_Baugruppe_Eckvb;

namespace {
T_BindValue<R> Feld(int field) {
    return {[field](R& r) { return r.Get(field); }, [field](R& r, const T_Value& v) { r.Set(field, v); }};
}

// The fields in the order of their widgets, from widget 2 on.
std::vector<T_Binding<R>> Felder() {
    std::vector<T_Binding<R>> out;
    int id = View::ID_ERSTES_FELD;
    for (int f : {R::F_VerbindungsartGruppenprofil, R::F_WaagVerbindungsartProfil, R::F_WaagVerbindungsartProfil_SG,
                  R::F_WaagVerbindungsartProfil_RD, R::F_SenkVerbindungsartProfil, R::F_SenkVerbindungsartProfil_SG,
                  R::F_SenkVerbindungsartProfil_RD, R::F_WaagFormel, R::F_WaagFormel_SG, R::F_WaagFormel_RD, R::F_SenkFormel,
                  R::F_SenkFormel_SG, R::F_SenkFormel_RD})
        out.push_back(ALU_Bind::Text<R>(id++, Feld(f)));
    double lo = std::numeric_limits<double>::lowest(), hi = std::numeric_limits<double>::max();
    for (int f : {R::F_Korrekturmass1, R::F_Korrekturmass2, R::F_Korrekturmass3, R::F_Korrekturmass4, R::F_Korrekturmass5,
                  R::F_Korrekturmass6})
        out.push_back(ALU_Bind::Number<R>(id++, Feld(f), T_TSTValidatorFactory::GetMass_DoubleValidator(lo, hi)));
    out.push_back(ALU_Bind::Check<R>(View::ID_KENNZ1, Feld(R::F_Kennz1)));
    out.push_back(ALU_Bind::Check<R>(View::ID_KENNZ2, Feld(R::F_Kennz2)));
    return out;
}

}  // namespace

T_Pac_ALU_Baugruppe_Eckvb::T_Pac_ALU_Baugruppe_Eckvb(T_PacRunMode* runMode, T_Pac_Basis* parent, R* eckverbindung)
    : T_ALU_TabAgent(runMode, parent) {
    if (!eckverbindung) return;
    // Stopped again on destruction: a page that did not come up keeps nothing of it.
    if (!Installiere(eckverbindung)) {
        m_view.reset();
        m_ctrl.reset();
    }
}

T_Pac_ALU_Baugruppe_Eckvb::~T_Pac_ALU_Baugruppe_Eckvb() { T_Pac_Basis::Stop(); }

View::T_Pac_View_ALU_Baugruppe_Eckvb(T_Pac_Basis* pac, T_Model_Basis* model, T_WidgetContainer* base, R* eckverbindung)
    : T_ALU_ViewBasis(pac, model, base), m_eckverbindung(eckverbindung), m_entwurf(*eckverbindung),
      m_bind(*this, [this] { return &m_entwurf; }, Felder()) {}

bool View::Create() {
    if (!m_base || !LoadPanel(L"ALU_PROFILBAUGRUPPE_ECKVERBINDUNGEN") || !T_ALU_ViewBasis::Create()) return false;
    m_bind.Attach();
    return true;
}

// Shown once: a later notification of the model keeps what the user typed.
void View::Refresh() {
    if (m_gezeigt) return;
    m_gezeigt = true;
    m_bind.Refresh();
    SetContentChanged(false);
}

void View::UpdateModelData() { m_bind.UpdateModelData(); }

void View::SetFocusOnPacWidget() {
    if (T_Widget* w = GetWidget(ID_GRUPPENPROFIL)) w->SetFocus();
}

bool T_Pac_Ctrl_ALU_Baugruppe_Eckvb::ValidateData() {
    if (!m_dlg || !m_dlg->Entwurf().GetVerbindungsartGruppenprofil().Trimmed().empty()) return m_dlg != nullptr;
    T_MessageBox(L"ALU_MSG_ECKVB_BAUGRUPPE_EMPTY", L"TST_ECKVERBINDUNGEN_BEARBEITEN", T_MessageBox::Information, T_MessageBox::Ok)
        .RunModal();
    return false;
}

bool T_Pac_Ctrl_ALU_Baugruppe_Eckvb::SaveData() {
    if (!m_dlg) return false;
    *m_dlg->Eckverbindung() = m_dlg->Entwurf();
    return true;
}
