#pragma once
#include "platform/framework/Component.h"

// The main component's children, in creation order. A row whose component is not built yet
// has no create function: it keeps its place (and its container) and is skipped.
struct T_ALU_ChildRow {
    enum class Mode { SubPac, MainPac };
    enum class Area { Left, Right };
    const wchar_t* className;
    Mode mode;
    Area area;
    int containerId;  // page of the left tab container, or right-hand panel
    T_Pac_Basis* (*create)(T_PacRunMode* runMode, T_Pac_Basis* parent);
};

const std::vector<T_ALU_ChildRow>& ALU_ChildTable();
const T_ALU_ChildRow* ALU_FindChild(const T_LStringW& className);
// The right-hand panel ids in the order the main view creates them.
const std::vector<int>& ALU_RightPanelIds();
