#pragma once
#include "platform/core/ProfApplication.h"
#include "platform/business/shell/MainModel.h"
#include "platform/kit/Module.h"
#include "platform/widgets/Widgets.h"

class T_Pac_View_ALU_Pexum;
class T_Pac_Ctrl_ALU_Pexum;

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
    enum { ID_TOOLBAR = 1300, EV_HELP = 802 };
    T_Pac_View_ALU_Pexum(T_Pac_ALU_Pexum* pac, T_Pac_Model_ALU_Pexum* model, T_WidgetContainer* base);
    ~T_Pac_View_ALU_Pexum() override;
    PX_HOOKS(Create, RegisterEvents)
    void SetPacWidgetAccessState(int) override {}  // the pages follow the access state themselves

    // ---- main commands: registration, menu bar, tool bar, enabling
    void CreatePacCommands() override { CreatePacCommandsChecked(); }
    bool CreatePacCommandsChecked();
    void CreateMenuAndToolBar() override { CreateMenuBar(); CreateToolbar(); }
    bool CreateMenuBar();
    bool CreateToolbar();
    void UpdateCommand(int id, bool& handled, bool& enabled) override;
    // Work the main window carries commands for before the work is built: the master-data
    // comparison, and two commands nothing of the module carries out. Until a work's switch is
    // on, its commands are answered disabled whatever their enabling rules say; the rules stay.
    enum class T_PendingWork { Comparison, NoOperation };
    static void SetWorkBuilt(T_PendingWork work, bool built);
    static bool IsWorkBuilt(T_PendingWork work);
    PX_HOOKS(InitEnumData, Refresh, LoadUserData, SaveUserData, SetFocusOnPacWidget)
    bool IsUpdateWarningShown() const { return m_updateWarningShown; }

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
    bool m_updateWarningShown = false;
};

class T_Pac_Ctrl_ALU_Pexum : public T_Ctrl_Basis {
    PX_CLASS(T_Pac_Ctrl_ALU_Pexum)
public:
    T_Pac_Ctrl_ALU_Pexum(T_Uc_ALU_Pexum* uc, T_Pac_Model_ALU_Pexum* model, T_Pac_View_ALU_Pexum* view, T_Pac_ALU_Pexum* pac)
        : T_Ctrl_Basis(uc, model, view, pac), m_mainModel(model), m_mainUc(uc), m_mainView(view) {}
    T_LStringW GetProcessName() const override { return GetModuleProcessName(); }
    bool DoStartCommands() { return true; }
    bool DoBeforeShowMainPanel();
    bool DoAfterShowMainPanel();

    // ---- main commands (MainCommands.cpp)
    bool IsInValid() const { return !m_mainUc || !m_mainView || !m_mainModel; }
    bool PreDispatchCommand(int) override { return true; }
    // Both flags start false; handled tells whether the command was carried out here.
    void DispatchCommand(int id, bool& handled, bool flag) override;
    bool SaveData() override { return !IsInValid(); }
    PX_HOOKS(RejectData, RefreshData)
    void ShowView(bool show);
    // The framework's start and stop hooks.
    bool DoAfterStart() override;
    bool DoBeforeStop() override;
    // Where the host shows a window after the start, the start's messages wait for it: the user
    // sees the program first, then what the start has to tell or ask, over the window.
    void SetWindowFirst(bool windowFirst) { m_windowFirst = windowFirst; }
    void AfterWindowShown();

    // Exclusive edit access (1214) and the system-entry check of the start.
    void OnChangeData();
    void SetzePacAccessReadonly();
    bool CheckAndStartSystemEntryImport();

    void OnCmd_ShowHelpContent();
    void OnCmd_ExitModule();
    bool VelmarDataBaseBackup();
    void OnCmd_CheckDataAssociations();
    void OnCmd_DatenpaketErstellen();
    void OnCmd_DatenpaketEinspielen();
    void OnCmd_DeleteComplete();
    void OnCmd_Export(bool binaer);
    void OnCmd_Import(bool binaer);
    void OnCmd_RenameData();
    void OnCmd_SystemExport();
    // true when the system entries were imported.
    bool OnCmd_SystemImport();
    void OnCmd_Export_AbDatum();
    void OnCmd_ExportBinaer_AbDatum();
    void OnCmd_Export_Drucktexte();
    void OnCmd_Import_Drucktexte();
    void OnCmd_Renew_T3Tec();
    void OnCmd_SystemWerte();
    void OnCmd_TestUpgrade();
    void KonstruktionsTest() {}
    void System_Farbe();
    void System_Einstellung(const T_LStringW& boClassName) { System_Vorbehandlung(boClassName); }
    void System_Vorbehandlung(const T_LStringW& boClassName);

    // Comparison and translation.
    void OnCmd_StarteDifferenzErmittlung();
    bool OnCmd_StarteDiffViewer(bool& unused);
    void ZeigeDifferenzenWennGewuenscht();
    void OnCmd_StarteDifferenzAbgleich();
    bool OnCmd_StarteDiffViewerUpdate(bool& unused);
    void OnCmd_StarteTransferUpdate();
    void OnCmd_CreateDiff_ConfigFile();
    void OnCmd_StarteUpdateEinspielen();
    void OnCmd_UpdateBereinigen();
    bool OnCmd_ImportVorgaben(bool& unused);
    void OnCmd_Translation_Update();
    void OnCmd_Translation_Export();
    void OnCmd_Translation_Import();
    void OnCmd_Translation_Transfer();
    bool OnCmd_Translation_Settings(bool& unused);

private:
    void ResetExportTime();
    void RunDrucktextWorker(bool exportieren, const T_LStringW& titleKey);
    bool RunTranslation(int command);
    // Takes the access from the user manager; refused: the other users are named.
    bool RequestExclusiveAccess();
    void SetCheck1214(bool on);
    // What the start tells (a file it can only read) and asks (the shipped system entries).
    void TellAndAskAtStart();

    T_Pac_Model_ALU_Pexum* m_mainModel;
    T_Uc_ALU_Pexum* m_mainUc;
    T_Pac_View_ALU_Pexum* m_mainView;
    bool m_windowFirst = false;
};
