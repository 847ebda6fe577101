#pragma once
#include "platform/kit/DialogAgent.h"
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/settings/UserSettings.h"

// The price tab of the profile editor: the open profile's prices; edit one (entry dialog) or
// several (grid), take another price group's data over, save the profile as a copy.
class T_Pac_ALU_ProfileBearbeitenLaschePreisgruppen : public T_Pac_Basis {
    PX_CLASS(T_Pac_ALU_ProfileBearbeitenLaschePreisgruppen)
public:
    T_Pac_ALU_ProfileBearbeitenLaschePreisgruppen(T_PacRunMode* runMode, T_Pac_Basis* parent);
    bool Stop() override { return true; }
};

// Edits price and discount group of one price of the open profile.
PX_DIALOG_AGENT(T_Pac_ALU_DialogProfPreisGrBearbeiten, const T_ID& id);

// Edits price and discount group of several prices of the open profile in one grid; the rows are
// the tab's, kept alive by the caller.
PX_DIALOG_AGENT(T_Pac_ALU_GridPreisgruppen, const T_ListItemList& rows);

// Gives the selected prices of the open profile the price data of another of its price groups.
PX_DIALOG_AGENT(T_Pac_ALU_ProfilPreisGruppeUebernehmen, const T_ListItemList& rows);
