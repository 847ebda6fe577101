/*
 * Feeds price files built in memory to Lesen and checks what it returns: rows in zeilen, or errors
 * with a line number and message key in fehler. Most tests walk a table of cases under one loop,
 * so a new case is usually just one more table entry. Standard supplies the layout, while Kopf and
 * Farbkopf supply a header line that must match it in separator and column order. The last two
 * tests take their input from Schreiben, which ties the writer and the reader together.
 */
#include "platform/business/prices/Preisliste.h"
#include <gtest/gtest.h>
#include <cmath>
#include <random>

using namespace ALU_Preisliste;

namespace {
Aufbau Standard(int trenn = Semikolon) {
    Aufbau a;
    a.abZeile = 2;
    a.trennzeichen = trenn;
    return a;
}
// Exactly one line with its own line end; the line numbers expected in the tests count on that.
std::string Kopf(const char* t) { return std::string("Profil") + t + "Preisgruppe" + t + "Preis" + t + "Rabattgruppe\n"; }
// The export's header, with the colour code's column.
std::string Farbkopf(const char* t) { return std::string("Profil") + t + "Preisgruppe" + t + "Preis" + t + "Rabattgruppe" + t + "Farbkennung\n"; }
}  // namespace

// Every file a user may hand in wrongly is refused at its line, with a reason of its own.
TEST(PriceFile, MalformedFilesAreRefusedAtTheirLine) {
    // zeile counts from 1 and includes the header. It is 0 where the layout itself is refused,
    // since no line of the file is to blame then.
    struct Fall {
        const char* name;
        std::string datei;
        Aufbau aufbau;
        int zeile;
        const wchar_t* key;
    };
    // Column 0 means "not in the file", so this layout does without a discount group.
    Aufbau ohneRabatt = Standard();
    ohneRabatt.spalteRabattgruppe = 0;
    Aufbau negativ = Standard();
    negativ.spaltePreis = -1;
    // 7 is none of the three separators the reader knows.
    Aufbau keinTrenner = Standard();
    keinTrenner.trennzeichen = 7;
    const std::string k = Kopf(";");
    // The UTF-8 cases each break a different rule: E4 opens a three-byte sequence but "r" follows,
    // C0 AF is a two-byte form of "/", ED A0 80 encodes the surrogate U+D800, and C3 lacks its
    // second byte before the line end. The overlong names have 21 and 22 characters. The price of
    // 40 digits is numeric, yet must be refused for its length and not as an invalid number. With
    // Farbkopf the fifth column becomes compulsory, so a row of four fields lacks a column.
    const Fall faelle[] = {
        {"latin-1 byte", k + "AX 100;PG1;12.5;R1\nB\xE4r;PG1;1;R1\n", Standard(), 3, L"ALU_MSG_PREISLISTE_KEIN_UTF8"},
        {"overlong utf-8", k + "\xC0\xAF;PG1;1;R1\n", Standard(), 2, L"ALU_MSG_PREISLISTE_KEIN_UTF8"},
        {"surrogate in utf-8", k + "\xED\xA0\x80;PG1;1;R1\n", Standard(), 2, L"ALU_MSG_PREISLISTE_KEIN_UTF8"},
        {"cut multibyte at line end", k + "AX\xC3\n", Standard(), 2, L"ALU_MSG_PREISLISTE_KEIN_UTF8"},
        {"missing discount column", k + "AX 100;PG1;12.5\n", Standard(), 2, L"ALU_MSG_PREISLISTE_SPALTE_FEHLT"},
        {"only one column", k + "AX 100;PG1;1;R1\nAX 200\n", Standard(), 3, L"ALU_MSG_PREISLISTE_SPALTE_FEHLT"},
        {"wrong separator", k + "AX 100,PG1,1,R1\n", Standard(), 2, L"ALU_MSG_PREISLISTE_SPALTE_FEHLT"},
        {"letters in price", k + "AX 100;PG1;12a;R1\n", Standard(), 2, L"ALU_MSG_PREISLISTE_PREIS_UNGUELTIG"},
        {"empty price", k + "AX 100;PG1;;R1\n", Standard(), 2, L"ALU_MSG_PREISLISTE_PREIS_UNGUELTIG"},
        {"two decimal marks", k + "AX 100;PG1;1.2.3;R1\n", Standard(), 2, L"ALU_MSG_PREISLISTE_PREIS_UNGUELTIG"},
        {"exponent", k + "AX 100;PG1;1e5;R1\n", Standard(), 2, L"ALU_MSG_PREISLISTE_PREIS_UNGUELTIG"},
        {"thousands mark", k + "AX 100;PG1;1.000,50;R1\n", Standard(), 2, L"ALU_MSG_PREISLISTE_PREIS_UNGUELTIG"},
        {"decimal comma with comma separator", Kopf(",") + "AX 100,PG1,\"12,5\",R1\n", Standard(Komma), 2,
         L"ALU_MSG_PREISLISTE_PREIS_UNGUELTIG"},
        {"a minus alone", k + "AX 100;PG1;-;R1\n", Standard(), 2, L"ALU_MSG_PREISLISTE_PREIS_UNGUELTIG"},
        {"two minus signs", k + "AX 100;PG1;--3.5;R1\n", Standard(), 2, L"ALU_MSG_PREISLISTE_PREIS_UNGUELTIG"},
        {"minus after digits", k + "AX 100;PG1;3-5;R1\n", Standard(), 2, L"ALU_MSG_PREISLISTE_PREIS_UNGUELTIG"},
        {"letters in colour code", Farbkopf(";") + "AX 100;PG1;1;R1;2a\n", Standard(), 2, L"ALU_MSG_PREISLISTE_FARBKENNUNG_UNGUELTIG"},
        {"negative colour code", Farbkopf(";") + "AX 100;PG1;1;R1;-2\n", Standard(), 2, L"ALU_MSG_PREISLISTE_FARBKENNUNG_UNGUELTIG"},
        {"colour code column missing", Farbkopf(";") + "AX 100;PG1;1;R1\n", Standard(), 2, L"ALU_MSG_PREISLISTE_SPALTE_FEHLT"},
        {"overlong profile", k + "ABCDEFGHIJKLMNOPQRSTU;PG1;1;R1\n", Standard(), 2, L"ALU_MSG_PREISLISTE_FELD_ZU_LANG"},
        {"overlong discount group", k + "AX 100;PG1;1;R123456789012345678901\n", Standard(), 2,
         L"ALU_MSG_PREISLISTE_FELD_ZU_LANG"},
        {"overlong price", k + "AX 100;PG1;" + std::string(40, '1') + ";R1\n", Standard(), 2,
         L"ALU_MSG_PREISLISTE_FELD_ZU_LANG"},
        {"empty price group", k + "AX 100; ;1;R1\n", ohneRabatt, 2, L"ALU_MSG_PREISLISTE_NAME_LEER"},
        {"unterminated quote", k + "\"AX 100;PG1;1;R1\n", Standard(), 2, L"ALU_MSG_PREISLISTE_ANFUEHRUNG"},
        {"negative column", k + "AX 100;PG1;1;R1\n", negativ, 0, L"ALU_MSG_PREISLISTE_SPALTE_NEGATIV"},
        {"unknown separator", k, keinTrenner, 0, L"ALU_MSG_PREISLISTE_TRENNZEICHEN"},
    };
    for (const Fall& f : faelle) {
        // Adds the case's name to a failure message, as the loop shares the same checks between
        // the cases.
        SCOPED_TRACE(f.name);
        Gelesen g = Lesen(f.datei, f.aufbau);
        // Must be an ASSERT: front() on an empty list is undefined. It leaves the whole test, so
        // later cases do not run after such a failure.
        ASSERT_FALSE(g.fehler.empty());
        EXPECT_EQ(g.fehler.front().zeile, f.zeile);
        // Compares the characters of the two keys, not their addresses.
        EXPECT_STREQ(g.fehler.front().key, f.key);
    }
}

