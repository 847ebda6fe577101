#include "platform/business/shell/HerstellerName.h"
#include "platform/data/Records.h"

bool ALU_HerstellerKurzbezVergeben(IWorkSpace& ws, const T_LStringW& kurzbez, const T_ID& ausser) {
    const T_LStringW gesucht = kurzbez.Trimmed();
    T_Error err;
    for (const auto& bo : T_VelmarBO_Hersteller::Select(ws, {}, {}, err))
        if (bo->GetKid() != ausser && bo->GetRecord().GetKurzbezeichnung().Trimmed().EqualsNoCase(gesucht)) return true;
    return false;
}
