#include "platform/data/SqliteWorkSpace.h"
#include "platform/data/CleanClose.h"
#include <atomic>
#include "platform/data/DatabaseCheck.h"
#include "platform/data/StatementStop.h"
#include "platform/runtime/FileName.h"
#include <array>
#include <optional>
#include <sqlite3.h>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <thread>
#include <fcntl.h>
#include <map>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// SQLite counts every allocation under a process-wide lock for statistics nothing here reads (a
// catalogue's schema alone takes some 34,000 at its first statement): off before any connection.
[[maybe_unused]] const int g_noMemoryStatistics = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);

// How long a statement waits for another program's lock before it is refused: the window's
// thread waits at most this long, then the user is told who holds the file.
constexpr int kBusyTimeoutMs = 2000;
// How many steps of SQLite's machine a statement runs between two questions whether to stop:
// a few microseconds' work.
constexpr int kStepsPerStopQuestion = 4000;
int AskStop(void*) { return T_StatementStop::Stopped() ? 1 : 0; }

// Keys start above the small numbers some lists use as markers.
const std::string kCreateSequence =
    "CREATE TABLE IF NOT EXISTS PX_KID_SEQUENCE (ID INTEGER PRIMARY KEY CHECK (ID = 1), NEXT_KID INTEGER NOT NULL)";
// A sequence that is no whole number in range gives no row: nothing is reserved.
const std::string kReserve =
    "INSERT INTO PX_KID_SEQUENCE (ID, NEXT_KID) VALUES (1, " + std::to_string(kFirstKey) + " + ?1) "
    "ON CONFLICT (ID) DO UPDATE SET NEXT_KID = NEXT_KID + ?1 WHERE typeof(NEXT_KID) = 'integer' "
    "AND NEXT_KID BETWEEN " + std::to_string(kFirstKey) + " AND " + std::to_string(kLastSequenceValue) + " - ?1 "
    "RETURNING NEXT_KID - ?1";
const std::string kKeep =
    "INSERT INTO PX_KID_SEQUENCE (ID, NEXT_KID) VALUES (1, ?1) "
    "ON CONFLICT (ID) DO UPDATE SET NEXT_KID = max(NEXT_KID, excluded.NEXT_KID)";

void AddSqliteError(sqlite3* db, const std::string& sql, T_Error& err) {
    ALU_AddSqliteError(db ? sqlite3_extended_errcode(db) : SQLITE_NOMEM, db ? sqlite3_errmsg(db) : nullptr, sql, err, db);
}

