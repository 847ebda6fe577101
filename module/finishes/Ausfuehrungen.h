#pragma once
#include "platform/business/finishes/AusfTabelle.h"
#include "platform/kit/ListPage.h"
#include "platform/kit/RecordDialog.h"
#include "platform/settings/Formats.h"

// The four finish lists of the main window, one row each: the palette, the groups, the
// two-colour tables and the other tables (the kind the tree set on the main model).
const T_ALU_ListPageArt& ALU_ListeAusfPaletteArt();
const T_ALU_ListPageArt& ALU_ListeAusfGruppeArt();
const T_ALU_ListPageArt& ALU_ListeAusfTab2fArt();
const T_ALU_ListPageArt& ALU_ListeAusfTabSonstArt();
using T_Pac_ALU_ListeAusfPalette = T_ALU_ListPageOf<&ALU_ListeAusfPaletteArt>;
using T_Pac_ALU_ListeAusfGruppe = T_ALU_ListPageOf<&ALU_ListeAusfGruppeArt>;
using T_Pac_ALU_ListeAusfTab2f = T_ALU_ListPageOf<&ALU_ListeAusfTab2fArt>;
using T_Pac_ALU_ListeAusfTabSonst = T_ALU_ListPageOf<&ALU_ListeAusfTabSonstArt>;
using T_Pac_View_ALU_ListeAusfPalette = T_ALU_ListPageView;
using T_Pac_Ctrl_ALU_ListeAusfPalette = T_ALU_ListPageCtrl;
using T_Pac_View_ALU_ListeAusfGruppe = T_ALU_ListPageView;
using T_Pac_Ctrl_ALU_ListeAusfGruppe = T_ALU_ListPageCtrl;
using T_Pac_View_ALU_ListeAusfTab2f = T_ALU_ListPageView;
using T_Pac_Ctrl_ALU_ListeAusfTab2f = T_ALU_ListPageCtrl;
using T_Pac_View_ALU_ListeAusfTabSonst = T_ALU_ListPageView;
using T_Pac_Ctrl_ALU_ListeAusfTabSonst = T_ALU_ListPageCtrl;
T_Pac_Basis* ALU_CreateListeAusfPalette(T_PacRunMode* runMode, T_Pac_Basis* parent);
T_Pac_Basis* ALU_CreateListeAusfGruppe(T_PacRunMode* runMode, T_Pac_Basis* parent);
T_Pac_Basis* ALU_CreateListeAusfTab2f(T_PacRunMode* runMode, T_Pac_Basis* parent);
T_Pac_Basis* ALU_CreateListeAusfTabSonst(T_PacRunMode* runMode, T_Pac_Basis* parent);

// Creates (new) or edits one entry of a manufacturer's finish palette.
class T_Pac_ALU_AusfPaletteBearbeiten : public T_ALU_RecordDialog<T_Uc_ALU_AusfPalTech> {
    PX_CLASS(T_Pac_ALU_AusfPaletteBearbeiten)
public:
    T_Pac_ALU_AusfPaletteBearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& hersteller, const T_LStringW& attribut, bool neu);
    T_LStringW GetNewAttribut() const { return m_modell ? m_modell->GetAttribut() : T_LStringW(); }
};

// Creates or edits one finish group of a manufacturer.
class T_Pac_ALU_AusfGruppeBearbeiten : public T_ALU_RecordDialog<T_Uc_ALU_AusfGruppe> {
    PX_CLASS(T_Pac_ALU_AusfGruppeBearbeiten)
public:
    T_Pac_ALU_AusfGruppeBearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& hersteller, const T_LStringW& kurzbez, bool neu);
    T_LStringW GetNewKurzbezeichnung() const { return m_modell ? m_modell->GetKurzbez() : T_LStringW(); }
};

// Copies a finish group under a new short name and name.
class T_Pac_ALU_AusfGrSaveAs : public T_ALU_RecordDialog<T_Uc_ALU_AusfGruppe> {
    PX_CLASS(T_Pac_ALU_AusfGrSaveAs)
public:
    T_Pac_ALU_AusfGrSaveAs(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& hersteller, const T_LStringW& quelle);
    T_LStringW GibKurzbezeichnung() const { return m_modell ? m_modell->Kopie().GetKurzbezeichnung() : T_LStringW(); }
    T_LStringW GibBezeichnung() const { return m_modell ? m_modell->Kopie().GetBezeichnung() : T_LStringW(); }
    void SetzeKurzbezeichnungLeer() { if (m_modell) m_modell->Kopie().SetKurzbezeichnung({}); }
    void SetzeBezeichnungLeer() { if (m_modell) m_modell->Kopie().SetBezeichnung({}); }
};

