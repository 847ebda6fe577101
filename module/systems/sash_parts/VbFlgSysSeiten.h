#pragma once
#include "platform/kit/Named.h"
#include "module/systems/sash_parts/FlgSysSeiten.h"

// The pages of the compound-sash editor: the sash-type pages with its codes and layouts, the
// meeting-stile tab and its dialogs. A compound sash's stile variant has the stile profile and, for
// one and two opening sashes, an inner and an outer stile sash.
namespace ALU_VbFlgSeiten {
// "280VB", "280TAB", "275SAVEVB".
const ALU_FlgSeiten::T_Codes& Codes();
// The usage dialog of a usage row of the stile variant dialog (0 the stile profile, 1 and 2 the
// compound stiles of one and two openings); true when confirmed.
bool VerwendungBearbeiten(T_Pac_Basis* parent, T_Model_Basis* model, int zeile);
using M = T_Pac_Model_ALU_SerFluegelrahmen;
using Art = T_ALU_PermissionArt<M>;
const Art& Profile();
const Art& Dichtsysteme();
const Art& Sprossenvarianten();
const Art& Verglasungsvarianten();
}  // namespace ALU_VbFlgSeiten

// ---- permission tabs

PX_NAMED_PERMISSION_TAB(T_Pac_ALU_VbFlgSysZulaessigProf, T_Pac_View_ALU_VbFlgSysZulaessigProf, T_Pac_Ctrl_ALU_VbFlgSysZulaessigProf, T_Uc_ALU_SerFluegelrahmen, &ALU_VbFlgSeiten::Profile);
PX_NAMED_PERMISSION_TAB(T_Pac_ALU_VbFlgSysZulDicht, T_Pac_View_ALU_VbFlgSysZulDicht, T_Pac_Ctrl_ALU_VbFlgSysZulDicht, T_Uc_ALU_SerFluegelrahmen, &ALU_VbFlgSeiten::Dichtsysteme);
PX_NAMED_PERMISSION_TAB(T_Pac_ALU_VbFlgSysZulSprossvar, T_Pac_View_ALU_VbFlgSysZulSprossvar, T_Pac_Ctrl_ALU_VbFlgSysZulSprossvar, T_Uc_ALU_SerFluegelrahmen, &ALU_VbFlgSeiten::Sprossenvarianten);
PX_NAMED_PERMISSION_TAB(T_Pac_ALU_VbFlgSysZulVglasvar, T_Pac_View_ALU_VbFlgSysZulVglasvar, T_Pac_Ctrl_ALU_VbFlgSysZulVglasvar, T_Uc_ALU_SerFluegelrahmen, &ALU_VbFlgSeiten::Verglasungsvarianten);

// ---- hardware and meeting stiles

using T_Pac_View_ALU_VbFlgSysZulBeschlag = T_Pac_View_ALU_FlgSysZulBeschlag;
using T_Pac_Ctrl_ALU_VbFlgSysZulBeschlag = T_Pac_Ctrl_ALU_FlgSysZulBeschlag;
class T_Pac_ALU_VbFlgSysZulBeschlag : public T_ALU_FlgZulBeschlagTab<T_Uc_ALU_SerFluegelrahmen> {
    PX_CLASS(T_Pac_ALU_VbFlgSysZulBeschlag)
public:
    T_Pac_ALU_VbFlgSysZulBeschlag(T_PacRunMode* runMode, T_Pac_Basis* parent);
};

using T_Pac_View_ALU_VbFlgSysStulp = T_Pac_View_ALU_FlgSysStulp;
using T_Pac_Ctrl_ALU_VbFlgSysStulp = T_Pac_Ctrl_ALU_FlgSysStulp;
class T_Pac_ALU_VbFlgSysStulp : public T_ALU_FlgStulpTab<T_Uc_ALU_SerFluegelrahmen> {
    PX_CLASS(T_Pac_ALU_VbFlgSysStulp)
public:
    T_Pac_ALU_VbFlgSysStulp(T_PacRunMode* runMode, T_Pac_Basis* parent);
};

// The stile variant dialog of a compound-sash system: the sash system's dialog on a panel of its
// own (its usage rows follow the system's kind).
class T_Pac_View_ALU_VbFlgsysStulpmasse : public T_Pac_View_ALU_FlgsysStulpmasse {
    PX_CLASS(T_Pac_View_ALU_VbFlgsysStulpmasse)
public:
    enum { ID_NUMMER = 5, ID_BEZEICHNUNG = 6, ID_ONLINE1 = 7, ID_ONLINE2 = 8, ID_BEARBEITEN = 9, ID_VERWENDUNG = 11, ID_AKTIV = 12,
           ID_STANDARD = 13, ID_FALZMASS = 15, ID_MAXBREITE = 17, ID_AUSFUEHRUNG = 19 };
    T_Pac_View_ALU_VbFlgsysStulpmasse(T_Pac_Basis* pac, T_Model_Basis* model, T_WidgetContainer* base);
};
using T_Pac_Ctrl_ALU_VbFlgsysStulpmasse = T_Pac_Ctrl_ALU_FlgsysStulpmasse;
class T_Pac_ALU_VbFlgsysStulpmasse
    : public T_ALU_Agent<T_Uc_Basis, T_Pac_View_ALU_VbFlgsysStulpmasse, T_Pac_Ctrl_ALU_FlgsysStulpmasse,
                         ALU_Agent::Menue | ALU_Agent::Dialog | ALU_Agent::StopLeer, T_Pac_Basis, T_Model_Basis> {
    PX_CLASS(T_Pac_ALU_VbFlgsysStulpmasse)
public:
    T_Pac_ALU_VbFlgsysStulpmasse(T_PacRunMode* runMode, T_Pac_Basis* parent, T_Uc_Basis* uc, T_Model_Basis* model)
        : T_ALU_Agent(runMode, parent) {
        InstalliereAuf(uc, model);
    }
};

