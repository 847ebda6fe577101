#pragma once
#include "platform/business/common/ElementDialog.h"
#include "platform/business/systems/SerFluegelrahmen.h"
#include "platform/kit/Named.h"
#include "platform/kit/QuellePosition.h"
#include "module/systems/PositionDialog.h"
#include "platform/kit/VarianteDialog.h"
#include "platform/kit/VariantenSeite.h"
#include "platform/kit/ZeilenListe.h"
#include "platform/kit/RecordDialog.h"
#include "platform/kit/SaveAsDialog.h"
#include "platform/kit/SystemEditor.h"
#include "platform/settings/PageBindings.h"

using T_ALU_FlgModel = T_Pac_Model_ALU_SerFluegelrahmen;

// A getter and setter of the sash-type model's general data, bound on the sash-system model.
template <class G, class S>
T_BindValue<T_ALU_FlgModel> ALU_FlgGetSet(G (T_Pac_Model_ALU_SerFlgSysBasis::*get)() const, void (T_Pac_Model_ALU_SerFlgSysBasis::*set)(S)) {
    return ALU_GetSet<T_ALU_FlgModel, G, S>(get, set);
}
// The same for a pair that reads and writes the field R's field names: its limits are checked.
template <class R, class G, class S>
T_BindValue<T_ALU_FlgModel> ALU_FlgGetSet(G (T_Pac_Model_ALU_SerFlgSysBasis::*get)() const, void (T_Pac_Model_ALU_SerFlgSysBasis::*set)(S),
                                          std::type_identity_t<T_FieldOf<R>> field) {
    return ALU_GetSet<R, T_ALU_FlgModel, G, S>(get, set, field);
}

// Where the editor's further tabs plug in (built beside this one): null keeps a tab away.
namespace ALU_Fluegelrahmen {
using Erzeuger = T_Pac_Basis* (*)(T_PacRunMode*, T_Pac_Basis*);
struct Erweiterungen {
    Erzeuger zulProfile = nullptr, zulDicht = nullptr, zulSprossvar = nullptr, zulVglasvar = nullptr, beschlag = nullptr, stulp = nullptr,
             zusatzprofile = nullptr;
};
Erweiterungen& Plug();
// The fixed-glazing editor's further tabs (it has no meeting stiles).
Erweiterungen& PlugFib();
T_Pac_Model_ALU_SerFluegelrahmen* Modell();
T_Uc_ALU_SerFluegelrahmen* UseCase();
// The create and save-as dialogs as the series' sash list opens them: the new short name, empty
// when cancelled or failed.
T_LStringW Anlegen(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& profilgruppe, const T_ID& serie);
T_LStringW SpeichernUnter(T_PacRunMode* runMode, T_Pac_Basis* parent);
// The same for fixed-glazing systems.
T_LStringW AnlegenFib(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& profilgruppe, const T_ID& serie);
T_LStringW SpeichernUnterFib(T_PacRunMode* runMode, T_Pac_Basis* parent);
// The compound-sash editor's further tabs, create and save-as.
Erweiterungen& PlugVb();
T_LStringW AnlegenVb(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& profilgruppe, const T_ID& serie);
T_LStringW SpeichernUnterVb(T_PacRunMode* runMode, T_Pac_Basis* parent);
// The editor and explorer rows of a sash-type kind (sash or fixed glazing).
const T_ALU_SystemEditorArt& EditorArt(int kennung);
const T_ALU_SystemExplorerArt& ExplorerArt(int kennung);
}  // namespace ALU_Fluegelrahmen

// The sash-system editor: header and tabs over the shared sash-system model.
PX_NAMED_SYSTEM_EDITOR(T_Pac_ALU_FluegelrahmenSystem, T_Pac_View_ALU_FluegelrahmenSystem, T_Pac_Ctrl_ALU_FluegelrahmenSystem, ALU_Fluegelrahmen);

