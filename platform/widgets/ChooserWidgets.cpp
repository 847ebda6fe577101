/*
 * Carries out what users and programs do to the split bar, the grid and the picture picker. Plain
 * setters write the state directly, while the gestures check first whether they are allowed and
 * raise events, some of which a listener can block. A grid edit lives as pending text of the
 * current cell until EndEdit checks it, asks the listeners and stores it; moving to another cell
 * goes through the same step. The picture picker gets its file from the active modal driver.
 */
#include "platform/widgets/Grid.h"
#include "platform/widgets/Notify.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/PicturePicker.h"
#include "platform/widgets/Resource.h"
#include "platform/widgets/SplitBar.h"

// ---- split bar
bool T_SplitBar::DragSplitter(int firstSize) {
    if (!IsEnabled() || !IsShown() || firstSize < 0) return false;
    int total = m_sizes[0] + m_sizes[1];
    m_sizes[0] = firstSize;
    // The second pane takes what is left of the old total: 200 and 300 dragged to 250 give 250 and
    // 250, dragged to 600 they give 600 and 0.
    m_sizes[1] = total > firstSize ? total - firstSize : 0;
    Changed();
    return true;
}

void T_SplitBar::WriteState(T_Archive& a) const {
    a.WriteInt32(m_sizes[0]);
    a.WriteInt32(m_sizes[1]);
}

bool T_SplitBar::ReadState(T_Archive& a) {
    int32_t first = 0, second = 0;
    // Both values are read and checked before either is used, so a short or negative record leaves
    // the sizes alone.
    if (!a.ReadInt32(first) || !a.ReadInt32(second) || first < 0 || second < 0) return false;
    SetSizes(first, second);
    return true;
}

// ---- grid
void T_GridWidget::SetSize(int rows, int cols) {
    rows = std::max(rows, 0);
    cols = std::max(cols, 0);
    std::vector<T_LStringW> texts(static_cast<size_t>(rows) * cols);
    std::vector<CellStyle> styles(texts.size());
    // Cells are copied one by one because the row stride changes: cell (1, 2) lies at index 6 with
    // four columns and at 8 with six. The old stride is still needed here, so m_rows and m_cols
    // are set only after the copying.
    for (int r = 0; r < std::min(rows, m_rows); ++r)
        for (int c = 0; c < std::min(cols, m_cols); ++c) {
            texts[r * cols + c] = std::move(m_texts[r * m_cols + c]);
            styles[r * cols + c] = m_styles[r * m_cols + c];
        }
    m_texts = std::move(texts);
    m_styles = std::move(styles);
    // Kept columns and rows retain their sizes; added columns start at 100 and added rows at 0.
    m_widths.resize(cols, 100);
    m_heights.resize(rows, 0);
    std::erase_if(m_selected, [rows](int r) { return r >= rows; });
    m_rows = rows;
    m_cols = cols;
    // If the current cell is cut off, its pending edit is dropped without any event.
    if (!Inside(m_curRow, m_curCol)) {
        m_curRow = m_curCol = -1;
        m_pending = false;
        m_pendingText.clear();
    }
    Changed();
}

const T_LStringW& T_GridWidget::GetCellText(int row, int col) const {
    // A cell outside the grid yields a reference to this lasting empty text, so callers need no
    // range check.
    static const T_LStringW none;
    return Inside(row, col) ? m_texts[row * m_cols + col] : none;
}

void T_GridWidget::SetCellText(int row, int col, const T_LStringW& text) {
    if (!Inside(row, col)) return;
    m_texts[row * m_cols + col] = text;
    Changed();
}

const T_GridWidget::CellStyle& T_GridWidget::GetCellStyle(int row, int col) const {
    static const CellStyle none;
    return Inside(row, col) ? m_styles[row * m_cols + col] : none;
}

void T_GridWidget::SetCellStyle(int row, int col, const CellStyle& style) {
    if (!Inside(row, col)) return;
    m_styles[row * m_cols + col] = style;
    // A drop-down shows the entry it holds.
    if (style.widgetStyle == STYLE_DROPDOWN) m_texts[row * m_cols + col] = T_GridCellStyle(style).ChosenText();
    Changed();
}

void T_GridWidget::SetCellChoices(int row, int col, const T_ListItemList& choices, int value) {
    if (!Inside(row, col)) return;
    // Starts from the cell's present style, so its other properties survive; SetCellStyle then
    // also sets the text to the chosen entry.
    T_GridCellStyle s(GetCellStyle(row, col));
    s.SetWidgetStyle(STYLE_DROPDOWN);
    s.SetListItems(choices);
    s.SetIntValue(value);
    SetCellStyle(row, col, s);
}

