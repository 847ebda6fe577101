// Saving a series under a new name with 10,000 permitted-profile rows (the save-as's copy job:
// read the series and its rows, new keys, one transaction), beside a bare prepared read of the same
// rows and a prepared insert of their copies in one transaction.
#include "bench/WriteBench.h"
#include "module/shell/TreeRecords.h"
#include "platform/business/profiles/ProfilPlatzierung.h"
#include <sqlite3.h>

using namespace pexum_bench;

namespace {
// Copies the current row of sel into ins column by column, as SQLite holds it.
void CopyColumns(sqlite3_stmt* sel, sqlite3_stmt* ins) {
    for (int c = 0; c < sqlite3_column_count(sel); ++c) sqlite3_bind_value(ins, c + 1, sqlite3_column_value(sel, c));
}
}  // namespace

int main(int argc, char** argv) {
    T_WriteBench b(argc, argv, "seriescopy");
    const int profile = b.Scaled(10000);
    // Driven: the copy's job runs on a thread, as the desktop runs it.
    T_SqliteWorkSpace* ws = b.Open(profile, T_WriteBench::kRows | T_WriteBench::kDriven);
    if (!ws) return 2;
    T_Error err;
    const auto& profiles = b.rows.profiles;
    const T_ID group = b.rows.groups.front()->GetKid();
    const T_ID serie = b.rows.series.front()->GetKid();
    // Every profile permitted in the series, main and additional kinds alike.
    T_LockList locks;
    ws->Begin(locks, err);
    for (const auto& p : profiles) {
        T_VelmarBO_SerZulProf z;
        z.Rec().SetSerie(serie);
        z.Rec().SetProfil(p->GetKid());
        z.Rec().SetProfilArt(p->GetRecord().GetProfilArt());
        ALU_Platzierung::SetzeAktivAlle(z.Rec(), 1);
        if (!z.Insert(*ws, err)) {
            std::fprintf(stderr, "the permitted profiles could not be written\n");
            return 2;
        }
    }
    if (!ws->Commit(err)) return 2;

    int copies = 0;
    bool copied = true;
    T_Goal g;
    g.name = "series save-as, " + std::to_string(profile) + " permitted profiles / bare read and prepared insert";
    g.ratioLimit = 3.0;
    // The calling thread's own time once the copy's job began: the window's wait for what the
    // run leaves (told on stderr).
    std::vector<double> before, after;
    g.subject = [&] {
        const T_LStringW neu = L"KOPIE" + T_LStringW::Number(static_cast<long long>(++copies));
        b.driver.runs.clear();
        const auto start = T_BenchDriver::Clock::now();
        copied = T_ALU_SerieSaveAsControler::Instance().SerieSpeichernUnter(group, serie, neu, L"") && copied;
        after.push_back(b.driver.OwnTimeAfterWorkBegan(T_BenchDriver::Clock::now()));
        if (!b.driver.runs.empty())
            before.push_back(std::chrono::duration<double, std::milli>(b.driver.runs.front().first - start).count());
    };
    const T_TableDef& serieDef = T_Velmar_SerienAllg::StaticDef();
    const T_TableDef& zulDef = T_Velmar_SerZulProf::StaticDef();
    int64_t key = 4000000000;
    int bare = 0;
    g.baseline = [&] {
        T_BareTransaction t(*ws);
        sqlite3* db = t.db;
        sqlite3_stmt* sel = nullptr;
        sqlite3_stmt* ins = nullptr;
        const std::string selSerie = "SELECT " + serieDef.columnList + " FROM " + QuoteName(serieDef.table) + " WHERE " +
                                     QuoteName(serieDef.fields[serieDef.keyIndex].column) + " = ?1";
        sqlite3_prepare_v2(db, selSerie.c_str(), -1, &sel, nullptr);
        sqlite3_bind_int64(sel, 1, serie.GetValue());
        sqlite3_prepare_v2(db, serieDef.insertSql.c_str(), -1, &ins, nullptr);
        const int64_t serieKey = ++key;
        if (sqlite3_step(sel) == SQLITE_ROW) {
            CopyColumns(sel, ins);
            sqlite3_bind_int64(ins, serieDef.keyIndex + 1, serieKey);
            const std::string name = "BARE" + std::to_string(++bare);
            sqlite3_bind_text(ins, serieDef.FieldIndex("KURZBEZ") + 1, name.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(ins, serieDef.FieldIndex("BEZEICHNUNG") + 1, "", -1, SQLITE_STATIC);
            sqlite3_step(ins);
        }
        sqlite3_finalize(sel);
        sqlite3_finalize(ins);
        const std::string selZul = "SELECT " + zulDef.columnList + " FROM " + QuoteName(zulDef.table) + " WHERE " +
                                   QuoteName("SERIE_ID") + " = ?1 ORDER BY " + QuoteName(zulDef.fields[zulDef.keyIndex].column);
        sqlite3_prepare_v2(db, selZul.c_str(), -1, &sel, nullptr);
        sqlite3_bind_int64(sel, 1, serie.GetValue());
        sqlite3_prepare_v2(db, zulDef.insertSql.c_str(), -1, &ins, nullptr);
        const int owner = zulDef.FieldIndex("SERIE_ID") + 1;
        while (sqlite3_step(sel) == SQLITE_ROW) {
            CopyColumns(sel, ins);
            sqlite3_bind_int64(ins, zulDef.keyIndex + 1, ++key);
            sqlite3_bind_int64(ins, owner, serieKey);
            sqlite3_step(ins);
            sqlite3_reset(ins);
        }
        sqlite3_finalize(sel);
        sqlite3_finalize(ins);
    };
    int rc = RunAll({g}, b.options);
    const T_Stats own = Summarise(after), reading = Summarise(before);
    std::fprintf(stderr, "the calling thread's own time before the job began: min %.3f median %.3f ms\n", reading.min, reading.median);
    std::fprintf(stderr, "the calling thread's own time once the job began: min %.3f median %.3f ms\n", own.min, own.median);
    int64_t rows = 0, serien = 0;
    T_RecordStore::Count(*ws, zulDef, {}, rows, err);
    T_RecordStore::Count(*ws, serieDef, {}, serien, err);
    // The source, every copy and every bare insert (one untimed run of each side first).
    const int64_t runs = 2 * b.options.reps + 2;
    if (!copied || rows != static_cast<int64_t>(profile) * (runs + 1) || serien != runs + 1) {
        std::fprintf(stderr, "the copies are incomplete (%lld rows, %lld series)\n", static_cast<long long>(rows),
                     static_cast<long long>(serien));
        rc = 2;
    }
    return rc;
}
