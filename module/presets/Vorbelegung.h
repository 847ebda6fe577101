#pragma once
#include "platform/business/presets/Vorbelegung.h"
#include "platform/kit/Gehalten.h"
#include "platform/kit/Named.h"
#include "platform/settings/PageBindings.h"
#include "platform/settings/UserSettings.h"
#include <tuple>
#include <vector>

using T_ALU_VorbelegModel = T_Pac_Model_ALU_Vorbelegung;
// A choose button is a push button whose text is the value chosen.
using T_ChooseButton = T_PushButton;

// ---- the tabs' shared behaviour

// A presets tab: its panel and binding table over the shared model, its area's load. A tab
// with unsaved edits keeps them when the model says "300" (a tab change, the tree showing the
// page) and is asked about them before it is left.
class T_ALU_VorbelegSeite : public T_ALU_ViewBasis {
    PX_CLASS(T_ALU_VorbelegSeite)
public:
    T_ALU_VorbelegSeite(T_Pac_Basis* pac, T_ALU_VorbelegModel* model, T_WidgetContainer* base, const wchar_t* panel,
                        bool (T_ALU_VorbelegModel::*laden)(), std::vector<T_Binding<T_ALU_VorbelegModel>> table);
    ~T_ALU_VorbelegSeite() override;
    PX_HOOKS(Create, RegisterEvents, Update)
    void Update(T_Observable* source);
    PX_HOOKS(Refresh, UpdateModelData, UpdateCommand, SetPacWidgetAccessState)
    // What a chooser gave for a button: shown, written back, and the tab counts as changed while
    // what it holds differs from what it read.
    void OnEnterDataChangedState() { SetComparedChange(); }
    bool IsInValid() const { return !m_modell || !GetCtrl(); }
    int GetAccessState() const { return m_access; }
    T_ALU_VorbelegModel* Modell() const { return m_modell; }
    T_ChooseButton* GetChooseButton(int id) const { return Get<T_ChooseButton>(id); }

protected:
    // The tab's own widgets after the area was read.
    virtual void Zeigen() {}
    // The tab's own values into the model.
    virtual void Uebernehmen() {}
    virtual bool HatEigeneAenderungen() const { return false; }
    // The tab being left: unsaved edits are saved, dropped or keep the tab, as the user answers.
    void OnTabVerlassen(T_Event& e);
    T_ALU_VorbelegModel* m_modell;
    T_PageBindings<T_ALU_VorbelegModel> m_bind;
    const wchar_t* m_panel;
    bool (T_ALU_VorbelegModel::*m_laden)();
    int m_access = 1;
};

// A tab's controller: its area's write; a refusal is shown (nothing else would tell the user).
class T_ALU_VorbelegCtrl : public T_ALU_Ctrl<T_ALU_VorbelegModel, T_Uc_ALU_Vorbelegung> {
    PX_CLASS(T_ALU_VorbelegCtrl)
public:
    T_ALU_VorbelegCtrl(T_Uc_ALU_Vorbelegung* uc, T_ALU_VorbelegModel* model, T_View_Basis* view, T_Pac_Basis* pac,
                       bool (T_ALU_VorbelegModel::*update)());
    bool PreDispatchCommand(int) override { return true; }
    void DispatchCommand(int, bool& handled, bool) override { handled = false; }
    PX_HOOKS(SaveData, RejectData, RefreshData)

private:
    bool (T_ALU_VorbelegModel::*m_update)();
};

// ---- the frame

class T_Pac_View_ALU_Vorbelegung : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_Vorbelegung)
public:
    enum { ID_TABS = 9300 };
    T_Pac_View_ALU_Vorbelegung(T_Pac_Basis* pac, T_ALU_VorbelegModel* model, T_WidgetContainer* base);
    ~T_Pac_View_ALU_Vorbelegung() override;
    PX_HOOKS(Create, RegisterEvents, Update, UpdateCommand)
    void SetPacWidgetAccessState(int) override {}
    T_TabContainer* GetTabContainer() const;
    // Tab 1 to 5: its page; null for any other number.
    T_WidgetContainer* GetTabBaseWidget(int tab) const;
    void OnEventTabChangeRequest(T_Event& e);
    void OnEventTabChange(T_Event& e);
    void OnNotifyTabChanged(T_Event& e);

