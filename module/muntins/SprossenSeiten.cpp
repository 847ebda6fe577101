#include "module/muntins/SprossenSeiten.h"
#include "module/choosers/ChooserSupport.h"
#include "module/choosers/ListenSplitbar.h"
#include "module/muntins/Choosers.h"
#include "module/systems/outer_frame/BlendrahmenSystem.h"
#include "platform/settings/Formats.h"
#include "platform/settings/PageBindings.h"

namespace {

using M = T_Pac_Model_ALU_Sprossenvariante;
using A = T_ALU_SprossenSeitenArt;
using ALU_Chooser::Text;
bool Konstruktion() { return T_TSTUserSettings::GetUserSettings().IsKonstruktionsicherheit(); }

// The six connections of a muntin profile: buttons 16 to 21.
std::vector<A::Verbindung> Sechs(T_LStringW (M::*g1)() const, void (M::*s1)(const T_LStringW&), T_LStringW (M::*g2)() const,
                                 void (M::*s2)(const T_LStringW&), T_LStringW (M::*g3)() const, void (M::*s3)(const T_LStringW&),
                                 T_LStringW (M::*g4)() const, void (M::*s4)(const T_LStringW&), T_LStringW (M::*g5)() const,
                                 void (M::*s5)(const T_LStringW&), T_LStringW (M::*g6)() const, void (M::*s6)(const T_LStringW&)) {
    return {{16, g1, s1}, {17, g2, s2}, {18, g3, s3}, {19, g4, s4}, {20, g5, s5}, {21, g6, s6}};
}

// Designation, width and unit of a profile, as the page's display fields show them.
T_LStringW ProfilFeld(M& x, const T_ID& id, int feld) {
    if (!id.IsValid()) return {};
    if (feld == 1) return T_TSTFormatFactory::GetMass_DoubleFormat().Format(x.GibBreiteProfileAllg(id));
    if (feld == 2) return x.GibMengeneinheitProfileAllg(id);
    T_LStringW kurz, bez;
    x.GibBezeichnungenProfileAllg(id, kurz, bez);
    return bez;
}

int ProfilFeldId(const A& a, int feld) { return feld == 0 ? a.bezeichnungId : feld == 1 ? a.breiteId : a.einheitId; }

// The profile of a type page from the split-bar chooser of the page's filter; the display fields
// show the chosen profile at once.
bool HoleProfil(const A& a, M& x, T_Pac_Basis* pac, T_Value& wert, T_LStringW& text) {
    const bool aus = false;
    T_Pac_ALU_ListenSplitbar chooser(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(a.chooserKey), pac, a.filter, 0, x.GibVariantenID(),
                                     T_ID(), T_LStringW(), aus);
    // It opens on the profile the button shows (none: the no-entry row).
    chooser.SetGehaltenKurzbez(text.Trimmed());
    if (!chooser.Start()) return false;
    const T_LStringW kurz = chooser.GetNewKurzbez();
    // A short name no profile has, or the no-entry row, clears the profile.
    const T_ID id = kurz == Text(L"TST_KeinEintrag") ? T_ID() : x.GibIDProfileAllg(kurz);
    wert = T_Value(std::in_place_type<T_ID>, id);
    text = id.IsValid() ? kurz : T_LStringW();
    if (T_View_Basis* view = pac ? pac->GetViewBasis() : nullptr)
        for (int feld = 0; feld < 3; ++feld)
            if (auto* e = view->Get<T_Edit>(ProfilFeldId(a, feld))) e->SetText(ProfilFeld(x, id, feld));
    return true;
}

// A corner connection from the chooser of the page's kind of corners, opened on the code held
// (text); false when it was kept.
bool HoleEckverbindung(const A& a, M& x, T_Pac_Basis* pac, T_Value& wert, T_LStringW& text) {
    T_Pac_ALU_F1ListeEckVbHauptprofil chooser(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_Eckverbindungen"), pac,
                                              Konstruktion() ? a.eckAuswahl : a.eckAuswahlOhne, a.getProfil ? (x.*a.getProfil)() : T_ID(),
                                              text);
    if (!chooser.WaehleAnderen()) return false;
    text = chooser.GebeBezeichnung();
    wert = T_Value(std::in_place_type<T_LStringW>, text);
    return true;
}

bool Glasprodukt() { return T_TSTUserSettings::GetUserSettings().IsGlasprodukt(); }

// The in-glass muntin's number of the type-5 or type-6 data, as text (empty: none).
T_BindValue<M> GlasNummer(bool typ5) {
    return {[typ5](M& x) { return T_Value(std::in_place_type<T_LStringW>, typ5 ? x.GetSprosseImGlas_Typ5() : x.GetSprosseImGlas_Typ6()); },
            [typ5](M& x, const T_Value& v) {
                typ5 ? x.SetSprosseImGlas_Typ5(ALU_Bind::As<T_LStringW>(v)) : x.SetSprosseImGlas_Typ6(ALU_Bind::As<T_LStringW>(v));
            }};
}

// The glass page's fields of the in-glass muntin's designation and width.
constexpr int ID_GLAS_BREITE = 4;
constexpr int ID_GLAS_BEZEICHNUNG = 5;

// Designation and width of the stored in-glass muntin: the glass product's from its system
// catalogue, otherwise the system data's in-glass muntin of that number.
std::pair<T_LStringW, T_LStringW> GlasDaten(M& x, bool typ5) {
    const T_LStringW nummer = typ5 ? x.GetSprosseImGlas_Typ5() : x.GetSprosseImGlas_Typ6();
    T_LStringW bez, breite;
    if (nummer.empty()) return {};
    if (Glasprodukt()) {
        bool umnummeriert = false;
        T_LStringW neu;
        x.GetSystemSprosse_Data(ALU_Sprossen::Nummer(nummer), bez, breite, umnummeriert, neu);
    } else {
        x.GetSprosseImGlas(nummer, bez, breite);
    }
    return {bez, breite};
}

// The chosen muntin's designation and width on the page; its number goes onto the button with
// the choice.
void SetzeTextChooseButton(T_Pac_Basis* pac, const T_LStringW& bezeichnung, const T_LStringW& breite) {
    T_View_Basis* view = pac ? pac->GetViewBasis() : nullptr;
    if (!view) return;
    if (auto* e = view->Get<T_Edit>(ID_GLAS_BEZEICHNUNG)) e->SetText(bezeichnung);
    if (auto* e = view->Get<T_Edit>(ID_GLAS_BREITE)) e->SetText(breite);
}

// A click on the in-glass muntin's button: the glass product chooses among its system muntins,
// otherwise the in-glass muntin chooser. Only the button takes the number; the model gets it when
// the page is saved.
bool OnChooseProfilClick(M& x, T_Pac_Basis* pac, T_Value& wert, T_LStringW& text) {
    T_LStringW bez, breite;
    if (Glasprodukt()) {
        if (!x.ChooseSystemSprosse(text, bez, breite)) return false;
    } else {
        // On the muntin the button shows.
        T_Pac_ALU_SprosseImGlas chooser(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_InnenliegendeSprosse"), pac, text);
        if (!chooser.Start()) return false;
        chooser.GibSprossennummer(text, bez, breite);
    }
    SetzeTextChooseButton(pac, bez, breite);
    wert = T_Value(std::in_place_type<T_LStringW>, text);
    return true;
}

// A system muntin the glass product's catalogue has renumbered is stored under its new number at
// once (a type-5 muntin only when the catalogue still knows it).
void UebernimmNeueSystemnummer(M& x, bool typ5, bool (M::*speichern)()) {
    if (!Glasprodukt()) return;
    const T_LStringW nummer = typ5 ? x.GetSprosseImGlas_Typ5() : x.GetSprosseImGlas_Typ6();
    if (nummer.empty()) return;
    T_LStringW bez, breite, neu;
    bool umnummeriert = false;
    const bool bekannt = x.GetSystemSprosse_Data(ALU_Sprossen::Nummer(nummer), bez, breite, umnummeriert, neu);
    if (!umnummeriert || (typ5 && !bekannt)) return;
    typ5 ? x.SetSprosseImGlas_Typ5(neu) : x.SetSprosseImGlas_Typ6(neu);
    if (speichern) (x.*speichern)();
}

#define PX_SECHS(Suffix)                                                                                                  \
    Sechs(&M::GetAn90RahmenLU1##Suffix, &M::SetAn90RahmenLU1##Suffix, &M::GetAn90SprossLU1##Suffix, &M::SetAn90SprossLU1##Suffix, \
          &M::GetAn90KreuzLU1##Suffix, &M::SetAn90KreuzLU1##Suffix, &M::GetAnRahmenLU1##Suffix, &M::SetAnRahmenLU1##Suffix,   \
          &M::GetAnSprossLU1##Suffix, &M::SetAnSprossLU1##Suffix, &M::GetAnKreuzLU1##Suffix, &M::SetAnKreuzLU1##Suffix)

}  // namespace

T_ALU_SprossenSeite::T_ALU_SprossenSeite(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ALU_SprossenSeitenArt& art)
    : T_ALU_RecordDialog(runMode, parent), m_art(art), m_name(art.klasse), m_lower(T_LStringW(m_name).MakeLower()) {
    M* m = Modell();
    if (!m) return;
    m->LoadSprossenVarAllg();
    if (art.laden) (m->*art.laden)();
    std::vector<T_Binding<M>> felder;
    std::vector<std::pair<int, T_ALU_RecordDef<M>::Waehlen>> waehlen;
    const A* a = &art;
    if (art.profilId) {
        felder.push_back(ALU_Bind::Choose<M>(art.profilId,
                                             {[a](M& x) { return T_Value(std::in_place_type<T_ID>, (x.*a->getProfil)()); },
                                              [a](M& x, const T_Value& v) { (x.*a->setProfil)(ALU_Bind::As<T_ID>(v)); }},
                                             [](M& x, const T_Value& v) {
                                                 T_LStringW kurz, bez;
                                                 x.GibBezeichnungenProfileAllg(ALU_Bind::As<T_ID>(v), kurz, bez);
                                                 return kurz;
                                             }));
        waehlen.push_back({art.profilId, [a](M& x, T_Pac_Basis* pac, T_Value& wert, T_LStringW& text) {
                               return HoleProfil(*a, x, pac, wert, text);
                           }});
        for (int feld = 0; feld < 3; ++feld)
            felder.push_back(ALU_Bind::Text<M>(ProfilFeldId(art, feld),
                                               {[a, feld](M& x) { return T_Value(ProfilFeld(x, (x.*a->getProfil)(), feld)); }, nullptr})
                                 .ReadOnly());
    }
    for (const A::Verbindung& v : art.verbindungen) {
        const auto get = v.get;
        const auto set = v.set;
        felder.push_back(ALU_Bind::Choose<M>(v.id,
                                             {[get](M& x) { return T_Value(std::in_place_type<T_LStringW>, (x.*get)()); },
                                              [set](M& x, const T_Value& w) { (x.*set)(ALU_Bind::As<T_LStringW>(w)); }},
                                             [](M&, const T_Value& w) { return ALU_Bind::As<T_LStringW>(w); }));
        waehlen.push_back({v.id, [a](M& x, T_Pac_Basis* pac, T_Value& wert, T_LStringW& text) {
                               return HoleEckverbindung(*a, x, pac, wert, text);
                           }});
    }
    if (art.einstand)
        felder.push_back(ALU_Bind::Number<M>(23, ALU_GetSet<T_Velmar_SysSprossenVarTyp>(&M::GetEinstandRahmen_Typ3, &M::SetEinstandRahmen_Typ3,
                                                                                       T_Velmar_SysSprossenVarTyp::F_EinstandRahmen),
                                             T_TSTValidatorFactory::GetMass_DoubleValidator(-1000, 1000)));
    if (art.glasId) {
        const bool typ5 = art.typ == 5;
        felder.push_back(ALU_Bind::Choose<M>(art.glasId, GlasNummer(typ5), [](M&, const T_Value& v) { return ALU_Bind::As<T_LStringW>(v); })
                             .ReadOnlyWhen([](M& x) { return Glasprodukt() && !x.HatSystemSprossen(); }));
        // The designation and the width of the stored muntin; a choice shows its own at once.
        felder.push_back(ALU_Bind::Text<M>(ID_GLAS_BEZEICHNUNG, {[typ5](M& x) { return T_Value(GlasDaten(x, typ5).first); }, nullptr}));
        felder.push_back(ALU_Bind::Text<M>(ID_GLAS_BREITE, {[typ5](M& x) { return T_Value(GlasDaten(x, typ5).second); }, nullptr}));
        waehlen.push_back({art.glasId, &OnChooseProfilClick});
    }
    const auto speichern = art.speichern;
    const auto laden = art.laden;
    Installiere(m, {{art.panel, L"DLG_SPROSSENVARALLG", 0, art.profilId ? art.profilId : art.glasId, L"TST_Sprossenvariante", 1},
                    std::move(felder),
                    nullptr,
                    [speichern](M& x) { return speichern && (x.*speichern)(); },
                    // On a tab of the editor the page shows the variant just opened.
                    [laden, speichern, glas = art.glasId != 0, typ5 = art.typ == 5](M& x) {
                        if (laden) (x.*laden)();
                        if (glas) UebernimmNeueSystemnummer(x, typ5, speichern);
                    },
                    {},
                    {},
                    std::move(waehlen)});
}

#define PX_SEITE_FELDER(Name, Typ, Panel, ProfilId, Get, Set, Filter, Key, Verb, Eck, EckOhne, Einstand, Glas, Bez, Breite, Einheit) \
    const T_ALU_SprossenSeitenArt& ALU_##Name##Art() {                                                                      \
        static const T_ALU_SprossenSeitenArt art{L"T_Pac_ALU_" #Name, Typ, Panel, ProfilId, Get, Set, Filter, Key, Verb, Eck, EckOhne, \
                                                 Einstand, Glas, &M::LoadSprossentyp##Typ, &M::UpdateSprossentyp##Typ, Bez, Breite, Einheit}; \
        return art;                                                                                                         \
    }
// The pages of the large panel show designation, width and unit in 15, 13 and 14.
#define PX_SEITE(Name, Typ, Panel, ProfilId, Get, Set, Filter, Key, Verb, Eck, EckOhne, Einstand, Glas) \
    PX_SEITE_FELDER(Name, Typ, Panel, ProfilId, Get, Set, Filter, Key, Verb, Eck, EckOhne, Einstand, Glas, 15, 13, 14)
PX_SEITE(SprossenvarT1_Sprosse, 1, L"ALU_SPROSSENVARTYP", 24, &M::GetProfile_Typ1, &M::SetProfile_Typ1, 11, L"TST_Profile",
         Sechs(&M::GetAn90RahmenLU1_Typ1, &M::SetAn90RahmenLU1_Typ1, &M::GetAn90SprossLU1_Typ1, &M::SetAn90SprossLU1_Typ1, &M::GetAn90KreuzLU1_Typ1,
               &M::SetAn90KreuzLU1_Typ1, &M::GetAnRahmenLU1_Typ1, &M::SetAnRahmenLU1_Typ1, &M::GetAnSprossLU1_Typ1, &M::SetAnSprossLU1_Typ1,
               &M::GetAnKreuzLU1_Typ1, &M::SetAnKreuzLU1_Typ1), 3, 4, false, 0)
PX_SEITE(SprossenvarT2_Sprosse, 2, L"ALU_SPROSSENVARTYP", 24, &M::GetProfilAus_Typ2, &M::SetProfilAus_Typ2, 12, L"TST_Profile", PX_SECHS(Aus_Typ2), 3, 4, false, 0)
PX_SEITE(SprossenvarT3_Sprosse, 3, L"ALU_SPROSSENVARTYP", 24, &M::GetSprossenProfile_Typ3, &M::SetSprossenProfile_Typ3, 14, L"TST_Profile", PX_SECHS(_Typ3), 3, 4, false, 0)
PX_SEITE_FELDER(SprossenvarT3_Rahmen, 3, L"ALU_SPROSSENVARTYP3", 20, &M::GetRahmenProfile_Typ3, &M::SetRahmenProfile_Typ3, 15, L"TST_SONSTIGE_PROFILE",
         (std::vector<A::Verbindung>{{14, &M::GetAn90RahmenLU1RahProf_Typ3, &M::SetAn90RahmenLU1RahProf_Typ3},
                                     {15, &M::GetAn90RahmenRO1RahProf_Typ3, &M::SetAn90RahmenRO1RahProf_Typ3},
                                     {16, &M::GetAnRahmenLU1RahProf_Typ3, &M::SetAnRahmenLU1RahProf_Typ3},
                                     {17, &M::GetAnRahmenRO1RahProf_Typ3, &M::SetAnRahmenRO1RahProf_Typ3}}),
         8, 9, true, 0, 13, 11, 12)
PX_SEITE(SprossenvarT4_Sprosse, 4, L"ALU_SPROSSENVARTYP", 24, &M::GetSprossProfAus_Typ4, &M::SetSprossProfAus_Typ4, 16, L"TST_Profile", PX_SECHS(_Typ4), 3, 4, false, 0)
PX_SEITE(SprossenvarT4_Innen, 4, L"ALU_SPROSSENVARTYP", 24, &M::GetSprossProfInn_Typ4, &M::SetSprossProfInn_Typ4, 16, L"TST_Profile", PX_SECHS(InnProf_Typ4), 3, 4, false, 0)
PX_SEITE(SprossenvarT5_Sprosse, 5, L"ALU_SPROSSENVARTYP", 24, &M::GetSprossProfAus_Typ5, &M::SetSprossProfAus_Typ5, 17, L"TST_Profile", PX_SECHS(_Typ5), 3, 4, false, 0)
PX_SEITE(SprossenvarT5_Innen, 5, L"ALU_SPROSSENVARTYP", 24, &M::GetSprossProfInn_Typ5, &M::SetSprossProfInn_Typ5, 17, L"TST_Profile", PX_SECHS(InnProf_Typ5), 3, 4, false, 0)
PX_SEITE_FELDER(SprossenvarT6_Sprosse, 6, L"ALU_SPROSSENVARGLAS", 6, &M::GetSprossenProfile_Typ6, &M::SetSprossenProfile_Typ6, 18, L"TST_Profile", {}, 0, 0, false, 0,
                5, 4, 8)
PX_SEITE_FELDER(SprossenvarT5_Glas, 5, L"ALU_SPROSSENVARGLAS", 0, nullptr, nullptr, 0, L"", {}, 0, 0, false, 6, 0, 0, 0)
PX_SEITE_FELDER(SprossenvarT6_Glas, 6, L"ALU_SPROSSENVARGLAS", 0, nullptr, nullptr, 0, L"", {}, 0, 0, false, 6, 0, 0, 0)