// The explorer list of the series' sash systems (kind 1) beside the editor.
// The sash-type explorers' list commands (sash, fixed glazing, compound sash alike).
PX_NAMED_EXPLORER_CTRL(T_ALU_FlgExplorerCtrl, NeuSerFlgrahmenAnlegen, SerFlgrahmenBearbeiten, SerFlgrahmenLoeschen);
PX_NAMED(T_Pac_Ctrl_ALU_FlgrahmenSysDetail, T_ALU_FlgExplorerCtrl);
PX_NAMED_SYSTEM_EXPLORER(T_Pac_ALU_FlgrahmenSysDetail, T_Pac_View_ALU_FlgrahmenSysDetail, T_Pac_Ctrl_ALU_FlgrahmenSysDetail, ALU_Fluegelrahmen);

// ---- the general tab with the variant list

// What tells the sash and the fixed-glazing general tabs apart: the messages that reload it
// (a system opened, its list page active again), the save-as request, the list layout key and the
// variant dialog (run with the run mode, the tab's agent and the copy flag; true when confirmed).
struct T_ALU_FlgAllgArt {
    const wchar_t* geoeffnet;
    const wchar_t* aktiviert;
    const wchar_t* speichernUnter;
    const wchar_t* layout;
    bool (*variante)(T_PacRunMode*, T_Pac_Basis*, bool);
    // The variant list's insert column tells whether a sash position has a sash profile (compound
    // sash), else whether an insert row has a profile.
    bool fluegelprofilSpalte;
    // A duplicated variant is opened as a new one (its short name first).
    bool duplikatNeu;
    static const T_ALU_FlgAllgArt& Fluegel();
    static const T_ALU_FlgAllgArt& Festverglasung();
    static const T_ALU_FlgAllgArt& Verbund();
};

PX_NAMED_FIRST(PX_NAMED_TAB, T_Pac_ALU_SerFlgSysBearbeiten, T_Uc_ALU_SerFluegelrahmen, T_Pac_View_ALU_SerFlgSysBearbeiten, T_Pac_Ctrl_ALU_SerFlgSysBearbeiten, ALU_Agent::Menue | ALU_Agent::StopLeer);

class T_Pac_View_ALU_SerFlgSysBearbeiten : public T_ALU_VariantenTabView<T_ALU_FlgModel> {
    PX_CLASS(T_Pac_View_ALU_SerFlgSysBearbeiten)
public:
    enum { ID_KURZBEZ = 3, ID_BEZEICHNUNG = 5, ID_VARIANTEN = 14, ID_AKTIV = 15, ID_ONLINE = 19, ID_MINBREITE = 21, ID_MINHOEHE = 23,
           ID_OEFFNUNG = 25, ID_MAXBREITE = 27, ID_MAXHOEHE = 29, ID_MAXFLAECHE = 31, ID_MINWINKEL = 33 };
    T_Pac_View_ALU_SerFlgSysBearbeiten(T_Pac_Basis* pac, M* model, T_WidgetContainer* base,
                                       const T_ALU_FlgAllgArt& art = T_ALU_FlgAllgArt::Fluegel());
    const T_ALU_FlgAllgArt& Art() const { return m_art; }
    void Update(T_Observable* source, IMvcMsg* msg) override;

protected:
    void LadeAllgemein() override { m_modell->LoadSerFlgAllg(m_modell->GibKennungFluegelsystem()); }
    // The third column tells of the sash profile or, where the kind has none, of the insert.
    bool Hat(const Variante& v) const override { return m_art.fluegelprofilSpalte ? v.HatFluegelprofil() : v.HatEinleger(); }

private:
    const T_ALU_FlgAllgArt& m_art;
};

class T_Pac_Ctrl_ALU_SerFlgSysBearbeiten : public T_ALU_VariantenTabCtrl<T_ALU_FlgModel, T_Uc_ALU_SerFluegelrahmen, T_Pac_View_ALU_SerFlgSysBearbeiten> {
    PX_CLASS(T_Pac_Ctrl_ALU_SerFlgSysBearbeiten)
public:
    using T_ALU_VariantenTabCtrl::T_ALU_VariantenTabCtrl;
    void Befehl(int id, bool& handled, bool& changed) override;

protected:
    bool Speichere() override { return m_modell->UpdateSerFlgAllg(); }
    bool VarianteDialog(T_PacRunMode* laufart, bool duplikat) override { return m_tabSicht->Art().variante(laufart, m_pac, duplikat); }
    bool DuplikatIstNeu() const override { return m_tabSicht->Art().duplikatNeu; }
};

