/*
 * Shows a comparison in three linked panes, a node tree, an entry list and a detail list, plus the
 * view of a dialog that picks actions for a whole node. Views turn clicks into command numbers and
 * decide in UpdateCommand what is enabled; the controllers' DispatchCommand carries the commands
 * out on the shared model. Controllers change the model first and then call SetChanged with a key,
 * which the views' OnMessage looks for before pulling fresh data from the model. Column widths,
 * open nodes and the report window's rectangle are kept in the user settings.
 */
#include "module/comparison/Vergleich.h"
#include "platform/framework/CommandManager.h"
#include "platform/framework/Settings.h"
#include "platform/kit/Module.h"
#include "platform/runtime/FileName.h"
#include "platform/settings/UserSettings.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/Report.h"
#include "platform/widgets/Resource.h"
#include <filesystem>

namespace {
IUserSettings& Store() { return TGetSettings().GetUserSettings(); }
T_LStringW Res(const T_LStringW& key) { return TGetResource().GetText(key); }

// Asks the active command manager whether the number is registered; the command object it hands
// back is not used.
bool Known(int command) {
    T_Command* c = nullptr;
    return TGetActiveCommandManager().Find(command, c);
}

// The lookup runs first, so a number the command manager doesn't know is never sent and the result
// is false.
bool Emit(int command) { return Known(command) && T_TSTCommandFactory::SendCommand(command); }

// Builds a popup menu in the order given, with 0 standing for a separator: {1796, 0, 1797} gives
// two commands with a line between them. The caller owns the menu until it moves it into a widget.
std::unique_ptr<T_PopupMenu> Menu(std::initializer_list<int> commands) {
    auto menu = std::make_unique<T_PopupMenu>();
    for (int c : commands) {
        if (c == 0) menu->AppendSeparator();
        else T_TSTCommandFactory::AddCommandToPopupmenu(*menu, c);
    }
    return menu;
}

// Adds the separator and the print command together or not at all, so a menu without printing
// doesn't end in a stray line. On an empty menu the separator comes first, which the entry list's
// menu code removes again.
void AddPrint(T_PopupMenu& menu) {
    if (!Known(50450)) return;
    menu.AppendSeparator();
    T_TSTCommandFactory::AddCommandToPopupmenu(menu, 50450);
}

// Stores the column count and then one width per column. ReadListLayout relies on exactly this
// order.
void WriteListLayout(T_Archive& a, const T_ListView& list) {
    a.WriteInt32(static_cast<int32_t>(list.GetColumns().size()));
    for (const auto& c : list.GetColumns()) a.WriteInt32(c.width);
}

void ReadListLayout(T_Archive& a, T_ListView& list) {
    int32_t n = 0;
    // The count comes from stored data, so a missing, negative or implausibly large one leaves the
    // list's present widths alone.
    if (!a.ReadInt32(n) || n < 0 || n > 64) return;
    for (int32_t i = 0; i < n; ++i) {
        int32_t w = 0;
        if (!a.ReadInt32(w)) return;
        // Each stored width is read even if its column no longer exists, and is then dropped. With
        // five stored widths and three columns, the first three are applied. A width of 0 or less,
        // or of 10000 and more, leaves that column as it is.
        if (i < static_cast<int32_t>(list.GetColumns().size()) && w > 0 && w < 10000) list.SetColumnWidth(i, w);
    }
}

// Each list passes its own key, so the layouts of the entry list and the detail list don't
// overwrite each other within the shared section.
void SaveList(const wchar_t* key, T_ListView* list) {
    if (!list) return;
    T_Archive a;
    WriteListLayout(a, *list);
    Store().WriteArchive(ALU_Diff::SECTION, key, a);
}

// Without a list or a stored archive the columns keep the widths they were created with.
void LoadList(const wchar_t* key, T_ListView* list) {
    T_Archive a;
    if (list && Store().ReadArchive(ALU_Diff::SECTION, key, a)) ReadListLayout(a, *list);
}

// Runs modally; any answer other than Yes counts as a refusal.
bool AskUserForDelete() {
    return T_MessageBox(L"TST_DIFF_KNOTEN_LOESCHEN", L"TST_DIFF_KNOTEN", T_MessageBox::Question, T_MessageBox::YesNo).RunModal() ==
           T_MessageBox::ResYes;
}

// Turns the list into a report and opens the viewer; without a list it reports failure and shows
// nothing.
bool Print(T_ListView* list, const T_LStringW& title) {
    if (!list) return false;
    T_Report report;
    ListViewToReport(*list, report);
    return T_ReportViewer::ViewReport(report, title, nullptr, 2);
}

// Every node of a tree into a report, indented by its level.
void TreeToReport(const T_TreeItem& item, int level, T_Report& report) {
    T_LStringW text;
    // Two blanks per level: a root gets none, its grandchild at level 2 gets four.
    for (int i = 0; i < level; ++i) text += L"  ";
    report.AddRow({text + item.GetText()});
    // The parent's row is added before its children are visited, so the report keeps the tree's
    // order from top to bottom.
    for (const auto& c : item.GetChildren()) TreeToReport(*c, level + 1, report);
}
}  // namespace

// ---------------------------------------------------------------- tree

