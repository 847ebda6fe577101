/*
 * Sends message boxes, opened documents and the wait indicator through one active modal driver,
 * with a console driver standing in while none is set. Error objects become box text here:
 * ReportErrors either shows them through ShowErrors or hands them to the active error log.
 * ShowErrors keeps a wish to reload, which ALU_TakeReloadRequest picks up once. Tasks posted
 * through ALU_Fenster go to a poster set separately from the driver.
 */
#include "platform/widgets/Modal.h"
#include "platform/widgets/ListedNames.h"
#include "platform/widgets/Resource.h"
#include "platform/runtime/Error.h"
#include <atomic>
#include <cstdio>
#include <thread>
#include <utility>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

T_DialogWindow::T_DialogWindow(const T_LStringW& key, const T_LStringW& captionKey)
    : T_WidgetContainer(nullptr, 0), m_key(key) {
    SetCaptionKey(captionKey);
    SetVisible(false);
}

namespace {
// Without a desktop: boxes go to the console and take the answer that changes nothing.
class T_ConsoleModalDriver : public T_ModalDriver {
public:
    int RunMessageBox(const T_MessageBoxData& b) override {
        std::fprintf(stderr, "[%s] %s\n", b.caption.ToTerminal().c_str(), b.text.ToTerminal(true).c_str());
        if (b.buttons == 2) return T_MessageBox::ResNo;
        if (b.buttons == 3) return T_MessageBox::ResCancel;
        if (b.buttons == 1) return T_MessageBox::ResCancel;
        return T_MessageBox::ResOk;
    }
    bool RunDialog(T_DialogWindow& d) override {
        d.Cancel();
        return false;
    }
    int RunPopupMenu(const T_PopupMenu&, const std::function<bool(int)>&) override { return 0; }
    bool RunFileDialog(T_FileDialogData&) override { return false; }
    bool RunColorDialog(T_ColorDialogData&) override { return false; }
    void RunProgress(T_ProgressData& p) override {
        // The work runs on a thread of its own, yet the join keeps this call waiting until it
        // ends; that is why p may be captured by reference. An exception must not leave the work,
        // as it would end the process.
        std::thread t([&] { if (p.work) p.work(); });
        t.join();
    }
    bool OpenDocument(const T_LStringW& path, const T_LStringW& fragment) override {
        return SpawnViewer(path, fragment);
    }
    static bool SpawnViewer(const T_LStringW& path, const T_LStringW& fragment);
};

T_ConsoleModalDriver g_console;
T_ModalDriver* g_active = nullptr;

bool T_ConsoleModalDriver::SpawnViewer(const T_LStringW& path, const T_LStringW& fragment) {
    // An argument vector, never a shell line: the path cannot become a command.
    std::string target = path.ToUtf8();
    if (!fragment.empty()) target = "file://" + target + fragment.ToUtf8();
    const char* argv[] = {"xdg-open", target.c_str(), nullptr};
    pid_t pid = 0;
    // A failed spawn is told by the return value, an error number, not by -1.
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) return false;
    int status = 0;
    // Collects the child so that no zombie stays behind; the caller is held until xdg-open itself
    // has ended.
    if (waitpid(pid, &status, 0) < 0) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
}  // namespace

// The driver set is not owned: it must outlive its time as the active one. Setting null brings the
// console driver back.
T_ModalDriver& T_ModalDriver::Active() { return g_active ? *g_active : g_console; }
void T_ModalDriver::SetActive(T_ModalDriver* d) { g_active = d; }

namespace {
std::atomic<int> g_waitIndicators{0};
}

namespace {
std::atomic<ALU_Fenster::T_Poster> g_poster{nullptr};
}

void ALU_Fenster::SetPoster(T_Poster poster) { g_poster.store(poster); }
bool ALU_Fenster::PostsTasks() { return g_poster.load() != nullptr; }
bool ALU_Fenster::Post(std::function<void()> task) {
    // Loaded once, so the pointer tested is the one called even if SetPoster runs in between. On
    // false the task is dropped without having run.
    T_Poster poster = g_poster.load();
    if (!poster) return false;
    poster(std::move(task));
    return true;
}

T_WaitIndicator::T_WaitIndicator(int kind) {
    (void)kind;
    // fetch_add returns the count before the call, so only the step from 0 to 1 shows the
    // indicator. With two nested objects the inner one just counts 1 to 2 and back, and the outer
    // one's destructor hides it at 1 to 0.
    if (g_waitIndicators.fetch_add(1) == 0) T_ModalDriver::Active().ShowWaitIndicator(true);
}

T_WaitIndicator::~T_WaitIndicator() {
    if (g_waitIndicators.fetch_sub(1) == 1) T_ModalDriver::Active().ShowWaitIndicator(false);
}

int T_WaitIndicator::ActiveCount() { return g_waitIndicators.load(); }

