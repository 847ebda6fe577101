/*
 * Keeps the fixed table of usage positions and derives category rows, dialog choices and text
 * listings from it. The free functions address positions by number range or by category and hand
 * out pointers into the table, while the model members after the namespace read and set single
 * flags in m_zulVw. Flags travel as field numbers: a row of a profile kind becomes a list of
 * fields, and these are looked up in the usage record. The saving members clear m_errors, check
 * the right to write and the loaded profile, write, and copy the written values into
 * m_profilGeladen only after success.
 */
#include "platform/business/profiles/ProfileUsage.h"
#include <algorithm>

namespace ALU_Verwendung {
namespace {
using F = T_VelmarFields_ProfilZulVw;
using K = Kategorie;

// An entry's place must equal its nummer minus 1, because PositionNr indexes instead of searching:
// number 49 is read from index 48. The ranges written as plain numbers below, such as 47 to 48 or
// 56 to 69, rest on this numbering too, so an entry added in the middle shifts them all. The table
// is const and lives as long as the program, so pointers to its entries stay valid.
const std::vector<Position> kPositionen = {
    {1, K::Aufdopplungen, F::F_Aufdoppl, L"Aufdoppl", L"TST_Profilart_Hauptprofil_AufdopplungL"},
    {2, K::Aufdopplungen, F::F_Aufdoppo, L"Aufdoppo", L"TST_Profilart_Hauptprofil_AufdopplungO"},
    {3, K::Aufdopplungen, F::F_Aufdoppr, L"Aufdoppr", L"TST_Profilart_Hauptprofil_AufdopplungR"},
    {4, K::Aufdopplungen, F::F_Aufdoppu, L"Aufdoppu", L"TST_Profilart_Hauptprofil_AufdopplungU"},
    {5, K::Aufdopplungen, F::F_Basisprofil, L"Basisprofil", L"TST_Profilart_Hauptprofil_AufdopplungB"},
    {6, K::Rahmenprofile, F::F_Blendrahmenl, L"Blendrahmenl", L"TST_Profilart_Hauptprofil_RahmenprofilL"},
    {7, K::Rahmenprofile, F::F_Blendrahmeno, L"Blendrahmeno", L"TST_Profilart_Hauptprofil_RahmenprofilO"},
    {8, K::Rahmenprofile, F::F_Blendrahmenr, L"Blendrahmenr", L"TST_Profilart_Hauptprofil_RahmenprofilR"},
    {9, K::Rahmenprofile, F::F_Blendrahmenu, L"Blendrahmenu", L"TST_Profilart_Hauptprofil_RahmenprofilU"},
    {10, K::Einleger, F::F_BldEinlegerl, L"BldEinlegerl", L"TST_PROFILART_HAUPTPROFIL_RAHMENEINLEGERL"},
    {11, K::Einleger, F::F_BldEinlegerr, L"BldEinlegerr", L"TST_PROFILART_HAUPTPROFIL_RAHMENEINLEGERR"},
    {12, K::Einleger, F::F_BldEinlegero, L"BldEinlegero", L"TST_PROFILART_HAUPTPROFIL_RAHMENEINLEGERO"},
    {13, K::Einleger, F::F_BldEinlegeru, L"BldEinlegeru", L"TST_PROFILART_HAUPTPROFIL_RAHMENEINLEGERU"},
    {14, K::Konterprofile, F::F_BldKonterl, L"BldKonterl", L"TST_PROFILART_HAUPTPROFIL_FIBEINLEGERL"},
    {15, K::Konterprofile, F::F_BldKontero, L"BldKontero", L"TST_PROFILART_HAUPTPROFIL_FIBEINLEGERO"},
    {16, K::Konterprofile, F::F_BldKonterr, L"BldKonterr", L"TST_PROFILART_HAUPTPROFIL_FIBEINLEGERR"},
    {17, K::Konterprofile, F::F_BldKonteru, L"BldKonteru", L"TST_PROFILART_HAUPTPROFIL_FIBEINLEGERU"},
    {18, K::Fluegel1, F::F_Fluegel1l, L"Fluegel1l", L"TST_Profilart_Hauptprofil_Fluegel1ProfilL"},
    {19, K::Fluegel1, F::F_Fluegel1o, L"Fluegel1o", L"TST_Profilart_Hauptprofil_Fluegel1ProfilO"},
    {20, K::Fluegel1, F::F_Fluegel1r, L"Fluegel1r", L"TST_Profilart_Hauptprofil_Fluegel1ProfilR"},
    {21, K::Fluegel1, F::F_Fluegel1u, L"Fluegel1u", L"TST_Profilart_Hauptprofil_Fluegel1ProfilU"},
    {22, K::Fluegel2, F::F_Fluegel2l, L"Fluegel2l", L"TST_Profilart_Hauptprofil_Fluegel2ProfilL"},
    {23, K::Fluegel2, F::F_Fluegel2o, L"Fluegel2o", L"TST_Profilart_Hauptprofil_Fluegel2ProfilO"},
    {24, K::Fluegel2, F::F_Fluegel2r, L"Fluegel2r", L"TST_Profilart_Hauptprofil_Fluegel2ProfilR"},
    {25, K::Fluegel2, F::F_Fluegel2u, L"Fluegel2u", L"TST_Profilart_Hauptprofil_Fluegel2ProfilU"},
    {26, K::FluegelEinleger, F::F_FlgEinll, L"FlgEinll", L"TST_Profilart_Hauptprofil_FluegelEinlegerL"},
    {27, K::FluegelEinleger, F::F_FlgEinlo, L"FlgEinlo", L"TST_Profilart_Hauptprofil_FluegelEinlegerO"},
    {28, K::FluegelEinleger, F::F_FlgEinlr, L"FlgEinlr", L"TST_Profilart_Hauptprofil_FluegelEinlegerR"},
    {29, K::FluegelEinleger, F::F_FlgEinlu, L"FlgEinlu", L"TST_Profilart_Hauptprofil_FluegelEinlegerU"},
    {30, K::Kopplungsprofile, F::F_KoppEckProf, L"KoppEckProf", L"TST_Profilart_Hauptprofil_KopplungsprofilE"},
    {31, K::Kopplungsprofile, F::F_KoppProfsenk, L"KoppProfsenk", L"TST_Profilart_Hauptprofil_KopplungsprofilS"},
    {32, K::Kopplungsprofile, F::F_KoppProfwaag, L"KoppProfwaag", L"TST_Profilart_Hauptprofil_KopplungsprofilW"},
    {33, K::Kaempfer, F::F_Pfosten, L"Pfosten", L"TST_Profilart_Hauptprofil_KaempferP"},
    {34, K::Kaempfer, F::F_Riegel, L"Riegel", L"TST_Profilart_Hauptprofil_KaempferR"},
    {35, K::Sprossen, F::F_SprosTyp1, L"SprosTyp1", L"TST_Profilart_Hauptprofil_SprosseTyp1"},
    {36, K::Sprossen, F::F_SprosTyp2, L"SprosTyp2", L"TST_Profilart_Hauptprofil_SprosseTyp2"},
    {37, K::Sprossen, F::F_SprosTyp3, L"SprosTyp3", L"TST_Profilart_Hauptprofil_SprosseTyp3"},
    {38, K::Sprossen, F::F_SprosTyp4, L"SprosTyp4", L"TST_Profilart_Hauptprofil_SprosseTyp4"},
    {39, K::Sprossen, F::F_SprosTyp5, L"SprosTyp5", L"TST_Profilart_Hauptprofil_SprosseTyp5"},
    {40, K::Sprossen, F::F_SprosTyp6, L"SprosTyp6", L"TST_Profilart_Hauptprofil_SprosseTyp6"},
    {41, K::SonstigeProfile, F::F_SprosRahmen, L"SprosRahmen", L"TST_Profilart_Hauptprofil_SonstigesProfil1"},
    {42, K::SonstigeProfile, F::F_StegKombiSpros, L"StegKombiSpros", L"TST_Profilart_Hauptprofil_SonstigesProfil2"},
    {43, K::SonstigeProfile, F::F_Stulpprof, L"Stulpprof", L"TST_Profilart_Hauptprofil_SonstigesProfil3"},
    {44, K::Glasleisten, F::F_Glaslinnen, L"Glaslinnen", L"TST_Profilart_Glasleiste1"},
    {45, K::Glasleisten, F::F_Glaslaussen, L"Glaslaussen", L"TST_Profilart_Glasleiste2"},
    {46, K::Glasleisten, F::F_Glasfalzpro, L"Glasfalzpro", L"TST_Profilart_Glasleiste3"},
    {47, K::Rolladen, F::F_Rolladenprofil, L"Rolladenprofil", L"PRFI_ROLLLADENPROFIL"},
    {48, K::Rolladen, F::F_Panzerprofil, L"Panzerprofil", L"PRFI_ROLVW_PANZERPROFIL"},
    {49, K::Rolladen, F::F_RollKasten, L"RollKasten", L"GRD_TM_ROLLLADENKASTEN"},
    {50, K::Dichtungen, F::F_DichtBld, L"DichtBld", L"TST_Profilart_Dichtung1"},
    {51, K::Dichtungen, F::F_DichtFlg, L"DichtFlg", L"TST_Profilart_Dichtung2"},
    {52, K::Dichtungen, F::F_DichtGlas, L"DichtGlas", L"TST_Profilart_Dichtung3"},
    {53, K::Dichtungen, F::F_DichtSonst, L"DichtSonst", L"TST_Profilart_Dichtung4"},
    {54, K::Dichtungen, F::F_Glasfalzdaemmung, L"Glasfalzdaemmung", L"TST_PROFILART_DICHTUNG5"},
    {55, K::Verstaerkungen, F::F_Verstaerkungws, L"Verstaerkungws", L"TST_Profilart_Verstaerkung"},
    {56, K::Zusatzprofile, F::F_AbdeckEndkappe, L"AbdeckEndkappe", L"TST_Profilart_Zusatzprofil_1"},
    {57, K::Zusatzprofile, F::F_Dichtecke, L"Dichtecke", L"TST_Profilart_Zusatzprofil_2"},
    {58, K::Zusatzprofile, F::F_NippelSchraube, L"NippelSchraube", L"TST_Profilart_Zusatzprofil_3"},
    {59, K::Zusatzprofile, F::F_Stulpleiste, L"Stulpleiste", L"TST_Profilart_Zusatzprofil_4"},
    {60, K::Zusatzprofile, F::F_Trittprofil, L"Trittprofil", L"TST_Profilart_Zusatzprofil_5"},
    {61, K::Zusatzprofile, F::F_Verleistung, L"Verleistung", L"TST_Profilart_Zusatzprofil_6"},
    {62, K::Zusatzprofile, F::F_Wetterprofil, L"Wetterprofil", L"TST_Profilart_Zusatzprofil_7"},
    {63, K::Zusatzprofile, F::F_ZusProfBldrSys, L"ZusProfBldrSys", L"TST_Profilart_Zusatzprofil_9"},
    {64, K::Zusatzprofile, F::F_ZusProfFlgSys, L"ZusProfFlgSys", L"TST_Profilart_Zusatzprofil_10"},
    {65, K::Zusatzprofile, F::F_ZusProfFlgVerb, L"ZusProfFlgVerb", L"TST_Profilart_Zusatzprofil_11"},
    {66, K::Zusatzprofile, F::F_ZusProfFibSys, L"ZusProfFibSys", L"TST_Profilart_Zusatzprofil_12"},
    {67, K::Zusatzprofile, F::F_ZusProfKoppl, L"ZusProfKoppl", L"TST_Profilart_Zusatzprofil_14"},
    {68, K::Zusatzprofile, F::F_ZusProfTritts, L"ZusProfTritts", L"TST_Profilart_Zusatzprofil_15"},
    {69, K::Zusatzprofile, F::F_ZusProfWetters, L"ZusProfWetters", L"TST_Profilart_Zusatzprofil_17"},
    {70, K::Zusatzprofile, F::F_ZusProfzuProf, L"ZusProfzuProf", L"TST_Profilart_Zusatzprofil_18"},
    {71, K::Zusatzprofile, F::F_ZusProfAufdopp, L"ZusProfAufdopp", L"TST_Profilart_Zusatzprofil_8"},
};

// Both ends are included: 47 to 48 gives two pointers, 49 to 49 gives one. The numbers must lie
// within the table, since PositionNr returns null outside it and Felder dereferences each pointer
// it gets.
std::vector<const Position*> Bereich(int von, int bis) {
    std::vector<const Position*> out;
    for (int n = von; n <= bis; ++n) out.push_back(PositionNr(n));
    return out;
}

// Keeps the order of the positions and expects no null among them.
std::vector<int> Felder(const std::vector<const Position*>& positionen) {
    std::vector<int> out;
    for (const Position* p : positionen) out.push_back(p->feld);
    return out;
}

// A flag counts as set only at exactly 1. A field that GetVerwendungsFlag cannot read as a number
// comes back as 0 and therefore counts as not set.
bool IrgendeinGesetzt(const T_Pac_Model_ALU_ProfAllg& model, int von, int bis) {
    for (int n = von; n <= bis; ++n)
        if (model.GetVerwendungsFlag(PositionNr(n)->feld) == 1) return true;
    return false;
}

// Appends to the list rather than replacing it, so the order of the calls is the order of the
// listing.
void Schluessel(std::vector<T_LStringW>& out, int von, int bis) {
    for (int n = von; n <= bis; ++n) out.emplace_back(PositionNr(n)->textKey);
}
}  // namespace

const std::vector<Position>& Positionen() { return kPositionen; }

// The range is checked before the index is formed, so 0 and 72 both give null instead of reaching
// outside the table.
const Position* PositionNr(int nummer) {
    return nummer >= 1 && nummer <= static_cast<int>(kPositionen.size()) ? &kPositionen[nummer - 1] : nullptr;
}

// The results are string literals, so a caller may keep the pointer and never frees it.
const wchar_t* ZeilenKey(Kategorie k) {
    switch (k) {
    case K::Aufdopplungen: return L"TST_Profilart_Hauptprofil_Aufdopplung";
    case K::Rahmenprofile: return L"TST_Profilart_Hauptprofil_Rahmenprofil";
    case K::Einleger: return L"TST_PROFILART_HAUPTPROFIL_RAHMENEINLEGER";
    case K::Konterprofile: return L"TST_PROFILART_HAUPTPROFIL_FIBEINLEGER";
    case K::Fluegel1: return L"TST_Profilart_Hauptprofil_Fluegel1Profil";
    case K::Fluegel2: return L"TST_Profilart_Hauptprofil_Fluegel2Profil";
    case K::FluegelEinleger: return L"TST_Profilart_Hauptprofil_FluegelEinleger";
    case K::Kopplungsprofile: return L"TST_Profilart_Hauptprofil_Kopplungsprofil";
    case K::Kaempfer: return L"TST_Profilart_Hauptprofil_Kaempfer";
    case K::Sprossen: return L"TST_Profilart_Hauptprofil_Sprosse";
    case K::SonstigeProfile: return L"TST_Profilart_Hauptprofil_SonstigesProfil";
    case K::Glasleisten: return L"TST_Profilart_Glasleiste";
    case K::Rolladen: return L"ROLL-ROLLLADENPROFIL";
    case K::Dichtungen: return L"TST_Profilart_Dichtung";
    case K::Zusatzprofile: return L"TST_Profilart_Zusatzprofil";
    // Of the categories used in the table, only Verstaerkungen ends up here.
    default: return L"";
    }
}

// Goes by the category alone and knows no profile kind. For Zusatzprofile it yields all of 56 to
// 71, including the position meant for creation only, which is why the functions that depend on
// the kind take number ranges for that category.
std::vector<const Position*> PositionenDerKategorie(Kategorie k) {
    std::vector<const Position*> out;
    for (const Position& p : kPositionen)
        if (p.kategorie == k) out.push_back(&p);
    return out;
}

// The place in the returned list is the row number that ZeilenFelder and IsItemCheck expect,
// counted from 0. For kind 1, rows 0 to 10 are the main categories and row 11 is Zusatzprofile;
// for kind 4, row 11 is Rolladen instead.
std::vector<Kategorie> Zeilen(int profilArt) {
    // Shared by kinds 1 and 4. Reordering it changes which flags a given row number stands for.
    static const std::vector<Kategorie> haupt = {K::Aufdopplungen, K::Rahmenprofile, K::Einleger, K::Konterprofile,
                                                K::Fluegel1, K::Fluegel2, K::FluegelEinleger, K::Kopplungsprofile,
                                                K::Kaempfer, K::Sprossen, K::SonstigeProfile};
    std::vector<Kategorie> zeilen;
    switch (profilArt) {
    case 1: zeilen = haupt; break;
    case 4:
        zeilen = haupt;
        zeilen.push_back(K::Rolladen);
        // Returning here skips the additional-profile row that is appended after the switch.
        return zeilen;
    case 2: zeilen = {K::Glasleisten}; break;
    case 3: zeilen = {K::Dichtungen}; break;
    case 8: zeilen = {K::Rolladen}; break;
    // Kind 5, like any number without a case, gets no category of its own and ends up with the
    // additional-profile row alone.
    default: break;
    }
    // Every kind but the assembly ends with the additional-profile row.
    zeilen.push_back(K::Zusatzprofile);
    return zeilen;
}

// Translates a row into record fields by asking Zeilen which category stands there. For kind 2,
// row 0 gives the three Glasleisten fields and row 1 the fourteen fields of positions 56 to 69.
std::vector<int> ZeilenFelder(int profilArt, int zeile) {
    // Zeilen would still return the additional-profile row for these kinds, so they have to be
    // turned away before it is called.
    if (profilArt == 6 || profilArt == 7 || profilArt < 1 || profilArt > 8) return {};
    std::vector<Kategorie> zeilen = Zeilen(profilArt);
    // The row number comes from the caller and is checked before it is used as an index; kind 3
    // has two rows, so row 2 gives an empty list.
    if (zeile < 0 || zeile >= static_cast<int>(zeilen.size())) return {};
    switch (zeilen[zeile]) {
    // The fixed range leaves out position 71, which a lookup by category would bring in. Kind 5
    // gets fifteen fields, 56 to 70, and the other kinds fourteen.
    case K::Zusatzprofile: return Felder(Bereich(56, profilArt == 5 ? 70 : 69));
    // The category is split by kind: row 11 of kind 4 switches position 49 alone, row 0 of kind 8
    // switches 47 and 48.
    case K::Rolladen: return profilArt == 4 ? Felder(Bereich(49, 49)) : Felder(Bereich(47, 48));
    default: return Felder(PositionenDerKategorie(zeilen[zeile]));
    }
}

// Uses the same splits as ZeilenFelder, and the two must change together, or a row would switch
// positions that the dialog does not offer. Unlike ZeilenFelder it does not test whether the kind
// has such a category; the caller picks a fitting one.
std::vector<const Position*> AngebotenePositionen(Kategorie k, int profilArt) {
    switch (k) {
    case K::Rolladen: return profilArt == 4 ? Bereich(49, 49) : Bereich(47, 48);
    case K::Zusatzprofile: return Bereich(56, profilArt == 5 ? 70 : 69);
    default: return PositionenDerKategorie(k);
    }
}

// One set flag brings in the text keys of its whole group: with only position 19 set, the keys of
// 18, 19, 20 and 21 are listed.
std::vector<T_LStringW> GruppierteListe(const T_Pac_Model_ALU_ProfAllg& model) {
    std::vector<T_LStringW> out;
    // (condition from, to; listed from, to), in the order of the listing.
    static const int gruppen[][4] = {{1, 5, 1, 5},    {6, 9, 6, 9},     {10, 13, 10, 13}, {14, 17, 14, 17},
                                     {18, 21, 18, 21}, {22, 25, 22, 25}, {26, 29, 26, 29}, {30, 32, 30, 32},
                                     {33, 34, 33, 34}, {35, 40, 35, 40}, {41, 43, 41, 43}, {44, 46, 44, 46},
                                     {50, 53, 50, 54}, {47, 47, 47, 47}, {48, 48, 48, 48}, {49, 49, 49, 49},
                                     {55, 55, 55, 55}};
    // Condition and listed range differ in one group: positions 50 to 53 decide, but 50 to 54 are
    // listed, so 54 set alone adds nothing. Positions 47, 48, 49 and 55 each form a group of their
    // own.
    for (const auto& g : gruppen)
        if (IrgendeinGesetzt(model, g[0], g[1])) Schluessel(out, g[2], g[3]);
    // Positions 70 and 71 do not count for this condition, and 70 is not listed here.
    if (IrgendeinGesetzt(model, 56, 69)) {
        Schluessel(out, 56, 62);
        // The key of position 71 goes between those of 62 and 63, which keeps the numbers at the
        // end of the text keys ascending: 7, 8, 9.
        Schluessel(out, kNurBeimAnlegen, kNurBeimAnlegen);
        Schluessel(out, 63, 69);
    }
    return out;
}

// Lists just the set positions, without their neighbours. With 19 and 54 set it returns two keys,
// whereas GruppierteListe returns the four of 18 to 21 and none for 54.
std::vector<T_LStringW> PositionsListe(const T_Pac_Model_ALU_ProfAllg& model) {
    std::vector<T_LStringW> out;
    // The upper bound leaves out position 71 even when its flag is set.
    for (int n = 1; n <= kZusProfzuProf; ++n)
        if (model.GetVerwendungsFlag(PositionNr(n)->feld) == 1) out.emplace_back(PositionNr(n)->textKey);
    return out;
}

// Covers every category of the table, also Verstaerkungen, which has no row. The order differs
// from the table's in that Rolladen comes last.
void MerkeKategorien(T_Pac_Model_ALU_ProfAllg& model) {
    static const Kategorie reihenfolge[] = {K::Aufdopplungen, K::Rahmenprofile, K::Einleger, K::Konterprofile,
                                            K::Fluegel1, K::Fluegel2, K::FluegelEinleger, K::Kopplungsprofile,
                                            K::Kaempfer, K::Sprossen, K::SonstigeProfile, K::Glasleisten,
                                            K::Dichtungen, K::Verstaerkungen, K::Zusatzprofile, K::Rolladen};
    for (Kategorie k : reihenfolge) model.SetKategorieChecked(k, model.IsKategorie(k));
}

}  // namespace ALU_Verwendung

