#pragma once
// The bare side of the save-as benchmarks: a system and every row it owns copied with prepared
// reads and inserts in one transaction, new keys, owner and reference columns mapped onto the
// copies, the short name of the root made unique. Nothing the system does beside that.
#include "platform/data/Records.h"
#include "platform/data/RecordStore.h"
#include <sqlite3.h>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace pexum_bench {

// A system's copy: its tables, the root first, owners before what they own; the owner column
// of the nested rows, and the key counter and name counter of the copies made so far.
struct T_BareCopy {
    std::vector<const T_TableDef*> tabellen;
    const char* ownerSpalte;
    const char* ownerFeld;
    int64_t key = 4000000000;
    int bare = 0;

    // The rows the copy holds for the system quelle.
    int64_t Zeilen(IWorkSpace& ws, const T_ID& quelle, T_Error& err) const {
        int64_t zeilen = 0;
        for (const T_TableDef* d : tabellen) {
            int64_t n = 0;
            T_RecordStore::Count(ws, *d, d == tabellen.front() ? std::vector<T_Filter>{{"ID", quelle}} : std::vector<T_Filter>{{ownerFeld, quelle}},
                                 n, err);
            zeilen += n;
        }
        return zeilen;
    }

    void Kopiere(sqlite3* db, int64_t quelle) {
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        // Source key -> copy key of every row copied so far, for the owner and reference columns.
        std::unordered_map<int64_t, int64_t> neu;
        for (const T_TableDef* d : tabellen) {
            const bool root = d == tabellen.front();
            const std::string where = root ? QuoteName(d->fields[d->keyIndex].column) : QuoteName(ownerSpalte);
            const std::string sql = "SELECT " + d->columnList + " FROM " + QuoteName(d->table) + " WHERE " + where + " = ?1";
            sqlite3_stmt* sel = nullptr;
            sqlite3_stmt* ins = nullptr;
            sqlite3_prepare_v2(db, sql.c_str(), -1, &sel, nullptr);
            sqlite3_bind_int64(sel, 1, quelle);
            sqlite3_prepare_v2(db, d->insertSql.c_str(), -1, &ins, nullptr);
            const int kurz = root ? d->FieldIndex("KURZBEZ") : -1;
            while (sqlite3_step(sel) == SQLITE_ROW) {
                for (int c = 0; c < sqlite3_column_count(sel); ++c) {
                    const T_FieldDef& f = d->fields[static_cast<size_t>(c)];
                    if (c == d->keyIndex) {
                        const int64_t k = ++key;
                        neu[sqlite3_column_int64(sel, c)] = k;
                        sqlite3_bind_int64(ins, c + 1, k);
                    } else if ((f.role == PX_OWNER || f.role == PX_REF) && sqlite3_column_type(sel, c) == SQLITE_INTEGER) {
                        auto it = neu.find(sqlite3_column_int64(sel, c));
                        if (it != neu.end()) sqlite3_bind_int64(ins, c + 1, it->second);
                        else sqlite3_bind_value(ins, c + 1, sqlite3_column_value(sel, c));
                    } else if (c == kurz) {
                        const std::string name = "BARE" + std::to_string(++bare);
                        sqlite3_bind_text(ins, c + 1, name.c_str(), -1, SQLITE_TRANSIENT);
                    } else {
                        sqlite3_bind_value(ins, c + 1, sqlite3_column_value(sel, c));
                    }
                }
                sqlite3_step(ins);
                sqlite3_reset(ins);
            }
            sqlite3_finalize(sel);
            sqlite3_finalize(ins);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
};

}  // namespace pexum_bench
