#pragma once
#include "platform/business/series/SerieZulProfile.h"
#include "platform/kit/Named.h"
#include "platform/settings/UserSettings.h"
#include <vector>

// The profiles a series permits per usage: eleven pages of one component, each a row of this
// kind. Ten are the tabs of the permitted main profiles, the eleventh the page of the permitted
// additional profiles (right-hand panel 9200). Every page observes the one model of
// "T_Uc_ALU_SerieZulProfile" and answers to its own codes only.
struct T_ALU_SerZulArt {
    const wchar_t* klasse;      // the agent's class name
    const wchar_t* layout;      // list layout key in the user settings ("SIZEOF_" + it, it)
    int profilArt;
    int verwendung;             // usage code of the list and of the active flag
    const wchar_t* code;        // the code the page reloads on
    bool alleHauptprofile;      // reloads on "SERZULHAUPTALLEPROFILE" as well
    int breiteBezeichnung;      // width of the description column
    const wchar_t* tabText;     // the tab's text key (main profiles only)
    int tabSeite;               // the tab's page id (main profiles only)
};

namespace ALU_SerZul {
// The ten tabs in their order, then the additional-profile page.
const std::vector<T_ALU_SerZulArt>& Arten();
constexpr const wchar_t* kAlleHauptprofile = L"SERZULHAUPTALLEPROFILE";
}  // namespace ALU_SerZul

class T_Pac_View_ALU_SerZulProfile;

// The agent of one page; the page's own class (below) names it.
class T_ALU_SerZulSeite : public T_Pac_Basis {
    PX_CLASS(T_ALU_SerZulSeite)
public:
    T_ALU_SerZulSeite(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ALU_SerZulArt& art);
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&) override { return nullptr; }
    bool Stop() override { return true; }
    T_Pac_View_ALU_SerZulProfile* GetView() const { return m_viewZ; }
    const T_ALU_SerZulArt& Art() const { return m_art; }

protected:
    // Builds view and controller once the most-derived class (and so its name) exists.
    template <class View, class Ctrl> void Build();

private:
    const T_ALU_SerZulArt& m_art;
    T_Pac_View_ALU_SerZulProfile* m_viewZ = nullptr;
};

class T_Pac_View_ALU_SerZulProfile : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_SerZulProfile)
public:
    enum { ID_SERIE = 2, ID_SERIE_BEZ = 3, ID_AKTIVIEREN = 4, ID_DEAKTIVIEREN = 5, ID_LISTE = 7 };
    enum { COL_AKTIV = 4 };
    enum { CMD_AKTIVIEREN = 4712, CMD_DEAKTIVIEREN = 4713 };
    // Modes of a change: 1 activate, 0 deactivate, anything else toggles each row.
    enum { DEAKTIVIEREN = 0, AKTIVIEREN = 1, UMSCHALTEN = 9 };

    T_Pac_View_ALU_SerZulProfile(T_Pac_Basis* pac, T_Pac_Model_ALU_SerieZulProfile* model, T_WidgetContainer* base,
                                 const T_ALU_SerZulArt& art);
    ~T_Pac_View_ALU_SerZulProfile() override;
    PX_HOOKS(Create, CreateMenuAndToolBar, InitEnumData, RegisterEvents, Refresh, Update, UpdateCommand, LoadUserData, SaveUserData, SetFocusOnPacWidget)
    void SetPacWidgetAccessState(int) override {}

    void ListeFuellen();
    // Applies a mode to every selected row, each written at once; stops at the first refused
    // write, which is shown (the row keeps what is stored).
    void ZulaessigBearbeiten(int modus);
    // Changes one row's record; text: the active text of what is stored afterwards.
    bool AktivPassivSetzen(const T_ID& id, int modus, T_LStringW& text);
    // Shows a new active text in the row of that key, keeping selection and sort order.
    void ListeUpdaten(const T_ID& id, const T_LStringW& text);
    T_ListView* GetListe() const { return m_liste; }
    const T_ALU_SerZulArt& Art() const { return m_art; }

