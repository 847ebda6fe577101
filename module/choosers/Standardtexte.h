#pragma once
#include "platform/business/choosers/Standardtexte.h"
#include "platform/business/connectors/EckVbTexte.h"
#include "platform/kit/NamedEditor.h"
#include "platform/settings/UserSettings.h"

class T_Pac_View_ALU_Standardtexte;

// The corner-connection tabs (3 and 4) are the connectors area's pages, which makes them.
namespace ALU_Standardtexte {
T_Pac_Basis* NeueEckVbHauptprofilSeite(T_PacRunMode* runMode, T_Pac_Basis* parent);
T_Pac_Basis* NeueEckVbGlasleistenDichtungenSeite(T_PacRunMode* runMode, T_Pac_Basis* parent);
}  // namespace ALU_Standardtexte

// The standard-texts page (right-hand panel 4000): five tabs, each the page of another area's
// texts; a tab that becomes current has its component reload through the component's model.
class T_Pac_ALU_Standardtexte : public T_Pac_Basis {
    PX_CLASS(T_Pac_ALU_Standardtexte)
public:
    T_Pac_ALU_Standardtexte(T_PacRunMode* runMode, T_Pac_Basis* parent);
    bool InitSubPacs() override;
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW& className) override;
    // The numbers 5000100 to 5000500 are looked up as tab numbers, which they are not: none.
    T_WidgetContainer* GetPacBaseWidget(int id);
    T_Pac_View_ALU_Standardtexte* GetView() const { return m_viewS; }
    T_Pac_Model_ALU_Standardtexte* GetModel() const { return m_model; }
private:
    T_Uc_ALU_Standardtexte* m_uc = nullptr;
    T_Pac_Model_ALU_Standardtexte* m_model = nullptr;
    T_Pac_View_ALU_Standardtexte* m_viewS = nullptr;
};

class T_Pac_View_ALU_Standardtexte : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_Standardtexte)
public:
    enum { ID_TABS = 10000, ID_TAB1 = 11000, ID_TAB2 = 12000, ID_TAB3 = 13000, ID_TAB4 = 14000, ID_TAB5 = 15000 };
    T_Pac_View_ALU_Standardtexte(T_Pac_Model_ALU_Standardtexte* model, T_WidgetContainer* base, T_Pac_Basis* pac);
    PX_HOOKS(Create, RegisterEvents, UnRegisterEvents)
    void SetPacWidgetAccessState(int) override {}
    PX_HOOKS(UpdateCommand, Update)
    T_TabContainer* GetTabContainer() const { return Get<T_TabContainer>(ID_TABS); }
    T_WidgetContainer* GetTabBaseWidget(int tab) const;
    void SwitchTabViewTo(int tab);
    // The request before a page change: every change is allowed.
    void OnRequestTabChanged(T_Event&) {}
private:
    T_Pac_Model_ALU_Standardtexte* m_textModel;
};

class T_Pac_Ctrl_ALU_Standardtexte : public T_Ctrl_Basis {
    PX_CLASS(T_Pac_Ctrl_ALU_Standardtexte)
public:
    T_Pac_Ctrl_ALU_Standardtexte(T_Uc_ALU_Standardtexte* uc, T_Pac_Model_ALU_Standardtexte* model, T_View_Basis* view, T_Pac_Basis* pac)
        : T_Ctrl_Basis(uc, model, view, pac) {}
    bool SaveData() override { return m_uc && m_view; }
    bool RefreshData() override { return m_model && m_model->ReloadData(); }
    bool RejectData() override { if (m_model) m_model->RefreshData(); return true; }
    bool Start() const { return m_uc && m_view; }
};

// The glazing-identifier texts (tab 5): the ten positions of the active profile group, one
// edit each (13-22).
class T_Pac_View_ALU_Verglasungskennung : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_Verglasungskennung)
public:
    enum { ID_TEXT = 13 };
    using M = T_Pac_Model_ALU_TextVerglasungskennung;
    T_Pac_View_ALU_Verglasungskennung(T_Pac_Basis* pac, M* model, T_WidgetContainer* base);
    ~T_Pac_View_ALU_Verglasungskennung() override;
    PX_HOOKS(Create, SetPacWidgetAccessState, Refresh, UpdateModelData, Update, UpdateCommand)
    // Loads the active profile group's texts and shows them.
    void Laden();

private:
    M* m_modell;
    T_ID m_gruppe;
};

