#pragma once
#include "module/shell/tests/ModuleFixture.h"
#include "module/profiles/dimensions/ProfileBearbeitenMasseHP.h"
#include "module/profiles/dimensions/ProfileMasseEinfach.h"
#include "module/profiles/dimensions/ProfileMasseFuellgen.h"
#include "module/profiles/dimensions/ProfileMasse_Baugruppe.h"
#include "module/profiles/editor/ProfileBearbeitenBasis.h"
#include "module/profiles/usage/ProfileBearbeitenVerwendung.h"
#include "platform/framework/CommandManager.h"
#include "platform/settings/Formats.h"
#include "platform/widgets/Resource.h"
#include <functional>

// The module on a group GR1 of ALUMUSTER, with the profile editor opened on one profile at a time
// as the explorer list opens it (the profile loaded, then "175" and "180" through the model).
class ProfileTabTest : public ModuleTest {
protected:
    using F = T_VelmarFields_ProfilZulVw;
    void SetUp() override;

    T_ID AddProfil(const T_LStringW& kurz, int art, bool artikel = false);
    // Stores usage flags (fields of the usage record) set to 1.
    void SetzeVerwendung(const T_ID& profil, const std::vector<int>& felder);
    void SetzeMasse(const T_ID& profil, const std::function<void(T_Velmar_ProfilMasse&)>& set);
    void SetzeProfil(const T_ID& profil, const std::function<void(T_Velmar_ProfileAllg&)>& set);
    T_ID AddFalzkz(const T_LStringW& kurz);
    T_Velmar_ProfilZulVw GespeicherteVerwendung(const T_ID& profil);
    T_Velmar_ProfilMasse GespeicherteMasse(const T_ID& profil);
    T_Velmar_ProfileAllg GespeichertesProfil(const T_ID& profil);

    void Exklusiv() { ASSERT_TRUE(env->GrantExclusiveAccess()); }
    void Oeffne(const T_ID& profil);
    // The user picks the tab (its number in the editor's tab table).
    bool WaehleTab(int tab);
    bool Speichern() { return TGetCommandManager().ExecuteCommand(T_CommandManager::CMD_SAVE_PAGE); }
    bool Verwerfen() { return TGetCommandManager().ExecuteCommand(T_CommandManager::CMD_REJECT_PAGE); }

    T_Pac_ALU_ProfileBearbeitenBasis* Editor() { return main->FindSubPac<T_Pac_ALU_ProfileBearbeitenBasis>(); }
    template <class P> P* TabPac() { return Editor() ? Editor()->FindSubPac<P>() : nullptr; }
    T_Pac_View_ALU_ProfileBearbeitenVerwendung* Verwendung();
    T_Pac_View_ALU_ProfileBearbeitenMasseHP* MasseHP();
    T_Pac_View_ALU_ProfileBearbeitenMasse* MasseEinfach();
    T_Pac_View_ALU_ProfileBearbMasseRoll* MasseRoll();
    T_Pac_View_ALU_ProfileMasse_Baugruppe* MasseBaugruppe();
    T_Pac_View_ALU_ProfileMasseFuellgen* Fuellgen();
    T_Pac_Model_ALU_ProfAllg& Profil();

    static T_LStringW Text(const T_LStringW& key) { return TGetResource().GetText(key); }
    static T_LStringW Zahl(double v) { return T_TSTFormatFactory::GetMass_DoubleFormat().Format(v); }

    T_ID alumuster, gruppe;
};
