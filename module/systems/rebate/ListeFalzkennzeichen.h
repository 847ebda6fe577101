#pragma once
#include "platform/kit/Named.h"
#include "platform/kit/InhaltListe.h"

// The rebate codes of the active profile group on the right-hand panel: the kit's content list,
// which hands the chosen code to the rebate-code editor and explorer.
namespace ALU_Falzkz {
// The group's codes as list rows (short name, active text, description), by short name; the
// row of one code by short name, none when the group has no such code.
T_ListItemList GibListeFalzkennzeichen(T_Uc_ALU_Pexum& uc, const T_LStringW& hersteller, const T_LStringW& gruppe);
std::optional<T_ListItem> GibFalzkzNachKurzbez(T_Uc_ALU_Pexum& uc, const T_LStringW& hersteller, const T_LStringW& gruppe, const T_LStringW& kurz);
// Deletes a code with all it owns; a refusal leaves its reasons in the main model's errors.
bool LoescheFalzkz(T_Uc_ALU_Pexum& uc, const T_ID& id);
}  // namespace ALU_Falzkz

PX_NAMED(T_Pac_View_ALU_ListeFalzkennzeichen, T_ALU_InhaltListeView);
class T_Pac_Ctrl_ALU_ListeFalzkennzeichen : public T_ALU_InhaltListeCtrl {
    PX_CLASS(T_Pac_Ctrl_ALU_ListeFalzkennzeichen)
public:
    using T_ALU_InhaltListeCtrl::T_ALU_InhaltListeCtrl;
    void NeuFalzkzAnlegen() { Neu(); }
    void FalzkzLoeschen() { Loeschen(); }
    void FalzkzBearbeiten() { Bearbeiten(); }
    void FalzkzKopieren() { Kopieren(); }
    void FalzkzBearbeitenAktualisieren() { BearbeitenAktualisieren(); }
};
class T_Pac_ALU_ListeFalzkennzeichen : public T_ALU_InhaltListe {
    PX_CLASS(T_Pac_ALU_ListeFalzkennzeichen)
public:
    T_Pac_ALU_ListeFalzkennzeichen(T_PacRunMode* runMode, T_Pac_Basis* parent);
    static const T_ALU_InhaltListeArt& Art();
};

T_Pac_Basis* ALU_CreateListeFalzkennzeichen(T_PacRunMode* runMode, T_Pac_Basis* parent);
