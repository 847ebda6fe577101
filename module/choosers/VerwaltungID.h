#pragma once
#include "platform/business/choosers/VerwaltungID.h"
#include "platform/framework/GridView.h"
#include "platform/settings/PageBindings.h"
#include "platform/settings/UserSettings.h"

class T_Pac_View_ALU_VerwaltungID;

// The maker's own identifiers of a manufacturer and its series (a modal dialog). Identifiers
// may stay empty; no identifier may be used twice.
class T_Pac_ALU_VerwaltungID : public T_Pac_Basis {
    PX_CLASS(T_Pac_ALU_VerwaltungID)
public:
    T_Pac_ALU_VerwaltungID(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& hersteller);
    ~T_Pac_ALU_VerwaltungID() override;
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&) override { return nullptr; }
    bool Stop() override { return true; }
private:
    T_Uc_ALU_VerwaltungID* m_uc = nullptr;
    T_Pac_Model_ALU_VerwaltungID* m_model = nullptr;
};

class T_Pac_View_ALU_VerwaltungID : public T_GridView_Basis {
    PX_CLASS(T_Pac_View_ALU_VerwaltungID)
public:
    enum { ID_HERSTELLER = 2, ID_GRID = 3, COL_SERIE = 1, COL_BEZEICHNUNG = 2, COL_ID = 3, MAX_ID = 20 };
    T_Pac_View_ALU_VerwaltungID(T_Pac_Model_ALU_VerwaltungID* model, T_WidgetContainer* base, T_Pac_Basis* pac);
    PX_HOOKS(Create, InitEnumData, Refresh, UpdateModelData, RegisterEvents)
    // A cell's change is never refused.
    void OnGridChange(T_Event& e) { e.SetProcessed(); }
    PX_HOOKS(SetFocusOnPacWidget, LoadUserData, SaveUserData)
    void Add_Rows(int first, int last);
    T_GridWidget* GetGrid() const { return Get<T_GridWidget>(ID_GRID); }
    int GetColIdxLast() const override { return 1; }
private:
    T_Pac_Model_ALU_VerwaltungID* m_idModel;
    std::unique_ptr<T_PageBindings<T_Pac_Model_ALU_VerwaltungID>> m_bind;
    int m_rows = 0;
};

class T_Pac_Ctrl_ALU_VerwaltungID : public T_Ctrl_Basis {
    PX_CLASS(T_Pac_Ctrl_ALU_VerwaltungID)
public:
    T_Pac_Ctrl_ALU_VerwaltungID(T_Uc_ALU_VerwaltungID* uc, T_Pac_Model_ALU_VerwaltungID* model, T_View_Basis* view, T_Pac_Basis* pac,
                                const T_ID& hersteller)
        : T_Ctrl_Basis(uc, model, view, pac), m_idModel(model), m_hersteller(hersteller) {}
    PX_HOOKS(ValidateData, SaveData)
    bool RefreshData() override { return !IsInValid() && m_idModel->ReloadData(); }
    bool RejectData() override { m_idModel->RefreshData(); return true; }
    bool IsInValid() const { return !m_uc || !m_view; }
private:
    T_Pac_Model_ALU_VerwaltungID* m_idModel;
    T_ID m_hersteller;
};
