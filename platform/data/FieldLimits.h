#pragma once
#include "platform/data/DataTools.h"
#include "platform/data/TableDef.h"
#include <functional>
#include <istream>
#include <optional>

// What a field takes in the editors. Text: a short name 20 characters, a designation 80, a
// field whose editor takes fewer as tables/FieldLimits.def declares it, any other text the most
// a text field holds. Numbers: the range tables/FieldLimits.def declares for a field whose
// editor has bounds; any other number field takes any number of its type. Every import holds
// its values to these, and the page bindings report an editor that disagrees.
inline constexpr size_t kMaxKurzbezeichnung = 20, kMaxBezeichnung = 80, kMaxText = 32000;
size_t ALU_MaxTextLength(const T_TableDef& t, const T_FieldDef& f);

struct T_NumberRange {
    double min, max;
    bool whole;  // whole numbers only
    bool Takes(double v) const { return v >= min && v <= max && (!whole || v == static_cast<double>(static_cast<long long>(v))); }
    friend bool operator==(const T_NumberRange&, const T_NumberRange&) = default;
};
std::optional<T_NumberRange> ALU_NumberRange(const T_TableDef& t, const T_FieldDef& f);
// The same as what an editor takes: the declared range, else any number.
T_NumberRange ALU_FieldRange(const T_TableDef& t, int field);
// What a range takes as the user reads it ("a number from 0 to 99.99"): the editors' wording,
// which the settings give; without it the bare bounds.
T_LStringW ALU_DescribeNumberRange(const T_NumberRange& r);
void ALU_SetNumberRangeDescriber(std::function<T_LStringW(const T_NumberRange&)> describe);

// A record as the import refusals name it: its short name with its place (its key, or where it
// stands in the file) in parentheses, "ALUMUSTER (1)"; the place alone without a short name.
T_LStringW ALU_NamedRecord(const T_LStringW& place, const T_LStringW& kurz);
// The stored short name of the record of that key; empty where the table has none or the record
// is not there.
T_LStringW ALU_StoredShortName(IWorkSpace& ws, const T_TableDef& t, int64_t key, T_Error& err);

// Refuses a text longer than its field takes, naming table, record and field.
bool ALU_CheckTextLength(const T_TableDef& t, const T_FieldDef& f, const T_LStringW& text, const T_LStringW& record, T_Error& err);
// Refuses a number outside its field's range, naming table, record, field and the range.
bool ALU_CheckNumberRange(const T_TableDef& t, const T_FieldDef& f, double value, const T_LStringW& record, T_Error& err);
// Both, for the values of a record about to be stored (record: how the message names it).
bool ALU_CheckRecordLimits(const T_TableDef& t, const std::vector<T_Value>& values, const T_LStringW& record, T_Error& err);

// Refuses the first value of a database file's tables (a binary import, a data package) beyond
// what its field takes, naming table, record (its key, and its short name where the table has
// one and it is not the value refused) and field; SQL measures it where it is.
// A text that is no UTF-8 or holds a null character is refused the same way.
bool ALU_CheckStoredFieldLimits(IWorkSpace& ws, T_Error& err);
// Refuses the first record of a database file's tables whose owner the file does not hold,
// naming table, record and field: the import would keep it where nothing reaches it.
bool ALU_CheckStoredOwners(IWorkSpace& ws, T_Error& err);

// A master-data JSON file read as a stream, before it is parsed: refuses a text value of a field
// that is longer than the field takes, or a number outside its field's range (table, record
// counted from 1 in its table's list, with its short name as the stored refusal names it, field)
// without holding more of it than a key's length.
bool ALU_CheckJsonFieldLimits(std::istream& in, T_Error& err);
