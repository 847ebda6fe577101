#pragma once
#include "module/profiles/lists/ProfileListBase.h"

class T_Pac_View_ALU_ListeZusatzProfile;
class T_Pac_Ctrl_ALU_ListeZusatzProfile;

// The list of the additional profiles and additional articles (kind 5) of the active profile
// group, the twin of the profile list with its own creation commands and codes.
class T_Pac_ALU_ListeZusatzProfile : public T_ALU_ProfilListePac {
    PX_CLASS(T_Pac_ALU_ListeZusatzProfile)
public:
    T_Pac_ALU_ListeZusatzProfile(T_PacRunMode* runMode, T_Pac_Basis* parent);
    T_Pac_View_ALU_ListeZusatzProfile* GetView() const;
    T_Pac_Ctrl_ALU_ListeZusatzProfile* GetCtrl() const;
};

class T_Pac_Ctrl_ALU_ListeZusatzProfile : public T_ALU_ProfilListeCtrl {
    PX_CLASS(T_Pac_Ctrl_ALU_ListeZusatzProfile)
public:
    T_Pac_Ctrl_ALU_ListeZusatzProfile(T_Uc_ALU_Pexum* uc, T_Pac_Model_ALU_Pexum* model, T_Pac_View_ALU_ListeZusatzProfile* view,
                                T_Pac_Basis* pac);

    void ProfilAnlegen();
    void ProfilArtikelAnlegen();
    // Does what ProfilAnlegen does; no command leads here.
    void GlasleisteAnlegen(bool) { ProfilAnlegen(); }
    void ProfileKopieren() override;

protected:
    bool AnlegenNachricht(const IMvcMsg& msg) override;
    bool AnlegenBefehl(int id) override;
    int MassenaenderungsArt() const override;
};

class T_Pac_View_ALU_ListeZusatzProfile : public T_ALU_ProfilListeView {
    PX_CLASS(T_Pac_View_ALU_ListeZusatzProfile)
public:
    enum {
        ID_BTN_BEARBEITEN = 1, ID_BTN_LOESCHEN = 2, ID_TITEL = 3, ID_LISTE = 4, ID_BTN_SPEICHERN_UNTER = 5,
        ID_BTN_RABATTE = 7, ID_BTN_DATEN = 8, ID_BTN_DRUCKTEXTE = 9, ID_BTN_NEU = 10
    };
    T_Pac_View_ALU_ListeZusatzProfile(T_Pac_Basis* pac, T_Pac_Model_ALU_Pexum* model, T_WidgetContainer* base);

    PX_HOOKS(Create, CreatePacCommands, CreateMenuAndToolBar, Update)

protected:
    std::pair<bool, bool> Befehlszustand(int id, const Lage& lage) const override;
};

T_Pac_Basis* ALU_CreateListeZusatzProfile(T_PacRunMode* runMode, T_Pac_Basis* parent);
