/*
 * Holds the two fixed tables from which the main component's page structure is built: one row per
 * child component, and the order of the right-hand panels. Callers walk the rows through
 * ALU_ChildTable, pick a single one by class name through ALU_FindChild, and take the panel ids
 * from ALU_RightPanelIds. The tables are tied together by the container ids, since the id of each
 * Area::Right row stands in the panel list as well. Both are filled once at program start and
 * never changed afterwards, so the references and row pointers handed out stay valid while the
 * program runs.
 */
#include "module/shell/Children.h"
#include "module/choosers/Children.h"
#include "module/shell/AuswahlBaum.h"
#include "module/profiles/ProfileChildren.h"
#include "module/prices/Preisgruppen.h"
#include "module/prices/Rabattgruppen.h"
#include "module/prices/KomponentenPreisgruppen.h"
#include "module/prices/Stammsaetze.h"
#include "module/series/SerienAllg.h"
#include "module/series/SerieZulProfile.h"
#include "module/series/SerienInhalt.h"
#include "module/series/Verweistabelle.h"
#include "module/systems/outer_frame/BlendrahmenSystem.h"
#include "module/systems/seal/DichtungsSystem.h"
#include "module/systems/coupling/FensterKopp.h"
#include "module/systems/rebate/Falzkennzeichen.h"
#include "module/systems/rebate/ListeFalzkennzeichen.h"
#include "module/systems/sash/FluegelrahmenSystem.h"
#include "module/systems/sash/VbFluegelrahmenSystem.h"
#include "module/processing/BedingungAttribute.h"
#include "module/processing/BearbeitungsMakro.h"
#include "module/processing/BearbeitungsSystem.h"
#include "module/finishes/Ausfuehrungen.h"
#include "module/glazing/Verglasungstabellen.h"
#include "module/glazing/VerglTab.h"
#include "module/glazing/VerglTabTree.h"
#include "module/muntins/Sprossenvarianten.h"
#include "module/muntins/SprossenEditor.h"
#include "module/coaters/BeschichterListen.h"
#include "module/connectors/sets.h"
#include "module/thermal/BtBListe.h"
#include "module/thermal/UfKombiListe.h"
#include "module/presets/Vorbelegung.h"

