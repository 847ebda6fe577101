#pragma once
#include "platform/framework/Component.h"
#include "platform/settings/UserSettings.h"
#include <functional>
#include <optional>
#include <vector>

// Sent by a system's model when a save may have changed the names its editor's header shows.
inline constexpr const wchar_t* kALU_KopfNeu = L"KOPFNEU";

// The tabbed editor of a system (outer-frame, sash-type, seal, coupling systems): a header with
// short name and description over a tab container whose pages are tab components on one shared
// model. What tells one editor from another is one row of this kind.
struct T_ALU_SystemEditorArt {
    struct Tab {
        int nummer;            // position in the tab container, from 1
        int seite;             // page widget id
        const wchar_t* titel;  // title key
        const wchar_t* klasse; // the tab component's class name
        std::function<T_Pac_Basis*(T_PacRunMode*, T_Pac_Basis*)> erzeugen;  // null: not built yet
        bool nurKonstruktion = false;  // only with construction safety
        // The kinds of record the tab is shown for (see sorte); empty: every kind.
        std::vector<int> sorten = {};
    };
    int container = 46000;
    std::vector<Tab> tabs;         // in tab-number order
    std::vector<int> erzeugung;    // tab numbers in the order the components are created
    const wchar_t* oeffnen = L"204";          // the explorer opened a system: tabs, header
    const wchar_t* speichernUnter = L"250SAVE";
    const wchar_t* tabWechsel = L"252TAB";     // sent after every tab change
    const wchar_t* neu = L"203";               // sent after a save-as that gave a new name
    std::function<T_LStringW()> kurzbez, langbez;
    // Runs the save-as dialog with the editor's agent as parent; the new short name, empty when
    // cancelled or failed.
    std::function<T_LStringW(T_Pac_Basis*)> speichernUnterDialog;
    std::function<void(const T_LStringW&)> setzeNeueKurzbez;
    // The header panel and its value labels (id, text); no labels: short name and description.
    const wchar_t* panel = L"ALU_FALZBASISPANEL";
    std::vector<std::pair<int, std::function<T_LStringW()>>> kopf = {};
    // Codes of their own for renewing the header and for the tabs to read the opened record;
    // null: both come with the opening.
    const wchar_t* kopfCode = nullptr;
    const wchar_t* ladeCode = nullptr;
    // A code that renews the header besides the opening (a save that changed the names).
    const wchar_t* kopfNeu = kALU_KopfNeu;
    // Editors whose pages depend on a kind of the opened record (the muntin type): the kind now,
    // and the tab to show for a kind given the tab shown before (0: a kind the editor does not
    // know, which changes no page).
    std::function<int()> sorte = {};
    std::function<int(int sorte, int vorher)> sorteTab = {};
};

// Before an editor's tab page is left: what is being typed counts, the page's own answer, then
// the save question for a changed component on it. False keeps the tab.
bool ALU_TabDarfGehen(T_Pac_Basis& pac, T_Widget& page);

class T_ALU_SystemEditorView : public T_ALU_ViewBasis {
    PX_CLASS(T_ALU_SystemEditorView)
public:
    enum { ID_KURZBEZ = 3, ID_BEZEICHNUNG = 4 };
    T_ALU_SystemEditorView(T_Pac_Basis* pac, T_Model_Basis* model, T_WidgetContainer* base, const T_ALU_SystemEditorArt& art);
    ~T_ALU_SystemEditorView() override;
    PX_HOOKS(Create, RegisterEvents, UpdateCommand)
    void SetPacWidgetAccessState(int state) override { m_accessState = state; }
    void Update(T_Observable* source, IMvcMsg* msg) override;
    T_TabContainer* GetTabContainer() const;
    // The page of a tab number; null for none or a tab not shown.
    T_WidgetContainer* GetTabBaseWidget(int nummer) const;
    // The tab number of a component's class; 0 for none.
    int TabNachKlasse(const T_LStringW& klasse) const;
    void ZeigeKopf();
    // Enables the pages of the opened record's kind and shows the one that fits.
    void SchalteTabseiten();
    // The tab number shown now; 0 for none.
    int AktiverTab() const;
    // The tab number's position in the container; 0 when it is not shown.
    int Position(int nummer) const;
    const T_ALU_SystemEditorArt& Art() const { return m_art; }

protected:
    void OnEventTabChangeRequest(T_Event& e);
    void OnEventTabChange(T_Event& e);
    void OnNotifyTabChanged(T_Event& e);
    bool Gezeigt(const T_ALU_SystemEditorArt::Tab& t) const;

