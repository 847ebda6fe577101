#pragma once
#include "platform/business/shell/MainModel.h"
#include <vector>

// The selection tree's vocabulary in one place: which nodes stand below which, what a click on
// a kind shows and posts, which detail tab a kind offers, and which commands a kind enables.
// The numbers are fixed: the lists of every area test the codes, and the user settings keep the
// kind of the node chosen last.
namespace ALU_Auswahlbaum {

// One fixed node of the node table: its kind, text key and the kind of its parent. The fixed
// nodes of a record are inserted in table order, each below the node of its parent kind.
struct Knoten {
    TST::AT_Auswahlbaum kennung;
    const wchar_t* textKey;
    TST::AT_Auswahlbaum parent;
};

// The records whose nodes carry fixed folders, and the folders they carry.
enum class Belegung { Beschichter, Hersteller, Profilgruppe, Serie };
const std::vector<Knoten>& Ordner(Belegung b);
// The fixed nodes right below a node of the given kind, in insertion order.
std::vector<const Knoten*> KinderVon(TST::AT_Auswahlbaum kennung);
bool HatFesteKinder(TST::AT_Auswahlbaum kennung);

// What a kind chooses on the model of the page it shows before the code is posted.
enum class Zusatz {
    Keine,
    Beschichter,             // the coater model's current coater: the node's manufacturer slot
    Hersteller,              // the manufacturer model's current manufacturer (and the lock state)
    Profilgruppe,            // the profile-group model's current group; the tree keeps the focus
    Preisgruppe,             // the main model's price-group kind
    AusfTab,                 // the main model's finish-table kind
    KomponentenPreisgruppe,  // the component price-group model's manufacturer
    SerieOhneMeldung,        // the series model is told without a message
};

// The first picture a folder tries; each falls back to the next (series, profile group,
// manufacturer, logo).
enum class Bild { Keins, Logo, Hersteller, Profilgruppe, Serie };

// What a click on a node of the kind does on the right-hand side.
struct Art {
    TST::AT_Auswahlbaum kennung;
    int panel;                  // right-hand panel switched on, 0 for none
    Bild bild;                  // folders: the picture shown instead of a panel
    const wchar_t* code;        // code posted, null for none
    const wchar_t* useCase;     // the code goes through this use case's model; null: the main model
    Zusatz zusatz;
    int zusatzWert;             // the price-group or finish-table kind
};
// Null for a kind that shows nothing (and for values outside 0 to 96).
const Art* FindeArt(TST::AT_Auswahlbaum kennung);
// The picture chain of SetzeUserBitmap, also for kinds that are no folder (the manufacturer).
Bild BildKette(TST::AT_Auswahlbaum kennung);
// Kinds that share a panel group keep the panels on when switching between them.
int PanelGruppe(TST::AT_Auswahlbaum kennung);

// A detail tab of the left tab container and what it shows once it is brought to the front.
struct DetailTab {
    TST::AT_Auswahlbaum kennung;
    int tab;
    int page;
    int editorPanel;            // switched on after "510", 0 for none
    const wchar_t* code;        // posted through the main model after "510"
    bool panelNachCode;         // the editor panel comes on only after the code
};
const DetailTab* FindeDetailTab(TST::AT_Auswahlbaum kennung);
// The detail tabs 2 to 12 and the 52 right-hand panels, in the order the view walks them.
const std::vector<int>& DetailPages();
const std::vector<int>& RechtePanels();

// The profile kind (1 to 8) to the kind of its list node (43 to 50); 0 for none.
TST::AT_Auswahlbaum KennungZuProfilArt(int profilArt);

// The context menu: command ids by group, a separator between groups. The last group only
// while the maker-internal master-data mode is on.
const std::vector<std::vector<int>>& KontextMenue();

// Whether a kind enables one of the tree's commands; false for a command that is not the tree's.
enum class Befehl { NichtImBaum, Exklusiv, OrbaltExklusiv, Sperren, Entsperren };
Befehl BefehlsArt(int command);
bool BefehlAufArt(int command, TST::AT_Auswahlbaum kennung);

}  // namespace ALU_Auswahlbaum