bool T_Pac_View_VelmarDiffViewerTree::Create() {
    if (!T_ALU_DiffView::Create()) return false;
    if (auto* l = GetLabel(ID_LABEL)) l->SetText(Res(L"ALU_STAMMDATEN_ORBALT"));
    if (T_TreeView* tree = Baum()) {
        auto pictures = std::make_unique<T_PictureList>(16, 16, 16);
        for (const wchar_t* key : {L"FOLDER", L"FOLDER_OPEN", L"TAPA_TREE_NODE_FILLED_STD", L"TAPA_TREE_NODE_OPENED_FILLED",
                                   L"TAPA_TREE_NODE_OPENED_FILLED_HINT"})
            pictures->Load(key);
        tree->SetPictureList(std::move(pictures));
    }
    return true;
}

void T_Pac_View_VelmarDiffViewerTree::CreatePacCommands() {
    for (int id : {1803, 1791, 1796, 1792, 1797, 50450}) RegisterCommand(id, 2);
}

void T_Pac_View_VelmarDiffViewerTree::CreateMenuAndToolBar() {
    T_TreeView* tree = Baum();
    if (!tree || !m_diff) return;
    // The mode decides which commands the tree offers: inserting and deleting nodes while in
    // DIFF_VIEW_ERMITTLUNG, otherwise the data action for a whole node. UpdateCommand enables 1803
    // by the same split, so the two have to be changed together.
    auto menu = m_diff->GetDiffViewMode() == DIFF_VIEW_ERMITTLUNG ? Menu({1796, 1791, 0, 1797, 1792}) : Menu({1803});
    AddPrint(*menu);
    tree->SetContextMenu(std::move(menu));
}

void T_Pac_View_VelmarDiffViewerTree::RegisterEvents() {
    Listen(ID_BAUM, EVT_NOTIFY, EVC_TREE_CLICK, [this](T_Event& e) {
        e.SetProcessed();
        // A click doesn't query directly but sends 4904, which the tree's controller answers with
        // Query. While the view is blocked the click is still marked as processed, but no command
        // goes out.
        if (!IsBlocked()) Emit(4904);
    });
}

// Rebuilds the whole tree from the model and tries to select the same node again. The items are
// replaced, so the node is found by its ID and not by its item pointer.
void T_Pac_View_VelmarDiffViewerTree::Fill() {
    T_TreeView* tree = Baum();
    if (!tree || !m_diff) return;
    // Must be read before Clear, which takes the selected item away.
    T_ID keep = SelectedNode();
    tree->Clear();
    T_TreeItemList rows;
    m_diff->GetDiffViewerTree(rows);
    for (auto& r : rows) tree->AddRoot(std::move(r));
    // With nothing selected before, no search is made. If the node has gone from the model, the
    // search finds nothing and no item is selected here.
    if (!keep.IsNull())
        if (T_TreeItem* again = tree->FindFirst([keep](const T_TreeItem& i) {
                // Items that carry no data, or data of another type, give a null pointer here and
                // are passed over.
                auto* d = dynamic_cast<T_DiffTreeNodeData*>(i.GetData());
                return d && d->GetKIDData() == keep;
            }))
            tree->SetSelected(again);
    tree->ItemsChanged();
}

// The first fill goes straight to Fill and so skips the blocked check that Refresh makes.
void T_Pac_View_VelmarDiffViewerTree::InitEnumData() { Fill(); }

void T_Pac_View_VelmarDiffViewerTree::Refresh() {
    if (!IsBlocked()) Fill();
}

void T_Pac_View_VelmarDiffViewerTree::OnMessage(IMvcMsg* msg) {
    // A null message means a general refresh; otherwise the tree reloads just for its own key, so
    // changes to the list or detail don't rebuild it.
    if (!msg || msg->Find(ALU_Diff::REFRESH_TREE)) Refresh();
}

// Gives a default T_ID when there is no tree, no selection or no node data, so callers need not
// check each case themselves.
T_ID T_Pac_View_VelmarDiffViewerTree::SelectedNode() const {
    T_TreeView* tree = Baum();
    T_TreeItem* sel = tree ? tree->GetSelected() : nullptr;
    auto* d = sel ? dynamic_cast<T_DiffTreeNodeData*>(sel->GetData()) : nullptr;
    return d ? d->GetKIDData() : T_ID();
}

void T_Pac_View_VelmarDiffViewerTree::SetHeadline() {
    if (!m_diff) return;
    T_TreeView* tree = Baum();
    T_TreeItem* sel = tree ? tree->GetSelected() : nullptr;
    T_LStringW path;
    // Climbs from the selected item to its root and puts each parent in front. For item B below A
    // the path is first "B", then "A\B". With nothing selected it stays empty and the headline is
    // a single blank.
    for (T_TreeItem* i = sel; i; i = i->GetParent()) path = i->GetText() + (path.empty() ? L"" : L"\\") + path;
    m_diff->SetHeadline(L" " + path);
}

// Copies the selected node into the model and renews the headline. The controller calls it at the
// start of Query, so the model knows the current node before the query runs.
void T_Pac_View_VelmarDiffViewerTree::UpdateModelData() {
    if (!m_diff) return;
    m_diff->m_curTreeNode = SelectedNode();
    SetHeadline();
}

void T_Pac_View_VelmarDiffViewerTree::SetFocusOnPacWidget() {
    T_TreeView* tree = Baum();
    if (IsBlocked() || !tree) return;
    // Picks the first root just when nothing is selected, so an existing choice survives the focus
    // change. This comes before SetHeadline, which builds its path from the selection.
    if (!tree->GetRoots().empty() && !tree->GetSelected()) tree->SetSelected(tree->GetRoots().front().get());
    tree->SetFocus();
    SetHeadline();
}

