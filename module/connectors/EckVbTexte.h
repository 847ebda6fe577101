#pragma once
#include "platform/business/connectors/EckVbTexte.h"
#include "platform/kit/NamedEditor.h"
#include "platform/settings/UserSettings.h"
#include <memory>

// The two corner-connection tabs of the standard-texts page and their edit dialogs. Entries
// are neither made nor removed here: the pages edit the designation (and, for main profiles,
// the reduced glass inset) of the profile group's entries.

// ======== main profiles: the list page

class T_Pac_View_ALU_ListeEckVbHauptprofil;
class T_Pac_Ctrl_ALU_ListeEckVbHauptprofil;

PX_NAMED_PAGE(T_Pac_ALU_ListeEckVbHauptprofil, T_Uc_ALU_EckVbHauptprofil, T_Pac_View_ALU_ListeEckVbHauptprofil,
                     T_Pac_Ctrl_ALU_ListeEckVbHauptprofil, ALU_Agent::Menue | ALU_Agent::StopLeer);

class T_Pac_View_ALU_ListeEckVbHauptprofil : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_ListeEckVbHauptprofil)
public:
    enum { ID_TITEL = 1, ID_LISTE = 2, ID_BEARBEITEN = 3, CMD_BEARBEITEN = 1202 };
    using M = T_Pac_Model_ALU_EckVbHauptprofil;
    T_Pac_View_ALU_ListeEckVbHauptprofil(T_Pac_Basis* pac, M* model, T_WidgetContainer* base);
    ~T_Pac_View_ALU_ListeEckVbHauptprofil() override;
    PX_HOOKS(Create, CreateMenuAndToolBar, InitEnumData, RegisterEvents, LoadUserData, SaveUserData)
    // The page follows no access state: the dialog decides what may be changed.
    void SetPacWidgetAccessState(int) override {}
    PX_HOOKS(UpdateCommand, Update)
    // Fills the list from the model; select: the first row is selected.
    void ListeFuellen(bool select);
    void ListeUpdaten(int lfdNr);
    // The running number of the one selected row, 0 when not exactly one is selected.
    int GibLfdNrFuerSelektItem() const;
    T_ListView* GetListe() const { return Get<T_ListView>(ID_LISTE); }

private:
    M* m_modell;
};

class T_Pac_Ctrl_ALU_ListeEckVbHauptprofil
    : public T_ALU_SichtCtrl<T_Pac_Model_ALU_EckVbHauptprofil, T_Pac_View_ALU_ListeEckVbHauptprofil, T_Uc_ALU_EckVbHauptprofil> {
    PX_CLASS(T_Pac_Ctrl_ALU_ListeEckVbHauptprofil)
public:
    using T_ALU_SichtCtrl::T_ALU_SichtCtrl;
    void DispatchCommand(int id, bool& handled, bool flag) override;
    // Opens the edit dialog for the selected row; a confirmed edit refills the list.
    void EckverbindungenBearbeiten();

protected:
    // New and delete have nothing to do here; only edit is handed on.
    T_ALU_GenericIds GenericIds() const override { return {0, 0, 1202, 0}; }
};

// ======== main profiles: the edit dialog (its own model, one running number)

class T_Pac_View_ALU_EckVbHauptprofil;
class T_Pac_Ctrl_ALU_EckVbHauptprofil;

class T_Pac_ALU_EckVbHauptprofil
    : public T_ALU_Agent<T_Uc_ALU_EckVbHauptprofil, T_Pac_View_ALU_EckVbHauptprofil, T_Pac_Ctrl_ALU_EckVbHauptprofil, ALU_Agent::StopLeer> {
    PX_CLASS(T_Pac_ALU_EckVbHauptprofil)
public:
    T_Pac_ALU_EckVbHauptprofil(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& profilgruppe, int lfdNr);
    ~T_Pac_ALU_EckVbHauptprofil() override;
    T_Pac_Model_ALU_EckVbHauptprofil* GetPrivatesModell() const { return m_eigenes.get(); }

private:
    std::unique_ptr<T_Pac_Model_ALU_EckVbHauptprofil> m_eigenes;
};