// ---- the variant dialog

// What tells the sash and the fixed-glazing variant dialogs apart: the panel and its ids, the
// lists (a fixed-glazing variant has its edges only), the commands of the edge list, the user
// data keys and which usage of an edge's own profile a take-over asks for.
struct T_ALU_FlgVarianteArt : T_ALU_VarianteDialogArt {
    bool kanteAlsFluegelprofil;  // the edge profile's sash usage (else its outer-frame usage)
    // A compound sash: a sash position is taken over only where its outer profile is permitted as
    // the second sash too, and the edge list shows each edge's own profile.
    bool verbund;
    static const T_ALU_FlgVarianteArt& Fluegel();
    static const T_ALU_FlgVarianteArt& Festverglasung();
    static const T_ALU_FlgVarianteArt& Verbund();
};

PX_NAMED_FIRST(PX_NAMED_DIALOG, T_Pac_ALU_SerFluegelSysVariante, T_Uc_ALU_SerFluegelrahmen, T_Pac_View_ALU_SerFluegelSysVariante, T_Pac_Ctrl_ALU_SerFluegelSysVariante, 0);

class T_Pac_View_ALU_SerFluegelSysVariante : public T_ALU_VarianteDialogView<T_ALU_FlgModel> {
    PX_CLASS(T_Pac_View_ALU_SerFluegelSysVariante)
public:
    enum { ID_KURZBEZ = 14, ID_BEZEICHNUNG = 2, ID_DRUCKTEXT = 4, ID_RAHMEN = 17, ID_EINLEGER = 12 };
    T_Pac_View_ALU_SerFluegelSysVariante(T_Pac_Basis* pac, M* model, T_WidgetContainer* base, bool duplikat,
                                         const T_ALU_FlgVarianteArt& art = T_ALU_FlgVarianteArt::Fluegel())
        : T_ALU_VarianteDialogView(pac, model, base, duplikat, art), m_art(art) {}
    const T_ALU_FlgVarianteArt& Art() const { return m_art; }
    void RegisterEvents() override;

    void OnListviewDblClickedRahmen(T_Event& e);
    void OnListviewDblClickedEinleger(T_Event& e);
    // The lists show their own menus; the event goes no further.
    void OnEventContextMenuRahmen(T_Event& e) { e.SetProcessed(); }
    void OnEventContextMenuEinleger(T_Event& e) { e.SetProcessed(); }
    PX_VARIANTE_ZWEITE(GibIndexForSelektItem_Einleger, FokusOnEinlegerListe, ListeFuellen_Einleger, Einleger_Leersetzen, Einleger_Overtake)
    void Rahmen_Overtake() override;

protected:
    T_ListItemList RahmenZeilen(Var& v) override;
    T_ListItemList ZweiteZeilen(Var& v) override;

private:
    const T_ALU_FlgVarianteArt& m_art;
};

class T_Pac_Ctrl_ALU_SerFluegelSysVariante : public T_ALU_VarianteDialogCtrl<T_ALU_FlgModel, T_Uc_ALU_SerFluegelrahmen, T_Pac_View_ALU_SerFluegelSysVariante> {
    PX_CLASS(T_Pac_Ctrl_ALU_SerFluegelSysVariante)
public:
    T_Pac_Ctrl_ALU_SerFluegelSysVariante(T_Uc_ALU_SerFluegelrahmen* uc, T_ALU_FlgModel* m, T_Pac_View_ALU_SerFluegelSysVariante* v, T_Pac_Basis* pac)
        : T_ALU_VarianteDialogCtrl(uc, m, v, pac, v->Art()) {}
    void RahmenLage_Bearbeiten(bool = false) { Lage(true); }
    void Einleger_Bearbeiten(bool = false) { Lage(false); }
    bool Uebernehmen_Rahmen() override;
    PX_VARIANTE_ZWEITE_CTRL(Einleger_Bearbeiten, Einleger_LeerSetzen, Uebernehmen_Einleger, Einleger_Leersetzen)

protected:
    void RahmenBearbeiten() override { RahmenLage_Bearbeiten(); }
    bool SpeichereVariante(int index) override { return m_modell->UpdateFlgVariante(index); }
    // The edge dialog of one frame-insert position (the fixed-glazing editor has its own).
    virtual bool EinlegerDialog(T_PacRunMode* laufart);
    // The dialog of one sash position (the compound-sash editor has its own).
    virtual bool RahmenDialog(T_PacRunMode* laufart);

private:
    void Lage(bool rahmen);
};