private:
    T_ALU_VorbelegModel* m_modell;
};

class T_Pac_Ctrl_ALU_Vorbelegung : public T_ALU_Ctrl<T_ALU_VorbelegModel, T_Uc_ALU_Vorbelegung> {
    PX_CLASS(T_Pac_Ctrl_ALU_Vorbelegung)
public:
    using T_ALU_Ctrl::T_ALU_Ctrl;
    bool PreDispatchCommand(int) override { return true; }
    void DispatchCommand(int, bool& handled, bool) override { handled = false; }
    bool SaveData() override { return !IsInValid(); }
    PX_HOOKS(RejectData, RefreshData)
};

class T_Pac_ALU_Vorbelegung : public T_Pac_Basis {
    PX_CLASS(T_Pac_ALU_Vorbelegung)
public:
    T_Pac_ALU_Vorbelegung(T_PacRunMode* runMode, T_Pac_Basis* parent);
    ~T_Pac_ALU_Vorbelegung() override;
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW& className) override;
    bool InitSubPacs() override;
    T_Pac_View_ALU_Vorbelegung* GetView() const { return m_sicht; }

private:
    T_Pac_View_ALU_Vorbelegung* m_sicht = nullptr;
};

T_Pac_Basis* ALU_CreateVorbelegung(T_PacRunMode* runMode, T_Pac_Basis* parent);

// ---- arches

class T_Pac_View_ALU_VorbelegungBogen : public T_ALU_VorbelegSeite {
    PX_CLASS(T_Pac_View_ALU_VorbelegungBogen)
public:
    enum { ID_RUNDBOGEN = 5, ID_TOLERANZWINKEL = 6, ID_GEBOGEN = 7, ID_GERADE = 8 };
    T_Pac_View_ALU_VorbelegungBogen(T_Pac_Basis* pac, T_ALU_VorbelegModel* model, T_WidgetContainer* base);
    void SetFocusOnPacWidget() override { SetInitialFocus(ID_TOLERANZWINKEL); }
};
PX_NAMED_CTRL(T_Pac_Ctrl_ALU_VorbelegungBogen, T_ALU_VorbelegCtrl, &T_ALU_VorbelegModel::UpdateVorbelegungBogen);
PX_NAMED_AGENT(T_Pac_ALU_VorbelegungBogen, T_Uc_ALU_Vorbelegung, T_Pac_View_ALU_VorbelegungBogen, T_Pac_Ctrl_ALU_VorbelegungBogen);

// ---- other values

class T_Pac_View_ALU_VorbelegungSonst : public T_ALU_VorbelegSeite {
    PX_CLASS(T_Pac_View_ALU_VorbelegungSonst)
public:
    enum { ID_GRENZWINKEL = 4, ID_KLINKSCHNITT = 5, ID_MINRESTBREITE = 7, ID_BESCHLAGFALZ = 9, ID_PROFILSTAERKE = 10,
           ID_ZUSCHLAG = 15, ID_KORR_EBENE = 16, ID_KORR_BESCHLAG = 17, ID_BILD = 21 };
    T_Pac_View_ALU_VorbelegungSonst(T_Pac_Basis* pac, T_ALU_VorbelegModel* model, T_WidgetContainer* base);
    PX_HOOKS(Create, RegisterEvents, Update)
    void SetFocusOnPacWidget() override { SetInitialFocus(ID_GRENZWINKEL); }
    void OnEditGetFocus(T_Event& e);
    void OnKeinEditfeld(T_Event& e);
    T_PictureViewer* GetBild() const { return m_bild; }

private:
    int m_panelId = 0;
    T_PictureViewer* m_bild = nullptr;
};
PX_NAMED_CTRL(T_Pac_Ctrl_ALU_VorbelegungSonst, T_ALU_VorbelegCtrl, &T_ALU_VorbelegModel::UpdateVorbelegungSonst);
PX_NAMED_AGENT(T_Pac_ALU_VorbelegungSonst, T_Uc_ALU_Vorbelegung, T_Pac_View_ALU_VorbelegungSonst, T_Pac_Ctrl_ALU_VorbelegungSonst);

