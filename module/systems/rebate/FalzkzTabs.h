#pragma once
#include "platform/kit/Named.h"
#include "module/systems/rebate/Falzkennzeichen.h"
#include "platform/kit/DichtZeilenListe.h"
#include "platform/kit/Gehalten.h"
#include "platform/kit/HilfsBilder.h"
#include "platform/kit/RowDialog.h"
#include <functional>
#include <map>
#include <utility>
#include <vector>

// The frame, sash, glazing and other tabs of a rebate code, the inset-correction row dialog and
// the frame and sash seal dialogs. The tabs show the template's dimensions read-only and write
// back what the user edits there: the online texts, the calculation basis, the sash inset
// corrections and, on the other tab, two of its values.

// A value a tab shows: read from the model, written back only where a setter is given.
struct T_ALU_FalzkzFeld {
    int id;
    std::function<double(const T_ALU_FalzModel&)> get;
    std::function<void(T_ALU_FalzModel&, double)> set;  // none: read-only in every state
};

// What tells one rebate tab from another.
struct T_ALU_FalzkzTabArt {
    const wchar_t* panel;
    std::vector<T_ALU_FalzkzFeld> masse;
    int online;  // the online text's edit
    std::function<T_LStringW(const T_ALU_FalzModel&)> getOnline;
    std::function<void(T_ALU_FalzModel&, const T_LStringW&)> setOnline;
    bool (T_ALU_FalzModel::*laden)();
    bool (T_ALU_FalzModel::*schreiben)();
    std::vector<T_ALU_HilfsBilder::Bild> bilder;
    int fokus;  // the edit with the initial focus
};

// The tab every rebate tab is: fields reloaded from the code at every refresh and on "86",
// help pictures by focus, new disabled, the exclusive access kept while changes are unsaved.
class T_ALU_FalzkzTabView : public T_ALU_ViewBasis {
    PX_CLASS(T_ALU_FalzkzTabView)
public:
    T_ALU_FalzkzTabView(T_Pac_Basis* pac, T_ALU_FalzModel* model, T_WidgetContainer* base, const T_ALU_FalzkzTabArt& art);
    ~T_ALU_FalzkzTabView() override;
    PX_HOOKS(Create, RegisterEvents, Refresh, UpdateModelData, SetPacWidgetAccessState, SetFocusOnPacWidget, Update, UpdateCommand)
    bool IsInValid() const { return !m_modell || !GetCtrl(); }
    const T_ALU_FalzkzTabArt& Art() const { return m_art; }
    T_ALU_HilfsBilder& Bilder() { return m_bilder; }
    // The dimension validator over the whole range, on an edit.
    static void SetValidator(T_Edit* edit);
    void OnEditGetFocus(int feld) { m_bilder.ZeigeFuer(feld); }

protected:
    void RegisterTabWechsel();
    // What a tab shows beyond its fields (its lists); run after the fields at every refresh.
    virtual void ZeigeMehr() {}
    T_ALU_FalzModel* m_modell;
    const T_ALU_FalzkzTabArt& m_art;
    T_ALU_HilfsBilder m_bilder;
    std::map<int, T_LStringW> m_gezeigt;
};

class T_ALU_FalzkzTabCtrl : public T_ALU_Ctrl<T_ALU_FalzModel, T_Uc_ALU_Falzkennzeichen> {
    PX_CLASS(T_ALU_FalzkzTabCtrl)
public:
    T_ALU_FalzkzTabCtrl(T_Uc_ALU_Falzkennzeichen* uc, T_ALU_FalzModel* m, T_ALU_FalzkzTabView* v, T_Pac_Basis* pac)
        : T_ALU_Ctrl(uc, m, v, pac), m_sicht(v) {}
    PX_HOOKS(DispatchCommand, SaveData, RejectData)
    bool RefreshData() override { return !IsInValid() && m_modell->ReloadData(); }

protected:
    T_ALU_FalzkzTabView* m_sicht;
};

// ---- frame tab

