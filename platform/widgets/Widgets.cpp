/*
 * Carries the behaviour of the headless widgets, from grid layout and pictures through tabs,
 * buttons, fields and combo boxes to lists and trees. Program calls such as SetText, SetCurrent or
 * SetSelection change state and report it through Changed(). User gestures such as Click, Type,
 * Choose or SelectRows first test whether the widget may be used, take the focus, go through those
 * same setters and then raise events; false means the gesture was refused. Lists number their row
 * changes in m_revision, and the text index and the sort order count only while their stored
 * number still matches it. Trees share one global change counter and may build their children
 * late.
 */
#include <atomic>
#include "platform/widgets/Widgets.h"
#include "platform/widgets/Notify.h"
#include "platform/widgets/Resource.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cwchar>
#include <cwctype>
#include <stdexcept>

// ---- grid layout
void T_GridLayout::Add(T_Widget* w, int row, int col, int rowSpan, int colSpan) {
    // A widget has at most one cell, so adding it again moves it.
    Remove(w);
    m_cells.push_back({w, row, col, rowSpan, colSpan});
    // The extent covers the spans: row 2 with a rowSpan of 3 needs at least 5 rows. Remove leaves
    // both extents as they are.
    m_rows = std::max(m_rows, row + rowSpan);
    m_cols = std::max(m_cols, col + colSpan);
}
void T_GridLayout::Remove(T_Widget* w) {
    m_cells.erase(std::remove_if(m_cells.begin(), m_cells.end(), [&](const Cell& c) { return c.widget == w; }), m_cells.end());
}
// Matches the starting cell only; a widget that spans into (row, col) from elsewhere is not
// returned. Widgets sharing a cell come in the order they were added.
std::vector<T_Widget*> T_GridLayout::At(int row, int col) const {
    std::vector<T_Widget*> r;
    for (const auto& c : m_cells)
        if (c.row == row && c.col == col) r.push_back(c.widget);
    return r;
}

// ---- pictures
bool T_PictureList::Create(int width, int height, int count) {
    if (width <= 0 || height <= 0 || count < 0) return false;
    m_width = width;
    m_height = height;
    m_count = count;
    m_keys.clear();
    return true;
}
int T_PictureList::LoadPicture(const T_ResourceKey& key) { return Load(key.key); }
int T_PictureList::Load(const T_LStringW& key) {
    const bool found = !key.empty() && TGetResource().HasPicture(key);
    // A picture that is not found still takes a slot, with an empty key, so the indexes keep step
    // with the order of loading: a hit, a miss and a hit return 0, -1 and 2.
    m_keys.push_back(found ? key : T_LStringW());
    return found ? static_cast<int>(m_keys.size()) - 1 : -1;
}
const T_LStringW& T_PictureList::KeyAt(int index) const {
    // The result is a reference, so a bad index needs an empty string that outlives the call.
    static const T_LStringW none;
    return index >= 0 && index < GetCount() ? m_keys[index] : none;
}
int T_PictureList::IndexOf(const T_LStringW& key) const {
    // Empty keys mark the slots of pictures that were not found; without this test an empty key
    // would match one of them.
    if (key.empty()) return -1;
    for (int i = 0; i < GetCount(); ++i)
        if (m_keys[i] == key) return i;
    return -1;
}

// ---- tabs
int T_TabContainer::AddTab(T_Widget* page, const T_LStringW& text, int picture) {
    m_tabs.push_back({page, text, picture, false});
    // Tabs are numbered from 1, and 0 means that none is active. The first tab added becomes
    // active silently, without EV_TABCHANGE.
    if (m_active == 0) m_active = 1;
    Changed();
    return static_cast<int>(m_tabs.size());
}
const T_TabContainer::Tab* T_TabContainer::GetTab(int n) const {
    return n >= 1 && n <= GetTabCount() ? &m_tabs[n - 1] : nullptr;
}
T_Widget* T_TabContainer::GetPage(int n) const {
    const Tab* t = GetTab(n);
    return t ? t->page : nullptr;
}
// Returns 0 for a page that is on no tab, a number GetTab answers with null.
int T_TabContainer::TabOfPage(const T_Widget* page) const {
    for (int i = 0; i < GetTabCount(); ++i)
        if (m_tabs[i].page == page) return i + 1;
    return 0;
}
void T_TabContainer::HideTab(int n) {
    if (!GetTab(n) || m_tabs[n - 1].hidden) return;
    // Marked before the search below: were it still visible, the loop could come upon this very
    // tab, and SetActiveTab would return at once because it is still m_active.
    m_tabs[n - 1].hidden = true;
    if (m_tabs[n - 1].page) m_tabs[n - 1].page->SetVisible(false);
    Changed();
    // Like any tab bar: hiding the active tab activates the first visible one.
    if (m_active == n)
        for (int i = 1; i <= GetTabCount(); ++i)
            if (!m_tabs[i - 1].hidden) { SetActiveTab(i); break; }
}
void T_TabContainer::ShowTab(int n) {
    if (!GetTab(n) || !m_tabs[n - 1].hidden) return;
    m_tabs[n - 1].hidden = false;
    // Only the active tab's page may be visible; the page of another tab stays hidden until
    // SetActiveTab brings it up.
    if (m_tabs[n - 1].page) m_tabs[n - 1].page->SetVisible(n == m_active);
    Changed();
}
bool T_TabContainer::IsTabHidden(int n) const {
    const Tab* t = GetTab(n);
    // An unknown number counts as hidden, so SetActiveTab refuses hidden and nonexistent tabs with
    // one test.
    return !t || t->hidden;
}
// Asks, changes, then tells: the request goes out while nothing has changed yet, so a blocked one
// leaves tabs and pages as they were. Choosing the tab that is already active succeeds without
// events.
bool T_TabContainer::SetActiveTab(int n) {
    if (IsTabHidden(n)) return false;
    if (n == m_active) return true;
    T_RequestEvent req(this, EV_TABCHANGE);
    req.tab = n;
    HandleEvent(req);
    if (req.IsEventBlocked()) return false;
    int old = m_active;
    m_active = n;
    // Sets every page and not just the old and the new one, so that exactly the active tab's page
    // ends up visible whatever was shown before.
    for (int i = 1; i <= GetTabCount(); ++i)
        if (m_tabs[i - 1].page) m_tabs[i - 1].page->SetVisible(i == n);
    Changed();
    T_NotifyEvent note(this, EV_TABCHANGE);
    note.tab = n;
    // The notification carries the new tab in tab and the tab just left in row.
    note.row = old;
    HandleEvent(note);
    return true;
}
bool T_TabContainer::ChooseTab(int n) {
    if (!UserMayAct()) return false;
    return SetActiveTab(n);
}

