/*
 * Supplies a start value for a field type and turns a value of any type into text.
 */
#include "platform/runtime/Values.h"

// The start value is zero or empty but still typed, so it differs from NULL; the casts pick the
// variant's alternative.
T_Value DefaultValue(T_FieldType t) {
    switch (t) {
    case T_FieldType::Id: return T_ID();
    case T_FieldType::Int32: return int32_t(0);
    case T_FieldType::Int64: return int64_t(0);
    case T_FieldType::Double: return 0.0;
    case T_FieldType::Bool: return false;
    case T_FieldType::String: return T_LStringW();
    case T_FieldType::Blob: return std::vector<uint8_t>();
    }
    // Reached only with a number outside the enum; gives NULL.
    return {};
}

T_LStringW ValueToText(const T_Value& v) {
    struct V {
        // NULL and an empty string both become empty text.
        T_LStringW operator()(std::monostate) const { return {}; }
        T_LStringW operator()(const T_ID& x) const { return T_LStringW::Number(x.GetValue()); }
        T_LStringW operator()(int32_t x) const { return T_LStringW::Number(x); }
        T_LStringW operator()(int64_t x) const { return T_LStringW::Number(x); }
        // Six decimals, then trailing zeros and a bare point are cut: 2.5 goes from "2.500000" to
        // "2.5", and 100 from "100.000000" over "100." to "100", as the point shields the zeros
        // before it.
        T_LStringW operator()(double x) const {
            T_LStringW s = T_LStringW::Number(x, 6);
            while (s.size() > 1 && s.back() == L'0') s.pop_back();
            if (!s.empty() && s.back() == L'.') s.pop_back();
            return s;
        }
        T_LStringW operator()(bool x) const { return x ? L"1" : L"0"; }
        T_LStringW operator()(const T_LStringW& x) const { return x; }
        T_LStringW operator()(const std::vector<uint8_t>& x) const {
            return T_LStringW::Number(static_cast<long long>(x.size())) + L" bytes";
        }
    };
    return std::visit(V{}, v);
}
