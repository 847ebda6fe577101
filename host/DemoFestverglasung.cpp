#include "host/DemoFlgSystem.h"
#include "host/HostApp.h"

// The demo's fixed-glazing system of the series "AT 65": two variants, each with its four edges
// (the outer-frame profile as edge profile, a web as frame insert at the bottom); in the
// caller's transaction.
bool CreateDemoFestverglasung(IWorkSpace& ws, const std::map<std::wstring, T_ID>& profile, T_Error& err) {
    auto profil = [&](const wchar_t* kurz) {
        auto it = profile.find(kurz);
        return it == profile.end() ? T_ID() : it->second;
    };
    const T_DemoFlgSystem fib{
        3, L"FV-65", L"Festverglasung 65", 2500, 2500, 5.0, 1.2,
        {{L"FV-65", L"Festverglasung 65"}, {L"FV-65-STEG", L"Festverglasung 65 mit Steg"}},
        [&](const T_DemoKante& k) {
            T_VelmarBO_SerFlgRahmenEinleger r;
            k.Setze(r);
            r.Rec().SetProfil(profil(L"AT65-100"));
            if (!r.InsertBase(ws, err)) return false;
            if (k.lage != 2 && k.nummer != 2) return true;
            T_VelmarBO_SerFlgEinlegerZeile z;
            z.Rec().SetSerFlg(k.system);
            z.Rec().SetVariante(k.variante);
            z.Rec().SetRahmenEinleger(r.GetKid());
            z.Rec().SetProfil(profil(L"VK-STEG"));
            z.Rec().SetAktiv(1);
            return z.InsertBase(ws, err);
        }};
    T_ID system;
    return CreateDemoFlgSystem(ws, fib, system, err);
}
