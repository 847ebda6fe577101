#include "module/profiles/dimensions/ProfileMasseFuellgen.h"
#include "platform/core/UserManager.h"

namespace {
// The eight sash deductions (fields 20 to 27) with the picture each shows.
struct Abzug {
    int id;
    const wchar_t* bild;
    double (T_Pac_Model_ALU_ProfAllg::*get)() const;
    void (T_Pac_Model_ALU_ProfAllg::*set)(double);
};
using M = T_Pac_Model_ALU_ProfAllg;
const Abzug kFluegel[] = {
    {20, L"FG_PEXUM5", &M::GetAbzugFlgLOR_Aus, &M::SetAbzugFlgLOR_Aus}, {21, L"FG_PEXUM6", &M::GetAbzugFlgU_Aus, &M::SetAbzugFlgU_Aus},
    {22, L"FG_PEXUM1", &M::GetAbzugStulp1_Aus, &M::SetAbzugStulp1_Aus}, {23, L"FG_PEXUM2", &M::GetAbzugStulp2_Aus, &M::SetAbzugStulp2_Aus},
    {24, L"FG_PEXUM7", &M::GetAbzugFlgLOR_Inn, &M::SetAbzugFlgLOR_Inn}, {25, L"FG_PEXUM8", &M::GetAbzugFlgU_Inn, &M::SetAbzugFlgU_Inn},
    {26, L"FG_PEXUM3", &M::GetAbzugStulp1_Inn, &M::SetAbzugStulp1_Inn}, {27, L"FG_PEXUM4", &M::GetAbzugStulp2_Inn, &M::SetAbzugStulp2_Inn},
};
}  // namespace

T_Pac_ALU_ProfileMasseFuellgen::T_Pac_ALU_ProfileMasseFuellgen(T_PacRunMode* runMode, T_Pac_Basis* parent)
    : T_Pac_Basis(runMode, parent) {
    auto* uc = TGetUcServer().Get<T_Uc_ALU_ProfileAllg>(L"T_Uc_ALU_ProfileAllg");
    T_Pac_Model_ALU_ProfAllg* model = uc ? uc->GetModel() : nullptr;
    if (!model) return;
    m_viewF = new T_Pac_View_ALU_ProfileMasseFuellgen(this, model, GetBaseWidgetForMyView(this));
    if (!InstallViewAndCtrl(m_viewF, new T_Pac_Ctrl_ALU_ProfileMasseFuellgen(uc, model, m_viewF, this))) m_viewF = nullptr;
}

bool T_Pac_Ctrl_ALU_ProfileMasseFuellgen::RejectData() {
    if (IsInValid()) return false;
    m_viewM->ZeigeFelder();
    return true;
}

T_Pac_View_ALU_ProfileMasseFuellgen::T_Pac_View_ALU_ProfileMasseFuellgen(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model,
                                                                         T_WidgetContainer* base)
    : T_ALU_ProfilMasseView(pac, model, base) {}

bool T_Pac_View_ALU_ProfileMasseFuellgen::Create() {
    if (!m_base || !LoadPanel(L"ALU_PROFILE_FUELLGEN")) return false;
    T_TSTUserSettings::GetUserSettings().RegisterView(this);
    SetPacWidgetAccessState(1);
    for (int id = 20; id <= 28; ++id) SetValidator(T_TSTValidatorFactory::GetMass_DoubleValidator(kMasseMin, kMasseMax), Feld(id));
    return true;
}

void T_Pac_View_ALU_ProfileMasseFuellgen::RegisterEvents() {
    for (int id = 20; id <= 28; ++id) Listen(Element(id), EVT_FOCUS, EVC_FOCUS, [this](T_Event& e) { OnEditGetFocus(e); });
}

void T_Pac_View_ALU_ProfileMasseFuellgen::OnEditGetFocus(T_Event& e) {
    T_PictureViewer* bild = GetBild();
    if (!bild) return;
    int id = SmallId(e);
    if (id == ID_ABZUG_BLD) {
        bild->SetPicture(T_LStringW());
        return;
    }
    for (const Abzug& a : kFluegel)
        if (a.id == id) bild->SetPicture(a.bild);
}

bool T_Pac_View_ALU_ProfileMasseFuellgen::HatFluegelVerwendung() const {
    return m_profil && (m_profil->IsHauptprofilFluegelEinleger() || m_profil->IsHauptprofilFluegel1Profile() ||
                        m_profil->IsHauptprofilFluegel2Profile());
}

