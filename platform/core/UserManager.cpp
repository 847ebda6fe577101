#include "platform/core/UserManager.h"
#include "platform/core/ProfApplication.h"
#include "platform/data/SessionStore.h"
#include "platform/data/SqliteWorkSpace.h"
#include "platform/data/WorkSpace.h"
#include "platform/runtime/ExchangeItem.h"
#include <sqlite3.h>
#include <cerrno>
#include <mutex>
#include <random>
#include <signal.h>
#include <unistd.h>

namespace {
T_LStringW NewToken() {
    std::random_device rd;
    static const char* hex = "0123456789abcdef";
    std::string t;
    for (int i = 0; i < 8; ++i) {
        unsigned v = rd();
        for (int k = 0; k < 4; ++k, v >>= 8) {
            t += hex[(v >> 4) & 15];
            t += hex[v & 15];
        }
    }
    return T_LStringW::FromUtf8(t);
}

int64_t Now(const std::function<int64_t()>& clock) { return clock ? clock() : T_DateTime::Now().GetSeconds(); }

// The only wait of the manager on another program's lock: the user asking for the access.
constexpr int kRequestWaitMs = 2000;

void SetWait(T_SqliteWorkSpace& ws, int ms) {
    auto l = ws.Lock();
    sqlite3_busy_timeout(ws.Handle(), ms);
}

// Writes a give-up the locked file refused before (pending); true when none is left.
bool WriteGiveBack(std::atomic<bool>& pending, T_SqliteWorkSpace& ws, const T_LStringW& token) {
    if (!pending) return true;
    T_Error err;
    if (token.empty() || T_SessionStore::SetExclusive(ws, token, false, err)) pending = false;
    return !pending;
}

// Gives the access up: counted as given up at once, written now or, while the file is locked,
// by the next heartbeat or question (the others wait no longer than that).
bool GiveBack(std::atomic<bool>& pending, T_SqliteWorkSpace& ws, const T_LStringW& token) {
    if (token.empty()) return true;
    pending = true;
    WriteGiveBack(pending, ws, token);
    return true;
}

// Runs work in the write transaction begun on the manager's connection, and ends it.
template <class F> bool InTransaction(T_SqliteWorkSpace& ws, F&& work) {
    T_Error err;
    if (!work(err)) {
        ws.Rollback();
        return false;
    }
    return ws.Commit(err);
}
}  // namespace

T_ProfUserManager& TGetProfUserManager() {
    static T_ProfUserManager m;
    // The session rows this manager writes change nothing a page shows: a list need not be read
    // again for them (a heartbeat comes every half minute).
    static const bool counted = [] {
        T_SqliteWorkSpace::SetOthersCommits([](const T_LStringW& path) { return TGetProfUserManager().OthersCommits(path); });
        return true;
    }();
    (void)counted;
    return m;
}

