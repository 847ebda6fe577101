/*
 * Compares a manufacturer in the working database with one in a second tenant's database, lets the
 * user choose what happens to the differences, and applies the choices to the working database.
 * The use case runs reading, comparing and applying as background jobs; the model holds the
 * finished result and turns it into tree, list and detail views. List rows and the selection are
 * indexes into that one result, so a new result has to come in through TakeResult, which drops
 * them. A transfer needs an earlier comparison and leaves behind a table that the install step
 * looks for.
 */
#include "platform/business/comparison/VelmarDiff.h"
#include "platform/business/shell/MainModel.h"
#include "platform/data/DataTools.h"
#include "platform/data/FieldLimits.h"
#include "platform/data/SqliteWorkSpace.h"
#include "platform/framework/BackgroundJob.h"
#include "platform/framework/Settings.h"
#include "platform/runtime/ExchangeItem.h"
#include "platform/widgets/Resource.h"
#include <algorithm>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace {
// Section of the user settings that holds the kept choices, the import presets and the active data
// supplier.
const wchar_t* kSection = L"MASTER2D";
// Written by each successful determination. Its existence alone tells later calls, also after a
// restart, that a comparison was made; the entries are determined anew rather than read back from
// it.
const char* kResultTable = "PX_DIFF_ERGEBNIS";
// Lists what the last transfer handled. While it exists, an update counts as waiting to be
// installed.
const char* kTmpTable = "PX_DIFF_TMP";
const char* kBakTable = "PX_DIFF_BAK";
const T_ID kRootNode(1);
// A kind's node has the id 1000 plus the kind's index, so kind 3 is node 1003 and stays clear of
// the root's id 1. NodeKind turns the id back into the index.
constexpr int64_t kKindNode = 1000;
// Every data action, in the order of the filter's check boxes.
const int kAllActions[] = {0, 1, 2, 3, 4, 5, 7, 8};

// Text that does not parse becomes -1, which ProcessTreeDataAction reads as "leave the action
// alone".
int Num(const T_LStringW& s) {
    long long v = 0;
    return s.ToInt(v) ? static_cast<int>(v) : -1;
}

IUserSettings& Store() { return TGetSettings().GetUserSettings(); }
T_LStringW Res(const T_LStringW& key) { return TGetResource().GetText(key); }

// A failed lookup counts as a missing table: its error stays in the local err and does not reach
// the caller. A null workspace gives false as well.
bool Exists(IWorkSpace* ws, const char* table) {
    bool exists = false;
    T_Error err;
    return ws && ALU_TableExists(*ws, table, exists, err) && exists;
}

// The kind's name keys what is kept of it (the import presets); the user reads its caption.
T_LStringW KindName(const T_DiffKind& k) { return T_LStringW::FromUtf8(k.def->name); }
// Falls back to the plain name when the resources hold no text for the key, so a kind without a
// caption still shows something readable.
T_LStringW Caption(const T_LStringW& key, const char* name) { return TGetResource().HasText(key) ? Res(key) : T_LStringW::FromUtf8(name); }
T_LStringW KindCaption(const T_DiffKind& k) { return Caption(L"TST_DIFF_ART_" + T_LStringW::FromUtf8(k.def->name), k.def->name); }
T_LStringW FieldCaption(const T_DiffKind& k, int field) { return T_VelmarDiffEngine::FieldCaption(k, field); }

// Both sides are put in upper case, so case does not matter. An empty filter matches every text,
// which spares callers a test for filter fields left blank.
bool HoldsText(const T_LStringW& text, const T_LStringW& filter) {
    return filter.empty() || text.Upper().find(filter.Upper()) != T_LStringW::npos;
}


// The choice of a comparison, kept under a name.
void KeepSettings(const T_LStringW& name, const T_Pac_Model_VelmarDiff& m) {
    // The three strings carry no names. GetDiffEntryEinstellungen reads them back by position, so
    // the order second tenant, current manufacturer, second manufacturer must stay the same in
    // both places.
    T_Archive a;
    a.WriteString(m.GetSecondMandant());
    a.WriteString(m.GetCurrentHersteller());
    a.WriteString(m.GetSecondHersteller());
    Store().WriteArchive(kSection, L"EINSTELLUNG_" + name, a);
}

// Looks a manufacturer up by its short name. The result is 0 both when the query fails and when no
// row matches, and the caller reports either as a missing manufacturer; if several rows match, the
// first one counts.
int64_t HerstellerId(IWorkSpace& ws, const T_LStringW& kurz, T_Error& err) {
    const T_TableDef* def = FindTableDef("Hersteller");
    std::vector<T_Row> rows;
    if (!def || !ws.Query("SELECT " + QuoteName(def->fields[def->keyIndex].column) + " FROM " + QuoteName(def->table) + " WHERE " +
                              QuoteName("KURZBEZ") + " = ?1",
                          {kurz}, rows, err) ||
        rows.empty())
        return 0;
    return std::get<int64_t>(rows[0][0]);
}
}  // namespace

// The model's columns carry caption keys; they become texts only here, when the list view is set
// up.
void ApplyColumnInfoToListview(T_ListView& list, const std::vector<T_DiffColumn>& cols) {
    std::vector<T_ListView::Column> out;
    for (const auto& c : cols) out.push_back({Res(c.captionKey), c.width, false, false, c.fitsTexts});
    list.SetColumns(out);
}

// ---------------------------------------------------------------- model

T_Pac_Model_VelmarDiff::T_Pac_Model_VelmarDiff(IWorkSpace* ws) : T_Model_Basis(ws), m_disabled(std::size(kAllActions), 0) {
    // ApplyImportVorgaben looks up a preset for each entry, so the stored ones are loaded before a
    // comparison can be taken over.
    LoadDiffImportVorgaben();
}

T_Pac_Model_VelmarDiff::~T_Pac_Model_VelmarDiff() = default;

// Switches the second tenant. The open second database belongs to the former tenant and is closed
// when the name changes; an empty name also clears the second manufacturer, which means nothing
// without its tenant.
void T_Pac_Model_VelmarDiff::ResetMandantHersteller(const T_LStringW& mandant) {
    m_baseMandant = TGetSettings().GetMandant();
    if (mandant != m_secondMandant) CloseSecond();
    m_secondMandant = mandant;
    if (mandant.empty()) {
        m_secondHersteller.clear();
        m_idSecondHersteller = T_ID();
    }
}

// Destroys the workspace, so a pointer obtained from OpenSecond must not be used after this call.
void T_Pac_Model_VelmarDiff::CloseSecond() {
    m_second.reset();
    m_secondPath.clear();
}

// Opens the second tenant's database for reading and keeps it, so that later calls get the same
// workspace back. The model stays its owner. Null means that the tenant is unknown in the settings
// or that its file could not be opened.
IWorkSpace* T_Pac_Model_VelmarDiff::OpenSecond() {
    const auto& tenants = TGetSettings().GetMandantDateien();
    auto it = tenants.find(m_secondMandant);
    if (m_secondMandant.empty() || it == tenants.end()) {
        m_errors.AddTailErrKey(L"TST_DIFF_MANDANT_UNBEKANNT", m_secondMandant);
        return nullptr;
    }
    // The path is compared as well as the pointer, because the settings may by now name another
    // file for the same tenant.
    if (m_second && m_secondPath == it->second) return m_second.get();
    CloseSecond();
    std::unique_ptr<T_SqliteWorkSpace> ws = T_SqliteWorkSpace::OpenForReading(it->second, m_errors);
    if (!ws) return nullptr;
    m_second = std::move(ws);
    m_secondPath = it->second;
    return m_second.get();
}

