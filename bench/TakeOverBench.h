#pragma once
// The take-over benchmarks of the systems: what one system holds taken over onto many (the
// take-over job on the job runner: the targets' rows replaced by copies of the source's, one
// transaction), beside bare prepared deletes and inserts of the same rows in one transaction.
#include "bench/WriteBench.h"
#include "platform/data/RecordStore.h"
#include "platform/framework/BackgroundJob.h"
#include "platform/kit/UebernahmeDialog.h"
#include <functional>
#include <unordered_map>

namespace pexum_bench {

// The bare take-over: for each target its rows of the tables deleted (the deepest first, as a
// deletion of what owns them does), then the source's rows copied onto it with new keys, the
// owner columns pointed at the target and at the copies made before.
struct T_BareTakeOver {
    std::vector<const T_TableDef*> tabellen;  // owners before what they own
    const char* ownerSpalte;                  // the system's key in every table
    int64_t key;                              // the last key given to a bare copy

    void Uebernimm(sqlite3* db, int64_t quelle, const std::vector<int64_t>& ziele) {
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        std::vector<sqlite3_stmt*> del, sel, ins;
        for (const T_TableDef* d : tabellen) {
            sqlite3_stmt *a = nullptr, *b = nullptr, *c = nullptr;
            const std::string w = " WHERE " + QuoteName(ownerSpalte) + " = ?1";
            sqlite3_prepare_v2(db, ("DELETE FROM " + QuoteName(d->table) + w).c_str(), -1, &a, nullptr);
            sqlite3_prepare_v2(db, ("SELECT " + d->columnList + " FROM " + QuoteName(d->table) + w).c_str(), -1, &b, nullptr);
            sqlite3_prepare_v2(db, d->insertSql.c_str(), -1, &c, nullptr);
            del.push_back(a);
            sel.push_back(b);
            ins.push_back(c);
        }
        for (const int64_t ziel : ziele) {
            for (size_t t = tabellen.size(); t-- > 0;) {
                sqlite3_bind_int64(del[t], 1, ziel);
                sqlite3_step(del[t]);
                sqlite3_reset(del[t]);
            }
            std::unordered_map<int64_t, int64_t> neu{{quelle, ziel}};
            for (size_t t = 0; t < tabellen.size(); ++t) {
                const T_TableDef* d = tabellen[t];
                sqlite3_bind_int64(sel[t], 1, quelle);
                while (sqlite3_step(sel[t]) == SQLITE_ROW) {
                    for (int c = 0; c < sqlite3_column_count(sel[t]); ++c) {
                        const T_FieldDef& f = d->fields[static_cast<size_t>(c)];
                        if (c == d->keyIndex) {
                            const int64_t k = ++key;
                            neu[sqlite3_column_int64(sel[t], c)] = k;
                            sqlite3_bind_int64(ins[t], c + 1, k);
                        } else if (f.role == PX_OWNER && sqlite3_column_type(sel[t], c) == SQLITE_INTEGER) {
                            auto it = neu.find(sqlite3_column_int64(sel[t], c));
                            if (it != neu.end()) sqlite3_bind_int64(ins[t], c + 1, it->second);
                            else sqlite3_bind_value(ins[t], c + 1, sqlite3_column_value(sel[t], c));
                        } else {
                            sqlite3_bind_value(ins[t], c + 1, sqlite3_column_value(sel[t], c));
                        }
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
    }

    // The rows of the tables, those of the system `nur` alone when it is given.
    int64_t Zeilen(IWorkSpace& ws, const char* ownerFeld = nullptr, const T_ID& nur = {}) const {
        T_Error err;
        int64_t gesamt = 0;
        for (const T_TableDef* d : tabellen) {
            int64_t n = 0;
            T_RecordStore::Count(ws, *d, ownerFeld ? std::vector<T_Filter>{{ownerFeld, nur}} : std::vector<T_Filter>{}, n, err);
            gesamt += n;
        }
        return gesamt;
    }
};

// The goal (`name` as the table shows it): the take-over job onto the targets, run as the dialog
// runs it, beside the bare take-over; then every target and the source must hold exactly the
// source's `zeilen` rows. The calling thread's own time once the job began (the window's wait
// for what the run leaves) goes to stderr.
inline int RunTakeOver(T_WriteBench& b, const std::string& name, const std::function<T_BackgroundJob()>& job, T_BareTakeOver& bare,
                       const T_ID& quelle, const std::vector<int64_t>& ziele, int64_t zeilen) {
    T_SqliteWorkSpace* ws = b.ws;
    bool uebernommen = true;
    T_Goal g;
    g.name = name;
    g.ratioLimit = 3.0;
    std::vector<double> danach;
    g.subject = [&] {
        b.driver.runs.clear();
        uebernommen = ALU_UebernahmeDialog::Laufe(job(), ws) && uebernommen;
        danach.push_back(b.driver.OwnTimeAfterWorkBegan(T_BenchDriver::Clock::now()));
    };
    g.baseline = [&] {
        auto lock = ws->Lock();
        bare.Uebernimm(ws->Handle(), quelle.GetValue(), ziele);
    };
    int rc = RunAll({g}, b.options);
    const T_Stats d = Summarise(danach);
    std::fprintf(stderr, "the calling thread's own time once the job began: min %.3f median %.3f ms\n", d.min, d.median);
    const int64_t gesamt = bare.Zeilen(*ws), erwartet = zeilen * static_cast<int64_t>(ziele.size() + 1);
    if (!uebernommen || gesamt != erwartet) {
        std::fprintf(stderr, "the take-over is incomplete (%lld rows, %lld expected)\n", static_cast<long long>(gesamt),
                     static_cast<long long>(erwartet));
        rc = 2;
    }
    return rc;
}

}  // namespace pexum_bench