int Bind(sqlite3_stmt* st, int i, const T_Value& v, std::string& text) {
    struct V {
        sqlite3_stmt* st;
        int i;
        std::string& text;
        int operator()(std::monostate) const { return sqlite3_bind_null(st, i); }
        int operator()(const T_ID& x) const { return sqlite3_bind_int64(st, i, x.GetValue()); }
        int operator()(int32_t x) const { return sqlite3_bind_int(st, i, x); }
        int operator()(int64_t x) const { return sqlite3_bind_int64(st, i, x); }
        int operator()(double x) const { return sqlite3_bind_double(st, i, x); }
        int operator()(bool x) const { return sqlite3_bind_int(st, i, x ? 1 : 0); }
        int operator()(const T_LStringW& x) const {
            text = x.ToUtf8();
            return sqlite3_bind_text64(st, i, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        }
        int operator()(const std::vector<uint8_t>& x) const {
            // An empty blob is still a blob, not NULL.
            return x.empty() ? sqlite3_bind_zeroblob(st, i, 0)
                             : sqlite3_bind_blob64(st, i, x.data(), x.size(), SQLITE_TRANSIENT);
        }
    };
    return std::visit(V{st, i, text}, v);
}

T_Value Column(sqlite3_stmt* st, int i) {
    switch (sqlite3_column_type(st, i)) {
    case SQLITE_INTEGER: return static_cast<int64_t>(sqlite3_column_int64(st, i));
    case SQLITE_FLOAT: return sqlite3_column_double(st, i);
    case SQLITE_TEXT: {
        auto text = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
        return T_LStringW::FromUtf8(std::string_view(text, sqlite3_column_bytes(st, i)));
    }
    case SQLITE_BLOB: {
        auto p = static_cast<const uint8_t*>(sqlite3_column_blob(st, i));
        return std::vector<uint8_t>(p, p + sqlite3_column_bytes(st, i));
    }
    default: return {};
    }
}

class T_StatementRow : public IRowReader {
public:
    explicit T_StatementRow(sqlite3_stmt* st)
        : m_st(st), m_columns(sqlite3_column_count(st)), m_values(static_cast<size_t>(std::max(m_columns, 0)), nullptr) {}
    // The statement stepped on: its columns are asked anew. Each column of a row is fetched from
    // the statement once; the value's own accessors need no lock of the connection's.
    void Next() { std::fill(m_values.begin(), m_values.end(), nullptr); }
    int Columns() const override { return m_columns; }
    Type TypeOf(int i) const override {
        switch (sqlite3_value_type(At(i))) {
        case SQLITE_INTEGER: return Integer;
        case SQLITE_FLOAT: return Real;
        case SQLITE_TEXT: return Text;
        case SQLITE_BLOB: return Blob;
        default: return Null;
        }
    }
    int64_t Int(int i) const override { return sqlite3_value_int64(At(i)); }
    double Float(int i) const override { return sqlite3_value_double(At(i)); }
    std::string_view Utf8(int i) const override {
        sqlite3_value* v = At(i);
        auto text = reinterpret_cast<const char*>(sqlite3_value_text(v));
        return text ? std::string_view(text, sqlite3_value_bytes(v)) : std::string_view();
    }
    std::basic_string_view<uint8_t> Bytes(int i) const override {
        sqlite3_value* v = At(i);
        auto p = static_cast<const uint8_t*>(sqlite3_value_blob(v));
        return p ? std::basic_string_view<uint8_t>(p, sqlite3_value_bytes(v)) : std::basic_string_view<uint8_t>();
    }
    T_Value Value(int i) const override { return Column(m_st, i); }
    bool IntsAndText(std::span<const int> ints, int64_t* out, int text, std::string_view& utf8) const override {
        // Each column is read once here: the statement is asked directly.
        for (size_t k = 0; k < ints.size(); ++k) {
            sqlite3_value* v = sqlite3_column_value(m_st, ints[k]);
            if (sqlite3_value_type(v) != SQLITE_INTEGER) return false;
            out[k] = sqlite3_value_int64(v);
        }
        sqlite3_value* v = sqlite3_column_value(m_st, text);
        if (sqlite3_value_type(v) != SQLITE_TEXT) return false;
        auto p = reinterpret_cast<const char*>(sqlite3_value_text(v));
        if (!p) return false;
        utf8 = std::string_view(p, static_cast<size_t>(sqlite3_value_bytes(v)));
        return true;
    }

private:
    sqlite3_value* At(int i) const {
        // A column the statement lacks reads as NULL, as the statement itself answers it.
        if (i < 0 || i >= m_columns) return sqlite3_column_value(m_st, i);
        sqlite3_value*& v = m_values[static_cast<size_t>(i)];
        if (!v) v = sqlite3_column_value(m_st, i);
        return v;
    }
    sqlite3_stmt* m_st;
    int m_columns;
    mutable std::vector<sqlite3_value*> m_values;
};

// A row of values read as a statement row (for workspaces that only have Query).
class T_ValuesRow : public IRowReader {
public:
    explicit T_ValuesRow(const T_Row& row) : m_row(row) {}
    int Columns() const override { return static_cast<int>(m_row.size()); }
    Type TypeOf(int i) const override {
        const T_Value& v = m_row[i];
        if (std::holds_alternative<std::monostate>(v)) return Null;
        if (std::holds_alternative<double>(v)) return Real;
        if (std::holds_alternative<T_LStringW>(v)) return Text;
        if (std::holds_alternative<std::vector<uint8_t>>(v)) return Blob;
        return Integer;
    }
    int64_t Int(int i) const override {
        const T_Value& v = m_row[i];
        if (auto n = std::get_if<int64_t>(&v)) return *n;
        if (auto n = std::get_if<int32_t>(&v)) return *n;
        if (auto n = std::get_if<T_ID>(&v)) return n->GetValue();
        if (auto n = std::get_if<bool>(&v)) return *n;
        return 0;
    }
    double Float(int i) const override {
        auto d = std::get_if<double>(&m_row[i]);
        return d ? *d : static_cast<double>(Int(i));
    }
    std::string_view Utf8(int i) const override {
        auto s = std::get_if<T_LStringW>(&m_row[i]);
        m_text = s ? s->ToUtf8() : std::string();
        return m_text;
    }
    std::basic_string_view<uint8_t> Bytes(int i) const override {
        auto b = std::get_if<std::vector<uint8_t>>(&m_row[i]);
        return b ? std::basic_string_view<uint8_t>(b->data(), b->size()) : std::basic_string_view<uint8_t>();
    }
    T_Value Value(int i) const override { return m_row[i]; }

private:
    const T_Row& m_row;
    mutable std::string m_text;
};

// The short-name key: trimmed and folded with the German rules, as users compare short names.
void FoldFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    auto text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    std::string key = T_LStringW::FromUtf8(std::string_view(text ? text : "", sqlite3_value_bytes(argv[0])))
                          .Trimmed().Upper().ToUtf8();
    sqlite3_result_text64(ctx, key.data(), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// The files this process holds open through a checked workspace, by device and inode: a further
// workspace on one of them (the user manager's session connection) is not walked page by page
// again, which on a large catalogue took longer than the rest of the module start.
using T_FileId = std::pair<dev_t, ino_t>;
std::mutex g_openFilesMutex;
// The file's schema cookie, application id and schema version as a checked open left them.
using T_Header = std::array<int64_t, 3>;
// By workspace: its file, the walk over that file's pages (null: none needed) and its header.
struct T_Held {
    T_FileId id;
    std::shared_ptr<T_PageWalk> walk;
    std::optional<T_Header> header;
};
std::map<const void*, T_Held> g_openFiles;

// The header values alone: SQLite reads them without parsing the schema.
std::optional<T_Header> ReadHeader(sqlite3* db) {
    T_Header header{};
    const char* pragmas[] = {"PRAGMA schema_version", "PRAGMA application_id", "PRAGMA user_version"};
    for (size_t i = 0; i < header.size(); ++i) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, pragmas[i], -1, &st, nullptr) != SQLITE_OK) return std::nullopt;
        const bool row = sqlite3_step(st) == SQLITE_ROW;
        if (row) header[i] = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
        if (!row) return std::nullopt;
    }
    return header;
}

bool FileId(const std::filesystem::path& file, T_FileId& id) {
    struct stat st {};
    if (stat(file.c_str(), &st) != 0) return false;
    id = {st.st_dev, st.st_ino};
    return true;
}

// The holder's walk comes with it: a further workspace writes only once that walk has passed.
bool HeldOpen(const T_FileId& id, std::shared_ptr<T_PageWalk>& walk, std::optional<T_Header>& header) {
    std::lock_guard<std::mutex> l(g_openFilesMutex);
    for (const auto& [ws, held] : g_openFiles)
        if (held.id == id) {
            walk = held.walk;
            header = held.header;
            return true;
        }
    return false;
}

// A clean close records the file's identity: device, inode, size, and the modification and
// change times in nanoseconds (the change time cannot be set back by hand). One line per file:
// the identity, a tab, the absolute path.
std::filesystem::path g_cleanCloseRecord;
constexpr size_t kMaxRecords = 32;
constexpr off_t kMaxRecordFile = 64 * 1024;

bool Identity(const std::filesystem::path& file, std::string& id) {
    struct stat st {};
    if (stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    id = std::to_string(st.st_dev) + " " + std::to_string(st.st_ino) + " " + std::to_string(st.st_size) + " " +
         std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec) + " " +
         std::to_string(st.st_ctim.tv_sec) + "." + std::to_string(st.st_ctim.tv_nsec);
    return true;
}

