#pragma once
#include "platform/runtime/String.h"
#include <vector>

// A value a formula variable takes or a formula gives; empty until set.
class T_FormularValue {
public:
    T_FormularValue() = default;
    explicit T_FormularValue(double v) : m_value(v), m_set(true) {}
    bool IsEmpty() const { return !m_set; }
    double GetDouble() const { return m_value; }
    void SetDouble(double v) { m_value = v; m_set = true; }
    void Clear() { m_value = 0; m_set = false; }
private:
    double m_value = 0;
    bool m_set = false;
};

// Named values in the order they were first set. A list that is not case-sensitive finds "gs"
// where it holds "GS" and keeps the spelling it was given first.
class T_FormularValueVarList {
public:
    void SetCaseSensitive(bool c) { m_caseSensitive = c; }
    bool IsCaseSensitive() const { return m_caseSensitive; }
    void SetValue(const T_LStringW& name, const T_FormularValue& v) {
        int i = IndexOf(name);
        if (i < 0) m_entries.push_back({name, v});
        else m_entries[i].value = v;
    }
    // The position of a name, -1 when the list does not hold it.
    int IndexOf(const T_LStringW& name) const {
        for (size_t i = 0; i < m_entries.size(); ++i)
            if (m_caseSensitive ? m_entries[i].name == name : m_entries[i].name.EqualsNoCase(name)) return static_cast<int>(i);
        return -1;
    }
    bool Contains(const T_LStringW& name) const { return IndexOf(name) >= 0; }
    // The spelling the list holds for a name, empty when it holds none.
    T_LStringW GetName(const T_LStringW& name) const {
        int i = IndexOf(name);
        return i < 0 ? T_LStringW() : m_entries[i].name;
    }
    bool GetValue(const T_LStringW& name, T_FormularValue& out) const {
        int i = IndexOf(name);
        if (i < 0) return false;
        out = m_entries[i].value;
        return true;
    }
    // Appends the names, in order, to the array.
    void GetVarNames(T_String_Array& out) const {
        for (const auto& e : m_entries) out.push_back(e.name);
    }
    int GetCount() const { return static_cast<int>(m_entries.size()); }
    const T_LStringW& NameAt(int i) const { return m_entries.at(i).name; }
    void RemoveAll() { m_entries.clear(); }
private:
    struct Entry { T_LStringW name; T_FormularValue value; };
    std::vector<Entry> m_entries;
    bool m_caseSensitive = true;
};
