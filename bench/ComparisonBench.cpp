// The determination of a master-data comparison between two manufacturers of 10,000 profiles
// each, in two databases, one in ten profiles changed: every kind of the manufacturer's data read
// on both sides, rows matched by their short-name path, fields compared. Beside it a bare SQL join
// of the same tables on the same keys, every column of both sides read.
#include "bench/BenchSupport.h"
#include "bench/Catalogue.h"
#include "platform/business/comparison/VelmarDiffEngine.h"
#include "platform/data/DataTools.h"
#include <sqlite3.h>

using namespace pexum_bench;

int main(int argc, char** argv) {
    T_Options options = ParseOptions(argc, argv);
    T_BenchFolder folder("comparison");
    const int profiles = Scaled(10000, options.scale);
    T_SqliteWorkSpace* ws = OpenOneGroupCatalogue(folder, profiles);
    if (!ws) return 2;
    T_Error err;
    const T_LStringW path = folder.WFile("lieferant.db");
    if (!ALU_BackupDatabase(*ws, path, err)) return 2;
    auto second = T_SqliteWorkSpace::Open(path, err);
    if (!second || !second->Execute("UPDATE ALU_PROFILEALLG SET BEZEICHNUNG = BEZEICHNUNG || ' neu' WHERE ID % 10 = 0", {}, err))
        return 2;
    std::vector<T_Row> count;
    if (!second->Query("SELECT COUNT(*) FROM ALU_PROFILEALLG WHERE ID % 10 = 0", {}, count, err)) return 2;
    const int expected = static_cast<int>(std::get<int64_t>(count[0][0]));
    second.reset();
    second = T_SqliteWorkSpace::OpenForReading(path, err);
    if (!second) return 2;
    std::vector<T_Row> rows;
    if (!ws->Query("SELECT ID FROM ALU_HERSTELLER", {}, rows, err) || rows.empty()) return 2;
    const int64_t hersteller = std::get<int64_t>(rows[0][0]);

    const std::vector<T_DiffKind> kinds = T_VelmarDiffEngine::Kinds();
    int changed = 0;
    T_Goal g;
    g.name = "comparison of 2 x " + std::to_string(profiles) + " profiles, 10% changed / bare SQL join";
    g.ratioLimit = 3.0;
    g.subject = [&] {
        T_DiffResult r;
        r.kinds = kinds;
        r.working = std::make_shared<T_DiffSide>();
        r.second = std::make_shared<T_DiffSide>();
        T_Error e;
        T_VelmarDiffEngine::ReadBoth(*ws, hersteller, *second, hersteller, r, e);
        T_VelmarDiffEngine::Compare(r);
        changed = r.Count(2);
    };
    // The same tables joined on the same keys (owner and short name, or owner alone), both ways.
    std::vector<std::string> joins;
    for (const T_DiffKind& k : kinds) {
        int64_t n = 0;
        T_Error e;
        if (!T_RecordStore::Count(*ws, *k.def, {}, n, e) || n == 0) continue;
        const std::string t = QuoteName(k.def->table);
        std::string on = k.parent < 0 ? "a.\"ID\" = b.\"ID\"" : "a." + QuoteName(k.def->fields[k.ownerField].column) + " = b." +
                                                                   QuoteName(k.def->fields[k.ownerField].column);
        if (k.kurzField >= 0) on += " AND a.\"KURZBEZ\" = b.\"KURZBEZ\"";
        joins.push_back("SELECT a.*, b.* FROM " + t + " a LEFT JOIN zweit." + t + " b ON " + on);
        joins.push_back("SELECT b.* FROM zweit." + t + " b LEFT JOIN " + t + " a ON " + on + " WHERE a.\"ID\" IS NULL");
    }
    sqlite3* db = nullptr;
    sqlite3_open_v2(folder.File("bench.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    const std::string attach = "ATTACH DATABASE '" + path.ToUtf8() + "' AS zweit";
    sqlite3_exec(db, attach.c_str(), nullptr, nullptr, nullptr);
    int64_t cells = 0;
    g.baseline = [&] {
        for (const std::string& sql : joins) {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
            while (sqlite3_step(st) == SQLITE_ROW)
                for (int c = 0; c < sqlite3_column_count(st); ++c) cells += sqlite3_column_bytes(st, c) >= 0;
            sqlite3_finalize(st);
        }
    };
    int rc = RunAll({g}, options);
    sqlite3_close(db);
    if (changed != expected) {
        std::fprintf(stderr, "the comparison found %d changed entries, not %d\n", changed, expected);
        rc = 2;
    }
    second.reset();
    CloseWritableCatalogue();
    return rc;
}
