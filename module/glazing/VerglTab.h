#pragma once
#include "platform/business/glazing/Verglasung.h"
#include "platform/settings/UserSettings.h"

// The rows of one table variant (panel 6000): listed by glass thickness on "2" of the rows
// model; new, edit, duplicate, delete and bulk change of rows.
class T_Pac_View_ALU_VerglTab;
class T_Pac_ALU_VerglTab : public T_Pac_Basis {
    PX_CLASS(T_Pac_ALU_VerglTab)
public:
    T_Pac_ALU_VerglTab(T_PacRunMode* runMode, T_Pac_Basis* parent);
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&) override { return nullptr; }
    T_Pac_View_ALU_VerglTab* GetView() const;
    T_LStringW GetNewKurzbez() const { return T_LStringW(); }
};

class T_Pac_View_ALU_VerglTab : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_VerglTab)
public:
    enum { ID_LISTE = 5, ID_NEU = 8, ID_BEARBEITEN = 9, ID_LOESCHEN = 10, ID_DUPLIZIEREN = 12 };
    enum { CMD_NEU = 1206, CMD_BEARBEITEN = 1202, CMD_LOESCHEN = 1207, CMD_DUPLIZIEREN = 1212, CMD_AENDERN = 1246, CMD_BERICHT = 50450 };
    T_Pac_View_ALU_VerglTab(T_Pac_Basis* pac, T_Pac_Model_ALU_VerglTab* model, T_WidgetContainer* base);
    ~T_Pac_View_ALU_VerglTab() override;
    PX_HOOKS(Create, InitEnumData, RegisterEvents, CreateMenuAndToolBar, LoadUserData, SaveUserData)
    void SetPacWidgetAccessState(int) override {}
    PX_HOOKS(Update, UpdateCommand, Refresh)
    void ListeFuellen();
    // Selects the first row of that thickness text.
    void ListeUpdaten(const T_LStringW& dicke);
    bool GibGlasDickeFuerSelektItem(T_LStringW& dicke) const;
    bool GibIDFuerSelektItems(T_SList<T_ID>& ids) const;
    T_ListView* GetListe() const { return m_liste; }
    int GetSortierung() const { return m_sortierung; }

private:
    void OnEventListviewColumnHeaderClicked(T_Event& e);
    void OnEventListeVariantenContextMenu(T_Event& e);
    T_Pac_Model_ALU_VerglTab* m_model;
    T_ListView* m_liste = nullptr;
    int m_sortierung = 1;
    T_LStringW m_tabKurz, m_tabBez, m_varKurz, m_varBez;
};

class T_Pac_Ctrl_ALU_VerglTab : public T_Ctrl_Basis {
    PX_CLASS(T_Pac_Ctrl_ALU_VerglTab)
public:
    T_Pac_Ctrl_ALU_VerglTab(T_Uc_ALU_VerglTab* uc, T_Pac_Model_ALU_VerglTab* model, T_Pac_View_ALU_VerglTab* view, T_Pac_Basis* pac);
    bool PreDispatchCommand(int) override { return true; }
    void DispatchCommand(int id, bool& handled, bool flag) override;
    bool SaveData() override { return m_uc && m_view; }
    bool RejectData() override;
    bool RefreshData() override { return m_model && m_model->ReloadData(); }
    void NeueVerglasungsprofile();
    void VerglasungsprofileBearbeiten(bool duplizieren = false);
    void VerglasungsprofilDuplizieren() { VerglasungsprofileBearbeiten(true); }
    void VerglasungsprofileLoeschen();
    void VerglasungstabellenDatenAendern();

private:
    void Zeigen(double dicke);
    T_Uc_ALU_VerglTab* m_uc;
    T_Pac_Model_ALU_VerglTab* m_model;
    T_Pac_View_ALU_VerglTab* m_view;
};

T_Pac_Basis* ALU_CreateVerglTab(T_PacRunMode* runMode, T_Pac_Basis* parent);
