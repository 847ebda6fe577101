#include "module/profiles/variants/ProfilvarianteIxWert.h"
#include "module/profiles/editor/ProfilTabSupport.h"
#include "platform/settings/Formats.h"
#include <cfloat>
#include <climits>

using namespace ALU_Profil;
using Ctrl = T_Pac_Ctrl_ALU_ProfilvarianteIxWert_Bearbeiten;
using View = T_Pac_View_ALU_ProfilvarianteIxWert_Bearbeiten;

namespace {
T_ALU_IxWertElement Paar(T_Velmar_ProfilVariante* v, T_Pac_Model_ALU_ProfAllg* model, bool neu) {
    if (!v) return {};
    return T_ALU_IxWertElement::InList(v->GetIxWerte(), neu || !model ? -1 : model->GetIndexIxWert());
}
}  // namespace

T_Pac_ALU_ProfilvarianteIxWert_Bearbeiten::T_Pac_ALU_ProfilvarianteIxWert_Bearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent,
                                                                                     T_Pac_Model_ALU_ProfAllg* model,
                                                                                     T_Velmar_ProfilVariante* variante, bool neu)
    : T_ALU_TabAgent(runMode, parent), m_variante(variante), m_neu(neu), m_element(Paar(variante, model, neu)) {
    if (variante) InstalliereAuf(ProfilUc(), model);
}

int T_Pac_ALU_ProfilvarianteIxWert_Bearbeiten::GetMass() const {
    auto* view = dynamic_cast<View*>(m_view.get());
    return view ? view->GetMass() : 0;
}

// ---- controller

Ctrl::T_Pac_Ctrl_ALU_ProfilvarianteIxWert_Bearbeiten(T_Uc_Basis* uc, T_Pac_Model_ALU_ProfAllg* model, View* view,
                                                     T_Pac_ALU_ProfilvarianteIxWert_Bearbeiten* pac)
    : T_Ctrl_Basis(uc, model, view, pac), m_modelProfil(model), m_viewIx(view), m_agent(pac) {}

bool Ctrl::ValidateData() {
    if (IsInValid()) return false;
    const int sw = m_viewIx->GetMass();
    if (sw == 0) {
        T_MessageBox(L"ALU_MSG_STUETZWEITENRASTER_NULL", L"ALU_IX_STUETZWEITEN", T_MessageBox::Information, T_MessageBox::Ok)
            .RunModal();
        return false;
    }
    if (m_modelProfil->IsValidStuetzweitenraster(sw, m_agent->Variante())) return true;
    T_MessageBox(L"ALU_MSG_STUETZWEITENRASTER_VORHANDEN", L"ALU_IX_STUETZWEITEN", T_MessageBox::Information, T_MessageBox::Ok)
        .With(T_LStringW::Number(static_cast<long long>(sw)))
        .RunModal();
    return false;
}

bool Ctrl::SaveData() {
    if (IsInValid()) return false;
    m_viewIx->UpdateCheckModelData();
    return true;
}

bool Ctrl::RejectData() {
    if (IsInValid()) return false;
    m_viewIx->Refresh();
    return true;
}

// ---- view

View::T_Pac_View_ALU_ProfilvarianteIxWert_Bearbeiten(T_Pac_ALU_ProfilvarianteIxWert_Bearbeiten* pac, T_Pac_Model_ALU_ProfAllg* model,
                                                     T_WidgetContainer* base)
    : T_ALU_ViewBasis(pac, model, base), m_agent(pac) {}

bool View::Create() {
    if (!m_base || !LoadPanel(L"ALU_PROFILVARIANTE_IXWERT")) return false;
    if (auto* e = Get<T_Edit>(ID_STUETZWEITE)) e->SetValidator(T_TSTValidatorFactory::GetMass_IntValidator(0, INT_MAX));
    if (auto* e = Get<T_Edit>(ID_IXWERT)) e->SetValidator(T_TSTValidatorFactory::GetCm4_DoubleValidator(-DBL_MAX, DBL_MAX));
    return T_ALU_ViewBasis::Create();
}

void View::Refresh() {
    const T_Velmar_ProfilvarianteIxWert* paar = m_agent->Element().Get();
    const int sw = paar ? paar->GetStuetzweite() : 0;
    const double ix = paar ? paar->GetIxWert() : 0.0;
    SetzeEdit(Get<T_Edit>(ID_STUETZWEITE), T_TSTFormatFactory::GetMass_IntFormat().FormatInt(sw));
    SetzeEdit(Get<T_Edit>(ID_IXWERT), T_TSTFormatFactory::GetCm4_DoubleFormat().Format(ix));
}

void View::UpdateModelData() { m_stuetzweite = EditInt(Get<T_Edit>(ID_STUETZWEITE)); }

void View::UpdateCheckModelData() {
    T_Velmar_ProfilVariante* v = m_agent->Variante();
    if (!v) return;
    auto& werte = v->GetIxWerte();
    T_Velmar_ProfilvarianteIxWert neu;
    // The changed pair goes and comes back at its sorted place, keeping its key.
    if (const T_Velmar_ProfilvarianteIxWert* alt = m_agent->Element().Get()) {
        neu.SetID(alt->GetID());
        werte.erase(werte.begin() + (alt - werte.data()));
    } else {
        neu.SetID(T_KidFactory::GetNewKid());
    }
    double ix = 0;
    ALU_ReadNumber(Get<T_Edit>(ID_IXWERT), ix);
    neu.SetStuetzweite(m_stuetzweite);
    neu.SetIxWert(ix);
    werte.AddSorted(neu);
}

void View::SetFocusOnPacWidget() {
    if (auto* e = Get<T_Edit>(ID_STUETZWEITE)) e->SetFocus();
}
