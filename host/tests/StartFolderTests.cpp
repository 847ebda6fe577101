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

// A folder of the test's own, kept where a check failed; the program's user folders lie in it.
template <class Base>
class T_OwnFolder : public Base {
protected:
    void SetUp() override {
        folder = fs::path(PEXUM_TEST_DATA_DIR) / ("start-folder-" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        if (!this->HasFailure()) fs::remove_all(folder);
    }
    // Started from that folder, with nothing of this process's user, language or libraries.
    T_Run Run(std::vector<std::string> argv) const {
        std::vector<std::string> env = ProgramEnvironment(
            {"XDG_DATA_HOME=" + (folder / "data").string(), "XDG_CONFIG_HOME=" + (folder / "config").string(),
             "XDG_RUNTIME_DIR=" + folder.string(), "LANG=C.UTF-8"},
            {"XDG_", "LANG=", "LC_", "LD_LIBRARY_PATH=", "DISPLAY=", "WAYLAND_DISPLAY="});
        return RunProgram(folder, std::move(argv), std::move(env), folder);
    }
    fs::path folder;
};

class StartFolder : public T_OwnFolder<::testing::TestWithParam<T_Case>> {};

// A file of the library's name that is no library: a loader that looks in the working
// directory stops at it ("file too short") instead of starting the program.
TEST_P(StartFolder, FilesNamedLikeItsLibrariesThereAreNotLoaded) {
    const T_Case& c = GetParam();
    std::ofstream(folder / c.name) << "not a library\n";
    std::vector<std::string> argv{PEXUM_PROGRAM};
    for (const auto& a : c.args) argv.push_back(a);
    const T_Run run = Run(argv);
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err.find(c.name), std::string::npos) << run.err;
    if (c.args.size() > 1) {
        EXPECT_NE(run.out.find("T_TreeView"), std::string::npos) << run.out;
    }
}

INSTANTIATE_TEST_SUITE_P(Libraries, StartFolder,
                         ::testing::Values(T_Case{"libstdc++.so.6", {"--help"}},       // the program's own
                                           T_Case{"libsqlite3.so.0", {"--help"}},      // libpexum's
                                           T_Case{"libpexum.so", {"--help"}},
                                           T_Case{"libsqlite3.so.0", {"--headless", "--database", "start.db"}}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });
}  // namespace

namespace {
// What a start leaves in the user's folder about the files it closed: the catalogue, whose walk
// a later start may leave out, and not the small settings file, which every start walks.
class CleanCloseRecord : public T_OwnFolder<::testing::Test> {
protected:
    void SetUp() override {
        T_OwnFolder::SetUp();
        db = folder / "catalogue.db";
        settings = folder / "config" / "pexum" / "settings.db";
        record = folder / "config" / "pexum" / "closed-files";
    }
    T_Run Start(std::vector<std::string> args) const {
        std::vector<std::string> argv{PEXUM_PROGRAM, "--headless", "--database", db.string()};
        for (auto& a : args) argv.push_back(a);
        return Run(argv);
    }
    fs::path db, settings, record;
};

TEST_F(CleanCloseRecord, ListsTheCatalogueAndNotTheSettingsFile) {
    T_Run run = Start({"--language", "de"});
    ASSERT_EQ(run.code, 0) << run.err;
    // A record an earlier version left for the settings file is taken out, never trusted.
    {
        std::ofstream(record, std::ios::app) << "1 2 3 4.5 6.7\t" << fs::absolute(settings).string() << "\n";
    }
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        run = Start({});
        ASSERT_EQ(run.code, 0) << run.err;
        // The settings still hold what the first start chose.
        EXPECT_NE(run.out.find("Stammdaten Aluminium"), std::string::npos) << run.out;
        const std::string closed = ReadWhole(record);
        EXPECT_NE(closed.find(fs::absolute(db).string() + "\n"), std::string::npos) << closed;
        EXPECT_EQ(closed.find("settings.db"), std::string::npos) << closed;
        EXPECT_TRUE(fs::exists(settings));
        EXPECT_FALSE(fs::exists(settings.string() + "-wal")) << "the settings file is closed whole";
    }
}
}  // namespace
