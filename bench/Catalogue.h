#pragma once
// The benchmarks' catalogue: manufacturers with their profile groups and series, and one profile
// group holding a great many profiles, as a real supplier's catalogue has. Invented names only.
#include "platform/data/Records.h"
#include "platform/data/SqliteWorkSpace.h"
#include <filesystem>
#include <memory>

class T_ListView;
class T_Pac_ALU_Pexum;
class T_Pac_Model_ALU_ProfAllg;
class T_Pac_View_ALU_AuswahlBaum;

namespace pexum_bench {

struct T_CatalogueSize {
    int hersteller = 500, gruppen = 20, serien = 20;  // series per group, groups per manufacturer
    int profile = 100000;                             // all in the first group of the first manufacturer
};

// The large catalogue times scale (at least one of each).
T_CatalogueSize CatalogueSize(double scale);

// Short names as the generator writes them.
T_LStringW HerstellerName(int h);
T_LStringW GruppenName(int h, int g);
T_LStringW ProfilName(int p);

// Creates the tables and writes the catalogue in one transaction; keys come from the workspace.
bool GenerateCatalogue(T_SqliteWorkSpace& ws, const T_CatalogueSize& size, T_Error& err);

// A new database file holding the catalogue, closed again. With PEXUM_BENCH_CACHE naming a
// folder, the file is a copy of the one an earlier benchmark of the run generated there for the
// same size (generated and left there first when there is none; benchmarks running side by side
// wait for the one generating it): the large catalogue takes most of a minute to write and a
// second to copy, and every benchmark of a run starts from the same rows.
bool WriteCatalogueFile(const std::filesystem::path& file, const T_CatalogueSize& size, T_Error& err);
// WriteCatalogueFile, then the file opened with the tables registered and the workspace's keys
// installed, as GenerateCatalogue leaves its workspace. Null when either failed.
std::unique_ptr<T_SqliteWorkSpace> OpenCatalogueFile(const std::filesystem::path& file, const T_CatalogueSize& size,
                                                     T_Error& err);

class T_BenchFolder;

// A new database "bench.db" in the folder with the catalogue written, installed as the
// application's workspace. Null, with a line on stderr, when the catalogue could not be written.
T_SqliteWorkSpace* OpenCatalogue(const T_BenchFolder& folder, const T_CatalogueSize& size);
// The same with the exclusive edit access taken (goals that write master data need
// it). Null, with a line on stderr, when the catalogue could not be written.
T_SqliteWorkSpace* OpenWritableCatalogue(const T_BenchFolder& folder, const T_CatalogueSize& size);
// Releases what OpenWritableCatalogue set up.
void CloseWritableCatalogue();
// One manufacturer with one profile group and one series holding `profiles` profiles, written
// into a new file of the folder, made the application's workspace, with the exclusive edit access
// granted (the benchmarks that write). Null when it could not be written (a message on stderr).
T_SqliteWorkSpace* OpenOneGroupCatalogue(const T_BenchFolder& folder, int profiles);

// The one-group catalogue's rows read back in key order: its group, its series, its profiles.
struct T_OneGroupRows {
    T_VelmarBOList<T_VelmarBO_Profilgruppen> groups;
    T_VelmarBOList<T_VelmarBO_SerienAllg> series;
    T_VelmarBOList<T_VelmarBO_ProfileAllg> profiles;
};
// OpenOneGroupCatalogue with its rows read back; null (a line on stderr) when either failed.
T_SqliteWorkSpace* OpenOneGroup(const T_BenchFolder& folder, int profiles, T_OneGroupRows& rows);

// The list of the first group's main profiles (or of another profile kind's tree node, 43 to 50)
// in the started module, opened as the user opens it from the tree; every member null (a line on
// stderr) when it is not there.
struct T_MainProfileList {
    T_Pac_View_ALU_AuswahlBaum* tree = nullptr;
    T_ListView* list = nullptr;
    T_Pac_Model_ALU_ProfAllg* profile = nullptr;  // the editor's model
};
T_MainProfileList OpenMainProfileList(T_Pac_ALU_Pexum& main, int kind = 43);

// A private folder for one benchmark's files, removed at the end.
class T_BenchFolder {
public:
    explicit T_BenchFolder(const char* name);
    ~T_BenchFolder();
    std::filesystem::path File(const char* name) const { return m_path / name; }
    T_LStringW WFile(const char* name) const;

private:
    std::filesystem::path m_path;
};

}  // namespace pexum_bench
