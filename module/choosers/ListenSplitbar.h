#pragma once
#include "module/choosers/XListen.h"
#include "platform/widgets/SplitBar.h"

class T_Pac_View_ALU_ListenSplitbar;
class T_Pac_Ctrl_ALU_ListenSplitbar;
class T_Pac_View_ALU_ListenQuery;
class T_Pac_Ctrl_ALU_ListenQuery;

// The search half of the choosers: a search-pattern field and a search button (command 1284).
// It talks to the list only through the chooser model ("SUCH").
class T_Pac_ALU_ListenQuery : public T_Pac_Basis {
    PX_CLASS(T_Pac_ALU_ListenQuery)
public:
    T_Pac_ALU_ListenQuery(T_PacRunMode* runMode, T_Pac_Basis* parent);
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&) override { return nullptr; }
    T_Pac_View_ALU_ListenQuery* GetView() const { return m_viewQ; }
private:
    T_Uc_ALU_Listen* m_uc = nullptr;
    T_Pac_Model_ALU_Listen* m_model = nullptr;
    T_Pac_View_ALU_ListenQuery* m_viewQ = nullptr;
};

class T_Pac_View_ALU_ListenQuery : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_ListenQuery)
public:
    enum { ID_SUCHEN = 2, ID_SUCHMUSTER = 3, CMD_SUCHEN = 1284 };
    T_Pac_View_ALU_ListenQuery(T_Pac_Model_ALU_Listen* model, T_WidgetContainer* base, T_Pac_Basis* pac);
    PX_HOOKS(Create, CreatePacCommands, SetFocusOnPacWidget)
    void SetPacWidgetAccessState(int) override {}
    void Update(T_Observable* source, IMvcMsg* msg) override;
    // The pattern as typed, without blanks around it.
    T_LStringW GetSuchmuster() const;
private:
    T_Pac_Model_ALU_Listen* m_listenModel;
};

class T_Pac_Ctrl_ALU_ListenQuery : public T_Ctrl_Basis {
    PX_CLASS(T_Pac_Ctrl_ALU_ListenQuery)
public:
    T_Pac_Ctrl_ALU_ListenQuery(T_Pac_Model_ALU_Listen* model, T_Pac_View_ALU_ListenQuery* view, T_Pac_Basis* pac)
        : T_Ctrl_Basis(nullptr, model, view, pac), m_listenModel(model), m_viewQ(view) {}
    void DispatchCommand(int id, bool& handled, bool flag) override;
    bool PreDispatchCommand(int) override { return true; }
    bool SaveData() override { return true; }
    bool RejectData() override { return m_viewQ != nullptr; }
    bool RefreshData() override { return m_listenModel->ReloadData(); }
    // Stores the field's pattern on the model and tells the list.
    void Suchen();
private:
    T_Pac_Model_ALU_Listen* m_listenModel;
    T_Pac_View_ALU_ListenQuery* m_viewQ;
};

// What the split-bar chooser and the 3D chooser share: the chooser model and a dialog whose panes
// hold the search half and the list (the list component's class name: liste); the next chooser
// opens unfiltered.
class T_ALU_SplitChooser : public T_Pac_Basis {
public:
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW& className) override;
    bool Start() override { return T_Pac_Basis::Start(); }
    bool Stop() override { return true; }
    bool Initialize() { return true; }
    bool DoStartCommands() { return true; }
    bool DoBeforeShowMainPanel() { return true; }
    bool DoAfterShowMainPanel() { return true; }

protected:
    T_ALU_SplitChooser(T_PacRunMode* runMode, T_Pac_Basis* parent, const wchar_t* liste);
    // Called by the named chooser's constructor (the dialog's place is found by its class name);
    // a view and controller that do not install are dropped.
    template <class View, class Ctrl> void Installiere() {
        if (!m_model) return;
        auto* view = new View(m_model, GetBaseWidgetForMyView(this), this);
        if (!InstallViewAndCtrl(view, new Ctrl(m_uc, m_model, view, this))) {
            m_view.reset();
            m_ctrl.reset();
        }
    }
    // Called by the named chooser's destructor.
    void Schliesse() {
        if (m_model) m_model->SetSuchmuster(T_LStringW());
        T_Pac_Basis::Stop();
    }
    T_Uc_ALU_Listen* m_uc = nullptr;
    T_Pac_Model_ALU_Listen* m_model = nullptr;

private:
    const wchar_t* m_listenName;
};

// The split-bar chooser: a modal dialog with the search half on the left and the list of a list
// kind on the right. Start answers true when a row was chosen and confirmed; the getters then
// give the chosen row.
class T_Pac_ALU_ListenSplitbar : public T_ALU_SplitChooser {
    PX_CLASS(T_Pac_ALU_ListenSplitbar)
public:
    T_Pac_ALU_ListenSplitbar(T_PacRunMode* runMode, T_Pac_Basis* parent, int filter, int listenart, const T_ID& id1,
                             const T_ID& id2, const T_LStringW& text, const bool& aktiv);
    ~T_Pac_ALU_ListenSplitbar() override { Schliesse(); }
    bool InitSubPacs() override;

