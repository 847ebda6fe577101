#pragma once
#include "platform/runtime/Report.h"
#include "platform/widgets/Widgets.h"

// Shows a report: written as an HTML file into the user's private temporary folder and opened
// with the desktop's viewer (through the modal driver). False when it could not be shown.
class T_ReportViewer {
public:
    static bool ViewReport(T_Report& report, const T_LStringW& title, const void* defaults = nullptr, int mode = 2,
                           T_Widget* parent = nullptr, const void* worker = nullptr);
};

// The visible columns and every row of a list view into a report.
void ListViewToReport(const T_ListView& list, T_Report& report);
