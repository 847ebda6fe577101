// The program started on files it did not write: each is refused (or opened read-only) with a
// clear message and exit code, and the file is left as it was.
#include "host/tests/ProgramRun.h"
#include "host/tests/SqliteFileSupport.h"
#include "platform/testsupport/TestEnvironment.h"
#include <sqlite3.h>
#include <fcntl.h>
#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <fstream>
#include <functional>
#include <sstream>

namespace fs = std::filesystem;

namespace {
void Sql(const fs::path& db, const std::string& sql) {
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &h), SQLITE_OK);
    char* msg = nullptr;
    EXPECT_EQ(sqlite3_exec(h, sql.c_str(), nullptr, nullptr, &msg), SQLITE_OK) << (msg ? msg : "");
    sqlite3_free(msg);
    sqlite3_close(h);
}

// Runs the program headless on the database; its exit code, stdout and stderr.
T_Run Start(const fs::path& folder, const fs::path& db) {
    std::string data = "XDG_DATA_HOME=" + (folder / "data").string(), config = "XDG_CONFIG_HOME=" + (folder / "config").string();
    std::vector<std::string> env = ProgramEnvironment({data, config, "LANG=C.UTF-8"}, {"XDG_"});
    std::vector<std::string> argv{PEXUM_PROGRAM, "--headless", "--language", "de"};
    // Without a database the default one below the data folder.
    if (!db.empty()) argv.insert(argv.end(), {"--database", db.string()});
    return RunProgram(folder, argv, env);
}

class HostileFiles : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::path(PEXUM_TEST_DATA_DIR) / ("hostile-" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        ours = folder / "ours.db";
        T_Run created = Start(folder, ours);
        ASSERT_EQ(created.code, 0) << created.err;
    }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(folder);
    }
    // A copy of our own database, changed by how.
    fs::path Variant(const std::string& name, const std::function<void(const fs::path&)>& how) {
        fs::path p = folder / name;
        fs::copy_file(ours, p, fs::copy_options::overwrite_existing);
        how(p);
        return p;
    }
    fs::path folder, ours;
};
}  // namespace

