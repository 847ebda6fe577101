/*
 * Resolves a profile key to a width with at most two reads; a null key, or no record found, gives
 * 0.0.
 */
#include "platform/business/common/ProfilBreite.h"
#include "platform/data/RecordStore.h"

double ALU_ProfilBreite(IWorkSpace& ws, const T_ID& profil) {
    if (profil.IsNull()) return 0.0;
    T_Error err;
    auto masse = T_RecordStore::SelectAs<T_Velmar_ProfilMasse>(ws, {{T_Velmar_ProfilMasse::F_Profil, profil}}, {}, err);
    if (!masse.empty() && masse.front()->GetProfBreite() != 0) return masse.front()->GetProfBreite();
    auto p = T_RecordStore::LoadAs<T_Velmar_ProfileAllg>(ws, profil, err);
    return p ? p->GetBreite() : 0.0;
}
