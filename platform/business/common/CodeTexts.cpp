/*
 * Maps stored numeric codes to the text keys shown for them. Each kind of code has its own small
 * function, and KeyOf picks one of them by table and field name from a fixed list, so a caller
 * that knows just the declared field gets the same key as an editor. The functions keep no state
 * between calls, and the pointers they return are string literals that need no freeing.
 */
#include "platform/business/common/CodeTexts.h"
#include <cstring>

namespace ALU_CodeTexts {

const wchar_t* ProfilartKey(int art) {
    static const wchar_t* const keys[] = {L"TST_HAUPTPROFIL",     L"TST_PROFILART_GLASLEISTE", L"ALU_DICHTUNGSPROFIL",
                                          L"ALU_PROFILBAUGRUPPE", L"TST_ZUSATZPROFIL",         L"ALU_VERBUNDKOMPONENTE",
                                          L"ALU_VERBINDER",       L"ROLL-ROLLLADENPROFIL"};
    // Codes start at 1 and the array at 0, so 1 gives keys[0] and 8 gives keys[7]. The range test
    // comes first: 0 or 9 gives null and reads nothing outside the array.
    return art >= 1 && art <= 8 ? keys[art - 1] : nullptr;
}

const wchar_t* FarbkennzeichenKey(int farbkz) {
    switch (farbkz) {
    case 1: return L"TST_Farbkennzeichen_2Farbig";
    case 2: return L"TST_Farbkennzeichen_1Farbig";
    case 3: return L"TST_Farbkennzeichen_Dichtungen";
    case 5: return L"TST_Farbkennzeichen_Sonderteile";
    // Takes 0 as well as unlisted codes such as 4, so the result is never null. OfferedColour
    // filters the unlisted ones out before they get here.
    default: return L"TST_Farbkennzeichen_Farbneutral";
    }
}

const wchar_t* TechnKennungKey(int code) {
    switch (code) {
    case 0: return L"TST_FARBNEUTRAL";
    case 1: return L"TST_2_FARBIG";
    case 2: return L"TST_1_FARBIG";
    case 3: return L"TST_FALZDICHTUNG";
    case 5: return L"ALU_SONDER";
    default: return nullptr;
    }
}

const wchar_t* AktivKey(int aktiv) { return aktiv == 0 ? L"TST_AKTIV_NEIN" : aktiv == 1 ? L"TST_AKTIV_JA" : nullptr; }

const wchar_t* OptimierteKalkulationKey(int code) {
    return code == 0 ? L"TST_OPTKALK_KEINE" : code == 1 ? L"TST_OPTIMIERUNG_STANGEN" : nullptr;
}

const wchar_t* FarbZuordnungKey(int code) {
    static const wchar_t* const keys[] = {L"TST_FARBZUORDNUNG_AUSSEN", L"TST_FARBZUORDNUNG_INNEN", L"TST_FARBZUORDNUNG_FALZBEREICH"};
    return code >= 0 && code <= 2 ? keys[code] : nullptr;
}

const wchar_t* MengeneinheitKey(int code) { return code == 0 ? L"TST_MASSEINHEIT_METER" : code == 1 ? L"TST_MASSEINHEIT_STUECK" : nullptr; }

const wchar_t* BaugruppenFarbzuordnungKey(int zuordnung, int farbkz) {
    // Codes 2, 3 and 5 count as one colour. With farbkz 2 the assignments 1, 2 and 4 have a key
    // while 0 and 3 give null; assignment 4 has one whatever farbkz is.
    const bool einfarbig = farbkz == 2 || farbkz == 3 || farbkz == 5;
    switch (zuordnung) {
    case 0: return farbkz == 0 ? L"TST_FARBNEUTRAL" : nullptr;
    case 1: return einfarbig ? L"ALU_AUSSENFARBE" : nullptr;
    case 2: return einfarbig ? L"GRD_INNENFARBE" : nullptr;
    case 3: return farbkz == 1 ? L"ALU_AUßENPLUSINNENFARBE" : nullptr;
    case 4: return L"TST_FALZBEREICH";
    default: return nullptr;
    }
}

const wchar_t* EinfuegepunktKey(int punkt) { return punkt == 0 ? L"ALU_ECKPUNKT_AUSSEN" : punkt == 1 ? L"ALU_ECKPUNKT_INNEN" : nullptr; }

const wchar_t* ProfilkennungKey(int kennung) {
    static const wchar_t* const keys[] = {L"TST_PROFILKENNUNG_GRUPPENPROFIL", L"TST_PROFILKENNUNG_SCHALENPROFIL",
                                          L"TST_PROFILKENNUNG_SONSTIGES"};
    return kennung >= 0 && kennung <= 2 ? keys[kennung] : nullptr;
}

namespace {
// A colour code as its editors offer it: a value outside the five is shown as it stands.
const wchar_t* OfferedColour(int code) {
    return code == 0 || code == 1 || code == 2 || code == 3 || code == 5 ? FarbkennzeichenKey(code) : nullptr;
}
}  // namespace

const wchar_t* KeyOf(const char* table, const char* field, int64_t value) {
    struct Coded {
        const char* table;
        const char* field;
        const wchar_t* (*key)(int);
    };
    static const Coded coded[] = {
        {"ProfileAllg", "ProfilArt", &ProfilartKey},      {"SerZulProf", "ProfilArt", &ProfilartKey},
        {"ProfileAllg", "Farbkennzeichen", &OfferedColour}, {"Preisgruppe", "Farbkz", &OfferedColour},
        {"ProfPreisgruppen", "AusfArt", &OfferedColour},  {"AusfGruppe", "Farbkz", &TechnKennungKey},
        {"ProfileAllg", "OptimierteKalkulation", &OptimierteKalkulationKey},
        {"ProfAusfuehrungGruppenTab", "OptimierteKalkulation", &OptimierteKalkulationKey},
        {"ProfileAllg", "FarbZuordnung", &FarbZuordnungKey},
        {"ProfileAllg", "Mengeneinheit", &MengeneinheitKey},
        {"BaugruppenProfil", "Einfuegepunkt", &EinfuegepunktKey},
        {"BaugruppenProfil", "Profilkennung", &ProfilkennungKey},
    };
    // Tested before the casts below, which would cut a 64-bit value down to int: 4294967297 would
    // become 1 and take the name of code 1.
    if (value < INT32_MIN || value > INT32_MAX) return nullptr;
    // A permitted profile's flag of each usage is an active flag as well.
    if (std::strcmp(field, "Aktiv") == 0 || std::strncmp(field, "AktivVw", 7) == 0) return AktivKey(static_cast<int>(value));
    // Table and field must both match, so a field coded in two tables, such as ProfilArt, needs an
    // entry for each.
    for (const Coded& c : coded)
        if (std::strcmp(c.table, table) == 0 && std::strcmp(c.field, field) == 0) return c.key(static_cast<int>(value));
    return nullptr;
}

}  // namespace ALU_CodeTexts
