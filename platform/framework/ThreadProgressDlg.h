#pragma once
#include "platform/widgets/WorkerThread.h"
#include "platform/runtime/String.h"
#include <atomic>
#include <mutex>

// Progress of the running worker: steps announced, steps done, the last text, abort wish.
// Written by the worker thread, read by the dialog on the user-interface thread.
class T_ProgressState {
public:
    static T_ProgressState& Get();
    // The range 0 to steps, nothing done yet, one step at a time.
    void ProgressBarIntialisieren(int steps);
    // How far one ProgressBarAktualisieren moves (work done in bulk counts as its items).
    void ProgressBarSetStepSize(int step) { m_stepSize = step > 0 ? step : 1; }
    void SetSteps(int steps) { m_steps = steps; }
    // Shows text and step of total (a job's item being worked).
    void Report(const T_LStringW& text, int step, int total);
    // One step (of the step size) done; false when the user asked to stop.
    bool ProgressBarAktualisieren(const T_LStringW& text);
    int GetSteps() const { return m_steps; }
    int GetDone() const { return m_done; }
    T_LStringW GetText() const;
    void RequestAbort() { m_abort = true; }
    bool IsAbortRequested() const { return m_abort; }
    // No steps, no text, no abort wish: the state of a run not yet begun.
    void ProgressBarClear();
private:
    std::atomic<int> m_steps{0}, m_done{0}, m_stepSize{1};
    std::atomic<bool> m_abort{false};
    mutable std::mutex m_mutex;
    T_LStringW m_text;
};

// What a run under the progress dialog keeps besides the work: the base name of its log in
// the private temporary folder (empty: no log).
class T_ThreadProgressDlgSettings {
public:
    void SetLogFileName(const T_LStringW& baseName) { m_logFileName = baseName; }
    const T_LStringW& GetLogFileName() const { return m_logFileName; }
private:
    T_LStringW m_logFileName;
};

// The framework's modal progress dialog: runs a worker on its own thread while the user waits.
class T_ThreadProgressDlg {
public:
    // Returns the worker's result once its thread has ended.
    static bool RunThread(T_WorkerThread& worker, const T_LStringW& titleKey);
};
