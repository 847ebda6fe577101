#pragma once
#include "platform/business/profiles/ProfileUsage.h"
#include <map>
#include <vector>

// Where a stored profile becomes a permitted profile: the permissions its usage positions give
// and the two variants of the placement (after a creation, after a save as). Both are tables.
namespace ALU_Platzierung {

enum class Zulassung {
    Kopplung, Sprossentyp1, Sprossentyp2, Sprossentyp3, Sprossentyp4, Sprossentyp5, Sprossentyp6,
    Blendrahmen, Fluegel, FIB, VerbundFluegel
};

// A permission holds when the profile uses a position of one of the categories or one of the
// positions named by their flag.
struct Regel {
    Zulassung was;
    std::vector<T_ALU_VerwendungsKategorie> kategorien;
    std::vector<const wchar_t*> flags;
};
const std::vector<Regel>& Regeln();
bool IstZugelassen(const T_Velmar_ProfilZulVw& zulVw, Zulassung was);
// Any of the six muntin types.
bool IstSprossenZugelassen(const T_Velmar_ProfilZulVw& zulVw);
// Sash, fixed glazing or compound sash.
bool IstFluegelZugelassen(const T_Velmar_ProfilZulVw& zulVw);

struct Variante {
    bool serieAktiv;               // the series row takes the active value (else always inactive)
    bool sprossenEinzelnFragen;    // muntin variants: only those that permit the profile
    bool fluegelEinzelnFragen;     // sash-type systems: only those that permit the profile
    bool aktivierungNurMitSerien;  // the activation dialog opens only when the group has series
};
extern const Variante kAnlegen;
extern const Variante kSpeichernUnter;

// The active value of a row: 0 under construction safety, else 1.
int AktivWert(bool konstruktionssicherheit);

// The active flags of a permitted-profile row, one per usage code of the series' pages.
struct AktivFeld {
    int verwendung;
    T_FieldOf<T_Velmar_SerZulProf> feld;
};
const std::vector<AktivFeld>& AktivFelder();
// The field of a usage code's flag; -1 for a code without one.
int AktivFeldDerVerwendung(int verwendung);
// Placement and activation know no usage: they set every usage flag of the row alike.
void SetzeAktivAlle(T_Velmar_SerZulProf& zeile, int aktiv);

// The series of a group, by short name.
T_VelmarBO_SerienAllgListe Serien(IWorkSpace& ws, const T_ID& gruppe, T_Error& err);

// Makes the stored profile a permitted profile of every series of its group, in one transaction
// behind the write access: a series that lists it already keeps its one row, which takes the new
// kind and active value for every usage. False (nothing written, reasons in err) when refused.
bool Platzieren(IWorkSpace& ws, const T_ID& gruppe, const T_ID& profil, int art, const Variante& variante,
                bool konstruktionssicherheit, T_Error& err);

// Sets the profile active (1) or inactive (0) for every usage in the given series, in one
// transaction; mitSystemen: in the outer-frame systems of those series that list it as well.
bool AktivInSerien(IWorkSpace& ws, const T_ID& profil, const std::map<T_ID, int>& aktivJeSerie, T_Error& err,
                   bool mitSystemen = false);

// The permitted-profile row of a profile in a series; false when there is none.
bool SerienZeile(IWorkSpace& ws, const T_ID& serie, const T_ID& profil, T_Velmar_SerZulProf& out);

}  // namespace ALU_Platzierung
