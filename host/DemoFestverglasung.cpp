#include "host/HostApp.h"
#include "platform/data/Records.h"

// The demo's fixed-glazing system of the series "AT 65": two variants, each with its four edges
// (the outer-frame profile as edge profile, a web as frame insert at the bottom); in the
// caller's transaction.
bool CreateDemoFestverglasung(IWorkSpace& ws, const std::map<std::wstring, T_ID>& profile, T_Error& err) {
    auto profil = [&](const wchar_t* kurz) {
        auto it = profile.find(kurz);
        return it == profile.end() ? T_ID() : it->second;
    };
    auto series = T_VelmarBO_SerienAllg::Select(ws, {{"Kurzbezeichnung", T_LStringW(L"AT 65")}}, {}, err);
    if (err.HasErrors() || series.empty()) return !err.HasErrors();
    auto insert = [&](T_VelmarBOBase& bo) { return bo.InsertBase(ws, err); };
    T_VelmarBO_SerFlg fib;
    fib.Rec().SetSerie(series.front()->GetKid());
    fib.Rec().SetArt(3);
    fib.Rec().SetKurzbezeichnung(L"FV-65");
    fib.Rec().SetBezeichnung(L"Festverglasung 65");
    fib.Rec().SetAktiv(1);
    fib.Rec().SetMaxRahmenBreite(2500);
    fib.Rec().SetMaxRahmenHoehe(2500);
    fib.Rec().SetMaxFlaeche(5.0);
    fib.Rec().SetGehrungKleinsterWinkel(45);
    fib.Rec().SetUFWert(1.2);
    if (!insert(fib)) return false;
    int reihe = 0;
    for (auto [kurz, name] : {std::pair{L"FV-65", L"Festverglasung 65"}, std::pair{L"FV-65-STEG", L"Festverglasung 65 mit Steg"}}) {
        T_VelmarBO_FluegelrahmenVariante v;
        v.Rec().SetSerFlg(fib.GetKid());
        v.Rec().SetReihenfolge(reihe++);
        v.Rec().SetKurzBez(kurz);
        v.Rec().SetBezeichnung(name);
        if (!insert(v)) return false;
        for (int lage = 1; lage <= 4; ++lage) {
            T_VelmarBO_SerFlgRahmenEinleger r;
            r.Rec().SetSerFlg(fib.GetKid());
            r.Rec().SetVariante(v.GetKid());
            r.Rec().SetLage(lage);
            r.Rec().SetProfil(profil(L"AT65-100"));
            if (!insert(r)) return false;
            if (lage == 2 || reihe == 2) {
                T_VelmarBO_SerFlgEinlegerZeile z;
                z.Rec().SetSerFlg(fib.GetKid());
                z.Rec().SetVariante(v.GetKid());
                z.Rec().SetRahmenEinleger(r.GetKid());
                z.Rec().SetProfil(profil(L"VK-STEG"));
                z.Rec().SetAktiv(1);
                if (!insert(z)) return false;
            }
        }
    }
    return true;
}
