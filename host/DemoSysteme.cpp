/*
 * Writes the general systems first, then one sash-frame system and finally two outer-frame systems
 * that refer to both. The coupling system's key and the keys of the sash variants are carried
 * forward in local variables for the permission rows of the outer frames. Within each system the
 * order is system, variant, edge and then the rows attached to an edge, because each insert
 * supplies the key the next one stores. The first failed insert returns false and leaves the rows
 * before it to the caller's transaction.
 */
#include "host/HostApp.h"
#include "platform/data/Records.h"

// The systems of the demo catalogue: seal and coupling systems of the window group, a sash-frame
// system (positions and inserts) and two outer-frame systems of the series "AT 65" with variants (edges, mullion and
// transom, doublings), permissions and an additional profile; in the caller's transaction.
bool CreateDemoSysteme(IWorkSpace& ws, const std::map<std::wstring, T_ID>& profile, T_Error& err) {
    // An unknown name gives a null key. The rows below are not skipped in that case but are
    // written with the null profile.
    auto profil = [&](const wchar_t* kurz) {
        auto it = profile.find(kurz);
        return it == profile.end() ? T_ID() : it->second;
    };
    auto groups = T_VelmarBO_Profilgruppen::Select(ws, {{"Kurzbezeichnung", T_LStringW(L"AT-FENSTER")}}, {}, err);
    auto series = T_VelmarBO_SerienAllg::Select(ws, {{"Kurzbezeichnung", T_LStringW(L"AT 65")}}, {}, err);
    // A missing window group or series counts as success with nothing written; only a failed
    // lookup returns false.
    if (err.HasErrors() || groups.empty() || series.empty()) return !err.HasErrors();
    const T_ID gruppe = groups.front()->GetKid(), serie = series.front()->GetKid();
    auto insert = [&](T_VelmarBOBase& bo) { return bo.InsertBase(ws, err); };

    // General systems: 1 seal, 3 window coupling.
    T_ID kopplung;
    for (auto [art, kurz, name, lage] : {std::tuple{1, L"DS-MUSTER", L"Dichtungssystem Muster", 0},
                                         std::tuple{1, L"DS-MUSTER-HI", L"Dichtungssystem Muster hochdämmend", 0},
                                         std::tuple{3, L"KS-MUSTER", L"Fensterkopplung Muster", 1}}) {
        T_VelmarBO_SystemeAllg s;
        s.Rec().SetProfilgruppe(gruppe);
        s.Rec().SetArt(art);
        s.Rec().SetKurzbezeichnung(kurz);
        s.Rec().SetBezeichnung(name);
        s.Rec().SetAktiv(1);
        s.Rec().SetLage(lage);
        if (!insert(s)) return false;
        if (art == 3) kopplung = s.GetKid();
    }
    // A sash-frame system with two sash variants, each with its four sash positions (the sash
    // profile, an insulating web as insert of the top and bottom sash) and four frame-insert
    // positions (the outer-frame profile, a web as insert row at the bottom).
    T_VelmarBO_SerFlg flg;
    flg.Rec().SetSerie(serie);
    flg.Rec().SetArt(1);
    flg.Rec().SetKurzbezeichnung(L"FL-65");
    flg.Rec().SetBezeichnung(L"Flügelsystem 65");
    flg.Rec().SetAktiv(1);
    flg.Rec().SetStandardverwendung(0);
    flg.Rec().SetMinRahmenBreite(400);
    flg.Rec().SetMinRahmenHoehe(400);
    flg.Rec().SetMaxRahmenBreite(1600);
    flg.Rec().SetMaxRahmenHoehe(2400);
    flg.Rec().SetMaxFlaeche(3.2);
    flg.Rec().SetGehrungKleinsterWinkel(45);
    flg.Rec().SetUFWert(1.3);
    if (!insert(flg)) return false;
    // Collected in the order of the variants. The index is used later to decide which sash variant
    // an outer frame permits actively.
    std::vector<T_ID> flgVarianten;
    int reihe = 0;
    // The first variant bears the system's designation, as a save of the system keeps it.
    for (auto [kurz, name] : {std::pair{L"FL-DREH", L"Flügelsystem 65"}, std::pair{L"FL-KIPP", L"Drehkippflügel"}}) {
        T_VelmarBO_FluegelrahmenVariante v;
        v.Rec().SetSerFlg(flg.GetKid());
        v.Rec().SetReihenfolge(reihe++);
        v.Rec().SetKurzBez(kurz);
        v.Rec().SetBezeichnung(name);
        if (!insert(v)) return false;
        flgVarianten.push_back(v.GetKid());
        // Edges 1 and 2 are top and bottom, 3 and 4 the two sides. Each variant gets four sash
        // positions, two sash inserts, four frame inserts and one web row, eleven rows in all.
        for (int lage = 1; lage <= 4; ++lage) {
            T_VelmarBO_SerFlgLage l;
            l.Rec().SetSerFlg(flg.GetKid());
            l.Rec().SetVariante(v.GetKid());
            l.Rec().SetLage(lage);
            l.Rec().SetProfil(profil(L"AT65-200"));
            if (!insert(l)) return false;
            if (lage <= 2) {
                T_VelmarBO_FluegelEinleger e;
                e.Rec().SetSerFlg(flg.GetKid());
                e.Rec().SetVariante(v.GetKid());
                // Here the field takes the key of the position row just inserted, not the edge
                // number. The position and the frame insert use a field of the same name for the
                // number 1 to 4.
                e.Rec().SetLage(l.GetKid());
                e.Rec().SetProfil(profil(L"VK-STEG"));
                e.Rec().SetAktiv(1);
                if (!insert(e)) return false;
            }
            // The frame insert is independent of the sash position: it names its edge by number
            // and is written for all four.
            T_VelmarBO_SerFlgRahmenEinleger r;
            r.Rec().SetSerFlg(flg.GetKid());
            r.Rec().SetVariante(v.GetKid());
            r.Rec().SetLage(lage);
            r.Rec().SetProfil(profil(L"AT65-100"));
            if (!insert(r)) return false;
            if (lage == 2) {
                T_VelmarBO_SerFlgEinlegerZeile z;
                z.Rec().SetSerFlg(flg.GetKid());
                z.Rec().SetVariante(v.GetKid());
                // Ties the web to the bottom frame insert by its key, which is why that insert has
                // to come first.
                z.Rec().SetRahmenEinleger(r.GetKid());
                z.Rec().SetProfil(profil(L"VK-STEG"));
                z.Rec().SetAktiv(1);
                z.Rec().SetMontageposition(1);
                if (!insert(z)) return false;
            }
        }
    }

    // The two flags steer the rows of a variant: pfosten fills the mullion and transom positions
    // and also activates the second sash variant, while aufdopplung adds a doubling at the bottom
    // edge.
    struct Variante { const wchar_t* kurz; const wchar_t* name; bool pfosten; bool aufdopplung; };
    struct System { const wchar_t* kurz; const wchar_t* name; double uf; std::vector<Variante> varianten; };
    const std::vector<System> systeme = {
        {L"BR-65", L"Blendrahmen 65 Standard", 1.4,
         {{L"BR-65-STD", L"Blendrahmen 65 Standard", true, true}, {L"BR-65-OHNE", L"Blendrahmen 65 ohne Pfosten", false, false}}},
        {L"BR-65-RENO", L"Renovierungsrahmen 65", 1.5, {{L"BR-RENO", L"Renovierungsrahmen 65", false, true}}},
    };
    for (const System& sys : systeme) {
        T_VelmarBO_SerBld s;
        s.Rec().SetSerie(serie);
        s.Rec().SetKurzbezeichnung(sys.kurz);
        s.Rec().SetBezeichnung(sys.name);
        s.Rec().SetAktiv(1);
        s.Rec().SetMinRahmenBreite(350);
        s.Rec().SetMinRahmenHoehe(350);
        s.Rec().SetLaufspuren(1);
        s.Rec().SetGehrungKleinsterWinkel(45);
        s.Rec().SetUFWert(sys.uf);
        if (!insert(s)) return false;
        const T_ID id = s.GetKid();
        int nr = 0;
        // Declared for each system, so that the additional profile at the end refers to a variant
        // of the same system.
        T_ID ersteVariante;
        for (const Variante& va : sys.varianten) {
            T_VelmarBO_SerBldVariante v;
            v.Rec().SetSerBld(id);
            v.Rec().SetReihenfolge(nr++);
            v.Rec().SetKurzBez(va.kurz);
            v.Rec().SetBezeichnung(va.name);
            if (!insert(v)) return false;
            // Only the first pass finds the key null, so later variants do not replace it.
            if (ersteVariante.IsNull()) ersteVariante = v.GetKid();
            for (int code = 1; code <= 4; ++code) {
                T_VelmarBO_SerBldLage l;
                l.Rec().SetSerBld(id);
                l.Rec().SetVariante(v.GetKid());
                l.Rec().SetLage(code);
                l.Rec().SetProfil(profil(L"AT65-100"));
                l.Rec().SetVerbindungLU(L"EV-45");
                l.Rec().SetVerbindungRO(L"EV-45");
                // Marks top and bottom as horizontal, so the codes 1, 2, 3 and 4 give 1, 1, 0 and
                // 0.
                l.Rec().SetWaagrecht(code <= 2 ? 1 : 0);
                if (!insert(l)) return false;
                // Only the bottom edge is doubled, and only where the variant asks for it:
                // BR-65-STD and BR-RENO get one row each, BR-65-OHNE none.
                if (va.aufdopplung && code == 2) {
                    T_VelmarBO_RahmenAufdopplung d;
                    d.Rec().SetSerBld(id);
                    d.Rec().SetVariante(v.GetKid());
                    // As with the sash inserts, this is the key of the edge row and not its
                    // number.
                    d.Rec().SetLage(l.GetKid());
                    d.Rec().SetProfil(profil(L"ZP-ABDECK"));
                    d.Rec().SetAktiv(1);
                    d.Rec().SetMontageposition(1);
                    if (!insert(d)) return false;
                }
            }
            // Both positions are written for every variant. Where it has no mullion, the rows
            // carry system, variant and position but neither profile nor connections.
            for (int code = 1; code <= 2; ++code) {
                T_VelmarBO_PfostenRiegelLage p;
                p.Rec().SetSerBld(id);
                p.Rec().SetVariante(v.GetKid());
                p.Rec().SetLage(code);
                if (va.pfosten) {
                    p.Rec().SetProfil(profil(L"AT65-300"));
                    p.Rec().SetVerbindungPB_O_90(L"EV-90");
                    p.Rec().SetVerbindungPB_U_90(L"EV-90");
                    p.Rec().SetVerbindungPR_O_90(L"EV-T");
                    p.Rec().SetVerbindungPK_O_90(L"EV-KREUZ");
                }
                if (!insert(p)) return false;
            }
            // Every pair of outer-frame and sash variant gets a row, and a pair that is not
            // permitted is stored as inactive rather than left out.
            for (size_t i = 0; i < flgVarianten.size(); ++i) {
                T_VelmarBO_SerBldZulFlgsys z;
                z.Rec().SetSerBld(id);
                z.Rec().SetVariante(v.GetKid());
                z.Rec().SetSerFlg(flg.GetKid());
                z.Rec().SetFlgVariante(flgVarianten[i]);
                // The condition groups as first sash variant or mullion. BR-65-STD therefore gets
                // 1 and 1, while BR-65-OHNE and BR-RENO get 1 for FL-DREH and 0 for FL-KIPP.
                z.Rec().SetAktiv(i == 0 || va.pfosten ? 1 : 0);
                if (!insert(z)) return false;
            }
        }
        // From here on the permissions hold for the whole system: they carry no variant and are
        // written once, after the loop over the variants.
        for (const wchar_t* kurz : {L"AT65-100", L"AT65-300", L"ZP-ABDECK"}) {
            T_VelmarBO_SerBldZulProf z;
            z.Rec().SetSerBld(id);
            z.Rec().SetProfil(profil(kurz));
            z.Rec().SetAktiv(1);
            if (!insert(z)) return false;
        }
        T_VelmarBO_SerBldZulKopp k;
        k.Rec().SetSerBld(id);
        // Both outer-frame systems permit the same coupling system, the one created at the start.
        k.Rec().SetSystem(kopplung);
        k.Rec().SetAktiv(1);
        if (!insert(k)) return false;
        T_VelmarBO_SerBldZulRolladensysteme r;
        r.Rec().SetSerBld(id);
        // The roller shutter is identified by its maker's and system's names as text, not by the
        // key of a row.
        r.Rec().SetRollHersteller(L"ROLLO-MUSTER");
        r.Rec().SetRolladensystem(L"RS-40");
        r.Rec().SetBezeichnung(L"Aufsatzrollladen 40");
        r.Rec().SetAktiv(1);
        if (!insert(r)) return false;
        T_VelmarBO_SerBldZusProf zp;
        zp.Rec().SetSerBld(id);
        // The additional profile is bound to the first variant alone. Its formula is stored as
        // text and is not evaluated here.
        zp.Rec().SetVariante(ersteVariante);
        zp.Rec().SetProfil(profil(L"ZP-ABDECK"));
        zp.Rec().SetFormel(L"L");
        zp.Rec().SetAktiv(1);
        zp.Rec().SetMontageart(0);
        if (!insert(zp)) return false;
    }
    return true;
}
