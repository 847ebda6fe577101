#pragma once
#include "platform/framework/Component.h"
#include "platform/widgets/Grid.h"

// Base of the views whose content is one grid: the indices of the grid's first and last data
// column and row, as the grid's owner counts them (row 0 and column 0 hold the headers).
class T_GridView_Basis : public T_View_Basis {
    PX_CLASS(T_GridView_Basis)
public:
    using T_View_Basis::T_View_Basis;
    virtual int GetColIdxBeforeFirst() const { return 0; }
    virtual int GetColIdxFirst() const { return 1; }
    virtual int GetColIdxLast() const { return 1; }
    virtual int GetColIdxWithPosInfo() const { return 1; }
    virtual int GetRowIdxBeforeFirst() const { return 0; }
    virtual int GetRowIdxFirst() const { return 1; }
    // A data cell of the owner's columns.
    bool IsValidPos(int row, int col) const { return row >= GetRowIdxFirst() && col >= GetColIdxFirst() && col <= GetColIdxLast(); }
};
