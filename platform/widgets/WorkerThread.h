#pragma once
#include "platform/runtime/ClassIdentity.h"
#include "platform/runtime/String.h"
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

// An object handed around by interface that can tell its class.
class IObject {
public:
    virtual ~IObject() = default;
    virtual const T_LStringW& ClassName() const = 0;
    virtual const T_LStringW& LowerClassName() const = 0;
};

// What the progress dialog and a job see of a worker.
class IWorkerThread {
public:
    virtual ~IWorkerThread() = default;
    virtual uint64_t GetThreadID() const = 0;
    virtual uint64_t GetParentThreadID() const = 0;
    virtual bool HasToAbort() const = 0;
    // Shows text and step of total in the progress dialog; the last number is unused (0).
    virtual void ReportProgress(const T_LStringW& text, int step, int total, int reserved) = 0;
    // Between these the dialog shows that work goes on without a known end.
    virtual void ReportUnpredictableProgressStart() = 0;
    virtual void ReportUnpredictableProgressStop() = 0;
    // Runs DoWork on a thread of its own; false when the worker runs already.
    virtual bool Begin() = 0;
    virtual void Abort() = 0;
    virtual bool IsRunning() const = 0;
    virtual unsigned GetExitCode() const = 0;
    // Told with the exit code when DoWork has returned, on the worker's thread.
    virtual int AddListener(std::function<void(unsigned)> ended) = 0;
    virtual void RemoveListener(int token) = 0;
    virtual void RemoveAllListeners() = 0;
    // The nice value of the worker's thread (0 normal, higher lower); applied when it starts.
    virtual void SetThreadPriority(int nice) = 0;
    virtual int GetThreadPriority() const = 0;
};

// Background work run under the progress dialog. Work runs on the worker thread; the caller
// reads the result after the dialog has returned.
class T_WorkerThread : public IWorkerThread, public IObject {
    PX_CLASS_STATIC(T_WorkerThread)
public:
    const T_LStringW& ClassName() const override { return StaticClassName(); }
    const T_LStringW& LowerClassName() const override { return StaticLowerClassName(); }
    ~T_WorkerThread() override;
    // The work; true when it succeeded. DoWork turns it into the exit code.
    virtual bool Work() { return false; }
    // The exit code: 0 when the work succeeded, 1 otherwise.
    virtual unsigned DoWork() { return Work() ? 0 : 1; }

    uint64_t GetThreadID() const override { return m_threadId; }
    uint64_t GetParentThreadID() const override { return m_parentThreadId; }
    bool HasToAbort() const override { return m_abort; }
    void ReportProgress(const T_LStringW& text, int step, int total, int reserved) override;
    void ReportUnpredictableProgressStart() override { m_unpredictable = true; }
    void ReportUnpredictableProgressStop() override { m_unpredictable = false; }
    bool IsProgressUnpredictable() const { return m_unpredictable; }
    bool Begin() override;
    void Abort() override { m_abort = true; }
    bool IsRunning() const override { return m_running; }
    unsigned GetExitCode() const override { return m_exitCode; }
    int AddListener(std::function<void(unsigned)> ended) override;
    void RemoveListener(int token) override;
    void RemoveAllListeners() override;
    void SetThreadPriority(int nice) override { m_nice = nice; }
    int GetThreadPriority() const override { return m_nice; }

    // Runs DoWork on the calling thread (the progress dialog's worker thread).
    unsigned Run();
    // Where ReportProgress goes; the progress dialog sets it while it runs the worker.
    void SetProgressSink(std::function<void(const T_LStringW&, int, int)> sink);

    void RequestAbort() { Abort(); }
    bool IsAbortRequested() const { return HasToAbort(); }
    bool GetResult() const { return m_result; }
    void SetResult(bool r) { m_result = r; }

private:
    std::atomic<bool> m_abort{false};
    std::atomic<bool> m_result{false};
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_unpredictable{false};
    std::atomic<unsigned> m_exitCode{1};
    std::atomic<uint64_t> m_threadId{0}, m_parentThreadId{0};
    std::atomic<int> m_nice{0};
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::function<void(const T_LStringW&, int, int)> m_progress;
    std::map<int, std::function<void(unsigned)>> m_listeners;
    int m_nextToken = 1;
};
