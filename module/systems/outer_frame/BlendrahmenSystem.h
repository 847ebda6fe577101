#pragma once
#include "module/connectors/EckVbChooser.h"
#include "platform/business/common/ElementDialog.h"
#include "platform/business/systems/SerBlendrahmenSystem.h"
#include "platform/kit/Named.h"
#include "platform/kit/QuellePosition.h"
#include "module/systems/PositionDialog.h"
#include "platform/kit/VarianteDialog.h"
#include "platform/kit/VariantenSeite.h"
#include "platform/kit/ZeilenListe.h"
#include "platform/kit/SystemEditor.h"
#include "platform/settings/PageBindings.h"

// Where the editor's later tabs and the create and save-as dialogs plug in (built elsewhere):
// null keeps a tab away and a command disabled.
namespace ALU_Blendrahmen {
using Erzeuger = T_Pac_Basis* (*)(T_PacRunMode*, T_Pac_Basis*);
struct Erweiterungen {
    Erzeuger zulProfile = nullptr, zulKopp = nullptr, zulRolladen = nullptr, zulFlgsys = nullptr, zusatzprofile = nullptr;
    // The create dialog (run mode, parent, group, series) and the save-as dialog: the new short
    // name, empty when cancelled or failed.
    T_LStringW (*anlegen)(T_PacRunMode*, T_Pac_Basis*, const T_ID&, const T_ID&) = nullptr;
    T_LStringW (*speichernUnter)(T_PacRunMode*, T_Pac_Basis*) = nullptr;
};
Erweiterungen& Plug();
T_Pac_Model_ALU_SerBlendrahmenSystem* Modell();
T_Uc_ALU_SerBlendrahmenSystem* UseCase();
}  // namespace ALU_Blendrahmen

// The outer-frame system editor: header and tabs over the shared frame-system model.
PX_NAMED_SYSTEM_EDITOR(T_Pac_ALU_BlendrahmenSystem, T_Pac_View_ALU_BlendrahmenSystem, T_Pac_Ctrl_ALU_BlendrahmenSystem, ALU_Blendrahmen);

// The explorer list of the series' outer-frame systems beside the editor.
PX_NAMED_EXPLORER_CTRL(T_Pac_Ctrl_ALU_BlendrahmenSysDetail, NeuSerBlendrahmenAnlegen, SerBlendrahmenBearbeiten, SerBlendrahmenLoeschen);
PX_NAMED_SYSTEM_EXPLORER(T_Pac_ALU_BlendrahmenSysDetail, T_Pac_View_ALU_BlendrahmenSysDetail, T_Pac_Ctrl_ALU_BlendrahmenSysDetail, ALU_Blendrahmen);

// ---- the general tab with the frame-variant list

PX_NAMED_FIRST(PX_NAMED_TAB, T_Pac_ALU_SerBlendrSysBearbeiten, T_Uc_ALU_SerBlendrahmenSystem, T_Pac_View_ALU_SerBlendrSysBearbeiten, T_Pac_Ctrl_ALU_SerBlendrSysBearbeiten, ALU_Agent::Menue | ALU_Agent::StopLeer);

class T_Pac_View_ALU_SerBlendrSysBearbeiten : public T_ALU_VariantenTabView<T_Pac_Model_ALU_SerBlendrahmenSystem> {
    PX_CLASS(T_Pac_View_ALU_SerBlendrSysBearbeiten)
public:
    enum { ID_KURZBEZ = 3, ID_BEZEICHNUNG = 5, ID_VARIANTEN = 14, ID_AKTIV = 15, ID_ONLINE = 19, ID_MINBREITE = 21,
           ID_MINHOEHE = 23, ID_STDVERWENDUNG = 25, ID_GEHRUNGFALZ = 27, ID_MEHRLAEUFIG = 28, ID_LAUFSPUREN = 31,
           ID_ZUSPROFVERWENDUNG = 33, ID_MINWINKEL = 36 };
    T_Pac_View_ALU_SerBlendrSysBearbeiten(T_Pac_Basis* pac, M* model, T_WidgetContainer* base);
    PX_HOOKS(RegisterEvents, UpdateModelData, SetPacWidgetAccessState, Update)
    void OnRahmenmehrlaeufig();

protected:
    void LadeAllgemein() override { m_modell->LadeSerBldAllg(); }
    bool Hat(const Variante& v) const override { return v.HatRahmenprofile(); }

private:
    void LaufspurenZugang();
};