// Nothing beside the file that SQLite would read into it: no write-ahead log with frames, no
// rollback journal.
bool NothingBeside(const std::filesystem::path& file) {
    struct stat st {};
    for (const char* suffix : {"-wal", "-journal"}) {
        std::filesystem::path p = file;
        p += suffix;
        if (lstat(p.c_str(), &st) == 0 ? st.st_size != 0 || !S_ISREG(st.st_mode) : errno != ENOENT) return false;
    }
    return true;
}

std::string RecordKey(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::path abs = std::filesystem::absolute(file, ec);
    return (ec ? file : abs).lexically_normal().string();
}

// Only a record file of this user that nobody else may write is believed.
std::vector<std::pair<std::string, std::string>> ReadRecords(const std::filesystem::path& record) {
    std::vector<std::pair<std::string, std::string>> records;  // path, identity
    int fd = open(record.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return records;
    struct stat st {};
    std::string text;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 077) == 0 &&
        st.st_size <= kMaxRecordFile) {
        text.resize(static_cast<size_t>(st.st_size));
        size_t got = 0;
        while (got < text.size()) {
            ssize_t n = read(fd, text.data() + got, text.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += static_cast<size_t>(n);
        }
        text.resize(got);
    }
    close(fd);
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) break;  // a line cut short is no record
        std::string line = text.substr(at, end - at);
        at = end + 1;
        size_t tab = line.find('\t');
        if (tab != std::string::npos && tab + 1 < line.size()) records.emplace_back(line.substr(tab + 1), line.substr(0, tab));
    }
    return records;
}

bool WriteRecords(const std::filesystem::path& record, const std::vector<std::pair<std::string, std::string>>& records,
                  bool durable = true) {
    std::error_code ec;
    if (records.empty()) return std::filesystem::remove(record, ec) || !ec;
    std::string text;
    for (const auto& [path, id] : records) text += id + "\t" + path + "\n";
    std::string why;
    return ALU_ReplaceFile(record, text, why, 0600, durable);
}

// The identity recorded for file at its last clean close, taken out of the record at once (a
// crash while it is open leaves no record behind); empty when there is none or it cannot be taken out.
std::string TakeCleanClose(const std::filesystem::path& file) {
    std::lock_guard<std::mutex> l(g_openFilesMutex);
    if (g_cleanCloseRecord.empty()) return {};
    auto records = ReadRecords(g_cleanCloseRecord);
    const std::string key = RecordKey(file);
    std::string id;
    auto kept = std::remove_if(records.begin(), records.end(), [&](const auto& r) {
        if (r.first != key) return false;
        id = r.second;
        return true;
    });
    if (kept == records.end()) return {};
    records.erase(kept, records.end());
    return WriteRecords(g_cleanCloseRecord, records) ? id : std::string();
}

// The files kept out of the record (ALU_KeepOutOfCleanCloseRecord), by their record key.
std::set<std::string> g_keptOut;
bool KeptOutLocked(const std::filesystem::path& file) { return g_keptOut.count(RecordKey(file)) > 0; }
bool KeptOut(const std::filesystem::path& file) {
    std::lock_guard<std::mutex> l(g_openFilesMutex);
    return KeptOutLocked(file);
}

void RecordCleanClose(const std::filesystem::path& file) {
    std::string id;
    if (g_cleanCloseRecord.empty() || !NothingBeside(file) || !Identity(file, id)) return;
    const std::string key = RecordKey(file);
    if (key.find('\n') != std::string::npos || key.find('\t') != std::string::npos) return;
    auto records = ReadRecords(g_cleanCloseRecord);
    records.erase(std::remove_if(records.begin(), records.end(), [&](const auto& r) { return r.first == key; }),
                  records.end());
    if (records.size() >= kMaxRecords) records.erase(records.begin(), records.end() - (kMaxRecords - 1));
    records.emplace_back(key, id);
    // A record lost in a crash only costs the next open its walk; the one taken out at the open
    // must be gone for sure, so that one is written durably.
    WriteRecords(g_cleanCloseRecord, records, false);
}

// create: the file is new and made here; check: an existing file is checked first (ALU_CheckDatabase),
// everyPage with the walk over its pages (walked: whether it ran). checkedAs: the header a check
// of this process found in this file; a file still showing it has had no schema change since
// and is not checked again.
sqlite3* OpenConnection(const std::filesystem::path& file, T_Error& err, const T_LStringW& path, bool readOnly = false,
                        bool create = false, bool check = false, bool everyPage = true, bool* walked = nullptr,
                        const std::optional<T_Header>& checkedAs = std::nullopt) {
    sqlite3* db = nullptr;
    // The workspace's own lock guards each connection: SQLite's would only be taken twice.
    const int flags = SQLITE_OPEN_NOMUTEX | (readOnly ? SQLITE_OPEN_READONLY
                                                      : SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0));
    int rc = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        ALU_LimitConnection(db);
        if (check && checkedAs && ReadHeader(db) == checkedAs) check = false;
        if (check && !ALU_CheckDatabase(db, path, readOnly, err, everyPage, walked)) {
            sqlite3_close_v2(db);
            return nullptr;
        }
        // A page cache of 32 MiB keeps a large catalogue's lists in memory between reads.
        rc = sqlite3_exec(db, readOnly ? "PRAGMA foreign_keys = OFF; PRAGMA cache_size = -32768"
                                       : "PRAGMA journal_mode = WAL; PRAGMA foreign_keys = OFF; PRAGMA cache_size = -32768",
                          nullptr, nullptr, nullptr);
    }
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function_v2(db, "PX_FOLD", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                                        &FoldFunction, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        ALU_AddSqliteError(rc, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc), "opening " + path.ToUtf8(), err, db);
        sqlite3_close_v2(db);
        return nullptr;
    }
    return db;
}

// SQLite gives the log and shared-memory files beside a file in write-ahead mode the file's own
// mode (and sets it again on an empty log whenever a connection opens it), which for a file we may
// only read can be anyone's: ours are made the user's alone once a connection has them.
void MakeLogFilesPrivate(const std::filesystem::path& file) {
    for (const char* companion : {"-wal", "-shm"}) {
        const int fd = open((file.string() + companion).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st{};
        if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 0777) != 0600) fchmod(fd, 0600);
        close(fd);
    }
}

std::mutex g_walkSettingsMutex;
std::function<void(const std::function<void()>&)> g_walkWait;
std::function<void()> g_walkHook;
}  // namespace

