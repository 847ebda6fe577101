#pragma once
#include <string>
#include <string_view>
#include <vector>
#include <cstdint>

// The system's wide string. One code point per unit on Linux; UTF-8 only at the edges.
class T_LStringW : public std::wstring {
public:
    using std::wstring::wstring;
    T_LStringW() = default;
    T_LStringW(const std::wstring& s) : std::wstring(s) {}
    T_LStringW(std::wstring&& s) : std::wstring(std::move(s)) {}
    T_LStringW(std::wstring_view s) : std::wstring(s) {}

    static T_LStringW FromUtf8(std::string_view utf8);
    // The same into this string, keeping its storage (readers fill one string row after row).
    void AssignUtf8(std::string_view utf8);
    // Invalid code points (surrogates, above U+10FFFF) become U+FFFD, also when written out.
    std::string ToUtf8() const;
    // UTF-8 for a terminal: control characters (C0, DEL, C1; line feeds unless kept) are written
    // as \xNN or \u{NNNN}, so text from a file can never steer the terminal.
    std::string ToTerminal(bool keepNewlines = false) const;
    // The same for text from outside that arrives as code units (the desktop, archives).
    static T_LStringW ValidCodePoints(std::wstring s);

    bool IsEmpty() const { return empty(); }
    int GetLength() const { return static_cast<int>(size()); }
    // Case folding with German rules (ß stays one letter, umlauts fold to their capitals).
    T_LStringW Upper() const;
    // In place, as TrimLeft; a copy is lowered with T_LStringW(s).MakeLower().
    T_LStringW& MakeLower();
    T_LStringW Trimmed() const;
    // Blanks removed in place at the start or the end.
    T_LStringW& TrimLeft();
    T_LStringW& TrimRight();
    // Below 0, 0 or above 0 as this text sorts before, equal to or after the other.
    int Compare(const T_LStringW& other) const { return compare(other); }
    bool EqualsNoCase(const T_LStringW& other) const { return Upper() == other.Upper(); }
    // Below 0, 0 or above 0 as Upper().compare(other.Upper()), without the two copies.
    int CompareNoCase(const T_LStringW& other) const;
    // "@(1)", "@(2)" ... replaced by the given values.
    T_LStringW Replaced(const T_LStringW& what, const T_LStringW& with) const;
    // "@(1)", "@(2)" ... replaced by the values in their order (a T_StringParam_List).
    T_LStringW EvaluateString(const std::vector<T_LStringW>& values) const;
    static T_LStringW Number(long long v);
    static T_LStringW MakeString(long long v) { return Number(v); }
    static T_LStringW Number(double v, int decimals);
    // Parses a whole-string integer; false leaves out unchanged.
    bool ToInt(long long& out) const;
};

struct T_LStringWHash {
    size_t operator()(const T_LStringW& s) const { return std::hash<std::wstring>()(s); }
};

using T_String_Array = std::vector<T_LStringW>;
using T_String_List = std::vector<T_LStringW>;
// The values EvaluateString puts into a text, "@(1)" first.
using T_StringParam_List = std::vector<T_LStringW>;

// Shorthand for literals: L"..."_w is not needed; T_LStringW(L"...") converts implicitly.
inline T_LStringW W(std::string_view utf8) { return T_LStringW::FromUtf8(utf8); }

// Folds one character with German rules: the one helper every short-name comparison uses.
wchar_t FoldUpperGerman(wchar_t c);
wchar_t FoldLowerGerman(wchar_t c);
