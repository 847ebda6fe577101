/*
 * Gives the compound sash its own edge dialogs, profile chooser and save-as on top of the sash
 * classes. The base controller stores the position index in the model before it calls
 * RahmenDialog, and SelectProfil reads that index to filter the chooser.
 */
#include "module/choosers/ListenSplitbar.h"
#include "module/systems/sash/VbFluegelrahmenSystem.h"
#include "platform/settings/Formats.h"

using namespace ALU_Fluegelrahmen;

// ---- variant dialog

bool T_Pac_Ctrl_ALU_SerVbFluegelSysVariante::RahmenDialog(T_PacRunMode* laufart) {
    T_Pac_ALU_VbFluegelSysLageRahmen dlg(laufart, m_pac);
    return dlg.Start();
}

bool T_Pac_Ctrl_ALU_SerVbFluegelSysVariante::EinlegerDialog(T_PacRunMode* laufart) {
    T_Pac_ALU_VbFluegelSysLageEinleger dlg(laufart, m_pac);
    return dlg.Start();
}

// ---- edge dialogs

bool T_Pac_Ctrl_ALU_VbFluegelSysLageRahmen::SelectProfil(T_LStringW& kurzbez, T_LStringW& bez, T_ID& id, bool aussen) {
    auto* uc = UseCase();
    auto* m = Modell();
    if (!uc || !m) return false;
    const int e = m->GetIndexRahmenLage();
    // Edges 0 to 3 give filters 34 to 37 for the inner sash and 38 to 41 for the outer one: the
    // outer profile at edge 2 asks for 34 + 2 + 4 = 40. Other indices fall back to filter 1.
    const int filter = e >= 0 && e <= 3 ? 34 + e + (aussen ? 4 : 0) : 1;
    T_Pac_ALU_ListenSplitbar chooser(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_Hauptprofile"), m_pac, filter, 0, m->GibIDSerFlg(),
                                     uc->GibIDSerie(), T_LStringW(), false);
    // The output arguments are written only after a choice, so cancelling leaves the caller's
    // values alone.
    if (!chooser.Start()) return false;
    kurzbez = chooser.GetNewKurzbez();
    bez = chooser.GetNewBezeichnung();
    id = chooser.GetSelectID();
    return true;
}

// ---- save as

T_Pac_ALU_VbFlgrahmenSaveAS::T_Pac_ALU_VbFlgrahmenSaveAS(T_PacRunMode* runMode, T_Pac_Basis* parent)
    : T_Pac_ALU_FlgrahmenSysSaveAS(runMode, parent, Fuer{}) {
    Installiere<T_Pac_View_ALU_VbFlgrahmenSaveAS, T_Pac_Ctrl_ALU_VbFlgrahmenSaveAS>({L"DLG_VBFLGRAHMENSAVEAS", ALU_FLGSYS_VERBUND});
}
