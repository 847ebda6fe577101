#pragma once
#include "platform/kit/ListPage.h"
#include "platform/business/prices/Preise.h"
#include "platform/kit/RecordDialog.h"

// The price-group list's row: the groups of the main model's colour code.
const T_ALU_ListeRechtsArt& ALU_ListePreisgruppeArt();
T_Pac_Basis* ALU_CreateListePreisgruppe(T_PacRunMode* runMode, T_Pac_Basis* parent);

using T_Pac_ALU_ListePreisgruppe = T_ALU_ListPageOf<&ALU_ListePreisgruppeArt>;
using T_Pac_View_ALU_ListePreisgruppe = T_ALU_ListeRechtsView;
using T_Pac_Ctrl_ALU_ListePreisgruppe = T_ALU_ListeRechtsCtrl;

// Creates (empty short name) or edits a price group of a manufacturer and colour code.
class T_Pac_ALU_Preisgruppen_bearbeiten : public T_ALU_RecordDialog<T_Uc_ALU_Preisgruppe, T_Pac_Model_ALU_Preisgruppen_bearbeiten> {
    PX_CLASS(T_Pac_ALU_Preisgruppen_bearbeiten)
public:
    T_Pac_ALU_Preisgruppen_bearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent, int farbkz, const T_ID& hersteller,
                                      const T_LStringW& kurzbez);
    // The short name as written.
    T_LStringW GibNeuePreisgruppe() const { return m_modell ? m_modell->GetKurzBez() : T_LStringW(); }
};

// Copies a price group under a new short name within its manufacturer and colour code.
class T_Pac_ALU_PreisGrSaveAs : public T_ALU_RecordDialog<T_Uc_ALU_Preisgruppe, T_Pac_Model_ALU_Preisgruppen_bearbeiten> {
    PX_CLASS(T_Pac_ALU_PreisGrSaveAs)
public:
    T_Pac_ALU_PreisGrSaveAs(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& hersteller, int farbkz,
                            const T_LStringW& quelle);
    // The new short name as last taken from the field.
    T_LStringW GibKurzbezeichnung() const;
    // Empties it (the field shows it at the next refresh).
    void SetzeKurzbezeichnungLeer();
};
