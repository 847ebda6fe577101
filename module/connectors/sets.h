#pragma once
#include "platform/kit/NamedEditor.h"
#include "module/connectors/codes.h"

using M_VerbinderSets = T_Pac_Model_VerbinderSets;

// ---- the list of the active profile group's connector sets

PX_NAMED_LIST_PAGE(T_Pac_ALU_ListeVerbinderSets, T_Pac_View_ALU_ListeVerbinderSets, T_Pac_Ctrl_ALU_ListeVerbinderSets,
                   ALU_ListeVerbinderSetsArt,
                   ALU_CreateListeVerbinderSets);

// ---- one set

// Creates (a profile group, no set, neu) or edits one connector set with its connector articles
// and add-on profiles.
PX_NAMED_EDITOR(T_Pac_ALU_VerbinderSet, T_Uc_ALU_VerbinderSets, T_Pac_View_ALU_VerbinderSet, T_Pac_Ctrl_ALU_VerbinderSet,
                ALU_Agent::Befehle | ALU_Agent::Menue);

class T_Pac_View_ALU_VerbinderSet : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_VerbinderSet)
public:
    enum { ID_KURZBEZ = 2, ID_BEZ = 4, ID_PREIS = 18, ID_RABATT = 20, ID_BESTELLNR = 23, ID_DRUCKTEXT = 25, ID_VERBINDER = 10,
           ID_ZUSATZ = 16, ID_V_NEU = 6, ID_V_BEARBEITEN = 7, ID_V_LOESCHEN = 8, ID_Z_NEU = 12, ID_Z_BEARBEITEN = 13, ID_Z_LOESCHEN = 14 };
    enum { CMD_V_NEU = 1200, CMD_V_LOESCHEN = 1201, CMD_V_BEARBEITEN = 1202, CMD_Z_NEU = 1363, CMD_Z_BEARBEITEN = 1210,
           CMD_Z_LOESCHEN = 1364 };
    T_Pac_View_ALU_VerbinderSet(T_Pac_Basis* pac, M_VerbinderSets* model, T_WidgetContainer* base, const T_ID& profilgruppe, const T_ID& set);
    PX_HOOKS(Create, InitEnumData, RegisterEvents, CreatePacCommands, CreateMenuAndToolBar, Refresh, UpdateModelData, SetFocusOnPacWidget, SetPacWidgetAccessState, UpdateCommand, LoadUserData, SaveUserData)
    void LoadUserDataListView();
    void SaveUserDataListView();
    void SetFormatAndValidator();

    void ListeFuellenVerbinder() { Fuellen(ID_VERBINDER); }
    void ListeFuellenZusatzprofil() { Fuellen(ID_ZUSATZ); }
    bool GibIndexForSelectVerbinder(int& i) const { return Einzeln(ID_VERBINDER, i); }
    bool GibIndexForSelectZusatzprofil(int& i) const { return Einzeln(ID_ZUSATZ, i); }
    bool GibSelectItemListeVerbinder(T_ListItemList& rows) const { return Gewaehlt(ID_VERBINDER, rows); }
    bool GibSelectItemListeZusatzprofil(T_ListItemList& rows) const { return Gewaehlt(ID_ZUSATZ, rows); }
    void SetSelektItemVerbinder(int i) { Waehle(ID_VERBINDER, i); }
    void SetSelektItemZusatzprofil(int i) { Waehle(ID_ZUSATZ, i); }
    void SelectNewVerbinder() { Letzte(ID_VERBINDER); }
    void SelectNewZusatzprofil() { Letzte(ID_ZUSATZ); }
    // Whether the user chose in that list after the other one (neither: no row chosen yet).
    bool VerbinderListViewHasFocus() const;
    bool ZusatzprofilListViewHasFocus() const;
    const T_ID& GetProfilgruppeID() const { return m_profilgruppe; }
    void SetzeChooseButton_Rabattgruppe(const T_LStringW& kurzbez);

    // The list of a profile kind (7: connector articles, else add-on profiles).
    static int ListeDerArt(int art) { return art == 7 ? ID_VERBINDER : ID_ZUSATZ; }
    void Fuellen(int liste);
    bool Einzeln(int liste, int& i) const;
    bool Gewaehlt(int liste, T_ListItemList& rows) const;
    void Waehle(int liste, int i);
    void Letzte(int liste);