namespace {
bool CellTakes(const T_GridWidget::CellStyle& s, const T_LStringW& text) {
    // A maxLength of 0 means no limit; with 5, a text of length 5 still passes. The validator is
    // asked only about texts that fit.
    if (s.maxLength > 0 && text.GetLength() > s.maxLength) return false;
    return !s.validator || s.validator->IsAcceptable(text);
}

// The payload of an event about one cell; key 1: the edit was ended by the cell's button (a
// choice: the index chosen).
void AtCell(T_Event& e, int row, int col, const T_LStringW& text = {}, int key = 0) {
    e.row = row;
    e.column = col;
    e.text = text;
    e.key = key;
}
}  // namespace

bool T_GridWidget::ChooseInCell(int row, int col, int index) {
    if (!IsCellEditable(row, col) || GetCellStyle(row, col).widgetStyle != STYLE_DROPDOWN) return false;
    if (index < 0 || index >= static_cast<int>(GetCellStyle(row, col).choices.size())) return false;
    // Ends a pending edit first; if that edit is not taken, the choice is not made either.
    if (!SetCurrentCell(row, col)) return false;
    SetFocus();
    T_GridCellStyle s(GetCellStyle(row, col));
    // Choosing the entry already held succeeds without an event.
    if (s.GetIntValue() == index) return true;
    // Changes a local copy only, so the grid still shows the old entry while listeners are asked,
    // and a blocked request leaves nothing to undo.
    s.SetIntValue(index);
    ALU_MeldeVorher(this, EV_CELLCHANGED);
    T_RequestEvent ask(this, EV_CELLCHANGED);
    AtCell(ask, row, col, s.ChosenText(), index);
    HandleEvent(ask);
    if (ask.IsEventBlocked()) return false;
    SetCellStyle(row, col, s);
    ALU_Melde(this, {EV_CELLCHANGED}, [&](T_NotifyEvent& e) { AtCell(e, row, col, s.ChosenText(), index); });
    return true;
}

void T_GridWidget::SetColumnWidth(int col, int width) {
    if (col < 0 || col >= m_cols) return;
    m_widths[col] = width;
    Changed();
}

int T_GridWidget::GetColumnWidth(int col) const { return col >= 0 && col < m_cols ? m_widths[col] : 0; }

void T_GridWidget::SetRowHeight(int row, int height) {
    if (row < 0 || row >= m_rows) return;
    m_heights[row] = height;
    Changed();
}

int T_GridWidget::GetRowHeight(int row) const { return row >= 0 && row < m_rows ? m_heights[row] : 0; }

void T_GridWidget::SetSelectedRows(const std::vector<int>& rows) {
    // Row 0 and rows outside the grid are skipped, repeats are dropped and the rest is sorted: {5,
    // 2, 5, 0} becomes {2, 5} in a grid of six rows.
    m_selected.clear();
    for (int r : rows)
        if (r >= 1 && r < m_rows && std::find(m_selected.begin(), m_selected.end(), r) == m_selected.end())
            m_selected.push_back(r);
    std::sort(m_selected.begin(), m_selected.end());
    Changed();
}

bool T_GridWidget::SelectRows(const std::vector<int>& rows) {
    if (!IsEnabled() || !IsShown()) return false;
    // Unlike SetSelectedRows, one row out of range refuses the whole gesture.
    for (int r : rows)
        if (r < 1 || r >= m_rows) return false;
    SetFocus();
    // An empty list clears the selection without asking; otherwise the request names the smallest
    // row.
    if (!rows.empty()) {
        T_RequestEvent start(this, EVC_GRID_STARTSEL);
        AtCell(start, *std::min_element(rows.begin(), rows.end()), 0);
        HandleEvent(start);
        if (start.IsEventBlocked()) return false;
    }
    SetSelectedRows(rows);
    T_NotifyEvent e(this, EV_SELCHANGED);
    e.row = m_selected.empty() ? -1 : m_selected.front();
    HandleEvent(e);
    return true;
}

bool T_GridWidget::DoubleClickCell(int row, int col) {
    if (!Inside(row, col) || row < 1) return false;
    if (!SelectRows({row})) return false;
    T_NotifyEvent e(this, EV_DBLCLICKED);
    AtCell(e, row, col);
    HandleEvent(e);
    T_RequestEvent classic(this, EVC_GRID_DBLCLICK);
    AtCell(classic, row, col);
    HandleEvent(classic);
    return true;
}

bool T_GridWidget::ActivateRow(int row, int col) {
    // While an edit is pending the row is not activated, and the caller gets false.
    if (!Inside(row, col) || row < 1 || !UserMayAct() || m_pending) return false;
    T_NotifyEvent e(this, EV_ITEMACTIVATED);
    AtCell(e, row, col);
    HandleEvent(e);
    T_NotifyEvent classic(this, EVC_GRID_ACTIVATE);
    AtCell(classic, row, col);
    HandleEvent(classic);
    // True only if a listener of either form took the event, so the caller can tell whether
    // anything handled it.
    return e.IsProcessed() || classic.IsProcessed();
}

