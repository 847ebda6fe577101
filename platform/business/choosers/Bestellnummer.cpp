/*
 * Fixed tables behind the order-number segments: which marks each finish-table kind offers, and
 * the text keys for kinds, marks and alignments. Marks are plain numbers that index the key array,
 * and the kinds' lists refer to them by those numbers.
 */
#include "platform/business/choosers/Bestellnummer.h"

namespace ALU_Bestellnummer {
namespace {
// The position is the mark's number, 0 to 13, so an entry inserted or moved would shift the
// meaning of the lists in Ausftabellen.
const wchar_t* const kMarken[] = {
    L"TST_PROFILNUMMER", L"TST_BS_BCODE_PROFILNUMMER", L"GRD_AUSFNUMMER", L"ALU_BESTELLCODE_OBERFLAECHE",
    L"ALU_KURZBEZ_FARBE", L"TST_BS_KURZBEZ_AUSSENFARBE", L"TST_BS_KURZBEZ_INNENFARBE", L"ALU_FARBCODE",
    L"FG_BESCHICHTER_FARBCODE_A", L"FG_BESCHICHTER_FARBCODE_I", L"ALU_AUSVAR_BCODE", L"ALU_AUSVARAUS_BCODE",
    L"ALU_AUSVARINN_BCODE", L"TST_BS_KEINE_FUELLMARKE"};
}  // namespace

const std::vector<T_Ausftabelle>& Ausftabellen() {
    // Built on the first call and kept, so the pointers and references handed out from it stay
    // valid.
    static const std::vector<T_Ausftabelle> tabellen = {
        {0, L"ALU_AUSFTAB2FARBIG_STANDARD", {0, 1, 2, 3, 5, 8, 6, 9, 13}},
        {1, L"ALU_AUSFTAB2FARBIG_SONDER", {0, 1, 2, 3, 5, 11, 8, 6, 12, 9, 13}},
        {2, L"ALU_AUSFTAB2FARBIG_FREMD", {0, 1, 2, 3, 13}},
        {3, L"ALU_AUSFTAB1FARBIG_STANDARD", {0, 1, 2, 3, 4, 7, 13}},
        {4, L"ALU_AUSFTAB1FARBIG_SONDER", {0, 1, 2, 3, 4, 10, 7, 13}},
        {5, L"ALU_AUSFTAB1FARBIG_FREMD", {0, 1, 2, 3, 13}},
        {6, L"TST_AUSFUEHRUNGSTABELLE_DICHTUNGEN", {0, 1, 2, 3, 4, 7, 13}},
        {7, L"TST_AUSFUEHRUNGSTABELLE_SONDERTEILE", {0, 1, 2, 3, 4, 7, 13}},
        {8, L"TST_FARBNEUTRAL", {0, 1, 3, 13}},
    };
    return tabellen;
}

static const T_Ausftabelle* Find(int kind) {
    for (const auto& t : Ausftabellen())
        if (t.wert == kind) return &t;
    return nullptr;
}

const wchar_t* AusftabelleKey(int kind) {
    const T_Ausftabelle* t = Find(kind);
    return t ? t->key : L"TST_UNBEKANNTEAUSFUEHRUNG";
}

const std::vector<int>& MarkenDerAusftabelle(int kind) {
    // Static because a reference to it is returned.
    static const std::vector<int> keine;
    const T_Ausftabelle* t = Find(kind);
    return t ? t->marken : keine;
}

const wchar_t* MarkeKey(int mark) {
    return mark >= 0 && mark < static_cast<int>(std::size(kMarken)) ? kMarken[mark] : nullptr;
}

const wchar_t* AusrichtungKey(int alignment) {
    // Any value other than 0 gives the second key.
    return alignment == 0 ? L"TST_BS_AUSRICHTUNG_LINKS" : L"TST_BS_AUSRICHTUNG_RECHTS";
}
}  // namespace ALU_Bestellnummer
