#include "platform/data/SchemaRegistry.h"
#include <unordered_map>
#include <unordered_set>
#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace {
std::string ChangeTriggerName(const T_TableDef& def) { return std::string("TR_") + def.table + "_" + kChangeColumn; }

// A table's change trigger begins with its name and ends its beginning with this; the fields follow.
constexpr std::string_view kAfterUpdateOf = " AFTER UPDATE OF ";
std::string ChangeTriggerHead(const T_TableDef& def) {
    return "CREATE TRIGGER " + QuoteName(ChangeTriggerName(def)) + std::string(kAfterUpdateOf);
}

// The fields another tool's update dates: every field but the key (the folded column follows
// the short name, and the time is what the trigger writes).
bool Dated(const T_TableDef& def, size_t i) { return static_cast<int>(i) != def.keyIndex; }

// The trigger over the fields of columns (indexes into def.fields, in their order). Written into
// one buffer: every start makes it for each declared table.
std::string ChangeTriggerOver(const T_TableDef& def, const std::vector<size_t>& columns) {
    const std::string table = QuoteName(def.table), change = QuoteName(kChangeColumn), key = QuoteName(def.fields[def.keyIndex].column);
    std::vector<std::string> quoted;
    quoted.reserve(columns.size());
    size_t length = 0;
    for (size_t i : columns) {
        quoted.push_back(QuoteName(def.fields[i].column));
        length += 3 * quoted.back().size() + 20;
    }
    std::string sql = ChangeTriggerHead(def);
    sql.reserve(sql.size() + length + 4 * table.size() + 6 * change.size() + 2 * key.size() + 120);
    for (size_t k = 0; k < quoted.size(); ++k) sql.append(k ? ", " : "").append(quoted[k]);
    // Only an update of a field that changes a value and leaves the time as it was: our own
    // writes set the time themselves (or keep it for the same values), so they never come here.
    // The time already standing at this second is left alone, so a row is never written twice.
    // OF keeps the trigger off the folded column's trigger and off its own update.
    sql.append(" ON ").append(table).append(" WHEN NEW.").append(change).append(" IS OLD.").append(change);
    sql.append(" AND OLD.").append(change).append(" IS NOT ").append(kChangeNowSql).append(" AND (");
    for (size_t k = 0; k < quoted.size(); ++k)
        sql.append(k ? " OR " : "").append("NEW.").append(quoted[k]).append(" IS NOT OLD.").append(quoted[k]);
    sql.append(") BEGIN UPDATE ").append(table).append(" SET ").append(change).append(" = ").append(kChangeNowSql);
    sql.append(" WHERE ").append(key).append(" = NEW.").append(key).append("; END");
    return sql;
}
}  // namespace

namespace {
std::string InsertDatingName(const T_TableDef& def) { return ChangeTriggerName(def) + "_NEU"; }

// A row another tool inserts without a time (0, the column's default, or NULL) is dated as it
// comes in; a row that brings its time keeps it, and our own inserts always bring one.
std::string InsertDatingOver(const T_TableDef& def) {
    const std::string table = QuoteName(def.table), change = QuoteName(kChangeColumn), key = QuoteName(def.fields[def.keyIndex].column);
    return "CREATE TRIGGER " + QuoteName(InsertDatingName(def)) + " AFTER INSERT ON " + table + " WHEN coalesce(NEW." + change +
           ", 0) = 0 BEGIN UPDATE " + table + " SET " + change + " = " + kChangeNowSql + " WHERE " + key + " = NEW." + key + "; END";
}


std::string ChangeTriggerOfAll(const T_TableDef& def) {
    std::vector<size_t> columns;
    for (size_t i = 0; def.keyIndex >= 0 && i < def.fields.size(); ++i)
        if (Dated(def, i)) columns.push_back(i);
    return columns.empty() ? std::string() : ChangeTriggerOver(def, columns);
}

// The two dating triggers of every declared table as they stand, made once: the file check and
// the registration compare the triggers of a file with them at every start.
struct T_DeclaredTriggers {
    struct Texts {
        std::string change, insertDating;
    };
    std::unordered_map<const T_TableDef*, Texts> byTable;
    std::unordered_set<std::string> all;
};
const T_DeclaredTriggers& DeclaredTriggers() {
    static const T_DeclaredTriggers declared = [] {
        T_DeclaredTriggers d;
        for (const T_TableDef* def : AllTableDefs()) {
            T_DeclaredTriggers::Texts& t = d.byTable[def];
            t.change = ChangeTriggerOfAll(*def);
            if (def->keyIndex >= 0) t.insertDating = InsertDatingOver(*def);
        }
        for (const auto& [def, t] : d.byTable)
            for (const std::string* sql : {&t.change, &t.insertDating})
                if (!sql->empty()) d.all.insert(*sql);
        return d;
    }();
    return declared;
}

std::string WithIfNotExists(std::string sql, bool ifNotExists) {
    if (ifNotExists && !sql.empty()) sql.insert(std::string_view("CREATE TRIGGER ").size(), "IF NOT EXISTS ");
    return sql;
}
}  // namespace

