/*
 * Moves the unowned finish data to the given manufacturer and then builds its dependent rows in
 * order of their keys. The ownership updates come first, because the later lookups of palettes and
 * tables filter on the manufacturer. Colours, system entries and groups are inserted next, and
 * their keys are kept in local variables until the finish tables take them up. The series and
 * profiles collected at the start are used only at the end, for the validity rows and the
 * finish-group rows. The first failed write returns false and leaves the earlier rows to the
 * caller's transaction.
 */
#include "host/HostApp.h"
#include "platform/business/finishes/AusfGruppenAendern.h"
#include "platform/data/Records.h"

// The finish master data of the first manufacturer: the palette and tables the reference table
// uses become its own, with groups of every technical code, a table of each kind valid in every
// series, system colours and entries, and a finish-group row on each of the given profiles.
// Every name is invented.
bool CreateDemoFinishes(IWorkSpace& ws, const T_ID& hersteller, T_Error& err) {
    // Lookups report here and writes report to err. Nothing reads this object, so only a failed
    // write makes the function return false.
    T_Error none;
    std::vector<T_ID> serien, profile;
    for (auto& g : T_VelmarBO_Profilgruppen::Select(ws, {{"Hersteller", hersteller}}, {}, none)) {
        for (auto& s : T_VelmarBO_SerienAllg::Select(ws, {{"Profilgruppe", g->GetKid()}}, {}, none)) serien.push_back(s->GetKid());
        for (auto& p : T_VelmarBO_ProfileAllg::Select(ws, {{"Profilgruppe", g->GetKid()}}, {}, none, {{"ID"}})) profile.push_back(p->GetKid());
    }
    // Only rows with a null or zero manufacturer change hands; those of another manufacturer keep
    // their owner. The table name is joined from this fixed list, since a bound parameter can
    // stand for a value but not for a table.
    for (const char* tabelle : {"ALU_AUSFPALTECH", "ALU_AUSFGRUPPE", "ALU_AUSFUEHRUNGTAB"})
        if (!ws.Execute(std::string("UPDATE ") + tabelle + " SET HERSTELLER_ID = ?1 WHERE HERSTELLER_ID IS NULL OR HERSTELLER_ID = 0",
                        {T_Value(hersteller)}, err))
            return false;
    // There is no condition here, so the palettes of every manufacturer become active.
    if (!ws.Execute("UPDATE ALU_AUSFPALTECH SET AKTIV = 1", {}, err)) return false;
    // Keeps the key of the first colour inserted, which is SF-SILBER. Reordering the list below
    // would give the finish tables another colour.
    T_ID silber;
    for (auto [kurz, lang, r, g, b, ral] : {std::tuple{L"SF-SILBER", L"Silber metallic", 192, 192, 192, L"9006"},
                                            std::tuple{L"SF-TIEFSCHWARZ", L"Tiefschwarz", 10, 10, 10, L"9005"}}) {
        T_VelmarBO_SystemFarbe f;
        f.Rec().SetKurzBez(kurz);
        f.Rec().SetLangBez(lang);
        f.Rec().SetBasisKey(kurz);
        f.Rec().SetFarbeRot(r);
        f.Rec().SetFarbeGruen(g);
        f.Rec().SetFarbeBlau(b);
        f.Rec().SetRalFarbe(ral);
        f.Rec().SetAktiv(1);
        f.Rec().SetSystemEintrag(1);
        if (!f.Insert(ws, err)) return false;
        if (silber.IsNull()) silber = f.GetKid();
    }
    // Keys by kind of entry. Each kind occurs once in the list; a second entry of a kind would
    // replace the first one's key here.
    std::map<std::wstring, T_ID> eintraege;
    for (auto [art, kurz, lang] : {std::tuple{L"VORBEHANDLUNG", L"VB-BEIZE", L"Beizen"}, {L"PALETTE", L"PAL-RAL", L"RAL-Palette"},
                                   {L"OBERFLAECHE", L"OF-MATT", L"Matt"}, {L"WERTEDEFINITION", L"WD-GLANZ", L"Glanzgrad"},
                                   {L"BEARBKENNUNG", L"BK-LACK", L"Lackieren"}}) {
        T_VelmarBO_SystemVorPalOb e;
        e.Rec().SetArt(art);
        e.Rec().SetKurzBez(kurz);
        e.Rec().SetLangBez(lang);
        e.Rec().SetBasisKey(kurz);
        e.Rec().SetAktiv(1);
        if (!e.Insert(ws, err)) return false;
        eintraege[art] = e.GetKid();
    }
    // Group keys by technical code. Codes 0, 2, 3 and 5 are created here, while code 1 comes from
    // the STANDARD group if that already exists.
    std::map<int, T_ID> gruppen;
    for (auto [kurz, bez, code] : {std::tuple{L"NEUTRAL", L"Ohne Farbe", 0}, {L"EINFARBIG", L"Einfarbige Pulver", 2},
                                   {L"FALZ", L"Falzdichtungen", 3}, {L"SONDER", L"Sonderteile", 5}}) {
        T_VelmarBO_AusfGruppe gr;
        gr.Rec().SetHersteller(hersteller);
        gr.Rec().SetKurzbezeichnung(kurz);
        gr.Rec().SetBezeichnung(bez);
        gr.Rec().SetFarbkz(code);
        if (!gr.Insert(ws, err)) return false;
        gruppen[code] = gr.GetKid();
    }
    auto standard = T_VelmarBO_AusfGruppe::Select(ws, {{"Kurzbezeichnung", T_LStringW(L"STANDARD")}}, {}, none);
    if (!standard.empty()) gruppen[1] = standard.front()->GetKid();
    // Inserted before the loop over the tables, so that the loop finds this one too and gives it
    // its system entries and series rows.
    T_VelmarBO_AusfuehrungTab sonder;
    sonder.Rec().SetHersteller(hersteller);
    sonder.Rec().SetTabellenart(5);
    sonder.Rec().SetAusfNr(5001);
    sonder.Rec().SetBezeichnung(L"Sonderteil eloxiert");
    sonder.Rec().SetAusfGruppe(gruppen[5]);
    // A special-part table names its finish, on both sides.
    auto paletten = T_VelmarBO_AusfPalTech::Select(ws, {{"Hersteller", hersteller}}, {{"Attribut"}}, none);
    if (!paletten.empty()) {
        sonder.Rec().SetPalette1(paletten.front()->GetKid());
        sonder.Rec().SetPalette2(paletten.front()->GetKid());
    }
    if (!sonder.Insert(ws, err)) return false;
    // The tables get their group of the same code, their system entries and validity.
    for (auto& t : T_VelmarBO_AusfuehrungTab::Select(ws, {{"Hersteller", hersteller}}, {}, none)) {
        T_Velmar_AusfuehrungTab r = t->GetRecord();
        // The count test keeps a kind without a group from being overwritten: for kind 4,
        // operator[] alone would add an empty entry and store a null group.
        if (gruppen.count(r.GetTabellenart())) r.SetAusfGruppe(gruppen[r.GetTabellenart()]);
        r.SetVorbehAussen(eintraege[L"VORBEHANDLUNG"]);
        r.SetPaletteAussen(eintraege[L"PALETTE"]);
        r.SetOberflAussen(eintraege[L"OBERFLAECHE"]);
        r.SetFarbeAussen(silber);
        // The outside values go to every table, the inside pretreatment and colour only to kind 1.
        if (r.GetTabellenart() == 1) {
            r.SetVorbehInnen(eintraege[L"VORBEHANDLUNG"]);
            r.SetFarbeInnen(silber);
        }
        if (!T_RecordStore::Update(ws, r, err)) return false;
        // One validity row for each pair of table and series: three tables and two series give six
        // rows. Without series none is written.
        for (const T_ID& s : serien) {
            T_VelmarBO_AusfTabSerie v;
            v.Rec().SetAusf(r.GetID());
            v.Rec().SetSerie(s);
            v.Rec().SetTabellenart(r.GetTabellenart());
            if (!v.Insert(ws, err)) return false;
        }
    }
    // Built once and serialised into each profile's row below, so all profiles get the same two
    // lengths.
    T_Velmar_ProfilStangenlaengeListe stangen;
    for (double len : {6000.0, 6500.0}) {
        auto s = std::make_unique<T_Velmar_ProfilStangenlaenge>();
        s->SetLaenge(len);
        s->SetAktiv(1);
        s->SetVerwendung(len == 6000.0 ? ALU_STANGE_STANDARD : ALU_STANGE_NORMAL);
        // The cast drops the decimals, so 6000.0 becomes the order code L6000.
        s->SetBestellcode(L"L" + T_LStringW::Number(static_cast<long long>(len)));
        stangen.AddSorted(std::move(s));
    }
    // Runs on across all profile groups, so no two of the rows share a sort number.
    int sort = 0;
    for (const T_ID& p : profile) {
        T_VelmarBO_ProfAusfuehrungGruppenTab row;
        row.Rec().SetProfil(p);
        row.Rec().SetSort(sort++);
        row.Rec().SetAusfGruppe(gruppen[1]);
        row.Rec().SetVerschnitt(8.0);
        row.Rec().SetBlobWerte(ALU_AusfGruppenWerte::Schreiben(stangen, 0));
        if (!row.Insert(ws, err)) return false;
    }
    return true;
}