// Lists manufacturers by short name. With second set, the call is more than a query: it makes the
// given tenant the model's second tenant and opens its database.
bool T_Pac_Model_VelmarDiff::GetHerstellerListe(T_ListItemList& rows, const T_LStringW& mandant, bool second) {
    rows.clear();
    IWorkSpace* ws = m_ws;
    if (second) {
        T_LStringW keep = m_secondMandant;
        if (mandant != m_secondMandant) CloseSecond();
        m_secondMandant = mandant;
        ws = OpenSecond();
        if (!ws) {
            // Only the name is put back. The former tenant's database was closed above if the name
            // differed, and the next OpenSecond opens it again.
            m_secondMandant = keep;
            return false;
        }
    }
    const T_TableDef* def = FindTableDef("Hersteller");
    if (!ws || !def) return false;
    return ws->QueryEach("SELECT " + QuoteName(def->fields[def->keyIndex].column) + ", " + QuoteName("KURZBEZ") + " FROM " +
                             QuoteName(def->table) + " ORDER BY " + QuoteName("KURZBEZ"),
                         {},
                         [&rows](T_Row& r) {
                             // The user sees the short name, while the row's key travels along in
                             // the item's data.
                             T_ListItem item({std::get<T_LStringW>(r[1])}, T_ListItemData(T_ID(std::get<int64_t>(r[0]))));
                             rows.push_back(std::move(item));
                         },
                         m_errors);
}

void T_Pac_Model_VelmarDiff::GetMandantenListe(T_ListItemList& rows, const T_LStringW& working) {
    rows.clear();
    // The working tenant is skipped, so it is not offered as its own counterpart. The name serves
    // as text and as data, since tenants have no numeric id here.
    for (const auto& [name, file] : TGetSettings().GetMandantDateien())
        if (name != working) rows.push_back(T_ListItem({name}, T_ListItemData(T_ID(), 0, name)));
}

// An update counts as waiting for this manufacturer only if two traces agree: the transfer's table
// in the database and the supplier name in the user settings. text is written only when the answer
// is 1.
int T_Pac_Model_VelmarDiff::IsActiveProcessRunning(const T_LStringW& hersteller, T_LStringW& text) {
    T_LStringW waiting;
    if (!Exists(m_ws, kTmpTable) || !GetMaster2D_ActiveDatengeber(waiting) || waiting != hersteller) return 0;
    text = hersteller;
    return 1;
}

// Takes over a finished comparison and drops whatever pointed into the former one: shown rows,
// selected entry and current item are indexes that would now name other entries. A queried kind of
// -2 keeps the list empty until StartTreeQuery names a node. Filter and sort order stay as they
// were.
void T_Pac_Model_VelmarDiff::TakeResult(T_DiffResult r) {
    m_result = std::move(r);
    T_VelmarDiffEngine::Settle(m_result);
    m_hasResult = true;
    m_queriedKind = -2;
    m_headline.clear();
    m_shown.clear();
    m_selectedEntry = m_curItem = -1;
    m_drillDown = false;
}

// Sets each entry's action from the preset of its kind and thereby overwrites what was chosen by
// hand. An entry to be inserted whose kind is preset to DIFF_IV_NICHT gets
// DIFF_DA_NICHT_EINFUEGEN, a changed one DIFF_DA_NICHT_AENDERN.
void T_Pac_Model_VelmarDiff::ApplyImportVorgaben() {
    for (auto& e : m_result.entries) {
        bool take = GetImportVorgabe(KindName(m_result.kinds[e.kind])) == DIFF_IV_UEBERNEHMEN;
        switch (e.db) {
        case DIFF_DB_EINFUEGEN: e.action = take ? DIFF_DA_EINFUEGEN : DIFF_DA_NICHT_EINFUEGEN; break;
        case DIFF_DB_AENDERN: e.action = take ? DIFF_DA_UEBERSCHREIBEN : DIFF_DA_NICHT_AENDERN; break;
        // What only the working database has may be the user's own: it stays unless removed by hand.
        case DIFF_DB_LOESCHEN: e.action = DIFF_DA_BEHALTEN; break;
        default: e.action = DIFF_DA_KEINE;
        }
    }
    // List and filter read an entry's effective action, not the chosen one, so the result is
    // settled again after the chosen actions have changed.
    T_VelmarDiffEngine::Settle(m_result);
}

// ---- texts and action lists

T_LStringW T_Pac_Model_VelmarDiff::DBActionText(int a) { return Res(L"TST_DIFF_DB_" + T_LStringW::Number(a)); }
// Merging has its text under a key of its own; the other actions form theirs from the number.
T_LStringW T_Pac_Model_VelmarDiff::DataActionText(int a) {
    return a == DIFF_DA_ABGLEICHEN ? Res(L"STDT_DIFF_MASSDATAACTION_MERGE") : Res(L"TST_DIFF_DA_" + T_LStringW::Number(a));
}
// Shows the action in effect, which can differ from the one chosen in e.action. Where a cause is
// recorded, it follows in brackets.
T_LStringW T_Pac_Model_VelmarDiff::ShownAction(const T_DiffEntry& e) {
    return e.cause.empty() ? DataActionText(e.effective) : DataActionText(e.effective) + L" (" + e.cause + L")";
}
T_LStringW T_Pac_Model_VelmarDiff::MassActionText(int a) { return Res(L"TST_DIFF_MD_" + T_LStringW::Number(a)); }

const std::vector<int>& T_Pac_Model_VelmarDiff::AllDataActions() {
    // Built once and kept for the life of the program, so the returned reference stays valid.
    static const std::vector<int> all(std::begin(kAllActions), std::end(kAllActions));
    return all;
}

// The one place that says which data actions go with a database action. It feeds the choice lists,
// and ProcessTreeDataAction checks against it, so a change here alters both what is offered and
// what is accepted.
std::vector<int> T_Pac_Model_VelmarDiff::DataActionsOf(int db) {
    switch (db) {
    case DIFF_DB_EINFUEGEN: return {DIFF_DA_EINFUEGEN, DIFF_DA_NICHT_EINFUEGEN};
    case DIFF_DB_AENDERN: return {DIFF_DA_NICHT_AENDERN, DIFF_DA_ABGLEICHEN, DIFF_DA_UEBERSCHREIBEN};
    case DIFF_DB_LOESCHEN: return {DIFF_DA_BEHALTEN, DIFF_DA_ENTFERNEN};
    default: return {DIFF_DA_KEINE};
    }
}

void T_Pac_Model_VelmarDiff::GetDataActionByDBAction(AT_VelmarDiffDBActionDef db, T_ListItemList& rows) const {
    rows.clear();
    for (int a : DataActionsOf(db)) rows.push_back(T_ListItem({DataActionText(a)}, T_ListItemData(T_ID(), a, T_LStringW::Number(a))));
}

void T_Pac_Model_VelmarDiff::GetDBActionListe(T_ListItemList& rows) const {
    rows.clear();
    // The text in the item's data is the filter value: empty stands for no filter and D for all
    // that differs. Passes tests for exactly these two before it reads the text as a number.
    rows.push_back(T_ListItem({Res(L"TST_DIFF_ALLE")}, T_ListItemData(T_ID(), 0, T_LStringW())));
    rows.push_back(T_ListItem({Res(L"TST_DIFF_UNTERSCHIEDE")}, T_ListItemData(T_ID(), 0, L"D")));
    for (int a : {1, 2, 10, 11, 12}) rows.push_back(T_ListItem({DBActionText(a)}, T_ListItemData(T_ID(), a, T_LStringW::Number(a))));
}

void T_Pac_Model_VelmarDiff::GetDataActionListe(T_ListItemList& rows) const {
    rows.clear();
    rows.push_back(T_ListItem({Res(L"TST_DIFF_ALLE")}, T_ListItemData(T_ID(), 0, T_LStringW())));
    for (int a : kAllActions) rows.push_back(T_ListItem({DataActionText(a)}, T_ListItemData(T_ID(), a, T_LStringW::Number(a))));
}

// ---- tree

std::vector<int> T_Pac_Model_VelmarDiff::DifferencesByKind() const {
    std::vector<int> diff(m_result.kinds.size(), 0);
    // The condition is added as 0 or 1, so equal and excluded entries leave the count as it is.
    for (const auto& e : m_result.entries) diff[e.kind] += e.db != DIFF_DB_GLEICH && !e.excluded;
    return diff;
}

