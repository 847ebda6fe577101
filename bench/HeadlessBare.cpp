// The bare side of `pexum --headless`: a process that reads from the database what the print
// shows of it and prints it as the print does: the selection tree's two roots and, where the
// print lists them (--first-level), the coaters and manufacturers below them in short-name order.
#include <sqlite3.h>
#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const bool firstLevel = argc > 2 && !std::strcmp(argv[2], "--first-level");
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return 2;
    std::string out = "T_TreeView\n";
    for (const char* table : {"ALU_BESCHICHTER", "ALU_HERSTELLER"}) {
        out += std::string("  - ") + table + "\n";
        if (!firstLevel) continue;
        sqlite3_stmt* st = nullptr;
        const std::string sql = std::string("SELECT KURZBEZ FROM ") + table + " ORDER BY KURZBEZ";
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) return 2;
        while (sqlite3_step(st) == SQLITE_ROW) {
            out += "    - ";
            out.append(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), static_cast<size_t>(sqlite3_column_bytes(st, 0)));
            out += "\n";
        }
        sqlite3_finalize(st);
    }
    sqlite3_close_v2(db);
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}
