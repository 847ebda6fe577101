#pragma once
#include "platform/business/comparison/VelmarDiff.h"
#include "platform/kit/Gehalten.h"
#include "platform/kit/NamedEditor.h"
#include "platform/settings/UserSettings.h"
#include <functional>

// The components of the master-data comparison. They share the comparison use case's one model
// and reach each other only through the model's messages.
namespace ALU_Diff {
inline const wchar_t* REFRESH_TREE = L"REFRESH_DIFFVIEWER_TREE";
inline const wchar_t* REFRESH_LISTE = L"REFRESH_DIFFVIEWER_LISTE";
inline const wchar_t* REFRESH_DETAILS = L"REFRESH_DIFFVIEWER_DETAILS";
inline const wchar_t* REFRESH_MASSDATA = L"REFRESH_DIFFVIEWER_MASSDATA";
inline const wchar_t* REFRESH_IMPORTVORGABEN = L"REFRESH_DIFF_IMPORTVORGABEN";
inline const wchar_t* SELECT_DETAIL = L"SELECT_DIFFENTRY_DETAIL";
inline const wchar_t* SEL_LISTE = L"SEL_DIFFVIEWERLISTE";
inline const wchar_t* RECALC_LIST_STATES = L"RECALC_LIST_STATES_IN_VISIBLE_LIST_VIEWS";
// The section of the comparison's layouts in the user settings.
inline const wchar_t* SECTION = L"TST_STDTDIFF";
}  // namespace ALU_Diff

using T_DiffModel = T_Pac_Model_VelmarDiff;

// What a command affects, as a controller's PreDispatchCommand records it: 1 the shown record
// (the pane's entry or node), 0 nothing of the panes.
enum AT_AffectionKind : int { AFFECTION_NONE = 0, AFFECTION_RECORD = 1 };
inline AT_AffectionKind ALU_DiffAffection(int command, std::initializer_list<int> recordCommands) {
    for (int c : recordCommands)
        if (c == command) return AFFECTION_RECORD;
    return AFFECTION_NONE;
}

// The view every comparison component starts from: its panel, the model it observes, and a
// redraw on the model's messages (OnMessage decides which).
class T_ALU_DiffView : public T_View_Basis {
    PX_CLASS(T_ALU_DiffView)
public:
    T_ALU_DiffView(T_Pac_Basis* pac, T_DiffModel* model, T_WidgetContainer* base, const wchar_t* panel, int mode);
    ~T_ALU_DiffView() override;
    PX_HOOKS(Create, Update)
    bool IsBlocked() const { return !m_diff || !m_ctrl; }
    T_DiffModel* Diff() const { return m_diff; }
    void Send(const wchar_t* code) const {
        if (m_diff) m_diff->SetChanged(code);
    }
protected:
    // Redraws on every message by default.
    virtual void OnMessage(IMvcMsg* msg) {
        (void)msg;
        Redraw(false);
    }
    void Redraw(bool erase) override {
        (void)erase;
        Refresh();
    }
    T_DiffModel* m_diff;
    const wchar_t* m_panel;
    int m_panelMode;
};

// A comparison view's class identity and its constructor, which gives its base what it takes more
// (the panel's key and mode; the panel and the action art); what follows it is public.
//   PX_DIFF_VIEW(T_Pac_View_X, T_ALU_DiffView, L"PANEL", mode)
#define PX_DIFF_VIEW(Name, Base, ...)                                                        \
    PX_CLASS(Name)                                                                           \
public:                                                                                      \
    Name(T_Pac_Basis* pac, T_DiffModel* model, T_WidgetContainer* base) : Base(pac, model, base, __VA_ARGS__) {}

// A pane's agent on the comparison's use case: it installs when made, and a stop asks nothing.
//   PX_DIFF_PANE(T_Pac_X, View, Ctrl, art);
#define PX_DIFF_PANE(Name, View, Ctrl, art) PX_NAMED_PAGE(Name, T_Uc_VelmarDiff, View, Ctrl, art | ALU_Agent::StopLeer)

