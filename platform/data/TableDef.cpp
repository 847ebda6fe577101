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
    const std::string quotedTable = QuoteName(table);
    std::string marks, sets;
    for (size_t i = 0; i < fields.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        columnList += (i ? ", " : "") + QuoteName(fields[i].column);
        marks += (i ? ", ?" : "?") + n;
        if (static_cast<int>(i) != keyIndex) sets += (sets.empty() ? "" : ", ") + QuoteName(fields[i].column) + " = ?" + n;
    }
    if (keyIndex < 0) return;
    const std::string key = QuoteName(fields[keyIndex].column);
    const std::string keyMark = "?" + std::to_string(keyIndex + 1);
    // A table of a key alone still gets a valid update.
    if (sets.empty()) sets = key + " = " + keyMark;
    insertSql = "INSERT INTO " + quotedTable + " (" + columnList + ") VALUES (" + marks + ")";
    updateSql = "UPDATE " + quotedTable + " SET " + sets + " WHERE " + key + " = " + keyMark;
    deleteSql = "DELETE FROM " + quotedTable + " WHERE " + key + " = ?1";
}

// Called for every column of every statement text built: one buffer, no temporaries.
std::string QuoteName(std::string_view name) {
    std::string out;
    out.reserve(name.size() + 2);
    out += '"';
    for (char c : name) {
        out += c;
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
