#include "host/HostApp.h"
#include "platform/business/thermal/UfProfilkombination.h"
#include "platform/data/Records.h"

// Uf profile combinations of the group's first series: a frame / sash combination of the frame
// and sash profiles (their base variants), a mullion / transom one and a coupling one; and a
// Bt/B diagram of the frame / sash kind. In the caller's transaction.
bool CreateDemoUf(IWorkSpace& ws, const T_ID& gruppe, const std::map<std::wstring, T_ID>& profile, T_Error& err) {
    auto serien = T_RecordStore::SelectAs<T_Velmar_SerienAllg>(ws, {{"Profilgruppe", gruppe}}, {{"Kurzbezeichnung"}}, err);
    if (err.HasErrors()) return false;
    if (serien.empty()) return true;
    const T_ID serie = serien.front()->GetID();
    // A list row: the profile's base variant, or the any (*) or none (-) entry.
    auto zeile = [&](const wchar_t* kurz, T_LStringW& such, int gewicht, int& beitrag) {
        T_Velmar_UfProfilkombinationProfile p;
        const T_LStringW k = kurz;
        if (k == L"*" || k == L"-") {
            p.SetID1(T_ID(k == L"*" ? ALU_Uf::kBeliebig : ALU_Uf::kOhne));
        } else {
            auto it = profile.find(kurz);
            if (it != profile.end()) {
                p.SetID1(it->second);
                auto v = T_RecordStore::SelectAs<T_Velmar_ProfilVarianten>(ws, {{"Profil", it->second}}, {{"Reihenfolge"}}, err);
                if (!v.empty()) p.SetID2(v.front()->GetID());
            }
        }
        such += ALU_Uf::Token(p.GetID1(), kurz) + L"|";
        beitrag = ALU_Uf::Beitrag(p.GetID1(), gewicht);
        return p;
    };
    struct Kombi {
        int kennung;
        const wchar_t* kurz;
        const wchar_t* name;
        double uf;
        int von, bis;
        std::vector<std::pair<int, const wchar_t*>> listen;
    };
    const std::vector<Kombi> kombis = {
        {1, L"UF-RF-24", L"Rahmen/Flügel 24-48 mm", 1.3, 24, 48, {{ALU_Uf::Left1, L"AT65-100"}, {ALU_Uf::Left2, L"AT65-200"}, {ALU_Uf::Right1, L"-"}, {ALU_Uf::Right2, L"-"}}},
        {0, L"UF-RF-FIB", L"Rahmen/Festverglasung", 1.5, 24, 48, {{ALU_Uf::Left1, L"AT65-100"}, {ALU_Uf::Right1, L"-"}}},
        {9, L"UF-KOPP", L"Kopplung beliebig", 2.1, 0, 0, {{ALU_Uf::Left1, L"*"}}},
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
        r.SetVerglasungskennungInnen(1);
        if (k.kennung != 1) r.SetDichtungsSystem(T_ID(ALU_Uf::kOhneDichtungsSystem));
        std::vector<T_Velmar_UfProfilkombinationProfile> rows;
        int summe = 0;
        std::map<int, T_LStringW> such;
        std::map<int, int> pos;
        for (auto [liste, kurz] : k.listen) {
            T_LStringW& s = such[liste];
            if (s.empty()) s = L"|";
            int beitrag = 0;
            auto p = zeile(kurz, s, liste <= ALU_Uf::Left3 ? 10 : 2, beitrag);
            summe += beitrag;
            p.SetListe(liste);
            p.SetPosition(pos[liste]++);
            rows.push_back(p);
        }
        for (auto& [liste, s] : such) {
            switch (liste) {
            case ALU_Uf::Left1: r.SetSuchString_Left1(s); break;
            case ALU_Uf::Left2: r.SetSuchString_Left2(s); break;
            case ALU_Uf::Right1: r.SetSuchString_Right1(s); break;
            case ALU_Uf::Right2: r.SetSuchString_Right2(s); break;
            default: break;
            }
        }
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
