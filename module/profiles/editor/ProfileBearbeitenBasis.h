#pragma once
#include "platform/kit/ModellView.h"
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/settings/UserSettings.h"

class T_Pac_View_ALU_ProfileBearbeitenBasis;
class T_Pac_Ctrl_ALU_ProfileBearbeitenBasis;

// The profile editor: a tab container of seventeen tabs, each a component of its own on the
// shared profile model. The tab components are created on the first profile that is opened.
class T_Pac_ALU_ProfileBearbeitenBasis : public T_Pac_Basis {
    PX_CLASS(T_Pac_ALU_ProfileBearbeitenBasis)
public:
    T_Pac_ALU_ProfileBearbeitenBasis(T_PacRunMode* runMode, T_Pac_Basis* parent);
    ~T_Pac_ALU_ProfileBearbeitenBasis() override;
    using T_Pac_Basis::GetPacBaseWidget;
    // The page of the tab whose component has that class name; null for any other name.
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW& className) override;
    bool InitSubPacs() override { return true; }
    // Creates and starts the tab components whose areas are built.
    bool InitSubPacsOnDemand();
    void Destroy() override { m_uc = nullptr; }
    static void RegisterUseCase() {}

    T_Pac_View_ALU_ProfileBearbeitenBasis* GetView() const { return m_viewBasis; }
    T_Pac_Model_ALU_ProfAllg* GetModel() const { return m_model; }

private:
    T_Uc_ALU_ProfileAllg* m_uc = nullptr;
    T_Pac_Model_ALU_ProfAllg* m_model = nullptr;
    T_Pac_View_ALU_ProfileBearbeitenBasis* m_viewBasis = nullptr;
};

class T_Pac_Ctrl_ALU_ProfileBearbeitenBasis : public T_Ctrl_Basis {
    PX_CLASS(T_Pac_Ctrl_ALU_ProfileBearbeitenBasis)
public:
    T_Pac_Ctrl_ALU_ProfileBearbeitenBasis(T_Uc_ALU_ProfileAllg* uc, T_Pac_Model_ALU_ProfAllg* model,
                                          T_Pac_View_ALU_ProfileBearbeitenBasis* view, T_Pac_Basis* pac);
    // The first call creates the tab components and hands the access state on to them.
    void InitSubPacsOnDemand(const int& accessState);
    bool TabsErzeugt() const { return m_tabsErzeugt != 0; }
    void DispatchCommand(int, bool& handled, bool) override { handled = false; }
    bool SaveData() override { return !IsInValid(); }
    PX_HOOKS(RejectData, RefreshData)
    bool IsInValid() const { return !m_ucProfil || !m_view; }
    void Destroy() { m_ucProfil = nullptr; m_view = nullptr; m_modelProfil = nullptr; }

private:
    T_Uc_ALU_ProfileAllg* m_ucProfil;
    T_Pac_Model_ALU_ProfAllg* m_modelProfil;
    int m_tabsErzeugt = 0;
};

class T_Pac_View_ALU_ProfileBearbeitenBasis : public T_ALU_ModellView<T_Pac_Model_ALU_ProfAllg> {
    PX_CLASS(T_Pac_View_ALU_ProfileBearbeitenBasis)
public:
    enum { ID_KURZBEZ = 3, ID_BEZEICHNUNG = 4, ID_TABCONTAINER = 30000 };
    T_Pac_View_ALU_ProfileBearbeitenBasis(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model, T_WidgetContainer* base);

    PX_HOOKS(Create, RegisterEvents, UpdateCommand)
    // The frame only remembers the state; the tabs follow it themselves.
    void SetPacWidgetAccessState(int state) override { m_accessState = state; }
    int GetAccessState() const { return m_accessState; }
    void Update(T_Observable* source, IMvcMsg* msg) override;

    T_TabContainer* GetTabContainer() const;
    // The page of a tab number (1 to 17), null outside.
    T_WidgetContainer* GetTabBaseWidget(int tab) const;
    // Shows the tabs of the loaded profile's kind, keeps or replaces the selected tab and puts
    // the profile's short name and designation in the header.
    void SchalteTabseitennachProfilArt();
    // The header's short name and designation as the model holds them.
    void ZeigeKopf();
    // The tab number selected now, 0 for none.
    int GetAktivenTab() const;
    bool IstTabSichtbar(int tab) const;

private:
    int Position(int tab) const;
    int TabAnPosition(int position) const;
    bool TabGebaut(int tab) const;
    void OnEventTabChangeRequest(T_Event& e);
    void OnEventTabChange(T_Event& e);
    void OnNotifyTabChanged(T_Event& e);
    // The request before a page change of the second form: taken here, never refused.
    void OnRequestTabChanged(T_Event& e) { e.SetProcessed(); }

    T_Pac_Model_ALU_ProfAllg* m_modelProfil;
    int m_accessState = 1;
};