// ---- buttons and fields
T_LStringW T_PushButton::GetShownText() const {
    // A button with neither a caption, a command nor a picture is one whose text a view sets: a
    // choice.
    const bool waehler = m_chooser || (GetCaptionKey().empty() && GetCommandId() == 0 && m_pictureKey.empty());
    // Text of blanks alone counts as empty too. The placeholder is only for showing; GetText still
    // returns what was set.
    if (waehler && GetText().Trimmed().empty()) return TGetResource().GetText(L"TST_KeinEintrag");
    return GetText();
}

// Listeners of the click run before the command, and the command id is read after them. True means
// the click was taken, even when the command is disabled or no target is installed.
bool T_PushButton::Click() {
    if (!UserMayAct()) return false;
    SetFocus();
    ALU_Melde(this, {EV_CLICKED, EVC_BUTTON});
    if (GetCommandId() != 0)
        if (ICommandTarget* t = ICommandTarget::Active())
            if (t->IsCommandEnabled(GetCommandId())) t->ExecuteCommand(GetCommandId());
    return true;
}

// Leaves the text pending: GetText keeps the old value, and neither the length, the validator nor
// the change events come into play until FinishTyping passes the text to Type.
bool T_Edit::TypeWithoutLeaving(const T_LStringW& text) {
    if (!UserMayAct()) return false;
    SetFocus();
    SetPendingText(text);
    return true;
}

void T_Edit::SetPendingText(const T_LStringW& text) {
    // Typing back to the text the field already holds is no pending input, so FinishTyping then
    // has nothing to do and raises no events.
    m_pending = text != GetText();
    m_pendingText = m_pending ? text : T_LStringW();
}

void T_Edit::SetText(const T_LStringW& t) {
    // The program's text replaces the typing even where it is the text the field held: a
    // discard or refresh shows what is stored, and the rendering shows it again.
    const bool dropped = m_pending;
    m_pending = false;
    m_pendingText.clear();
    if (dropped && t == GetText()) Changed();
    T_Widget::SetText(t);
}

bool T_Edit::FinishTyping() {
    if (!m_pending) return true;
    // The copy is needed: Type takes its argument by reference and clears m_pendingText first, so
    // handing it the member would type an empty text. The pending state is gone even when Type
    // refuses, and the field keeps its former text.
    T_LStringW text = m_pendingText;
    m_pending = false;
    m_pendingText.clear();
    return Type(text);
}

// One complete entry, from typing to leaving the field. Refused text raises EV_INPUTREFUSED with
// the text and changes nothing. Accepted text raises EV_TEXTCHANGED only if it differs from the
// present one, but EV_EDITFINISHED in either case.
bool T_Edit::Type(const T_LStringW& text) {
    m_pending = false;
    m_pendingText.clear();
    if (!UserMayAct()) return false;
    // A maximum length of 0 means no limit. Empty text skips the validator, so a field can be
    // cleared whatever the validator accepts.
    if ((m_maxLength > 0 && text.GetLength() > m_maxLength) ||
        (m_validator && !text.empty() && !m_validator->IsAcceptable(text))) {
        ALU_Melde(this, {EV_INPUTREFUSED}, [&text](T_NotifyEvent& e) { e.text = text; });
        return false;
    }
    SetFocus();
    if (text != GetText()) {
        ALU_MeldeVorher(this, EV_TEXTCHANGED);
        SetText(text);
        // Set here and not in SetText, so text put in by the program does not count as a
        // modification by the user.
        m_modified = true;
        ALU_Melde(this, {EV_TEXTCHANGED}, [&text](T_NotifyEvent& e) { e.text = text; });
    }
    ALU_Melde(this, {EV_EDITFINISHED}, [&text](T_NotifyEvent& e) { e.text = text; });
    return true;
}