int64_t T_ProfUserManager::OthersCommits(const T_LStringW& path) {
    // An entry still opening its connection is not waited for: the file's own count serves meanwhile.
    {
        std::lock_guard<std::mutex> l(m_entryMutex);
        if (m_entry.valid() && m_entry.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return -1;
    }
    std::lock_guard<std::recursive_mutex> l(m_mutex);
    if (!m_ws || m_openPath != path) return -1;
    // A new connection's count starts again: the connection's number keeps two counts apart.
    const int64_t own = m_ws->OwnDataVersion();
    return own < 0 ? -1 : (m_opened << 40) + own;
}

T_ProfUserManager::T_ProfUserManager(const T_LStringW& databasePath, const T_LStringW& user, const T_LStringW& host)
    : m_fixedPath(databasePath), m_user(user), m_host(host) {}

T_ProfUserManager::~T_ProfUserManager() { Reset(); }

void T_ProfUserManager::AwaitEntry() {
    std::shared_future<void> entry;
    {
        std::lock_guard<std::mutex> l(m_entryMutex);
        entry = m_entry;
    }
    if (entry.valid()) entry.wait();
}

void T_ProfUserManager::SetModuleName(const T_LStringW& m) {
    AwaitEntry();
    std::lock_guard<std::recursive_mutex> l(m_mutex);
    m_module = m;
}

void T_ProfUserManager::SetPrintOnly(bool printOnly) {
    AwaitEntry();
    std::lock_guard<std::recursive_mutex> l(m_mutex);
    m_printOnly = printOnly;
}

void T_ProfUserManager::SetLeaseTimeout(int64_t seconds) {
    AwaitEntry();
    std::lock_guard<std::recursive_mutex> l(m_mutex);
    m_timeout = seconds;
}

void T_ProfUserManager::SetClock(std::function<int64_t()> clock) {
    AwaitEntry();
    std::lock_guard<std::recursive_mutex> l(m_mutex);
    m_clock = std::move(clock);
}

T_LStringW T_ProfUserManager::UserName() const { return m_user.empty() ? TGetProfApplication().GetUserName() : m_user; }
T_LStringW T_ProfUserManager::HostName() const { return m_host.empty() ? TGetProfApplication().GetHostName() : m_host; }

T_LStringW T_ProfUserManager::CurrentPath() const {
    if (!m_fixedPath.empty()) return m_fixedPath;
    IWorkSpace* app = TGetProfApplication().GetWorkSpace();
    return app ? app->GetPath() : T_LStringW();
}

T_SqliteWorkSpace* T_ProfUserManager::Connection() { return Connection(CurrentPath()); }

T_SqliteWorkSpace* T_ProfUserManager::Connection(const T_LStringW& path) {
    if (path.empty() || m_printOnly) return nullptr;
    if (m_ws && m_openPath == path) return m_ws.get();
    // Another database: this manager's session there is a new one.
    m_ws.reset();
    m_token.clear();
    m_givingBack = false;
    T_Error err;
    m_ws = T_SqliteWorkSpace::Open(path, err);
    if (m_ws) ++m_opened;
    // A session row need not outlive a crash (its process is gone with it): its commits do not
    // wait for the disk. The log stays consistent; only the last rows may be lost.
    if (m_ws) m_ws->Execute("PRAGMA synchronous = NORMAL", {}, err);
    // The bookkeeping never waits for another program's lock (it runs on the window's thread):
    // a row not written now is written by the next heartbeat.
    if (m_ws) SetWait(*m_ws, 0);
    m_openPath = m_ws ? path : T_LStringW();
    return m_ws.get();
}

bool T_ProfUserManager::EnsureSession(T_SqliteWorkSpace& ws) {
    // A file opened for reading takes no row: nobody may edit in it, so there is nothing to guard.
    if (ws.IsReadOnly()) return true;
    // Nothing is written into a file still being walked: the session's row comes once the walk
    // has passed (the next heartbeat, or the user asking for the access).
    if (!ws.IsWritableNow()) return true;
    T_Error err;
    bool found = false;
    m_lastTouch = Now(m_clock);
    if (!m_token.empty() && T_SessionStore::Touch(ws, m_token, m_lastTouch, found, err) && found) return true;
    if (m_token.empty()) m_token = NewToken();
    T_ModuleSession s;
    s.token = m_token;
    s.module = m_module;
    s.user = UserName();
    s.host = HostName();
    s.pid = static_cast<int64_t>(getpid());
    s.heartbeat = Now(m_clock);
    return T_SessionStore::Put(ws, s, err);
}

bool T_ProfUserManager::IsAlive(int64_t pid, const T_LStringW& host, int64_t heartbeat) const {
    if (Now(m_clock) - heartbeat > m_timeout) return false;
    // On this machine a process that is gone has ended its session, whatever its heartbeat says.
    if (host == TGetProfApplication().GetHostName() && pid > 0 && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
        return false;
    return true;
}

void T_ProfUserManager::EnterModule() {
    AwaitEntry();
    std::lock_guard<std::recursive_mutex> l(m_mutex);
    ++m_entered;
    if (m_printOnly) return;
    // A file still being walked takes no session row yet (the next heartbeat writes it): its
    // connection need not be opened before the first window.
    if (m_fixedPath.empty())
        if (auto* app = dynamic_cast<T_SqliteWorkSpace*>(TGetProfApplication().GetWorkSpace()); app && !app->IsWritableNow()) return;
    const T_LStringW path = CurrentPath();
    // A manager given a file enters at once (another workplace's session, as tools make one).
    if (!m_fixedPath.empty() || (m_ws && m_openPath == path)) {
        if (T_SqliteWorkSpace* ws = Connection(path)) EnsureSession(*ws);
        return;
    }
    // The program's own entry: opening the connection reads the file's whole schema again, so
    // that and the row are done beside the module's start; whatever asks for the session waits
    // for them.
    std::lock_guard<std::mutex> e(m_entryMutex);
    m_entry = std::async(std::launch::async, [this, path] {
                  std::lock_guard<std::recursive_mutex> l(m_mutex);
                  if (m_entered == 0) return;
                  if (T_SqliteWorkSpace* ws = Connection(path)) EnsureSession(*ws);
              }).share();
}

void T_ProfUserManager::LeaveModule() {
    AwaitEntry();
    std::lock_guard<std::recursive_mutex> l(m_mutex);
    if (m_entered > 0 && --m_entered > 0) return;
    if (m_ws && !m_token.empty()) {
        T_Error err;
        T_SessionStore::Remove(*m_ws, m_token, err);
    }
    m_token.clear();
}

bool T_ProfUserManager::Heartbeat() {
    AwaitEntry();
    std::lock_guard<std::recursive_mutex> l(m_mutex);
    T_SqliteWorkSpace* ws = Connection();
    if (!ws) return false;
    if (m_token.empty()) {
        if (m_entered > 0) EnsureSession(*ws);
        return false;
    }
    WriteGiveBack(m_givingBack, *ws, m_token);
    T_Error err;
    bool found = false;
    const int64_t now = Now(m_clock);
    // Not written (the file is locked): the next heartbeat tries again.
    if (!T_SessionStore::Touch(*ws, m_token, now, found, err)) return false;
    m_lastTouch = now;
    if (found) return true;
    // Someone took the session for ended: it comes back, without the access it may have had.
    EnsureSession(*ws);
    return false;
}

bool T_ProfUserManager::IsExclusiveAccess() {
    AwaitEntry();
    std::lock_guard<std::recursive_mutex> l(m_mutex);
    T_SqliteWorkSpace* ws = Connection();
    if (!ws) return false;
    // A session left for the walk over the file's pages comes at the first question after it
    // passed (never while the module's transaction holds the write lock: it would wait for it).
    if (m_token.empty() && m_entered > 0) {
        IWorkSpace* app = TGetProfApplication().GetWorkSpace();
        if (!(app && app->IsInTransaction())) EnsureSession(*ws);
    }
    if (m_token.empty()) return false;
    // Given up while the file was locked: given up it is, whatever the row still says.
    if (!WriteGiveBack(m_givingBack, *ws, m_token)) return false;
    T_Error err;
    T_ModuleSession s;
    bool found = false;
    if (!T_SessionStore::Get(*ws, m_token, s, found, err) || !found) return false;
    // A heartbeat now and then, never while the module's own transaction holds the database's
    // write lock: it would only wait for it.
    IWorkSpace* app = TGetProfApplication().GetWorkSpace();
    const int64_t now = Now(m_clock);
    if (now - m_lastTouch >= 30 && !(app && app->IsInTransaction()) && T_SessionStore::Touch(*ws, m_token, now, found, err))
        m_lastTouch = now;
    return s.exclusive;
}

bool T_ProfUserManager::SetExclusiveAccess(bool wanted) {
    AwaitEntry();
    std::lock_guard<std::recursive_mutex> l(m_mutex);
    T_SqliteWorkSpace* ws = Connection();
    if (!ws) return false;
    if (!wanted) return GiveBack(m_givingBack, *ws, m_token);
    T_Error err;
    if (!ws->AwaitWritable(err) || ws->IsReadOnly()) return false;
    // The write lock first, waited for a moment at most; with it held nothing below waits.
    SetWait(*ws, kRequestWaitMs);
    T_LockList locks;
    const bool begun = ws->Begin(locks, err);
    SetWait(*ws, 0);
    if (!begun) return false;
    WriteGiveBack(m_givingBack, *ws, m_token);
    bool granted = false;
    bool ok = InTransaction(*ws, [&](T_Error& err) {
        if (!EnsureSession(*ws) || m_token.empty()) return false;
        std::vector<T_ModuleSession> sessions;
        if (!T_SessionStore::List(*ws, m_module, sessions, err)) return false;
        bool others = false;
        for (const auto& s : sessions) {
            if (s.token == m_token) continue;
            if (!IsAlive(s.pid, s.host, s.heartbeat)) {
                if (!T_SessionStore::Remove(*ws, s.token, err)) return false;
                continue;
            }
            others = true;
        }
        if (others) return true;
        granted = true;
        return T_SessionStore::SetExclusive(*ws, m_token, true, err);
    });
    return ok && granted;
}

bool T_ProfUserManager::ReleaseExclusiveAccess() {
    AwaitEntry();
    std::lock_guard<std::recursive_mutex> l(m_mutex);
    T_SqliteWorkSpace* ws = Connection();
    return ws ? GiveBack(m_givingBack, *ws, m_token) : true;
}


void T_ProfUserManager::GetUsersInProgram(T_String_Array& out) {
    AwaitEntry();
    std::lock_guard<std::recursive_mutex> l(m_mutex);
    T_SqliteWorkSpace* ws = Connection();
    if (!ws) return;
    T_Error err;
    std::vector<T_ModuleSession> sessions;
    if (!T_SessionStore::List(*ws, m_module, sessions, err)) return;
    for (const auto& s : sessions)
        if (s.token != m_token && IsAlive(s.pid, s.host, s.heartbeat)) out.push_back(s.user + L" (" + s.host + L")");
}

void T_ProfUserManager::Reset() {
    AwaitEntry();
    std::lock_guard<std::recursive_mutex> l(m_mutex);
    if (m_ws && !m_token.empty()) {
        T_Error err;
        T_SessionStore::Remove(*m_ws, m_token, err);
    }
    m_token.clear();
    m_entered = 0;
    m_ws.reset();
    m_openPath.clear();
    m_timeout = 15 * 60;
    m_lastTouch = 0;
    m_clock = nullptr;
    m_module = L"pexum";
    m_printOnly = false;
    m_givingBack = false;
}