class T_Pac_View_ALU_EckVbHauptprofil : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_EckVbHauptprofil)
public:
    enum { ID_BEZUGBEZEICHNUNG = 5, ID_BEZUGKENNUNG = 6, ID_BEZEICHNUNG = 7, ID_REDGLASEINSTAND = 8 };
    using M = T_Pac_Model_ALU_EckVbHauptprofil;
    T_Pac_View_ALU_EckVbHauptprofil(T_Pac_Basis* pac, M* model, T_WidgetContainer* base);
    ~T_Pac_View_ALU_EckVbHauptprofil() override;
    PX_HOOKS(Create, InitEnumData, Refresh, UpdateModelData, SetPacWidgetAccessState, SetFocusOnPacWidget, Update)
    void UpdateCommand(int, bool&, bool&) override {}
    void LoadUserData() override { LoadDialogPlacement(L"DLG_ECKVERBINDUNGEN"); }
    void SaveUserData() override { SaveDialogPlacement(L"DLG_ECKVERBINDUNGEN"); }

private:
    M* m_modell;
};

class T_Pac_Ctrl_ALU_EckVbHauptprofil : public T_ALU_Ctrl<T_Pac_Model_ALU_EckVbHauptprofil, T_Uc_ALU_EckVbHauptprofil> {
    PX_CLASS(T_Pac_Ctrl_ALU_EckVbHauptprofil)
public:
    using T_ALU_Ctrl::T_ALU_Ctrl;
    void DispatchCommand(int, bool& handled, bool) override { handled = false; }
    bool PreDispatchCommand(int) override { return true; }
    bool Start() const { return true; }
    bool SaveData() override;
    bool RejectData() override { return RefreshData(); }
    bool RefreshData() override { return !IsInValid() && m_modell->ReloadData(); }
};

// ======== glazing beads and seals: the list page (two lists side by side)

class T_Pac_View_ALU_ListeEckVbGlasleistenDichtungen;
class T_Pac_Ctrl_ALU_ListeEckVbGlasleistenDichtungen;

PX_NAMED_PAGE(T_Pac_ALU_ListeEckVbGlasleistenDichtungen, T_Uc_ALU_EckVbGlasleistenDichtungen,
                     T_Pac_View_ALU_ListeEckVbGlasleistenDichtungen, T_Pac_Ctrl_ALU_ListeEckVbGlasleistenDichtungen,
                     ALU_Agent::Menue | ALU_Agent::StopLeer);

class T_Pac_View_ALU_ListeEckVbGlasleistenDichtungen : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_ListeEckVbGlasleistenDichtungen)
public:
    enum { ID_GLASLEISTEN = 1, ID_BEARBEITEN_GL = 2, ID_DICHTUNGEN = 5, ID_BEARBEITEN_DI = 6, CMD_GLASLEISTE = 1202, CMD_DICHTUNG = 1210 };
    using M = T_Pac_Model_ALU_EckVbGlasleistenDichtungen;
    T_Pac_View_ALU_ListeEckVbGlasleistenDichtungen(T_Pac_Basis* pac, M* model, T_WidgetContainer* base);
    ~T_Pac_View_ALU_ListeEckVbGlasleistenDichtungen() override;
    PX_HOOKS(Create, CreateMenuAndToolBar, InitEnumData, RegisterEvents)
    void SetPacWidgetAccessState(int) override {}
    PX_HOOKS(UpdateCommand, Update)
    void ListeFuellen(bool select);
    void ListeUpdaten(AT_EckVbGDBezugGlasleisten) { ListeFuellen(false); }
    void ListeUpdaten(AT_EckVbGDBezugDichtungen) { ListeFuellen(false); }
    // The reference of the one selected row of the list, -1 when not exactly one row is
    // selected or its reference lies outside -1 to 4.
    int GibEnumFuerSelektGlasleiste() const { return Selektiert(ID_GLASLEISTEN); }
    int GibEnumFuerSelektDichtung() const { return Selektiert(ID_DICHTUNGEN); }
    T_ListView* GetGlasleisten() const { return Get<T_ListView>(ID_GLASLEISTEN); }
    T_ListView* GetDichtungen() const { return Get<T_ListView>(ID_DICHTUNGEN); }

private:
    int Selektiert(int liste) const;
    M* m_modell;
};