using T_ALU_DiffCtrl = T_ALU_Ctrl<T_DiffModel, T_Uc_VelmarDiff>;
// A pane that writes nothing itself.
using T_ALU_DiffLeerCtrl = T_ALU_LeerCtrl<T_DiffModel, T_Uc_VelmarDiff>;

// A pane's controller: its view by type, and what the command being dispatched affects (the
// pane's record commands).
template <class View, int... record> class T_ALU_DiffPaneCtrl : public T_ALU_SichtCtrl<T_DiffModel, View, T_Uc_VelmarDiff> {
public:
    using T_ALU_SichtCtrl<T_DiffModel, View, T_Uc_VelmarDiff>::T_ALU_SichtCtrl;
    bool PreDispatchCommand(int id) override {
        m_affection = ALU_DiffAffection(id, {record...});
        return true;
    }
    AT_AffectionKind m_affection = AFFECTION_NONE;
};

// ---- data selection

class T_Pac_View_VelmarDiff_SelectData : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_VelmarDiff_SelectData)
public:
    enum { ID_HERSTELLER = 4, ID_MANDANT = 2, ID_HERSTELLER2 = 10, ID_DATENBANK = 8, ID_RAHMEN = 9, ID_OPTION1 = 11, ID_OPTION2 = 12 };
    T_Pac_View_VelmarDiff_SelectData(T_Pac_Basis* pac, T_DiffModel* model, T_WidgetContainer* base);
    ~T_Pac_View_VelmarDiff_SelectData() override;
    PX_HOOKS(Create, InitEnumData, Refresh, UpdateModelData, RegisterEvents, SetPacWidgetAccessState)
    void SetFocusOnPacWidget() override { SetInitialFocus(ID_MANDANT); }
    void Update(T_Observable* source, IMvcMsg*) override {
        if (source == m_diff) Refresh();
    }
    T_LStringW SelectedText(int combo) const;
private:
    void MandantGewechselt();
    T_DiffModel* m_diff;
    std::vector<T_ID> m_ids4, m_ids10;
};

class T_Pac_Ctrl_VelmarDiff_SelectData : public T_ALU_SichtCtrl<T_DiffModel, T_Pac_View_VelmarDiff_SelectData, T_Uc_VelmarDiff> {
    PX_CLASS(T_Pac_Ctrl_VelmarDiff_SelectData)
public:
    using T_ALU_SichtCtrl::T_ALU_SichtCtrl;
    bool ValidateData() override;
    bool SaveData() override { return !IsInValid(); }
    bool RefreshData() override { return !IsInValid(); }
    bool RejectData() override;
};

class T_Pac_VelmarDiff_SelectData
    : public T_ALU_Agent<T_Uc_VelmarDiff, T_Pac_View_VelmarDiff_SelectData, T_Pac_Ctrl_VelmarDiff_SelectData, ALU_Agent::StopLeer> {
    PX_CLASS_NAMED(T_Pac_VelmarDiff_SelectData, L"T_Pac_StdTDiff_SelectData")
public:
    T_Pac_VelmarDiff_SelectData(T_PacRunMode* mode, T_Pac_Basis* parent, int diffViewMode);
};

// ---- viewer frame and its panes

class T_Pac_View_VelmarDiffViewer : public T_ALU_DiffView {
    PX_CLASS_NAMED(T_Pac_View_VelmarDiffViewer, L"T_Pac_Ctrl_VelmarDiffViewer")
public:
    enum { ID_SPLIT1 = 30001, ID_BAUM = 101000, ID_RECHTS = 101500, ID_SPLIT2 = 30002, ID_LISTE = 102000, ID_DETAIL = 103000 };
    T_Pac_View_VelmarDiffViewer(T_Pac_Basis* pac, T_DiffModel* model, T_WidgetContainer* base)
        : T_ALU_DiffView(pac, model, base, L"TST_DIFFVIEWER_PANEL", 0) {}
    PX_HOOKS(Create, LoadUserData, SaveUserData)
};

