#include "host/HostApp.h"
#include "platform/data/Records.h"

// The demo's compound-sash system of the series "AT 65": two variants, each with its four sash
// positions (the sash profile inside and outside, an edge value) and four frame-insert edges, and
// one meeting-stile variant with the compound stiles of one and two openings; in the caller's
// transaction.
bool CreateDemoVerbundfluegel(IWorkSpace& ws, const std::map<std::wstring, T_ID>& profile, T_Error& err) {
    auto profil = [&](const wchar_t* kurz) {
        auto it = profile.find(kurz);
        return it == profile.end() ? T_ID() : it->second;
    };
    auto series = T_VelmarBO_SerienAllg::Select(ws, {{"Kurzbezeichnung", T_LStringW(L"AT 65")}}, {}, err);
    if (err.HasErrors() || series.empty()) return !err.HasErrors();
    auto insert = [&](T_VelmarBOBase& bo) { return bo.InsertBase(ws, err); };
    const T_ID fluegel = profil(L"AT65-200");
    T_VelmarBO_SerFlg vb;
    vb.Rec().SetSerie(series.front()->GetKid());
    vb.Rec().SetArt(2);
    vb.Rec().SetKurzbezeichnung(L"VB-65");
    vb.Rec().SetBezeichnung(L"Verbundflügel 65");
    vb.Rec().SetAktiv(1);
    vb.Rec().SetMaxRahmenBreite(1600);
    vb.Rec().SetMaxRahmenHoehe(2400);
    vb.Rec().SetMaxFlaeche(3.5);
    vb.Rec().SetGehrungKleinsterWinkel(45);
    vb.Rec().SetUFWert(1.4);
    if (!insert(vb)) return false;
    int reihe = 0;
    for (auto [kurz, name] : {std::pair{L"VB-65", L"Verbundflügel 65"}, std::pair{L"VB-65-J", L"Verbundflügel 65 mit Jalousie"}}) {
        T_VelmarBO_FluegelrahmenVariante v;
        v.Rec().SetSerFlg(vb.GetKid());
        v.Rec().SetReihenfolge(reihe++);
        v.Rec().SetKurzBez(kurz);
        v.Rec().SetBezeichnung(name);
        if (!insert(v)) return false;
        for (int lage = 1; lage <= 4; ++lage) {
            T_VelmarBO_SerFlgLage l;
            l.Rec().SetSerFlg(vb.GetKid());
            l.Rec().SetVariante(v.GetKid());
            l.Rec().SetLage(lage);
            l.Rec().SetProfil(fluegel);
            l.Rec().SetProfilAussen(fluegel);
            l.Rec().SetRandwert(reihe == 2 ? 12.5 : 0.0);
            if (!insert(l)) return false;
            T_VelmarBO_SerFlgRahmenEinleger r;
            r.Rec().SetSerFlg(vb.GetKid());
            r.Rec().SetVariante(v.GetKid());
            r.Rec().SetLage(lage);
            if (!insert(r)) return false;
        }
    }
    T_VelmarBO_SerFlgStulp st;
    st.Rec().SetSerFlg(vb.GetKid());
    st.Rec().SetStulpVariante(1);
    st.Rec().SetBezeichnung(L"Verbundstulp Standard");
    st.Rec().SetAktiv(1);
    st.Rec().SetStandard(1);
    st.Rec().SetMaxStulpfluegelBreite(800.0);
    st.Rec().SetBeschlagfalzmass(1);
    st.Rec().SetProfile_P(fluegel);
    st.Rec().SetProfile_1_Innen(fluegel);
    st.Rec().SetProfile_1_Aussen(fluegel);
    st.Rec().SetUeberweg_1_Innen(1);
    st.Rec().SetProfile_2_Innen(fluegel);
    st.Rec().SetProfile_2_Aussen(fluegel);
    st.Rec().SetDichtung_2_Aussen(1);
    return insert(st);
}
