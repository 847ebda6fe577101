#include "host/HostApp.h"
#include "platform/data/Records.h"

// A small catalogue so that a new user sees real data at once.
bool CreateDemoCatalogue(IWorkSpace& ws, T_Error& err) {
    T_LockList locks;
    if (!ws.Begin(locks, err)) return false;
    struct Maker { const wchar_t* kurz; const wchar_t* name; };
    for (const Maker& m : {Maker{L"ALUTEC", L"Alutec Systeme GmbH"}, Maker{L"NORDPROFIL", L"Nordprofil AG"}}) {
        T_VelmarBO_Hersteller bo;
        bo.Rec().SetKurzbezeichnung(m.kurz);
        bo.Rec().SetBezeichnung(m.name);
        if (!bo.Insert(ws, err)) {
            ws.Rollback();
            return false;
        }
    }
    return ws.Commit(err);
}
