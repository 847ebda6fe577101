/*
 * Describes the selection tree in constant tables and answers queries about them: which fixed
 * children a node has, what a click shows, which detail page belongs to it and where a command is
 * offered. The key throughout is the kind number of a node, the same number the command table
 * uses. The lookups scan in table order and hand out pointers or references into the tables, which
 * callers must not free. The tables are filled during static initialization, so constructors of
 * static objects in other files must not rely on them.
 */
#include "module/shell/AuswahlBaumKinds.h"
#include <algorithm>
#include <utility>

namespace ALU_Auswahlbaum {
namespace {

// ---- the node table

const std::vector<Knoten> kBeschichter = {
    {3, L"TST_RABATTGRUPPEN", 1},
    {4, L"TST_Preisgruppen", 1},
    {5, L"TST_Ausfuehrungspalette", 1},
};

// A row holds kind, text key and parent kind. Row order is child order, not number order: the
// children of 8 come out as 13, 14, 15, 88, 21. The topmost parent, 7, has no row of its own
// because it stands for a record, not a fixed folder.
const std::vector<Knoten> kHersteller = {
    {8, L"TST_Ausfuehrungsdaten", 7},
    {13, L"TST_Ausfuehrungspalette", 8},
    {14, L"TST_Ausfuehrungsgruppen", 8},
    {15, L"TST_Preisgruppen", 8},
    {16, L"TST_Preisgruppen2farbig", 15},
    {17, L"TST_Preisgruppen1farbig", 15},
    {18, L"TST_PreisgruppenDichtungen", 15},
    {19, L"TST_PreisgruppenSonderteile", 15},
    {20, L"TST_PREISGRUPPEFARBNEUTRAL", 15},
    {88, L"ALU_KOMPONENTENPREISGRUPPEN", 8},
    {21, L"TST_Ausfuehrungstabellen", 8},
    {22, L"TST_AUSFUEHRUNGSTABELLE_2-FARBIG", 21},
    {23, L"TST_AUSFUEHRUNGSTABELLE_1-FARBIG", 21},
    {24, L"TST_AUSFUEHRUNGSTABELLE_DICHTUNGEN", 21},
    {26, L"TST_AUSFUEHRUNGSTABELLE_SONDERTEILE", 21},
    {9, L"TST_Profilgruppen", 7},
};

// Under 42 the order is 43, 46, 44, 45 and then 47 to 50, so sorting the rows by number would
// change the tree. The numbers 42 to 50 are also used in arithmetic (kind minus 42 is the profile
// kind) and must stay consecutive.
const std::vector<Knoten> kProfilgruppe = {
    {11, L"TST_Allgemeine_Profildaten", 10},
    {87, L"TST_RABATTGRUPPEN", 11},
    {86, L"TST_STANDARDTEXTE", 11},
    {28, L"ALU_BEDINGUNGSATTRIBUTE", 11},
    {29, L"ALU_PROFILGEWICHTSKLASSEN", 11},
    {30, L"ALU_LIEFERVARIANTEN", 11},
    {31, L"ALU_STANGENLAENGEN", 11},
    {27, L"TST_FALZKENNZEICHEN", 11},
    {32, L"ALU_VERBINDERKZ", 11},
    {33, L"ALU_VERBINDERSETS", 11},
    {34, L"ALU_PROFILDAEMMZONEN", 11},
    {38, L"TST_VERGLASUNGEN", 11},
    {39, L"TST_Verglasungsvarianten", 38},
    {40, L"TST_Verglasungstabellen", 38},
    {35, L"ALU_BEARBEITUNGEN", 11},
    {36, L"ALU_BEARBEITUNGSMAKROS", 35},
    {37, L"ALU_BEARBEITUNGSSYSTEME", 35},
    {42, L"TST_Profile", 10},
    {43, L"TST_Hauptprofile", 42},
    {46, L"ALU_PROFILBAUGRUPPEN", 42},
    {44, L"TST_Glasleisten", 42},
    {45, L"TST_Dichtungen", 42},
    {47, L"TST_Zusatzprofile", 42},
    {48, L"ALU_VERBUNDKOMPONENTEN", 42},
    {49, L"ALU_VERBINDER", 42},
    {50, L"GRD_ROLLLADENPROFILE", 42},
    {55, L"TST_Allgemeine_Systeme", 10},
    {59, L"TST_Vorbelegung_Konstruktion", 55},
    {56, L"TST_Dichtungssysteme", 55},
    {57, L"TST_Kopplungssysteme", 55},
    {58, L"TST_Sprossenvarianten", 55},
    {60, L"TST_Serien", 10},
};

// Text keys are not unique: 71 and 90 share one, as do 72 and 91. A node must therefore be
// identified by its kind, never by its text. Under 89 the kind 96 stands before 95.
const std::vector<Knoten> kSerie = {
    {62, L"TST_Allgemeine_Seriendaten", 61},
    {63, L"TST_zulaessige_Profile", 62},
    {64, L"TST_Zulaessige_Hauptprofile", 63},
    {68, L"TST_Zulaessige_Zusatzprofile", 63},
    {69, L"TST_Verweistabelle_2-farbige_Ausfuehrungen", 62},
    {70, L"ALU_UF_PROFILKOMBINATION", 62},
    {71, L"ALU_UF_PROFILKOMBINATION_RAHMEN_FIB", 70},
    {72, L"ALU_UF_PROFILKOMBINATION_RAHMEN_FLG", 70},
    {73, L"ALU_UF_PROFILKOMBINATION_AUFDOPPLUNG_RAHMEN_FIB", 70},
    {74, L"ALU_UF_PROFILKOMBINATION_AUFDOPPLUNG_RAHMEN_FLG", 70},
    {75, L"ALU_UF_PROFILKOMBINATION_FLG_PFORIE_FLG", 70},
    {76, L"ALU_UF_PROFILKOMBINATION_FIB_PFORIE_FIB", 70},
    {77, L"ALU_UF_PROFILKOMBINATION_FIB_PFORIE_FLG", 70},
    {78, L"ALU_UF_PROFILKOMBINATION_FLG_STULP_FLG", 70},
    {79, L"ALU_UF_PROFILKOMBINATION_SPROSSE", 70},
    {80, L"ALU_UF_PROFILKOMBINATION_KOPPLUNG", 70},
    {89, L"ALU_UF_BT/B_DIAGRAMME", 62},
    {90, L"ALU_UF_PROFILKOMBINATION_RAHMEN_FIB", 89},
    {91, L"ALU_UF_PROFILKOMBINATION_RAHMEN_FLG", 89},
    {92, L"ALU_UF_PROFILKOMBINATION_FLG_PFORIE_FLG", 89},
    {93, L"ALU_UF_PROFILKOMBINATION_FIB_PFORIE_FIB", 89},
    {94, L"ALU_UF_PROFILKOMBINATION_FIB_PFORIE_FLG", 89},
    {96, L"ALU_UF_PROFILKOMBINATION_FLG_STULP_FLG", 89},
    {95, L"ALU_UF_PROFILKOMBINATION_SPROSSE", 89},
    {81, L"TST_Rahmensysteme", 61},
    {82, L"TST_Blendrahmen", 81},
    {83, L"TST_Fluegelrahmen", 81},
    {84, L"TST_Fluegelrahmen_Verbund", 81},
    {85, L"TST_Fluegelrahmen_FIB", 81},
};

// ---- what a click shows

using Z = Zusatz;
// A row shows either a page or a picture: where the second column is 0 a picture is set, and where
// it holds a page number the picture is Keins. Kinds may share a page and differ only in the last
// columns: 16 to 20 all use 3350 with "40" and are told apart by the values 1, 2, 3, 5 and 0.
// Kinds 71 to 80 share 62500 but have a message code each. Some nodes, such as 35, 70 and 89, have
// no row.
const std::vector<Art> kArten = {
    {1, 4150, Bild::Keins, L"BESCHICHTERBEARBEIT", L"T_Uc_ALU_Beschichter", Z::Beschichter, 0},
    {3, 4200, Bild::Keins, L"70B", L"T_Uc_ALU_BeschichterRabatt", Z::Beschichter, 0},
    {4, 4250, Bild::Keins, L"40B", L"T_Uc_ALU_BeschichterPreisgruppe", Z::Beschichter, 0},
    {5, 4300, Bild::Keins, L"20B", L"T_Uc_ALU_BeschichterAusfpal", Z::Beschichter, 0},
    {6, 0, Bild::Logo, nullptr, nullptr, Z::Keine, 0},
    {7, 3250, Bild::Keins, L"HERSTELLERBEARBEIT", L"T_Uc_ALU_Hersteller", Z::Hersteller, 0},
    {8, 0, Bild::Hersteller, nullptr, nullptr, Z::Keine, 0},
    {9, 0, Bild::Hersteller, nullptr, nullptr, Z::Keine, 0},
    // The profile-group page's model comes from the main model (GibModelProfilgruppeBearbeiten).
    {10, 3300, Bild::Keins, L"PROFILGRBEARB", L"T_Uc_ALU_Profilgruppe", Z::Profilgruppe, 0},
    {11, 0, Bild::Profilgruppe, nullptr, nullptr, Z::Keine, 0},
    {12, 0, Bild::Hersteller, nullptr, nullptr, Z::Keine, 0},
    {13, 3000, Bild::Keins, L"20", nullptr, Z::Keine, 0},
    {14, 3100, Bild::Keins, L"30", nullptr, Z::Keine, 0},
    {15, 0, Bild::Hersteller, nullptr, nullptr, Z::Keine, 0},
    {16, 3350, Bild::Keins, L"40", nullptr, Z::Preisgruppe, 1},
    {17, 3350, Bild::Keins, L"40", nullptr, Z::Preisgruppe, 2},
    {18, 3350, Bild::Keins, L"40", nullptr, Z::Preisgruppe, 3},
    {19, 3350, Bild::Keins, L"40", nullptr, Z::Preisgruppe, 5},
    {20, 3350, Bild::Keins, L"40", nullptr, Z::Preisgruppe, 0},
    {21, 0, Bild::Hersteller, nullptr, nullptr, Z::Keine, 0},
    {22, 3200, Bild::Keins, L"50", nullptr, Z::Keine, 0},
    {23, 3400, Bild::Keins, L"60", nullptr, Z::AusfTab, 2},
    {24, 3400, Bild::Keins, L"60", nullptr, Z::AusfTab, 3},
    {26, 3400, Bild::Keins, L"60", nullptr, Z::AusfTab, 5},
    {27, 3450, Bild::Keins, L"80", nullptr, Z::Keine, 0},
    {28, 4400, Bild::Keins, L"98", nullptr, Z::Keine, 0},
    {29, 4350, Bild::Keins, L"99", nullptr, Z::Keine, 0},
    {30, 4650, Bild::Keins, L"88", nullptr, Z::Keine, 0},
    {31, 4500, Bild::Keins, L"91", nullptr, Z::Keine, 0},
    {32, 4450, Bild::Keins, L"105", nullptr, Z::Keine, 0},
    {33, 4475, Bild::Keins, L"114", nullptr, Z::Keine, 0},
    {34, 4800, Bild::Keins, L"112", nullptr, Z::Keine, 0},
    {36, 4700, Bild::Keins, L"110", nullptr, Z::Keine, 0},
    {37, 4750, Bild::Keins, L"111", nullptr, Z::Keine, 0},
    {38, 0, Bild::Profilgruppe, nullptr, nullptr, Z::Keine, 0},
    {39, 3500, Bild::Keins, L"90", nullptr, Z::Keine, 0},
    {40, 3550, Bild::Keins, L"100", nullptr, Z::Keine, 0},
    {42, 0, Bild::Hersteller, nullptr, nullptr, Z::Keine, 0},
    {43, 3750, Bild::Keins, L"145", nullptr, Z::Keine, 0},
    {44, 3750, Bild::Keins, L"150", nullptr, Z::Keine, 0},
    {45, 3750, Bild::Keins, L"155", nullptr, Z::Keine, 0},
    {46, 3750, Bild::Keins, L"106", nullptr, Z::Keine, 0},
    {47, 3775, Bild::Keins, L"165", nullptr, Z::Keine, 0},
    {48, 3750, Bild::Keins, L"107", nullptr, Z::Keine, 0},
    {49, 3750, Bild::Keins, L"108", nullptr, Z::Keine, 0},
    {50, 3750, Bild::Keins, L"109", nullptr, Z::Keine, 0},
    {55, 0, Bild::Profilgruppe, nullptr, nullptr, Z::Keine, 0},
    {56, 3800, Bild::Keins, L"200", nullptr, Z::Keine, 0},
    {57, 3800, Bild::Keins, L"220", nullptr, Z::Keine, 0},
    {58, 3850, Bild::Keins, L"230", nullptr, Z::Keine, 0},
    {59, 9350, Bild::Keins, L"300", L"T_Uc_ALU_Vorbelegung", Z::Keine, 0},
    {60, 0, Bild::Profilgruppe, nullptr, nullptr, Z::Keine, 0},
    {61, 8000, Bild::Keins, nullptr, L"T_Uc_ALU_SerienAllg", Z::SerieOhneMeldung, 0},
    {62, 0, Bild::Serie, nullptr, nullptr, Z::Keine, 0},
    {63, 0, Bild::Serie, nullptr, nullptr, Z::Keine, 0},
    {64, 8800, Bild::Keins, L"SERZULHAUPTALLEPROFILE", L"T_Uc_ALU_SerieZulHauptProfile", Z::Keine, 0},
    {68, 9200, Bild::Keins, L"5", L"T_Uc_ALU_SerieZulProfile", Z::Keine, 0},
    {69, 4050, Bild::Keins, L"VERWEIS", nullptr, Z::Keine, 0},
    {71, 62500, Bild::Keins, L"UF_RAHMEN_FIB", nullptr, Z::Keine, 0},
    {72, 62500, Bild::Keins, L"UF_RAHMEN_FLG", nullptr, Z::Keine, 0},
    {73, 62500, Bild::Keins, L"UF_AUFD_RAHMEN_FIB", nullptr, Z::Keine, 0},
    {74, 62500, Bild::Keins, L"UF_AUFD_RAHMEN_FLG", nullptr, Z::Keine, 0},
    {75, 62500, Bild::Keins, L"UF_FLG_RAHMEN_FLG", nullptr, Z::Keine, 0},
    {76, 62500, Bild::Keins, L"UF_FIB_RAHMEN_FIB", nullptr, Z::Keine, 0},
    {77, 62500, Bild::Keins, L"UF_FIB_RAHMEN_FLG", nullptr, Z::Keine, 0},
    {78, 62500, Bild::Keins, L"UF_FLG_STULP_FLG", nullptr, Z::Keine, 0},
    {79, 62500, Bild::Keins, L"UF_SPROSSE", nullptr, Z::Keine, 0},
    {80, 62500, Bild::Keins, L"UF_KOPPLUNG", nullptr, Z::Keine, 0},
    {81, 0, Bild::Serie, nullptr, nullptr, Z::Keine, 0},
    {82, 3900, Bild::Keins, L"240", nullptr, Z::Keine, 0},
    {83, 3950, Bild::Keins, L"255", nullptr, Z::Keine, 0},
    {84, 3950, Bild::Keins, L"260", nullptr, Z::Keine, 0},
    {85, 3950, Bild::Keins, L"270", nullptr, Z::Keine, 0},
    {86, 4000, Bild::Keins, L"STANDARDTEXT", L"T_Uc_ALU_Standardtexte", Z::Keine, 0},
    {87, 4100, Bild::Keins, L"70", nullptr, Z::Keine, 0},
    {88, 4550, Bild::Keins, L"35", nullptr, Z::KomponentenPreisgruppe, 0},
    {90, 62550, Bild::Keins, L"UF_BT_B_DIAGRAMM_RAHMEN_FIB", nullptr, Z::Keine, 0},
    {91, 62550, Bild::Keins, L"UF_BT_B_DIAGRAMM_RAHMEN_FLG", nullptr, Z::Keine, 0},
    {92, 62550, Bild::Keins, L"UF_BT_B_DIAGRAMM_FLG_PFO_FLG", nullptr, Z::Keine, 0},
    {93, 62550, Bild::Keins, L"UF_BT_B_DIAGRAMM_FIB_PFO_FIB", nullptr, Z::Keine, 0},
    {94, 62550, Bild::Keins, L"UF_BT_B_DIAGRAMM_FIB_PFO_FLG", nullptr, Z::Keine, 0},
    {95, 62550, Bild::Keins, L"UF_BT_B_DIAGRAMM_SPROSSE", nullptr, Z::Keine, 0},
    {96, 62550, Bild::Keins, L"UF_BT_B_DIAGRAMM_FLG_STULP_FLG", nullptr, Z::Keine, 0},
};

// Ties a node kind to its detail page, numbered in the second column. Kinds 42 to 50 share page 5
// and the same numbers; only 47 differs, with "175Z" in place of "175", just as its create command
// posts "170Z". Kind 40 has 0 in the fourth column, and 69 is the only row with true at the end.
const std::vector<DetailTab> kDetailTabs = {
    {40, 2, 2200, 0, L"104", false},
    {27, 3, 2250, 4850, L"84", false},
    {56, 4, 2300, 7400, L"202", false},
    {42, 5, 2350, 8700, L"175", false},
    {43, 5, 2350, 8700, L"175", false},
    {44, 5, 2350, 8700, L"175", false},
    {45, 5, 2350, 8700, L"175", false},
    {46, 5, 2350, 8700, L"175", false},
    {47, 5, 2350, 8700, L"175Z", false},
    {48, 5, 2350, 8700, L"175", false},
    {49, 5, 2350, 8700, L"175", false},
    {50, 5, 2350, 8700, L"175", false},
    {57, 6, 2400, 8100, L"202", false},
    {58, 7, 2450, 40100, L"232", false},
    {82, 8, 2550, 46100, L"250", false},
    {83, 9, 2600, 48050, L"275", false},
    {84, 10, 2650, 49050, L"275VB", false},
    {69, 11, 2700, 62000, L"VWAKTUAL", true},
    {85, 12, 2750, 60050, L"275FIB", false},
};

// These are the page numbers from the second column of kDetailTabs, each once. A new page there
// has to be added here too.
const std::vector<int> kDetailPages = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

// Contains each nonzero page number from kArten and from the fourth column of kDetailTabs, so a
// new number in either table belongs here as well. The order is not numeric: 4550 stands before
// 3350, and 4050 after 48050.
const std::vector<int> kRechtePanels = {
    3000, 3100, 3200, 3250, 3300, 4550, 3350, 3400, 3450, 3500, 3550, 3750, 3775,
    3800, 3850, 3900, 3950, 4000, 4100, 4200, 4250, 4300, 4850, 5900, 6000, 7400,
    8000, 8100, 8700, 8800, 9200, 9350, 40100, 45000, 46100, 48050, 4050, 49050, 60050,
    62000, 62500, 62550, 4150, 4400, 4350, 4650, 4500, 4450, 4475, 4800, 4700, 4750};

// ---- commands

const std::vector<std::vector<int>> kKontextMenue = {
    {1200, 1202, 1201, 1212}, {1958, 1231, 1393, 1394}, {1256, 1254, 1255}, {1295, 1296, 1297},
    {1276, 1391}, {1331}, {1270, 1962}, {1954},
};

using Bereiche = std::vector<std::pair<int, int>>;
// One row covers commands that share both their Befehl value and their node kinds. The ranges in
// kinds include both ends, so a single kind is written as a pair of equal numbers.
struct Freigabe {
    std::vector<int> commands;
    Befehl art;
    Bereiche kinds;
};
// A command may stand in one row only, because the search stops at the first. The gaps between
// ranges are deliberate limits: 1231, 1393 and 1394 leave out kind 46, which 1958 includes. Being
// listed here does not run anything; DispatchCommand also needs a row with a function in Befehle.
// The commands 1272 and 1273 are listed although the context menu does not contain them.
const std::vector<Freigabe> kFreigaben = {
    {{1200}, Befehl::Exklusiv,
     {{0, 0}, {2, 6}, {9, 9}, {13, 14}, {16, 20}, {22, 37}, {39, 40}, {43, 54}, {56, 58}, {60, 60},
      {65, 67}, {82, 85}, {87, 87}, {89, 96}}},
    {{1201}, Befehl::Exklusiv, {{1, 1}, {7, 7}, {10, 10}, {61, 61}}},
    {{1212}, Befehl::Exklusiv, {{1, 1}, {61, 61}}},
    {{1231, 1393, 1394}, Befehl::Exklusiv, {{42, 45}, {47, 50}}},
    {{1958}, Befehl::Exklusiv, {{42, 50}}},
    {{1256, 1276, 1295}, Befehl::Exklusiv, {{7, 7}}},
    {{1254, 1270, 1296, 1331}, Befehl::Exklusiv, {{10, 10}}},
    {{1255, 1297}, Befehl::Exklusiv, {{61, 61}}},
    {{1391}, Befehl::Exklusiv, {{1, 1}}},
    {{1962}, Befehl::Exklusiv, {{70, 80}}},
    {{1954}, Befehl::OrbaltExklusiv, {{7, 7}}},
    {{1272}, Befehl::Sperren, {{7, 7}}},
    {{1273}, Befehl::Entsperren, {{7, 7}}},
};

// Gives nullptr for a command without a row, such as 1202 from the context menu. BefehlsArt and
// BefehlAufArt both start here, so they judge a command by the same row.
const Freigabe* FindeFreigabe(int command) {
    for (const Freigabe& f : kFreigaben)
        if (std::find(f.commands.begin(), f.commands.end(), command) != f.commands.end()) return &f;
    return nullptr;
}

}  // namespace

// Serie leaves the switch and falls to the last return, which also gives compilers a return on
// every path. A value outside the four would get the series table too.
const std::vector<Knoten>& Ordner(Belegung b) {
    switch (b) {
    case Belegung::Beschichter: return kBeschichter;
    case Belegung::Hersteller: return kHersteller;
    case Belegung::Profilgruppe: return kProfilgruppe;
    case Belegung::Serie: break;
    }
    return kSerie;
}

// Searches all four tables, so the caller need not know which one holds the parent. The children
// keep their table order; KinderVon(63) gives 64 and then 68. The vector belongs to the caller,
// the rows it points to stay in the tables, and a kind without fixed children gives an empty
// vector.
std::vector<const Knoten*> KinderVon(TST::AT_Auswahlbaum kennung) {
    std::vector<const Knoten*> out;
    for (const auto* table : {&kBeschichter, &kHersteller, &kProfilgruppe, &kSerie})
        for (const Knoten& k : *table)
            if (k.parent == kennung) out.push_back(&k);
    return out;
}

// Asks the same question as KinderVon but stops at the first hit and builds no list. It is true
// for 7 and false for 9 and 60, which no row names as parent.
bool HatFesteKinder(TST::AT_Auswahlbaum kennung) {
    for (const auto* table : {&kBeschichter, &kHersteller, &kProfilgruppe, &kSerie})
        for (const Knoten& k : *table)
            if (k.parent == kennung) return true;
    return false;
}

// Callers have to test for nullptr, since a kind can be a node of the tree and still have no row:
// 70 has children in kSerie but no entry in kArten.
const Art* FindeArt(TST::AT_Auswahlbaum kennung) {
    for (const Art& a : kArten)
        if (a.kennung == kennung) return &a;
    return nullptr;
}

// Kind 7 needs its own line because its row shows a page and therefore carries Keins, while the
// wanted picture is the logo. Otherwise the row decides: 8 gives Hersteller, and 43 gives Keins
// because it shows a page. A kind without a row, such as 70, also gives Keins.
Bild BildKette(TST::AT_Auswahlbaum kennung) {
    if (kennung == 7) return Bild::Logo;
    const Art* a = FindeArt(kennung);
    return a ? a->bild : Bild::Keins;
}

// Folds kinds that share a page into one representative, so two kinds can be compared by their
// group. The result is a node kind, not a page number: 23 gives 26, the last of its group, while
// 45 gives 43, the first of its own. Kinds 47 to 50 stay separate, and a kind outside the groups
// is returned unchanged.
int PanelGruppe(TST::AT_Auswahlbaum kennung) {
    if (kennung >= 23 && kennung <= 26) return 26;
    if (kennung >= 43 && kennung <= 46) return 43;
    if (kennung >= 83 && kennung <= 85) return 83;
    if (kennung == 56 || kennung == 57) return 56;
    return kennung;
}

// Most kinds have no detail page, so nullptr is an ordinary answer here: 13 has none, while 44
// leads to page 5.
const DetailTab* FindeDetailTab(TST::AT_Auswahlbaum kennung) {
    for (const DetailTab& d : kDetailTabs)
        if (d.kennung == kennung) return &d;
    return nullptr;
}

const std::vector<int>& DetailPages() { return kDetailPages; }
const std::vector<int>& RechtePanels() { return kRechtePanels; }

// Reverses the subtraction of 42 made for the profile commands: profile kind 3 gives node 45.
// Profile kind 0 gives 0 and not 42, the same as values outside 1 to 8, so 0 has to be read as no
// node for a single kind.
TST::AT_Auswahlbaum KennungZuProfilArt(int profilArt) { return profilArt >= 1 && profilArt <= 8 ? 42 + profilArt : 0; }

// The inner lists keep related commands together, and their order is passed on unchanged. Whether
// an entry applies to the selected node is a separate question for BefehlAufArt.
const std::vector<std::vector<int>>& KontextMenue() { return kKontextMenue; }

// NichtImBaum stands for a command without a row in kFreigaben; otherwise the value is the one all
// commands of the row share, for example OrbaltExklusiv for 1954.
Befehl BefehlsArt(int command) {
    const Freigabe* f = FindeFreigabe(command);
    return f ? f->art : Befehl::NichtImBaum;
}

// Checks the node kind against the ranges of the command's row. For 1393, kind 45 lies in 42 to 45
// and gives true, kind 46 falls between the two ranges and gives false, and 47 is true again. An
// unknown command is false for each kind.
bool BefehlAufArt(int command, TST::AT_Auswahlbaum kennung) {
    const Freigabe* f = FindeFreigabe(command);
    if (!f) return false;
    for (const auto& [from, to] : f->kinds)
        if (kennung >= from && kennung <= to) return true;
    return false;
}

}  // namespace ALU_Auswahlbaum
