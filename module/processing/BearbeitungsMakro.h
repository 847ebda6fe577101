/*
 * Declares the list page, the editor and the duplicate dialog for processing macros. The editor
 * pairs a view, which holds the ids, the 3D import and the template blob being worked on, with a
 * controller that validates, saves, rejects and reloads through the same M_Makro model. The
 * duplicate dialog has no view or controller class of its own: it uses the generic record types
 * over that model and keeps the short name of the copy.
 */
#pragma once
#include "platform/business/processing/BearbeitungsMakro.h"
#include "platform/kit/NamedEditor.h"
#include "platform/kit/RecordDialog.h"

using M_Makro = T_Pac_Model_ALU_BearbeitungsMakro_Bearbeiten;

// ---- the list of the active profile group's processing macros

PX_NAMED_LIST_PAGE(T_Pac_ALU_ListeBearbeitungsMakro, T_Pac_View_ALU_ListeBearbeitungsMakro, T_Pac_Ctrl_ALU_ListeBearbeitungsMakro,
                   ALU_ListeBearbeitungsMakroArt, ALU_CreateListeBearbeitungsMakro);

// ---- one macro

// Creates (a profile group, no macro, neu) or edits (a macro) one processing macro.
PX_NAMED_EDITOR(T_Pac_ALU_BearbeitungsMakro_Bearbeiten, T_Uc_ALU_BearbeitungsMakro, T_Pac_View_ALU_BearbeitungsMakro_Bearbeiten,
                T_Pac_Ctrl_ALU_BearbeitungsMakro_Bearbeiten, 0);

class T_Pac_View_ALU_BearbeitungsMakro_Bearbeiten : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_BearbeitungsMakro_Bearbeiten)
public:
    enum { ID_KURZBEZ = 4, ID_BEZ = 5, ID_AKTIV = 6, ID_VORLAGE = 9, ID_KENNUNG = 11, ID_VORLAGE_BEARBEITEN = 12 };
    T_Pac_View_ALU_BearbeitungsMakro_Bearbeiten(T_Pac_Basis* pac, M_Makro* model, T_WidgetContainer* base, const T_ID& profilgruppe,
                                                const T_ID& makro);
    PX_HOOKS(Create, RegisterEvents, Refresh, UpdateModelData, SetFocusOnPacWidget, SetPacWidgetAccessState)
    void LoadUserData() override { LoadDialogPlacement(L"DLG_BEARBEITUNGSMAKRO"); }
    // Uses the same key as LoadUserData; if the two differed, the stored placement would not be
    // found when the dialog next opens.
    void SaveUserData() override { SaveDialogPlacement(L"DLG_BEARBEITUNGSMAKRO"); }

    T_LStringW GetKurzbezeichnung() const;
    // Hands out the view's own import object by reference, so changes made through it stay in the
    // view, and the reference must not be kept beyond the view's life.
    BearbeitungsMakroImport3D& GetBearbeitungsMakroImport3D() { return m_import; }
    // Returns a copy of the template; a changed blob reaches the view through SetT3TecBlob.
    X_Blob GetT3TecBlob() const { return m_vorlage; }
    void SetT3TecBlob(const X_Blob& b) { m_vorlage = b; }
    void SetButtonSystemBearbKennung(const T_LStringW& kurzbez, const T_ID& id);
    // Refers to the member itself, so the value seen through it follows later changes; copy it to
    // compare old and new.
    const T_ID& GetKennung() const { return m_kennung; }
    void SetChooseButton_Vorlage(const T_LStringW& text);

private:
    M_Makro* m_modell;
    T_ID m_profilgruppe, m_makro, m_kennung;
    BearbeitungsMakroImport3D m_import;
    X_Blob m_vorlage;
};

class T_Pac_Ctrl_ALU_BearbeitungsMakro_Bearbeiten : public T_ALU_SichtCtrl<M_Makro, T_Pac_View_ALU_BearbeitungsMakro_Bearbeiten> {
    PX_CLASS(T_Pac_Ctrl_ALU_BearbeitungsMakro_Bearbeiten)
public:
    using T_ALU_SichtCtrl::T_ALU_SichtCtrl;
    bool ValidateData() override;
    // A refused write keeps the dialog open with the input.
    PX_HOOKS(SaveData, RejectData)
    bool RefreshData() override { return !IsInValid() && m_modell->ReloadData(); }
    void OnButtonSelectSystemBearbKennung();
    void OnChoose_3DVorlage();
    void OnEdit_3DVorlage();
};

// Duplicates the macro the model's m_IDQuelle names under a new short name.
class T_Pac_ALU_BearbeitungsMakroSaveAs : public T_ALU_RecordDialog<T_Uc_ALU_BearbeitungsMakro> {
    PX_CLASS(T_Pac_ALU_BearbeitungsMakroSaveAs)
public:
    T_Pac_ALU_BearbeitungsMakroSaveAs(T_PacRunMode* runMode, T_Pac_Basis* parent);
    // The copy's short name; empty unless it was made.
    T_LStringW GibKurzbezeichnung() const { return m_kopie; }

private:
    T_LStringW m_kopie;
};
using T_Pac_View_ALU_BearbeitungsMakroSaveAs = T_ALU_RecordView<M_Makro>;
using T_Pac_Ctrl_ALU_BearbeitungsMakroSaveAs = T_ALU_RecordCtrl<M_Makro>;
