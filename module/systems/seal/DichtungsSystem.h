#pragma once
#include "module/connectors/EckVbChooser.h"
#include "platform/business/systems/DichtungsSystem.h"
#include "platform/kit/Named.h"
#include "platform/kit/AllgTab.h"
#include "platform/kit/DichtZeilenListe.h"
#include "platform/kit/Gehalten.h"
#include "platform/kit/RowDialog.h"
#include "platform/kit/SaveAsDialog.h"
#include "platform/kit/SystemEditor.h"

// The seal systems of a profile group: editor frame and explorer list (the kit's system editor),
// general tab, create, save-as and activation dialogs, the frame and sash seal tabs and dialogs
// (twins), the glass seal tab and dialog.
namespace ALU_DichtSys {
// Create and save-as run the activation after, when construction safety is on and there are
// sash systems to choose from.
PX_SYSTEM_STEPS(T_Uc_ALU_DichtungsSystem, T_Pac_Model_ALU_DichtungsSystem);
// Runs the activation of the system made last when construction safety is on and there are
// sash systems to permit it in.
void Aktivieren(T_Pac_Basis* parent);
// The display text of a delivery form (0 loose, 1 in frames, 2 cut to size).
T_LStringW GibTextLieferform(int lf);
// A stored position text as the seal-row list takes it.
T_ALU_DichtPositionText PositionText(const T_VelmarBO_TextDichtungenRahmenFluegel& text);
}  // namespace ALU_DichtSys

using T_ALU_DichtModel = T_Pac_Model_ALU_DichtungsSystem;

// ---- editor frame and explorer

PX_NAMED_SYSTEM_EDITOR(T_Pac_ALU_DichtungsSystem, T_Pac_View_ALU_DichtungsSystem, T_Pac_Ctrl_ALU_DichtungsSystem, ALU_DichtSys);

PX_NAMED_EXPLORER_CTRL(T_Pac_Ctrl_ALU_DichtSysDetail, NeuSystemAllgAnlegen, SystemDichtBearbeiten, DichtungssystemLoeschen);
PX_NAMED_SYSTEM_EXPLORER(T_Pac_ALU_DichtSysDetail, T_Pac_View_ALU_DichtSysDetail, T_Pac_Ctrl_ALU_DichtSysDetail, ALU_DichtSys);

// ---- general tab and create dialog: the same fields

class T_ALU_DichtSysAllgView : public T_ALU_AllgTabView {
    PX_CLASS(T_ALU_DichtSysAllgView)
public:
    enum { ID_KURZBEZ = 2, ID_BEZEICHNUNG = 4, ID_AKTIV = 6, ID_ONLINE = 8, ID_DRUCKTEXT = 10 };
    T_ALU_DichtSysAllgView(T_Pac_Basis* pac, T_ALU_DichtModel* model, T_WidgetContainer* base, bool anlegen);
    static const T_ALU_AllgTabArt& TabArt();
    PX_HOOKS(Create, Refresh, UpdateModelData, SetPacWidgetAccessState, Update)

protected:
    void ZeigeDruckText();
    T_ALU_DichtModel* m_modell;
};

PX_NAMED_ALLG_TAB(T_Pac_ALU_DichtSysBearbeiten, T_Pac_View_ALU_DichtSysBearbeiten, T_Pac_Ctrl_ALU_DichtSysBearbeiten, T_ALU_DichtSysAllgView,
                  T_ALU_DichtModel, T_Uc_ALU_DichtungsSystem, DispatchCommand, SaveData, RejectData);

PX_NAMED_VIEW(T_Pac_View_ALU_DichtSysAnlegen, T_ALU_DichtSysAllgView, true);
PX_NAMED_MODEL_CTRL(T_Pac_Ctrl_ALU_DichtSysAnlegen, T_ALU_DichtModel, T_Uc_ALU_DichtungsSystem, ValidateData, SaveData);
class T_Pac_ALU_DichtSysAnlegen
    : public T_ALU_AnlegenAgent<T_Uc_ALU_DichtungsSystem, T_Pac_View_ALU_DichtSysAnlegen, T_Pac_Ctrl_ALU_DichtSysAnlegen, T_ALU_DichtModel> {
    PX_CLASS(T_Pac_ALU_DichtSysAnlegen)
public:
    T_Pac_ALU_DichtSysAnlegen(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& gruppe);
    bool IsSerFlgVorhanden() const { return m_modell && m_modell->IsSerFlgVorhanden(); }
};

// ---- save as