// ---- connections

class T_Pac_View_ALU_VorbelegungAnschluss : public T_ALU_VorbelegSeite {
    PX_CLASS(T_Pac_View_ALU_VorbelegungAnschluss)
public:
    enum { ID_BILD_ERSTES = 77, ANZAHL_BILDER = 21 };
    T_Pac_View_ALU_VorbelegungAnschluss(T_Pac_Basis* pac, T_ALU_VorbelegModel* model, T_WidgetContainer* base);
    PX_HOOKS(Create, RegisterEvents)
    void SetFocusOnPacWidget() override { SetInitialFocus(7); }
    // False when the button may not take a choice now (read-only, not shown).
    bool SetzeTextChooseButton(const T_LStringW& text, int button);
    // The code a button shows now (stored or chosen, empty for none): what its chooser opens on.
    T_LStringW GehaltenerCode(int button) const;
    void OnChooseButtonClick(T_Event& e);
    void OnChooseButtonGetFocus(T_Event& e);
    // The picture key of a button's illustration; null for none.
    static const wchar_t* BildVon(int button);
    // The number handed to the main-profile chooser; 0 for the glazing-bead chooser, -1 for none.
    static int AuswahlVon(int button);
    // The buttons in the order they are read and written.
    static const std::vector<int>& Knoepfe();
    // The illustration shown now; null for none.
    T_PictureViewer* SichtbaresBild() const;

private:
    int m_panelId = 0;
    std::vector<T_PictureViewer*> m_bilder;
};
class T_Pac_Ctrl_ALU_VorbelegungAnschluss : public T_ALU_VorbelegCtrl {
    PX_CLASS(T_Pac_Ctrl_ALU_VorbelegungAnschluss)
public:
    T_Pac_Ctrl_ALU_VorbelegungAnschluss(T_Uc_ALU_Vorbelegung* uc, T_ALU_VorbelegModel* m, T_Pac_View_ALU_VorbelegungAnschluss* v,
                                        T_Pac_Basis* p)
        : T_ALU_VorbelegCtrl(uc, m, v, p, &T_ALU_VorbelegModel::UpdateVorbelegungAnschl), m_sicht(v) {}
    void HoleEckverbindung(int button);

private:
    T_Pac_View_ALU_VorbelegungAnschluss* m_sicht;
};
PX_NAMED_AGENT(T_Pac_ALU_VorbelegungAnschluss, T_Uc_ALU_Vorbelegung, T_Pac_View_ALU_VorbelegungAnschluss,
    T_Pac_Ctrl_ALU_VorbelegungAnschluss);

// ---- finishes

