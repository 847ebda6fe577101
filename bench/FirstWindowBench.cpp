// The first window of the real desktop program (offscreen), each start a process of its own:
// from the start of the process until the window is drawn and idle (the program tells so on a
// descriptor), and the process's peak memory. Two starts of the program: one without a
// clean-close record (after a crash, a received file), one after a clean close (a user's second
// start); beside the bare program that reads and shows only what that window shows. The three
// run in turn, the order turned round every repetition, after one untimed run of each. Then a
// second start whose node chosen last was a long list (the first group's glazing beads, a list
// filled cold at the start) beside the bare program showing the same window with those rows.
#include "bench/BenchSupport.h"
#include "bench/Catalogue.h"
#include "bench/HostBench.h"
#include "module/shell/AuswahlBaum.h"
#include "module/shell/Pexum.h"
#include "platform/widgets/Widgets.h"
#include <sqlite3.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

extern char** environ;
using namespace pexum_bench;

namespace {

struct T_Start {
    double ms = 0;
    double mb = 0;
    long rows = -1;  // the rows of the lists shown, as the program tells them
    double progressMs = -1;  // until a progress dialog showed, where one did
    bool ok = false;
};

// Runs argv with env until it says "shown" on descriptor 3 and has ended.
T_Start Spawn(const std::vector<std::string>& args, const std::vector<std::string>& env) {
    T_Start r;
    int fds[2];
    if (pipe(fds) != 0) return r;
    std::vector<char*> argv, envp;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    // The read end goes first: either end may itself be descriptor 3.
    posix_spawn_file_actions_addclose(&fa, fds[0]);
    posix_spawn_file_actions_adddup2(&fa, fds[1], 3);
    if (fds[1] != 3) posix_spawn_file_actions_addclose(&fa, fds[1]);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const auto start = std::chrono::steady_clock::now();
    const int spawned = posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&fa);
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        return r;
    }
    // "progress" comes first where the start shows a progress dialog before its window.
    std::string told;
    ssize_t n = 0;
    for (;;) {
        char chunk[64];
        n = read(fds[0], chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        told.append(chunk, static_cast<size_t>(n));
        const double at = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        while (told.rfind("progress\n", 0) == 0) {
            if (r.progressMs < 0) r.progressMs = at;
            told.erase(0, 9);
        }
        if (told.rfind("shown", 0) == 0 && told.find('\n') != std::string::npos) {
            r.ms = at;
            break;
        }
    }
    close(fds[0]);
    n = static_cast<ssize_t>(told.size());
    char buf[64] = {};
    told.copy(buf, sizeof buf - 1);
    int status = 0;
    rusage ru{};
    wait4(pid, &status, 0, &ru);
    // The child's own word: its usage figures after a spawn start from this process's peak.
    long kb = 0;
    long rows = -1;
    const int said = std::sscanf(buf, "shown %ld rows %ld", &kb, &rows);
    if (said >= 1 && kb > 0) r.mb = static_cast<double>(kb) / 1024.0;
    else r.mb = static_cast<double>(ru.ru_maxrss) / 1024.0;
    if (said == 2) r.rows = rows;
    r.ok = n > 0 && std::strncmp(buf, "shown", 5) == 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return r;
}

void Line(const std::string& goal, const T_Stats& s, const T_Stats& b, double limit, const char* unit, bool& all) {
    const double rmin = b.min > 0 ? s.min / b.min : 0, rmed = b.median > 0 ? s.median / b.median : 0;
    const bool pass = rmed <= limit;
    all = all && pass;
    std::printf("RESULT|%s (%s)|%.2f|%.2f|%.2f|%.2f|%.2f|%.2f|<= %.1fx|%s\n", goal.c_str(), unit, s.min, s.median, b.min, b.median, rmin,
                rmed, limit, pass ? "PASS" : "FAIL");
    std::fflush(stdout);
}

// A figure without a limit, for the table.
void Info(const std::string& goal, const T_Stats& s, const T_Stats& b, const char* unit) {
    const double rmin = b.min > 0 ? s.min / b.min : 0, rmed = b.median > 0 ? s.median / b.median : 0;
    std::printf("RESULT|%s (%s)|%.2f|%.2f|%.2f|%.2f|%.2f|%.2f|none|INFO\n", goal.c_str(), unit, s.min, s.median, b.min, b.median, rmin, rmed);
    std::fflush(stdout);
}

