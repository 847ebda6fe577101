// Building the whole selection tree for a large catalogue, beside a bare query of the same rows.
#include <benchmark/benchmark.h>
#include "module/shell/AuswahlBaum.h"
#include "module/shell/Pexum.h"
#include "platform/data/BoFactory.h"
#include "platform/data/SqliteWorkSpace.h"
#include "platform/framework/CommandManager.h"
#include "platform/framework/Host.h"
#include <sqlite3.h>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>

namespace {
constexpr int kHersteller = 50, kGruppen = 20, kSerien = 20;

struct Catalogue {
    std::filesystem::path dir;
    T_SqliteWorkSpace* ws = nullptr;
    std::unique_ptr<T_Pac_ALU_Pexum> main;
    T_Pac_View_ALU_AuswahlBaum* tree = nullptr;

    Catalogue() {
        dir = std::filesystem::temp_directory_path() / ("pexum-bench-tree-" + std::to_string(getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        T_Error err;
        TGetProfApplication().SetWorkSpace(T_SqliteWorkSpace::Open(T_LStringW::FromUtf8((dir / "bench.db").string()), err));
        ws = static_cast<T_SqliteWorkSpace*>(TGetProfApplication().GetWorkSpace());
        T_ALUBoFactory::GetBoFactory().RegistriereDbTabellen(*ws, err);
        T_LockList locks;
        ws->Begin(locks, err);
        for (int h = 0; h < kHersteller; ++h) {
            T_VelmarBO_Hersteller maker;
            maker.Rec().SetKurzbezeichnung(L"HERSTELLER" + T_LStringW::Number(h));
            maker.Rec().SetBezeichnung(L"Hersteller Nummer " + T_LStringW::Number(h));
            maker.Insert(*ws, err);
            for (int g = 0; g < kGruppen; ++g) {
                T_VelmarBO_Profilgruppen group;
                group.Rec().SetHersteller(maker.GetKid());
                group.Rec().SetKurzbezeichnung(L"GRUPPE" + T_LStringW::Number(h) + L"_" + T_LStringW::Number(g));
                group.Rec().SetBezeichnung(L"Profilgruppe " + T_LStringW::Number(g));
                group.Insert(*ws, err);
                for (int s = 0; s < kSerien; ++s) {
                    T_VelmarBO_SerienAllg serie;
                    serie.Rec().SetProfilgruppe(group.GetKid());
                    serie.Rec().SetKurzbezeichnung(L"SERIE" + T_LStringW::Number(h) + L"_" + T_LStringW::Number(g) + L"_" +
                                                   T_LStringW::Number(s));
                    serie.Rec().SetBezeichnung(L"Serie " + T_LStringW::Number(s));
                    serie.Insert(*ws, err);
                }
            }
        }
        if (!ws->Commit(err)) std::fprintf(stderr, "the catalogue could not be written\n");
        // The module as the host starts it; the tree builds once here.
        ICommandTarget::SetActive(&TGetCommandManager());
        main = std::make_unique<T_Pac_ALU_Pexum>(new T_PacRunAsMainPac, nullptr);
        TGetCommandManager().SetMainPac(main.get());
        main->InitSubPacs();
        main->Start();
        main->DoBeforeShowMainPanel();
        auto* pac = main->FindSubPac<T_Pac_ALU_AuswahlBaum>();
        tree = pac ? pac->GetView() : nullptr;
    }
    ~Catalogue() {
        TGetCommandManager().SetMainPac(nullptr);
        main.reset();
        T_ALUBoFactory::GetBoFactory().Release();
        TGetProfApplication().SetWorkSpace(nullptr);
        std::filesystem::remove_all(dir);
    }
};

Catalogue& Data() {
    static Catalogue c;
    return c;
}

// The whole tree, as "ERSTELLEBAUM " builds it.
void TreeBuild(benchmark::State& state) {
    Catalogue& c = Data();
    if (!c.tree) {
        state.SkipWithError("no selection tree");
        return;
    }
    for (auto _ : state) {
        c.main->GetModel()->SetChanged(new IMvcMsg(L"ERSTELLEBAUM "));
        benchmark::DoNotOptimize(c.tree->GetTreeView()->GetRoots().size());
    }
    state.counters["manufacturers"] = static_cast<double>(c.tree->GetTreeView()->GetRoots()[1]->GetChildren().size());
}

// The rows the tree reads, each column touched, straight from SQLite.
void BareQuery(benchmark::State& state) {
    Catalogue& c = Data();
    sqlite3* db = c.ws->Handle();
    const char* queries[] = {
        "SELECT * FROM ALU_BESCHICHTER ORDER BY KURZBEZ, ID",
        "SELECT * FROM ALU_HERSTELLER ORDER BY KURZBEZ, ID",
        "SELECT * FROM ALU_PROFILGRUPPEN ORDER BY HERSTELLER_ID, KURZBEZ, ID",
        "SELECT * FROM ALU_SERIENALLG ORDER BY PROFILGRUPPE_ID, KURZBEZ, ID",
    };
    for (auto _ : state) {
        auto lock = c.ws->Lock();
        int64_t sum = 0;
        for (const char* q : queries) {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(db, q, -1, &st, nullptr);
            int columns = sqlite3_column_count(st);
            while (sqlite3_step(st) == SQLITE_ROW)
                for (int i = 0; i < columns; ++i) {
                    if (sqlite3_column_type(st, i) == SQLITE_TEXT) sum += sqlite3_column_bytes(st, i);
                    else sum += sqlite3_column_int64(st, i);
                }
            sqlite3_finalize(st);
        }
        benchmark::DoNotOptimize(sum);
    }
}
}  // namespace

BENCHMARK(TreeBuild)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(7);
BENCHMARK(BareQuery)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(7);

// Each counts with its fastest repetition: on a busy machine the ratio then compares like with
// like.
int main(int argc, char** argv) {
    struct Fastest : benchmark::ConsoleReporter {
        std::map<std::string, double> ms;
        void ReportRuns(const std::vector<Run>& runs) override {
            for (const auto& r : runs) {
                if (r.run_type != Run::RT_Iteration) continue;
                std::string name = r.run_name.function_name;
                double t = r.GetAdjustedRealTime();
                if (!ms.count(name) || t < ms[name]) ms[name] = t;
            }
            ConsoleReporter::ReportRuns(runs);
        }
    } reporter;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (!reporter.ms.count("TreeBuild") || !reporter.ms.count("BareQuery") || reporter.ms["BareQuery"] <= 0) {
        std::printf("missing results for TreeBuild / BareQuery\n");
        return 1;
    }
    double ratio = reporter.ms["TreeBuild"] / reporter.ms["BareQuery"];
    bool pass = ratio <= 3.0;
    std::printf("tree build %.2f ms, bare query %.2f ms (fastest of each)\n", reporter.ms["TreeBuild"], reporter.ms["BareQuery"]);
    std::printf("ratio TreeBuild / BareQuery = %.2f (limit 3.0): %s\n", ratio, pass ? "PASS" : "FAIL");
    return pass ? 0 : 1;
}