namespace {
// Only what a date can be typed with; the calendar check waits until the date is asked for, so
// a half-typed date is not refused while it is typed.
class T_DateCharsValidator : public T_Validator {
public:
    bool IsAcceptable(const T_LStringW& text) const override {
        for (wchar_t c : text)
            if (!(std::iswdigit(c) || c == L'.' || c == L'-' || c == L' ')) return false;
        return true;
    }
};
}  // namespace

T_DateTimeEdit::T_DateTimeEdit(T_Widget* parent, int id) : T_Edit(parent, id) {
    SetValidator(std::make_shared<T_DateCharsValidator>());
    // Both forms ParseDate reads fit exactly: 31.12.2024 and 2024-12-31 have 10 characters each.
    SetMaxLength(10);
}

// Reads day.month.year or year-month-day and returns a null date for anything else, blank text
// included. Leading zeros are optional: 1.2.2024 gives d=1, m=2, y=2024 and so
// 2024-02-01T00:00:00.
T_DateTime T_DateTimeEdit::ParseDate(const T_LStringW& text, bool endOfDay) {
    std::string s = text.Trimmed().ToUtf8();
    int d = 0, m = 0, y = 0, used = 0;
    char iso[32];
    // %n stores how many characters were read; comparing it with the size refuses trailing text.
    // For 24.12.2024x, used is 10 but the size is 11, and the second form fails at the first dot.
    if (std::sscanf(s.c_str(), "%2d.%2d.%4d%n", &d, &m, &y, &used) == 3 && used == static_cast<int>(s.size()))
        std::snprintf(iso, sizeof iso, "%04d-%02d-%02dT00:00:00", y, m, d);
    else if (std::sscanf(s.c_str(), "%4d-%2d-%2d%n", &y, &m, &d, &used) == 3 && used == static_cast<int>(s.size()))
        std::snprintf(iso, sizeof iso, "%04d-%02d-%02dT00:00:00", y, m, d);
    else
        return {};
    T_DateTime t = T_DateTime::FromIso(T_LStringW::FromUtf8(iso));
    // A day the month does not have (31.02.) comes back as another day: no date.
    if (t.IsNull() || t.ToIso().ToUtf8().substr(0, 10) != std::string(iso).substr(0, 10)) return {};
    // A day has 86400 seconds, so adding 86399 to midnight gives 23:59:59 of the same day.
    return endOfDay ? T_DateTime::FromSeconds(t.GetSeconds() + 86399) : t;
}

T_DateTime T_DateTimeEdit::GetDateTime(bool endOfDay) const { return ParseDate(GetText(), endOfDay); }

void T_DateTimeEdit::SetDateTime(const T_DateTime& d) {
    if (d.IsNull()) {
        SetText(T_LStringW());
        return;
    }
    std::string iso = d.ToIso().ToUtf8();  // JJJJ-MM-TTTHH:MM:SS
    // Cuts the ISO text by position: from 2024-12-31T08:30:00 come 31, 12 and 2024, giving
    // 31.12.2024. The time of day is lost, so GetDateTime then returns midnight or the end of that
    // day.
    SetText(T_LStringW::FromUtf8(iso.substr(8, 2) + "." + iso.substr(5, 2) + "." + iso.substr(0, 4)));
}

bool T_CheckBox::Check(bool c) {
    if (!UserMayAct()) return false;
    SetFocus();
    if (c == m_checked) return true;
    // Called while the box still holds its old state. Its result is not used, so it cannot stop
    // the change; the second call below reports the new state in row.
    ALU_MeldeVorher(this, EV_CHECKCHANGED);
    SetChecked(c);
    ALU_Melde(this, {EV_CHECKCHANGED}, [c](T_NotifyEvent& e) { e.row = c ? 1 : 0; });
    return true;
}

int T_ComboBox::AddEntry(const T_LStringW& text, int64_t data, int picture) {
    m_entries.push_back({text, data, picture});
    Changed();
    return static_cast<int>(m_entries.size()) - 1;
}
T_LStringW T_ComboBox::GetEntryPictureKey(int index) const {
    if (!m_pictures || index < 0 || index >= static_cast<int>(m_entries.size())) return {};
    return m_pictures->KeyAt(m_entries[index].picture);
}
// Any index outside the entries means no selection: -1 and an empty text. No change event is
// raised here; Choose does that for the user.
void T_ComboBox::SetCurrent(int index) {
    m_current = (index >= 0 && index < static_cast<int>(m_entries.size())) ? index : -1;
    SetText(m_current >= 0 ? m_entries[m_current].text : T_LStringW());
    // Two entries may have the same text, so the index and its picture can change while the text
    // stays the same.
    Changed();
}
// The first entry with this data wins. Without a match the present selection stays.
bool T_ComboBox::SelectByData(int64_t data) {
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].data == data) { SetCurrent(static_cast<int>(i)); return true; }
    return false;
}
bool T_ComboBox::Choose(int index) {
    if (!UserMayAct() || index < 0 || index >= static_cast<int>(m_entries.size())) return false;
    SetFocus();
    if (index == m_current) return true;
    ALU_MeldeVorher(this, EV_COMBOCHANGED);
    SetCurrent(index);
    ALU_Melde(this, {EV_COMBOCHANGED, EV_SELCHANGED}, [index](T_NotifyEvent& e) { e.row = index; });
    return true;
}

// ---- list view
const T_LStringW& T_ListItem::GetColumnText(int col) const {
    static const T_LStringW none;
    return col >= 0 && col < static_cast<int>(texts.size()) ? texts[col] : none;
}