// The stile profile with its corner connections (usage row 0).
using T_Pac_View_ALU_VbFlgrahmenStulpVW = T_Pac_View_ALU_FlgStulpVerwendung;
using T_Pac_Ctrl_ALU_VbFlgrahmenStulpVW = T_Pac_Ctrl_ALU_FlgStulpVerwendung;
class T_Pac_ALU_VbFlgrahmenStulpVW : public T_ALU_FlgStulpVerwendungDlg {
    PX_CLASS(T_Pac_ALU_VbFlgrahmenStulpVW)
public:
    T_Pac_ALU_VbFlgrahmenStulpVW(T_PacRunMode* runMode, T_Pac_Basis* parent, T_Uc_Basis* uc, T_Model_Basis* model)
        : T_ALU_FlgStulpVerwendungDlg(runMode, parent, uc, model, 2) {}
};

// The inner and outer stile sash of one opening: the stile data's row number says which (4 the
// first, 5 the second opening); any other row is neither read nor written.
class T_Pac_View_ALU_VbFlgVerbundStulpVW : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_VbFlgVerbundStulpVW)
public:
    enum { ID_PROFIL = 2, ID_UEBERWEG = 3, ID_BREITE = 7, ID_EINHEIT = 8, ID_BEZEICHNUNG = 9, ID_PROFIL_AUSSEN = 10, ID_BREITE_AUSSEN = 11,
           ID_EINHEIT_AUSSEN = 12, ID_BEZEICHNUNG_AUSSEN = 13, ID_UEBERWEG_AUSSEN = 17, ID_DICHTUNG = 19, ID_DICHTUNG_AUSSEN = 20 };
    T_Pac_View_ALU_VbFlgVerbundStulpVW(T_Pac_Basis* pac, T_Model_Basis* model, T_WidgetContainer* base);
    PX_HOOKS(Create, InitEnumData, Refresh, UpdateModelData, RegisterEvents, SetFocusOnPacWidget, SetPacWidgetAccessState)
    void LoadUserData() override { LoadDialogPlacement(L"DLG_VBFLGVERBUNDSTULPVW"); }
    void SaveUserData() override { SaveDialogPlacement(L"DLG_VBFLGVERBUNDSTULPVW"); }
    // 1 the inner sash, else the outer.
    T_ID GibProfilID(int innen) const { return innen == 1 ? m_innen : m_aussen; }
    void SetzeProfilbezeichnung(const T_ID& profil);
    void SetzeProfilbezeichnungAussen(const T_ID& profil);

private:
    void Zeige(const T_ID& profil, int kurz, int breite, int einheit, int bez);
    T_Model_Basis* m_modell;
    T_ID m_innen, m_aussen;
    bool m_geladen = false;
};
class T_Pac_Ctrl_ALU_VbFlgVerbundStulpVW : public T_ALU_KopieCtrl<T_Pac_View_ALU_VbFlgVerbundStulpVW> {
    PX_CLASS(T_Pac_Ctrl_ALU_VbFlgVerbundStulpVW)
public:
    using T_ALU_KopieCtrl::T_ALU_KopieCtrl;
    void OnButtonSelectProfile();
    void OnButtonSelectProfileAussen();
};
PX_NAMED_SUBDIALOG(T_Pac_ALU_VbFlgVerbundStulpVW, T_Pac_View_ALU_VbFlgVerbundStulpVW, T_Pac_Ctrl_ALU_VbFlgVerbundStulpVW, 0);

// The stile sash of one opening of a plain sash (row 0 the first, 1 the second opening): its
// profile and overlap flag; it offers no seal option and stores none.
class T_Pac_View_ALU_VbFlgStulpvwFluegel : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_VbFlgStulpvwFluegel)
public:
    enum { ID_PROFIL = 2, ID_UEBERWEG = 3, ID_BREITE = 7, ID_EINHEIT = 8, ID_BEZEICHNUNG = 9, ID_LABEL = 10, ID_DICHTUNG = 11 };
    T_Pac_View_ALU_VbFlgStulpvwFluegel(T_Pac_Basis* pac, T_Model_Basis* model, T_WidgetContainer* base);
    PX_HOOKS(Create, Refresh, UpdateModelData, RegisterEvents, SetFocusOnPacWidget, SetPacWidgetAccessState)
    void LoadUserData() override { LoadDialogPlacement(L"DLG_VBFLGSTULPVWFLUEGEL"); }
    void SaveUserData() override { SaveDialogPlacement(L"DLG_VBFLGSTULPVWFLUEGEL"); }
    const T_ID& GibProfilID() const { return m_profil; }
    void SetzeProfilbezeichnung(const T_ID& profil);

private:
    T_Model_Basis* m_modell;
    T_ID m_profil;
    bool m_geladen = false;
};
class T_Pac_Ctrl_ALU_VbFlgStulpvwFluegel : public T_ALU_KopieCtrl<T_Pac_View_ALU_VbFlgStulpvwFluegel> {
    PX_CLASS(T_Pac_Ctrl_ALU_VbFlgStulpvwFluegel)
public:
    using T_ALU_KopieCtrl::T_ALU_KopieCtrl;
    void OnButtonSelectProfile();
};
PX_NAMED_SUBDIALOG(T_Pac_ALU_VbFlgStulpvwFluegel, T_Pac_View_ALU_VbFlgStulpvwFluegel, T_Pac_Ctrl_ALU_VbFlgStulpvwFluegel, 0);