    T_LStringW GetNewKurzbez() const { return m_liste ? m_liste->GetNewKurzbez() : T_LStringW(); }
    T_ID GetSelectID() const { return m_liste ? m_liste->GetSelectID() : T_ID(); }
    T_LStringW GetNewBezeichnung() const { return m_liste ? m_liste->GetNewBezeichnung() : T_LStringW(); }
    T_LStringW GetNewBasiskey() const { return m_liste ? m_liste->GetNewBasiskey() : T_LStringW(); }
    void SetHersteller(const T_LStringW& h) { if (m_liste) m_liste->SetHersteller(h); }
    // Before Start: the row the caller holds, which the list opens on (see T_Pac_ALU_XListen).
    void SetGehalten(const T_ID& id) { m_gehalten = [id](T_Pac_ALU_XListen& l) { l.SetGehalten(id); }; }
    // The same by a column's text (see T_Pac_ALU_XListen::SetGehaltenText).
    void SetGehaltenText(int spalte, const T_LStringW& text) {
        m_gehalten = [spalte, text](T_Pac_ALU_XListen& l) { l.SetGehaltenText(spalte, text); };
    }
    void SetGehaltenKeine() { m_gehalten = [](T_Pac_ALU_XListen& l) { l.SetGehaltenKeine(); }; }
    // The same by the short name shown (empty or the no-entry text: the no-entry row).
    void SetGehaltenKurzbez(const T_LStringW& kurzbez) {
        m_gehalten = [kurzbez](T_Pac_ALU_XListen& l) { l.SetGehaltenKurzbez(kurzbez); };
    }
    T_ListItemList GetListProfilgruppeImportV6() const { return m_liste ? m_liste->GetListProfilgruppeImportV6() : T_ListItemList(); }

    T_Pac_ALU_XListen* GetListe() const { return m_liste; }
    T_Pac_ALU_ListenQuery* GetQuery() const { return FindSubPac<T_Pac_ALU_ListenQuery>(); }
    T_Pac_Model_ALU_Listen* GetModel() const { return m_model; }

private:
    int m_filter;
    int m_listenart;
    T_ID m_id1, m_id2;
    T_LStringW m_text;
    bool m_aktiv;
    std::function<void(T_Pac_ALU_XListen&)> m_gehalten;
    T_Pac_ALU_XListen* m_liste = nullptr;
};

// The dialog view of the split-bar and the 3D choosers: the split bar with its two panes.
class T_Pac_View_ALU_ListenSplitbar : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_ListenSplitbar)
public:
    enum { ID_SPLITBAR = 100000, ID_LINKS = 20000, ID_RECHTS = 30000, ID_QUERY = 2000, ID_LISTE = 2100 };
    T_Pac_View_ALU_ListenSplitbar(T_Pac_Model_ALU_Listen* model, T_WidgetContainer* base, T_Pac_Basis* pac);
    PX_HOOKS(Create, UpdateModelData, SetFocusOnPacWidget)
    void SetPacWidgetAccessState(int) override {}
    PX_HOOKS(LoadUserData, SaveUserData, UpdateCommand)
    void Update(T_Observable*, IMvcMsg*) override {}
    T_SplitBar* GetSplitBar() const { return Get<T_SplitBar>(ID_SPLITBAR); }
    T_LStringW GetProcessName() const { return m_processName; }
private:
    T_Panel* Pane(T_SplitBar* bar, int paneId, int panelId);
    T_Pac_Model_ALU_Listen* m_listenModel;
    T_LStringW m_processName;
};

class T_Pac_Ctrl_ALU_ListenSplitbar : public T_Ctrl_Basis {
    PX_CLASS(T_Pac_Ctrl_ALU_ListenSplitbar)
public:
    T_Pac_Ctrl_ALU_ListenSplitbar(T_Uc_ALU_Listen* uc, T_Pac_Model_ALU_Listen* model, T_Pac_View_ALU_ListenSplitbar* view,
                                  T_Pac_Basis* pac, bool mussWaehlen = true)
        : T_Ctrl_Basis(uc, model, view, pac), m_listenModel(model), m_mussWaehlen(mussWaehlen) {}
    void DispatchCommand(int id, bool& handled, bool flag) override;
    bool PreDispatchCommand(int) override { return true; }
    // The split-bar chooser closes only with a chosen row; the 3D chooser closes always.
    bool ValidateData() override;
    bool SaveData() override { return !IsInValid(); }
    bool RejectData() override;
    bool RefreshData() override { return !IsInValid() && m_listenModel->ReloadData(); }
    T_LStringW GetProcessName() const override;
    void ShowView(bool show);
    bool IsInValid() const { return !m_uc || !m_view; }
private:
    T_Pac_Model_ALU_Listen* m_listenModel;
    bool m_mussWaehlen;
};