// A negative kind means the manufacturer, whose number is the sum over all kinds. With differences
// of 2, 0 and 5 the root shows (7) and the third kind (5).
T_LStringW T_Pac_Model_VelmarDiff::NodeCaption(int kind, const std::vector<int>& diff) const {
    if (kind < 0) {
        int total = 0;
        for (int d : diff) total += d;
        return m_currentHersteller + L" (" + T_LStringW::Number(total) + L")";
    }
    return KindCaption(m_result.kinds[kind]) + L" (" + T_LStringW::Number(diff[kind]) + L")";
}

// Builds a root for the manufacturer with one child for each kind that has entries, even if all of
// them are equal. Without a result the tree stays empty.
void T_Pac_Model_VelmarDiff::GetDiffViewerTree(T_TreeItemList& rows) {
    rows.clear();
    if (!m_hasResult) return;
    std::vector<int> all(m_result.kinds.size(), 0);
    for (const auto& e : m_result.entries) ++all[e.kind];
    const std::vector<int> diff = DifferencesByKind();
    int total = 0;
    for (int d : diff) total += d;
    // Picture 2 marks a node with differences and 0 one without; 3 and 1 are the matching pictures
    // for the selected state.
    auto root = std::make_unique<T_TreeItem>(NodeCaption(-1, diff), total ? 2 : 0);
    root->SetSelectedPicture(total ? 3 : 1);
    root->SetData(std::make_unique<T_DiffTreeNodeData>(kRootNode));
    root->SetExpanded(true);
    for (size_t k = 0; k < m_result.kinds.size(); ++k) {
        // A kind without entries gets no node. The ids are made from k and not from the position
        // in the tree, so the gaps do not shift the nodes that follow.
        if (!all[k]) continue;
        // After a new determination a kind can hold excluded and newly found entries side by side.
        // One excluded entry is enough for the node to show picture 4 when selected.
        bool excluded = std::any_of(m_result.entries.begin(), m_result.entries.end(), [k](const T_DiffEntry& e) {
            return e.kind == static_cast<int>(k) && e.excluded;
        });
        auto node = std::make_unique<T_TreeItem>(NodeCaption(static_cast<int>(k), diff), diff[k] ? 2 : 0);
        node->SetSelectedPicture(excluded ? 4 : diff[k] ? 3 : 1);
        node->SetData(std::make_unique<T_DiffTreeNodeData>(T_ID(kKindNode + static_cast<int64_t>(k))));
        root->AddChild(std::move(node));
    }
    rows.push_back(std::move(root));
}

namespace {
// The kind a node stands for: -1 the manufacturer, -2 none.
int NodeKind(T_ID node, size_t kinds) {
    // With 20 kinds, node 1 gives -1, node 1003 gives 3, and node 1020 gives -2 because the last
    // valid index is 19.
    if (node == kRootNode) return -1;
    int64_t k = node.GetValue() - kKindNode;
    return k >= 0 && k < static_cast<int64_t>(kinds) ? static_cast<int>(k) : -2;
}
}  // namespace

bool T_Pac_Model_VelmarDiff::IsTreeItem_Profilgruppe(T_ID node) const {
    int k = NodeKind(node, m_result.kinds.size());
    // The sign is tested first because -1 and -2 are no index into kinds. The comparison uses the
    // definition's name, which does not depend on the caption texts.
    return k >= 0 && std::strcmp(m_result.kinds[k].def->name, "Profilgruppen") == 0;
}

bool T_Pac_Model_VelmarDiff::IsTreeItem_Serie(T_ID node) const {
    int k = NodeKind(node, m_result.kinds.size());
    return k >= 0 && std::strcmp(m_result.kinds[k].def->name, "SerienAllg") == 0;
}

bool T_Pac_Model_VelmarDiff::IsTreeItem_ForDataAction(T_ID node) const {
    // Holds for the root and for each kind's node, but only while a result is held.
    return m_hasResult && NodeKind(node, m_result.kinds.size()) != -2;
}

// Makes the node's kind the one the list shows and remembers it for later calls of Requery. An
// unknown node, or a model without a result, leaves an empty list and returns false.
bool T_Pac_Model_VelmarDiff::StartTreeQuery(T_ID node) {
    m_curTreeNode = node;
    m_queriedKind = m_hasResult ? NodeKind(node, m_result.kinds.size()) : -2;
    m_drillDown = false;
    Requery();
    return m_queriedKind != -2;
}

// Rebuilds the list for the kind already queried, for example after a change of filter or sort
// order. The selection can survive this because it names an entry and not a row.
bool T_Pac_Model_VelmarDiff::RepeatTreeQuery(bool keepSelection) {
    if (!keepSelection) ResetSelection();
    Requery();
    return m_queriedKind != -2;
}

// A deleted node takes its entries out of this comparison; inserting it brings them back.
bool T_Pac_Model_VelmarDiff::DeleteDiffEntryNode(T_ID node) {
    int k = NodeKind(node, m_result.kinds.size());
    // Only a kind can be taken out: the root gives -1 and is refused like an unknown node.
    if (k < 0) return false;
    for (auto& e : m_result.entries)
        if (e.kind == k) e.excluded = true;
    // Passes judges an excluded entry by its exclusion instead of its database action, so the list
    // has to be rebuilt.
    Requery();
    return true;
}

bool T_Pac_Model_VelmarDiff::InsertDiffEntryNode(T_ID node) {
    int k = NodeKind(node, m_result.kinds.size());
    if (k < 0) return false;
    // Only the flag is touched here and on deleting, so the entries come back with the actions
    // they had before.
    for (auto& e : m_result.entries)
        if (e.kind == k) e.excluded = false;
    Requery();
    return true;
}

// Only stores the choice; entries change when ProcessTreeDataAction runs. The order of the
// parameters fixes the slots that method uses: 0 insert, 1 update, 2 remove, 3 equal.
void T_Pac_Model_VelmarDiff::SetTreeDataAction(const T_LStringW& insert, const T_LStringW& update, const T_LStringW& remove,
                                               const T_LStringW& equal, const T_LStringW& excluded) {
    const T_LStringW* keys[] = {&insert, &update, &remove, &equal, &excluded};
    for (int i = 0; i < 5; ++i) m_treeActions[i] = Num(*keys[i]);
}

// Gives the stored tree actions to the entries of the node's kind or, for the root, of all kinds.
// Excluded entries keep what they have.
bool T_Pac_Model_VelmarDiff::ProcessTreeDataAction(T_ID node) {
    int k = NodeKind(node, m_result.kinds.size());
    if (k == -2) return false;
    for (auto& e : m_result.entries) {
        if ((k >= 0 && e.kind != k) || e.excluded) continue;
        int slot = e.db == DIFF_DB_EINFUEGEN ? 0 : e.db == DIFF_DB_AENDERN ? 1 : e.db == DIFF_DB_LOESCHEN ? 2 : 3;
        int a = m_treeActions[slot];
        auto allowed = DataActionsOf(e.db);
        // A stored -1, or an action that does not go with the entry's database action, leaves the
        // entry as it was.
        if (a >= 0 && std::find(allowed.begin(), allowed.end(), a) != allowed.end()) e.action = a;
    }
    // Settling comes before Requery, because the filter and the action column read the effective
    // action.
    T_VelmarDiffEngine::Settle(m_result);
    Requery();
    return true;
}

// ---- filter

std::vector<T_LStringW> T_Pac_Model_VelmarDiff::GetLabelTexte() const {
    return {Res(L"TST_DIFF_FILTER_KURZ"), Res(L"TST_DIFF_FILTER_BEZ"), Res(L"TST_DIFF_FILTER_FELD")};
}

void T_Pac_Model_VelmarDiff::SetDisabledAction(const std::vector<int>& d) {
    // The flags run parallel to kAllActions, so flag 6 stands for action 7, as the list has no 6.
    // If d is shorter, the remaining actions count as enabled; surplus values are ignored.
    for (size_t i = 0; i < m_disabled.size(); ++i) m_disabled[i] = i < d.size() && d[i] != 0;
}