TEST_F(HostileFiles, EachIsRefusedWithAClearMessageAndLeftAsItWas) {
    std::string bytes40k;
    for (int i = 0; i < 40000; ++i) bytes40k += "<ExchangeItem>";
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        int code;
        const char* says;
    };
    const Case cases[] = {
        {"foreign", [](const fs::path& p) { fs::remove(p); Sql(p, "CREATE TABLE kunden (name TEXT); INSERT INTO kunden VALUES ('Muster')"); },
         1, "keine Pexum-Datenbank"},
        {"foreign with an id of its own", [](const fs::path& p) { fs::remove(p); Sql(p, "PRAGMA application_id = 42; CREATE TABLE t (x)"); },
         1, "keine Pexum-Datenbank"},
        // Named like our records or our key sequence, but not our tables by full name and columns.
        {"foreign with tables named like our records", [](const fs::path& p) {
             fs::remove(p); Sql(p, "CREATE TABLE Hersteller (name, ort); CREATE TABLE Kunden (name, umsatz)"); },
         1, "keine Pexum-Datenbank"},
        {"foreign with a key sequence in another case", [](const fs::path& p) {
             fs::remove(p); Sql(p, "CREATE TABLE px_kid_sequence (id, next_kid); CREATE TABLE kunden (name)"); },
         1, "keine Pexum-Datenbank"},
        {"foreign with our table name and other columns", [](const fs::path& p) {
             fs::remove(p); Sql(p, "CREATE TABLE ALU_HERSTELLER (name, ort, umsatz)"); },
         1, "keine Pexum-Datenbank"},
        // One of our tables as we declare it is not yet our file: a file of ours holds them all.
        {"foreign with one of our tables and its columns", [](const fs::path& p) {
             fs::remove(p); Sql(p, "CREATE TABLE ALU_HERSTELLER (ID INTEGER PRIMARY KEY, KURZBEZ TEXT); "
                                   "INSERT INTO ALU_HERSTELLER VALUES (1, 'Muster')"); },
         1, "keine Pexum-Datenbank"},
        {"recursive view", [](const fs::path& p) {
             Sql(p, "CREATE VIEW unendlich AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT i FROM n"); },
         1, "Sichten, Trigger"},
        {"master-data table as a view", [](const fs::path& p) {
             Sql(p, "DROP TABLE ALU_HERSTELLER; CREATE VIEW ALU_HERSTELLER AS SELECT 1 AS ID"); },
         1, "Sichten, Trigger"},
        {"trigger", [](const fs::path& p) {
             Sql(p, "CREATE TRIGGER t AFTER INSERT ON ALU_HERSTELLER BEGIN DELETE FROM ALU_HERSTELLER; END"); },
         1, "Sichten, Trigger"},
        {"our trigger with another body", [](const fs::path& p) {
             Sql(p, "DROP TRIGGER TR_ALU_PROFILEALLG_KURZBEZ_FOLD; CREATE TRIGGER TR_ALU_PROFILEALLG_KURZBEZ_FOLD AFTER UPDATE "
                    "OF KURZBEZ ON ALU_PROFILEALLG BEGIN DELETE FROM ALU_HERSTELLER; END"); },
         1, "Sichten, Trigger"},
        // A computed column would run its expression on every read of the table.
        {"computed column in one of our tables", [](const fs::path& p) {
             Sql(p, "ALTER TABLE ALU_SERIENALLG ADD COLUMN RECHNET TEXT AS (upper(KURZBEZ)) VIRTUAL"); },
         1, "Sichten, Trigger"},
        {"computed column written in lower case against a comment", [](const fs::path& p) {
             Sql(p, "ALTER TABLE ALU_HERSTELLER ADD COLUMN RECHNET TEXT generated always/**/as(upper(KURZBEZ))"); },
         1, "Sichten, Trigger"},
        {"computed column after a quoted type", [](const fs::path& p) {
             Sql(p, "ALTER TABLE ALU_PROFILEALLG ADD COLUMN \"RECHNET\"\"TEXT\"As(1)"); },
         1, "Sichten, Trigger"},
        {"newer schema", [](const fs::path& p) { Sql(p, "PRAGMA user_version = 99"); }, 1, "neueren Programmversion"},
        {"text, not a database", [&](const fs::path& p) { std::ofstream(p, std::ios::trunc) << bytes40k; }, 1, "keine Pexum-Datenbank"},
        {"truncated", [](const fs::path& p) { fs::resize_file(p, fs::file_size(p) / 2); }, 1, "beschädigt"},
        {"damaged pages", [](const fs::path& p) {
             std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(4096 * 2);
             for (int i = 0; i < 4096 * 3; ++i) f.put(static_cast<char>(i * 7));
         }, 1, "beschädigt"},
        {"read-only", [](const fs::path& p) { MakeUnwritable(p, true); }, 0, "nur zum Lesen geöffnet"},
        // An overlong form, a lone surrogate and a terminal's colour sequence in a name: shown
        // replaced and escaped, never passed on (read-only, so that the start writes nothing).
        {"invalid UTF-8 in a name", [](const fs::path& p) {
             Sql(p, "INSERT INTO ALU_HERSTELLER (ID, KURZBEZ, BEZEICHNUNG) VALUES "
                    "(4000001, CAST(X'4DC0AF4EEDA0801B5B33316D58' AS TEXT), 'Bezeichnung')");
             MakeUnwritable(p, true); },
         0, "M\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::path db = Variant(std::string(c.what) + ".db", c.make);
        const std::string before = ReadWhole(db);
        T_Run r = Start(folder, db);
        EXPECT_EQ(r.code, c.code) << r.err;
        EXPECT_NE((r.err + r.out).find(c.says), std::string::npos) << r.err;
        EXPECT_EQ((r.err + r.out).find("\x1b"), std::string::npos);
        EXPECT_TRUE(ReadWhole(db) == before) << "the file is left as it was";
        MakeUnwritable(db, false);
    }
}

