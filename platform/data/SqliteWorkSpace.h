#pragma once
#include "platform/data/WorkSpace.h"
#include <filesystem>
#include <memory>
#include <mutex>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;
class T_PageWalk;

// The workspace over one SQLite file. Worker threads share it with the user-interface thread;
// every call holds the workspace's lock (the only one: SQLite's own is off). WAL journal and a
// busy timeout let several processes work on one file; a transaction takes the write lock when
// it begins. Keys are reserved on a second connection of the workspace's own, before a
// transaction takes the write lock, so a rollback cannot give them back.
class T_SqliteWorkSpace : public IWorkSpace {
public:
    // Creates the file and its folders when missing. An existing file must be one of ours
    // (ALU_CheckDatabase); one that cannot be written is opened read-only.
    // walkLater: the walk over every page, where the file needs it, runs in the background
    // after the other checks (see AwaitWritable) instead of before the open returns.
    static std::unique_ptr<T_SqliteWorkSpace> Open(const T_LStringW& path, T_Error& err, bool walkLater = false);
    // Another tenant's file, for reading only: never created, stamped or upgraded. Refused with
    // a message naming the file when it is missing, not one of ours, or of another schema
    // version than this program's.
    static std::unique_ptr<T_SqliteWorkSpace> OpenForReading(const T_LStringW& path, T_Error& err);
    // The file (in the user's private folder) where a writable workspace closed cleanly records
    // its file's identity, so the next open of that unchanged file may leave out the walk over
    // every page; empty (the default): nothing is recorded and every file is walked.
    static void SetCleanCloseRecord(const std::filesystem::path& record);
    // Whether opening walked every page of the file (false: a further workspace on a file this
    // process holds open, or a file recorded at a clean close and unchanged since).
    bool WalkedEveryPage() const { return m_walkedEveryPage; }
    // Opened with walkLater, a file that needs the walk over every page is walked on a thread and
    // connection of its own after the other checks, while the workspace is already read. Until the walk has passed,
    // nothing is written: a commit of changed rows, a write outside a transaction and a key
    // reservation wait for it, and after a failed walk they are refused with its reason.
    bool AwaitWritable(T_Error& err) override;
    // Whether writing may go on now without waiting (no walk, or it passed).
    bool IsWritableNow() const;
    // How a wait is shown (the host shows a progress dialog while wait() blocks); default: none.
    static void SetPageWalkWait(std::function<void(const std::function<void()>& wait)> show);
    // Told on the walk's thread before it walks (tests make the walk slow with it).
    static void SetPageWalkHook(std::function<void()> hook);
    bool IsReadOnly() const override { return m_readOnly; }
    ~T_SqliteWorkSpace() override;
    T_SqliteWorkSpace(const T_SqliteWorkSpace&) = delete;
    T_SqliteWorkSpace& operator=(const T_SqliteWorkSpace&) = delete;

    bool Begin(T_LockList& locks, T_Error& err) override;
    bool Commit(T_Error& err) override;
    void Rollback() override;
    bool IsInTransaction() const override;
    bool Execute(const std::string& sql, const std::vector<T_Value>& params, T_Error& err) override;
    bool Query(const std::string& sql, const std::vector<T_Value>& params, std::vector<T_Row>& rows,
               T_Error& err) override;
    bool QueryEach(const std::string& sql, const std::vector<T_Value>& params,
                   const std::function<void(T_Row&)>& each, T_Error& err) override;
    bool QueryRows(const std::string& sql, const std::vector<T_Value>& params,
                   const std::function<void(const IRowReader&)>& each, T_Error& err) override;
    int64_t Changes() const override;
    int64_t GetDataVersion() override;
    // Commits of other connections to the file at path as a connection of this program counts
    // them that writes nothing but its own bookkeeping (the session rows, which no page shows):
    // its writes then count as none. -1 where it has no connection to that file. Set once.
    using T_OthersCommits = int64_t (*)(const T_LStringW& path);
    static void SetOthersCommits(T_OthersCommits counter);
    // The data version of this connection alone: it changes with every commit of another.
    int64_t OwnDataVersion();
    std::optional<bool> HasColumn(const std::string& table, const std::string& column) override;
    int64_t GetCommittedWrites() const override;
    T_LStringW GetPath() const override;
    bool ReserveKeys(int64_t count, int64_t& first, T_Error& err) override;
    void BeginReading() override;
    void EndReading() override;