T_MessageBox::T_MessageBox(const T_LStringW& textKey, const T_LStringW& captionKey, int icon, int buttons) {
    m_data.textKey = textKey;
    m_data.captionKey = captionKey;
    m_data.icon = icon;
    m_data.buttons = buttons;
    m_data.text = textKey.empty() ? T_LStringW() : TGetResource().GetText(textKey);
    m_data.caption = captionKey.empty() ? T_LStringW() : TGetResource().GetText(captionKey);
}

// Values fill the placeholders in call order: the first call replaces "@(1)", the second "@(2)".
// The number rises even when the text has no such placeholder.
T_MessageBox& T_MessageBox::With(const T_LStringW& value) {
    ++m_values;
    m_data.text = m_data.text.Replaced(L"@(" + T_LStringW::Number(m_values) + L")", value);
    return *this;
}

T_MessageBox T_MessageBox::Literal(const T_LStringW& text, const T_LStringW& caption, int icon, int buttons) {
    // Empty keys keep the constructor from asking the resources; the box then has no textKey by
    // which a driver could tell it.
    T_MessageBox b(L"", L"", icon, buttons);
    b.m_data.text = text;
    b.m_data.caption = caption;
    return b;
}

int T_MessageBox::RunModal() { return T_ModalDriver::Active().RunMessageBox(m_data); }

T_LStringW ErrorEntryText(const T_Error::Entry& e) {
    switch (e.kind) {
    case T_Error::Kind::Key: return TGetResource().GetText(e.text, e.value);
    case T_Error::Kind::Text: return e.text;
    case T_Error::Kind::Detail: return e.text + L": " + e.detail;
    }
    return e.text;
}

T_LStringW ListedNames(const std::vector<T_LStringW>& names, const T_LStringW& between, size_t shown) {
    T_LStringW text;
    // "and 1 more" takes the place of the one name it would stand for.
    const size_t listed = names.size() > shown + 1 ? shown : names.size();
    for (size_t i = 0; i < listed; ++i) text += (i ? between : T_LStringW()) + names[i];
    if (listed < names.size())
        text += between + TGetResource().GetText(L"TST_UND_N_WEITERE", T_LStringW::Number(static_cast<long long>(names.size() - listed)));
    return text;
}

T_LStringW ErrorText(const T_Error& err) {
    T_LStringW all;
    for (const auto& e : err.GetEntries()) {
        if (!all.empty()) all += L"\n";
        all += ErrorEntryText(e);
    }
    return all;
}

namespace {
bool g_reloadRequested = false;
}

// Reading clears the request, so one yes leads to one reload at most.
bool ALU_TakeReloadRequest() { return std::exchange(g_reloadRequested, false); }

void ShowErrors(const T_Error& err, const T_LStringW& captionKey, int icon) {
    // Cleared before the early return too, so that a yes given to an earlier box is not taken for
    // an answer to this call.
    g_reloadRequested = false;
    if (err.IsEmpty()) return;
    bool geaendert = false;
    // A single entry with this key, wherever it stands, turns the whole box into a yes/no question
    // and overrides the caller's icon.
    for (const auto& e : err.GetEntries())
        if (e.kind == T_Error::Kind::Key && e.text == L"ALU_MSG_DATENSATZ_GEAENDERT") geaendert = true;
    T_MessageBoxData d;
    d.icon = geaendert ? T_MessageBox::Question : icon;
    d.buttons = geaendert ? T_MessageBox::YesNo : T_MessageBox::Ok;
    d.captionKey = captionKey;
    d.caption = captionKey.empty() ? T_LStringW() : TGetResource().GetText(captionKey);
    d.text = ErrorText(err);
    // The first key names the box, so a caller (and a test) can tell which refusal it was.
    for (const auto& e : err.GetEntries())
        if (e.kind == T_Error::Kind::Key) { d.textKey = e.text; break; }
    // Wins over the first key found above, since the question is what the box now asks.
    if (geaendert) d.textKey = L"ALU_MSG_DATENSATZ_GEAENDERT";
    const int answer = T_ModalDriver::Active().RunMessageBox(d);
    g_reloadRequested = geaendert && answer == T_MessageBox::ResYes;
}

void ReportErrors(const T_Error& err) {
    if (err.IsEmpty()) return;
    // While the cookie is active the entries are only collected in the log, in their order: no box
    // appears and an earlier reload request stays as it was.
    if (!T_ErrorLog::IsCookieActive()) {
        ShowErrors(err);
        return;
    }
    T_ErrorLog& log = T_ErrorLog::Active();
    for (const auto& e : err.GetEntries()) log.Report(e);
}

namespace {
// T_Error::DoError shows its text as every other reported error.
const bool g_errorShower = (T_Error::SetShower(&ReportErrors), true);
}

bool OpenDocument(const T_LStringW& path, const T_LStringW& fragment) {
    if (T_ModalDriver::Active().OpenDocument(path, fragment)) return true;
    // No program took the file: the user learns which file to open by hand.
    T_MessageBox(L"TST_DOKUMENT_NICHT_GEOEFFNET", L"", T_MessageBox::Information, T_MessageBox::Ok).With(path).RunModal();
    return false;
}
