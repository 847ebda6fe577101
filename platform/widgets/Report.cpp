#include "platform/widgets/Report.h"
#include "platform/services/ProviderServer.h"
#include "platform/widgets/Modal.h"
#include <fstream>

bool T_ReportViewer::ViewReport(T_Report& report, const T_LStringW& title, const void*, int, T_Widget*, const void*) {
    if (!title.empty()) report.SetTitle(title);
    IPath6Svc* paths = T_ProviderServer::Get().GetService(L"IPath6Svc");
    if (!paths) return false;
    T_LStringW file = paths->MakeUniqueFile(L"report", L"html");
    if (file.empty()) return false;
    std::ofstream out(file.ToUtf8(), std::ios::binary | std::ios::trunc);
    out << report.ToHtml();
    out.close();
    if (!out) return false;
    return OpenDocument(file, T_LStringW());
}

void ListViewToReport(const T_ListView& list, T_Report& report) {
    std::vector<int> cols;
    std::vector<T_LStringW> header;
    for (size_t c = 0; c < list.GetColumns().size(); ++c)
        if (!list.GetColumns()[c].hidden) {
            cols.push_back(static_cast<int>(c));
            header.push_back(list.GetColumns()[c].caption);
        }
    report.SetHeader(header);
    for (int r = 0; r < list.GetRowCount(); ++r) {
        std::vector<T_LStringW> row;
        for (int c : cols) row.push_back(list.GetRow(r).Text(c));
        report.AddRow(row);
    }
}
