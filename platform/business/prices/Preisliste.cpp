/*
 * Reads and writes price lists as separated text in UTF-8. Reading checks the settings first, then
 * takes the file line by line: encoding, splitting into fields, column count, names, price and
 * colour code. The first failed check records the line number with a message key and drops that
 * line, while the others are still read. Writing puts out a header and one line per entry, with
 * the same separators and quoting that the reader understands. The header's last name links both
 * directions, since the reader finds the colour-code column by it.
 */
#include "platform/business/prices/Preisliste.h"
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace ALU_Preisliste {

// Zero marks an unknown separator: Lesen refuses the file for it, Schreiben falls back to the
// semicolon.
wchar_t Zeichen(int trennzeichen) {
    switch (trennzeichen) {
    case Semikolon: return L';';
    case Komma: return L',';
    case Tabulator: return L'\t';
    default: return 0;
    }
}

const std::vector<Angebot>& Trennzeichenliste() {
    static const std::vector<Angebot> liste{
        {Semikolon, L"ALU_CSV_TRENNZEICHEN_SEMIKOLON"},
        {Komma, L"ALU_CSV_TRENNZEICHEN_KOMMA"},
        {Tabulator, L"ALU_CSV_TRENNZEICHEN_TAB"},
    };
    return liste;
}

// The order is that of the columns in Schreiben, and Lesen looks for the entry at index 4, so a
// change here has to be made in both.
std::vector<T_LStringW> Kopfzeile() { return {L"Profil", L"Preisgruppe", L"Preis", L"Rabattgruppe", L"Farbkennung"}; }

bool IstUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        // n counts the continuation bytes and cp collects the code point, six bits from each. E2
        // 82 AC starts with 2, becomes 0x82 and ends as 0x20AC. The lead bytes C0 and C1 are left
        // out as they could only begin overlong forms.
        int n;
        uint32_t cp;
        if (c >= 0xC2 && c <= 0xDF) n = 1, cp = c & 0x1F;
        else if (c >= 0xE0 && c <= 0xEF) n = 2, cp = c & 0x0F;
        else if (c >= 0xF0 && c <= 0xF4) n = 3, cp = c & 0x07;
        else return false;
        for (int k = 1; k <= n; ++k) {
            if (i + k >= s.size()) return false;
            auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        // Refuses overlong forms, surrogates and values beyond Unicode. E0 80 80 would give 0 in
        // three bytes, and ED A0 80 gives 0xD800.
        if ((n == 2 && cp < 0x800) || (n == 3 && cp < 0x10000) || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += n + 1;
    }
    return true;
}

namespace {

// Splits one line into fields; a field may be quoted ("a;b", "say ""x"""). False for an
// unterminated quote or text after a closing quote.
bool Felder(const T_LStringW& zeile, wchar_t trenn, std::vector<T_LStringW>& out) {
    out.clear();
    size_t i = 0;
    for (;;) {
        T_LStringW feld;
        if (i < zeile.size() && zeile[i] == L'"') {
            ++i;
            for (;;) {
                if (i >= zeile.size()) return false;
                if (zeile[i] == L'"') {
                    // A doubled quote stands for one quote in the text; a single one ends the
                    // field.
                    if (i + 1 < zeile.size() && zeile[i + 1] == L'"') {
                        feld += L'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                feld += zeile[i++];
            }
            if (i < zeile.size() && zeile[i] != trenn) return false;
        } else {
            size_t ende = zeile.find(trenn, i);
            if (ende == T_LStringW::npos) ende = zeile.size();
            feld = zeile.substr(i, ende - i);
            i = ende;
        }
        out.push_back(std::move(feld));
        // The end is tested before the separator is skipped, so a separator at the end still opens
        // an empty last field: "a;b;" gives three fields, and an empty line gives one.
        if (i >= zeile.size()) return true;
        ++i;  // the separator
    }
}

// Tabs count as blank, so in a tab-separated file a line of nothing but empty fields is skipped
// silently, whereas ";;" in a semicolon file goes on to the checks.
bool Leer(const T_LStringW& s) { return s.find_first_not_of(L" \t") == T_LStringW::npos; }

}  // namespace

// Sets preis only on success and key only on failure. The length is checked before any character
// is looked at.
bool PreisLesen(const T_LStringW& roh, int trennzeichen, double& preis, const wchar_t*& key) {
    T_LStringW text = roh.Trimmed();
    if (text.size() > MaxPreistext) {
        key = L"ALU_MSG_PREISLISTE_FELD_ZU_LANG";
        return false;
    }
    // Prices may be negative (a deduction), as the price grid takes them.
    std::string ascii;
    if (!text.empty() && text[0] == L'-') {
        ascii += '-';
        text.erase(0, 1);
    }
    // Digits, at most one decimal mark, digits on at least one side of it.
    int ziffern = 0, marken = 0;
    for (wchar_t c : text) {
        if (c >= L'0' && c <= L'9') {
            ascii += static_cast<char>(c);
            ++ziffern;
        } else if (c == L'.' || (c == L',' && trennzeichen != Komma)) {
            ascii += '.';
            ++marken;
        } else {
            // Resetting the digit count makes the check below refuse the text, however many digits
            // came before: "12 EUR" and "1e5" both end here.
            ziffern = 0;
            break;
        }
    }
    if (ziffern == 0 || marken > 1) {
        key = L"ALU_MSG_PREISLISTE_PREIS_UNGUELTIG";
        return false;
    }
    double v = 0;
    // from_chars takes no leading decimal mark after the minus: "-.5" is read as "-0.5".
    if (ascii.rfind("-.", 0) == 0) ascii = "-0" + ascii.substr(1);
    // from_chars expects a dot whatever the locale, which is why the comma was turned into one
    // above. It has to consume the whole text.
    auto [ptr, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), v);
    if (ec != std::errc() || ptr != ascii.data() + ascii.size() || !std::isfinite(v)) {
        key = L"ALU_MSG_PREISLISTE_PREIS_UNGUELTIG";
        return false;
    }
    preis = v;
    return true;
}

Gelesen Lesen(std::string_view datei, const Aufbau& a) {
    Gelesen g;
    const wchar_t trenn = Zeichen(a.trennzeichen);
    if (!trenn) {
        // Line number 0 stands for an error in the settings, not in a line of the file.
        g.fehler.push_back({0, L"ALU_MSG_PREISLISTE_TRENNZEICHEN"});
        return g;
    }
    // Columns count from 1. Price and discount group may be 0, which means that the column is not
    // read; profile and price group are required.
    if (a.abZeile < 1 || a.spalteProfil < 1 || a.spaltePreisgruppe < 1 || a.spaltePreis < 0 || a.spalteRabattgruppe < 0) {
        g.fehler.push_back({0, L"ALU_MSG_PREISLISTE_SPALTE_NEGATIV"});
        return g;
    }
    // A byte-order mark at the start is no part of the first field.
    if (datei.substr(0, 3) == "\xEF\xBB\xBF") datei.remove_prefix(3);
    int spalteFarbe = a.spalteFarbkennung;
    std::vector<T_LStringW> felder;
    // The export's header names the colour-code column; older files have none.
    if (spalteFarbe <= 0 && a.abZeile > 1) {
        std::string_view erste = datei.substr(0, datei.find('\n'));
        if (!erste.empty() && erste.back() == '\r') erste.remove_suffix(1);
        if (IstUtf8(erste) && Felder(T_LStringW::FromUtf8(erste), trenn, felder))
            for (size_t i = 0; i < felder.size(); ++i)
                if (felder[i].Trimmed().EqualsNoCase(Kopfzeile()[4])) spalteFarbe = static_cast<int>(i) + 1;
    }
    // The highest column in use is the least number of fields a line needs: columns 1, 2, 3, 0 and
    // 5 ask for five.
    const int noetig = std::max({a.spalteProfil, a.spaltePreisgruppe, a.spaltePreis, a.spalteRabattgruppe, spalteFarbe});
    int nr = 0;
    size_t pos = 0;
    while (pos < datei.size()) {
        size_t ende = datei.find('\n', pos);
        std::string_view roh = datei.substr(pos, ende == std::string_view::npos ? std::string_view::npos : ende - pos);
        pos = ende == std::string_view::npos ? datei.size() : ende + 1;
        // Counted before any line is skipped, so that the numbers reported match the lines of the
        // file.
        ++nr;
        if (nr < a.abZeile) continue;
        if (!roh.empty() && roh.back() == '\r') roh.remove_suffix(1);
        if (!IstUtf8(roh)) {
            g.fehler.push_back({nr, L"ALU_MSG_PREISLISTE_KEIN_UTF8"});
            continue;
        }
        T_LStringW zeile = T_LStringW::FromUtf8(roh);
        if (Leer(zeile)) continue;
        if (!Felder(zeile, trenn, felder)) {
            g.fehler.push_back({nr, L"ALU_MSG_PREISLISTE_ANFUEHRUNG"});
            continue;
        }
        if (static_cast<int>(felder.size()) < noetig) {
            g.fehler.push_back({nr, L"ALU_MSG_PREISLISTE_SPALTE_FEHLT"});
            continue;
        }
        Zeile z;
        z.zeile = nr;
        z.profil = felder[a.spalteProfil - 1].Trimmed();
        z.preisgruppe = felder[a.spaltePreisgruppe - 1].Trimmed();
        if (z.profil.empty() || z.preisgruppe.empty()) {
            g.fehler.push_back({nr, L"ALU_MSG_PREISLISTE_NAME_LEER"});
            continue;
        }
        bool zuLang = z.profil.size() > MaxKurzbez || z.preisgruppe.size() > MaxKurzbez;
        // Without the column rabattgruppe stays unset, which differs from an empty text read from
        // an existing column.
        if (a.spalteRabattgruppe > 0) {
            z.rabattgruppe = felder[a.spalteRabattgruppe - 1].Trimmed();
            zuLang = zuLang || z.rabattgruppe->size() > MaxKurzbez;
        }
        if (zuLang) {
            g.fehler.push_back({nr, L"ALU_MSG_PREISLISTE_FELD_ZU_LANG"});
            continue;
        }
        if (a.spaltePreis > 0) {
            double p = 0;
            const wchar_t* key = L"";
            if (!PreisLesen(felder[a.spaltePreis - 1], a.trennzeichen, p, key)) {
                g.fehler.push_back({nr, key});
                continue;
            }
            z.preis = p;
        }
        if (spalteFarbe > 0) {
            const T_LStringW text = felder[spalteFarbe - 1].Trimmed();
            long long farbe = -1;
            // Nine digits at most keep the value within an int (999999999 is below 2147483647). An
            // empty field is no error and leaves farbkennung unset by this line; signs and other
            // characters are refused.
            const bool ziffern = !text.empty() && text.size() <= 9 && text.find_first_not_of(L"0123456789") == T_LStringW::npos;
            if (ziffern && text.ToInt(farbe)) z.farbkennung = static_cast<int>(farbe);
            else if (!text.empty()) {
                g.fehler.push_back({nr, L"ALU_MSG_PREISLISTE_FARBKENNUNG_UNGUELTIG"});
                continue;
            }
        }
        g.zeilen.push_back(std::move(z));
    }
    return g;
}

namespace {

void Feld(std::string& out, const T_LStringW& text, wchar_t trenn) {
    // Whether a name is quoted depends on the separator: "A,B" stays plain in a semicolon file and
    // is quoted in a comma file. Quotes inside are doubled, as Felder expects.
    bool quoten = text.find_first_of(std::wstring{trenn, L'"', L'\n', L'\r'}) != T_LStringW::npos ||
                  (!text.empty() && (text.front() == L' ' || text.back() == L' '));
    if (!quoten) {
        out += text.ToUtf8();
        return;
    }
    out += '"';
    for (wchar_t c : text) {
        if (c == L'"') out += '"';
        out += T_LStringW(1, c).ToUtf8();
    }
    out += '"';
}

// Fixed notation gives the shortest digits that read back as the same value, without an exponent,
// which PreisLesen would refuse. The buffer is large enough for the more than 300 digits of the
// largest double.
std::string Preistext(double v) {
    char buf[400];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return ec == std::errc() ? std::string(buf, ptr) : std::string("0");
}

}  // namespace

std::string Schreiben(const std::vector<Eintrag>& zeilen, int trennzeichen) {
    wchar_t trenn = Zeichen(trennzeichen);
    if (!trenn) trenn = L';';
    const std::string t = T_LStringW(1, trenn).ToUtf8();
    std::string out;
    auto kopf = Kopfzeile();
    for (size_t i = 0; i < kopf.size(); ++i) {
        if (i) out += t;
        Feld(out, kopf[i], trenn);
    }
    out += '\n';
    for (const Eintrag& e : zeilen) {
        Feld(out, e.profil, trenn);
        out += t;
        Feld(out, e.preisgruppe, trenn);
        out += t;
        // Needs no quoting: the text has digits, a minus and a dot, none of which is a separator.
        out += Preistext(e.preis);
        out += t;
        Feld(out, e.rabattgruppe, trenn);
        out += t;
        out += std::to_string(e.farbkennung);
        out += '\n';
    }
    return out;
}

}  // namespace ALU_Preisliste