class T_Pac_Ctrl_ALU_SerBlendrSysBearbeiten
    : public T_ALU_VariantenTabCtrl<T_Pac_Model_ALU_SerBlendrahmenSystem, T_Uc_ALU_SerBlendrahmenSystem> {
    PX_CLASS(T_Pac_Ctrl_ALU_SerBlendrSysBearbeiten)
public:
    using T_ALU_VariantenTabCtrl::T_ALU_VariantenTabCtrl;

protected:
    bool Speichere() override { return m_modell->UpdateSerBldAllg(); }
    bool VarianteDialog(T_PacRunMode* laufart, bool duplikat) override;
    // A multi-track frame runs on one track at least (0 is what a system that never set its
    // tracks holds, which the edit shows and takes).
    bool ValidateData() override;
};

// ---- the frame-variant dialog and its take-over source

PX_NAMED_FIRST(PX_NAMED_DIALOG, T_Pac_ALU_SerBlendrSysVariante, T_Uc_ALU_SerBlendrahmenSystem, T_Pac_View_ALU_SerBlendrSysVariante, T_Pac_Ctrl_ALU_SerBlendrSysVariante, 0);

class T_Pac_View_ALU_SerBlendrSysVariante : public T_ALU_VarianteDialogView<T_Pac_Model_ALU_SerBlendrahmenSystem> {
    PX_CLASS(T_Pac_View_ALU_SerBlendrSysVariante)
public:
    enum { ID_KURZBEZ = 14, ID_BEZEICHNUNG = 2, ID_DRUCKTEXT = 4, ID_RAHMEN = 17, ID_PFOSTEN = 12 };
    static const T_ALU_VarianteDialogArt& Art();
    T_Pac_View_ALU_SerBlendrSysVariante(T_Pac_Basis* pac, M* model, T_WidgetContainer* base, bool duplikat)
        : T_ALU_VarianteDialogView(pac, model, base, duplikat, Art()) {}
    void LoadUserData() override;

    PX_VARIANTE_ZWEITE(GibIndexForSelektItem_PfoRiegel, FokusOnPfostenListe, ListeFuellen_Pfosten, Pfosten_Leersetzen, PfostenRiegel_Overtake)
    void Rahmen_Overtake() override;

protected:
    T_ListItemList RahmenZeilen(Var& v) override;
    T_ListItemList ZweiteZeilen(Var& v) override;
};

class T_Pac_Ctrl_ALU_SerBlendrSysVariante
    : public T_ALU_VarianteDialogCtrl<T_Pac_Model_ALU_SerBlendrahmenSystem, T_Uc_ALU_SerBlendrahmenSystem, T_Pac_View_ALU_SerBlendrSysVariante> {
    PX_CLASS(T_Pac_Ctrl_ALU_SerBlendrSysVariante)
public:
    T_Pac_Ctrl_ALU_SerBlendrSysVariante(T_Uc_ALU_SerBlendrahmenSystem* uc, T_Pac_Model_ALU_SerBlendrahmenSystem* m,
                                        T_Pac_View_ALU_SerBlendrSysVariante* v, T_Pac_Basis* pac)
        : T_ALU_VarianteDialogCtrl(uc, m, v, pac, T_Pac_View_ALU_SerBlendrSysVariante::Art()) {}
    void RahmenLage_Bearbeiten();
    bool Uebernehmen_Rahmen() override;
    void PfostenRiegelLage_Bearbeiten();
    PX_VARIANTE_ZWEITE_CTRL(PfostenRiegelLage_Bearbeiten, PfostenLage_LeerSetzen, Uebernehmen_Pfosten, Pfosten_Leersetzen)

protected:
    void RahmenBearbeiten() override { RahmenLage_Bearbeiten(); }
    bool SpeichereVariante(int index) override { return m_modell->UpdateRahmenVariante(index); }
};

PX_NAMED_FIRST(PX_NAMED_DIALOG, T_Pac_ALU_BldsysRahmenOver, T_Uc_ALU_SerBlendrahmenSystem, T_Pac_View_ALU_BldsysRahmenOver, T_Pac_Ctrl_ALU_BldsysRahmenOver, 0);

// The source's lists: the edges (rahmen) or the mullions and transoms of the variant in work.
T_ALU_QuellePositionArt ALU_BldQuelleArt(T_Pac_Model_ALU_SerBlendrahmenSystem* m, bool rahmen);
class T_Pac_View_ALU_BldsysRahmenOver : public T_ALU_QuellePositionViewOf<T_Pac_Model_ALU_SerBlendrahmenSystem, &ALU_BldQuelleArt> {
    PX_CLASS(T_Pac_View_ALU_BldsysRahmenOver)
public:
    using T_ALU_QuellePositionViewOf::T_ALU_QuellePositionViewOf;
    void ListeFuellen_Pfosten() { Refresh(); }
};

