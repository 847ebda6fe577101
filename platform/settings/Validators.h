#pragma once
#include "platform/data/FieldLimits.h"
#include "platform/data/FieldTag.h"
#include "platform/data/TableDef.h"
#include "platform/settings/Formats.h"
#include "platform/widgets/Widgets.h"
#include <algorithm>
#include <memory>
#include <type_traits>

// A number field: the text must be a number in the format and within the bounds.
class T_NumberValidator : public T_Validator {
public:
    T_NumberValidator(T_NumberFormat format, double min, double max, bool integer)
        : m_format(format), m_min(min), m_max(max), m_integer(integer) {}
    bool IsAcceptable(const T_LStringW& text) const override;
    // The one reading of a number field, for the validator and for whoever takes the value:
    // the format's parse, whole numbers only where the field is whole, within the bounds.
    bool Read(const T_LStringW& text, double& out) const;
    const T_NumberFormat& GetFormat() const { return m_format; }
    bool IsInteger() const { return m_integer; }
    double GetMin() const { return m_min; }
    double GetMax() const { return m_max; }
    // What the field expects, in the user's language and decimal separator: "a number from 0
    // to 9999.9, e.g. 12.5" (a bound as wide as a double's range is not named).
    T_LStringW Describe() const override;
private:
    T_NumberFormat m_format;
    double m_min, m_max;
    bool m_integer;
};

// Validators the module's input fields take.
class T_TSTValidatorFactory {
public:
    static T_TSTValidatorFactory& GetValidatorFactory();
    static wchar_t GetDecimalSeparator() { return UserDecimalSeparator(); }
    // Letters (umlauts and ß too), digits, blanks and - _ . / + for series and similar short names;
    // its refusal names them.
    static std::shared_ptr<T_Validator> GetErlaubteZeichenFuerSerienName();
    static std::shared_ptr<T_Validator> GetMass_DoubleValidator(double min, double max);
    // A glass thickness: a dimension to one decimal, as the glazing rows show it.
    static std::shared_ptr<T_Validator> GetGlasDickeMass_DoubleValidator(double min, double max);
    static std::shared_ptr<T_Validator> GetDoubleValidator(double min, double max);
    static std::shared_ptr<T_Validator> GetGewicht_DoubleValidator(double min, double max);
    static std::shared_ptr<T_Validator> GetCm4_DoubleValidator(double min, double max);
    static std::shared_ptr<T_Validator> GetWaehrung_DoubleValidator(double min, double max);
    static std::shared_ptr<T_Validator> GetPercent_DoubleValidator(double min, double max);
    static std::shared_ptr<T_Validator> GetStangenlaenge_DoubleValidator(double min, double max);
    static std::shared_ptr<T_Validator> GetZeit_DoubleValidator(double min, double max);
    static std::shared_ptr<T_Validator> GetWinkel_DoubleValidator(double min, double max);
    static std::shared_ptr<T_Validator> GetIntValidator(long long min, long long max);
    static std::shared_ptr<T_Validator> GetMass_IntValidator(long long min, long long max);
    // An area in square metres.
    static std::shared_ptr<T_Validator> GetFlaeche_DoubleValidator(double min, double max);
    // A wind load in pascal: whole numbers.
    static std::shared_ptr<T_Validator> GetPascal_intValidator(long long min, long long max) { return GetMass_IntValidator(min, max); }
};

// The validator of an edit its page fills and reads itself for the field R's field names: the
// range tables/FieldLimits.def declares for the field (any number without one), so the edit
// takes what every import takes; in the kind's format, whole numbers where the field takes only
// those.
std::shared_ptr<T_Validator> ALU_FieldValidator(const T_TableDef& t, int field, std::shared_ptr<T_Validator> (*kind)(double, double));
std::shared_ptr<T_Validator> ALU_FieldValidator(const T_TableDef& t, int field, std::shared_ptr<T_Validator> (*kind)(long long, long long));
template <class R>
std::shared_ptr<T_Validator> ALU_FieldValidator(std::type_identity_t<T_FieldOf<R>> field,
                                                std::shared_ptr<T_Validator> (*kind)(double, double) = &T_TSTValidatorFactory::GetDoubleValidator) {
    return ALU_FieldValidator(R::StaticDef(), field.Index(), kind);
}
template <class R>
std::shared_ptr<T_Validator> ALU_FieldValidator(std::type_identity_t<T_FieldOf<R>> field, std::shared_ptr<T_Validator> (*kind)(long long, long long)) {
    return ALU_FieldValidator(R::StaticDef(), field.Index(), kind);
}

// The number of a field as its validator reads it; a field without a number validator reads in
// the fallback format (whole numbers in the user's language when none is given). False for an
// empty text or one the validator refuses.
bool ALU_ReadNumber(const T_Edit* e, double& out);
bool ALU_ReadNumber(const T_Edit* e, double& out, const T_NumberFormat& fallback);

