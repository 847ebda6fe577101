#pragma once
#include "platform/business/shell/MainModel.h"
#include "platform/kit/NamedEditor.h"
#include "platform/settings/UserSettings.h"
#include <array>

// The two corner-connection choosers: a modal list of the main model's corner connections
// (main profiles by selection value and profile; glazing beads or seals by a flag). They edit
// nothing; the caller reads the chosen code after a confirmed Start.

// What both choosers' views are: the list of one panel, filled from the main model, a double click
// confirming, placement and layout kept under the kind's keys. The list opens on the code the
// caller holds; a held code the list lacks is shown as it is in a row of its own at the top, so an
// untouched OK gives back what was held.
class T_ALU_EckVbListeView : public T_ALU_ViewBasis {
public:
    enum { ID_TITEL = 4, ID_LISTE = 6 };
    T_ALU_EckVbListeView(T_Pac_Basis* pac, T_Pac_Model_ALU_Pexum* model, T_WidgetContainer* base, const wchar_t* platzierung,
                         const wchar_t* layout);
    ~T_ALU_EckVbListeView() override;
    PX_HOOKS(Create, InitEnumData, RegisterEvents, LoadUserData, SaveUserData, SetFocusOnPacWidget)
    void SetPacWidgetAccessState(int) override {}
    void Update(T_Observable* source, IMvcMsg* msg) override;
    void ListeFuellen();
    T_ListView* GetListe() const { return Get<T_ListView>(ID_LISTE); }
    // The code the caller holds: its row is the one selected at opening (none held: the first).
    void SetGehalten(const T_LStringW& code) { m_gehalten = code; }
    const T_LStringW& Gehalten() const { return m_gehalten; }

protected:
    // The rows of the kind, each with its place in the model's list as index.
    virtual T_ListItemList Zeilen() = 0;
    T_Pac_Model_ALU_Pexum* m_modell;

private:
    const wchar_t* m_platzierung;
    const wchar_t* m_layout;
    T_LStringW m_gehalten;
};

// The controller of both choosers: confirming needs a chosen code (the view's GebeBezeichnung);
// the dialog stays open otherwise, without a message.
template <class View> class T_ALU_EckVbWahlCtrl : public T_ALU_SichtCtrl<T_Pac_Model_ALU_Pexum, View, T_Uc_ALU_Pexum> {
public:
    using T_ALU_SichtCtrl<T_Pac_Model_ALU_Pexum, View, T_Uc_ALU_Pexum>::T_ALU_SichtCtrl;
    void DispatchCommand(int, bool& handled, bool) override { handled = false; }
    bool PreDispatchCommand(int) override { return true; }
    void Update(T_Observable*, IMvcMsg*) override {}
    bool ValidateData() override { return !this->IsInValid() && !this->m_sicht->GebeBezeichnung().empty(); }
    bool SaveData() override { return !this->IsInValid(); }
    bool RejectData() override { return RefreshData(); }
    bool RefreshData() override { return !this->IsInValid() && this->m_modell->ReloadData(); }
};

// ======== main profiles

class T_Pac_View_ALU_F1ListeEckVbHauptprofil;
class T_Pac_Ctrl_ALU_F1ListeEckVbHauptprofil;
class T_VelmarBO_TextEckVbGlasleistenDichtungen;

