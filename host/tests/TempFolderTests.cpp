// The private temporary folder: what a test's runs write goes with the test, and a start looks
// through the folder once a day, never removing a copy a running program still has open.
#include "host/HostApp.h"
#include "platform/framework/BackgroundJob.h"
#include "platform/services/ProviderServer.h"
#include "platform/testsupport/TestEnvironment.h"
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sqlite3.h>
#include <algorithm>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#include "platform/runtime/FileName.h"
#include "platform/runtime/BesideNotes.h"

namespace fs = std::filesystem;

namespace {
fs::path Aged(const fs::path& p, std::chrono::hours age) {
    if (!fs::exists(p)) std::ofstream(p) << "x";
    fs::last_write_time(p, fs::file_time_type::clock::now() - age);
    return p;
}

bool StartOn(T_TestEnvironment& env, const std::string& name) {
    T_PexumHost host;
    T_PexumHost::Options options;
    options.database = env.Folder() / (name + ".db");
    options.settings = env.Folder() / (name + "-settings.db");
    options.installBase = env.Folder() / "install";
    std::string error;
    const bool opened = host.Open(options, error);
    EXPECT_TRUE(opened) << error;
    return opened;
}
}  // namespace

// A job's log written during a test lies in the test's own folder and is gone with the test; the
// folder of the user running the tests gets nothing.
TEST(TemporaryFolder, ALogATestsRunWroteGoesWithTheTest) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::string before = runtime ? runtime : "";
    fs::path log;
    {
        T_TestEnvironment env;
        T_BackgroundJob job;
        job.titleKey = L"TST_DATENBANKCOMMIT";
        job.logName = L"pexum_test_job";
        job.items.push_back({L"eins", [](T_JobStep& step) {
                                 step.Message(L"eins");
                                 return true;
                             }});
        T_JobResult res;
        ASSERT_TRUE(T_BackgroundJobRunner::Run(job, &env.WorkSpace(), &res));
        log = res.logFile.ToUtf8();
        ASSERT_TRUE(fs::exists(log));
        EXPECT_EQ(log.parent_path().parent_path().parent_path(), env.Folder()) << log;
    }
    EXPECT_FALSE(fs::exists(log)) << log << " stayed after the test";
    const char* after = std::getenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(after ? std::string(after) : std::string(), before);
}

