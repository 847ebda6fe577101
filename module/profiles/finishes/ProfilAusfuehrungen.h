#pragma once
#include "platform/kit/DialogAgent.h"
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/settings/UserSettings.h"

// The finish tab of the profile editor: the open profile's finish-group rows; edit one with its
// bar lengths, give one the data of others, save the profile as a copy.
class T_Pac_ALU_ProfileBearbeitenLascheAusfgruppen : public T_Pac_Basis {
    PX_CLASS(T_Pac_ALU_ProfileBearbeitenLascheAusfgruppen)
public:
    T_Pac_ALU_ProfileBearbeitenLascheAusfgruppen(T_PacRunMode* runMode, T_Pac_Basis* parent);
    bool Stop() override { return true; }
};

// Offcut, glazing table, online data, optimised calculation and bar lengths of one finish-group
// row of the open profile; written in one go when confirmed.
PX_DIALOG_AGENT(T_Pac_ALU_DialogProfAusfGrBearbeiten, const T_ID& zeile);

// Gives a finish-group row of the open profile the data of the rows selected in the tab (the
// caller keeps them alive while it runs); every copy in one transaction.
PX_DIALOG_AGENT(T_Pac_ALU_ProfilAusfGruppeUebernehmen, const T_ListItemList& rows);

// The rules of a row's bar lengths, kept by the row dialog.
namespace ALU_AusfStangen {
// An entry made the standard: every other standard entry becomes an ordinary one.
void EinStandard(T_Velmar_ProfilStangenlaengeListe& liste, int index);
// The entry at index not fixed: the others beyond ten not fixed become fixed, in list order;
// returns how many were changed.
int HoechstensZehn(T_Velmar_ProfilStangenlaengeListe& liste, int index);
// The error key that keeps the list from being saved, or null.
const wchar_t* Fehler(const T_Velmar_ProfilStangenlaengeListe& liste);
}  // namespace ALU_AusfStangen

// The open profile's finish redirections, in the layout of its colour code; one row at a time
// is edited in T_Pac_ALU_ProfilAusfUmlenkungEdit. The rows themselves are made and removed by
// the finish tab's switch.
class T_Pac_ALU_ProfilAusfUmlenkungListe : public T_ALU_DialogAgent {
    PX_CLASS(T_Pac_ALU_ProfilAusfUmlenkungListe)
public:
    T_Pac_ALU_ProfilAusfUmlenkungListe(T_PacRunMode* runMode, T_Pac_Basis* parent);
};

// One redirection of the open profile (the row index of the list, its number for the title):
// kind, target finish table (kind 1 only), coating kind and coating; written when confirmed.
PX_DIALOG_AGENT(T_Pac_ALU_ProfilAusfUmlenkungEdit, int index, const T_LStringW& nummer);
