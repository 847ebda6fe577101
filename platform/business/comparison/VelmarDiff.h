#pragma once
#include "platform/business/common/ModelUseCase.h"
#include "platform/business/comparison/VelmarDiffEngine.h"
#include "platform/framework/UseCase.h"
#include "platform/runtime/Report.h"
#include "platform/widgets/Widgets.h"
#include <map>
#include <memory>

// What the comparison is doing: 0 shows the differences determined, 1 is the reconciliation
// (the update viewer, where the user chooses data actions), 2 the transfer of the update.
enum AT_VelmarDiffViewMode : int { DIFF_VIEW_ERMITTLUNG = 0, DIFF_VIEW_ABGLEICH = 1, DIFF_VIEW_TRANSFER = 2 };

// What the working database would need to look like the second tenant, per entry.
enum AT_VelmarDiffDBActionDef : int {
    DIFF_DB_KEINE = 0,
    DIFF_DB_EINFUEGEN = 1,      // only in the second tenant
    DIFF_DB_AENDERN = 2,        // on both sides, with changed fields
    DIFF_DB_LOESCHEN = 10,      // only in the working database
    DIFF_DB_GLEICH = 11,        // on both sides, equal
    DIFF_DB_AUSGESCHLOSSEN = 12 // taken out of this comparison (a deleted tree node)
};

// What the update does with an entry.
enum AT_VelmarDiffDataActionDef : int {
    DIFF_DA_KEINE = 0,
    DIFF_DA_EINFUEGEN = 1,
    DIFF_DA_NICHT_EINFUEGEN = 2,
    DIFF_DA_NICHT_AENDERN = 3,
    DIFF_DA_ABGLEICHEN = 4,     // field by field, as the item actions say
    DIFF_DA_UEBERSCHREIBEN = 5, // every changed field from the second tenant
    DIFF_DA_BEHALTEN = 7,       // an entry only in the working database stays
    DIFF_DA_ENTFERNEN = 8       // it goes, with what it owns
};

// What an update does with one field of an entry it merges.
enum AT_VelmarDiffMassDataActionDef : int { DIFF_MD_UEBERNEHMEN = 1, DIFF_MD_BEHALTEN = 2, DIFF_MD_ERGAENZEN = 3 };

// The import preset of one kind of data: whether the reconciliation proposes taking it over.
enum AT_VelmarDiffImportVorgabenDef : int { DIFF_IV_NICHT = 0, DIFF_IV_UEBERNEHMEN = 1 };

// A column of a list the model describes.
struct T_DiffColumn {
    T_LStringW captionKey;
    int width = 120;
    bool fitsTexts = false;  // never narrower than its widest text
};
void ApplyColumnInfoToListview(T_ListView& list, const std::vector<T_DiffColumn>& cols);

// A node of the comparison tree: the manufacturer, or one kind of data below it.
class T_DiffTreeNodeData : public T_ItemDataBase {
public:
    explicit T_DiffTreeNodeData(T_ID id) : m_id(id) {}
    T_ID GetKIDData() const { return m_id; }
private:
    T_ID m_id;
};
using T_TreeItemList = std::vector<std::unique_ptr<T_TreeItem>>;

class T_Pac_Model_VelmarDiff : public T_Model_Basis {
    PX_CLASS(T_Pac_Model_VelmarDiff)
public:
    explicit T_Pac_Model_VelmarDiff(IWorkSpace* ws);
    ~T_Pac_Model_VelmarDiff() override;

    // ---- public state the components use directly
    T_ID m_idCurrentHersteller, m_idSecondHersteller;
    bool m_option1 = false, m_option2 = true;
    T_ID m_curTreeNode;
    bool m_searchFilterActive = false;
    int m_sortColumn = 0;
    bool m_sortAscending = true;
    bool m_drillDown = false, m_drillDownKind = false;
    int m_drillDownPos = -1;

    void SetDiffViewMode(int m) { m_mode = m; }
    int GetDiffViewMode() const { return m_mode; }
    bool ReloadData() override { return true; }
    void RefreshData() override {}

    // ---- tenants and manufacturers
    // The second tenant (the supplier's); an empty text clears tenant and manufacturers.
    void ResetMandantHersteller(const T_LStringW& mandant);
    // The base of a comparison is the second tenant's data, which the working data are held against.
    const T_LStringW& GetBaseMandant() const { return m_secondMandant; }
    const T_LStringW& GetBaseHersteller() const { return m_secondHersteller; }
    const T_LStringW& GetCurrentMandant() const { return m_baseMandant; }
    const T_LStringW& GetCurrentHersteller() const { return m_currentHersteller; }
    const T_LStringW& GetSecondMandant() const { return m_secondMandant; }
    const T_LStringW& GetSecondHersteller() const { return m_secondHersteller; }
    void SetCurrentHersteller(const T_LStringW& h) { m_currentHersteller = h; }
    void SetSecondMandant(const T_LStringW& m) { m_secondMandant = m; }
    void SetSecondHersteller(const T_LStringW& h) { m_secondHersteller = h; }
    // The manufacturers of a tenant (working: the working database's), name and key per row.
    // False with the reason in the model's errors when the tenant's file cannot be read.
    bool GetHerstellerListe(T_ListItemList& rows, const T_LStringW& mandant, bool second);
    // The tenants registered besides the working one.
    void GetMandantenListe(T_ListItemList& rows, const T_LStringW& working);
    // Above 0 when a transferred update of that manufacturer waits to be installed; text says so.
    int IsActiveProcessRunning(const T_LStringW& hersteller, T_LStringW& text);
    // The second tenant's file, opened for reading (null with the reason in the errors).
    IWorkSpace* OpenSecond();
    void CloseSecond();

