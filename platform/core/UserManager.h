#pragma once
#include "platform/runtime/String.h"
#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <mutex>

class T_SqliteWorkSpace;

// The host's user manager: who works in the module, and the module's exclusive edit access.
class IProfUserManager {
public:
    virtual ~IProfUserManager() = default;
    virtual bool IsExclusiveAccess() = 0;
    // true: granted, or given up.
    virtual bool SetExclusiveAccess(bool wanted) = 0;
    // Hands a held access back to the host.
    virtual bool ReleaseExclusiveAccess() = 0;
    // The other users working in the module now.
    virtual void GetUsersInProgram(T_String_Array& out) = 0;
};

// Sessions and the exclusive access as rows of the database (a lease): every running module
// enters with its user, host, process and a heartbeat; the access is granted only while no other
// live session works in the module. A session whose process is gone (same host) or whose heartbeat
// is older than the lease timeout counts as ended and is removed by whoever finds it. The rows are
// kept over a connection of the manager's own, so they never join a transaction of the module.
class T_ProfUserManager : public IProfUserManager {
public:
    // An empty path follows the application's workspace; user and host default to the application's.
    explicit T_ProfUserManager(const T_LStringW& databasePath = {}, const T_LStringW& user = {}, const T_LStringW& host = {});
    ~T_ProfUserManager() override;

    bool IsExclusiveAccess() override;
    bool SetExclusiveAccess(bool wanted) override;
    bool ReleaseExclusiveAccess() override;
    void GetUsersInProgram(T_String_Array& out) override;

    // The module's start and end: the session row is written and removed (nested calls count).
    void EnterModule();
    void LeaveModule();
    // Tells the others this session is alive; the desktop calls it now and then, every
    // operation of the manager does it too. False when the session is gone (it is entered anew).
    bool Heartbeat();
    // The commits of other connections to the file at path as this manager's connection counts
    // them (its own session writes not among them); -1 while it has none to that file.
    int64_t OthersCommits(const T_LStringW& path);

    // A run that only prints what the module built takes no session: it cannot edit, holds no
    // access and is over before anyone would ask who works in the module, so it opens no
    // connection of its own (that would read the file's whole schema a second time).
    void SetPrintOnly(bool printOnly);

    void SetModuleName(const T_LStringW& m);
    const T_LStringW& GetModuleName() const { return m_module; }
    void SetLeaseTimeout(int64_t seconds);
    // The clock of the heartbeats, seconds since the epoch (tests turn it).
    void SetClock(std::function<int64_t()> clock);
    // Leaves and forgets everything (the process's manager between tests).
    void Reset();

    // Waits for an entry still opening its connection; never called holding m_mutex (the entry
    // takes it).
    void AwaitEntry();

private:
    T_LStringW CurrentPath() const;
    T_SqliteWorkSpace* Connection();
    T_SqliteWorkSpace* Connection(const T_LStringW& path);
    bool EnsureSession(T_SqliteWorkSpace& ws);
    bool IsAlive(int64_t pid, const T_LStringW& host, int64_t heartbeat) const;
    T_LStringW UserName() const;
    T_LStringW HostName() const;

    std::recursive_mutex m_mutex;
    T_LStringW m_fixedPath, m_user, m_host;
    T_LStringW m_module = L"pexum";
    T_LStringW m_openPath;
    std::unique_ptr<T_SqliteWorkSpace> m_ws;
    int64_t m_opened = 0;  // connections opened: each counts commits from its own start
    T_LStringW m_token;
    // The access was given up while another program held the file locked: the row is not yet
    // written, and the next heartbeat or question writes it.
    std::atomic<bool> m_givingBack{false};
    int m_entered = 0;
    bool m_printOnly = false;
    int64_t m_timeout = 15 * 60;
    int64_t m_lastTouch = 0;
    std::function<int64_t()> m_clock;
    // The session's connection and row of the latest entry, made on a thread of its own.
    std::mutex m_entryMutex;
    std::shared_future<void> m_entry;
};

T_ProfUserManager& TGetProfUserManager();