// When blocked, or for a number it doesn't list, the method leaves both flags untouched, so the
// caller's values stand. Otherwise the model decides from the selected node whether the command
// makes sense.
void T_Pac_View_VelmarDiffViewerTree::UpdateCommand(int id, bool& handled, bool& enabled) {
    if (IsBlocked()) return;
    const T_ID node = SelectedNode();
    switch (id) {
    case 1796:
    case 1791: handled = true; enabled = m_diff->IsTreeItem_Profilgruppe(node); return;
    case 1797:
    case 1792: handled = true; enabled = m_diff->IsTreeItem_Serie(node); return;
    case 1803: handled = true; enabled = m_diff->GetDiffViewMode() != DIFF_VIEW_ERMITTLUNG && m_diff->IsTreeItem_ForDataAction(node); return;
    case 4904:
    case 52550: handled = true; enabled = true; return;
    // The report prints what the view shows, wherever the focus went (a button pressed takes it).
    case 50450: handled = Baum() && Baum()->IsShown(); enabled = handled; return;
    default: return;
    }
}

void T_Pac_View_VelmarDiffViewerTree::SaveUserData() {
    T_TreeView* tree = Baum();
    if (!tree) return;
    // The nodes' open state, in the order the tree shows them.
    T_Archive a;
    std::vector<int32_t> open;
    tree->ForEach([&open](T_TreeItem& i) { open.push_back(i.IsExpanded()); });
    // The count goes first so that LoadUserData knows how many states follow.
    a.WriteInt32(static_cast<int32_t>(open.size()));
    for (int32_t o : open) a.WriteInt32(o);
    Store().WriteArchive(ALU_Diff::SECTION, L"DIFFVIEWER_TREE", a);
}

void T_Pac_View_VelmarDiffViewerTree::LoadUserData() {
    T_TreeView* tree = Baum();
    T_Archive a;
    int32_t n = 0;
    if (!tree || !Store().ReadArchive(ALU_Diff::SECTION, L"DIFFVIEWER_TREE", a) || !a.ReadInt32(n)) return;
    // States are matched to nodes by position alone, so this walk has to visit them in the same
    // order as SaveUserData. With three stored states and five nodes, the first three are set and
    // the last two keep their state. The tree must be filled before this runs.
    tree->ForEach([&a, &n](T_TreeItem& i) {
        int32_t o = 0;
        if (n-- > 0 && a.ReadInt32(o)) i.SetExpanded(o != 0);
    });
}

void T_Pac_Ctrl_VelmarDiffViewerTree::DispatchCommand(int id, bool& handled, bool) {
    if (IsInValid()) return;
    switch (id) {
    case 4904: handled = true; Query(); return;
    case 1796:
    case 1797: handled = true; InsertNode(); return;
    case 1791:
    case 1792: handled = true; DeleteNode(); return;
    case 1803: handled = true; TreeDataAction(); return;
    case 50450: handled = true; Print(); return;
    // Marked as handled although there is nothing to do for it here.
    case 52550: handled = true; return;
    default: return;
    }
}

bool T_Pac_Ctrl_VelmarDiffViewerTree::Query() {
    // Puts the current node and headline into the model before the query starts.
    m_sicht->UpdateModelData();
    bool ok = m_modell->StartTreeQuery(m_sicht->SelectedNode());
    m_modell->SetSelectedHeaderText(T_LStringW());
    // Row 0 becomes the saved selection, because the previous row belonged to the old node's
    // entries.
    m_modell->SaveSelection(0);
    // The list shows the node's entries, the detail the first of them.
    m_modell->SetChanged(ALU_Diff::REFRESH_LISTE);
    m_modell->SetChanged(ALU_Diff::REFRESH_DETAILS);
    return ok;
}

// Inserts below or at the selected node as the model decides, then drops the entry selection,
// since the rows it pointed to may have changed. Tree and list are refreshed even if the insert
// failed, so they show the model's real state.
bool T_Pac_Ctrl_VelmarDiffViewerTree::InsertNode() {
    bool ok = m_modell->InsertDiffEntryNode(m_sicht->SelectedNode());
    m_modell->ResetSelection();
    m_modell->SetChanged(ALU_Diff::REFRESH_TREE);
    m_modell->SetChanged(ALU_Diff::REFRESH_LISTE);
    return ok;
}

bool T_Pac_Ctrl_VelmarDiffViewerTree::DeleteNode() {
    // A refusal returns true: the command was dealt with and nothing was changed or needs a
    // refresh.
    if (!AskUserForDelete()) return true;
    bool ok = m_modell->DeleteDiffEntryNode(m_sicht->SelectedNode());
    m_modell->ResetSelection();
    m_modell->SetChanged(ALU_Diff::REFRESH_TREE);
    m_modell->SetChanged(ALU_Diff::REFRESH_LISTE);
    return ok;
}

bool T_Pac_Ctrl_VelmarDiffViewerTree::TreeDataAction() {
    auto dlg = std::make_unique<T_Pac_VelmarDiffTreeDataAction>(new T_PacRunAsDlg(L"TST_DIFF_FORDATAACTION", L"TST_DIFF_FORDATAACTION"), m_pac);
    // If the dialog doesn't end successfully, the method returns before the model processes
    // anything, and no pane is refreshed.
    if (!dlg->Start()) return false;
    bool ok = m_modell->ProcessTreeDataAction(m_sicht->SelectedNode());
    m_modell->SetChanged(ALU_Diff::REFRESH_LISTE);
    m_modell->SetChanged(ALU_Diff::REFRESH_DETAILS);
    return ok;
}