PX_NAMED(T_Pac_View_ALU_DichtsysSaveAs, T_ALU_SaveAsView);
PX_NAMED(T_Pac_Ctrl_ALU_DichtsysSaveAs, T_ALU_SaveAsCtrl);
class T_Pac_ALU_DichtsysSaveAs : public T_ALU_SaveAsAgent<T_Pac_View_ALU_DichtsysSaveAs, T_Pac_Ctrl_ALU_DichtsysSaveAs> {
    PX_CLASS(T_Pac_ALU_DichtsysSaveAs)
public:
    T_Pac_ALU_DichtsysSaveAs(T_PacRunMode* runMode, T_Pac_Basis* parent);
};

// ---- activation in sash systems

class T_Pac_View_ALU_DichtSysAktivieren : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_DichtSysAktivieren)
public:
    enum { ID_LISTE = 2 };
    T_Pac_View_ALU_DichtSysAktivieren(T_Pac_Basis* pac, T_ALU_DichtModel* model, T_WidgetContainer* base)
        : T_ALU_ViewBasis(pac, model, base), m_modell(model) {}
    PX_HOOKS(Create, InitEnumData)
    void Refresh() override { Listefuellen(); }
    PX_HOOKS(SetFocusOnPacWidget, LoadUserData, SaveUserData)
    void Listefuellen();
    T_ListView* GibListView() const { return Get<T_ListView>(ID_LISTE); }

private:
    T_ALU_DichtModel* m_modell;
};
class T_Pac_Ctrl_ALU_DichtSysAktivieren : public T_ALU_ModelCtrl<T_ALU_DichtModel, T_Uc_ALU_DichtungsSystem> {
    PX_CLASS(T_Pac_Ctrl_ALU_DichtSysAktivieren)
public:
    using T_ALU_ModelCtrl::T_ALU_ModelCtrl;
    bool SaveData() override;
    // Permits the new system in every checked sash system, all in one transaction; a refusal is
    // shown and keeps the dialog open.
    bool SerFlgZulSystemUpdaten();
};
PX_NAMED_AGENT(T_Pac_ALU_DichtSysAktivieren, T_Uc_ALU_DichtungsSystem, T_Pac_View_ALU_DichtSysAktivieren, T_Pac_Ctrl_ALU_DichtSysAktivieren, 0);

// ---- frame and sash seal tabs (twins) and their dialogs

// What tells the frame seal tab and dialog from the sash ones.
struct T_ALU_DichtArt {
    int kind;                 // seal-row kind: 1 frame, 2 sash
    const wchar_t* buchstabe; // kind letter of the position texts
    const wchar_t* layout;    // list layout's key
    const wchar_t* geometrie; // the dialog's geometry key
    std::vector<T_LStringW> (*lieferformen)();  // the dialog's delivery forms, by index
    bool (*dialog)(T_Pac_Basis* parent);        // runs the row dialog; true when saved
    static const T_ALU_DichtArt& Rahmen();
    static const T_ALU_DichtArt& Fluegel();
};

class T_ALU_DichtSysTabView : public T_ALU_ViewBasis {
    PX_CLASS(T_ALU_DichtSysTabView)
public:
    enum { ID_BEARBEITEN = 2, ID_LISTE = 3 };
    T_ALU_DichtSysTabView(T_Pac_Basis* pac, T_ALU_DichtModel* model, T_WidgetContainer* base, const T_ALU_DichtArt& art);
    ~T_ALU_DichtSysTabView() override;
    bool Create() override;
    void CreateMenuAndToolBar() override { CreateContextMenu(); }
    PX_HOOKS(CreateContextMenu, RegisterEvents, Refresh, Update, UpdateCommand, LoadUserData, SaveUserData, SetFocusOnPacWidget)

    void ListeFuellen();
    static void SetzeInhalt(const T_VelmarBO_SysDichtRahmen* row, T_ListItem& item, T_ALU_DichtModel& m);
    void SetzeInhaltTexte(const T_VelmarBO_TextDichtungenRahmenFluegel* text, T_ListItem& item);
    bool GibIndexFuerSelektItem(int& index) const;
    bool GibTexteFuerSelektItem(T_LStringW& a, T_LStringW& b, T_LStringW& c) const;
    void SetzeFokusOnListitem(int& index);
    T_ListView* GetListe() const { return Get<T_ListView>(ID_LISTE); }
    const T_ALU_DichtArt& Art() const { return m_art; }

private:
    T_ALU_DichtModel* m_modell;
    const T_ALU_DichtArt& m_art;
    bool m_neuLaden = true;
    T_ALU_DichtZeilenListe m_zeilen{0, 1};
};

// The seal tabs' controller (frame, sash and glass): edit opens the selected row's dialog, each
// tab's own (Bearbeiten); save asks the editor to write. The tab itself writes nothing.
template <class View> class T_ALU_DichtTabCtrl : public T_ALU_ModelCtrl<T_ALU_DichtModel, T_Uc_ALU_DichtungsSystem> {
public:
    T_ALU_DichtTabCtrl(T_Uc_ALU_DichtungsSystem* uc, T_ALU_DichtModel* m, View* v, T_Pac_Basis* pac) : T_ALU_ModelCtrl(uc, m, v, pac), m_sicht(v) {}
    void DispatchCommand(int id, bool& handled, bool) override;
    bool SaveData() override { return !IsInValid(); }
    bool RejectData() override { return !IsInValid(); }

protected:
    void Bearbeiten();
    View* m_sicht;
};