// Every bad line is named, not only the first.
TEST(PriceFile, EveryBadLineIsNamed) {
    Gelesen g = Lesen(Kopf(";") + "A;PG;1;R\nB;PG;x;R\nC;PG;2;R\nD;PG\n", Standard());
    ASSERT_EQ(g.fehler.size(), 2u);
    EXPECT_EQ(g.fehler[0].zeile, 3);
    EXPECT_EQ(g.fehler[1].zeile, 5);
}

// Rows as users write them: every separator, decimal marks, quotes, blank lines, CRLF, a byte-order
// mark, columns in another order and price or discount left out.
TEST(PriceFile, WellFormedFilesAreRead) {
    struct Fall {
        const char* name;
        std::string datei;
        Aufbau aufbau;
        // Line number, profile, price group, price and discount group, in that order. nullopt
        // stands for a column the layout leaves out, L"" for a column that is there but empty.
        std::vector<std::tuple<int, std::wstring, std::wstring, std::optional<double>, std::optional<std::wstring>>> zeilen;
    };
    Aufbau umgestellt;
    umgestellt.abZeile = 1;
    umgestellt.spalteProfil = 3;
    umgestellt.spaltePreisgruppe = 1;
    umgestellt.spaltePreis = 0;
    umgestellt.spalteRabattgruppe = 0;
    const Fall faelle[] = {
        {"semicolon, decimal comma", Kopf(";") + "AX 100;PG1;12,5;R1\n", Standard(), {{2, L"AX 100", L"PG1", 12.5, L"R1"}}},
        {"comma, quoted name", Kopf(",") + "\"A,1\",PG1,3.25,\n", Standard(Komma), {{2, L"A,1", L"PG1", 3.25, L""}}},
        {"tab, crlf, blank line", Kopf("\t") + "A\tPG1\t.5\tR\r\n\r\n  \nB\tPG2\t7\tR\r\n", Standard(Tabulator),
         {{2, L"A", L"PG1", 0.5, L"R"}, {5, L"B", L"PG2", 7.0, L"R"}}},
        {"bom and umlaut", "\xEF\xBB\xBF" + Kopf(";") + "Tür-7;PG1;1;R\n", Standard(), {{2, L"Tür-7", L"PG1", 1.0, L"R"}}},
        {"other columns, no header", "PG9;x;AX 9\n", umgestellt, {{1, L"AX 9", L"PG9", std::nullopt, std::nullopt}}},
        {"doubled quote", Kopf(";") + "\"A \"\"B\"\"\";PG;1;R\n", Standard(), {{2, L"A \"B\"", L"PG", 1.0, L"R"}}},
        {"negative prices", Kopf(";") + "A;PG;-3,5;R\nB;PG;-.25;R\n", Standard(), {{2, L"A", L"PG", -3.5, L"R"}, {3, L"B", L"PG", -0.25, L"R"}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Gelesen g = Lesen(f.datei, f.aufbau);
        EXPECT_TRUE(g.fehler.empty()) << (g.fehler.empty() ? 0 : g.fehler.front().zeile);
        // Stops here on a different count, because the loop below indexes both lists with the same
        // i.
        ASSERT_EQ(g.zeilen.size(), f.zeilen.size());
        for (size_t i = 0; i < f.zeilen.size(); ++i) {
            const auto& [nr, profil, pg, preis, rabatt] = f.zeilen[i];
            EXPECT_EQ(g.zeilen[i].zeile, nr);
            EXPECT_EQ(g.zeilen[i].profil, profil);
            EXPECT_EQ(g.zeilen[i].preisgruppe, pg);
            EXPECT_EQ(g.zeilen[i].preis, preis);
            // Presence is compared first, so a missing discount group and an empty one do not pass
            // as equal; the texts are compared only when both exist.
            EXPECT_EQ(g.zeilen[i].rabattgruppe.has_value(), rabatt.has_value());
            if (rabatt && g.zeilen[i].rabattgruppe) {
                EXPECT_EQ(*g.zeilen[i].rabattgruppe, *rabatt);
            }
        }
    }
}

// The colour code comes from the column the header names "Farbkennung" (in any place and case);
// an older file without it, or rows read from line 1, have none.
TEST(PriceFile, TheColourCodeIsReadFromTheColumnTheHeaderNames) {
    struct Fall {
        const char* name;
        std::string datei;
        Aufbau aufbau;
        std::vector<std::optional<int>> farben;
    };
    Aufbau abEins = Standard();
    abEins.abZeile = 1;
    abEins.spalteRabattgruppe = 0;
    // The colour code takes column 1 and moves the other four one place to the right. The layout
    // has to say so for those four; the colour code is found through the header alone.
    Aufbau vorn = Standard();
    vorn.spalteProfil = 2, vorn.spaltePreisgruppe = 3, vorn.spaltePreis = 4, vorn.spalteRabattgruppe = 5;
    // " 0 " must give 0, which is a colour code of its own and differs from the nullopt of an
    // empty field.
    const Fall faelle[] = {
        {"the export's header", Farbkopf(";") + "A;PG;1;R;2\nB;PG;1;R; 0 \n", Standard(), {2, 0}},
        {"an empty field", Farbkopf(";") + "A;PG;1;R;\n", Standard(), {std::nullopt}},
        {"the column first, any case", "FARBKENNUNG;Profil;Preisgruppe;Preis;Rabattgruppe\n7;A;PG;1;R\n", vorn, {7}},
        {"an older file", Kopf(";") + "A;PG;1;R\n", Standard(), {std::nullopt}},
        {"no header read", "A;PG;1;Farbkennung\n", abEins, {std::nullopt}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Gelesen g = Lesen(f.datei, f.aufbau);
        EXPECT_TRUE(g.fehler.empty());
        ASSERT_EQ(g.zeilen.size(), f.farben.size());
        for (size_t i = 0; i < f.farben.size(); ++i) EXPECT_EQ(g.zeilen[i].farbkennung, f.farben[i]);
    }
}

// What the export writes, the import reads back unchanged, with every separator.
TEST(PriceFile, WrittenFilesReadBackUnchanged) {
    // Each separator occurs inside some field ("Tür;7", "B,2", "R\t2"), and one field holds a
    // quote, so quoting is exercised in every pass. 0.1 and 1234567.8912 have no exact binary form
    // and return equal only if enough digits are written. The two C rows share profile and price
    // group and must both survive, in order.
    const std::vector<Eintrag> zeilen{{L"AX 100", L"PG1", 12.5, L"R1"},
                                      {L"Tür;7", L"P\"G", 0.1, L""},
                                      {L"B,2", L"PG2", 1234567.8912, L"R\t2"},
                                      {L"C", L"PG3", 0, L"R3"},
                                      {L"C", L"PG3", -9.5, L"R3", 2},
                                      {L"D", L"PG3", -0.001, L"", 12}};
    for (int t : {Semikolon, Komma, Tabulator}) {
        SCOPED_TRACE(t);
        Gelesen g = Lesen(Schreiben(zeilen, t), Standard(t));
        ASSERT_TRUE(g.fehler.empty()) << g.fehler.front().zeile;
        ASSERT_EQ(g.zeilen.size(), zeilen.size());
        for (size_t i = 0; i < zeilen.size(); ++i) {
            EXPECT_EQ(g.zeilen[i].profil, zeilen[i].profil);
            EXPECT_EQ(g.zeilen[i].preisgruppe, zeilen[i].preisgruppe);
            // Exact comparison on purpose: a tolerance would hide digits lost in writing.
            EXPECT_EQ(g.zeilen[i].preis, zeilen[i].preis);
            EXPECT_EQ(g.zeilen[i].rabattgruppe, zeilen[i].rabattgruppe);
            EXPECT_EQ(g.zeilen[i].farbkennung, zeilen[i].farbkennung);
        }
    }
}

// A generated table of damaged files: every cut and many flipped bytes of a good file. Reading
// never fails hard, and a file is either read whole or refused with named lines.
TEST(PriceFile, DamagedFilesNeverBreakTheReader) {
    const std::string gut = Schreiben({{L"AX 100", L"PG1", 12.5, L"R1"}, {L"Tür", L"PG2", 3, L"R\"2"}}, Semikolon);
    std::vector<std::string> faelle;
    // Runs from the empty file (n = 0) up to the whole one (n = size).
    for (size_t n = 0; n <= gut.size(); ++n) faelle.push_back(gut.substr(0, n));
    // A fixed seed gives the same damaged files on every run, so a failure can be repeated.
    std::mt19937 zufall(20);
    for (int i = 0; i < 4000; ++i) {
        std::string s = gut;
        // Takes turns: 0 overwrites one byte, 1 inserts one, 2 removes one to four. The insert
        // literal has ten characters, and index 10 is its terminating zero, so a zero byte is
        // inserted now and then as well.
        int wie = i % 3;
        size_t at = zufall() % s.size();
        if (wie == 0) s[at] = static_cast<char>(zufall() & 0xFF);
        else if (wie == 1) s.insert(at, 1, "\";,\t\n\r-.\xC3\xFF"[zufall() % 11]);
        else s.erase(at, 1 + zufall() % 4);
        faelle.push_back(std::move(s));
    }
    for (const std::string& f : faelle) {
        Gelesen g = Lesen(f, Standard());
        for (const Fehler& e : g.fehler) EXPECT_GE(e.zeile, 2);
        // Rows are checked even when the file also has errors: whatever is handed out must be
        // usable.
        for (const Zeile& z : g.zeilen) {
            EXPECT_FALSE(z.profil.empty());
            EXPECT_LE(z.profil.size(), MaxKurzbez);
            // The layout has a price column, so a row without a price would be wrong; the ASSERT
            // also guards the dereference below.
            ASSERT_TRUE(z.preis.has_value());
            EXPECT_TRUE(std::isfinite(*z.preis));
        }
    }
}