class T_Pac_Ctrl_VelmarDiffViewer : public T_ALU_DiffLeerCtrl {
    PX_CLASS_NAMED(T_Pac_Ctrl_VelmarDiffViewer, L"T_Pac_Ctrl_StdTDiffViewer")
public:
    using T_ALU_DiffLeerCtrl::T_ALU_LeerCtrl;
};

class T_Pac_VelmarDiffViewer : public T_ALU_Agent<T_Uc_VelmarDiff, T_Pac_View_VelmarDiffViewer, T_Pac_Ctrl_VelmarDiffViewer,
                                                  ALU_Agent::StopLeer> {
    PX_CLASS(T_Pac_VelmarDiffViewer)
public:
    T_Pac_VelmarDiffViewer(T_PacRunMode* mode, T_Pac_Basis* parent, int diffViewMode);
    bool InitSubPacs() override;
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW& className) override;
    // The title of a viewer: the key's text with the two sides (tenant "." manufacturer).
    static T_PacRunAsDlg* RunMode(const T_LStringW& titleKey, const T_LStringW& first, const T_LStringW& second);
};

// Tree
class T_Pac_View_VelmarDiffViewerTree : public T_ALU_DiffView {
    PX_DIFF_VIEW(T_Pac_View_VelmarDiffViewerTree, T_ALU_DiffView, L"TST_DIFFVIEWER_TREE", 0)
    enum { ID_LABEL = 1, ID_BAUM = 2 };
    PX_HOOKS(Create, CreatePacCommands, CreateMenuAndToolBar, RegisterEvents, InitEnumData, Refresh, UpdateModelData, SetFocusOnPacWidget, UpdateCommand, LoadUserData, SaveUserData)
    T_ID SelectedNode() const;
    // The headline: a blank, then the node's path with "\" between its levels.
    void SetHeadline();
    T_TreeView* Baum() const { return Get<T_TreeView>(ID_BAUM); }
protected:
    void OnMessage(IMvcMsg* msg) override;
private:
    void Fill();
};

class T_Pac_Ctrl_VelmarDiffViewerTree
    : public T_ALU_DiffPaneCtrl<T_Pac_View_VelmarDiffViewerTree, 1791, 1792, 1796, 1797, 1803, 4904, 52550> {
    PX_CLASS(T_Pac_Ctrl_VelmarDiffViewerTree)
public:
    using T_ALU_DiffPaneCtrl::T_ALU_DiffPaneCtrl;
    void DispatchCommand(int id, bool& handled, bool) override;
    bool Query();
    bool InsertNode();
    bool DeleteNode();
    bool TreeDataAction();
    bool Print();
};

PX_DIFF_PANE(T_Pac_VelmarDiffViewerTree, T_Pac_View_VelmarDiffViewerTree, T_Pac_Ctrl_VelmarDiffViewerTree, ALU_Agent::Befehle | ALU_Agent::Menue);

// Tree data action
class T_Pac_View_VelmarDiffTreeDataAction : public T_ALU_DiffView {
    PX_DIFF_VIEW(T_Pac_View_VelmarDiffTreeDataAction, T_ALU_DiffView, L"TST_DIFF_TREEDATAACTION", 0)
    // The combo box of each database action, in the order the model takes the keys.
    static constexpr int kBoxes[5] = {4, 2, 6, 8, 10};
    static constexpr int kDBActions[5] = {1, 2, 10, 11, 12};
    PX_HOOKS(InitEnumData, UpdateModelData)
    void SetFocusOnPacWidget() override { SetInitialFocus(4); }
};

PX_NAMED(T_Pac_Ctrl_VelmarDiffTreeDataAction, T_ALU_DiffLeerCtrl);

