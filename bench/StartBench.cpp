// The module's start (the host's start sequence) on the large catalogue, beside a start on an
// empty database plus a bare read of the rows the selection tree shows.
#include "bench/BareRead.h"
#include "bench/BenchSupport.h"
#include "bench/Catalogue.h"
#include "host/HostApp.h"
#include "platform/core/UserManager.h"
#include "platform/data/BoFactory.h"
#include "platform/framework/CommandManager.h"
#include "platform/framework/Host.h"
#include "platform/framework/Settings.h"
#include "platform/settings/UserSettings.h"

using namespace pexum_bench;

int main(int argc, char** argv) {
    T_Options options = ParseOptions(argc, argv);
    T_BenchFolder folder("start");
    T_CatalogueSize size = CatalogueSize(options.scale);
    {
        // The block ends the use of the empty database here, before a host opens the file.
        T_Error err;
        const bool large = WriteCatalogueFile(folder.File("large.db"), size, err);
        auto empty = T_SqliteWorkSpace::Open(folder.WFile("empty.db"), err);
        // The empty catalogue still gets its tables; it is empty of records only.
        if (!large || !empty ||
            !T_ALUBoFactory::GetBoFactory().RegistriereDbTabellen(*empty, err)) {
            std::fprintf(stderr, "the catalogues could not be written\n");
            return 2;
        }
        // The registration above went through the shared factory, which is released so that the
        // first start does not find it in use.
        T_ALUBoFactory::GetBoFactory().Release();
    }
    std::unique_ptr<T_PexumHost> host;
    bool started = true;
    auto start = [&](const char* db) {
        host = std::make_unique<T_PexumHost>();
        std::string error;
        // The old value of started stands last, so a start is still carried out after an earlier
        // one failed, and one failure is kept to the end.
        started = host->Open({folder.File(db), folder.File("settings.db"), {}}, error) && host->StartModule() && started;
    };
    sqlite3* bare = nullptr;
    // One read-only connection for all runs, opened outside the timing. The baseline reads the
    // large catalogue through it while its host has the empty one open.
    sqlite3_open_v2(folder.File("large.db").c_str(), &bare, SQLITE_OPEN_READONLY, nullptr);
    std::vector<T_BareRow> rows;
    T_Goal g;
    g.name = "module start, " + std::to_string(size.hersteller) + " manufacturers / empty start + bare read of the tree's first level";
    g.ratioLimit = 1.5;
    // What the end of a process would leave behind: nothing of the last start.
    g.prepare = [&] {
        // The host goes first, while the shared objects still hold their state, and the work space
        // pointer is cleared last. Without this reset, start would build the new host before the
        // old one is destroyed.
        host.reset();
        TGetProfUserManager().Reset();
        TGetUcServer().Clear();
        T_ALUBoFactory::GetBoFactory().Release();
        TResetMainWindow();
        T_TSTUserSettings::GetUserSettings().Reset();
        TGetSettings().Reset();
        TGetProfApplication().SetWorkSpace(nullptr);
    };
    g.subject = [&] { start("large.db"); };
    // With 40 ms for the empty start and 10 ms for the read, the limit of 1.5 allows the large
    // start 75 ms.
    g.baseline = [&] {
        start("empty.db");
        rows.clear();
        ReadTreeLevels(bare, rows, true);
    };
    int rc = RunAll({g}, options);
    // Clears up after the last run too, so no host is left when main returns.
    g.prepare();
    sqlite3_close_v2(bare);
    if (!started) {
        std::fprintf(stderr, "a start failed\n");
        rc = 2;
    }
    return rc;
}