    // ---- the result
    const T_DiffResult& GetResult() const { return m_result; }
    void TakeResult(T_DiffResult r);
    bool HasResult() const { return m_hasResult; }
    // Sets every entry's data action from the import presets.
    void ApplyImportVorgaben();

    // ---- tree
    void GetDiffViewerTree(T_TreeItemList& rows);
    bool IsTreeItem_Profilgruppe(T_ID node) const;
    bool IsTreeItem_Serie(T_ID node) const;
    bool IsTreeItem_ForDataAction(T_ID node) const;
    bool StartTreeQuery(T_ID node);
    bool RepeatTreeQuery(bool keepSelection);
    bool InsertDiffEntryNode(T_ID node);
    bool DeleteDiffEntryNode(T_ID node);
    bool ProcessTreeDataAction(T_ID node);
    void SetTreeDataAction(const T_LStringW& insert, const T_LStringW& update, const T_LStringW& remove,
                           const T_LStringW& equal, const T_LStringW& excluded);
    void GetDataActionByDBAction(AT_VelmarDiffDBActionDef db, T_ListItemList& rows) const;
    void SetHeadline(const T_LStringW& h) { m_headline = h; }
    const T_LStringW& GetHeadline() const { return m_headline; }

    // ---- filter
    std::vector<T_LStringW> GetLabelTexte() const;
    const T_LStringW& GetDiffFilter1() const { return m_filter[0]; }
    const T_LStringW& GetDiffFilter2() const { return m_filter[1]; }
    const T_LStringW& GetDiffFilter3() const { return m_filter[2]; }
    void SetDiffFilter1(const T_LStringW& f) { m_filter[0] = f; }
    void SetDiffFilter2(const T_LStringW& f) { m_filter[1] = f; }
    void SetDiffFilter3(const T_LStringW& f) { m_filter[2] = f; }
    const T_LStringW& GetDBActionFilter() const { return m_dbFilter; }
    void SetDBActionFilter(const T_LStringW& k) { m_dbFilter = k; }
    const T_LStringW& GetDataActionFilter() const { return m_daFilter; }
    void SetDataActionFilter(const T_LStringW& k) { m_daFilter = k; }
    void GetDBActionListe(T_ListItemList& rows) const;
    void GetDataActionListe(T_ListItemList& rows) const;
    // One entry per data action, 1: entries with that action are not listed.
    const std::vector<int>& GetDisabledAction() const { return m_disabled; }
    void SetDisabledAction(const std::vector<int>& d);
    void ResetDiffFilter();

    // ---- import presets: one row per kind of data
    std::vector<T_DiffColumn> GetDiffImportVorgabenDisplayables() const;
    T_ListItemList GetDiffImportVorgabenItemListe() const;
    void SetDiffImportVorgaben(const std::vector<int>& rows, AT_VelmarDiffImportVorgabenDef v);
    // The rows as they were kept (what was switched and not saved is dropped).
    void LoadDiffImportVorgaben();
    bool SaveDiffImportVorgabenItemListe();
    int GetImportVorgabe(const T_LStringW& table) const;

    // ---- entry list (the entries of the queried node that pass the filter)
    std::vector<T_DiffColumn> GetDiffListeDisplayables() const;
    int GetCountItemListe() const { return static_cast<int>(m_shown.size()); }
    void GetTextForVListItem(int row, T_ListItem& item) const;
    bool GetListeListItemColor(int row, int col, uint32_t& colour) const;
    T_LStringW GetDiffListeHeaderText() const;
    bool IstUebersichtsListe() const;
    void SetSortOrder(int column, bool ascending);
    void SetCurItem(int row) { m_curItem = row; }
    int GetCurItem() const { return m_curItem; }
    void SaveSelection(int row);
    bool HasValidSelection() const;
    int GetSelectionIdxFromListe() const;
    void ResetSelection() { m_selectedEntry = -1; }
    void SetSelectedHeaderText(const T_LStringW& t) { m_selectedHeader = t; }
    const T_LStringW& GetSelectedHeaderText() const { return m_selectedHeader; }
    // The entry behind a row of the list; -1 outside it.
    int EntryOfRow(int row) const { return row >= 0 && row < GetCountItemListe() ? m_shown[row] : -1; }
    bool IsDBAction_InsertChangeable(int row) const;
    bool IsDBAction_UpdateChangeable(int row) const;
    bool IsDBAction_MergePossible(int row) const;
    bool IsDBAction_OverwritePossible(int row) const;
    bool IsDBAction_ReloadChangeable(int row) const;
    bool SetInsertActionToDiffEntryList(const std::vector<int>& rows, AT_VelmarDiffDataActionDef a);
    bool SetUpdateActionToDiffEntryList(const std::vector<int>& rows, AT_VelmarDiffDataActionDef a);
    bool SetReloadActionToDiffEntryList(const std::vector<int>& rows, AT_VelmarDiffDataActionDef a);
    bool SetMassDataToDiffEntryList(const std::vector<int>& rows);