    void TabsLaden();
    T_Model_Basis* m_modell;
    const T_ALU_SystemEditorArt& m_art;
    int m_accessState = 1;
    int m_sorte = 0;
};

class T_ALU_SystemEditorCtrl : public T_Ctrl_Basis {
    PX_CLASS(T_ALU_SystemEditorCtrl)
public:
    T_ALU_SystemEditorCtrl(T_Uc_Basis* uc, T_Model_Basis* model, T_ALU_SystemEditorView* view, T_Pac_Basis* pac);
    ~T_ALU_SystemEditorCtrl() override;
    void Update(T_Observable* source, IMvcMsg* msg) override;
    bool PreDispatchCommand(int) override { return true; }
    // The main window's new, delete and edit go to the tab shown (its own command).
    void DispatchCommand(int id, bool& handled, bool flag) override;
    bool SaveData() override { return !IsInValid(); }
    PX_HOOKS(RejectData, RefreshData)
    // The first call creates the tabs and hands the access state to the user settings.
    void InitSubPacsOnDemand(const int& accessState);
    bool TabsErzeugt() const { return m_tabsErzeugt; }
    void SpeichernUnter();
    bool IsInValid() const { return !m_uc || !m_view; }

private:
    T_Model_Basis* m_modell;
    T_ALU_SystemEditorView* m_sicht;
    bool m_tabsErzeugt = false;
};

// An agent over one view of its own over a model: made by the named agent's constructor (its
// class name is known from then on); the view, or null when it did not install.
template <class Sicht> class T_ALU_SichtAgent : public T_Pac_Basis {
public:
    using T_Pac_Basis::T_Pac_Basis;
    Sicht* GetView() const { return m_sicht; }

protected:
    template <class View, class Ctrl, class Art> bool InstalliereSicht(T_Uc_Basis* uc, T_Model_Basis* model, const Art& art) {
        if (!uc || !model) return false;
        auto* view = new View(this, model, GetBaseWidgetForMyView(this), art);
        auto* ctrl = new Ctrl(uc, model, view, this);
        m_sicht = InstallViewAndCtrl(view, ctrl) ? view : nullptr;
        return m_sicht != nullptr;
    }
    Sicht* m_sicht = nullptr;
};

// The agent: its tabs are its children, placed on their pages by class name.
class T_ALU_SystemEditor : public T_ALU_SichtAgent<T_ALU_SystemEditorView> {
    PX_CLASS(T_ALU_SystemEditor)
public:
    T_ALU_SystemEditor(T_PacRunMode* runMode, T_Pac_Basis* parent);
    ~T_ALU_SystemEditor() override;
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW& klasse) override;
    bool InitSubPacs() override { return true; }
    bool InitSubPacsOnDemand();

protected:
    // Called by the named editor's constructor (its class name is known from then on).
    template <class View, class Ctrl>
    bool Installiere(T_Uc_Basis* uc, T_Model_Basis* model, const T_ALU_SystemEditorArt& art) {
        m_art = &art;
        return InstalliereSicht<View, Ctrl>(uc, model, art);
    }

private:
    const T_ALU_SystemEditorArt* m_art = nullptr;
};