// ---- model members of the usage tab

int T_Pac_Model_ALU_ProfAllg::GetVerwendungsFlag(int feld) const {
    // A field number outside the record reads as not set, so callers need no check of their own.
    if (feld < 0 || feld >= m_zulVw.GetFieldCount()) return 0;
    const T_Value& v = m_zulVw.Get(feld);
    // The value is a variant. Asking for the alternative first keeps std::get from throwing on a
    // field that holds another type or nothing; such a field reads as 0.
    return std::holds_alternative<int32_t>(v) ? std::get<int32_t>(v) : 0;
}

void T_Pac_Model_ALU_ProfAllg::SetVerwendungsFlag(int feld, int wert) {
    // A field number outside the record is ignored without an error.
    if (feld < 0 || feld >= m_zulVw.GetFieldCount()) return;
    // Naming int32_t selects exactly the alternative that GetVerwendungsFlag looks for. The number
    // is kept as given, but the tests in this code treat only 1 as set. This changes the record in
    // memory; storing it is the job of UpdateProfilVerwendung.
    m_zulVw.Set(feld, T_Value(std::in_place_type<int32_t>, wert));
}

// One set flag is enough to check the row. Row 11 looks at position 49 alone for kind 4, but at 56
// to 69 for kind 1. A row the kind does not have yields no fields and so false.
bool T_Pac_Model_ALU_ProfAllg::IsItemCheck(int zeile, int profilArt) const {
    for (int feld : ALU_Verwendung::ZeilenFelder(profilArt, zeile))
        if (GetVerwendungsFlag(feld) == 1) return true;
    return false;
}

