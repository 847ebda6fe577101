#pragma once
#include "platform/business/prices/Rabattgruppe.h"
#include "platform/settings/Auswaehler.h"

// The chooser of inner-muntin colours (the editors of reference tables, sash systems and presets
// call it): the first row stands for no entry, then the colours by number.
class T_Pac_ALU_FarbeInnenliegendeSprosse : public T_ALU_ListenAuswahl {
    PX_CLASS(T_Pac_ALU_FarbeInnenliegendeSprosse)
public:
    // The row of the current colour's number comes selected (no entry for none), so that OK
    // without a choice keeps it.
    T_Pac_ALU_FarbeInnenliegendeSprosse(T_PacRunMode* r, T_Pac_Basis* p, const T_LStringW& aktuell = {});
    // The four column texts of the row confirmed: number, short name, designation, RAL tone.
    void GibFarbennNummer(T_LStringW& nummer, T_LStringW& kurzbez, T_LStringW& bezeichnung, T_LStringW& ral) const;

private:
    T_Pac_ALU_FarbeInnenliegendeSprosse(T_PacRunMode* r, T_Pac_Basis* p, T_ListItemList rows, const T_LStringW& aktuell);
};
using T_Pac_View_ALU_FarbeInnenliegendeSprosse = T_ALU_ListenAuswahl;
using T_Pac_Ctrl_ALU_FarbeInnenliegendeSprosse = T_ALU_ListenAuswahl;

// The chooser of muntins inside the glass: number (the muntin's stable number, what a variant
// stores), designation and width. It opens on the number held; none held, or one it lacks, on
// no row.
class T_Pac_ALU_SprosseImGlas : public T_ALU_ListenAuswahl {
    PX_CLASS(T_Pac_ALU_SprosseImGlas)
public:
    T_Pac_ALU_SprosseImGlas(T_PacRunMode* r, T_Pac_Basis* p, const T_LStringW& gehalten = T_LStringW());
    // The number, designation and width of the row confirmed; empty texts without one.
    void GibSprossennummer(T_LStringW& nummer, T_LStringW& bezeichnung, T_LStringW& breite) const;

private:
    T_Pac_ALU_SprosseImGlas(T_PacRunMode* r, T_Pac_Basis* p, T_ListItemList rows, const T_LStringW& gehalten);
};
using T_Pac_View_ALU_SprosseImGlas = T_ALU_ListenAuswahl;
using T_Pac_Ctrl_ALU_SprosseImGlas = T_ALU_ListenAuswahl;
