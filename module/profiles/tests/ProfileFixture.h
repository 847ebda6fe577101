#pragma once
#include "module/shell/tests/ModuleFixture.h"
#include "module/profiles/editor/GlasleisteDichtBearb.h"
#include "module/profiles/editor/HauptProfileBearbAllgemein.h"
#include "module/profiles/editor/ProfileBearbeitenBasis.h"
#include "module/profiles/lists/ListeProfile.h"
#include "module/profiles/lists/ListeZusatzProfile.h"
#include "module/profiles/lists/ProfileDetail.h"
#include "module/shell/AuswahlBaum.h"
#include "platform/framework/CommandManager.h"
#include <map>

// A catalogue with profiles of every kind in the group GR1 of ALUMUSTER, the module started on
// it, and the gestures the profile tests need.
class ProfileTest : public ModuleTest {
protected:
    // Tree kinds of the list nodes by profile kind.
    static int Knoten(int profilArt) { return 42 + profilArt; }

    T_ID AddHersteller(const T_LStringW& kurz);
    T_ID AddGruppe(const T_ID& hersteller, const T_LStringW& kurz);
    // A profile with its base variant (unless ohneBasis) named like the profile.
    T_ID AddProfil(const T_ID& gruppe, const T_LStringW& kurz, int art, const T_LStringW& bez = {}, bool ohneBasis = false);
    T_ID AddVariante(const T_ID& profil, int reihenfolge, int nummer, const T_LStringW& kurz);
    // A 3D template of a kind (for every colour code unless given).
    T_ID Vorlage(int art, const T_LStringW& name, std::vector<int> farbkz = {});
    // The template chooser the creation dialog opens: the user picks the template by its name.
    void WaehleVorlage(const T_LStringW& name);
    // ALUMUSTER/GR1 with two main profiles and one of every other kind; GR2 empty.
    void Catalogue();
    void Start() {
        Catalogue();
        StartModule();
    }
    void Exklusiv() { ASSERT_TRUE(env->GrantExclusiveAccess()); }

    T_Pac_View_ALU_AuswahlBaum* TreeView();
    // The user clicks the node of that kind below ALUMUSTER/GR1.
    void Click(int kind, const T_LStringW& gruppe = L"GR1");
    T_Pac_View_ALU_ListeProfile* Liste();
    T_Pac_View_ALU_ListeZusatzProfile* ZusatzListe();
    T_Pac_View_ALU_ProfileDetail* Explorer();
    T_Pac_ALU_ProfileBearbeitenBasis* Editor();
    T_Pac_View_ALU_HauptProfileBearbAllgemein* Tab1();
    T_Pac_View_ALU_GlasleisteDichtBearb* Tab2();
    T_Pac_Model_ALU_ProfAllg& Profil();
    // Opens the profile from its kind's list with a double click, as the user does.
    void Oeffne(int profilArt, const T_LStringW& kurz);
    std::vector<T_LStringW> Spalte(const T_ListView* list, int col = 0);
    T_Velmar_ProfileAllg Gespeichert(const T_ID& id);
    std::vector<T_Velmar_ProfilVarianten> GespeicherteVarianten(const T_ID& profil);
    // The save command of the tool bar, for the page with changes.
    bool Speichern() { return TGetCommandManager().ExecuteCommand(T_CommandManager::CMD_SAVE_PAGE); }
    bool Enabled(int command) { return TGetCommandManager().IsCommandEnabled(command); }

    T_ID alumuster, gr1, gr2;
    std::map<T_LStringW, T_ID> ids;
};
