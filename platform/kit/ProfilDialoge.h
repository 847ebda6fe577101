#pragma once
#include "platform/framework/Component.h"
#include "platform/runtime/Containers.h"

// The dialogs of neighbouring areas that the profile lists start: creating profiles of each kind,
// saving a profile as a copy, and the bulk changes on chosen profiles. Each entry runs its dialog
// modally and is null while its area is not built; a list offers a command only when its dialog
// is there, so wiring a dialog in is one entry. Declared here for the lists and tabs of every
// area; the table is the shell's (module/shell/ProfilDialoge.cpp), which sees every area.
namespace ALU_ProfilDialoge {

// Creation and save as: runs the dialog, true when it saved; neueKurzbez is the new short name.
using Anlegen = bool (*)(T_PacRunMode* runMode, T_Pac_Basis* parent, T_LStringW& neueKurzbez);
// Bulk changes on chosen profiles of a list's profile kind; their result is not used.
using AufProfilen = void (*)(T_PacRunMode* runMode, T_Pac_Basis* parent, int profilArt, T_SList<T_ID>& profile);

enum class Art {
    HauptProfil, GlasDichtProfil, Profilbaugruppe, Verbundkomponente, Verbinder, ZusatzArtikel,
    HpSpeichernUnter, SpeichernUnter
};
Anlegen Dialog(Art art);

// By command: 1209 data take-over, 1235 discount groups, 1240 finish groups, 1241 main-profile
// formulas, 1939 price take-over, 1940 price conversion.
AufProfilen Massenaenderung(int command);
// The run-mode key of a bulk command's dialog.
const wchar_t* Dialogschluessel(int command);

}  // namespace ALU_ProfilDialoge