PX_DIFF_PANE(T_Pac_VelmarDiffTreeDataAction, T_Pac_View_VelmarDiffTreeDataAction, T_Pac_Ctrl_VelmarDiffTreeDataAction, 0);

// Entry list
class T_Pac_View_VelmarDiffViewerListe : public T_ALU_DiffView {
    PX_DIFF_VIEW(T_Pac_View_VelmarDiffViewerListe, T_ALU_DiffView, L"TST_DIFFVIEWER_LIST", 0)
    enum { ID_LABEL = 1, ID_FILTER = 2, ID_RESET = 3, ID_LISTE = 4, ID_KNOPF5 = 5 };
    PX_HOOKS(Create, CreatePacCommands, CreateMenuAndToolBar, RegisterEvents, InitEnumData, Refresh, SetFocusOnPacWidget, UpdateCommand, LoadUserData, SaveUserData)
    void BlockDataRequest(bool block) override { m_blocked = block; }
    T_VirtualListView* Liste() const { return Get<T_VirtualListView>(ID_LISTE); }
    std::vector<int> SelectedRows() const;
    int CurrentRow() const;
    // Selection change and double click; clearing: whether an empty selection clears the detail.
    void SelectionHandling(bool clearing);
    T_LStringW EntryHeader() const;
protected:
    void OnMessage(IMvcMsg* msg) override;
private:
    void Sort(int column);
    bool m_blocked = false;
};

class T_Pac_Ctrl_VelmarDiffViewerListe : public T_ALU_DiffPaneCtrl<T_Pac_View_VelmarDiffViewerListe, 50303, 52550> {
    PX_CLASS(T_Pac_Ctrl_VelmarDiffViewerListe)
public:
    using T_ALU_DiffPaneCtrl::T_ALU_DiffPaneCtrl;
    void DispatchCommand(int id, bool& handled, bool) override;
    bool RejectData() override {
        if (IsInValid()) return false;
        m_modell->RefreshData();
        return true;
    }
    bool RefreshData() override { return !IsInValid() && m_modell->ReloadData(); }
    bool DataAction(int command);
    bool MassData();
    bool Filter();
    bool ResetFilter();
};

PX_DIFF_PANE(T_Pac_VelmarDiffViewerListe, T_Pac_View_VelmarDiffViewerListe, T_Pac_Ctrl_VelmarDiffViewerListe, ALU_Agent::Befehle | ALU_Agent::Menue);

// Detail
class T_Pac_View_VelmarDiffViewerDetail : public T_ALU_DiffView {
    PX_DIFF_VIEW(T_Pac_View_VelmarDiffViewerDetail, T_ALU_DiffView, L"TST_DIFFVIEWER_DETAILS", 0)
    enum { ID_LABEL = 1, ID_LISTE = 2 };
    PX_HOOKS(Create, CreatePacCommands, CreateMenuAndToolBar, RegisterEvents, Refresh, SetFocusOnPacWidget, UpdateCommand, LoadUserData, SaveUserData)
    T_ListView* Liste() const { return Get<T_ListView>(ID_LISTE); }
    bool IsListRow() const;
    bool IsTableRow() const;
    // Where the selected row stands, as the model reads it: -1 none, a variant's negative code,
    // else the row.
    int SelectedPosition() const;
protected:
    void OnMessage(IMvcMsg* msg) override;
};

class T_Pac_Ctrl_VelmarDiffViewerDetail : public T_ALU_DiffPaneCtrl<T_Pac_View_VelmarDiffViewerDetail, 4955, 4956> {
    PX_CLASS(T_Pac_Ctrl_VelmarDiffViewerDetail)
public:
    using T_ALU_DiffPaneCtrl::T_ALU_DiffPaneCtrl;
    void DispatchCommand(int id, bool& handled, bool) override;
    bool RefreshData() override { return !IsInValid() && m_modell->ReloadData(); }
    bool DrillDown(bool kind);
    bool TableReport();
};

