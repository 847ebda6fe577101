/*
 * Runs the dimension tabs of simple profiles and of roller-shutter profiles, which share the list,
 * its saved layout, the width check and the reject handling. Each Create loads its panel, makes
 * the pictures and binds a table whose conditions read the profile kind from the model.
 * ZeigeFelder refreshes these bindings first and then adjusts captions and list, because the table
 * decides which fields are visible. Focus events translate a field id into a picture offset
 * through BildEinfach or BildRoll. The columns set in InitEnumData determine how many texts a list
 * row gets.
 */
#include "module/profiles/dimensions/ProfileMasseEinfach.h"
#include "platform/core/UserManager.h"
#include "platform/widgets/Resource.h"

namespace {
T_LStringW Text(const T_LStringW& key) { return TGetResource().GetText(key); }
using VF = T_TSTValidatorFactory;
using M = T_Pac_Model_ALU_ProfAllg;

// ---- simple profiles
const std::vector<std::pair<int, const wchar_t*>> kBilderEinfach = {
    {51, L"TST_Prf01"}, {52, L"TST_Prf02"}, {53, L"TST_Prf03"}, {54, L"TST_Prf04"}, {55, L"TST_Prf05"},
    {56, L"TST_PrfG11"}, {57, L"TST_PrfG12"}, {58, L"TST_PrfG13"}, {59, L"TST_PrfG04"}, {60, L"TST_PrfG05"},
    {61, L"TST_PrfD01"}, {62, L"TST_PrfD02"}, {63, L"TST_PrfD03"}, {64, L"TST_PrfD04"}, {65, L"TST_PrfD05"},
    {71, L"TST_PrfGewicht"}, {74, L"TST_KORR_EINST_GLASLEISTE"}, {75, L"TST_KORR_EINST_GLAS"},
    {76, L"ALU_VERBINDERLAENGE"}, {77, L"ALU_GLASLEISTE_EINSTANDZUSCHNITTMASS"}};

// Fields 7 to 11 use five consecutive pictures, starting at 56 for kind 2, 61 for kind 3 and 51
// for the others. Field 9 on kind 3 gives 61 + (9 - 7) = 63, which is TST_PrfD03. Each offset
// returned here must also stand in kBilderEinfach; otherwise the focus would leave no picture
// visible.
int BildEinfach(int id, int art) {
    if (id >= 7 && id <= 11) return (art == 2 ? 56 : art == 3 ? 61 : 51) + (id - 7);
    switch (id) {
    case 12: return 71;
    // The field holds a different value on kind 7, so its picture changes with the kind too.
    case 17: return art == 7 ? 76 : 74;
    case 19: return 75;
    case 23: return 77;
    default: return 0;
    }
}

// ---- roller-shutter profiles
const std::vector<std::pair<int, const wchar_t*>> kBilderRoll = {
    {51, L"ROLL_PROFIL_BREITE"}, {52, L"TST_Prf02"}, {53, L"ROLL_PROFIL_DICKE"}, {54, L"TST_Prf04"}, {55, L"TST_Prf05"},
    {56, L"TST_PrfGewicht"}, {57, L"ROLL_ROLLLEISTEHOLZ_NUTBREITE_HOLZ"}, {58, L"ROLL_ROLLLEISTEHOLZ_NUTTIEFE_HOLZ"},
    {59, L"ROLL_ROLLLEISTEHOLZ_NIPPELMASS"}, {60, L"ROLL_PROFIL_EINSTANDMASS"}};

// The offsets do not follow the field ids in one step: field 12 gives 56, but 17 gives 57 and 23
// gives 60. That is why each pair is written out; the profile kind plays no part here.
int BildRoll(int id) {
    switch (id) {
    case 7: return 51; case 8: return 52; case 9: return 53; case 10: return 54; case 11: return 55;
    case 12: return 56; case 17: return 57; case 19: return 58; case 20: return 59; case 23: return 60;
    default: return 0;
    }
}
}  // namespace

// ---- shared

