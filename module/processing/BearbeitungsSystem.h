#pragma once
#include "platform/business/processing/BearbeitungsSystem.h"
#include "platform/kit/ChildList.h"
#include "platform/kit/NamedEditor.h"
#include "platform/kit/RecordDialog.h"

using M_System = T_Pac_Model_ALU_BearbeitungsSystem_Bearbeiten;

// ---- the list of the active profile group's processing systems

PX_NAMED_LIST_PAGE(T_Pac_ALU_ListeBearbeitungsSystem, T_Pac_View_ALU_ListeBearbeitungsSystem, T_Pac_Ctrl_ALU_ListeBearbeitungsSystem,
                   ALU_ListeBearbeitungsSystemArt, ALU_CreateListeBearbeitungsSystem);

// ---- one system with its filters

class T_Pac_View_ALU_BearbeitungsSystem_Bearbeiten;
class T_Pac_Ctrl_ALU_BearbeitungsSystem_Bearbeiten;

// Created (neu) or edited: the model is told which system before the view is made.
class T_Pac_ALU_BearbeitungsSystem_Bearbeiten
    : public T_ALU_GruppenEditor<T_Uc_ALU_BearbeitungsSystem, T_Pac_View_ALU_BearbeitungsSystem_Bearbeiten, T_Pac_Ctrl_ALU_BearbeitungsSystem_Bearbeiten,
                                 ALU_Agent::Befehle> {
    PX_CLASS(T_Pac_ALU_BearbeitungsSystem_Bearbeiten)
public:
    T_Pac_ALU_BearbeitungsSystem_Bearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& profilgruppe, const T_ID& system, bool neu);
};

class T_Pac_View_ALU_BearbeitungsSystem_Bearbeiten : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_BearbeitungsSystem_Bearbeiten)
public:
    enum { ID_KURZBEZ = 3, ID_BEZ = 5, ID_DRUCKTEXT = 7, ID_KENNUNG = 11, ID_NEU = 12, ID_DUPLIZIEREN = 13, ID_BEARBEITEN = 14, ID_LOESCHEN = 15,
           ID_HOCH = 16, ID_RUNTER = 17, ID_LISTE = 20, ID_AKTIV = 21, ID_PROFILTYPEN = 23 };
    enum { CMD_NEU = 7140, CMD_BEARBEITEN = 7141, CMD_LOESCHEN = 7142, CMD_DUPLIZIEREN = 7143, CMD_HOCH = 7144, CMD_RUNTER = 7145 };
    T_Pac_View_ALU_BearbeitungsSystem_Bearbeiten(T_Pac_Basis* pac, M_System* model, T_WidgetContainer* base, const T_ID& profilgruppe);
    PX_HOOKS(Create, CreatePacCommands, RegisterEvents, Refresh, UpdateModelData, SetFocusOnPacWidget, SetPacWidgetAccessState, UpdateCommand, LoadUserData, SaveUserData)
    void SetButtonProfilTypen(const T_LStringW& text);
    void SetButtonSystemBearbKennung(const T_LStringW& text);
    // The filter of the first selected row; none when no row is selected.
    T_ID GetSelectedID() const { return m_filter.SelectedKey(); }
    // Selects the row of that filter; false when the list has none.
    bool SetFocusOnSelectedItem(const T_ID& id);
    // A double click on a filter row opens it.
    void OnListViewItemClicked() { m_filter.DispatchCommand(CMD_BEARBEITEN); }
    T_ALU_ChildList<T_Velmar_BearbeitungsFilter>& Filter() { return m_filter; }
    T_ListView* GetListe() const { return Get<T_ListView>(ID_LISTE); }

private:
    M_System* m_modell;
    T_ID m_profilgruppe;
    bool m_erstesMal = true;
    T_ALU_ChildList<T_Velmar_BearbeitungsFilter> m_filter;
};

class T_Pac_Ctrl_ALU_BearbeitungsSystem_Bearbeiten : public T_ALU_SichtCtrl<M_System, T_Pac_View_ALU_BearbeitungsSystem_Bearbeiten> {
    PX_CLASS(T_Pac_Ctrl_ALU_BearbeitungsSystem_Bearbeiten)
public:
    using T_ALU_SichtCtrl::T_ALU_SichtCtrl;
    bool ValidateData() override;
    // A refused write keeps the dialog open with the input.
    bool SaveData() override;
    // The system with its filters as it was read.
    bool RejectData() override;
    bool RefreshData() override { return !IsInValid() && m_modell->ReloadData(); }
    void DispatchCommand(int id, bool& handled, bool) override;
    void OnButtonSelectSystemBearbKennung();
    void OnButtonSelectProfilTypen();
    bool OnCmd_New() { return m_sicht->Filter().Neu(); }
    bool OnCmd_Edit() { return m_sicht->Filter().Bearbeiten(); }
    bool OnCmd_Delete() { return m_sicht->Filter().Loeschen(); }
    bool OnCmd_Duplicate() { return m_sicht->Filter().Duplizieren(); }
    bool OnCmd_Up() { return m_sicht->Filter().Bewegen(-1); }
    bool OnCmd_Down() { return m_sicht->Filter().Bewegen(+1); }
    // The filter dialog on an element of the filter list.
    bool FilterDialog(T_ALU_Element<T_Velmar_BearbeitungsFilter>& e);
};

