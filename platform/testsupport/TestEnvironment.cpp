/*
 * Builds and takes down the surroundings of one test: a folder of its own, reset process-wide
 * services, settings and a database in that folder, and a scripted modal driver. The services are
 * global, so they are reset both before the set-up and after the test, and the constructor's own
 * settings must come after its reset. The destructor checks for leftover script steps and binding
 * faults first, while the driver still exists.
 */
#include "platform/testsupport/TestEnvironment.h"
#include "platform/core/ProfApplication.h"
#include "platform/core/UserManager.h"
#include "platform/data/BoFactory.h"
#include "platform/framework/CommandManager.h"
#include "platform/framework/Host.h"
#include "platform/framework/Settings.h"
#include "platform/settings/PageBindings.h"
#include "platform/settings/UserSettings.h"
#include "platform/widgets/Resource.h"
#include <atomic>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#ifndef PEXUM_TEST_DATA_DIR
#define PEXUM_TEST_DATA_DIR "/tmp"
#endif
#ifndef PEXUM_PLUGIN_DIR
#define PEXUM_PLUGIN_DIR ""
#endif

namespace fs = std::filesystem;

// Also resets the settings, so folders and the settings file have to be given again afterwards, as
// the test environment does.
void ResetProcessServices() {
    TGetProfUserManager().Reset();
    TGetUcServer().Clear();
    T_ALUBoFactory::GetBoFactory().Release();
    TResetMainWindow();
    T_TSTUserSettings::GetUserSettings().Reset();
    TGetCommandManager().SetMainPac(nullptr);
    ICommandTarget::SetActive(&TGetCommandManager());
    TGetSettings().Reset();
    TGetResource().SetLanguage(L"de");
}

T_TestEnvironment::T_TestEnvironment() {
    static std::atomic<int> counter{0};
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "env";
    for (char& c : name)
        if (c == '/') c = '_';
    // The process id and the counter keep parallel runs and several environments of one test
    // apart: Suite.Name/0 becomes a folder like Suite.Name_0-4711-0, then -1 for the next one. The
    // slash of a parameterised test would otherwise make a subfolder.
    m_folder = fs::path(PEXUM_TEST_DATA_DIR) / (name + "-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    // Process ids come round again, so a folder kept from an older run may bear the same name.
    fs::remove_all(m_folder);
    fs::create_directories(m_folder);
    // The private temporary folder below the test's own (the program's children take it too).
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) m_runtimeBefore = runtime;
    fs::create_directories(m_folder / "run");
    // The old value was copied into a string first, because setenv may invalidate the pointer
    // getenv gave.
    setenv("XDG_RUNTIME_DIR", (m_folder / "run").c_str(), 1);

    ResetProcessServices();
    TGetSettings().SetBaseFolder(T_LStringW::FromUtf8((m_folder / "install").string()));
    TGetSettings().SetUserDataFolder(T_LStringW::FromUtf8((m_folder / "userdata").string()));
    // The run-time libraries of the build tree.
    TGetSettings().SetLibraryFolder(T_LStringW::FromUtf8(PEXUM_PLUGIN_DIR));
    TGetSettings().GetUserSettings().Open(T_LStringW::FromUtf8((m_folder / "settings.db").string()));

    T_Error err;
    auto ws = T_SqliteWorkSpace::Open(DatabasePath(), err);
    EXPECT_TRUE(ws) << "cannot open the test database";
    TGetProfApplication().SetWorkSpace(std::move(ws));

    ALU_TakeBindingFaults();  // a fault of an earlier test is that test's
    m_modal = std::make_unique<T_ScriptedModalDriver>();
    m_modal->onUnexpected = [](const std::string& what) { ADD_FAILURE() << what; };
}

T_TestEnvironment::~T_TestEnvironment() {
    ExpectEveryBindingHasItsWidget();
    EXPECT_TRUE(m_modal->AllAnswered()) << "script steps left: " << (m_modal->Pending().empty() ? "" : m_modal->Pending().front());
    ResetProcessServices();
    m_modal.reset();
    TGetProfApplication().SetWorkSpace(nullptr);
    std::error_code ec;
    // The logs and reports of the test's runs go with it, whatever the outcome.
    fs::remove_all(m_folder / "run", ec);
    // An unset variable is unset again, not left as an empty one; the optional keeps the two cases
    // apart.
    if (m_runtimeBefore) setenv("XDG_RUNTIME_DIR", m_runtimeBefore->c_str(), 1);
    else unsetenv("XDG_RUNTIME_DIR");
    // A failed test keeps its database and settings on disk. The error code overload keeps a
    // failed removal from throwing out of the destructor.
    if (!::testing::Test::HasFailure()) fs::remove_all(m_folder, ec);
}

void ExpectEveryBindingHasItsWidget() {
    const auto faults = ALU_TakeBindingFaults();
    EXPECT_TRUE(faults.empty()) << "binding rows without a widget on their panel, or whose widget disagrees with the field's limits:\n" << ALU_DescribeBindingFaults(faults);
}

bool T_TestEnvironment::GrantExclusiveAccess() {
    // When the access is refused, the user settings stay as they were.
    if (!TGetProfUserManager().SetExclusiveAccess(true)) return false;
    T_TSTUserSettings::GetUserSettings().SetUserExclusiv(true);
    T_TSTUserSettings::GetUserSettings().SetPacAccess(0);
    return true;
}

T_LStringW T_TestEnvironment::DatabasePath() const { return T_LStringW::FromUtf8((m_folder / "pexum.db").string()); }

IWorkSpace& T_TestEnvironment::WorkSpace() { return *TGetProfApplication().GetWorkSpace(); }

std::unique_ptr<T_SqliteWorkSpace> T_TestEnvironment::OpenSecondConnection() {
    T_Error err;
    return T_SqliteWorkSpace::Open(DatabasePath(), err);
}

void MakeUnwritable(const std::filesystem::path& file, bool on) {
    chmod(file.c_str(), on ? 0444 : 0644);
    // For other users the mode is enough.
    if (geteuid() != 0) return;
    // Read access is enough to change the flags, and opening for writing would fail on a file
    // already immutable.
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    int flags = 0;
    if (ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
        // Only the immutable bit changes; the file's other flags are written back as read.
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
    close(fd);
}