void T_ALU_ProfilMasseEinfachView::ListeFuellen() {
    if (IsInValid()) return;
    // Outside values appear only for Farbkennzeichen 1 on a tab that has the outside column. This
    // runs both from ZeigeFelder and from a Refresh with no redisplay due, so it must not rely on
    // the fields having just been shown.
    ALU_FuelleAbwicklungen(GetAbwicklungen(), *m_profil, MitAussen() && m_profil->GetFarbkennzeichen() == 1);
}

void T_ALU_ProfilMasseEinfachView::LoadUserData() {
    // Each tab passes its own m_layoutName to the constructor, so the two lists keep separate
    // layouts.
    if (T_ListView* list = GetAbwicklungen()) LoadListLayout(m_layoutName, *list);
}

void T_ALU_ProfilMasseEinfachView::SaveUserData() {
    if (T_ListView* list = GetAbwicklungen()) SaveListLayout(m_layoutName, *list);
}

void T_ALU_ProfilMasseEinfachView::SetFocusOnPacWidget() {
    // Without the exclusive access the fields are read-only, so the focus is left where it is.
    if (TGetProfUserManager().IsExclusiveAccess())
        if (T_Edit* e = Feld(7)) e->SetFocus();
}

// The check reads the width from the model, so input counts only once UpdateModelData has carried
// it over. With one of the listed usages 0.49 is refused with a message and 0.5 passes; without
// any of them even 0 passes.
bool T_ALU_ProfilMasseEinfachCtrl::ValidateData() {
    if (IsInValid()) return false;
    const T_Pac_Model_ALU_ProfAllg& m = *m_profil;
    bool hauptprofil = m.IsHauptprofilAufdopplungen() || m.IsHauptprofilFluegelEinleger() || m.IsHauptprofilFluegel1Profile() ||
                       m.IsHauptprofilFluegel2Profile() || m.IsHauptprofilKaempfer() || m.IsHauptprofilSprossen();
    if (hauptprofil && m.GetProfBreite() < 0.5) {
        T_MessageBox(L"TST_MSG_ProfilBreiteGroesser", L"TST_DatenSpeichern", T_MessageBox::Information, T_MessageBox::Ok).RunModal();
        return false;
    }
    return true;
}

bool T_ALU_ProfilMasseEinfachCtrl::RejectData() {
    if (IsInValid()) return false;
    // Called directly because Refresh would refill only the list when no reload message is
    // pending.
    m_viewM->ZeigeFelder();
    return true;
}

// ---- simple profiles

T_Pac_View_ALU_ProfileBearbeitenMasse::T_Pac_View_ALU_ProfileBearbeitenMasse(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model,
                                                                             T_WidgetContainer* base)
    : T_ALU_ProfilMasseEinfachView(pac, model, base, L"PROFILEBEARB_MASSE_SONST") {}