// The explorer list beside a system editor: the short names of the systems of the series (or
// profile group); it opens, creates, deletes and copies them. One row of this kind says how.
struct T_ALU_SystemExplorerArt {
    const wchar_t* fuellen = L"247";   // refill and select the current system
    const wchar_t* anhaengen = L"203"; // append and select the new system
    std::vector<const wchar_t*> geoeffnet = {L"252", L"204"};  // sent after a system was loaded
    const wchar_t* speichernUnter = L"250SAVE";
    const wchar_t* anlegenKey = L"";   // run-mode key of the create dialog
    const wchar_t* titel = nullptr;    // text key of the list's heading (label 1); null: the panel's
    std::function<std::vector<std::pair<T_ID, T_LStringW>>()> zeilen;
    std::function<T_LStringW()> aktuelleKurzbez;
    std::function<T_LStringW()> neueKurzbez;
    std::function<void(const T_LStringW&)> setzeNeueKurzbez;
    std::function<T_ID(const T_LStringW&)> idVon;
    // Names the system on the use case and loads it into the model.
    std::function<void(const T_LStringW&)> laden;
    std::function<bool(const T_ID&)> loeschen;
    // Why the last deletion was refused; null: refusals are not told.
    std::function<T_Error()> loeschFehler;
    // Runs the create dialog (run mode, parent); the new short name, empty when none. Null: new
    // stays disabled.
    std::function<T_LStringW(T_PacRunMode*, T_Pac_Basis*)> anlegen;
    std::function<bool()> anlegenGebaut;  // null: built whenever anlegen is set
    // Rows of more than the short name: the columns (header key, width), the rows in order, the
    // row of one short name (an append) and the short name of a row.
    std::vector<std::pair<const wchar_t*, int>> spalten = {};
    std::function<T_ListItemList()> volleZeilen = {};
    std::function<std::optional<T_ListItem>(const T_LStringW&)> zeileVon = {};
    std::function<T_LStringW(const T_ListItem&)> kurzbezVon = {};
    // The pictures the full rows name by index (16 x 16, loaded in this order); none when empty.
    std::vector<const wchar_t*> bilder = {};
    // The code on which the current row's column 1 shows bezeichnung() again; null: none.
    const wchar_t* bezeichnungCode = nullptr;
    std::function<T_LStringW()> bezeichnung = {};
};

// Opens the system of that short name as the explorer's edit does: it becomes the current short
// name, is loaded, and the codes of an opened system go through model. A list elsewhere that hands
// a system over has the explorer filled first (fuellen), which then selects it.
void ALU_SystemExplorerOeffnen(const T_ALU_SystemExplorerArt& art, T_Model_Basis* model, const T_LStringW& kurzbez, bool fuellen);

class T_ALU_SystemExplorerView : public T_ALU_ViewBasis {
    PX_CLASS(T_ALU_SystemExplorerView)
public:
    enum { ID_LISTE = 2 };
    enum { CMD_NEU = 1200, CMD_LOESCHEN = 1201, CMD_BEARBEITEN = 1202, CMD_SPEICHERN_UNTER = 1212 };
    T_ALU_SystemExplorerView(T_Pac_Basis* pac, T_Model_Basis* model, T_WidgetContainer* base, const T_ALU_SystemExplorerArt& art);
    ~T_ALU_SystemExplorerView() override;
    PX_HOOKS(Create, CreateMenuAndToolBar, RegisterEvents, SetFocusOnPacWidget, UpdateCommand, Update)

    void ListeFuellen();
    void AnListeAnhaengen();
    // One row: the system's short name, its key as the row's data, its index.
    static T_ListItem SetzeInhalt(const T_ID& id, const T_LStringW& kurzbez, int index);
    void SelektiereEintrag(const T_LStringW& kurzbez);
    void SelektItembyIndex(int index);
    void EntferneItem(const T_ID& id);
    bool GibIDFuerSelektItems(T_SList<T_ID>& ids) const;
    int GibIndexFuerSelektItem() const;
    bool GibKurzbezeichnungFuerSelektItem(T_LStringW& kurzbez) const;
    int GibListviewCount() const;
    // Column 1 of the current system's row anew.
    void Bezeichnung_Updaten();
    T_ListView* GetListe() const { return m_liste; }
    const T_ALU_SystemExplorerArt& Art() const { return m_art; }

private:
    T_Model_Basis* m_modell;
    const T_ALU_SystemExplorerArt& m_art;
    T_ListView* m_liste = nullptr;
};

class T_ALU_SystemExplorerCtrl : public T_Ctrl_Basis {
    PX_CLASS(T_ALU_SystemExplorerCtrl)
public:
    T_ALU_SystemExplorerCtrl(T_Uc_Basis* uc, T_Model_Basis* model, T_ALU_SystemExplorerView* view, T_Pac_Basis* pac);
    bool PreDispatchCommand(int) override { return true; }
    void DispatchCommand(int id, bool& handled, bool) override;
    bool SaveData() override { return !IsInValid(); }
    PX_HOOKS(RejectData, RefreshData)
    void Neu();
    void Bearbeiten();
    void Loeschen();
    bool IsInValid() const { return !m_uc || !m_view; }

private:
    T_Model_Basis* m_modell;
    T_ALU_SystemExplorerView* m_sicht;
};

class T_ALU_SystemExplorer : public T_ALU_SichtAgent<T_ALU_SystemExplorerView> {
    PX_CLASS(T_ALU_SystemExplorer)
public:
    using T_ALU_SichtAgent::T_ALU_SichtAgent;
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&) override { return nullptr; }

