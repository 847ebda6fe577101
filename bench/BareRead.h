#pragma once
// The bare side of the read benchmarks: rows straight from SQLite into plain structs, every
// column kept (texts as SQLite gives them, UTF-8), nothing else.
#include <sqlite3.h>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace pexum_bench {

using T_BareValue = std::variant<std::monostate, int64_t, double, std::string, std::vector<uint8_t>>;
using T_BareRow = std::vector<T_BareValue>;

inline void ReadColumns(sqlite3_stmt* st, T_BareRow& row) {
    int n = sqlite3_column_count(st);
    row.resize(n);
    for (int i = 0; i < n; ++i) {
        switch (sqlite3_column_type(st, i)) {
        case SQLITE_INTEGER: row[i] = static_cast<int64_t>(sqlite3_column_int64(st, i)); break;
        case SQLITE_FLOAT: row[i] = sqlite3_column_double(st, i); break;
        case SQLITE_TEXT:
            row[i] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, i)), static_cast<size_t>(sqlite3_column_bytes(st, i)));
            break;
        case SQLITE_BLOB: {
            auto p = static_cast<const uint8_t*>(sqlite3_column_blob(st, i));
            row[i] = std::vector<uint8_t>(p, p + sqlite3_column_bytes(st, i));
            break;
        }
        default: row[i] = std::monostate();
        }
    }
}

// Every row of the query, bound to the given integer parameters, into rows (appended).
inline size_t ReadAll(sqlite3* db, const char* sql, std::vector<T_BareRow>& rows, std::vector<int64_t> params = {}) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) return 0;
    for (size_t i = 0; i < params.size(); ++i) sqlite3_bind_int64(st, static_cast<int>(i + 1), params[i]);
    size_t n = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        ReadColumns(st, rows.emplace_back());
        ++n;
    }
    sqlite3_finalize(st);
    return n;
}

// A query prepared once and run again and again, as the leanest reader keeps it: for reads of
// a few rows, preparing would be most of the work. Parameters are integers or texts.
class T_BareQuery {
public:
    using Param = std::variant<int64_t, std::string>;
    T_BareQuery(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &m_st, nullptr); }
    ~T_BareQuery() { sqlite3_finalize(m_st); }
    T_BareQuery(const T_BareQuery&) = delete;
    T_BareQuery& operator=(const T_BareQuery&) = delete;
    // Every row, appended to rows.
    size_t Run(std::vector<T_BareRow>& rows, const std::vector<Param>& params) {
        if (!m_st) return 0;
        sqlite3_reset(m_st);
        for (size_t i = 0; i < params.size(); ++i) {
            int at = static_cast<int>(i + 1);
            if (const int64_t* v = std::get_if<int64_t>(&params[i])) sqlite3_bind_int64(m_st, at, *v);
            else {
                const std::string& t = std::get<std::string>(params[i]);
                sqlite3_bind_text(m_st, at, t.data(), static_cast<int>(t.size()), SQLITE_STATIC);
            }
        }
        size_t n = 0;
        while (sqlite3_step(m_st) == SQLITE_ROW) {
            ReadColumns(m_st, rows.emplace_back());
            ++n;
        }
        return n;
    }

private:
    sqlite3_stmt* m_st = nullptr;
};

// One record as the selection tree shows it: key, owner (0 below a root) and short name.
struct T_TreeRow {
    int64_t id = 0;
    int64_t owner = 0;
    std::string kurz;
};

// What the selection tree shows of its four tables: key, owner and short name of every row, in
// key order, each straight into a plain struct (the floor: no value is converted or boxed).
inline void ReadTreeLevels(sqlite3* db, std::vector<T_TreeRow>& rows) {
    const char* const levels[] = {"SELECT ID, 0, KURZBEZ FROM ALU_BESCHICHTER ORDER BY ID",
                                  "SELECT ID, 0, KURZBEZ FROM ALU_HERSTELLER ORDER BY ID",
                                  "SELECT ID, HERSTELLER_ID, KURZBEZ FROM ALU_PROFILGRUPPEN ORDER BY ID",
                                  "SELECT ID, PROFILGRUPPE_ID, KURZBEZ FROM ALU_SERIENALLG ORDER BY ID"};
    for (const char* sql : levels) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) continue;
        while (sqlite3_step(st) == SQLITE_ROW) {
            T_TreeRow& r = rows.emplace_back();
            r.id = sqlite3_column_int64(st, 0);
            r.owner = sqlite3_column_int64(st, 1);
            if (const unsigned char* t = sqlite3_column_text(st, 2)) r.kurz.assign(reinterpret_cast<const char*>(t), sqlite3_column_bytes(st, 2));
        }
        sqlite3_finalize(st);
    }
}

}  // namespace pexum_bench
