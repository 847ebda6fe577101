#pragma once
#include "platform/widgets/Widgets.h"
#include <functional>
#include <vector>

// The list of rows a position dialog holds (an edge's doublings, a sash position's inserts, a
// frame-insert position's rows): new and edit through the row dialog, duplicate, delete and
// move in place. New, duplicate and delete need the exclusive access; edit and the moves follow
// the selection only. One row of this kind says how the dialog's list and view do it.
struct T_ALU_ZeilenListe {
    std::function<int()> anzahl;
    std::function<void(int)> dupliziere;       // appends a copy of the row without its key
    std::function<void(int)> entferne;
    std::function<bool(int&, bool up)> verschiebe;
    std::function<bool(int index)> dialog;     // the row dialog, -1 for a new row; true: confirmed
    std::function<void()> fuellen;
    std::function<std::vector<int>()> auswahl;  // the selected rows
};

namespace ALU_ZeilenListe {
// The selected rows count wherever the focus is: the button pressed takes it from the list.
void UpdateCommand(const T_ListView* l, int id, bool& handled, bool& enabled);
void Anlegen(const T_ALU_ZeilenListe& z, T_ListView* l);
void Bearbeiten(const T_ALU_ZeilenListe& z, T_ListView* l);
void Duplizieren(const T_ALU_ZeilenListe& z, T_ListView* l);
// After asking; the first selected row's place is selected again (the last row when the
// deleted rows were at the end).
void Loeschen(const T_ALU_ZeilenListe& z, T_ListView* l);
bool Verschiebe(const T_ALU_ZeilenListe& z, T_ListView* l, bool up);
}  // namespace ALU_ZeilenListe
