// The bare side of `pexum --headless`: a process that reads from the database what the print
// shows of it and prints it as the print does, one line a node: the selection tree's two roots;
// with --depth 1 or more the coaters and manufacturers below them; with --depth 2 each
// manufacturer's two fixed folders and its profile groups with their four fixed folders, each
// level in short-name order.
#include <sqlite3.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
void Name(sqlite3_stmt* st, int column, const char* indent, std::string& out) {
    out += indent;
    out.append(reinterpret_cast<const char*>(sqlite3_column_text(st, column)), static_cast<size_t>(sqlite3_column_bytes(st, column)));
    out += "\n";
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const int depth = argc > 3 && !std::strcmp(argv[2], "--depth") ? std::atoi(argv[3]) : 0;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return 2;
    sqlite3_stmt *coaters = nullptr, *makers = nullptr, *groups = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT KURZBEZ FROM ALU_BESCHICHTER ORDER BY KURZBEZ", -1, &coaters, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, "SELECT ID, KURZBEZ FROM ALU_HERSTELLER ORDER BY KURZBEZ", -1, &makers, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, "SELECT KURZBEZ FROM ALU_PROFILGRUPPEN WHERE HERSTELLER_ID = ?1 ORDER BY KURZBEZ", -1, &groups, nullptr) !=
            SQLITE_OK)
        return 2;
    std::string out = "        T_TreeView 1\n          - ALU_BESCHICHTER\n";
    while (depth >= 1 && sqlite3_step(coaters) == SQLITE_ROW) Name(coaters, 0, "            - ", out);
    out += "          - TST_Hersteller\n";
    while (depth >= 1 && sqlite3_step(makers) == SQLITE_ROW) {
        Name(makers, 1, "            - ", out);
        if (depth < 2) continue;
        out += "              - ALU_AUSFUEHRUNGSDATEN\n              - TST_PROFILGRUPPEN\n";
        sqlite3_bind_int64(groups, 1, sqlite3_column_int64(makers, 0));
        while (sqlite3_step(groups) == SQLITE_ROW) {
            Name(groups, 0, "                - ", out);
            out += "                  - TST_PROFILDATEN\n                  - TST_PROFILE\n                  - TST_SYSTEME\n"
                   "                  - TST_SERIEN\n";
        }
        sqlite3_reset(groups);
    }
    sqlite3_finalize(coaters);
    sqlite3_finalize(makers);
    sqlite3_finalize(groups);
    sqlite3_close_v2(db);
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}
