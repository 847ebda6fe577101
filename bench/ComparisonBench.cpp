// The determination of a master-data comparison between two manufacturers of 10,000 profiles
// each, in two databases, one in ten profiles changed: every kind of the manufacturer's data read
// on both sides, rows matched by their short-name path, fields compared. Beside it the same
// matching and comparison in plain SQL and C++, with the same result rows.
#include "bench/WriteBench.h"
#include "platform/business/comparison/VelmarDiffEngine.h"
#include "platform/data/DataTools.h"
#include <sqlite3.h>
#include <cstring>
#include <map>
#include <thread>
#include <unordered_map>

using namespace pexum_bench;

namespace {
// True for an owner or reference field that names a target table. The comparison turns such fields
// into paths or names through canon before comparing them; any other field is compared by its
// bytes.
bool IsLinkField(const T_FieldDef& f) { return (f.role == PX_OWNER || f.role == PX_REF) && f.refTable && *f.refTable; }

// Index of the kind with this name, or -1. Callers pass a field's refTable, so -1 means that the
// reference leads to a table outside the compared kinds.
int KindNamed(const std::vector<T_DiffKind>& kinds, const char* name) {
    for (size_t k = 0; k < kinds.size(); ++k)
        if (std::strcmp(kinds[k].def->name, name) == 0) return static_cast<int>(k);
    return -1;
}

// Position of a column in the definition, ignoring case, or -1 when the table has no such column.
int ColumnIndex(const T_TableDef& def, const char* column) {
    for (size_t i = 0; i < def.fields.size(); ++i)
        if (strcasecmp(def.fields[i].column, column) == 0) return static_cast<int>(i);
    return -1;
}

// The rows of a kind whose owner chain ends at the manufacturer; rows without a short name in
// key order (they are known by their place among their like).
std::string BareSelect(const std::vector<T_DiffKind>& kinds, int k) {
    const T_TableDef& def = *kinds[k].def;
    // close gathers one bracket for each nested subquery, so that they can all be shut after the
    // innermost condition.
    std::string sql = "SELECT " + def.columnList + " FROM " + QuoteName(def.table) + " WHERE ", close;
    int cur = k;
    // Climbs from the kind to the one without a parent, adding a subquery at each step. For a kind
    // two levels down the text becomes: owner IN (SELECT key FROM parent WHERE owner IN (SELECT
    // key FROM top WHERE key = ?1)). For the top kind itself the loop does not run and only key =
    // ?1 is left.
    for (; kinds[cur].parent >= 0; cur = kinds[cur].parent) {
        const T_DiffKind& c = kinds[cur];
        const T_DiffKind& p = kinds[c.parent];
        sql += QuoteName(c.def->fields[c.ownerField].column) + " IN (SELECT " + QuoteName(p.def->fields[p.def->keyIndex].column) + " FROM " +
               QuoteName(p.def->table) + " WHERE ";
        close += ")";
    }
    sql += QuoteName(kinds[cur].def->fields[kinds[cur].def->keyIndex].column) + " = ?1" + close;
    // readSide numbers rows without a short name as they arrive, so both files have to deliver
    // them in the same order. Rows with a short name are found by their path and need no sorting.
    return kinds[k].kurzField >= 0 ? sql : sql + " ORDER BY " + QuoteName(def.fields[def.keyIndex].column);
}

// One row's columns as they come: a type byte and the bytes of each, in one string.
struct T_BareCells {
    // The cells of the row one after another, without separators; end tells where each one stops.
    std::string data;
    // end[c] is the offset just behind cell c, which is also where cell c + 1 begins. An integer
    // followed by the text "ab" takes 9 and 3 bytes, so end holds 9 and 12.
    std::vector<uint32_t> end;
    // Appends to data without clearing it, so it must be called once on a fresh object, as
    // readSide does.
    void Read(sqlite3_stmt* st) {
        const int n = sqlite3_column_count(st);
        end.resize(n);
        for (int c = 0; c < n; ++c) {
            const int type = sqlite3_column_type(st, c);
            // The type byte keeps values apart whose bytes alone would be equal: NULL is just this
            // byte, and so differs from an empty text, which has another type.
            data += static_cast<char>(type);
            if (type == SQLITE_INTEGER) {
                const int64_t v = sqlite3_column_int64(st, c);
                data.append(reinterpret_cast<const char*>(&v), sizeof v);
            } else if (type == SQLITE_FLOAT) {
                const double v = sqlite3_column_double(st, c);
                data.append(reinterpret_cast<const char*>(&v), sizeof v);
            } else if (type != SQLITE_NULL) {
                // The text is fetched before its length is asked for, so that the byte count
                // belongs to the UTF-8 form. SQLite's pointer lasts only until the next step,
                // hence the copy into data.
                const void* p = type == SQLITE_BLOB ? sqlite3_column_blob(st, c) : static_cast<const void*>(sqlite3_column_text(st, c));
                data.append(static_cast<const char*>(p), sqlite3_column_bytes(st, c));
            }
            end[c] = static_cast<uint32_t>(data.size());
        }
    }
    // The cell with its type byte, as a view into data; it must not outlive the row.
    std::string_view Cell(int c) const {
        const uint32_t from = c ? end[c - 1] : 0;
        return std::string_view(data).substr(from, end[c] - from);
    }
    // Gives 0 for NULL and for anything not stored as an integer, which canon then treats as no
    // reference. The value is copied out because it sits at an unaligned offset behind its type
    // byte.
    int64_t Int(int c) const {
        std::string_view v = Cell(c);
        int64_t i = 0;
        if (v.size() == 1 + sizeof i && v[0] == SQLITE_INTEGER) std::memcpy(&i, v.data() + 1, sizeof i);
        return i;
    }
    // The cell without its type byte; NULL gives an empty string.
    std::string Text(int c) const { return std::string(Cell(c).substr(Cell(c).empty() ? 0 : 1)); }
};

// A result row: which kind, the row's path, its state (1 only in the second file, 2 changed,
// 10 only in the working one, 11 the same) and the changed fields.
struct T_BareEntry {
    int kind = 0;
    std::string path;
    int db = 0;
    std::vector<int> fields;
    // Compares all four members, the field list in its order; the final check of the two result
    // lists rests on this.
    bool operator==(const T_BareEntry&) const = default;
};
}  // namespace

