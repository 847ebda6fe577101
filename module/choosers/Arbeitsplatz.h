/*
 * Splits the workplace chooser into a component, a view and a controller that work on one model.
 * The component's getters read the model and not the list, so a selected row shows there only
 * after the view's UpdateModelData. The component builds the other two only once it has a model,
 * and both use their model pointer on that footing.
 */
#pragma once
#include "platform/business/choosers/Arbeitsplatz.h"
#include "platform/settings/UserSettings.h"

class T_Pac_View_Arbeitsplatz;

// The workplace chooser: a modal list of workplaces (running number and designation), opened on
// the workplace the caller holds (none, or one it lacks: no row).
class T_Pac_Arbeitsplatz : public T_Pac_Basis {
    PX_CLASS(T_Pac_Arbeitsplatz)
public:
    T_Pac_Arbeitsplatz(T_PacRunMode* runMode, T_Pac_Basis* parent);
    ~T_Pac_Arbeitsplatz() override;
    T_LStringW GetLfdNr() const { return m_model ? m_model->GetLfdNr() : T_LStringW(); }
    T_LStringW GetBezeichnungArbeitsplatz() const { return m_model ? m_model->GetBezeichnungArbeitsplatz() : T_LStringW(); }
    using T_Pac_Basis::GetPacBaseWidget;
    // The using line keeps the base's other overloads callable beside these two.
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&) override { return nullptr; }
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&, int) override { return nullptr; }
    bool InitSubPacs() override { return true; }
    void RegisterUseCase() {}
    bool Stop() override { return true; }
    // True after a constructor that got no use case or model, or whose view and controller were
    // not installed.
    bool IsInValid() const { return !m_uc || !m_model || !m_view || !m_ctrl; }
    // Before Start: the running number held, whose row opens selected.
    void SetGehalten(const T_LStringW& lfdNr);
private:
    T_Uc_ALU_Arbeitsplatz* m_uc = nullptr;
    T_Pac_Model_ALU_Arbeitsplatz* m_model = nullptr;
};

class T_Pac_View_Arbeitsplatz : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_Arbeitsplatz)
public:
    // The list's id in the panel that Create loads; Get finds the list by it.
    enum { ID_LISTE = 1 };
    T_Pac_View_Arbeitsplatz(T_Pac_Model_ALU_Arbeitsplatz* model, T_WidgetContainer* base, T_Pac_Basis* pac);
    PX_HOOKS(Create, InitEnumData, RegisterEvents, UnRegisterEvents, UpdateModelData, SetFocusOnPacWidget)
    void SetPacWidgetAccessState(int) override {}
    void Update(T_Observable* source, IMvcMsg* msg) override;
    void ListeFuellen();
    void SetLfdNr(const T_LStringW& n) { m_arbeitsplatzModel->SetLfdNr(n); }
    // The running number of the one selected row, else empty.
    T_LStringW GetArbeitsplatz() const;
    T_ListView* GetListView() const { return m_liste; }
    // Trimmed like the cell it is compared with, so " 7 " finds the row "7".
    void SetGehalten(const T_LStringW& lfdNr) { m_gehalten = lfdNr.Trimmed(); }
private:
    T_Pac_Model_ALU_Arbeitsplatz* m_arbeitsplatzModel;
    T_ListView* m_liste = nullptr;
    T_LStringW m_gehalten;
};

class T_Pac_Ctrl_Arbeitsplatz : public T_Ctrl_Basis {
    PX_CLASS(T_Pac_Ctrl_Arbeitsplatz)
public:
    T_Pac_Ctrl_Arbeitsplatz(T_Uc_ALU_Arbeitsplatz* uc, T_Pac_Model_ALU_Arbeitsplatz* model, T_View_Basis* view, T_Pac_Basis* pac)
        : T_Ctrl_Basis(uc, model, view, pac), m_arbeitsplatzModel(model) {}
    bool RefreshData() override { return !IsInValid() && m_arbeitsplatzModel->ReloadData(); }
    bool RejectData() override;
    // Stores nothing itself: the selected row reaches the model through the view's
    // UpdateModelData.
    bool SaveData() override { return !IsInValid(); }
    // Leaves the model out, since the component creates the controller only with one.
    bool IsInValid() const { return !m_uc || !m_view; }
private:
    T_Pac_Model_ALU_Arbeitsplatz* m_arbeitsplatzModel;
};