class T_Pac_View_ALU_FalzkzRahmen : public T_ALU_FalzkzTabView {
    PX_CLASS(T_Pac_View_ALU_FalzkzRahmen)
public:
    enum { ID_BEARBEITEN = 11, ID_LISTE = 13 };
    T_Pac_View_ALU_FalzkzRahmen(T_Pac_Basis* pac, T_ALU_FalzModel* model, T_WidgetContainer* base);
    static const T_ALU_FalzkzTabArt& TabArt();
    bool Create() override;
    void CreateMenuAndToolBar() override { CreateContextMenu(); }
    void CreateContextMenu() override { m_zeilen.KontextMenue(); }
    PX_HOOKS(RegisterEvents, UpdateCommand, LoadUserData, SaveUserData)
    void ListeFuellen();
    bool GibIndexFuerSelektItem(int& index) const { return m_zeilen.GibIndexFuerSelektItem(index); }
    bool GibTexteFuerSelektItem(T_LStringW& bezeichnung, T_LStringW& zuordnung) const;
    bool GibPositionFuerSelektItem(int& position) const { return m_zeilen.GibPositionFuerSelektItem(position); }
    void SetzeFokusOnListitem(int index) { m_zeilen.SetzeFokusOnListitem(index); }
    T_ListView* GetListe() const { return m_zeilen.Liste(); }

protected:
    void ZeigeMehr() override { ListeFuellen(); }
    T_ALU_DichtZeilenListe m_zeilen{0, 2};
};
class T_Pac_Ctrl_ALU_FalzkzRahmen : public T_ALU_FalzkzTabCtrl {
    PX_CLASS(T_Pac_Ctrl_ALU_FalzkzRahmen)
public:
    using T_ALU_FalzkzTabCtrl::T_ALU_FalzkzTabCtrl;
    void DispatchCommand(int id, bool& handled, bool) override;
    void FalzkzRahmenDichtungBearbeiten();
};
PX_NAMED_PAGE(T_Pac_ALU_FalzkzRahmen, T_Uc_ALU_Falzkennzeichen, T_Pac_View_ALU_FalzkzRahmen, T_Pac_Ctrl_ALU_FalzkzRahmen);

// ---- sash tab

