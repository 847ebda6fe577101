#include "module/profiles/dimensions/ProfileBearbeitenMasseHP.h"
#include "platform/core/UserManager.h"
#include "platform/settings/Formats.h"
#include "platform/widgets/Report.h"
#include "platform/widgets/Resource.h"

namespace {
using V = T_Pac_View_ALU_ProfileBearbeitenMasseHP;
T_LStringW Text(const T_LStringW& key) { return TGetResource().GetText(key); }

const T_ALU_ProfilMasseAsymView::Ids kIds = {V::ID_FALZKZ_INN, V::ID_FALZKZ_AUS, V::ID_VERWENDUNG, V::ID_LABEL_VERWENDUNG,
                                             V::ID_BILD_VERWENDUNG, 33, 37, 36, 38, 34, 40, 39, 41, 35, 42};

}  // namespace

// ---- agent

// ---- controller

T_Pac_Ctrl_ALU_ProfileBearbeitenMasseHP::T_Pac_Ctrl_ALU_ProfileBearbeitenMasseHP(T_Uc_ALU_ProfileAllg* uc,
                                                                                 T_Pac_Model_ALU_ProfAllg* model,
                                                                                 T_Pac_View_ALU_ProfileBearbeitenMasseHP* view,
                                                                                 T_Pac_Basis* pac)
    : T_ALU_ProfilMasseAsymCtrl(uc, model, view, pac), m_viewHP(view) {}

void T_Pac_Ctrl_ALU_ProfileBearbeitenMasseHP::OnVerbinderkz(T_Event&) {
    if (IsInValid()) return;
    // The chooser opens on the code the button shows; that code coming back changes nothing.
    const T_Widget* knopf = m_viewHP->Element(T_Pac_View_ALU_ProfileBearbeitenMasseHP::ID_VERBINDERKZ);
    const T_LStringW gezeigt = knopf ? knopf->GetText() : T_LStringW();
    T_LStringW kurzbez = gezeigt;
    T_ID code;
    if (Waehle(L"ALU_VERBINDERKZ", 30, kurzbez, code) && kurzbez != gezeigt)
        m_viewHP->SetChooseButton_Verbinderkz(kurzbez.Trimmed().empty() ? Text(L"TST_KeinEintrag") : kurzbez);
}

bool T_Pac_Ctrl_ALU_ProfileBearbeitenMasseHP::OnCmd_GenerateReport(bool& flag) {
    flag = true;
    return m_viewHP && m_viewHP->ContentToReport();
}

// ---- view

T_Pac_View_ALU_ProfileBearbeitenMasseHP::T_Pac_View_ALU_ProfileBearbeitenMasseHP(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model,
                                                                                 T_WidgetContainer* base)
    : T_ALU_ProfilMasseAsymView(pac, model, base, kIds) {}