bool T_GridWidget::DeleteCell(int row, int col) {
    if (!Inside(row, col) || row < 1 || !UserMayAct()) return false;
    // Listeners are asked before the editable check, so they hear of the gesture on a read-only
    // cell too.
    T_RequestEvent ask(this, EVC_GRID_CANDELETE);
    AtCell(ask, row, col, GetCellText(row, col));
    HandleEvent(ask);
    if (ask.IsEventBlocked() || !IsCellEditable(row, col)) return false;
    const int style = GetCellStyle(row, col).widgetStyle;
    if (style == STYLE_CHECK || style == STYLE_DROPDOWN || GetCellText(row, col).empty()) return false;
    // Clearing is an ordinary edit to an empty text, so the maximum length, the validator and the
    // listeners can still refuse it.
    return EditCell(row, col, T_LStringW());
}

bool T_GridWidget::IsCellEditable(int row, int col) const {
    // Row 0 and column 0 can never be edited, whatever their style says.
    if (!UserMayAct() || row < 1 || col < 1 || !Inside(row, col)) return false;
    const CellStyle& s = GetCellStyle(row, col);
    return s.enabled && s.widgetStyle != STYLE_TEXT && s.widgetStyle != STYLE_PICTURE;
}

bool T_GridWidget::TypeInCell(int row, int col, const T_LStringW& text) {
    // A check box takes clicks and a drop-down a choice, not text.
    if (!IsCellEditable(row, col) || GetCellStyle(row, col).widgetStyle == STYLE_CHECK ||
        GetCellStyle(row, col).widgetStyle == STYLE_DROPDOWN)
        return false;
    // Moves only when the cell differs: SetCurrentCell ends the pending edit, so calling it for
    // the same cell would commit the text at each keystroke.
    if ((row != m_curRow || col != m_curCol) && !SetCurrentCell(row, col)) return false;
    // A refused text leaves an earlier pending text of this cell in place.
    if (!CellTakes(GetCellStyle(row, col), text)) {
        T_NotifyEvent refused(this, EV_INPUTREFUSED);
        AtCell(refused, row, col, text);
        HandleEvent(refused);
        return false;
    }
    SetFocus();
    // The cell keeps its stored text until EndEdit takes the pending one.
    m_pending = true;
    m_pendingText = text;
    Changed();
    return true;
}

void T_GridWidget::SetPendingText(int row, int col, const T_LStringW& text) {
    if (!IsCellEditable(row, col) || GetCellStyle(row, col).widgetStyle == STYLE_CHECK ||
        GetCellStyle(row, col).widgetStyle == STYLE_DROPDOWN)
        return;
    if ((row != m_curRow || col != m_curCol) && !SetCurrentCell(row, col)) return;
    // Text equal to the cell's own counts as no edit. Length and validator are not checked here
    // but in EndEdit.
    m_pending = text != GetCellText(row, col);
    m_pendingText = m_pending ? text : T_LStringW();
    // Only typing takes the focus: an editor that goes leaves it where the user moved it.
    if (m_pending && !HasFocus()) SetFocus();
}

bool T_GridWidget::EndEdit(bool byButton) {
    // Nothing pending counts as success, so callers may end an edit at any time.
    if (!m_pending) return true;
    // The edit is copied and cleared before any event goes out. A listener that moves the current
    // cell calls EndEdit again, which then finds nothing pending. It also means that a refused
    // text is gone and the cell shows its stored one.
    const int row = m_curRow, col = m_curCol;
    const T_LStringW text = m_pendingText;
    m_pending = false;
    m_pendingText.clear();
    Changed();
    if (!Inside(row, col)) return false;
    T_RequestEvent validate(this, EVC_GRID_VALIDATE);
    AtCell(validate, row, col, text, byButton ? 1 : 0);
    HandleEvent(validate);
    // A block here drops the text before the length and validator check, so the user gets no
    // refusal notice.
    if (validate.IsEventBlocked()) return false;
    if (!CellTakes(GetCellStyle(row, col), text)) {
        // Typed in the cell's editor, the text is checked only now: the user is told.
        T_NotifyEvent refused(this, EV_INPUTREFUSED);
        AtCell(refused, row, col, text);
        HandleEvent(refused);
        return false;
    }
    // The text may have become the cell's own meanwhile: nothing changes then.
    if (text == GetCellText(row, col)) return true;
    // Raised while the cell still holds the old text, for listeners that compare with it.
    ALU_MeldeVorher(this, EV_CELLCHANGED);
    // Both forms must agree; if the first is blocked, the second is not sent.
    for (int id : {static_cast<int>(EV_CELLCHANGED), static_cast<int>(EVC_GRID_CHANGE)}) {
        T_RequestEvent ask(this, id);
        AtCell(ask, row, col, text, byButton ? 1 : 0);
        HandleEvent(ask);
        if (ask.IsEventBlocked()) return false;
    }
    SetCellText(row, col, text);
    T_NotifyEvent done(this, EV_CELLCHANGED);
    AtCell(done, row, col, text);
    HandleEvent(done);
    return true;
}

