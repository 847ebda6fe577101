/*
 * Supplies what the kinds of small profile-group records share: the deletion, the test for a taken
 * key, and one description per kind, from which the model template takes its key field, its
 * messages and the function that presets a new record.
 */
#include "platform/business/prices/Stammsatz.h"
#include "platform/business/common/WriteAccess.h"
#include "platform/business/shell/MainModel.h"

namespace ALU_Stammsatz {

// Each test stops the ones after it, so no transaction is opened without a workspace and write
// access. A null workspace gives false without a reason.
bool Loeschen(IWorkSpace* ws, const T_TableDef& def, const T_ID& id, T_Error& err) {
    return ws && ALU_CheckWriteAccess(err) &&
           ALU_InTransaction(*ws, err, [&](IWorkSpace& w, T_Error& e) { return ALU_DeleteWithOwned(w, def, id, e); });
}

bool Vergeben(IWorkSpace& ws, const T_TableDef& def, const T_ALU_StammsatzArt& art, const T_ID& gruppe, const T_ID& self,
              const T_Value& schluessel, T_Error& err) {
    // Lengths are compared for equality, short names by the SameShortName filter.
    std::vector<T_Filter> where{{"Profilgruppe", gruppe},
                                {art.schluessel, schluessel, art.laenge ? T_Filter::Eq : T_Filter::SameShortName}};
    // A stored record would find its own key, so it is excluded; a new one has no id to exclude.
    if (self.IsValid()) where.push_back({"ID", self, T_Filter::Ne});
    int64_t n = 0;
    // A failed look-up counts as taken: nothing is written on a guess.
    return !T_RecordStore::Count(ws, def, where, n, err) || n > 0;
}

}  // namespace ALU_Stammsatz

namespace {
// Resolves the field by name at run time, so one function serves the three kinds that use it.
void Aktiv(T_Record& r) { r.Set(r.Def().Resolve("Aktiv"), T_Value(int32_t(1))); }

// New delivery variants come as factory composites throughout.
void Werksverbund(T_Record& r) {
    using L = T_Velmar_Liefervarianten;
    for (int f : {L::F_StandardBeschichtung_1_Farbig, L::F_StandardBeschichtung_2_Farbig, L::F_SonderBeschichtung_1_Farbig,
                  L::F_SonderBeschichtung_2_Farbig})
        r.Set(f, T_Value(int32_t(2)));
    for (int f : {L::F_FremdBeschichtung_1_Farbig, L::F_FremdBeschichtung_2_Farbig}) r.Set(f, T_Value(int32_t(1)));
}
}  // namespace

const T_ALU_StammsatzArt& ALU_ArtStangenlaenge() {
    // Static, because the models keep a reference to the description instead of a copy.
    static const T_ALU_StammsatzArt art{"Laenge", true, L"ALU_LAENGE_KLEINERGLEICH_NULL", L"ALU_LAENGE_SCHON_VORHANDEN", &Aktiv};
    return art;
}
const T_ALU_StammsatzArt& ALU_ArtLiefervarianten() {
    // The key is spelled with a capital B here, unlike in the two kinds below. The name is
    // resolved at run time, so the compiler does not catch a wrong one.
    static const T_ALU_StammsatzArt art{"KurzBezeichnung", false, L"TST_MSG_Kurzbez_Fehlt", L"ALU_KURZBEZ_SCHON_VORHANDEN",
                                        &Werksverbund};
    return art;
}
const T_ALU_StammsatzArt& ALU_ArtProfilGewichtsKlasse() {
    static const T_ALU_StammsatzArt art{"Kurzbezeichnung", false, L"TST_MSG_Kurzbez_Fehlt", L"ALU_KURZBEZ_SCHON_VORHANDEN", &Aktiv};
    return art;
}
const T_ALU_StammsatzArt& ALU_ArtProfilDaemmzone() {
    static const T_ALU_StammsatzArt art{"Kurzbezeichnung", false, L"TST_MSG_Kurzbez_Fehlt", L"ALU_KURZBEZ_SCHON_VORHANDEN", &Aktiv};
    return art;
}

// The kind reaches Loeschen only as its table definition; its key and messages play no part in a
// deletion.
bool T_Uc_ALU_Pexum::DeleteStangenlaenge(const T_ID& id, T_Error& err) {
    return ALU_Stammsatz::Loeschen(GetModel()->GetWorkSpace(), T_Velmar_Stangenlaenge::StaticDef(), id, err);
}

bool T_Uc_ALU_Pexum::DeleteLiefervarianten(const T_ID& id, T_Error& err) {
    return ALU_Stammsatz::Loeschen(GetModel()->GetWorkSpace(), T_Velmar_Liefervarianten::StaticDef(), id, err);
}

bool T_Uc_ALU_Pexum::DeleteProfilGewichtsKlasse(const T_ID& id, T_Error& err) {
    return ALU_Stammsatz::Loeschen(GetModel()->GetWorkSpace(), T_Velmar_ProfilGewichtsKlasse::StaticDef(), id, err);
}

bool T_Uc_ALU_Pexum::DeleteProfilDaemmzone(const T_ID& id, T_Error& err) {
    return ALU_Stammsatz::Loeschen(GetModel()->GetWorkSpace(), T_Velmar_ProfilDaemmzone::StaticDef(), id, err);
}
