#pragma once
#include "platform/business/muntins/Sprossenvariante.h"
#include "platform/kit/ListPage.h"
#include "platform/kit/RecordDialog.h"

// The right-hand list of the muntin variants of the active profile group.
const T_ALU_ListPageArt& ALU_ListeSprossenvarArt();
using T_Pac_ALU_ListeSprossenvar = T_ALU_ListPageOf<&ALU_ListeSprossenvarArt>;
using T_Pac_View_ALU_ListeSprossenvar = T_ALU_ListPageView;
using T_Pac_Ctrl_ALU_ListeSprossenvar = T_ALU_ListPageCtrl;
T_Pac_Basis* ALU_CreateListeSprossenvar(T_PacRunMode* runMode, T_Pac_Basis* parent);

// Creates a muntin variant of a group on a model of its own: the number proposed, the type
// fixed from then on, the orientation only under construction safety.
class T_Pac_ALU_SprossenvarAnlegen : public T_ALU_RecordDialog<T_Uc_ALU_Sprossenvariante, T_Pac_Model_ALU_Sprossenvariante> {
    PX_CLASS(T_Pac_ALU_SprossenvarAnlegen)
public:
    enum { ID_NUMMER = 3, ID_BEZEICHNUNG = 4, ID_AKTIV = 5, ID_LAGE = 7, ID_TYP = 10 };
    T_Pac_ALU_SprossenvarAnlegen(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& profilgruppe);
    T_LStringW GibKurzbezeichnung() const { return m_modell ? m_modell->GibNeueKurzbezeichnung() : T_LStringW(); }
    // The new variant's number; 0 before one was written.
    int GibVariantennummer() const { return m_modell && m_modell->GibNeueVariantenID().IsValid() ? m_modell->GetNrSprossenVariante_Allg() : 0; }
};

// Copies a muntin variant under a new number.
class T_Pac_ALU_SprossenvarSaveAs : public T_ALU_RecordDialog<T_Uc_ALU_Sprossenvariante, T_Pac_Model_ALU_Sprossenvariante> {
    PX_CLASS(T_Pac_ALU_SprossenvarSaveAs)
public:
    enum { ID_NUMMER = 2 };
    T_Pac_ALU_SprossenvarSaveAs(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& profilgruppe, const T_LStringW& quelle);
    // The short name of the copy; empty unless it was written.
    T_LStringW GibKurzbezeichnung() const { return m_kopiert ? m_modell->GibNeueKurzbezeichnung() : T_LStringW(); }

private:
    bool m_kopiert = false;
};

// The general data of a muntin variant (the number only with "TSTINTERN").
class T_Pac_ALU_SprossenvarAllgemein : public T_ALU_RecordDialog<T_Uc_ALU_Sprossenvariante, T_Pac_Model_ALU_Sprossenvariante> {
    PX_CLASS(T_Pac_ALU_SprossenvarAllgemein)
public:
    enum { ID_NUMMER = 4, ID_BEZEICHNUNG = 5, ID_AKTIV = 6, ID_LAGE = 8, ID_DRUCKTEXT = 10, ID_TYP = 15, ID_ONLINE = 16 };
    T_Pac_ALU_SprossenvarAllgemein(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& profilgruppe, const T_LStringW& kurzbez);
    T_LStringW GibKurzbezeichnung() const { return m_modell ? m_modell->GibVariantenkurzbez() : T_LStringW(); }
};

// The general tab of the muntin-variant editor: the variant the shared model has opened (the
// number only with "TSTINTERN", the type never); a save renews the explorer's row and the header.
class T_Pac_ALU_SprossenvarAllg : public T_ALU_RecordDialog<T_Uc_ALU_Sprossenvariante, T_Pac_Model_ALU_Sprossenvariante> {
    PX_CLASS(T_Pac_ALU_SprossenvarAllg)
public:
    enum { ID_NUMMER = 4, ID_BEZEICHNUNG = 5, ID_AKTIV = 6, ID_LAGE = 8, ID_DRUCKTEXT = 10, ID_TYP = 15, ID_ONLINE = 16 };
    T_Pac_ALU_SprossenvarAllg(T_PacRunMode* runMode, T_Pac_Basis* parent);
};
using T_Pac_View_ALU_SprossenvarAllg = T_ALU_RecordView<T_Pac_Model_ALU_Sprossenvariante>;
using T_Pac_Ctrl_ALU_SprossenvarAllg = T_ALU_RecordCtrl<T_Pac_Model_ALU_Sprossenvariante>;

// The dialogs' views and controllers are the record dialog's.
using T_Pac_View_ALU_SprossenvarAnlegen = T_ALU_RecordView<T_Pac_Model_ALU_Sprossenvariante>;
using T_Pac_Ctrl_ALU_SprossenvarAnlegen = T_ALU_RecordCtrl<T_Pac_Model_ALU_Sprossenvariante>;
using T_Pac_View_ALU_SprossenvarSaveAs = T_ALU_RecordView<T_Pac_Model_ALU_Sprossenvariante>;
using T_Pac_Ctrl_ALU_SprossenvarSaveAs = T_ALU_RecordCtrl<T_Pac_Model_ALU_Sprossenvariante>;
using T_Pac_View_ALU_SprossenvarAllgemein = T_ALU_RecordView<T_Pac_Model_ALU_Sprossenvariante>;
using T_Pac_Ctrl_ALU_SprossenvarAllgemein = T_ALU_RecordCtrl<T_Pac_Model_ALU_Sprossenvariante>;
