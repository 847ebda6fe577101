#pragma once
#include "platform/widgets/Grid.h"
#include <type_traits>
#include <vector>

// A cell of a grid (row 0 and column 0 hold the headers).
struct T_GridPos {
    int row = 0;
    int col = 0;
};

// A rectangle of cells, both ends included.
struct T_GridCellRange {
    int firstRow = 0, firstCol = 0, lastRow = 0, lastCol = 0;
    bool Contains(const T_GridPos& p) const { return p.row >= firstRow && p.row <= lastRow && p.col >= firstCol && p.col <= lastCol; }
};

// A position as the tab key walks a grid: the cell and the range the walk keeps to.
struct T_TabPos : T_GridPos {
    T_GridCellRange range;
};

// The style of each column of a grid and of its header row; ranges of cells take them.
class T_CellStyles {
public:
    explicit T_CellStyles(int cols) : m_cols(static_cast<size_t>(cols > 0 ? cols : 0), CreateDefaultColStyleEdit()) {}
    virtual ~T_CellStyles() = default;
    static T_GridWidget::CellStyle CreateDefaultColStyleEdit() { return Style(T_GridWidget::STYLE_EDIT); }
    static T_GridWidget::CellStyle CreateDefaultColStylePicture() { return Style(T_GridWidget::STYLE_PICTURE); }
    // Header cells take no input whatever their style: they keep the grid's own.
    static T_GridWidget::CellStyle CreateDefaultHeaderColStyle() { return T_GridWidget::CellStyle(); }
    void SetColStyle(int col, const T_GridWidget::CellStyle& s) {
        if (col >= 0 && col < static_cast<int>(m_cols.size())) m_cols[static_cast<size_t>(col)] = s;
    }
    const T_GridWidget::CellStyle& GetColStyle(int col) const {
        static const T_GridWidget::CellStyle none;
        return col >= 0 && col < static_cast<int>(m_cols.size()) ? m_cols[static_cast<size_t>(col)] : none;
    }
    // Each cell of the range takes its column's style; false when the range leaves the grid.
    bool ApplyStylesToRange(T_GridWidget& grid, const T_GridCellRange& r) const {
        return Apply(grid, r, [this](int col) { return GetColStyle(col); });
    }
    bool ApplyHeaderStylesToRange(T_GridWidget& grid, const T_GridCellRange& r) const {
        return Apply(grid, r, [](int) { return CreateDefaultHeaderColStyle(); });
    }
    // Only the checks of the column's style, the rest of each cell's style kept.
    bool ApplyValidatorsToRange(T_GridWidget& grid, const T_GridCellRange& r) const {
        return Apply(grid, r, [this, &grid](int col, int row) {
            T_GridWidget::CellStyle s = grid.GetCellStyle(row, col);
            s.validator = GetColStyle(col).validator;
            return s;
        });
    }

private:
    static T_GridWidget::CellStyle Style(int widgetStyle) {
        T_GridWidget::CellStyle s;
        s.widgetStyle = widgetStyle;
        return s;
    }
    template <class F> static bool Apply(T_GridWidget& grid, const T_GridCellRange& r, F style) {
        if (r.firstRow < 0 || r.firstCol < 0 || r.lastRow >= grid.GetRowCount() || r.lastCol >= grid.GetColCount()) return false;
        for (int row = r.firstRow; row <= r.lastRow; ++row)
            for (int col = r.firstCol; col <= r.lastCol; ++col) {
                if constexpr (std::is_invocable_v<F, int, int>)
                    grid.SetCellStyle(row, col, style(col, row));
                else
                    grid.SetCellStyle(row, col, style(col));
            }
        return true;
    }
    std::vector<T_GridWidget::CellStyle> m_cols;
};

// Inserts n data rows before row (1 up to one past the last): the rows below move down, the new
// ones are empty and take the column styles.
inline bool InsertRows(T_GridWidget& grid, const T_CellStyles& styles, int row, int n) {
    const int rows = grid.GetRowCount(), cols = grid.GetColCount();
    if (row < 1 || row > rows || n < 1) return false;
    grid.SetSize(rows + n, cols);
    for (int r = rows - 1; r >= row; --r)
        for (int c = 0; c < cols; ++c) {
            grid.SetCellText(r + n, c, grid.GetCellText(r, c));
            grid.SetCellStyle(r + n, c, grid.GetCellStyle(r, c));
        }
    for (int r = row; r < row + n; ++r)
        for (int c = 0; c < cols; ++c) grid.SetCellText(r, c, T_LStringW());
    return styles.ApplyStylesToRange(grid, {row, 1, row + n - 1, cols - 1});
}
