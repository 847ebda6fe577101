/*
 * Writes a report as an HTML file, has the desktop open it and then, where the defaults ask for
 * it, offers to save a copy and to mail it. The mail takes the saved copy when there is one, else
 * the temporary file. Sending builds an argument list and starts the mail program with it, or
 * hands the list to a starter set in its place. A report can also be filled from the visible
 * columns of a list view.
 */
#include "platform/widgets/Report.h"
#include "platform/services/ProviderServer.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {
// A function-local static is built on first use, whatever the order in which other statics start;
// it stays empty until SetStarter fills it.
std::function<bool(const std::vector<std::string>&)>& Starter() {
    static std::function<bool(const std::vector<std::string>&)> start;
    return start;
}

// The mail program, started without a shell: each argument reaches it as it is.
bool Spawn(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    // The pointers lead into the strings of args, which outlive the call. posix_spawnp wants
    // non-const pointers and a null pointer as the end of the list.
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    // Waits for the program to end, so no zombie process stays; only a normal exit with status 0
    // counts as success.
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
}  // namespace

void T_MailMessage::AddMultipleRecipients(const T_LStringW& recipients, int) {
    T_LStringW cur;
    // Runs at each separator and once after the loop for the last name: "A; ;B" adds A and B, as
    // the blank part trims to nothing.
    auto take = [this, &cur] {
        T_LStringW t = cur.Trimmed();
        if (!t.empty()) m_to.push_back(t);
        cur.clear();
    };
    for (wchar_t c : recipients) {
        if (c == L';' || c == L',') take();
        else cur += c;
    }
    take();
}

std::vector<std::string> T_MailMessage::Arguments(const T_LStringW& attachment) const {
    std::vector<std::string> args = {"xdg-email", "--subject", m_subject.ToUtf8(), "--attach", attachment.ToUtf8()};
    // A recipient is an address, never an option of the program.
    for (const auto& to : m_to)
        if (!to.empty() && to[0] != L'-') args.push_back(to.ToUtf8());
    return args;
}

bool T_MailMessage::Send(const T_LStringW& attachment) const {
    auto args = Arguments(attachment);
    return Starter() ? Starter()(args) : Spawn(args);
}

void T_MailMessage::SetStarter(std::function<bool(const std::vector<std::string>&)> start) { Starter() = std::move(start); }

bool T_ReportViewer::ViewReport(T_Report& report, const T_LStringW& title, const T_ReportViewerDefaults* defaults, int, T_Widget*,
                                const void*) {
    if (!title.empty()) report.SetTitle(title);
    IPath6Svc* paths = T_ProviderServer::Get().GetService(L"IPath6Svc");
    if (!paths) return false;
    // A report not written whole is not left behind.
    T_TempFile written(paths->MakeUniqueFile(L"report", L"html"));
    if (written.empty()) return false;
    const std::string html = report.ToHtml();
    std::ofstream out(written.Path().ToUtf8(), std::ios::binary | std::ios::trunc);
    out << html;
    // Closing writes out what is still buffered, so a failure that comes only then, as on a full
    // disk, is seen by the check below.
    out.close();
    if (!out) return false;
    // Shown, or named to the user to open by hand: it stays.
    const T_LStringW file = written.Keep();
    if (!OpenDocument(file, T_LStringW())) return false;
    if (!defaults) return true;
    // What the mail will attach; it changes only when the save below succeeds. From here on the
    // report has been shown, so a failed save or mail is told to the user and the result stays
    // true.
    T_LStringW kept = file;
    if (defaults->GetOfferSave()) {
        T_FileDialogData d;
        d.save = true;
        d.title = TGetResource().GetText(L"TST_REPORT_SPEICHERN");
        d.folder = defaults->GetDefaultSaveFileName().GetFullPath();
        d.filter = L"HTML (*.htm)";
        if (T_ModalDriver::Active().RunFileDialog(d) && !d.chosen.empty()) {
            // The ending is appended, not swapped: "list.txt" becomes "list.txt.htm".
            std::filesystem::path target(d.chosen.ToUtf8());
            // Saved as a web page whatever the name typed.
            if (target.extension() != ".htm") target += ".htm";
            std::string why;
            if (ALU_ReplaceFile(target, html, why, 0600)) kept = T_LStringW::FromUtf8(target.string());
            else
                T_MessageBox(L"TST_DATEI_NICHT_SCHREIBBAR", L"", T_MessageBox::Error, T_MessageBox::Ok)
                    .With(T_LStringW::FromUtf8(target.string()))
                    .RunModal();
        }
    }
    if (const T_MailMessage* mail = defaults->GetMailMessage()) {
        T_MessageBox ask(L"TST_REPORT_MAILEN", L"", T_MessageBox::Question, T_MessageBox::YesNo);
        if (ask.RunModal() == T_MessageBox::ResYes && !mail->Send(kept))
            T_MessageBox(L"TST_REPORT_MAIL_FEHLER", L"", T_MessageBox::Error, T_MessageBox::Ok).RunModal();
    }
    return true;
}

void ListViewToReport(const T_ListView& list, T_Report& report) {
    // Indices of the visible columns in the list view: with column 1 of 0 to 2 hidden it holds 0
    // and 2, so each cell stays under its own caption.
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
        for (int c : cols) row.push_back(list.GetRow(r).GetColumnText(c));
        report.AddRow(row);
    }
}
