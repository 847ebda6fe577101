#pragma once
#include <atomic>

// Background work run under the progress dialog. Work runs on the worker thread; the caller
// reads the result after the dialog has returned.
class T_WorkerThread {
public:
    virtual ~T_WorkerThread() = default;
    virtual bool Work() = 0;
    void RequestAbort() { m_abort = true; }
    bool IsAbortRequested() const { return m_abort; }
    bool GetResult() const { return m_result; }
    void SetResult(bool r) { m_result = r; }
private:
    std::atomic<bool> m_abort{false};
    std::atomic<bool> m_result{false};
};