// The finish table editor's view: the boxes that follow a choice at once.
class T_Pac_View_ALU_AusfTabelle : public T_ALU_RecordView<T_Pac_Model_ALU_AusfTabelle> {
    PX_CLASS(T_Pac_View_ALU_AusfTabelle)
public:
    using T_ALU_RecordView<T_Pac_Model_ALU_AusfTabelle>::T_ALU_RecordView;
    void RegisterEvents() override;
    // Two-colour: the inside standard finish shows the outside one chosen.
    void OnChangeStandardAussen();
    // The other kinds: the finishes offered are asked again for the group chosen; a stored
    // table keeps its finish where the rows still hold it, else the model's outside finish is
    // emptied (saving then asks for one).
    void OnChangeComboAusfGruppe();
    // What the group chosen passes to the palette query (its row's integer; 0 before a choice).
    int GetPalettenFilter() const { return m_palettenFilter; }

private:
    int m_palettenFilter = 0;
};

// The editor of one finish table: new (number 0), edited, or copied (save as); the kind picks
// the panel and fields. The three editors are this one under the names of their kinds.
class T_Pac_ALU_AusfTabBearbeiten
    : public T_ALU_RecordDialog<T_Uc_ALU_AusfTabelle, T_Pac_Model_ALU_AusfTabelle, T_Pac_View_ALU_AusfTabelle> {
    PX_CLASS(T_Pac_ALU_AusfTabBearbeiten)
public:
    T_Pac_ALU_AusfTabBearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& hersteller, int art, int nummer, bool saveAs);
    int GetNewAusfTabNr() const { return m_modell ? m_modell->GetAusfTabNr() : 0; }
    // As the list shows the number, so the new row is found in it.
    T_LStringW GetNewAusfTabText() const { return T_TSTFormatFactory::GetIntFormatWith4LeadingZero().FormatInt(GetNewAusfTabNr()); }
};
class T_Pac_ALU_AusfTab2Farbig : public T_Pac_ALU_AusfTabBearbeiten {
public:
    using T_Pac_ALU_AusfTabBearbeiten::T_Pac_ALU_AusfTabBearbeiten;
};
class T_Pac_ALU_AusfTab1Farbig : public T_Pac_ALU_AusfTabBearbeiten {
public:
    using T_Pac_ALU_AusfTabBearbeiten::T_Pac_ALU_AusfTabBearbeiten;
};
class T_Pac_ALU_AusfTabSonstige : public T_Pac_ALU_AusfTabBearbeiten {
public:
    using T_Pac_ALU_AusfTabBearbeiten::T_Pac_ALU_AusfTabBearbeiten;
};
using T_Pac_View_ALU_AusfTab2Farbig = T_Pac_View_ALU_AusfTabelle;
using T_Pac_Ctrl_ALU_AusfTab2Farbig = T_ALU_RecordCtrl<T_Pac_Model_ALU_AusfTabelle>;
using T_Pac_View_ALU_AusfTab1Farbig = T_Pac_View_ALU_AusfTabelle;
using T_Pac_Ctrl_ALU_AusfTab1Farbig = T_ALU_RecordCtrl<T_Pac_Model_ALU_AusfTabelle>;
using T_Pac_View_ALU_AusfTabSonstige = T_Pac_View_ALU_AusfTabelle;
using T_Pac_Ctrl_ALU_AusfTabSonstige = T_ALU_RecordCtrl<T_Pac_Model_ALU_AusfTabelle>;
using T_Pac_View_ALU_AusfPaletteBearbeiten = T_ALU_RecordView<T_Pac_Model_ALU_AusfPalTech>;
using T_Pac_Ctrl_ALU_AusfPaletteBearbeiten = T_ALU_RecordCtrl<T_Pac_Model_ALU_AusfPalTech>;
using T_Pac_View_ALU_AusfGruppeBearbeiten = T_ALU_RecordView<T_Pac_Model_ALU_AusfGruppe>;
using T_Pac_Ctrl_ALU_AusfGruppeBearbeiten = T_ALU_RecordCtrl<T_Pac_Model_ALU_AusfGruppe>;
using T_Pac_View_ALU_AusfGrSaveAs = T_ALU_RecordView<T_Pac_Model_ALU_AusfGruppe>;
using T_Pac_Ctrl_ALU_AusfGrSaveAs = T_ALU_RecordCtrl<T_Pac_Model_ALU_AusfGruppe>;
