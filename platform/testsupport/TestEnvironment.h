#pragma once
#include "platform/testsupport/ScriptedModal.h"
#include "platform/data/SqliteWorkSpace.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

// One test's world: a fresh database file and settings file in a folder of its own, a private
// temporary folder of its own (removed at the end, with the logs and reports its runs wrote), a
// clean main window, the process-wide services reset, and a modal script that fails the test on
// anything it did not expect.
class T_TestEnvironment {
public:
    T_TestEnvironment();
    ~T_TestEnvironment();
    std::filesystem::path Folder() const { return m_folder; }
    T_LStringW DatabasePath() const;
    IWorkSpace& WorkSpace();
    T_ScriptedModalDriver& Modal() { return *m_modal; }
    // A second connection to the same database file (another process, as far as SQLite knows).
    std::unique_ptr<T_SqliteWorkSpace> OpenSecondConnection();
    // Takes the module's exclusive edit access as command 1214 does, for tests that write master
    // data without driving the command; false when another session holds the module.
    bool GrantExclusiveAccess();
private:
    std::filesystem::path m_folder;
    // XDG_RUNTIME_DIR as it was (the private temporary folder lies below it).
    std::optional<std::string> m_runtimeBefore;
    std::unique_ptr<T_ScriptedModalDriver> m_modal;
};

// Fails the running test on every page binding row whose widget its panel lacks (reported since
// the last check); every test environment checks at its end.
void ExpectEveryBindingHasItsWidget();

// Resets the process-wide services between tests (use-case server, main window, settings).
void ResetProcessServices();

// Makes a file one the program may not write, or writable again: its mode, and for root (who
// writes whatever the mode says) the immutable flag where the file system has it.
void MakeUnwritable(const std::filesystem::path& file, bool on);