class T_ALU_DichtSysTabCtrl : public T_ALU_DichtTabCtrl<T_ALU_DichtSysTabView> {
    PX_CLASS(T_ALU_DichtSysTabCtrl)
public:
    using T_ALU_DichtTabCtrl::T_ALU_DichtTabCtrl;
    void RahmenDichtungBearbeiten() { Bearbeiten(); }
};

PX_NAMED_VIEW(T_Pac_View_ALU_DichtSysRahmen, T_ALU_DichtSysTabView, T_ALU_DichtArt::Rahmen());
PX_NAMED(T_Pac_Ctrl_ALU_DichtSysRahmen, T_ALU_DichtSysTabCtrl);
PX_NAMED_PAGE(T_Pac_ALU_DichtSysRahmen, T_Uc_ALU_DichtungsSystem, T_Pac_View_ALU_DichtSysRahmen, T_Pac_Ctrl_ALU_DichtSysRahmen);
PX_NAMED_VIEW(T_Pac_View_ALU_DichtSysFluegel, T_ALU_DichtSysTabView, T_ALU_DichtArt::Fluegel());
PX_NAMED(T_Pac_Ctrl_ALU_DichtSysFluegel, T_ALU_DichtSysTabCtrl);
PX_NAMED_PAGE(T_Pac_ALU_DichtSysFluegel, T_Uc_ALU_DichtungsSystem, T_Pac_View_ALU_DichtSysFluegel, T_Pac_Ctrl_ALU_DichtSysFluegel);

// The seal dialog of one row: corner connection (chooser), delivery form, active.
class T_ALU_DichtSysDichtView : public T_ALU_RowDialogView {
    PX_CLASS(T_ALU_DichtSysDichtView)
public:
    enum { ID_POSTEXT = 5, ID_ZUORDNUNG = 6, ID_ECKVB = 7, ID_BEZEICHNUNG = 8, ID_AKTIV = 9, ID_LIEFERFORM = 11 };
    T_ALU_DichtSysDichtView(T_Pac_Basis* pac, T_ALU_DichtModel* model, T_WidgetContainer* base, const T_ALU_DichtArt& art);
    PX_HOOKS(Create, RegisterEvents, Refresh, UpdateModelData, SetPacWidgetAccessState, SetFocusOnPacWidget)
    void LoadUserData() override { LoadDialogPlacement(m_art.geometrie); }
    void SaveUserData() override { SaveDialogPlacement(m_art.geometrie); }
    void SetzeTextChooseButton(const T_LStringW& text);
    const T_ALU_DichtArt& Art() const { return m_art; }

private:
    T_ALU_DichtModel* m_modell;
    const T_ALU_DichtArt& m_art;
    // The chosen seal, the box and the delivery form: a choice taken back is no change.
    T_ALU_Gehalten<std::vector<T_LStringW>> m_gehalten{
        *this, [this] { return ALU_Gezeigt(*this, {ID_ECKVB, ID_AKTIV, ID_LIEFERFORM}); }, {ID_AKTIV, ID_LIEFERFORM}};
};
// The seal dialogs' controller (frame, sash and glass): the chooser sets the seal, save writes
// the dialog's row and shows what was refused.
template <class View> class T_ALU_DichtDialogCtrl : public T_ALU_ModelCtrl<T_ALU_DichtModel, T_Uc_ALU_DichtungsSystem> {
public:
    T_ALU_DichtDialogCtrl(T_Uc_ALU_DichtungsSystem* uc, T_ALU_DichtModel* m, View* v, T_Pac_Basis* pac) : T_ALU_ModelCtrl(uc, m, v, pac), m_sicht(v) {}
    void DispatchCommand(int, bool& handled, bool) override { handled = false; }
    bool SaveData() override;
    void OnButtonSelectDichtungsnr();

protected:
    View* m_sicht;
};
PX_NAMED(T_ALU_DichtSysDichtCtrl, T_ALU_DichtDialogCtrl<T_ALU_DichtSysDichtView>);

