#pragma once
#include "platform/runtime/ExchangeItem.h"
#include "platform/widgets/Widget.h"
#include "platform/runtime/Id.h"
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <unordered_map>

// Cells of a container's grid. Several widgets may share one cell; then only the visible
// one shows (the right-hand panels of the main window do that).
class T_ResourceKey;

class T_GridLayout {
public:
    struct Cell { T_Widget* widget; int row, col, rowSpan, colSpan; };
    struct Stretch { int value = 0; int alignment = 0; };
    T_GridLayout(int rows, int cols) : m_rows(rows), m_cols(cols) {}
    void SetColumn(int col, int value, int alignment) { m_colInfo[col] = {value, alignment}; }
    void SetRow(int row, int value, int alignment) { m_rowInfo[row] = {value, alignment}; }
    void Add(T_Widget* w, int row, int col, int rowSpan = 1, int colSpan = 1);
    void AddWidget(T_Widget* w, int row, int col, int rowSpan = 1, int colSpan = 1) { Add(w, row, col, rowSpan, colSpan); }
    void Remove(T_Widget* w);
    const std::vector<Cell>& GetCells() const { return m_cells; }
    std::vector<T_Widget*> At(int row, int col) const;
    int GetRows() const { return m_rows; }
    int GetCols() const { return m_cols; }
    Stretch GetColumnInfo(int c) const { auto it = m_colInfo.find(c); return it == m_colInfo.end() ? Stretch{} : it->second; }
    Stretch GetRowInfo(int r) const { auto it = m_rowInfo.find(r); return it == m_rowInfo.end() ? Stretch{} : it->second; }
private:
    int m_rows, m_cols;
    std::vector<Cell> m_cells;
    std::map<int, Stretch> m_colInfo, m_rowInfo;
};

class T_Panel : public T_WidgetContainer {
    PX_CLASS(T_Panel)
public:
    using T_WidgetContainer::T_WidgetContainer;
};

class T_ScrollablePanel : public T_WidgetContainer {
    PX_CLASS(T_ScrollablePanel)
public:
    using T_WidgetContainer::T_WidgetContainer;
};

class T_GroupBox : public T_WidgetContainer {
    PX_CLASS(T_GroupBox)
public:
    using T_WidgetContainer::T_WidgetContainer;
};

class T_OutlookBar : public T_WidgetContainer {
    PX_CLASS(T_OutlookBar)
public:
    using T_WidgetContainer::T_WidgetContainer;
};

// Pictures loaded by resource key, addressed by the index the load returned: the loads in their
// order take the indices 0, 1, 2, ... A key without a picture keeps its place empty, so the
// pictures after it keep the indices the rows that show them count on.
class T_PictureList {
public:
    T_PictureList() = default;
    T_PictureList(int width, int height, int count) { Create(width, height, count); }
    // Pictures of width x height, room for count of them (more may be loaded); false for a size
    // that holds no picture.
    bool Create(int width, int height, int count);
    bool IsCreated() const { return m_width > 0 && m_height > 0; }
    // The index of the picture, -1 when the key has none (its place stays empty).
    int LoadPicture(const T_ResourceKey& key);
    int Load(const T_LStringW& resourceKey);
    // The key at an index; empty for an empty place or an index outside the list.
    const T_LStringW& KeyAt(int index) const;
    int IndexOf(const T_LStringW& key) const;
    int GetCount() const { return static_cast<int>(m_keys.size()); }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    int GetRoom() const { return m_count; }
private:
    int m_width = 0, m_height = 0, m_count = 0;
    std::vector<T_LStringW> m_keys;
};

