#pragma once
#include "platform/data/DataTools.h"
#include "platform/data/TableDef.h"
#include <istream>

// What a text field takes in the editors, in characters: a short name 20, a designation 80, any
// other text the most a text field holds. Every import holds its values to these.
inline constexpr size_t kMaxKurzbezeichnung = 20, kMaxBezeichnung = 80, kMaxText = 32000;
size_t ALU_MaxTextLength(const T_FieldDef& f);

// Refuses a text longer than its field takes, naming table, record and field.
bool ALU_CheckTextLength(const T_FieldDef& f, const T_LStringW& text, const std::string& table, const T_LStringW& record, T_Error& err);

// Refuses the first text of a database file's tables (a binary import, a data package) beyond
// what its field takes, naming table, record (its key) and field; SQL measures it where it is.
bool ALU_CheckStoredFieldLimits(IWorkSpace& ws, T_Error& err);

// A master-data JSON file read as a stream, before it is parsed: refuses a text value of a field
// that is longer than the field takes (table, record counted from 1 in its table's list, field)
// without holding more of it than a key's length.
bool ALU_CheckJsonFieldLimits(std::istream& in, T_Error& err);
