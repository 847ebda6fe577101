/*
 * Decides which texts an edit field accepts and words what it expects. The factory pairs a number
 * format with bounds, which for table fields come from the field's own range, and the resulting
 * validator uses both to parse, to check and to describe. Reading a field's number goes through
 * that same validator, so the check and the value read agree. While the program initialises, the
 * same description is also registered for the import.
 */
#include "platform/settings/Validators.h"
#include "platform/data/FieldLimits.h"
#include <algorithm>
#include "platform/widgets/Resource.h"
#include <cmath>
#include <limits>
#include <cwctype>

namespace {
// Accepts a text only if each character is on the list; an empty text passes, since there is
// nothing to refuse.
class T_CharSetValidator : public T_Validator {
public:
    bool IsAcceptable(const T_LStringW& text) const override {
        for (wchar_t c : text) {
            if (std::iswalnum(static_cast<wint_t>(c))) continue;
            // What iswalnum accepts depends on the C locale, and in the plain "C" locale umlauts
            // may fail there, so they are listed one by one.
            if (c == L'ä' || c == L'ö' || c == L'ü' || c == L'Ä' || c == L'Ö' || c == L'Ü' || c == L'ß') continue;
            if (c == L' ' || c == L'-' || c == L'_' || c == L'.' || c == L'/' || c == L'+') continue;
            return false;
        }
        return true;
    }
    T_LStringW Describe() const override { return TGetResource().GetText(L"TST_EINGABE_ZEICHEN"); }
};

std::shared_ptr<T_Validator> Number(T_NumberFormat f, double min, double max, bool integer = false) {
    return std::make_shared<T_NumberValidator>(f, min, max, integer);
}
}  // namespace

bool T_NumberValidator::IsAcceptable(const T_LStringW& text) const {
    double v = 0;
    return Read(text, v);
}

// Writes out only on success, so a refused text leaves the caller's value alone. Both bounds
// belong to the range.
bool T_NumberValidator::Read(const T_LStringW& text, double& out) const {
    double v = 0;
    if (!m_format.Parse(text, v)) return false;
    // In a whole-number field 12.0 passes and 12.5 is refused: the value counts, not the way it is
    // written.
    if (m_integer && std::floor(v) != v) return false;
    if (v < m_min || v > m_max) return false;
    out = v;
    return true;
}

namespace {
// A bound this far out is the range of the type (a double, a 32-bit whole number): no bound
// the user needs to know.
bool Named(double bound) { return std::isfinite(bound) && std::fabs(bound) < 2e9; }

// A bound or an example as the user types it: no trailing zeros of the decimals.
T_LStringW Shown(const T_NumberFormat& f, double v) {
    T_LStringW s = f.Format(v);
    // Zeros are cut only behind a decimal separator, so 12,50 becomes 12,5 and 12,00 becomes 12,
    // while a plain 100 keeps its zeros.
    if (f.GetDecimals() > 0 && s.find(f.GetDecimalSeparator()) != T_LStringW::npos) {
        while (!s.empty() && s.back() == L'0') s.pop_back();
        if (!s.empty() && s.back() == f.GetDecimalSeparator()) s.pop_back();
    }
    return s;
}
}  // namespace

T_LStringW T_NumberValidator::Describe() const {
    // A bound of 2147483647 is not below 2e9, so such a field is described as having no upper
    // limit.
    const bool low = Named(m_min), high = Named(m_max);
    // The example has to be a value the field would take. It starts at 12 or 12.5 and moves only
    // if a named bound excludes it: a range of 20 to 30 gives 20, and one of 0 to 10 gives the
    // middle, 5.
    double example = m_integer || m_format.GetDecimals() == 0 ? 12 : 12.5;
    if (low && example < m_min) example = m_min;
    if (high && example > m_max) example = high && low ? m_min + (m_max - m_min) / 2 : m_max;
    // The middle of 0 to 5 is 2.5, which a whole-number field would refuse; it becomes 2.
    if (m_integer) example = std::floor(example);
    const T_LStringW kind = m_integer || m_format.GetDecimals() == 0 ? L"TST_EINGABE_GANZZAHL" : L"TST_EINGABE_ZAHL";
    T_LStringW key = kind, text;
    std::vector<T_LStringW> values;
    if (low && high) key += L"_VON_BIS", values = {Shown(m_format, m_min), Shown(m_format, m_max)};
    else if (low) key += L"_AB", values = {Shown(m_format, m_min)};
    else if (high) key += L"_BIS", values = {Shown(m_format, m_max)};
    // The example comes last, so its placeholder depends on the key: @(3) with two bounds, @(2)
    // with one and @(1) with none. The texts must number theirs the same way.
    values.push_back(Shown(m_format, example));
    text = TGetResource().GetText(key);
    for (size_t i = 0; i < values.size(); ++i)
        text = text.Replaced(L"@(" + T_LStringW::Number(static_cast<long long>(i + 1)) + L")", values[i]);
    return text;
}

bool ALU_ReadNumber(const T_Edit* e, double& out) { return ALU_ReadNumber(e, out, T_TSTFormatFactory::GetMass_IntFormat()); }

