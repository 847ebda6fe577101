// Taking the permitted and add-on profiles of one window coupling system over onto 200 coupling
// systems of the group (the take-over job on the job runner: the targets' rows replaced by copies
// of the source's, one transaction), beside bare prepared deletes and inserts of the same rows in
// one transaction.
#include "bench/TakeOverBench.h"
#include "platform/business/systems/KoppSystem.h"

using namespace pexum_bench;

int main(int argc, char** argv) {
    T_SystemBench b(argc, argv, "couplingtakeover", 250, 200);
    T_SqliteWorkSpace* ws = b.ws;
    const T_OneGroupRows& source = b.rows;
    if (!ws || source.profiles.size() < 250) return 2;
    const T_ID& gruppe = b.gruppe;
    T_Error err;
    auto neuesSystem = [&](const T_LStringW& kurz) {
        T_VelmarBO_SystemeAllg s;
        s.Rec().SetProfilgruppe(gruppe);
        s.Rec().SetArt(ALU_Kopp::kArt);
        s.Rec().SetKurzbezeichnung(kurz);
        s.Insert(*ws, err);
        return s.GetKid();
    };
    const T_ID quelle = neuesSystem(L"QUELLE");
    T_SList<T_ID> ziele;
    std::vector<int64_t> zielKeys;
    for (int i = 0; i < b.anzahl; ++i) {
        ziele.push_back(neuesSystem(L"ZIEL" + T_LStringW::Number(static_cast<long long>(i))));
        zielKeys.push_back(ziele.back().GetValue());
    }
    // The source: 200 permitted and 50 add-on profiles.
    for (size_t i = 0; i < 200; ++i) {
        T_VelmarBO_SysKoppZulProf z;
        z.Rec().SetSystem(quelle);
        z.Rec().SetProfil(source.profiles[i]->GetKid());
        z.Rec().SetArt(1);
        z.Rec().SetAktiv(1);
        z.Insert(*ws, err);
    }
    for (int i = 0; i < 50; ++i) {
        T_VelmarBO_SysKoppZusatzprof z;
        z.Rec().SetSystem(quelle);
        z.Rec().SetTabnummer(i + 1);
        z.Rec().SetProfil(source.profiles[200 + static_cast<size_t>(i)]->GetKid());
        z.Rec().SetFormel(L"2");
        z.Rec().SetAktiv(1);
        z.Rec().SetMontageart(-1);
        z.Insert(*ws, err);
    }
    if (err.HasErrors()) {
        std::fprintf(stderr, "the source could not be written\n");
        return 2;
    }
    T_Uc_ALU_FensterKopp uc(ws);
    uc.SetzeIDProfilgruppe(gruppe);
    T_BareTakeOver bare{{&T_Velmar_SysKoppZulProf::StaticDef(), &T_Velmar_SysKoppZusatzprof::StaticDef()}, "SYSTEM_ID", 7000000000};
    return RunTakeOver(
        b,
        "coupling take-over of 200 permitted and 50 add-on profiles onto " + std::to_string(b.anzahl) +
            " systems / bare prepared deletes and inserts in one transaction",
        [&] { return uc.CreateWorkerThread_KopplungsSystem_uebernehmen(ziele, L"QUELLE", true, true); }, bare, quelle, zielKeys, 250);
}