void T_Pac_Model_VelmarDiff::ResetDiffFilter() {
    for (auto& f : m_filter) f.clear();
    // The starting state is "differences only", not "everything".
    m_dbFilter = L"D";
    m_daFilter.clear();
    std::fill(m_disabled.begin(), m_disabled.end(), 0);
}

// An entry must pass three stages: its database action, then in the DIFF_VIEW_ABGLEICH view its
// effective action, and last the search texts if the search is switched on.
bool T_Pac_Model_VelmarDiff::Passes(const T_DiffEntry& e) const {
    int db = e.excluded ? DIFF_DB_AUSGESCHLOSSEN : e.db;
    // D rejects only equal entries. Excluded ones pass it, even if both sides are equal, because
    // the line above gives them a value of their own. An empty filter lets everything through, and
    // a number demands an exact match.
    if (m_dbFilter == L"D" ? db == DIFF_DB_GLEICH : !m_dbFilter.empty() && Num(m_dbFilter) != db) return false;
    if (m_mode == DIFF_VIEW_ABGLEICH) {
        if (!m_daFilter.empty() && Num(m_daFilter) != e.effective) return false;
        for (size_t i = 0; i < std::size(kAllActions); ++i)
            if (m_disabled[i] && kAllActions[i] == e.effective) return false;
    }
    // Search texts may be filled in while the search is off; they then have no effect.
    if (!m_searchFilterActive) return true;
    if (!HoldsText(e.kurz, m_filter[0]) || !HoldsText(e.bez, m_filter[1])) return false;
    if (m_filter[2].empty()) return true;
    // One differing field whose caption contains the text is enough. An entry without differing
    // fields cannot pass once this filter is filled.
    for (int f : e.fields)
        if (HoldsText(FieldCaption(m_result.kinds[e.kind], f), m_filter[2])) return true;
    return false;
}

// ---- entry list

namespace {
// The list's columns: short name, kind, designation, database action, data action, fields.
// Where the user chooses what the update does, its action stands beside the entry's name, in
// sight without scrolling.
const std::vector<int>& ListColumns(int mode) {
    // The values are column numbers, their places the order on screen. In the update order, place
    // 2 holds column 4, the data action.
    static const std::vector<int> plain{0, 1, 2, 3, 4, 5}, update{0, 1, 4, 2, 3, 5};
    return mode == DIFF_VIEW_ERMITTLUNG ? plain : update;
}
}  // namespace

std::vector<T_DiffColumn> T_Pac_Model_VelmarDiff::GetDiffListeDisplayables() const {
    // The order of this array is the column numbering that ListColumns, Requery and
    // GetTextForVListItem share; a new column needs the same number in all of them.
    const T_DiffColumn all[] = {{L"TST_DIFF_SP_KURZ", 140}, {L"TST_DIFF_SP_ART", 110, true}, {L"TST_DIFF_SP_BEZ", 200},
                                {L"TST_DIFF_SP_DBAKTION", 120}, {L"TST_DIFF_SP_DATENAKTION", 220}, {L"TST_DIFF_SP_FELDER", 200}};
    std::vector<T_DiffColumn> cols;
    for (int c : ListColumns(m_mode)) cols.push_back(all[c]);
    return cols;
}

// Rebuilds m_shown, the entry indexes behind the list's rows, first by filter and then by sort
// order. Changes to filter, order or entries become visible in the rows only through this call.
void T_Pac_Model_VelmarDiff::Requery() {
    m_shown.clear();
    if (m_queriedKind == -2) return;
    for (size_t i = 0; i < m_result.entries.size(); ++i) {
        const T_DiffEntry& e = m_result.entries[i];
        // The root is queried as -1 and lets entries of every kind through.
        if ((m_queriedKind < 0 || e.kind == m_queriedKind) && Passes(e)) m_shown.push_back(static_cast<int>(i));
    }
    // Indexed by entry and not by row, so that the sort can look texts up while it moves the
    // indexes about. Only shown entries get a text, which is made once instead of at each
    // comparison.
    std::vector<T_LStringW> texts(m_result.entries.size());
    // m_sortColumn is a place on screen, held to 0 to 5 and then translated. Sorting by place 2
    // means column 2, the designation, in the plain order but column 4, the data action, in the
    // update order.
    const int col = ListColumns(m_mode)[static_cast<size_t>(std::clamp(m_sortColumn, 0, 5))];
    for (int i : m_shown) {
        const T_DiffEntry& e = m_result.entries[i];
        switch (col) {
        case 0: texts[i] = e.kurz; break;
        case 1: texts[i] = KindCaption(m_result.kinds[e.kind]); break;
        case 2: texts[i] = e.bez; break;
        case 3: texts[i] = DBActionText(e.excluded ? 12 : e.db); break;
        case 4: texts[i] = ShownAction(e); break;
        default: texts[i] = T_LStringW::Number(static_cast<int>(e.fields.size()));
        }
    }
    // Descending order swaps the operands instead of reversing the list, so entries with equal
    // texts keep the result's order in both directions.
    std::stable_sort(m_shown.begin(), m_shown.end(), [&](int x, int y) {
        return m_sortAscending ? texts[x] < texts[y] : texts[y] < texts[x];
    });
}

// Fills a single row when the list asks for it. A row that maps to no entry leaves the item
// untouched.
void T_Pac_Model_VelmarDiff::GetTextForVListItem(int row, T_ListItem& item) const {
    int i = EntryOfRow(row);
    if (i < 0) return;
    const T_DiffEntry& e = m_result.entries[i];
    T_LStringW fields;
    for (int f : e.fields) fields += (fields.empty() ? L"" : L", ") + FieldCaption(m_result.kinds[e.kind], f);
    // The texts are laid out by column number and then picked in screen order. The plain view
    // shows no data action, so its text stays empty there.
    const T_LStringW texts[] = {e.kurz, KindCaption(m_result.kinds[e.kind]), e.bez, DBActionText(e.excluded ? 12 : e.db),
                                m_mode == DIFF_VIEW_ERMITTLUNG ? T_LStringW() : ShownAction(e), fields};
    item.texts.clear();
    for (int c : ListColumns(m_mode)) item.texts.push_back(texts[c]);
    item.data = T_ListItemData(T_ID(), i);
}

bool T_Pac_Model_VelmarDiff::GetListeListItemColor(int row, int, uint32_t& colour) const {
    int i = EntryOfRow(row);
    if (i < 0) return false;
    const T_DiffEntry& e = m_result.entries[i];
    // Exclusion takes precedence over the database action. Equal entries get no colour of their
    // own: the result is false and colour is not written.
    if (e.excluded) colour = 0xE0E0E0;
    else if (e.db == DIFF_DB_EINFUEGEN) colour = 0xD8F5D8;
    else if (e.db == DIFF_DB_AENDERN) colour = 0xFFF3C4;
    else if (e.db == DIFF_DB_LOESCHEN) colour = 0xF8D0D0;
    else return false;
    return true;
}

T_LStringW T_Pac_Model_VelmarDiff::GetDiffListeHeaderText() const {
    const int count = GetCountItemListe();
    // Without a queried node the count stands alone.
    if (m_queriedKind == -2) return count ? TGetResource().GetText(L"TST_DIFF_LISTE_ANZAHL", std::vector<T_LStringW>{T_LStringW::Number(count)})
                                          : Res(L"TST_DIFF_LISTE_LEER");
    // The node's path as the tree shows it now, taken from the result the list is drawn from, so
    // it can never keep the counts of an earlier run or of another node.
    const std::vector<int> diff = DifferencesByKind();
    T_LStringW path = NodeCaption(-1, diff);
    // For a single kind the path has two parts, manufacturer and kind; for the root it is the
    // manufacturer alone.
    if (m_queriedKind >= 0) path += L"\\" + NodeCaption(m_queriedKind, diff);
    std::vector<T_LStringW> v = {path, T_LStringW::Number(count)};
    return TGetResource().GetText(L"TST_DIFF_LISTE_KOPF", v);
}

// True while the list covers the whole manufacturer, which is when entries of different kinds
// stand side by side.
bool T_Pac_Model_VelmarDiff::IstUebersichtsListe() const { return m_queriedKind == -1; }