std::string InsertDatingSql(const T_TableDef& def, bool ifNotExists) {
    // Only the product's tables, as the change trigger.
    const auto& byTable = DeclaredTriggers().byTable;
    const auto it = byTable.find(&def);
    return it == byTable.end() ? std::string() : WithIfNotExists(it->second.insertDating, ifNotExists);
}

std::string ChangeTriggerSql(const T_TableDef& def, bool ifNotExists) {
    // Only the product's tables: the file check knows no other trigger as ours.
    const auto& byTable = DeclaredTriggers().byTable;
    const auto it = byTable.find(&def);
    return it == byTable.end() ? std::string() : WithIfNotExists(it->second.change, ifNotExists);
}

bool IsChangeTriggerSql(const std::string& sql) {
    // The triggers of the declarations as they stand, as nearly every file holds them.
    if (DeclaredTriggers().all.count(sql)) return true;
    // Each table's trigger begins with its own name: the beginning finds the table, once per
    // trigger (a file holds one for each of its tables).
    static const std::unordered_map<std::string, const T_TableDef*> byHead = [] {
        std::unordered_map<std::string, const T_TableDef*> m;
        for (const T_TableDef* def : AllTableDefs())
            if (def->keyIndex >= 0) m.emplace(ChangeTriggerHead(*def), def);
        return m;
    }();
    const size_t of = sql.find(kAfterUpdateOf);
    if (of == std::string::npos) return false;
    const auto found = byHead.find(sql.substr(0, of + kAfterUpdateOf.size()));
    if (found == byHead.end()) return false;
    const T_TableDef* def = found->second;
    // A file written before a field was declared holds the trigger over the fields it had.
    std::vector<size_t> columns;
    size_t at = of + kAfterUpdateOf.size();
    for (size_t i = 0; i < def->fields.size(); ++i) {
        if (!Dated(*def, i)) continue;
        const std::string c = (columns.empty() ? "" : ", ") + QuoteName(def->fields[i].column);
        if (sql.compare(at, c.size(), c) != 0) continue;
        columns.push_back(i);
        at += c.size();
    }
    return !columns.empty() && sql == ChangeTriggerOver(*def, columns);
}

