#pragma once
#include <sqlite3.h>
#include <cstdint>
#include <filesystem>
#include <string>

// The first column of the first row a query gives on a database file opened read-only, as a
// number; -1 when the file cannot be opened or the query gives no row.
inline int64_t SqliteNumber(const std::filesystem::path& db, const std::string& sql) {
    sqlite3* h = nullptr;
    int64_t n = -1;
    if (sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(h, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            n = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
    }
    sqlite3_close(h);
    return n;
}

// Runs sql on a database file; false with the reason in failure when it cannot.
inline bool SqliteRun(const std::filesystem::path& db, const std::string& sql, std::string& failure) {
    sqlite3* h = nullptr;
    bool ok = sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    char* message = nullptr;
    ok = ok && sqlite3_exec(h, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK;
    if (!ok) failure = message ? message : sqlite3_errmsg(h);
    sqlite3_free(message);
    sqlite3_close(h);
    return ok;
}
