#include "platform/data/Record.h"
#include <algorithm>
#include <cwchar>

namespace {
struct T_Number {
    bool ok = false;
    int64_t i = 0;
    double d = 0;
};

T_Number AsNumber(const T_Value& v) {
    struct V {
        T_Number operator()(std::monostate) const { return {}; }
        T_Number operator()(const T_ID& x) const { return {true, x.GetValue(), double(x.GetValue())}; }
        T_Number operator()(int32_t x) const { return {true, x, double(x)}; }
        T_Number operator()(int64_t x) const { return {true, x, double(x)}; }
        T_Number operator()(double x) const { return {true, static_cast<int64_t>(x), x}; }
        T_Number operator()(bool x) const { return {true, x, double(x)}; }
        T_Number operator()(const T_LStringW& s) const {
            long long n = 0;
            if (s.ToInt(n)) return {true, n, double(n)};
            wchar_t* end = nullptr;
            double d = std::wcstod(s.c_str(), &end);
            if (!s.empty() && end && *end == L'\0') return {true, static_cast<int64_t>(d), d};
            return {};
        }
        T_Number operator()(const std::vector<uint8_t>&) const { return {}; }
    };
    return std::visit(V{}, v);
}

// Numbers convert among each other and from text, text from numbers; NULL and anything else
// becomes the type default.
T_Value ToFieldType(T_FieldType type, const T_Value& v) {
    switch (type) {
    case T_FieldType::String:
        if (auto s = std::get_if<T_LStringW>(&v)) return *s;
        if (auto b = std::get_if<std::vector<uint8_t>>(&v))
            return T_LStringW::FromUtf8(std::string_view(reinterpret_cast<const char*>(b->data()), b->size()));
        return std::holds_alternative<std::monostate>(v) ? DefaultValue(type) : T_Value(ValueToText(v));
    case T_FieldType::Blob:
        if (auto b = std::get_if<std::vector<uint8_t>>(&v)) return *b;
        if (auto s = std::get_if<T_LStringW>(&v)) {
            std::string u = s->ToUtf8();
            return std::vector<uint8_t>(u.begin(), u.end());
        }
        return DefaultValue(type);
    default: break;
    }
    T_Number n = AsNumber(v);
    if (!n.ok) return DefaultValue(type);
    switch (type) {
    case T_FieldType::Id: return T_ID(n.i);
    case T_FieldType::Int32: return static_cast<int32_t>(n.i);
    case T_FieldType::Int64: return n.i;
    case T_FieldType::Double: return n.d;
    case T_FieldType::Bool: return n.d != 0;
    default: return DefaultValue(type);
    }
}
}

T_Value ALU_ConvertValue(T_FieldType type, const T_Value& v) {
    return v.index() == DefaultValue(type).index() ? v : ToFieldType(type, v);
}

T_Record::T_Record(const T_TableDef& def) : m_def(&def) {
    m_values.reserve(def.fields.size());
    for (const T_FieldDef& f : def.fields) m_values.push_back(DefaultValue(f.type));
}

void T_Record::Set(int i, T_Value v) {
    T_FieldType type = m_def->fields.at(i).type;
    m_values.at(i) = v.index() == DefaultValue(type).index() ? std::move(v) : ToFieldType(type, v);
}

void T_Record::TakeRow(std::vector<T_Value>& row) {
    if (row.size() != m_values.size()) {
        for (size_t i = 0; i < row.size() && i < m_values.size(); ++i) Set(static_cast<int>(i), std::move(row[i]));
        return;
    }
    for (size_t i = 0; i < row.size(); ++i) {
        if (row[i].index() == m_values[i].index()) continue;
        T_FieldType type = m_def->fields[i].type;
        // The database gives every whole number as int64: the common cases without a detour.
        if (const int64_t* n = std::get_if<int64_t>(&row[i])) {
            if (type == T_FieldType::Id) { row[i] = T_ID(*n); continue; }
            if (type == T_FieldType::Int32) { row[i] = static_cast<int32_t>(*n); continue; }
            if (type == T_FieldType::Bool) { row[i] = *n != 0; continue; }
        }
        row[i] = ToFieldType(type, row[i]);
    }
    m_values.swap(row);
}

void T_Record::ReadRow(const IRowReader& row, const std::vector<int>* fields) {
    const int n = std::min(row.Columns(), fields ? static_cast<int>(fields->size()) : GetFieldCount());
    for (int c = 0; c < n; ++c) {
        const int i = fields ? (*fields)[c] : c;
        const IRowReader::Type t = row.TypeOf(c);
        T_Value& v = m_values[i];
        switch (m_def->fields[i].type) {
        case T_FieldType::Id:
            if (t == IRowReader::Integer) { v = T_ID(row.Int(c)); continue; }
            break;
        case T_FieldType::Int32:
            if (t == IRowReader::Integer) { v = static_cast<int32_t>(row.Int(c)); continue; }
            break;
        case T_FieldType::Int64:
            if (t == IRowReader::Integer) { v = row.Int(c); continue; }
            break;
        case T_FieldType::Bool:
            if (t == IRowReader::Integer) { v = row.Int(c) != 0; continue; }
            break;
        case T_FieldType::Double:
            if (t == IRowReader::Real || t == IRowReader::Integer) { v = row.Float(c); continue; }
            break;
        case T_FieldType::String:
            if (t == IRowReader::Text) {
                if (auto s = std::get_if<T_LStringW>(&v)) s->AssignUtf8(row.Utf8(c));
                else v = T_LStringW::FromUtf8(row.Utf8(c));
                continue;
            }
            break;
        case T_FieldType::Blob:
            if (t == IRowReader::Blob) {
                auto bytes = row.Bytes(c);
                if (auto b = std::get_if<std::vector<uint8_t>>(&v)) b->assign(bytes.begin(), bytes.end());
                else v = std::vector<uint8_t>(bytes.begin(), bytes.end());
                continue;
            }
            break;
        }
        // NULL and values of another type convert as Set does.
        v = ToFieldType(m_def->fields[i].type, row.Value(c));
    }
}

T_ID T_Record::GetID() const {
    return m_def->keyIndex < 0 ? T_ID() : GetAs<T_ID>(m_def->keyIndex);
}

void T_Record::SetID(T_ID id) {
    if (m_def->keyIndex >= 0) m_values[m_def->keyIndex] = id;
}
