#pragma once
#include "platform/settings/UserSettings.h"

// The general tab of a system editor (seal, coupling, rebate systems) and the create dialog that
// shares its fields. What tells one system's from another is one row of this kind; the fields
// themselves stay the system's own.
struct T_ALU_AllgTabArt {
    const wchar_t* panelAnlegen;    // the create dialog's panel
    const wchar_t* panelAllgemein;  // the tab's panel
    const wchar_t* platz;           // the create dialog's placement key
    int kurzbez, bezeichnung;       // widget ids: first focus of the dialog, of the tab
    bool speichernUnter = true;     // the tab answers save-as (1212)
};

class T_ALU_AllgTabView : public T_ALU_ViewBasis {
    PX_CLASS(T_ALU_AllgTabView)
public:
    // The tab follows the shared model; the create dialog has a model of its own.
    T_ALU_AllgTabView(T_Pac_Basis* pac, T_Model_Basis* model, T_WidgetContainer* base, bool anlegen, const T_ALU_AllgTabArt& art)
        : T_ALU_ViewBasis(pac, model, base), m_anlegen(anlegen), m_tab(art), m_beobachtet(model) {
        if (m_beobachtet && !m_anlegen) m_beobachtet->AddObserver(this);
    }
    ~T_ALU_AllgTabView() override {
        if (m_beobachtet && !m_anlegen) m_beobachtet->RemoveObserver(this);
    }
    void SetFocusOnPacWidget() override {
        if (auto* e = GetEdit(m_anlegen ? m_tab.kurzbez : m_tab.bezeichnung)) e->SetFocus();
    }
    // The tab answers new and save-as disabled and gives the exclusive access up only with
    // nothing unsaved; the create dialog answers none.
    void UpdateCommand(int id, bool& handled, bool& enabled) override {
        handled = false;
        enabled = false;
        if (m_anlegen || (id == 1212 && !m_tab.speichernUnter)) return;
        UpdateCommandDatenseite(id, handled, enabled);
    }
    void LoadUserData() override {
        if (m_anlegen) LoadDialogPlacement(m_tab.platz);
    }
    void SaveUserData() override {
        if (m_anlegen) SaveDialogPlacement(m_tab.platz);
    }

protected:
    // The panel of the dialog or the tab, and the module's access state.
    bool LadePanel() { return m_base && LoadPanel(m_anlegen ? m_tab.panelAnlegen : m_tab.panelAllgemein) && T_ALU_ViewBasis::Create(); }
    bool m_anlegen;
    const T_ALU_AllgTabArt& m_tab;

private:
    T_Model_Basis* m_beobachtet;
};