bool T_Pac_View_ALU_ProfileBearbeitenMasse::Create() {
    if (!m_base || !LoadPanel(L"ALU_EINFACHPROFIL_MASSE")) return false;
    T_TSTUserSettings::GetUserSettings().RegisterView(this);
    // The list is required: without it in the panel the tab is not created.
    if (!GetAbwicklungen()) return false;
    // Kept before ZeigeFelder can replace it: on kind 3 the caption is overwritten, and a later
    // profile of another kind needs the panel's text back.
    if (T_Widget* l = Element(21)) m_label21 = l->GetText();
    ErzeugeBilder(kBilderEinfach, 5, 2, 10, 6, 1);
    using MF = T_Velmar_ProfilMasse;
    auto art = [](const M& m) { return m.GetProfilArt(); };
    auto artikel = [](const M& m) { return m.GetZusatzprofil_Artikel(); };
    // The parameter pack lets one lambda serve both ALU_MassFeld overloads: a field alone, or a
    // getter, a setter and a field. Corrections and offsets go through here, as they may be
    // negative.
    auto mass = [](int id, auto... field) { return ALU_MassFeld(id, field..., VF::GetMass_DoubleValidator(kMasseMin, kMasseMax)); };
    // Binds two model values to one field: the first applies when the kind equals artMitFeld, the
    // second on every other kind. Reading and writing choose by the kind at that moment.
    auto massJeArt = [](int id, int artMitFeld, T_BindValue<M> feld, T_BindValue<M> sonst) {
        return ALU_Bind::Number<M>(id, ALU_MasseJeArt(artMitFeld, std::move(feld), std::move(sonst)),
                                   VF::GetMass_DoubleValidator(kMasseMin, kMasseMax));
    };
    // The cross-section is shown only, except on articles.
    auto groesse = [](int id, auto... field) { return ALU_MassFeld(id, field..., VF::GetMass_DoubleValidator(kGroesseMin, kGroesseMax)); };
    // The conditions capture by value because the bindings keep them and evaluate them after
    // Create has returned.
    auto querschnitt = [=](int id, auto... field) { return groesse(id, field...).ReadOnlyWhen([=](M& m) { return !artikel(m); }); };
    // Kinds decide visibility, and for several fields the article flag lifts the read-only state.
    // Field 17 as an example: on kind 7 it holds the connector length, locked while Mengeneinheit
    // is 0; on kind 2 it holds the bead correction and is locked; an article may edit it in both
    // cases; on kind 3 it is hidden.
    Binde({querschnitt(7, MF::F_ProfBreite), querschnitt(8, &M::GetInnBreite<>, &M::SetInnBreite<>, MF::F_InnBreite),
           querschnitt(9, &M::GetProfStaerke<>, &M::SetProfStaerke<>, MF::F_ProfStaerke),
           groesse(10, &M::GetTechnAbwickl<>, &M::SetTechnAbwickl<>, MF::F_TechnAbwickl).ShownWhen([=](M& m) { return art(m) != 7; }),
           groesse(11, &M::GetMechAbwickl<>, &M::SetMechAbwickl<>, MF::F_MechAbwickl).ShownWhen([=](M& m) { return art(m) != 7; }),
           ALU_MassFeld(12, &M::GetGewicht<>, &M::SetGewicht<>, MF::F_Gewicht, VF::GetGewicht_DoubleValidator(kGroesseMin, kGroesseMax)),
           // A connector's length (read-only when sold by the metre), a glazing bead's correction.
           massJeArt(17, 7, ALU_GetSet<MF>(&M::GetLaengeVerbinder<>, &M::SetLaengeVerbinder<>, MF::F_LaengeVerbinder),
                     ALU_GetSet<MF>(&M::GetKorrEinGlasleiste<>, &M::SetKorrEinGlasleiste<>, MF::F_KorrEinGlasleiste))
               .ShownWhen([=](M& m) { return art(m) == 7 || art(m) == 2; })
               .ReadOnlyWhen([=](M& m) { return !artikel(m) && (art(m) == 2 || (art(m) == 7 && m.GetMengeneinheit() == 0)); }),
           mass(19, &M::GetRedGlaseinstand<>, &M::SetRedGlaseinstand<>, MF::F_RedGlaseinstand)
               .ShownWhen([=](M& m) {
                   // Each kind has its own switch: Glasfalzdaemmung counts only on kind 3 and
                   // Glasfalzpro only on kind 2.
                   return (art(m) == 3 && m.GetGlasfalzdaemmung() == 1) || (art(m) == 2 && m.GetGlasfalzpro() == 1);
               })
               .ReadOnlyWhen([=](M& m) { return !artikel(m); }),
           // A seal's engagement offset, a glazing bead's glass-seal engagement.
           massJeArt(20, 3, ALU_GetSet<MF>(&M::GetEinstandOffsetDichtung<>, &M::SetEinstandOffsetDichtung<>, MF::F_EinstandOffsetDichtung),
                     ALU_GetSet<MF>(&M::GetEinstandGlasdichtung<>, &M::SetEinstandGlasdichtung<>, MF::F_EinstandGlasdichtung))
               .ShownWhen([=](M& m) { return art(m) == 2 || art(m) == 3; }),
           mass(23, &M::GetEinstandOffsetGlasleiste<>, &M::SetEinstandOffsetGlasleiste<>, MF::F_EinstandOffsetGlasleiste).ShownWhen([=](M& m) { return art(m) == 2; }).ReadOnly()});
    return true;
}

