#pragma once
// The glazing editor's pages as the main component holds them, for the desktop tests that drive
// them; null while a page is not built.
#include "module/glazing/VerglTab.h"
#include "module/glazing/VerglTabTree.h"
#include "module/shell/Pexum.h"

inline T_Pac_View_ALU_VerglTabTree* GlazingTreeOf(T_Pac_ALU_Pexum* main) {
    auto* pac = main ? main->FindSubPac<T_Pac_ALU_VerglTabTree>() : nullptr;
    return pac ? pac->GetView() : nullptr;
}

inline T_Pac_View_ALU_VerglTab* GlazingRowsOf(T_Pac_ALU_Pexum* main) {
    auto* pac = main ? main->FindSubPac<T_Pac_ALU_VerglTab>() : nullptr;
    return pac ? pac->GetView() : nullptr;
}
