/*
 * Writes one preset row for each of five areas, namely connections, finishes, arches,
 * miscellaneous values and statics, and then the wind loads and support distances belonging to the
 * statics row. The connection and finish presets take their values from tables already in the
 * workspace, so those have to be filled beforehand. An empty table merely leaves its fields unset,
 * whereas a failed lookup or insert ends the function with false.
 */
#include "host/HostApp.h"
#include "platform/data/Records.h"

// The presets of the demo catalogue, so that every tab of the presets editor shows values: the
// window group's corner connections, the first seal and special-parts finish tables, the first
// inner-muntin colour, and statics with three wind-load rows and a support-distance grid; in the
// caller's transaction.
bool CreateDemoPresets(IWorkSpace& ws, T_Error& err) {
    T_VelmarBO_VorbelegAnschl anschl;
    // A reference into the business object: the setters below fill the very record that
    // anschl.Insert writes.
    auto& a = anschl.Rec();
    // Sorted by identification, so which codes count as first and second does not depend on the
    // order in which the rows were stored.
    auto codes = T_VelmarBO_TexteEckVbHauptprofil::Select(ws, {}, {{"BEZUGKENNUNG"}}, err);
    if (err.HasErrors()) return false;
    if (!codes.empty()) {
        const T_LStringW erste = codes.front()->GetRecord().GetBezugkennung();
        // With a single code in the table the sash corners fall back to the one the frame corners
        // use.
        const T_LStringW zweite = codes.size() > 1 ? codes[1]->GetRecord().GetBezugkennung() : erste;
        a.SetRahmeneckeLU(erste);
        a.SetRahmeneckeRO(erste);
        a.SetFluegeleckeLU(zweite);
        a.SetFluegeleckeRO(zweite);
        a.SetKaempferLU90(erste);
        a.SetKaempferRO90(erste);
    }
    auto glas = T_VelmarBO_TexteEckVbGlasleistenDichtungen::Select(ws, {}, {{"BEZUGKENNUNG"}}, err);
    if (err.HasErrors()) return false;
    if (!glas.empty()) a.SetGlasleiste90(glas.front()->GetRecord().GetBezugkennung());
    if (!anschl.Insert(ws, err)) return false;

    T_VelmarBO_VorbelegAusf ausf;
    // Table kind 3 supplies the seal preset and kind 5 the special-parts preset, in each case the
    // table with the lowest finish number.
    for (int art : {3, 5}) {
        auto tabellen = T_VelmarBO_AusfuehrungTab::Select(ws, {{"Tabellenart", int32_t(art)}}, {{"AUSFNR"}}, err);
        if (err.HasErrors()) return false;
        if (tabellen.empty()) continue;
        if (art == 3) ausf.Rec().SetAusfDichtung(tabellen.front()->GetKid());
        else ausf.Rec().SetAusfSonderteil(tabellen.front()->GetKid());
    }
    auto farben = T_VelmarBO_FarbeInnenSprosse::Select(ws, {}, {{"NUMMER"}}, err);
    if (err.HasErrors()) return false;
    if (!farben.empty()) {
        const auto& f = farben.front()->GetRecord();
        // The preset holds the colour number as text, so it is converted here; the short name
        // beside it comes from the same record and must stay in step.
        ausf.Rec().SetSprosseTyp5(T_LStringW::Number(static_cast<long long>(f.GetNummer())));
        ausf.Rec().SetSprosseTyp5Bez(f.GetKurzbez());
    }
    ausf.Rec().SetRolladenleiste(L"0001");
    ausf.Rec().SetRolladenleisteBez(L"Rollladenleiste Standard");
    if (!ausf.Insert(ws, err)) return false;

    T_VelmarBO_VorbelegBogen bogen;
    bogen.Rec().SetRundBogenALSU(1);
    bogen.Rec().SetZulToleranzWinkel(0.5);
    bogen.Rec().SetZugbiegeteilGeBogen(600);
    bogen.Rec().SetZugbiegeteilGerade(200);
    if (!bogen.Insert(ws, err)) return false;

    T_VelmarBO_VorbelegSonst sonst;
    sonst.Rec().SetGrenzWinkel(15);
    sonst.Rec().SetKlinkschnittZuschnitt(1);
    sonst.Rec().SetMinRestbreite(8);
    sonst.Rec().SetZuschlagFixLaenge(3);
    sonst.Rec().SetFlgEinstKorrEbene(1);
    sonst.Rec().SetBeschlagFalzBerechnung(true);
    if (!sonst.Insert(ws, err)) return false;

    T_VelmarBO_VorbelegStatik statik;
    statik.Rec().SetAktiv(1);
    statik.Rec().SetFaktorPfosten(1.0);
    statik.Rec().SetFaktorStulp(1.2);
    statik.Rec().SetAuflageAbstand(50);
    statik.Rec().SetZulDurchbiegungLaenge(300);
    statik.Rec().SetZulDurchbiegungMaximal(15);
    // Inserted before the two loops, because every wind load and support distance stores the key
    // of this row.
    if (!statik.Insert(ws, err)) return false;
    int pos = 0;
    // Each tuple gives identification, class, deflection and design load: the first row is B2 with
    // class 2, 8 and 600. Positions run from 0 to 2 in the order listed.
    for (auto [kennung, klasse, durchbiegung, last] :
         {std::tuple{L"B2", 2, 8, 600}, std::tuple{L"B4", 4, 10, 1200}, std::tuple{L"C3", 8, 12, 1600}}) {
        T_VelmarBO_VorbelegWindlast w;
        w.Rec().SetStatik(statik.GetKid());
        w.Rec().SetPosition(pos++);
        w.Rec().SetKennung(kennung);
        w.Rec().SetWindlastklasse(klasse);
        w.Rec().SetRahmendurchbiegung(durchbiegung);
        w.Rec().SetBemessungswindlast(last);
        w.Rec().SetKennungAusKlasse(true);
        if (!w.Insert(ws, err)) return false;
    }
    // Five rows from 500 to 2500 in steps of 500. They have no position field set, so only the
    // distance itself tells them apart.
    for (int weite : {500, 1000, 1500, 2000, 2500}) {
        T_VelmarBO_VorbelegStuetzweite s;
        s.Rec().SetStatik(statik.GetKid());
        s.Rec().SetStuetzweite(weite);
        if (!s.Insert(ws, err)) return false;
    }
    return true;
}