class T_Pac_View_ALU_FalzkzFluegel : public T_ALU_FalzkzTabView {
    PX_CLASS(T_Pac_View_ALU_FalzkzFluegel)
public:
    enum { ID_BERECHNUNG = 12, ID_BEARBEITEN = 13, ID_LISTE = 14, ID_KORR_LOESCHEN = 20, ID_KORR_BEARBEITEN = 21, ID_KORR_NEU = 22, ID_KORREKTUREN = 23 };
    T_Pac_View_ALU_FalzkzFluegel(T_Pac_Basis* pac, T_ALU_FalzModel* model, T_WidgetContainer* base);
    static const T_ALU_FalzkzTabArt& TabArt();
    bool Create() override;
    void CreateMenuAndToolBar() override { CreateContextMenu(); }
    PX_HOOKS(CreateContextMenu, RegisterEvents, UpdateModelData, SetPacWidgetAccessState, UpdateCommand, LoadUserData, SaveUserData)
    void ListeFuellen();
    // Refills the corrections and selects the row of that index (none past the end).
    void RefreshListeFalzkzFluegelEinstKorretur(const int& index);
    // The first selected correction row, 0 for none; all selected, in the list's order.
    int GetSelectedIdx() const;
    void GetIdxOfSelectedListItems(std::vector<int>& out) const;
    // Whether the user chose in the correction list after the seal rows.
    bool ListViweKorrkturmassHasFocus() const;
    bool GibIndexFuerSelektItem(int& index) const { return m_zeilen.GibIndexFuerSelektItem(index); }
    bool GibTexteFuerSelektItem(T_LStringW& bezeichnung, T_LStringW& zuordnung) const;
    bool GibPositionFuerSelektItem(int& position) const { return m_zeilen.GibPositionFuerSelektItem(position); }
    void SetzeFokusOnListitem(int index) { m_zeilen.SetzeFokusOnListitem(index); }
    void RegisterEdit(T_Edit* edit);
    T_ListView* GetListe() const { return m_zeilen.Liste(); }
    T_ListView* GetKorrekturen() const { return Get<T_ListView>(ID_KORREKTUREN); }
    // Before and after a correction row is edited, added or deleted: the tab counts a change
    // only while its corrections differ from what it read.
    void VorKorrektur() { m_korrekturen.VorAenderung(); }
    void NachKorrektur() { m_korrekturen.NachAenderung(); }

protected:
    void ZeigeMehr() override;
    T_ALU_DichtZeilenListe m_zeilen{0, 2};

private:
    // The corrections in their order, each its field size and correction.
    std::vector<std::pair<double, double>> Korrekturen() const;
    T_ALU_Gehalten<std::vector<std::pair<double, double>>> m_korrekturen{*this, [this] { return Korrekturen(); }};
};
class T_Pac_Ctrl_ALU_FalzkzFluegel : public T_ALU_FalzkzTabCtrl {
    PX_CLASS(T_Pac_Ctrl_ALU_FalzkzFluegel)
public:
    T_Pac_Ctrl_ALU_FalzkzFluegel(T_Uc_ALU_Falzkennzeichen* uc, T_ALU_FalzModel* m, T_Pac_View_ALU_FalzkzFluegel* v, T_Pac_Basis* pac)
        : T_ALU_FalzkzTabCtrl(uc, m, v, pac), m_fluegel(v) {}
    void DispatchCommand(int id, bool& handled, bool) override;
    void FalzkzFluegelDichtungBearbeiten();
    void OnCmd_EinstandKorrekturEdit(const bool& neu, bool& geaendert);
    void OnCmd_EinstandKorrekturKill(bool& geaendert);

private:
    T_Pac_View_ALU_FalzkzFluegel* m_fluegel;
};
PX_NAMED_PAGE(T_Pac_ALU_FalzkzFluegel, T_Uc_ALU_Falzkennzeichen, T_Pac_View_ALU_FalzkzFluegel, T_Pac_Ctrl_ALU_FalzkzFluegel);

// ---- glazing tab

class T_Pac_View_ALU_FalzkzGlas : public T_ALU_FalzkzTabView {
    PX_CLASS(T_Pac_View_ALU_FalzkzGlas)
public:
    enum { ID_RED_LABEL = 4, ID_RED = 12 };
    T_Pac_View_ALU_FalzkzGlas(T_Pac_Basis* pac, T_ALU_FalzModel* model, T_WidgetContainer* base)
        : T_ALU_FalzkzTabView(pac, model, base, TabArt()) {}
    static const T_ALU_FalzkzTabArt& TabArt();

protected:
    void ZeigeMehr() override;
};
class T_Pac_Ctrl_ALU_FalzkzGlas : public T_ALU_FalzkzTabCtrl {
    PX_CLASS(T_Pac_Ctrl_ALU_FalzkzGlas)
public:
    using T_ALU_FalzkzTabCtrl::T_ALU_FalzkzTabCtrl;
    // The reduced glass inset: 0 while the glass inset is 0, never above a positive one.
    bool ValidateData() override;
};
PX_NAMED_PAGE(T_Pac_ALU_FalzkzGlas, T_Uc_ALU_Falzkennzeichen, T_Pac_View_ALU_FalzkzGlas, T_Pac_Ctrl_ALU_FalzkzGlas);

// ---- other tab

class T_Pac_View_ALU_FalzkzSonstiges : public T_ALU_FalzkzTabView {
    PX_CLASS(T_Pac_View_ALU_FalzkzSonstiges)
public:
    T_Pac_View_ALU_FalzkzSonstiges(T_Pac_Basis* pac, T_ALU_FalzModel* model, T_WidgetContainer* base)
        : T_ALU_FalzkzTabView(pac, model, base, TabArt()) {}
    static const T_ALU_FalzkzTabArt& TabArt();
};
PX_NAMED(T_Pac_Ctrl_ALU_FalzkzSonstiges, T_ALU_FalzkzTabCtrl);
PX_NAMED_PAGE(T_Pac_ALU_FalzkzSonstiges, T_Uc_ALU_Falzkennzeichen, T_Pac_View_ALU_FalzkzSonstiges, T_Pac_Ctrl_ALU_FalzkzSonstiges);

