/*
 * Looks up the group's first series and first seal system once, then turns a literal table of
 * combinations into records. Each profile in a table entry goes through one lambda, which yields a
 * row, extends the search string of that row's list and reports the row's share of the sort
 * number. A combination is inserted before its rows, because they carry its key. A failed insert
 * ends the run with false and leaves what was written before it to the caller's transaction.
 */
#include "host/HostApp.h"
#include "platform/business/thermal/UfProfilkombination.h"
#include "platform/data/Records.h"

// Uf profile combinations of the group's first series, one or more of every kind, of the group's
// profiles (their base variants): frame, sash, doubling, mullion, meeting stile and muntin; and a
// Bt/B diagram of the frame / sash kind. In the caller's transaction.
bool CreateDemoUf(IWorkSpace& ws, const T_ID& gruppe, const std::map<std::wstring, T_ID>& profile, T_Error& err) {
    auto serien = T_RecordStore::SelectAs<T_Velmar_SerienAllg>(ws, {{"Profilgruppe", gruppe}}, {{"Kurzbezeichnung"}}, err);
    // Errors are checked before the empty case, so that a failed read is not taken for a group
    // without a series, which counts as success and writes nothing.
    if (err.HasErrors()) return false;
    if (serien.empty()) return true;
    const T_ID serie = serien.front()->GetID();
    // A list row: the profile's base variant, or the any (*) or none (-) entry.
    auto zeile = [&](const wchar_t* kurz, T_LStringW& such, int gewicht, int& beitrag) {
        T_Velmar_UfProfilkombinationProfile p;
        const T_LStringW k = kurz;
        if (k == L"*" || k == L"-") {
            // The marker goes into the first id alone; the second stays unset, as * and - have no
            // variant.
            p.SetID1(T_ID(k == L"*" ? ALU_Uf::kBeliebig : ALU_Uf::kOhne));
        } else {
            auto it = profile.find(kurz);
            // A short name missing from the map is no failure: the row is still made, with both
            // ids unset.
            if (it != profile.end()) {
                p.SetID1(it->second);
                auto v = T_RecordStore::SelectAs<T_Velmar_ProfilVarianten>(ws, {{"Profil", it->second}}, {{"Reihenfolge"}}, err);
                if (!v.empty()) p.SetID2(v.front()->GetID());
            }
        }
        // The loop below puts the opening bar, so each call adds a token and its closing bar: one
        // row gives |token|, a second would give |token|token|.
        such += ALU_Uf::Token(p.GetID1(), kurz) + L"|";
        beitrag = ALU_Uf::Beitrag(p.GetID1(), gewicht);
        return p;
    };
    // The group's first seal system, for the kinds that choose one.
    auto dichtungen = T_RecordStore::SelectAs<T_Velmar_SystemeAllg>(ws, {{"Profilgruppe", gruppe}, {"Art", 1}}, {{"Kurzbezeichnung"}}, err);
    if (err.HasErrors()) return false;
    const T_ID dichtung = dichtungen.empty() ? T_ID(ALU_Uf::kOhneDichtungsSystem) : dichtungen.front()->GetID();
    struct Kombi {
        int kennung;
        const wchar_t* kurz;
        const wchar_t* name;
        double uf;
        int von, bis;
        bool aussen, dichtung;  // an outer glazing code, a seal system of the group
        std::vector<std::pair<int, const wchar_t*>> listen;
    };
    using U = ALU_Uf::Liste;
    // Each Kennung from 0 to 9 occurs once; the loop below treats 1 and 9 differently from the
    // rest.
    const std::vector<Kombi> kombis = {
        {1, L"UF-RF-24", L"Rahmen/Flügel 24-48 mm", 1.3, 24, 48, false, false, {{U::Left1, L"AT65-100"}, {U::Left2, L"AT65-200"}, {U::Right1, L"-"}, {U::Right2, L"-"}}},
        {0, L"UF-RF-FIB", L"Rahmen/Festverglasung", 1.5, 24, 48, false, false, {{U::Left1, L"AT65-100"}, {U::Right1, L"-"}}},
        {9, L"UF-KOPP", L"Kopplung beliebig", 2.1, 0, 0, false, false, {{U::Left1, L"*"}}},
        {2, L"UF-AR-FIB", L"Aufdopplung/Rahmen/Festverglasung", 1.6, 24, 48, false, false,
         {{U::Left1, L"AT65-100"}, {U::Right1, L"AT65-150"}, {U::Right2, L"-"}}},
        {3, L"UF-AR-FL", L"Aufdopplung/Rahmen/Flügel", 1.5, 24, 48, false, true,
         {{U::Left1, L"AT65-100"}, {U::Left2, L"AT65-200"}, {U::Right1, L"AT65-150"}, {U::Right2, L"-"}, {U::Right3, L"-"}}},
        {4, L"UF-FPF", L"Flügel/Pfosten/Flügel", 1.6, 24, 48, true, true,
         {{U::Left1, L"AT65-200"}, {U::Left2, L"AT65-300"}, {U::Left3, L"AT65-200"}, {U::Right1, L"-"}, {U::Right2, L"-"}, {U::Right3, L"-"}, {U::Right4, L"-"}}},
        {5, L"UF-FIB-P-FIB", L"Festverglasung/Pfosten/Festverglasung", 1.7, 24, 48, true, false,
         {{U::Left1, L"AT65-300"}, {U::Right1, L"-"}, {U::Right2, L"-"}}},
        {6, L"UF-FIB-P-FL", L"Festverglasung/Pfosten/Flügel", 1.6, 24, 48, true, true,
         {{U::Left1, L"AT65-300"}, {U::Left2, L"AT65-200"}, {U::Right1, L"-"}, {U::Right2, L"-"}, {U::Right3, L"-"}}},
        {7, L"UF-FSF", L"Flügel/Stulp/Flügel", 1.7, 24, 48, true, true,
         {{U::Left1, L"AT65-200"}, {U::Left2, L"AT65-250"}, {U::Left3, L"AT65-200"}, {U::Right1, L"-"}, {U::Right2, L"-"}}},
        {8, L"UF-SPROSSE", L"Sprosse 40 mm", 2.2, 24, 48, true, false, {{U::Left1, L"AT65-400"}}},
    };
    for (const Kombi& k : kombis) {
        T_VelmarBO_UfProfilkombination bo;
        auto& r = bo.Rec();
        r.SetSerie(serie);
        r.SetProfilgruppe(gruppe);
        r.SetKennung(k.kennung);
        r.SetKurzbezeichnung(k.kurz);
        r.SetBezeichnung(k.name);
        r.SetUfWert(k.uf);
        r.SetGlasDickeVon(k.von);
        r.SetGlasDickeBis(k.bis);
        // The coupling, whose glass thickness runs from 0 to 0, gets no inner glazing code.
        if (k.kennung != 9) r.SetVerglasungskennungInnen(1);
        if (k.aussen) r.SetVerglasungskennungAussen(1);
        // Kinds 3, 4, 6 and 7 take the seal system found above, kind 1 leaves the field untouched,
        // and the others state explicitly that they have none.
        if (k.dichtung) r.SetDichtungsSystem(dichtung);
        else if (k.kennung != 1) r.SetDichtungsSystem(T_ID(ALU_Uf::kOhneDichtungsSystem));
        // The rows wait here until the combination is inserted, since its search strings and sort
        // number come from them while they need its key.
        std::vector<T_Velmar_UfProfilkombinationProfile> rows;
        int summe = 0;
        std::map<int, T_LStringW> such;
        std::map<int, int> pos;
        for (auto [liste, kurz] : k.listen) {
            T_LStringW& s = such[liste];
            if (s.empty()) s = L"|";
            int beitrag = 0;
            // UF-RF-24 passes weight 10 for its two left rows and 2 for its two right ones. The
            // comparison relies on the right lists being numbered above Left3.
            auto p = zeile(kurz, s, liste <= ALU_Uf::Left3 ? 10 : 2, beitrag);
            summe += beitrag;
            p.SetListe(liste);
            // Counts from 0 within each list; as no list in the table holds more than one profile,
            // every position comes out as 0.
            p.SetPosition(pos[liste]++);
            rows.push_back(p);
        }
        // The search strings are fields of the combination itself, so they must be set before its
        // insert.
        for (auto& [liste, s] : such) ALU_Uf::SetzeSuchString(r, liste, s);
        r.SetReihenfolge(summe);
        if (!bo.Insert(ws, err)) return false;
        for (auto& p : rows) {
            p.SetKombination(bo.GetKid());
            if (!T_RecordStore::Insert(ws, p, err)) return false;
        }
    }
    T_VelmarBO_UfBtBDiagramm d;
    d.Rec().SetSerie(serie);
    d.Rec().SetProfilgruppe(gruppe);
    d.Rec().SetKennung(1);
    d.Rec().SetKurzbezeichnung(L"BTB-RF");
    d.Rec().SetBezeichnung(L"Rahmen/Flügel Standard");
    d.Rec().SetVerglasungskennung(1);
    d.Rec().SetFaktor(0.012);
    d.Rec().SetKonstante(0.9);
    return d.Insert(ws, err);
}