class T_PictureViewer : public T_Widget {
    PX_CLASS(T_PictureViewer)
public:
    using T_Widget::T_Widget;
    struct DrawOptions {
        int stretchMode = 0;
        // 0xRRGGBB filled behind the picture; -1 none (a colour swatch has no picture).
        int backgroundColor = -1;
        void SetStretchMode(int mode) { stretchMode = mode; }
        void SetBackgroundColor(uint32_t rgb) { backgroundColor = static_cast<int>(rgb & 0xFFFFFFu); }
        bool operator==(const DrawOptions&) const = default;
    };
    void SetDrawOptions(DrawOptions o) { m_options = o; Changed(); }
    DrawOptions GetDrawOptions() const { return m_options; }
    // The picture as a file path or a resource key; empty shows nothing.
    void SetPicture(const T_LStringW& source) { m_picture = source; Changed(); }
    const T_LStringW& GetPicture() const { return m_picture; }
    // The picture of a resource key (a key of the pictures folder or a file path).
    void SetPictureKey(const T_ResourceKey& key);
private:
    DrawOptions m_options;
    T_LStringW m_picture;
};

using T_DrawOptions = T_PictureViewer::DrawOptions;

// Pages with captions and pictures; tabs can be hidden. Changing the tab by a user gesture
// raises a request (which a listener may block) and then a notify event, both EV_TABCHANGE.
class T_TabContainer : public T_WidgetContainer {
    PX_CLASS(T_TabContainer)
public:
    using T_WidgetContainer::T_WidgetContainer;
    struct Tab { T_Widget* page; T_LStringW text; int picture; bool hidden; };
    void SetPictureList(std::unique_ptr<T_PictureList> p) { m_pictures = std::move(p); Changed(); }
    T_PictureList* GetPictureList() const { return m_pictures.get(); }
    // Tabs are numbered from 1.
    int AddTab(T_Widget* page, const T_LStringW& text, int picture = -1);
    int GetTabCount() const { return static_cast<int>(m_tabs.size()); }
    const Tab* GetTab(int number) const;
    T_Widget* GetPage(int number) const;
    int TabOfPage(const T_Widget* page) const;
    void HideTab(int number);
    void ShowTab(int number);
    bool IsTabHidden(int number) const;
    int GetActiveTab() const { return m_active; }
    // Programmatic change: raises the same events as a user's, so the pages learn of it.
    bool SetActiveTab(int number);
    // Gesture: the user clicks a tab. Returns false when the change was refused.
    bool ChooseTab(int number);
private:
    std::vector<Tab> m_tabs;
    int m_active = 0;
    std::unique_ptr<T_PictureList> m_pictures;
};

class T_OutlookTabContainer : public T_TabContainer {
    PX_CLASS(T_OutlookTabContainer)
public:
    using T_TabContainer::T_TabContainer;
};

class T_Label : public T_Widget {
    PX_CLASS(T_Label)
public:
    using T_Widget::T_Widget;
};

class T_PushButton : public T_Widget {
    PX_CLASS(T_PushButton)
public:
    using T_Widget::T_Widget;
    // Gesture: raises EV_CLICKED and issues the bound command. False when the button is off.
    bool Click();
    // The panel's default button: enter in a field of its panel presses it (a search), instead
    // of confirming the dialog around it.
    void SetDefault(bool d) { m_default = d; }
    bool IsDefault() const { return m_default; }
    // A resource picture the button shows beside its text (a state it stands for); empty: none.
    void SetPictureKey(const T_LStringW& key) { m_pictureKey = key; Changed(); }
    const T_LStringW& GetPictureKey() const { return m_pictureKey; }
    // A choose button shows its choice; while nothing is chosen it shows the no-entry text
    // (a blank button does not look like something to press). Its text stays the choice.
    void SetChooser(bool c) { if (c != m_chooser) { m_chooser = c; Changed(); } }
    bool IsChooser() const { return m_chooser; }
    T_LStringW GetShownText() const;
    // The command that empties the choose field holding the focus; the Delete key on a focused
    // button issues it where the page offers it.
    static constexpr int kClearChoiceCommand = 50312;
private:
    bool m_default = false;
    bool m_chooser = false;
    T_LStringW m_pictureKey;
};

// Checks a text as the user types it; false refuses the text.
class T_Validator {
public:
    virtual ~T_Validator() = default;
    virtual bool IsAcceptable(const T_LStringW& text) const = 0;
    // The most characters it takes; 0: as many as the field.
    virtual int MaxLength() const { return 0; }
    // What it takes, in the user's language, for the refusal's message; empty: nothing to say.
    virtual T_LStringW Describe() const { return {}; }
};