private:
    M_VerbinderSets* m_modell;
    T_ID m_profilgruppe, m_set;
    bool m_gefuellt = false;
};

class T_Pac_Ctrl_ALU_VerbinderSet : public T_ALU_VerbinderSatzCtrl<M_VerbinderSets, T_Pac_View_ALU_VerbinderSet> {
    PX_CLASS(T_Pac_Ctrl_ALU_VerbinderSet)
public:
    using T_ALU_VerbinderSatzCtrl::T_ALU_VerbinderSatzCtrl;
    // A refused insert or update is shown and keeps the dialog open with the input.
    PX_HOOKS(DispatchCommand, ValidateData, SaveData)
    void OnCmd_VerbinderNew() { Neu(7); }
    void OnCmd_VerbinderKill() { Loeschen(7); }
    void OnCmd_VerbinderEdit() { Bearbeiten(7); }
    void OnCmd_ZusatzprofilNew() { Neu(5); }
    void OnCmd_ZusatzprofilKill() { Loeschen(5); }
    void OnCmd_ZusatzprofilEdit() { Bearbeiten(5); }
    void OnButtonSelectRabattgruppe();

private:
    void Neu(int art);
    void Bearbeiten(int art);
    void Loeschen(int art);
    bool EintragDialog(int art);
};

// ---- an entry of a set

// Edits one entry (profile and count) of the list of its kind: the model's entry index, -1 for
// its temporary entry; a working copy written into the list only on confirmation.
PX_NAMED_OWN_DIALOG(T_Pac_ALU_VerbinderSet_Profil, T_Uc_ALU_VerbinderSets, T_Pac_View_ALU_VerbinderSet_Profil,
                T_Pac_Ctrl_ALU_VerbinderSet_Profil);

class T_Pac_View_ALU_VerbinderSet_Profil : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_VerbinderSet_Profil)
public:
    enum { ID_PROFIL = 4, ID_BEZ = 3, ID_ANZAHL = 6 };
    T_Pac_View_ALU_VerbinderSet_Profil(T_Pac_Basis* pac, M_VerbinderSets* model, T_WidgetContainer* base, const T_ID& profilgruppe,
                                       const int& art);
    PX_HOOKS(Create, RegisterEvents, Refresh)
    void UpdateModelData() override {}
    PX_HOOKS(SetFocusOnPacWidget, SetPacWidgetAccessState)
    void LoadUserData() override { LoadDialogPlacement(L"DLG_VERBINDERSETPROFIL"); }
    void SaveUserData() override { SaveDialogPlacement(L"DLG_VERBINDERSETPROFIL"); }
    void SetzeProfil(const T_LStringW& kurzbez, const T_ID& profil);
    bool ValidateProfil() const { return m_profil.IsValid(); }
    const T_ID& GetProfil() const { return m_profil; }
    bool ValidateAnzahl() const;
    bool UpdateCheckModelData();
    const T_ID& GetProfilgrID() const { return m_profilgruppe; }
    int GetArt() const { return m_art; }

private:
    M_VerbinderSets* m_modell;
    T_ID m_profilgruppe, m_profil;
    int m_art;
    bool m_gefuellt = false;
    T_ALU_Element<T_Velmar_VerbinderSetProfil> m_element;
};

class T_Pac_Ctrl_ALU_VerbinderSet_Profil : public T_ALU_VerbinderEintragCtrl<M_VerbinderSets, T_Pac_View_ALU_VerbinderSet_Profil> {
    PX_CLASS(T_Pac_Ctrl_ALU_VerbinderSet_Profil)
public:
    using T_ALU_VerbinderEintragCtrl::T_ALU_VerbinderEintragCtrl;
    void DispatchCommand(int, bool& handled, bool) override { handled = false; }
    bool ValidateData() override;
    void OnChooseProfil();
};

// ---- save as

// The copy of the set the model's m_IDQuelle names.
PX_VERBINDER_SAVE_AS(T_Pac_ALU_VerbinderSetSaveAs, T_Uc_ALU_VerbinderSets, T_Pac_View_ALU_VerbinderSetSaveAs, T_Pac_Ctrl_ALU_VerbinderSetSaveAs,
                     L"ALU_VERBINDERSET");