// ---- the take-over source: one position of the variant in work (sash or frame-insert)

PX_NAMED_FIRST(PX_NAMED_DIALOG, T_Pac_ALU_FlgsysRahmenOver, T_Uc_ALU_SerFluegelrahmen, T_Pac_View_ALU_FlgsysRahmenOver, T_Pac_Ctrl_ALU_FlgsysRahmenOver, 0);

// The sash positions (rahmen), or the frame-insert positions with their own frame profile; the
// user data keys by the list.
T_ALU_QuellePositionArt ALU_FlgQuelleArt(T_ALU_FlgModel* m, bool rahmen);
class T_Pac_View_ALU_FlgsysRahmenOver : public T_ALU_QuellePositionViewOf<T_ALU_FlgModel, &ALU_FlgQuelleArt> {
    PX_CLASS(T_Pac_View_ALU_FlgsysRahmenOver)
public:
    using T_ALU_QuellePositionViewOf::T_ALU_QuellePositionViewOf;
    // A double click only selects: the dialog is confirmed by its own button, so no command of
    // the dialogs beneath it runs from here.
    void RegisterEvents() override {}
    void ListeFuellen_Einleger() { Refresh(); }
    void LoadUserData_Rahmen() { LoadUserData(); }
    void SaveUserData_Rahmen() { SaveUserData(); }
    void LoadUserData_Pfosten() { LoadUserData(); }
    void SaveUserData_PfostenRahmen() { SaveUserData(); }
};

PX_NAMED(T_Pac_Ctrl_ALU_FlgsysRahmenOver, T_ALU_QuellePositionCtrl<T_ALU_FlgModel, T_Uc_ALU_SerFluegelrahmen>);

// ---- positions and inserts: one dialog for a sash position and a frame-insert position, one
// for a sash insert and a frame-insert row; what tells the twins apart is the kind.

namespace ALU_FlgPosition {
// Verbund: a compound sash's position, with its outer sash profile, connections and edge value.
enum Art { Fluegel, Rahmen, Verbund };
// The rows of a position's insert list in one form: a sash position's inserts or a
// frame-insert position's rows.
struct Zeile {
    T_ID profil;
    bool aktiv = true;
    int seite = 0, fluegel = 0;
    T_LStringW lu, ro;
};
// The profile chooser's filter code of a position (0 top, 1 bottom, 2 left, 3 right): of the
// position's own profile, or of its inserts; 1, the general code, for any other position.
int ProfilFilter(Art art, bool einleger, int position);
}  // namespace ALU_FlgPosition

class T_ALU_FlgLageView : public T_ALU_ZeilenDialogView<T_ALU_FlgModel> {
    PX_CLASS(T_ALU_FlgLageView)
public:
    enum { ID_PROFIL = 12, ID_PROFILBEZ = 13, ID_BREITE = 14, ID_LU = 18, ID_RO = 19, ID_PROFIL_AUSSEN = 22, ID_PROFILBEZ_AUSSEN = 23,
           ID_BREITE_AUSSEN = 24, ID_LU_AUSSEN = 29, ID_RO_AUSSEN = 30, ID_RANDWERT = 32 };
    T_ALU_FlgLageView(T_Pac_Basis* pac, M* model, T_WidgetContainer* base, ALU_FlgPosition::Art art);
    PX_HOOKS(Create, RegisterEvents, InitEnumData, Refresh, LoadUserData, SaveUserData, UpdateCommand)
    void SetPacWidgetAccessState(int) override {}