class T_Edit : public T_Widget {
    PX_CLASS(T_Edit)
public:
    using T_Widget::T_Widget;
    void SetValidator(std::shared_ptr<T_Validator> v) { m_validator = std::move(v); }
    T_Validator* GetValidator() const { return m_validator.get(); }
    void SetMaxLength(int n) { m_maxLength = n; }
    int GetMaxLength() const { return m_maxLength; }
    void SetMultiLine(bool m) { m_multiLine = m; }
    bool IsMultiLine() const { return m_multiLine; }
    // The rendering hides what is typed.
    void SetPassword(bool p) { m_password = p; }
    bool IsPassword() const { return m_password; }
    bool IsModified() const { return m_modified; }
    void SetModified(bool m) { m_modified = m; }
    // Gesture: the user replaces the text and leaves the field. Refused when the field does not
    // take input or the validator rejects the text (then nothing changes).
    bool Type(const T_LStringW& text);
    // Gesture: the user types the text and stays in the field. Nothing is taken or checked until
    // the field is left or a command takes it (`FinishTyping`).
    bool TypeWithoutLeaving(const T_LStringW& text);
    // What the field shows while the user is still typing in it (the rendering's text).
    void SetPendingText(const T_LStringW& text);
    bool HasPendingInput() const override { return m_pending; }
    const T_LStringW& GetPendingText() const { return m_pendingText; }
    bool FinishTyping() override;
    // A new text from the program replaces what the user was typing.
    void SetText(const T_LStringW& t) override;
private:
    std::shared_ptr<T_Validator> m_validator;
    T_LStringW m_pendingText;
    bool m_pending = false;
    int m_maxLength = 0;
    bool m_multiLine = false;
    bool m_password = false;
    bool m_modified = false;
};

// A date field: the user types "TT.MM.JJJJ" or "JJJJ-MM-TT"; an empty field holds no date.
class T_DateTimeEdit : public T_Edit {
    PX_CLASS(T_DateTimeEdit)
public:
    T_DateTimeEdit(T_Widget* parent, int id);
    // The day typed, at its first second (or its last with endOfDay); null when the field is
    // empty or holds no day of the calendar.
    T_DateTime GetDateTime(bool endOfDay = false) const;
    bool HoldsDate() const { return !GetText().Trimmed().empty(); }
    // Shown as "TT.MM.JJJJ"; a null date empties the field.
    void SetDateTime(const T_DateTime& d);
    static T_DateTime ParseDate(const T_LStringW& text, bool endOfDay);
};

class T_CheckBox : public T_Widget {
    PX_CLASS(T_CheckBox)
public:
    using T_Widget::T_Widget;
    bool IsChecked() const { return m_checked; }
    void SetChecked(bool c) { m_checked = c; Changed(); }
    bool Check(bool c);
private:
    bool m_checked = false;
};

class T_ComboBox : public T_Widget {
    PX_CLASS(T_ComboBox)
public:
    using T_Widget::T_Widget;
    // picture: the entry's index in the box's picture list, -1 for none.
    struct Entry { T_LStringW text; int64_t data; int picture = -1; };
    void Clear() { m_entries.clear(); m_current = -1; Changed(); }
    int AddEntry(const T_LStringW& text, int64_t data = 0, int picture = -1);
    // The pictures the entries name by their picture index, shown before their texts.
    void SetPictureList(std::unique_ptr<T_PictureList> p) { m_pictures = std::move(p); Changed(); }
    T_PictureList* GetPictureList() const { return m_pictures.get(); }
    // The key of an entry's picture; empty when it shows none.
    T_LStringW GetEntryPictureKey(int index) const;
    const std::vector<Entry>& GetEntries() const { return m_entries; }
    int GetCurrent() const { return m_current; }
    int64_t GetCurrentData() const { return m_current >= 0 ? m_entries[m_current].data : 0; }
    void SetCurrent(int index);
    bool SelectByData(int64_t data);
    // Gesture: the user picks an entry.
    bool Choose(int index);
private:
    std::vector<Entry> m_entries;
    int m_current = -1;
    std::unique_ptr<T_PictureList> m_pictures;
};

