#include "TestDb.h"
#include "platform/widgets/Modal.h"
#include <sqlite3.h>
#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <set>
#include <thread>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
T_Velmar_Muster Named(const char* name) {
    T_Velmar_Muster m;
    m.SetName(W(name));
    return m;
}

// The database's own reason travels as the value of a keyed entry; the statement is only logged.
bool HasDetail(const T_Error& err, const char* part) {
    for (const auto& e : err.GetEntries())
        if (e.kind == T_Error::Kind::Key && e.value.ToUtf8().find(part) != std::string::npos) return true;
    return false;
}
}

TEST(SqliteWorkSpace, OpenCreatesTheFoldersAndAWalDatabase) {
    T_TempDir dir;
    const T_LStringW path = dir.File("neu/mandant/tenant.db");
    auto ws = OpenWorkSpace(path);
    ASSERT_TRUE(ws);
    EXPECT_TRUE(std::filesystem::exists(path.ToUtf8()));
    EXPECT_EQ(ws->GetPath(), path);
    T_Error err;
    std::vector<T_Row> rows;
    ASSERT_TRUE(ws->Query("PRAGMA journal_mode", {}, rows, err)) << Describe(err);
    EXPECT_EQ(rows, (std::vector<T_Row>{{W("wal")}}));
    ASSERT_TRUE(ws->Query("PRAGMA foreign_keys", {}, rows, err)) << Describe(err);
    EXPECT_EQ(rows, (std::vector<T_Row>{{int64_t(0)}}));
}

TEST(SqliteWorkSpace, OpenCreatesAFileNamedWithoutAFolderInTheWorkingDirectory) {
    T_TempDir dir;
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    T_Error err;
    auto ws = T_SqliteWorkSpace::Open(W("tenant.db"), err);
    const bool made = std::filesystem::exists(dir.Path() / "tenant.db");
    ws.reset();
    std::filesystem::current_path(before);
    EXPECT_TRUE(made) << Describe(err);
    EXPECT_TRUE(err.IsEmpty()) << Describe(err);
}

namespace {
// The clean-close record in a folder of the test's own, given back at the end.
struct T_CleanCloseRecord {
    explicit T_CleanCloseRecord(std::filesystem::path p) : path(std::move(p)) { T_SqliteWorkSpace::SetCleanCloseRecord(path); }
    ~T_CleanCloseRecord() { T_SqliteWorkSpace::SetCleanCloseRecord({}); }
    std::filesystem::path path;
};

// A catalogue of a few pages, closed cleanly.
void WriteRows(const std::filesystem::path& file) {
    auto ws = OpenWorkSpace(T_LStringW::FromUtf8(file.string()));
    ASSERT_TRUE(ws);
    T_Error err;
    ASSERT_TRUE(ws->Execute("CREATE TABLE ZEILEN (ID INTEGER PRIMARY KEY, TEXT TEXT)", {}, err)) << Describe(err);
    T_LockList locks;
    ASSERT_TRUE(ws->Begin(locks, err)) << Describe(err);
    for (int i = 0; i < 400; ++i)
        ASSERT_TRUE(ws->Execute("INSERT INTO ZEILEN (TEXT) VALUES (?1)", {W(std::string(200, 'x'))}, err)) << Describe(err);
    ASSERT_TRUE(ws->Commit(err)) << Describe(err);
}

// Bytes of a few pages overwritten in place; the size stays.
void Damage(const std::filesystem::path& file) {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(4096 * 2);
    for (int i = 0; i < 4096 * 3; ++i) f.put(static_cast<char>(i * 7));
}

void SetModified(const std::filesystem::path& file, const timespec& when) {
    timespec times[2] = {{0, UTIME_OMIT}, when};
    utimensat(AT_FDCWD, file.c_str(), times, 0);
}

timespec Modified(const std::filesystem::path& file) {
    struct stat st {};
    stat(file.c_str(), &st);
    return st.st_mtim;
}
}  // namespace

