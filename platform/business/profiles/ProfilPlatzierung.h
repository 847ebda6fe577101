#pragma once
#include "platform/business/profiles/ProfileUsage.h"
#include <functional>
#include <map>
#include <memory>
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
// Each permission by the name of its question: the profile of these usage positions may go into
// coupling systems, muntin type 1 to 6, outer-frame systems, sash, fixed-glazing or compound-sash
// systems.
inline bool IsKopplungsSystemZulProfile(const T_Velmar_ProfilZulVw& z) { return IstZugelassen(z, Zulassung::Kopplung); }
inline bool IsSprossentyp1ZulProfile(const T_Velmar_ProfilZulVw& z) { return IstZugelassen(z, Zulassung::Sprossentyp1); }
inline bool IsSprossentyp2ZulProfile(const T_Velmar_ProfilZulVw& z) { return IstZugelassen(z, Zulassung::Sprossentyp2); }
inline bool IsSprossentyp3ZulProfile(const T_Velmar_ProfilZulVw& z) { return IstZugelassen(z, Zulassung::Sprossentyp3); }
inline bool IsSprossentyp4ZulProfile(const T_Velmar_ProfilZulVw& z) { return IstZugelassen(z, Zulassung::Sprossentyp4); }
inline bool IsSprossentyp5ZulProfile(const T_Velmar_ProfilZulVw& z) { return IstZugelassen(z, Zulassung::Sprossentyp5); }
inline bool IsSprossentyp6ZulProfile(const T_Velmar_ProfilZulVw& z) { return IstZugelassen(z, Zulassung::Sprossentyp6); }
inline bool IsBlendrahmenZulProfile(const T_Velmar_ProfilZulVw& z) { return IstZugelassen(z, Zulassung::Blendrahmen); }
inline bool IsFluegelSystemZulProfile(const T_Velmar_ProfilZulVw& z) { return IstZugelassen(z, Zulassung::Fluegel); }
inline bool IsFIBZulProfile(const T_Velmar_ProfilZulVw& z) { return IstZugelassen(z, Zulassung::FIB); }
inline bool IsVerbundFluegelSystemZulProfile(const T_Velmar_ProfilZulVw& z) { return IstZugelassen(z, Zulassung::VerbundFluegel); }
// Any of the six muntin types (asked in their order, the first yes answers).
bool IstSprossenZugelassen(const T_Velmar_ProfilZulVw& zulVw);
// Sash, fixed glazing or compound sash (asked in this order).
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
// The sash-type systems of each series that may take the profile get a row as well (the
// creation asks each system by its kind, the save as takes all); zusatz runs first in the same
// transaction (the muntin variants, which this library does not know).
using Zusatzschritt = std::function<bool(IWorkSpace&, T_Error&)>;
bool Platzieren(IWorkSpace& ws, const T_ID& gruppe, const T_ID& profil, int art, const Variante& variante,
                bool konstruktionssicherheit, T_Error& err, const Zusatzschritt& zusatz = {});

// A sash-type system of that kind (1 sash, 2 compound sash, 3 fixed glazing) may take the
// profile; a muntin variant of that type (1-6) may.
bool IsFluegelSystemZulProfileAllg(int kennung, const T_Velmar_ProfilZulVw& zulVw);
bool IsSprossenvariantenZulProfile(int sprossenTyp, const T_Velmar_ProfilZulVw& zulVw);
// The outer-frame systems of a series.
T_VelmarBOList<T_VelmarBO_SerBld> GetListeAllerSerienBlendrahmenSysteme(IWorkSpace& ws, const T_ID& serie, T_Error& err);
// The sash-type systems of a series, by short name.
std::vector<std::unique_ptr<T_Velmar_SerFlg>> GetListeAllerSerienFluegelSysteme(IWorkSpace& ws, const T_ID& serie, T_Error& err);
// The profile's row in a sash-type system takes the active value; without a row one is made
// only with anlegen.
bool InsertSerieFlgZulProfile(IWorkSpace& ws, const T_ID& serFlg, const T_ID& profil, int aktiv, bool anlegen, T_Error& err);
// Only a row the system has already.
bool UpdateSerieFlgZulProfile(IWorkSpace& ws, const T_ID& serFlg, const T_ID& profil, int aktiv, T_Error& err);
// The same for every sash-type system of the series that may take the profile (einzelnFragen:
// each by its kind); nothing without the sash permission.
bool SchreibeFlgSystemZeilen(IWorkSpace& ws, const T_ID& serie, const T_ID& profil, int aktiv, bool anlegen, bool einzelnFragen,
                             T_Error& err);

// Sets the profile active (1) or inactive (0) for every usage in the given series, in one
// transaction; mitSystemen: a series set active also activates the profile in those of its
// outer-frame and sash-type systems that list it (an inactive series leaves its systems alone).
bool AktivInSerien(IWorkSpace& ws, const T_ID& profil, const std::map<T_ID, int>& aktivJeSerie, T_Error& err,
                   bool mitSystemen = false);

// The muntin variants of a group, by number.
std::vector<std::unique_ptr<T_Velmar_SysSprossenVarAllg>> GetListeAllerSprossen(IWorkSpace& ws, const T_ID& gruppe, T_Error& err);
// The profile active (1) or inactive (0) in the muntin variants given, in one transaction; a
// variant that does not list the profile is not made to.
bool UpdateSprossenVarZulProfileAktiv(IWorkSpace& ws, const T_ID& profil, const std::map<T_ID, int>& aktivJeVariante, T_Error& err);

// The window coupling systems of a group, by short name.
T_VelmarBOList<T_VelmarBO_SystemeAllg> GetListeAllerKopplungsSysteme(IWorkSpace& ws, const T_ID& gruppe, T_Error& err);
// The profile permitted in a coupling system (its kind and active value); a system that lists it
// already keeps its one row.
bool InsertKopplungZulProfile(IWorkSpace& ws, const T_ID& system, const T_ID& profil, int art, int aktiv, T_Error& err);
// The profile in every coupling system of its group that may take it, in the caller's
// transaction; nothing without the coupling permission.
bool SchreibeKopplungZeilen(IWorkSpace& ws, const T_ID& profil, int aktiv, T_Error& err);
// The profile active (1) or inactive (0) in the coupling systems given, in one transaction; a
// system that does not list the profile is not made to.
bool UpdateKopplungZulProfileAktiv(IWorkSpace& ws, const T_ID& profil, const std::map<T_ID, int>& aktivJeSystem, T_Error& err);

// The permitted-profile row of a profile in a series; false when there is none.
bool SerienZeile(IWorkSpace& ws, const T_ID& serie, const T_ID& profil, T_Velmar_SerZulProf& out);

}  // namespace ALU_Platzierung