protected:
    template <class View, class Ctrl>
    bool Installiere(T_Uc_Basis* uc, T_Model_Basis* model, const T_ALU_SystemExplorerArt& art) {
        if (!InstalliereSicht<View, Ctrl>(uc, model, art)) return false;
        // The list's context menu: installing builds none.
        this->m_sicht->CreateMenuAndToolBar();
        return true;
    }
};

// What most system editors take the same way from their use case and model: useCase and modell
// find them (null when absent), the rest are the model's members for what differs. The editor's
// own codes, tabs and deletion stay in its row.
namespace ALU_SystemArt {
// A tab's page, made when the frame first shows the tab.
template <class C> T_Pac_Basis* Neu(T_PacRunMode* runMode, T_Pac_Basis* parent) { return new C(runMode, parent); }
// A create dialog run (its arguments after run mode and parent); the new short name, empty when
// cancelled or refused. The dialog is gone when it returns.
template <class D, class... A> T_LStringW Angelegt(T_PacRunMode* runMode, T_Pac_Basis* parent, const A&... args) {
    D dlg(runMode, parent, args...);
    return dlg.Start() ? dlg.GebeKurzbezeichnung() : T_LStringW();
}
// The same for a save-as dialog: the copy's short name.
template <class D> T_LStringW Kopiert(T_PacRunMode* runMode, T_Pac_Basis* parent) {
    D dlg(runMode, parent);
    return dlg.Start() ? dlg.GibKurzbezeichnung() : T_LStringW();
}

// The header shows the model's names; save-as runs kopieren as "TST_Speichernunter" and hands
// the new short name back to the model.
template <auto modell, auto kurz, auto lang, auto kopieren> void Kopf(T_ALU_SystemEditorArt& a) {
    a.kurzbez = [] {
        auto* m = modell();
        return m ? T_LStringW(std::invoke(kurz, *m)) : T_LStringW();
    };
    a.langbez = [] {
        auto* m = modell();
        return m ? T_LStringW(std::invoke(lang, *m)) : T_LStringW();
    };
    a.speichernUnterDialog = [](T_Pac_Basis* parent) {
        return kopieren(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_Speichernunter"), parent);
    };
    a.setzeNeueKurzbez = [](const T_LStringW& k) {
        if (auto* m = modell()) m->SetzeNeueKurzbezeichnung(k);
    };
}

// The explorer lists the model's systems (liste: business objects of records with a short name),
// names the opened one on the use case, finds a key by short name (idVon: short name, key out),
// reads the opened system (laden), tells the model's errors of a refused deletion and creates in
// the model's profile group (anlegen: run mode, parent, group).
template <auto useCase, auto modell, auto liste, auto idVon, auto laden, auto anlegen> void Explorer(T_ALU_SystemExplorerArt& a) {
    a.zeilen = [] {
        std::vector<std::pair<T_ID, T_LStringW>> rows;
        if (auto* m = modell())
            for (const auto& bo : std::invoke(liste, *m)) rows.emplace_back(bo->GetKid(), bo->Rec().GetKurzbezeichnung());
        return rows;
    };
    a.aktuelleKurzbez = [] {
        auto* uc = useCase();
        return uc ? T_LStringW(uc->GibKurzbezeichnung()) : T_LStringW();
    };
    a.neueKurzbez = [] {
        auto* m = modell();
        return m ? T_LStringW(m->GibNeueKurzbezeichnung()) : T_LStringW();
    };
    a.setzeNeueKurzbez = [](const T_LStringW& k) {
        if (auto* m = modell()) m->SetzeNeueKurzbezeichnung(k);
    };
    a.idVon = [](const T_LStringW& k) {
        T_ID id;
        if (auto* m = modell()) std::invoke(idVon, *m, k, id);
        return id;
    };
    a.laden = [](const T_LStringW& k) {
        auto* uc = useCase();
        if (!uc) return;
        uc->SetzeKurzbezeichnung(k);
        std::invoke(laden, *modell());
    };
    a.loeschFehler = [] {
        auto* m = modell();
        return m ? T_Error(m->GetErrors()) : T_Error();
    };
    a.anlegen = [](T_PacRunMode* runMode, T_Pac_Basis* parent) {
        auto* m = modell();
        return anlegen(runMode, parent, m ? m->GibIDProfilgruppe() : T_ID());
    };
}
}  // namespace ALU_SystemArt