private:
    T_Pac_Model_ALU_SerieZulProfile* m_zul;
    const T_ALU_SerZulArt& m_art;
    T_ListView* m_liste = nullptr;
    T_LStringW m_inaktivText, m_aktivText;
};

class T_Pac_Ctrl_ALU_SerZulProfile : public T_Ctrl_Basis {
    PX_CLASS(T_Pac_Ctrl_ALU_SerZulProfile)
public:
    T_Pac_Ctrl_ALU_SerZulProfile(T_Uc_ALU_SerieZulProfile* uc, T_Pac_Model_ALU_SerieZulProfile* model,
                                 T_Pac_View_ALU_SerZulProfile* view, T_Pac_Basis* pac)
        : T_Ctrl_Basis(uc, model, view, pac), m_zul(model), m_seite(view) {}
    bool PreDispatchCommand(int) override { return true; }
    void DispatchCommand(int id, bool& handled, bool flag) override;
    // The page writes every change at once: saving writes nothing more.
    bool SaveData() override { return !IsInValid(); }
    bool RejectData() override;
    bool RefreshData() override { return !IsInValid() && m_zul->ReloadData(); }
    bool IsInValid() const { return !m_uc || !m_seite || !m_zul; }

private:
    T_Pac_Model_ALU_SerieZulProfile* m_zul;
    T_Pac_View_ALU_SerZulProfile* m_seite;
};

// The eleven pages, each with its own class name (their parents place them by it), and each
// with its view and controller named after it.
#define PX_ALU_SERZUL_PAGE(Name, ViewName, CtrlName)                                \
    PX_NAMED(ViewName, T_Pac_View_ALU_SerZulProfile);                                \
    PX_NAMED(CtrlName, T_Pac_Ctrl_ALU_SerZulProfile);                                \
    class Name : public T_ALU_SerZulSeite {                                          \
        PX_CLASS(Name)                                                               \
    public:                                                                          \
        using View = ViewName;                                                       \
        using Ctrl = CtrlName;                                                       \
        Name(T_PacRunMode* runMode, T_Pac_Basis* parent);                            \
    };
PX_ALU_SERZUL_PAGE(T_Pac_ALU_SerZulHauptProfilAufdop, T_Pac_View_ALU_SerZulHauptProfilAufdop, T_Pac_Ctrl_ALU_SerZulHauptProfilAufdop)
PX_ALU_SERZUL_PAGE(T_Pac_ALU_SerZulHauptProfilRahmen, T_Pac_View_ALU_SerZulHauptProfilRahmen, T_Pac_Ctrl_ALU_SerZulHauptProfilRahmen)
PX_ALU_SERZUL_PAGE(T_Pac_ALU_SerZulHauptProfilKonter, T_Pac_View_ALU_SerZulHauptProfilKonter, T_Pac_Ctrl_ALU_SerZulHauptProfilKonter)
PX_ALU_SERZUL_PAGE(T_Pac_ALU_SerZulHauptProfilFluegel, T_Pac_View_ALU_SerZulHauptProfilFluegel, T_Pac_Ctrl_ALU_SerZulHauptProfilFluegel)
PX_ALU_SERZUL_PAGE(T_Pac_ALU_SerZulHauptProfilVerbund, T_Pac_View_ALU_SerZulHauptProfilVerbund, T_Pac_Ctrl_ALU_SerZulHauptProfilVerbund)
PX_ALU_SERZUL_PAGE(T_Pac_ALU_SerZulHauptProfilEinleger, T_Pac_View_ALU_SerZulHauptProfilEinleger, T_Pac_Ctrl_ALU_SerZulHauptProfilEinleger)
PX_ALU_SERZUL_PAGE(T_Pac_ALU_SerZulHauptProfilKoppel, T_Pac_View_ALU_SerZulHauptProfilKoppel, T_Pac_Ctrl_ALU_SerZulHauptProfilKoppel)
PX_ALU_SERZUL_PAGE(T_Pac_ALU_SerZulHauptProfilKaempfer, T_Pac_View_ALU_SerZulHauptProfilKaempfer, T_Pac_Ctrl_ALU_SerZulHauptProfilKaempfer)
PX_ALU_SERZUL_PAGE(T_Pac_ALU_SerZulHauptProfilSprossen, T_Pac_View_ALU_SerZulHauptProfilSprossen, T_Pac_Ctrl_ALU_SerZulHauptProfilSprossen)
PX_ALU_SERZUL_PAGE(T_Pac_ALU_SerZulHauptProfilSonstiges, T_Pac_View_ALU_SerZulHauptProfilSonstiges, T_Pac_Ctrl_ALU_SerZulHauptProfilSonstiges)
PX_ALU_SERZUL_PAGE(T_Pac_ALU_SerZulZusatzprofile, T_Pac_View_ALU_SerZulZusatzprofile, T_Pac_Ctrl_ALU_SerZulZusatzprofile)
#undef PX_ALU_SERZUL_PAGE

