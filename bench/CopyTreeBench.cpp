#include "bench/BenchSupport.h"
#include "module/shell/SaveAsCopyTree.h"
#include "platform/core/UserManager.h"
#include "platform/data/BoFactory.h"
#include "platform/settings/UserSettings.h"
#include "platform/data/DeclareRecords.h"
#include "platform/data/Records.h"
#include "platform/data/SchemaRegistry.h"
#include "platform/data/SqliteWorkSpace.h"
#include <sqlite3.h>
#include <filesystem>
#include <unistd.h>

#define PX_TABLES_FILE "module/shell/tests/CopyTables.def"
#include "platform/data/DeclareRecords.inc"
#undef PX_TABLES_FILE

namespace {
constexpr int kRows = 10000;

struct Catalogue {
    std::filesystem::path dir;
    T_SqliteWorkSpace* ws = nullptr;
    T_VelmarBO_CopyOwner owner;
    std::vector<std::unique_ptr<T_VelmarBO_CopyChild>> rows;

    Catalogue() {
        dir = std::filesystem::temp_directory_path() / ("pexum-bench-copy-" + std::to_string(getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        T_Error err;
        TGetProfApplication().SetWorkSpace(T_SqliteWorkSpace::Open(T_LStringW::FromUtf8((dir / "bench.db").string()), err));
        ws = static_cast<T_SqliteWorkSpace*>(TGetProfApplication().GetWorkSpace());
        T_ALUBoFactory::GetBoFactory().RegistriereDbTabellen(*ws, err);
        // Copies write master data: they need the exclusive edit access.
        TGetProfUserManager().SetExclusiveAccess(true);
        T_TSTUserSettings::GetUserSettings().SetUserExclusiv(true);
        T_SchemaRegistry::RegisterTables(*ws, {&T_Velmar_CopyOwner::StaticDef(), &T_Velmar_CopyChild::StaticDef(),
                                               &T_Velmar_CopyLeaf::StaticDef()}, err);
        T_LockList locks;
        ws->Begin(locks, err);
        owner.Rec().SetKurzbezeichnung(L"SRC");
        owner.Insert(*ws, err);
        for (int i = 0; i < kRows; ++i) {
            auto c = std::make_unique<T_VelmarBO_CopyChild>();
            c->Rec().SetOwner(owner.GetKid());
            c->Rec().SetName(L"Zeile " + T_LStringW::Number(i));
            c->Insert(*ws, err);
            rows.push_back(std::move(c));
        }
        ws->Commit(err);
    }
    ~Catalogue() {
        T_ALUBoFactory::GetBoFactory().Release();
        TGetProfUserManager().Reset();
        TGetProfApplication().SetWorkSpace(nullptr);
        std::filesystem::remove_all(dir);
    }
};

Catalogue& Data() {
    static Catalogue c;
    return c;
}

void CopyThroughTree(benchmark::State& state) {
    Catalogue& c = Data();
    for (auto _ : state) {
        T_ALU_SaveAsCopy::Steps steps;
        steps.buckets = kRows;
        steps.buildTree = [&](TST_SaveAsCompContainer& root, T_Error&) {
            root.AddContainer(&c.owner);
            for (auto& r : c.rows) root.AddContainer(r.get());
            return true;
        };
        T_Error err;
        if (!T_ALU_SaveAsCopy::Run(*c.ws, steps, nullptr, err)) state.SkipWithError("copy failed");
    }
}

void BarePreparedInsert(benchmark::State& state) {
    Catalogue& c = Data();
    sqlite3* db = c.ws->Handle();
    int64_t key = 900000000;
    for (auto _ : state) {
        auto lock = c.ws->Lock();
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO PX_TEST_COPY_CHILD (ID, OWNER_ID, PARTNER_ID, HERSTELLER_ID, NAME) VALUES (?,?,?,?,?)", -1, &st, nullptr);
        for (int i = 0; i <= kRows; ++i) {
            sqlite3_bind_int64(st, 1, ++key);
            sqlite3_bind_int64(st, 2, 1);
            sqlite3_bind_int64(st, 3, 0);
            sqlite3_bind_int64(st, 4, 0);
            std::string name = "Zeile " + std::to_string(i);
            sqlite3_bind_text(st, 5, name.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
}
}  // namespace

BENCHMARK(CopyThroughTree)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BarePreparedInsert)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) { return RunAndCompare(argc, argv, "CopyThroughTree", "BarePreparedInsert", 3.0); }
