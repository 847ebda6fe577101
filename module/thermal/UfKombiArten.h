#pragma once
#include "platform/business/thermal/UfProfilkombination.h"
#include <vector>

// The ten kinds of Uf profile combination as one table: what the one editor, the list and the
// take-over read of a kind. Each kind's editor is the one editor given its row.
namespace ALU_UfKombi {

// A profile list of a kind: its model list, widgets and commands, the chooser's profile usage and
// title, and the message when it is empty at saving.
struct Slot {
    int liste;  // ALU_Uf::Liste
    int widget;
    int menuKnopf, menuBefehl;
    int loeschKnopf, loeschBefehl;
    int beliebig, ohne, waehlen;  // ohne 0: no none entry (left lists)
    int verwendung;
    const wchar_t* titel;
    const wchar_t* leer;
    // The list header's key in the combination list.
    const wchar_t* spalte;
    // The profiles' role as the controller's handlers name it (Fluegelprofile1, PfostenRiegel).
    const wchar_t* rolle;
};

struct Art {
    int kennung;
    const wchar_t* kennText;  // the code the selection tree sends for the kind
    const wchar_t* titelKey;
    const wchar_t* panel;
    int bezEdit;
    int vonEdit, bisEdit;                  // 0: no glass thickness (written as 0 to 0)
    int aussenBox, innenBox, dichtungBox;  // 0: the kind has no such box
    int label;
    const wchar_t* labelKey;
    // The kind has no seal-system choice and stores the marker 10.
    bool dichtungMarker;
    std::vector<Slot> slots;         // in view order
    std::vector<int> layoutFolge;    // slot indices in the stored layout's order; empty: view order
    const wchar_t* layoutName;       // "SIZEOF_" and "LISTE_" keys' common part
};

const std::vector<Art>& Arten();
// Null for a number outside 0-9.
const Art* ArtVon(int kennung);
// The kind whose code the text is; -1 for none.
int KennungVonText(const T_LStringW& text);
inline int Gewicht(int liste) { return ALU_Uf::Gewicht(liste); }
// The cell text of a list's search string: the any or none entry alone shows its text, every
// other string as it is.
T_LStringW SuchStringText(const T_LStringW& such);

}  // namespace ALU_UfKombi