    // ---- detail of the selected entry
    std::vector<T_DiffColumn> GetDiffDetailDisplayables() const;
    T_ListItemList GetDiffDetailItemListe() const;
    T_LStringW GetDetailHeaderText() const;
    bool GetDetailListItemColor(int row, int col, uint32_t& colour) const;
    bool GetDetailTextColor(int row, int col, uint32_t& colour) const;
    // The fields of the selected entry as a table; empty for any position but the table row's.
    bool GetDiffDetailTableReport(T_Report& report, int position) const;

    // ---- bulk item actions for the current item's changed fields
    void ResetDiffMassDataItemListe();
    std::vector<T_DiffColumn> GetDiffMassDataDisplayables() const;
    void GetDiffMassDataItemListe(T_ListItemList& rows) const;
    void SetDiffMassDataAction(const std::vector<int>& rows, AT_VelmarDiffMassDataActionDef a);

    // Texts of the actions.
    static T_LStringW DBActionText(int a);
    static T_LStringW DataActionText(int a);
    static T_LStringW MassActionText(int a);
    // What the update does with an entry, as the list shows it: the effective action and why it
    // differs from the chosen one.
    static T_LStringW ShownAction(const T_DiffEntry& e);
    // The data actions the entries choose from, by database action.
    static std::vector<int> DataActionsOf(int dbAction);
    // Every data action, in the order of the filter's disabled-action entries.
    static const std::vector<int>& AllDataActions();

private:
    void Requery();
    bool Passes(const T_DiffEntry& e) const;
    const T_DiffEntry* SelectedEntry() const;
    bool RowHas(int row, int db, bool fields = false) const;
    bool SetAction(const std::vector<int>& rows, int action, std::initializer_list<int> dbActions);

    int m_mode = 0;
    T_LStringW m_baseMandant, m_currentHersteller, m_secondMandant, m_secondHersteller;
    std::unique_ptr<IWorkSpace> m_second;
    T_LStringW m_secondPath;
    T_DiffResult m_result;
    bool m_hasResult = false;
    T_LStringW m_headline, m_selectedHeader;
    T_LStringW m_filter[3];
    T_LStringW m_dbFilter = L"D", m_daFilter;
    std::vector<int> m_disabled;
    std::map<T_LStringW, int> m_vorgaben, m_vorgabenKept;
    std::vector<int> m_shown;  // entries of the list, in list order
    int m_queriedKind = -2;    // -1 the manufacturer (all kinds), -2 nothing queried
    int m_curItem = -1, m_selectedEntry = -1;
    struct MassItem {
        int field;
        int action;
    };
    std::vector<MassItem> m_mass;
    int m_treeActions[5] = {-1, -1, -1, -1, -1};
};

class T_Uc_VelmarDiff : public T_ALU_ModelUseCase<T_Pac_Model_VelmarDiff> {
    PX_MODEL_USECASE_OF(T_Uc_VelmarDiff)
    // The kept choice of a comparison by name ("" the last one) into the model; false when
    // none is kept.
    bool GetDiffEntryEinstellungen(const T_LStringW& name);
    // Compares the two manufacturers on the job runner; the working catalogue stays as it is.
    bool StarteDifferenzErmittlung();
    // After a restart the model holds no entries while a determination was made: they are
    // determined anew from the kept choice. False (the model's errors say why) when that fails.
    bool EnsureDetermination();
    // The reconciliation: the entries get the data actions the import presets propose.
    bool StarteDifferenzAbgleich();
    // Applies the chosen data actions in one transaction on the job runner.
    bool StarteTransferUpdate();
    bool StarteUpdateEinspielen();
    // Drops the temporary and backup tables of an update.
    bool DeleteFirstDBTmpTables();
    // Writes the comparison settings as an exchange-item file in the user-data folder.
    bool CreateDiff_ConfigFile();
    T_LStringW GetConfigFileName() const;
    // The log of the last transfer (an HTML file) and its result.
    const T_LStringW& GetLastLog() const { return m_lastLog; }
private:
    bool EnsureResult();
    bool Determine(bool keepActions);
    T_LStringW m_lastLog;
};

// The data supplier whose update is on its way (recorded by the reconciliation).
void SetMaster2D_ActiveDatengeber(const T_LStringW& datengeber);
bool GetMaster2D_ActiveDatengeber(T_LStringW& datengeber);