class T_Pac_View_ALU_SerieZulHauptProfile;

// The tab container of the permitted main profiles (right-hand panel 8800): the ten usage tabs.
// A tab that becomes current reloads through the shared model; the tree's code reloads them all.
class T_Pac_ALU_SerieZulHauptProfile : public T_Pac_Basis {
    PX_CLASS(T_Pac_ALU_SerieZulHauptProfile)
public:
    T_Pac_ALU_SerieZulHauptProfile(T_PacRunMode* runMode, T_Pac_Basis* parent);
    bool InitSubPacs() override;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW& className) override;
    T_Pac_View_ALU_SerieZulHauptProfile* GetView() const { return m_viewT; }

private:
    T_Pac_View_ALU_SerieZulHauptProfile* m_viewT = nullptr;
};

class T_Pac_View_ALU_SerieZulHauptProfile : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_SerieZulHauptProfile)
public:
    enum { ID_TABS = 1001000 };
    T_Pac_View_ALU_SerieZulHauptProfile(T_Pac_Basis* pac, T_Pac_Model_ALU_SerieZulHauptProfile* model, T_WidgetContainer* base);
    ~T_Pac_View_ALU_SerieZulHauptProfile() override;
    PX_HOOKS(Create, RegisterEvents, Update)
    void SetPacWidgetAccessState(int) override {}
    T_TabContainer* GetTabContainer() const { return Get<T_TabContainer>(ID_TABS); }
    // The page of tab 1 to 10; null for any other number.
    T_WidgetContainer* GetTabBaseWidget(int tab) const;
    // Sends the tab's code through the shared model (an empty one for a number outside 1 to 10).
    void SwitchTabViewTo(int tab);

private:
    // A tab change asked or told from outside goes on to the current tab's page, which may refuse it.
    void OnEventTabChange(T_Event& e);
    // The inner tab: every change is allowed; the chosen tab reloads.
    void OnNotifyTabChanged(T_Event& e);
    void OnRequestTabChanged(T_Event&) {}
    T_Pac_Model_ALU_SerieZulHauptProfile* m_haupt;
    bool m_weiter = false;
};

class T_Pac_Ctrl_ALU_SerieZulHauptProfile : public T_Ctrl_Basis {
    PX_CLASS(T_Pac_Ctrl_ALU_SerieZulHauptProfile)
public:
    using T_Ctrl_Basis::T_Ctrl_Basis;
    bool SaveData() override { return m_uc && m_view; }
    PX_HOOKS(RejectData, RefreshData)
};

T_Pac_Basis* ALU_CreateSerieZulHauptProfile(T_PacRunMode* runMode, T_Pac_Basis* parent);
T_Pac_Basis* ALU_CreateSerZulZusatzprofile(T_PacRunMode* runMode, T_Pac_Basis* parent);
