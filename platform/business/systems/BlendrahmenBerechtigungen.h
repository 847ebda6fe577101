#pragma once
#include "platform/business/systems/SerBlendrahmenSystem.h"
#include "platform/data/DynamicData.h"
#include "platform/business/common/AktivPassiv.h"
#include <functional>
#include <memory>

// What the permission tabs, the additional-profile tab and its row dialog, the save-as and the
// take-over of an outer-frame system ask of the frame-system model: each over the system the
// model holds. Switches are written at once, behind the exclusive edit access; a refusal leaves
// the model on what is stored and its reasons in the model's errors.
namespace ALU_SerBld {
// ---- permitted profiles: every permitted profile of the series, with the system's own state
// (a profile the system has no row for is inactive)
std::unique_ptr<T_DynamicDataObjectSequence> GibDynamicListeSerBlendrahmenZulaessigeProf(T_Pac_Model_ALU_SerBlendrahmenSystem& m);
int GibAktivSysZulProf(T_Pac_Model_ALU_SerBlendrahmenSystem& m, const T_LStringW& kurzbez);
int GibAktivSysZulProf(T_Pac_Model_ALU_SerBlendrahmenSystem& m, const T_ID& profil);
// Whether a variant (edge, doubling, mullion or transom) or an additional-profile row of the
// system uses the profile.
bool IstProfilVerwendet(T_Pac_Model_ALU_SerBlendrahmenSystem& m, const T_ID& profil);
// Switches one profile (mode 0 deactivate, 1 activate, 2 toggle); a used profile's deactivation
// is refused: it keeps its state, the flag is set and the profile listed. The batch is written
// when the last one is switched.
bool SysZulProfSwitchAktiv(T_Pac_Model_ALU_SerBlendrahmenSystem& m, const T_LStringW& kurzbez, const T_ID& profil, int modus,
                           T_ALU_SchaltBericht& bericht, bool& abgelehnt, bool letzte);

// ---- permitted window-coupling systems: those of the system's profile group
T_VelmarBO_SystemeAllgListe GibListeFensterKoppSystem(T_Pac_Model_ALU_SerBlendrahmenSystem& m);
int GibAktivSysZulKoppsystem(T_Pac_Model_ALU_SerBlendrahmenSystem& m, const T_ID& system);
bool SysZulKoppsystemSwitchAktiv(T_Pac_Model_ALU_SerBlendrahmenSystem& m, const T_ID& system, int modus);

// ---- permitted roller-shutter systems: the rows are the list itself
// The model's own list (a child part of the system).
T_ChildPart<T_Velmar_SerBldZulRolladensysteme>& GibListeSerBlendrahmenZulRolladensysteme(T_Pac_Model_ALU_SerBlendrahmenSystem& m);
int GibAktivSysZulRoll(T_Pac_Model_ALU_SerBlendrahmenSystem& m, const T_ID& id);
bool SysZulRolladenSwitchAktiv(T_Pac_Model_ALU_SerBlendrahmenSystem& m, const T_ID& id, int modus);
bool LoescheRolladensystem(T_Pac_Model_ALU_SerBlendrahmenSystem& m, const T_ID& id);
// A roller-shutter system to add: maker, system, description. The model asks its chooser for
// them, handing it the systems already permitted (the desktop's dialog, a test's answer); it
// never opens a window itself.
struct T_RolladenWahl {
    T_LStringW hersteller, system, bezeichnung;
};
using T_RolladenChooser = std::function<bool(const std::vector<T_RolladenWahl>& vorhanden, std::vector<T_RolladenWahl>& wahl)>;
void SetzeRolladenChooser(T_RolladenChooser chooser);
bool HatRolladenChooser();
bool SerBldZulRolladensysteme_Anlegen(T_Pac_Model_ALU_SerBlendrahmenSystem& m);

// ---- permitted sash variants per frame variant: the sash systems of the series
T_VelmarBO_SerFlgListe GibListeFluegelSysteme_Serie(T_Pac_Model_ALU_SerBlendrahmenSystem& m);
std::vector<T_Velmar_FluegelrahmenVariante> GibFlgVarianten(T_Pac_Model_ALU_SerBlendrahmenSystem& m, const T_ID& serFlg);
// Writes the sash permissions of the stored frame variants only: what the general tab holds
// unsaved (deleted, moved or changed variants) stays pending.
bool UpdateZulFlgsysteme(T_Pac_Model_ALU_SerBlendrahmenSystem& m);

// ---- create: the new system's base frame variant is named after the system.
void SetBasisBlendrahmenVariante(T_Pac_Model_ALU_SerBlendrahmenSystem& m, const T_LStringW& kurzbez, const T_LStringW& bezeichnung);

// ---- save as: the system with everything it owns under a new short name, as one job
bool SerBlendrKurzbezVorhanden(T_Pac_Model_ALU_SerBlendrahmenSystem& m, const T_LStringW& kurzbez);
bool SpeichernUnter(T_Pac_Model_ALU_SerBlendrahmenSystem& m, const T_LStringW& neu, bool bezug, const T_LStringW& vorlage);
// The system's row first, then every row that carries its key.
bool SammleSystem(IWorkSpace& ws, const T_ID& quelle, T_RecordList& rows, T_Error& err);
// The copy itself, in the caller's transaction (the job's item); newId the copy's key.
bool KopiereSystem(IWorkSpace& ws, const T_ID& quelle, const T_LStringW& neu, T_ID& newId, T_Error& err);
}  // namespace ALU_SerBld
