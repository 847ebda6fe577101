#include "host/DemoFlgSystem.h"
#include "host/HostApp.h"

// The demo's compound-sash system of the series "AT 65": two variants, each with its four sash
// positions (the sash profile inside and outside, an edge value) and four frame-insert edges, and
// one meeting-stile variant with the compound stiles of one and two openings; in the caller's
// transaction.
bool CreateDemoVerbundfluegel(IWorkSpace& ws, const std::map<std::wstring, T_ID>& profile, T_Error& err) {
    auto it = profile.find(L"AT65-200");
    const T_ID fluegel = it == profile.end() ? T_ID() : it->second;
    const T_DemoFlgSystem vb{
        2, L"VB-65", L"Verbundflügel 65", 1600, 2400, 3.5, 1.4,
        {{L"VB-65", L"Verbundflügel 65"}, {L"VB-65-J", L"Verbundflügel 65 mit Jalousie"}},
        L"AT65-200", 12.5, nullptr, nullptr};
    T_ID system;
    if (!CreateDemoFlgSystem(ws, vb, profile, system, err)) return false;
    if (system.IsNull()) return true;
    T_VelmarBO_SerFlgStulp st;
    st.Rec().SetSerFlg(system);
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
    return st.InsertBase(ws, err);
}