    ALU_FlgPosition::Art Art() const { return m_art; }
    T_Velmar_FlgRahmenLage* GetAlu_RahmenLage() const { return m_lage; }
    T_Velmar_RahmenEinleger* GetAlu_RahmenEinleger() const { return m_einleger; }
    // A compound sash's outer sash and edge value.
    const T_ID& GibProfilIDAussen() const { return m_profilAussen; }
    void SetzeProfil_Aussen(const T_LStringW& kurzbez, const T_LStringW& bez, const T_ID& id);
    void SetzeTextChooseButtonEvkvbLU_Aussen(const T_LStringW& text);
    void SetzeTextChooseButtonEvkvbRO_Aussen(const T_LStringW& text);
    // The edge value as typed: false when it is no number or below 0.
    bool GibRandwert(double& wert) const;
    void ListeFuellen();
    bool UpdateCheckModelData();
    // The insert list, whichever the position holds.
    int Anzahl() const;
    ALU_FlgPosition::Zeile ZeileAt(int i) const;
    void Dupliziere(int i);
    void Entferne(int i);
    bool Verschiebe(int& i, bool up);
    // The position whole, for the snapshot.
    void Sichere(T_Archive& a) const;
    void Lade(T_Archive& a);

private:
    ALU_FlgPosition::Art m_art;
    T_Velmar_FlgRahmenLage* m_lage = nullptr;
    T_Velmar_RahmenEinleger* m_einleger = nullptr;
    T_ID m_profilAussen;
};

class T_ALU_FlgLageCtrl : public T_ALU_ProfilDialogCtrl<T_ALU_FlgModel, T_Uc_ALU_SerFluegelrahmen, T_ALU_FlgLageView> {
    PX_CLASS(T_ALU_FlgLageCtrl)
public:
    T_ALU_FlgLageCtrl(T_Uc_ALU_SerFluegelrahmen* uc, T_ALU_FlgModel* m, T_ALU_FlgLageView* v, T_Pac_Basis* pac);
    bool PreDispatchCommand(int) override { return true; }
    PX_HOOKS(DispatchCommand, ValidateData, RejectData)
    void Einleger_Anlegen(bool = false);
    void Einleger_Bearbeiten(bool = false);
    void Einleger_Duplizieren(bool = false);
    void Einleger_Loeschen(bool = false);
    bool MoveElement(bool up, bool& moved);
    bool HoleEckverbindung(T_LStringW& code) override;
    void OnButtonSelectProfile();
    // A compound sash's outer sash: its profile by the outer filter, its connections by that
    // profile (an outer connection belongs to the outer profile).
    void OnButtonSelectProfile_Aussen();
    void OnButtonSelectEckvbLU_Aussen();
    void OnButtonSelectEckvbRO_Aussen();
    bool HoleEckverbindung(const T_ID& profil, T_LStringW& code);

protected:
    // The dialog of one frame-insert row (the fixed-glazing editor has its own).
    virtual bool ZeilenDialog(T_PacRunMode* laufart);

private:
    bool Einfuegen(int index);
    T_ALU_ZeilenListe Zeilen();
    T_Archive m_snapshot;
};

// The sash position dialog (profile, inner corner connections, sash inserts).
PX_NAMED_SHARED_DIALOG(T_Pac_ALU_FluegelSysLageRahmen, T_Uc_ALU_SerFluegelrahmen, T_Pac_View_ALU_FluegelSysLageRahmen, T_ALU_FlgLageView, T_Pac_Ctrl_ALU_FluegelSysLageRahmen, T_ALU_FlgLageCtrl, ALU_FlgPosition::Fluegel);

// The frame-insert position dialog (frame profile and insert rows).
PX_NAMED_SHARED_DIALOG(T_Pac_ALU_FluegelSysLageEinleger, T_Uc_ALU_SerFluegelrahmen, T_Pac_View_ALU_FluegelSysLageEinleger, T_ALU_FlgLageView, T_Pac_Ctrl_ALU_FluegelSysLageEinleger, T_ALU_FlgLageCtrl, ALU_FlgPosition::Rahmen);

