/*
 * Writes the records in the order of their references: the identifier texts and the table come
 * first, then each variant followed by its rows, which name the keys of all three. The in-glass
 * muntins precede the muntin variants, whose type data points to them by number. Profiles are
 * found by short name in the caller's map. A failed insert returns false at once.
 */
#include "host/HostApp.h"
#include "platform/data/Records.h"

// A glazing table with two variants and their rows, the group's identifier texts, a muntin
// variant of each of the six types with its type data, and in-glass muntins by their stable
// number. Every name is invented.
bool CreateDemoVerglasung(IWorkSpace& ws, const T_ID& gruppe, const std::map<std::wstring, T_ID>& profile, T_Error& err) {
    // An unknown short name gives an unset id instead of an error, so the record is written
    // without that profile.
    auto profil = [&](const wchar_t* kurz) {
        auto it = profile.find(kurz);
        return it == profile.end() ? T_ID() : it->second;
    };
    // Keys in the order of the texts; the glazing rows pick from them by index.
    std::vector<T_ID> kennungen;
    int nr = 0;
    for (const wchar_t* text : {L"Zweischeiben-Isolierglas", L"Dreischeiben-Isolierglas", L"Verbundsicherheitsglas"}) {
        T_VelmarBO_TextVerglasungskennung k;
        k.Rec().SetProfilgruppe(gruppe);
        k.Rec().SetNummer(++nr);
        k.Rec().SetKennung(T_LStringW::Number(static_cast<long long>(nr)));
        k.Rec().SetText(text);
        if (!k.Insert(ws, err)) return false;
        kennungen.push_back(k.GetKid());
    }
    T_VelmarBO_VglasTabAllg tabelle;
    tabelle.Rec().SetProfilgruppe(gruppe);
    tabelle.Rec().SetKurzbezeichnung(L"VT-65");
    tabelle.Rec().SetBezeichnung(L"Verglasung Blendrahmen 65 mm");
    tabelle.Rec().SetAktiv(1);
    if (!tabelle.Insert(ws, err)) return false;
    struct Var { const wchar_t* kurz; const wchar_t* bez; std::vector<double> dicken; };
    for (const Var& v : {Var{L"TROCKEN", L"Trockenverglasung", {24, 28, 32}}, Var{L"NASS", L"Nassverglasung", {24, 36}}}) {
        T_VelmarBO_VglasVarAllg var;
        var.Rec().SetProfilgruppe(gruppe);
        var.Rec().SetKurzbezeichnung(v.kurz);
        var.Rec().SetBezeichnung(v.bez);
        var.Rec().SetAktiv(1);
        if (!var.Insert(ws, err)) return false;
        int i = 0;
        for (double d : v.dicken) {
            T_VelmarBO_VglasTab z;
            z.Rec().SetProfilgruppe(gruppe);
            z.Rec().SetVglasTabAllg(tabelle.GetKid());
            z.Rec().SetVariante(var.GetKid());
            z.Rec().SetGlasdicke(d);
            z.Rec().SetGlasleisteInn(profil(L"GL-24"));
            z.Rec().SetDichtungAus(profil(L"DI-AUSSEN"));
            // The counter restarts with each variant: 24, 28 and 32 take texts 1, 2 and 3, then 24
            // and 36 take 1 and 2. The 3 must not exceed the number of texts above, or the index
            // would run past the vector.
            z.Rec().SetVerglasungskennung(kennungen[static_cast<size_t>(i++ % 3)]);
            if (!z.Insert(ws, err)) return false;
        }
    }
    nr = 0;
    for (auto [bez, breite] : {std::pair{L"Glassprosse 8 mm", 8}, std::pair{L"Glassprosse 18 mm", 18}, std::pair{L"Glassprosse 26 mm", 26}}) {
        T_VelmarBO_SprosseImGlas s;
        // Gives 10, 20 and 30. The type data below repeats 10 and 20 as literals, so both places
        // must change together.
        s.Rec().SetNummer(++nr * 10);
        s.Rec().SetBezeichnung(bez);
        s.Rec().SetBreite(breite);
        if (!s.Insert(ws, err)) return false;
    }
    // Indexed by type minus one, so the order of the names is tied to the type numbers.
    const wchar_t* const namen[] = {L"Sprosse aufgesetzt", L"Kombisprosse", L"Vorsatzsprosse mit Rahmen", L"Klebesprosse",
                                    L"Klebesprosse mit Innensprosse", L"Sprosse im Glas"};
    for (int typ = 1; typ <= 6; ++typ) {
        T_VelmarBO_SysSprossenVarAllg v;
        v.Rec().SetProfilgruppe(gruppe);
        v.Rec().SetNummer(typ);
        v.Rec().SetKurzbezeichnung(T_LStringW::Number(static_cast<long long>(typ)));
        v.Rec().SetSprossenTyp(typ);
        v.Rec().SetLage(typ == 3 ? 1 : 0);
        v.Rec().SetAktiv(1);
        v.Rec().SetBezeichnung(namen[typ - 1]);
        if (!v.Insert(ws, err)) return false;
        T_VelmarBO_SysSprossenVarTyp t;
        t.Rec().SetSprossenvariante(v.GetKid());
        t.Rec().SetProfil1(profil(L"AT65-300"));
        // Types 1, 2 and 6 do without a second profile.
        if (typ == 3 || typ == 4 || typ == 5) t.Rec().SetProfil2(profil(L"ZP-ABDECK"));
        if (typ == 3) t.Rec().SetEinstandRahmen(4.0);
        // Type 5 refers to the 8 mm muntin (10) and type 6 to the 18 mm one (20).
        if (typ >= 5) t.Rec().SetSprosseImGlas(typ == 5 ? 10 : 20);
        if (!t.Insert(ws, err)) return false;
    }
    return true;
}
