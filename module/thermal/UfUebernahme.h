#pragma once
#include "platform/business/thermal/UfProfilkombination.h"
#include "platform/framework/Component.h"
#include "platform/settings/UserSettings.h"

class T_Pac_View_ALU_UfProfilkombinationenUebernehmen;
class T_Pac_Ctrl_ALU_UfProfilkombinationenUebernehmen;

// The kind a take-over from a tree node hands to the model: -1 (every kind) for the node of the
// combinations (70) and for any code outside the ten kind nodes 71 to 80.
int ALU_UfArtVonSelektion(int selektion);

// The dialog that takes the Uf profile combinations of a chosen series of the profile group over
// into the target series (the one active in the tree).
class T_Pac_ALU_UfProfilkombinationenUebernehmen : public T_Pac_Basis {
    PX_CLASS(T_Pac_ALU_UfProfilkombinationenUebernehmen)
public:
    T_Pac_ALU_UfProfilkombinationenUebernehmen(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& profilgruppe, const T_ID& serie,
                                               const int& selektion);
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&) override { return nullptr; }
    bool Stop() override { return true; }
    T_Pac_View_ALU_UfProfilkombinationenUebernehmen* GetView() const;
    T_Pac_Ctrl_ALU_UfProfilkombinationenUebernehmen* GetCtrl() const;

private:
    T_Uc_ALU_UfProfilkombination* m_uc = nullptr;
    T_Pac_Model_ALU_UfProfilkombination* m_model = nullptr;
};

class T_Pac_View_ALU_UfProfilkombinationenUebernehmen : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_UfProfilkombinationenUebernehmen)
public:
    enum { ID_SERIE = 2 };
    enum { EVT_WAEHLEN = 12001 };
    T_Pac_View_ALU_UfProfilkombinationenUebernehmen(T_Pac_Basis* pac, T_Pac_Model_ALU_UfProfilkombination* model, T_WidgetContainer* base);
    PX_HOOKS(Create, RegisterEvents, SetPacWidgetAccessState, SetFocusOnPacWidget)
    void LoadUserData() override { LoadDialogPlacement(L"DLG_UFPROFILKOMBINATIONENUEBERNEHMEN"); }
    void SaveUserData() override { SaveDialogPlacement(L"DLG_UFPROFILKOMBINATIONENUEBERNEHMEN"); }
    const T_LStringW& GetVonSerie() const { return m_vonSerie; }
    const T_ID& GetVonSerieID() const { return m_vonSerieID; }
    void SetChooseButtonSelectSerie(const T_LStringW& kurzbez, const T_ID& id);
    void SetFocusOnSerie();
    bool IsInValid() const { return !m_modell || !m_ctrl; }

private:
    T_Pac_Model_ALU_UfProfilkombination* m_modell;
    T_LStringW m_vonSerie;
    T_ID m_vonSerieID;
};

class T_Pac_Ctrl_ALU_UfProfilkombinationenUebernehmen : public T_Ctrl_Basis {
    PX_CLASS(T_Pac_Ctrl_ALU_UfProfilkombinationenUebernehmen)
public:
    T_Pac_Ctrl_ALU_UfProfilkombinationenUebernehmen(T_Uc_ALU_UfProfilkombination* uc, T_Pac_Model_ALU_UfProfilkombination* model,
                                                    T_Pac_View_ALU_UfProfilkombinationenUebernehmen* view, T_Pac_Basis* pac,
                                                    const T_ID& profilgruppe, const T_ID& serie, const int& art)
        : T_Ctrl_Basis(uc, model, view, pac), m_sicht(view), m_modell(model), m_gruppe(profilgruppe), m_serie(serie), m_art(art) {}
    bool IsInValid() const { return !m_uc || !m_sicht || !m_modell; }
    bool PreDispatchCommand(int) override { return true; }
    void DispatchCommand(int, bool& handled, bool) override { handled = false; }
    PX_HOOKS(ValidateData, SaveData, RejectData, RefreshData)
    void OnChooseButtonSerie(T_Event* e);
    int GetArt() const { return m_art; }

private:
    T_Pac_View_ALU_UfProfilkombinationenUebernehmen* m_sicht;
    T_Pac_Model_ALU_UfProfilkombination* m_modell;
    T_ID m_gruppe, m_serie;
    int m_art;
};

// The tree's take-over command on the node of that selection code: the dialog on the active
// profile group and series; after a confirmed take-over from a kind node, that kind's list
// reloads. True when the user confirmed.
bool ALU_UfProfilkombinationenUebernehmen(T_Pac_Basis* parent, int selektion);
