#pragma once
#include "platform/business/profiles/ProfileAllg.h"
#include <vector>

using T_VelmarBO_SerienAllgListe = T_VelmarBOList<T_VelmarBO_SerienAllg>;

// The usage vocabulary of profiles: the 71 positions with their flags and text keys, the
// categories with the key of their row, the category rows each profile kind offers, the flags
// one row switches and the groups of the grouped listing. Every component that tests or sets
// positions by category or kind reads it from here.
namespace ALU_Verwendung {

using Kategorie = T_ALU_VerwendungsKategorie;

struct Position {
    int nummer;             // 1 to 71, the order of the choose dialog and of the listing
    Kategorie kategorie;
    int feld;               // field of the usage record (T_VelmarFields_ProfilZulVw)
    const wchar_t* flag;    // the flag's name as the model spells its getter and setter
    const wchar_t* textKey;
};

// The positions 1 to 71 in their fixed order.
const std::vector<Position>& Positionen();
const Position* PositionNr(int nummer);
// Position 71 is set by the creation dialogs only: never offered, listed or switched.
constexpr int kNurBeimAnlegen = 71;
constexpr int kZusProfzuProf = 70;

// The key of a category's row in the category list; empty for the reinforcement (no row).
const wchar_t* ZeilenKey(Kategorie k);
// The positions of a category, in position order.
std::vector<const Position*> PositionenDerKategorie(Kategorie k);

// The rows of the category list of a kind, in row order; the additional-profile row is last
// (not for assemblies, whose row 11 is the roller-shutter box).
std::vector<Kategorie> Zeilen(int profilArt);
// The flags the row of a kind switches together; empty for a row the kind does not have.
std::vector<int> ZeilenFelder(int profilArt, int zeile);

// The positions the choose dialog offers for a category of a kind: the roller-shutter box alone
// for assemblies, the two roller-shutter profiles for the others; position 70 only for kind 5.
std::vector<const Position*> AngebotenePositionen(Kategorie k, int profilArt);

// The text keys of the grouped listing for the flags of a usage record.
std::vector<T_LStringW> GruppierteListe(const T_Pac_Model_ALU_ProfAllg& model);
// The text keys of the per-position listing (every set position 1 to 70).
std::vector<T_LStringW> PositionsListe(const T_Pac_Model_ALU_ProfAllg& model);

// The remembered state of every category from its derived state, in the order of the usage tab.
void MerkeKategorien(T_Pac_Model_ALU_ProfAllg& model);

}  // namespace ALU_Verwendung
