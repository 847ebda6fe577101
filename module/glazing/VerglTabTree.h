#pragma once
#include "module/glazing/Verglasungstabellen.h"
#include "platform/settings/UserSettings.h"

// The glazing tables of a profile group with the variants assigned to each (detail page 2200):
// a click on a table shows its general page (5900), on a variant the rows of that table
// variant (6000); the context menu creates, assigns, deletes and saves as.

// A node's data: level (0 top, 1 table, 2 variant of a table), group, the table's key (also on
// variant nodes) and the node's short name.
class TST_VerglTabTreeData : public T_ItemDataBase {
public:
    TST_VerglTabTreeData(int ebene, const T_ID& gruppe, const T_ID& id, const T_LStringW& kurzbez)
        : m_ebene(ebene), m_gruppe(gruppe), m_id(id), m_kurzbez(kurzbez) {}
    int GibEbene() const { return m_ebene; }
    const T_ID& GibIDProfilgruppe() const { return m_gruppe; }
    const T_ID& GibID() const { return m_id; }
    T_LStringW GibKurzbezeichnung() const { return m_kurzbez; }

private:
    int m_ebene;
    T_ID m_gruppe, m_id;
    T_LStringW m_kurzbez;
};

class T_Pac_View_ALU_VerglTabTree : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_VerglTabTree)
public:
    enum { ID_BAUM = 1 };
    enum { PANEL_LISTE = 3550, PANEL_ALLGEMEIN = 5900, PANEL_ZEILEN = 6000 };
    T_Pac_View_ALU_VerglTabTree(T_Pac_Basis* pac, T_Pac_Model_ALU_VerglTab* model, T_WidgetContainer* base);
    ~T_Pac_View_ALU_VerglTabTree() override;
    PX_HOOKS(Create, CreateMenuAndToolBar, RegisterEvents, Update, UpdateCommand)
    void SetPacWidgetAccessState(int) override {}

    void ErstelleBaum();
    T_TreeItem* InsertKnoten(T_TreeItem* parent, int ebene, const T_ID& gruppe, const T_ID& id, const T_LStringW& text);
    void SchaltePanelRechteSeite(int ebene, const T_ID& gruppe, const T_ID& id, const T_LStringW& kurzbez);
    void VerglTabAnhaengen(const T_LStringW& kurzbez);
    void VerglVarianteAnhaengen(const T_LStringW& kurzbez);
    void EntferneSelektItem();
    T_TreeView* GetAktiveTreeView() const { return m_baum; }
    int GetMerkerAuswahl() const { return m_merker; }
    // The data of the selected node; null for none.
    const TST_VerglTabTreeData* Auswahl() const;

private:
    void OnEventTreeviewItemClicked(T_Event& e);
    T_Pac_Model_ALU_VerglTab* m_model;
    T_TreeView* m_baum = nullptr;
    int m_merker = -1;
};

class T_Pac_Ctrl_ALU_VerglTabTree : public T_Ctrl_Basis {
    PX_CLASS(T_Pac_Ctrl_ALU_VerglTabTree)
public:
    T_Pac_Ctrl_ALU_VerglTabTree(T_Uc_ALU_VerglTab* uc, T_Pac_Model_ALU_VerglTab* model, T_Pac_View_ALU_VerglTabTree* view, T_Pac_Basis* pac);
    bool PreDispatchCommand(int) override { return true; }
    void DispatchCommand(int id, bool& handled, bool flag) override;
    bool SaveData() override { return m_uc && m_view; }
    bool RejectData() override;
    bool RefreshData() override { return m_uc && m_view && m_model->ReloadData(); }
    void NeueVerglasTabAnlegen();
    void VerglVarianteZuordnen();
    void LoescheEintrag();
    void VerglasungsTabSpeichernUnter();
    void VerglasungsVarianteSpeichernUnter();
    // The table variant's rows taken over through the database tools; "2" reloads the rows page.
    void VerglasungstabelleUebernehmen();

private:
    // Deletes the table with its rows; the node goes only when the table went.
    bool LoescheVerglTabelle(const TST_VerglTabTreeData& d);
    bool LoescheVerglVarianten(const TST_VerglTabTreeData& d);
    T_Uc_ALU_VerglTab* m_uc;
    T_Pac_Model_ALU_VerglTab* m_model;
    T_Pac_View_ALU_VerglTabTree* m_view;
};

class T_Pac_ALU_VerglTabTree : public T_Pac_Basis {
    PX_CLASS(T_Pac_ALU_VerglTabTree)
public:
    T_Pac_ALU_VerglTabTree(T_PacRunMode* runMode, T_Pac_Basis* parent);
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&) override { return nullptr; }
    bool InitSubPacs() override { return true; }
    T_Pac_View_ALU_VerglTabTree* GetView() const;
};

T_Pac_Basis* ALU_CreateVerglTabTree(T_PacRunMode* runMode, T_Pac_Basis* parent);