// A row's payload: a record id or an integer.
struct T_ListItemData {
    T_ID id;
    int64_t value = 0;
    // A text the row's owner keeps with it (a key made of words).
    T_LStringW text;
    T_ListItemData() = default;
    T_ListItemData(const T_ID& i, int64_t v = 0, T_LStringW t = {}) : id(i), value(v), text(std::move(t)) {}
    const T_ID& GetKIDData() const { return id; }
    const T_LStringW& GetStringData() const { return text; }
};

// Any object a tree or list row carries for its owner.
class T_ItemDataBase {
public:
    virtual ~T_ItemDataBase() = default;
};

class T_ListItem {
public:
    T_ListItem() = default;
    explicit T_ListItem(std::vector<T_LStringW> texts, T_ListItemData data = {})
        : texts(std::move(texts)), data(data) {}
    std::vector<T_LStringW> texts;
    T_ListItemData data;
    int picture = -1;
    bool checkable = false;
    bool checked = false;
    std::shared_ptr<T_ItemDataBase> object;
    const T_LStringW& GetColumnText(int col) const;
    // The row's index: the position of its element in the list it was filled from (kept in the
    // data's value).
    int GetIndex() const { return static_cast<int>(data.value); }
    void SetIndex(int index) { data.value = index; }
    // A number in a column: the row shows it as given (the column's format) and a numeric
    // column sorts by the value itself.
    void SetColumnDouble(int col, double value, T_LStringW shown);
    // The value a numeric column sorts the row by: the number set, else the number its text
    // reads as (a decimal comma or point).
    double ColumnDouble(int col) const;
    // A text in a column; a number set there before is gone.
    void SetText(int col, T_LStringW text);
private:
    std::vector<double> m_numbers;  // NaN where a column holds no number of its own
};
using T_CheckableListItem = T_ListItem;
using T_ListItemList = std::vector<T_ListItem>;

// A list's sort state: the sort column (negative: none) and the direction.
struct T_ListViewSortInfo {
    int column = -1;
    bool ascending = true;
    bool HasColumn() const { return column >= 0; }
};

class T_ListView : public T_Widget {
    PX_CLASS(T_ListView)
public:
    using T_Widget::T_Widget;
    // A hidden column carries data the user does not see (a layout never shows it). A column that
    // fits its texts is never narrower than its widest one (its width is the least).
    struct Column { T_LStringW caption; int width = 100; bool numeric = false; bool hidden = false; bool fitsTexts = false; };
    void SetColumns(std::vector<Column> cols) { m_columns = std::move(cols); Changed(); }
    const std::vector<Column>& GetColumns() const { return m_columns; }
    void SetColumnWidth(int col, int width);
    void SetMultiSelect(bool m) { m_multi = m; }
    bool IsMultiSelect() const { return m_multi; }
    // The pictures the rows name by their picture index, shown before the first column's text.
    void SetPictureList(std::unique_ptr<T_PictureList> p) { m_pictures = std::move(p); Changed(); }
    T_PictureList* GetPictureList() const { return m_pictures.get(); }
    // The key of a row's picture; empty when the row shows none.
    T_LStringW GetRowPictureKey(int row) const;
    // A list whose double click acts on every selected row (switches each): a double click on a
    // row of its selection keeps the selection, and so does the first click of it on the desktop;
    // elsewhere a double click chooses its row alone first.
    void SetDoubleClickOnSelection(bool on) { m_doubleClickOnSelection = on; }
    bool IsDoubleClickOnSelection() const { return m_doubleClickOnSelection; }
    bool KeepsSelectionOnDoubleClick(int row) const { return m_doubleClickOnSelection && m_multi && m_selection.size() > 1 && IsSelected(row); }