// The walk over every page of one file on a thread and a read-only connection of its own.
class T_PageWalk {
public:
    enum class State { Running, Passed, Failed, Stopped };
    T_PageWalk(std::filesystem::path file, T_LStringW path) : m_file(std::move(file)), m_path(std::move(path)) {
        m_thread = std::thread([this] { Run(); });
    }
    ~T_PageWalk() {
        {
            std::lock_guard<std::mutex> l(m_mutex);
            m_stop = true;
            if (m_db) sqlite3_interrupt(m_db);
        }
        m_thread.join();
    }
    State Now() const {
        std::lock_guard<std::mutex> l(m_mutex);
        return m_state;
    }
    State Wait(std::chrono::milliseconds most = std::chrono::milliseconds::max()) const {
        std::unique_lock<std::mutex> l(m_mutex);
        auto ended = [this] { return m_state != State::Running; };
        if (most == std::chrono::milliseconds::max()) m_ended.wait(l, ended);
        else m_ended.wait_for(l, most, ended);
        return m_state;
    }
    // Why it failed; what a stopped walk gives every later write.
    void Reason(T_Error& err) const {
        std::lock_guard<std::mutex> l(m_mutex);
        if (m_reason.IsEmpty()) err.AddTailErrKey(L"TDI32_DB_BESCHAEDIGT", m_path);
        else err.Append(m_reason);
    }

private:
    void Run() {
        // The walk gives way to the window and the user's work wherever they share a processor.
        (void)setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
        std::function<void()> hook;
        {
            std::lock_guard<std::mutex> l(g_walkSettingsMutex);
            hook = g_walkHook;
        }
        if (hook) hook();
        sqlite3* db = nullptr;
        T_Error err;
        bool ok = false;
        int rc = sqlite3_open_v2(m_file.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc == SQLITE_OK) {
            sqlite3_busy_timeout(db, kBusyTimeoutMs);
            ALU_LimitConnection(db);
            bool stop = false;
            {
                std::lock_guard<std::mutex> l(m_mutex);
                stop = m_stop;
                if (!stop) m_db = db;
            }
            ok = !stop && ALU_WalkEveryPage(db, m_path, err);
            std::lock_guard<std::mutex> l(m_mutex);
            m_db = nullptr;
        } else {
            ALU_AddSqliteError(rc, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc), "checking " + m_path.ToUtf8(), err);
        }
        sqlite3_close_v2(db);
        std::lock_guard<std::mutex> l(m_mutex);
        m_state = ok ? State::Passed : m_stop ? State::Stopped : State::Failed;
        m_reason = err;
        m_ended.notify_all();
    }

    std::filesystem::path m_file;
    T_LStringW m_path;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_ended;
    State m_state = State::Running;
    bool m_stop = false;
    sqlite3* m_db = nullptr;  // while the walk runs: interrupted by a stop
    T_Error m_reason;
    std::thread m_thread;
};

namespace {
bool Passed(const std::shared_ptr<T_PageWalk>& walk) { return !walk || walk->Now() == T_PageWalk::State::Passed; }
}  // namespace

void T_SqliteWorkSpace::SetPageWalkWait(std::function<void(const std::function<void()>& wait)> show) {
    std::lock_guard<std::mutex> l(g_walkSettingsMutex);
    g_walkWait = std::move(show);
}

void T_SqliteWorkSpace::SetPageWalkHook(std::function<void()> hook) {
    std::lock_guard<std::mutex> l(g_walkSettingsMutex);
    g_walkHook = std::move(hook);
}

bool T_SqliteWorkSpace::IsWritableNow() const { return Passed(m_walk); }

bool T_SqliteWorkSpace::AwaitWritable(T_Error& err) {
    if (!m_walk) return true;
    // A walk about to end is waited for without a dialog flashing up.
    if (m_walk->Wait(std::chrono::milliseconds(200)) == T_PageWalk::State::Running) {
        std::function<void(const std::function<void()>&)> show;
        {
            std::lock_guard<std::mutex> l(g_walkSettingsMutex);
            show = g_walkWait;
        }
        const std::shared_ptr<T_PageWalk> walk = m_walk;
        if (show) show([walk] { walk->Wait(); });
    }
    if (m_walk->Wait() == T_PageWalk::State::Passed) return true;
    m_walk->Reason(err);
    return false;
}

bool T_SqliteWorkSpace::ChangedInTransaction() {
    if (sqlite3_total_changes64(m_db) > m_changesAtBegin) return true;
    std::vector<T_Row> rows;
    T_Error err;
    // A table or index made or altered changes no row, but the file all the same.
    if (!Run("PRAGMA schema_version", {}, &rows, err) || rows.empty() || rows[0].empty()) return true;
    const int64_t* version = std::get_if<int64_t>(&rows[0][0]);
    return !version || *version != m_schemaAtBegin;
}

bool IWorkSpace::QueryRows(const std::string& sql, const std::vector<T_Value>& params,
                           const std::function<void(const IRowReader&)>& each, T_Error& err) {
    return QueryEach(sql, params, [&each](T_Row& row) { each(T_ValuesRow(row)); }, err);
}

