#pragma once
#include "platform/framework/Component.h"
#include "platform/widgets/Grid.h"

// Base of the views whose content is one grid: the indices of the grid's first and last data
// column and row, as the grid's owner counts them (row 0 and column 0 hold the headers).
class T_GridView_Basis : public T_View_Basis {
    PX_CLASS(T_GridView_Basis)
public:
    using T_View_Basis::T_View_Basis;
    virtual int GetColBeforeFirst() const { return 0; }
    virtual int GetFirstCol() const { return 1; }
    virtual int GetLastCol() const { return 1; }
    virtual int GetColWithPosInfo() const { return 1; }
    virtual int GetRowBeforeFirst() const { return 0; }
    virtual int GetFirstRow() const { return 1; }
};