PX_NAMED(T_Pac_Ctrl_ALU_BldsysRahmenOver, T_ALU_QuellePositionCtrl<T_Pac_Model_ALU_SerBlendrahmenSystem, T_Uc_ALU_SerBlendrahmenSystem>);

// ---- edge, mullion and transom, doubling; the corner-connection chooser

// Rows of the edge and position lists, shared by the variant dialog and the take-over source.
namespace ALU_RahmenZeilen {
T_ListItemList Kanten(T_Pac_Model_ALU_SerBlendrahmenSystem& m, const T_Velmar_RahmenVariante& v);
T_ListItemList Pfosten(T_Pac_Model_ALU_SerBlendrahmenSystem& m, const T_Velmar_RahmenVariante& v);
std::vector<T_ListView::Column> KantenSpalten();
std::vector<T_ListView::Column> PfostenSpalten();
}  // namespace ALU_RahmenZeilen

// The three dialogs' view and controller over the outer-frame model.
using T_ALU_BldDialogView = T_ALU_ProfilDialogViewOf<T_Pac_Model_ALU_SerBlendrahmenSystem>;
template <class V> using T_ALU_BldDialogCtrl = T_ALU_ProfilDialogCtrl<T_Pac_Model_ALU_SerBlendrahmenSystem, T_Uc_ALU_SerBlendrahmenSystem, V>;

PX_NAMED_FIRST(PX_NAMED_AGENT, T_Pac_ALU_BlendrSysLageRahmen, T_Uc_ALU_SerBlendrahmenSystem, T_Pac_View_ALU_BlendrSysLageRahmen, T_Pac_Ctrl_ALU_BlendrSysLageRahmen, 0);

class T_Pac_View_ALU_BlendrSysLageRahmen : public T_ALU_ZeilenDialogView<T_Pac_Model_ALU_SerBlendrahmenSystem> {
    PX_CLASS(T_Pac_View_ALU_BlendrSysLageRahmen)
public:
    enum { ID_PROFIL = 12, ID_PROFILBEZ = 13, ID_BREITE = 14, ID_LU = 18, ID_RO = 19, ID_WAAGRECHT = 22 };
    T_Pac_View_ALU_BlendrSysLageRahmen(T_Pac_Basis* pac, M* model, T_WidgetContainer* base);
    PX_HOOKS(Create, RegisterEvents, Refresh, LoadUserData, SaveUserData, UpdateCommand)
    T_Velmar_RahmenLage* GetAlu_RahmenLage() const { return m_lage; }
    void ListeFuellen();
    void UpdateCheckModelData();

private:
    T_Velmar_RahmenLage* m_lage = nullptr;
};

class T_Pac_Ctrl_ALU_BlendrSysLageRahmen : public T_ALU_BldDialogCtrl<T_Pac_View_ALU_BlendrSysLageRahmen> {
    PX_CLASS(T_Pac_Ctrl_ALU_BlendrSysLageRahmen)
public:
    T_Pac_Ctrl_ALU_BlendrSysLageRahmen(T_Uc_ALU_SerBlendrahmenSystem* uc, T_Pac_Model_ALU_SerBlendrahmenSystem* m,
                                       T_Pac_View_ALU_BlendrSysLageRahmen* v, T_Pac_Basis* pac);
    bool PreDispatchCommand(int) override { return true; }
    PX_HOOKS(DispatchCommand, RejectData)
    void Aufdopplung_Anlegen();
    void Aufdopplung_Bearbeiten();
    void Aufdopplung_Duplizieren();
    void Aufdopplung_Loeschen();
    bool MoveElement(bool up);
    bool HoleEckverbindung(T_LStringW& code) override;
    void OnButtonSelectProfile();

private:
    T_ALU_ZeilenListe Zeilen();
    T_Archive m_snapshot;
};

PX_NAMED_FIRST(PX_NAMED_AGENT, T_Pac_ALU_BlendrSysLagePfoRieg, T_Uc_ALU_SerBlendrahmenSystem, T_Pac_View_ALU_BlendrSysLagePfoRieg, T_Pac_Ctrl_ALU_BlendrSysLagePfoRieg, 0);