std::unique_ptr<T_SqliteWorkSpace> T_SqliteWorkSpace::Open(const T_LStringW& path, T_Error& err, bool walkLater) {
    std::filesystem::path file(path.ToUtf8());
    std::error_code ec;
    const bool exists = std::filesystem::exists(file, ec);
    // A link to nowhere would make the database wherever it points.
    if (!exists && std::filesystem::is_symlink(std::filesystem::symlink_status(file, ec))) {
        err.AddTailErrKey(L"TST_MSG_DB_VERWEIS_INS_LEERE", path);
        return nullptr;
    }
    // A missing file leaves "not found" in ec: that is what makes it new, not an error.
    ec.clear();
    if (!exists && file.has_parent_path()) ALU_CreatePrivateFolders(file.parent_path(), ec);
    if (ec) {
        err.AddTailDetailError(T_LStringW::FromUtf8(ec.message()), path);
        return nullptr;
    }
    // A new database (and the log and index files SQLite gives its mode) is the user's alone.
    if (!exists) {
        int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            err.AddTailDetailError(T_LStringW::FromUtf8(std::strerror(errno)), path);
            return nullptr;
        }
        fchmod(fd, 0600);
        close(fd);
    }
    if (exists && !std::filesystem::is_regular_file(file, ec)) {
        err.AddTailErrKey(L"TST_MSG_FREMDE_DATENBANK", path);
        return nullptr;
    }
    // Only a missing file is created; an existing one we may not write is opened for reading.
    const bool readOnly = exists && access(file.c_str(), W_OK) != 0;
    T_FileId before{}, after{};
    std::shared_ptr<T_PageWalk> heldWalk;
    std::optional<T_Header> heldHeader;
    const bool known = exists && FileId(file, before) && HeldOpen(before, heldWalk, heldHeader);
    // Closed cleanly by us and unchanged since: same identity and nothing beside it to read in.
    // A file kept out of the record has its walk at every open.
    std::string closedAs = exists && !known ? TakeCleanClose(file) : std::string(), now;
    if (KeptOut(file)) closedAs.clear();
    const bool unchanged = !closedAs.empty() && NothingBeside(file) && Identity(file, now) && now == closedAs;
    // A new file is walked at once (there is nothing to walk); an existing one, with walkLater,
    // after the other checks in the background.
    const bool walk = !known && !unchanged;
    bool walked = false;
    sqlite3* db = OpenConnection(file, err, path, readOnly, !exists, true, walk && (!exists || !walkLater), &walked,
                                 known ? heldHeader : std::nullopt);
    if (!db) {
        if (!exists) std::filesystem::remove(file, ec);
        return nullptr;
    }
    if (readOnly) MakeLogFilesPrivate(file);
    auto ws = std::unique_ptr<T_SqliteWorkSpace>(new T_SqliteWorkSpace(db, path));
    ws->m_readOnly = readOnly;
    ws->m_walkedEveryPage = walk;
    if (known) ws->m_walk = heldWalk;
    else if (walk && !walked) ws->m_walk = std::make_shared<T_PageWalk>(file, path);
    // Replaced or changed while it was opened: the file now named is walked after all.
    const bool same = known ? FileId(file, after) && after == before
                            : !unchanged || (NothingBeside(file) && Identity(file, now) && now == closedAs);
    if (!same) {
        if (!ALU_CheckDatabase(ws->m_db, path, readOnly, err)) return nullptr;
        ws->m_walkedEveryPage = true;
        ws->m_walk.reset();
    }
    if (FileId(file, after)) {
        std::lock_guard<std::mutex> l(g_openFilesMutex);
        g_openFiles[ws.get()] = {after, ws->m_walk, ReadHeader(ws->m_db)};
    }
    ws->m_opened = true;
    return ws;
}

std::unique_ptr<T_SqliteWorkSpace> T_SqliteWorkSpace::OpenForReading(const T_LStringW& path, T_Error& err) {
    std::filesystem::path file(path.ToUtf8());
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        err.AddTailErrKey(L"TST_MSG_DB_FEHLT", path);
        return nullptr;
    }
    sqlite3* db = OpenConnection(file, err, path, true, false, true, false);
    if (!db) return nullptr;
    int version = -1;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        version = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    // An older file would need the upgrade, which a file opened for reading never gets.
    if (version != kPexumSchemaVersion) {
        sqlite3_close_v2(db);
        err.AddTailErrKey(L"TST_MSG_DB_ANDERE_VERSION", path);
        return nullptr;
    }
    auto ws = std::unique_ptr<T_SqliteWorkSpace>(new T_SqliteWorkSpace(db, path));
    ws->m_readOnly = true;
    return ws;
}

T_SqliteWorkSpace::T_SqliteWorkSpace(sqlite3* db, T_LStringW path) : m_db(db), m_path(std::move(path)) {}

