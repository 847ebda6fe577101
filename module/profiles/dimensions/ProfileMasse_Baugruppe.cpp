#include "module/profiles/dimensions/ProfileMasse_Baugruppe.h"
#include "platform/core/UserManager.h"
#include "platform/widgets/Resource.h"

namespace {
using V = T_Pac_View_ALU_ProfileMasse_Baugruppe;
T_LStringW Text(const T_LStringW& key) { return TGetResource().GetText(key); }

const T_ALU_ProfilMasseAsymView::Ids kIds = {V::ID_FALZKZ_INN, V::ID_FALZKZ_AUS, V::ID_VERWENDUNG, V::ID_LABEL_VERWENDUNG,
                                             V::ID_BILD_VERWENDUNG, 20, 24, 23, 25, 21, 27, 26, 28, 22, 29};

}  // namespace

// ---- agent

// ---- controller

T_Pac_Ctrl_ALU_ProfileMasse_Baugruppe::T_Pac_Ctrl_ALU_ProfileMasse_Baugruppe(T_Uc_ALU_ProfileAllg* uc,
                                                                             T_Pac_Model_ALU_ProfAllg* model,
                                                                             T_Pac_View_ALU_ProfileMasse_Baugruppe* view,
                                                                             T_Pac_Basis* pac)
    : T_ALU_ProfilMasseAsymCtrl(uc, model, view, pac), m_viewBG(view) {}

void T_Pac_Ctrl_ALU_ProfileMasse_Baugruppe::OnButtonSelectVGT(T_Event&) {
    if (IsInValid()) return;
    T_LStringW kurzbez;
    T_ID id;
    if (Waehle(L"TST_Verglasungstabellen", 9, kurzbez, id)) m_viewBG->SetChooseButtonVGT(id, kurzbez);
}

// ---- view

T_Pac_View_ALU_ProfileMasse_Baugruppe::T_Pac_View_ALU_ProfileMasse_Baugruppe(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model,
                                                                             T_WidgetContainer* base)
    : T_ALU_ProfilMasseAsymView(pac, model, base, kIds) {}

bool T_Pac_View_ALU_ProfileMasse_Baugruppe::Create() {
    if (!m_base || !LoadPanel(L"ALU_PROFILBAUGRUPPE_MASSE")) return false;
    T_TSTUserSettings::GetUserSettings().RegisterView(this);
    if (auto* bild = Get<T_PictureViewer>(m_baseId + ID_BILD_VERWENDUNG)) bild->SetDrawOptions({1});
    using MF = T_Velmar_ProfilMasse;
    using M = T_Pac_Model_ALU_ProfAllg;
    using Z = T_ALU_MassZeile;
    auto mass = [](int id, auto... field) {
        return ALU_MassFeld(id, field..., T_TSTValidatorFactory::GetMass_DoubleValidator(kMasseMin, kMasseMax));
    };
    auto groesse = [](int id, auto... field) {
        return ALU_MassFeld(id, field..., T_TSTValidatorFactory::GetMass_DoubleValidator(kGroesseMin, kGroesseMax));
    };
    // Each field with the explanation picture its focus shows.
    std::vector<Z> zeilen = {
        {groesse(ID_BREITE, MF::F_ProfBreite), 51, L"TST_Prf01"},
        {groesse(ID_INNBREITE, &M::GetInnBreite<>, &M::SetInnBreite<>, MF::F_InnBreite), 52, L"TST_Prf02"},
        {groesse(ID_STAERKE, &M::GetProfStaerke<>, &M::SetProfStaerke<>, MF::F_ProfStaerke), 53, L"TST_Prf03"},
        {mass(ID_GLASEINSTAND, &M::GetRedGlaseinstand<>, &M::SetRedGlaseinstand<>, MF::F_RedGlaseinstand), 56, L"TST_GFalzGlashalte"},
        {groesse(ID_DAEMMZONE, &M::GetBreiteProfilDaemmzone<>, &M::SetBreiteProfilDaemmzone<>, MF::F_BreiteProfilDaemmzone), 62, L"ALU_PROFILDAEMMZONE"},
        {ALU_Bind::Choose<M>(ID_VGT, ALU_GetSet<MF>(&M::GetVerGlasTabelle<>, &M::SetVerGlasTabelle<>, MF::F_VerGlasTabelle),
                             [](M& m, const T_Value& v) {
                                 const T_ID id = ALU_Bind::As<T_ID>(v);
                                 return id.IsNull() ? Text(L"TST_KeinEintrag") : m.GetVglasTabelle(id);
                             }),
         0, nullptr, false},
        // The controller chooses these, the tab writes them.
        {ALU_Bind::Access<M>(ID_FALZKZ_INN), 54, L"TST_PrfFkz01"},
        {ALU_Bind::Access<M>(ID_FALZKZ_AUS), 55, L"TST_PrfFkz02"},
        {ALU_Bind::Access<M>(ID_VERWENDUNG), 0, nullptr, false}};
    for (Z& z : AsymZeilen(57)) zeilen.push_back(std::move(z));
    Binde(zeilen, 6, 2, 10, 7, 1);
    return true;
}

void T_Pac_View_ALU_ProfileMasse_Baugruppe::InitEnumData() {
    if (IsInValid()) return;
    m_reduzText = Text(L"TST_REDUZ_GLASEINSTAND");
    InitVerwendungen();
}

void T_Pac_View_ALU_ProfileMasse_Baugruppe::RegisterEvents() {
    auto* ctrl = dynamic_cast<T_Pac_Ctrl_ALU_ProfileMasse_Baugruppe*>(GetCtrl());
    HoereAsymKnoepfe(ctrl);
    Listen(Element(ID_VGT), EVT_NOTIFY, EVC_BUTTON, [ctrl](T_Event& e) {
        if (ctrl) ctrl->OnButtonSelectVGT(e);
    });
}

void T_Pac_View_ALU_ProfileMasse_Baugruppe::Update(T_Observable* source, IMvcMsg* msg) { FolgeProfil(source, msg); }

void T_Pac_View_ALU_ProfileMasse_Baugruppe::ZeigeFelder() {
    if (IsInValid()) return;
    if (auto* l = Get<T_Label>(m_baseId + ID_LABEL_GLASEINSTAND)) l->SetText(m_reduzText);
    Bindungen()->Refresh();
    ZeigeAsymFelder();
}

void T_Pac_View_ALU_ProfileMasse_Baugruppe::SetChooseButtonVGT(const T_ID& id, const T_LStringW& text) {
    Bindungen()->SetChosen(ID_VGT, T_Value(id), text);
}

void T_Pac_View_ALU_ProfileMasse_Baugruppe::UpdateModelData() {
    if (IsInValid()) return;
    Bindungen()->UpdateModelData();
    NimmAsymFelder();
}

void T_Pac_View_ALU_ProfileMasse_Baugruppe::SetFocusOnPacWidget() {
    if (TGetProfUserManager().IsExclusiveAccess())
        if (T_Edit* e = Feld(ID_BREITE)) e->SetFocus();
}
