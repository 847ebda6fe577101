#pragma once
#include "platform/runtime/Values.h"
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A field's names as its declaration gives them, known at compile time (every record class R
// has R::kFieldNames, in field order).
struct T_FieldName {
    std::string_view name;    // C++ name, as in the getters
    std::string_view column;
};

// Reached only while a field name is looked up at compile time: a name the record does not
// declare makes the lookup call this, which is not a constant expression, so the call site does
// not compile. Never defined.
void ALU_FieldNotDeclaredInThisRecord();

// A field of the record R, and of no other record: made from R's own field enum (R::F_Name) or
// from a field name or column written as a literal ("Profil", "PROFIL_ID"), which is looked up
// in R's declaration at compile time. A field of another record or a bare number does not
// compile.
template <class R> class T_FieldOf {
public:
    constexpr T_FieldOf(typename R::Field f) : m_index(static_cast<int>(f)) {}
    template <std::size_t N> consteval T_FieldOf(const char (&name)[N]) : m_index(Find(std::string_view(name, N - 1))) {}
    constexpr int Index() const { return m_index; }
    constexpr operator int() const { return m_index; }
    const char* Name() const { return R::kFieldNames[m_index].name.data(); }
    friend constexpr bool operator==(T_FieldOf a, T_FieldOf b) { return a.m_index == b.m_index; }

private:
    static consteval bool SameColumn(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            char x = a[i], y = b[i];
            if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
            if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
            if (x != y) return false;
        }
        return true;
    }
    // The C++ name first, then the column (as T_TableDef::Resolve reads a name at run time).
    static consteval int Find(std::string_view n) {
        int i = 0;
        for (const T_FieldName& f : R::kFieldNames) {
            if (f.name == n) return i;
            ++i;
        }
        i = 0;
        for (const T_FieldName& f : R::kFieldNames) {
            if (SameColumn(f.column, n)) return i;
            ++i;
        }
        ALU_FieldNotDeclaredInThisRecord();
        return -1;
    }
    int m_index;
};

// A condition and an order of a query over R, on R's fields only. The operators are those of
// T_Filter (RecordStore.h).
template <class R> struct T_FilterOf {
    T_FieldOf<R> field;
    T_Value value;
    int op = 0;
};
template <class R> struct T_OrderOf {
    T_FieldOf<R> field;
    bool descending = false;
};
