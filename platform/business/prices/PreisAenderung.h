#pragma once
#include "platform/business/common/CodeTexts.h"
#include "platform/data/Records.h"
#include "platform/framework/BackgroundJob.h"
#include <memory>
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

// The discount group of a profile group by its short name (compared as short names are); null
// when there is none or it could not be read (see err).
std::unique_ptr<T_Velmar_Rabattgruppen> GibRabattgruppeNachKurzbez(IWorkSpace& ws, const T_ID& profilgruppe, const T_LStringW& kurzbez,
                                                                   T_Error& err);

// The text key of a colour code (anything else: "TST_Farbkennzeichen_Farbneutral").
using ALU_CodeTexts::FarbkennzeichenKey;

}  // namespace ALU_PreisAenderung

// The jobs of the bulk price dialogs by their names, each its change as the runner walks it.
class T_ALU_PreisdatenUebernehmen : public T_BackgroundJob {
public:
    T_ALU_PreisdatenUebernehmen(IWorkSpace& ws, const ALU_PreisAenderung::T_Auswahl& a, const T_ID& quelle, bool preis, bool rabatt)
        : T_BackgroundJob(ALU_PreisAenderung::Uebernahme(ws, a, quelle, preis, rabatt)) {}
};
// Conversion of the chosen profiles' prices.
class T_ALU_PreiseUmrechnenSelectProfile : public T_BackgroundJob {
public:
    T_ALU_PreiseUmrechnenSelectProfile(IWorkSpace& ws, const ALU_PreisAenderung::T_Auswahl& a, const ALU_PreisAenderung::T_Umrechnung& u)
        : T_BackgroundJob(ALU_PreisAenderung::Umrechnung(ws, a, u)) {}
};
// Conversion of every profile of a kind (the conversion's own colour code).
class T_ALU_ProfilPreiseUmrechnen : public T_BackgroundJob {
public:
    T_ALU_ProfilPreiseUmrechnen(IWorkSpace& ws, const ALU_PreisAenderung::T_Auswahl& a, const ALU_PreisAenderung::T_Umrechnung& u)
        : T_BackgroundJob(ALU_PreisAenderung::Umrechnung(ws, a, DerGewaehltenFarbe(u))) {}
private:
    static ALU_PreisAenderung::T_Umrechnung DerGewaehltenFarbe(ALU_PreisAenderung::T_Umrechnung u) {
        u.eigeneFarbe = false;
        return u;
    }
};
class T_WorkerThread_ProfilRabattgruppeErsetzen : public T_BackgroundJob {
public:
    T_WorkerThread_ProfilRabattgruppeErsetzen(IWorkSpace& ws, const ALU_PreisAenderung::T_Auswahl& a, bool allePreisgruppen,
                                              const T_LStringW& rabattgruppe)
        : T_BackgroundJob(ALU_PreisAenderung::RabattErsetzen(ws, a, allePreisgruppen, rabattgruppe)) {}
};
using T_ALU_ProfilRabattgruppeErsetzen = T_WorkerThread_ProfilRabattgruppeErsetzen;