T_SqliteWorkSpace::~T_SqliteWorkSpace() {
    const std::filesystem::path file(m_path.ToUtf8());
    bool last = false;
    {
        std::lock_guard<std::mutex> files(g_openFilesMutex);
        auto it = g_openFiles.find(this);
        // Recorded only while the file named is still the one this workspace opened.
        T_FileId now{};
        // A file whose walk has not passed is not recorded: the next open walks it.
        if (it != g_openFiles.end() && m_opened && !KeptOutLocked(file) && !m_readOnly && Passed(m_walk) && FileId(file, now) &&
            now == it->second.id) {
            last = true;
            for (const auto& [ws, held] : g_openFiles)
                if (ws != this && held.id == it->second.id) last = false;
        }
        if (it != g_openFiles.end()) g_openFiles.erase(it);
    }
    std::lock_guard<std::mutex> l(m_mutex);
    RollbackLocked();
    EndReadLocked();
    for (auto& [sql, st] : m_statements) sqlite3_finalize(st);
    m_statements.clear();
    // Everything into the file itself, so what is recorded is all there is to read; a reader of
    // another process is not waited for (then nothing is recorded).
    if (last) {
        std::lock_guard<std::mutex> files(g_openFilesMutex);
        last = !g_cleanCloseRecord.empty();
    }
    if (last) {
        sqlite3_busy_timeout(m_db, 0);
        last = sqlite3_exec(m_db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    sqlite3_close_v2(m_db);
    sqlite3_close_v2(m_keyDb);
    if (m_readOnly) MakeLogFilesPrivate(file);
    if (last) {
        std::lock_guard<std::mutex> files(g_openFilesMutex);
        RecordCleanClose(file);
    }
}

void ALU_KeepOutOfCleanCloseRecord(const std::filesystem::path& file) {
    std::lock_guard<std::mutex> l(g_openFilesMutex);
    g_keptOut.insert(RecordKey(file));
}

void T_SqliteWorkSpace::SetCleanCloseRecord(const std::filesystem::path& record) {
    std::lock_guard<std::mutex> l(g_openFilesMutex);
    g_cleanCloseRecord = record;
}

sqlite3_stmt* T_SqliteWorkSpace::Prepare(const std::string& sql, T_Error& err) {
    if (auto it = m_statements.find(sql); it != m_statements.end()) return it->second;
    sqlite3_stmt* st = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v3(m_db, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &st, &tail) != SQLITE_OK) {
        AddSqliteError(m_db, sql, err);
        return nullptr;
    }
    // A second statement would run unseen, so it is refused.
    const char* end = sql.c_str() + sql.size();
    if (!st || std::any_of(tail, end, [](char c) { return !std::isspace(static_cast<unsigned char>(c)) && c != ';'; })) {
        sqlite3_finalize(st);
        ALU_AddSqliteError(SQLITE_MISUSE, "exactly one SQL statement expected", sql, err);
        return nullptr;
    }
    m_statements.emplace(sql, st);
    return st;
}

bool T_SqliteWorkSpace::Run(const std::string& sql, const std::vector<T_Value>& params, std::vector<T_Row>* rows, T_Error& err) {
    if (!rows) return RunEach(sql, params, nullptr, err);
    const std::function<void(const IRowReader&)> keep = [rows](const IRowReader& r) {
        T_Row& row = rows->emplace_back();
        row.reserve(r.Columns());
        for (int c = 0; c < r.Columns(); ++c) row.push_back(r.Value(c));
    };
    return RunEach(sql, params, &keep, err);
}

bool T_SqliteWorkSpace::RunEach(const std::string& sql, const std::vector<T_Value>& params,
                                const std::function<void(const IRowReader&)>* each, T_Error& err) {
    if (m_statementHook) {
        if (int rc = m_statementHook(sql, -1)) {
            ALU_AddSqliteError(rc, nullptr, sql, err);
            return false;
        }
    }
    // The callers' statements end at a Cancel of the thread's worker; the workspace's own
    // (begin, commit, rollback, the keys kept) always run.
    const bool stoppable = m_stoppable && T_StatementStop::Active();
    if (stoppable && T_StatementStop::Stopped()) {
        ALU_AddSqliteError(SQLITE_INTERRUPT, "stopped", sql, err);
        return false;
    }
    sqlite3_stmt* st = Prepare(sql, err);
    if (!st) return false;
    if (sqlite3_bind_parameter_count(st) != static_cast<int>(params.size())) {
        ALU_AddSqliteError(SQLITE_MISUSE, "wrong number of statement parameters", sql, err);
        return false;
    }
    int rc = SQLITE_OK;
    for (size_t i = 0; i < params.size() && rc == SQLITE_OK; ++i) rc = Bind(st, static_cast<int>(i + 1), params[i], m_text);
    if (rc == SQLITE_OK) {
        if (stoppable) sqlite3_progress_handler(m_db, kStepsPerStopQuestion, AskStop, nullptr);
        T_StatementRow row(st);
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            row.Next();
            if (each) (*each)(row);
        }
        if (stoppable) sqlite3_progress_handler(m_db, 0, nullptr, nullptr);
    }
    if (rc != SQLITE_DONE) AddSqliteError(m_db, sql, err);
    if (m_statementHook) m_statementHook(sql, rc);
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    return rc == SQLITE_DONE;
}

bool T_SqliteWorkSpace::Begin(T_LockList&, T_Error& err) {
    // A file still being walked is waited for before the transaction opens: the wait's dialog
    // runs the window's events, which must not find a write open (a read of this connection
    // would see rows not committed, a gesture's own transaction could not begin). A walk that
    // found damage refuses the commit of a change, with its reason.
    if (!Passed(m_walk)) {
        T_Error atCommit;
        AwaitWritable(atCommit);
    }
    std::lock_guard<std::mutex> l(m_mutex);
    if (m_inTransaction) {
        err.AddTailErrKey(L"TDI32_TRANSACTION_OPEN");
        return false;
    }
    // A transaction reads the newest state, not the one reads held together.
    EndReadLocked();
    // The pool is filled only in a file that may be written; until then a transaction reserves
    // inside itself, written with its commit.
    if (Passed(m_walk)) FillKeyPool();
    // The write lock is taken now: a deferred transaction could find it taken at its first write,
    // where waiting cannot help.
    if (!Run("BEGIN IMMEDIATE", {}, nullptr, err)) return false;
    m_inTransaction = true;
    m_drawnInTransaction = 0;
    m_changesAtBegin = sqlite3_total_changes64(m_db);
    m_schemaAtBegin = 0;
    if (!Passed(m_walk)) {
        std::vector<T_Row> rows;
        T_Error ignored;
        if (Run("PRAGMA schema_version", {}, &rows, ignored) && !rows.empty() && !rows[0].empty())
            if (const int64_t* v = std::get_if<int64_t>(&rows[0][0])) m_schemaAtBegin = *v;
    }
    return true;
}

bool T_SqliteWorkSpace::Commit(T_Error& err) {
    if (!Passed(m_walk)) {
        // What the transaction changed is committed only into a file whose walk has passed; the
        // wait holds the transaction, not the lock, so the user interface still reads.
        bool changed = false;
        {
            std::lock_guard<std::mutex> l(m_mutex);
            changed = m_inTransaction && ChangedInTransaction();
        }
        T_Error reason;
        if (changed && !AwaitWritable(reason)) {
            std::lock_guard<std::mutex> l(m_mutex);
            RollbackLocked();
            err.Append(reason);
            return false;
        }
    }
    std::lock_guard<std::mutex> l(m_mutex);
    if (!m_inTransaction) {
        err.AddTailErrKey(L"TDI32_NO_TRANSACTION");
        return false;
    }
    T_Error reason;
    if (Run("COMMIT", {}, nullptr, reason)) {
        if (sqlite3_total_changes64(m_db) > m_changesAtBegin) ++m_committedWrites;
        m_inTransaction = false;
        m_reservedEnd = 0;
        return true;
    }
    err.AddTailErrKey(L"TDI32_COMMIT_ERROR");
    err.Append(reason);
    RollbackLocked();
    return false;
}

void T_SqliteWorkSpace::Rollback() {
    std::lock_guard<std::mutex> l(m_mutex);
    RollbackLocked();
}

bool T_SqliteWorkSpace::KeepReservedKeys(T_Error& err) {
    return Run(kCreateSequence, {}, nullptr, err) && Run(kKeep, {m_reservedEnd}, nullptr, err);
}

