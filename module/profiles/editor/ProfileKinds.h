#pragma once
#include "platform/framework/Component.h"
#include <vector>

// The profile kinds and the seventeen tabs of the profile editor: which component is behind a
// tab, which tabs a kind shows and which tab is selected instead of one the kind hides.
namespace ALU_ProfilTabs {

constexpr int kAnzahlTabs = 17;

struct Tab {
    int tab;                   // tab number 1 to 17
    const wchar_t* className;  // the tab component's agent class, also the key of its page
    int pageId;                // widget id of the tab's page
    const wchar_t* labelKey;
    // Null while the tab's component is not built yet: the tab then stays hidden.
    T_Pac_Basis* (*create)(T_PacRunMode* runMode, T_Pac_Basis* parent);
};

// The tabs in the order the editor adds them (the order the user sees).
const std::vector<Tab>& TabsInAddOrder();
// The tab numbers in the order the editor creates their components.
const std::vector<int>& Erzeugungsreihenfolge();
const Tab* FindeTab(int tab);
// The tab of an agent class name (exact comparison); 0 for none.
int TabNachKlasse(const T_LStringW& className);

bool IstProfilArt(int profilArt);
// The kind shows the tab (kinds 1 to 8).
bool ZeigtTab(int profilArt, int tab);
// The tab selected for a kind when tab was selected before: tab itself when the kind shows it,
// else its replacement; 0 for a kind outside 1 to 8.
int AuswahlTab(int profilArt, int tab);

}  // namespace ALU_ProfilTabs
