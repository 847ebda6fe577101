#pragma once
#include "platform/business/shell/MainModel.h"
#include "platform/settings/UserSettings.h"

class T_Pac_View_ALU_ListeProfile;
class T_Pac_Ctrl_ALU_ListeProfile;

// The profile list of the right-hand side: the profiles of one kind (main profiles, glazing
// beads, seals, assemblies, compound components, connector and roller-shutter profiles) of the
// active profile group; the selection tree's show code says which.
class T_Pac_ALU_ListeProfile : public T_Pac_Basis {
    PX_CLASS(T_Pac_ALU_ListeProfile)
public:
    T_Pac_ALU_ListeProfile(T_PacRunMode* runMode, T_Pac_Basis* parent);
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&) override { return nullptr; }
    // Reads the list's layout before the list starts.
    bool Start() override;
    T_Pac_View_ALU_ListeProfile* GetView() const;
    T_Pac_Ctrl_ALU_ListeProfile* GetCtrl() const;
};

class T_Pac_Ctrl_ALU_ListeProfile : public T_Ctrl_Basis {
    PX_CLASS(T_Pac_Ctrl_ALU_ListeProfile)
public:
    T_Pac_Ctrl_ALU_ListeProfile(T_Uc_ALU_Pexum* uc, T_Pac_Model_ALU_Pexum* model, T_Pac_View_ALU_ListeProfile* view,
                                T_Pac_Basis* pac);
    ~T_Pac_Ctrl_ALU_ListeProfile() override;
    void Update(T_Observable* source, IMvcMsg* msg) override;
    void DispatchCommand(int id, bool& handled, bool flag) override;
    bool SaveData() override { return !IsInValid(); }
    bool RejectData() override;
    bool RefreshData() override;

    void NeuesProfilAnlegen();
    void VerbundkomponenteAnlegen();
    void ProfilLoeschen();
    void ProfileBearbeiten();
    void ProfileBearbeitenAktualisieren();
    void ProfileKopieren();
    bool OnCmd_GenerateReport(bool& changed);
    bool IsInValid() const { return !m_mainUc || !m_viewListe; }
    void Destroy();

private:
    void Anlegen(int art, const wchar_t* runModeKey);

    T_Uc_ALU_Pexum* m_mainUc;
    T_Pac_View_ALU_ListeProfile* m_viewListe;
    T_Pac_Model_ALU_Pexum* m_mainModel;
};

class T_Pac_View_ALU_ListeProfile : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_ListeProfile)
public:
    enum {
        ID_BTN_BEARBEITEN = 1, ID_BTN_LOESCHEN = 2, ID_BTN_NEU = 3, ID_TITEL = 4, ID_LISTE = 5, ID_BTN_SPEICHERN_UNTER = 6,
        ID_BTN_RABATTE = 8, ID_BTN_DATEN = 9, ID_BTN_UNBENUTZT = 10, ID_BTN_DRUCKTEXTE = 11
    };
    T_Pac_View_ALU_ListeProfile(T_Pac_Basis* pac, T_Pac_Model_ALU_Pexum* model, T_WidgetContainer* base);
    ~T_Pac_View_ALU_ListeProfile() override;

    bool Create() override;
    void CreateMenuAndToolBar() override;
    void RegisterEvents() override;
    void InitEnumData() override;
    void SaveUserData() override;
    void LoadUserData() override;
    void SetFocusOnPacWidget() override;
    void SetPacWidgetAccessState(int) override {}
    void UpdateCommand(int id, bool& handled, bool& enabled) override;
    void Update(T_Observable* source, IMvcMsg* msg) override;

    void ListeFuellen();
    void ListeUpdaten();
    void AnListeAnhaengen(const T_LStringW& kurzbez);
    bool GibKurzbezeichnungFuerSelektItem(T_LStringW& kurzbez) const;
    T_LStringW GibKurzbezFirstItem() const;
    int GetKennungProfil() const { return m_profilArt; }
    int GetKennungProfilArt() const { return m_profilArt; }
    bool ContentToReport() const;
    T_ListView* GetListe() const { return m_liste; }
    bool IsInValid() const { return !m_base || !m_mainModel || !GetCtrl(); }

private:
    void ZeigeArt(int profilArt, const wchar_t* titelKey);
    void OnListviewDblClicked(T_Event& e);

    int m_sortierung = 1;
    int m_profilArt = 0;
    T_ListView* m_liste = nullptr;
    T_Pac_Model_ALU_Pexum* m_mainModel;
};

T_Pac_Basis* ALU_CreateListeProfile(T_PacRunMode* runMode, T_Pac_Basis* parent);