bool T_Pac_Ctrl_VelmarDiffViewerTree::Print() {
    T_TreeView* tree = m_sicht->Baum();
    if (!tree) return false;
    T_Report report;
    // Each root starts at level 0, so several roots stand side by side without indentation.
    for (const auto& r : tree->GetRoots()) TreeToReport(*r, 0, report);
    return T_ReportViewer::ViewReport(report, Res(L"ALU_STAMMDATEN_ORBALT"), nullptr, 2);
}

// ---------------------------------------------------------------- tree data action

void T_Pac_View_VelmarDiffTreeDataAction::InitEnumData() {
    if (!m_diff) return;
    const T_LStringW merge = Res(L"STDT_DIFF_MASSDATAACTION_MERGE");
    // Box i belongs to database action i: kBoxes and kDBActions are read with the same index, and
    // UpdateModelData uses that order again. Changing one array means changing the other.
    for (int i = 0; i < 5; ++i) {
        T_ComboBox* box = GetComboBox(kBoxes[i]);
        if (!box) continue;
        T_ListItemList rows;
        m_diff->GetDataActionByDBAction(static_cast<AT_VelmarDiffDBActionDef>(kDBActions[i]), rows);
        box->Clear();
        for (const auto& r : rows) {
            // The action's value is stored as the entry's data, from which UpdateModelData later
            // builds the key; the text just serves for display and for the preselection below.
            int at = box->AddEntry(r.GetColumnText(0), r.data.value);
            // Preselects merging where the action offers it. The comparison uses the translated
            // text, so the model's entry and this resource have to read the same. Without a match
            // no entry is preselected here.
            if (r.GetColumnText(0) == merge) box->SetCurrent(at);
        }
    }
}

void T_Pac_View_VelmarDiffTreeDataAction::UpdateModelData() {
    if (!m_diff) return;
    T_LStringW keys[5];
    for (int i = 0; i < 5; ++i)
        if (T_ComboBox* box = GetComboBox(kBoxes[i]); box && box->GetCurrent() >= 0) keys[i] = T_LStringW::Number(box->GetCurrentData());
    m_diff->SetTreeDataAction(keys[0], keys[1], keys[2], keys[3], keys[4]);
}

// ---------------------------------------------------------------- entry list

bool T_Pac_View_VelmarDiffViewerListe::Create() {
    // The list is required: without it creation fails before any button is bound.
    if (!T_ALU_DiffView::Create() || !Liste()) return false;
    T_TSTCommandFactory::Bind(Get<T_PushButton>(ID_FILTER), 4950);
    T_TSTCommandFactory::Bind(Get<T_PushButton>(ID_RESET), 4951);
    T_TSTCommandFactory::Bind(Get<T_PushButton>(ID_KNOPF5), 4952);
    return true;
}

void T_Pac_View_VelmarDiffViewerListe::CreatePacCommands() {
    for (int id : {1793, 1795, 1794, 1785, 1786, 1787, 1799, 4950, 4951, 4952, 1784, 50450}) RegisterCommand(id, 2);
    for (int id : {4953, 4954}) RegisterCommand(id, 0);
}

void T_Pac_View_VelmarDiffViewerListe::CreateMenuAndToolBar() {
    T_ListView* list = Liste();
    if (!list || !m_diff) return;
    std::unique_ptr<T_PopupMenu> menu;
    // Actions on entries are offered in DIFF_VIEW_ABGLEICH alone. In other modes the menu starts
    // empty, may gain the print command, and is not attached at all if it stays empty.
    if (m_diff->GetDiffViewMode() == DIFF_VIEW_ABGLEICH) menu = Menu({1795, 1793, 0, 1785, 1786, 1787, 1794, 0, 1799});
    else menu = std::make_unique<T_PopupMenu>();
    AddPrint(*menu);
    // The print command alone needs no separator before it.
    if (!menu->items.empty() && menu->items.front().separator) menu->items.erase(menu->items.begin());
    if (!menu->items.empty()) list->SetContextMenu(std::move(menu));
}

void T_Pac_View_VelmarDiffViewerListe::RegisterEvents() {
    T_ListView* list = Liste();
    if (!list) return;
    Listen(list, EVT_NOTIFY, EVC_LIST, [this](T_Event& e) {
        e.SetProcessed();
        if (!IsBlocked()) SelectionHandling(true);
    });
    Listen(list, EVT_NOTIFY, EV_SORTCHANGED, [this](T_Event& e) {
        e.SetProcessed();
        // Sorting is done through the model, as the list holds no rows of its own to reorder.
        Sort(e.column);
    });
    Listen(list, EVT_REQUEST, EVC_LIST_BACKGROUND, [this](T_Event& e) {
        uint32_t colour = e.colour;
        // The event's colour serves as input and output: the model gets a copy, and the event is
        // changed just when the model supplies a different colour.
        if (!IsBlocked() && m_diff->GetListeListItemColor(e.row, e.column, colour) && colour != e.colour) e.colour = colour;
    });
}

void T_Pac_View_VelmarDiffViewerListe::InitEnumData() {
    T_ListView* list = Liste();
    if (!list || !m_diff) return;
    list->SetMultiSelect(true);
    ApplyColumnInfoToListview(*list, m_diff->GetDiffListeDisplayables());
    T_DiffModel* model = m_diff;
    // A pointer, not a copy, so the provider sees the blocked state at the time of each call. The
    // view and the model must both outlive the list's use of this provider.
    const bool* blocked = &m_blocked;
    // The list is virtual: it is given a row count in Refresh and asks here for a row's text when
    // it needs it.
    list->SetRowProvider([model, blocked](int row, T_ListItem& item) {
        if (!*blocked) model->GetTextForVListItem(row, item);
    });
}

