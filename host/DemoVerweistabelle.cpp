/*
 * Builds the finishes from the bottom up: palettes and a finish group, then finishes made of both,
 * and last the reference entry that ties finishes together. The roller-shutter makers and
 * inner-muntin colours are written in between, because the entry and its roller-shutter row name
 * them by text or number instead of by key. Those literals must therefore match the ones written
 * earlier. A failed insert returns false at once.
 */
#include "host/HostApp.h"
#include "platform/data/Records.h"

// Finishes, the roller-shutter catalogue, inner-muntin colours and one entry of a series'
// finish reference table. Every name is invented.
bool CreateDemoVerweistabelle(IWorkSpace& ws, const T_ID& serie, T_Error& err) {
    // Returns success and hands the new key out through id, so that calls can be chained with ||
    // and stop at the first failure.
    auto palette = [&](const wchar_t* attribut, const wchar_t* text, T_ID& id) {
        T_VelmarBO_AusfPalTech bo;
        bo.Rec().SetAttribut(attribut);
        bo.Rec().SetAusftext(text);
        if (!bo.Insert(ws, err)) return false;
        id = bo.GetKid();
        return true;
    };
    T_ID weiss, anthrazit, schwarz;
    if (!palette(L"W", L"Weiß", weiss) || !palette(L"A", L"Anthrazit", anthrazit) || !palette(L"S", L"Schwarz", schwarz)) return false;
    T_VelmarBO_AusfGruppe gruppe;
    gruppe.Rec().SetKurzbezeichnung(L"STANDARD");
    gruppe.Rec().SetBezeichnung(L"Standardfarben");
    gruppe.Rec().SetFarbkz(1);
    gruppe.Rec().SetTrennzeichen(L"/");
    if (!gruppe.Insert(ws, err)) return false;
    // Reads the group's key through the captured reference, so the group has to be inserted before
    // the first call.
    auto ausf = [&](int art, int nr, const T_ID& p1, const T_ID& p2, T_ID& id) {
        T_VelmarBO_AusfuehrungTab bo;
        bo.Rec().SetTabellenart(art);
        bo.Rec().SetAusfNr(nr);
        bo.Rec().SetPalette1(p1);
        bo.Rec().SetPalette2(p2);
        bo.Rec().SetAusfGruppe(gruppe.GetKid());
        if (!bo.Insert(ws, err)) return false;
        id = bo.GetKid();
        return true;
    };
    T_ID zweiWA, zweiAA, einW, einA, dichtS;
    // A one-colour or seal table's one finish stands for both sides.
    if (!ausf(1, 1001, weiss, anthrazit, zweiWA) || !ausf(1, 1002, anthrazit, anthrazit, zweiAA) || !ausf(2, 2001, weiss, weiss, einW) ||
        !ausf(2, 2002, anthrazit, anthrazit, einA) || !ausf(3, 3001, schwarz, schwarz, dichtS))
        return false;
    // Each finish is art, code and designation; in these rows R marks a guide and K a box.
    struct Maker { const wchar_t* name; std::vector<std::tuple<const wchar_t*, const wchar_t*, const wchar_t*>> ausf; };
    for (const Maker& m : {Maker{L"Rollomuster GmbH", {{L"R", L"F-10", L"Führung weiß"}, {L"R", L"F-20", L"Führung anthrazit"},
                                                      {L"K", L"K-10", L"Kasten weiß"}, {L"K", L"K-20", L"Kasten anthrazit"}}},
                           Maker{L"Beispiel Rollladen KG", {{L"R", L"BR-1", L"Führung silber"}, {L"K", L"BK-1", L"Kasten silber"}}}}) {
        // The maker goes in first, as its finishes carry its key.
        T_VelmarBO_RollladenHersteller h;
        h.Rec().SetName(m.name);
        if (!h.Insert(ws, err)) return false;
        for (auto [art, code, bez] : m.ausf) {
            T_VelmarBO_RollladenAusfuehrung a;
            a.Rec().SetHersteller(h.GetKid());
            a.Rec().SetArt(art);
            a.Rec().SetCode(code);
            a.Rec().SetBezeichnung(bez);
            if (!a.Insert(ws, err)) return false;
        }
    }
    // Numbers the colours from 1 in list order, so IS-WEISS becomes 1 and IS-GOLD 2.
    int nummer = 1;
    for (auto [kurz, bez, ral] : {std::tuple{L"IS-WEISS", L"Innensprosse weiß", L"9016"}, {L"IS-GOLD", L"Innensprosse gold", L"1036"}}) {
        T_VelmarBO_FarbeInnenSprosse f;
        f.Rec().SetNummer(nummer++);
        f.Rec().SetKurzbez(kurz);
        f.Rec().SetBezeichnung(bez);
        f.Rec().SetRal(ral);
        if (!f.Insert(ws, err)) return false;
    }
    T_VelmarBO_SerVerweisTabelle eintrag;
    eintrag.Rec().SetSerie(serie);
    // The entry is for the finish white / anthracite, so the one-colour white stands outside and
    // the one-colour anthracite inside.
    eintrag.Rec().SetAusf(zweiWA);
    eintrag.Rec().SetAussen0(einW);
    eintrag.Rec().SetInnen0(einA);
    eintrag.Rec().SetAussen1(dichtS);
    // Number and short name both mean the first inner-muntin colour above; reordering that list
    // would make them disagree.
    eintrag.Rec().SetSprosseTyp5(L"1");
    eintrag.Rec().SetSprosseTyp5Bez(L"IS-WEISS");
    if (!eintrag.Insert(ws, err)) return false;
    T_VelmarBO_VerweistabelleRollladen ref;
    ref.Rec().SetVerweis(eintrag.GetKid());
    // The maker is given by name and its finishes by code: F-10 is one of its guides, K-10 and
    // K-20 are its boxes.
    ref.Rec().SetHersteller(L"Rollomuster GmbH");
    ref.Rec().SetRollladenFuehrung(L"F-10");
    ref.Rec().SetKasten(L"K-10");
    ref.Rec().SetKastenBlende(L"K-20");
    return ref.Insert(ws, err);
}