class T_Pac_View_ALU_VorbelegungAusf : public T_ALU_VorbelegSeite {
    PX_CLASS(T_Pac_View_ALU_VorbelegungAusf)
public:
    enum { ID_DICHTUNG = 7, ID_SONDERTEIL = 8, ID_SPROSSE5 = 9, ID_SPROSSE6 = 10, ID_ROLLADENLEISTE = 11 };
    T_Pac_View_ALU_VorbelegungAusf(T_Pac_Basis* pac, T_ALU_VorbelegModel* model, T_WidgetContainer* base);
    void RegisterEvents() override;
    void SetFocusOnPacWidget() override { SetInitialFocus(ID_DICHTUNG); }
    // Each stores the value, shows it and enters the changed state; false (nothing changed)
    // while the button may not take a choice.
    bool SetzeChooseButtonAusfDichtung(const T_LStringW& nummer, const T_ID& tabelle);
    bool SetzeChooseButtonAusfSonder(const T_LStringW& nummer, const T_ID& tabelle);
    bool SetzeChooseButtonSprosseTyp5(const T_LStringW& nummer, const T_LStringW& text);
    bool SetzeChooseButtonSprosseTyp6(const T_LStringW& nummer, const T_LStringW& text);
    bool SetzeChooseButtonRolladenleiste(const T_LStringW& nummer, const T_LStringW& text);
    bool ChooseButton_SprosseTyp5_HasFocus() const;
    // The inner-muntin colour number the type-5 or type-6 button holds.
    const T_LStringW& GibSprosse(bool typ5) const { return typ5 ? m_sprosse5 : m_sprosse6; }
    // The finish table the seal or the special-parts button holds.
    const T_ID& GibTabelle(bool dichtung) const { return dichtung ? m_dichtung : m_sonderteil; }
    bool ChooseButton_SprosseTyp6_HasFocus() const;
    // number " | " text; the separator only with a text.
    static T_LStringW ButtonText(const T_LStringW& nummer, const T_LStringW& text);
    const T_LStringW& GetRolladenleiste() const { return m_rolladen; }

protected:
    void Zeigen() override;
    void Uebernehmen() override;

private:
    bool Darf(int button) const;
    void Fuelle(int button, const T_LStringW& text);
    T_ID m_dichtung, m_sonderteil;
    T_LStringW m_sprosse5, m_sprosse5Bez, m_sprosse6, m_sprosse6Bez, m_rolladen, m_rolladenBez;
    // What the choose buttons hold: a choice taken back is no change.
    T_ALU_Gehalten<std::tuple<T_ID, T_ID, T_LStringW, T_LStringW, T_LStringW>> m_gewaehlt{
        *this, [this] { return std::tuple(m_dichtung, m_sonderteil, m_sprosse5, m_sprosse6, m_rolladen); }};
};
class T_Pac_Ctrl_ALU_VorbelegungAusf : public T_ALU_VorbelegCtrl {
    PX_CLASS(T_Pac_Ctrl_ALU_VorbelegungAusf)
public:
    T_Pac_Ctrl_ALU_VorbelegungAusf(T_Uc_ALU_Vorbelegung* uc, T_ALU_VorbelegModel* m, T_Pac_View_ALU_VorbelegungAusf* v, T_Pac_Basis* p)
        : T_ALU_VorbelegCtrl(uc, m, v, p, &T_ALU_VorbelegModel::UpdateVorbelegungAusf), m_sicht(v) {}
    void OnButtonAusfDichtung(T_Event& e);
    void OnButtonAusfSonder(T_Event& e);
    void OnButtonSprosseTyp5(T_Event& e);
    void OnButtonSprosseTyp6(T_Event& e);
    void OnButtonRolladenleiste(T_Event& e);
    void OnChooseButton_Delete();

private:
    void Tabelle(int filter, const wchar_t* key, bool dichtung);
    void Sprosse(bool typ5);
    T_Pac_View_ALU_VorbelegungAusf* m_sicht;
};
class T_Pac_ALU_VorbelegungAusf
    : public T_ALU_Agent<T_Uc_ALU_Vorbelegung, T_Pac_View_ALU_VorbelegungAusf, T_Pac_Ctrl_ALU_VorbelegungAusf> {
    PX_CLASS(T_Pac_ALU_VorbelegungAusf)
public:
    T_Pac_ALU_VorbelegungAusf(T_PacRunMode* r, T_Pac_Basis* p);
};

// ---- statics

class T_Pac_View_ALU_VorbelegungStatik : public T_ALU_VorbelegSeite {
    PX_CLASS(T_Pac_View_ALU_VorbelegungStatik)
public:
    enum { ID_AKTIV = 1, ID_FAKTOR_PFOSTEN = 3, ID_FAKTOR_STULP = 5, ID_AUFLAGE = 14, ID_DURCHB_LAENGE = 16,
           ID_DURCHB_MAX = 18, ID_KEINE_IY = 25, ID_WINDLAST = 11, ID_RASTER = 22,
           ID_BTN_KILL = 7, ID_BTN_EDIT = 8, ID_BTN_NEW = 9, ID_BTN_RASTER_NEU = 23, ID_BTN_RASTER_KILL = 24 };
    enum { CMD_EDIT = 1202, CMD_NEW = 1206, CMD_KILL = 1207, CMD_RASTER_NEU = 1363, CMD_RASTER_KILL = 1364,
           CMD_REPORT = 50450, CMD_ZUGRIFF = 1214 };
    T_Pac_View_ALU_VorbelegungStatik(T_Pac_Basis* pac, T_ALU_VorbelegModel* model, T_WidgetContainer* base);
    PX_HOOKS(Create, InitEnumData, CreateMenuAndToolBar, CreatePacCommands, RegisterEvents, LoadUserData, SaveUserData, UpdateCommand)
    void SetFocusOnPacWidget() override { SetInitialFocus(ID_AKTIV); }
    int GetSelectedIdx() const;
    void GetIdxOfSelectedListItems(T_Int32_Array& out) const;
    void GetIdxOfSelectedListItemsStuetzweitenraster(T_Int32_Array& out) const;
    // Whether the user chose in the wind-load rows after the support distances.
    bool HasRahmenDurchbiegungListeTheFocus() const;
    void RefreshListeRahmendurchbiegung(int index);
    void RefreshListeStuetzweitenraster();
    void ListenFuellen();
    void ContentToReportRahmenDurchbiegung();
    void ContentToReportStuetzweitenraster();
    // A double click on a wind-load row edits it, as the command would.
    void OnEventListviewItemDblClickedRahmendurchbiegung(T_Event& e);
    T_ListView* GetWindlastListe() const { return Get<T_ListView>(ID_WINDLAST); }
    T_ListView* GetRasterListe() const { return Get<T_ListView>(ID_RASTER); }