void T_Pac_View_ALU_ProfileBearbeitenMasse::InitEnumData() {
    if (T_ListView* list = GetAbwicklungen()) {
        list->Clear();
        // ZeigeFelder adjusts the columns only if there are exactly three, and
        // ALU_FuelleAbwicklungen adds the outside text only from the third column on.
        list->SetColumns({{Text(L"ALU_ABWICKLUNG"), 200}, {Text(L"TST_INNEN"), 100, true}, {Text(L"TST_AUSSEN"), 100, true}});
    }
}

void T_Pac_View_ALU_ProfileBearbeitenMasse::RegisterEvents() {
    // Field 20 has no picture of its own: the picture of the field before stays.
    for (int id : {7, 8, 9, 10, 11, 12, 17, 19, 23})
        Listen(Element(id), EVT_FOCUS, EVC_FOCUS, [this](T_Event& e) { OnEditGetFocus(e); });
}

// Hides the base method of the same name, which is not virtual. It therefore runs only through the
// handlers this class registers itself, not through HoereFokus.
void T_Pac_View_ALU_ProfileBearbeitenMasse::OnEditGetFocus(T_Event& e) {
    // Hiding first means that an article, or a view without a model, ends up with no picture.
    ZeigeBild(0);
    if (!m_profil || m_profil->GetZusatzprofil_Artikel()) return;
    ZeigeBild(BildEinfach(SmallId(e), m_profil->GetProfilArt()));
}

void T_Pac_View_ALU_ProfileBearbeitenMasse::ZeigeFelder() {
    if (IsInValid()) return;
    T_Pac_Model_ALU_ProfAllg& m = *m_profil;
    int art = m.GetProfilArt();
    // Must come first: the visibility of caption 18 below is read from field 19, which the table
    // has just shown or hidden.
    Bindungen()->Refresh();
    // The captions follow the fields the table shows.
    auto setzeLabel = [this](int id, const T_LStringW& text) {
        if (T_Widget* l = Element(id)) l->SetText(text);
    };
    // The captions are separate widgets and do not follow their fields by themselves: 16 belongs
    // to field 17, 18 to 19, 21 to 20 and 22 to 23. Their conditions must match those in Create.
    Zeige(16, art == 7 || art == 2);
    setzeLabel(16, Text(art == 7 ? L"TST_LAENGE" : L"TST_KORR_EINSTAND_GLASLEISTE"));
    Zeige(18, Element(19) && Element(19)->IsVisible());
    Zeige(21, art == 2 || art == 3);
    setzeLabel(21, art == 3 ? Text(L"ALU_EINSTAND_OFF_DICHTUNG") : m_label21);
    Zeige(22, art == 2);
    // The list and its companions 13 and 14 disappear on articles and on kinds 3 and 7.
    bool liste = !m.GetZusatzprofil_Artikel() && art != 3 && art != 7;
    for (int id : {15, 14, 13}) Zeige(id, liste);
    // A picture may still be visible from a profile that was no article.
    if (m.GetZusatzprofil_Artikel()) ZeigeBild(0);
    for (int id : {4, 5}) Zeige(id, art != 7);
    if (T_ListView* list = GetAbwicklungen()) {
        auto cols = list->GetColumns();
        if (cols.size() == 3) {
            bool zweifarbig = m.GetFarbkennzeichen() == 1;
            // The outside column is hidden rather than removed, so the count stays at three and
            // the next display can bring it back. With a single side left, the caption for inside
            // is blanked.
            cols[2].hidden = !zweifarbig;
            cols[1].caption = zweifarbig ? Text(L"TST_INNEN") : T_LStringW();
            list->SetColumns(cols);
        }
    }
    ListeFuellen();
}

void T_Pac_View_ALU_ProfileBearbeitenMasse::UpdateModelData() {
    if (IsInValid()) return;
    Bindungen()->UpdateModelData();
}

// ---- roller-shutter profiles

T_Pac_View_ALU_ProfileBearbMasseRoll::T_Pac_View_ALU_ProfileBearbMasseRoll(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model,
                                                                           T_WidgetContainer* base)
    : T_ALU_ProfilMasseEinfachView(pac, model, base, L"PROFILEBEARB_MASSE_ROLL") {}