void T_ListItem::SetColumnDouble(int col, double value, T_LStringW shown) {
    if (col < 0) return;
    if (static_cast<int>(texts.size()) <= col) texts.resize(static_cast<size_t>(col) + 1);
    texts[static_cast<size_t>(col)] = std::move(shown);
    // m_numbers reaches only as far as the last column given a number, and NaN marks the gaps.
    // Setting column 2 to 1.5 on an empty item gives NaN, NaN, 1.5, so ColumnDouble reads columns
    // 0 and 1 from their text.
    if (static_cast<int>(m_numbers.size()) <= col) m_numbers.resize(static_cast<size_t>(col) + 1, std::nan(""));
    m_numbers[static_cast<size_t>(col)] = value;
}

void T_ListItem::SetText(int col, T_LStringW text) {
    if (col < 0) return;
    if (static_cast<int>(texts.size()) <= col) texts.resize(static_cast<size_t>(col) + 1);
    texts[static_cast<size_t>(col)] = std::move(text);
    // Forgets the number that belonged to the old text; otherwise ColumnDouble, and with it a
    // numeric sort, would go on using it.
    if (col < static_cast<int>(m_numbers.size())) m_numbers[static_cast<size_t>(col)] = std::nan("");
}

// Prefers the stored number, which keeps the precision the shown text may have rounded away, and
// parses the text only without one. Text such as 12,5 gives 12.5; empty or non-numeric text gives
// 0.
double T_ListItem::ColumnDouble(int col) const {
    if (col >= 0 && col < static_cast<int>(m_numbers.size()) && !std::isnan(m_numbers[static_cast<size_t>(col)]))
        return m_numbers[static_cast<size_t>(col)];
    const T_LStringW& text = GetColumnText(col);
    if (text.find(L',') == std::wstring::npos || text.find(L'.') != std::wstring::npos) return std::wcstod(text.c_str(), nullptr);
    // A number shown in German has a decimal comma, where wcstod would stop.
    std::wstring t = text;
    std::replace(t.begin(), t.end(), L',', L'.');
    return std::wcstod(t.c_str(), nullptr);
}

void T_ListView::SetColumnWidth(int col, int width) {
    if (col >= 0 && col < static_cast<int>(m_columns.size())) m_columns[col].width = width;
    Changed();
}
// The rows now come from the provider on demand, so stored rows, cached rows and selection all go.
// The count starts at 0; SetVirtualRowCount must follow before any row can be asked for.
void T_ListView::SetRowProvider(T_RowProvider p) {
    m_provider = std::move(p);
    m_rows.clear();
    m_virtualRows.clear();
    m_virtualCount = 0;
    m_selection.clear();
    ++m_revision;
    Changed();
}

void T_ListView::SetVirtualRowCount(int count) {
    m_virtualCount = std::max(0, count);
    // Cached rows may no longer match the provider's data, so a call with an unchanged count works
    // as a refresh. Selected rows below the new count stay selected: a count of 5 keeps 0 to 4.
    m_virtualRows.clear();
    for (auto it = m_selection.begin(); it != m_selection.end();) it = *it >= m_virtualCount ? m_selection.erase(it) : std::next(it);
    ++m_revision;
    Changed();
}

// Asks the provider once per row and keeps the answer. The returned reference lasts only until the
// cache is emptied, which a later call may do once it holds 1024 rows, as do a new count or
// provider.
const T_ListItem& T_ListView::VirtualRow(int row) const {
    if (row < 0 || row >= m_virtualCount) throw std::out_of_range("list row");
    auto it = m_virtualRows.find(row);
    if (it != m_virtualRows.end()) return it->second;
    // A screen's worth and more; a scroll asks rows in runs, which then come from here.
    if (m_virtualRows.size() >= 1024) m_virtualRows.clear();
    T_ListItem& item = m_virtualRows[row];
    m_provider(row, item);
    return item;
}

T_LStringW T_ListView::GetRowPictureKey(int row) const {
    if (!m_pictures || row < 0 || row >= GetRowCount()) return {};
    return m_pictures->KeyAt(GetRow(row).picture);
}