void T_SqliteWorkSpace::RollbackLocked() {
    if (!m_inTransaction) return;
    m_inTransaction = false;
    // Rows read inside the transaction are gone again: readers keeping them must see a new version.
    if (sqlite3_total_changes64(m_db) > m_changesAtBegin) ++m_rolledBackWrites;
    // Failures here go to the active error log: the caller has nothing left to decide.
    T_Error err;
    err.MitSammelModus(false);
    bool open = !sqlite3_get_autocommit(m_db);
    if (m_reservedEnd == 0) {
        if (open) Run("ROLLBACK", {}, nullptr, err);
        return;
    }
    // The transaction outran the key pool and reserved keys of its own: they are written again
    // at once after the rollback (once the file may be written; never into a damaged one).
    if (open) Run("ROLLBACK", {}, nullptr, err);
    if (m_walk && m_walk->Wait() != T_PageWalk::State::Passed) {
        m_reservedEnd = 0;
        return;
    }
    if (Run("BEGIN IMMEDIATE", {}, nullptr, err)) {
        if (!KeepReservedKeys(err) || !Run("COMMIT", {}, nullptr, err)) Run("ROLLBACK", {}, nullptr, err);
    }
    m_reservedEnd = 0;
}

bool T_SqliteWorkSpace::StepOwn(const char* sql) {
    T_Error ignored;
    sqlite3_stmt* st = Prepare(sql, ignored);
    if (!st) return false;
    const int rc = sqlite3_step(st);
    sqlite3_reset(st);
    return rc == SQLITE_DONE;
}

void T_SqliteWorkSpace::BeginReading() {
    std::lock_guard<std::mutex> l(m_mutex);
    // One read transaction for the scope: SQLite takes the file's read lock once, not once a
    // statement, and every read sees the same state.
    if (m_readers++ == 0 && !m_inTransaction && sqlite3_get_autocommit(m_db)) m_readOpen = StepOwn("BEGIN");
}

void T_SqliteWorkSpace::EndReading() {
    std::lock_guard<std::mutex> l(m_mutex);
    if (m_readers > 0 && --m_readers == 0) EndReadLocked();
}

void T_SqliteWorkSpace::EndReadLocked() {
    if (!m_readOpen) return;
    m_readOpen = false;
    // Nothing was written in it: its end only lets go of the read lock.
    if (!sqlite3_get_autocommit(m_db) && !StepOwn("COMMIT")) StepOwn("ROLLBACK");
}

bool T_SqliteWorkSpace::IsInTransaction() const {
    std::lock_guard<std::mutex> l(m_mutex);
    return m_inTransaction;
}

bool T_SqliteWorkSpace::Execute(const std::string& sql, const std::vector<T_Value>& params, T_Error& err) {
    if (!Passed(m_walk)) {
        // A write of its own (outside a transaction) waits for the walk; the transaction's commit does.
        bool writes = false;
        {
            std::lock_guard<std::mutex> l(m_mutex);
            T_Error ignored;
            sqlite3_stmt* st = m_inTransaction ? nullptr : Prepare(sql, ignored);
            writes = st && !sqlite3_stmt_readonly(st);
        }
        if (writes && !AwaitWritable(err)) return false;
    }
    std::lock_guard<std::mutex> l(m_mutex);
    // A write outside a transaction is committed at once, not held in the readers' transaction.
    if (!m_inTransaction) EndReadLocked();
    // A statement interrupted inside the transaction ended it: what follows until its owner
    // rolls back would be committed row by row.
    if (m_inTransaction && sqlite3_get_autocommit(m_db)) {
        ALU_AddSqliteError(SQLITE_ABORT, "the transaction was ended", sql, err);
        return false;
    }
    int64_t before = sqlite3_total_changes64(m_db);
    T_Stoppable stoppable(m_stoppable);
    if (!Run(sql, params, nullptr, err)) return false;
    m_changes = sqlite3_changes64(m_db);
    if (!m_inTransaction && sqlite3_total_changes64(m_db) > before) ++m_committedWrites;
    return true;
}

bool T_SqliteWorkSpace::Query(const std::string& sql, const std::vector<T_Value>& params, std::vector<T_Row>& rows, T_Error& err) {
    std::lock_guard<std::mutex> l(m_mutex);
    rows.clear();
    T_Stoppable stoppable(m_stoppable);
    return Run(sql, params, &rows, err);
}

bool T_SqliteWorkSpace::QueryEach(const std::string& sql, const std::vector<T_Value>& params,
                                  const std::function<void(T_Row&)>& each, T_Error& err) {
    std::lock_guard<std::mutex> l(m_mutex);
    T_Row row;
    const std::function<void(const IRowReader&)> values = [&](const IRowReader& r) {
        row.clear();
        row.reserve(r.Columns());
        for (int c = 0; c < r.Columns(); ++c) row.push_back(r.Value(c));
        each(row);
    };
    T_Stoppable stoppable(m_stoppable);
    return RunEach(sql, params, &values, err);
}

bool T_SqliteWorkSpace::QueryRows(const std::string& sql, const std::vector<T_Value>& params,
                                  const std::function<void(const IRowReader&)>& each, T_Error& err) {
    std::lock_guard<std::mutex> l(m_mutex);
    T_Stoppable stoppable(m_stoppable);
    return RunEach(sql, params, &each, err);
}

int64_t T_SqliteWorkSpace::GetCommittedWrites() const {
    std::lock_guard<std::mutex> l(m_mutex);
    return m_committedWrites;
}

namespace {
std::atomic<T_SqliteWorkSpace::T_OthersCommits> g_othersCommits{nullptr};
}

void T_SqliteWorkSpace::SetOthersCommits(T_OthersCommits counter) { g_othersCommits.store(counter); }

int64_t T_SqliteWorkSpace::OwnDataVersion() {
    std::lock_guard<std::mutex> l(m_mutex);
    std::vector<T_Row> rows;
    T_Error err;
    if (!Run("PRAGMA data_version", {}, &rows, err) || rows.empty() || rows[0].empty()) return -1;
    const int64_t* v = std::get_if<int64_t>(&rows[0][0]);
    return v ? *v : -1;
}