PX_NAMED_VIEW(T_Pac_View_ALU_DichtSysRahmenDicht, T_ALU_DichtSysDichtView, T_ALU_DichtArt::Rahmen());
PX_NAMED(T_Pac_Ctrl_ALU_DichtSysRahmenDicht, T_ALU_DichtSysDichtCtrl);
PX_NAMED_AGENT(T_Pac_ALU_DichtSysRahmenDicht, T_Uc_ALU_DichtungsSystem, T_Pac_View_ALU_DichtSysRahmenDicht, T_Pac_Ctrl_ALU_DichtSysRahmenDicht, 0);
PX_NAMED_VIEW(T_Pac_View_ALU_DichtSysFluegelDicht, T_ALU_DichtSysDichtView, T_ALU_DichtArt::Fluegel());
PX_NAMED(T_Pac_Ctrl_ALU_DichtSysFluegelDicht, T_ALU_DichtSysDichtCtrl);
PX_NAMED_AGENT(T_Pac_ALU_DichtSysFluegelDicht, T_Uc_ALU_DichtungsSystem, T_Pac_View_ALU_DichtSysFluegelDicht, T_Pac_Ctrl_ALU_DichtSysFluegelDicht, 0);

// ---- glass seal tab and dialog

class T_Pac_View_ALU_DichtSysGlas : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_DichtSysGlas)
public:
    enum { ID_BEARBEITEN = 2, ID_LISTE = 3 };
    T_Pac_View_ALU_DichtSysGlas(T_Pac_Basis* pac, T_ALU_DichtModel* model, T_WidgetContainer* base);
    ~T_Pac_View_ALU_DichtSysGlas() override;
    bool Create() override;
    void CreateMenuAndToolBar() override { CreateContextMenu(); }
    PX_HOOKS(CreateContextMenu, RegisterEvents, Refresh, Update, UpdateCommand, LoadUserData, SaveUserData, SetFocusOnPacWidget)
    void ListeFuellen();
    void UpdateListe();
    void FuelleListItem(T_ListItemList& rows);
    bool GibKennungFuerSelektItem(int& kennung) const;
    bool GibTexteFuerSelektItem(T_LStringW& a, T_LStringW& b, T_LStringW& c) const;
    void SetzeFokusOnListitem(int& index);
    T_ListView* GetListe() const { return Get<T_ListView>(ID_LISTE); }

private:
    T_ALU_DichtModel* m_modell;
    bool m_neuLaden = true;
};
class T_Pac_Ctrl_ALU_DichtSysGlas : public T_ALU_DichtTabCtrl<T_Pac_View_ALU_DichtSysGlas> {
    PX_CLASS(T_Pac_Ctrl_ALU_DichtSysGlas)
public:
    using T_ALU_DichtTabCtrl::T_ALU_DichtTabCtrl;
    void GlasDichtungBearbeiten() { Bearbeiten(); }
};
PX_NAMED_PAGE(T_Pac_ALU_DichtSysGlas, T_Uc_ALU_DichtungsSystem, T_Pac_View_ALU_DichtSysGlas, T_Pac_Ctrl_ALU_DichtSysGlas);

class T_Pac_View_ALU_DichtSysGlasDicht : public T_ALU_RowDialogView {
    PX_CLASS(T_Pac_View_ALU_DichtSysGlasDicht)
public:
    enum { ID_SEITE = 5, ID_ZUORDNUNG = 6, ID_ECKVB = 7, ID_BEZEICHNUNG = 8, ID_LIEFERFORM = 10, ID_RAHMEN = 12 };
    T_Pac_View_ALU_DichtSysGlasDicht(T_Pac_Basis* pac, T_ALU_DichtModel* model, T_WidgetContainer* base)
        : T_ALU_RowDialogView(pac, model, base), m_modell(model) {}
    PX_HOOKS(Create, RegisterEvents, Refresh, UpdateModelData, SetPacWidgetAccessState, SetFocusOnPacWidget)
    void LoadUserData() override { LoadDialogPlacement(L"DLG_DICHTSYSGLASDICHT"); }
    void SaveUserData() override { SaveDialogPlacement(L"DLG_DICHTSYSGLASDICHT"); }
    void SetzeTextChooseButton(const T_LStringW& text);

private:
    T_ALU_DichtModel* m_modell;
    T_ALU_Gehalten<std::vector<T_LStringW>> m_gehalten{
        *this, [this] { return ALU_Gezeigt(*this, {ID_ECKVB, ID_LIEFERFORM}); }, {ID_LIEFERFORM}};
};
PX_NAMED(T_Pac_Ctrl_ALU_DichtSysGlasDicht, T_ALU_DichtDialogCtrl<T_Pac_View_ALU_DichtSysGlasDicht>);
PX_NAMED_AGENT(T_Pac_ALU_DichtSysGlasDicht, T_Uc_ALU_DichtungsSystem, T_Pac_View_ALU_DichtSysGlasDicht, T_Pac_Ctrl_ALU_DichtSysGlasDicht, 0);

T_Pac_Basis* ALU_CreateDichtungsSystem(T_PacRunMode* runMode, T_Pac_Basis* parent);
T_Pac_Basis* ALU_CreateDichtSysDetail(T_PacRunMode* runMode, T_Pac_Basis* parent);