// ---- inset-correction row dialog: the model's current correction, edited in place

class T_Pac_View_ALU_FalzkzFluegelEinstandKorrekturEdit : public T_ALU_RowDialogView {
    PX_CLASS(T_Pac_View_ALU_FalzkzFluegelEinstandKorrekturEdit)
public:
    enum { ID_FELDMASS = 3, ID_KORREKTUR = 4 };
    // Whether new or edited, it shows the model's current correction, which the tab made.
    T_Pac_View_ALU_FalzkzFluegelEinstandKorrekturEdit(T_Pac_Basis* pac, T_ALU_FalzModel* model, T_WidgetContainer* base, const int& index,
                                                     const bool& neu);
    PX_HOOKS(Create, Refresh, UpdateModelData, SetPacWidgetAccessState)
    void SetFocusOnPacWidget() override { SetInitialFocus(ID_FELDMASS); }
    void LoadUserData() override { LoadDialogPlacement(L"DLG_FALZKZFLUEGLEINSTKORREKTUR"); }
    void SaveUserData() override { SaveDialogPlacement(L"DLG_FALZKZFLUEGLEINSTKORREKTUR"); }

private:
    T_ALU_FalzModel* m_modell;
    std::map<int, T_LStringW> m_gezeigt;
};
class T_Pac_Ctrl_ALU_FalzkzFluegelEinstandKorrekturEdit : public T_ALU_Ctrl<T_ALU_FalzModel, T_Uc_ALU_Falzkennzeichen> {
    PX_CLASS(T_Pac_Ctrl_ALU_FalzkzFluegelEinstandKorrekturEdit)
public:
    using T_ALU_Ctrl::T_ALU_Ctrl;
    void DispatchCommand(int, bool& handled, bool) override { handled = false; }
    bool SaveData() override { return !IsInValid(); }
    bool RejectData() override { return !IsInValid(); }
    bool RefreshData() override { return !IsInValid(); }
};
// Made (runMode, parent, index, neu).
PX_NAMED_DIALOG(T_Pac_ALU_FalzkzFluegelEinstandKorrekturEdit, T_Uc_ALU_Falzkennzeichen, T_Pac_View_ALU_FalzkzFluegelEinstandKorrekturEdit,
                T_Pac_Ctrl_ALU_FalzkzFluegelEinstandKorrekturEdit, 0);

// ---- frame and sash seal dialogs (twins): inset shown, seal profile chosen and written

struct T_ALU_FalzkzDichtArt {
    int filter;               // the split-bar chooser's filter of seal profiles
    const wchar_t* geometrie; // the dialog's geometry key
    bool (T_ALU_FalzModel::*laden)(int position);
    double (T_ALU_FalzModel::*einstand)() const;
    void (T_ALU_FalzModel::*setEinstand)(const double&);
    T_LStringW (T_ALU_FalzModel::*profil)() const;
    void (T_ALU_FalzModel::*setProfil)(const T_LStringW&);
    void (T_ALU_FalzModel::*profilLeer)();
    bool (T_ALU_FalzModel::*speichern)();
    static const T_ALU_FalzkzDichtArt& Rahmen();
    static const T_ALU_FalzkzDichtArt& Fluegel();
};