class T_Pac_View_ALU_BlendrSysLagePfoRieg : public T_ALU_BldDialogView {
    PX_CLASS(T_Pac_View_ALU_BlendrSysLagePfoRieg)
public:
    enum { ID_PROFIL = 4, ID_PROFILBEZ = 5, ID_BREITE = 6, ID_LABEL_PB = 8, ID_LABEL_PR = 20, ID_LABEL_PK = 21 };
    static constexpr int kKnoepfe[12] = {9, 10, 11, 12, 22, 23, 24, 25, 26, 27, 28, 29};
    T_Pac_View_ALU_BlendrSysLagePfoRieg(T_Pac_Basis* pac, M* model, T_WidgetContainer* base);
    PX_HOOKS(Create, RegisterEvents, Refresh, LoadUserData, SaveUserData)
    void SetzeVerbindung(int slot, const T_LStringW& code) { SetzeTextChooseButtonEckvb(slot, code); }
    void SetzeTextChooseButtonEckvb(int slot, const T_LStringW& code);
    void UpdateCheckModelData();
    T_Velmar_PfostenRiegel* GetRecord() const { return m_lage; }

private:
    T_Velmar_PfostenRiegel* m_lage = nullptr;
};

class T_Pac_Ctrl_ALU_BlendrSysLagePfoRieg : public T_ALU_BldDialogCtrl<T_Pac_View_ALU_BlendrSysLagePfoRieg> {
    PX_CLASS(T_Pac_Ctrl_ALU_BlendrSysLagePfoRieg)
public:
    using T_ALU_ProfilDialogCtrl::T_ALU_ProfilDialogCtrl;
    void OnButtonSelectProfile();
    void OnButtonSelectVerbindung(int slot);
    // One handler per connection button, slot 0 to 11.
    PX_SLOTS(OnButtonSelectVerbindung, OnEckvbLU0, OnEckvbLU1, OnEckvbLU2, OnEckvbLU3, OnEckvbLU4, OnEckvbLU5, OnEckvbLU6, OnEckvbLU7, OnEckvbLU8, OnEckvbLU9, OnEckvbLU10, OnEckvbLU11)
};

PX_NAMED_FIRST(PX_NAMED_AGENT, T_Pac_ALU_BlendrSysAufdopplung, T_Uc_ALU_SerBlendrahmenSystem, T_Pac_View_ALU_BlendrSysAufdopplung, T_Pac_Ctrl_ALU_BlendrSysAufdopplung, 0);

class T_Pac_View_ALU_BlendrSysAufdopplung : public T_ALU_BldDialogView {
    PX_CLASS(T_Pac_View_ALU_BlendrSysAufdopplung)
public:
    enum { ID_PROFIL = 2, ID_PROFILBEZ = 4, ID_BREITE = 6, ID_AKTIV = 9, ID_MONTAGE = 11, ID_LU = 13, ID_RO = 15 };
    T_Pac_View_ALU_BlendrSysAufdopplung(T_Pac_Basis* pac, M* model, T_WidgetContainer* base);
    PX_HOOKS(Create, RegisterEvents, InitEnumData, Refresh, LoadUserData, SaveUserData)
    // The dialog's values into the doubling (a new one is appended to the edge's list).
    void UpdateCheckModelData();
};

class T_Pac_Ctrl_ALU_BlendrSysAufdopplung : public T_ALU_BldDialogCtrl<T_Pac_View_ALU_BlendrSysAufdopplung> {
    PX_CLASS(T_Pac_Ctrl_ALU_BlendrSysAufdopplung)
public:
    using T_ALU_ProfilDialogCtrl::T_ALU_ProfilDialogCtrl;
    void OnButtonSelectProfile();
    void OnButtonSelectEckvb(bool lu);
};

// Shared by the three dialogs: the profile chooser (filter code) and the corner-connection
// chooser (under construction safety only once a profile is chosen).
namespace ALU_BlendrahmenWahl {
bool WaehleProfil(T_Pac_Basis* parent, int filter, T_LStringW& kurzbez, T_LStringW& bez, T_ID& id);
// code: the code held on entry (the chooser opens on it), the one chosen after; false when
// cancelled or when the code held was confirmed again.
bool WaehleEckverbindung(T_Pac_Basis* parent, const T_ID& profil, int mitProfil, int ohneProfil, T_LStringW& code);
T_LStringW Text(const wchar_t* key);
}  // namespace ALU_BlendrahmenWahl

T_Pac_Basis* ALU_CreateBlendrahmenSystem(T_PacRunMode* runMode, T_Pac_Basis* parent);
T_Pac_Basis* ALU_CreateBlendrahmenSysDetail(T_PacRunMode* runMode, T_Pac_Basis* parent);
