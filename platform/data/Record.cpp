/*
 * Holds one table row as a list of variant values, one per field of its table definition, and
 * brings incoming values to each field's declared type. Two policies run side by side: Set,
 * TakeRow and ALU_ConvertValue convert what they can and fall back to the type default, while
 * ReadRow checks what the database stored and stops at the first value that does not fit. The code
 * relies on each slot holding the variant alternative of its field's type, which the constructor
 * establishes and the writers keep. ALU_AddReadFault turns the fault ReadRow returns into a
 * message.
 */
#include "platform/data/Record.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cwchar>
#include <limits>

namespace {
// A value seen both as a whole number and as a double, so the target type picks the form it needs;
// i and d count only when ok is true.
struct T_Number {
    bool ok = false;
    int64_t i = 0;
    double d = 0;
};

// A double as a whole number only when it lies in range: outside it the conversion is undefined.
T_Number FromDouble(double d) {
    constexpr double kLimit = 9223372036854775808.0;  // 2^63
    // Written as a negated range test so that NaN, which fails every comparison, is refused too.
    // The upper bound is exclusive because 2^63 itself no longer fits an int64. The cast below
    // cuts toward zero: -2.7 gives i = -2 and keeps d = -2.7.
    if (!(d >= -kLimit && d < kLimit)) return {false, 0, d};
    return {true, static_cast<int64_t>(d), d};
}

T_Number AsNumber(const T_Value& v) {
    struct V {
        T_Number operator()(std::monostate) const { return {}; }
        T_Number operator()(const T_ID& x) const { return {true, x.GetValue(), double(x.GetValue())}; }
        T_Number operator()(int32_t x) const { return {true, x, double(x)}; }
        T_Number operator()(int64_t x) const { return {true, x, double(x)}; }
        T_Number operator()(double x) const { return FromDouble(x); }
        T_Number operator()(bool x) const { return {true, x, double(x)}; }
        T_Number operator()(const T_LStringW& s) const {
            long long n = 0;
            if (s.ToInt(n)) return {true, n, double(n)};
            wchar_t* end = nullptr;
            double d = std::wcstod(s.c_str(), &end);
            // wcstod must have consumed the entire text, so trailing letters make it no number.
            // The test for empty is needed because there end already points at the terminator.
            if (!s.empty() && end && *end == L'\0') return FromDouble(d);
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
    // Tests d and not i: 0.5 has i = 0 but still counts as true.
    case T_FieldType::Bool: return n.d != 0;
    default: return DefaultValue(type);
    }
}
}

void ALU_AddReadFault(T_ReadFault::Kind kind, const T_LStringW& where, T_Error& err) {
    switch (kind) {
    // Leaves before the output below, so a clean read adds no error and prints nothing.
    case T_ReadFault::None: return;
    case T_ReadFault::WrongType: err.AddTailErrKey(L"TDI32_WERT_FALSCHER_TYP", where); break;
    case T_ReadFault::OutOfRange: err.AddTailErrKey(L"TDI32_WERT_AUSSER_BEREICH", where); break;
    case T_ReadFault::BadText: err.AddTailErrKey(L"TDI32_TEXT_UNGUELTIG", where); break;
    }
    std::fprintf(stderr, "pexum: a stored value was not read: %s\n", where.ToUtf8().c_str());
}

T_Value ALU_ConvertValue(T_FieldType type, const T_Value& v) {
    // Equal variant indexes mean the value already has the field's type and is returned unchanged;
    // only a mismatch goes through conversion.
    return v.index() == DefaultValue(type).index() ? v : ToFieldType(type, v);
}

// Keeps a pointer to the definition, which must therefore outlive the record.
T_Record::T_Record(const T_TableDef& def) : m_def(&def) {
    m_values.reserve(def.fields.size());
    for (const T_FieldDef& f : def.fields) m_values.push_back(DefaultValue(f.type));
}

void T_Record::Set(int i, T_Value v) {
    // The checked access throws for an index outside the table before any value is touched.
    T_FieldType type = m_def->fields.at(i).type;
    m_values.at(i) = v.index() == DefaultValue(type).index() ? std::move(v) : ToFieldType(type, v);
}

void T_Record::TakeRow(std::vector<T_Value>& row) {
    if (row.size() != m_values.size()) {
        // A row of another width is taken field by field: surplus columns are ignored, and fields
        // beyond the row keep their present values.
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
    // The swap hands the record's former values back to the caller in row, without copying either
    // list.
    m_values.swap(row);
}

// With fields given, column c fills field (*fields)[c] and m_changed stays as it was; without it,
// columns and fields run in parallel. Fields for which the row has no column are left alone.
T_ReadFault T_Record::ReadRow(const IRowReader& row, const std::vector<int>* fields) {
    const int n = std::min(row.Columns(), fields ? static_cast<int>(fields->size()) : GetFieldCount());
    // A full read ends with the time of the last write where the select asks for it.
    if (!fields) m_changed = row.Columns() > n && row.TypeOf(n) == IRowReader::Integer ? row.Int(n) : 0;
    for (int c = 0; c < n; ++c) {
        const int i = fields ? (*fields)[c] : c;
        const IRowReader::Type t = row.TypeOf(c);
        T_Value& v = m_values[i];
        const T_FieldType type = m_def->fields[i].type;
        // NULL is a field never set: its type default.
        if (t == IRowReader::Null) {
            v = DefaultValue(type);
            continue;
        }
        // In the switch below, continue means the value was stored, while break falls out to the
        // return with this fault. Unlike Set, nothing parses text here: "12" stored in an Int32
        // column is a WrongType.
        T_ReadFault::Kind fault = T_ReadFault::WrongType;
        switch (type) {
        case T_FieldType::Id:
        case T_FieldType::Int64:
        case T_FieldType::Bool:
            if (t == IRowReader::Integer) {
                const int64_t x = row.Int(c);
                if (type == T_FieldType::Id) v = T_ID(x);
                else if (type == T_FieldType::Int64) v = x;
                else v = x != 0;
                continue;
            }
            // A column of whole numbers keeps a real only when it is no whole number or too large.
            if (t == IRowReader::Real) fault = T_ReadFault::OutOfRange;
            break;
        case T_FieldType::Int32:
            if (t == IRowReader::Integer) {
                const int64_t x = row.Int(c);
                // Checked before the cast, so 2147483648, one above the maximum, is reported
                // instead of wrapping to a negative number.
                if (x < std::numeric_limits<int32_t>::min() || x > std::numeric_limits<int32_t>::max()) {
                    fault = T_ReadFault::OutOfRange;
                    break;
                }
                v = static_cast<int32_t>(x);
                continue;
            }
            if (t == IRowReader::Real) fault = T_ReadFault::OutOfRange;
            break;
        case T_FieldType::Double:
            if (t == IRowReader::Integer || t == IRowReader::Real) {
                const double d = row.Float(c);
                if (!std::isfinite(d)) {
                    fault = T_ReadFault::OutOfRange;
                    break;
                }
                v = d;
                continue;
            }
            break;
        case T_FieldType::String:
            if (t == IRowReader::Text || t == IRowReader::Blob) {
                const std::string_view u = t == IRowReader::Text
                    ? row.Utf8(c)
                    : std::string_view(reinterpret_cast<const char*>(row.Bytes(c).data()), row.Bytes(c).size());
                if (u.find('\0') != std::string_view::npos) {
                    fault = T_ReadFault::BadText;
                    break;
                }
                // Fills the string already in the slot, so a record reused for many rows need not
                // build a new one each time.
                if (auto s = std::get_if<T_LStringW>(&v)) s->AssignUtf8(u);
                else v = T_LStringW::FromUtf8(u);
                continue;
            }
            if (t == IRowReader::Integer || t == IRowReader::Real) {
                v = ToFieldType(type, row.Value(c));
                continue;
            }
            break;
        case T_FieldType::Blob:
            if (t == IRowReader::Text) {
                v = ToFieldType(type, row.Value(c));
                continue;
            }
            if (t == IRowReader::Blob) {
                auto bytes = row.Bytes(c);
                if (auto b = std::get_if<std::vector<uint8_t>>(&v)) b->assign(bytes.begin(), bytes.end());
                else v = std::vector<uint8_t>(bytes.begin(), bytes.end());
                continue;
            }
            break;
        }
        // Names the field, not the column. Fields read before it already hold the new row's values
        // and later ones still the old, so after a fault the record is a mix of both.
        return {fault, i};
    }
    return {};
}

T_ID T_Record::GetID() const {
    return m_def->keyIndex < 0 ? T_ID() : GetAs<T_ID>(m_def->keyIndex);
}

void T_Record::SetID(T_ID id) {
    // Writes the slot directly, without Set's conversion, which keeps the slot's type only if the
    // key field is an Id. A table without a key ignores the call, as GetID gives a null id for it.
    if (m_def->keyIndex >= 0) m_values[m_def->keyIndex] = id;
}