bool T_Pac_View_ALU_ProfileBearbMasseRoll::Create() {
    if (!m_base || !LoadPanel(L"ALU_ROLLPROF_MASSE")) return false;
    T_TSTUserSettings::GetUserSettings().RegisterView(this);
    if (!GetAbwicklungen()) return false;
    ErzeugeBilder(kBilderRoll, 17, 2, 10, 6, 1);
    using MF = T_Velmar_ProfilMasse;
    auto mass = [](int id, auto... field) { return ALU_MassFeld(id, field..., VF::GetMass_DoubleValidator(kMasseMin, kMasseMax)); };
    auto groesse = [](int id, auto... field) { return ALU_MassFeld(id, field..., VF::GetMass_DoubleValidator(kGroesseMin, kGroesseMax)); };
    // No field here depends on the profile kind. The cross-section fields 7, 8 and 9 and field 20
    // are always read-only. Girths and weight are limited to 0 to 9999.99, while the groove and
    // engagement fields take the full range.
    Binde({mass(7, MF::F_ProfBreite).ReadOnly(), mass(8, &M::GetInnBreite<>, &M::SetInnBreite<>, MF::F_InnBreite).ReadOnly(),
           mass(9, &M::GetProfStaerke<>, &M::SetProfStaerke<>, MF::F_ProfStaerke).ReadOnly(), mass(20, &M::GetNippelmass<>, &M::SetNippelmass<>, MF::F_Nippelmass).ReadOnly(),
           groesse(10, &M::GetTechnAbwickl<>, &M::SetTechnAbwickl<>, MF::F_TechnAbwickl), groesse(11, &M::GetMechAbwickl<>, &M::SetMechAbwickl<>, MF::F_MechAbwickl),
           ALU_MassFeld(12, &M::GetGewicht<>, &M::SetGewicht<>, MF::F_Gewicht, VF::GetGewicht_DoubleValidator(kGroesseMin, kGroesseMax)),
           mass(17, &M::GetNutbreite<>, &M::SetNutbreite<>, MF::F_Nutbreite), mass(19, &M::GetNuttiefe<>, &M::SetNuttiefe<>, MF::F_Nuttiefe),
           mass(23, &M::GetEinstandMass<>, &M::SetEinstandMass<>, MF::F_EinstandMass)});
    return true;
}

void T_Pac_View_ALU_ProfileBearbMasseRoll::InitEnumData() {
    if (T_ListView* list = GetAbwicklungen()) {
        list->Clear();
        // With two columns the rows get no outside text, which agrees with MitAussen returning
        // false for this tab.
        list->SetColumns({{Text(L"ALU_ABWICKLUNG"), 200}, {T_LStringW(), 100, true}});
    }
}

void T_Pac_View_ALU_ProfileBearbMasseRoll::RegisterEvents() {
    for (int id : {7, 8, 9, 10, 11, 12, 20, 17, 19, 23})
        Listen(Element(id), EVT_FOCUS, EVC_FOCUS, [this](T_Event& e) { OnEditGetFocus(e); });
}

void T_Pac_View_ALU_ProfileBearbMasseRoll::OnEditGetFocus(T_Event& e) { ZeigeBild(BildRoll(SmallId(e))); }

void T_Pac_View_ALU_ProfileBearbMasseRoll::ZeigeFelder() {
    if (IsInValid()) return;
    T_Pac_Model_ALU_ProfAllg& m = *m_profil;
    Bindungen()->Refresh();
    // The engagement is editable only after a change of the access state, never right after a display.
    NurLesen(23, true);
    // Only Rolladenprofil 0 together with Panzerprofil 1 gives ROLL_DECKBREITE; every other
    // combination gives ROLL_NIPPELMASS. The caption alone changes, field 20 stays bound to
    // Nippelmass.
    if (T_Widget* l = Element(21))
        l->SetText(Text(m.GetRolladenprofil() == 0 && m.GetPanzerprofil() == 1 ? L"ROLL_DECKBREITE" : L"ROLL_NIPPELMASS"));
    ListeFuellen();
}

void T_Pac_View_ALU_ProfileBearbMasseRoll::UpdateModelData() {
    if (IsInValid()) return;
    Bindungen()->UpdateModelData();
}