std::vector<int> T_Pac_View_VelmarDiffViewerListe::SelectedRows() const {
    T_ListView* list = Liste();
    return list ? list->GetSelection() : std::vector<int>();
}

int T_Pac_View_VelmarDiffViewerListe::CurrentRow() const {
    T_ListView* list = Liste();
    // The value -1 means no selected row, or no list; callers test for a negative number.
    return list ? list->GetFirstSelected() : -1;
}

// Brings header, captions, row count, selection and sort mark in line with the model. Texts aren't
// copied, as the row provider fetches them.
void T_Pac_View_VelmarDiffViewerListe::Refresh() {
    T_ListView* list = Liste();
    if (IsBlocked() || !list) return;
    if (auto* l = GetLabel(ID_LABEL)) l->SetText(m_diff->GetDiffListeHeaderText());
    std::vector<T_LStringW> labels;
    for (const auto& c : m_diff->GetDiffListeDisplayables()) labels.push_back(Res(c.captionKey));
    auto cols = list->GetColumns();
    // Captions are renewed up to the shorter of the two sets, so a differing number of columns
    // does no harm. The other column properties, such as widths the user set, are kept.
    for (size_t i = 0; i < cols.size() && i < labels.size(); ++i) cols[i].caption = labels[i];
    list->SetColumns(cols);
    // Has to be read before the selection is cleared below.
    const bool hadSelection = !list->GetSelection().empty();
    list->SetVirtualRowCount(m_diff->GetCountItemListe());
    list->SetSelection({});
    if (hadSelection || m_diff->HasValidSelection()) {
        // The model says where the selected entry now stands, since a new query or sort order can
        // move it. A negative index means it isn't in the list, and nothing is selected.
        int at = m_diff->GetSelectionIdxFromListe();
        if (at >= 0) list->SetSelection({at});
    }
    // Falls back to the first row just when the model has no valid selection either. If the
    // model's entry is valid but not listed, the list stays unselected, so another entry isn't
    // passed off as the chosen one.
    if (list->GetSelection().empty() && list->GetRowCount() > 0 && !m_diff->HasValidSelection()) list->SetSelection({0});
    if (m_diff->IstUebersichtsListe()) list->SetSortMark(-1, true);
    else list->SetSortMark(m_diff->m_sortColumn, m_diff->m_sortAscending);
}

void T_Pac_View_VelmarDiffViewerListe::OnMessage(IMvcMsg* msg) {
    // A null message asks for a full refresh. Otherwise the first key found decides, in the order
    // of the checks below, and the rest are not looked at.
    if (!msg) {
        Refresh();
        return;
    }
    if (msg->Find(ALU_Diff::SEL_LISTE)) return;
    if (msg->Find(ALU_Diff::SELECT_DETAIL)) {
        SelectionHandling(false);
        return;
    }
    if (msg->Find(ALU_Diff::REFRESH_LISTE)) Refresh();
}

// Builds the detail's header from the first three columns, leaving out an empty second or third
// one. The texts "100", "Pumpe" and "" give "[ 100 / Pumpe ]". Without a selected row the header
// is empty.
T_LStringW T_Pac_View_VelmarDiffViewerListe::EntryHeader() const {
    T_ListView* list = Liste();
    int row = CurrentRow();
    if (!list || row < 0) return T_LStringW();
    const T_ListItem& item = list->GetRow(row);
    T_LStringW h = L"[ " + item.GetColumnText(0);
    if (!item.GetColumnText(1).empty()) h += L" / " + item.GetColumnText(1);
    if (!item.GetColumnText(2).empty()) h += L" / " + item.GetColumnText(2);
    return h + L" ]";
}

void T_Pac_View_VelmarDiffViewerListe::SelectionHandling(bool clearing) {
    if (!SelectedRows().empty()) {
        // The row is saved first because HasValidSelection judges what the model has stored, not
        // what the list shows.
        m_diff->SaveSelection(CurrentRow());
        if (m_diff->HasValidSelection()) {
            Emit(4954);
            return;
        }
    }
    // With clearing set, an empty or invalid selection sends 4953, which empties the header and
    // resets the model's selection. Without it the detail is left as it stands.
    if (clearing) Emit(4953);
}

void T_Pac_View_VelmarDiffViewerListe::Sort(int column) {
    T_ListView* list = Liste();
    if (IsBlocked() || !list || column < 0 || column >= static_cast<int>(list->GetColumns().size())) return;
    // Ascending if no column carries a sort mark yet, otherwise the reverse of the direction now
    // shown.
    bool ascending = list->GetSortColumn() >= 0 ? !list->IsSortAscending() : true;
    // A column without a caption can't be sorted by.
    if (list->GetColumns()[column].caption.empty()) return;
    m_diff->SetSortOrder(column, ascending);
    // The order has to be set before this, because the repeated query delivers the rows in their
    // new order and Refresh then shows them.
    m_diff->RepeatTreeQuery(true);
    Refresh();
    if (!m_diff->IstUebersichtsListe()) list->SetSortMark(column, ascending);
}

void T_Pac_View_VelmarDiffViewerListe::SetFocusOnPacWidget() {
    if (T_ListView* list = Liste()) {
        list->SetFocus();
        list->SetSortMark(0, true);
    }
}

