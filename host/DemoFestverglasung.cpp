#include "host/DemoFlgSystem.h"
#include "host/HostApp.h"

// The demo's fixed-glazing system of the series "AT 65": two variants, each with its four edges
// (the outer-frame profile as edge profile, a web as frame insert at the bottom); in the
// caller's transaction.
bool CreateDemoFestverglasung(IWorkSpace& ws, const std::map<std::wstring, T_ID>& profile, T_Error& err) {
    const T_DemoFlgSystem fib{
        3, L"FV-65", L"Festverglasung 65", 2500, 2500, 5.0, 1.2,
        {{L"FV-65", L"Festverglasung 65"}, {L"FV-65-STEG", L"Festverglasung 65 mit Steg"}},
        nullptr, 0.0, L"AT65-100", L"VK-STEG"};
    T_ID system;
    return CreateDemoFlgSystem(ws, fib, profile, system, err);
}
