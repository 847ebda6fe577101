#pragma once
#include "platform/business/glazing/Verglasung.h"
#include "platform/kit/Aktivierung.h"
#include "platform/kit/ListPage.h"
#include "platform/kit/RecordDialog.h"

// The right-hand lists of glazing tables and glazing variants of the active profile group.
const T_ALU_ListPageArt& ALU_ListeVglastabelleArt();
const T_ALU_ListPageArt& ALU_ListeVglasvarArt();
using T_Pac_ALU_ListeVglastabelle = T_ALU_ListPageOf<&ALU_ListeVglastabelleArt>;
using T_Pac_ALU_ListeVglasvar = T_ALU_ListPageOf<&ALU_ListeVglasvarArt>;
using T_Pac_View_ALU_ListeVglastabelle = T_ALU_ListPageView;
using T_Pac_Ctrl_ALU_ListeVglastabelle = T_ALU_ListPageCtrl;
using T_Pac_View_ALU_ListeVglasvar = T_ALU_ListPageView;
using T_Pac_Ctrl_ALU_ListeVglasvar = T_ALU_ListPageCtrl;
T_Pac_Basis* ALU_CreateListeVglastabelle(T_PacRunMode* runMode, T_Pac_Basis* parent);
T_Pac_Basis* ALU_CreateListeVglasvar(T_PacRunMode* runMode, T_Pac_Basis* parent);

// Creates a glazing table of a group on a model of its own.
class T_Pac_ALU_VerglTabAllgAnlegen : public T_ALU_RecordDialog<T_Uc_ALU_VerglTabAllg, T_Pac_Model_ALU_VerglTabAllg> {
    PX_CLASS(T_Pac_ALU_VerglTabAllgAnlegen)
public:
    T_Pac_ALU_VerglTabAllgAnlegen(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& profilgruppe);
    T_LStringW GetNewKurzbez() const { return m_modell ? m_modell->GetNewKurzbez() : T_LStringW(); }
};

// The general data of a glazing table (short name only with "TSTINTERN"): the page of panel
// 5900, which shows the table the tree names on "1", or, run as a dialog, the table given.
class T_Pac_ALU_VerglTabAllgBearbeiten : public T_ALU_RecordDialog<T_Uc_ALU_VerglTabAllg, T_Pac_Model_ALU_VerglTabAllg> {
    PX_CLASS(T_Pac_ALU_VerglTabAllgBearbeiten)
public:
    T_Pac_ALU_VerglTabAllgBearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& profilgruppe, const T_LStringW& kurzbez);
    T_LStringW GetNewKurzbez() const { return m_modell ? m_modell->GetNewKurzbez() : T_LStringW(); }
};
T_Pac_Basis* ALU_CreateVerglTabAllgBearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent);

// Saves a glazing table with its rows under a new short name.
class T_Pac_ALU_VglTabSaveAs : public T_ALU_RecordDialog<T_Uc_ALU_VerglTabAllg, T_Pac_Model_ALU_VerglTabAllg> {
    PX_CLASS(T_Pac_ALU_VglTabSaveAs)
public:
    T_Pac_ALU_VglTabSaveAs(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& profilgruppe, const T_LStringW& quelle);
    T_LStringW GetNewKurzbez() const { return m_modell ? m_modell->GetNewKurzbez() : T_LStringW(); }
};

// Creates (empty short name) or edits a glazing variant.
class T_Pac_ALU_VerglVariantenAllg : public T_ALU_RecordDialog<T_Uc_ALU_VerglVariantenAllg, T_Pac_Model_ALU_VerglVariantenAllg> {
    PX_CLASS(T_Pac_ALU_VerglVariantenAllg)
public:
    T_Pac_ALU_VerglVariantenAllg(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& profilgruppe, const T_LStringW& kurzbez);
    T_LStringW GetNewKurzbez() const { return m_modell ? m_modell->GetNewKurzbez() : T_LStringW(); }
};

// Grants a new glazing variant in the sash-type systems of the ticked series of its group (the
// variant the shared model holds); one transaction, a refusal keeps the dialog open.
const T_ALU_AktivierenArt<T_Pac_Model_ALU_VerglVariantenAllg>& ALU_VglVarAktivierenArt();
// Grants the model's variant in every sash-type system of those series; one transaction.
bool VglVarInSerienUpdaten(T_Pac_Model_ALU_VerglVariantenAllg& m, const std::vector<T_ID>& serien);
using T_Pac_View_ALU_VglVarAktivieren = T_ALU_AktivierenView<T_Pac_Model_ALU_VerglVariantenAllg>;
using T_Pac_Ctrl_ALU_VglVarAktivieren = T_ALU_AktivierenCtrl<T_Pac_Model_ALU_VerglVariantenAllg, T_Uc_ALU_VerglVariantenAllg>;
class T_Pac_ALU_VglVarAktivieren : public T_ALU_Aktivieren<T_Uc_ALU_VerglVariantenAllg, &ALU_VglVarAktivierenArt> {
    PX_CLASS(T_Pac_ALU_VglVarAktivieren)
public:
    T_Pac_ALU_VglVarAktivieren(T_PacRunMode* runMode, T_Pac_Basis* parent) : T_ALU_Aktivieren(runMode, parent) { Baue(); }
};

