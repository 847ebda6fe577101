#pragma once
#include "platform/widgets/Widgets.h"
#include "platform/runtime/Archive.h"

class T_GridWidget;

// What a grid shows as a whole: its size (the header row and column counted), the widths of its
// columns (missing ones keep the grid's own) and its background (0 the grid's own).
struct T_GridParameter {
    int rows = 1, cols = 1;
    std::vector<int> widths;
    uint32_t background = 0;
    void SetBackgroundColor(uint32_t rgb) { background = rgb; }
    inline void ApplyTo(T_GridWidget& grid) const;
};

// A table of editable cells. Row 0 holds the column headers and column 0 the row headers;
// neither takes input. Each cell may carry its own style.
class T_GridWidget : public T_Widget {
    PX_CLASS(T_GridWidget)
public:
    using T_Widget::T_Widget;
    struct CellStyle {
        int widgetStyle = 0;         // 1 text shown only, 4 text input, 9 text input with a choose
                                     // button, 10 check box ("1" ticked, "0" not)
        bool enabled = true;
        uint32_t background = 0;     // 0xRRGGBB; 0 the grid's own
        int maxLength = 0;           // 0 unlimited
        T_LStringW picture{};        // style 2: the picture the cell shows (resource key)
        // Input cells: checks every text the cell is to take, the empty one too.
        std::shared_ptr<T_Validator> validator{};
        // Style 8 (a drop-down): the entries offered and the index of the chosen one (the cell
        // shows its text); a text the cell's owner keeps with it.
        T_ListItemList choices{};
        int intValue = 0;
        T_LStringW stringData{};
    };
    enum { STYLE_TEXT = 1, STYLE_PICTURE = 2, STYLE_EDIT = 4, STYLE_DROPDOWN = 8, STYLE_CHOOSE = 9, STYLE_CHECK = 10 };
    // Sizes count the header row and column.
    void SetSize(int rows, int cols);
    int GetRowCount() const { return m_rows; }
    int GetColCount() const { return m_cols; }
    // The data rows (below the header row).
    int GetDataRowCount() const { return m_rows > 0 ? m_rows - 1 : 0; }
    void SetDataRowCount(int n) { SetSize(n + 1, m_cols); }
    const T_LStringW& GetCellText(int row, int col) const;
    void SetCellText(int row, int col, const T_LStringW& text);
    const CellStyle& GetCellStyle(int row, int col) const;
    void SetCellStyle(int row, int col, const CellStyle& style);
    void SetColumnWidth(int col, int width);
    int GetColumnWidth(int col) const;
    void SetRowHeight(int row, int height);
    int GetRowHeight(int row) const;
    // Whole data rows (1 and up) the user has selected, ascending.
    const std::vector<int>& GetSelectedRows() const { return m_selected; }
    void SetSelectedRows(const std::vector<int>& rows);
    // Gestures: the user selects data rows (the request EVC_GRID_STARTSEL with the first row may
    // refuse it; then EV_SELCHANGED), or double-clicks a cell, which selects its row and raises
    // EV_DBLCLICKED and the second form (request 11008).
    bool SelectRows(const std::vector<int>& rows);
    bool DoubleClickCell(int row, int col);
    // Gesture: the user presses enter on a data row (the current cell's, not being edited):
    // raises EV_ITEMACTIVATED and the second form (notify EVC_GRID_ACTIVATE). True when a
    // listener took it; else the key is the dialog's.
    bool ActivateRow(int row, int col);
    // Gesture: the user presses delete on a cell not being edited: the request
    // EVC_GRID_CANDELETE may refuse it; else an input cell is emptied as an edit that ends.
    bool DeleteCell(int row, int col);
    // Size, column widths and background as one.
    T_GridParameter GetParameter() const { return {m_rows, m_cols, m_widths, m_background}; }
    void SetBackground(uint32_t rgb) { m_background = rgb; Changed(); }
    uint32_t GetBackground() const { return m_background; }
    // Whether a user may edit the cell now.
    bool IsCellEditable(int row, int col) const;
    // The cell that has the input; (-1, -1) none.
    int GetCurrentRow() const { return m_curRow; }
    int GetCurrentCol() const { return m_curCol; }
    // Makes a cell current. The pending edit ends first and is checked, also when the cell is
    // the current one already: false when that edit was not taken (the current cell stays).
    bool SetCurrentCell(int row, int col);
    // Gesture: the user types into a cell and stays in it: the cell becomes current and holds the
    // text as its pending edit. False when the cell takes no input, the text is too long or its
    // validator refuses it.
    bool TypeInCell(int row, int col, const T_LStringW& text);
    // What a cell's editor shows while the user is still typing in it (the rendering's text): the
    // cell becomes current and holds it as its pending edit, unchecked until the edit ends.
    void SetPendingText(int row, int col, const T_LStringW& text);
    bool HasPendingEdit() const { return m_pending; }
    bool HasPendingInput() const override { return m_pending; }
    bool FinishTyping() override { return EndEdit(false); }
    const T_LStringW& GetPendingText() const { return m_pendingText; }
    // Gesture: the user types into a cell and leaves it. False when the text was not taken. An
    // edit that ends raises EVC_GRID_VALIDATE (blocked: the edit is dropped), then the requests
    // EV_CELLCHANGED and EVC_GRID_CHANGE (either blocked: the cell keeps its text), then the
    // notify EV_CELLCHANGED.
    bool EditCell(int row, int col, const T_LStringW& text);
    // A check-box cell (style 10) holds "1" when ticked, anything else reads as not ticked.
    bool IsCellChecked(int row, int col) const { return GetCellText(row, col) == L"1"; }
    void SetCellChecked(int row, int col, bool on) { SetCellText(row, col, on ? L"1" : L"0"); }
    // Gesture: the user clicks a check-box cell, which toggles it. Raises EV_CHECKCHANGED and the
    // second form (notify 11002) with row and column; the cell becomes current (a pending edit
    // ends first). False when the cell takes no click now.
    bool ClickCheckCell(int row, int col);
    // Gesture: the user presses the choose button of a cell of style 9. A pending edit ends as
    // ended by the button (EVC_GRID_VALIDATE with key 1); the cell becomes current and
    // EVC_GRID_BUTTON is raised. False when the cell has no button or takes no input.
    bool PressCellButton(int row, int col);
    // A drop-down cell (style 8): its entries and the chosen index (the cell shows that
    // entry's text; an index without entry shows nothing).
    void SetCellChoices(int row, int col, const T_ListItemList& choices, int value);
    int GetCellIntValue(int row, int col) const { return GetCellStyle(row, col).intValue; }
    // Gesture: the user picks entry index of a drop-down cell. Raises the request
    // EV_CELLCHANGED (blocked: nothing changes) and the notify EV_CELLCHANGED, key the index.
    // False when the cell is no drop-down, takes no input or has no such entry.
    bool ChooseInCell(int row, int col, int index);
    // Column widths as an archive, for the user settings.
    void WriteLayout(T_Archive& a) const;
    bool ReadLayout(T_Archive& a);
private:
    bool EndEdit(bool byButton);
    bool Inside(int row, int col) const { return row >= 0 && col >= 0 && row < m_rows && col < m_cols; }
    int m_rows = 0, m_cols = 0;
    std::vector<T_LStringW> m_texts;
    std::vector<CellStyle> m_styles;
    std::vector<int> m_widths;
    std::vector<int> m_heights;
    std::vector<int> m_selected;
    uint32_t m_background = 0;
    int m_curRow = -1, m_curCol = -1;
    bool m_pending = false;
    T_LStringW m_pendingText;
};