bool T_Pac_View_ALU_ProfileBearbeitenMasseHP::Create() {
    if (!m_base || !LoadPanel(L"ALU_HAUPTPROFIL_MASSE")) return false;
    T_TSTUserSettings::GetUserSettings().RegisterView(this);
    if (!GetAbwicklungen()) return false;
    if (auto* bild = Get<T_PictureViewer>(m_baseId + ID_BILD_VERWENDUNG)) bild->SetDrawOptions({3});
    using VF = T_TSTValidatorFactory;
    using MF = T_Velmar_ProfilMasse;
    using M = T_Pac_Model_ALU_ProfAllg;
    using Z = T_ALU_MassZeile;
    auto mass = [](int id, auto... field) { return ALU_MassFeld(id, field..., VF::GetMass_DoubleValidator(kMasseMin, kMasseMax)); };
    auto groesse = [](int id, auto... field) { return ALU_MassFeld(id, field..., VF::GetMass_DoubleValidator(kGroesseMin, kGroesseMax)); };
    // Each field with the explanation picture its focus shows; the moments of inertia have none.
    std::vector<Z> zeilen = {
        {groesse(ID_BREITE, MF::F_ProfBreite), 51, L"TST_Prf01"},
        {groesse(ID_INNBREITE, &M::GetInnBreite<>, &M::SetInnBreite<>, MF::F_InnBreite), 52, L"TST_Prf02"},
        {groesse(ID_STAERKE, &M::GetProfStaerke<>, &M::SetProfStaerke<>, MF::F_ProfStaerke), 53, L"TST_Prf03"},
        {groesse(ID_TECHN, &M::GetTechnAbwickl<>, &M::SetTechnAbwickl<>, MF::F_TechnAbwickl), 54, L"TST_Prf04"},
        {groesse(ID_MECH, &M::GetMechAbwickl<>, &M::SetMechAbwickl<>, MF::F_MechAbwickl), 55, L"TST_Prf05"},
        {ALU_MassFeld(ID_GEWICHT, &M::GetGewicht<>, &M::SetGewicht<>, MF::F_Gewicht, VF::GetGewicht_DoubleValidator(kGroesseMin, kGroesseMax)), 56,
         L"TST_PrfGewicht"},
        {mass(ID_GLASEINSTAND, &M::GetRedGlaseinstand<>, &M::SetRedGlaseinstand<>, MF::F_RedGlaseinstand), 59, L"TST_GFalzGlashalte"},
        {ALU_MassFeld(ID_IX, &M::GetThmomentIx<>, &M::SetThmomentIx<>, MF::F_ThmomentIx, VF::GetCm4_DoubleValidator(kGroesseMin, kMasseMax))},
        {ALU_MassFeld(ID_IY, &M::GetThmomentIy<>, &M::SetThmomentIy<>, MF::F_ThmomentIy, VF::GetCm4_DoubleValidator(kGroesseMin, kMasseMax))},
        {groesse(ID_DAEMMZONE, &M::GetBreiteProfilDaemmzone<>, &M::SetBreiteProfilDaemmzone<>, MF::F_BreiteProfilDaemmzone), 65, L"ALU_PROFILDAEMMZONE"},
        // The choose buttons: the controller chooses, the tab writes.
        {ALU_Bind::Access<M>(ID_FALZKZ_INN), 57, L"TST_PrfFkz01"},
        {ALU_Bind::Access<M>(ID_FALZKZ_AUS), 58, L"TST_PrfFkz02"},
        {ALU_Bind::Access<M>(ID_VERWENDUNG), 0, nullptr, false},
        {ALU_Bind::Access<M>(ID_VERBINDERKZ), 0, nullptr, false}};
    for (Z& z : AsymZeilen(60)) zeilen.push_back(std::move(z));
    Binde(zeilen, 6, 2, 10, 7, 1);
    return true;
}

bool T_Pac_View_ALU_ProfileBearbeitenMasseHP::GetSelectRow(int& row) const {
    T_ListView* list = GetAbwicklungen();
    if (!list || list->GetSelection().size() != 1) return false;
    row = static_cast<int>(list->GetRow(list->GetFirstSelected()).data.value);
    return true;
}

bool T_Pac_View_ALU_ProfileBearbeitenMasseHP::GetSelectRows(T_ListItemList& rows) const {
    rows.clear();
    if (T_ListView* list = GetAbwicklungen())
        for (int r : list->GetSelection()) rows.push_back(list->GetRow(r));
    return !rows.empty();
}

void T_Pac_View_ALU_ProfileBearbeitenMasseHP::InitEnumData() {
    if (IsInValid()) return;
    m_reduzText = Text(L"TST_REDUZ_GLASEINSTAND");
    m_glasstaerkeText = Text(L"TST_GLASSTAERKENEINSTAND");
    InitVerwendungen();
    if (T_ListView* list = GetAbwicklungen()) {
        list->Clear();
        list->SetColumns({{Text(L"ALU_ABWICKLUNG"), 200}, {Text(L"TST_INNEN"), 100, true}, {Text(L"TST_AUSSEN"), 100, true}});
    }
}

