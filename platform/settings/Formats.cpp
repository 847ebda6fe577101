#include "platform/settings/Formats.h"
#include "platform/framework/Settings.h"
#include "platform/widgets/Resource.h"
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

wchar_t UserDecimalSeparator() { return LanguageDecimalSeparator(); }

T_LStringW T_NumberFormat::FormatInt(long long v) const {
    const unsigned long long betrag = v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    T_LStringW digits(std::to_wstring(betrag));
    if (static_cast<int>(digits.size()) < m_minDigits) digits.insert(0, static_cast<size_t>(m_minDigits) - digits.size(), L'0');
    return v < 0 ? L"-" + digits : digits;
}

namespace {
// The fewest decimals with which v reads back as v itself, of v taken to 15 significant digits
// (all a double holds of a typed number: a computed value's binary rest, 0.1 + 0.2 giving
// 0.30000000000000004, is not shown), and ten at the most.
int ExactDecimals(double v) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.15g", v);
    const double shown = std::strtod(digits, nullptr);
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, shown, std::chars_format::fixed);
    if (r.ec != std::errc()) return 0;
    const char* point = std::find(buf, r.ptr, '.');
    return point == r.ptr ? 0 : std::min(10, static_cast<int>(r.ptr - point - 1));
}
}  // namespace

T_LStringW T_NumberFormat::Format(double v) const {
    if (std::isnan(v) || std::isinf(v)) return T_LStringW();
    if (m_minDigits > 0 && m_decimals == 0) return FormatInt(std::llround(v));
    // The format's decimals where the value fits them, more where it holds more: a field shows
    // what is stored, and its untouched text reads back as the very same number.
    T_LStringW s = T_LStringW::Number(v, std::max(m_decimals, ExactDecimals(v)));
    if (s == L"-0" || (s.rfind(L"-0.", 0) == 0 && s.find_first_not_of(L"-0.") == T_LStringW::npos)) s.erase(0, 1);
    for (auto& c : s)
        if (c == L'.') c = m_sep;
    return s;
}

bool T_NumberFormat::Parse(const T_LStringW& text, double& out) const {
    T_LStringW t = text.Trimmed();
    if (t.empty()) return false;
    std::string ascii;
    bool digits = false, sep = false;
    for (size_t i = 0; i < t.size(); ++i) {
        wchar_t c = t[i];
        if (c >= L'0' && c <= L'9') { ascii.push_back(static_cast<char>(c)); digits = true; }
        else if (c == m_sep && !sep) { ascii.push_back('.'); sep = true; }
        else if ((c == L'-' || c == L'+') && i == 0) ascii.push_back(static_cast<char>(c));
        else return false;
    }
    if (!digits) return false;
    char* end = nullptr;
    double v = std::strtod(ascii.c_str(), &end);
    if (!end || *end || std::isinf(v)) return false;
    out = v;
    return true;
}

T_TSTFormatFactory& T_TSTFormatFactory::GetFormatFactory() {
    static T_TSTFormatFactory f;
    return f;
}

T_NumberFormat T_TSTFormatFactory::GetMass_DoubleFormat() { return T_NumberFormat(2, UserDecimalSeparator()); }
T_NumberFormat T_TSTFormatFactory::GetMass_IntFormat() { return T_NumberFormat(0, UserDecimalSeparator()); }
T_NumberFormat T_TSTFormatFactory::GetStangenlaenge_DoubleFormat() { return T_NumberFormat(1, UserDecimalSeparator()); }
T_NumberFormat T_TSTFormatFactory::GetWaehrung_DoubleFormat() { return T_NumberFormat(2, UserDecimalSeparator()); }
T_NumberFormat T_TSTFormatFactory::GetPercent_DoubleFormat() { return T_NumberFormat(2, UserDecimalSeparator()); }
T_NumberFormat T_TSTFormatFactory::GetZeit_DoubleFormat() { return T_NumberFormat(2, UserDecimalSeparator()); }
T_NumberFormat T_TSTFormatFactory::GetWinkel_DoubleFormat() { return T_NumberFormat(1, UserDecimalSeparator()); }
T_NumberFormat T_TSTFormatFactory::GetGewicht_DoubleFormat() { return T_NumberFormat(3, UserDecimalSeparator()); }
T_NumberFormat T_TSTFormatFactory::GetIntFormatWith(int decimals) { return T_NumberFormat(decimals, UserDecimalSeparator()); }
void T_TSTFormatFactory::GetEinheit_mm_AusKCSService(T_LStringW& einheit, int& nachkomma) {
    einheit = L"mm";
    nachkomma = 2;
}
T_NumberFormat T_TSTFormatFactory::GetIntFormatWith4LeadingZero() { return T_NumberFormat(0, UserDecimalSeparator(), 4); }

T_LStringW T_TSTFormatFactory::GibAktivText(int aktiv) {
    return TGetResource().GetText(aktiv ? L"TST_AKTIV_JA" : L"TST_AKTIV_NEIN");
}

T_LStringW T_TSTFormatFactory::GibLageSprossenvariantenText(int lage) {
    return TGetResource().GetText(lage == 1 ? L"TST_waagerecht" : lage == 2 ? L"TST_senkrecht" : L"TST_waagerechtsenkrecht");
}

T_LStringW T_TSTFormatFactory::GibTextAuswertungFensterKopp(int auswertung) {
    if (auswertung == 1) return TGetResource().GetText(L"TST_BLDRausRahmensystem");
    if (auswertung == 2) return TGetResource().GetText(L"TST_BLDRausKopplungssystem");
    return T_LStringW();
}

T_LStringW T_TSTFormatFactory::GibLageTextSystem(int lage) {
    static const wchar_t* const kLagen[] = {L"TST_beliebig", L"TST_waagerecht", L"TST_senkrecht"};
    return lage >= 0 && lage <= 2 ? TGetResource().GetText(kLagen[lage]) : T_LStringW();
}

T_LStringW T_TSTFormatFactory::GibMasseinheit_Meter() { return TGetResource().GetText(L"TST_MASSEINHEIT_METER"); }
T_LStringW T_TSTFormatFactory::GibMasseinheit_Stueck() { return TGetResource().GetText(L"TST_MASSEINHEIT_STUECK"); }

T_LStringW T_TSTFormatFactory::GibTextfuerZuordnung(int position) {
    switch (position) {
    case 0: return TGetResource().GetText(L"TST_PROFILNUMMER");
    case 1: return TGetResource().GetText(L"TST_INNENSEITE");
    case 2: return TGetResource().GetText(L"TST_AUSSENSEITE");
    default: return T_LStringW();
    }
}

T_LStringW T_TSTFormatFactory::GibWinkelText(int seite) {
    if (seite < 0 || seite > 6) return T_LStringW();
    return TGetResource().GetText(L"TST_WINKELSEITE_" + T_LStringW::Number(static_cast<long long>(seite)));
}

T_NumberFormat T_TSTFormatFactory::GetCm4_DoubleFormat() { return GetIntFormatWith(3); }
