/*
 * Writes the whole demo catalogue in one transaction, so that a failure at any step leaves none of
 * it behind. Literal tables describe the data by short name; rows are inserted parents first, and
 * the keys they receive are kept in maps from short name to key. Later blocks and the CreateDemo
 * helpers resolve their references through these maps or by queries, which fixes the order of the
 * steps: makers, groups, series and profiles, then what refers to them. Each step reports through
 * err and ends in the shared rollback when it returns false.
 */
#include "host/HostApp.h"
#include "platform/business/profiles/ProfilPlatzierung.h"
#include "platform/business/profiles/Vorlage3D.h"
#include "platform/data/Records.h"
#include <map>
#include <tuple>
#include <vector>

// A small catalogue so that a new user sees real data at once: coaters, and manufacturers with
// profile groups, their series, their profiles and the profiles each series permits, price
// groups, discount groups, a component price group and prices.
bool CreateDemoCatalogue(IWorkSpace& ws, T_Error& err) {
    struct Group { const wchar_t* kurz; const wchar_t* name; std::vector<const wchar_t*> series; };
    // The nesting mirrors the ownership of the rows: a maker owns groups and a group owns its
    // series, so the loops below always have the parent's key at hand.
    struct Maker { const wchar_t* kurz; const wchar_t* name; std::vector<Group> groups; };
    // maker is the short name of an entry in makers, or null for a coater that belongs to no
    // manufacturer.
    struct Coater { const wchar_t* kurz; const wchar_t* name; const wchar_t* maker; };
    const std::vector<Maker> makers = {
        {L"ALUMUSTER", L"Alumuster Systeme GmbH",
         {{L"AT-FENSTER", L"Fenstersysteme", {L"AT 65", L"AT 75 HI", L"AT 90 SG"}},
          {L"AT-TUEREN", L"Türsysteme", {L"AT 75 T"}}}},
        {L"BEISPIELPROFIL", L"Beispiel Profilsysteme GmbH", {{L"NP-SYSTEM", L"Systemprofile", {L"NP 60", L"NP 72"}}}},
    };
    const std::vector<Coater> coaters = {
        {L"MUSTER-ELOXAL", L"Muster Eloxalwerk KG", L"BEISPIELPROFIL"},
        {L"MUSTERPULVER", L"Musterpulver Beschichtungen GmbH", nullptr},
    };
    // Profiles of every kind (1 main profile ... 8 roller-shutter profile), each with its base
    // variant, plausible dimensions (mm, kg/m, cm^4) and the positions it is used in.
    using Usage = void (T_Velmar_ProfilZulVw::*)(int32_t);
    using R = T_Velmar_ProfilZulVw;
    // A zero stands for a value that is not given; an empty brace list, as for ZA-SCHRAUBE, sets
    // all six to zero and so suppresses the dimensions row.
    struct Size { double breite, staerke, gewicht, ix, iy, abwicklung; };
    // art chooses which extra rows a profile gets further down. verwendung lists setters as member
    // pointers, so the table itself names the columns to switch on and needs no second mapping.
    // laenge is given only for the connector VB-ECK.
    struct Profile {
        const wchar_t* kurz; const wchar_t* name; int art; bool artikel; double laenge;
        Size masse; std::vector<Usage> verwendung;
    };
    // Shared by the frame profiles AT65-100, BG-65 and NP60-10, which are thereby allowed in the
    // same four places.
    const std::vector<Usage> rahmen = {&R::SetBlendrahmenl, &R::SetBlendrahmeno, &R::SetBlendrahmenr, &R::SetBlendrahmenu};
    const std::vector<Usage> fluegel = {&R::SetFluegel1l, &R::SetFluegel1o, &R::SetFluegel1r, &R::SetFluegel1u};
    // Keyed by the short name of the group. AT-TUEREN has no entry, so it gets its series and
    // rebate codes but no profiles.
    const std::map<std::wstring, std::vector<Profile>> profiles = {
        {L"AT-FENSTER",
         {{L"AT65-100", L"Blendrahmen 65 mm", 1, false, 0, {65, 52, 1.42, 18.5, 9.7, 245}, rahmen},
          {L"AT65-200", L"Flügelrahmen 65 mm", 1, false, 0, {75, 80, 1.58, 24.1, 12.3, 268}, fluegel},
          {L"AT65-300", L"Pfosten 65 mm", 1, false, 0, {65, 84, 1.96, 41.2, 14.8, 310}, {&R::SetPfosten, &R::SetRiegel}},
          {L"AT65-150", L"Aufdopplung 65 mm", 1, false, 0, {65, 28, 0.74, 4.2, 3.1, 150},
           {&R::SetAufdoppl, &R::SetAufdoppo, &R::SetAufdoppr, &R::SetAufdoppu}},
          {L"AT65-250", L"Stulpprofil 65 mm", 1, false, 0, {52, 80, 1.24, 19.6, 8.1, 228}, {&R::SetStulpprof}},
          {L"AT65-400", L"Sprosse 65 mm", 1, false, 0, {40, 56, 0.86, 7.8, 4.1, 176}, {&R::SetSprosTyp1}},
          {L"GL-24", L"Glasleiste 24 mm", 2, false, 0, {24, 18, 0.21, 0.4, 0.2, 62}, {&R::SetGlaslinnen}},
          {L"DI-AUSSEN", L"Außendichtung EPDM", 3, false, 0, {9, 7, 0.06, 0, 0, 0}, {&R::SetDichtBld, &R::SetDichtGlas}},
          {L"BG-65", L"Baugruppe Blendrahmen mit Dämmung", 4, false, 0, {65, 52, 1.61, 19.8, 10.2, 245}, rahmen},
          {L"ZP-ABDECK", L"Abdeckprofil", 5, false, 0, {40, 12, 0.32, 0.9, 0.3, 96}, {&R::SetZusProfBldrSys}},
          {L"ZA-SCHRAUBE", L"Befestigungsschraube", 5, true, 0, {}, {}},
          {L"VK-STEG", L"Isoliersteg 24 mm", 6, false, 0, {24, 2, 0.09, 0, 0, 0}, {}},
          {L"VB-ECK", L"Eckverbinder", 7, false, 85.0, {40, 20, 0.55, 0, 0, 0}, {}},
          {L"RL-PANZER", L"Rollladenpanzerprofil", 8, false, 0, {39, 9, 0.48, 0, 0, 0}, {&R::SetPanzerprofil}}}},
        {L"NP-SYSTEM",
         {{L"NP60-10", L"Blendrahmen 60 mm", 1, false, 0, {60, 50, 1.31, 16.9, 8.8, 232}, rahmen},
          {L"NP-GL20", L"Glasleiste 20 mm", 2, false, 0, {20, 16, 0.18, 0.3, 0.2, 54}, {&R::SetGlaslinnen}}}},
    };
    // Handed to Begin empty: no lock is named for the transaction.
    T_LockList locks;
    if (!ws.Begin(locks, err)) return false;
    // Rollback is not given err, so the message of the step that failed stays there for the
    // caller. Each failing step after Begin must leave through here, or the transaction would stay
    // open.
    auto fail = [&] {
        ws.Rollback();
        return false;
    };
    // Keyed by std::wstring so that names are compared by their text; with wchar_t pointers the
    // map would compare addresses. Later lookups use operator[], which silently adds an empty T_ID
    // for an unknown name, so a misspelt short name in a table below would not be noticed here.
    std::map<std::wstring, T_ID> makerIds, groupIds, profileIds;
    // The series of all makers in the order of insertion. The first is AT 65, which the
    // cross-reference and Bt/B helpers receive at the end.
    std::vector<T_ID> serienIds;
    for (const Maker& m : makers) {
        T_VelmarBO_Hersteller maker;
        maker.Rec().SetKurzbezeichnung(m.kurz);
        maker.Rec().SetBezeichnung(m.name);
        if (!maker.Insert(ws, err)) return fail();
        makerIds[m.kurz] = maker.GetKid();
        for (const Group& g : m.groups) {
            T_VelmarBO_Profilgruppen group;
            group.Rec().SetHersteller(maker.GetKid());
            group.Rec().SetKurzbezeichnung(g.kurz);
            group.Rec().SetBezeichnung(g.name);
            group.Rec().SetAktiv(1);
            if (!group.Insert(ws, err)) return fail();
            groupIds[g.kurz] = group.GetKid();
            // Holds the series of this group only, unlike serienIds, so that a profile is never
            // permitted in a series of another group.
            std::vector<T_ID> serien;
            for (const wchar_t* s : g.series) {
                T_VelmarBO_SerienAllg serie;
                serie.Rec().SetProfilgruppe(group.GetKid());
                serie.Rec().SetKurzbezeichnung(s);
                serie.Rec().SetBezeichnung(T_LStringW(L"Serie ") + s);
                serie.Rec().SetAktiv(1);
                if (!serie.Insert(ws, err)) return fail();
                serien.push_back(serie.GetKid());
                serienIds.push_back(serie.GetKid());
            }
            // Rebate codes the profiles' dimension tabs choose from.
            for (auto [kurz, name] : {std::pair{L"FZ-20", L"Falz 20 mm"}, std::pair{L"FZ-24", L"Falz 24 mm"}}) {
                // Both codes are written for each of the three groups, six rows in all, also for
                // the group without profiles.
                T_VelmarBO_FalzkzAllg falz;
                falz.Rec().SetProfilgruppe(group.GetKid());
                falz.Rec().SetKurzbezeichnung(kurz);
                falz.Rec().SetBezeichnung(name);
                falz.Rec().SetAktiv(1);
                if (!falz.Insert(ws, err)) return fail();
            }
            // The table is const, so the lookup has to be find; the loop below then runs over an
            // empty list when the group has no entry.
            auto own = profiles.find(g.kurz);
            for (const Profile& pr : own == profiles.end() ? std::vector<Profile>() : own->second) {
                T_VelmarBO_ProfileAllg profil;
                profil.Rec().SetProfilgruppe(group.GetKid());
                profil.Rec().SetKurzbezeichnung(pr.kurz);
                profil.Rec().SetBezeichnung(pr.name);
                profil.Rec().SetProfilArt(pr.art);
                profil.Rec().SetAktiv(1);
                // Set for ZA-SCHRAUBE alone, which is of kind 5 like the cover profile ZP-ABDECK
                // but is marked as an article.
                profil.Rec().SetZusatzprofilArtikel(pr.artikel ? 1 : 0);
                // Main profiles are priced in two colours.
                profil.Rec().SetFarbkennzeichen(pr.art == 1 ? 1 : 0);
                if (!profil.Insert(ws, err)) return fail();
                profileIds[pr.kurz] = profil.GetKid();
                // Each profile gets this variant under its own short name and name. The machining
                // time below refers to it, and CreateDemoBaugruppen later finds it as the first
                // variant of the profile.
                T_VelmarBO_ProfilVarianten basis;
                basis.Rec().SetProfil(profil.GetKid());
                basis.Rec().SetKurzBez(pr.kurz);
                basis.Rec().SetBezeichnung(pr.name);
                if (!basis.Insert(ws, err)) return fail();
                // Formulas of the first connections, and a machining time of the main profiles.
                if (pr.art == 1) {
                    // Two formulas per main profile: index 0 takes LM+EP without a correction,
                    // index 4 takes LM+GP with a correction of -1.5.
                    for (auto [index, formel] : {std::pair{0, L"LM+EP"}, std::pair{4, L"LM+GP"}}) {
                        T_VelmarBO_ProfFormelHp f;
                        f.Rec().SetProfil(profil.GetKid());
                        f.Rec().SetVerbindungIndex(index);
                        f.Rec().SetFormel(formel);
                        f.Rec().SetKorrmass(index == 4 ? -1.5 : 0);
                        if (!f.Insert(ws, err)) return fail();
                    }
                    // The time is stored for the profile and its base variant together, so both
                    // rows must exist by now.
                    T_VelmarBO_ProfZeiten zeit;
                    zeit.Rec().SetProfil(profil.GetKid());
                    zeit.Rec().SetVariante(basis.GetKid());
                    zeit.Rec().SetFormel(L"E*2");
                    zeit.Rec().SetZeit(1.5);
                    zeit.Rec().SetPlatz(1);
                    if (!zeit.Insert(ws, err)) return fail();
                }
                // Glazing beads (kind 2) and seals (kind 3) each get one formula row, in a table
                // of their own kind; the seal's row also switches on both of its directions.
                if (pr.art == 2) {
                    T_VelmarBO_ProfFormelGlas f;
                    f.Rec().SetProfil(profil.GetKid());
                    f.Rec().SetFormel(L"GS/GS");
                    if (!f.Insert(ws, err)) return fail();
                }
                if (pr.art == 3) {
                    T_VelmarBO_ProfFormelDicht f;
                    f.Rec().SetProfil(profil.GetKid());
                    f.Rec().SetFormel(L"GS/GS");
                    f.Rec().SetDichtWaagAktiv(1);
                    f.Rec().SetDichtSenkAktiv(1);
                    if (!f.Insert(ws, err)) return fail();
                }
                // Skipped when neither a length nor a width is given, so ZA-SCHRAUBE has no
                // dimensions row at all. VB-ECK has both and gets one row carrying the two.
                if (pr.laenge > 0 || pr.masse.breite > 0) {
                    T_VelmarBO_ProfilMasse masse;
                    masse.Rec().SetProfil(profil.GetKid());
                    // Set only where the table gives a length, so that the other profiles leave
                    // the field unset and do not store a connector length of 0.
                    if (pr.laenge > 0) masse.Rec().SetLaengeVerbinder(pr.laenge);
                    masse.Rec().SetProfBreite(pr.masse.breite);
                    masse.Rec().SetProfStaerke(pr.masse.staerke);
                    masse.Rec().SetGewicht(pr.masse.gewicht);
                    masse.Rec().SetThmomentIx(pr.masse.ix);
                    masse.Rec().SetThmomentIy(pr.masse.iy);
                    masse.Rec().SetTechnAbwickl(pr.masse.abwicklung);
                    // The mechanical value is derived from the technical one by adding 35:
                    // AT65-100 has 245 and gets 280. A profile without a value, such as DI-AUSSEN,
                    // keeps 0 and does not end up with 35.
                    masse.Rec().SetMechAbwickl(pr.masse.abwicklung > 0 ? pr.masse.abwicklung + 35 : 0);
                    if (!masse.Insert(ws, err)) return fail();
                }
                // No usage row is written for profiles without a position of their own:
                // ZA-SCHRAUBE, VK-STEG and VB-ECK.
                if (!pr.verwendung.empty()) {
                    T_VelmarBO_ProfilZulVw verwendung;
                    verwendung.Rec().SetProfil(profil.GetKid());
                    // Calls each listed setter with 1 on the same record; for GL-24 that is the
                    // single call SetGlaslinnen(1). The parentheses are needed because a call
                    // binds tighter than the member-pointer operator.
                    for (Usage set : pr.verwendung) (verwendung.Rec().*set)(1);
                    if (!verwendung.Insert(ws, err)) return fail();
                }
                // Main and additional profiles are permitted in every series of the group; the
                // later series leave their additional profiles switched off.
                if (pr.art == 1 || pr.art == 5)
                    for (size_t i = 0; i < serien.size(); ++i) {
                        // One row per pair of series and profile. AT-FENSTER has six main and two
                        // additional profiles and three series, which makes 24 rows.
                        T_VelmarBO_SerZulProf zul;
                        zul.Rec().SetSerie(serien[i]);
                        zul.Rec().SetProfil(profil.GetKid());
                        zul.Rec().SetProfilArt(pr.art);
                        // Main profiles are active in each series, additional ones only in the
                        // first: ZP-ABDECK is on in AT 65 and off in AT 75 HI and AT 90 SG.
                        ALU_Platzierung::SetzeAktivAlle(zul.Rec(), i == 0 || pr.art == 1 ? 1 : 0);
                        if (!zul.Insert(ws, err)) return fail();
                    }
            }
        }
    }
    // The helpers start only now because they refer to profiles by name and need the complete map.
    // This one also runs before the white variant of AT65-100 is added, so the base variant is the
    // only one it can find for that profile.
    if (!CreateDemoBaugruppen(ws, profileIds, err)) return fail();
    if (!CreateDemoSysteme(ws, profileIds, err)) return fail();
    if (!CreateDemoProcessing(ws, err)) return fail();
    if (!CreateDemoConnectors(ws, profileIds, err)) return fail();
    if (!CreateDemoDichtungssysteme(ws, err)) return fail();
    if (!CreateDemoKopplungen(ws, err)) return fail();
    if (!CreateDemoFalzkennzeichen(ws, err)) return fail();
    if (!CreateDemoFlgSystemDaten(ws, profileIds, err)) return fail();
    if (!CreateDemoVerglasung(ws, groupIds[L"AT-FENSTER"], profileIds, err)) return fail();
    if (!CreateDemoFestverglasung(ws, profileIds, err)) return fail();
    if (!CreateDemoVerbundfluegel(ws, profileIds, err)) return fail();
    if (!CreateDemoEckVb(ws, err)) return fail();
    if (!CreateDemoUf(ws, groupIds[L"AT-FENSTER"], profileIds, err)) return fail();
    // Keeps the workplaces in the order of insertion; the table of standard times picks them by
    // position, 0 for Zuschnitt and 1 for Bearbeitungszentrum.
    std::vector<T_ID> platzIds;
    for (auto [nr, bez] : {std::pair{L"1", L"Zuschnitt"}, std::pair{L"2", L"Bearbeitungszentrum"}}) {
        T_VelmarBO_Arbeitsplatz platz;
        platz.Rec().SetLfdNr(nr);
        platz.Rec().SetBezeichnung(bez);
        if (!platz.Insert(ws, err)) return fail();
        platzIds.push_back(platz.GetKid());
    }
    // Every series' catalogue of standard times: a save-as of a series copies it along.
    for (const T_ID& serie : serienIds)
        for (auto [platz, bez, zeit] : {std::tuple{0, L"Zuschnitt je Stab", 1.5}, std::tuple{1, L"Fräsen je Flügel", 4.0}}) {
            // Two times for each of the six series, twelve rows, each tied to a workplace through
            // its position in platzIds.
            T_VelmarBO_Vorgabezeit bo;
            bo.Rec().SetSerie(serie);
            bo.Rec().SetArbeitsplatz(platzIds[static_cast<size_t>(platz)]);
            bo.Rec().SetBezeichnung(bez);
            bo.Rec().SetZeit(zeit);
            if (!bo.Insert(ws, err)) return fail();
        }
    // Price groups of every colour code, and prices of the window profiles of ALUMUSTER.
    struct PriceGroup { const wchar_t* kurz; const wchar_t* name; int farbkz; };
    const std::vector<PriceGroup> priceGroups = {{L"PG-2F-A", L"Zweifarbig Standard", 1}, {L"PG-2F-B", L"Zweifarbig Sonderfarben", 1},
                                                 {L"PG-1F-A", L"Einfarbig Standard", 2}, {L"PG-NEUTRAL", L"Farbneutral", 0},
                                                 {L"PG-DICHT", L"Dichtungen Standard", 3}, {L"PG-SONDER", L"Sonderteile eloxiert", 5}};
    // Filled here because the component price group and the profile prices further down refer to
    // these groups by short name.
    std::map<std::wstring, T_ID> priceGroupIds;
    for (const PriceGroup& pg : priceGroups) {
        T_VelmarBO_Preisgruppe bo;
        bo.Rec().SetHersteller(makerIds[L"ALUMUSTER"]);
        bo.Rec().SetKurzbezeichnung(pg.kurz);
        bo.Rec().SetBezeichnung(pg.name);
        bo.Rec().SetFarbkz(pg.farbkz);
        if (!bo.Insert(ws, err)) return fail();
        priceGroupIds[pg.kurz] = bo.GetKid();
    }
    std::map<std::wstring, T_ID> discountIds;
    // Only the first entry is spelled as a tuple: it fixes the element type, and the plain brace
    // list after it is converted to that type. The first entry therefore has to keep a
    // floating-point percentage.
    for (auto [kurz, name, prozent] : {std::tuple{L"RG-STD", L"Standardrabatt", 12.5}, {L"RG-AKTION", L"Aktionsrabatt", 20.0}}) {
        T_VelmarBO_Rabattgruppen bo;
        bo.Rec().SetProfilgruppe(groupIds[L"AT-FENSTER"]);
        bo.Rec().SetKurzBez(kurz);
        bo.Rec().SetBezeichnung(name);
        bo.Rec().SetProzent(prozent);
        if (!bo.Insert(ws, err)) return fail();
        discountIds[kurz] = bo.GetKid();
    }
    // Has to follow the price groups, two of which it points to: PG-NEUTRAL for one-colour and
    // PG-1F-A for two-colour profiles.
    T_VelmarBO_Komponentenpreisgruppe basis;
    basis.Rec().SetHersteller(makerIds[L"ALUMUSTER"]);
    basis.Rec().SetBezug(0);
    basis.Rec().SetBezeichnung(L"Basisgruppe");
    basis.Rec().SetPreisgruppeEinfarbigProfil(priceGroupIds[L"PG-NEUTRAL"]);
    basis.Rec().SetPreisgruppeZweifarbigProfil(priceGroupIds[L"PG-1F-A"]);
    if (!basis.Insert(ws, err)) return fail();
    struct Price { const wchar_t* profil; const wchar_t* gruppe; double preis; const wchar_t* rabatt; };
    for (const Price& p : {Price{L"AT65-100", L"PG-2F-A", 18.40, L"RG-STD"}, Price{L"AT65-100", L"PG-2F-B", 21.90, L"RG-STD"},
                           Price{L"AT65-200", L"PG-2F-A", 22.15, L"RG-AKTION"}, Price{L"AT65-300", L"PG-2F-A", 16.80, L"RG-STD"}}) {
        // A price belongs to a profile and a price group together, so AT65-100 appears twice, at
        // 18.40 in PG-2F-A and at 21.90 in PG-2F-B. The three names of an entry are resolved
        // through the maps and must occur in the tables above.
        T_VelmarBO_ProfPreisgruppen bo;
        bo.Rec().SetProfil(profileIds[p.profil]);
        bo.Rec().SetProfilgruppe(groupIds[L"AT-FENSTER"]);
        bo.Rec().SetPreisgruppe(priceGroupIds[p.gruppe]);
        bo.Rec().SetAusfArt(1);
        bo.Rec().SetPreis(p.preis);
        bo.Rec().SetRabattgruppe(discountIds[p.rabatt]);
        if (!bo.Insert(ws, err)) return fail();
    }
    // The order numbers of ALUMUSTER's one-colour standard finishes: profile number, colour code, fill.
    T_VelmarBO_Bestellnummer bestell;
    bestell.Rec().SetHersteller(makerIds[L"ALUMUSTER"]);
    bestell.Rec().SetAusftabelle(3);
    bestell.Rec().SetBezeichnung(L"Einfarbig Standard");
    if (!bestell.Insert(ws, err)) return fail();
    // Where von and bis are set they span exactly laenge characters: 1 to 8 for the first segment,
    // 1 to 4 for the last. The separator takes no range and leaves both at 0.
    struct Segment { int laenge; const wchar_t* text; int ausrichtung, marke, von, bis; };
    // Numbers the segments 0, 1, 2 in reading order; their lengths 8, 1 and 4 add up to an order
    // number of 13 characters.
    int position = 0;
    for (const Segment& s : {Segment{8, L"", 1, 0, 1, 8}, Segment{1, L"-", 0, 13, 0, 0}, Segment{4, L"0000", 1, 7, 1, 4}}) {
        T_VelmarBO_BestellSegment bo;
        bo.Rec().SetBestellnummer(bestell.GetKid());
        bo.Rec().SetReihenfolge(position++);
        bo.Rec().SetLaenge(s.laenge);
        bo.Rec().SetHintergrundtext(s.text);
        bo.Rec().SetAusrichtung(s.ausrichtung);
        bo.Rec().SetMarke(s.marke);
        bo.Rec().SetVon(s.von);
        bo.Rec().SetBis(s.bis);
        if (!bo.Insert(ws, err)) return fail();
    }
    // Bar lengths, delivery variants, weight classes and insulation zones of AT-FENSTER.
    const T_ID fenster = groupIds[L"AT-FENSTER"];
    // Only delivery variants and insulation zones are remembered, since the white variant below
    // points to one of each; bar lengths and weight classes are not referred to again here.
    std::map<std::wstring, T_ID> lieferIds, zoneIds;
    for (auto [laenge, name, code, verwendung] : {std::tuple{6000.0, L"Standardstange", L"S60", 0}, {6500.0, L"Langstange", L"S65", 0},
                                                  {3000.0, L"Kurzstange fix", L"F30", 1}}) {
        T_VelmarBO_Stangenlaenge bo;
        bo.Rec().SetProfilgruppe(fenster);
        bo.Rec().SetLaenge(laenge);
        bo.Rec().SetBezeichnung(name);
        bo.Rec().SetBestellcode(code);
        bo.Rec().SetAktiv(1);
        bo.Rec().SetVerwendung(verwendung);
        if (!bo.Insert(ws, err)) return fail();
    }
    // Two numbers fill six columns: std1 goes into the standard and special finishes, fremd1 into
    // the external ones, each for one and two colours. LV-WERK thus stores 2 four times and 1
    // twice.
    for (auto [kurz, name, std1, fremd1] : {std::tuple{L"LV-WERK", L"Werksverbund", 2, 1}, {L"LV-KUNDE", L"Kundenverbund", 4, 3}}) {
        T_VelmarBO_Liefervarianten bo;
        bo.Rec().SetProfilgruppe(fenster);
        bo.Rec().SetKurzBezeichnung(kurz);
        bo.Rec().SetBezeichnung(name);
        bo.Rec().SetStandardBeschichtung_1_Farbig(std1);
        bo.Rec().SetStandardBeschichtung_2_Farbig(std1);
        bo.Rec().SetSonderBeschichtung_1_Farbig(std1);
        bo.Rec().SetSonderBeschichtung_2_Farbig(std1);
        bo.Rec().SetFremdBeschichtung_1_Farbig(fremd1);
        bo.Rec().SetFremdBeschichtung_2_Farbig(fremd1);
        if (!bo.Insert(ws, err)) return fail();
        lieferIds[kurz] = bo.GetKid();
    }
    for (auto [kurz, name] : {std::pair{L"GK-LEICHT", L"Leicht"}, std::pair{L"GK-SCHWER", L"Schwer"}}) {
        T_VelmarBO_ProfilGewichtsklasse bo;
        bo.Rec().SetProfilgruppe(fenster);
        bo.Rec().SetKurzbezeichnung(kurz);
        bo.Rec().SetBezeichnung(name);
        bo.Rec().SetAktiv(1);
        if (!bo.Insert(ws, err)) return fail();
    }
    for (auto [kurz, name] : {std::pair{L"DZ-24", L"Dämmzone 24 mm"}, std::pair{L"DZ-34", L"Dämmzone 34 mm"}}) {
        T_VelmarBO_ProfilDaemmzone bo;
        bo.Rec().SetProfilgruppe(fenster);
        bo.Rec().SetKurzbezeichnung(kurz);
        bo.Rec().SetBezeichnung(name);
        bo.Rec().SetAktiv(1);
        if (!bo.Insert(ws, err)) return fail();
        zoneIds[kurz] = bo.GetKid();
    }
    // A second variant of the frame profile in white: delivered as a factory composite, with the
    // insulation zone, Ix values per support distance and the insulating bar as its compound
    // component (colour-neutral: position 2).
    {
        // Reihenfolge 1 sorts it behind the base variant, which was inserted without an order of
        // its own. It can be built only after the delivery variants and zones above, whose keys it
        // stores.
        T_VelmarBO_ProfilVarianten weiss;
        weiss.Rec().SetProfil(profileIds[L"AT65-100"]);
        weiss.Rec().SetReihenfolge(1);
        weiss.Rec().SetVariantenNummer(1);
        weiss.Rec().SetKurzBez(L"AT65-100-W");
        weiss.Rec().SetBezeichnung(L"Blendrahmen 65 mm weiß");
        weiss.Rec().SetBestellcode(L"100-W");
        weiss.Rec().SetLiefervariante(lieferIds[L"LV-WERK"]);
        weiss.Rec().SetDaemmzone(zoneIds[L"DZ-24"]);
        if (!weiss.Insert(ws, err)) return fail();
        // The values fall as the support distance grows; the first, 18.5 at 1000, equals the Ix
        // given for AT65-100 in the profile table.
        int i = 0;
        for (auto [stuetzweite, ix] : {std::pair{1000, 18.5}, std::pair{2000, 17.9}, std::pair{3000, 17.2}}) {
            T_VelmarBO_ProfilvarianteIxWert wert;
            wert.Rec().SetVariante(weiss.GetKid());
            wert.Rec().SetReihenfolge(i++);
            wert.Rec().SetStuetzweite(stuetzweite);
            wert.Rec().SetIxWert(ix);
            if (!wert.Insert(ws, err)) return fail();
        }
        // The component is itself a profile of the catalogue, so it is named by its profile key
        // and not by a variant.
        T_VelmarBO_ProfilVarVbKomponente steg;
        steg.Rec().SetVariante(weiss.GetKid());
        steg.Rec().SetKomponente(profileIds[L"VK-STEG"]);
        steg.Rec().SetLage(2);
        if (!steg.Insert(ws, err)) return fail();
    }
    for (const Coater& c : coaters) {
        T_VelmarBO_Beschichter coater;
        coater.Rec().SetKurzbezeichnung(c.kurz);
        coater.Rec().SetBezeichnung(c.name);
        // MUSTER-ELOXAL is linked to BEISPIELPROFIL and marked with kind 1. For MUSTERPULVER the
        // pointer is null and both fields stay unset; the test also keeps the null from being
        // turned into a std::wstring key, which is undefined behaviour.
        if (c.maker) {
            coater.Rec().SetHerstellerRefKey(makerIds[c.maker]);
            coater.Rec().SetBeschichterArt(1);
        }
        if (!coater.Insert(ws, err)) return fail();
        // Needs the coater's key, hence the call after the insert.
        if (!CreateDemoBeschichter(ws, coater.GetKid(), err)) return fail();
    }
    // 3D templates new profiles are made from, one or two per template kind.
    struct Template { int art; const wchar_t* name; std::vector<int> farbkz; };
    // The colour codes are a list because one template can serve several: the one-colour frame
    // names 2 and 0. An empty list names none.
    const std::vector<Template> templates = {
        {2, L"Blendrahmen 65 (zweifarbig)", {1}}, {2, L"Blendrahmen 65 (einfarbig)", {2, 0}},
        {2, L"Flügelrahmen 65", {}}, {3, L"Glasleiste eckig", {}}, {4, L"Dichtung Anschlag", {}},
        {5, L"Abdeckprofil flach", {}}, {6, L"Isoliersteg", {}}, {7, L"Baugruppe Rahmen mit Dämmung", {}},
        {10, L"Rollladenstab 37", {}},
    };
    // The id starts out empty in each pass, so no template is saved under the id of the one before
    // it.
    for (const Template& t : templates) {
        T_ALU_Vorlage3D v;
        v.art = t.art;
        v.name = t.name;
        v.farbkennzeichen = t.farbkz;
        T_ID id;
        if (!T_ALU_Vorlagen3D::Speichern(ws, id, v, err)) return fail();
    }
    // front() relies on the makers table holding at least one series.
    if (!CreateDemoVerweistabelle(ws, serienIds.front(), err)) return fail();
    // Placed after the insulation zones on purpose: the helper looks up the zones of the series'
    // group, and DZ-24 and DZ-34 must be there to be found.
    if (!CreateDemoBtB(ws, serienIds.front(), err)) return fail();
    if (!CreateDemoFinishes(ws, makerIds[L"ALUMUSTER"], err)) return fail();
    if (!CreateDemoPresets(ws, err)) return fail();
    if (!CreateDemoZulassungen(ws, makerIds[L"ALUMUSTER"], groupIds[L"AT-FENSTER"], profileIds, err)) return fail();
    // The rows become permanent only here, and the result of the commit is the result of the whole
    // function.
    return ws.Commit(err);
}
