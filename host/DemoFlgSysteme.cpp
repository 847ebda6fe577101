/*
 * Writes sash systems and the rows that depend on them, each parent before its children because a
 * child stores the parent's key. CreateDemoFlgSystem turns one description into a system, its two
 * variants and the rows of their four edges. CreateDemoFlgSystemDaten works on the systems of kind
 * 1 it finds in the workspace, so these must be there before it runs; otherwise it writes the
 * hardware catalogue alone. Profile names are resolved through DemoProfil in both. After a false
 * result the rows already written are left for the caller's transaction to discard.
 */
#include "host/DemoFlgSystem.h"
#include "host/HostApp.h"
#include "platform/data/DbKidSource.h"
#include "platform/data/Records.h"

namespace {
// A profile of the demo catalogue by its short name; null where there is none.
T_ID DemoProfil(const std::map<std::wstring, T_ID>& profile, const wchar_t* kurz) {
    // The map is const and is searched with find, so an unknown name adds nothing and gives a null
    // key that the callers can test.
    auto it = profile.find(kurz);
    return it == profile.end() ? T_ID() : it->second;
}
}  // namespace

// What the demo's sash systems permit and own besides their variants: the local hardware
// catalogue, permitted profiles, seal systems and glazing variants, hardware of two makers with
// a condition, an additional profile and a standard meeting stile; in the caller's transaction.
bool CreateDemoFlgSystemDaten(IWorkSpace& ws, const std::map<std::wstring, T_ID>& profile, T_Error& err) {
    auto profil = [&](const wchar_t* kurz) { return DemoProfil(profile, kurz); };
    // Takes the common base class, so this one helper inserts every row type used below.
    auto insert = [&](T_VelmarBOBase& bo) { return bo.InsertBase(ws, err); };
    const struct {
        const wchar_t* hersteller;
        const wchar_t* vorlage;
        const wchar_t* text;
    } katalog[] = {{L"BESCHLAG-NORD", L"DK-100", L"Dreh-Kipp verdeckt, bis 100 kg"},
                   {L"BESCHLAG-NORD", L"DK-130", L"Dreh-Kipp verdeckt, bis 130 kg"},
                   {L"BESCHLAG-NORD", L"K-60", L"Kippflügel, bis 60 kg"},
                   {L"BESCHLAG-SUED", L"PS-200", L"Parallel-Schiebe-Kipp, bis 200 kg"},
                   {L"BESCHLAG-SUED", L"D-90", L"Drehflügel, bis 90 kg"}};
    // The catalogue does not depend on any system and is written once, before the loop over the
    // systems.
    for (const auto& k : katalog) {
        T_VelmarBO_BeschlagKatalog bo;
        bo.Rec().SetHersteller(k.hersteller);
        bo.Rec().SetVorlage(k.vorlage);
        bo.Rec().SetBeschreibung(k.text);
        if (!insert(bo)) return false;
    }
    // A failed lookup is not tested here: the loop then has nothing to do, and the check of err at
    // the end turns the result to false.
    auto systeme = T_VelmarBO_SerFlg::Select(ws, {{"Art", T_Value(std::in_place_type<int32_t>, 1)}}, {}, err);
    for (const auto& s : systeme) {
        const T_ID flg = s->GetKid();
        auto serie = T_RecordStore::LoadAs<T_Velmar_SerienAllg>(ws, s->GetRecord().GetSerie(), err);
        // A system whose series cannot be loaded gets no rows at all; the loop goes on with the
        // next one.
        if (!serie) continue;
        // The system itself is only tied to a series. The group reached through that series
        // selects the seal systems and glazing variants below.
        const T_ID gruppe = serie->GetProfilgruppe();
        for (const wchar_t* kurz : {L"AT65-200", L"ZP-ABDECK"}) {
            // Without this test a name absent from the map would produce a permission row with a
            // null profile.
            if (profil(kurz).IsNull()) continue;
            T_VelmarBO_SerFlgZulProf z;
            z.Rec().SetSerFlg(flg);
            z.Rec().SetProfil(profil(kurz));
            z.Rec().SetAktiv(1);
            if (!insert(z)) return false;
        }
        for (const auto& d : T_VelmarBO_SystemeAllg::Select(ws, {{"Profilgruppe", gruppe}, {"Art", T_Value(std::in_place_type<int32_t>, 1)}}, {}, err)) {
            // A seal system is permitted once: the seal systems' demo permits its first one
            // already. Its key is still drawn, so every later row keeps the key it always had.
            if (!T_VelmarBO_SerFlgZulSysteme::Select(ws, {{"SerFlg", flg}, {"System", d->GetKid()}}, {}, err).empty()) {
                if (ALU_NewKid(err).IsNull()) return false;
                continue;
            }
            // A failed lookup may also give an empty list, so the error is checked before the
            // empty result is taken to mean that the seal system is not yet permitted.
            if (err.HasErrors()) return false;
            T_VelmarBO_SerFlgZulSysteme z;
            z.Rec().SetSerFlg(flg);
            z.Rec().SetSystem(d->GetKid());
            z.Rec().SetAktiv(1);
            if (!insert(z)) return false;
        }
        // Every glazing variant of the group is permitted, with no test for an existing row as
        // there is for the seal systems.
        for (const auto& v : T_VelmarBO_VglasVarAllg::Select(ws, {{"Profilgruppe", gruppe}}, {}, err)) {
            T_VelmarBO_SerFlgZulVglasvar z;
            z.Rec().SetSerFlg(flg);
            z.Rec().SetVglasvar(v->GetKid());
            z.Rec().SetAktiv(1);
            if (!insert(z)) return false;
        }
        // Hardware: the northern maker's two turn-tilt templates, the second only above 800 mm.
        const struct {
            const wchar_t* hersteller;
            std::vector<const wchar_t*> vorlagen;
        } beschlag[] = {{L"BESCHLAG-NORD", {L"DK-100", L"DK-130"}}, {L"BESCHLAG-SUED", {L"D-90"}}};
        // Three levels are written for each maker: the permission, an entry for each template, and
        // the conditions of that entry. Each level needs the key of the one above, hence the
        // insert before the next record is filled.
        for (const auto& b : beschlag) {
            T_VelmarBO_SerFlgZulBeschlag rec;
            rec.Rec().SetSerFlg(flg);
            rec.Rec().SetBeschlagshersteller(b.hersteller);
            if (!insert(rec)) return false;
            // Starts again for each maker, so the order of the entries counts from 0 within one
            // permission.
            int pos = 0;
            for (const wchar_t* vorlage : b.vorlagen) {
                T_VelmarBO_SerFlgBeschlagEntry e;
                e.Rec().SetSerFlg(flg);
                e.Rec().SetZulBeschlag(rec.GetKid());
                e.Rec().SetReihenfolge(pos);
                e.Rec().SetAktiv(1);
                if (!insert(e)) return false;
                T_VelmarBO_SerFlgBeschlagBedingung c;
                c.Rec().SetSerFlg(flg);
                c.Rec().SetEntry(e.GetKid());
                // The template is not a field of the entry; its name is the value of the entry's
                // first condition.
                c.Rec().SetWert(vorlage);
                c.Rec().SetMarker(1);
                if (!insert(c)) return false;
                // Compares the old position and then advances it. DK-100 is at 0 and gets no width
                // condition, DK-130 is at 1 and gets one, and D-90 is at 0 again. A third template
                // would get none either.
                if (pos++ == 1) {
                    T_VelmarBO_SerFlgBeschlagBedingung w;
                    w.Rec().SetSerFlg(flg);
                    w.Rec().SetEntry(e.GetKid());
                    // Places the width condition after the template condition of the same entry,
                    // whose order is not set.
                    w.Rec().SetReihenfolge(1);
                    w.Rec().SetVerknuepfung(1);
                    w.Rec().SetAttribut(L"FLUEGELBREITE");
                    w.Rec().SetOperation(L">");
                    w.Rec().SetWert(L"800");
                    if (!insert(w)) return false;
                }
            }
        }
        // A meeting stile on the sash profile, the standard variant.
        T_VelmarBO_SerFlgStulp st;
        st.Rec().SetSerFlg(flg);
        st.Rec().SetStulpVariante(1);
        st.Rec().SetBezeichnung(L"Stulp Standard");
        st.Rec().SetAktiv(1);
        st.Rec().SetStandard(1);
        st.Rec().SetMaxStulpfluegelBreite(900.0);
        st.Rec().SetBeschlagfalzmass(1);
        // All three profile fields take the same sash profile. Unlike the permitted profiles
        // above, this row is written even when the name is not in the map, with null keys.
        st.Rec().SetProfile_1(profil(L"AT65-200"));
        st.Rec().SetProfile_2(profil(L"AT65-200"));
        st.Rec().SetProfile_P(profil(L"AT65-200"));
        if (!insert(st)) return false;
        // An additional profile on the first variant.
        auto varianten = T_VelmarBO_FluegelrahmenVariante::Select(ws, {{"SerFlg", flg}}, {{"Reihenfolge"}}, err);
        // The variants are sorted by their order, so front is the first one. A system without
        // variants, or a catalogue without the profile, gets no additional profile.
        if (!varianten.empty() && profil(L"ZP-ABDECK").IsValid()) {
            T_VelmarBO_SerFlgZusProf zp;
            zp.Rec().SetSerFlg(flg);
            zp.Rec().SetTabNr(1);
            zp.Rec().SetVariante(varianten.front()->GetKid());
            zp.Rec().SetProfil(profil(L"ZP-ABDECK"));
            zp.Rec().SetFormel(L"B-20");
            zp.Rec().SetAktiv(1);
            zp.Rec().SetMontageart(-1);
            if (!insert(zp)) return false;
        }
    }
    // Catches errors of the lookups above that have no check of their own; failed inserts have
    // already returned.
    return !err.HasErrors();
}