void T_Pac_View_VelmarDiffViewerListe::UpdateCommand(int id, bool& handled, bool& enabled) {
    if (IsBlocked()) return;
    const bool update = m_diff->GetDiffViewMode() == DIFF_VIEW_ABGLEICH;
    // The tests on any come before the model calls below, so these are skipped when no row is
    // selected and row would be -1. With several rows selected, the first one decides for all of
    // them.
    const bool any = !SelectedRows().empty();
    const int row = CurrentRow();
    switch (id) {
    case 1793:
    case 1795: handled = true; enabled = update && any && m_diff->IsDBAction_InsertChangeable(row); return;
    case 1794:
    case 1787: handled = true; enabled = update && any && m_diff->IsDBAction_UpdateChangeable(row); return;
    case 1785: handled = true; enabled = update && any && m_diff->IsDBAction_MergePossible(row); return;
    case 1786: handled = true; enabled = update && any && m_diff->IsDBAction_OverwritePossible(row); return;
    case 1799:
    case 1798: handled = true; enabled = update && any && m_diff->IsDBAction_ReloadChangeable(row); return;
    case 4950: handled = true; enabled = any; return;
    case 4951:
    case 4953:
    case 4954:
    case 52550: handled = true; enabled = true; return;
    // Known to the view but kept disabled, so the button bound to it in Create can't be pressed.
    case 4952: handled = true; enabled = false; return;
    case 50450: handled = Liste() && Liste()->IsShown(); enabled = handled; return;
    default: return;
    }
}

void T_Pac_View_VelmarDiffViewerListe::SaveUserData() { SaveList(L"DIFFVIEWER_LISTE", Liste()); }
void T_Pac_View_VelmarDiffViewerListe::LoadUserData() { LoadList(L"DIFFVIEWER_LISTE", Liste()); }

void T_Pac_Ctrl_VelmarDiffViewerListe::DispatchCommand(int id, bool& handled, bool) {
    if (IsInValid()) return;
    switch (id) {
    case 1785:
    case 1786:
    case 1793:
    case 1794:
    case 1795:
    case 1798:
    case 1799: handled = true; DataAction(id); return;
    case 1787: handled = true; MassData(); return;
    case 4950: handled = true; Filter(); return;
    case 4951: handled = true; ResetFilter(); return;
    case 4953:
        // Clears header and selection before the detail is told to reload, so it doesn't draw the
        // old entry again.
        handled = true;
        m_modell->SetSelectedHeaderText(T_LStringW());
        m_modell->ResetSelection();
        m_modell->SetChanged(ALU_Diff::REFRESH_DETAILS);
        return;
    case 4954:
        handled = true;
        // The header is taken from the list's current row; SelectionHandling has already saved
        // that row in the model.
        m_modell->SetSelectedHeaderText(m_sicht->EntryHeader());
        m_modell->SetChanged(ALU_Diff::REFRESH_DETAILS);
        return;
    case 50450: handled = true; Print(m_sicht->Liste(), m_modell->GetDiffListeHeaderText()); return;
    case 52550:
    case 1784: handled = true; return;
    default: return;
    }
}

// Translates the command into an action and applies it to all selected rows, with the first of
// them as the model's current item. The query is then repeated so that list and colours reflect
// the new actions, even if setting them failed.
bool T_Pac_Ctrl_VelmarDiffViewerListe::DataAction(int command) {
    std::vector<int> rows = m_sicht->SelectedRows();
    if (rows.empty()) return false;
    m_modell->SetCurItem(rows.front());
    bool ok = false;
    switch (command) {
    case 1793: ok = m_modell->SetInsertActionToDiffEntryList(rows, DIFF_DA_EINFUEGEN); break;
    case 1795: ok = m_modell->SetInsertActionToDiffEntryList(rows, DIFF_DA_NICHT_EINFUEGEN); break;
    case 1794: ok = m_modell->SetUpdateActionToDiffEntryList(rows, DIFF_DA_NICHT_AENDERN); break;
    case 1785: ok = m_modell->SetUpdateActionToDiffEntryList(rows, DIFF_DA_ABGLEICHEN); break;
    case 1786: ok = m_modell->SetUpdateActionToDiffEntryList(rows, DIFF_DA_UEBERSCHREIBEN); break;
    case 1799: ok = m_modell->SetReloadActionToDiffEntryList(rows, DIFF_DA_ENTFERNEN); break;
    case 1798: ok = m_modell->SetReloadActionToDiffEntryList(rows, DIFF_DA_BEHALTEN); break;
    default: break;
    }
    m_modell->RepeatTreeQuery(true);
    m_modell->SetChanged(ALU_Diff::REFRESH_LISTE);
    // The entry's header names its action: shown anew.
    m_modell->SetChanged(ALU_Diff::SELECT_DETAIL);
    return ok;
}

bool T_Pac_Ctrl_VelmarDiffViewerListe::MassData() {
    // The rows are collected before the dialog opens, so the action applies to what was selected
    // when the command came.
    std::vector<int> rows = m_sicht->SelectedRows();
    if (rows.empty()) return false;
    m_modell->SetCurItem(rows.front());
    auto dlg = std::make_unique<T_Pac_VelmarDiffViewerMassData>(
        new T_PacRunAsDlg(L"TST_DIFF_DETAILED_DATAACTION", L"TST_DIFF_DETAILED_DATAACTION"), m_pac);
    // Leaving the dialog without success changes no entry, but the current item set above remains.
    if (!dlg->Start()) return false;
    bool ok = m_modell->SetMassDataToDiffEntryList(rows);
    m_modell->RepeatTreeQuery(true);
    m_modell->SetChanged(ALU_Diff::REFRESH_LISTE);
    // The entry's header names its action: shown anew.
    m_modell->SetChanged(ALU_Diff::SELECT_DETAIL);
    return ok;
}

