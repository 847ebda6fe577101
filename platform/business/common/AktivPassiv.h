#pragma once
#include "platform/runtime/Report.h"
#include <vector>

// How a permission tab's switch is asked of the model: 0 deactivate, 1 activate, 2 toggle.
namespace TST {
enum AT_AktivPassiv : int { AT_Passiv = 0, AT_Aktiv = 1, AT_Umschalten = 2 };
}

// What the model found while switching a batch: the rows it refused and why (the refused
// deactivation of a used profile). The flag is only ever set, so it collects a whole batch.
struct T_ALU_SchaltBericht {
    T_Report report;
    bool abgelehnt = false;
    void Ablehnen(std::vector<T_LStringW> zeile) {
        abgelehnt = true;
        report.AddRow(std::move(zeile));
    }
};
