#pragma once
#include "module/formulas/FormelDialogCtrl.h"
#include "platform/settings/PageBindings.h"
#include "platform/settings/UserSettings.h"
#include <memory>

// A field of a glazing-bead or seal formula row as its dialog shows it.
struct T_ALU_EckeFeld {
    enum Art { Text, Laenge, Aktiv, Ecke };
    int widget;
    int feld;  // field index of the row's record
    Art art;
};

// What the glazing-bead and the seal formula dialogs differ in.
struct T_ALU_EckeDialogArt {
    int profilArt;                 // 2 glazing bead, 3 seal
    const wchar_t* panel;
    const wchar_t* layout;         // dialog geometry
    int formelArt;                 // formula kind of the chooser
    const wchar_t* ohneEcke;       // text key shown for no corner; null: empty
    std::vector<T_ALU_EckeFeld> felder;
};

// The formula row of one connection of the open glazing bead or seal: formula (typed or from the
// formula chooser), corner (a profile from the split-bar chooser) and the fields per direction.
// The row is loaded when the dialog opens; confirming writes it, cancelling writes nothing.
class T_ALU_EckeDialogView;
class T_ALU_EckeDialogCtrl;
// Installed by the derived agent with its kind (Installiere(art, verbindung, code, id, index)).
using T_ALU_EckeDialog = T_ALU_Agent<T_Uc_ALU_ProfileAllg, T_ALU_EckeDialogView, T_ALU_EckeDialogCtrl, ALU_Agent::StopLeer | ALU_Agent::Dialog>;

class T_Pac_ALU_DialogFormelnGlasBearbeiten : public T_ALU_EckeDialog {
    PX_CLASS(T_Pac_ALU_DialogFormelnGlasBearbeiten)
public:
    T_Pac_ALU_DialogFormelnGlasBearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_LStringW& verbindung,
                                          const T_LStringW& code, const T_ID& id, const int& index);
};

class T_Pac_ALU_DialogFromelnDichtBearb : public T_ALU_EckeDialog {
    PX_CLASS(T_Pac_ALU_DialogFromelnDichtBearb)
public:
    T_Pac_ALU_DialogFromelnDichtBearb(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_LStringW& verbindung,
                                      const T_LStringW& code, const T_ID& id, const int& index);
};

class T_ALU_EckeDialogView : public T_ALU_ViewBasis {
    PX_CLASS(T_ALU_EckeDialogView)
public:
    enum { ID_VERBINDUNG = 7, ID_CODE = 8, ID_FORMEL = 9, ID_FORMEL_WAEHLEN = 109 };
    T_ALU_EckeDialogView(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model, T_WidgetContainer* base, const T_ALU_EckeDialogArt& art,
                         const T_LStringW& verbindung, const T_LStringW& code, const T_ID& id, int index);
    PX_HOOKS(Create, RegisterEvents, Refresh, UpdateModelData, SetFocusOnPacWidget, SetPacWidgetAccessState)
    void LoadUserData() override { LoadDialogPlacement(m_art.layout); }
    void SaveUserData() override { SaveDialogPlacement(m_art.layout); }
    void SetzeFormel(const T_LStringW& formel);
    void SetzeEcke(const T_LStringW& kurzbez, const T_ID& id);
    // The corner of a glazing bead (cast corner) or of a seal.
    void SetzeGussecke(const T_LStringW& kurzbez, const T_ID& id) { SetzeEcke(kurzbez, id); }
    void SetzeDichtecke(const T_LStringW& kurzbez, const T_ID& id) { SetzeEcke(kurzbez, id); }
    int GetIndexVerbindung() const { return m_index; }
    const T_ALU_EckeDialogArt& GetArt() const { return m_art; }
    // The formula as the field holds it, and whether it differs from the one the row was loaded with.
    T_LStringW GetFormel() const;
    // The corner profile the dialog shows (as read, or chosen since).
    T_ID Ecke() const;
    bool FormelGeaendert() const { return GetFormel() != m_geladeneFormel; }
private:
    T_Pac_Model_ALU_ProfAllg* m_profil;
    const T_ALU_EckeDialogArt& m_art;
    T_LStringW m_verbindung, m_code, m_geladeneFormel;
    T_ID m_id;
    int m_index;
    bool m_geladen = false;
    std::unique_ptr<T_PageBindings<T_Pac_Model_ALU_ProfAllg>> m_bind;
};

class T_ALU_EckeDialogCtrl : public T_ALU_FormelDialogCtrl<T_ALU_EckeDialogView> {
    PX_CLASS(T_ALU_EckeDialogCtrl)
public:
    using T_ALU_FormelDialogCtrl::T_ALU_FormelDialogCtrl;
    bool SaveData() override;
    void OnButtonSelectFormel();
    void OnButtonSelectEcke();
    void OnButtonSelectDichtecke() { OnButtonSelectEcke(); }
};

// Both dialogs are the corner dialog's view and controller; their kind makes them.
using T_Pac_View_ALU_DialogFormelnGlasBearbeiten = T_ALU_EckeDialogView;
using T_Pac_Ctrl_ALU_DialogFormelnGlasBearbeiten = T_ALU_EckeDialogCtrl;
using T_Pac_View_ALU_DialogFromelnDichtBearb = T_ALU_EckeDialogView;
using T_Pac_Ctrl_ALU_DialogFromelnDichtBearb = T_ALU_EckeDialogCtrl;
