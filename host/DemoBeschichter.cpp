/*
 * Gives one coater a discount, a price group with three prices, and one palette entry with two
 * variants. The discount and the price group come first, since the later rows store their keys.
 * CreateDemoCatalogue calls it once per coater inside its open transaction, so the same short
 * names recur under each coater and a false return leads to the rollback there.
 */
#include "host/HostApp.h"
#include "platform/data/Records.h"

bool CreateDemoBeschichter(IWorkSpace& ws, const T_ID& beschichter, T_Error& err) {
    T_VelmarBO_BeschichterRabatt rabatt;
    rabatt.Rec().SetBeschichter(beschichter);
    rabatt.Rec().SetKurzBez(L"R-STANDARD");
    rabatt.Rec().SetBezeichnung(L"Standardrabatt");
    rabatt.Rec().SetProzent(12.5);
    if (!rabatt.Insert(ws, err)) return false;
    T_VelmarBO_BeschichterPreisgruppe gruppe;
    gruppe.Rec().SetBeschichter(beschichter);
    gruppe.Rec().SetKurzBez(L"PG-STANDARD");
    gruppe.Rec().SetBezeichnung(L"Standardbeschichtung");
    if (!gruppe.Insert(ws, err)) return false;
    struct Preis { int basis; const wchar_t* name; int art; double preis; };
    int i = 0;
    // The prices get the order 0, 1, 2 as listed, and hang on the price group just inserted.
    for (const Preis& p : {Preis{1, L"Meterpreis", 0, 3.8}, Preis{0, L"Abwicklung Profil", 0, 0.012}, Preis{0, L"Abwicklung Komponente", 2, 0.015}}) {
        T_VelmarBO_BeschichterPreis preis;
        preis.Rec().SetPreisgruppe(gruppe.GetKid());
        preis.Rec().SetReihenfolge(i++);
        preis.Rec().SetPreisbasis(p.basis);
        preis.Rec().SetBezeichnung(p.name);
        preis.Rec().SetAbwicklungsart(p.art);
        preis.Rec().SetPreis(p.preis);
        if (!preis.Insert(ws, err)) return false;
    }
    T_VelmarBO_BeschichterAusfpal eintrag;
    eintrag.Rec().SetBeschichter(beschichter);
    eintrag.Rec().SetKurzBez(L"WEISS-MATT");
    eintrag.Rec().SetBezeichnung(L"Weiß matt");
    eintrag.Rec().SetRalFarbe(L"9016");
    eintrag.Rec().SetFarbeRot(246);
    eintrag.Rec().SetFarbeGruen(246);
    eintrag.Rec().SetFarbeBlau(246);
    if (!eintrag.Insert(ws, err)) return false;
    // The counter is used again for the variants and has to restart: PULVER gets 0 and NASSLACK 1,
    // where going on from the prices would give 3 and 4.
    i = 0;
    for (const wchar_t* name : {L"PULVER", L"NASSLACK"}) {
        T_VelmarBO_BeschichterAusfVariante v;
        v.Rec().SetAusfpal(eintrag.GetKid());
        v.Rec().SetReihenfolge(i++);
        v.Rec().SetBezeichnung(name);
        v.Rec().SetPreisgruppe(gruppe.GetKid());
        if (!v.Insert(ws, err)) return false;
        // Ties the variant to a price group together with a discount, so it can only follow the
        // variant's insert, which precedes the reading of its key.
        T_VelmarBO_BeschichterAusfPaar paar;
        paar.Rec().SetVariante(v.GetKid());
        paar.Rec().SetPreisgruppe(gruppe.GetKid());
        paar.Rec().SetRabattgruppe(rabatt.GetKid());
        if (!paar.Insert(ws, err)) return false;
    }
    return true;
}
