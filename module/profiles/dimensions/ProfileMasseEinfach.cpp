#include "module/profiles/dimensions/ProfileMasseEinfach.h"
#include "platform/core/UserManager.h"
#include "platform/widgets/Resource.h"

namespace {
T_LStringW Text(const T_LStringW& key) { return TGetResource().GetText(key); }
using VF = T_TSTValidatorFactory;

template <class View, class Ctrl>
View* Installiere(T_Pac_Basis* pac) {
    auto* uc = TGetUcServer().Get<T_Uc_ALU_ProfileAllg>(L"T_Uc_ALU_ProfileAllg");
    T_Pac_Model_ALU_ProfAllg* model = uc ? uc->GetModel() : nullptr;
    if (!model) return nullptr;
    auto* view = new View(pac, model, pac->GetBaseWidgetForMyView(pac));
    return pac->InstallViewAndCtrl(view, new Ctrl(uc, model, view, pac)) ? view : nullptr;
}

// ---- simple profiles
const std::vector<std::pair<int, const wchar_t*>> kBilderEinfach = {
    {51, L"TST_Prf01"}, {52, L"TST_Prf02"}, {53, L"TST_Prf03"}, {54, L"TST_Prf04"}, {55, L"TST_Prf05"},
    {56, L"TST_PrfG11"}, {57, L"TST_PrfG12"}, {58, L"TST_PrfG13"}, {59, L"TST_PrfG04"}, {60, L"TST_PrfG05"},
    {61, L"TST_PrfD01"}, {62, L"TST_PrfD02"}, {63, L"TST_PrfD03"}, {64, L"TST_PrfD04"}, {65, L"TST_PrfD05"},
    {71, L"TST_PrfGewicht"}, {74, L"TST_KORR_EINST_GLASLEISTE"}, {75, L"TST_KORR_EINST_GLAS"},
    {76, L"ALU_VERBINDERLAENGE"}, {77, L"ALU_GLASLEISTE_EINSTANDZUSCHNITTMASS"}};

int BildEinfach(int id, int art) {
    if (id >= 7 && id <= 11) return (art == 2 ? 56 : art == 3 ? 61 : 51) + (id - 7);
    switch (id) {
    case 12: return 71;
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
    ALU_FuelleAbwicklungen(GetAbwicklungen(), *m_profil, MitAussen() && m_profil->GetFarbkennzeichen() == 1);
}

void T_ALU_ProfilMasseEinfachView::LoadUserData() {
    if (T_ListView* list = GetAbwicklungen()) LoadListLayout(m_layoutName, *list);
}

void T_ALU_ProfilMasseEinfachView::SaveUserData() {
    if (T_ListView* list = GetAbwicklungen()) SaveListLayout(m_layoutName, *list);
}

void T_ALU_ProfilMasseEinfachView::SetFocusOnPacWidget() {
    if (TGetProfUserManager().IsExclusiveAccess())
        if (T_Edit* e = Feld(7)) e->SetFocus();
}

void T_ALU_ProfilMasseEinfachView::SetChooseButtonText(int id, const T_LStringW& text) {
    if (T_Widget* w = Element(id)) w->SetText(text);
    SetContentChanged(true);
}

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
    m_viewM->ZeigeFelder();
    return true;
}

// ---- simple profiles

T_Pac_ALU_ProfileBearbeitenMasse::T_Pac_ALU_ProfileBearbeitenMasse(T_PacRunMode* runMode, T_Pac_Basis* parent)
    : T_Pac_Basis(runMode, parent) {
    m_viewM = Installiere<T_Pac_View_ALU_ProfileBearbeitenMasse, T_Pac_Ctrl_ALU_ProfileBearbeitenMasse>(this);
}

T_Pac_View_ALU_ProfileBearbeitenMasse::T_Pac_View_ALU_ProfileBearbeitenMasse(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model,
                                                                             T_WidgetContainer* base)
    : T_ALU_ProfilMasseEinfachView(pac, model, base, L"PROFILEBEARB_MASSE_SONST") {}

bool T_Pac_View_ALU_ProfileBearbeitenMasse::Create() {
    if (!m_base || !LoadPanel(L"ALU_EINFACHPROFIL_MASSE")) return false;
    T_TSTUserSettings::GetUserSettings().RegisterView(this);
    SetPacWidgetAccessState(1);
    if (!GetAbwicklungen()) return false;
    if (T_Widget* l = Element(21)) m_label21 = l->GetText();
    ErzeugeBilder(kBilderEinfach, 5, 2, 10, 6, 1);
    for (int id : {7, 8, 9, 10, 11, 17, 19, 20, 23}) SetValidator(VF::GetMass_DoubleValidator(kMasseMin, kMasseMax), Feld(id));
    SetValidator(VF::GetGewicht_DoubleValidator(kMasseMin, kMasseMax), Feld(12));
    return true;
}

void T_Pac_View_ALU_ProfileBearbeitenMasse::InitEnumData() {
    if (T_ListView* list = GetAbwicklungen()) {
        list->Clear();
        list->SetColumns({{Text(L"ALU_ABWICKLUNG"), 200}, {Text(L"TST_INNEN"), 100, true}, {Text(L"TST_AUSSEN"), 100, true}});
    }
}

void T_Pac_View_ALU_ProfileBearbeitenMasse::RegisterEvents() {
    // Field 20 has no picture of its own: the picture of the field before stays.
    for (int id : {7, 8, 9, 10, 11, 12, 17, 19, 23})
        Listen(Element(id), EVT_FOCUS, EVC_FOCUS, [this](T_Event& e) { OnEditGetFocus(e); });
}

void T_Pac_View_ALU_ProfileBearbeitenMasse::OnEditGetFocus(T_Event& e) {
    ZeigeBild(0);
    if (!m_profil || m_profil->GetZusatzprofil_Artikel()) return;
    ZeigeBild(BildEinfach(SmallId(e), m_profil->GetProfilArt()));
}

void T_Pac_View_ALU_ProfileBearbeitenMasse::ZeigeFelder() {
    if (IsInValid()) return;
    T_Pac_Model_ALU_ProfAllg& m = *m_profil;
    int art = m.GetProfilArt();
    ZeigeZahl(7, m.GetProfBreite());
    ZeigeZahl(8, m.GetInnBreite());
    ZeigeZahl(9, m.GetProfStaerke());
    ZeigeZahl(10, m.GetTechnAbwickl());
    ZeigeZahl(11, m.GetMechAbwickl());
    ZeigeZahl(12, m.GetGewicht());
    for (int id : {7, 8, 9}) NurLesen(id, true);
    Zeige(20, false);
    Zeige(21, false);
    for (int id : {10, 11, 12, 19}) NurLesenAusserEditierbar(id);
    Zeige(23, false);
    Zeige(22, false);
    auto setzeLabel = [this](int id, const T_LStringW& text) {
        if (T_Widget* l = Element(id)) l->SetText(text);
    };
    if (art == 7) {
        ZeigeZahl(17, m.GetLaengeVerbinder());
        Zeige(17, true);
        setzeLabel(16, Text(L"TST_LAENGE"));
        Zeige(16, true);
        Zeige(19, false);
        Zeige(18, false);
        if (m.GetMengeneinheit() == 0) NurLesen(17, true);
        else NurLesenAusserEditierbar(17);
    } else if (art == 3) {
        Zeige(20, true);
        setzeLabel(21, Text(L"ALU_EINSTAND_OFF_DICHTUNG"));
        Zeige(21, true);
        ZeigeZahl(20, m.GetEinstandOffsetDichtung());
        for (int id : {17, 16, 19, 18}) Zeige(id, false);
        ZeigeZahl(19, m.GetRedGlaseinstand());
        if (m.GetGlasfalzdaemmung() == 1) {
            Zeige(19, true);
            Zeige(18, true);
            NurLesen(19, true);
        }
    } else if (art == 2) {
        Zeige(20, true);
        setzeLabel(21, m_label21);
        Zeige(21, true);
        ZeigeZahl(17, m.GetKorrEinGlasleiste());
        ZeigeZahl(20, m.GetEinstandGlasdichtung());
        Zeige(17, true);
        Zeige(16, true);
        setzeLabel(16, Text(L"TST_KORR_EINSTAND_GLASLEISTE"));
        bool glasfalz = m.GetGlasfalzpro() == 1;
        if (glasfalz) ZeigeZahl(19, m.GetRedGlaseinstand());
        Zeige(19, glasfalz);
        Zeige(18, glasfalz);
        NurLesen(17, true);
        NurLesen(19, true);
        Zeige(23, true);
        Zeige(22, true);
        ZeigeZahl(23, m.GetEinstandOffsetGlasleiste());
        NurLesen(23, true);
    } else {
        for (int id : {17, 16, 19, 18}) Zeige(id, false);
    }
    // Field 20 is written back (see UpdateModelData), so it follows the access state.
    NurLesenAusserEditierbar(20);
    if (m.GetZusatzprofil_Artikel()) {
        for (int id : {15, 14, 13}) Zeige(id, false);
        for (int id : {7, 8, 9}) NurLesenAusserEditierbar(id);
        ZeigeBild(0);
    } else {
        bool liste = art != 3 && art != 7;
        for (int id : {15, 14, 13}) Zeige(id, liste);
    }
    for (int id : {4, 5, 10, 11}) Zeige(id, art != 7);
    if (T_ListView* list = GetAbwicklungen()) {
        auto cols = list->GetColumns();
        if (cols.size() == 3) {
            bool zweifarbig = m.GetFarbkennzeichen() == 1;
            cols[2].hidden = !zweifarbig;
            cols[1].caption = zweifarbig ? Text(L"TST_INNEN") : T_LStringW();
            list->SetColumns(cols);
        }
    }
    ListeFuellen();
}

void T_Pac_View_ALU_ProfileBearbeitenMasse::SetPacWidgetAccessState(int state) {
    m_editierbar = state != 1;
    if (!m_profil) return;
    int art = m_profil->GetProfilArt();
    if (m_profil->GetZusatzprofil_Artikel()) {
        for (int id : {7, 8, 9, 10, 11, 12, 17, 19, 20}) NurLesenAusserEditierbar(id);
        return;
    }
    if (art == 2) {
        for (int id : {10, 11, 12}) NurLesenAusserEditierbar(id);
        if (m_profil->GetGlasfalzpro() == 1) {
            NurLesen(17, true);
            NurLesen(19, true);
        }
        NurLesen(23, true);
    } else {
        for (int id : {10, 11, 12, 17, 19}) NurLesenAusserEditierbar(id);
        if (art == 7 && m_profil->GetMengeneinheit() == 0) NurLesen(17, true);
    }
    if (art == 3 && m_profil->GetGlasfalzdaemmung() == 1) NurLesen(19, true);
    NurLesenAusserEditierbar(20);
}

void T_Pac_View_ALU_ProfileBearbeitenMasse::UpdateModelData() {
    if (IsInValid()) return;
    T_Pac_Model_ALU_ProfAllg& m = *m_profil;
    int art = m.GetProfilArt();
    NimmZahl(7, [&](double v) { m.SetProfBreite(v); });
    NimmZahl(8, [&](double v) { m.SetInnBreite(v); });
    NimmZahl(9, [&](double v) { m.SetProfStaerke(v); });
    NimmZahl(10, [&](double v) { m.SetTechnAbwickl(v); });
    NimmZahl(11, [&](double v) { m.SetMechAbwickl(v); });
    NimmZahl(12, [&](double v) { m.SetGewicht(v); });
    if (art == 7) NimmZahl(17, [&](double v) { m.SetLaengeVerbinder(v); });
    if (art == 2) {
        NimmZahl(17, [&](double v) { m.SetKorrEinGlasleiste(v); });
        if (m.GetGlasfalzpro() == 1) NimmZahl(19, [&](double v) { m.SetRedGlaseinstand(v); });
        NimmZahl(23, [&](double v) { m.SetEinstandOffsetGlasleiste(v); });
        // The engagement of the glass seal is shown for editing; it is kept.
        NimmZahl(20, [&](double v) { m.SetEinstandGlasdichtung(v); });
    }
    if (art == 3) NimmZahl(20, [&](double v) { m.SetEinstandOffsetDichtung(v); });
}

// ---- roller-shutter profiles

T_Pac_ALU_ProfileBearbMasseRoll::T_Pac_ALU_ProfileBearbMasseRoll(T_PacRunMode* runMode, T_Pac_Basis* parent)
    : T_Pac_Basis(runMode, parent) {
    m_viewR = Installiere<T_Pac_View_ALU_ProfileBearbMasseRoll, T_Pac_Ctrl_ALU_ProfileBearbMasseRoll>(this);
}

T_Pac_View_ALU_ProfileBearbMasseRoll::T_Pac_View_ALU_ProfileBearbMasseRoll(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model,
                                                                           T_WidgetContainer* base)
    : T_ALU_ProfilMasseEinfachView(pac, model, base, L"PROFILEBEARB_MASSE_ROLL") {}

bool T_Pac_View_ALU_ProfileBearbMasseRoll::Create() {
    if (!m_base || !LoadPanel(L"ALU_ROLLPROF_MASSE")) return false;
    T_TSTUserSettings::GetUserSettings().RegisterView(this);
    SetPacWidgetAccessState(1);
    if (!GetAbwicklungen()) return false;
    ErzeugeBilder(kBilderRoll, 17, 2, 10, 6, 1);
    for (int id : {7, 8, 9, 10, 11, 20, 17, 19, 23}) SetValidator(VF::GetMass_DoubleValidator(kMasseMin, kMasseMax), Feld(id));
    SetValidator(VF::GetGewicht_DoubleValidator(kMasseMin, kMasseMax), Feld(12));
    return true;
}

void T_Pac_View_ALU_ProfileBearbMasseRoll::InitEnumData() {
    if (T_ListView* list = GetAbwicklungen()) {
        list->Clear();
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
    ZeigeZahl(7, m.GetProfBreite());
    ZeigeZahl(8, m.GetInnBreite());
    ZeigeZahl(9, m.GetProfStaerke());
    ZeigeZahl(20, m.GetNippelmass());
    ZeigeZahl(10, m.GetTechnAbwickl());
    ZeigeZahl(11, m.GetMechAbwickl());
    ZeigeZahl(12, m.GetGewicht());
    ZeigeZahl(17, m.GetNutbreite());
    ZeigeZahl(19, m.GetNuttiefe());
    ZeigeZahl(23, m.GetEinstandMass());
    for (int id : {7, 8, 9, 20, 23}) NurLesen(id, true);
    if (T_Widget* l = Element(21))
        l->SetText(Text(m.GetRolladenprofil() == 0 && m.GetPanzerprofil() == 1 ? L"ROLL_DECKBREITE" : L"ROLL_NIPPELMASS"));
    ListeFuellen();
}

void T_Pac_View_ALU_ProfileBearbMasseRoll::SetPacWidgetAccessState(int state) {
    for (int id : {10, 11, 12, 17, 19, 23}) NurLesen(id, state == 1);
}

void T_Pac_View_ALU_ProfileBearbMasseRoll::UpdateModelData() {
    if (IsInValid()) return;
    T_Pac_Model_ALU_ProfAllg& m = *m_profil;
    NimmZahl(7, [&](double v) { m.SetProfBreite(v); });
    NimmZahl(8, [&](double v) { m.SetInnBreite(v); });
    NimmZahl(9, [&](double v) { m.SetProfStaerke(v); });
    NimmZahl(10, [&](double v) { m.SetTechnAbwickl(v); });
    NimmZahl(11, [&](double v) { m.SetMechAbwickl(v); });
    NimmZahl(12, [&](double v) { m.SetGewicht(v); });
    NimmZahl(20, [&](double v) { m.SetNippelmass(v); });
    NimmZahl(17, [&](double v) { m.SetNutbreite(v); });
    NimmZahl(19, [&](double v) { m.SetNuttiefe(v); });
    NimmZahl(23, [&](double v) { m.SetEinstandMass(v); });
}