void T_ListView::Clear() {
    // A new revision outdates the index in FindRowByText and the sort order recorded in
    // m_sortedRevision. A method that changes rows without advancing it would leave both in use
    // for rows that have moved.
    ++m_revision;
    m_rows.clear();
    m_selection.clear();
    Changed();
}
int T_ListView::AddRow(T_ListItem item) {
    ++m_revision;
    m_rows.push_back(std::move(item));
    Changed();
    return static_cast<int>(m_rows.size()) - 1;
}
void T_ListView::SetRows(T_ListItemList rows) {
    ++m_revision;
    m_rows = std::move(rows);
    m_selection.clear();
    Changed();
}
T_ListItemList T_ListView::TakeRows() {
    ++m_revision;
    T_ListItemList rows = std::move(m_rows);
    // A moved-from container is in an unspecified state, so it is emptied explicitly.
    m_rows.clear();
    m_selection.clear();
    Changed();
    return rows;
}
void T_ListView::RemoveRow(int row) {
    if (row < 0 || row >= GetRowCount()) return;
    ++m_revision;
    m_rows.erase(m_rows.begin() + row);
    // Rows below the removed one move up, and the selection goes with them: removing row 3 turns a
    // selection of 1, 3, 5 into 1, 4.
    std::set<int> sel;
    for (int r : m_selection)
        if (r < row) sel.insert(r);
        else if (r > row) sel.insert(r - 1);
    m_selection = sel;
    Changed();
}
void T_ListView::SetCellText(int row, int col, const T_LStringW& text) {
    if (row < 0 || row >= GetRowCount() || col < 0) return;
    ++m_revision;
    m_rows[row].SetText(col, text);
    Changed();
}
int T_ListView::FindRowById(const T_ID& id) const {
    for (int i = 0; i < GetRowCount(); ++i)
        if (m_rows[i].data.id == id) return i;
    return -1;
}
// Finds the first row with exactly this text in the column, or -1. The index pays only for
// repeated questions, so it is built at the second one for the same column and revision, and only
// from 64 rows on.
int T_ListView::FindRowByText(int col, const T_LStringW& text) const {
    TextIndex& x = m_textIndex;
    if (x.col != col || x.revision != m_revision) {
        // The first question after a change walks the rows; a second one builds the index.
        x = TextIndex{col, m_revision, false, {}};
    } else if (!x.built && GetRowCount() >= 64) {
        // Rows are entered from the top and emplace leaves an existing key alone, so of several
        // equal texts the first row counts, as in the walk below.
        for (int i = 0; i < GetRowCount(); ++i) x.rows.emplace(m_rows[i].GetColumnText(col), i);
        x.built = true;
    }
    if (x.built) {
        auto it = x.rows.find(text);
        // The hit is checked against the row itself, because a text changed through a reference
        // does not advance m_revision.
        if (it != x.rows.end() && it->second < GetRowCount() && m_rows[it->second].GetColumnText(col) == text) return it->second;
        // Not there, or a row changed through a reference kept from before: walked as ever.
    }
    for (int i = 0; i < GetRowCount(); ++i)
        if (m_rows[i].GetColumnText(col) == text) return i;
    return -1;
}
// Binary search that works only while the list is still sorted by this text column. It also
// returns -1 when that order cannot be used, so -1 alone does not prove that the text is missing.
int T_ListView::FindRowInSortOrder(int col, const T_LStringW& text) const {
    if (col != m_sortColumn || m_sortedRevision != m_revision || col < 0 || col >= static_cast<int>(m_columns.size()) ||
        m_columns[col].numeric)
        return -1;
    // The sort's own key: the upper-case text, rows of one key in their former order.
    const T_LStringW key = text.Upper();
    auto before = [&](int row) {
        const int c = m_rows[row].GetColumnText(col).Upper().compare(key);
        return m_sortAscending ? c < 0 : c > 0;
    };
    // Ends at the first row whose key does not come before the wanted one: for the keys A, B, B, C
    // and the key B, lo is 1. The loop after it compares exact texts among the rows that differ
    // only in case.
    int lo = 0, hi = GetRowCount();
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (before(mid)) lo = mid + 1;
        else hi = mid;
    }
    for (int i = lo; i < GetRowCount() && m_rows[i].GetColumnText(col).Upper() == key; ++i)
        if (m_rows[i].GetColumnText(col) == text) return i;
    return -1;
}
// Rows that do not exist are skipped, and without multiple selection only the first valid one
// counts: 9, 2, 4 in a list of 5 rows selects 2. Raises no events; SelectRows does.
void T_ListView::SetSelection(const std::vector<int>& rows) {
    m_selection.clear();
    for (int r : rows)
        if (r >= 0 && r < GetRowCount()) {
            m_selection.insert(r);
            if (!m_multi) break;
        }
    Changed();
}
uint32_t T_ListView::GetRowBackground(int row) {
    if (row < 0 || row >= GetRowCount()) return 0;
    // Listeners answer by setting colour in the event; if none does, the event's initial value is
    // returned.
    T_RequestEvent ask(this, EVC_LIST_BACKGROUND);
    ask.row = row;
    HandleEvent(ask);
    return ask.colour;
}

bool T_ListView::InTextOrder(int col, bool ascending) const {
    for (size_t i = 1; i < m_rows.size(); ++i) {
        const int c = m_rows[i].GetColumnText(col).CompareNoCase(m_rows[i - 1].GetColumnText(col));
        if (ascending ? c < 0 : c > 0) return false;
    }
    return true;
}