// Stores the colour mark and colour assignment held in m_profil without saving any other pending
// edit of the profile.
bool T_Pac_Model_ALU_ProfAllg::NeueAusfuehrungsdatenSchreiben(int) {
    m_errors.Clear();
    if (!MayWrite()) return false;
    if (!HatProfil()) {
        m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    // Taken once before the write, so that the stored record and m_profilGeladen receive the same
    // two values.
    int farbkz = m_profil.GetFarbkennzeichen(), zuordnung = m_profil.GetFarbZuordnung();
    // Only these two columns: the other general fields are the general tab's to write.
    bool ok = RunWrite([&](IWorkSpace& ws, T_Error& err) {
        // The record is loaded afresh instead of writing m_profil, because Update on m_profil's
        // content would carry along unsaved changes to its other fields.
        auto bo = T_VelmarBO_ProfileAllg::Load(ws, m_profil.GetID(), err);
        if (!bo) {
            // An error reported by Load is kept as it is; the not-found message is added only when
            // Load returned nothing and gave no reason.
            if (!err.HasErrors()) err.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
            return false;
        }
        bo->Rec().SetFarbkennzeichen(farbkz);
        bo->Rec().SetFarbZuordnung(zuordnung);
        return bo->Update(ws, err);
    });
    if (!ok) return false;
    // Reached only after a successful write. After a failure m_profilGeladen keeps its old values,
    // so the edits still show as different from it.
    m_profilGeladen.SetFarbkennzeichen(farbkz);
    m_profilGeladen.SetFarbZuordnung(zuordnung);
    return true;
}

// The step shared by UpdateProfilEinheitFarbzuordnung and UpdateProfilVerwendung. It works in the
// workspace and error object of the caller's write and leaves m_profilGeladen alone, because the
// surrounding write may still fail; both callers update it afterwards.
bool T_Pac_Model_ALU_ProfAllg::SchreibeEinheitFarbzuordnung(IWorkSpace& ws, T_Error& err) {
    auto bo = T_VelmarBO_ProfileAllg::Load(ws, m_profil.GetID(), err);
    if (!bo) {
        if (!err.HasErrors()) err.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    const int einheit = m_profil.GetMengeneinheit(), zuordnung = m_profil.GetFarbZuordnung();
    // Equal values count as success without an update. The comparison is with the record just
    // loaded, not with m_profilGeladen.
    if (bo->GetRecord().GetMengeneinheit() == einheit && bo->GetRecord().GetFarbZuordnung() == zuordnung) return true;
    bo->Rec().SetMengeneinheit(einheit);
    bo->Rec().SetFarbZuordnung(zuordnung);
    return bo->Update(ws, err);
}

bool T_Pac_Model_ALU_ProfAllg::UpdateProfilEinheitFarbzuordnung() {
    m_errors.Clear();
    if (!MayWrite()) return false;
    if (!HatProfil()) {
        m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    // The helper reports into the error object of the run, and on failure the method leaves before
    // the loaded state is touched.
    if (!RunWrite([this](IWorkSpace& ws, T_Error& err) { return SchreibeEinheitFarbzuordnung(ws, err); })) return false;
    m_profilGeladen.SetMengeneinheit(m_profil.GetMengeneinheit());
    m_profilGeladen.SetFarbZuordnung(m_profil.GetFarbZuordnung());
    return true;
}

// Saves the usage record through m_zulVwPart together with unit and colour assignment. With
// ohneVerwendungsvariante it also resets the usage variant to 0 in the stored dimension rows of
// this profile.
bool T_Pac_Model_ALU_ProfAllg::UpdateProfilVerwendung(bool ohneVerwendungsvariante) {
    m_errors.Clear();
    if (!MayWrite()) return false;
    if (!HatProfil()) {
        m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    // Only the usage variant of the stored dimensions: the rest is the dimension tab's to write.
    auto ohneVariante = [this](IWorkSpace& ws, T_Error& err) {
        auto rows = T_RecordStore::SelectAs<T_Velmar_ProfilMasse>(ws, {{"Profil", m_profil.GetID()}}, {}, err);
        if (err.HasErrors()) return false;
        for (auto& r : rows) {
            // Rows already at 0 are passed over, so they cause no update. No rows at all also
            // counts as success.
            if (r->GetVerwendung() == 0) continue;
            r->SetVerwendung(0);
            if (!T_RecordStore::Update(ws, *r, err)) return false;
        }
        return true;
    };
    // The extra step runs in a fixed order: unit and colour assignment first, then the dimension
    // rows, and these only on request. The first false ends the chain, and the method returns
    // before any member below is changed.
    if (!m_parts.Write(m_ws, m_profil, {&m_zulVwPart}, false, m_errors, [&](IWorkSpace& ws, T_Error& err) {
            return SchreibeEinheitFarbzuordnung(ws, err) && (!ohneVerwendungsvariante || ohneVariante(ws, err));
        }))
        return false;
    m_profilGeladen.SetMengeneinheit(m_profil.GetMengeneinheit());
    m_profilGeladen.SetFarbZuordnung(m_profil.GetFarbZuordnung());
    // The stored rows are now 0, so both the edited dimensions and the snapshot of their part have
    // to follow. Setting just one would make this field look like an unsaved change.
    if (ohneVerwendungsvariante) {
        m_masse.SetVerwendung(0);
        m_massePart.Snapshot().SetVerwendung(0);
    }
    return true;
}

// Null means no workspace, no profile group or a failed read; a group without series gives an
// empty list instead. The error stays local and does not reach m_errors, so null is the caller's
// only sign of it.
std::unique_ptr<T_VelmarBOList<T_VelmarBO_SerienAllg>> T_Pac_Model_ALU_ProfAllg::GetListeAllerSerien(const T_ID& profilgruppe) const {
    if (!m_ws || profilgruppe.IsNull()) return nullptr;
    T_Error err;
    auto list = std::make_unique<T_VelmarBOList<T_VelmarBO_SerienAllg>>(
        T_VelmarBO_SerienAllg::Select(*m_ws, {{"Profilgruppe", profilgruppe}}, {{"Kurzbezeichnung"}}, err));
    if (err.HasErrors()) return nullptr;
    return list;
}