PX_DIFF_PANE(T_Pac_VelmarDiffViewerDetail, T_Pac_View_VelmarDiffViewerDetail, T_Pac_Ctrl_VelmarDiffViewerDetail, ALU_Agent::Befehle | ALU_Agent::Menue);

// ---- search filter

class T_Pac_View_VelmarDiffViewerFilter : public T_ALU_DiffView {
    PX_DIFF_VIEW(T_Pac_View_VelmarDiffViewerFilter, T_ALU_DiffView, L"TST_DIFFVIEWER_FILTER", 1)
    enum { ID_FILTER1 = 4, ID_FILTER2 = 5, ID_FILTER3 = 6, ID_DBAKTION = 10, ID_DATENAKTION = 11, ID_ERSTE_MARKE = 13, ID_MARKIEREN = 24 };
    PX_HOOKS(Create, CreatePacCommands, InitEnumData, Refresh, UpdateModelData)
    void SetFocusOnPacWidget() override { SetInitialFocus(ID_FILTER1); }
    void UpdateCommand(int id, bool& handled, bool& enabled) override;
    void ToggleMarks();
private:
    bool m_second = false, m_third = false, m_markAllNext = true;
    std::map<int, std::vector<T_LStringW>> m_keys;  // each combo row's key
};

class T_Pac_Ctrl_VelmarDiffViewerFilter : public T_ALU_SichtCtrl<T_DiffModel, T_Pac_View_VelmarDiffViewerFilter, T_Uc_VelmarDiff> {
    PX_CLASS(T_Pac_Ctrl_VelmarDiffViewerFilter)
public:
    using T_ALU_SichtCtrl::T_ALU_SichtCtrl;
    void DispatchCommand(int id, bool& handled, bool) override;
    bool RejectData() override {
        if (!IsInValid()) m_view->Refresh();
        return !IsInValid();
    }
    bool SaveData() override { return !IsInValid(); }
    bool RefreshData() override { return !IsInValid(); }
};

PX_DIFF_PANE(T_Pac_VelmarDiffViewerFilter, T_Pac_View_VelmarDiffViewerFilter, T_Pac_Ctrl_VelmarDiffViewerFilter, ALU_Agent::Befehle);

// ---- panes of rows the user gives an action (import presets, bulk item actions)

// What tells one such pane from another: its list, the action commands with their buttons, the
// key of the dialog's size and list layout, the rows and their columns, what an action sets on
// the selected rows and the code sent after it.
struct T_ALU_DiffAktionsArt {
    int liste;
    std::vector<std::pair<int, int>> aktionen;  // action command, its button's widget id
    const wchar_t* layout;
    std::function<std::vector<T_DiffColumn>(const T_DiffModel&)> spalten;
    std::function<T_ListItemList(const T_DiffModel&)> zeilen;
    std::function<void(T_DiffModel&, const std::vector<int>& rows, int befehl)> setzen;
    const wchar_t* geaendert;
    bool inhaltGeaendert = false;      // an action marks the view's content as changed
    const wchar_t* bericht = nullptr;  // title key of the list's report (50450); null: none
};

