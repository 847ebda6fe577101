#include "module/profiles/editor/ProfileKinds.h"
#include "module/profiles/editor/GlasleisteDichtBearb.h"
#include "module/profiles/editor/HauptProfileBearbAllgemein.h"
#include "module/profiles/finishes/ProfilAusfuehrungen.h"
#include "module/profiles/dimensions/ProfileBearbeitenMasseHP.h"
#include "module/profiles/dimensions/ProfileMasseEinfach.h"
#include "module/profiles/dimensions/ProfileMasseFuellgen.h"
#include "module/profiles/dimensions/ProfileMasse_Baugruppe.h"
#include "module/profiles/usage/ProfileBearbeitenVerwendung.h"
#include "module/profiles/variants/ProfilAllgTab.h"
#include "module/profiles/variants/Zusatzprofile.h"
#include "module/formulas/FormelTab.h"
#include "module/formulas/ProfilZeiten.h"
#include "module/prices/PreisTab.h"
#include <algorithm>
#include <map>

namespace ALU_ProfilTabs {
namespace {

template <class P> T_Pac_Basis* Create(T_PacRunMode* runMode, T_Pac_Basis* parent) { return new P(runMode, parent); }

const std::vector<Tab> kTabs = {
    {1, L"T_Pac_ALU_HauptProfileBearbAllgemein", 30500, L"TST_Allgemein", &Create<T_Pac_ALU_HauptProfileBearbAllgemein>},
    {2, L"T_Pac_ALU_GlasleisteDichtBearb", 33500, L"TST_Allgemein", &Create<T_Pac_ALU_GlasleisteDichtBearb>},
    {15, L"T_Pac_ALU_ProfilVbKomponenteBearb", 38000, L"TST_Allgemein", &Create<T_Pac_ALU_ProfilVbKomponenteBearb>},
    {14, L"T_Pac_ALU_ProfilbaugruppeBearb", 35500, L"TST_Allgemein", &Create<T_Pac_ALU_ProfilbaugruppeBearb>},
    {3, L"T_Pac_ALU_ProfileBearbeitenVerwendung", 31000, L"TST_Verwendung", &Create<T_Pac_ALU_ProfileBearbeitenVerwendung>},
    {12, L"T_Pac_ALU_ProfileBearbeitenMasseHP", 37000, L"TST_Masse", &Create<T_Pac_ALU_ProfileBearbeitenMasseHP>},
    {4, L"T_Pac_ALU_ProfileBearbeitenMasse", 31500, L"TST_Masse", &Create<T_Pac_ALU_ProfileBearbeitenMasse>},
    {16, L"T_Pac_ALU_ProfileMasse_Baugruppe", 38500, L"TST_Masse", &Create<T_Pac_ALU_ProfileMasse_Baugruppe>},
    {17, L"T_Pac_ALU_ProfileBearbMasseRoll", 39000, L"TST_Masse", &Create<T_Pac_ALU_ProfileBearbMasseRoll>},
    {5, L"T_Pac_ALU_ProfileBearbeitenFormelnHp", 32000, L"TST_Formel", &Create<T_Pac_ALU_ProfileBearbeitenFormelnHp>},
    {6, L"T_Pac_ALU_ProfileBearbeitenFormelnGlas", 32500, L"TST_Formel", &Create<T_Pac_ALU_ProfileBearbeitenFormelnGlas>},
    {7, L"T_Pac_ALU_ProfileBearbeitenFormelnDicht", 33000, L"TST_Formel", &Create<T_Pac_ALU_ProfileBearbeitenFormelnDicht>},
    {8, L"T_Pac_ALU_ProfileBearbeitenLascheAusfgruppen", 34500, L"TST_AUSFUEHRUNGEN", &Create<T_Pac_ALU_ProfileBearbeitenLascheAusfgruppen>},
    {9, L"T_Pac_ALU_ProfileBearbeitenLaschePreisgruppen", 35000, L"TST_Preisgruppen", &Create<T_Pac_ALU_ProfileBearbeitenLaschePreisgruppen>},
    {10, L"T_Pac_ALU_ProfileBearbeitenZusatzprofile", 36000, L"TST_Zusatzprofile", &Create<T_Pac_ALU_ProfileBearbeitenZusatzprofile>},
    {11, L"T_Pac_ALU_ProfileBearbeitenZeiten", 36500, L"TST_Zeiten", &Create<T_Pac_ALU_ProfileBearbeitenZeiten>},
    {13, L"T_Pac_ALU_ProfileMasseFuellgen", 37500, L"TST_FUELLUNGSGENERATOR", &Create<T_Pac_ALU_ProfileMasseFuellgen>},
};

const std::vector<int> kErzeugung = {1, 2, 14, 3, 4, 12, 5, 6, 7, 8, 9, 10, 11, 13, 15, 16, 17};

// Tabs shown per kind (index kind - 1).
const std::vector<std::vector<int>> kSichtbar = {
    {1, 3, 5, 8, 9, 10, 11, 12, 13},
    {2, 3, 4, 6, 8, 9, 10, 11},
    {2, 3, 4, 7, 8, 9, 11},
    {3, 5, 10, 11, 13, 14, 16},
    {2, 3, 4, 8, 9, 11},
    {4, 8, 9, 15},
    {2, 4, 8, 9, 10, 11},
    {2, 3, 8, 9, 10, 11, 17},
};

// The replacement of every tab a kind hides: (hidden tabs, tab selected instead).
using Ersatz = std::vector<std::pair<std::vector<int>, int>>;
const std::vector<Ersatz> kErsatz = {
    {{{2, 14, 15}, 1}, {{4, 16, 17}, 12}, {{6, 7}, 5}},
    {{{1, 13, 14, 15}, 2}, {{5, 7}, 6}, {{12, 16, 17}, 4}},
    {{{1, 10, 13, 14, 15}, 2}, {{5, 6}, 7}, {{12, 16, 17}, 4}},
    {{{1, 2, 8, 9, 15}, 14}, {{4, 12, 17}, 16}, {{6, 7}, 5}},
    {{{1, 5, 6, 7, 10, 13, 14, 15}, 2}, {{12, 16, 17}, 4}},
    {{{1, 2, 3, 5, 6, 7, 10, 11, 12, 13, 14, 16, 17}, 15}},
    {{{1, 3, 5, 6, 7, 13, 14, 15}, 2}, {{12, 16, 17}, 4}},
    {{{1, 5, 6, 7, 13, 14, 15}, 2}, {{4, 12, 16}, 17}},
};

// The general tab of each kind, for a previous tab outside the table.
const int kAllgemein[] = {1, 2, 2, 14, 2, 15, 2, 2};

bool Enthaelt(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

}  // namespace

const std::vector<Tab>& TabsInAddOrder() { return kTabs; }
const std::vector<int>& Erzeugungsreihenfolge() { return kErzeugung; }

const Tab* FindeTab(int tab) {
    for (const Tab& t : kTabs)
        if (t.tab == tab) return &t;
    return nullptr;
}

int TabNachKlasse(const T_LStringW& className) {
    for (const Tab& t : kTabs)
        if (className == t.className) return t.tab;
    return 0;
}

bool IstProfilArt(int profilArt) { return profilArt >= 1 && profilArt <= 8; }

bool ZeigtTab(int profilArt, int tab) { return IstProfilArt(profilArt) && Enthaelt(kSichtbar[profilArt - 1], tab); }

int AuswahlTab(int profilArt, int tab) {
    if (!IstProfilArt(profilArt)) return 0;
    if (ZeigtTab(profilArt, tab)) return tab;
    for (const auto& [versteckt, ersatz] : kErsatz[profilArt - 1])
        if (Enthaelt(versteckt, tab)) return ersatz;
    return kAllgemein[profilArt - 1];
}

}  // namespace ALU_ProfilTabs