bool T_Pac_Ctrl_VelmarDiffViewerListe::Filter() {
    auto dlg = std::make_unique<T_Pac_VelmarDiffViewerFilter>(new T_PacRunAsDlg(L"TST_DIFF_SUCHFILTER", L"TST_DIFF_SUCHFILTER"), m_pac);
    if (!dlg->Start()) {
        m_modell->m_searchFilterActive = false;
        return false;
    }
    m_modell->m_searchFilterActive = true;
    // The old selection is dropped before the query is repeated, since its entry may not pass the
    // filter.
    m_modell->ResetSelection();
    m_modell->RepeatTreeQuery(true);
    m_modell->SetChanged(ALU_Diff::REFRESH_LISTE);
    // The detail shows the entry the list now selects (none for an empty list), never one the
    // filter removed.
    m_sicht->SelectionHandling(true);
    return true;
}

// Takes the same steps as an accepted filter, but clears the criteria in the model first, so the
// repeated query brings back the full list.
bool T_Pac_Ctrl_VelmarDiffViewerListe::ResetFilter() {
    m_modell->m_searchFilterActive = false;
    m_modell->ResetDiffFilter();
    m_modell->ResetSelection();
    m_modell->RepeatTreeQuery(true);
    m_modell->SetChanged(ALU_Diff::REFRESH_LISTE);
    m_sicht->SelectionHandling(true);
    return true;
}

// ---------------------------------------------------------------- detail

bool T_Pac_View_VelmarDiffViewerDetail::Create() {
    if (!T_ALU_DiffView::Create() || !Liste() || IsBlocked()) return !IsBlocked() && Liste();
    return true;
}

void T_Pac_View_VelmarDiffViewerDetail::CreatePacCommands() {
    for (int id : {4955, 4956, 4957, 50450}) RegisterCommand(id, 2);
    // The columns are set up here, provided that both list and model exist; Refresh later supplies
    // just the rows.
    if (Liste() && m_diff) ApplyColumnInfoToListview(*Liste(), m_diff->GetDiffDetailDisplayables());
}

void T_Pac_View_VelmarDiffViewerDetail::CreateMenuAndToolBar() {
    T_ListView* list = Liste();
    if (!list) return;
    auto menu = std::make_unique<T_PopupMenu>();
    if (Known(50450)) T_TSTCommandFactory::AddCommandToPopupmenu(*menu, 50450);
    menu->AppendSeparator();
    for (int c : {4955, 4956, 4957}) T_TSTCommandFactory::AddCommandToPopupmenu(*menu, c);
    list->SetContextMenu(std::move(menu));
}

void T_Pac_View_VelmarDiffViewerDetail::RegisterEvents() {
    T_ListView* list = Liste();
    if (!list) return;
    Listen(list, EVT_NOTIFY, EV_DBLCLICKED, [this](T_Event& e) {
        e.SetProcessed();
        // A row that stands for a list opens that list, a table row opens its report, and a double
        // click on other rows does nothing.
        if (IsListRow()) Emit(4956);
        else if (IsTableRow()) Emit(4957);
    });
    Listen(list, EVT_REQUEST, EVC_LIST_BACKGROUND, [this](T_Event& e) {
        uint32_t colour = e.colour;
        if (!IsBlocked() && m_diff->GetDetailListItemColor(e.row, e.column, colour) && colour != e.colour) e.colour = colour;
    });
}

void T_Pac_View_VelmarDiffViewerDetail::Refresh() {
    T_ListView* list = Liste();
    if (IsBlocked() || !list) return;
    if (auto* l = GetLabel(ID_LABEL)) l->SetText(m_diff->GetDetailHeaderText());
    // Unlike the entry list, this one receives its rows complete, so each refresh replaces them
    // all.
    list->SetRows(m_diff->GetDiffDetailItemListe());
}

void T_Pac_View_VelmarDiffViewerDetail::OnMessage(IMvcMsg* msg) {
    if (!msg || msg->Find(ALU_Diff::REFRESH_DETAILS)) Refresh();
}

void T_Pac_View_VelmarDiffViewerDetail::SetFocusOnPacWidget() {
    if (T_ListView* l = Liste()) l->SetFocus();
}

bool T_Pac_View_VelmarDiffViewerDetail::IsListRow() const {
    T_ListView* list = Liste();
    int row = list ? list->GetFirstSelected() : -1;
    if (row < 0) return false;
    const T_LStringW marker = Res(L"TST_DIFF_LISTE");
    // Both value columns must hold the marker. It is compared as translated text, so the model has
    // to fill the cells from the same resource.
    return list->GetRow(row).GetColumnText(1) == marker && list->GetRow(row).GetColumnText(2) == marker;
}

bool T_Pac_View_VelmarDiffViewerDetail::IsTableRow() const {
    T_ListView* list = Liste();
    int row = list ? list->GetFirstSelected() : -1;
    if (row < 0) return false;
    const T_LStringW prefix = Res(L"TST_DIFF_VARIANTE");
    const T_ListItem& r = list->GetRow(row);
    // A table row is known by its marker in column 1 or by a first column starting with the
    // variant prefix. The check for an empty prefix matters, as any text starts with an empty
    // string and every row would then count as a table.
    return r.GetColumnText(1) == Res(L"TST_DIFF_TABELLE") || (!prefix.empty() && r.GetColumnText(0).rfind(prefix, 0) == 0);
}