namespace {
bool IsIdentifier(std::string_view s) {
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
    for (char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

bool Check(const T_TableDef& def, T_Error& err) {
    bool ok = IsIdentifier(def.table) && def.keyIndex >= 0 &&
              def.fields[def.keyIndex].type == T_FieldType::Id && std::string_view(def.fields[def.keyIndex].column) == "ID";
    int keys = 0;
    for (const T_FieldDef& f : def.fields) {
        ok = ok && IsIdentifier(f.column) && def.FieldIndex(f.column) == &f - def.fields.data();
        keys += f.role == PX_KEY;
    }
    if (!ok || keys != 1)
        err.AddTailDetailError(L"Invalid table declaration", T_LStringW::FromUtf8(def.name));
    return ok && keys == 1;
}

const char* SqlType(T_FieldType t) {
    switch (t) {
    case T_FieldType::Double: return "REAL";
    case T_FieldType::String: return "TEXT";
    case T_FieldType::Blob: return "BLOB";
    default: return "INTEGER";
    }
}

const char* SqlDefault(T_FieldType t) {
    switch (t) {
    case T_FieldType::Double: return "0.0";
    case T_FieldType::String: return "''";
    case T_FieldType::Blob: return "X''";
    default: return "0";
    }
}

std::string ColumnDecl(const T_FieldDef& f) {
    return std::string("\"") + f.column + "\" " + SqlType(f.type) +
           (f.role == PX_KEY ? " PRIMARY KEY" : std::string(" DEFAULT ") + SqlDefault(f.type));
}

// Indexes beyond the owner and reference columns: what large lists are sorted by and looked up
// by. The folded short name (trimmed, folded with the German rules) makes a lookup without
// regard to case one index probe.
struct T_ExtraIndex {
    const char* table;
    const char* name;
    const char* columns;
};
const T_ExtraIndex kExtraIndexes[] = {
    {"ALU_PROFILEALLG", "IX_ALU_PROFILEALLG_KURZFOLD", "\"PROFILGRUPPE_ID\", \"KURZBEZ_FOLD\""},
    {"ALU_PROFILEALLG", "IX_ALU_PROFILEALLG_KURZBEZ", "\"PROFILGRUPPE_ID\", \"KURZBEZ\""},
    {"ALU_PROFILEALLG", "IX_ALU_PROFILEALLG_ARTKURZ", "\"PROFILGRUPPE_ID\", \"PROFILART\", \"KURZBEZ\""},
    // A long list's first rows of one kind in the list's order: a group with many rows of other
    // kinds is not walked for them.
    {"ALU_PROFILEALLG", "IX_ALU_PROFILEALLG_ARTFOLD", "\"PROFILGRUPPE_ID\", \"PROFILART\", \"KURZBEZ_FOLD\", \"KURZBEZ\""},
    // One kind's rows of a group by key (the key follows the columns in an index): a long list
    // reads the table's pages in turn.
    {"ALU_PROFILEALLG", "IX_ALU_PROFILEALLG_ART", "\"PROFILGRUPPE_ID\", \"PROFILART\""},
    {"ALU_PROFILEALLG", "IX_ALU_PROFILEALLG_SORT", "\"KURZBEZ\""},
};

// Indexes of former versions that no longer stand: the short-name key over a function of ours
// made the table unwritable for any other SQLite tool.
const char* const kRetiredIndexes[] = {"IX_ALU_PROFILEALLG_KURZKEY"};

// Columns that replace a former one: when an upgrade adds the column to a table that still has
// the former column, the rows take its value once. A later open finds the column and copies
// nothing, so what was changed since stays.
struct T_SeededColumn {
    const char* table;
    const char* column;
    const char* from;
};
const T_SeededColumn kSeededColumns[] = {
    // The one active flag of a permitted profile became a flag per usage code.
    {"ALU_SERZULPROF", "AKTIV_VW1", "AKTIV"},  {"ALU_SERZULPROF", "AKTIV_VW2", "AKTIV"},
    {"ALU_SERZULPROF", "AKTIV_VW4", "AKTIV"},  {"ALU_SERZULPROF", "AKTIV_VW5", "AKTIV"},
    {"ALU_SERZULPROF", "AKTIV_VW6", "AKTIV"},  {"ALU_SERZULPROF", "AKTIV_VW7", "AKTIV"},
    {"ALU_SERZULPROF", "AKTIV_VW8", "AKTIV"},  {"ALU_SERZULPROF", "AKTIV_VW9", "AKTIV"},
    {"ALU_SERZULPROF", "AKTIV_VW10", "AKTIV"}, {"ALU_SERZULPROF", "AKTIV_VW14", "AKTIV"},
    {"ALU_SERZULPROF", "AKTIV_VW15", "AKTIV"},
};

bool SameColumn(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// Whether the trigger of that name stands with the text sql; one of another text goes.
bool TakeTrigger(IWorkSpace& ws, const std::string& name, const std::string& sql, bool& stands, T_Error& err) {
    std::vector<T_Row> stored;
    if (!ws.Query("SELECT sql FROM sqlite_schema WHERE type = 'trigger' AND name = ?1", {T_LStringW::FromUtf8(name)}, stored, err))
        return false;
    const T_LStringW* text = stored.empty() || stored[0].empty() ? nullptr : std::get_if<T_LStringW>(&stored[0][0]);
    stands = text && text->ToUtf8() == sql;
    return stored.empty() || stands || ws.Execute("DROP TRIGGER " + QuoteName(name), {}, err);
}

bool RegisterTable(IWorkSpace& ws, const T_TableDef& def, T_Error& err) {
    const std::string table = std::string("\"") + def.table + "\"";
    std::vector<T_Row> existing;
    if (!ws.Query("SELECT name FROM pragma_table_info(?)", {T_LStringW::FromUtf8(def.table)}, existing, err))
        return false;
    // The trigger that dates what other tools change stands over the declared fields: one over
    // fewer (a file of an earlier declaration) goes before the upgrade writes, and comes back
    // whole after them, so the upgrade dates nothing it copies.
    const std::string changeTrigger = ChangeTriggerSql(def), insertDating = InsertDatingSql(def);
    bool triggerStands = false, insertDatingStands = insertDating.empty();
    if (!TakeTrigger(ws, ChangeTriggerName(def), changeTrigger, triggerStands, err) ||
        (!insertDating.empty() && !TakeTrigger(ws, InsertDatingName(def), insertDating, insertDatingStands, err)))
        return false;
    const std::string foldDecl = QuoteName(def.foldColumn) + " TEXT DEFAULT ''";
    const std::string changeDecl = QuoteName(kChangeColumn) + " INTEGER DEFAULT 0";
    if (existing.empty()) {
        std::string cols;
        for (const T_FieldDef& f : def.fields) cols += (cols.empty() ? "" : ", ") + ColumnDecl(f);
        if (def.foldedField >= 0) cols += ", " + foldDecl;
        cols += ", " + changeDecl;
        if (!ws.Execute("CREATE TABLE " + table + " (" + cols + ")", {}, err)) return false;
    } else {
        std::vector<bool> present(def.fields.size());
        std::vector<std::string> columns;
        for (const T_Row& row : existing) {
            columns.push_back(std::get<T_LStringW>(row.at(0)).ToUtf8());
            int i = def.FieldIndex(columns.back());
            if (i >= 0) present[i] = true;
        }
        auto has = [&columns](std::string_view c) {
            return std::any_of(columns.begin(), columns.end(), [c](const std::string& x) { return SameColumn(x, c); });
        };
        if (!present[def.keyIndex]) {
            err.AddTailDetailError(L"Existing table has no key column", T_LStringW::FromUtf8(def.table));
            return false;
        }
        for (size_t i = 0; i < def.fields.size(); ++i) {
            if (present[i]) continue;
            if (!ws.Execute("ALTER TABLE " + table + " ADD COLUMN " + ColumnDecl(def.fields[i]), {}, err)) return false;
            for (const T_SeededColumn& s : kSeededColumns) {
                if (std::string_view(s.table) != def.table || !SameColumn(s.column, def.fields[i].column) || !has(s.from)) continue;
                if (!ws.Execute("UPDATE " + table + " SET " + QuoteName(s.column) + " = " + QuoteName(s.from), {}, err))
                    return false;
            }
        }
        if (def.foldedField >= 0 && !has(def.foldColumn) && !ws.Execute("ALTER TABLE " + table + " ADD COLUMN " + foldDecl, {}, err))
            return false;
        // A file of a former version knows no time of change: its rows count as written now, so an
        // export from a date before this open holds them rather than leaving a change out.
        if (!has(kChangeColumn) &&
            !(ws.Execute("ALTER TABLE " + table + " ADD COLUMN " + changeDecl, {}, err) &&
              ws.Execute("UPDATE " + table + " SET " + QuoteName(kChangeColumn) + " = " + kChangeNowSql, {}, err)))
            return false;
    }
    for (const char* retired : kRetiredIndexes)
        if (!ws.Execute(std::string("DROP INDEX IF EXISTS ") + QuoteName(retired), {}, err)) return false;
    for (const T_FieldDef& f : def.fields) {
        if (f.role != PX_OWNER && f.role != PX_REF && f.role != PX_BOUND) continue;
        std::string index = std::string("\"IX_") + def.table + "_" + f.column + "\"";
        if (!ws.Execute("CREATE INDEX IF NOT EXISTS " + index + " ON " + table + " (\"" + f.column + "\")", {}, err))
            return false;
    }
    for (const T_ExtraIndex& ix : kExtraIndexes) {
        if (std::string_view(ix.table) != def.table) continue;
        if (!ws.Execute(std::string("CREATE INDEX IF NOT EXISTS \"") + ix.name + "\" ON " + table + " (" + ix.columns + ")", {}, err))
            return false;
    }
    if (!triggerStands && !changeTrigger.empty() && !ws.Execute(changeTrigger, {}, err)) return false;
    // Rows other tools inserted before the file dated inserts carry no time: they are dated now,
    // once, as the rows of a file that knew no time at all.
    if (!insertDatingStands &&
        !(ws.Execute("UPDATE " + table + " SET " + QuoteName(kChangeColumn) + " = " + kChangeNowSql + " WHERE coalesce(" +
                         QuoteName(kChangeColumn) + ", 0) = 0",
                     {}, err) &&
          ws.Execute(insertDating, {}, err)))
        return false;
    if (def.foldedField < 0) return true;
    // Rows another tool wrote or renamed carry "": they are folded here, found through an index of
    // their own, so an open that finds none writes nothing. They are dated now as well: the time
    // the other tool wrote is not known, and an export from a date before this open takes them.
    const std::string fold = QuoteName(def.foldColumn), column = QuoteName(def.fields[def.foldedField].column);
    return ws.Execute(FoldTriggerSql(def, true), {}, err) &&
           ws.Execute("CREATE INDEX IF NOT EXISTS " + QuoteName(std::string("IX_") + def.table + "_" + def.foldColumn + "_OFFEN") +
                          " ON " + table + " (" + QuoteName(def.fields[def.keyIndex].column) + ") WHERE " + fold + " = ''",
                      {}, err) &&
           ws.Execute("UPDATE " + table + " SET " + fold + " = PX_FOLD(" + column + "), " + QuoteName(kChangeColumn) + " = " +
                          kChangeNowSql + " WHERE " + fold + " = '' AND PX_FOLD(" + column + ") <> ''",
                      {}, err);
}

// Whether the file already holds every declared table, column, index and trigger, no retired
// index and no row still to fold: then a start reads the schema in two statements and writes
// nothing. Any doubt (a read that fails) answers false, and the registration runs in full.
bool NothingToDo(IWorkSpace& ws, const std::vector<const T_TableDef*>& defs) {
    T_Error err;
    std::vector<T_Row> rows;
    auto upper = [](std::string v) {
        for (char& c : v) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return v;
    };
    auto text = [](const T_Row& row, size_t i) {
        const T_LStringW* t = i < row.size() ? std::get_if<T_LStringW>(&row[i]) : nullptr;
        return t ? t->ToUtf8() : std::string();
    };
    // Each column asked of the connection's schema where it can answer; else every table's
    // columns read once, at the first question it cannot answer (a failed read: "missing").
    std::optional<std::set<std::string>> columns;  // "TABLE|COLUMN", upper case
    auto hasColumn = [&](const T_TableDef& def, const std::string& column) {
        if (const std::optional<bool> has = ws.HasColumn(def.table, column)) return *has;
        if (!columns) {
            std::vector<T_Row> all;
            T_Error readErr;
            if (!ws.Query("SELECT m.name, c.name FROM sqlite_schema AS m, pragma_table_info(m.name) AS c WHERE m.type = 'table'", {},
                          all, readErr))
                return false;
            columns.emplace();
            for (const T_Row& row : all) columns->insert(upper(text(row, 0)) + "|" + upper(text(row, 1)));
        }
        return columns->count(upper(def.table) + "|" + upper(column)) > 0;
    };
    // The texts as SQLite holds them, read once each: a file holds a trigger or two per table.
    std::unordered_set<std::string> objects;  // "index|NAME" and "trigger|NAME", names upper case
    std::unordered_map<std::string, std::string> triggers;  // NAME (upper case) -> its text
    if (!ws.QueryRows("SELECT type, name, sql FROM sqlite_schema WHERE type IN ('index', 'trigger')", {},
                      [&](const IRowReader& row) {
                          const std::string type(row.Utf8(0)), name = upper(std::string(row.Utf8(1)));
                          objects.insert(type + "|" + name);
                          if (type == "trigger") triggers[name] = std::string(row.Utf8(2));
                      },
                      err))
        return false;
    auto has = [&](const char* kind, const std::string& name) { return objects.count(std::string(kind) + "|" + upper(name)) > 0; };
    for (const char* retired : kRetiredIndexes)
        if (has("index", retired)) return false;
    for (const T_TableDef* def : defs) {
        for (const T_FieldDef& f : def->fields) {
            if (!hasColumn(*def, f.column)) return false;
            if ((f.role == PX_OWNER || f.role == PX_REF || f.role == PX_BOUND) && !has("index", std::string("IX_") + def->table + "_" + f.column)) return false;
        }
        // A file opened for reading cannot take an index of these, and is read without it.
        for (const T_ExtraIndex& ix : kExtraIndexes)
            if (std::string_view(ix.table) == def->table && !ws.IsReadOnly() && !has("index", ix.name)) return false;
        if (!hasColumn(*def, kChangeColumn)) return false;
        // A file opened for reading cannot take the trigger, and needs none from this connection.
        for (const auto& [name, trigger] : {std::pair{ChangeTriggerName(*def), ChangeTriggerSql(*def)},
                                            std::pair{InsertDatingName(*def), InsertDatingSql(*def)}}) {
            if (trigger.empty() || ws.IsReadOnly()) continue;
            auto it = triggers.find(upper(name));
            if (it == triggers.end() || it->second != trigger) return false;
        }
        if (def->foldedField < 0) continue;
        if (!hasColumn(*def, def->foldColumn)) return false;
        // A file opened for reading cannot take a folded name either: its rows are found by the
        // short name itself, as those another tool wrote are.
        if (ws.IsReadOnly()) continue;
        if (!has("trigger", std::string("TR_") + def->table + "_" + def->foldColumn) ||
            !has("index", std::string("IX_") + def->table + "_" + def->foldColumn + "_OFFEN"))
            return false;
        // Rows another tool wrote or renamed, found through the partial index, named: left to
        // itself SQLite walked the covering index of kinds and folded names, every row of the
        // table at every start.
        const std::string fold = QuoteName(def->foldColumn), column = QuoteName(def->fields[def->foldedField].column);
        const std::string openIndex = QuoteName(std::string("IX_") + def->table + "_" + def->foldColumn + "_OFFEN");
        rows.clear();
        if (!ws.Query("SELECT EXISTS (SELECT 1 FROM " + QuoteName(def->table) + " INDEXED BY " + openIndex + " WHERE " + fold +
                          " = '' AND PX_FOLD(" + column + ") <> '')",
                      {}, rows, err) ||
            rows.empty() || rows[0].empty())
            return false;
        const int64_t* open = std::get_if<int64_t>(&rows[0][0]);
        if (!open || *open != 0) return false;
    }
    return true;
}
}

bool T_SchemaRegistry::HasWork(IWorkSpace& ws, const std::vector<const T_TableDef*>& defs) { return !NothingToDo(ws, defs); }

bool T_SchemaRegistry::RegisterTables(IWorkSpace& ws, const std::vector<const T_TableDef*>& defs, T_Error& err, bool foundComplete) {
    for (const T_TableDef* def : defs)
        if (!Check(*def, err)) return false;
    if (foundComplete || NothingToDo(ws, defs)) return true;
    bool own = !ws.IsInTransaction();
    T_LockList locks;
    if (own && !ws.Begin(locks, err)) return false;
    for (const T_TableDef* def : defs) {
        if (!RegisterTable(ws, *def, err)) {
            if (own) ws.Rollback();
            return false;
        }
    }
    return !own || ws.Commit(err);
}