// One insert: a sash position's insert or a frame-insert position's row. It edits the row in its
// widgets and writes it into the list on confirmation (a new one is appended then).
class T_ALU_FlgEinlegerView : public T_ALU_ProfilDialogViewOf<T_ALU_FlgModel> {
    PX_CLASS(T_ALU_FlgEinlegerView)
public:
    enum { ID_PROFIL = 2, ID_PROFILBEZ = 4, ID_BREITE = 6, ID_AKTIV = 9, ID_LABEL = 10, ID_SEITE = 11, ID_LU = 13, ID_RO = 15, ID_SEITE2 = 16 };
    T_ALU_FlgEinlegerView(T_Pac_Basis* pac, M* model, T_WidgetContainer* base, ALU_FlgPosition::Art art);
    PX_HOOKS(Create, RegisterEvents, InitEnumData, Refresh, LoadUserData, SaveUserData)
    void SetPacWidgetAccessState(int) override {}
    // The dialog's values into the insert (a new one is appended to the position's list).
    bool UpdateCheckModelData();
    // The position's index 0..3 (the profile filter).
    int Position() const;

private:
    bool Verbund() const;
    ALU_FlgPosition::Art m_art;
    T_Velmar_FlgRahmenLage* m_lage = nullptr;
    T_Velmar_RahmenEinleger* m_einleger = nullptr;
    int m_index = -1;
};

class T_ALU_FlgEinlegerCtrl : public T_ALU_ProfilDialogCtrl<T_ALU_FlgModel, T_Uc_ALU_SerFluegelrahmen, T_ALU_FlgEinlegerView> {
    PX_CLASS(T_ALU_FlgEinlegerCtrl)
public:
    using T_ALU_ProfilDialogCtrl::T_ALU_ProfilDialogCtrl;
    void DispatchCommand(int, bool& handled, bool) override { handled = false; }
    bool HoleEckverbindung(T_LStringW& code) override;
    void OnButtonSelectProfile();
};

// The sash insert dialog.
PX_NAMED_SHARED_DIALOG(T_Pac_ALU_FlgSysEinleger, T_Uc_ALU_SerFluegelrahmen, T_Pac_View_ALU_FlgSysEinleger, T_ALU_FlgEinlegerView, T_Pac_Ctrl_ALU_FlgSysEinleger, T_ALU_FlgEinlegerCtrl, ALU_FlgPosition::Fluegel);

// The frame insert dialog: one row of a frame-insert position.
PX_NAMED_SHARED_DIALOG(T_Pac_ALU_FlgSysBlendrEinleger, T_Uc_ALU_SerFluegelrahmen, T_Pac_View_ALU_FlgSysBlendrEinleger, T_ALU_FlgEinlegerView, T_Pac_Ctrl_ALU_FlgSysBlendrEinleger, T_ALU_FlgEinlegerCtrl, ALU_FlgPosition::Rahmen);

// ---- create and save as

// A new sash-type system of a profile group and series, on a model of its own.
class T_Pac_ALU_SerFlgSysAnlegen : public T_ALU_RecordDialog<T_Uc_ALU_SerFluegelrahmen, T_ALU_FlgModel> {
    PX_CLASS(T_Pac_ALU_SerFlgSysAnlegen)
public:
    enum { ID_KURZBEZ = 3, ID_BEZ = 5, ID_AKTIV = 6, ID_ONLINE = 8, ID_MINBREITE = 10, ID_MINHOEHE = 11, ID_OEFFNUNG = 13, ID_WINKEL = 16,
           ID_MAXFLAECHE = 18, ID_MAXBREITE = 20, ID_MAXHOEHE = 22 };
    T_Pac_ALU_SerFlgSysAnlegen(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& profilgruppe, const T_ID& serie,
                               int kennung = ALU_FLGSYS_FLUEGEL);
    T_LStringW GebeKurzbezeichnung() const { return m_modell ? m_modell->GetKurzbezeichnung_Allg() : T_LStringW(); }
    // The new system's key; null until it is inserted.
    T_ID GebeKid() const { return m_modell ? m_modell->GibIDSerFlg() : T_ID(); }
    // The number validators of the dialog's fields: a positive number, and a length of any size.
    static void SetDoubleValidator(T_Edit* edit);
    static void SetValidator(T_Edit* edit);
};
using T_Pac_View_ALU_SerFlgSysAnlegen = T_ALU_RecordView<T_ALU_FlgModel>;
using T_Pac_Ctrl_ALU_SerFlgSysAnlegen = T_ALU_RecordCtrl<T_ALU_FlgModel>;

