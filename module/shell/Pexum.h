#pragma once
#include "platform/core/ProfApplication.h"
#include "platform/business/shell/MainModel.h"
#include "platform/widgets/Widgets.h"

class T_Pac_View_ALU_Pexum;
class T_Pac_Ctrl_ALU_Pexum;

// The module's process name, under which its singletons are registered.
const T_LStringW& GetModuleProcessName();

// The module's main component; the host constructs it.
class T_Pac_ALU_Pexum : public T_Pac_ProfBasis {
    PX_CLASS(T_Pac_ALU_Pexum)
public:
    T_Pac_ALU_Pexum(T_PacRunMode* runMode, T_Pac_Basis* parent);
    ~T_Pac_ALU_Pexum() override;

    static void RegisterUseCase();
    void RegistriereDbTabellen();

    bool InitSubPacs() override;
    using T_Pac_ProfBasis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW& className) override;
    bool Start() override;
    bool Stop() override { return true; }
    void Destroy() override {}
    bool Initialize() override { return true; }
    bool DoStartCommands() override;
    bool DoBeforeShowMainPanel() override;
    bool DoAfterShowMainPanel() override;

    bool IsInValid() const;
    bool StartDB() const { return !IsInValid(); }

    T_Uc_ALU_Pexum* GetUseCase() const { return m_uc; }
    T_Pac_Model_ALU_Pexum* GetModel() const { return m_model; }
    T_Pac_View_ALU_Pexum* GetView() const { return m_viewPexum; }
    T_Pac_Ctrl_ALU_Pexum* GetCtrl() const { return m_ctrlPexum; }

private:
    T_Uc_ALU_Pexum* m_uc = nullptr;
    T_Pac_Model_ALU_Pexum* m_model = nullptr;
    T_Pac_View_ALU_Pexum* m_viewPexum = nullptr;
    T_Pac_Ctrl_ALU_Pexum* m_ctrlPexum = nullptr;
};

// The main view: navigation bar with the left tab container, the right-hand panels.
class T_Pac_View_ALU_Pexum : public T_Prof_View_Basis {
    PX_CLASS(T_Pac_View_ALU_Pexum)
public:
    enum {
        ID_SCROLLPANEL = 100, ID_NAVIGATION = 101, ID_TABCONTAINER = 2100,
        ID_USERBITMAP = 45000, ID_PICTUREVIEWER = 45001, ID_TABCHANGED = EVC_TABCHANGE
    };
    T_Pac_View_ALU_Pexum(T_Pac_ALU_Pexum* pac, T_Pac_Model_ALU_Pexum* model, T_WidgetContainer* base);
    ~T_Pac_View_ALU_Pexum() override;
    bool Create() override;
    void RegisterEvents() override;
    void SetPacWidgetAccessState(int) override {}  // the pages follow the access state themselves

    T_TabContainer* GetTabContainer() const;
    T_WidgetContainer* GetTabBaseWidget(int tab) const;
    T_ScrollablePanel* GetScrollPanel() const { return m_scroll; }
    T_OutlookBar* GetNavigationBar() const { return m_navigation; }

private:
    void TabContainerLinksAnlegen(T_WidgetContainer* navigation);
    void PanelRechtsAnlegen(T_WidgetContainer* scroll);
    void PanelUserBitmap_Anlegen(T_WidgetContainer* panel);
    void OnEventTabChange(T_Event& e);
    void OnEventTabChangeRequest(T_Event& e);
    void OnNotifyTabChanged(T_Event& e);

    T_Pac_Model_ALU_Pexum* m_mainModel;
    T_ScrollablePanel* m_scroll = nullptr;
    T_OutlookBar* m_navigation = nullptr;
};

class T_Pac_Ctrl_ALU_Pexum : public T_Ctrl_Basis {
    PX_CLASS(T_Pac_Ctrl_ALU_Pexum)
public:
    T_Pac_Ctrl_ALU_Pexum(T_Uc_ALU_Pexum* uc, T_Pac_Model_ALU_Pexum* model, T_Pac_View_ALU_Pexum* view, T_Pac_ALU_Pexum* pac)
        : T_Ctrl_Basis(uc, model, view, pac), m_mainModel(model) {}
    T_LStringW GetProcessName() const override { return GetModuleProcessName(); }
    bool DoStartCommands() { return true; }
    bool DoBeforeShowMainPanel();
    bool DoAfterShowMainPanel();
private:
    T_Pac_Model_ALU_Pexum* m_mainModel;
};
