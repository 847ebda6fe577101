// The program and its libraries take the libraries they need from where they were built or
// installed and from the system, never from the folder the user starts them in.
#include "host/tests/ProgramRun.h"
#include "platform/testsupport/TestEnvironment.h"
#include <gtest/gtest.h>
#include <unistd.h>
#include <fstream>

namespace fs = std::filesystem;

namespace {
struct T_Case {
    const char* name;        // a library the program, libpexum or the desktop module needs
    std::vector<std::string> args;
};

class StartFolder : public ::testing::TestWithParam<T_Case> {
protected:
    void SetUp() override {
        folder = fs::path(PEXUM_TEST_DATA_DIR) / ("start-folder-" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(folder);
    }
    fs::path folder;
};

// A file of the library's name that is no library: a loader that looks in the working
// directory stops at it ("file too short") instead of starting the program.
TEST_P(StartFolder, FilesNamedLikeItsLibrariesThereAreNotLoaded) {
    const T_Case& c = GetParam();
    std::ofstream(folder / c.name) << "not a library\n";
    std::vector<std::string> env = ProgramEnvironment(
        {"XDG_DATA_HOME=" + (folder / "data").string(), "XDG_CONFIG_HOME=" + (folder / "config").string(),
         "XDG_RUNTIME_DIR=" + folder.string(), "LANG=C.UTF-8"},
        {"XDG_", "LANG=", "LD_LIBRARY_PATH=", "DISPLAY=", "WAYLAND_DISPLAY="});
    std::vector<std::string> argv{PEXUM_PROGRAM};
    for (const auto& a : c.args) argv.push_back(a);
    const T_Run run = RunProgram(folder, argv, env, folder);
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err.find(c.name), std::string::npos) << run.err;
    if (c.args.size() > 1) EXPECT_NE(run.out.find("T_TreeView"), std::string::npos) << run.out;
}

INSTANTIATE_TEST_SUITE_P(Libraries, StartFolder,
                         ::testing::Values(T_Case{"libstdc++.so.6", {"--help"}},       // the program's own
                                           T_Case{"libsqlite3.so.0", {"--help"}},      // libpexum's
                                           T_Case{"libpexum.so", {"--help"}},
                                           T_Case{"libsqlite3.so.0", {"--headless", "--database", "start.db"}}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });
}  // namespace
