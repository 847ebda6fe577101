#pragma once
#include "platform/runtime/Values.h"
#include <string>
#include <string_view>
#include <vector>

// What a field is to its table; the .def files name these. PX_BOUND: a reference to a row without
// which the row means nothing (the combination it is for): the row goes when that row is deleted,
// but is no part of it (a copy leaves it). In a reference or bound field values below the first
// key are markers (any, none, no seal system), never a row's key.
enum T_FieldRole : int { PX_PLAIN, PX_KEY, PX_OWNER, PX_REF, PX_BOUND };

struct T_FieldDef {
    const char* name;      // C++ name, as in the getters
    T_FieldType type;
    const char* column;
    int role;
    const char* refTable;  // logical name of the owner or referenced table, "" otherwise
};

struct T_TableDef {
    T_TableDef(const char* name, const char* table, std::vector<T_FieldDef> fields);

    const char* name;   // logical name, e.g. "Hersteller"
    const char* table;  // SQL table
    std::vector<T_FieldDef> fields;
    int keyIndex;       // the PX_KEY field, -1 when the declaration has none

    // The statements every record of the table uses, made once (quoted column names in field
    // order; insert and update take the values as the record holds them, ?1 the first field).
    std::string columnList, insertSql, updateSql, deleteSql;

    // A short name looked up without regard to case keeps its folded form in a column of its own
    // beside it ("<column>_FOLD"), which insert and update fill: the lookup is an index probe, and
    // the schema needs no function of ours, so any SQLite tool can write the table. A row written
    // by another tool carries "" there until this program folds it; lookups read such rows by the
    // short name itself. -1 and empty where the table has none.
    int foldedField = -1;
    std::string foldColumn;

    // Every table keeps the time of each row's last write (seconds since 1970, UTC) in a column of
    // its own beside the fields: insertSql and updateSql set it to the statement's time, so every
    // write through them keeps it, and the records' values and their comparison stay as they are.
    // insertDatedSql takes it as the parameter after the fields: rows put back as they were (the
    // whole import) keep the time they were changed at. 0: not known (another tool).
    std::string insertDatedSql;

    // Column names compare as SQL does: ASCII case-insensitive. -1 when absent.
    int FieldIndex(std::string_view column) const;
    // A field's C++ name first, then its column. -1 when absent.
    int Resolve(std::string_view nameOrColumn) const;
};

// The column of the time of the last write (see T_TableDef), and the statement's time as SQL
// gives it without a function of ours, so that statements of ours run on any connection.
inline constexpr const char* kChangeColumn = "GEAENDERT_AM";
inline constexpr const char* kChangeNowSql = "CAST(strftime('%s', 'now') AS INTEGER)";

// The assignment of the time of change for an update: kept where sameValues (the update's
// conditions that each column holds its new value already, joined by AND) holds, else now.
std::string ChangeTimeSql(const std::string& sameValues);

// The trigger that marks a folded column as unknown when another tool renames a row: as SQLite
// keeps it in the schema, or with IF NOT EXISTS to create it. Empty for a table without one.
std::string FoldTriggerSql(const T_TableDef& def, bool ifNotExists = false);

// A name as SQL quotes it: names come from the declarations only, and quoting keeps even a bad
// one from breaking the statement.
std::string QuoteName(std::string_view name);

// Every table the product declares in tables/AllTables.def, in declaration order.
const std::vector<const T_TableDef*>& AllTableDefs();
const T_TableDef* FindTableDef(std::string_view name);
