#pragma once
#include "platform/runtime/Values.h"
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

    // Column names compare as SQL does: ASCII case-insensitive. -1 when absent.
    int FieldIndex(std::string_view column) const;
    // A field's C++ name first, then its column. -1 when absent.
    int Resolve(std::string_view nameOrColumn) const;
};

// Every table the product declares in tables/AllTables.def, in declaration order.
const std::vector<const T_TableDef*>& AllTableDefs();
const T_TableDef* FindTableDef(std::string_view name);