// Only notes the order; the rows move with the next Requery.
void T_Pac_Model_VelmarDiff::SetSortOrder(int column, bool ascending) {
    m_sortColumn = column;
    m_sortAscending = ascending;
}

// Keeps the entry behind the row, so the selection outlasts sorting and filtering. Moving to
// another entry ends the look into owned entries, since m_drillDownPos counts rows of the former
// entry's detail list.
void T_Pac_Model_VelmarDiff::SaveSelection(int row) {
    int e = EntryOfRow(row);
    if (e != m_selectedEntry) m_drillDown = false;
    m_selectedEntry = e;
}

bool T_Pac_Model_VelmarDiff::HasValidSelection() const { return GetSelectionIdxFromListe() >= 0; }

// Finds the row the selected entry has now. With m_shown holding 2, 7 and 4, entry 7 is row 1. An
// entry that the filter hides gives -1, although it stays remembered.
int T_Pac_Model_VelmarDiff::GetSelectionIdxFromListe() const {
    if (m_selectedEntry < 0) return -1;
    auto it = std::find(m_shown.begin(), m_shown.end(), m_selectedEntry);
    return it == m_shown.end() ? -1 : static_cast<int>(it - m_shown.begin());
}

// An excluded entry answers no to every database action, so none of its actions can be changed
// until it is brought back.
bool T_Pac_Model_VelmarDiff::RowHas(int row, int db, bool) const {
    int i = EntryOfRow(row);
    return i >= 0 && !m_result.entries[i].excluded && m_result.entries[i].db == db;
}

bool T_Pac_Model_VelmarDiff::IsDBAction_InsertChangeable(int row) const { return RowHas(row, DIFF_DB_EINFUEGEN); }
bool T_Pac_Model_VelmarDiff::IsDBAction_UpdateChangeable(int row) const { return RowHas(row, DIFF_DB_AENDERN); }
bool T_Pac_Model_VelmarDiff::IsDBAction_MergePossible(int row) const { return RowHas(row, DIFF_DB_AENDERN); }
bool T_Pac_Model_VelmarDiff::IsDBAction_OverwritePossible(int row) const { return RowHas(row, DIFF_DB_AENDERN); }
bool T_Pac_Model_VelmarDiff::IsDBAction_ReloadChangeable(int row) const { return RowHas(row, DIFF_DB_LOESCHEN); }

// Only entries the action fits take it: a mixed selection leaves the others as they were.
bool T_Pac_Model_VelmarDiff::SetAction(const std::vector<int>& rows, int action, std::initializer_list<int> dbs) {
    // Becomes true as soon as one row has taken the action, even if others were passed over.
    bool any = false;
    for (int row : rows) {
        int i = EntryOfRow(row);
        if (i < 0) continue;
        T_DiffEntry& e = m_result.entries[i];
        if (e.excluded || std::find(dbs.begin(), dbs.end(), e.db) == dbs.end()) continue;
        e.action = action;
        any = true;
    }
    // Settled once after all rows are changed. m_shown is not rebuilt here, so row numbers the
    // caller holds stay valid, and a filter on actions takes effect only with the next Requery.
    T_VelmarDiffEngine::Settle(m_result);
    return any;
}

bool T_Pac_Model_VelmarDiff::SetInsertActionToDiffEntryList(const std::vector<int>& rows, AT_VelmarDiffDataActionDef a) {
    return SetAction(rows, a, {DIFF_DB_EINFUEGEN});
}
bool T_Pac_Model_VelmarDiff::SetUpdateActionToDiffEntryList(const std::vector<int>& rows, AT_VelmarDiffDataActionDef a) {
    return SetAction(rows, a, {DIFF_DB_AENDERN});
}
bool T_Pac_Model_VelmarDiff::SetReloadActionToDiffEntryList(const std::vector<int>& rows, AT_VelmarDiffDataActionDef a) {
    return SetAction(rows, a, {DIFF_DB_LOESCHEN});
}

bool T_Pac_Model_VelmarDiff::SetMassDataToDiffEntryList(const std::vector<int>& rows) {
    // The items were made from the current entry's fields: they apply to entries of its kind.
    int cur = EntryOfRow(m_curItem);
    if (cur < 0) return false;
    const int kind = m_result.entries[cur].kind;
    bool any = false;
    for (int row : rows) {
        int i = EntryOfRow(row);
        if (i < 0) continue;
        T_DiffEntry& e = m_result.entries[i];
        if (e.excluded || e.db != DIFF_DB_AENDERN || e.kind != kind) continue;
        // Items are matched by field number, because entries of one kind can differ in different
        // fields. Items for fields 3 and 5, applied to an entry that differs in 5 and 8, set the
        // action of 5 only; 8 keeps its own.
        for (const MassItem& m : m_mass)
            for (size_t j = 0; j < e.fields.size(); ++j)
                if (e.fields[j] == m.field) e.fieldActions[j] = m.action;
        // The field actions belong to merging, so the entry is switched to it whatever action it
        // had.
        e.action = DIFF_DA_ABGLEICHEN;
        any = true;
    }
    T_VelmarDiffEngine::Settle(m_result);
    return any;
}

// ---- detail

const T_DiffEntry* T_Pac_Model_VelmarDiff::SelectedEntry() const {
    // The pointer leads into m_result.entries and is void once a new result is taken.
    return m_selectedEntry >= 0 && m_selectedEntry < static_cast<int>(m_result.entries.size()) ? &m_result.entries[m_selectedEntry]
                                                                                                : nullptr;
}

// A field's caption is its editor's label, some of them long: its column holds them whole.
std::vector<T_DiffColumn> T_Pac_Model_VelmarDiff::GetDiffDetailDisplayables() const {
    return {{L"TST_DIFF_SP_FELD", 240, true}, {L"TST_DIFF_SP_ARBEIT", 160}, {L"TST_DIFF_SP_ZWEIT", 160}};
}

// Lists the selected entry's fields with both sides' values, then one row for each kind it owns
// entries of, then the table row. The data value tells them apart: a field number from 0 up, -1
// for an owned kind, -2 for the table. Colouring and the report depend on these values. While
// looking into an owned kind, it lists that kind's entries instead.
T_ListItemList T_Pac_Model_VelmarDiff::GetDiffDetailItemListe() const {
    T_ListItemList rows;
    const T_DiffEntry* e = SelectedEntry();
    if (!e) return rows;
    const T_DiffKind& kind = m_result.kinds[e->kind];
    if (m_drillDown) {
        // What the entry owns, of the kind the list row named (at m_drillDownPos).
        T_ListItemList plain = [&] {
            bool keep = m_drillDown;
            // The flag is lowered for the inner call, which would otherwise take this same branch
            // again without end. It is restored afterwards, so the state looks unchanged from
            // outside.
            const_cast<T_Pac_Model_VelmarDiff*>(this)->m_drillDown = false;
            T_ListItemList r = GetDiffDetailItemListe();
            const_cast<T_Pac_Model_VelmarDiff*>(this)->m_drillDown = keep;
            return r;
        }();
        // A position outside the plain list falls back to the plain list itself.
        if (m_drillDownPos < 0 || m_drillDownPos >= static_cast<int>(plain.size())) return plain;
        // The row carries only -1 as its value, not its kind, so the kind is recognised by the
        // caption in the first column.
        const T_LStringW child = plain[m_drillDownPos].GetColumnText(0);
        for (const auto& c : m_result.entries) {
            if (c.parent != m_selectedEntry || KindCaption(m_result.kinds[c.kind]) != child) continue;
            // Equal entries appear only while m_drillDownKind is set.
            if (!m_drillDownKind && c.db == DIFF_DB_GLEICH) continue;
            rows.push_back(T_ListItem({c.kurz, DBActionText(c.excluded ? 12 : c.db), c.bez}));
        }
        return rows;
    }
    const T_DiffSide& w = *m_result.working;
    const T_DiffSide& s = *m_result.second;
    for (size_t f = 0; f < kind.def->fields.size(); ++f) {
        const int fi = static_cast<int>(f);
        if (!T_VelmarDiffEngine::ShowsField(kind, fi)) continue;
        // w and s are the entry's row numbers in the two sides. A negative number means that the
        // side has no such row, so its column stays empty; this is the case for entries to be
        // inserted or removed.
        T_LStringW a = e->w >= 0 ? w.Shown(m_result.kinds, e->kind, fi, w.rows[e->kind][e->w]) : T_LStringW();
        T_LStringW b = e->s >= 0 ? s.Shown(m_result.kinds, e->kind, fi, s.rows[e->kind][e->s]) : T_LStringW();
        T_ListItem item({FieldCaption(kind, fi), a, b}, T_ListItemData(T_ID(), static_cast<int64_t>(f)));
        rows.push_back(std::move(item));
    }
    // The kinds the entry owns rows of, each a list to look into.
    std::vector<int> children;
    // Each owned kind is noted once, in the order in which its first entry appears.
    for (const auto& c : m_result.entries)
        if (c.parent == m_selectedEntry && std::find(children.begin(), children.end(), c.kind) == children.end())
            children.push_back(c.kind);
    for (int k : children)
        rows.push_back(T_ListItem({KindCaption(m_result.kinds[k]), Res(L"TST_DIFF_LISTE"), Res(L"TST_DIFF_LISTE")}, T_ListItemData(T_ID(), -1)));
    rows.push_back(T_ListItem({Res(L"TST_DIFF_SP_FELDER"), Res(L"TST_DIFF_TABELLE"), T_LStringW()}, T_ListItemData(T_ID(), -2)));
    return rows;
}

