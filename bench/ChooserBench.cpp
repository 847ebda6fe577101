#include "bench/BenchSupport.h"
#include "module/choosers/ListenSplitbar.h"
#include "platform/data/BoFactory.h"
#include "platform/data/Records.h"
#include "platform/data/SqliteWorkSpace.h"
#include "platform/framework/CommandManager.h"
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <unistd.h>
#define PCRE2_CODE_UNIT_WIDTH 32
#include <pcre2.h>

// The profile chooser filled with 100,000 profiles and filtered by a pattern, against a bare
// PCRE2 scan of the same short names.
namespace {
constexpr int kProfiles = 100000;
const T_LStringW kPattern = L"^pr-0?47";

T_LStringW Name(int i) {
    wchar_t buf[16];
    std::swprintf(buf, 16, L"PR-%06d", i);
    return buf;
}

struct World {
    std::filesystem::path dir;
    std::vector<T_LStringW> names;
    std::unique_ptr<T_Pac_ALU_ListenSplitbar> chooser;
    T_Edit* field = nullptr;
    T_PushButton* button = nullptr;
    T_ListView* list = nullptr;

    World() {
        dir = std::filesystem::temp_directory_path() / ("pexum-bench-chooser-" + std::to_string(getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        T_Error err;
        TGetProfApplication().SetWorkSpace(T_SqliteWorkSpace::Open(T_LStringW::FromUtf8((dir / "bench.db").string()), err));
        IWorkSpace* ws = TGetProfApplication().GetWorkSpace();
        T_ALUBoFactory::GetBoFactory().RegistriereDbTabellen(*ws, err);
        TGetUcServer().RegisterUseCase(L"T_Uc_ALU_Listen", &T_Uc_ALU_Listen::Create, ws);
        ICommandTarget::SetActive(&TGetCommandManager());

        T_VelmarBO_Profilgruppen group;
        group.Rec().SetKurzbezeichnung(L"PG");
        group.Insert(*ws, err);
        T_LockList locks;
        ws->Begin(locks, err);
        for (int i = 0; i < kProfiles; ++i) {
            T_VelmarBO_ProfileAllg p;
            p.Rec().SetProfilgruppe(group.GetKid());
            p.Rec().SetKurzbezeichnung(Name(i));
            p.Rec().SetBezeichnung(L"Profil " + T_LStringW::Number(static_cast<long long>(i)));
            p.Rec().SetProfilArt(1 + i % 8);
            p.Rec().SetAktiv(1);
            p.Insert(*ws, err);
            names.push_back(Name(i));
        }
        ws->Commit(err);

        // Opening the chooser reads the profiles once; a search filters what was read.
        auto start = std::chrono::steady_clock::now();
        bool aktiv = false;
        chooser = std::make_unique<T_Pac_ALU_ListenSplitbar>(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_Profile"),
                                                             nullptr, 0, 0, T_ID(), T_ID(), T_LStringW(), aktiv);
        chooser->InitSubPacsOnce();
        chooser->GetModel()->ReloadData();
        auto took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        T_DialogWindow* w = chooser->GetDialogWindow();
        w->SetVisible(true);  // as while the dialog runs
        field = w->Find<T_Edit>(T_Pac_View_ALU_ListenQuery::ID_SUCHMUSTER);
        button = w->Find<T_PushButton>(T_Pac_View_ALU_ListenQuery::ID_SUCHEN);
        list = w->Find<T_ListView>(T_Pac_View_ALU_XListen::ID_LISTE);
        std::printf("opening the chooser on %d profiles: %.1f ms, %d rows\n", kProfiles, took, list ? list->GetRowCount() : -1);
    }
    ~World() {
        chooser.reset();
        TGetUcServer().Clear();
        T_ALUBoFactory::GetBoFactory().Release();
        TGetProfApplication().SetWorkSpace(nullptr);
        std::filesystem::remove_all(dir);
    }
};

World& Data() {
    static World w;
    return w;
}

void ChooserFilteredFill(benchmark::State& state) {
    World& w = Data();
    if (!w.field || !w.button || !w.list) {
        state.SkipWithError("chooser not built");
        return;
    }
    if (!w.field->Type(kPattern)) {
        state.SkipWithError("the search field took no input");
        return;
    }
    for (auto _ : state) {
        w.button->Click();
        benchmark::DoNotOptimize(w.list->GetRowCount());
    }
    state.counters["rows"] = w.list->GetRowCount();
}

void BarePcre2Scan(benchmark::State& state) {
    World& w = Data();
    int error = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR32>(kPattern.data()), kPattern.size(),
                                     PCRE2_UTF | PCRE2_UCP | PCRE2_CASELESS, &error, &offset, nullptr);
    pcre2_match_data* data = pcre2_match_data_create_from_pattern(code, nullptr);
    int matches = 0;
    for (auto _ : state) {
        matches = 0;
        for (const T_LStringW& n : w.names)
            if (pcre2_match(code, reinterpret_cast<PCRE2_SPTR32>(n.data()), n.size(), 0, 0, data, nullptr) >= 0) ++matches;
        benchmark::DoNotOptimize(matches);
    }
    state.counters["rows"] = matches;
    pcre2_match_data_free(data);
    pcre2_code_free(code);
}
}  // namespace

BENCHMARK(ChooserFilteredFill)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BarePcre2Scan)->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char** argv) { return RunAndCompare(argc, argv, "ChooserFilteredFill", "BarePcre2Scan", 2.0); }
