#include "platform/runtime/String.h"
#include <cwctype>
#include <cstdio>

T_LStringW T_LStringW::FromUtf8(std::string_view s) {
    T_LStringW out;
    out.AssignUtf8(s);
    return out;
}

void T_LStringW::AssignUtf8(std::string_view s) {
    clear();
    reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // Most stored text is ASCII: one unit per byte.
        if (c < 0x80) {
            push_back(static_cast<wchar_t>(c));
            ++i;
            continue;
        }
        char32_t cp = 0;
        int extra = 0;
        if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; extra = 1; }
        else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; extra = 2; }
        else if ((c & 0xF8) == 0xF0) { cp = c & 0x07; extra = 3; }
        else { push_back(0xFFFD); ++i; continue; }
        bool bad = false;
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= s.size()) { bad = true; break; }
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) { bad = true; break; }
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (bad) { push_back(0xFFFD); ++i; continue; }
        push_back(static_cast<wchar_t>(cp));
        i += extra + 1;
    }
}

std::string T_LStringW::ToUtf8() const {
    std::string out;
    out.reserve(size());
    for (wchar_t wc : *this) {
        char32_t c = static_cast<char32_t>(wc);
        if (c < 0x80) out.push_back(static_cast<char>(c));
        else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

wchar_t FoldUpperGerman(wchar_t c) {
    if (c < 0x80) return (c >= L'a' && c <= L'z') ? static_cast<wchar_t>(c - 32) : c;
    switch (c) {
    case L'ä': return L'Ä';
    case L'ö': return L'Ö';
    case L'ü': return L'Ü';
    case L'ß': return L'ß';  // no single capital in short names; keeps lengths stable
    default: break;
    }
    return static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
}

wchar_t FoldLowerGerman(wchar_t c) {
    if (c < 0x80) return (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c + 32) : c;
    switch (c) {
    case L'Ä': return L'ä';
    case L'Ö': return L'ö';
    case L'Ü': return L'ü';
    case L'ẞ': return L'ß';
    default: break;
    }
    return static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
}

T_LStringW T_LStringW::Upper() const {
    T_LStringW r(*this);
    for (auto& c : r) c = FoldUpperGerman(c);
    return r;
}

T_LStringW T_LStringW::Lower() const {
    T_LStringW r(*this);
    for (auto& c : r) c = FoldLowerGerman(c);
    return r;
}

T_LStringW T_LStringW::Trimmed() const {
    size_t b = 0, e = size();
    while (b < e && std::iswspace(static_cast<wint_t>((*this)[b]))) ++b;
    while (e > b && std::iswspace(static_cast<wint_t>((*this)[e - 1]))) --e;
    return T_LStringW(substr(b, e - b));
}

T_LStringW T_LStringW::Replaced(const T_LStringW& what, const T_LStringW& with) const {
    if (what.empty()) return *this;
    T_LStringW r;
    size_t pos = 0;
    for (;;) {
        size_t f = find(what, pos);
        if (f == npos) { r.append(substr(pos)); break; }
        r.append(substr(pos, f - pos));
        r.append(with);
        pos = f + what.size();
    }
    return r;
}

T_LStringW T_LStringW::Number(long long v) { return T_LStringW(std::to_wstring(v)); }

T_LStringW T_LStringW::Number(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return FromUtf8(buf);
}

bool T_LStringW::ToInt(long long& out) const {
    T_LStringW t = Trimmed();
    if (t.empty()) return false;
    size_t i = 0;
    bool neg = false;
    if (t[0] == L'-' || t[0] == L'+') { neg = t[0] == L'-'; i = 1; }
    if (i >= t.size()) return false;
    long long v = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < L'0' || t[i] > L'9') return false;
        if (v > (9223372036854775807LL - (t[i] - L'0')) / 10) return false;
        v = v * 10 + (t[i] - L'0');
    }
    out = neg ? -v : v;
    return true;
}