T_LStringW T_Pac_Model_VelmarDiff::GetDetailHeaderText() const {
    if (!SelectedEntry()) return T_LStringW(L" ");
    return m_selectedHeader;
}

// Colours the rows of differing fields. The list is built again to learn which field a row shows,
// because hidden fields shift the numbers: if fields 0, 2 and 3 are shown, row 1 is field 2.
bool T_Pac_Model_VelmarDiff::GetDetailListItemColor(int row, int, uint32_t& colour) const {
    const T_DiffEntry* e = SelectedEntry();
    if (!e || m_drillDown) return false;
    T_ListItemList rows = GetDiffDetailItemListe();
    if (row < 0 || row >= static_cast<int>(rows.size())) return false;
    int f = static_cast<int>(rows[row].data.value);
    // The rows for owned kinds and for the table have negative values and drop out here.
    if (f < 0 || std::find(e->fields.begin(), e->fields.end(), f) == e->fields.end()) return false;
    colour = 0xFFF3C4;
    return true;
}

bool T_Pac_Model_VelmarDiff::GetDetailTextColor(int row, int col, uint32_t& colour) const {
    uint32_t back = 0;
    // The caption in column 0 keeps its normal colour; only the values of a differing field stand
    // out.
    if (col == 0 || !GetDetailListItemColor(row, col, back)) return false;
    colour = 0x9C0006;
    return true;
}

// Puts the selected entry's fields into a report, under the same headings as the detail list. It
// answers false unless position is the table row and at least one field was added.
bool T_Pac_Model_VelmarDiff::GetDiffDetailTableReport(T_Report& report, int position) const {
    const T_DiffEntry* e = SelectedEntry();
    if (!e || m_drillDown) return false;
    T_ListItemList rows = GetDiffDetailItemListe();
    // Only the table row has a report; a variant's position (negative) names none here.
    if (position < 0 || position >= static_cast<int>(rows.size()) || rows[position].data.value != -2) return false;
    report.SetTitle(m_selectedHeader);
    std::vector<T_LStringW> header;
    for (const auto& c : GetDiffDetailDisplayables()) header.push_back(Res(c.captionKey));
    report.SetHeader(header);
    for (const auto& r : rows)
        if (r.data.value >= 0) report.AddRow(r.texts);
    return !report.GetRows().empty();
}

// ---- bulk item actions

void T_Pac_Model_VelmarDiff::ResetDiffMassDataItemListe() {
    m_mass.clear();
    int i = EntryOfRow(m_curItem);
    if (i < 0) return;
    const T_DiffEntry& e = m_result.entries[i];
    // Each differing field of the current entry starts as DIFF_MD_UEBERNEHMEN, until
    // SetDiffMassDataAction changes it.
    for (int f : e.fields) m_mass.push_back({f, DIFF_MD_UEBERNEHMEN});
}

std::vector<T_DiffColumn> T_Pac_Model_VelmarDiff::GetDiffMassDataDisplayables() const {
    return {{L"TST_DIFF_SP_FELD", 240}, {L"TST_DIFF_SP_ARBEIT", 160}, {L"TST_DIFF_SP_ZWEIT", 160}, {L"TST_DIFF_SP_AKTION", 120}};
}

// A row's number is its place in m_mass. SetDiffMassDataAction takes the rows back on that
// footing, so the two must keep the same order.
void T_Pac_Model_VelmarDiff::GetDiffMassDataItemListe(T_ListItemList& rows) const {
    rows.clear();
    int i = EntryOfRow(m_curItem);
    if (i < 0) return;
    const T_DiffEntry& e = m_result.entries[i];
    for (size_t j = 0; j < m_mass.size(); ++j) {
        int f = m_mass[j].field;
        rows.push_back(T_ListItem({FieldCaption(m_result.kinds[e.kind], f),
                                   m_result.working->Shown(m_result.kinds, e.kind, f, m_result.working->rows[e.kind][e.w]),
                                   m_result.second->Shown(m_result.kinds, e.kind, f, m_result.second->rows[e.kind][e.s]),
                                   MassActionText(m_mass[j].action)},
                                  T_ListItemData(T_ID(), static_cast<int64_t>(j))));
    }
}

void T_Pac_Model_VelmarDiff::SetDiffMassDataAction(const std::vector<int>& rows, AT_VelmarDiffMassDataActionDef a) {
    for (int r : rows)
        if (r >= 0 && r < static_cast<int>(m_mass.size())) m_mass[r].action = a;
}

// ---- import presets

std::vector<T_DiffColumn> T_Pac_Model_VelmarDiff::GetDiffImportVorgabenDisplayables() const {
    return {{L"TST_DIFF_SP_ART", 200, true}, {L"TST_DIFF_SP_GEHOERT_ZU", 160}, {L"TST_DIFF_SP_VORGABE", 120}};
}

// Rows follow the order of T_VelmarDiffEngine::Kinds(). SetDiffImportVorgaben turns a row number
// back into a kind by that same order, so the rows must not be sorted here.
T_ListItemList T_Pac_Model_VelmarDiff::GetDiffImportVorgabenItemListe() const {
    T_ListItemList rows;
    int i = 0;
    const std::vector<T_DiffKind> kinds = T_VelmarDiffEngine::Kinds();
    // Each kind by its caption, beside the caption of the kind it belongs to.
    for (const T_DiffKind& k : kinds)
        rows.push_back(T_ListItem({KindCaption(k), k.parent >= 0 ? KindCaption(kinds[k.parent]) : T_LStringW(),
                                   Res(L"TST_DIFF_IV_" + T_LStringW::Number(GetImportVorgabe(KindName(k))))},
                                  T_ListItemData(T_ID(), i++)));
    return rows;
}

// A kind without a stored preset counts as taken over.
int T_Pac_Model_VelmarDiff::GetImportVorgabe(const T_LStringW& table) const {
    auto it = m_vorgaben.find(table);
    return it == m_vorgaben.end() ? DIFF_IV_UEBERNEHMEN : it->second;
}

// Changes the presets in memory only: SaveDiffImportVorgabenItemListe stores them, and entries
// already compared follow when ApplyImportVorgaben runs next.
void T_Pac_Model_VelmarDiff::SetDiffImportVorgaben(const std::vector<int>& rows, AT_VelmarDiffImportVorgabenDef v) {
    std::vector<T_DiffKind> kinds = T_VelmarDiffEngine::Kinds();
    for (int r : rows)
        if (r >= 0 && r < static_cast<int>(kinds.size())) m_vorgaben[KindName(kinds[r])] = v;
}