class T_Pac_ALU_F1ListeEckVbHauptprofil
    : public T_ALU_Agent<T_Uc_ALU_Pexum, T_Pac_View_ALU_F1ListeEckVbHauptprofil, T_Pac_Ctrl_ALU_F1ListeEckVbHauptprofil, ALU_Agent::StopLeer> {
    PX_CLASS(T_Pac_ALU_F1ListeEckVbHauptprofil)
public:
    // gehalten: the code held, on which the chooser opens.
    T_Pac_ALU_F1ListeEckVbHauptprofil(T_PacRunMode* runMode, T_Pac_Basis* parent, int auswahl, const T_ID& profil,
                                      const T_LStringW& gehalten = {});
    // Runs the chooser: true only when a code other than the one held was confirmed (an
    // untouched OK changes nothing).
    bool WaehleAnderen();
    // The chosen code (column 0) and its designation (column 2); empty before a confirmation.
    T_LStringW GebeBezeichnung() const;
    T_LStringW GebeLangBezeichnung() const;
    int GibAuswahl() const { return m_auswahl; }
    const T_ID& GibProfil() const { return m_profil; }

private:
    int m_auswahl;
    T_ID m_profil;
};

class T_Pac_View_ALU_F1ListeEckVbHauptprofil : public T_ALU_EckVbListeView {
    PX_CLASS(T_Pac_View_ALU_F1ListeEckVbHauptprofil)
public:
    T_Pac_View_ALU_F1ListeEckVbHauptprofil(T_Pac_Basis* pac, T_Pac_Model_ALU_Pexum* model, T_WidgetContainer* base, int auswahl,
                                           const T_ID& profil, const T_LStringW& gehalten);
    void UpdateModelData() override;
    // True when exactly one row was selected on confirmation (its code and designation taken).
    bool HatGewaehlt() const { return m_gewaehlt; }
    const T_LStringW& GebeBezeichnung() const { return m_code; }
    const T_LStringW& GebeLangBezeichnung() const { return m_bezeichnung; }

protected:
    T_ListItemList Zeilen() override;

private:
    int m_auswahl;
    T_ID m_profil;
    T_LStringW m_code, m_bezeichnung;
    bool m_gewaehlt = false;
    std::array<T_LStringW, 24> m_texte;  // the kinds 1-23, the last: no known kind
};

PX_NAMED(T_Pac_Ctrl_ALU_F1ListeEckVbHauptprofil, T_ALU_EckVbWahlCtrl<T_Pac_View_ALU_F1ListeEckVbHauptprofil>);

// ======== glazing beads and seals

class T_Pac_View_ALU_F1ListeEckVbGlasleiste;
class T_Pac_Ctrl_ALU_F1ListeEckVbGlasleiste;

class T_Pac_ALU_F1ListeEckVbGlasleiste
    : public T_ALU_Agent<T_Uc_ALU_Pexum, T_Pac_View_ALU_F1ListeEckVbGlasleiste, T_Pac_Ctrl_ALU_F1ListeEckVbGlasleiste, ALU_Agent::StopLeer> {
    PX_CLASS(T_Pac_ALU_F1ListeEckVbGlasleiste)
public:
    // dichtung: the seals' corner connections, else the glazing beads'; gehalten: the code held.
    T_Pac_ALU_F1ListeEckVbGlasleiste(T_PacRunMode* runMode, T_Pac_Basis* parent, bool dichtung, const T_LStringW& gehalten = {});
    // As the main-profile chooser's.
    bool WaehleAnderen();
    T_LStringW GebeBezeichnung() const;
};

class T_Pac_View_ALU_F1ListeEckVbGlasleiste : public T_ALU_EckVbListeView {
    PX_CLASS(T_Pac_View_ALU_F1ListeEckVbGlasleiste)
public:
    T_Pac_View_ALU_F1ListeEckVbGlasleiste(T_Pac_Basis* pac, T_Pac_Model_ALU_Pexum* model, T_WidgetContainer* base, bool dichtung,
                                          const T_LStringW& gehalten);
    void UpdateModelData() override;
    const T_LStringW& GebeBezeichnung() const { return m_code; }

protected:
    T_ListItemList Zeilen() override;

private:
    bool m_dichtung;
    T_LStringW m_code;
};

PX_NAMED(T_Pac_Ctrl_ALU_F1ListeEckVbGlasleiste, T_ALU_EckVbWahlCtrl<T_Pac_View_ALU_F1ListeEckVbGlasleiste>);