int main(int argc, char** argv) {
    T_WriteBench b(argc, argv, "comparison");
    const int profiles = b.Scaled(10000);
    T_SqliteWorkSpace* ws = b.Open(profiles);
    if (!ws) return 2;
    T_Error err;
    const T_LStringW path = b.folder.WFile("lieferant.db");
    // The second file starts as a full copy, so its keys equal those of the working file and one
    // manufacturer key serves for both.
    if (!ALU_BackupDatabase(*ws, path, err)) return 2;
    auto second = T_SqliteWorkSpace::Open(path, err);
    if (!second || !second->Execute("UPDATE ALU_PROFILEALLG SET BEZEICHNUNG = BEZEICHNUNG || ' neu' WHERE ID % 10 = 0", {}, err))
        return 2;
    std::vector<T_Row> count;
    // The number of changed rows is counted instead of taken as a tenth of the profiles, since it
    // depends on which keys were handed out.
    if (!second->Query("SELECT COUNT(*) FROM ALU_PROFILEALLG WHERE ID % 10 = 0", {}, count, err)) return 2;
    const int expected = static_cast<int>(std::get<int64_t>(count[0][0]));
    // The writing connection is closed before the file is opened again for reading only.
    second.reset();
    second = T_SqliteWorkSpace::OpenForReading(path, err);
    if (!second) return 2;
    std::vector<T_Row> rows;
    if (!ws->Query("SELECT ID FROM ALU_HERSTELLER", {}, rows, err) || rows.empty()) return 2;
    const int64_t hersteller = std::get<int64_t>(rows[0][0]);

    // The position in this list identifies a kind throughout: in the selects, in every per-kind
    // vector of T_Bare and in the entries of both results.
    const std::vector<T_DiffKind> kinds = T_VelmarDiffEngine::Kinds();
    int changed = 0;
    T_Goal g;
    g.name = "comparison of 2 x " + std::to_string(profiles) + " profiles, 10% changed / bare match by path and field compare";
    g.ratioLimit = 3.0;
    // The bare side does the same work the plain way: per kind one statement on each file (two
    // threads, as the program), each row's columns kept as bytes, rows matched by their
    // short-name path, the fields compared byte by byte (references by the path or short name of
    // what they name), the same result rows.
    const std::string workingFile = b.folder.File("bench.db"), secondFile = path.ToUtf8();
    struct T_Bare {
        std::vector<std::vector<T_BareCells>> rows;  // per kind
        // keys[k][i] is the path of rows[k][i].
        std::vector<std::vector<std::string>> keys;
        // Row key to index in rows[k]; used to follow owners and references.
        std::vector<std::unordered_map<int64_t, int>> byId;
        // Path to index in rows[k]; used to find the counterpart in the other file.
        std::vector<std::unordered_map<std::string, int>> byKey;
        // Table name, then row key, to short name, for referenced tables that are not among the
        // kinds.
        std::map<std::string, std::unordered_map<int64_t, std::string>> outside;
    };
    std::vector<std::string> selects;
    for (size_t k = 0; k < kinds.size(); ++k) selects.push_back(BareSelect(kinds, static_cast<int>(k)));
    // The tables outside the manufacturer's data that references name, by their short name.
    std::map<std::string, std::string> outsideSql;
    for (const T_DiffKind& k : kinds)
        for (const T_FieldDef& f : k.def->fields) {
            // Each outside table is taken once, however many fields refer to it.
            if (!IsLinkField(f) || KindNamed(kinds, f.refTable) >= 0 || outsideSql.count(f.refTable)) continue;
            const T_TableDef* t = FindTableDef(f.refTable);
            const int kurz = t ? ColumnIndex(*t, "KURZBEZ") : -1;
            // A table without a known definition, key or KURZBEZ column gets no statement; canon
            // then falls back to the bare key number for references to it.
            if (t && t->keyIndex >= 0 && kurz >= 0)
                outsideSql[f.refTable] = "SELECT " + QuoteName(t->fields[t->keyIndex].column) + ", " + QuoteName(t->fields[kurz].column) +
                                         " FROM " + QuoteName(t->table);
        }
    // Canonical bytes of a reference: the path of the row it names, or its short name outside.
    auto canon = [&](const T_Bare& side, const T_FieldDef& f, int64_t id) -> std::string {
        if (id == 0) return "0";
        const int target = KindNamed(kinds, f.refTable);
        if (target >= 0) {
            auto it = side.byId[target].find(id);
            return it == side.byId[target].end() ? "?" : "K" + side.keys[target][it->second];
        }
        auto o = side.outside.find(f.refTable);
        if (o != side.outside.end())
            if (auto it = o->second.find(id); it != o->second.end()) return "N" + it->second;
        return "I" + std::to_string(id);
    };
    std::vector<int> keyOrder;
    int ring = -1;
    // A path begins with the path of the parent row, so without a usable order of the kinds no
    // paths can be built and the benchmark ends here.
    if (!T_VelmarDiffEngine::KeyOrder(kinds, keyOrder, ring)) return 2;
    // Fills one side in three steps: the rows of each kind, the outside names, then the paths,
    // which need both. It writes only to the side passed in and merely reads what is shared, so
    // two threads can run it at once on different sides and connections.
    auto readSide = [&](sqlite3* db, int64_t herst, T_Bare& side) {
        const size_t n = kinds.size();
        // Drops what an earlier round left, so each run starts from empty containers.
        side.rows.assign(n, {});
        side.keys.assign(n, {});
        side.byId.assign(n, {});
        side.byKey.assign(n, {});
        side.outside.clear();
        for (size_t k = 0; k < n; ++k) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, selects[k].c_str(), -1, &st, nullptr) != SQLITE_OK) continue;
            sqlite3_bind_int64(st, 1, herst);
            const int key = kinds[k].def->keyIndex;
            while (sqlite3_step(st) == SQLITE_ROW) {
                // The size before the row is appended is the index the row is about to get.
                side.byId[k][sqlite3_column_int64(st, key)] = static_cast<int>(side.rows[k].size());
                side.rows[k].emplace_back().Read(st);
            }
            sqlite3_finalize(st);
        }
        for (const auto& [table, sql] : outsideSql) {
            auto& names = side.outside[table];
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) continue;
            while (sqlite3_step(st) == SQLITE_ROW)
                names[sqlite3_column_int64(st, 0)].assign(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)), sqlite3_column_bytes(st, 1));
            sqlite3_finalize(st);
        }
        // Each kind after the kinds its owners name, as the engine keys them.
        for (const int k : keyOrder) {
            const T_DiffKind& kind = kinds[k];
            // One step of a path. A row "A" of kind X directly below the manufacturer gets \X:A,
            // and its child "B" of kind Y gets \X:A\Y:B.
            const std::string step = std::string("\\") + kind.def->name + ":";
            std::unordered_map<std::string, int> seen;
            side.keys[k].resize(side.rows[k].size());
            side.byKey[k].reserve(side.rows[k].size());
            for (size_t i = 0; i < side.rows[k].size(); ++i) {
                const T_BareCells& row = side.rows[k][i];
                std::string key;
                // The top kind keeps an empty path, so the two manufacturers match each other
                // whatever their short names are.
                if (kind.parent >= 0) {
                    auto p = side.byId[kind.parent].find(row.Int(kind.ownerField));
                    key = p == side.byId[kind.parent].end() ? "?" : side.keys[kind.parent][p->second];
                    key += step;
                    if (kind.kurzField >= 0) key += row.Text(kind.kurzField);
                    else {
                        // Rows without a short name are told apart by their further owners first,
                        // the parent being in the path already, and only then by a running number.
                        std::string like;
                        for (size_t f = 0; f < kind.def->fields.size(); ++f)
                            if (static_cast<int>(f) != kind.ownerField && kind.def->fields[f].role == PX_OWNER)
                                like += canon(side, kind.def->fields[f], row.Int(static_cast<int>(f))) + "|";
                        // The counter belongs to one parent and one set of further owners: three
                        // such rows end in #0, #1 and #2, and the next group starts at #0 again.
                        int& count = seen[key + like];
                        key += like + "#" + std::to_string(count++);
                    }
                }
                // emplace keeps the first row when a path occurs twice. It has to come before the
                // move below, which empties key.
                side.byKey[k].emplace(key, static_cast<int>(i));
                side.keys[k][i] = std::move(key);
            }
        }
    };
    sqlite3* wdb = nullptr;
    sqlite3* sdb = nullptr;
    // Each file gets its own read-only connection, opened once outside the baseline, so that each
    // reading thread has one to itself.
    sqlite3_open_v2(workingFile.c_str(), &wdb, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_open_v2(secondFile.c_str(), &sdb, SQLITE_OPEN_READONLY, nullptr);
    T_Bare bw, bs;
    std::vector<T_BareEntry> bareEntries;
    g.baseline = [&] {
        // The second file is read on its own thread while this one reads the working file.
        // Matching needs both sides complete, hence the join before it.
        std::thread other([&] { readSide(sdb, hersteller, bs); });
        readSide(wdb, hersteller, bw);
        other.join();
        bareEntries.clear();
        // Within a kind the working file's rows come first, then those found only in the second
        // file. The check after the run compares the lists position by position, so this order
        // matters.
        for (size_t k = 0; k < kinds.size(); ++k) {
            const T_DiffKind& kind = kinds[k];
            const T_TableDef& def = *kind.def;
            for (size_t i = 0; i < bw.rows[k].size(); ++i) {
                T_BareEntry& e = bareEntries.emplace_back();
                e.kind = static_cast<int>(k);
                e.path = bw.keys[k][i];
                auto it = bs.byKey[k].find(e.path);
                if (it == bs.byKey[k].end()) {
                    e.db = 10;
                    continue;
                }
                const T_BareCells& a = bw.rows[k][i];
                const T_BareCells& b = bs.rows[k][it->second];
                for (size_t f = 0; f < def.fields.size(); ++f) {
                    const int fi = static_cast<int>(f);
                    // Left out are the row's own key, the owner already covered by the path, the
                    // manufacturer's short name, and columns with PASSWORT in their name.
                    if (fi == def.keyIndex || fi == kind.ownerField || (kind.parent < 0 && fi == kind.kurzField) ||
                        std::strstr(def.fields[f].column, "PASSWORT"))
                        continue;
                    // References compare by their canonical form, other fields by type byte and
                    // value.
                    const bool differs = IsLinkField(def.fields[f]) ? canon(bw, def.fields[f], a.Int(fi)) != canon(bs, def.fields[f], b.Int(fi))
                                                                    : a.Cell(fi) != b.Cell(fi);
                    if (differs) e.fields.push_back(fi);
                }
                e.db = e.fields.empty() ? 11 : 2;
            }
            // Rows whose path the working file lacks; they have no counterpart, so their field
            // list stays empty.
            for (size_t i = 0; i < bs.rows[k].size(); ++i)
                if (!bw.byKey[k].count(bs.keys[k][i])) bareEntries.push_back({static_cast<int>(k), bs.keys[k][i], 1, {}});
        }
    };
    std::vector<T_BareEntry> systemEntries;
    // Builds a new result on every run, so nothing read earlier is reused.
    g.subject = [&] {
        T_DiffResult r;
        r.kinds = kinds;
        r.working = std::make_shared<T_DiffSide>();
        r.second = std::make_shared<T_DiffSide>();
        T_Error e;
        T_VelmarDiffEngine::ReadBoth(*ws, hersteller, *second, hersteller, r, e);
        T_VelmarDiffEngine::Compare(r);
        changed = r.Count(2);
        systemEntries.clear();
        // The engine's entries are brought into the bare form for the later check. This happens
        // within the subject, just as the baseline builds its own list within its run.
        for (const T_DiffEntry& x : r.entries) systemEntries.push_back({x.kind, x.path.ToUtf8(), x.db, x.fields});
    };
    int rc = RunAll({g}, b.options);
    sqlite3_close(wdb);
    sqlite3_close(sdb);
    // Both sides found the same: the same rows in the same order, each with its state and fields.
    if (!(bareEntries == systemEntries)) {
        // Finds the first differing position. When one list is merely the start of the other, that
        // is the length of the shorter one, so the bare path is printed only if there is an entry
        // at that place.
        size_t i = 0;
        while (i < bareEntries.size() && i < systemEntries.size() && bareEntries[i] == systemEntries[i]) ++i;
        std::fprintf(stderr, "the bare comparison differs at entry %zu of %zu (system %zu)%s%s\n", i, bareEntries.size(), systemEntries.size(),
                     i < bareEntries.size() ? ": bare " : "", i < bareEntries.size() ? bareEntries[i].path.c_str() : "");
        rc = 2;
    }
    // Checks against the count taken by SQL, which would also catch both comparisons being wrong
    // in the same way.
    if (changed != expected) {
        std::fprintf(stderr, "the comparison found %d changed entries, not %d\n", changed, expected);
        rc = 2;
    }
    second.reset();
    return rc;
}
