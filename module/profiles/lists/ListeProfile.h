/*
 * Declares the agent, controller and view behind the profile list, and the factory that hands the
 * agent out as its base type. The agent creates the other two and gives typed access to them. The
 * view keeps the shown kind, and the controller reads it when a creation, a copy or a mass change
 * starts.
 */
#pragma once
#include "module/profiles/lists/ProfileListBase.h"

class T_Pac_View_ALU_ListeProfile;
class T_Pac_Ctrl_ALU_ListeProfile;

// The profile list of the right-hand side: the profiles of one kind (main profiles, glazing
// beads, seals, assemblies, compound components, connector and roller-shutter profiles) of the
// active profile group; the selection tree's show code says which.
class T_Pac_ALU_ListeProfile : public T_ALU_ProfilListePac {
    PX_CLASS(T_Pac_ALU_ListeProfile)
public:
    T_Pac_ALU_ListeProfile(T_PacRunMode* runMode, T_Pac_Basis* parent);
    T_Pac_View_ALU_ListeProfile* GetView() const;
    T_Pac_Ctrl_ALU_ListeProfile* GetCtrl() const;
};

class T_Pac_Ctrl_ALU_ListeProfile : public T_ALU_ProfilListeCtrl {
    PX_CLASS(T_Pac_Ctrl_ALU_ListeProfile)
public:
    // Hands the base class a number test that accepts 43 to 50 except 47; the additional profiles'
    // controller accepts just 47, so no number passes both tests.
    T_Pac_Ctrl_ALU_ListeProfile(T_Uc_ALU_Pexum* uc, T_Pac_Model_ALU_Pexum* model, T_Pac_View_ALU_ListeProfile* view,
                                T_Pac_Basis* pac);

    void NeuesProfilAnlegen();
    void HauptProfilAnlegen();
    void ProfilbaugruppeAnlegen();
    void VerbinderprofilAnlegen();
    void VerbundkomponenteAnlegen();
    void ProfileKopieren() override;

protected:
    bool AnlegenNachricht(const IMvcMsg& msg) override;
    bool AnlegenBefehl(int id) override;
    int MassenaenderungsArt() const override;
};

class T_Pac_View_ALU_ListeProfile : public T_ALU_ProfilListeView {
    PX_CLASS(T_Pac_View_ALU_ListeProfile)
public:
    enum {
        // These numbers address the controls of this view's own panel and cannot be shared with
        // the twin list: 3 is the new button here but the title there.
        ID_BTN_BEARBEITEN = 1, ID_BTN_LOESCHEN = 2, ID_BTN_NEU = 3, ID_TITEL = 4, ID_LISTE = 5, ID_BTN_SPEICHERN_UNTER = 6,
        ID_BTN_RABATTE = 8, ID_BTN_DATEN = 9, ID_BTN_UNBENUTZT = 10, ID_BTN_DRUCKTEXTE = 11
    };
    T_Pac_View_ALU_ListeProfile(T_Pac_Basis* pac, T_Pac_Model_ALU_Pexum* model, T_WidgetContainer* base);

    PX_HOOKS(Create, CreateMenuAndToolBar, Update)

protected:
    std::pair<bool, bool> Befehlszustand(int id, const Lage& lage) const override;

private:
    void ZeigeArt(int profilArt, const wchar_t* titelKey);
};

T_Pac_Basis* ALU_CreateListeProfile(T_PacRunMode* runMode, T_Pac_Basis* parent);