// Reads a count and then pairs of name and value. If the archive ends early, the pairs read so far
// remain valid. Any value other than 0 means DIFF_IV_UEBERNEHMEN.
void T_Pac_Model_VelmarDiff::LoadDiffImportVorgaben() {
    m_vorgabenKept.clear();
    T_Archive a;
    int32_t n = 0;
    if (Store().ReadArchive(kSection, L"IMPORTVORGABEN", a) && a.ReadInt32(n))
        for (int32_t i = 0; i < n; ++i) {
            T_LStringW name;
            int32_t v = 0;
            if (!a.ReadString(name) || !a.ReadInt32(v)) break;
            m_vorgabenKept[name] = v ? DIFF_IV_UEBERNEHMEN : DIFF_IV_NICHT;
        }
    // Two copies are held: m_vorgaben is the one being edited, m_vorgabenKept the state last
    // loaded or saved.
    m_vorgaben = m_vorgabenKept;
}

// Writes the presets in the layout LoadDiffImportVorgaben expects: the count first, then the
// pairs.
bool T_Pac_Model_VelmarDiff::SaveDiffImportVorgabenItemListe() {
    T_Archive a;
    a.WriteInt32(static_cast<int32_t>(m_vorgaben.size()));
    for (const auto& [name, v] : m_vorgaben) {
        a.WriteString(name);
        a.WriteInt32(v);
    }
    if (!Store().WriteArchive(kSection, L"IMPORTVORGABEN", a)) return false;
    // Updated only after the write succeeded, so this copy goes on matching what is stored.
    m_vorgabenKept = m_vorgaben;
    return true;
}

// ---------------------------------------------------------------- use case

bool T_Uc_VelmarDiff::GetDiffEntryEinstellungen(const T_LStringW& name) {
    // The strings come in the order KeepSettings wrote them. The model is touched only after all
    // three were read, so an incomplete archive changes nothing.
    T_Archive a;
    T_LStringW mandant, hersteller, second;
    if (!Store().ReadArchive(kSection, L"EINSTELLUNG_" + name, a) || !a.ReadString(mandant) || !a.ReadString(hersteller) ||
        !a.ReadString(second))
        return false;
    // The kept choice fills what the model does not hold yet.
    if (!name.empty() || m_model.GetCurrentHersteller().empty()) {
        // The tenant has to come first: an empty one clears the second manufacturer and would wipe
        // a value set before it.
        m_model.ResetMandantHersteller(mandant);
        m_model.SetCurrentHersteller(hersteller);
        m_model.SetSecondHersteller(second);
    }
    return true;
}

// Compares both sides anew. The job's prepare step finds the manufacturers and reads their rows,
// and its item compares them and writes the result table. The model's result is replaced only
// after the job succeeded, so a failed or cancelled run leaves the former one in place. With
// keepActions, earlier choices move over to the new entries.
bool T_Uc_VelmarDiff::Determine(bool keepActions) {
    T_Error& err = m_model.GetErrors();
    err.Clear();
    if (!m_ws || m_model.GetCurrentHersteller().empty() || m_model.GetSecondMandant().empty() || m_model.GetSecondHersteller().empty()) {
        err.AddTailErrKey(L"TST_DIFF_KEINE_AUSWAHL");
        return false;
    }
    // The model owns this workspace and the job below uses it by plain pointer, so the second
    // tenant must not be closed or changed while the job runs.
    IWorkSpace* second = m_model.OpenSecond();
    if (!second) return false;
    // Both steps of the job hold this pointer by value: what prepare reads is what the item
    // compares, and the model takes it over at the end.
    auto result = std::make_shared<T_DiffResult>();
    result->kinds = T_VelmarDiffEngine::Kinds();
    result->working = std::make_shared<T_DiffSide>();
    result->second = std::make_shared<T_DiffSide>();
    const T_LStringW current = m_model.GetCurrentHersteller(), other = m_model.GetSecondHersteller();
    T_BackgroundJob job;
    job.titleKey = L"TST_DIFF_ERMITTLUNG";
    job.prepare = [result, second, current, other](T_JobStep& step) {
        // The two manufacturers by name: a name only selects, it is bound.
        int64_t a = HerstellerId(step.WorkSpace(), current, step.Errors());
        int64_t b = HerstellerId(*second, other, step.Errors());
        // Both names are checked before giving up, so that the user learns of two missing
        // manufacturers in one go.
        if (!a) step.Errors().AddTailErrKey(L"TST_DIFF_HERSTELLER_FEHLT", current);
        if (!b) step.Errors().AddTailErrKey(L"TST_DIFF_HERSTELLER_FEHLT", other);
        if (!a || !b) return false;
        // The supplier's texts are held to what the editors take, measured before a row is read.
        if (!ALU_CheckStoredFieldLimits(*second, step.Errors())) return false;
        return T_VelmarDiffEngine::ReadBoth(step.WorkSpace(), a, *second, b, *result, step.Errors());
    };
    job.items.push_back({T_LStringW(L"TST_DIFF_ERMITTLUNG"), [result](T_JobStep& step) {
                             T_VelmarDiffEngine::Compare(*result);
                             return T_VelmarDiffEngine::WriteResultTable(step.WorkSpace(), kResultTable, *result, step.Errors());
                         }});
    T_JobResult res;
    if (!T_BackgroundJobRunner::Run(job, m_ws, &res)) {
        err = res.errors;
        // A run can fail without an error of its own, for instance when cancelled. A message is
        // added then, so that false does not come back without a reason.
        if (!err.HasErrors()) err.AddTailErrKey(res.cancelled ? L"TST_JOB_ABGEBROCHEN" : L"TST_JOB_ZURUECKGESETZT");
        return false;
    }
    // The actions chosen so far stay with the entries that are still there.
    if (keepActions && m_model.HasResult()) {
        // Indexes do not carry over between two comparisons, so entries are matched by kind and
        // path: kind 3 with path A has the key 3|A. The pointers lead into the model's former
        // result, which stays in place until TakeResult below.
        std::unordered_map<T_LStringW, const T_DiffEntry*, T_LStringWHash> old;
        const T_DiffResult& before = m_model.GetResult();
        for (const auto& e : before.entries) old.emplace(T_LStringW::Number(e.kind) + L"|" + e.path, &e);
        for (auto& e : result->entries) {
            auto it = old.find(T_LStringW::Number(e.kind) + L"|" + e.path);
            if (it == old.end()) continue;
            // The exclusion carries over in any case. The action does so only if the database
            // action is the same, as an action for inserting does not fit an entry that now counts
            // as changed. The field actions also need the same differing fields, because they run
            // parallel to them.
            e.excluded = it->second->excluded;
            if (it->second->db != e.db) continue;
            e.action = it->second->action;
            if (it->second->fields == e.fields) e.fieldActions = it->second->fieldActions;
        }
    }
    m_model.TakeResult(std::move(*result));
    return true;
}

// Starts afresh without earlier actions. The choice is kept under the empty name, and only after a
// comparison succeeded, so a failed attempt does not replace the last one that worked.
bool T_Uc_VelmarDiff::StarteDifferenzErmittlung() {
    if (!Determine(false)) return false;
    T_Pac_Model_ALU_Pexum::SetMaster2D_Mandant2(m_model.GetSecondMandant());
    KeepSettings(L"", m_model);
    return true;
}

// True does not promise a result: it is also the answer when no comparison was made yet or no
// manufacturer is chosen. Only a determination that was tried and failed gives false.
bool T_Uc_VelmarDiff::EnsureDetermination() {
    if (m_model.HasResult() || !m_ws || !Exists(m_ws, kResultTable) || m_model.GetCurrentHersteller().empty()) return true;
    m_model.GetErrors().Clear();
    return Determine(false);
}

