#pragma once
#include "platform/runtime/Values.h"
#include <string>
#include <string_view>
#include <vector>

// What a field is to its table; the .def files name these.
enum T_FieldRole : int { PX_PLAIN, PX_KEY, PX_OWNER, PX_REF };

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

    // Column names compare as SQL does: ASCII case-insensitive. -1 when absent.
    int FieldIndex(std::string_view column) const;
    // A field's C++ name first, then its column. -1 when absent.
    int Resolve(std::string_view nameOrColumn) const;
};

// A name as SQL quotes it: names come from the declarations only, and quoting keeps even a bad
// one from breaking the statement.
std::string QuoteName(std::string_view name);

// Every table the product declares in tables/AllTables.def, in declaration order.
const std::vector<const T_TableDef*>& AllTableDefs();
const T_TableDef* FindTableDef(std::string_view name);
