/*
 * Writes the seal texts of the group AT-FENSTER and then, for each of its systems of kind 1, the
 * frame, sash and glass seal rows. The seal rows name their seals by short text and not by key, so
 * they depend on the same spelling as the texts inserted first. Finally the first of these systems
 * is permitted for the sash-frame system FL-65, if both exist.
 */
#include "host/HostApp.h"
#include "platform/data/Records.h"

// The seal systems of the demo catalogue's window group: the group's seal corner connections
// and seal-position texts, the frame, sash and glass seals of its two seal systems, and the
// first one permitted in the series' sash-frame system; in the caller's transaction.
bool CreateDemoDichtungssysteme(IWorkSpace& ws, T_Error& err) {
    auto groups = T_VelmarBO_Profilgruppen::Select(ws, {{"Kurzbezeichnung", T_LStringW(L"AT-FENSTER")}}, {}, err);
    if (err.HasErrors() || groups.empty()) return !err.HasErrors();
    const T_ID gruppe = groups.front()->GetKid();
    // These short names come back as plain text further down: AD-5 and MD-20 as corner
    // connections, GD-10 and GD-12 in the glass row. Renaming one here means renaming it there.
    for (auto [kurz, bez] : {std::pair{L"GD-10", L"Glasdichtung 10 mm, schwarz"}, std::pair{L"GD-12", L"Glasdichtung 12 mm, grau"},
                             std::pair{L"AD-5", L"Anschlagdichtung 5 mm"}, std::pair{L"MD-20", L"Mitteldichtung 20 mm"}}) {
        T_VelmarBO_TexteEckVbGlasleistenDichtungen t;
        t.Rec().SetProfilgruppe(gruppe);
        t.Rec().SetBezugkennung(kurz);
        t.Rec().SetBezeichnung(bez);
        if (!t.Insert(ws, err)) return false;
    }
    const struct {
        const wchar_t* art;
        int pos;
        const wchar_t* text;
        int zuordnung;
    } texte[] = {{L"R", 0, L"Anschlag außen", 2}, {L"R", 1, L"Mitteldichtung", 0}, {L"R", 2, L"Anschlag innen", 1},
                 {L"F", 0, L"Flügel außen", 2},   {L"F", 1, L"Flügel innen", 1}};
    for (const auto& t : texte) {
        T_VelmarBO_TexteDichtRahmenFlg r;
        r.Rec().SetProfilgruppe(gruppe);
        r.Rec().SetArt(t.art);
        r.Rec().SetPosition(t.pos);
        r.Rec().SetText(t.text);
        r.Rec().SetZuordnung(t.zuordnung);
        if (!r.Insert(ws, err)) return false;
    }
    // The sort by short name matters, since the permission at the end takes the front of this
    // list.
    auto systeme = T_VelmarBO_SystemeAllg::Select(ws, {{"Profilgruppe", gruppe}, {"Art", 1}}, {{"Kurzbezeichnung"}}, err);
    for (const auto& s : systeme) {
        const bool hoch = s->Rec().GetKurzbezeichnung() == L"DS-MUSTER-HI";
        // Each system gets a full set of 20 rows, positions 0 to 9 for both kinds, even where a
        // position has no corner connection.
        for (int kind : {1, 2})
            for (int pos = 0; pos < 10; ++pos) {
                T_VelmarBO_SysDichtRahmen d;
                d.Rec().SetSystem(s->GetKid());
                d.Rec().SetArt(kind);
                d.Rec().SetPosition(pos);
                d.Rec().SetAktiv(1);
                if (pos == 0) d.Rec().SetEckverbindung(L"AD-5");
                // Position 1 has a corner connection set for kind 1 only; there DS-MUSTER-HI gets
                // MD-20.
                if (pos == 1 && kind == 1) d.Rec().SetEckverbindung(hoch ? L"MD-20" : L"");
                d.Rec().SetLieferform(pos == 0 ? 1 : 0);
                if (!d.Insert(ws, err)) return false;
            }
        T_VelmarBO_SysDichtGlas g;
        g.Rec().SetSystem(s->GetKid());
        g.Rec().SetBldVglAus(L"GD-10");
        g.Rec().SetBldVglInn(hoch ? L"GD-12" : L"GD-10");
        g.Rec().SetFlgVglAus(L"GD-10");
        g.Rec().SetFlgVglInn(L"GD-12");
        g.Rec().SetFlgVglInnLf(1);
        if (!g.Insert(ws, err)) return false;
    }
    auto flg = T_VelmarBO_SerFlg::Select(ws, {{"Kurzbezeichnung", T_LStringW(L"FL-65")}}, {}, err);
    // Having no sash-frame system or no seal system is not an error; the permission is then left
    // out.
    if (!flg.empty() && !systeme.empty()) {
        T_VelmarBO_SerFlgZulSysteme z;
        z.Rec().SetSerFlg(flg.front()->GetKid());
        z.Rec().SetSystem(systeme.front()->GetKid());
        z.Rec().SetAktiv(1);
        if (!z.Insert(ws, err)) return false;
    }
    return !err.HasErrors();
}