bool T_Pac_View_ALU_ProfileMasseFuellgen::HatRahmenVerwendung() const {
    return m_profil && (m_profil->IsHauptprofilRahmenprofile() || m_profil->IsHauptprofilEinleger() ||
                        m_profil->IsHauptprofilKonterprofile());
}

void T_Pac_View_ALU_ProfileMasseFuellgen::Refresh() {
    // Only a reload message redisplays; there is no list to refill.
    if (IsInValid() || !m_faellig) return;
    T_ALU_ProfilMasseView::Refresh();
}

void T_Pac_View_ALU_ProfileMasseFuellgen::ZeigeFelder() {
    if (IsInValid()) return;
    for (int id = 20; id <= 28; ++id) {
        ZeigeZahl(id, 0.0);
        NurLesen(id, true);
    }
    for (int id : {ID_EINSATZ, ID_AUFSATZ1, ID_AUFSATZ2}) {
        if (auto* c = Get<T_CheckBox>(m_baseId + id)) c->SetChecked(false);
        NurLesen(id, true);
    }
    bool fluegel = HatFluegelVerwendung(), rahmen = HatRahmenVerwendung();
    if (fluegel)
        for (const Abzug& a : kFluegel) {
            ZeigeZahl(a.id, (m_profil->*a.get)());
            NurLesen(a.id, false);
        }
    if (rahmen) {
        ZeigeZahl(ID_ABZUG_BLD, m_profil->GetAbzugBld());
        NurLesen(ID_ABZUG_BLD, false);
    }
    if (fluegel || rahmen) {
        const std::pair<int, bool> boxen[] = {{ID_EINSATZ, m_profil->GetEinsatzfuellung()},
                                              {ID_AUFSATZ1, m_profil->GetAufsatzfuellung1()},
                                              {ID_AUFSATZ2, m_profil->GetAufsatzfuellung2()}};
        for (auto [id, an] : boxen) {
            NurLesen(id, false);
            if (auto* c = Get<T_CheckBox>(m_baseId + id)) c->SetChecked(an);
        }
    }
    if (!TGetProfUserManager().IsExclusiveAccess()) SetPacWidgetAccessState(1);
}

void T_Pac_View_ALU_ProfileMasseFuellgen::SetPacWidgetAccessState(int state) {
    for (int id = 20; id <= 28; ++id) NurLesen(id, true);
    for (int id : {ID_EINSATZ, ID_AUFSATZ1, ID_AUFSATZ2}) NurLesen(id, true);
    if (state == 1) return;
    bool fluegel = HatFluegelVerwendung(), rahmen = HatRahmenVerwendung();
    if (fluegel)
        for (int id = 20; id <= 27; ++id) NurLesen(id, false);
    if (rahmen) NurLesen(ID_ABZUG_BLD, false);
    if (fluegel || rahmen)
        for (int id : {ID_EINSATZ, ID_AUFSATZ1, ID_AUFSATZ2}) NurLesen(id, false);
}

void T_Pac_View_ALU_ProfileMasseFuellgen::UpdateModelData() {
    if (IsInValid()) return;
    // Only what the usages let the user edit is written: a deduction shown as 0 because the
    // profile has no such usage keeps its stored value.
    bool fluegel = HatFluegelVerwendung(), rahmen = HatRahmenVerwendung();
    if (fluegel)
        for (const Abzug& a : kFluegel) NimmZahl(a.id, [&](double v) { (m_profil->*a.set)(v); });
    if (rahmen) NimmZahl(ID_ABZUG_BLD, [&](double v) { m_profil->SetAbzugBld(v); });
    if (fluegel || rahmen) {
        auto an = [this](int id) {
            auto* c = Get<T_CheckBox>(m_baseId + id);
            return c && c->IsChecked();
        };
        m_profil->SetEinsatzfuellung(an(ID_EINSATZ));
        m_profil->SetAufsatzfuellung1(an(ID_AUFSATZ1));
        m_profil->SetAufsatzfuellung2(an(ID_AUFSATZ2));
    }
}

void T_Pac_View_ALU_ProfileMasseFuellgen::SetFocusOnPacWidget() {
    if (TGetProfUserManager().IsExclusiveAccess())
        if (T_Edit* e = Feld(20)) e->SetFocus();
}
