// The headless start prints what the module built and builds nothing for the print.
#include "host/HostApp.h"
#include "platform/framework/Host.h"
#include "platform/testsupport/FaultInjection.h"
#include "platform/testsupport/TestEnvironment.h"
#include "platform/framework/Settings.h"
#include "platform/framework/BackgroundJob.h"
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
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

namespace {
struct T_HeadlessFiles {
    std::unique_ptr<T_TestEnvironment> env = std::make_unique<T_TestEnvironment>();
    T_PexumHost::Options options;
    T_HeadlessFiles(const char* name) {
        options.database = env->Folder() / (std::string(name) + ".db");
        options.settings = env->Folder() / (std::string(name) + "-settings.db");
        options.installBase = env->Folder() / "install";
    }
};

bool Writes(const std::string& sql) {
    for (const char* verb : {"INSERT", "UPDATE", "DELETE", "REPLACE"})
        if (sql.rfind(verb, 0) == 0) return true;
    return false;
}

// The statements on the file that write rows.
std::vector<std::string> WritesTo(const std::vector<T_StatementLog::Entry>& log, const std::filesystem::path& file) {
    std::vector<std::string> out;
    for (const auto& e : log)
        if (std::filesystem::path(e.file) == std::filesystem::weakly_canonical(file) && Writes(e.sql)) out.push_back(e.sql);
    return out;
}
}  // namespace

// A start and stop that changed nothing the user set leaves the settings file as it was: the
// layouts and states saved at the stop are the ones the start found.
TEST(HeadlessStart, AStopWritesOnlyTheSettingsThatChanged) {
    T_HeadlessFiles f("unchanged");
    std::string error;
    // The first start makes the catalogue and saves what it shows for the first time; the second
    // saves the lists' sorting, which a list without a kept layout takes only once shown.
    for (int start = 0; start < 2; ++start) {
        T_PexumHost host;
        ASSERT_TRUE(host.Open(f.options, error)) << error;
        ASSERT_TRUE(host.StartModule());
        ASSERT_TRUE(host.AwaitFileCheck(error)) << error;
        host.StopModule();
    }
    T_StatementLog log;
    {
        T_PexumHost host;
        ASSERT_TRUE(host.Open(f.options, error)) << error;
        ASSERT_TRUE(host.StartModule());
        ASSERT_TRUE(host.AwaitFileCheck(error)) << error;
        host.StopModule();
    }
    const auto writes = WritesTo(log.Entries(), f.options.settings);
    EXPECT_TRUE(writes.empty()) << writes.size() << " settings written, the first: " << (writes.empty() ? "" : writes[0]);
    // What does change is still kept.
    {
        T_PexumHost host;
        ASSERT_TRUE(host.Open(f.options, error)) << error;
        T_Archive a;
        a.WriteString(L"geändert");
        ASSERT_TRUE(TGetSettings().GetUserSettings().WriteArchive(L"VELMAR", L"EXP_TREE", a));
    }
    T_PexumHost host;
    ASSERT_TRUE(host.Open(f.options, error)) << error;
    T_Archive kept;
    T_LStringW text;
    ASSERT_TRUE(TGetSettings().GetUserSettings().ReadArchive(L"VELMAR", L"EXP_TREE", kept));
    ASSERT_TRUE(kept.ReadString(text));
    EXPECT_EQ(text, L"geändert");
}

// What `pexum --headless` does on the demo catalogue, statement by statement: the catalogue's
// schema is read by one connection only (the print takes no session of its own), its indexes and
// triggers once (the question whether the start has upkeep to show and the registration that
// follows share the answer), and neither the catalogue nor the settings get a row written.
TEST(HeadlessStart, APrintReadsTheSchemaOnceAndWritesNothing) {
    T_HeadlessFiles f("print");
    std::string error, print;
    for (int start = 0; start < 2; ++start) {
        T_PexumHost host;
        ASSERT_TRUE(host.Open(f.options, error)) << error;
        ASSERT_TRUE(host.PrintHeadless(print, error)) << error;
    }
    T_StatementLog log;
    {
        T_PexumHost host;
        ASSERT_TRUE(host.Open(f.options, error)) << error;
        ASSERT_TRUE(host.PrintHeadless(print, error)) << error;
        EXPECT_NE(print.find("BEISPIELPROFIL"), std::string::npos) << print;
    }
    const auto entries = log.Entries();
    const std::string catalogue = std::filesystem::weakly_canonical(f.options.database).string();
    std::set<const void*> connections;
    int statements = 0, schemaReads = 0;
    for (const auto& e : entries)
        if (e.file == catalogue) {
            connections.insert(e.connection);
            ++statements;
            if (e.sql.find("FROM sqlite_schema WHERE type IN ('index', 'trigger')") != std::string::npos) ++schemaReads;
        }
    EXPECT_EQ(connections.size(), 1u) << "connections that read the catalogue's schema";
    EXPECT_GT(statements, 0);
    EXPECT_EQ(schemaReads, 1) << "reads of the schema's indexes and triggers";
    const auto catalogueWrites = WritesTo(entries, f.options.database);
    const auto settingsWrites = WritesTo(entries, f.options.settings);
    EXPECT_TRUE(catalogueWrites.empty()) << catalogueWrites.size() << " rows written, the first: " << (catalogueWrites.empty() ? "" : catalogueWrites[0]);
    EXPECT_TRUE(settingsWrites.empty()) << settingsWrites.size() << " settings written, the first: " << (settingsWrites.empty() ? "" : settingsWrites[0]);
}
