#include "platform/data/TableDef.h"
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
}

T_TableDef::T_TableDef(const char* name_, const char* table_, std::vector<T_FieldDef> fields_)
    : name(name_), table(table_), fields(std::move(fields_)), keyIndex(-1) {
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].role == PX_KEY) keyIndex = static_cast<int>(i);
}

int T_TableDef::FieldIndex(std::string_view column) const {
    for (size_t i = 0; i < fields.size(); ++i)
        if (SameColumn(fields[i].column, column)) return static_cast<int>(i);
    return -1;
}

int T_TableDef::Resolve(std::string_view nameOrColumn) const {
    for (size_t i = 0; i < fields.size(); ++i)
        if (nameOrColumn == fields[i].name) return static_cast<int>(i);
    return FieldIndex(nameOrColumn);
}

const std::vector<const T_TableDef*>& AllTableDefs() {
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