void T_Pac_View_ALU_ProfileBearbeitenMasseHP::RegisterEvents() {
    auto* ctrl = dynamic_cast<T_Pac_Ctrl_ALU_ProfileBearbeitenMasseHP*>(GetCtrl());
    HoereAsymKnoepfe(ctrl);
    Listen(Element(ID_VERBINDERKZ), EVT_NOTIFY, EVC_BUTTON, [ctrl](T_Event& e) {
        if (ctrl) ctrl->OnVerbinderkz(e);
    });
}

void T_Pac_View_ALU_ProfileBearbeitenMasseHP::Update(T_Observable* source, IMvcMsg* msg) { FolgeProfil(source, msg); }

void T_Pac_View_ALU_ProfileBearbeitenMasseHP::ZeigeFelder() {
    if (IsInValid()) return;
    if (auto* l = Get<T_Label>(m_baseId + ID_LABEL_GLASEINSTAND))
        l->SetText(m_profil->GetMaterialArt_AusProfilgruppe() == L"U" ? m_glasstaerkeText : m_reduzText);
    Bindungen()->Refresh();
    ZeigeAsymFelder();
    T_ID kz = m_profil->GetVerbinderKz();
    ZeigeKnopf(ID_VERBINDERKZ, kz.IsNull() ? Text(L"TST_KeinEintrag") : m_profil->GetKurzbezVerbinderKz(kz));
    if (T_ListView* list = GetAbwicklungen()) {
        auto cols = list->GetColumns();
        if (cols.size() == 3) {
            bool zweifarbig = m_profil->GetFarbkennzeichen() == 1;
            cols[2].hidden = !zweifarbig;
            cols[1].caption = zweifarbig ? Text(L"TST_INNEN") : T_LStringW();
            list->SetColumns(cols);
        }
    }
    ListeFuellen();
}

void T_Pac_View_ALU_ProfileBearbeitenMasseHP::ListeFuellen() {
    if (IsInValid()) return;
    ALU_FuelleAbwicklungen(GetAbwicklungen(), *m_profil, m_profil->GetFarbkennzeichen() == 1);
}

void T_Pac_View_ALU_ProfileBearbeitenMasseHP::UpdateModelData() {
    if (IsInValid()) return;
    T_Pac_Model_ALU_ProfAllg& m = *m_profil;
    Bindungen()->UpdateModelData();
    NimmAsymFelder();
    if (KnopfGeaendert(ID_VERBINDERKZ)) m.SetVerbinderKz(m.GibIDVerbinderKz(KnopfKurzbez(ID_VERBINDERKZ)));
}

void T_Pac_View_ALU_ProfileBearbeitenMasseHP::SetChooseButton_Verbinderkz(const T_LStringW& text) {
    m_gewaehlt.Aendere([&] {
        if (T_Widget* b = Element(ID_VERBINDERKZ)) b->SetText(text);
    });
}

bool T_Pac_View_ALU_ProfileBearbeitenMasseHP::ContentToReport() {
    T_ListView* list = GetAbwicklungen();
    if (!list) return false;
    T_Report report;
    ListViewToReport(*list, report);
    T_LStringW titel = Text(L"TST_BAUGRUPPEN_AUFLOESEUNG");
    report.SetTitle(titel);
    T_ReportViewer::ViewReport(report, titel, nullptr, 2);
    return true;
}

void T_Pac_View_ALU_ProfileBearbeitenMasseHP::LoadUserData() {
    if (T_ListView* list = GetAbwicklungen()) LoadListLayout(L"PROFILEBEARBEITEN_MASSE_HP", *list);
}

void T_Pac_View_ALU_ProfileBearbeitenMasseHP::SaveUserData() {
    if (T_ListView* list = GetAbwicklungen()) SaveListLayout(L"PROFILEBEARBEITEN_MASSE_HP", *list);
}

void T_Pac_View_ALU_ProfileBearbeitenMasseHP::SetFocusOnPacWidget() {
    if (TGetProfUserManager().IsExclusiveAccess())
        if (T_Edit* e = Feld(ID_BREITE)) e->SetFocus();
}