class T_Pac_Ctrl_ALU_ListeEckVbGlasleistenDichtungen
    : public T_ALU_SichtCtrl<T_Pac_Model_ALU_EckVbGlasleistenDichtungen, T_Pac_View_ALU_ListeEckVbGlasleistenDichtungen,
                             T_Uc_ALU_EckVbGlasleistenDichtungen> {
    PX_CLASS(T_Pac_Ctrl_ALU_ListeEckVbGlasleistenDichtungen)
public:
    using T_ALU_SichtCtrl::T_ALU_SichtCtrl;
    void DispatchCommand(int id, bool& handled, bool flag) override;
    void EckverbindungenBearbeitenGlasleisten();
    void EckverbindungenBearbeitenDichtungen();

protected:
    // New and delete have nothing to do here; only edit is handed on.
    T_ALU_GenericIds GenericIds() const override { return {0, 0, 1202, 0}; }
};

// ======== glazing beads and seals: the edit dialog

class T_Pac_View_ALU_EckVbGlasleistenDichtungen;
class T_Pac_Ctrl_ALU_EckVbGlasleistenDichtungen;

class T_Pac_ALU_EckVbGlasleistenDichtungen
    : public T_ALU_Agent<T_Uc_ALU_EckVbGlasleistenDichtungen, T_Pac_View_ALU_EckVbGlasleistenDichtungen,
                         T_Pac_Ctrl_ALU_EckVbGlasleistenDichtungen, ALU_Agent::StopLeer> {
    PX_CLASS(T_Pac_ALU_EckVbGlasleistenDichtungen)
public:
    T_Pac_ALU_EckVbGlasleistenDichtungen(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& profilgruppe, AT_EckVbGDBezugGlasleisten bezug);
    T_Pac_ALU_EckVbGlasleistenDichtungen(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& profilgruppe, AT_EckVbGDBezugDichtungen bezug);
    ~T_Pac_ALU_EckVbGlasleistenDichtungen() override;

private:
    void Baue(int glasleiste, int dichtung);
    std::unique_ptr<T_Pac_Model_ALU_EckVbGlasleistenDichtungen> m_eigenes;
};

class T_Pac_View_ALU_EckVbGlasleistenDichtungen : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_EckVbGlasleistenDichtungen)
public:
    enum { ID_BEZUG = 4, ID_KURZBEZ = 5, ID_BEZEICHNUNG = 6 };
    using M = T_Pac_Model_ALU_EckVbGlasleistenDichtungen;
    T_Pac_View_ALU_EckVbGlasleistenDichtungen(T_Pac_Basis* pac, M* model, T_WidgetContainer* base, const T_ID& profilgruppe,
                                              int glasleiste, int dichtung);
    ~T_Pac_View_ALU_EckVbGlasleistenDichtungen() override;
    PX_HOOKS(Create, Refresh, UpdateModelData)
    // Only the designation can be changed, and only with the exclusive edit access.
    PX_HOOKS(SetPacWidgetAccessState, SetFocusOnPacWidget, Update)
    void UpdateCommand(int, bool&, bool&) override {}
    void LoadUserData() override { LoadDialogPlacement(L"DLG_ECKVBGD_EDIT"); }
    void SaveUserData() override { SaveDialogPlacement(L"DLG_ECKVBGD_EDIT"); }
    bool HatGeladen() const { return m_geladen; }

private:
    M* m_modell;
    T_ID m_profilgruppe;
    int m_glasleiste, m_dichtung;
    bool m_geladen = false;
};

class T_Pac_Ctrl_ALU_EckVbGlasleistenDichtungen
    : public T_ALU_Ctrl<T_Pac_Model_ALU_EckVbGlasleistenDichtungen, T_Uc_ALU_EckVbGlasleistenDichtungen> {
    PX_CLASS(T_Pac_Ctrl_ALU_EckVbGlasleistenDichtungen)
public:
    using T_ALU_Ctrl::T_ALU_Ctrl;
    void DispatchCommand(int, bool& handled, bool) override { handled = false; }
    bool PreDispatchCommand(int) override { return true; }
    bool Start() const { return true; }
    PX_HOOKS(ValidateData, SaveData)
    bool RejectData() override { return RefreshData(); }
    bool RefreshData() override { return !IsInValid() && m_modell->ReloadData(); }
};