    // The wind-load rows and the support distances: a row added and deleted again is no change.
    struct StatikListen {
        std::vector<T_Record> windlast;
        std::vector<int32_t> raster;
        friend bool operator==(const StatikListen&, const StatikListen&) = default;
    };
    StatikListen Gehalten() const;
    T_ALU_Gehalten<StatikListen> m_gehalten{*this, [this] { return Gehalten(); }};

protected:
    void Zeigen() override { ListenFuellen(); }
    bool HatEigeneAenderungen() const override;
};
class T_Pac_Ctrl_ALU_VorbelegungStatik : public T_ALU_VorbelegCtrl {
    PX_CLASS(T_Pac_Ctrl_ALU_VorbelegungStatik)
public:
    T_Pac_Ctrl_ALU_VorbelegungStatik(T_Uc_ALU_Vorbelegung* uc, T_ALU_VorbelegModel* m, T_Pac_View_ALU_VorbelegungStatik* v, T_Pac_Basis* p)
        : T_ALU_VorbelegCtrl(uc, m, v, p, &T_ALU_VorbelegModel::UpdateVorbelegungStatik), m_sicht(v) {}
    PX_HOOKS(DispatchCommand, RejectData)
    void OnCmd_NewRahmenDurchbiegung(bool& changed);
    void OnCmd_EditRahmenDurchbiegung(bool& changed);
    void OnCmd_KillRahmenDurchbiegung(bool& changed);
    void OnCmd_NewStuetzweitenraster(bool& changed);
    void OnCmd_KillStuetzweitenraster(bool& changed);
    void OnCmd_GenerateReportRahmenDurchbiegung();
    void OnCmd_GenerateReportStuetzweitenraster();

private:
    T_Pac_View_ALU_VorbelegungStatik* m_sicht;
};
PX_NAMED_AGENT(T_Pac_ALU_VorbelegungStatik, T_Uc_ALU_Vorbelegung, T_Pac_View_ALU_VorbelegungStatik, T_Pac_Ctrl_ALU_VorbelegungStatik,
    ALU_Agent::Befehle | ALU_Agent::Menue | ALU_Agent::StopLeer);

// ---- support-distance grid dialog

class T_Pac_View_ALU_VorbelegStuetzweitenraster_Bearbeiten : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_VorbelegStuetzweitenraster_Bearbeiten)
public:
    enum { ID_STUETZWEITE = 2 };
    T_Pac_View_ALU_VorbelegStuetzweitenraster_Bearbeiten(T_Pac_Basis* pac, T_ALU_VorbelegModel* model, T_WidgetContainer* base,
                                                         const bool& neu);
    PX_HOOKS(Create, Refresh, UpdateModelData)
    void SetFocusOnPacWidget() override { SetInitialFocus(ID_STUETZWEITE); }
    PX_HOOKS(LoadUserData, SaveUserData)
    void SetPacWidgetAccessState(int) override {}

