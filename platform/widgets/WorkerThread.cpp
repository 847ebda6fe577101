/*
 * Runs a job on a thread started by Begin, or on the caller's own thread through Run, and passes
 * progress and the exit code to callbacks. Run stores the exit code before it clears the running
 * flag, and tells the listeners last. Callbacks are copied under the mutex and called after its
 * release, so one that adds or removes a listener does not deadlock.
 */
#include "platform/widgets/WorkerThread.h"
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace {
uint64_t ThisThreadId() { return static_cast<uint64_t>(std::hash<std::thread::id>()(std::this_thread::get_id())); }
}

T_WorkerThread::~T_WorkerThread() {
    if (m_thread.joinable()) m_thread.join();
}

void T_WorkerThread::ReportProgress(const T_LStringW& text, int step, int total, int) {
    std::function<void(const T_LStringW&, int, int)> sink;
    {
        std::lock_guard<std::mutex> l(m_mutex);
        sink = m_progress;
    }
    if (sink) sink(text, step, total);
}

void T_WorkerThread::SetProgressSink(std::function<void(const T_LStringW&, int, int)> sink) {
    std::lock_guard<std::mutex> l(m_mutex);
    m_progress = std::move(sink);
}

unsigned T_WorkerThread::Run() {
    m_threadId = ThisThreadId();
    m_running = true;
    // Given a thread id, Linux changes the nice value of that one thread, not of the whole
    // process.
    if (m_nice != 0) setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), m_nice);
    const unsigned code = DoWork();
    m_exitCode = code;
    m_running = false;
    std::vector<std::function<void(unsigned)>> told;
    {
        std::lock_guard<std::mutex> l(m_mutex);
        for (auto& [token, f] : m_listeners) told.push_back(f);
    }
    for (auto& f : told) f(code);
    return code;
}

bool T_WorkerThread::Begin() {
    if (m_running || m_thread.joinable()) return false;
    m_parentThreadId = ThisThreadId();
    // Set before the thread exists, so IsRunning does not read false while Run has yet to start.
    m_running = true;
    m_thread = std::thread([this] { Run(); });
    return true;
}

int T_WorkerThread::AddListener(std::function<void(unsigned)> ended) {
    std::lock_guard<std::mutex> l(m_mutex);
    m_listeners[m_nextToken] = std::move(ended);
    return m_nextToken++;
}

void T_WorkerThread::RemoveListener(int token) {
    std::lock_guard<std::mutex> l(m_mutex);
    m_listeners.erase(token);
}

void T_WorkerThread::RemoveAllListeners() {
    std::lock_guard<std::mutex> l(m_mutex);
    m_listeners.clear();
}