void T_ListView::SortByColumn(int col, bool ascending) {
    if (col < 0 || col >= static_cast<int>(m_columns.size())) return;
    const bool numeric = m_columns[col].numeric;
    // Rows that stand in the order already (read in the index's order) stay as they are, as the
    // stable sort would leave them: one pass over neighbours, nothing copied.
    if (numeric || !InTextOrder(col, ascending)) {
        // Sort indexes so the selection follows its rows.
        std::vector<int> order(m_rows.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
        // Each row's key once: a large list would fold every text at every comparison.
        std::vector<T_LStringW> texts(numeric ? 0 : m_rows.size());
        std::vector<double> numbers(numeric ? m_rows.size() : 0);
        for (size_t i = 0; i < m_rows.size(); ++i) {
            if (numeric) numbers[i] = m_rows[i].ColumnDouble(col);
            else texts[i] = m_rows[i].GetColumnText(col).Upper();
        }
        // Both directions use a strict comparison, so equal rows keep their former order when
        // descending too; reversing an ascending result would turn them round.
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            int c;
            if (numeric) c = numbers[a] < numbers[b] ? -1 : (numbers[a] > numbers[b] ? 1 : 0);
            else c = texts[a].compare(texts[b]);
            return ascending ? c < 0 : c > 0;
        });
        T_ListItemList rows;
        rows.reserve(order.size());
        std::set<int> sel;
        for (size_t i = 0; i < order.size(); ++i) {
            rows.push_back(std::move(m_rows[order[i]]));
            // order[i] is the old place of new row i. With order 2, 0, 1 and old row 2 selected,
            // the new selection is row 0.
            if (m_selection.count(order[i])) sel.insert(static_cast<int>(i));
        }
        m_rows = std::move(rows);
        m_selection = sel;
    }
    m_sortColumn = col;
    m_sortAscending = ascending;
    ++m_revision;
    ++m_reorders;
    // Taken after the increment, so the order counts as current until the next change of a row.
    // This holds as well when the rows already stood in order and nothing moved.
    m_sortedRevision = m_revision;
    Changed();
}
void T_ListView::AddRowSorted(T_ListItem item) {
    const int col = m_sortColumn;
    // A single insertion is right only into an order that still holds. If rows changed since the
    // sort, the item is appended and the whole list sorted again; if the list was never sorted, it
    // is just appended.
    if (col < 0 || col >= static_cast<int>(m_columns.size()) || m_sortedRevision != m_revision) {
        AddRow(std::move(item));
        if (col >= 0) SortByColumn(col, m_sortAscending);
        return;
    }
    // After the rows equal to it, as the stable sort leaves a row added last: one search instead
    // of folding and sorting every row of a long list.
    const bool numeric = m_columns[col].numeric;
    const bool ascending = m_sortAscending;
    const T_LStringW text = numeric ? T_LStringW() : item.GetColumnText(col).Upper();
    const double number = numeric ? item.ColumnDouble(col) : 0;
    // True when the new item belongs before the row. Equal keys give false, so the search runs
    // past them: adding 3 to 1, 3, 3, 5 ends at position 3.
    auto vor = [&](const T_ListItem& row) {
        int c;
        if (numeric) {
            double n = row.ColumnDouble(col);
            c = number < n ? -1 : (number > n ? 1 : 0);
        } else {
            c = text.compare(row.GetColumnText(col).Upper());
        }
        return ascending ? c < 0 : c > 0;
    };
    size_t lo = 0, hi = m_rows.size();
    while (lo < hi) {
        size_t mid = (lo + hi) / 2;
        if (vor(m_rows[mid])) hi = mid;
        else lo = mid + 1;
    }
    const int at = static_cast<int>(lo);
    m_rows.insert(m_rows.begin() + at, std::move(item));
    std::set<int> sel;
    // Rows from the insertion point on move down by one: with at = 3, a selection of 2, 3 becomes
    // 2, 4.
    for (int r : m_selection) sel.insert(r >= at ? r + 1 : r);
    m_selection = sel;
    ++m_revision;
    // The insertion kept the order, so the new revision is recorded as sorted and the next call
    // can search again instead of sorting.
    m_sortedRevision = m_revision;
    Changed();
}
uint64_t T_ListView::s_choices = 0;

// s_choices is one counter for all lists, so the list with the highest number was chosen last.
// Null entries and lists never chosen (number 0) are passed over; null is returned if none
// remains.
const T_ListView* T_ListView::ChosenLast(std::initializer_list<const T_ListView*> lists) {
    const T_ListView* last = nullptr;
    for (const T_ListView* l : lists)
        if (l && l->m_chosen > 0 && (!last || l->m_chosen > last->m_chosen)) last = l;
    return last;
}