// The system the use case names, with everything it owns, under a new short name of its kind, as
// one job. A failed copy is shown and keeps the dialog open; the name it gives is empty then.
PX_NAMED(T_Pac_View_ALU_FlgrahmenSysSaveAS, T_ALU_SaveAsView);
PX_NAMED(T_Pac_Ctrl_ALU_FlgrahmenSysSaveAS, T_ALU_SaveAsCtrl);
class T_Pac_ALU_FlgrahmenSysSaveAS : public T_Pac_Basis {
    PX_CLASS(T_Pac_ALU_FlgrahmenSysSaveAS)
public:
    T_Pac_ALU_FlgrahmenSysSaveAS(T_PacRunMode* runMode, T_Pac_Basis* parent);
    ~T_Pac_ALU_FlgrahmenSysSaveAS() override;
    // The kind's own: the geometry key and the kind the name is checked in and copied as (0: the
    // kind the use case names).
    struct Art {
        const wchar_t* geometrie;
        int kennung;
    };
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&) override { return nullptr; }
    bool Stop() override { return true; }
    T_LStringW GibKurzbezeichnung() const;
    T_Pac_View_ALU_FlgrahmenSysSaveAS* GetView() const;

protected:
    struct Fuer {};
    T_Pac_ALU_FlgrahmenSysSaveAS(T_PacRunMode* runMode, T_Pac_Basis* parent, Fuer) : T_Pac_Basis(runMode, parent) {}
    // The private model and its view and controller; false without the use case.
    template <class V, class C> bool Installiere(const Art& art) {
        T_Uc_ALU_SerFluegelrahmen* uc = ALU_Fluegelrahmen::UseCase();
        if (!uc) return false;
        m_modell = std::make_unique<T_ALU_FlgModel>(this, uc);
        m_art = SaveAsArt(m_modell.get(), art);
        auto* view = new V(this, m_modell.get(), GetBaseWidgetForMyView(this), m_art);
        if (InstallViewAndCtrl(view, new C(uc, m_modell.get(), view, this, m_art))) return true;
        m_view.reset();
        m_ctrl.reset();
        return false;
    }
    static T_ALU_SaveAsArt SaveAsArt(T_ALU_FlgModel* m, const Art& art);

private:
    std::unique_ptr<T_ALU_FlgModel> m_modell;
    T_ALU_SaveAsArt m_art;
};

T_Pac_Basis* ALU_CreateFluegelrahmenSystem(T_PacRunMode* runMode, T_Pac_Basis* parent);
T_Pac_Basis* ALU_CreateFlgrahmenSysDetail(T_PacRunMode* runMode, T_Pac_Basis* parent);

// ======== fixed-glazing systems: the sash-type parts with the kind 3 and its own rows

PX_NAMED_SYSTEM_EDITOR(T_Pac_ALU_FibrahmenSystem, T_Pac_View_ALU_FibrahmenSystem, T_Pac_Ctrl_ALU_FibrahmenSystem, ALU_Fluegelrahmen);

PX_NAMED(T_Pac_Ctrl_ALU_FibrahmenSysDetail, T_ALU_FlgExplorerCtrl);
PX_NAMED_SYSTEM_EXPLORER(T_Pac_ALU_FibrahmenSysDetail, T_Pac_View_ALU_FibrahmenSysDetail, T_Pac_Ctrl_ALU_FibrahmenSysDetail, ALU_Fluegelrahmen);

// The general tab.
PX_NAMED_SHARED_TAB(T_Pac_ALU_SerFibSysBearbeiten, T_Uc_ALU_SerFluegelrahmen, T_Pac_View_ALU_SerFibSysBearbeiten, T_Pac_View_ALU_SerFlgSysBearbeiten, T_Pac_Ctrl_ALU_SerFibSysBearbeiten, T_Pac_Ctrl_ALU_SerFlgSysBearbeiten, T_ALU_FlgAllgArt::Festverglasung());

