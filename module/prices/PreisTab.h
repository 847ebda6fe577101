#pragma once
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
class T_Pac_ALU_DialogProfPreisGrBearbeiten : public T_Pac_Basis {
    PX_CLASS(T_Pac_ALU_DialogProfPreisGrBearbeiten)
public:
    T_Pac_ALU_DialogProfPreisGrBearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& id);
    ~T_Pac_ALU_DialogProfPreisGrBearbeiten() override;
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&) override { return nullptr; }
    bool Stop() override { return true; }
};

// Edits price and discount group of several prices of the open profile in one grid; the rows are
// the tab's, kept alive by the caller.
class T_Pac_ALU_GridPreisgruppen : public T_Pac_Basis {
    PX_CLASS(T_Pac_ALU_GridPreisgruppen)
public:
    T_Pac_ALU_GridPreisgruppen(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ListItemList& rows);
    ~T_Pac_ALU_GridPreisgruppen() override;
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&) override { return nullptr; }
    bool Stop() override { return true; }
};

// Gives the selected prices of the open profile the price data of another of its price groups.
class T_Pac_ALU_ProfilPreisGruppeUebernehmen : public T_Pac_Basis {
    PX_CLASS(T_Pac_ALU_ProfilPreisGruppeUebernehmen)
public:
    T_Pac_ALU_ProfilPreisGruppeUebernehmen(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ListItemList& rows);
    ~T_Pac_ALU_ProfilPreisGruppeUebernehmen() override;
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&) override { return nullptr; }
    bool Stop() override { return true; }
};
