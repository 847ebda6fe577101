#include "platform/runtime/String.h"
#include <algorithm>
#include <cwctype>
#include <cstdio>

namespace {
bool IsScalar(char32_t c) { return c < 0xD800 || (c > 0xDFFF && c <= 0x10FFFF); }
}

T_LStringW T_LStringW::FromUtf8(std::string_view s) {
    T_LStringW out;
    out.AssignUtf8(s);
    return out;
}

// Strict: an overlong form, a surrogate, a code point above U+10FFFF, a stray or missing
// continuation byte each become one U+FFFD, so no invalid text enters the program.
void T_LStringW::AssignUtf8(std::string_view s) {
    static constexpr char32_t kLeast[4] = {0, 0x80, 0x800, 0x10000};
    // Most stored text is ASCII: the run of it up front is widened in one pass, without a
    // capacity check per character.
    resize(s.size());
    wchar_t* out = data();
    size_t i = 0;
    for (; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0x80) break;
        out[i] = static_cast<wchar_t>(c);
    }
    resize(i);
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
        int taken = 0;
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= s.size()) break;
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) break;
            cp = (cp << 6) | (cc & 0x3F);
            ++taken;
        }
        if (taken < extra) {
            // The bytes read so far are one bad sequence; the next byte starts afresh.
            push_back(0xFFFD);
            i += taken + 1;
            continue;
        }
        push_back(cp < kLeast[extra] || !IsScalar(cp) ? 0xFFFD : static_cast<wchar_t>(cp));
        i += extra + 1;
    }
}

T_LStringW T_LStringW::ValidCodePoints(std::wstring s) {
    for (wchar_t& c : s)
        if (!IsScalar(static_cast<char32_t>(c))) c = 0xFFFD;
    return T_LStringW(std::move(s));
}

std::string T_LStringW::ToUtf8() const {
    std::string out;
    out.reserve(size());
    for (wchar_t wc : *this) {
        char32_t c = static_cast<char32_t>(wc);
        if (!IsScalar(c)) c = 0xFFFD;  // never write what a strict reader refuses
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

std::string T_LStringW::ToTerminal(bool keepNewlines) const {
    auto control = [keepNewlines](wchar_t c) {
        return (c < 0x20 && !(keepNewlines && c == L'\n')) || c == 0x7F || (c >= 0x80 && c < 0xA0) || c == 0x2028 || c == 0x2029;
    };
    // Nearly every text holds nothing to escape: it goes out as it is.
    if (std::none_of(begin(), end(), control)) return ToUtf8();
    std::string out;
    T_LStringW run;
    auto flush = [&] {
        out += run.ToUtf8();
        run.clear();
    };
    for (wchar_t c : *this) {
        if (!control(c)) {
            run.push_back(c);
            continue;
        }
        flush();
        char buf[16];
        if (c < 0x100) std::snprintf(buf, sizeof buf, "\\x%02X", static_cast<unsigned>(c));
        else std::snprintf(buf, sizeof buf, "\\u{%04X}", static_cast<unsigned>(c));
        out += buf;
    }
    flush();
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

int T_LStringW::CompareNoCase(const T_LStringW& other) const {
    const size_t n = std::min(size(), other.size());
    for (size_t i = 0; i < n; ++i) {
        // Equal codes fold alike: a long sorted list's neighbours share most of their names.
        if ((*this)[i] == other[i]) continue;
        const wchar_t a = FoldUpperGerman((*this)[i]), b = FoldUpperGerman(other[i]);
        if (a != b) return a < b ? -1 : 1;
    }
    return size() < other.size() ? -1 : size() > other.size() ? 1 : 0;
}

T_LStringW& T_LStringW::MakeLower() {
    for (auto& c : *this) c = FoldLowerGerman(c);
    return *this;
}

T_LStringW& T_LStringW::TrimLeft() {
    size_t b = 0;
    while (b < size() && std::iswspace(static_cast<wint_t>((*this)[b]))) ++b;
    erase(0, b);
    return *this;
}

T_LStringW& T_LStringW::TrimRight() {
    size_t e = size();
    while (e > 0 && std::iswspace(static_cast<wint_t>((*this)[e - 1]))) --e;
    erase(e);
    return *this;
}

T_LStringW T_LStringW::Trimmed() const {
    T_LStringW t(*this);
    t.TrimRight();
    t.TrimLeft();
    return t;
}

T_LStringW T_LStringW::EvaluateString(const std::vector<T_LStringW>& values) const {
    if (values.empty()) return *this;
    T_LStringW t;
    for (size_t i = 0; i < values.size(); ++i)
        t = (i ? t : *this).Replaced(L"@(" + std::to_wstring(i + 1) + L")", values[i]);
    return t;
}

T_LStringW T_LStringW::Replaced(const T_LStringW& what, const T_LStringW& with) const {
    if (what.empty()) return *this;
    size_t f = find(what);
    if (f == npos) return *this;
    // The pieces are appended in place: a progress or log line per record is made this way.
    T_LStringW r;
    r.reserve(size() + with.size());
    size_t pos = 0;
    for (; f != npos; f = find(what, pos)) {
        r.append(*this, pos, f - pos);
        r.append(with);
        pos = f + what.size();
    }
    r.append(*this, pos, npos);
    return r;
}

T_LStringW T_LStringW::Number(long long v) { return T_LStringW(std::to_wstring(v)); }

T_LStringW T_LStringW::Number(double v, int decimals) {
    // Every digit: 1e300 has 301 of them before the point.
    int n = std::snprintf(nullptr, 0, "%.*f", decimals, v);
    if (n <= 0) return {};
    std::string buf(static_cast<size_t>(n) + 1, '\0');
    std::snprintf(buf.data(), buf.size(), "%.*f", decimals, v);
    buf.resize(static_cast<size_t>(n));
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