// Tests IsEnabled and IsShown instead of UserMayAct, so rows of a read-only list can still be
// selected. One row out of range refuses the whole call, where SetSelection would skip it.
bool T_ListView::SelectRows(const std::vector<int>& rows) {
    if (!IsEnabled() || !IsShown()) return false;
    for (int r : rows)
        if (r < 0 || r >= GetRowCount()) return false;
    m_chosen = ++s_choices;
    SetFocus();
    SetSelection(rows);
    T_NotifyEvent e(this, EV_SELCHANGED);
    e.row = GetFirstSelected();
    HandleEvent(e);
    T_NotifyEvent classic(this, EVC_LIST);
    classic.key = EVC_LIST_SELECT;
    // Repeats the row of the first event instead of reading the selection again, which a listener
    // may have changed meanwhile.
    classic.row = e.row;
    HandleEvent(classic);
    return true;
}
bool T_ListView::DoubleClickRow(int row) {
    if (!IsEnabled() || !IsShown() || row < 0 || row >= GetRowCount()) return false;
    // Either way the list counts as the last chosen. In the second branch the selection events go
    // out before those of the double click.
    if (KeepsSelectionOnDoubleClick(row)) {
        m_chosen = ++s_choices;
        SetFocus();
    } else {
        SelectRows({row});
    }
    ALU_Melde(this, {EV_DBLCLICKED, EV_ITEMACTIVATED}, [row](T_NotifyEvent& e) { e.row = row; });
    ALU_Melde(this, {EVC_LIST}, [row](T_NotifyEvent& e) {
        e.key = EVC_LIST_DBLCLICK;
        e.row = row;
    });
    return true;
}
bool T_ListView::CheckRow(int row, bool checked) {
    if (!UserMayAct() || row < 0 || row >= GetRowCount() || !m_rows[row].checkable) return false;
    SetFocus();
    ALU_MeldeVorher(this, EV_CHECKCHANGED);
    // This also ends the recorded sort order: until the next sort, FindRowInSortOrder returns -1
    // and AddRowSorted sorts the whole list.
    ++m_revision;
    m_rows[row].checked = checked;
    Changed();
    ALU_Melde(this, {EV_CHECKCHANGED}, [row](T_NotifyEvent& e) { e.row = row; });
    return true;
}
bool T_ListView::ClickColumnHeader(int col) {
    if (!IsEnabled() || col < 0 || col >= static_cast<int>(m_columns.size())) return false;
    // A click on the column already sorted ascending turns it to descending; any other click sorts
    // ascending.
    bool asc = !(m_sortColumn == col && m_sortAscending);
    // With a provider the list holds no rows of its own to sort; it only reports the clicked
    // column.
    if (!m_provider) SortByColumn(col, asc);
    ALU_Melde(this, {EV_SORTCHANGED}, [col](T_NotifyEvent& e) { e.column = col; });
    return true;
}
bool T_ListView::RightClickRow(int row) {
    if (!IsEnabled() || !IsShown()) return false;
    // A row already selected keeps the whole selection, so the menu can act on several rows. A
    // click outside the rows changes no selection but still opens the menu.
    if (row >= 0 && row < GetRowCount() && !IsSelected(row)) SelectRows({row});
    m_chosen = ++s_choices;
    // A right click takes the focus, so the menu's commands reach the list's component.
    SetFocus();
    OpenContextMenu();
    return true;
}

// ---- tree
namespace {
// One counter for the items of all trees; a changed value tells that some tree changed, not which
// one. Relaxed order is enough for a plain number that guards no other data.
std::atomic<uint64_t> g_treeRevision{0};
}
uint64_t T_TreeItem::Revision() { return g_treeRevision.load(std::memory_order_relaxed); }
void T_TreeItem::Touched() { g_treeRevision.fetch_add(1, std::memory_order_relaxed); }
T_TreeItem* T_TreeItem::AddChild(std::unique_ptr<T_TreeItem> child) {
    return InsertChild(static_cast<int>(m_children.size()), std::move(child));
}
void T_TreeItem::FillDeferred() const {
    if (!m_filler) return;
    const T_TreeItemFiller* filler = m_filler;
    m_filler = nullptr;  // first, so that the filler's own inserts do not ask again
    Touched();
    filler->FillChildren(const_cast<T_TreeItem&>(*this));
}
T_TreeItem* T_TreeItem::InsertChild(int index, std::unique_ptr<T_TreeItem> child) {
    // Deferred children are built first, so the index refers to the complete list. It is then
    // clamped: -1 inserts at the front, a value past the end appends.
    FillDeferred();
    child->m_parent = this;
    T_TreeItem* raw = child.get();
    index = std::clamp(index, 0, static_cast<int>(m_children.size()));
    m_children.insert(m_children.begin() + index, std::move(child));
    Touched();
    return raw;
}
// Hands ownership to the caller, with the whole branch below the child; null if the item is not a
// direct child.
std::unique_ptr<T_TreeItem> T_TreeItem::TakeChild(T_TreeItem* child) {
    FillDeferred();
    for (auto it = m_children.begin(); it != m_children.end(); ++it)
        if (it->get() == child) {
            auto p = std::move(*it);
            m_children.erase(it);
            p->m_parent = nullptr;
            Touched();
            return p;
        }
    return nullptr;
}
int T_TreeItem::IndexInParent() const {
    if (!m_parent) return -1;
    for (size_t i = 0; i < m_parent->m_children.size(); ++i)
        if (m_parent->m_children[i].get() == this) return static_cast<int>(i);
    return -1;
}
// Asks the item before its children and stops at the first hit, so deferred children beyond it are
// not built.
T_TreeItem* T_TreeItem::FindFirst(const std::function<bool(const T_TreeItem&)>& pred) {
    if (pred(*this)) return this;
    for (auto& c : GetChildren())
        if (T_TreeItem* f = c->FindFirst(pred)) return f;
    return nullptr;
}
void T_TreeItem::ForEach(const std::function<void(T_TreeItem&)>& f) {
    f(*this);
    for (auto& c : GetChildren()) c->ForEach(f);
}

