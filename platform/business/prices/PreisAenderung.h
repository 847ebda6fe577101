#pragma once
#include "platform/data/Records.h"
#include "platform/framework/BackgroundJob.h"
#include <vector>

// The bulk price changes on chosen profiles: take-over between price groups, conversion by a
// factor and replacement of the discount group. Each is one background job (one transaction,
// cancel, progress per profile) with one item per profile; the dialogs only collect the choice.
namespace ALU_PreisAenderung {

// The colour code that stands for all, and the text of the row for every discount group (a flag
// decides, not the text: a discount group may be named "99").
constexpr int kAlleFarben = 99;
inline constexpr const wchar_t* kAlleRabatte = L"99";

// The product price × factor held with 4 decimals, then rounded to the currency's decimals
// (halves away from zero).
double Runde(double preis, double faktor, int dezimalen);

// What every bulk dialog collects: the profiles (in list order) of the active profile group,
// the colour code (99: every one) and the price groups.
struct T_Auswahl {
    T_ID profilgruppe;
    std::vector<T_ID> profile;
    int farbkz = 0;
    std::vector<T_ID> preisgruppen;
};

// Copies price and/or discount group of the source group's rows onto the rows of the same
// profile, colour code and variant in the target groups; no row is created.
T_BackgroundJob Uebernahme(IWorkSpace& ws, const T_Auswahl& a, const T_ID& quelle, bool preis, bool rabatt);

struct T_Umrechnung {
    double faktor = 1.0;
    T_LStringW rabattKey = kAlleRabatte;  // unless alleRabatte, the discount group of this short name, exactly
    int dezimalen = 2;
    // Chosen profiles: the rows of the profile's own colour code. A profile kind's conversion
    // (false) takes the rows of the chosen colour code, every one for 99.
    bool eigeneFarbe = true;
    // Every discount group, whatever rabattKey says.
    bool alleRabatte = true;
};
// Multiplies the non-zero prices of the qualifying rows in the chosen price groups (none: every
// price group) by the factor. Profiles of another colour code (unless 99) are passed over.
T_BackgroundJob Umrechnung(IWorkSpace& ws, const T_Auswahl& a, const T_Umrechnung& u);

// Sets the discount group of that short name (of the profile group) on every row of the chosen
// profiles in the colour code and the price groups (alle: every price group, else one pass per
// chosen group); logged, a profile of another colour code named in the log.
T_BackgroundJob RabattErsetzen(IWorkSpace& ws, const T_Auswahl& a, bool allePreisgruppen, const T_LStringW& rabattgruppe);

// The text key of a colour code (anything else: "TST_Farbkennzeichen_Farbneutral").
const wchar_t* FarbkennzeichenKey(int farbkz);

}  // namespace ALU_PreisAenderung
