#pragma once
#include "platform/data/FieldLimits.h"
#include "platform/runtime/String.h"
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The price-list file of a profile group's prices: UTF-8, one row per line, fields split by the
// chosen separator. Reading and writing are pure; matching names against the database is the
// import's business.
namespace ALU_Preisliste {

// Separator codes as the dialogs offer them.
enum Trennzeichen : int { Semikolon = 0, Komma = 1, Tabulator = 2 };
// The character of a separator code, 0 for an unknown code.
wchar_t Zeichen(int trennzeichen);
// The offered codes with their text keys, in the order shown.
struct Angebot {
    int code;
    const wchar_t* textKey;
};
const std::vector<Angebot>& Trennzeichenliste();

// The longest short name a field may hold, and the longest price text.
constexpr size_t MaxKurzbez = kMaxKurzbezeichnung;
constexpr size_t MaxPreistext = 32;

// Where the import finds its fields: 1-based line and column numbers; a price or discount column
// of 0 leaves that value as stored.
struct Aufbau {
    int abZeile = 1;
    int spalteProfil = 1;
    int spaltePreisgruppe = 2;
    int spaltePreis = 3;
    int spalteRabattgruppe = 4;
    int trennzeichen = Semikolon;
    // The colour code's column; 0: the column the header line (line 1, when the rows start
    // below it) names "Farbkennung", else none.
    int spalteFarbkennung = 0;
};

// One row read: the names as written (trimmed), the price when the layout has a price column and
// the discount group's short name (empty: none) when it has a discount column.
struct Zeile {
    int zeile = 0;  // the line number in the file, from 1
    T_LStringW profil;
    T_LStringW preisgruppe;
    std::optional<double> preis;
    std::optional<T_LStringW> rabattgruppe;
    // The price group's colour code, when the file gives one (a price-group short name is unique
    // only per colour code).
    std::optional<int> farbkennung;
};

// A refused line: the text key of the reason and the line number (0: the layout itself).
struct Fehler {
    int zeile = 0;
    const wchar_t* key = L"";
};

struct Gelesen {
    std::vector<Zeile> zeilen;
    std::vector<Fehler> fehler;  // in line order; any entry refuses the whole file
};

// Reads a whole file. Lines before abZeile are skipped unread; empty lines are skipped.
Gelesen Lesen(std::string_view datei, const Aufbau& aufbau);

// Reads one price field: an optional minus, digits with a decimal point, or a decimal comma when
// the separator is not the comma. False with the reason's key for anything else.
bool PreisLesen(const T_LStringW& text, int trennzeichen, double& preis, const wchar_t*& fehlerKey);

// One row to write.
struct Eintrag {
    T_LStringW profil;
    T_LStringW preisgruppe;
    double preis = 0;
    T_LStringW rabattgruppe;
    int farbkennung = 0;
};

// The header line and one line per row in the import's default layout (profile, price group,
// price, discount group, then the price group's colour code), prices with a decimal point and as
// many decimals as they need. A field
// holding the separator, a quote or a line break is written in quotes.
std::string Schreiben(const std::vector<Eintrag>& zeilen, int trennzeichen);

// The header's texts (column names), as the export writes them.
std::vector<T_LStringW> Kopfzeile();

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool IstUtf8(std::string_view bytes);

}  // namespace ALU_Preisliste
