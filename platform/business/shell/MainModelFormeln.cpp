#include "platform/business/shell/MainModel.h"

std::unique_ptr<T_VelmarBOList<T_VelmarBO_TexteEckVbHauptprofil>> T_Uc_ALU_Pexum::GibListeEckverbindungen() {
    auto list = std::make_unique<T_VelmarBOList<T_VelmarBO_TexteEckVbHauptprofil>>();
    if (!GetWorkSpace()) return list;
    std::vector<T_FilterOf<T_Velmar_TexteEckVbHauptprofil>> where;
    if (T_ID group = GibIDAktiveProfilgruppe(); group.IsValid()) where.push_back({"Profilgruppe", group});
    T_Error err;
    *list = T_VelmarBO_TexteEckVbHauptprofil::Select(*GetWorkSpace(), where, {{"BEZUGKENNUNG"}}, err);
    return list;
}