bool T_GridWidget::ClickCheckCell(int row, int col) {
    if (!IsCellEditable(row, col) || GetCellStyle(row, col).widgetStyle != STYLE_CHECK) return false;
    // The click ends an edit of another cell; one that is not taken keeps the box as it was.
    if (!SetCurrentCell(row, col)) return false;
    SetFocus();
    ALU_MeldeVorher(this, EV_CHECKCHANGED);
    SetCellChecked(row, col, !IsCellChecked(row, col));
    // The box has already changed when these go out, and as notifications they cannot be blocked.
    for (int id : {static_cast<int>(EV_CHECKCHANGED), static_cast<int>(EVC_GRID_BUTTON)}) {
        T_NotifyEvent e(this, id);
        AtCell(e, row, col, GetCellText(row, col));
        HandleEvent(e);
    }
    return true;
}

bool T_GridWidget::SetCurrentCell(int row, int col) {
    // If the pending text is not taken, the current cell is not moved. EndEdit has dropped that
    // text by then, so a second try is not held up by it.
    if (!EndEdit(false)) return false;
    // A position outside the grid means no current cell, held as -1 and -1.
    if (!Inside(row, col)) row = col = -1;
    if (row != m_curRow || col != m_curCol) {
        m_curRow = row;
        m_curCol = col;
        Changed();
    }
    return true;
}

bool T_GridWidget::EditCell(int row, int col, const T_LStringW& text) {
    // Text refused while typing never reaches EndEdit, so an edit pending before in the same cell
    // stays pending.
    return TypeInCell(row, col, text) && EndEdit(false);
}

bool T_GridWidget::PressCellButton(int row, int col) {
    if (!IsCellEditable(row, col) || GetCellStyle(row, col).widgetStyle != STYLE_CHOOSE) return false;
    SetFocus();
    // Passing true gives the validate request key 1, so a listener can tell the button from an
    // ordinary end. The press is reported whether or not the text was taken.
    EndEdit(true);
    m_curRow = row;
    m_curCol = col;
    Changed();
    T_NotifyEvent pressed(this, EVC_GRID_BUTTON);
    // Read after the edit has ended, so the event carries the text the cell now holds.
    AtCell(pressed, row, col, GetCellText(row, col));
    HandleEvent(pressed);
    return true;
}

void T_GridWidget::WriteLayout(T_Archive& a) const {
    // The column count goes first, because ReadLayout accepts only a layout with as many columns
    // as the grid has. Row heights are not stored.
    a.WriteInt32(m_cols);
    for (int w : m_widths) a.WriteInt32(w);
}

bool T_GridWidget::ReadLayout(T_Archive& a) {
    int32_t n = 0;
    if (!a.ReadInt32(n) || n != m_cols) return false;
    // The widths are gathered apart from the grid's own, so an archive that breaks off leaves all
    // columns as they were.
    std::vector<int32_t> widths(n);
    for (auto& w : widths)
        if (!a.ReadInt32(w)) return false;
    for (int i = 0; i < n; ++i) m_widths[i] = widths[i];
    Changed();
    return true;
}

// ---- picture picker
bool T_PicturePicker::ChoosePicture() {
    if (!UserMayAct()) return false;
    SetFocus();
    T_FileDialogData data;
    data.title = TGetResource().GetText(L"TST_BILD_WAEHLEN");
    data.filter = L"PNG, SVG (*.png *.svg)";
    // A cancelled dialog leaves the picture alone and raises no event, though the focus has
    // already moved here.
    if (!T_ModalDriver::Active().RunFileDialog(data) || data.chosen.empty()) return false;
    ALU_MeldeVorher(this, EV_TEXTCHANGED);
    SetPicture(T_UniversalPictureName::FromString(data.chosen));
    T_NotifyEvent e(this, EV_TEXTCHANGED);
    e.text = data.chosen;
    HandleEvent(e);
    return true;
}

bool T_PicturePicker::ClearPicture() {
    if (!UserMayAct()) return false;
    SetFocus();
    // Nothing to clear is a success without an event.
    if (m_picture.IsEmpty()) return true;
    ALU_MeldeVorher(this, EV_TEXTCHANGED);
    SetPicture({});
    // The event's text stays empty, which tells listeners that the picture was removed.
    T_NotifyEvent e(this, EV_TEXTCHANGED);
    HandleEvent(e);
    return true;
}
