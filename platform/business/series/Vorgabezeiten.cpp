#include "platform/business/series/Vorgabezeiten.h"
#include "platform/business/common/ModelParts.h"
#include "platform/data/RecordStore.h"
#include "platform/data/Records.h"
#include "platform/runtime/SingletonManager.h"
#include <memory>

T_TVorgabezeiten_ServiceProvider& T_TVorgabezeiten_ServiceProvider::Instance() {
    return T_SingletonManager::Get().Obtain<T_TVorgabezeiten_ServiceProvider>(
        L"dovizi32", StaticClassName(), [] { return std::make_unique<T_TVorgabezeiten_ServiceProvider>(); });
}

namespace {
// The one series of that short name; empty (reason in err) when there is none or the read failed.
T_ID SerieMit(IWorkSpace& ws, const T_LStringW& kurzbez, T_Error& err) {
    auto list = T_RecordStore::SelectAs<T_Velmar_SerienAllg>(ws, {{"Kurzbezeichnung", kurzbez, T_Filter::SameShortName}}, {}, err);
    if (err.HasErrors()) return T_ID();
    if (list.size() != 1) {
        err.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return T_ID();
    }
    return list.front()->GetID();
}
}  // namespace

bool T_TVorgabezeiten_ServiceProvider::DuplicateVorgabezeitenKatalog(IWorkSpace& ws, const T_LStringW& quelle, const T_LStringW& ziel,
                                                                     T_Error& err) {
    return ALU_InTransaction(ws, err, [&](IWorkSpace& w, T_Error& e) {
        const T_ID von = SerieMit(w, quelle, e);
        const T_ID nach = von.IsValid() ? SerieMit(w, ziel, e) : T_ID();
        if (!von.IsValid() || !nach.IsValid()) return false;
        auto zeiten = T_RecordStore::SelectAs<T_Velmar_Vorgabezeit>(w, {{"Serie", von}}, {{"ID"}}, e);
        if (e.HasErrors()) return false;
        for (auto& z : zeiten) {
            z->SetID(T_ID());
            z->SetSerie(nach);
            if (!T_RecordStore::Insert(w, *z, e)) return false;
        }
        return true;
    });
}
