#pragma once
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/settings/UserSettings.h"
#include <functional>

// What one formula tab of the profile editor is; the tabs differ only in this row.
struct T_ALU_FormelTabArt {
    const wchar_t* panel;
    const wchar_t* layout;            // list layout under "SIZEOF_<layout>"/"<layout>"
    std::vector<int> profilArten;     // the kinds whose "180" and "183" refill the list
    // The list's columns (read when the columns are created).
    std::function<std::vector<T_ListView::Column>()> spalten;
    // The model's rows as the list shows them.
    std::function<T_ListItemList(T_Pac_Model_ALU_ProfAllg&)> zeilen;
    // Opens the dialog of a row (its position in the list); true when the row was saved.
    std::function<bool(T_Pac_Basis* tab, const T_ListItem& row, int index)> bearbeiten;
};

// A formula tab: one row per connection of the open profile; a double click, the push button
// or the context menu opens the row's dialog (command 1202), which saves the row. Rows cannot be
// added here (1200 is known and off).
class T_ALU_FormelTabView : public T_ALU_ViewBasis {
    PX_CLASS(T_ALU_FormelTabView)
public:
    enum { ID_LISTE = 1, ID_BEARBEITEN = 2 };
    T_ALU_FormelTabView(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model, T_WidgetContainer* base, const T_ALU_FormelTabArt& art);
    ~T_ALU_FormelTabView() override;
    bool Create() override;
    void CreatePacCommands() override;
    void CreateMenuAndToolBar() override;
    void InitEnumData() override;
    void RegisterEvents() override;
    void Refresh() override;
    void Update(T_Observable* source, IMvcMsg* msg) override;
    void UpdateCommand(int id, bool& handled, bool& enabled) override;
    void LoadUserData() override;
    void SaveUserData() override;
    void SetPacWidgetAccessState(int) override {}
    void ListeFuellen();
    // Refills the list and selects the row at that position again.
    void ListeUpdaten(int row);
    // The one selected row and its position; false unless exactly one row is selected.
    bool GibDatenFuerSelektItem(T_ListItem& row, int& index) const;
    T_ListView* GetListe() const { return m_liste; }
    const T_ALU_FormelTabArt& GetArt() const { return m_art; }
private:
    bool IstFuerProfil() const;
    T_Pac_Model_ALU_ProfAllg* m_profil;
    const T_ALU_FormelTabArt& m_art;
    T_ListView* m_liste = nullptr;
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
    void FormelBearbeiten();
    void ProfilSpeichernUnter();
private:
    T_Pac_Model_ALU_ProfAllg* m_profil;
    T_ALU_FormelTabView* m_tab;
};

// The agent of a formula tab of one kind.
class T_ALU_FormelTab : public T_Pac_Basis {
    PX_CLASS(T_ALU_FormelTab)
public:
    T_ALU_FormelTabView* GetView() const { return dynamic_cast<T_ALU_FormelTabView*>(m_view.get()); }
    T_ALU_FormelTabCtrl* GetCtrl() const { return dynamic_cast<T_ALU_FormelTabCtrl*>(m_ctrl.get()); }
    bool Stop() override { return true; }
protected:
    using T_Pac_Basis::T_Pac_Basis;
    // Builds view and controller; called by the derived agent, whose class name finds its page.
    void Installiere(const T_ALU_FormelTabArt& art);
};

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
