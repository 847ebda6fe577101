#include "platform/framework/BackgroundJob.h"
#include "platform/data/StatementStop.h"
#include "platform/data/WorkSpace.h"
#include "platform/framework/Guard.h"
#include "platform/framework/Host.h"
#include "platform/framework/ThreadProgressDlg.h"
#include "platform/runtime/Report.h"
#include "platform/services/ProviderServer.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

T_LStringW T_JobStep::Text(const T_LStringW& key, const T_LStringW& value) {
    return TGetResource().GetText(key, value);
}

void T_JobStep::Progress(const T_LStringW& text) const { T_ProgressState::Get().Report(text, m_index + 1, m_count); }

T_LStringW T_JobStep::Parameter(const T_LStringW& labelKey, const T_LStringW& value) {
    return TGetResource().GetText(labelKey) + L": " + value;
}

T_LStringW GetTempVerzeichnis() {
    auto* paths = dynamic_cast<IPath6Svc*>(GibProviderServer().Get6AcsServiceProvider().GetService(L"IPath6Svc"));
    T_ParamContainer in, out;
    return paths ? paths->GetTempPath(in, out) : T_LStringW();
}

namespace {

// The walk of one run. abort() is asked before every item and before the commit.
bool Walk(const T_BackgroundJob& job, IWorkSpace& ws, T_ErrorLog& log, T_JobResult& res,
          const std::function<bool()>& abort, T_WorkerThread* progress) {
    T_Error& err = res.errors;
    const int count = static_cast<int>(job.items.size());
    T_JobStep step(ws, err, log, count);
    bool prepared = true;
    if (job.prepare && !(ALU_Guard::Catch([&] { prepared = job.prepare(step); }, err) && prepared)) return false;

    log.ReportHeadline(T_JobStep::Text(job.headingKey.empty() ? job.titleKey : job.headingKey));
    for (const auto& line : job.parameterLines) log.ReportMessage(line);
    log.ReportMessage(T_LStringW());

    T_LockList locks;
    if (!ws.Begin(locks, err)) {
        for (const auto& e : err.GetEntries()) log.ReportError(ErrorEntryText(e));
        return false;
    }
    auto rollBack = [&](const wchar_t* causeKey) {
        ws.Rollback();
        log.ReportError(T_JobStep::Text(causeKey));
        return false;
    };
    // On the worker the items' statements stop at the Cancel; what prepares them runs through.
    std::optional<T_StatementStop> stop;
    if (progress) stop.emplace(abort);
    for (int i = 0; i < count; ++i) {
        if (abort()) {
            res.cancelled = true;
            return rollBack(L"TST_JOB_ABGEBROCHEN");
        }
        const auto& item = job.items[static_cast<size_t>(i)];
        if (progress) progress->ReportProgress(item.text, i + 1, count, 0);
        step.SetIndex(i);
        bool ok = false;
        // Nothing may leave the worker thread; the run fails like any refused write.
        if (!ALU_Guard::Catch([&] { ok = item.work && item.work(step); }, err)) ok = false;
        // Ended by the Cancel (its statements were stopped): a cancel, not a failure to tell.
        if (!ok && abort()) {
            res.cancelled = true;
            err.Clear();
            return rollBack(L"TST_JOB_ABGEBROCHEN");
        }
        if (!ok) {
            // The cause goes into the log before the rollback line, so the user reads why.
            for (const auto& e : err.GetEntries()) log.ReportError(ErrorEntryText(e));
            return rollBack(L"TST_JOB_ZURUECKGESETZT");
        }
    }
    if (abort()) {
        res.cancelled = true;
        return rollBack(L"TST_JOB_ABGEBROCHEN");
    }
    log.ReportMessage(T_LStringW());
    log.ReportMessage(T_JobStep::Text(L"TST_DATENBANKCOMMIT"));
    if (!ws.Commit(err)) {
        log.ReportError(T_JobStep::Text(L"TDI32_COMMIT_ERROR"));
        return false;
    }
    return true;
}

// The walk where nothing escapes (the log, say, may throw): the run fails and is rolled back.
bool GuardedWalk(const T_BackgroundJob& job, IWorkSpace& ws, T_ErrorLog& log, T_JobResult& res,
                 const std::function<bool()>& abort, T_WorkerThread* progress) {
    bool ok = false;
    if (ALU_Guard::Catch([&] { ok = Walk(job, ws, log, res, abort, progress); }, res.errors)) return ok;
    if (ws.IsInTransaction()) ws.Rollback();
    return false;
}

// The log of one run: its lines are handed to the result as the run ends, not copied (a run over
// many records logs a line or more each).
class T_RunLog : public T_ErrorLog {
public:
    void ReportHeadline(const T_LStringW& text) override { Add(LineKind::Headline, text); }
    void ReportMessage(const T_LStringW& text) override { Add(LineKind::Message, text); }
    void ReportError(const T_LStringW& text) override { Add(LineKind::Error, text); }
    std::vector<Line> TakeLines() {
        std::lock_guard<std::mutex> l(m_linesMutex);
        return std::exchange(m_lines, {});
    }

private:
    void Add(LineKind kind, const T_LStringW& text) {
        std::lock_guard<std::mutex> l(m_linesMutex);
        m_lines.push_back({kind, text});
    }
    std::mutex m_linesMutex;
    std::vector<Line> m_lines;
};

// The log's file in the private temporary folder (paths: its service, found on the window's
// thread). A log that could not be written whole is not left behind.
bool WriteLog(IPath6Svc* paths, const T_LStringW& baseName, T_JobResult& res) {
    T_TempFile file(paths ? paths->MakeUniqueFile(baseName, L"html") : T_LStringW());
    if (file.empty()) return false;
    std::ofstream out(file.Path().ToUtf8(), std::ios::binary | std::ios::trunc);
    out << T_BackgroundJobRunner::LogToHtml(res.lines);
    out.close();
    if (!out) return false;
    res.logFile = file.Keep();
    return true;
}

// Whether the worker wrote the log: the window's thread only shows it then.
enum class T_LogOnWorker { NotTried, Written, Failed };

class T_JobWorker : public T_WorkerThread {
public:
    // owned: the job handed over, destroyed on the worker once the walk has ended. With a
    // logName the worker writes the log itself, once the walk has ended and owned is gone.
    T_JobWorker(const T_BackgroundJob& job, IWorkSpace& ws, T_RunLog& log, T_JobResult& res,
                std::unique_ptr<T_BackgroundJob> owned, const T_LStringW& logName, IPath6Svc* paths)
        : m_job(job), m_ws(ws), m_log(log), m_res(res), m_owned(std::move(owned)), m_logName(logName), m_paths(paths) {}
    unsigned DoWork() override {
        m_res.committed = GuardedWalk(m_job, m_ws, m_log, m_res,
                                      [this] { return HasToAbort() || T_ProgressState::Get().IsAbortRequested(); }, this);
        T_Error ignored;
        ALU_Guard::Catch([this] { m_owned.reset(); }, ignored);
        // A run over many records logs a line or more each: its HTML is made and written here,
        // not while the window waits.
        m_res.lines = m_log.TakeLines();
        if (!m_logName.empty() && !m_res.lines.empty()) {
            bool written = false;
            ALU_Guard::Catch([this, &written] { written = WriteLog(m_paths, m_logName, m_res); }, ignored);
            logged = written ? T_LogOnWorker::Written : T_LogOnWorker::Failed;
        }
        return m_res.committed ? 0 : 1;
    }
    T_LogOnWorker logged = T_LogOnWorker::NotTried;

private:
    const T_BackgroundJob& m_job;
    IWorkSpace& m_ws;
    T_RunLog& m_log;
    T_JobResult& m_res;
    std::unique_ptr<T_BackgroundJob> m_owned;
    const T_LStringW m_logName;
    IPath6Svc* const m_paths;
};

}  // namespace

