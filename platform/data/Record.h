#pragma once
#include "platform/data/TableDef.h"
#include "platform/data/WorkSpace.h"
#include "platform/runtime/ClassIdentity.h"
#include <utility>

// A value converted to a field type as a record's setter converts it (numbers among each other
// and from text, text from numbers; anything else becomes the type's default).
T_Value ALU_ConvertValue(T_FieldType type, const T_Value& v);

// Why a stored value was not read into its field (field: the field's index).
struct T_ReadFault {
    enum Kind { None, WrongType, OutOfRange, BadText };
    Kind kind = None;
    int field = -1;
    explicit operator bool() const { return kind != None; }
};

// The refusal of a read as the user sees it, where naming table, row and column.
void ALU_AddReadFault(T_ReadFault::Kind kind, const T_LStringW& where, T_Error& err);

// One row of any declared table. Every value holds its field's type; ID null means "not yet stored".
class T_Record {
    PX_CLASS_ROOT(T_Record)
public:
    explicit T_Record(const T_TableDef& def);
    virtual ~T_Record() = default;
    T_Record(const T_Record&) = default;
    T_Record& operator=(const T_Record&) = default;

    const T_TableDef& Def() const { return *m_def; }
    int GetFieldCount() const { return static_cast<int>(m_values.size()); }
    const T_Value& Get(int i) const { return m_values.at(i); }
    // Converts to the field's type; NULL becomes the type default.
    void Set(int i, T_Value v);
    // Takes the values of a whole row over, each converted to its field's type; the row is left
    // with the values the record held (a reader reuses it for the next row).
    void TakeRow(std::vector<T_Value>& row);
    // The same straight from a statement's row, reusing the storage of the values held; with
    // fields, column i fills field fields[i] and the other fields keep their values. Only a value
    // that fits its field is taken: whole numbers from INTEGER values in range, reals finite, texts
    // without NUL, NULL as the type default; the first other value stops the read and is named.
    T_ReadFault ReadRow(const IRowReader& row, const std::vector<int>* fields = nullptr);
    // Every value in field order, as the table's statements bind them.
    const std::vector<T_Value>& Values() const { return m_values; }

    T_ID GetID() const;
    void SetID(T_ID id);

    // The time of the row's last write as a full read found it (seconds since 1970, UTC; 0: not
    // known). Not a field: two records with the same values are equal whenever they were written.
    int64_t GetChangeDate() const { return m_changed; }
    void SetChangeDate(int64_t seconds) { m_changed = seconds; }

    template <class T> const T& GetAs(int i) const { return std::get<T>(m_values.at(i)); }

    friend bool operator==(const T_Record& a, const T_Record& b) {
        return a.m_def == b.m_def && a.m_values == b.m_values;
    }

private:
    const T_TableDef* m_def;
    std::vector<T_Value> m_values;
    int64_t m_changed = 0;
};