    // For the data layer's own use (backup and the like); take Lock() around it.
    sqlite3* Handle() { return m_db; }
    std::unique_lock<std::mutex> Lock() const { return std::unique_lock<std::mutex>(m_mutex); }
    // Told of every statement (under the lock) before it runs, with result -1, and after it ran,
    // with its SQLite result code. A non-zero answer before it runs makes the statement fail with
    // that code instead. The tests' fault injection uses it.
    void SetStatementHook(std::function<int(const std::string& sql, int result)> hook);

private:
    T_SqliteWorkSpace(sqlite3* db, T_LStringW path);
    sqlite3_stmt* Prepare(const std::string& sql, T_Error& err);
    bool Run(const std::string& sql, const std::vector<T_Value>& params, std::vector<T_Row>* rows, T_Error& err);
    // Binds, steps and hands each row to each (null: the rows are stepped over).
    bool RunEach(const std::string& sql, const std::vector<T_Value>& params,
                 const std::function<void(const IRowReader&)>* each, T_Error& err);
    bool KeepReservedKeys(T_Error& err);
    void RollbackLocked();
    // Ends the read transaction of BeginReading, if one is open.
    void EndReadLocked();
    // Steps a statement of the workspace's own (BEGIN, COMMIT) past the statement hook.
    bool StepOwn(const char* sql);
    // Reserves on the key connection, which needs the write lock for a moment.
    bool ReserveOnKeyConnection(int64_t count, int64_t& first, T_Error& err);
    // Before a transaction: enough keys in the pool for what the last ones used.
    void FillKeyPool();

    mutable std::mutex m_mutex;
    sqlite3* m_db;
    T_LStringW m_path;
    bool m_inTransaction = false;
    int m_readers = 0;        // open BeginReading scopes
    bool m_readOpen = false;  // the read transaction they share
    bool m_readOnly = false;
    bool m_walkedEveryPage = true;
    bool m_opened = false;  // checked and set up: its close may be recorded
    int64_t m_changes = 0;
    int64_t m_reservedEnd = 0;  // end of the keys reserved inside the open transaction
    sqlite3* m_keyDb = nullptr;  // opened on the first reservation
    int64_t m_poolNext = 0, m_poolEnd = 0;  // reserved and committed, not handed out yet
    int64_t m_poolBlock = 4096;  // grows when a transaction runs the pool dry
    int64_t m_drawnInTransaction = 0;
    std::string m_text;  // the UTF-8 of a text being bound
    int64_t m_changesAtBegin = 0, m_committedWrites = 0;  // what the status bar reports
    int64_t m_rolledBackWrites = 0;  // transactions with changed rows that were rolled back
    // What the data version counted by last (the session's counter or this connection) and how
    // often that changed: two counts are never compared as one.
    int m_versionBasis = -1;
    int64_t m_versionSwitches = 0;
    std::unordered_map<std::string, sqlite3_stmt*> m_statements;
    std::function<int(const std::string&, int)> m_statementHook;
    // Set while a caller's statement runs (under the lock): a Cancel of the thread's worker
    // (T_StatementStop) ends it.
    bool m_stoppable = false;
    struct T_Stoppable {
        bool& on;
        explicit T_Stoppable(bool& flag) : on(flag) { on = true; }
        ~T_Stoppable() { on = false; }
    };
    std::shared_ptr<T_PageWalk> m_walk;  // shared by the workspaces of one file in this process
    // Whether the open transaction changed anything the walk must pass before it is committed.
    bool ChangedInTransaction();
    int64_t m_schemaAtBegin = 0;
};