// Stricter than EnsureDetermination: without a result table this is an error, so after true the
// model does hold a result.
bool T_Uc_VelmarDiff::EnsureResult() {
    if (m_model.HasResult()) return true;
    // After a restart the entries are determined anew from the kept choice.
    if (!Exists(m_ws, kResultTable)) {
        m_model.GetErrors().Clear();
        m_model.GetErrors().AddTailErrKey(L"TST_DIFF_KEINE_ERMITTLUNG");
        return false;
    }
    if (!Determine(false)) return false;
    // Entries determined here have no earlier choices to fall back on, so the presets give them
    // their starting actions.
    m_model.ApplyImportVorgaben();
    return true;
}

// Prepares the choice of actions. The presets are applied each time, which replaces actions set by
// hand before. The choice of tenants and manufacturers is then kept under the manufacturer's name.
bool T_Uc_VelmarDiff::StarteDifferenzAbgleich() {
    m_model.GetErrors().Clear();
    if (!Exists(m_ws, kResultTable) || m_model.GetCurrentHersteller().empty()) {
        m_model.GetErrors().AddTailErrKey(L"TST_DIFF_KEINE_ERMITTLUNG");
        return false;
    }
    if (!EnsureResult()) return false;
    m_model.ApplyImportVorgaben();
    KeepSettings(m_model.GetCurrentHersteller(), m_model);
    return true;
}

// Applies the chosen actions to the working database. The sequence matters: a result must exist,
// it is determined anew with the actions kept, and only then does the job apply it and record what
// it handled. A failure at any stage returns false with the reason in the model's errors.
bool T_Uc_VelmarDiff::StarteTransferUpdate() {
    T_Error& err = m_model.GetErrors();
    err.Clear();
    if (!m_ws || !Exists(m_ws, kResultTable)) {
        err.AddTailErrKey(L"TST_DIFF_KEINE_ERMITTLUNG");
        return false;
    }
    if (!EnsureResult()) return false;
    // What is applied is what the databases hold now, with the actions the user chose.
    if (!Determine(true)) return false;
    // The job works on a copy, so the model's result stays whole if the run fails.
    auto result = std::make_shared<T_DiffResult>(m_model.GetResult());
    auto done = std::make_shared<T_DiffApplied>();
    T_BackgroundJob job;
    job.titleKey = L"TST_DIFF_STDUPDATEUEBERTRAGEN";
    job.logName = L"VelmarDiffUpdate";
    job.parameterLines = {T_JobStep::Parameter(L"TST_DIFF_ARBEITSDB", m_model.GetCurrentMandant() + L"." + m_model.GetCurrentHersteller()),
                          T_JobStep::Parameter(L"TST_DIFF_MANDANT", m_model.GetSecondMandant() + L"." + m_model.GetSecondHersteller())};
    job.items.push_back({T_LStringW(L"TST_DIFF_STDUPDATEUEBERTRAGEN"), [result, done](T_JobStep& step) {
                             auto log = [&step](const T_LStringW& line, bool error) {
                                 if (error) step.Error(line);
                                 else step.Message(line);
                             };
                             if (!T_VelmarDiffEngine::Apply(step.WorkSpace(), *result, *done, log, step.Errors())) return false;
                             // The table is made anew for each transfer and so lists the last one
                             // only. Recording follows a successful Apply, and a failing statement
                             // makes the whole item fail.
                             IWorkSpace& ws = step.WorkSpace();
                             // What the update did, for its install and its cleaning up.
                             if (!ws.Execute("DROP TABLE IF EXISTS " + QuoteName(kTmpTable), {}, step.Errors()) ||
                                 !ws.Execute("CREATE TABLE " + QuoteName(kTmpTable) + " (\"TABELLE\", \"DATENSATZ\", \"ART\")", {}, step.Errors()))
                                 return false;
                             for (const auto& e : result->entries) {
                                 if (e.excluded || e.db == 11) continue;
                                 if (!ws.Execute("INSERT INTO " + QuoteName(kTmpTable) + " VALUES (?1, ?2, ?3)",
                                                 {T_LStringW::FromUtf8(result->kinds[e.kind].def->name), e.path, int64_t(e.action)},
                                                 step.Errors()))
                                     return false;
                             }
                             step.Message(TGetResource().GetText(L"TST_DIFF_UEBERTRAGEN_SUMME",
                                                                 std::vector<T_LStringW>{T_LStringW::Number(done->inserted),
                                                                                         T_LStringW::Number(done->updated),
                                                                                         T_LStringW::Number(done->deleted)}));
                             return true;
                         }});
    T_JobResult res;
    bool ok = T_BackgroundJobRunner::Run(std::move(job), m_ws, &res);
    // Set before success is tested, so the log of a failed run can be found too.
    m_lastLog = res.logFile;
    if (!ok) {
        err = res.errors;
        if (!err.HasErrors()) err.AddTailErrKey(res.cancelled ? L"TST_JOB_ABGEBROCHEN" : L"TST_JOB_ZURUECKGESETZT");
        return false;
    }
    // The entries shown so far are history now: the next look determines anew.
    m_model.TakeResult(T_DiffResult());
    return true;
}

// Creates the backup table and then drops the transfer's table, after which IsActiveProcessRunning
// no longer reports a waiting update. The drop is reached only if the creation succeeded, so a
// failure there leaves the update waiting.
bool T_Uc_VelmarDiff::StarteUpdateEinspielen() {
    T_Error& err = m_model.GetErrors();
    err.Clear();
    if (!m_ws || !Exists(m_ws, kTmpTable)) {
        err.AddTailErrKey(L"TST_DIFF_KEIN_UPDATE");
        return false;
    }
    return ALU_CreateWorkTable(*m_ws, kBakTable, {"TABELLE", "DATENSATZ", "ART"}, err) && ALU_DropTable(*m_ws, kTmpTable, err);
}

bool T_Uc_VelmarDiff::DeleteFirstDBTmpTables() {
    T_Error& err = m_model.GetErrors();
    err.Clear();
    // Stops at the first failure, so the backup table stays if the transfer's table cannot be
    // dropped. The result table is not touched, and the comparison still counts as made.
    return m_ws && ALU_DropTable(*m_ws, kTmpTable, err) && ALU_DropTable(*m_ws, kBakTable, err);
}

T_LStringW T_Uc_VelmarDiff::GetConfigFileName() const {
    return T_LStringW::FromUtf8((fs::path(TGetSettings().GetUserDataFolder().ToUtf8()) / "VelmarDiff.xml").string());
}

// Writes the choice of both sides, tenant and manufacturer, as four named values under an item
// stamped with the current time. The differences themselves are not part of it.
bool T_Uc_VelmarDiff::CreateDiff_ConfigFile() {
    T_ExchangeItem item(L"VelmarDiff");
    item.SetValue(T_ExchangeValue(L"VelmarDiff", T_DateTime::Now()));
    item.AddValue(T_ExchangeValue(L"BaseMandant", T_ExchangeValue::Type::String, m_model.GetBaseMandant()));
    item.AddValue(T_ExchangeValue(L"BaseHersteller", T_ExchangeValue::Type::String, m_model.GetBaseHersteller()));
    item.AddValue(T_ExchangeValue(L"SecondMandant", T_ExchangeValue::Type::String, m_model.GetSecondMandant()));
    item.AddValue(T_ExchangeValue(L"SecondHersteller", T_ExchangeValue::Type::String, m_model.GetSecondHersteller()));
    m_model.GetErrors().Clear();
    return T_ExchangeItemXMLFileWriterByFileName(T_FileName(GetConfigFileName()), true).Write(item, m_model.GetErrors());
}

// Stores the supplier name that IsActiveProcessRunning later compares with the manufacturer it is
// asked about.
void SetMaster2D_ActiveDatengeber(const T_LStringW& datengeber) {
    T_Archive a;
    a.WriteString(datengeber);
    Store().WriteArchive(kSection, L"DATENGEBER", a);
}

bool GetMaster2D_ActiveDatengeber(T_LStringW& datengeber) {
    T_Archive a;
    // Cleared first, so that a missing archive leaves an empty text and not the caller's former
    // value.
    datengeber.clear();
    return Store().ReadArchive(kSection, L"DATENGEBER", a) && a.ReadString(datengeber);
}
