/*
 * Holds the table of the ten combination kinds and answers lookups in it by number and by code
 * text. Tabelle writes one row per kind and lets S work out the button and command numbers of each
 * profile list. Arten builds the table on its first call and hands out the same one from then on,
 * so callers may keep references and pointers into it. The lookup by number uses the row's
 * position, which ties the order of the rows to their numbers.
 */
#include "module/thermal/UfKombiArten.h"
#include "platform/widgets/Resource.h"

namespace ALU_UfKombi {
namespace {

using U = ALU_Uf::Liste;

// Common chooser rows.
constexpr const wchar_t* BLDR = L"TST_BLENDRAHMEN_PROFIL";
constexpr const wchar_t* FLG = L"TST_FLUEGELPROFIL";
constexpr const wchar_t* PFO = L"TST_PFOSTEN_PROFIL";
constexpr const wchar_t* REIN = L"ALU_RAHMENEINLEGER";
constexpr const wchar_t* FEIN = L"TST_FLUEGELEINLEGER";
constexpr const wchar_t* M_BLDR = L"ALU_MSG_LISTE_BLENDRAHMEN_NO_ENTRY";
constexpr const wchar_t* M_FLG = L"ALU_MSG_LISTE_FLUEGEL_NO_ENTRY";
constexpr const wchar_t* M_PFO = L"ALU_MSG_LISTE_PFORIE_NO_ENTRY";
constexpr const wchar_t* M_REIN = L"ALU_MSG_LISTE_BLENDRAHMENEINLEGER_NO_ENTRY";
constexpr const wchar_t* M_FEIN = L"ALU_MSG_LISTE_FLUEGELEINLEGER_NO_ENTRY";
constexpr const wchar_t* M_AUFD = L"ALU_MSG_LISTE_AUFDOPPLUNGEN_NO_ENTRY";
constexpr const wchar_t* AUFD_FLG = L"UFWERT_AUFD_RAHMEN_FLUEGEL";

// A list's profiles: the chooser's title, the message when the list is empty, the list header.
struct Profil {
    const wchar_t* titel;
    const wchar_t* leer;
    const wchar_t* spalte;
};
// Rows pass one of these or, where only a title or header differs, their own three texts in
// braces; kind 0's Right1 does so and still uses the frame inserts' message.
constexpr Profil P_BLDR{BLDR, M_BLDR, L"TST_BLENDRAHMEN"}, P_FLG{FLG, M_FLG, L"TST_FLUEGEL"}, P_PFO{PFO, M_PFO, L"TST_PFOSTENRIEGEL"},
    P_REIN{REIN, M_REIN, L"ALU_RAHMENEINLEGER"}, P_FEIN{FEIN, M_FEIN, L"TST_FLUEGELEINLEGER"},
    P_AUFD{L"TST_AUFDOPPLUNGEN", M_AUFD, L"TST_AUFDOPPLUNGEN"};

// A list of the panels: its menu and delete buttons stand just before it, delete's command
// follows the menu's, and the commands any, none and choose follow from the list's place (a
// left list has no none entry).
Slot S(U liste, int widget, int menuBefehl, int verwendung, Profil p, const wchar_t* rolle) {
    // Relies on the left lists standing before the right ones in the enumeration.
    const bool links = liste <= U::Left3;
    const int platz = links ? liste - U::Left1 : liste - U::Right1;
    // A left list takes two commands and a right one three. Left1 gets 1916 for any and 1917 for
    // choose; Right1 gets 1922 for any, 1923 for none and 1924 for choose. Three left lists fill
    // 1916 to 1921 exactly, so a fourth would collide with Right1.
    const int beliebig = links ? 1916 + 2 * platz : 1922 + 3 * platz;
    // List widget 16 with menu command 1900 gives menu button 13, delete button 14 and delete
    // command 1901. The menu commands in the table are therefore even numbers, which leaves the
    // odd one after each free for delete.
    return {liste, widget, widget - 3, menuBefehl, widget - 2, menuBefehl + 1, beliebig, links ? 0 : beliebig + 1,
            beliebig + (links ? 1 : 2), verwendung, p.titel, p.leer, p.spalte, rolle};
}

// A row's first number must equal its position, because ArtVon indexes with it. Within a kind the
// roles must differ, as the controller finds a list by its role. The kinds that set the seal
// marker have 0 as their seal box.
std::vector<Art> Tabelle() {
    // Kind 3 alone has a layout order of its own: {0, 1, 3, 4, 2} stores the widths of both insert
    // lists before those of Right1, which the view shows ahead of them. Kinds 3 to 7 share one
    // layout name and so overwrite each other's stored widths.
    return {
        {0, L"UF_RAHMEN_FIB", L"ALU_UF_PROFILKOMBINATION_RAHMEN_FIB", L"ALU_UFWERT_PROFILKOMBI_BLDR_FIB", 28, 8, 10, 0, 26, 0, 0, nullptr, true,
         {S(U::Left1, 16, 1900, 71, P_BLDR, L"Blendrahmenprofile"),
          S(U::Right1, 22, 1902, 72, {L"TST_KONTERPROFIL", M_REIN, L"ALU_RAHMENEINLEGER"}, L"Blendrahmenkonter")},
         {}, L"UFWERT_RAHMEN_FIB"},
        {1, L"UF_RAHMEN_FLG", L"ALU_UF_PROFILKOMBINATION_RAHMEN_FLG", L"ALU_UFWERT_PROFILKOMBI_BLDR_FLG", 40, 8, 10, 0, 37, 42, 0, nullptr, false,
         {S(U::Left1, 16, 1900, 71, P_BLDR, L"Blendrahmenprofile"),
          S(U::Left2, 29, 1904, 73, P_FLG, L"Fluegelprofile"),
          S(U::Right1, 22, 1902, 75, P_REIN, L"BlendrahmenEinleger"),
          S(U::Right2, 35, 1906, 74, P_FEIN, L"FluegelEinleger")},
         {}, L"UFWERT_RAHMEN_FLUEGEL"},
        {2, L"UF_AUFD_RAHMEN_FIB", L"ALU_UF_PROFILKOMBINATION_AUFDOPPLUNG_RAHMEN_FIB", L"ALU_UFWERT_PROFILKOMBI_AUFD_BLDR_FIB", 29, 32, 34, 0, 26, 0, 0,
         nullptr, true,
         {S(U::Left1, 11, 1900, 71, P_BLDR, L"Blendrahmenprofile"),
          S(U::Right1, 24, 1910, 76, P_AUFD, L"Aufdopplungen"),
          S(U::Right2, 17, 1902, 75, {L"TST_RAHMENEINLEGER", M_REIN, L"ALU_RAHMENEINLEGER"}, L"BlendrahmenEinleger")},
         {}, L"UFWERT_AUFD_RAHMEN_FIB"},
        {3, L"UF_AUFD_RAHMEN_FLG", L"ALU_UF_PROFILKOMBINATION_AUFDOPPLUNG_RAHMEN_FLG", L"ALU_UFWERT_PROFILKOMBI_AUFD_BLDR_FLG", 41, 46, 48, 0, 38, 43, 0,
         nullptr, false,
         {S(U::Left1, 11, 1900, 71, P_BLDR, L"Blendrahmenprofile"),
          S(U::Left2, 24, 1904, 73, P_FLG, L"Fluegelprofile"),
          S(U::Right1, 36, 1910, 76, P_AUFD, L"Aufdopplungen"),
          S(U::Right2, 17, 1902, 75, P_REIN, L"BlendrahmenEinleger"),
          S(U::Right3, 30, 1906, 74, P_FEIN, L"FluegelEinleger")},
         {0, 1, 3, 4, 2}, AUFD_FLG},
        {4, L"UF_FLG_RAHMEN_FLG", L"ALU_UF_PROFILKOMBINATION_FLG_PFORIE_FLG", L"ALU_UFWERT_PROFILKOMBI_FLG_PFO_FLG", 61, 8, 10, 37, 40, 63, 12,
         L"TST_PFOSTENRIEGEL", false,
         {S(U::Left1, 29, 1904, 73, P_FLG, L"Fluegelprofile1"),
          S(U::Left2, 16, 1900, 77, P_PFO, L"PfostenRiegel"),
          S(U::Left3, 47, 1908, 73, P_FLG, L"Fluegelprofile2"),
          S(U::Right1, 35, 1906, 74, P_FEIN, L"FluegelEinleger1"),
          S(U::Right2, 22, 1902, 75, P_REIN, L"BlendrahmenEinleger1"),
          S(U::Right3, 53, 1912, 75, P_REIN, L"BlendrahmenEinleger2"),
          S(U::Right4, 59, 1914, 74, P_FEIN, L"FluegelEinleger2")},
         {}, AUFD_FLG},
        {5, L"UF_FIB_RAHMEN_FIB", L"ALU_UF_PROFILKOMBINATION_FIB_PFORIE_FIB", L"ALU_UFWERT_PROFILKOMBI_FIB_PFO_FIB", 28, 8, 10, 36, 25, 0, 12,
         L"TST_PFOSTENRIEGEL", true,
         {S(U::Left1, 16, 1900, 77, P_PFO, L"PfostenRiegel"),
          S(U::Right1, 22, 1902, 75, P_REIN, L"BlendrahmenEinleger1"),
          S(U::Right2, 34, 1912, 75, P_REIN, L"BlendrahmenEinleger2")},
         {}, AUFD_FLG},
        {6, L"UF_FIB_RAHMEN_FLG", L"ALU_UF_PROFILKOMBINATION_FIB_PFORIE_FLG", L"ALU_UFWERT_PROFILKOMBI_FIB_PFO_FLG", 40, 8, 10, 48, 37, 51, 12,
         L"TST_PFOSTENRIEGEL", false,
         {S(U::Left1, 16, 1900, 77, P_PFO, L"PfostenRiegel"),
          S(U::Left2, 29, 1904, 73, P_FLG, L"Fluegelprofile"),
          S(U::Right1, 22, 1902, 75, P_REIN, L"BlendrahmenEinleger1"),
          S(U::Right2, 46, 1912, 75, P_REIN, L"BlendrahmenEinleger2"),
          S(U::Right3, 35, 1906, 74, P_FEIN, L"FluegelEinleger")},
         {}, AUFD_FLG},
        {7, L"UF_FLG_STULP_FLG", L"ALU_UF_PROFILKOMBINATION_FLG_STULP_FLG", L"ALU_UFWERT_PROFILKOMBI_FLG_STULP_FLG", 49, 8, 10, 31, 34, 51, 12,
         L"TST_STULP", false,
         {S(U::Left1, 23, 1904, 73, P_FLG, L"Fluegelprofile1"),
          S(U::Left2, 16, 1900, 48, {L"TST_STULPPROFILE", L"ALU_MSG_LISTE_STULP_NO_ENTRY", L"TST_STULP"}, L"Stulpprofile"),
          S(U::Left3, 41, 1908, 73, P_FLG, L"Fluegelprofile2"),
          S(U::Right1, 29, 1906, 74, P_FEIN, L"FluegelEinleger1"),
          S(U::Right2, 47, 1914, 74, P_FEIN, L"FluegelEinleger2")},
         {}, AUFD_FLG},
        {8, L"UF_SPROSSE", L"ALU_UF_PROFILKOMBINATION_SPROSSE", L"ALU_UFWERT_PROFILKOMBI_SPROSSE", 19, 8, 10, 21, 25, 0, 12, L"TST_SPROSSE", false,
         {S(U::Left1, 16, 1900, 78, {L"ALU_SPROSSENPROFIL", L"ALU_MSG_LISTE_SPROSSEN_NO_ENTRY", L"TST_SPROSSE"}, L"Sprossenprofile")},
         {}, L"UFWERT_SPROSSE"},
        {9, L"UF_KOPPLUNG", L"ALU_UF_PROFILKOMBINATION_KOPPLUNG", L"ALU_UFWERT_PROFILKOMBI_KOPPLUNG", 14, 0, 0, 0, 0, 0, 7, L"ALU_KOPPLUNGEN", true,
         {S(U::Left1, 11, 1900, 79, {L"ALU_KOPPLUNGSPROFILE", L"ALU_MSG_LISTE_KOPPLUNG_NO_ENTRY", L"ALU_KOPPLUNGEN"}, L"Kopplungnprofile")},
         {}, L"UFWERT_KOPPLUNG"},
    };
}

}  // namespace

const std::vector<Art>& Arten() {
    // Initialised once, on the first call, and kept until the program ends.
    static const std::vector<Art> arten = Tabelle();
    return arten;
}

const Art* ArtVon(int kennung) {
    // The range check comes before the cast, so -1 gives null instead of a huge index. 9 gives the
    // last row and 10 gives null.
    return kennung >= 0 && kennung < static_cast<int>(Arten().size()) ? &Arten()[static_cast<size_t>(kennung)] : nullptr;
}

int KennungVonText(const T_LStringW& text) {
    // The whole text has to match; part of a code finds nothing.
    for (const Art& a : Arten())
        if (text == a.kennText) return a.kennung;
    return -1;
}

T_LStringW SuchStringText(const T_LStringW& such) {
    // The bars belong to the comparison, since the editor starts a search string with one and ends
    // each entry with one. A string with a further entry after this one is not equal and comes
    // back unchanged.
    if (such == L"|ID(10)_Beliebig|") return TGetResource().GetText(L"ALU_BELIEBIG");
    if (such == L"|ID(20)_Ohne|") return TGetResource().GetText(L"ALU_OHNE");
    return such;
}

}  // namespace ALU_UfKombi