// Every profile again as a glazing bead of its group, under keys far above the catalogue's: the
// first group's glazing beads become a long list.
bool AddGlazingBeads(const std::string& db) {
    sqlite3* h = nullptr;
    bool ok = sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
              sqlite3_exec(h,
                           "INSERT INTO ALU_PROFILEALLG (ID, PROFILGRUPPE_ID, KURZBEZ, BEZEICHNUNG, PROFILART, AKTIV, GEAENDERT_AM) "
                           "SELECT ID + 1000000000, PROFILGRUPPE_ID, 'GL' || KURZBEZ, BEZEICHNUNG, 2, AKTIV, GEAENDERT_AM FROM ALU_PROFILEALLG",
                           nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok) std::fprintf(stderr, "glazing beads: %s\n", h ? sqlite3_errmsg(h) : "no file");
    sqlite3_close_v2(h);
    return ok;
}

// The profiles copied under keys far above the catalogue's until the table holds a million
// rows, every one as another tool leaves it: no folded short name (the start folds them all).
bool AddUnfoldedProfiles(const std::string& db) {
    sqlite3* h = nullptr;
    bool ok = sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    sqlite3_stmt* st = nullptr;
    int64_t rows = 0;
    if (ok && sqlite3_prepare_v2(h, "SELECT count(*) FROM ALU_PROFILEALLG", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        rows = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    ok = ok && rows > 0 && sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (int64_t copy = 1, total = rows; ok && total < 1000000; ++copy, total += rows)
        ok = sqlite3_exec(h,
                          ("INSERT INTO ALU_PROFILEALLG (ID, PROFILGRUPPE_ID, KURZBEZ, BEZEICHNUNG, PROFILART, AKTIV, GEAENDERT_AM) "
                           "SELECT ID + " + std::to_string(copy) + " * 2000000000, PROFILGRUPPE_ID, 'K" + std::to_string(copy) +
                           "-' || KURZBEZ, BEZEICHNUNG, PROFILART, AKTIV, GEAENDERT_AM FROM ALU_PROFILEALLG WHERE ID < 2000000000 "
                           "ORDER BY ID LIMIT " + std::to_string(std::min<int64_t>(rows, 1000000 - total)))
                              .c_str(),
                          nullptr, nullptr, nullptr) == SQLITE_OK;
    ok = ok && sqlite3_exec(h, "UPDATE ALU_PROFILEALLG SET KURZBEZ_FOLD = ''; COMMIT; PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr,
                            nullptr) == SQLITE_OK;
    if (!ok) std::fprintf(stderr, "unfolded profiles: %s\n", h ? sqlite3_errmsg(h) : "no file");
    sqlite3_close_v2(h);
    return ok;
}

// The state a user leaves: a start on the file (its walk passed) that opens the first group's
// glazing beads from the tree and stops cleanly, the tree keeping that node in the user settings
// as the window's close does. The rows the list showed; -1 when it did not get there.
long LeaveOnGlazingBeads(const std::string& db, const std::filesystem::path& settings) {
    T_PexumHost host;
    T_PexumHost::Options o;
    o.database = db;
    o.settings = settings;
    std::string error;
    if (!host.Open(o, error) || !host.StartModule() || !host.AwaitFileCheck(error)) {
        std::fprintf(stderr, "the start before the list's starts failed: %s\n", error.c_str());
        return -1;
    }
    const T_MainProfileList page = OpenMainProfileList(*host.GetMain(), 44);
    if (!page.list) return -1;
    const long rows = page.list->GetRowCount();
    page.tree->SaveUserData();
    host.StopModule();
    return rows;
}

}  // namespace

int main(int argc, char** argv) {
    T_Options options = ParseOptions(argc, argv);
    T_BenchFolder folder("first-window");
    const T_CatalogueSize size = CatalogueSize(options.scale);
    {
        T_Error err;
        if (!WriteCatalogueFile(folder.File("catalogue.db"), size, err)) {
            std::fprintf(stderr, "the catalogue could not be written\n");
            return 2;
        }
    }
    const std::string db = folder.File("catalogue.db").string();
    // The list's starts have a file and settings of their own: every start that writes a file
    // changes what its clean-close record holds of it.
    const std::string listDb = folder.File("list.db").string();
    {
        std::error_code ec;
        if (!std::filesystem::copy_file(db, listDb, ec) || !AddGlazingBeads(listDb)) {
            std::fprintf(stderr, "the list's catalogue could not be written\n");
            return 2;
        }
    }
    const std::filesystem::path config = folder.File("config"), record = config / "pexum" / "closed-files";
    const std::filesystem::path listConfig = folder.File("config-list");
    // A desktop session's own runtime folder, as the user's desktop gives one (the private
    // temporary folder lies below it).
    const std::filesystem::path runtime = folder.File("runtime");
    std::filesystem::create_directories(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    auto environment = [&](const std::filesystem::path& configHome, const std::filesystem::path& dataHome) {
        std::vector<std::string> env{"XDG_CONFIG_HOME=" + configHome.string(), "XDG_DATA_HOME=" + dataHome.string(),
                                     "XDG_RUNTIME_DIR=" + runtime.string(),
                                     "QT_QPA_PLATFORM=offscreen", "PEXUM_FIRST_WINDOW_FD=3", "LANG=C.UTF-8"};
        for (char** e = environ; *e; ++e)
            if (std::strncmp(*e, "XDG_", 4) && std::strncmp(*e, "QT_QPA_PLATFORM=", 16) && std::strncmp(*e, "LANG=", 5) &&
                std::strncmp(*e, "LC_", 3) && std::strncmp(*e, "PEXUM_FIRST_WINDOW_FD=", 22) && std::strncmp(*e, "PEXUM_RESOURCES=", 16))
                env.push_back(*e);
        // The bare program finds the texts, pictures and panel files only through this: without
        // it, its window had no texts, no pictures and no list (the program finds its own folder
        // either way). Started by hand, the bench gives both the build tree's, as the script does.
        const char* resources = std::getenv("PEXUM_RESOURCES");
        env.push_back(std::string("PEXUM_RESOURCES=") + (resources && *resources ? resources : PEXUM_BENCH_RESOURCES));
        return env;
    };
    const std::vector<std::string> env = environment(config, folder.File("data")),
                                   listEnv = environment(listConfig, folder.File("data-list"));
    const std::vector<std::string> program{PEXUM_PROGRAM, "--database", db}, bare{PEXUM_FIRST_WINDOW_BARE, db};
    const std::string maker = HerstellerName(0).ToUtf8(), group = GruppenName(0, 0).ToUtf8();
    const std::vector<std::string> listProgram{PEXUM_PROGRAM, "--database", listDb},
        listBare{PEXUM_FIRST_WINDOW_BARE, listDb, "--glazing-beads", maker, group};
    // A second start needs a clean close after a walk that passed: a headless start waits for it.
    auto headless = [&](const std::string& file, const std::vector<std::string>& vars) {
        std::vector<std::string> args{PEXUM_PROGRAM, "--headless", "--database", file};
        pid_t pid = 0;
        std::vector<char*> a, e;
        for (auto& s : args) a.push_back(s.data());
        a.push_back(nullptr);
        for (auto& s : vars) e.push_back(const_cast<char*>(s.c_str()));
        e.push_back(nullptr);
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
        int status = 1;
        if (posix_spawn(&pid, a[0], &fa, nullptr, a.data(), e.data()) == 0) waitpid(pid, &status, 0);
        posix_spawn_file_actions_destroy(&fa);
        return status == 0;
    };
    // A first start offers the system entries shipped with the program: a headless start answers
    // no, and the window's starts are not asked again (the answer is kept in the data folder).
    bool recorded = headless(db, env);
    if (!recorded || !headless(listDb, listEnv)) {
        std::fprintf(stderr, "the first headless starts failed\n");
        return 2;
    }
    // The list's file left as a user leaves it, the list chosen last; its clean close recorded.
    const long listRows = LeaveOnGlazingBeads(listDb, listConfig / "pexum" / "settings.db");
    if (listRows <= 0 || (!std::filesystem::exists(listConfig / "pexum" / "closed-files") && !headless(listDb, listEnv))) {
        std::fprintf(stderr, "the list's start was not prepared (%ld rows)\n", listRows);
        return 2;
    }
    // The first start on a file another tool filled: each start on a fresh copy (the start folds
    // its rows); with PEXUM_BENCH_PROGRAM_BEFORE naming another build's program, that one in turn.
    const std::string foldMaster = folder.File("unfolded-master.db").string(), foldDb = folder.File("unfolded.db").string();
    {
        std::error_code ec;
        if (!std::filesystem::copy_file(db, foldMaster, ec) || !AddUnfoldedProfiles(foldMaster)) {
            std::fprintf(stderr, "the file another tool filled could not be written\n");
            return 2;
        }
    }
    const char* before = std::getenv("PEXUM_BENCH_PROGRAM_BEFORE");
    const std::vector<std::string> foldProgram{PEXUM_PROGRAM, "--database", foldDb},
        foldBefore{before ? before : "", "--database", foldDb};
    enum Side { kFirst, kSecond, kBare, kList, kListBare, kFold, kFoldBefore };
    std::map<Side, std::vector<double>> ms, mb, progress;
    bool ok = true, listShown = true;
    auto run = [&](Side side, bool timed) {
        if (side == kFirst) {
            std::error_code ec;
            std::filesystem::remove(record, ec);
        }
        if (side == kSecond && !recorded) recorded = headless(db, env);
        const bool fold = side == kFold || side == kFoldBefore;
        if (fold) {
            std::error_code ec;
            for (const char* companion : {"-wal", "-shm"}) std::filesystem::remove(foldDb + companion, ec);
            std::filesystem::copy_file(foldMaster, foldDb, std::filesystem::copy_options::overwrite_existing, ec);
        }
        const bool list = side == kList || side == kListBare;
        T_Start s = Spawn(fold ? (side == kFold ? foldProgram : foldBefore)
                          : side == kBare ? bare : side == kList ? listProgram : side == kListBare ? listBare : program,
                          list ? listEnv : env);
        ok = ok && s.ok;
        // The program shows a long list's first rows and takes the others in afterwards: its
        // window is there with the first of them; the bare program shows every row.
        const bool rowsShown = side == kList ? s.rows > 0 && s.rows <= listRows : s.rows == listRows;
        if (list && !rowsShown) {
            std::fprintf(stderr, "%s showed %ld rows of the list's %ld\n", side == kList ? "the program" : "the bare program", s.rows,
                         listRows);
            listShown = false;
        }
        if (side == kFirst) recorded = false;  // its walk was left unfinished: nothing recorded
        if (fold && s.progressMs < 0 && side == kFold) std::fprintf(stderr, "a start on the file another tool filled showed no progress dialog\n");
        if (!timed) return;
        ms[side].push_back(s.ms);
        mb[side].push_back(s.mb);
        if (s.progressMs >= 0) progress[side].push_back(s.progressMs);
    };
    std::vector<Side> sides{kFirst, kSecond, kBare, kList, kListBare, kFold};
    if (before) sides.push_back(kFoldBefore);
    for (Side side : sides) run(side, false);
    for (int r = 0; r < options.reps; ++r) {
        std::vector<Side> order{kFirst, kBare, kSecond, kListBare, kList, kFold};
        if (before) order.push_back(kFoldBefore);
        if (r % 2) std::reverse(order.begin(), order.end());
        for (Side side : order) run(side, true);
    }
    bool all = true;
    const std::string what = "first window, " + std::to_string(size.hersteller) + " manufacturers / bare window";
    const T_Stats bareMs = Summarise(ms[kBare]), bareMb = Summarise(mb[kBare]);
    Line(what + ", start without a clean close", Summarise(ms[kFirst]), bareMs, 2.0, "ms", all);
    Line(what + ", start without a clean close", Summarise(mb[kFirst]), bareMb, 2.0, "peak MB", all);
    Line(what + ", second start", Summarise(ms[kSecond]), bareMs, 2.0, "ms", all);
    Line(what + ", second start", Summarise(mb[kSecond]), bareMb, 2.0, "peak MB", all);
    const std::string listed = "first window, second start on a list of " + std::to_string(listRows) + " glazing beads / bare window and rows";
    Line(listed, Summarise(ms[kList]), Summarise(ms[kListBare]), 2.0, "ms", all);
    Line(listed, Summarise(mb[kList]), Summarise(mb[kListBare]), 2.0, "peak MB", all);
    // No limit: how long the user waits for the window while the start folds a million rows
    // under its progress dialog.
    const std::string folded = "first window, first start on 1,000,000 profiles another tool wrote / bare window";
    Info(folded, Summarise(ms[kFold]), bareMs, "ms");
    Info(folded, Summarise(mb[kFold]), bareMb, "peak MB");
    // Until the user sees the upkeep's progress dialog: within two seconds.
    const bool progressShown = progress[kFold].size() == ms[kFold].size();
    const T_Stats progressMs = progressShown ? Summarise(progress[kFold]) : T_Stats{};
    std::printf("RESULT|%s, until its progress dialog (ms)|%.2f|%.2f|-|-|-|-|<= 2000 ms|%s\n", folded.c_str(), progressMs.min,
                progressMs.median, progressShown && progressMs.median <= 2000 ? "PASS" : "FAIL");
    all = all && progressShown && progressMs.median <= 2000;
    if (before) {
        const std::string compared = "first window, first start on 1,000,000 profiles another tool wrote / the same with " + std::string(before);
        Info(compared, Summarise(ms[kFold]), Summarise(ms[kFoldBefore]), "ms");
    }
    if (!listShown) {
        std::fprintf(stderr, "a start on the list did not show its rows\n");
        return 2;
    }
    if (!ok) {
        std::fprintf(stderr, "a start did not show its window\n");
        return 2;
    }
    return all ? 0 : 1;
}
