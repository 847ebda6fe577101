#pragma once
#include "platform/runtime/String.h"
#include <memory>

// A number as the user reads and types it: the decimal separator of the user's language
// (a comma in German), the format's number of decimals (more where the value holds more, so
// that a shown number reads back unchanged), no thousands separators.
class T_NumberFormat {
public:
    T_NumberFormat(int decimals, wchar_t decimalSeparator, int minDigits = 0)
        : m_decimals(decimals), m_sep(decimalSeparator), m_minDigits(minDigits) {}
    T_LStringW Format(double v) const;
    // Whole numbers with leading zeros up to the format's digits (the sign stays in front).
    T_LStringW FormatInt(long long v) const;
    // The whole text must be a number in this format (blanks around are allowed).
    bool Parse(const T_LStringW& text, double& out) const;
    int GetDecimals() const { return m_decimals; }
    int GetNbrOfDecimals() const { return m_decimals; }
    wchar_t GetDecimalSeparator() const { return m_sep; }
private:
    int m_decimals;
    wchar_t m_sep;
    int m_minDigits;
};

// The number format every format of the factory is.
using T_NumberBaseFormat = T_NumberFormat;

// Number formats and fixed texts of the module's fields and columns.
class T_TSTFormatFactory {
public:
    static T_TSTFormatFactory& GetFormatFactory();
    // Dimensions in mm, bar lengths, prices, percentages, times, angles, weights.
    static T_NumberFormat GetMass_DoubleFormat();
    static T_NumberFormat GetMass_IntFormat();
    static T_NumberFormat GetStangenlaenge_DoubleFormat();
    static T_NumberFormat GetWaehrung_DoubleFormat();
    static T_NumberFormat GetPercent_DoubleFormat();
    static T_NumberFormat GetZeit_DoubleFormat();
    static T_NumberFormat GetWinkel_DoubleFormat();
    static T_NumberFormat GetGewicht_DoubleFormat();
    // Second moments of area in cm^4.
    static T_NumberFormat GetCm4_DoubleFormat();
    static T_NumberFormat GetIntFormatWith(int decimals);
    // The unit text of millimetres and the decimals a length is written with in a log.
    static void GetEinheit_mm_AusKCSService(T_LStringW& einheit, int& nachkomma);
    // Numbers of finish tables: whole numbers of at least four digits ("0042"), so that the
    // lists' text order is their number order.
    static T_NumberFormat GetIntFormatWith4LeadingZero();
    // A wind load in pascal: whole numbers.
    static T_NumberFormat GetPascal_IntFormat() { return GetMass_IntFormat(); }
    // "active"/"inactive" for an active flag.
    static T_LStringW GibAktivText(int aktiv);
    // A muntin variant's orientation: 0 both ways, 1 horizontal, 2 vertical.
    static T_LStringW GibLageSprossenvariantenText(int lage);
    // The quantity units of a profile: metre (0) and piece (1).
    static T_LStringW GibMasseinheit_Meter();
    static T_LStringW GibMasseinheit_Stueck();
    // The side a position refers to: 0 profile number, 1 inside, 2 outside.
    static T_LStringW GibTextfuerZuordnung(int position);
    // The side an angle refers to, codes 0 to 6; empty for any other value.
    static T_LStringW GibWinkelText(int seite);
    // Where a coupling's frame row takes the outer frame from: 1 the frame system, 2 the coupling
    // system; empty for any other value.
    static T_LStringW GibTextAuswertungFensterKopp(int auswertung);
    // The position a system is built in: 0 any, 1 horizontal, 2 vertical; empty for any other value.
    static T_LStringW GibLageTextSystem(int lage);
    // The number of a finish as a chooser shows it.
    static T_LStringW GetFormatAusfuehrungsNr(int nummer) { return T_LStringW::Number(static_cast<long long>(nummer)); }
};

// The decimal separator of the user's language.
wchar_t UserDecimalSeparator();
