/*
 * Inserts a connector article, a connector code with two terms and a connector set under the
 * profile group AT-FENSTER, taking two existing profiles from the map the caller passes in.
 * Records go in parent first, because each child stores the key that its parent's GetKid returns.
 * The key of the new article is used twice more, in the second term and in the set. The first
 * failing insert ends the work with false and leaves the rows written so far to the caller's
 * transaction.
 */
#include "host/HostApp.h"
#include "platform/data/Records.h"

// The connectors of the demo catalogue, for the window group: a further connector article, a
// connector code with two conditions over the demo condition attributes and a connector set; in
// the caller's transaction.
bool CreateDemoConnectors(IWorkSpace& ws, const std::map<std::wstring, T_ID>& profile, T_Error& err) {
    auto groups = T_VelmarBO_Profilgruppen::Select(ws, {{"Kurzbezeichnung", T_LStringW(L"AT-FENSTER")}}, {}, err);
    // A missing group means there is nothing to do and counts as success; only a reported error
    // gives false.
    if (err.HasErrors() || groups.empty()) return !err.HasErrors();
    const T_ID gruppe = groups.front()->GetKid();
    auto id = [&](const wchar_t* kurz) {
        auto it = profile.find(kurz);
        return it == profile.end() ? T_ID() : it->second;
    };
    const T_ID eck = id(L"VB-ECK"), abdeck = id(L"ZP-ABDECK");
    // Both profiles are needed further down, so the check stands before the first insert: without
    // them the function returns true and has written nothing.
    if (!eck.IsValid() || !abdeck.IsValid()) return true;

    T_VelmarBO_ProfileAllg stoss;
    stoss.Rec().SetProfilgruppe(gruppe);
    stoss.Rec().SetKurzbezeichnung(L"VB-T-STOSS");
    stoss.Rec().SetBezeichnung(L"T-Stoßverbinder");
    stoss.Rec().SetProfilArt(7);
    stoss.Rec().SetAktiv(1);
    stoss.Rec().SetMengeneinheit(1);
    if (!stoss.Insert(ws, err)) return false;
    T_VelmarBO_ProfilVarianten basis;
    basis.Rec().SetProfil(stoss.GetKid());
    basis.Rec().SetKurzBez(L"VB-T-STOSS");
    basis.Rec().SetBezeichnung(L"T-Stoßverbinder");
    if (!basis.Insert(ws, err)) return false;

    T_VelmarBO_Verbinderkennzeichen code;
    code.Rec().SetProfilgruppe(gruppe);
    code.Rec().SetKurzBez(L"VK-ECK");
    code.Rec().SetBezeichnung(L"Eckverbindung gepresst");
    code.Rec().SetOnline(L"Eckverbinder je nach Oberfläche");
    code.Rec().SetAktiv(1);
    code.Rec().SetGehrungsverbindung(1);
    if (!code.Insert(ws, err)) return false;
    // One entry makes one term: its name, the value of its first attribute, and the formula,
    // position and profile of its additional profile.
    struct Bedingung { const wchar_t* name; const wchar_t* oberflaeche; const wchar_t* formel; int lage; T_ID profil; };
    const Bedingung bedingungen[] = {{L"Innen weiß", L"WD-FI", L"GS-10", 2, eck}, {L"Außen anthrazit", L"WD-FA", L"GS-12", 0, stoss.GetKid()}};
    int reihe = 0;
    for (const Bedingung& b : bedingungen) {
        T_VelmarBO_VerbinderTerm term;
        term.Rec().SetVerbinderkz(code.GetKid());
        term.Rec().SetReihenfolge(reihe++);
        term.Rec().SetBezeichnung(b.name);
        if (!term.Insert(ws, err)) return false;
        int i = 0;
        // Attribute 1 takes the entry's own surface value, attribute 2 takes WD-DI in both terms.
        // The term Innen weiß therefore gets WD-FI at order 0 and WD-DI at order 1.
        for (auto [nummer, wert] : {std::pair{1, b.oberflaeche}, std::pair{2, L"WD-DI"}}) {
            T_VelmarBO_VerbinderTermAttribut a;
            a.Rec().SetTerm(term.GetKid());
            a.Rec().SetReihenfolge(i++);
            a.Rec().SetAttributKey(L"PROFILE");
            a.Rec().SetAttributArt(nummer);
            a.Rec().SetOperator(0);
            a.Rec().SetSystemWert(wert);
            if (!a.Insert(ws, err)) return false;
        }
        T_VelmarBO_VerbinderZusatzprofil p;
        p.Rec().SetTerm(term.GetKid());
        p.Rec().SetProfil(b.profil);
        p.Rec().SetGesetzt(1);
        p.Rec().SetWinkelAb(0);
        p.Rec().SetWinkelBis(360);
        p.Rec().SetZuordnung(2);
        p.Rec().SetAktiv(1);
        p.Rec().SetLage(b.lage);
        p.Rec().SetFormel(b.formel);
        if (!p.Insert(ws, err)) return false;
    }

    auto rabatt = T_VelmarBO_Rabattgruppen::Select(ws, {{"Profilgruppe", gruppe}, {"KurzBez", T_LStringW(L"RG-STD")}}, {}, err);
    if (err.HasErrors()) return false;
    T_VelmarBO_VerbinderSet set;
    set.Rec().SetProfilgruppe(gruppe);
    set.Rec().SetKurzBez(L"VS-ECK");
    set.Rec().SetBezeichnung(L"Eckverbinderset Blendrahmen");
    set.Rec().SetPreis(18.4);
    set.Rec().SetBestellnummer(L"100-2040");
    // The discount group is optional: without an RG-STD row in this group the set is still
    // inserted, with the field left unset.
    if (!rabatt.empty()) set.Rec().SetRabattgruppe(rabatt.front()->GetKid());
    if (!set.Insert(ws, err)) return false;
    int i = 0;
    // Gives three entries with orders 0, 1 and 2: four corner connectors, two of the article made
    // above and one cover profile.
    for (auto [art, p, anzahl] : {std::tuple{7, eck, 4}, {7, stoss.GetKid(), 2}, {5, abdeck, 1}}) {
        T_VelmarBO_VerbinderSetProfil e;
        e.Rec().SetVerbinderSet(set.GetKid());
        e.Rec().SetArt(art);
        e.Rec().SetReihenfolge(i++);
        e.Rec().SetProfil(p);
        e.Rec().SetAnzahl(anzahl);
        if (!e.Insert(ws, err)) return false;
    }
    return true;
}