// Packs the selected row into one number for the model: an ordinary row gives its index, a variant
// row a negated code made of variant number and suffix. With the prefix "Variante", the text
// "Variante - 07+" has its digits at positions 11 and 12, giving 7, then 7000, then 7001, and
// returns -7001. Ending in "_" it would return -7002, and without a suffix -7000.
int T_Pac_View_VelmarDiffViewerDetail::SelectedPosition() const {
    T_ListView* list = Liste();
    int row = list ? list->GetFirstSelected() : -1;
    if (row < 0) return -1;
    const T_LStringW prefix = Res(L"TST_DIFF_VARIANTE");
    const T_LStringW& text = list->GetRow(row).GetColumnText(0);
    if (prefix.empty() || text.rfind(prefix, 0) != 0) return row;
    // The variant number stands three characters after the prefix (" - 07"); a text too short
    // for it, or with no digits there, is variant 0.
    int number = 0;
    const size_t at = prefix.size() + 3;
    // Reads two characters at most and stops at the end of the text; characters that aren't digits
    // are skipped.
    for (size_t i = at; i < at + 2 && i < text.size(); ++i)
        if (text[i] >= L'0' && text[i] <= L'9') number = number * 10 + (text[i] - L'0');
    // The factor leaves the last three digits free for the suffix code, so number and suffix can't
    // run into each other.
    int code = number * 1000;
    if (!text.empty() && text.back() == L'+') code += 1;
    else if (!text.empty() && text.back() == L'_') code += 2;
    return -code;
}

void T_Pac_View_VelmarDiffViewerDetail::UpdateCommand(int id, bool& handled, bool& enabled) {
    if (IsBlocked()) return;
    switch (id) {
    case 4955:
    // Both drill-down commands need a list row; they differ just in the flag that DispatchCommand
    // passes to DrillDown.
    case 4956: handled = true; enabled = IsListRow(); return;
    case 4957: handled = true; enabled = IsTableRow(); return;
    case 50450: handled = Liste() && Liste()->IsShown(); enabled = handled; return;
    default: return;
    }
}

void T_Pac_View_VelmarDiffViewerDetail::SaveUserData() { SaveList(L"DIFFVIEWER_DETAIL", Liste()); }
void T_Pac_View_VelmarDiffViewerDetail::LoadUserData() { LoadList(L"DIFFVIEWER_DETAIL", Liste()); }

void T_Pac_Ctrl_VelmarDiffViewerDetail::DispatchCommand(int id, bool& handled, bool) {
    if (IsInValid()) return;
    switch (id) {
    case 4955: handled = true; DrillDown(false); return;
    case 4956: handled = true; DrillDown(true); return;
    case 4957: handled = true; TableReport(); return;
    case 50450: handled = true; Print(m_sicht->Liste(), m_modell->GetDetailHeaderText()); return;
    default: return;
    }
}

// Leaves the request in the model instead of opening anything itself. The three fields have to be
// set before SetChanged, because the refresh it triggers reads the detail from the model.
bool T_Pac_Ctrl_VelmarDiffViewerDetail::DrillDown(bool kind) {
    m_modell->m_drillDownPos = m_sicht->SelectedPosition();
    m_modell->m_drillDown = true;
    m_modell->m_drillDownKind = kind;
    m_modell->SetChanged(ALU_Diff::REFRESH_DETAILS);
    return true;
}

bool T_Pac_Ctrl_VelmarDiffViewerDetail::TableReport() {
    T_Report report;
    // If the model can't build a table for this position, no viewer opens.
    if (!m_modell->GetDiffDetailTableReport(report, m_sicht->SelectedPosition())) return false;
    const T_LStringW title = Res(L"TST_DIFFTOOL_TABLEDETAILS");
    T_MailMessage mail;
    mail.AddMultipleRecipients(L" ", 0);
    mail.SetSubject(title);
    T_ReportViewerDefaults defaults;
    defaults.SetMailMessage(mail);
    defaults.SetOfferSave(true);
    // Any name the title gives, the file is a web page beside the user's data.
    T_LStringW name;
    // Slashes, backslashes and dots become underscores, so the title can neither form a path nor
    // bring its own extension: "A/B 1.2" becomes "A_B 1_2".
    for (wchar_t c : title) name += c == L'/' || c == L'\\' || c == L'.' ? L'_' : c;
    defaults.SetDefaultSaveFileName(T_FileName(TGetSettings().GetSystemSetting().GetUserDataFolder(), name, L"htm"));
    T_Archive a;
    T_Rect rect;
    // Reopens the viewer with the rectangle stored last time; without one, the default rectangle
    // is passed on.
    if (Store().ReadArchive(L"TST_DIFFTOOLREPORT", L"DIFF_TABLEREPORT", a)) rect.LoadFromArchive(a);
    defaults.SetRect(rect);
    if (!T_ReportViewer::ViewReport(report, title, &defaults, 2, nullptr, nullptr)) return false;
    T_Archive out;
    // The rectangle is read back from the defaults after the viewer has run and is stored for next
    // time, but not if the viewer reported failure.
    defaults.GetRect().StoreToArchive(out);
    Store().WriteArchive(L"TST_DIFFTOOLREPORT", L"DIFF_TABLEREPORT", out);
    return true;
}
