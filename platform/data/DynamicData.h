#pragma once
#include "platform/runtime/Values.h"
#include <map>
#include <memory>
#include <string>
#include <vector>

// Values by field name ("P01_KURZBEZEICHNUNG").
class X_DataTypeKeyList {
public:
    void Set(const std::string& name, T_Value v) { m_values[name] = std::move(v); }
    // False when there is no such field or it holds NULL.
    bool GetAt(const std::string& name, T_Value& out) const {
        auto it = m_values.find(name);
        if (it == m_values.end() || std::holds_alternative<std::monostate>(it->second)) return false;
        out = it->second;
        return true;
    }
    bool Has(const std::string& name) const { return m_values.count(name) != 0; }
private:
    std::map<std::string, T_Value> m_values;
};

// A query row read by field name, for lists that show a few fields of many rows without
// building business objects.
class T_DynamicDataObject : public X_DataTypeKeyList {};

class T_DynamicDataObjectSequence {
public:
    int GetCount() const { return static_cast<int>(m_rows.size()); }
    const T_DynamicDataObject& GetElement(int i) const { return m_rows.at(i); }
    T_DynamicDataObject& Append() { return m_rows.emplace_back(); }
private:
    std::vector<T_DynamicDataObject> m_rows;
};