inline void T_GridParameter::ApplyTo(T_GridWidget& grid) const {
    grid.SetSize(rows, cols);
    for (int c = 0; c < static_cast<int>(widths.size()) && c < cols; ++c) grid.SetColumnWidth(c, widths[static_cast<size_t>(c)]);
    grid.SetBackground(background);
}

// The style of one cell with the accessors of a drop-down's value and data.
class T_GridCellStyle : public T_GridWidget::CellStyle {
public:
    T_GridCellStyle() = default;
    T_GridCellStyle(const T_GridWidget::CellStyle& s) : T_GridWidget::CellStyle(s) {}
    explicit T_GridCellStyle(int style) { widgetStyle = style; }
    void SetWidgetStyle(int s) { widgetStyle = s; }
    int GetWidgetStyle() const { return widgetStyle; }
    void SetBackgroundColor(uint32_t rgb) { background = rgb; }
    // False: the cell is shown greyed and takes nothing.
    void Enable(bool on) { enabled = on; }
    // The most characters the cell takes (0 any number).
    void LimitTextLength(int n) { maxLength = n > 0 ? n : 0; }
    void SetListItems(const T_ListItemList& items) { choices = items; }
    const T_ListItemList& GetListItems() const { return choices; }
    void SetIntValue(int v) { intValue = v; }
    int GetIntValue() const { return intValue; }
    void SetStringData(const T_LStringW& s) { stringData = s; }
    const T_LStringW& GetStringData() const { return stringData; }
    // The text the cell shows: the chosen entry's (empty without one).
    T_LStringW ChosenText() const {
        return intValue >= 0 && intValue < static_cast<int>(choices.size()) ? choices[static_cast<size_t>(intValue)].GetColumnText(0) : T_LStringW();
    }
};
