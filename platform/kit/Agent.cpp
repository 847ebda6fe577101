/*
 * Sends generic list commands on as a component's own, and opens the editor for a chosen row or
 * tells the model there is none.
 */
#include "platform/kit/Agent.h"
#include "platform/settings/UserSettings.h"

bool T_ALU_GenericIds::HandOn(int id) const {
    const int own = Target(id);
    // Nothing is sent for an id without a counterpart.
    if (own == 0) return false;
    T_TSTCommandFactory::SendCommand(own);
    return true;
}

void ALU_BearbeitenAktualisieren(T_Model_Basis& model, const std::optional<T_LStringW>& kurzbez, bool merken,
                                 const std::function<void()>& oeffnen) {
    if (!kurzbez) {
        model.SetChanged(new IMvcMsg(L"520"));
        return;
    }
    if (merken) T_TSTUserSettings::GetUserSettings().SetzeAktuelleKurzbezeichnung(*kurzbez);
    if (oeffnen) oeffnen();
}
