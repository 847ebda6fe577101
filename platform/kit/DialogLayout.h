#pragma once
#include "platform/settings/UserSettings.h"

// A list dialog's placement (under its dialog key) and its list's layout (under the list's key)
// are kept together; without the list only the placement.
inline void ALU_LadeDialogMitListe(T_ALU_ViewBasis& view, const wchar_t* dialog, const wchar_t* liste, T_ListView* list) {
    view.LoadDialogPlacement(dialog);
    if (list) view.LoadListLayout(liste, *list);
}
inline void ALU_SpeichereDialogMitListe(T_ALU_ViewBasis& view, const wchar_t* dialog, const wchar_t* liste, const T_ListView* list) {
    view.SaveDialogPlacement(dialog);
    if (list) view.SaveListLayout(liste, *list);
}