// A glazing row of a table variant: new (thickness 0), edit, or duplicate (a new row from the
// one of that thickness).
class T_Pac_ALU_VglasProfile : public T_ALU_RecordDialog<T_Uc_ALU_VerglTab, T_Pac_Model_ALU_VerglTab> {
    PX_CLASS(T_Pac_ALU_VglasProfile)
public:
    enum { ID_DICKE = 1, ID_GLASLEISTE_INN = 2, ID_DICHTUNG_INN = 3, ID_GLASLEISTE_AUS = 4, ID_DICHTUNG_AUS = 5, ID_GLASFALZ = 6,
           ID_DAEMMUNG = 7, ID_KENNUNG = 8 };
    T_Pac_ALU_VglasProfile(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& profilgruppe, const T_ID& tabelle,
                           const T_ID& variante, double glasdicke, bool neu, bool duplizieren);
    // The thickness of the row as written (0 before a write).
    double GetNewGlasdicke() const { return m_geschrieben; }
    // The profiles the row names now (after a write: as written).
    T_ID GetNewGlasleisteInnen() const { return m_modell ? m_modell->GetGlasleisteInn() : T_ID(); }
    T_ID GetNewDichtungInnen() const { return m_modell ? m_modell->GetDichtungInn() : T_ID(); }
    T_ID GetNewGlasleisteAussen() const { return m_modell ? m_modell->GetGlasleisteAus() : T_ID(); }
    T_ID GetNewDichtungAussen() const { return m_modell ? m_modell->GetDichtungAus() : T_ID(); }

private:
    double m_geschrieben = 0;
};

// Copies the rows of a table's variant to another active variant of the group, chosen in the
// split-bar chooser; none chosen or one the table has already is refused.
class T_Pac_ALU_VglVarSaveAs : public T_ALU_RecordDialog<T_Uc_ALU_VerglTab, T_Pac_Model_ALU_VerglTab> {
    PX_CLASS(T_Pac_ALU_VglVarSaveAs)
public:
    enum { ID_ZIEL = 2 };
    T_Pac_ALU_VglVarSaveAs(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& profilgruppe, const T_ID& tabelle, const T_ID& quelle);
    T_LStringW GetNewVariantenKurzbezeichnung() const { return m_modell ? m_modell->GetVariantenKurzbez() : T_LStringW(); }
};

// Assigns an active variant of the group, chosen in combo box 6, to a table (shown in 4 and 5).
class T_Pac_ALU_VerglVarZuordnen : public T_ALU_RecordDialog<T_Uc_ALU_VerglTab, T_Pac_Model_ALU_VerglTab> {
    PX_CLASS(T_Pac_ALU_VerglVarZuordnen)
public:
    enum { ID_TABELLE = 4, ID_BEZEICHNUNG = 5, ID_VARIANTE = 6 };
    T_Pac_ALU_VerglVarZuordnen(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& profilgruppe, const T_ID& tabelle);
    T_LStringW GetNewVariantenKurzbezeichnung() const { return m_modell ? m_modell->GetVariantenKurzbez() : T_LStringW(); }
};

// No variant chosen ("TST_VGLVAR_FEHLT") or one the table has ("TST_MSG_VVAR_VORHANDEN") is refused.
bool ALU_VerglVarZuordnenPruefen(T_Pac_Model_ALU_VerglTab& r);

// The dialogs' views and controllers are the record dialog's.
using T_Pac_View_ALU_VerglTabAllgAnlegen = T_ALU_RecordView<T_Pac_Model_ALU_VerglTabAllg>;
using T_Pac_Ctrl_ALU_VerglTabAllgAnlegen = T_ALU_RecordCtrl<T_Pac_Model_ALU_VerglTabAllg>;
using T_Pac_View_ALU_VerglTabAllgBearbeiten = T_ALU_RecordView<T_Pac_Model_ALU_VerglTabAllg>;
using T_Pac_Ctrl_ALU_VerglTabAllgBearbeiten = T_ALU_RecordCtrl<T_Pac_Model_ALU_VerglTabAllg>;
using T_Pac_View_ALU_VglTabSaveAs = T_ALU_RecordView<T_Pac_Model_ALU_VerglTabAllg>;
using T_Pac_Ctrl_ALU_VglTabSaveAs = T_ALU_RecordCtrl<T_Pac_Model_ALU_VerglTabAllg>;
using T_Pac_View_ALU_VerglVariantenAllg = T_ALU_RecordView<T_Pac_Model_ALU_VerglVariantenAllg>;
using T_Pac_Ctrl_ALU_VerglVariantenAllg = T_ALU_RecordCtrl<T_Pac_Model_ALU_VerglVariantenAllg>;
using T_Pac_View_ALU_VglasProfile = T_ALU_RecordView<T_Pac_Model_ALU_VerglTab>;
using T_Pac_Ctrl_ALU_VglasProfile = T_ALU_RecordCtrl<T_Pac_Model_ALU_VerglTab>;
using T_Pac_View_ALU_VglVarSaveAs = T_ALU_RecordView<T_Pac_Model_ALU_VerglTab>;
using T_Pac_Ctrl_ALU_VglVarSaveAs = T_ALU_RecordCtrl<T_Pac_Model_ALU_VerglTab>;
using T_Pac_View_ALU_VerglVarZuordnen = T_ALU_RecordView<T_Pac_Model_ALU_VerglTab>;
using T_Pac_Ctrl_ALU_VerglVarZuordnen = T_ALU_RecordCtrl<T_Pac_Model_ALU_VerglTab>;