// The variant dialog: one list, the four edges with their frame inserts.
class T_Pac_View_ALU_SerFibSysVariante : public T_Pac_View_ALU_SerFluegelSysVariante {
    PX_CLASS(T_Pac_View_ALU_SerFibSysVariante)
public:
    enum { ID_KURZBEZ = 12, ID_KANTEN = 14 };
    T_Pac_View_ALU_SerFibSysVariante(T_Pac_Basis* pac, M* model, T_WidgetContainer* base, bool duplikat)
        : T_Pac_View_ALU_SerFluegelSysVariante(pac, model, base, duplikat, T_ALU_FlgVarianteArt::Festverglasung()) {}
};
class T_Pac_Ctrl_ALU_SerFibSysVariante : public T_Pac_Ctrl_ALU_SerFluegelSysVariante {
    PX_CLASS(T_Pac_Ctrl_ALU_SerFibSysVariante)
public:
    using T_Pac_Ctrl_ALU_SerFluegelSysVariante::T_Pac_Ctrl_ALU_SerFluegelSysVariante;

protected:
    bool EinlegerDialog(T_PacRunMode* laufart) override;
};
PX_NAMED_DIALOG(T_Pac_ALU_SerFibSysVariante, T_Uc_ALU_SerFluegelrahmen, T_Pac_View_ALU_SerFibSysVariante, T_Pac_Ctrl_ALU_SerFibSysVariante, 0);

// The edge insert dialog: an edge's profile, connections and its frame inserts.
PX_NAMED_VIEW(T_Pac_View_ALU_FibSysLageEinleger, T_ALU_FlgLageView, ALU_FlgPosition::Rahmen);
class T_Pac_Ctrl_ALU_FibSysLageEinleger : public T_ALU_FlgLageCtrl {
    PX_CLASS(T_Pac_Ctrl_ALU_FibSysLageEinleger)
public:
    using T_ALU_FlgLageCtrl::T_ALU_FlgLageCtrl;

protected:
    bool ZeilenDialog(T_PacRunMode* laufart) override;
};
PX_NAMED_AGENT(T_Pac_ALU_FibSysLageEinleger, T_Uc_ALU_SerFluegelrahmen, T_Pac_View_ALU_FibSysLageEinleger, T_Pac_Ctrl_ALU_FibSysLageEinleger, 0);

// The frame insert dialog: one insert of an edge.
PX_NAMED_SHARED_DIALOG(T_Pac_ALU_FibSysBlendrEinleger, T_Uc_ALU_SerFluegelrahmen, T_Pac_View_ALU_FibSysBlendrEinleger, T_ALU_FlgEinlegerView, T_Pac_Ctrl_ALU_FibSysBlendrEinleger, T_ALU_FlgEinlegerCtrl, ALU_FlgPosition::Rahmen);

// Create and save as.
class T_Pac_ALU_SerFibSysAnlegen : public T_Pac_ALU_SerFlgSysAnlegen {
    PX_CLASS(T_Pac_ALU_SerFibSysAnlegen)
public:
    T_Pac_ALU_SerFibSysAnlegen(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& profilgruppe, const T_ID& serie)
        : T_Pac_ALU_SerFlgSysAnlegen(runMode, parent, profilgruppe, serie, ALU_FLGSYS_FESTVERGLASUNG) {}
};
using T_Pac_View_ALU_SerFibSysAnlegen = T_ALU_RecordView<T_ALU_FlgModel>;
using T_Pac_Ctrl_ALU_SerFibSysAnlegen = T_ALU_RecordCtrl<T_ALU_FlgModel>;

PX_NAMED(T_Pac_View_ALU_FibrahmenSysSaveAS, T_ALU_SaveAsView);
PX_NAMED(T_Pac_Ctrl_ALU_FibrahmenSysSaveAS, T_ALU_SaveAsCtrl);
class T_Pac_ALU_FibrahmenSysSaveAS : public T_Pac_ALU_FlgrahmenSysSaveAS {
    PX_CLASS(T_Pac_ALU_FibrahmenSysSaveAS)
public:
    T_Pac_ALU_FibrahmenSysSaveAS(T_PacRunMode* runMode, T_Pac_Basis* parent);
};

T_Pac_Basis* ALU_CreateFibrahmenSystem(T_PacRunMode* runMode, T_Pac_Basis* parent);
T_Pac_Basis* ALU_CreateFibrahmenSysDetail(T_PacRunMode* runMode, T_Pac_Basis* parent);