class T_ALU_FalzkzDichtView : public T_ALU_RowDialogView {
    PX_CLASS(T_ALU_FalzkzDichtView)
public:
    enum { ID_BEZEICHNUNG = 5, ID_EINSTAND = 6, ID_ZUORDNUNG = 7, ID_PROFIL = 8, ID_BILD = 9 };
    // nr: the seal position counted from 1.
    T_ALU_FalzkzDichtView(T_Pac_Basis* pac, T_ALU_FalzModel* model, T_WidgetContainer* base, const T_LStringW& bezeichnung,
                          const T_LStringW& zuordnung, int nr, const T_ALU_FalzkzDichtArt& art);
    PX_HOOKS(Create, RegisterEvents, Refresh, UpdateModelData, SetPacWidgetAccessState)
    void SetFocusOnPacWidget() override { SetInitialFocus(ID_EINSTAND); }
    void LoadUserData() override { LoadDialogPlacement(m_art.geometrie); }
    void SaveUserData() override { SaveDialogPlacement(m_art.geometrie); }
    void SetzeTextChooseButton(const T_LStringW& text);
    T_LStringW GibTextChooseButton() const;
    const T_ALU_FalzkzDichtArt& Art() const { return m_art; }

private:
    T_ALU_FalzModel* m_modell;
    T_LStringW m_bezeichnung, m_zuordnung;
    // The seal profile's text as read (what the button showed before any choice).
    T_LStringW m_gezeigt;
    int m_nr;
    const T_ALU_FalzkzDichtArt& m_art;
    T_ALU_HilfsBilder m_bild;
};
class T_ALU_FalzkzDichtCtrl : public T_ALU_Ctrl<T_ALU_FalzModel, T_Uc_ALU_Falzkennzeichen> {
    PX_CLASS(T_ALU_FalzkzDichtCtrl)
public:
    T_ALU_FalzkzDichtCtrl(T_Uc_ALU_Falzkennzeichen* uc, T_ALU_FalzModel* m, T_ALU_FalzkzDichtView* v, T_Pac_Basis* pac)
        : T_ALU_Ctrl(uc, m, v, pac), m_sicht(v) {}
    void DispatchCommand(int, bool& handled, bool) override { handled = false; }
    bool SaveData() override;
    bool RejectData() override { return RefreshData(); }
    bool RefreshData() override { return !IsInValid() && m_modell->ReloadData(); }
    void OnButtonSelectProfil();

private:
    T_ALU_FalzkzDichtView* m_sicht;
};

#define PX_ALU_FALZKZ_DICHT(Agent, View, Ctrl, ArtFn)                                                                  \
    class View : public T_ALU_FalzkzDichtView {                                                                        \
        PX_CLASS(View)                                                                                                 \
    public:                                                                                                            \
        View(T_Pac_Basis* pac, T_ALU_FalzModel* model, T_WidgetContainer* base, const T_LStringW& bez, const T_LStringW& zuo, \
             int nr)                                                                                                   \
            : T_ALU_FalzkzDichtView(pac, model, base, bez, zuo, nr, T_ALU_FalzkzDichtArt::ArtFn()) {}                  \
    };                                                                                                                 \
    class Ctrl : public T_ALU_FalzkzDichtCtrl {                                                                        \
        PX_CLASS(Ctrl)                                                                                                 \
    public:                                                                                                            \
        using T_ALU_FalzkzDichtCtrl::T_ALU_FalzkzDichtCtrl;                                                            \
    };                                                                                                                 \
    class Agent : public T_ALU_Agent<T_Uc_ALU_Falzkennzeichen, View, Ctrl, 0> {                                        \
        PX_CLASS(Agent)                                                                                                \
    public:                                                                                                            \
        Agent(T_PacRunMode* runMode, T_Pac_Basis* parent, T_LStringW bez, T_LStringW zuo, int nr) : T_ALU_Agent(runMode, parent) { \
            Installiere(bez, zuo, nr);                                                                                 \
        }                                                                                                              \
        ~Agent() override { InstallViewAndCtrl(nullptr, nullptr); }                                                    \
    };
PX_ALU_FALZKZ_DICHT(T_Pac_ALU_FalzkzRahmenDicht, T_Pac_View_ALU_FalzkzRahmenDicht, T_Pac_Ctrl_ALU_FalzkzRahmenDicht, Rahmen)
PX_ALU_FALZKZ_DICHT(T_Pac_ALU_FalzkzFluegelDicht, T_Pac_View_ALU_FalzkzFluegelDicht, T_Pac_Ctrl_ALU_FalzkzFluegelDicht, Fluegel)
#undef PX_ALU_FALZKZ_DICHT
