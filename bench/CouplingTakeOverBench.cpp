// Taking the permitted and add-on profiles of one window coupling system over onto 200 coupling
// systems of the group (the take-over job on the job runner: the targets' rows replaced by copies
// of the source's, one transaction), beside bare prepared deletes and inserts of the same rows in
// one transaction.
#include "bench/BenchDriver.h"
#include "bench/BenchSupport.h"
#include "bench/Catalogue.h"
#include "platform/business/systems/KoppSystem.h"
#include "platform/widgets/Modal.h"
#include <sqlite3.h>

using namespace pexum_bench;

namespace {
std::vector<const T_TableDef*> Tabellen() { return {&T_Velmar_SysKoppZulProf::StaticDef(), &T_Velmar_SysKoppZusatzprof::StaticDef()}; }
}  // namespace

int main(int argc, char** argv) {
    T_Options options = ParseOptions(argc, argv);
    T_BenchFolder folder("couplingtakeover");
    const int zielZahl = Scaled(200, options.scale);
    T_OneGroupRows source;
    T_SqliteWorkSpace* ws = OpenOneGroup(folder, 250, source);
    if (!ws || source.profiles.size() < 250) return 2;
    T_BenchDriver driver;
    T_ModalDriver::SetActive(&driver);
    const T_ID gruppe = source.groups.front()->GetKid();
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
    for (int i = 0; i < zielZahl; ++i) ziele.push_back(neuesSystem(L"ZIEL" + T_LStringW::Number(static_cast<long long>(i))));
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
    bool uebernommen = true;
    T_Goal g;
    g.name = "coupling take-over of 200 permitted and 50 add-on profiles onto " + std::to_string(zielZahl) +
             " systems / bare prepared deletes and inserts in one transaction";
    g.ratioLimit = 3.0;
    g.subject = [&] {
        const T_BackgroundJob job = uc.CreateWorkerThread_KopplungsSystem_uebernehmen(ziele, L"QUELLE", true, true);
        uebernommen = T_BackgroundJobRunner::Run(job, ws) && uebernommen;
    };
    int64_t key = 7000000000;
    g.baseline = [&] {
        auto lock = ws->Lock();
        sqlite3* db = ws->Handle();
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        std::vector<sqlite3_stmt*> del, sel, ins;
        for (const T_TableDef* d : Tabellen()) {
            sqlite3_stmt *a = nullptr, *b = nullptr, *c = nullptr;
            const std::string w = " WHERE " + QuoteName("SYSTEM_ID") + " = ?1";
            sqlite3_prepare_v2(db, ("DELETE FROM " + QuoteName(d->table) + w).c_str(), -1, &a, nullptr);
            sqlite3_prepare_v2(db, ("SELECT " + d->columnList + " FROM " + QuoteName(d->table) + w).c_str(), -1, &b, nullptr);
            sqlite3_prepare_v2(db, d->insertSql.c_str(), -1, &c, nullptr);
            del.push_back(a);
            sel.push_back(b);
            ins.push_back(c);
        }
        for (const T_ID& ziel : ziele) {
            for (size_t t = 0; t < Tabellen().size(); ++t) {
                sqlite3_bind_int64(del[t], 1, ziel.GetValue());
                sqlite3_step(del[t]);
                sqlite3_reset(del[t]);
            }
            for (size_t t = 0; t < Tabellen().size(); ++t) {
                const T_TableDef* d = Tabellen()[t];
                sqlite3_bind_int64(sel[t], 1, quelle.GetValue());
                while (sqlite3_step(sel[t]) == SQLITE_ROW) {
                    for (int c = 0; c < sqlite3_column_count(sel[t]); ++c) {
                        const T_FieldDef& f = d->fields[static_cast<size_t>(c)];
                        if (c == d->keyIndex) sqlite3_bind_int64(ins[t], c + 1, ++key);
                        else if (std::string_view(f.column) == "SYSTEM_ID") sqlite3_bind_int64(ins[t], c + 1, ziel.GetValue());
                        else sqlite3_bind_value(ins[t], c + 1, sqlite3_column_value(sel[t], c));
                    }
                    sqlite3_step(ins[t]);
                    sqlite3_reset(ins[t]);
                }
                sqlite3_reset(sel[t]);
            }
        }
        for (auto* s : del) sqlite3_finalize(s);
        for (auto* s : sel) sqlite3_finalize(s);
        for (auto* s : ins) sqlite3_finalize(s);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    };
    int rc = RunAll({g}, options);
    // Every target holds exactly the source's rows.
    int64_t gesamt = 0;
    for (const T_TableDef* d : Tabellen()) {
        int64_t n = 0;
        T_RecordStore::Count(*ws, *d, {}, n, err);
        gesamt += n;
    }
    if (!uebernommen || gesamt != 250 * (zielZahl + 1)) {
        std::fprintf(stderr, "the take-over is incomplete (%lld rows, %lld expected)\n", static_cast<long long>(gesamt),
                     static_cast<long long>(250 * (zielZahl + 1)));
        rc = 2;
    }
    T_ModalDriver::SetActive(nullptr);
    CloseWritableCatalogue();
    return rc;
}