class T_Pac_Ctrl_ALU_Verglasungskennung
    : public T_ALU_SichtCtrl<T_Pac_Model_ALU_TextVerglasungskennung, T_Pac_View_ALU_Verglasungskennung, T_Uc_ALU_TextVerglasungskennung> {
    PX_CLASS(T_Pac_Ctrl_ALU_Verglasungskennung)
public:
    using T_ALU_SichtCtrl::T_ALU_SichtCtrl;
    void DispatchCommand(int, bool&, bool) override {}
    PX_HOOKS(SaveData, RejectData)
    bool RefreshData() override { return !IsInValid() && m_modell->ReloadData(); }
};

class T_Pac_ALU_Verglasungskennung : public T_Pac_Basis {
    PX_CLASS(T_Pac_ALU_Verglasungskennung)
public:
    T_Pac_ALU_Verglasungskennung(T_PacRunMode* runMode, T_Pac_Basis* parent);
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&) override { return nullptr; }
    T_Pac_View_ALU_Verglasungskennung* GetView() const { return m_viewV; }
private:
    T_Pac_View_ALU_Verglasungskennung* m_viewV = nullptr;
};

// The frame-seal and sash-seal position-text pages (twins, tabs 1 and 2): the ten positions of
// one kind, each a text (edits 13-22) and an assignment (combo boxes 24-33). A page with
// unsaved input keeps it when the other page or a tab change reloads the shared model; a
// reject reads its own kind again only.
struct T_ALU_DichtTextArt {
    const wchar_t* panel;
    const wchar_t* art;  // the kind letter
    static const T_ALU_DichtTextArt& Rahmen();
    static const T_ALU_DichtTextArt& Fluegel();
};

class T_ALU_DichtTextView : public T_ALU_ViewBasis {
    PX_CLASS(T_ALU_DichtTextView)
public:
    enum { ID_TEXT = 13, ID_ZUORDNUNG = 24 };
    using M = T_Pac_Model_ALU_TexteDichtRahmenFlg;
    T_ALU_DichtTextView(T_Pac_Basis* pac, M* model, T_WidgetContainer* base, const T_ALU_DichtTextArt& art);
    ~T_ALU_DichtTextView() override;
    PX_HOOKS(Create, InitEnumData, Refresh, UpdateModelData, SetPacWidgetAccessState, Update, UpdateCommand)
    // Loads the kind of the active profile group and shows it.
    void Laden();
    const T_ALU_DichtTextArt& Art() const { return m_art; }

private:
    M* m_modell;
    const T_ALU_DichtTextArt& m_art;
    T_ID m_gruppe;
    std::array<T_LStringW, M::kPositionen> m_texte;
    std::array<int, M::kPositionen> m_zuordnung{};
};

class T_ALU_DichtTextCtrl : public T_ALU_SichtCtrl<T_Pac_Model_ALU_TexteDichtRahmenFlg, T_ALU_DichtTextView, T_Uc_ALU_TexteDichtRahmenFlg> {
    PX_CLASS(T_ALU_DichtTextCtrl)
public:
    using T_ALU_SichtCtrl::T_ALU_SichtCtrl;
    PX_HOOKS(SaveData, RejectData)
    bool RefreshData() override { return !IsInValid() && m_modell->ReloadData(); }
};

#define PX_ALU_DICHTTEXT_PAGE(Agent, View, Ctrl, ArtFn)                                                    \
    class View : public T_ALU_DichtTextView {                                                              \
        PX_CLASS(View)                                                                                     \
    public:                                                                                                \
        View(T_Pac_Basis* pac, M* model, T_WidgetContainer* base) : T_ALU_DichtTextView(pac, model, base, T_ALU_DichtTextArt::ArtFn()) {} \
    };                                                                                                     \
    class Ctrl : public T_ALU_DichtTextCtrl {                                                              \
        PX_CLASS(Ctrl)                                                                                     \
    public:                                                                                                \
        using T_ALU_DichtTextCtrl::T_ALU_DichtTextCtrl;                                                    \
    };                                                                                                     \
    class Agent : public T_ALU_Agent<T_Uc_ALU_TexteDichtRahmenFlg, View, Ctrl> {                           \
        PX_CLASS(Agent)                                                                                    \
    public:                                                                                                \
        Agent(T_PacRunMode* runMode, T_Pac_Basis* parent) : T_ALU_Agent(runMode, parent) { Installiere(); } \
    };
PX_ALU_DICHTTEXT_PAGE(T_Pac_ALU_Rahmendichtungen, T_Pac_View_ALU_Rahmendichtungen, T_Pac_Ctrl_ALU_Rahmendichtungen, Rahmen)
PX_ALU_DICHTTEXT_PAGE(T_Pac_ALU_Fluegeldichtungen, T_Pac_View_ALU_Fluegeldichtungen, T_Pac_Ctrl_ALU_Fluegeldichtungen, Fluegel)
#undef PX_ALU_DICHTTEXT_PAGE