// A log a crash left a week ago goes at the first start after a day without tidying; a start
// within the day does not look through the folder at all.
TEST(TemporaryFolder, AStartTidiesTheFolderOnlyWhenItWasNotTidiedWithinADay) {
    using std::chrono::hours;
    const struct {
        const char* name;
        int stampAgeHours;  // -1: no stamp; -2: a stamp a year ahead (a clock set back)
        bool logStays;
    } cases[] = {
        {"never tidied", -1, false},
        {"tidied two days ago", 48, false},
        {"tidied an hour ago", 1, true},
        {"stamp from the future", -2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        T_TestEnvironment env;
        const fs::path dir(GetTempVerzeichnis().ToUtf8());
        ASSERT_FALSE(dir.empty());
        const fs::path stamp = dir / "tidied.stamp";
        if (c.stampAgeHours >= 0) Aged(stamp, hours(c.stampAgeHours));
        if (c.stampAgeHours == -2) Aged(stamp, -hours(24 * 365));
        const fs::path log = Aged(dir / "VELMAR_massendaten-abgest.html", hours(24 * 8));
        ASSERT_TRUE(StartOn(env, "tidy"));
        EXPECT_EQ(fs::exists(log), c.logStays);
        ASSERT_TRUE(fs::exists(stamp));
        // Tidied now: the next start a day later removes what this one left.
        if (c.logStays) {
            fs::last_write_time(stamp, fs::file_time_type::clock::now() - hours(25));
            ASSERT_TRUE(StartOn(env, "tidy"));
            EXPECT_FALSE(fs::exists(log));
        } else {
            EXPECT_GT(fs::last_write_time(stamp), fs::file_time_type::clock::now() - hours(1));
        }
    }
}

// An import copy a running program has open stays however old it is, with its companions; once
// closed it goes.
TEST(TemporaryFolder, ACopyStillOpenIsNotRemoved) {
    T_TestEnvironment env;
    const fs::path dir(GetTempVerzeichnis().ToUtf8());
    ASSERT_FALSE(dir.empty());
    const fs::path copy = dir / "lesen-offen.db";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(copy.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA journal_mode = WAL; CREATE TABLE t(x); INSERT INTO t VALUES (1); SELECT * FROM t", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    const fs::path files[] = {copy, fs::path(copy.string() + "-wal"), fs::path(copy.string() + "-shm")};
    for (const fs::path& f : files) {
        ASSERT_TRUE(fs::exists(f)) << f;
        Aged(f, std::chrono::hours(24 * 30));
    }
    ALU_RemoveOldTempFiles();
    for (const fs::path& f : files) EXPECT_TRUE(fs::exists(f)) << f << " went while open";
    sqlite3_close(db);
    // SQLite takes its log back at the close; what is left is old again.
    for (const fs::path& f : files)
        if (fs::exists(f)) Aged(f, std::chrono::hours(24 * 30));
    ALU_RemoveOldTempFiles();
    for (const fs::path& f : files) EXPECT_FALSE(fs::exists(f)) << f;
}

// ---- files a killed run left beside an export's target

namespace {
constexpr const char* kKilledRun = "PEXUM_TEST_KILLED_RUN";

// The run that is killed: the program opened on the test's folder, an export half written
// beside its target, then the process ends at once as a kill ends it (no destructor runs).
TEST(FilesOfEndedRuns, KilledRun) {
    const char* folder = std::getenv(kKilledRun);
    if (!folder) GTEST_SKIP() << "run by ALeftExportIsRemovedByTheNextStart";
    T_PexumHost host;
    T_PexumHost::Options options;
    options.database = fs::path(folder) / "killed.db";
    options.settings = fs::path(folder) / "killed-settings.db";
    options.installBase = fs::path(folder) / "install";
    std::string error;
    if (!host.Open(options, error)) std::_Exit(2);
    T_FileReplacement file(fs::path(folder) / "export" / "catalogue.json");
    std::string why;
    if (!file.Opened(why) || !file.Write(std::string(3u << 20, 'x')) || !file.Flush(true)) std::_Exit(3);
    raise(SIGKILL);
}

std::vector<fs::path> Beside(const fs::path& folder) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path().filename());
    std::sort(out.begin(), out.end());
    return out;
}
}  // namespace

// An export killed while it wrote leaves its file beside the target; the next start removes it,
// and nothing else: not a file of that naming the program did not note, not one whose maker
// still runs, not a file a note names that has another naming.
TEST(FilesOfEndedRuns, ALeftExportIsRemovedByTheNextStart) {
    T_TestEnvironment env;
    const fs::path exports = env.Folder() / "export";
    fs::create_directories(exports);
    // The user's own files: one of the export's naming the program never noted, one a note
    // names though it has another naming, and a note of a process that runs (pid 1).
    std::ofstream(exports / "catalogue.json.999999-1-1.tmp") << "user";
    std::ofstream(exports / "mine.txt") << "user";
    const fs::path notes = env.Folder() / "unfinished";
    fs::create_directories(notes);
    std::ofstream(notes / "999998-1.note") << (exports / "mine.txt").string();
    std::ofstream(exports / "catalogue.json.1-1-1.tmp") << "init's";
    std::ofstream(notes / "1-1.note") << (exports / "catalogue.json.1-1-1.tmp").string();

    const std::string self = fs::read_symlink("/proc/self/exe").string();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        setenv(kKilledRun, env.Folder().c_str(), 1);
        execl(self.c_str(), self.c_str(), "--gtest_filter=FilesOfEndedRuns.KilledRun", static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the run ended " << status;
    std::vector<fs::path> left;
    for (const fs::path& f : Beside(exports))
        if (f.string().rfind("catalogue.json." + std::to_string(child) + "-", 0) == 0) left.push_back(f);
    ASSERT_EQ(left.size(), 1u) << "the killed export left its file";
    EXPECT_EQ(fs::file_size(exports / left[0]), 3u << 20);

    ASSERT_TRUE(StartOn(env, "killed"));
    EXPECT_EQ(Beside(exports), (std::vector<fs::path>{"catalogue.json.1-1-1.tmp", "catalogue.json.999999-1-1.tmp", "mine.txt"}));
    EXPECT_TRUE(fs::exists(notes / "1-1.note")) << "its maker still runs";
}
