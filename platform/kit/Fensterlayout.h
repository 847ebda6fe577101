#pragma once
#include "platform/settings/UserSettings.h"

// A dialog's window placement and its list's layout, loaded and stored together; without a list
// the placement only.
inline void ALU_LadeFensterUndListe(T_ALU_ViewBasis& v, const wchar_t* fenster, const wchar_t* layout, T_ListView* liste) {
    v.LoadDialogPlacement(fenster);
    if (liste) v.LoadListLayout(layout, *liste);
}
inline void ALU_SpeichereFensterUndListe(T_ALU_ViewBasis& v, const wchar_t* fenster, const wchar_t* layout, const T_ListView* liste) {
    v.SaveDialogPlacement(fenster);
    if (liste) v.SaveListLayout(layout, *liste);
}