// Duplicates the system the model's m_IDQuelle names, with its filters, under a new short name.
class T_Pac_ALU_BearbeitungsSystemSaveAs : public T_ALU_RecordDialog<T_Uc_ALU_BearbeitungsSystem> {
    PX_CLASS(T_Pac_ALU_BearbeitungsSystemSaveAs)
public:
    T_Pac_ALU_BearbeitungsSystemSaveAs(T_PacRunMode* runMode, T_Pac_Basis* parent);
    T_LStringW GibKurzbezeichnung() const { return m_kopie; }
    T_LStringW GibKurzBezeichnung() const { return m_kopie; }
    void SetzeKurzBezeichnungLeer() { m_kopie.clear(); }

private:
    T_LStringW m_kopie;
};
using T_Pac_View_ALU_BearbeitungsSystemSaveAs = T_ALU_RecordView<M_System>;
using T_Pac_Ctrl_ALU_BearbeitungsSystemSaveAs = T_ALU_RecordCtrl<M_System>;

// ---- one filter: designation, action, macro and condition tree, on a copy of the filter that
// goes back into the system's list when confirmed

class T_Pac_View_ALU_BearbeitungsFilterEdit;
class T_Pac_Ctrl_ALU_BearbeitungsFilterEdit;
using T_ALU_FilterElement = T_ALU_Element<T_Velmar_BearbeitungsFilter>;

class T_Pac_ALU_BearbeitungsFilterEdit : public T_Pac_Basis {
    PX_CLASS(T_Pac_ALU_BearbeitungsFilterEdit)
public:
    T_Pac_ALU_BearbeitungsFilterEdit(T_PacRunMode* runMode, T_Pac_Basis* parent, M_System* model, T_ALU_FilterElement& filter);
    ~T_Pac_ALU_BearbeitungsFilterEdit() override;
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&) override { return nullptr; }
    bool Stop() override { return true; }
    T_Pac_View_ALU_BearbeitungsFilterEdit* GetView() const;
};

class T_Pac_View_ALU_BearbeitungsFilterEdit : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_BearbeitungsFilterEdit)
public:
    enum { ID_BEZ = 2, ID_BEARBEITEN = 3, ID_LOESCHEN = 4, ID_HOCH = 5, ID_RUNTER = 6, ID_LISTE = 9, ID_AKTION = 11, ID_MAKRO = 13,
           ID_NEU = 14, ID_UND_ODER = 15 };
    enum { CMD_NEU = 7150, CMD_BEARBEITEN = 7151, CMD_LOESCHEN = 7152, CMD_HOCH = 7153, CMD_RUNTER = 7154, CMD_NEU_WERT = 52608,
           CMD_NEU_TERM = 52609, CMD_NEU_FELD = 52610 };
    T_Pac_View_ALU_BearbeitungsFilterEdit(T_Pac_Basis* pac, M_System* model, T_WidgetContainer* base, T_ALU_FilterElement& filter);
    PX_HOOKS(Create, CreatePacCommands, CreateMenuAndToolBar, InitEnumData, RegisterEvents, Refresh, UpdateModelData, SetFocusOnPacWidget, SetPacWidgetAccessState, UpdateCommand, LoadUserData, SaveUserData)
    int GetSelected_Filter() const;
    void SetSelected_FilterIdx(int i);
    void SetButtonBearbeitungsMakro(const T_LStringW& text);
    void ListeFuellen();
    // The condition list's columns from the model.
    bool CreateFilterColumnDef();
    // The new-condition button offers its three kinds; the chosen one runs.
    int DoNewFilterEntryDropdown();
    void OnListView_FilterItemClicked(T_Event& e);
    void OnListView_FilterContextMenu(T_Event& e);
    T_QueryObject& Bedingung() { return m_bedingung; }
    T_ALU_FilterElement& Element() { return m_filter; }
    T_ListView* GetListe() const { return Get<T_ListView>(ID_LISTE); }

private:
    M_System* m_modell;
    T_ALU_FilterElement& m_filter;
    T_QueryObject m_bedingung;
};

class T_Pac_Ctrl_ALU_BearbeitungsFilterEdit : public T_Ctrl_Basis {
    PX_CLASS(T_Pac_Ctrl_ALU_BearbeitungsFilterEdit)
public:
    T_Pac_Ctrl_ALU_BearbeitungsFilterEdit(M_System* model, T_Pac_View_ALU_BearbeitungsFilterEdit* view, T_Pac_Basis* pac)
        : T_Ctrl_Basis(nullptr, model, view, pac), m_modell(model), m_sicht(view) {}
    bool ValidateData() override;
    // Into the system's filter list (the system editor stores it with the system).
    bool SaveData() override;
    bool RejectData() override { return true; }
    void DispatchCommand(int id, bool& handled, bool) override;
    bool OnCmd_FilterEntry_New(int art);
    bool OnCmd_FilterEntry_Edit();
    bool OnCmd_FilterEntry_Kill();
    bool OnCmd_FilterEntry_Move(int delta);
    bool OnCmd_FilterEntry_NewValue() { return OnCmd_FilterEntry_New(T_Pac_View_ALU_BearbeitungsFilterEdit::CMD_NEU_WERT); }
    bool OnCmd_FilterEntry_NewTerm() { return OnCmd_FilterEntry_New(T_Pac_View_ALU_BearbeitungsFilterEdit::CMD_NEU_TERM); }
    bool OnCmd_FilterEntry_NewField() { return OnCmd_FilterEntry_New(T_Pac_View_ALU_BearbeitungsFilterEdit::CMD_NEU_FELD); }
    bool OnCmd_FilterEntry_Up() { return OnCmd_FilterEntry_Move(-1); }
    bool OnCmd_FilterEntry_Down() { return OnCmd_FilterEntry_Move(+1); }
    void ToggleFilterEntry(int i);
    void SelectBearbeitungsMakro();

private:
    M_System* m_modell;
    T_Pac_View_ALU_BearbeitungsFilterEdit* m_sicht;
};
