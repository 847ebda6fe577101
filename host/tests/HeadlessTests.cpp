// The headless start prints what the module built and builds nothing for the print.
#include "host/HostApp.h"
#include "platform/framework/Host.h"
#include "platform/testsupport/TestEnvironment.h"
#include "platform/framework/BackgroundJob.h"
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

namespace {
void Walk(const T_Widget& w, const std::function<void(const T_TreeItem&)>& each) {
    if (auto* tree = dynamic_cast<const T_TreeView*>(&w)) {
        std::function<void(const T_TreeItem&)> item = [&](const T_TreeItem& i) {
            each(i);
            if (i.HasDeferredChildren()) return;
            for (const auto& c : i.GetChildren()) item(*c);
        };
        for (const auto& r : tree->GetRoots()) item(*r);
    }
    for (const auto& c : w.GetChildren()) Walk(*c, each);
}
}  // namespace

TEST(HeadlessStart, ThePrintLeavesUnopenedNodesUnbuilt) {
    auto env = std::make_unique<T_TestEnvironment>();
    T_PexumHost host;
    T_PexumHost::Options options;
    options.database = env->Folder() / "headless.db";
    options.settings = env->Folder() / "headless-settings.db";
    options.installBase = env->Folder() / "install";
    std::string error;
    ASSERT_TRUE(host.Open(options, error)) << error;
    ASSERT_TRUE(host.StartModule());
    std::vector<const T_TreeItem*> deferred;
    std::vector<T_LStringW> built;
    Walk(TGetMainWindow(), [&](const T_TreeItem& i) {
        if (i.HasDeferredChildren()) deferred.push_back(&i);
        built.push_back(i.GetText());
    });
    ASSERT_FALSE(deferred.empty()) << "the demo catalogue has folders nobody opened (" << built.size() << " nodes)";
    std::string print = host.Describe();
    for (const T_TreeItem* i : deferred) EXPECT_TRUE(i->HasDeferredChildren()) << i->GetText().ToUtf8() << " was filled for the print";
    for (const T_LStringW& text : built) EXPECT_NE(print.find("- " + text.ToUtf8() + "\n"), std::string::npos) << text.ToUtf8();
    host.StopModule();
}

// A start removes the logs and import copies earlier runs left in the private folder a week ago.
TEST(HeadlessStart, AStartRemovesLogsAndCopiesOlderThanAWeek) {
    auto env = std::make_unique<T_TestEnvironment>();
    namespace fs = std::filesystem;
    const fs::path dir(GetTempVerzeichnis().ToUtf8());
    ASSERT_FALSE(dir.empty());
    const std::string tag = std::to_string(getpid());
    const fs::path alt = dir / ("lesen-" + tag + "-start.db"), log = dir / ("VELMAR_hp_formeln_aendern-" + tag + "-start.html"),
                   neu = dir / ("VELMAR_rabatt_ersetzen-" + tag + "-start.html");
    for (const fs::path& p : {alt, log, neu}) std::ofstream(p) << "x";
    for (const fs::path& p : {alt, log}) fs::last_write_time(p, fs::file_time_type::clock::now() - std::chrono::hours(24 * 8));
    T_PexumHost host;
    T_PexumHost::Options options;
    options.database = env->Folder() / "start.db";
    options.settings = env->Folder() / "start-settings.db";
    options.installBase = env->Folder() / "install";
    std::string error;
    ASSERT_TRUE(host.Open(options, error)) << error;
    EXPECT_FALSE(fs::exists(alt));
    EXPECT_FALSE(fs::exists(log));
    EXPECT_TRUE(fs::exists(neu)) << "a log of this week stays";
    fs::remove(neu);
}