    void Clear();
    int AddRow(T_ListItem item);
    void SetRows(T_ListItemList rows);
    // The rows handed out, the list left empty (a long list's rows go where freeing them holds nobody up).
    T_ListItemList TakeRows();
    void RemoveRow(int row);
    int GetRowCount() const { return m_provider ? m_virtualCount : static_cast<int>(m_rows.size()); }
    const T_ListItem& GetRow(int row) const { return m_provider ? VirtualRow(row) : m_rows.at(row); }
    // A virtual list holds no rows: it has a count, and a row comes from the provider when it is
    // asked for (a few are kept), so a list of any length opens at once. Sorting is the
    // provider's; a click on a heading only tells the listeners.
    using T_RowProvider = std::function<void(int row, T_ListItem& item)>;
    void SetRowProvider(T_RowProvider p);
    bool IsVirtual() const { return static_cast<bool>(m_provider); }
    // The count and the rows anew; the selection keeps the rows still there.
    void SetVirtualRowCount(int count);
    // A row to change in place: counts as a change of the rows.
    T_ListItem& RowRef(int row) {
        ++m_revision;
        return m_rows.at(row);
    }
    // Grows with every change of the rows, their texts or their order (not of the selection): a
    // view that filled the list may keep it while the number stays what it was after the fill.
    uint64_t GetRevision() const { return m_revision; }
    // The same without the changes of order: a list the user only sorted holds the rows it held.
    uint64_t GetContentRevision() const { return m_revision - m_reorders; }
    void SetCellText(int row, int col, const T_LStringW& text);
    int FindRowById(const T_ID& id) const;
    int FindRowByText(int col, const T_LStringW& text) const;
    // The same where the rows still stand in the order the last sort of that column left
    // (a search by halves); -1 when not found that way, and then the caller walks the rows.
    int FindRowInSortOrder(int col, const T_LStringW& text) const;

    // Selection (no events): views use it to restore a selection.
    void SetSelection(const std::vector<int>& rows);
    std::vector<int> GetSelection() const { return {m_selection.begin(), m_selection.end()}; }
    int GetFirstSelected() const { return m_selection.empty() ? -1 : *m_selection.begin(); }
    bool IsSelected(int row) const { return m_selection.count(row) != 0; }

    void SortByColumn(int col, bool ascending);
    // Adds a row where SortByColumn with the list's sort column and direction would put it. Rows
    // not sorted by SortByColumn since their last change (or no sort column) are sorted whole.
    void AddRowSorted(T_ListItem item);
    // The sort mark alone, for rows a model has put in order already.
    void SetSortMark(int col, bool ascending) { m_sortColumn = col; m_sortAscending = ascending; Changed(); }
    int GetSortColumn() const { return m_sortColumn; }
    bool IsSortAscending() const { return m_sortAscending; }
    T_ListViewSortInfo GetSortInfo() const { return {m_sortColumn, m_sortAscending}; }
    // Sorts the rows by a sort state; a state without a column leaves them as they are.
    void SortItems(const T_ListViewSortInfo& info) {
        if (info.HasColumn()) SortByColumn(info.column, info.ascending);
    }

    // The background a row is drawn with (0xRRGGBB, 0 the list's own): asked of the listeners
    // (request EVC_LIST_BACKGROUND) whenever the row is drawn.
    uint32_t GetRowBackground(int row);