std::string T_BackgroundJobRunner::LogToHtml(const std::vector<T_ErrorLog::Line>& lines, size_t limit) {
    T_LStringW title;
    for (const auto& l : lines)
        if (l.kind == T_ErrorLog::LineKind::Headline) { title = l.text; break; }
    std::string html = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + T_Report::Escape(title) +
                       "</title>\n<style>.error { color: #b00020; font-weight: bold; }</style></head><body>\n";
    auto zeile = [](const T_ErrorLog::Line& l) {
        switch (l.kind) {
        case T_ErrorLog::LineKind::Headline: return "<h1>" + T_Report::Escape(l.text) + "</h1>\n";
        case T_ErrorLog::LineKind::Message:
            return l.text.empty() ? std::string("<p>&nbsp;</p>\n") : "<p>" + T_Report::Escape(l.text) + "</p>\n";
        case T_ErrorLog::LineKind::Error: return "<p class=\"error\">" + T_Report::Escape(l.text) + "</p>\n";
        }
        return std::string();
    };
    // A change over tens of thousands of records logs a line or more each: the log keeps its
    // beginning and its end, and says how much of the middle it leaves out.
    constexpr size_t kSchluss = 20;
    const size_t schluss = lines.size() > kSchluss ? lines.size() - kSchluss : 0;
    size_t ausgelassen = 0, fehler = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i == schluss && ausgelassen > 0) {
            html += "<p class=\"error\">" + T_Report::Escape(TGetResource().GetText(L"TST_PROTOKOLL_GEKUERZT", T_LStringW::Number(static_cast<long long>(ausgelassen))));
            if (fehler > 0) html += " " + T_Report::Escape(TGetResource().GetText(L"TST_PROTOKOLL_GEKUERZT_FEHLER", T_LStringW::Number(static_cast<long long>(fehler))));
            html += "</p>\n";
        }
        std::string text = zeile(lines[i]);
        if (i < schluss && (ausgelassen > 0 || html.size() + text.size() > limit)) {
            ++ausgelassen;
            fehler += lines[i].kind == T_ErrorLog::LineKind::Error;
            continue;
        }
        html += text;
    }
    return html + "</body></html>\n";
}