class T_ALU_DiffAktionsView : public T_ALU_DiffView {
    PX_CLASS(T_ALU_DiffAktionsView)
public:
    T_ALU_DiffAktionsView(T_Pac_Basis* pac, T_DiffModel* model, T_WidgetContainer* base, const wchar_t* panel, const T_ALU_DiffAktionsArt& art)
        : T_ALU_DiffView(pac, model, base, panel, 0), m_art(art) {}
    PX_HOOKS(Create, CreatePacCommands, CreateMenuAndToolBar, Refresh)
    void SetFocusOnPacWidget() override { SetInitialFocus(m_art.liste); }
    PX_HOOKS(UpdateCommand, LoadUserData, SaveUserData)
    T_ListView* Liste() const { return Get<T_ListView>(m_art.liste); }
    const T_ALU_DiffAktionsArt& Aktionen() const { return m_art; }
    bool IstAktion(int id) const;
    // An action the user gives the rows; where it changes the content, it counts while the rows
    // show something else than they read (an action and its opposite on the same rows: none).
    template <class F> void Aendere(F&& setzen) {
        if (m_art.inhaltGeaendert) m_gehalten.Aendere(std::forward<F>(setzen));
        else std::forward<F>(setzen)();
    }

private:
    std::vector<std::vector<T_LStringW>> Gezeigt() const;
    const T_ALU_DiffAktionsArt& m_art;
    T_ALU_Gehalten<std::vector<std::vector<T_LStringW>>> m_gehalten{*this, [this] { return Gezeigt(); }};
};

class T_ALU_DiffAktionsCtrl : public T_ALU_DiffCtrl {
    PX_CLASS(T_ALU_DiffAktionsCtrl)
public:
    T_ALU_DiffAktionsCtrl(T_Uc_VelmarDiff* uc, T_DiffModel* m, T_ALU_DiffAktionsView* v, T_Pac_Basis* pac)
        : T_ALU_DiffCtrl(uc, m, v, pac), m_aktionen(v) {}
    bool PreDispatchCommand(int) override { return true; }
    void DispatchCommand(int id, bool& handled, bool) override;
    // Each run starts without the bulk item actions of the one before.
    bool DoAfterStart() override;
    bool RefreshData() override { return DoAfterStart(); }
    bool SaveData() override { return !IsInValid(); }
    bool RejectData() override { return !IsInValid(); }

protected:
    T_ALU_DiffAktionsView* m_aktionen;
};

// ---- import presets

class T_Pac_View_VelmarDiffImportVorgaben : public T_ALU_DiffAktionsView {
    PX_DIFF_VIEW(T_Pac_View_VelmarDiffImportVorgaben, T_ALU_DiffAktionsView, L"TST_DIFF_IMPORTVORGABEN", Art())
    enum { ID_LISTE = 4, ID_EIN = 2, ID_AUS = 3 };
    static const T_ALU_DiffAktionsArt& Art();
};

class T_Pac_Ctrl_VelmarDiffImportVorgaben : public T_ALU_DiffAktionsCtrl {
    PX_CLASS(T_Pac_Ctrl_VelmarDiffImportVorgaben)
public:
    using T_ALU_DiffAktionsCtrl::T_ALU_DiffAktionsCtrl;
    bool DoAfterStart() override;
    // Presets switched and switched back are kept as they were: nothing is written.
    bool SaveData() override { return !IsInValid() && (!m_aktionen->IsContentChanged() || m_modell->SaveDiffImportVorgabenItemListe()); }
    bool RejectData() override;
};

PX_DIFF_PANE(T_Pac_VelmarDiffImportVorgaben, T_Pac_View_VelmarDiffImportVorgaben, T_Pac_Ctrl_VelmarDiffImportVorgaben, ALU_Agent::Befehle | ALU_Agent::Menue);

// ---- bulk item actions

class T_Pac_View_VelmarDiffViewerMassData : public T_ALU_DiffAktionsView {
    PX_DIFF_VIEW(T_Pac_View_VelmarDiffViewerMassData, T_ALU_DiffAktionsView, L"TST_DIFFVIEWER_MASSDATA", Art())
    enum { ID_LISTE = 5 };
    static const T_ALU_DiffAktionsArt& Art();
};

PX_NAMED(T_Pac_Ctrl_VelmarDiffViewerMassData, T_ALU_DiffAktionsCtrl);

PX_DIFF_PANE(T_Pac_VelmarDiffViewerMassData, T_Pac_View_VelmarDiffViewerMassData, T_Pac_Ctrl_VelmarDiffViewerMassData, ALU_Agent::Befehle | ALU_Agent::Menue);