int64_t T_SqliteWorkSpace::GetDataVersion() {
    // Asked before this connection's lock is taken: the counter's connection has a lock of its own.
    // Each count only grows, but the two bases differ: a switch between them (the session's
    // connection still opening, then there) moves the version past every value it had.
    auto counted = [this](int basis, int64_t others) {
        if (basis != m_versionBasis) {
            if (m_versionBasis >= 0) ++m_versionSwitches;
            m_versionBasis = basis;
        }
        return (m_versionSwitches << 56) + others + sqlite3_total_changes64(m_db) + m_rolledBackWrites;
    };
    if (T_OthersCommits counter = g_othersCommits.load()) {
        const int64_t others = counter(m_path);
        std::lock_guard<std::mutex> l(m_mutex);
        if (others >= 0) return counted(1, others);
    }
    std::lock_guard<std::mutex> l(m_mutex);
    // All three only grow: the rows this connection wrote, its rollbacks of written rows, and the
    // commits of other connections.
    std::vector<T_Row> rows;
    T_Error err;
    if (!Run("PRAGMA data_version", {}, &rows, err) || rows.empty() || rows[0].empty()) return -1;
    const int64_t* others = std::get_if<int64_t>(&rows[0][0]);
    return others ? counted(0, *others) : -1;
}

std::optional<bool> T_SqliteWorkSpace::HasColumn(const std::string& table, const std::string& column) {
    // SQLite answers the rowid's other names for every table: those are asked the long way.
    for (const char* rowid : {"rowid", "oid", "_rowid_"})
        if (sqlite3_stricmp(column.c_str(), rowid) == 0) return std::nullopt;
    std::lock_guard<std::mutex> l(m_mutex);
    const int rc = sqlite3_table_column_metadata(m_db, "main", table.c_str(), column.c_str(), nullptr, nullptr, nullptr,
                                                 nullptr, nullptr);
    if (rc == SQLITE_OK) return true;
    // An error other than "no such table or column" says nothing about the file.
    if (rc != SQLITE_ERROR) return std::nullopt;
    return false;
}

int64_t T_SqliteWorkSpace::Changes() const {
    std::lock_guard<std::mutex> l(m_mutex);
    return m_changes;
}

void T_SqliteWorkSpace::SetStatementHook(std::function<int(const std::string& sql, int result)> hook) {
    std::lock_guard<std::mutex> l(m_mutex);
    m_statementHook = std::move(hook);
}

T_LStringW T_SqliteWorkSpace::GetPath() const { return m_path; }

bool T_SqliteWorkSpace::ReserveOnKeyConnection(int64_t count, int64_t& first, T_Error& err) {
    if (!m_keyDb) {
        m_keyDb = OpenConnection(std::filesystem::path(m_path.ToUtf8()), err, m_path, m_readOnly);
        if (!m_keyDb) return false;
    }
    if (sqlite3_exec(m_keyDb, kCreateSequence.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        AddSqliteError(m_keyDb, kCreateSequence, err);
        return false;
    }
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(m_keyDb, kReserve.c_str(), -1, &st, nullptr) != SQLITE_OK) {
        AddSqliteError(m_keyDb, kReserve, err);
        return false;
    }
    sqlite3_bind_int64(st, 1, count);
    int rc = sqlite3_step(st);
    const bool got = rc == SQLITE_ROW && sqlite3_column_type(st, 0) == SQLITE_INTEGER;
    if (got) first = sqlite3_column_int64(st, 0);
    if (rc == SQLITE_ROW) rc = sqlite3_step(st);
    if (rc != SQLITE_DONE) AddSqliteError(m_keyDb, kReserve, err);
    else if (!got) err.AddTailErrKey(L"TDI32_SCHLUESSEL_ERSCHOEPFT");
    sqlite3_finalize(st);
    return rc == SQLITE_DONE && got;
}

void T_SqliteWorkSpace::FillKeyPool() {
    if (m_poolEnd - m_poolNext >= m_poolBlock) return;
    int64_t first = 0;
    // Without a pool a transaction reserves inside itself (below): nothing is lost, so the reason
    // is not shown.
    // Nor does it wait for another program's lock: the transaction's own begin does that once.
    T_Error err;
    if (!m_keyDb) m_keyDb = OpenConnection(std::filesystem::path(m_path.ToUtf8()), err, m_path, m_readOnly);
    if (!m_keyDb) return;
    sqlite3_busy_timeout(m_keyDb, 0);
    const bool reserved = ReserveOnKeyConnection(m_poolBlock, first, err);
    sqlite3_busy_timeout(m_keyDb, kBusyTimeoutMs);
    if (reserved) {
        m_poolNext = first;
        m_poolEnd = first + m_poolBlock;
    }
}

bool T_SqliteWorkSpace::ReserveKeys(int64_t count, int64_t& first, T_Error& err) {
    if (!Passed(m_walk) && !IsInTransaction() && !AwaitWritable(err)) return false;
    std::lock_guard<std::mutex> l(m_mutex);
    if (count < 1 || count > (int64_t(1) << 32)) {
        err.AddTailDetailError(L"Key reservation needs a positive count up to 2^32", T_LStringW::Number(count));
        return false;
    }
    if (m_poolEnd - m_poolNext >= count) {
        first = m_poolNext;
        m_poolNext += count;
        if (m_inTransaction) m_drawnInTransaction += count;
        return true;
    }
    if (!m_inTransaction) return ReserveOnKeyConnection(count, first, err);
    // The pool is dry and this connection holds the write lock: reserve inside the transaction,
    // and give the next transactions a pool large enough for this one.
    m_drawnInTransaction += count;
    m_poolBlock = std::min<int64_t>(std::max(m_poolBlock, m_drawnInTransaction) * 2, int64_t(1) << 24);
    std::vector<T_Row> rows;
    if (!Run(kCreateSequence, {}, nullptr, err) || !Run(kReserve, {count}, &rows, err)) return false;
    const int64_t* got = rows.empty() || rows[0].empty() ? nullptr : std::get_if<int64_t>(&rows[0][0]);
    if (!got) {
        err.AddTailErrKey(L"TDI32_SCHLUESSEL_ERSCHOEPFT");
        return false;
    }
    first = *got;
    m_reservedEnd = std::max(m_reservedEnd, first + count);
    return true;
}
