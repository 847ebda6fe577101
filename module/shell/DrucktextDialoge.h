#pragma once
#include "platform/business/shell/MainModel.h"
#include "platform/kit/Named.h"
#include "platform/widgets/Grid.h"

// The print-text exchange's dialogs. They write no file and read no record: each leaves its
// request (export: categories, description, languages; import: the column mapping) and the file
// in the main model, whose worker the main controller then runs on the job runner.

namespace ALU_Drucktext {
enum : int { CMD_DATEI = 4803, CMD_VORSCHAU = 4804 };
// The entries of a mapping cell: none, then "Column 1" up to the file's count.
T_ListItemList Spaltenwahl(int spalten);
}  // namespace ALU_Drucktext

// The export's and the import's view: on the main model, which it watches while it lives, with
// the field of the file's name.
class T_ALU_DrucktextView : public T_View_Basis {
    PX_CLASS(T_ALU_DrucktextView)
public:
    T_ALU_DrucktextView(T_Pac_Basis* pac, T_Pac_Model_ALU_Pexum* model, T_WidgetContainer* base, int dateiFeld);
    ~T_ALU_DrucktextView() override;
    void SetFocusOnPacWidget() override { SetInitialFocus(m_dateiFeld); }
    T_Edit* Datei() const { return Get<T_Edit>(m_dateiFeld); }
    T_LStringW GetDateiname() const;
    void SetDateiname(const T_LStringW& datei);

protected:
    T_Pac_Model_ALU_Pexum* m_main;

private:
    int m_dateiFeld;
};

// The export's and the import's controller: the dialog's own commands on its view's file field.
template <class View> class T_ALU_DrucktextCtrl : public T_ALU_ModelCtrl<T_Pac_Model_ALU_Pexum, T_Uc_ALU_Pexum> {
public:
    T_ALU_DrucktextCtrl(T_Uc_ALU_Pexum* uc, T_Pac_Model_ALU_Pexum* model, View* view, T_Pac_Basis* pac)
        : T_ALU_ModelCtrl(uc, model, view, pac), m_dialog(view) {}
    bool PreDispatchCommand(int) override { return true; }
    bool SaveData() override { return !IsInValid(); }

protected:
    View* m_dialog;
};

// ---- export

class T_Pac_View_ALU_Expcsv : public T_ALU_DrucktextView {
    PX_CLASS(T_Pac_View_ALU_Expcsv)
public:
    enum { ID_KATEGORIEN = 1, ID_SPRACHEN = 3, ID_DATEI = 6, ID_WAEHLEN = 7 };
    // The language tree's description node carries this.
    static constexpr const wchar_t* kBezeichnung = L"#B#";
    T_Pac_View_ALU_Expcsv(T_Pac_Basis* pac, T_Pac_Model_ALU_Pexum* model, T_WidgetContainer* base)
        : T_ALU_DrucktextView(pac, model, base, ID_DATEI) {}
    PX_HOOKS(Create, CreatePacCommands, InitEnumData, UpdateModelData, UpdateCommand, Update, LoadUserData, SaveUserData)
    T_TreeView* Kategorien() const { return Get<T_TreeView>(ID_KATEGORIEN); }
    T_TreeView* Sprachen() const { return Get<T_TreeView>(ID_SPRACHEN); }
private:
    void BaueKategorien();
    void BaueSprachen();
};

class T_Pac_Ctrl_ALU_Expcsv : public T_ALU_DrucktextCtrl<T_Pac_View_ALU_Expcsv> {
    PX_CLASS(T_Pac_Ctrl_ALU_Expcsv)
public:
    using T_ALU_DrucktextCtrl::T_ALU_DrucktextCtrl;
    PX_HOOKS(DispatchCommand, ValidateData)
    // Command 4803: the file to write, chosen in the file dialog.
    void WaehleDatei();
};

