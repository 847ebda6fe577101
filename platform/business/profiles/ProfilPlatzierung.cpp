/*
 * Decides from a profile's usage positions which kinds of system may take it, and writes the rows
 * that permit it in series, outer-frame, sash-type and coupling systems. One rule table answers
 * every permission question, and the writing functions ask it before they touch system rows.
 * Platzieren creates missing rows, while AktivInSerien and the other activation functions change
 * rows that exist. These entry points open the transaction themselves; the row helpers and
 * SchreibeKopplungZeilen run inside one already begun. Reads report failure through the shared
 * T_Error, so it is checked before an empty result is taken to mean that no row exists.
 */
#include "platform/business/profiles/ProfilPlatzierung.h"
#include "platform/business/common/WriteAccess.h"
#include "platform/business/common/ModelParts.h"
#include <algorithm>
#include <cwchar>
#include <functional>

namespace ALU_Platzierung {

using K = T_ALU_VerwendungsKategorie;

// The muntin rules have no categories, so a single flag decides each of them. A category may stand
// in several rules: one set position of category Kaempfer grants Blendrahmen, Fluegel and FIB at
// once. The table is built on the first call and lives until the program ends, so callers may keep
// the reference.
const std::vector<Regel>& Regeln() {
    static const std::vector<Regel> regeln = {
        {Zulassung::Kopplung, {K::Kopplungsprofile}, {L"ZusProfKoppl"}},
        {Zulassung::Sprossentyp1, {}, {L"SprosTyp1"}},
        {Zulassung::Sprossentyp2, {}, {L"SprosTyp2"}},
        {Zulassung::Sprossentyp3, {}, {L"SprosTyp3"}},
        {Zulassung::Sprossentyp4, {}, {L"SprosTyp4"}},
        {Zulassung::Sprossentyp5, {}, {L"SprosTyp5"}},
        {Zulassung::Sprossentyp6, {}, {L"SprosTyp6"}},
        {Zulassung::Blendrahmen, {K::Aufdopplungen, K::Rahmenprofile, K::Einleger, K::Kaempfer}, {L"ZusProfBldrSys"}},
        {Zulassung::Fluegel, {K::Fluegel1, K::Fluegel2, K::FluegelEinleger, K::Kaempfer}, {L"Stulpprof", L"ZusProfFlgSys"}},
        {Zulassung::FIB, {K::Konterprofile, K::Kaempfer}, {L"ZusProfFibSys"}},
        {Zulassung::VerbundFluegel, {K::Fluegel1, K::Fluegel2}, {L"ZusProfFlgVerb"}},
    };
    return regeln;
}

namespace {
// A position counts as used only when its value is an int32_t equal to 1. A null, another number
// or another type means unused; testing the type first keeps std::get from throwing.
bool Gesetzt(const T_Velmar_ProfilZulVw& zulVw, int feld) {
    const T_Value& v = zulVw.Get(feld);
    return std::holds_alternative<int32_t>(v) && std::get<int32_t>(v) == 1;
}
}  // namespace

// Walks all usage positions for the rule asked and stops at the first one that both matches the
// rule and is set in the row. For Sprossentyp3 the category list is empty, so nothing but the
// position flagged SprosTyp3 can match. A permission without a rule is denied.
bool IstZugelassen(const T_Velmar_ProfilZulVw& zulVw, Zulassung was) {
    for (const Regel& r : Regeln()) {
        if (r.was != was) continue;
        for (const auto& p : ALU_Verwendung::Positionen()) {
            bool trifft = std::find(r.kategorien.begin(), r.kategorien.end(), p.kategorie) != r.kategorien.end();
            // Flags are compared by their text, since the rule table and the position table hold
            // separate pointers.
            for (const wchar_t* f : r.flags) trifft = trifft || std::wcscmp(f, p.flag) == 0;
            if (trifft && Gesetzt(zulVw, p.feld)) return true;
        }
    }
    return false;
}

bool IstSprossenZugelassen(const T_Velmar_ProfilZulVw& zulVw) {
    return IsSprossentyp1ZulProfile(zulVw) || IsSprossentyp2ZulProfile(zulVw) || IsSprossentyp3ZulProfile(zulVw) ||
           IsSprossentyp4ZulProfile(zulVw) || IsSprossentyp5ZulProfile(zulVw) || IsSprossentyp6ZulProfile(zulVw);
}

bool IstFluegelZugelassen(const T_Velmar_ProfilZulVw& zulVw) {
    return IsFluegelSystemZulProfile(zulVw) || IsFIBZulProfile(zulVw) || IsVerbundFluegelSystemZulProfile(zulVw);
}

// The values follow the field order of Variante, so reordering that struct silently changes both
// variants. Platzieren reads serieAktiv and fluegelEinzelnFragen.
const Variante kAnlegen{false, true, true, true};
const Variante kSpeichernUnter{true, false, false, false};

int AktivWert(bool konstruktionssicherheit) { return konstruktionssicherheit ? 0 : 1; }

// The usage codes have gaps (3 and 11 to 13 have no flag), so a field is looked up here and not
// computed from the code.
const std::vector<AktivFeld>& AktivFelder() {
    using F = T_Velmar_SerZulProf;
    static const std::vector<AktivFeld> felder = {
        {1, F::F_AktivVw1}, {2, F::F_AktivVw2},   {4, F::F_AktivVw4},   {5, F::F_AktivVw5},
        {6, F::F_AktivVw6}, {7, F::F_AktivVw7},   {8, F::F_AktivVw8},   {9, F::F_AktivVw9},
        {10, F::F_AktivVw10}, {14, F::F_AktivVw14}, {15, F::F_AktivVw15},
    };
    return felder;
}

// Code 10 gives F_AktivVw10, code 3 gives -1. The result must be tested before it is used as a
// field.
int AktivFeldDerVerwendung(int verwendung) {
    for (const AktivFeld& f : AktivFelder())
        if (f.verwendung == verwendung) return f.feld;
    return -1;
}

// Changes the record in memory; the caller still has to store it. The value is built explicitly as
// int32_t so that no conversion picks another alternative of the variant.
void SetzeAktivAlle(T_Velmar_SerZulProf& zeile, int aktiv) {
    for (const AktivFeld& f : AktivFelder()) zeile.Set(f.feld, T_Value(std::in_place_type<int32_t>, aktiv));
}

T_VelmarBO_SerienAllgListe Serien(IWorkSpace& ws, const T_ID& gruppe, T_Error& err) {
    return T_VelmarBO_SerienAllg::Select(ws, {{"Profilgruppe", gruppe}}, {{"Kurzbezeichnung"}}, err);
}

// Errors of the read stay in a local object and do not reach the caller. When the answer is false,
// out keeps what it held.
bool SerienZeile(IWorkSpace& ws, const T_ID& serie, const T_ID& profil, T_Velmar_SerZulProf& out) {
    T_Error err;
    auto rows = T_VelmarBO_SerZulProf::Select(ws, {{"Serie", serie}, {"Profil", profil}}, {}, err);
    if (rows.empty()) return false;
    out = rows.front()->GetRecord();
    return true;
}

T_VelmarBOList<T_VelmarBO_SerBld> GetListeAllerSerienBlendrahmenSysteme(IWorkSpace& ws, const T_ID& serie, T_Error& err) {
    return T_VelmarBO_SerBld::Select(ws, {{"Serie", serie}}, {}, err);
}

namespace {
// Write access is tested before anything begins, so a refusal leaves nothing to undo. The return
// value of work alone chooses between rollback and commit: a step that merely fills err and
// returns true would be committed, which is why the callbacks turn errors into false.
bool InTransaktion(IWorkSpace& ws, T_Error& err, const std::function<bool()>& work) {
    if (!ALU_CheckWriteAccess(err)) return false;
    T_LockList locks;
    if (!ws.Begin(locks, err)) return false;
    if (!work()) {
        ws.Rollback();
        return false;
    }
    return ws.Commit(err);
}

// The profile's rows, by series (the first of a series, as SerienZeile finds it): one read for
// all the series instead of one each.
std::map<T_ID, T_Velmar_SerZulProf> ZeilenDesProfils(IWorkSpace& ws, const T_ID& profil, T_Error& err) {
    std::map<T_ID, T_Velmar_SerZulProf> zeilen;
    // emplace leaves an existing key alone, so with two rows for one series the first one read
    // stays in the map and is the one rewritten later. Callers test err before using the map,
    // because after a failed read a series could look as if it had no row and would get a second
    // one.
    for (const auto& row : T_VelmarBO_SerZulProf::Select(ws, {{"Profil", profil}}, {}, err))
        zeilen.emplace(row->GetRecord().GetSerie(), row->GetRecord());
    return zeilen;
}

// One row per series and profile: an existing one is rewritten.
bool InsertSerieZulProfile(IWorkSpace& ws, const T_ID& serie, const T_ID& profil, int art, int aktiv,
                         const std::map<T_ID, T_Velmar_SerZulProf>& vorhandene, T_Error& err) {
    T_VelmarBO_SerZulProf bo;
    auto it = vorhandene.find(serie);
    bool vorhanden = it != vorhandene.end();
    // Starting from the stored record keeps its key, which the update needs, and the fields not
    // set below.
    if (vorhanden) bo.Rec() = it->second;
    bo.Rec().SetSerie(serie);
    bo.Rec().SetProfil(profil);
    bo.Rec().SetProfilArt(art);
    SetzeAktivAlle(bo.Rec(), aktiv);
    return vorhanden ? bo.Update(ws, err) : bo.Insert(ws, err);
}

// The profile in every outer-frame system of the series: one row per system, an existing one
// takes the active value.
bool InsertSerieBldZulProfile(IWorkSpace& ws, const T_ID& serie, const T_ID& profil, int aktiv, bool anlegen, T_Error& err) {
    for (const auto& sys : GetListeAllerSerienBlendrahmenSysteme(ws, serie, err)) {
        auto rows = T_VelmarBO_SerBldZulProf::Select(ws, {{"SerBld", sys->GetKid()}, {"Profil", profil}}, {}, err);
        // Must come before the test for an empty result: a failed read would otherwise pass for a
        // missing row and lead to an insert.
        if (err.HasErrors()) return false;
        // A system without a row is passed over, and the loop goes on with the next one.
        if (rows.empty() && !anlegen) continue;
        T_VelmarBO_SerBldZulProf bo;
        if (!rows.empty()) bo.Rec() = rows.front()->Rec();
        bo.Rec().SetSerBld(sys->GetKid());
        bo.Rec().SetProfil(profil);
        bo.Rec().SetAktiv(aktiv);
        if (!(rows.empty() ? bo.Insert(ws, err) : bo.Update(ws, err))) return false;
    }
    // Catches a failed read of the system list itself, which may leave the loop nothing to run
    // over.
    return !err.HasErrors();
}

// Only the rows the series' outer-frame systems have already.
bool UpdateSerieBldZulProfile(IWorkSpace& ws, const T_ID& serie, const T_ID& profil, int aktiv, T_Error& err) {
    return InsertSerieBldZulProfile(ws, serie, profil, aktiv, false, err);
}

// Works on a copy of the row read earlier; key, series, profile and kind go back as they were, and
// just the usage flags differ.
bool UpdateSerieZulProfileAktiv(IWorkSpace& ws, const T_Velmar_SerZulProf& zeile, int aktiv, T_Error& err) {
    T_VelmarBO_SerZulProf bo;
    bo.Rec() = zeile;
    SetzeAktivAlle(bo.Rec(), aktiv);
    return bo.Update(ws, err);
}

// False stands for no usage row, no permission or a failed read, so callers look at err before
// they trust the answer.
bool RahmenZugelassen(IWorkSpace& ws, const T_ID& profil, T_Error& err) {
    auto zul = T_VelmarBO_ProfilZulVw::Select(ws, {{"Profil", profil}}, {}, err);
    return !zul.empty() && IstZugelassen(zul.front()->GetRecord(), Zulassung::Blendrahmen);
}

// Hands the first usage row to the caller, who owns it. Null means there is no row or the read
// failed; err tells which.
std::unique_ptr<T_Velmar_ProfilZulVw> ZulVw(IWorkSpace& ws, const T_ID& profil, T_Error& err) {
    auto zul = T_RecordStore::SelectAs<T_Velmar_ProfilZulVw>(ws, {{"Profil", profil}}, {}, err);
    return zul.empty() ? nullptr : std::move(zul.front());
}
}  // namespace

// The kinds do not follow the order of Zulassung, where FIB stands before VerbundFluegel: a cast
// in place of this switch would swap 2 and 3. An unknown kind is denied.
bool IsFluegelSystemZulProfileAllg(int kennung, const T_Velmar_ProfilZulVw& zulVw) {
    switch (kennung) {
    case 1: return IsFluegelSystemZulProfile(zulVw);
    case 2: return IsVerbundFluegelSystemZulProfile(zulVw);
    case 3: return IsFIBZulProfile(zulVw);
    default: return false;
    }
}

// Types outside 1 to 6 are denied.
bool IsSprossenvariantenZulProfile(int sprossenTyp, const T_Velmar_ProfilZulVw& zulVw) {
    switch (sprossenTyp) {
    case 1: return IsSprossentyp1ZulProfile(zulVw);
    case 2: return IsSprossentyp2ZulProfile(zulVw);
    case 3: return IsSprossentyp3ZulProfile(zulVw);
    case 4: return IsSprossentyp4ZulProfile(zulVw);
    case 5: return IsSprossentyp5ZulProfile(zulVw);
    case 6: return IsSprossentyp6ZulProfile(zulVw);
    default: return false;
    }
}

std::vector<std::unique_ptr<T_Velmar_SerFlg>> GetListeAllerSerienFluegelSysteme(IWorkSpace& ws, const T_ID& serie, T_Error& err) {
    return T_RecordStore::SelectAs<T_Velmar_SerFlg>(ws, {{"Serie", serie}}, {{"Kurzbezeichnung"}}, err);
}

// A missing row without anlegen is a success with nothing written, so a loop over many systems
// goes on. An existing row is copied first, which keeps its key for the update, and then takes the
// new active value.
bool InsertSerieFlgZulProfile(IWorkSpace& ws, const T_ID& serFlg, const T_ID& profil, int aktiv, bool anlegen, T_Error& err) {
    auto rows = T_RecordStore::SelectAs<T_Velmar_SerFlgZulProf>(ws, {{"SerFlg", serFlg}, {"Profil", profil}}, {}, err);
    if (err.HasErrors()) return false;
    if (rows.empty() && !anlegen) return true;
    T_Velmar_SerFlgZulProf r;
    if (!rows.empty()) r = *rows.front();
    r.SetSerFlg(serFlg);
    r.SetProfil(profil);
    r.SetAktiv(aktiv);
    return rows.empty() ? T_RecordStore::Insert(ws, r, err) : T_RecordStore::Update(ws, r, err);
}

bool UpdateSerieFlgZulProfile(IWorkSpace& ws, const T_ID& serFlg, const T_ID& profil, int aktiv, T_Error& err) {
    return InsertSerieFlgZulProfile(ws, serFlg, profil, aktiv, false, err);
}

// A profile without a usage row or without any sash-type permission is a success with nothing
// written. einzelnFragen narrows the choice: a profile permitted for FIB alone then reaches
// systems of kind 3, while without it every sash-type system of the series is handled.
bool SchreibeFlgSystemZeilen(IWorkSpace& ws, const T_ID& serie, const T_ID& profil, int aktiv, bool anlegen, bool einzelnFragen,
                             T_Error& err) {
    auto zul = ZulVw(ws, profil, err);
    if (err.HasErrors()) return false;
    if (!zul || !IstFluegelZugelassen(*zul)) return true;
    for (const auto& sys : GetListeAllerSerienFluegelSysteme(ws, serie, err)) {
        if (einzelnFragen && !IsFluegelSystemZulProfileAllg(sys->GetArt(), *zul)) continue;
        if (!(anlegen ? InsertSerieFlgZulProfile(ws, sys->GetID(), profil, aktiv, true, err) : UpdateSerieFlgZulProfile(ws, sys->GetID(), profil, aktiv, err)))
            return false;
    }
    // The list is read in the loop head, so its failure shows up here.
    return !err.HasErrors();
}

bool Platzieren(IWorkSpace& ws, const T_ID& gruppe, const T_ID& profil, int art, const Variante& variante,
                bool konstruktionssicherheit, T_Error& err, const Zusatzschritt& zusatz) {
    // Refused before the transaction begins, so zusatz does not run either.
    if (profil.IsNull()) {
        err.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    // Coupling systems have no permitted-profile rows yet; muntin variants come in through the
    // caller's step, in the same transaction.
    return InTransaktion(ws, err, [&] {
        if (zusatz && !zusatz(ws, err)) return false;
        auto serien = Serien(ws, gruppe, err);
        if (err.HasErrors()) return false;
        // Read after zusatz, so rows that step may have written are seen, and once for all series.
        const auto vorhandene = ZeilenDesProfils(ws, profil, err);
        if (err.HasErrors()) return false;
        const bool rahmen = RahmenZugelassen(ws, profil, err);
        if (err.HasErrors()) return false;
        for (const auto& serie : serien) {
            // Just the series row depends on serieAktiv. Without construction safety, kAnlegen
            // writes 0 to the series row but 1 to the frame and sash rows, and kSpeichernUnter
            // writes 1 to all of them. Under construction safety all get 0.
            int aktiv = variante.serieAktiv ? AktivWert(konstruktionssicherheit) : 0;
            if (!InsertSerieZulProfile(ws, serie->GetKid(), profil, art, aktiv, vorhandene, err)) return false;
            if (rahmen && !InsertSerieBldZulProfile(ws, serie->GetKid(), profil, AktivWert(konstruktionssicherheit), true, err)) return false;
            if (!SchreibeFlgSystemZeilen(ws, serie->GetKid(), profil, AktivWert(konstruktionssicherheit), true, variante.fluegelEinzelnFragen, err))
                return false;
        }
        return true;
    });
}

// The system rows are handled first and the series rows after them, in one transaction: a failure
// in either part takes back both. Without mitSystemen the first part is skipped.
bool AktivInSerien(IWorkSpace& ws, const T_ID& profil, const std::map<T_ID, int>& aktivJeSerie, T_Error& err, bool mitSystemen) {
    return InTransaktion(ws, err, [&] {
        // The outer-frame systems of a series follow it when asked; only rows they have change.
        // Only a ticked series activates its systems; an unticked one leaves them as they are.
        if (mitSystemen) {
            const bool rahmen = RahmenZugelassen(ws, profil, err);
            if (err.HasErrors()) return false;
            for (const auto& [serie, aktiv] : aktivJeSerie) {
                if (aktiv != 1) continue;
                if (rahmen && !UpdateSerieBldZulProfile(ws, serie, profil, 1, err)) return false;
                // The two false arguments mean that no row is created and that systems are not
                // asked by their kind, so any sash-type system listing the profile is activated
                // once it has a sash-type permission.
                if (!SchreibeFlgSystemZeilen(ws, serie, profil, 1, false, false, err)) return false;
            }
        }
        const auto vorhandene = ZeilenDesProfils(ws, profil, err);
        if (err.HasErrors()) return false;
        for (const auto& [serie, aktiv] : aktivJeSerie) {
            // A series that does not list the profile is not made to list it here.
            auto it = vorhandene.find(serie);
            if (it == vorhandene.end()) continue;
            if (!UpdateSerieZulProfileAktiv(ws, it->second, aktiv, err)) return false;
        }
        return true;
    });
}

std::vector<std::unique_ptr<T_Velmar_SysSprossenVarAllg>> GetListeAllerSprossen(IWorkSpace& ws, const T_ID& gruppe, T_Error& err) {
    return T_RecordStore::SelectAs<T_Velmar_SysSprossenVarAllg>(ws, {{"Profilgruppe", gruppe}}, {{"Nummer"}}, err);
}

// Updates all rows found for a variant and profile, not just the first. An empty map, or variants
// without a row, still end in a commit and true.
bool UpdateSprossenVarZulProfileAktiv(IWorkSpace& ws, const T_ID& profil, const std::map<T_ID, int>& aktivJeVariante, T_Error& err) {
    return InTransaktion(ws, err, [&] {
        for (const auto& [variante, aktiv] : aktivJeVariante) {
            auto rows = T_RecordStore::SelectAs<T_Velmar_SprossenVarZulProf>(ws, {{"Sprossenvariante", variante}, {"Profil", profil}}, {}, err);
            if (err.HasErrors()) return false;
            for (auto& r : rows) {
                // Anything other than 1 is stored as 0.
                r->SetAktiv(aktiv == 1 ? 1 : 0);
                if (!T_RecordStore::Update(ws, *r, err)) return false;
            }
        }
        return true;
    });
}

}  // namespace ALU_Platzierung

namespace ALU_Platzierung {
T_VelmarBOList<T_VelmarBO_SystemeAllg> GetListeAllerKopplungsSysteme(IWorkSpace& ws, const T_ID& gruppe, T_Error& err) {
    // Kind 3: window coupling systems among the group's general systems.
    return T_VelmarBO_SystemeAllg::Select(ws, {{"Profilgruppe", gruppe}, {"Art", T_Value(std::in_place_type<int32_t>, 3)}}, {{"Kurzbezeichnung"}}, err);
}

// Unlike the series and sash rows, an existing coupling row is left untouched, active value
// included: a row stored with 0 stays 0 even when aktiv is 1. Opens no transaction of its own.
bool InsertKopplungZulProfile(IWorkSpace& ws, const T_ID& system, const T_ID& profil, int art, int aktiv, T_Error& err) {
    int64_t n = 0;
    if (!T_RecordStore::CountAs<T_Velmar_SysKoppZulProf>(ws, {{"System", system}, {"Profil", profil}}, n, err)) return false;
    if (n > 0) return true;
    T_Velmar_SysKoppZulProf r;
    r.SetSystem(system);
    r.SetProfil(profil);
    r.SetArt(art);
    r.SetAktiv(aktiv == 1 ? 1 : 0);
    return T_RecordStore::Insert(ws, r, err);
}

// Group and kind come from the stored profile, so it must be saved before this call.
bool SchreibeKopplungZeilen(IWorkSpace& ws, const T_ID& profil, int aktiv, T_Error& err) {
    auto p = T_RecordStore::LoadAs<T_Velmar_ProfileAllg>(ws, profil, err);
    // A profile that is not found is no failure; a failed read is.
    if (!p) return !err.HasErrors();
    auto vw = T_RecordStore::SelectAs<T_Velmar_ProfilZulVw>(ws, {{"Profil", profil}}, {}, err);
    if (err.HasErrors()) return false;
    if (vw.empty() || !IsKopplungsSystemZulProfile(*vw.front())) return true;
    for (const auto& s : GetListeAllerKopplungsSysteme(ws, p->GetProfilgruppe(), err))
        if (!InsertKopplungZulProfile(ws, s->GetKid(), profil, p->GetProfilArt(), aktiv, err)) return false;
    return !err.HasErrors();
}

// Write access is tested here, ahead of the transaction. The callback receives its own workspace
// and error object and has to use these, so that its reads and writes belong to the transaction
// and its errors are seen there.
bool UpdateKopplungZulProfileAktiv(IWorkSpace& ws, const T_ID& profil, const std::map<T_ID, int>& aktivJeSystem, T_Error& err) {
    if (!ALU_CheckWriteAccess(err)) return false;
    return ALU_InTransaction(ws, err, [&](IWorkSpace& w, T_Error& e) {
        for (const auto& [system, aktiv] : aktivJeSystem) {
            auto rows = T_RecordStore::SelectAs<T_Velmar_SysKoppZulProf>(w, {{"System", system}, {"Profil", profil}}, {}, e);
            if (e.HasErrors()) return false;
            for (auto& r : rows) {
                r->SetAktiv(aktiv == 1 ? 1 : 0);
                if (!T_RecordStore::Update(w, *r, e)) return false;
            }
        }
        return true;
    });
}
}  // namespace ALU_Platzierung