private:
    T_ALU_VorbelegModel* m_modell;
    bool m_neu;
};
class T_Pac_Ctrl_ALU_VorbelegStuetzweitenraster_Bearbeiten : public T_ALU_Ctrl<T_ALU_VorbelegModel, T_Uc_ALU_Vorbelegung> {
    PX_CLASS(T_Pac_Ctrl_ALU_VorbelegStuetzweitenraster_Bearbeiten)
public:
    using T_ALU_Ctrl::T_ALU_Ctrl;
    PX_HOOKS(ValidateData, SaveData, RejectData)
    // The dialog works on the grid in memory: reading storage would drop the unsaved values.
    bool RefreshData() override { return !IsInValid(); }
};
class T_Pac_ALU_VorbelegStuetzweitenraster_Bearbeiten
    : public T_ALU_Agent<T_Uc_ALU_Vorbelegung, T_Pac_View_ALU_VorbelegStuetzweitenraster_Bearbeiten,
                         T_Pac_Ctrl_ALU_VorbelegStuetzweitenraster_Bearbeiten, 0> {
    PX_CLASS(T_Pac_ALU_VorbelegStuetzweitenraster_Bearbeiten)
public:
    T_Pac_ALU_VorbelegStuetzweitenraster_Bearbeiten(T_PacRunMode* r, T_Pac_Basis* p, T_ALU_VorbelegModel* model, const bool& neu)
        : T_ALU_Agent(r, p) {
        InstalliereAuf(UseCase(), model, neu);
    }
};

// ---- wind-load row dialog

class T_Pac_View_ALU_VorbelVstRahmendurchbiegung : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_VorbelVstRahmendurchbiegung)
public:
    enum { ID_KENNUNG = 3, ID_DURCHBIEGUNG = 4, ID_WINDLAST = 6, ID_KLASSE = 8 };
    T_Pac_View_ALU_VorbelVstRahmendurchbiegung(T_Pac_Basis* pac, T_ALU_VorbelegModel* model, T_WidgetContainer* base, const bool& neu);
    PX_HOOKS(Create, InitEnumData, RegisterEvents, Refresh, UpdateModelData, SetPacWidgetAccessState)
    void SetFocusOnPacWidget() override { SetInitialFocus(ID_KENNUNG); }
    PX_HOOKS(LoadUserData, SaveUserData)
    void OnWindlastChanged(T_Event& e);
    T_LStringW GetWindlastKennung() const;
    bool IsNew() const { return m_neu; }
    bool SetFormatAndValidator();
    static void SetValidator(std::shared_ptr<T_Validator> v, T_Edit* e);
    // The class table: index 0 no class, 1-5 B1-B5, 6-10 C1-C5.
    static const std::vector<const wchar_t*>& Klassen();

private:
    T_ALU_VorbelegModel* m_modell;
    bool m_neu;
    T_ListItemList m_klassen;
};
class T_Pac_Ctrl_ALU_VorbelVstRahmendurchbiegung : public T_ALU_Ctrl<T_ALU_VorbelegModel, T_Uc_ALU_Vorbelegung> {
    PX_CLASS(T_Pac_Ctrl_ALU_VorbelVstRahmendurchbiegung)
public:
    using T_ALU_Ctrl::T_ALU_Ctrl;
    bool ValidateData() override;
    bool SaveData() override { return !IsInValid(); }
    // The row lives only in the model until the tab takes it: neither cancel nor the dialog's
    // start read storage (that would drop the tab's unsaved rows and the row itself).
    bool RejectData() override { return !IsInValid(); }
    bool RefreshData() override { return !IsInValid(); }
};
class T_Pac_ALU_VorbelVstRahmendurchbiegung
    : public T_ALU_Agent<T_Uc_ALU_Vorbelegung, T_Pac_View_ALU_VorbelVstRahmendurchbiegung,
                         T_Pac_Ctrl_ALU_VorbelVstRahmendurchbiegung, 0> {
    PX_CLASS(T_Pac_ALU_VorbelVstRahmendurchbiegung)
public:
    T_Pac_ALU_VorbelVstRahmendurchbiegung(T_PacRunMode* r, T_Pac_Basis* p, T_ALU_VorbelegModel* model, const bool& neu)
        : T_ALU_Agent(r, p) {
        InstalliereAuf(UseCase(), model, neu);
    }
};