TEST_F(HostileFiles, AnOlderFileOfOursWithoutTheIdIsStillOpenedAndStamped) {
    fs::path db = Variant("older.db", [](const fs::path& p) { Sql(p, "PRAGMA application_id = 0"); });
    T_Run r = Start(folder, db);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(SqliteNumber(db, "PRAGMA application_id"), 0x5058554D);
}

namespace {

// Every row of our declared tables deleted, as another SQLite tool would: the key sequence, the
// sessions and the mark of the finished first start stay.
void DeleteEveryCatalogueRow(const fs::path& p) {
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(p.c_str(), &h), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    std::vector<std::string> tables;
    sqlite3_prepare_v2(h, "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite%' AND name NOT IN "
                          "('PX_KID_SEQUENCE', 'PX_MODULE_SESSION', 'PX_FIRST_START')",
                       -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    for (const auto& t : tables) EXPECT_EQ(sqlite3_exec(h, ("DELETE FROM \"" + t + "\"").c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(h);
}

int CountRows(const fs::path& db, const char* table) { return static_cast<int>(SqliteNumber(db, std::string("SELECT count(*) FROM ") + table)); }

mode_t Mode(const fs::path& p) {
    struct stat st{};
    return lstat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}
}  // namespace

TEST_F(HostileFiles, WhatTheFirstStartCreatesIsTheUsersAloneWhateverTheUmask) {
    const mode_t before = umask(022);
    T_Run r = Start(folder, fs::path());
    umask(before);
    ASSERT_EQ(r.code, 0) << r.err;
    for (const fs::path& f : {folder / "data" / "pexum", folder / "config" / "pexum"}) EXPECT_EQ(Mode(f), 0700u) << f;
    for (const fs::path& f : {folder / "data" / "pexum" / "pexum.db", folder / "config" / "pexum" / "settings.db",
                              folder / "config" / "pexum" / "system.conf"})
        EXPECT_EQ(Mode(f), 0600u) << f;
    EXPECT_GT(CountRows(folder / "data" / "pexum" / "pexum.db", "ALU_HERSTELLER"), 0);
}

TEST_F(HostileFiles, ALinkToNowhereIsRefusedAndNothingIsCreatedWhereItPoints) {
    const fs::path target = folder / "ziel.db", link = folder / "verweis.db";
    fs::create_symlink(target, link);
    T_Run r = Start(folder, link);
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_NE(r.err.find("link to a file that does not exist"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(target));
}

// A first start that runs out of room leaves no half-made database behind: the next start makes
// the demo catalogue whole. A half-made file an earlier version's start left (our tables, no rows,
// no mark of a finished first start) is made anew.
TEST_F(HostileFiles, AFirstStartThatRunsOutOfRoomLeavesNoHalfMadeDatabase) {
    const fs::path db = folder / "voll" / "pexum.db";
    fs::create_directories(db.parent_path());
    struct rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    struct rlimit small = old;
    small.rlim_cur = 96 * 1024;
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    T_Run full = Start(folder, db);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(full.code, 1) << full.err;
    EXPECT_NE(full.err.find("demo"), std::string::npos) << full.err;
    EXPECT_FALSE(fs::exists(db));
    for (const auto& e : fs::directory_iterator(db.parent_path())) ADD_FAILURE() << "left behind: " << e.path();

    T_Run again = Start(folder, db);
    ASSERT_EQ(again.code, 0) << again.err;
    EXPECT_GT(CountRows(db, "ALU_HERSTELLER"), 0);

    fs::path empty = Variant("halb.db", [](const fs::path& p) {
        DeleteEveryCatalogueRow(p);
        // Such a start of an earlier version never marked its file finished.
        Sql(p, "DROP TABLE PX_FIRST_START");
    });
    ASSERT_EQ(CountRows(empty, "ALU_HERSTELLER"), 0);
    T_Run made = Start(folder, empty);
    EXPECT_EQ(made.code, 0) << made.err;
    EXPECT_GT(CountRows(empty, "ALU_HERSTELLER"), 0) << made.err;
}

// A file we may only read takes no session row (nothing to write, no error for it), and the log
// files SQLite puts beside it are the user's alone.
TEST_F(HostileFiles, AReadOnlyDatabaseWritesNoSessionAndItsLogFilesAreTheUsers) {
    const fs::path db = Variant("nurlesen.db", [](const fs::path& p) { MakeUnwritable(p, true); });
    T_Run r = Start(folder, db);
    MakeUnwritable(db, false);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err.find("readonly"), std::string::npos) << r.err;
    EXPECT_TRUE(fs::exists(db.string() + "-shm"));
    for (const char* companion : {"-wal", "-shm"})
        if (fs::exists(db.string() + companion)) {
            EXPECT_EQ(Mode(db.string() + companion), 0600u) << companion;
        }
}

// A first start killed while it made the demo catalogue or the supplier's copy leaves them beside
// the database: the next start removes them; what a start still running makes stays.
TEST_F(HostileFiles, WhatAKilledFirstStartLeftIsRemovedByTheNext) {
    const pid_t ended = fork();
    if (ended == 0) _exit(0);
    ASSERT_GT(ended, 0);
    waitpid(ended, nullptr, 0);
    const fs::path data = folder / "data" / "pexum";
    fs::create_directories(data);
    const std::string left = (data / ("pexum.db." + std::to_string(ended) + "-42-1.tmp")).string();
    const std::string running = (data / ("pexum.db." + std::to_string(getpid()) + "-42-1.tmp")).string();
    const std::string supplier = (data / ("pexum-lieferant.db." + std::to_string(ended) + "-42-3.tmp")).string();
    const std::string supplierRunning = (data / ("pexum-lieferant.db." + std::to_string(getpid()) + "-42-3.tmp")).string();
    for (const std::string& f : {left, left + "-wal", left + "-shm", running, supplier, supplier + "-journal", supplierRunning})
        std::ofstream(f) << "halb";
    T_Run r = Start(folder, fs::path());
    ASSERT_EQ(r.code, 0) << r.err;
    for (const std::string& f : {left, left + "-wal", left + "-shm", supplier, supplier + "-journal"}) EXPECT_FALSE(fs::exists(f)) << f;
    EXPECT_TRUE(fs::exists(running));
    EXPECT_TRUE(fs::exists(supplierRunning));
    EXPECT_GT(CountRows(data / "pexum.db", "ALU_HERSTELLER"), 0);
}

namespace {
// A file system of size bytes at folder, for as long as it lives (only where this process may mount one).
struct T_SmallDisk {
    fs::path folder;
    bool mounted = false;
    T_SmallDisk(fs::path f, const std::string& size) : folder(std::move(f)) {
        fs::create_directories(folder);
        mounted = mount("tmpfs", folder.c_str(), "tmpfs", 0, ("size=" + size).c_str()) == 0;
    }
    ~T_SmallDisk() {
        if (mounted) umount(folder.c_str());
    }
};
}  // namespace

// A disk with no room is said as such, naming the folder; a first start with room for the
// catalogue but not its supplier's copy as well leaves neither behind.
TEST_F(HostileFiles, AFullDiskIsNamedWithItsFolderAndAFailedFirstStartLeavesNothing) {
    for (const char* size : {"20k", "100k", "4m", "5m", "5500k", "6m", "6500k", "7m"}) {
        SCOPED_TRACE(size);
        T_SmallDisk disk(folder / "klein", size);
        if (!disk.mounted) GTEST_SKIP() << "no file system of a given size can be mounted here";
        const fs::path db = disk.folder / "pexum.db";
        T_Run r = Start(folder, db);
        if (std::string(size) == "20k") {
            EXPECT_EQ(r.code, 1);
            EXPECT_NE(r.err.find("kein Platz mehr frei"), std::string::npos) << r.err;
            EXPECT_NE(r.err.find(disk.folder.string()), std::string::npos) << r.err;
        }
        if (r.code == 0) continue;
        for (const auto& e : fs::directory_iterator(disk.folder)) ADD_FAILURE() << "left behind: " << e.path();
    }
}

// A file of the supplier's name that lies beside a new database is the user's: the first start
// makes its catalogue and leaves that file as it was.
TEST_F(HostileFiles, AFileNamedLikeTheSuppliersBesideANewDatabaseIsLeftAsItWas) {
    const fs::path own = folder / "eigen";
    fs::create_directories(own);
    std::ofstream(own / "pexum-lieferant.db") << "Notizen des Benutzers\n";
    T_Run r = Start(folder, own / "katalog.db");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(ReadWhole(own / "pexum-lieferant.db") == "Notizen des Benutzers\n") << "the user's file is left as it was";
    EXPECT_GT(CountRows(own / "katalog.db", "ALU_HERSTELLER"), 0);
    for (const char* companion : {"-wal", "-shm", "-journal"}) EXPECT_FALSE(fs::exists(own / (std::string("pexum-lieferant.db") + companion)));
}

// A catalogue the user emptied stays empty at the next start, whoever emptied it; only what a
// first start of an earlier version left half-made (our tables, never a row, no mark, never
// opened by the module) is made anew with the demo catalogue.
TEST_F(HostileFiles, AnEmptiedCatalogueStaysEmptyAndOnlyAHalfMadeFirstStartIsMadeAnew) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        bool madeAnew;
    };
    const Case cases[] = {
        {"emptied by another SQLite tool", DeleteEveryCatalogueRow, false},
        {"of an earlier version, emptied after the module worked on it", [](const fs::path& p) {
             DeleteEveryCatalogueRow(p);
             Sql(p, "DROP TABLE PX_FIRST_START; CREATE TABLE IF NOT EXISTS PX_MODULE_SESSION (TOKEN TEXT PRIMARY KEY, "
                    "MODULE TEXT NOT NULL, USER_NAME TEXT NOT NULL, HOST TEXT NOT NULL, PID INTEGER NOT NULL, "
                    "HEARTBEAT INTEGER NOT NULL, EXCLUSIVE INTEGER NOT NULL DEFAULT 0)"); },
         false},
        {"half-made by a first start of an earlier version", [](const fs::path& p) {
             DeleteEveryCatalogueRow(p);
             Sql(p, "DROP TABLE PX_FIRST_START; DROP TABLE IF EXISTS PX_MODULE_SESSION"); },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path db = Variant(std::string(c.what) + ".db", c.make);
        ASSERT_EQ(CountRows(db, "ALU_HERSTELLER"), 0);
        T_Run r = Start(folder, db);
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(CountRows(db, "ALU_HERSTELLER") > 0, c.madeAnew) << r.err;
        EXPECT_EQ(r.err.find("made anew") != std::string::npos, c.madeAnew) << r.err;
        EXPECT_EQ(SqliteNumber(db, "SELECT count(*) FROM PX_FIRST_START"), 1) << "the file is marked";
        T_Run again = Start(folder, db);
        EXPECT_EQ(again.code, 0) << again.err;
        EXPECT_EQ(CountRows(db, "ALU_HERSTELLER") > 0, c.madeAnew) << again.err;
    }
}

// A catalogue of an earlier version carries no mark: it is kept as it is and takes the mark at
// its first start, so that emptied later it stays empty.
TEST_F(HostileFiles, AnEarlierVersionsCatalogueIsKeptMarkedAndStaysEmptyWhenEmptied) {
    const fs::path db = Variant("frueher.db", [](const fs::path& p) { Sql(p, "DROP TABLE PX_FIRST_START"); });
    const int makers = CountRows(db, "ALU_HERSTELLER");
    ASSERT_GT(makers, 0);
    T_Run r = Start(folder, db);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(CountRows(db, "ALU_HERSTELLER"), makers);
    EXPECT_EQ(SqliteNumber(db, "SELECT count(*) FROM PX_FIRST_START"), 1);
    DeleteEveryCatalogueRow(db);
    T_Run emptied = Start(folder, db);
    EXPECT_EQ(emptied.code, 0) << emptied.err;
    EXPECT_EQ(CountRows(db, "ALU_HERSTELLER"), 0) << emptied.err;
}

// A row another SQLite tool inserts without a time of change is dated as it comes in, also in a
// file of an earlier version (whose undated rows its next start dates); a row that brings its
// time keeps it.
TEST_F(HostileFiles, ARowAnotherToolInsertsIsDatedAndOneThatBringsItsTimeKeepsIt) {
    const fs::path earlier = Variant("ohne-datierung.db", [](const fs::path& p) {
        sqlite3* h = nullptr;
        ASSERT_EQ(sqlite3_open(p.c_str(), &h), SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        std::vector<std::string> triggers;
        sqlite3_prepare_v2(h, "SELECT name FROM sqlite_schema WHERE type = 'trigger' AND name LIKE '%_NEU'", -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) triggers.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        for (const auto& t : triggers) sqlite3_exec(h, ("DROP TRIGGER \"" + t + "\"").c_str(), nullptr, nullptr, nullptr);
        sqlite3_close(h);
    });
    for (const fs::path& db : {ours, earlier}) {
        SCOPED_TRACE(db.filename().string());
        const int64_t before = static_cast<int64_t>(time(nullptr));
        Sql(db, "INSERT INTO ALU_HERSTELLER (ID, KURZBEZ) VALUES (4000001, 'PLAIN-SQL'); "
                "INSERT INTO ALU_HERSTELLER (ID, KURZBEZ, GEAENDERT_AM) VALUES (4000002, 'MIT-NULL', NULL); "
                "INSERT INTO ALU_HERSTELLER (ID, KURZBEZ, GEAENDERT_AM) VALUES (4000003, 'DATIERT', 1234567)");
        T_Run r = Start(folder, db);
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_GE(SqliteNumber(db, "SELECT GEAENDERT_AM FROM ALU_HERSTELLER WHERE ID = 4000001"), before);
        EXPECT_GE(SqliteNumber(db, "SELECT GEAENDERT_AM FROM ALU_HERSTELLER WHERE ID = 4000002"), before);
        EXPECT_EQ(SqliteNumber(db, "SELECT GEAENDERT_AM FROM ALU_HERSTELLER WHERE ID = 4000003"), 1234567);
        // Now the file dates an insert itself, before any start.
        Sql(db, "INSERT INTO ALU_BESCHICHTER (ID, KURZBEZ) VALUES (4000004, 'NACH-DEM-START')");
        EXPECT_GE(SqliteNumber(db, "SELECT GEAENDERT_AM FROM ALU_BESCHICHTER WHERE ID = 4000004"), before);
    }
}

// The build's program offers the system entries shipped with it at its first start (the question
// goes to the standard error without a window, answered no) and records their stamp, so that the
// next start asks nothing.
TEST_F(HostileFiles, TheShippedSystemEntriesAreOfferedOnceAtTheFirstStart) {
    const fs::path record = folder / "config" / "pexum" / "LastAluSystemData.xml";
    fs::remove(record);
    const std::string question = "neue Systemeinträge";
    T_Run first = Start(folder, ours);
    ASSERT_EQ(first.code, 0) << first.err;
    EXPECT_NE(first.err.find(question), std::string::npos) << first.err;
    EXPECT_TRUE(fs::exists(record));
    EXPECT_NE(ReadWhole(record).find("2026-12-01T08:00:00Z"), std::string::npos) << ReadWhole(record);
    T_Run second = Start(folder, ours);
    ASSERT_EQ(second.code, 0) << second.err;
    EXPECT_EQ(second.err.find(question), std::string::npos) << second.err;
}

// A line of the system settings the program skips is echoed with its control bytes written
// out: the terminal is not driven by what the file holds.
TEST_F(HostileFiles, ABadSystemSettingsLineIsEchoedWithoutItsControlBytes) {
    fs::create_directories(folder / "config" / "pexum");
    std::ofstream(folder / "config" / "pexum" / "system.conf") << "[module]\n\x1b]0;fremd\x07 = true\n";
    T_Run r = Start(folder, fs::path());
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.err.find("(skipped)"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << "no escape byte reaches the terminal";
    EXPECT_EQ(r.err.find('\x07'), std::string::npos);
    EXPECT_NE(r.err.find("\\x1B"), std::string::npos) << r.err;
}