bool T_BackgroundJobRunner::Run(const T_BackgroundJob& job, IWorkSpace* ws, T_JobResult* result) {
    return RunJob(job, nullptr, ws, result);
}

bool T_BackgroundJobRunner::Run(T_BackgroundJob&& job, IWorkSpace* ws, T_JobResult* result) {
    auto owned = std::make_unique<T_BackgroundJob>(std::move(job));
    const T_BackgroundJob& walked = *owned;
    return RunJob(walked, std::move(owned), ws, result);
}

void T_BackgroundJobRunner::ReleaseOnWorker(std::function<void()> release) {
    if (!release) return;
    T_ProgressData freeing;
    freeing.work = [&release] {
        T_Error ignored;
        ALU_Guard::Catch([&release] {
            release();
            release = nullptr;
        }, ignored);
    };
    T_ModalDriver::Active().RunProgress(freeing);
    release = nullptr;
}

bool T_BackgroundJobRunner::RunJob(const T_BackgroundJob& job, std::unique_ptr<T_BackgroundJob> owned, IWorkSpace* ws,
                                   T_JobResult* result) {
    T_JobResult local;
    T_JobResult& res = result ? *result : local;
    res = T_JobResult();
    if (!ws) {
        if (owned) ReleaseOnWorker([held = std::shared_ptr<T_BackgroundJob>(std::move(owned))]() mutable { held.reset(); });
        return false;
    }
    // The temporary folder and its server are made here, on the user-interface thread.
    GetTempVerzeichnis();
    IPath6Svc* paths = GibProviderServer().GetService(L"IPath6Svc");
    T_ThreadProgressDlgSettings settings;
    settings.SetLogFileName(job.logName);
    const T_LStringW titleKey = job.titleKey;
    bool ok = false;
    T_LogOnWorker logged = T_LogOnWorker::NotTried;
    {
        T_RunLog log;
        T_ErrorHandlerCookie cookie(log);
        // From here on an owned job may be gone: only the copies above are read.
        auto worker = std::make_unique<T_JobWorker>(job, *ws, log, res, std::move(owned), settings.GetLogFileName(), paths);
        ok = T_ThreadProgressDlg::RunThread(*worker, titleKey) && res.committed;
        logged = worker->logged;
        // Lines told after the worker wrote the log (or of a worker that never got that far)
        // belong to it too: it is written again here with them.
        std::vector<T_ErrorLog::Line> late = log.TakeLines();
        if (!late.empty()) {
            res.lines.insert(res.lines.end(), std::make_move_iterator(late.begin()), std::make_move_iterator(late.end()));
            logged = T_LogOnWorker::NotTried;
        }
    }
    res.committed = ok;
    if (!ok) TellNothingSaved();
    if (!settings.GetLogFileName().empty() && !res.lines.empty()) {
        if (logged == T_LogOnWorker::NotTried && !res.logFile.empty()) {
            T_TempFile(res.logFile).Remove();
            res.logFile.clear();
        }
        if (logged == T_LogOnWorker::Written ||
            (logged == T_LogOnWorker::NotTried && WriteLog(paths, settings.GetLogFileName(), res))) {
            // The log is shown; where it lies is said, and where no viewer shows it, asked to be read there.
            TGetMainWindow().SetStatusText(TGetResource().GetText(L"TST_PROTOKOLL_GESCHRIEBEN", res.logFile));
            // The driver itself: its failure gets the log's own message, not the general one.
            if (!T_ModalDriver::Active().OpenDocument(res.logFile, T_LStringW()))
                T_MessageBox(L"TST_PROTOKOLL_NICHT_GEZEIGT", L"", T_MessageBox::Information, T_MessageBox::Ok).With(res.logFile).RunModal();
        } else
            T_MessageBox(L"TST_PROTOKOLL_NICHT_GESCHRIEBEN", L"", T_MessageBox::Error, T_MessageBox::Ok).RunModal();
    }
    return ok;
}

void T_BackgroundJobRunner::TellNothingSaved() { TGetMainWindow().SetStatusText(TGetResource().GetText(L"TST_STATUS_NICHTS_GESPEICHERT")); }

bool T_BackgroundJobRunner::RunHere(const T_BackgroundJob& job, IWorkSpace& ws, T_JobResult* result) {
    T_JobResult local;
    T_JobResult& res = result ? *result : local;
    res = T_JobResult();
    T_RunLog log;
    T_ErrorHandlerCookie cookie(log);
    bool ok = GuardedWalk(job, ws, log, res, [] { return false; }, nullptr);
    res.lines = log.TakeLines();
    res.committed = ok;
    return ok;
}