// A further workspace on a file this process holds open is not walked page by page again; a
// file put in its place meanwhile is a new file and is checked whole.
TEST(SqliteWorkSpace, AFileReplacedUnderAnOpenWorkSpaceIsCheckedWhole) {
    T_TempDir dir;
    const std::filesystem::path a = dir.Path() / "a.db", kaputt = dir.Path() / "kaputt.db";
    WriteRows(a);
    WriteRows(kaputt);
    Damage(kaputt);
    auto held = OpenWorkSpace(T_LStringW::FromUtf8(a.string()));
    ASSERT_TRUE(held);
    T_Error err;
    EXPECT_TRUE(T_SqliteWorkSpace::Open(T_LStringW::FromUtf8(a.string()), err)) << Describe(err);
    std::filesystem::rename(kaputt, a);
    EXPECT_FALSE(T_SqliteWorkSpace::Open(T_LStringW::FromUtf8(a.string()), err));
    EXPECT_NE(Describe(err).find("TDI32_DB_BESCHAEDIGT"), std::string::npos) << Describe(err);
}


// A further workspace on a held file skips the checks only while the file's schema is the one
// the holder checked: a trigger put in meanwhile is found and the file refused.
TEST(SqliteWorkSpace, AFurtherWorkspaceFindsASchemaChangedSinceTheHolderChecked) {
    T_TempDir dir;
    const std::filesystem::path a = dir.Path() / "a.db";
    WriteRows(a);
    auto held = OpenWorkSpace(T_LStringW::FromUtf8(a.string()));
    ASSERT_TRUE(held);
    T_Error err;
    EXPECT_TRUE(T_SqliteWorkSpace::Open(T_LStringW::FromUtf8(a.string()), err)) << Describe(err);
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(a.c_str(), &raw), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(raw, "CREATE TRIGGER t AFTER INSERT ON ZEILEN BEGIN DELETE FROM ZEILEN; END", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(raw);
    T_Error refused;
    EXPECT_FALSE(T_SqliteWorkSpace::Open(T_LStringW::FromUtf8(a.string()), refused));
    EXPECT_NE(Describe(refused).find("TST_MSG_DB_UNSICHER"), std::string::npos) << Describe(refused);
}

// A file this program closed cleanly and that is unchanged since is not walked page by page
// when it is opened again; any change after the close, or a record that cannot be believed,
// means the whole check (a damaged file is refused).
TEST(SqliteWorkSpace, OnlyAFileClosedCleanlyAndUnchangedSinceSkipsThePageWalk) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path& file, const std::filesystem::path& record)> change;
        bool walked, refused;
    };
    const Case cases[] = {
        {"unchanged", {}, false, false},
        {"modification time changed",
         [](const auto& file, const auto&) {
             timespec t = Modified(file);
             t.tv_sec += 10;
             SetModified(file, t);
         },
         true, false},
        {"bytes changed in place", [](const auto& file, const auto&) { Damage(file); }, true, true},
        {"bytes changed, modification time set back",
         [](const auto& file, const auto&) {
             timespec t = Modified(file);
             Damage(file);
             SetModified(file, t);
         },
         true, true},
        {"replaced by another file",
         [](const auto& file, const auto&) {
             const std::filesystem::path other = file.parent_path() / "anderer.db";
             WriteRows(other);
             Damage(other);
             std::filesystem::rename(other, file);
         },
         true, true},
        {"record others may read", [](const auto&, const auto& record) { chmod(record.c_str(), 0644); }, true, false},
        {"record of another file's identity",
         [](const auto& file, const auto& record) {
             std::ofstream(record) << "1 2 3 4.5 6.7\t" << file.string() << "\n";
         },
         true, false},
        {"record missing", [](const auto&, const auto& record) { std::filesystem::remove(record); }, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        T_TempDir dir;
        T_CleanCloseRecord record(dir.Path() / "closed-files");
        const std::filesystem::path file = dir.Path() / "katalog.db";
        WriteRows(file);
        ASSERT_TRUE(std::filesystem::exists(record.path));
        EXPECT_EQ(std::filesystem::status(record.path).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        if (c.change) c.change(file, record.path);
        T_Error err;
        auto ws = T_SqliteWorkSpace::Open(T_LStringW::FromUtf8(file.string()), err);
        if (c.refused) {
            EXPECT_FALSE(ws);
            EXPECT_NE(Describe(err).find("TDI32_DB_BESCHAEDIGT"), std::string::npos) << Describe(err);
            continue;
        }
        ASSERT_TRUE(ws) << Describe(err);
        EXPECT_EQ(ws->WalkedEveryPage(), c.walked);
        std::vector<T_Row> rows;
        ASSERT_TRUE(ws->Query("SELECT count(*) FROM ZEILEN", {}, rows, err)) << Describe(err);
        EXPECT_EQ(rows, (std::vector<T_Row>{{int64_t(400)}}));
        // Closed cleanly again: the next open is a second start once more.
        ws.reset();
        ws = T_SqliteWorkSpace::Open(T_LStringW::FromUtf8(file.string()), err);
        ASSERT_TRUE(ws) << Describe(err);
        EXPECT_FALSE(ws->WalkedEveryPage());
    }
}

namespace {
std::string Bytes(const std::filesystem::path& file) {
    std::ifstream f(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}
}  // namespace

// Opened with the walk left to the background, a file is read at once; a write asked for while
// the walk runs waits for it (shown as a wait) and goes in once it passed; a walk that finds
// damage refuses every write with the reason a whole check gives, the file keeps every byte,
// and its close is not recorded, so that the next open checks it whole again.
TEST(SqliteWorkSpace, AFileWalkedInTheBackgroundIsWrittenOnlyOnceItsWalkPassed) {
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "damaged" : "intact");
        T_TempDir dir;
        T_CleanCloseRecord record(dir.Path() / "closed-files");
        const std::filesystem::path file = dir.Path() / "katalog.db";
        WriteRows(file);
        std::filesystem::remove(record.path);  // as after a crash
        if (damaged) {
            // A page of rows near the end, which no check before the walk reads.
            std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
            f.seekp(static_cast<std::streamoff>(std::filesystem::file_size(file) / 4096 - 3) * 4096);
            for (int i = 0; i < 4096; ++i) f.put(static_cast<char>(i * 7));
        }
        const std::string before = Bytes(file);
        std::atomic<bool> release{false}, walking{false};
        int waits = 0;
        // The wait runs the window's events: no write transaction may be open across them.
        T_SqliteWorkSpace* waiting = nullptr;
        bool openAcrossTheWait = false;
        T_SqliteWorkSpace::SetPageWalkHook([&] {
            walking = true;
            for (int i = 0; i < 3000 && !release; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        });
        T_SqliteWorkSpace::SetPageWalkWait([&](const std::function<void()>& wait) {
            ++waits;
            openAcrossTheWait = openAcrossTheWait || (waiting && waiting->IsInTransaction());
            release = true;
            wait();
        });
        T_Error err;
        auto ws = T_SqliteWorkSpace::Open(T_LStringW::FromUtf8(file.string()), err, true);
        ASSERT_TRUE(ws) << Describe(err);
        waiting = ws.get();
        EXPECT_TRUE(ws->WalkedEveryPage());
        EXPECT_FALSE(ws->IsWritableNow()) << "the open does not wait for the walk";
        std::vector<T_Row> rows;
        ASSERT_TRUE(ws->Query("SELECT name FROM sqlite_schema WHERE name = 'ZEILEN'", {}, rows, err)) << Describe(err);
        EXPECT_EQ(rows.size(), 1u);
        // The commit runs only after the walk: the statement hook sees it pass first.
        bool committedAfterTheWalk = false;
        ws->SetStatementHook([&](const std::string& sql, int result) {
            if (sql == "COMMIT" && result < 0) committedAfterTheWalk = ws->IsWritableNow();
            return 0;
        });
        T_LockList locks;
        ASSERT_TRUE(ws->Begin(locks, err)) << Describe(err);
        ASSERT_TRUE(ws->Execute("INSERT INTO ZEILEN (TEXT) VALUES ('BEISPIELPROFIL')", {}, err)) << Describe(err);
        const bool committed = ws->Commit(err);
        EXPECT_EQ(waits, 1) << "the write waited for the walk";
        EXPECT_FALSE(openAcrossTheWait) << "the wait held the write transaction open across the window's events";
        ws->SetStatementHook({});
        if (!damaged) {
            EXPECT_TRUE(committed) << Describe(err);
            EXPECT_TRUE(committedAfterTheWalk);
            ASSERT_TRUE(ws->Query("SELECT count(*) FROM ZEILEN", {}, rows, err)) << Describe(err);
            EXPECT_EQ(rows, (std::vector<T_Row>{{int64_t(401)}}));
        } else {
            EXPECT_FALSE(committed);
            EXPECT_FALSE(ws->IsInTransaction());
            EXPECT_NE(Describe(err).find("TDI32_DB_BESCHAEDIGT"), std::string::npos) << Describe(err);
            T_Error again;
            EXPECT_FALSE(ws->Execute("INSERT INTO ZEILEN (TEXT) VALUES ('ZWEITES')", {}, again));
            EXPECT_NE(Describe(again).find("TDI32_DB_BESCHAEDIGT"), std::string::npos) << Describe(again);
        }
        waiting = nullptr;
        ws.reset();
        T_SqliteWorkSpace::SetPageWalkHook({});
        T_SqliteWorkSpace::SetPageWalkWait({});
        if (damaged) {
            EXPECT_TRUE(Bytes(file) == before) << "the damaged file keeps every byte";
            T_Error whole;
            EXPECT_FALSE(T_SqliteWorkSpace::Open(T_LStringW::FromUtf8(file.string()), whole)) << "checked whole again";
            EXPECT_NE(Describe(whole).find("TDI32_DB_BESCHAEDIGT"), std::string::npos) << Describe(whole);
        } else {
            ws = T_SqliteWorkSpace::Open(T_LStringW::FromUtf8(file.string()), err, true);
            ASSERT_TRUE(ws) << Describe(err);
            EXPECT_FALSE(ws->WalkedEveryPage()) << "a walk that passed lets its clean close count";
        }
    }
}

// The record is taken out when the file is opened: a process that ends without closing it
// leaves the whole check to the next open.
TEST(SqliteWorkSpace, AFileLeftOpenByAnEndedProcessIsCheckedWhole) {
    T_TempDir dir;
    T_CleanCloseRecord record(dir.Path() / "closed-files");
    const std::filesystem::path file = dir.Path() / "katalog.db";
    WriteRows(file);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        T_Error err;
        auto ws = T_SqliteWorkSpace::Open(T_LStringW::FromUtf8(file.string()), err);
        const bool skipped = ws && !ws->WalkedEveryPage() &&
                             ws->Execute("INSERT INTO ZEILEN (TEXT) VALUES ('BEISPIELPROFIL')", {}, err);
        _exit(skipped ? 0 : 1);  // no close
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the first open after the clean close skips the walk";
    T_Error err;
    auto ws = T_SqliteWorkSpace::Open(T_LStringW::FromUtf8(file.string()), err);
    ASSERT_TRUE(ws) << Describe(err);
    EXPECT_TRUE(ws->WalkedEveryPage());
    std::vector<T_Row> rows;
    ASSERT_TRUE(ws->Query("SELECT count(*) FROM ZEILEN", {}, rows, err)) << Describe(err);
    EXPECT_EQ(rows, (std::vector<T_Row>{{int64_t(401)}}));
}

TEST(SqliteWorkSpace, OpenReportsAPathItCannotCreate) {
    T_TempDir dir;
    std::filesystem::create_directory(dir.Path() / "datei");
    T_Error err;
    EXPECT_FALSE(T_SqliteWorkSpace::Open(dir.File("datei"), err));
    EXPECT_FALSE(err.IsEmpty());
}

TEST_F(DataTest, RollbackLeavesNothingOfTheTransaction) {
    T_Velmar_Muster kept = Named("alt");
    T_Error err;
    ASSERT_TRUE(T_RecordStore::Insert(*ws, kept, err)) << Describe(err);

    T_LockList locks;
    ASSERT_TRUE(ws->Begin(locks, err)) << Describe(err);
    EXPECT_TRUE(ws->IsInTransaction());
    for (const char* name : {"x", "y", "z"}) {
        T_Velmar_Muster m = Named(name);
        ASSERT_TRUE(T_RecordStore::Insert(*ws, m, err)) << Describe(err);
    }
    T_Velmar_Muster changed = kept;
    changed.SetName(W("neu"));
    ASSERT_TRUE(T_RecordStore::Update(*ws, changed, err)) << Describe(err);
    EXPECT_EQ(CountMuster(), 4);
    ws->Rollback();

    EXPECT_FALSE(ws->IsInTransaction());
    EXPECT_EQ(CountMuster(), 1);
    EXPECT_EQ(*T_RecordStore::LoadAs<T_Velmar_Muster>(*ws, kept.GetID(), err), kept);
}

TEST_F(DataTest, OnlyOneTransactionAtATime) {
    T_LockList locks;
    T_Error err;
    ASSERT_TRUE(ws->Begin(locks, err)) << Describe(err);
    T_Velmar_Muster m = Named("innen");
    ASSERT_TRUE(T_RecordStore::Insert(*ws, m, err)) << Describe(err);

    T_Error second;
    EXPECT_FALSE(ws->Begin(locks, second));
    EXPECT_TRUE(second.ContainsKey(L"TDI32_TRANSACTION_OPEN"));
    EXPECT_TRUE(ws->IsInTransaction()) << "the first transaction goes on";
    ASSERT_TRUE(ws->Commit(err)) << Describe(err);
    EXPECT_EQ(CountMuster(), 1);

    T_Error none;
    EXPECT_FALSE(ws->Commit(none));
    EXPECT_TRUE(none.ContainsKey(L"TDI32_NO_TRANSACTION"));
}

TEST_F(DataTest, AFailedCommitRollsBackAndKeepsWhatWasCommittedBefore) {
    ArmCommitFailure();
    T_LockList locks;
    T_Error err;
    T_Velmar_Muster before = Named("vorher"), lost = Named("verloren"), after = Named("danach");
    ASSERT_TRUE(ws->Begin(locks, err) && T_RecordStore::Insert(*ws, before, err) && ws->Commit(err)) << Describe(err);

    ASSERT_TRUE(ws->Begin(locks, err) && T_RecordStore::Insert(*ws, lost, err)) << Describe(err);
    InsertOrphan();
    T_Error commitErr;
    EXPECT_FALSE(ws->Commit(commitErr));
    EXPECT_TRUE(commitErr.ContainsKey(L"TDI32_COMMIT_ERROR")) << Describe(commitErr);
    EXPECT_TRUE(HasDetail(commitErr, "FOREIGN KEY")) << Describe(commitErr);
    EXPECT_FALSE(ws->IsInTransaction());
    EXPECT_EQ(Scalar("SELECT count(*) FROM PX_TEST_CHILD"), 0);

    ASSERT_TRUE(ws->Begin(locks, err) && T_RecordStore::Insert(*ws, after, err) && ws->Commit(err)) << Describe(err);
    Reopen();
    std::vector<std::string> names;
    for (auto& m : T_RecordStore::SelectAs<T_Velmar_Muster>(*ws, {}, {}, err)) names.push_back(m->GetName().ToUtf8());
    EXPECT_EQ(names, (std::vector<std::string>{"vorher", "danach"}));
}

TEST_F(DataTest, ASecondConnectionSeesOnlyCommittedWorkAndWaitsForTheWriteLock) {
    auto other = OpenWorkSpace(ws->GetPath());
    ASSERT_TRUE(other);
    T_LockList locks;
    T_Error err;
    T_Velmar_Muster first = Named("erster");
    ASSERT_TRUE(ws->Begin(locks, err) && T_RecordStore::Insert(*ws, first, err)) << Describe(err);
    int64_t seen = -1;
    ASSERT_TRUE(T_RecordStore::Count(*other, T_Velmar_Muster::StaticDef(), {}, seen, err)) << Describe(err);
    EXPECT_EQ(seen, 0);

    std::atomic<bool> done{false};
    bool wrote = false;
    T_Error otherErr;
    std::thread writer([&] {
        T_LockList otherLocks;
        T_Velmar_Muster second = Named("zweiter");
        second.SetID(T_ID(8000000));
        wrote = other->Begin(otherLocks, otherErr) && T_RecordStore::Insert(*other, second, otherErr) &&
                other->Commit(otherErr);
        done = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(done) << "the second writer waits while the first holds the write lock";
    EXPECT_TRUE(ws->Commit(err)) << Describe(err);
    writer.join();
    EXPECT_TRUE(wrote) << Describe(otherErr);
    EXPECT_EQ(CountMuster(), 2);
}

TEST_F(DataTest, MalformedStatementsAreRefusedWhole) {
    const struct {
        const char* label;
        const char* sql;
        std::vector<T_Value> params;
    } cases[] = {
        {"a second statement", "INSERT INTO PX_TEST_MUSTER (ID) VALUES (?); DROP TABLE PX_TEST_MUSTER", {T_ID(1)}},
        {"a parameter too few", "INSERT INTO PX_TEST_MUSTER (ID, NAME) VALUES (?, ?)", {T_ID(1)}},
        {"a parameter too many", "INSERT INTO PX_TEST_MUSTER (ID) VALUES (?)", {T_ID(1), W("x")}},
        {"a syntax error", "INSERT INTO PX_TEST_MUSTER VALUES", {}},
    };
    for (const auto& c : cases) {
        T_Error err;
        EXPECT_FALSE(ws->Execute(c.sql, c.params, err)) << c.label;
        ASSERT_EQ(err.GetCount(), 1) << c.label;
        EXPECT_EQ(err.GetEntries()[0].kind, T_Error::Kind::Key) << c.label;
        // Our own misuse is a plain error; a statement SQLite refuses says so in words.
        EXPECT_TRUE(err.GetEntries()[0].text == W("TDI32_DB_FEHLER") || err.GetEntries()[0].text == W("TDI32_DB_BEFEHL_ABGELEHNT"))
            << c.label << ": " << err.GetEntries()[0].text.ToUtf8();
        EXPECT_EQ(ErrorText(err).find(L"PX_TEST_MUSTER"), T_LStringW::npos) << c.label << ": the user is not shown the statement";
    }
    EXPECT_EQ(CountMuster(), 0);
    T_Error err;
    EXPECT_TRUE(ws->Execute("DELETE FROM PX_TEST_MUSTER;", {}, err)) << "a closing semicolon is fine: " << Describe(err);
}

TEST_F(DataTest, ThreadsShareOneWorkSpace) {
    constexpr int kThreads = 4, kEach = 100;
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < kEach; ++i) {
                T_Velmar_Muster m = Named("parallel");
                T_Error err;
                if (!T_RecordStore::Insert(*ws, m, err)) ++failures;
            }
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(CountMuster(), kThreads * kEach);
    EXPECT_EQ(Scalar("SELECT count(DISTINCT ID) FROM PX_TEST_MUSTER"), kThreads * kEach);
}

// A reader keeps its rows while the data version stays: the version must move with every change
// of what it may have read, and stay when nothing changed.
TEST_F(DataTest, TheDataVersionMovesWithEveryChangeAReaderMayHaveSeen) {
    auto other = OpenWorkSpace(ws->GetPath());
    ASSERT_TRUE(other);
    int64_t nextId = 9000000;
    auto insert = [&](IWorkSpace& on, const char* name) {
        T_Velmar_Muster m = Named(name);
        m.SetID(T_ID(nextId++));
        T_Error err;
        EXPECT_TRUE(T_RecordStore::Insert(on, m, err)) << Describe(err);
    };
    struct Case {
        const char* what;
        std::function<void(int64_t& before)> step;  // sets before where a reader reads
        bool moves;
    };
    T_LockList locks;
    T_Error err;
    const Case cases[] = {
        {"a read", [&](int64_t&) { CountMuster(); }, false},
        {"an empty transaction rolled back", [&](int64_t&) { ASSERT_TRUE(ws->Begin(locks, err)); ws->Rollback(); }, false},
        {"a write of its own", [&](int64_t&) { insert(*ws, "eigen"); }, true},
        {"a committed transaction", [&](int64_t&) {
             ASSERT_TRUE(ws->Begin(locks, err));
             insert(*ws, "commit");
             ASSERT_TRUE(ws->Commit(err)) << Describe(err);
         }, true},
        {"another connection's write", [&](int64_t&) { insert(*other, "fremd"); }, true},
        // The reader saw the row inside the transaction; after the rollback it is gone.
        {"a write read inside its transaction and rolled back", [&](int64_t& before) {
             ASSERT_TRUE(ws->Begin(locks, err));
             insert(*ws, "zurueck");
             before = ws->GetDataVersion();
             ws->Rollback();
         }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int64_t before = ws->GetDataVersion();
        ASSERT_GE(before, 0);
        c.step(before);
        EXPECT_EQ(ws->GetDataVersion() != before, c.moves);
    }
}

// The session's own connection counts other programs' commits once it is open; until then the
// file's connection counts them. Another program's commit while the session's connection comes
// into being moves the version, also where the new connection's count stands where the file's
// connection's stood before.
TEST_F(DataTest, AnotherProgramsCommitMovesTheVersionWhileTheSessionsCounterComesIntoBeing) {
    auto* sqlite = dynamic_cast<T_SqliteWorkSpace*>(ws.get());
    ASSERT_NE(sqlite, nullptr);
    static int64_t sessionCount = -1;  // -1: the session's connection is still opening
    sessionCount = -1;
    T_SqliteWorkSpace::SetOthersCommits([](const T_LStringW&) { return sessionCount; });
    const int64_t fileCount = sqlite->OwnDataVersion();
    const int64_t before = ws->GetDataVersion();
    ASSERT_GE(before, 0);
    auto other = OpenWorkSpace(ws->GetPath());
    ASSERT_TRUE(other);
    T_Velmar_Muster m = Named("fremd");
    m.SetID(T_ID(9100000));
    T_Error err;
    EXPECT_TRUE(T_RecordStore::Insert(*other, m, err)) << Describe(err);
    sessionCount = fileCount;
    const int64_t after = ws->GetDataVersion();
    T_SqliteWorkSpace::SetOthersCommits(nullptr);
    EXPECT_NE(after, before) << "the commit is seen";
}

// Reads held together see one state of the file: another program's commit meanwhile shows only
// after the scope. A write or a transaction inside the scope is committed as it would be
// without it, and the scope's end leaves the connection as it found it.
TEST(SqliteWorkSpace, ReadsHeldTogetherSeeOneStateAndLetWritesThrough) {
    T_TempDir dir;
    const std::filesystem::path file = dir.Path() / "a.db";
    WriteRows(file);
    auto ws = OpenWorkSpace(T_LStringW::FromUtf8(file.string()));
    ASSERT_TRUE(ws);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    T_Error err;
    auto count = [&](IWorkSpace& w) {
        std::vector<T_Row> rows;
        EXPECT_TRUE(w.Query("SELECT COUNT(*) FROM ZEILEN", {}, rows, err)) << Describe(err);
        return rows.empty() ? int64_t(-1) : std::get<int64_t>(rows[0][0]);
    };
    auto countOther = [&] {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(other, "SELECT COUNT(*) FROM ZEILEN", -1, &st, nullptr);
        int64_t n = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int64(st, 0) : -1;
        sqlite3_finalize(st);
        return n;
    };
    {
        T_ReadTogether together(ws.get());
        EXPECT_EQ(count(*ws), 400);
        ASSERT_EQ(sqlite3_exec(other, "INSERT INTO ZEILEN (TEXT) VALUES ('other')", nullptr, nullptr, nullptr), SQLITE_OK);
        {
            T_ReadTogether nested(ws.get());
            EXPECT_EQ(count(*ws), 400) << "the scope reads the state it began with";
        }
        EXPECT_EQ(count(*ws), 400) << "a nested scope's end does not end the outer one";
    }
    EXPECT_EQ(count(*ws), 401);
    {
        T_ReadTogether together(ws.get());
        EXPECT_EQ(count(*ws), 401);
        ASSERT_TRUE(ws->Execute("INSERT INTO ZEILEN (TEXT) VALUES ('own')", {}, err)) << Describe(err);
        EXPECT_EQ(countOther(), 402) << "a write of its own is committed at once";
        T_LockList locks;
        ASSERT_TRUE(ws->Begin(locks, err)) << Describe(err);
        ASSERT_TRUE(ws->Execute("INSERT INTO ZEILEN (TEXT) VALUES ('in a transaction')", {}, err)) << Describe(err);
        ASSERT_TRUE(ws->Commit(err)) << Describe(err);
        EXPECT_EQ(countOther(), 403);
    }
    EXPECT_FALSE(ws->IsInTransaction());
    T_LockList locks;
    EXPECT_TRUE(ws->Begin(locks, err)) << "the connection holds no transaction after the scope: " << Describe(err);
    ws->Rollback();
    sqlite3_close(other);
}
