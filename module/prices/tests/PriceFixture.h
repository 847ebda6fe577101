#pragma once
#include "module/prices/Preisgruppen.h"
#include "module/shell/AuswahlBaum.h"
#include "module/shell/tests/ModuleFixture.h"
#include "platform/framework/CommandManager.h"
#include <map>

// MUSTERBAU with the profile group P1 (profiles, price groups of two colour codes, discount groups
// and prices) and a second manufacturer whose groups never show; the module started on it.
class PriceTest : public ModuleTest {
protected:
    T_ID AddPreisgruppe(const T_ID& hersteller, int farbkz, const T_LStringW& kurz, const T_LStringW& bez = {});
    T_ID AddRabattgruppe(const T_ID& gruppe, const T_LStringW& kurz, double prozent);
    T_ID AddProfil(const T_ID& gruppe, const T_LStringW& kurz, int art, int farbkz);
    T_ID AddPreis(const T_ID& profil, const T_ID& preisgruppe, double preis, const T_ID& rabatt = {}, const T_ID& variante = {});
    void Catalogue();
    void Start() {
        Catalogue();
        StartModule();
    }
    void Exklusiv() { ASSERT_TRUE(env->GrantExclusiveAccess()); }

    // The user clicks the tree node of that kind below MUSTERBAU (and group, where it has one).
    void Click(int kind, const T_LStringW& gruppe = {}, const T_LStringW& hersteller = L"MUSTERBAU");
    template <class V> V* Seite(const wchar_t* klasse) {
        for (auto& c : main->GetSubPacs())
            if (c->ClassName() == klasse) return dynamic_cast<V*>(c->GetViewBasis());
        return nullptr;
    }
    T_ALU_ListeRechtsView* Preisgruppen() { return Seite<T_ALU_ListeRechtsView>(L"T_Pac_ALU_ListePreisgruppe"); }
    std::vector<T_LStringW> Spalte(const T_ListView* list, int col = 0);
    bool Enabled(int command) { return TGetCommandManager().IsCommandEnabled(command); }
    bool Run(int command) { return TGetCommandManager().ExecuteCommand(command); }
    std::vector<T_Velmar_Preisgruppe> GespeichertePreisgruppen(const T_ID& hersteller, int farbkz);
    std::vector<T_Velmar_ProfPreisgruppen> GespeichertePreise();

    T_ID musterbau, other, p1, p2;
    std::map<T_LStringW, T_ID> ids;
};
