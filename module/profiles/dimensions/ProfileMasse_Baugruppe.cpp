#include "module/profiles/dimensions/ProfileMasse_Baugruppe.h"
#include "platform/core/UserManager.h"
#include "platform/widgets/Resource.h"

namespace {
using V = T_Pac_View_ALU_ProfileMasse_Baugruppe;
T_LStringW Text(const T_LStringW& key) { return TGetResource().GetText(key); }

const T_ALU_ProfilMasseAsymView::Ids kIds = {V::ID_FALZKZ_INN, V::ID_FALZKZ_AUS, V::ID_VERWENDUNG, V::ID_LABEL_VERWENDUNG,
                                             V::ID_BILD_VERWENDUNG, 20, 24, 23, 25, 21, 27, 26, 28, 22, 29};

const std::vector<std::pair<int, const wchar_t*>> kBilder = {
    {51, L"TST_Prf01"}, {52, L"TST_Prf02"}, {53, L"TST_Prf03"}, {54, L"TST_PrfFkz01"}, {55, L"TST_PrfFkz02"},
    {56, L"TST_GFalzGlashalte"}, {57, L"ALU_TUERBANDMASS_INNEN"}, {58, L"ALU_TUERBANDMASS_AUSSEN"},
    {59, L"ALU_FLGAUFDECK_VERSATZMASS_INNEN"}, {60, L"ALU_FLGAUFDECK_VERSATZMASS_AUSSEN"}, {61, L"ALU_FLGAUFDECKMASS"},
    {62, L"ALU_PROFILDAEMMZONE"}};
int BildZuFeld(int id) {
    switch (id) {
    case 6: return 51; case 7: return 52; case 8: return 53; case 9: return 54; case 10: return 55; case 12: return 56;
    case 23: return 57; case 25: return 58; case 26: return 59; case 28: return 60; case 29: return 61; case 19: return 62;
    default: return 0;
    }
}
const int kEingaben[] = {6, 7, 8, 12, 19, 23, 25, 26, 28, 29};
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
    ErzeugeBilder(kBilder, 6, 2, 10, 7, 1);
    if (auto* bild = Get<T_PictureViewer>(m_baseId + ID_BILD_VERWENDUNG)) bild->SetDrawOptions({1});
    for (int id : kEingaben) SetValidator(T_TSTValidatorFactory::GetMass_DoubleValidator(kMasseMin, kMasseMax), Feld(id));
    using MF = T_Velmar_ProfilMasse;
    using M = T_Pac_Model_ALU_ProfAllg;
    auto mass = [](int id, T_FieldOf<T_Velmar_ProfilMasse> field) {
        return ALU_MassFeld(id, field, T_TSTValidatorFactory::GetMass_DoubleValidator(kMasseMin, kMasseMax));
    };
    Binde({mass(ID_BREITE, MF::F_ProfBreite), mass(ID_INNBREITE, MF::F_InnBreite), mass(ID_STAERKE, MF::F_ProfStaerke),
           mass(ID_GLASEINSTAND, MF::F_RedGlaseinstand), mass(ID_DAEMMZONE, MF::F_BreiteProfilDaemmzone),
           ALU_Bind::Choose<M>(ID_VGT, ALU_Field(&M::Masse, MF::F_VerGlasTabelle),
                               [](M& m, const T_Value& v) {
                                   const T_ID id = ALU_Bind::As<T_ID>(v);
                                   return id.IsNull() ? Text(L"TST_KeinEintrag") : m.GetVglasTabelle(id);
                               }),
           // The controller chooses these, the tab writes them.
           ALU_Bind::Access<M>(ID_FALZKZ_INN), ALU_Bind::Access<M>(ID_FALZKZ_AUS), ALU_Bind::Access<M>(ID_VERWENDUNG)});
    return true;
}

void T_Pac_View_ALU_ProfileMasse_Baugruppe::InitEnumData() {
    if (IsInValid()) return;
    m_reduzText = Text(L"TST_REDUZ_GLASEINSTAND");
    InitVerwendungen();
}

void T_Pac_View_ALU_ProfileMasse_Baugruppe::RegisterEvents() {
    auto* ctrl = dynamic_cast<T_Pac_Ctrl_ALU_ProfileMasse_Baugruppe*>(GetCtrl());
    for (int id : kEingaben) Listen(Element(id), EVT_FOCUS, EVC_FOCUS, [this](T_Event& e) { OnEditGetFocus(e); });
    for (int id : {ID_FALZKZ_INN, ID_FALZKZ_AUS}) {
        Listen(Element(id), EVT_NOTIFY, EVC_BUTTON, [ctrl](T_Event& e) {
            if (ctrl) ctrl->OnButtonSelectFalzkz(e);
        });
        Listen(Element(id), EVT_FOCUS, EVC_FOCUS, [this](T_Event& e) { OnEditGetFocus(e); });
    }
    Listen(Element(ID_VGT), EVT_NOTIFY, EVC_BUTTON, [ctrl](T_Event& e) {
        if (ctrl) ctrl->OnButtonSelectVGT(e);
    });
    Listen(Element(ID_VERWENDUNG), EVT_NOTIFY, EVC_BUTTON, [ctrl](T_Event& e) {
        if (ctrl) ctrl->OnButtonSelectVerwendung(e);
    });
}

void T_Pac_View_ALU_ProfileMasse_Baugruppe::Update(T_Observable* source, IMvcMsg* msg) {
    if (!msg || !m_profil) return;
    if ((msg->Find(L"180") || msg->Find(L"TST_ProfileBearbeitenMasseHP") || msg->Find(L"183")) && IstFuerProfil()) {
        m_faellig = true;
        if (source == m_profil) Refresh();
    }
    if (msg->Find(L"182")) ZeigeBild(51);
}

void T_Pac_View_ALU_ProfileMasse_Baugruppe::OnEditGetFocus(T_Event& e) { ZeigeBild(BildZuFeld(SmallId(e))); }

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