bool ALU_ReadNumber(const T_Edit* e, double& out, const T_NumberFormat& fallback) {
    if (!e) return false;
    // The validator's own format and range take precedence. The fallback format serves only fields
    // without a number validator, and no range is checked for them.
    if (auto* v = dynamic_cast<const T_NumberValidator*>(e->GetValidator())) return v->Read(e->GetText(), out);
    return fallback.Parse(e->GetText(), out);
}

T_TSTValidatorFactory& T_TSTValidatorFactory::GetValidatorFactory() {
    static T_TSTValidatorFactory f;
    return f;
}

std::shared_ptr<T_Validator> T_TSTValidatorFactory::GetErlaubteZeichenFuerSerienName() {
    // One instance serves all fields, which works because it holds no state.
    static auto v = std::make_shared<T_CharSetValidator>();
    return v;
}

using F = T_TSTFormatFactory;
std::shared_ptr<T_Validator> T_TSTValidatorFactory::GetMass_DoubleValidator(double a, double b) { return Number(F::GetMass_DoubleFormat(), a, b); }
std::shared_ptr<T_Validator> T_TSTValidatorFactory::GetGlasDickeMass_DoubleValidator(double a, double b) {
    return Number(T_NumberFormat(1, UserDecimalSeparator()), a, b);
}
std::shared_ptr<T_Validator> T_TSTValidatorFactory::GetDoubleValidator(double a, double b) { return Number(F::GetIntFormatWith(6), a, b); }
std::shared_ptr<T_Validator> T_TSTValidatorFactory::GetGewicht_DoubleValidator(double a, double b) { return Number(F::GetGewicht_DoubleFormat(), a, b); }
std::shared_ptr<T_Validator> T_TSTValidatorFactory::GetCm4_DoubleValidator(double a, double b) { return Number(F::GetIntFormatWith(3), a, b); }
std::shared_ptr<T_Validator> T_TSTValidatorFactory::GetWaehrung_DoubleValidator(double a, double b) { return Number(F::GetWaehrung_DoubleFormat(), a, b); }
std::shared_ptr<T_Validator> T_TSTValidatorFactory::GetPercent_DoubleValidator(double a, double b) { return Number(F::GetPercent_DoubleFormat(), a, b); }
std::shared_ptr<T_Validator> T_TSTValidatorFactory::GetStangenlaenge_DoubleValidator(double a, double b) { return Number(F::GetStangenlaenge_DoubleFormat(), a, b); }
std::shared_ptr<T_Validator> T_TSTValidatorFactory::GetZeit_DoubleValidator(double a, double b) { return Number(F::GetZeit_DoubleFormat(), a, b); }
std::shared_ptr<T_Validator> T_TSTValidatorFactory::GetWinkel_DoubleValidator(double a, double b) { return Number(F::GetWinkel_DoubleFormat(), a, b); }
std::shared_ptr<T_Validator> T_TSTValidatorFactory::GetFlaeche_DoubleValidator(double a, double b) { return Number(T_NumberFormat(3, UserDecimalSeparator()), a, b); }
std::shared_ptr<T_Validator> T_TSTValidatorFactory::GetIntValidator(long long a, long long b) {
    // The bounds travel as doubles, so whole numbers beyond 2^53 may be rounded. The final true is
    // what refuses fractions.
    return Number(F::GetMass_IntFormat(), static_cast<double>(a), static_cast<double>(b), true);
}
std::shared_ptr<T_Validator> T_TSTValidatorFactory::GetMass_IntValidator(long long a, long long b) { return GetIntValidator(a, b); }

namespace {
long long Whole(double v) {
    constexpr double most = 9e18;
    // Converting a double outside the range of long long is undefined, so an infinite or huge
    // bound is cut to 9e18 first, just inside that range. Such a bound is still too large to be
    // named in a description.
    return static_cast<long long>(std::clamp(v, -most, most));
}
}  // namespace

std::shared_ptr<T_Validator> ALU_FieldValidator(const T_TableDef& t, int field, std::shared_ptr<T_Validator> (*kind)(double, double)) {
    const T_NumberRange r = ALU_FieldRange(t, field);
    // A whole-number field ignores the kind asked for: even with a percent validator requested, it
    // takes no fractions.
    if (r.whole) return T_TSTValidatorFactory::GetIntValidator(Whole(r.min), Whole(r.max));
    return kind(r.min, r.max);
}

std::shared_ptr<T_Validator> ALU_FieldValidator(const T_TableDef& t, int field, std::shared_ptr<T_Validator> (*kind)(long long, long long)) {
    const T_NumberRange r = ALU_FieldRange(t, field);
    // Here the caller's kind is always used; only the bounds come from the field.
    return kind(Whole(r.min), Whole(r.max));
}

namespace {
// An import's refusal of a number names the range as the editor's field describes it.
[[maybe_unused]] const bool kImportDescribesAsTheEditor = (ALU_SetNumberRangeDescriber([](const T_NumberRange& r) {
                                              const T_NumberFormat f = r.whole ? T_TSTFormatFactory::GetMass_IntFormat()
                                                                               : T_TSTFormatFactory::GetMass_DoubleFormat();
                                              // This validator only lends its wording and checks
                                              // no value, so it can be a temporary.
                                              return T_NumberValidator(f, r.min, r.max, r.whole).Describe();
                                          }),
                                          true);
}  // namespace
