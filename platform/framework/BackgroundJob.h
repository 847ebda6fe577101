#pragma once
#include "platform/runtime/Error.h"
#include "platform/runtime/String.h"
#include <functional>
#include <memory>
#include <vector>

class IWorkSpace;

// What a work item is handed: the workspace inside the run's transaction, the collector for the
// reasons of a failure, and the run's log.
class T_JobStep {
public:
    T_JobStep(IWorkSpace& ws, T_Error& err, T_ErrorLog& log, int count)
        : m_ws(ws), m_err(err), m_log(log), m_count(count) {}
    IWorkSpace& WorkSpace() const { return m_ws; }
    T_Error& Errors() const { return m_err; }
    // 0-based position of the item being worked (-1 while the inputs are resolved) and the count.
    int Index() const { return m_index; }
    int Count() const { return m_count; }
    void SetIndex(int i) { m_index = i; }
    void Message(const T_LStringW& text) const { m_log.ReportMessage(text); }
    // The progress dialog shows this text for the item (one it learns while it runs).
    void Progress(const T_LStringW& text) const;
    void Error(const T_LStringW& text) const { m_log.ReportError(text); }
    // The text of a key with "@(1)" replaced by value.
    static T_LStringW Text(const T_LStringW& key, const T_LStringW& value = {});
    // A parameter line: the label's text, ": ", the value.
    static T_LStringW Parameter(const T_LStringW& labelKey, const T_LStringW& value);
private:
    IWorkSpace& m_ws;
    T_Error& m_err;
    T_ErrorLog& m_log;
    int m_count;
    int m_index = -1;
};

// A data change over many records, as a dialog collected it. The runner walks the items in one
// transaction; the first item that answers false, or a cancel between two items, rolls every
// write of the run back.
struct T_BackgroundJob {
    T_LStringW titleKey;  // title of the progress dialog and heading of the log
    T_LStringW headingKey;  // a heading of the log other than the title; empty: the title
    T_LStringW logName;   // base name of the log file; empty: the run writes no log file
    std::vector<T_LStringW> parameterLines;  // below the heading, followed by an empty line
    struct Item {
        T_LStringW text;  // shown in the progress dialog while the item runs
        std::function<bool(T_JobStep&)> work;
    };
    std::vector<Item> items;
    // Runs first, on the worker: finds the use cases, resolves the inputs, checks the write
    // access. False ends the run before anything is logged or a transaction is begun.
    std::function<bool(T_JobStep&)> prepare;
};

struct T_JobResult {
    bool committed = false;  // true exactly when the run's transaction was committed
    bool cancelled = false;  // the user cancelled; everything was rolled back
    T_LStringW logFile;      // the log written in the private temporary folder, or empty
    T_Error errors;          // the reasons of a failure
    std::vector<T_ErrorLog::Line> lines;
};

class T_BackgroundJobRunner {
public:
    // Runs the job on a worker thread under the modal progress dialog, writes the log (every
    // text escaped, a name no other file has) and shows it. True exactly when committed; else
    // the status line says that nothing was saved.
    // A Cancel ends the item at work too: its statements stop within a moment (T_StatementStop).
    static bool Run(const T_BackgroundJob& job, IWorkSpace* ws, T_JobResult* result = nullptr);
    // The same with the job handed over: it is destroyed on the worker as the run ends, however
    // it ended, and with it what its items hold (the rows of a large import), never on the
    // window's thread.
    static bool Run(T_BackgroundJob&& job, IWorkSpace* ws, T_JobResult* result = nullptr);
    // Runs release and destroys it on a worker, the window repainting: what a run or a read
    // left (a file's private copy, its rows) takes a while to go.
    static void ReleaseOnWorker(std::function<void()> release);
    // The same walk on the calling thread, without progress dialog or log file.
    static bool RunHere(const T_BackgroundJob& job, IWorkSpace& ws, T_JobResult* result = nullptr);
    // The log as an HTML document of at most about limit bytes: the lines past it are counted,
    // not written, except the last ones (the run's outcome), which always are.
    static constexpr size_t kLogLimit = 1u << 20;
    static std::string LogToHtml(const std::vector<T_ErrorLog::Line>& lines, size_t limit = kLogLimit);
    // The status line after work that was cancelled or refused: nothing was saved. It stands over
    // what an earlier save told there.
    static void TellNothingSaved();

private:
    static bool RunJob(const T_BackgroundJob& job, std::unique_ptr<T_BackgroundJob> owned, IWorkSpace* ws, T_JobResult* result);
};

// The private temporary folder of the user ("IPath6Svc").
T_LStringW GetTempVerzeichnis();
