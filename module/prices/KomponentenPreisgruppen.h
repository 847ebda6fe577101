#pragma once
#include "platform/kit/ListPage.h"
#include "platform/business/prices/KomponentenPreisgruppe.h"
#include "platform/kit/RecordDialog.h"

// The component price-group list's row: the groups of the active manufacturer; edit only.
const T_ALU_ListeRechtsArt& ALU_ListeKomponentenPreisgruppeArt();
T_Pac_Basis* ALU_CreateListeKomponentenPreisgruppe(T_PacRunMode* runMode, T_Pac_Basis* parent);

using T_Pac_ALU_ListeKomponentenPreisgruppe = T_ALU_ListPageOf<&ALU_ListeKomponentenPreisgruppeArt>;
using T_Pac_View_ALU_ListeKomponentenPreisgruppe = T_ALU_ListeRechtsView;

// Edits one component price group; number 0 and the other numbers have layouts of their own.
class T_Pac_ALU_KomponentenPreisgruppe : public T_ALU_RecordDialog<T_Uc_ALU_KomponentenPreisgruppe> {
    PX_CLASS(T_Pac_ALU_KomponentenPreisgruppe)
public:
    T_Pac_ALU_KomponentenPreisgruppe(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& hersteller, const int& bezug);
};

// Edits one outside map (profiles or surfaces) of the loaded component price group; the map is
// stored when that group is saved.
class T_Pac_View_ALU_KomponentenPreisgruppeBearbeiten;
using T_Pac_Ctrl_ALU_KomponentenPreisgruppeBearbeiten = T_ALU_Ctrl<T_Pac_Model_ALU_KomponentenPreisgruppe>;
class T_Pac_ALU_KomponentenPreisgruppeBearbeiten
    : public T_ALU_Agent<T_Uc_ALU_KomponentenPreisgruppe, T_Pac_View_ALU_KomponentenPreisgruppeBearbeiten,
                         T_Pac_Ctrl_ALU_KomponentenPreisgruppeBearbeiten, 0> {
    PX_CLASS(T_Pac_ALU_KomponentenPreisgruppeBearbeiten)
public:
    T_Pac_ALU_KomponentenPreisgruppeBearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& hersteller,
                                                const bool& oberflaeche);
};