void T_TreeView::Clear() {
    // m_selected points into the items about to be destroyed, so it is reset first.
    m_selected = nullptr;
    m_roots.clear();
    Changed();
}
T_TreeItem* T_TreeView::AddRoot(std::unique_ptr<T_TreeItem> item) {
    T_TreeItem* raw = item.get();
    m_roots.push_back(std::move(item));
    Changed();
    return raw;
}
void T_TreeView::RemoveItem(T_TreeItem* item) {
    if (!item) return;
    // Up from the selection: a search down would build children nobody opened.
    for (T_TreeItem* p = m_selected; p; p = p->GetParent())
        if (p == item) {
            m_selected = nullptr;
            break;
        }
    if (T_TreeItem* p = item->GetParent()) {
        // The returned owner is dropped at once, which destroys the item and its branch; the
        // caller's pointer is invalid afterwards. The same holds for a root erased below.
        p->TakeChild(item);
    } else {
        m_roots.erase(std::remove_if(m_roots.begin(), m_roots.end(), [&](auto& r) { return r.get() == item; }), m_roots.end());
    }
    Changed();
}
void T_TreeView::SetSelected(T_TreeItem* item) {
    m_selected = item;
    // Opens the ancestors but not the item itself, so that it can be seen. Null clears the
    // selection.
    for (T_TreeItem* p = item ? item->GetParent() : nullptr; p; p = p->GetParent()) p->SetExpanded(true);
    Changed();
}
T_TreeItem* T_TreeView::FindFirst(const std::function<bool(const T_TreeItem&)>& pred) const {
    for (auto& r : m_roots)
        if (T_TreeItem* f = r->FindFirst(pred)) return f;
    return nullptr;
}
void T_TreeView::ForEach(const std::function<void(T_TreeItem&)>& f) const {
    for (auto& r : m_roots) r->ForEach(f);
}
int T_TreeView::CountItems() const {
    int n = 0;
    ForEach([&](T_TreeItem&) { ++n; });
    return n;
}
bool T_TreeView::SelectItem(T_TreeItem* item) {
    if (!IsEnabled() || !IsShown() || !item) return false;
    SetFocus();
    SetSelected(item);
    ALU_Melde(this, {EV_SELCHANGED, EVC_TREE_CLICK}, [item](T_NotifyEvent& e) { e.item = item; });
    return true;
}
bool T_TreeView::DoubleClickItem(T_TreeItem* item) {
    if (!IsEnabled() || !IsShown() || !item) return false;
    // An item already selected is not selected again, so a double click on it raises no second
    // EV_SELCHANGED.
    if (m_selected != item) SelectItem(item);
    ALU_Melde(this, {EV_DBLCLICKED, EV_ITEMACTIVATED}, [item](T_NotifyEvent& e) { e.item = item; });
    return true;
}
bool T_TreeView::ExpandItem(T_TreeItem* item, bool expand) {
    if (!IsEnabled() || !item) return false;
    item->SetExpanded(expand);
    Changed();
    ALU_Melde(this, {EV_ITEMEXPANDED}, [item, expand](T_NotifyEvent& e) {
        e.item = item;
        e.row = expand ? 1 : 0;
    });
    return true;
}
void T_TreeItem::SetCheckState(int state, bool cascade) {
    Touched();
    if (!cascade) {
        m_check = state == CHECKED || state == PARTIAL ? state : UNCHECKED;
        return;
    }
    // With the cascade, PARTIAL counts as checked, since a branch is set as a whole; only without
    // it can PARTIAL be set directly.
    const int to = state == UNCHECKED ? UNCHECKED : CHECKED;
    ForEach([to](T_TreeItem& i) {
        if (i.HasCheckBox()) i.m_check = to;
    });
    if (!HasCheckBox()) m_check = NO_CHECKBOX;
    // Goes from the nearest ancestor up, because each one works out its state from children that
    // must be up to date already.
    for (T_TreeItem* p = GetParent(); p; p = p->GetParent()) p->UpdateFromChildren();
}

void T_TreeItem::UpdateFromChildren() {
    if (!HasCheckBox()) return;
    bool any = false, all = true, seen = false;
    for (auto& c : GetChildren()) {
        if (!c->HasCheckBox()) continue;
        seen = true;
        any = any || c->m_check != UNCHECKED;
        all = all && c->m_check == CHECKED;
    }
    // One checked and one unchecked child give PARTIAL, as does a single partial child. Without
    // seen, an item whose children have no boxes would become CHECKED, because all starts as true.
    if (seen) m_check = all ? CHECKED : any ? PARTIAL : UNCHECKED;
    Touched();
}

void T_TreeView::ExpandBranch(T_TreeItem* item, bool expand) {
    if (!item) return;
    item->ForEach([expand](T_TreeItem& i) { i.SetExpanded(expand); });
    Changed();
}

bool T_TreeView::CheckItem(T_TreeItem* item, bool checked) {
    if (!UserMayAct() || !item || !item->HasCheckBox()) return false;
    SetFocus();
    ALU_MeldeVorher(this, EV_CHECKCHANGED);
    item->SetCheckState(checked ? T_TreeItem::CHECKED : T_TreeItem::UNCHECKED);
    Changed();
    ALU_Melde(this, {EV_CHECKCHANGED}, [item, checked](T_NotifyEvent& e) {
        e.item = item;
        e.row = checked ? 1 : 0;
    });
    return true;
}

bool T_TreeView::RightClickItem(T_TreeItem* item) {
    if (!IsEnabled() || !IsShown()) return false;
    // A click beside the items passes null: the selection stays and the menu still opens.
    if (item && m_selected != item) SelectItem(item);
    OpenContextMenu();
    return true;
}

#include "platform/widgets/MainWindow.h"
T_MainWindow::T_MainWindow() : T_WidgetContainer(nullptr, 0) {
    // The child list owns the panel; m_client is only a pointer to it and must not be deleted.
    m_client = AddChild(std::make_unique<T_Panel>(this, CLIENT_ID));
}

void T_PictureViewer::SetPictureKey(const T_ResourceKey& key) { SetPicture(key.key); }
