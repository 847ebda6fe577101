#pragma once
#include <sqlite3.h>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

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

// Every line a dump of a database file opened read-only shows, sorted: each schema entry, and
// every row of every table, each value exact (a real in hex, a blob in hex). Empty when the file
// cannot be opened.
inline std::vector<std::string> SqliteDump(const std::filesystem::path& db) {
    std::vector<std::string> out;
    sqlite3* h = nullptr;
    auto each = [&h](const std::string& sql, const std::function<void(sqlite3_stmt*)>& row) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(h, sql.c_str(), -1, &st, nullptr) == SQLITE_OK)
            while (sqlite3_step(st) == SQLITE_ROW) row(st);
        sqlite3_finalize(st);
    };
    if (sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        std::vector<std::string> tables;
        each("SELECT type, name, ifnull(sql, '') FROM sqlite_master", [&](sqlite3_stmt* st) {
            const std::string type = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
            out.push_back("schema " + type + " " + name + ": " + reinterpret_cast<const char*>(sqlite3_column_text(st, 2)));
            if (type == "table") tables.push_back(name);
        });
        for (const std::string& t : tables) {
            std::string quoted = "\"";
            for (char c : t) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
            each("SELECT * FROM " + quoted + "\"", [&](sqlite3_stmt* st) {
                std::string line = t + ":";
                for (int i = 0; i < sqlite3_column_count(st); ++i) {
                    char buf[64];
                    switch (sqlite3_column_type(st, i)) {
                    case SQLITE_INTEGER: line += std::to_string(sqlite3_column_int64(st, i)); break;
                    case SQLITE_FLOAT: std::snprintf(buf, sizeof buf, "%a", sqlite3_column_double(st, i)); line += buf; break;
                    case SQLITE_TEXT: line += "'" + std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, i))) + "'"; break;
                    case SQLITE_BLOB: {
                        const auto* b = static_cast<const unsigned char*>(sqlite3_column_blob(st, i));
                        line += "x'";
                        for (int k = 0; k < sqlite3_column_bytes(st, i); ++k) std::snprintf(buf, sizeof buf, "%02x", b[k]), line += buf;
                        line += "'";
                        break;
                    }
                    default: line += "NULL";
                    }
                    line += "|";
                }
                out.push_back(std::move(line));
            });
        }
    }
    sqlite3_close(h);
    std::sort(out.begin(), out.end());
    return out;
}