bool CreateDemoFlgSystem(IWorkSpace& ws, const T_DemoFlgSystem& s, const std::map<std::wstring, T_ID>& profile, T_ID& system, T_Error& err) {
    auto series = T_VelmarBO_SerienAllg::Select(ws, {{"Kurzbezeichnung", T_LStringW(L"AT 65")}}, {}, err);
    // A missing series is no failure: the result is true, nothing is written and system is left as
    // the caller passed it. Only a failed lookup gives false.
    if (err.HasErrors() || series.empty()) return !err.HasErrors();
    T_VelmarBO_SerFlg sys;
    sys.Rec().SetSerie(series.front()->GetKid());
    sys.Rec().SetArt(s.art);
    sys.Rec().SetKurzbezeichnung(s.kurz);
    sys.Rec().SetBezeichnung(s.name);
    sys.Rec().SetAktiv(1);
    sys.Rec().SetMaxRahmenBreite(s.maxBreite);
    sys.Rec().SetMaxRahmenHoehe(s.maxHoehe);
    sys.Rec().SetMaxFlaeche(s.maxFlaeche);
    sys.Rec().SetGehrungKleinsterWinkel(45);
    sys.Rec().SetUFWert(s.ufWert);
    if (!sys.InsertBase(ws, err)) return false;
    int reihe = 0;
    for (const auto& [kurz, name] : s.varianten) {
        T_VelmarBO_FluegelrahmenVariante v;
        v.Rec().SetSerFlg(sys.GetKid());
        // The order is stored from 0, but reihe is already one higher for the rest of this pass: 1
        // in the first variant and 2 in the second. The tests for 2 below depend on that.
        v.Rec().SetReihenfolge(reihe++);
        v.Rec().SetKurzBez(kurz);
        v.Rec().SetBezeichnung(name);
        if (!v.InsertBase(ws, err)) return false;
        for (int lage = 1; lage <= 4; ++lage) {
            // Every row of an edge carries the system, the variant and the edge.
            auto kante = [&](auto& bo) {
                bo.Rec().SetSerFlg(sys.GetKid());
                bo.Rec().SetVariante(v.GetKid());
                bo.Rec().SetLage(lage);
            };
            // Without a position profile the edge has no sash position, only its frame insert. The
            // fixed glazing passes null here.
            if (s.lageProfil) {
                T_VelmarBO_SerFlgLage l;
                kante(l);
                l.Rec().SetProfil(DemoProfil(profile, s.lageProfil));
                l.Rec().SetProfilAussen(DemoProfil(profile, s.lageProfil));
                // The first variant gets 0.0 and only the second the edge value of the
                // description.
                l.Rec().SetRandwert(reihe == 2 ? s.randwert : 0.0);
                if (!l.InsertBase(ws, err)) return false;
            }
            // Written for every edge even when no insert profile is named, because the web row
            // below hangs on this row's key.
            T_VelmarBO_SerFlgRahmenEinleger r;
            kante(r);
            if (s.einlegerProfil) r.Rec().SetProfil(DemoProfil(profile, s.einlegerProfil));
            if (!r.InsertBase(ws, err)) return false;
            // Lets the web through at edge 2 of the first variant and at all four edges of the
            // second, which makes five web rows for a system. Anything added to the loop after
            // this line would be skipped for the other edges.
            if (!s.steg || (lage != 2 && reihe != 2)) continue;
            T_VelmarBO_SerFlgEinlegerZeile z;
            z.Rec().SetSerFlg(sys.GetKid());
            z.Rec().SetVariante(v.GetKid());
            // The web row carries no edge of its own; it belongs to one through the frame insert.
            z.Rec().SetRahmenEinleger(r.GetKid());
            z.Rec().SetProfil(DemoProfil(profile, s.steg));
            z.Rec().SetAktiv(1);
            if (!z.InsertBase(ws, err)) return false;
        }
    }
    // Set only after the last row is written, so a false result leaves the caller's value
    // unchanged.
    system = sys.GetKid();
    return true;
}
