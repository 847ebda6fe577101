#pragma once
#include "platform/kit/Agent.h"
#include "platform/kit/ChildList.h"
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/settings/UserSettings.h"
#include <functional>
#include <memory>

class T_ALU_FormelTabView;

// What one tab of the profile editor's list tabs (formulas, times, additional profiles) is; the
// tabs differ only in this row.
struct T_ALU_FormelTabArt {
    const wchar_t* panel;
    const wchar_t* layout;            // list layout under "SIZEOF_<layout>"/"<layout>"
    std::vector<int> profilArten;     // the kinds whose "180" and "183" refill the list; empty: every kind
    // The list's columns for the open profile (read when the columns are created and at each refill).
    std::function<std::vector<T_ListView::Column>(T_Pac_Model_ALU_ProfAllg&)> spalten;
    // The model's rows as the list shows them, in the order of the sort code (0 unless sorted).
    std::function<T_ListItemList(T_Pac_Model_ALU_ProfAllg&, int sortCode)> zeilen;
    // Opens the dialog of a row (its position in the list); true when the row was saved.
    std::function<bool(T_Pac_Basis* tab, const T_ListItem& row, int index)> bearbeiten;
    // The push buttons of the panel by command, and the context menu (0: a separator).
    std::vector<std::pair<int, int>> knoepfe = {{2, 1202}};
    std::vector<int> menue = {1202};
    bool mehrfach = false;  // several rows may be selected
    // New row (1206) and deletion of the selected rows by their keys (1207), with the exclusive
    // edit access; null: the tab has no such command. New is true when a row was saved; the
    // deletion is asked first, and a refused one is shown.
    std::function<bool(T_Pac_Basis* tab)> neu{};
    std::function<bool(T_Pac_Model_ALU_ProfAllg&, const T_ID& row)> loeschen{};
    // Sortable columns: a header click asks the model again with the column's sort code.
    std::vector<T_ALU_SortSpalte> sortierung{};
    // Activating (4712) and deactivating (4713) the selected rows, with the exclusive edit
    // access; null: the tab has no such command. Both stay for the other receivers too.
    std::function<void(T_ALU_FormelTabView& tab, T_Pac_Model_ALU_ProfAllg&, int aktiv)> aktivieren{};
    // The list's context-menu handler; null: the formula tabs' own.
    void (T_ALU_FormelTabView::*kontextmenue)(T_Event&) = nullptr;
};

// Runs a row dialog D (run mode of key, the tab, the row's key, new) modally; true when it saved.
template <class D> bool ALU_ZeilenDialog(const wchar_t* key, T_Pac_Basis* tab, const T_ID& id, bool neu) {
    D dialog(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(key), tab, id, neu);
    return dialog.Start();
}

// A list tab of the profile editor: the rows of the open profile; a double click, the push
// button or the context menu opens the row's dialog (command 1202), which saves the row. 1200 is
// known and off; a tab with new rows (1206), deletion (1207) or activation (4712, 4713) offers
// them with the exclusive edit access.
class T_ALU_FormelTabView : public T_ALU_ViewBasis {
    PX_CLASS(T_ALU_FormelTabView)
public:
    enum { ID_LISTE = 1, ID_BEARBEITEN = 2 };
    T_ALU_FormelTabView(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model, T_WidgetContainer* base, const T_ALU_FormelTabArt& art);
    ~T_ALU_FormelTabView() override;
    PX_HOOKS(Create, CreatePacCommands, CreateMenuAndToolBar, InitEnumData, RegisterEvents, Refresh, Update, UpdateCommand, LoadUserData, SaveUserData)
    void SetPacWidgetAccessState(int) override {}
    // Refills the list; the selected row stays selected by its key (rows without one by place).
    void ListeFuellen();
    T_ALU_ChildList<T_ALU_ListZeile>& Zeilen() { return *m_zeilen; }
    // The context menu is the list's own; the notification goes no further.
    void OnEventFormelnContextMenu(T_Event& e);
    void OnEventZeitenContextMenu(T_Event& e) { OnEventFormelnContextMenu(e); }
    T_ListView* GetListe() const { return m_liste; }
    const T_ALU_FormelTabArt& GetArt() const { return m_art; }
    int GetSortCode() const { return m_zeilen->SortCode(); }
    // The selected rows as the list shows them; false when none is selected.
    bool GibListeSelektierterProfile(T_ListItemList& rows) const;
private:
    bool IstFuerProfil() const;
    T_Pac_Model_ALU_ProfAllg* m_profil;
    const T_ALU_FormelTabArt& m_art;
    T_ListView* m_liste = nullptr;
    T_ALU_ReadRows<T_ALU_ListZeile> m_rows;
    std::unique_ptr<T_ALU_ChildList<T_ALU_ListZeile>> m_zeilen;
    T_Error m_abgelehnt;
    bool m_fuellen = false;
};

