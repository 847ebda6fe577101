// The program loads its desktop module only to open a window, and only from beside itself: a
// module that is missing or does not load is named with the loader's reason, never a crash.
#include "host/tests/ProgramRun.h"
#include "platform/testsupport/TestEnvironment.h"
#include <sqlite3.h>
#include <dlfcn.h>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#include <fstream>
#include <functional>

namespace fs = std::filesystem;

namespace {
// Runs program in folder (its working directory) without a display, the module's name also
// given to PATH and the loader's search path: none of those may be asked.
T_Run Start(const fs::path& folder, const fs::path& program, std::vector<std::string> args, std::vector<std::string> extraEnv = {}) {
    std::vector<std::string> own{"XDG_DATA_HOME=" + (folder / "data").string(), "XDG_CONFIG_HOME=" + (folder / "config").string(),
                                 "LANG=C.UTF-8", "PATH=" + folder.string() + ":/usr/bin:/bin", "LD_LIBRARY_PATH=" + folder.string()};
    for (auto& e : extraEnv) own.push_back(e);
    std::vector<std::string> env = ProgramEnvironment(
        std::move(own), {"XDG_", "DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=", "PATH=", "LD_LIBRARY_PATH=", "LANG="});
    std::vector<std::string> argv{program.string()};
    for (auto& a : args) argv.push_back(a);
    return RunProgram(folder, argv, env, folder);
}

// What the loader says about the file, in its own words.
std::string LoaderSays(const fs::path& file) {
    dlerror();
    if (void* h = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL)) {
        dlclose(h);
        return "loaded";
    }
    const char* why = dlerror();
    return why ? why : "";
}

// A copy of the built program in a folder of its own, with the real module lying in the
// working directory and on both search paths, where it must not be taken from.
class DesktopModule : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::path(PEXUM_TEST_DATA_DIR) / ("desktop-module-" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "bin");
        program = folder / "bin" / "pexum";
        fs::copy_file(PEXUM_PROGRAM, program);
        // The copy finds libpexum as the built program does: in the module folder beside its own.
        fs::create_directory_symlink(fs::path(PEXUM_PROGRAM).parent_path().parent_path() / "module", folder / "module");
        module = folder / "bin" / fs::path(PEXUM_DESKTOP_MODULE).filename();
        fs::copy_file(PEXUM_DESKTOP_MODULE, folder / module.filename());
        db = (folder / "catalogue.db").string();
    }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(folder);
    }
    fs::path folder, program, module;
    std::string db;
};
}  // namespace

TEST_F(DesktopModule, AStartWithoutAWindowNeedsNeitherTheModuleNorQt) {
    for (std::vector<std::string> args : {std::vector<std::string>{"--headless", "--database", db}, std::vector<std::string>{"--help"}}) {
        T_Run r = Start(folder, program, args, {"LD_DEBUG=files"});
        EXPECT_EQ(r.code, 0) << args[0] << ": " << r.err.substr(r.err.size() > 4000 ? r.err.size() - 4000 : 0);
        EXPECT_EQ(r.err.find("libQt6"), std::string::npos) << args[0] << " loaded Qt";
        EXPECT_EQ(r.err.find(module.filename().string()), std::string::npos) << args[0] << " loaded the desktop module";
        EXPECT_NE(r.out.find(args[0] == "--help" ? "usage: pexum" : "T_TreeView"), std::string::npos) << args[0] << ": " << r.out;
    }
}

TEST_F(DesktopModule, AModuleThatDoesNotLoadIsNamedWithTheLoadersReason) {
    ASSERT_EQ(Start(folder, program, {"--headless", "--database", db}).code, 0) << "the catalogue is made";
    struct Case {
        const char* what;
        std::function<void()> make;
        std::string says;  // empty: the loader's words about the file
    };
    const Case cases[] = {
        {"missing", [] {}, ""},
        {"not a library", [&] { std::ofstream(module) << "not a library\n"; }, ""},
        {"empty", [&] { std::ofstream{module}; }, ""},
        {"a library without the entry", [&] { fs::copy_file(PEXUM_OTHER_LIBRARY, module); },
         "pexum: the desktop module " + module.string() + " has no entry: "},
        {"the real one, without a display", [&] { fs::copy_file(PEXUM_DESKTOP_MODULE, module); },
         "pexum: no display found; start with --headless to run without a window\n"},
    };
    for (const Case& c : cases) {
        fs::remove(module);
        c.make();
        const std::string says = c.says.empty() ? "pexum: the desktop module " + module.string() + " did not load: " + LoaderSays(module) + "\n" : c.says;
        T_Run r = Start(folder, program, {"--database", db});
        EXPECT_EQ(r.code, 1) << c.what << ": " << r.err;
        EXPECT_EQ(r.err.substr(0, says.size()), says) << c.what;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << c.what << ": one line: " << r.err;
    }
}


// A logout or a kill ends the program as Quit does: the exit code is 0, the session is gone and the
// file's clean close is recorded (so the next start need not walk it).
TEST_F(DesktopModule, SigtermAndSighupEndTheProgramAsQuitDoes) {
    fs::copy_file(PEXUM_DESKTOP_MODULE, module);
    ASSERT_EQ(Start(folder, program, {"--headless", "--database", db}).code, 0) << "the catalogue is made";
    const fs::path record = folder / "config" / "pexum" / "closed-files";
    for (int sig : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(sig);
        // The open takes the file's record out; only a clean close writes it again.
        std::vector<std::string> env = ProgramEnvironment(
            {"XDG_DATA_HOME=" + (folder / "data").string(), "XDG_CONFIG_HOME=" + (folder / "config").string(), "LANG=C.UTF-8",
             "QT_QPA_PLATFORM=offscreen"},
            {"XDG_", "DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=", "LANG="});
        const pid_t pid = SpawnProgram({program.string(), "--database", db}, env, folder / "stdout.txt", folder / "stderr.txt");
        ASSERT_GT(pid, 0);
        bool up = false;
        for (int i = 0; i < 600 && !up; ++i) {
            up = HoldsSession(db, pid);
            if (!up) usleep(50 * 1000);
        }
        EXPECT_TRUE(up) << ReadWhole(folder / "stderr.txt");
        kill(pid, sig);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << (WIFSIGNALED(status) ? "ended by signal " + std::to_string(WTERMSIG(status)) : "exit code " + std::to_string(WEXITSTATUS(status)));
        EXPECT_FALSE(HoldsSession(db, pid));
        EXPECT_NE(ReadWhole(record).find(fs::absolute(db).string()), std::string::npos) << "the clean close is recorded";
    }
}