    // Gestures.
    bool SelectRows(const std::vector<int>& rows);
    bool DoubleClickRow(int row);
    bool CheckRow(int row, bool checked);
    bool ClickColumnHeader(int col);
    bool RightClickRow(int row);
    // Of these lists, the one the user chose rows in or right-clicked last; null when he did
    // neither in any. What a command of several lists acts on, wherever the focus went since (a
    // button pressed takes it).
    static const T_ListView* ChosenLast(std::initializer_list<const T_ListView*> lists);

private:
    // Counts the users' choices in every list; a list keeps the count of its last one.
    static uint64_t s_choices;
    uint64_t m_chosen = 0;
    std::vector<Column> m_columns;
    std::unique_ptr<T_PictureList> m_pictures;
    T_ListItemList m_rows;
    std::set<int> m_selection;
    bool m_multi = false;
    bool m_doubleClickOnSelection = false;
    int m_sortColumn = -1;
    bool m_sortAscending = true;
    uint64_t m_revision = 0;
    uint64_t m_reorders = 0;
    // The revision SortByColumn left: while it holds, the rows are in that sort's order.
    uint64_t m_sortedRevision = ~uint64_t(0);
    // FindRowByText asked twice of one column while the rows stayed: the first row of each text,
    // so that a long list (an explorer of thousands of profiles) answers every later question
    // without walking its rows.
    struct TextIndex {
        int col = -1;
        uint64_t revision = 0;
        bool built = false;
        std::unordered_map<T_LStringW, int, T_LStringWHash> rows;
    };
    mutable TextIndex m_textIndex;
    const T_ListItem& VirtualRow(int row) const;
    // The rows stand as a sort of that text column would leave them.
    bool InTextOrder(int col, bool ascending) const;
    T_RowProvider m_provider;
    int m_virtualCount = 0;
    mutable std::unordered_map<int, T_ListItem> m_virtualRows;
};

// The list of a model that answers row by row (the comparison's entries).
class T_VirtualListView : public T_ListView {
    PX_CLASS(T_VirtualListView)
public:
    using T_ListView::T_ListView;
};
using T_TDataRequestHandler = T_ListView::T_RowProvider;

class T_TreeItem;

// Makes an item's children the first time anybody asks for them, so that a large tree builds
// its fixed folders only where they are looked at. The item does not own it: it must outlive
// the items it was given to.
class T_TreeItemFiller {
public:
    virtual ~T_TreeItemFiller() = default;
    virtual void FillChildren(T_TreeItem& item) const = 0;
};

class T_TreeItem {
public:
    explicit T_TreeItem(const T_LStringW& text, int picture = -1) : m_text(text), m_picture(picture) { Touched(); }
    ~T_TreeItem() { Touched(); }
    T_TreeItem(const T_TreeItem&) = delete;
    T_TreeItem& operator=(const T_TreeItem&) = delete;
    // Counts every change to any item of any tree: a rendering that saw the same count has
    // nothing to read again.
    static uint64_t Revision();
    const T_LStringW& GetText() const { return m_text; }
    void SetText(const T_LStringW& t) { m_text = t; Touched(); }
    int GetPicture() const { return m_picture; }
    void SetPicture(int p) { m_picture = p; Touched(); }
    // The picture shown while the item is selected; -1 keeps the normal one.
    int GetSelectedPicture() const { return m_selectedPicture; }
    void SetSelectedPicture(int p) { m_selectedPicture = p; Touched(); }
    void SetPictureID(int p) { SetPicture(p); }
    void SetPictureIDForSelected(int p) { SetSelectedPicture(p); }
    // The picture the item shows now.
    int GetShownPicture(bool selected) const { return selected && m_selectedPicture >= 0 ? m_selectedPicture : m_picture; }
    T_TreeItem* GetParent() const { return m_parent; }
    T_TreeItem* AddChild(std::unique_ptr<T_TreeItem> child);
    T_TreeItem* InsertChild(int index, std::unique_ptr<T_TreeItem> child);
    std::unique_ptr<T_TreeItem> TakeChild(T_TreeItem* child);
    const std::vector<std::unique_ptr<T_TreeItem>>& GetChildren() const { FillDeferred(); return m_children; }
    // The children come from filler on first demand (a renderer can show an expander for them).
    void SetDeferredChildren(const T_TreeItemFiller* filler) { m_filler = filler; Touched(); }
    bool HasDeferredChildren() const { return m_filler != nullptr; }
    int IndexInParent() const;
    bool IsExpanded() const { return m_expanded; }
    void SetExpanded(bool e) {
        if (m_expanded != e) Touched();
        m_expanded = e;
    }
    bool IsBold() const { return m_bold; }
    void SetBold(bool b) { m_bold = b; Touched(); }
    T_ItemDataBase* GetData() const { return m_data.get(); }
    void SetData(std::unique_ptr<T_ItemDataBase> d) { m_data = std::move(d); Touched(); }
    // The tick box (T_CheckableTreeItem): -1 none, else 0 not ticked, 1 ticked, 2 partly.
    enum { NO_CHECKBOX = -1, UNCHECKED = 0, CHECKED = 1, PARTIAL = 2 };
    bool HasCheckBox() const { return m_check != NO_CHECKBOX; }
    int GetCheckState() const { return m_check; }
    bool IsChecked() const { return m_check == CHECKED; }
    // The state of this item and of every tick box below it (2 is taken for 1); the tick boxes
    // above follow. Without the cascade only this item changes (a state restored as it was).
    void SetCheckState(int state, bool cascade = true);
    // The state the tick boxes right below give this one: none below keeps its own.
    void UpdateFromChildren();
    // Depth-first search below and including this item.
    T_TreeItem* FindFirst(const std::function<bool(const T_TreeItem&)>& pred);
    void ForEach(const std::function<void(T_TreeItem&)>& f);
private:
    static void Touched();
    void FillDeferred() const;
    T_LStringW m_text;
    int m_picture;
    int m_selectedPicture = -1;
    T_TreeItem* m_parent = nullptr;
    // Filled on first demand, also through const access.
    mutable std::vector<std::unique_ptr<T_TreeItem>> m_children;
    mutable const T_TreeItemFiller* m_filler = nullptr;
    bool m_expanded = false;
    bool m_bold = false;
    int m_check = NO_CHECKBOX;
    std::unique_ptr<T_ItemDataBase> m_data;
};