class T_ALU_FormelTabCtrl : public T_Ctrl_Basis {
    PX_CLASS(T_ALU_FormelTabCtrl)
public:
    T_ALU_FormelTabCtrl(T_Uc_ALU_ProfileAllg* uc, T_Pac_Model_ALU_ProfAllg* model, T_ALU_FormelTabView* view, T_Pac_Basis* pac)
        : T_Ctrl_Basis(uc, model, view, pac), m_profil(model), m_tab(view) {}
    void DispatchCommand(int id, bool& handled, bool flag) override;
    bool SaveData() override { return !IsInValid(); }
    bool RejectData() override;
    bool RefreshData() override { return !IsInValid() && m_profil->ReloadData(); }
    bool IsInValid() const { return !m_uc || !m_view; }
    void ProfilSpeichernUnter();
    // The selected row in its dialog; false where the list has no such command.
    bool FormelBearbeiten(int id = 1202);
private:
    T_Pac_Model_ALU_ProfAllg* m_profil;
    T_ALU_FormelTabView* m_tab;
};

// The agent of a list tab's row dialog: view and controller on the profile model, for the row
// with that key or a new one (View(agent, model, base, id, neu)); built by the derived agent.
template <class View, class Ctrl>
using T_ALU_ZeilenDialog = T_ALU_Agent<T_Uc_ALU_ProfileAllg, View, Ctrl, ALU_Agent::StopLeer | ALU_Agent::Dialog>;

// The controller of a row dialog: a new row is inserted (once per variant when the dialog says
// so), another one updated; a refused write is shown and keeps the dialog open; cancel restores
// the model.
class T_ALU_ZeilenDialogCtrl : public T_Ctrl_Basis {
public:
    using M = T_Pac_Model_ALU_ProfAllg;
    struct Schreiben {
        bool (M::*aendern)();
        bool (M::*einfuegen)();
        bool (M::*einfuegenAlle)();
    };
    PX_HOOKS(SaveData, RejectData)
    bool RefreshData() override { return !IsInValid() && m_profil->ReloadData(); }
    bool IsInValid() const { return !m_uc || !m_view || !m_profil; }
protected:
    T_ALU_ZeilenDialogCtrl(T_Uc_ALU_ProfileAllg* uc, M* model, T_View_Basis* view, T_Pac_Basis* pac, Schreiben schreiben)
        : T_Ctrl_Basis(uc, model, view, pac), m_profil(model), m_schreiben(schreiben) {}
    virtual bool IstNeu() const = 0;
    virtual bool FuerAlleVarianten() const = 0;
    M* m_profil;
private:
    Schreiben m_schreiben;
};

// The agent of a formula tab of one kind; the derived agent, whose class name finds its page,
// installs it with its row (Installiere(art)).
using T_ALU_FormelTab = T_ALU_Agent<T_Uc_ALU_ProfileAllg, T_ALU_FormelTabView, T_ALU_FormelTabCtrl,
                                    ALU_Agent::Befehle | ALU_Agent::Menue | ALU_Agent::StopLeer>;

// The formulas of main profiles and profile assemblies per corner connection.
class T_Pac_ALU_ProfileBearbeitenFormelnHp : public T_ALU_FormelTab {
    PX_CLASS(T_Pac_ALU_ProfileBearbeitenFormelnHp)
public:
    T_Pac_ALU_ProfileBearbeitenFormelnHp(T_PacRunMode* runMode, T_Pac_Basis* parent);
};

// The formulas of glazing beads per connection.
class T_Pac_ALU_ProfileBearbeitenFormelnGlas : public T_ALU_FormelTab {
    PX_CLASS(T_Pac_ALU_ProfileBearbeitenFormelnGlas)
public:
    T_Pac_ALU_ProfileBearbeitenFormelnGlas(T_PacRunMode* runMode, T_Pac_Basis* parent);
};

// The formulas of seals per connection.
class T_Pac_ALU_ProfileBearbeitenFormelnDicht : public T_ALU_FormelTab {
    PX_CLASS(T_Pac_ALU_ProfileBearbeitenFormelnDicht)
public:
    T_Pac_ALU_ProfileBearbeitenFormelnDicht(T_PacRunMode* runMode, T_Pac_Basis* parent);
};

// The formula tabs' views and controllers are the list tab's; their rows make them.
using T_Pac_View_ALU_ProfileBearbeitenFormelnHp = T_ALU_FormelTabView;
using T_Pac_Ctrl_ALU_ProfileBearbeitenFormelnHp = T_ALU_FormelTabCtrl;
using T_Pac_View_ALU_ProfileBearbeitenFormelnGlas = T_ALU_FormelTabView;
using T_Pac_Ctrl_ALU_ProfileBearbeitenFormelnGlas = T_ALU_FormelTabCtrl;
using T_Pac_View_ALU_ProfileBearbeitenFormelnDicht = T_ALU_FormelTabView;
using T_Pac_Ctrl_ALU_ProfileBearbeitenFormelnDicht = T_ALU_FormelTabCtrl;