namespace {
using Mode = T_ALU_ChildRow::Mode;
using Area = T_ALU_ChildRow::Area;

// The place of a row is its place in the creation order. The trailing numbers count from 1, so the
// row marked 26 is kChildren[25]. Mode and area are independent of each other: row 38 is a MainPac
// on the left, row 1 a SubPac on the left. Class names and container ids each occur only once; a
// second row with the same class name would never be reached by ALU_FindChild, which stops at the
// first match. A new Area::Right row also needs its container id in kRightPanels below.
const std::vector<T_ALU_ChildRow> kChildren = {
    {L"T_Pac_ALU_AuswahlBaum", Mode::SubPac, Area::Left, 2150, &ALU_CreateAuswahlBaum},  // 1
    {L"T_Pac_ALU_ListeAusfPalette", Mode::SubPac, Area::Right, 3000, &ALU_CreateListeAusfPalette},  // 2
    {L"T_Pac_ALU_ListeAusfGruppe", Mode::SubPac, Area::Right, 3100, &ALU_CreateListeAusfGruppe},  // 3
    {L"T_Pac_ALU_Hersteller_bearbeiten", Mode::SubPac, Area::Right, 3250, &ALU_CreateHerstellerBearbeiten},  // 4
    {L"T_Pac_ALU_Profilgruppe_bearbeiten", Mode::SubPac, Area::Right, 3300, &ALU_CreateProfilgruppeBearbeiten},  // 5 (an empty text)
    {L"T_Pac_ALU_ListeKomponentenPreisgruppe", Mode::SubPac, Area::Right, 4550, &ALU_CreateListeKomponentenPreisgruppe},  // 6
    {L"T_Pac_ALU_ListePreisgruppe", Mode::SubPac, Area::Right, 3350, &ALU_CreateListePreisgruppe},  // 7
    {L"T_Pac_ALU_ListePreisgr_Besch", Mode::SubPac, Area::Right, 4250, &ALU_CreateListePreisgrBesch},  // 8
    {L"T_Pac_ALU_ListeAusfpal_Besch", Mode::SubPac, Area::Right, 4300, &ALU_CreateListeAusfpalBesch},  // 9
    {L"T_Pac_ALU_ListeAusfTab2f", Mode::SubPac, Area::Right, 3200, &ALU_CreateListeAusfTab2f},  // 10
    {L"T_Pac_ALU_ListeAusfTabSonst", Mode::SubPac, Area::Right, 3400, &ALU_CreateListeAusfTabSonst},  // 11
    {L"T_Pac_ALU_ListeFalzkennzeichen", Mode::SubPac, Area::Right, 3450, &ALU_CreateListeFalzkennzeichen},  // 12
    {L"T_Pac_ALU_ListeVglasvar", Mode::SubPac, Area::Right, 3500, &ALU_CreateListeVglasvar},  // 13
    {L"T_Pac_ALU_ListeVglastabelle", Mode::SubPac, Area::Right, 3550, &ALU_CreateListeVglastabelle},  // 14
    {L"T_Pac_ALU_ListeProfile", Mode::SubPac, Area::Right, 3750, &ALU_CreateListeProfile},  // 15
    {L"T_Pac_ALU_ListeZusatzProfile", Mode::SubPac, Area::Right, 3775, &ALU_CreateListeZusatzProfile},  // 16
    {L"T_Pac_ALU_ListeSysteme", Mode::SubPac, Area::Right, 3800, &ALU_CreateListeSysteme},  // 17
    {L"T_Pac_ALU_ListeSprossenvar", Mode::SubPac, Area::Right, 3850, &ALU_CreateListeSprossenvar},  // 18
    {L"T_Pac_ALU_ListeSerieBlendr", Mode::SubPac, Area::Right, 3900, &ALU_CreateListeSerieBlendr},  // 19
    {L"T_Pac_ALU_ListeSerieFluegelr", Mode::SubPac, Area::Right, 3950, &ALU_CreateListeSerieFluegelr},  // 20
    {L"T_Pac_ALU_ListeVerweistab", Mode::SubPac, Area::Right, 4050, &ALU_CreateListeVerweistab},  // 21
    {L"T_Pac_ALU_Standardtexte", Mode::MainPac, Area::Right, 4000, &ALU_CreateStandardtexte},  // 22
    {L"T_Pac_ALU_ListeRabattgruppe", Mode::MainPac, Area::Right, 4100, &ALU_CreateListeRabattgruppe},  // 23
    {L"T_Pac_ALU_ListeRabgrupBeschichter", Mode::MainPac, Area::Right, 4200, &ALU_CreateListeRabgrupBeschichter},  // 24
    {L"T_Pac_ALU_Falzkennzeichen", Mode::MainPac, Area::Right, 4850, &ALU_CreateFalzkennzeichen},  // 25
    {L"T_Pac_ALU_FalzkzDetail", Mode::SubPac, Area::Left, 2250, &ALU_CreateFalzkzDetail},  // 26
    {L"T_Pac_ALU_DichtungsSystem", Mode::MainPac, Area::Right, 7400, &ALU_CreateDichtungsSystem},  // 27
    {L"T_Pac_ALU_ListeBedingungAttribut", Mode::SubPac, Area::Right, 4400, &ALU_CreateListeBedingungAttribut},  // 28
    {L"T_Pac_ALU_ListeProfilGewichtsKlasse", Mode::SubPac, Area::Right, 4350, &ALU_CreateListeProfilGewichtsKlasse},  // 29
    {L"T_Pac_ALU_ListeProfilDaemmzone", Mode::SubPac, Area::Right, 4800, &ALU_CreateListeProfilDaemmzone},  // 30
    {L"T_Pac_ALU_ListeLiefervarianten", Mode::SubPac, Area::Right, 4650, &ALU_CreateListeLiefervarianten},  // 31
    {L"T_Pac_ALU_ListeStangenlaenge", Mode::SubPac, Area::Right, 4500, &ALU_CreateListeStangenlaenge},  // 32
    {L"T_Pac_ALU_ListeVerbinderkennzeichen", Mode::SubPac, Area::Right, 4450, &ALU_CreateListeVerbinderkennzeichen},  // 33
    {L"T_Pac_ALU_ListeVerbinderSets", Mode::SubPac, Area::Right, 4475, &ALU_CreateListeVerbinderSets},  // 34
    {L"T_Pac_ALU_ListeBearbeitungsMakro", Mode::SubPac, Area::Right, 4700, &ALU_CreateListeBearbeitungsMakro},  // 35
    {L"T_Pac_ALU_ListeBearbeitungsSystem", Mode::SubPac, Area::Right, 4750, &ALU_CreateListeBearbeitungsSystem},  // 36
    {L"T_Pac_ALU_VerglTabAllgBearbeiten", Mode::MainPac, Area::Right, 5900, &ALU_CreateVerglTabAllgBearbeiten},  // 37 (an invalid (default) identifier and an empty text)
    {L"T_Pac_ALU_VerglTabTree", Mode::MainPac, Area::Left, 2200, &ALU_CreateVerglTabTree},  // 38
    {L"T_Pac_ALU_VerglTab", Mode::SubPac, Area::Right, 6000, &ALU_CreateVerglTab},  // 39
    {L"T_Pac_ALU_SerienAllg", Mode::SubPac, Area::Right, 8000, &ALU_CreateSerienAllg},  // 40 (false)
    {L"T_Pac_ALU_FensterKopp", Mode::MainPac, Area::Right, 8100, &ALU_CreateFensterKopp},  // 41
    {L"T_Pac_ALU_ProfileBearbeitenBasis", Mode::MainPac, Area::Right, 8700, &ALU_CreateProfileBearbeitenBasis},  // 42
    {L"T_Pac_ALU_ProfileDetail", Mode::SubPac, Area::Left, 2350, &ALU_CreateProfileDetail},  // 43
    {L"T_Pac_ALU_DichtSysDetail", Mode::SubPac, Area::Left, 2300, &ALU_CreateDichtSysDetail},  // 44
    {L"T_Pac_ALU_FensterKoppDetail", Mode::SubPac, Area::Left, 2400, &ALU_CreateFensterKoppDetail},  // 45
    {L"T_Pac_ALU_SerieZulHauptProfile", Mode::MainPac, Area::Right, 8800, &ALU_CreateSerieZulHauptProfile},  // 46
    {L"T_Pac_ALU_SerZulZusatzprofile", Mode::SubPac, Area::Right, 9200, &ALU_CreateSerZulZusatzprofile},  // 47
    {L"T_Pac_ALU_ListeUfProfilkombination", Mode::SubPac, Area::Right, 62500, &ALU_CreateListeUfProfilkombination},  // 48
    {L"T_Pac_ALU_ListeUfBtBDiagramm", Mode::SubPac, Area::Right, 62550, &ALU_CreateListeUfBtBDiagramm},  // 49
    {L"T_Pac_ALU_Vorbelegung", Mode::MainPac, Area::Right, 9350, &ALU_CreateVorbelegung},  // 50
    {L"T_Pac_ALU_SprossvarDetail", Mode::SubPac, Area::Left, 2450, &ALU_CreateSprossvarDetail},  // 51
    {L"T_Pac_ALU_Sprossenvariante", Mode::MainPac, Area::Right, 40100, &ALU_CreateSprossenvariante},  // 52
    {L"T_Pac_ALU_BlendrahmenSystem", Mode::MainPac, Area::Right, 46100, &ALU_CreateBlendrahmenSystem},  // 53
    {L"T_Pac_ALU_BlendrahmenSysDetail", Mode::SubPac, Area::Left, 2550, &ALU_CreateBlendrahmenSysDetail},  // 54
    {L"T_Pac_ALU_FluegelrahmenSystem", Mode::MainPac, Area::Right, 48050, &ALU_CreateFluegelrahmenSystem},  // 55
    {L"T_Pac_ALU_FlgrahmenSysDetail", Mode::MainPac, Area::Left, 2600, &ALU_CreateFlgrahmenSysDetail},  // 56
    {L"T_Pac_ALU_VbFluegelrahmenSystem", Mode::MainPac, Area::Right, 49050, &ALU_CreateVbFluegelrahmenSystem},  // 57
    {L"T_Pac_ALU_VbFlgrahmenSysDetail", Mode::MainPac, Area::Left, 2650, &ALU_CreateVbFlgrahmenSysDetail},  // 58
    {L"T_Pac_ALU_SerVerweisTabelleDetail", Mode::MainPac, Area::Left, 2700, &ALU_CreateSerVerweisTabelleDetail},  // 59
    {L"T_Pac_ALU_FibrahmenSystem", Mode::MainPac, Area::Right, 60050, &ALU_CreateFibrahmenSystem},  // 60
    {L"T_Pac_ALU_FibrahmenSysDetail", Mode::SubPac, Area::Left, 2750, &ALU_CreateFibrahmenSysDetail},  // 61
    {L"T_Pac_ALU_SerVerweisTabelleBearbeitenNewRolll", Mode::SubPac, Area::Right, 62000, &ALU_CreateSerVerweisTabelleBearbeitenNewRolll},  // 62
    {L"T_Pac_ALU_Beschichter_Bearbeiten", Mode::SubPac, Area::Right, 4150, &ALU_CreateBeschichterBearbeiten},  // 63
};

// These are the same 51 ids as in the Area::Right rows above, but in an order of their own, so the
// list can be neither sorted nor derived from the table. For example 3200 and 3400 stand third and
// fourth here although their rows are 10 and 11, and 4050 from row 21 follows only after 49050.
// Ids of Area::Left rows such as 2150 do not belong here, because they name pages of the left tab
// container.
const std::vector<int> kRightPanels = {
    3000, 3100, 3200, 3400, 3250, 3300, 4550, 3350, 3450, 3500, 3550, 3750, 3775, 3800, 3850, 3900, 3950,
    4000, 4100, 4200, 4250, 4400, 4300, 4350, 4650, 4500, 4450, 4475, 4800, 4700, 4750, 4850, 5900, 6000,
    7400, 8000, 8100, 8700, 8800, 9200, 9350, 40100, 46100, 48050, 49050, 4050, 60050, 62000, 62500, 62550, 4150};
}  // namespace

// Hands out the table itself, not a copy, so addresses of rows may be kept. The vector is filled
// during the dynamic initialisation of this unit; a static initialiser in another unit must not
// rely on it, as the order between units is not fixed.
const std::vector<T_ALU_ChildRow>& ALU_ChildTable() { return kChildren; }

// Walks the table from the top and compares whole names. Names that merely begin alike are passed
// over: for T_Pac_ALU_VerglTab the rows 37 and 38, whose names go on after that text, do not
// match, and row 39 with container 6000 is returned.
const T_ALU_ChildRow* ALU_FindChild(const T_LStringW& className) {
    // The loop variable has to stay a reference: its address is returned, and a copy made per step
    // would be gone once the loop is left.
    for (const auto& row : kChildren)
        if (className == row.className) return &row;
    // A name without a row is an ordinary result, so callers test for null before they use the
    // row. By the rule of T_ALU_ChildRow they also test the create function before calling it.
    return nullptr;
}

// The order of the ids counts as much as the ids themselves, because the panels are created in it.
const std::vector<int>& ALU_RightPanelIds() { return kRightPanels; }