// A tree item with a tick box: 1 ticked, 0 not, 2 partly (some of the ticked items below it,
// not all). Ticking or unticking an item does the same to every tick box below it, and the items
// above it then show whether all, some or none below them are ticked. The state lives in the
// tree item (a tree of thousands of items stays without a table of virtual functions).
class T_CheckableTreeItem : public T_TreeItem {
public:
    explicit T_CheckableTreeItem(const T_LStringW& text, int checkState = CHECKED, bool bold = false, int picture = -1)
        : T_TreeItem(text, picture) {
        SetBold(bold);
        SetCheckState(checkState, false);
    }
};

class T_TreeView : public T_Widget {
    PX_CLASS(T_TreeView)
public:
    using T_Widget::T_Widget;
    void Clear();
    T_TreeItem* AddRoot(std::unique_ptr<T_TreeItem> item);
    const std::vector<std::unique_ptr<T_TreeItem>>& GetRoots() const { return m_roots; }
    // Removes an item (and its children) wherever it stands.
    void RemoveItem(T_TreeItem* item);
    void SetPictureList(std::unique_ptr<T_PictureList> p) { m_pictures = std::move(p); Changed(); }
    T_PictureList* GetPictureList() const { return m_pictures.get(); }
    T_TreeItem* GetSelected() const { return m_selected; }
    // Selection without events (restoring a state).
    void SetSelected(T_TreeItem* item);
    T_TreeItem* FindFirst(const std::function<bool(const T_TreeItem&)>& pred) const;
    void ForEach(const std::function<void(T_TreeItem&)>& f) const;
    int CountItems() const;
    // The tree was rebuilt or items changed: tell the rendering.
    void ItemsChanged() { Changed(); }

    // Opens (or closes) the item and every item below it, without events.
    void ExpandBranch(T_TreeItem* item, bool expand);

    // Gestures.
    // The user ticks or unticks a tick box (T_CheckableTreeItem): the items below and above
    // follow; EV_CHECKCHANGED with the item (row: 1 ticked, 0 not). False for an item without
    // a tick box or a tree that takes no input.
    bool CheckItem(T_TreeItem* item, bool checked);
    bool SelectItem(T_TreeItem* item);
    bool DoubleClickItem(T_TreeItem* item);
    bool ExpandItem(T_TreeItem* item, bool expand);
    bool RightClickItem(T_TreeItem* item);
private:
    std::vector<std::unique_ptr<T_TreeItem>> m_roots;
    T_TreeItem* m_selected = nullptr;
    std::unique_ptr<T_PictureList> m_pictures;
};
