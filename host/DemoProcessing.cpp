/*
 * Builds the processing rules of one profile group from the codes upwards. The two processing
 * codes are written first, since the macros and the processing system store their keys. The first
 * template is saved and also kept as bytes, which the first macro then carries. That macro's key
 * finally goes into the filter, the last row written. Each failed write returns false at once.
 */
#include "host/HostApp.h"
#include "platform/business/processing/BearbeitungsMakro.h"
#include "platform/business/profiles/Vorlage3D.h"
#include "platform/data/Records.h"
#include "platform/framework/QueryObject.h"

// The processing rules of the demo catalogue, for the window group: value definitions and
// processing codes, condition attributes with values, two macro templates, two macros (the first
// with its template) and a processing system with a filter; in the caller's transaction.
bool CreateDemoProcessing(IWorkSpace& ws, T_Error& err) {
    auto groups = T_VelmarBO_Profilgruppen::Select(ws, {{"Kurzbezeichnung", T_LStringW(L"AT-FENSTER")}}, {}, err);
    // Without the window group there is nothing to attach the rules to: the function succeeds and
    // writes nothing.
    if (err.HasErrors() || groups.empty()) return !err.HasErrors();
    const T_ID gruppe = groups.front()->GetKid();
    auto insert = [&](T_VelmarBOBase& bo) { return bo.InsertBase(ws, err); };
    auto eintrag = [&](const wchar_t* art, const wchar_t* kurz, const wchar_t* lang, const wchar_t* basis) {
        T_VelmarBO_SystemVorPalOb s;
        s.Rec().SetArt(art);
        s.Rec().SetKurzBez(kurz);
        s.Rec().SetLangBez(lang);
        s.Rec().SetBasisKey(basis);
        // A failed insert gives a null key, so the callers test the key instead of a separate
        // result.
        return insert(s) ? s.GetKid() : T_ID();
    };
    // Only success matters for these three. The condition values further down refer to them by
    // short name and basis key, as with FARBE-INNEN and WD-FI, so both lists must be changed
    // together.
    for (auto [kurz, lang, basis] : {std::tuple{L"FARBE-INNEN", L"Farbe innen", L"WD-FI"}, {L"FARBE-AUSSEN", L"Farbe außen", L"WD-FA"},
                                     {L"DICKE", L"Materialdicke", L"WD-DI"}})
        if (!eintrag(L"WERTEDEFINITION", kurz, lang, basis).IsValid()) return false;
    const T_ID fraesen = eintrag(L"BEARBKENNUNG", L"FRAESEN", L"Fräsbearbeitung", L"BK-FR");
    const T_ID bohren = eintrag(L"BEARBKENNUNG", L"BOHREN", L"Bohrbearbeitung", L"BK-BO");
    if (!fraesen.IsValid() || !bohren.IsValid()) return false;

    struct Wert { const wchar_t* key; const wchar_t* basis; const wchar_t* wert; };
    struct Attribut { const wchar_t* kurz; const wchar_t* name; const wchar_t* bereich; int nummer; std::vector<Wert> werte; };
    const std::vector<Attribut> attribute = {
        {L"OBERFLAECHE", L"Oberfläche der Ansicht", L"PROFILE", 1,
         {{L"FARBE-INNEN", L"WD-FI", L"weiß"}, {L"FARBE-AUSSEN", L"WD-FA", L"anthrazit"}}},
        {L"WANDSTAERKE", L"Wandstärke", L"PROFILE", 2, {{L"DICKE", L"WD-DI", L"2,0 mm"}}},
        {L"MONTAGE", L"Montageart", L"WALLBOND", 1, {}},
    };
    // The number counts within an area: PROFILE has 1 and 2, and WALLBOND starts at 1 again.
    // MONTAGE has no values, so its inner loop writes nothing.
    for (const Attribut& a : attribute) {
        T_VelmarBO_BedingungAttribut bo;
        bo.Rec().SetProfilgruppe(gruppe);
        bo.Rec().SetAttribut(a.kurz);
        bo.Rec().SetBezeichnung(a.name);
        bo.Rec().SetKey(a.bereich);
        bo.Rec().SetKeynummer(a.nummer);
        bo.Rec().SetAktiv(1);
        if (!insert(bo)) return false;
        int i = 0;
        for (const Wert& w : a.werte) {
            T_VelmarBO_BedingungWert v;
            v.Rec().SetAttribut(bo.GetKid());
            v.Rec().SetKey(w.key);
            v.Rec().SetBasisKey(w.basis);
            v.Rec().SetWert(w.wert);
            v.Rec().SetReihenfolge(i++);
            if (!insert(v)) return false;
        }
    }

    // The macro templates of the catalogue: the machining steps by their identification.
    X_Blob schlitz;
    for (auto [name, glieder] : {std::pair{L"Schlitz 5 x 30", std::vector<std::pair<const wchar_t*, double>>{{L"SCHLITZ", 30}, {L"KAPPE", 5}}},
                                 {L"Bohrbild 3-fach", {{L"BOHRUNG-1", 10}, {L"BOHRUNG-2", 10}, {L"BOHRUNG-3", 10}}}}) {
        T_ALU_Vorlage3D v;
        v.art = ALU_Bearbeitung::kVorlagenArt;
        v.name = name;
        // Members are placed 20 apart whatever their width: the three bores lie at 0, 20 and 40,
        // the slot and its cap at 0 and 20.
        double x = 0;
        for (auto [kennung, breite] : glieder) {
            v.glieder.push_back({L"", x, 0, kennung, breite});
            x += 20;
        }
        // Declared inside the loop, so each template is saved with a fresh null key and not with
        // that of the one before.
        T_ID id;
        if (!T_ALU_Vorlagen3D::Speichern(ws, id, v, err)) return false;
        if (schlitz.empty()) {
            const std::string text = v.ToJson();
            // Copies the JSON text byte by byte, without a terminating zero.
            schlitz.assign(text.begin(), text.end());
        }
    }

    // Also marks the first pass. It is still null when M-ENTW is filled, so that macro gets the
    // template, and it is set only after the insert; M-BESCHLAG is therefore written without one.
    T_ID makro;
    for (auto [kurz, name, code] : {std::tuple{L"M-ENTW", L"Entwässerungsschlitz fräsen", fraesen},
                                    {L"M-BESCHLAG", L"Beschlagbohrung", bohren}}) {
        T_VelmarBO_BearbeitungsMakro m;
        m.Rec().SetProfilgruppe(gruppe);
        m.Rec().SetKurzBez(kurz);
        m.Rec().SetBezeichnung(name);
        m.Rec().SetBearbKennung(code);
        // The reference takes the same key as the processing code, so a change of code has to be
        // made in both fields.
        m.Rec().SetBezugID(code);
        m.Rec().SetAktiv(1);
        if (!makro.IsValid()) m.Rec().SetVorlage3D(schlitz);
        if (!insert(m)) return false;
        if (!makro.IsValid()) makro = m.GetKid();
    }
    T_VelmarBO_BearbeitungsSystem s;
    s.Rec().SetProfilgruppe(gruppe);
    s.Rec().SetKurzBez(L"BS-ENTW");
    s.Rec().SetBezeichnung(L"Entwässerung Blendrahmen");
    s.Rec().SetBearbKennung(fraesen);
    s.Rec().SetProfiltypen(L"1");
    s.Rec().SetAktiv(1);
    if (!insert(s)) return false;
    // The condition is built as a query object with one entry and stored in the filter as a blob.
    // The value 60 is text and appears again in the filter's label, so the two must be changed
    // together.
    T_QueryObject bedingung;
    T_QueryObjectEntryBase e;
    e.feld = L"BREITE";
    e.op = 5;
    e.wert = L"60";
    bedingung.Append(e);
    T_VelmarBO_BearbeitungsFilter f;
    f.Rec().SetSystem(s.GetKid());
    f.Rec().SetReihenfolge(0);
    f.Rec().SetBezeichnung(L"Schlitz ab 60 mm");
    f.Rec().SetMakro(makro);
    f.Rec().SetBedingung(bedingung.ToBlob());
    return insert(f);
}