PX_NAMED_AGENT(T_Pac_Tst_Expcsv, T_Uc_ALU_Pexum, T_Pac_View_ALU_Expcsv, T_Pac_Ctrl_ALU_Expcsv, ALU_Agent::Befehle | ALU_Agent::StopLeer);

// ---- import

class T_Pac_View_ALU_Impcsv : public T_ALU_DrucktextView {
    PX_CLASS(T_Pac_View_ALU_Impcsv)
public:
    enum { ID_DATEI = 3, ID_RASTER = 4, ID_VORSCHAU = 5, ID_WAEHLEN = 7 };
    // Mapping grid rows: the key, the description, then one per language.
    enum { ZEILE_KENNUNG = 1, ZEILE_BEZEICHNUNG = 2, ZEILE_SPRACHE = 3 };
    T_Pac_View_ALU_Impcsv(T_Pac_Basis* pac, T_Pac_Model_ALU_Pexum* model, T_WidgetContainer* base)
        : T_ALU_DrucktextView(pac, model, base, ID_DATEI) {}
    PX_HOOKS(Create, CreatePacCommands, InitEnumData, RegisterEvents, UpdateModelData, UpdateCommand, Update, LoadUserData, SaveUserData)
    T_GridWidget* Raster() const { return GetGridWidget(ID_RASTER); }
    int GetZeilen() const { return m_zeilen; }
    // Every mapping cell offers none and the file's columns again, each set to none.
    void ErneuereSpaltenwahl(bool getippt = false);
private:
    int m_zeilen = 0;
    // The file whose columns the mapping offers.
    T_LStringW m_angeboten;
};

class T_Pac_Ctrl_ALU_Impcsv : public T_ALU_DrucktextCtrl<T_Pac_View_ALU_Impcsv> {
    PX_CLASS(T_Pac_Ctrl_ALU_Impcsv)
public:
    using T_ALU_DrucktextCtrl::T_ALU_DrucktextCtrl;
    PX_HOOKS(DispatchCommand, ValidateData)
    // Command 4803: the file to read, chosen in the file dialog; the mapping starts anew.
    void WaehleDatei();
    // Command 4804: the file's first lines, split into columns.
    void ZeigeVorschau();
};

PX_NAMED_AGENT(T_Pac_Tst_Impcsv, T_Uc_ALU_Pexum, T_Pac_View_ALU_Impcsv, T_Pac_Ctrl_ALU_Impcsv, ALU_Agent::Befehle | ALU_Agent::StopLeer);

// ---- preview of the import file

class T_Pac_View_TstImport_Vorschau : public T_View_Basis {
    PX_CLASS(T_Pac_View_TstImport_Vorschau)
public:
    enum { ID_LISTE = 1 };
    T_Pac_View_TstImport_Vorschau(T_Pac_Basis* pac, T_Pac_Model_ALU_Pexum* model, T_WidgetContainer* base)
        : T_View_Basis(pac, model, base), m_main(model) {}
    PX_HOOKS(Create, InitEnumData)
    void SetFocusOnPacWidget() override { SetInitialFocus(ID_LISTE); }
    PX_HOOKS(LoadUserData, SaveUserData)
    T_ListView* Liste() const { return Get<T_ListView>(ID_LISTE); }
private:
    T_Pac_Model_ALU_Pexum* m_main;
};

class T_Pac_Ctrl_TstImport_Vorschau : public T_ALU_ModelCtrl<T_Pac_Model_ALU_Pexum, T_Uc_ALU_Pexum> {
    PX_CLASS(T_Pac_Ctrl_TstImport_Vorschau)
public:
    using T_ALU_ModelCtrl::T_ALU_ModelCtrl;
    void DispatchCommand(int, bool& handled, bool) override { handled = false; }
    bool SaveData() override { return !IsInValid(); }
};

PX_NAMED_AGENT(T_Pac_TstImport_Vorschau, T_Uc_ALU_Pexum, T_Pac_View_TstImport_Vorschau, T_Pac_Ctrl_TstImport_Vorschau, ALU_Agent::StopLeer);
