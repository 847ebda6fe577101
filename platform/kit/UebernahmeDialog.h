#pragma once
#include "platform/framework/BackgroundJob.h"
#include "platform/settings/UserSettings.h"
#include <vector>

// What the controller of a take-over dialog does when the source button is pressed.
class I_ALU_QuellWahl {
public:
    virtual ~I_ALU_QuellWahl() = default;
    virtual void OnButtonSelectSystem() = 0;
};

// What a take-over dialog differs in: its panel, where its geometry is kept, and its check
// boxes, one per kind of rows it carries.
struct T_ALU_UebernahmeDialogArt {
    const wchar_t* panel;
    const wchar_t* geometrie;
    // Ticked and fixed without construction safety: these kinds always go along then.
    std::vector<int> pflicht;
    // Shown unticked.
    std::vector<int> frei;
    // The widgets follow the module's access state; otherwise they stay as the panel has them.
    bool zugriff = false;
};

// The view of a take-over dialog: a button naming the source system (the controller, an
// I_ALU_QuellWahl, chooses it) and the kinds' check boxes. Set up once when first shown: a
// refused confirmation keeps what the user chose.
class T_ALU_UebernahmeView : public T_ALU_ViewBasis {
    PX_CLASS(T_ALU_UebernahmeView)
public:
    enum { ID_SYSTEM = 2 };
    T_ALU_UebernahmeView(T_Pac_Basis* pac, T_Model_Basis* model, T_WidgetContainer* base, T_ALU_UebernahmeDialogArt art)
        : T_ALU_ViewBasis(pac, model, base), m_art(std::move(art)) {}
    PX_HOOKS(Create, RegisterEvents, Refresh, UpdateModelData, SetFocusOnPacWidget, SetPacWidgetAccessState)
    void LoadUserData() override { LoadDialogPlacement(m_art.geometrie); }
    void SaveUserData() override { SaveDialogPlacement(m_art.geometrie); }
    const T_LStringW& GetSystem() const { return m_system; }
    void SetzeChooseButton_VonSystem(const T_LStringW& kurz);

protected:
    // Whether the kind's box was ticked when the user confirmed.
    bool Gewaehlt(int id) const;

private:
    T_ALU_UebernahmeDialogArt m_art;
    T_LStringW m_system;
    std::vector<int> m_gewaehlt;
    bool m_gezeigt = false;
};

namespace ALU_UebernahmeDialog {
// Refuses a confirmation without a source ("TST_MSG_LeereingabeNichtErlaubt") or without any
// kind chosen ("TST_KEINE_AUSWAHL"): told, and the focus back on the source button.
bool Pruefe(T_ALU_UebernahmeView& dlg, bool etwasGewaehlt);
// Runs the take-over job, handed over: it goes on the runner's worker with what its items hold.
// True when it committed. A failure is no success: its reasons are shown (a cancel needs none)
// and the dialog stays open.
bool Laufe(T_BackgroundJob&& job, IWorkSpace* ws);
}  // namespace ALU_UebernahmeDialog
