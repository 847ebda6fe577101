#pragma once
#include "platform/kit/Named.h"
#include "platform/business/systems/BlendrahmenBerechtigungen.h"
#include "platform/kit/PermissionTab.h"

// The four permission tabs of the outer-frame system editor, each a row of the kit's
// permission tab over the shared frame-system model: permitted profiles (a used profile's
// deactivation is refused and listed), window-coupling systems, sash variants per frame
// variant (shown always, switched only with construction safety) and roller-shutter systems
// (rows of the tab's own, added through the model's chooser).
using T_ALU_BldModel = T_Pac_Model_ALU_SerBlendrahmenSystem;
using T_ALU_BldPermissionArt = T_ALU_PermissionArt<T_ALU_BldModel>;

namespace ALU_BldZul {
const T_ALU_BldPermissionArt& Profile();
const T_ALU_BldPermissionArt& Kopplungen();
const T_ALU_BldPermissionArt& Fluegelsysteme();
const T_ALU_BldPermissionArt& Rolladensysteme();
// One row of the permitted profiles from one object of the model's sequence.
T_ListItem SetzeInhalt(T_ALU_BldModel& m, const T_DynamicDataObject& o, int index);
// The permission key a sash-variant row shows: system, "|", variant, never split again.
T_LStringW FlgsysKey(const T_LStringW& system, const T_LStringW& variante);
}  // namespace ALU_BldZul

PX_NAMED_PERMISSION_TAB(T_Pac_ALU_BlendrSysZulaessigProf, T_Pac_View_ALU_BlendrSysZulaessigProf, T_Pac_Ctrl_ALU_BlendrSysZulaessigProf, T_Uc_ALU_SerBlendrahmenSystem, &ALU_BldZul::Profile);
PX_NAMED_PERMISSION_TAB(T_Pac_ALU_BlendrSysZulKopp, T_Pac_View_ALU_BlendrSysZulKopp, T_Pac_Ctrl_ALU_BlendrSysZulKopp, T_Uc_ALU_SerBlendrahmenSystem, &ALU_BldZul::Kopplungen);
PX_NAMED_PERMISSION_TAB(T_Pac_ALU_BlendrSysZulFlgsys, T_Pac_View_ALU_BlendrSysZulFlgsys, T_Pac_Ctrl_ALU_BlendrSysZulFlgsys, T_Uc_ALU_SerBlendrahmenSystem, &ALU_BldZul::Fluegelsysteme);
PX_NAMED_PERMISSION_TAB(T_Pac_ALU_BlendrSysZulRolladen, T_Pac_View_ALU_BlendrSysZulRolladen, T_Pac_Ctrl_ALU_BlendrSysZulRolladen, T_Uc_ALU_SerBlendrahmenSystem, &ALU_BldZul::Rolladensysteme);

// The sash rows' keys (column 2) and frame-variant names (column 1) of the selected rows.
void GibSelektierteFlgsysVarianten(const T_ListView& liste, std::vector<T_LStringW>& keys, std::vector<T_LStringW>& varianten);
// The short name of the permitted-profile row of that profile; empty when none has it.
T_LStringW GetProfilkurzbez(const T_ListView& liste, const T_ID& id);
