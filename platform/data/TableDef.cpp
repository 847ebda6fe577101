/*
 * Builds a table's SQL texts from its list of fields, and finds fields and table definitions by
 * name. The constructor numbers the marks by field position, and insert and update share those
 * numbers, so one set of bound values fits both. KeptValueSql and ChangeTimeSql shape the update
 * so that a write that changes nothing leaves NULLs and the change time alone.
 */
#include "platform/data/TableDef.h"
#include "platform/data/KeptValue.h"
#include "platform/data/Records.h"
#include <algorithm>
#include <cctype>
#include <string_view>

namespace {
bool SameColumn(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
    });
}

// The short names that large lists look up without regard to case.
struct T_FoldedColumn {
    const char* table;
    const char* column;
};
const T_FoldedColumn kFoldedColumns[] = {{"ALU_PROFILEALLG", "KURZBEZ"}};
}

// SQLite evaluates the right-hand sides of an UPDATE against the row as it was, so sameValues
// still sees the old values although the same statement sets them.
std::string ChangeTimeSql(const std::string& sameValues) {
    const std::string change = QuoteName(kChangeColumn);
    if (sameValues.empty()) return change + " = " + change;
    return change + " = CASE WHEN " + sameValues + " THEN " + change + " ELSE " + kChangeNowSql + " END";
}

// A NULL in the row survives a write of the type's empty value: for an integer column with mark
// ?2, binding 0 keeps the NULL, while 5 is stored.
std::string KeptValueSql(const T_FieldDef& field, const std::string& mark) {
    const char* empty = "0";
    if (field.type == T_FieldType::Double) empty = "0.0";
    else if (field.type == T_FieldType::String) empty = "''";
    else if (field.type == T_FieldType::Blob) empty = "X''";
    return "CASE WHEN " + QuoteName(field.column) + " IS NULL AND " + mark + " IS " + empty + " THEN NULL ELSE " + mark + " END";
}

T_TableDef::T_TableDef(const char* name_, const char* table_, std::vector<T_FieldDef> fields_)
    : name(name_), table(table_), fields(std::move(fields_)), keyIndex(-1) {
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].role == PX_KEY) keyIndex = static_cast<int>(i);
    const std::string quotedTable = QuoteName(table);
    std::string marks, sets, same;
    for (size_t i = 0; i < fields.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        columnList += (i ? ", " : "") + QuoteName(fields[i].column);
        marks += (i ? ", ?" : "?") + n;
        if (static_cast<int>(i) == keyIndex) continue;
        const std::string kept = KeptValueSql(fields[i], "?" + n);
        sets += (sets.empty() ? "" : ", ") + QuoteName(fields[i].column) + " = " + kept;
        // Comparing with the kept value, not the bare mark, lets 0 written over NULL count as
        // unchanged; IS also holds between two NULLs, where = would not.
        same += (same.empty() ? "" : " AND ") + QuoteName(fields[i].column) + " IS " + kept;
    }
    // A definition without a key gets its column list but none of the write statements.
    if (keyIndex < 0) return;
    const std::string key = QuoteName(fields[keyIndex].column);
    const std::string keyMark = "?" + std::to_string(keyIndex + 1);
    // A table of a key alone still gets a valid update.
    if (sets.empty()) sets = key + " = " + keyMark;
    std::string insertColumns = columnList;
    for (const T_FoldedColumn& f : kFoldedColumns) {
        if (std::string_view(f.table) != table || (foldedField = FieldIndex(f.column)) < 0) continue;
        foldColumn = std::string(fields[foldedField].column) + "_FOLD";
        const std::string folded = "PX_FOLD(?" + std::to_string(foldedField + 1) + ")";
        insertColumns += ", " + QuoteName(foldColumn);
        marks += ", " + folded;
        sets += ", " + QuoteName(foldColumn) + " = " + folded;
    }
    // The mark of a given change time follows those of the fields: with three fields it is ?4.
    const std::string change = QuoteName(kChangeColumn), dated = "?" + std::to_string(fields.size() + 1);
    insertSql = "INSERT INTO " + quotedTable + " (" + insertColumns + ", " + change + ") VALUES (" + marks + ", " + kChangeNowSql + ")";
    // A write of the values the row holds already changes nothing: the row keeps its time.
    updateSql = "UPDATE " + quotedTable + " SET " + sets + ", " + ChangeTimeSql(same) + " WHERE " + key + " = " + keyMark;
    insertDatedSql = "INSERT INTO " + quotedTable + " (" + insertColumns + ", " + change + ") VALUES (" + marks + ", " + dated + ")";
    // Here ?1 is the key whatever its position among the fields, so the row's usual values don't
    // fit this statement.
    deleteSql = "DELETE FROM " + quotedTable + " WHERE " + key + " = ?1";
}

// The trigger blanks the folded value when an update changes the column but leaves the fold as it
// was, as a statement that sets only the column does; a stale fold would otherwise stay. Its own
// update sets only the fold column, so it does not fire the trigger again.
std::string FoldTriggerSql(const T_TableDef& def, bool ifNotExists) {
    if (def.foldedField < 0) return {};
    const std::string table = QuoteName(def.table), column = QuoteName(def.fields[def.foldedField].column),
                      fold = QuoteName(def.foldColumn), key = QuoteName(def.fields[def.keyIndex].column);
    return std::string("CREATE TRIGGER ") + (ifNotExists ? "IF NOT EXISTS " : "") +
           QuoteName(std::string("TR_") + def.table + "_" + def.foldColumn) + " AFTER UPDATE OF " + column + " ON " + table +
           " WHEN NEW." + fold + " IS OLD." + fold + " AND NEW." + column + " IS NOT OLD." + column + " BEGIN UPDATE " +
           table + " SET " + fold + " = '' WHERE " + key + " = NEW." + key + "; END";
}

// Called for every column of every statement text built: one buffer, no temporaries.
std::string QuoteName(std::string_view name) {
    std::string out;
    out.reserve(name.size() + 2);
    out += '"';
    for (char c : name) {
        out += c;
        // An inner quote is doubled, so that it does not end the identifier.
        if (c == '"') out += '"';
    }
    out += '"';
    return out;
}

int T_TableDef::FieldIndex(std::string_view column) const {
    for (size_t i = 0; i < fields.size(); ++i)
        if (SameColumn(fields[i].column, column)) return static_cast<int>(i);
    return -1;
}

// Exact field names are tried over all fields first, so a name wins over another field's column of
// the same spelling.
int T_TableDef::Resolve(std::string_view nameOrColumn) const {
    for (size_t i = 0; i < fields.size(); ++i)
        if (nameOrColumn == fields[i].name) return static_cast<int>(i);
    return FieldIndex(nameOrColumn);
}

const std::vector<const T_TableDef*>& AllTableDefs() {
    // The table list is included with fields and table ends expanding to nothing, which leaves one
    // pointer per table, in the list's order.
    static const std::vector<const T_TableDef*> all = {
#define PX_TABLE(Name, Table) &T_Velmar_##Name::StaticDef(),
#define PX_FIELD(Name, Field, Type, Column, Role, Ref)
#define PX_TABLE_END(Name)
#include "platform/data/tables/AllTables.def"
#undef PX_TABLE
#undef PX_FIELD
#undef PX_TABLE_END
    };
    return all;
}

const T_TableDef* FindTableDef(std::string_view name) {
    for (const T_TableDef* def : AllTableDefs())
        if (name == def->name) return def;
    return nullptr;
}
