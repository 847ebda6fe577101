#pragma once
#include "platform/business/prices/Rabattgruppe.h"
#include "platform/business/series/SerVerweisTabelle.h"
#include "platform/kit/Agent.h"
#include "platform/settings/UserSettings.h"

// The colour tools of a series' finish reference table (commands 1242 and 1243 of its list): the
// colour assignment of the selected finishes' entries changed in one step, or taken over from
// another series; and the chooser of roller-shutter finishes they use. Every entry of one run is
// written in one transaction.

// ---- roller-shutter finishes: guides, or box finishes with the table code "AK"

class T_Pac_View_ALU_AusfuehrungRolladen;
class T_Pac_Ctrl_ALU_AusfuehrungRolladen;

class T_Pac_ALU_AusfuehrungRolladen
    : public T_ALU_Agent<T_Uc_ALU_Version6, T_Pac_View_ALU_AusfuehrungRolladen, T_Pac_Ctrl_ALU_AusfuehrungRolladen, 0> {
    PX_CLASS(T_Pac_ALU_AusfuehrungRolladen)
public:
    T_Pac_ALU_AusfuehrungRolladen(T_PacRunMode* r, T_Pac_Basis* p);
    ~T_Pac_ALU_AusfuehrungRolladen() override;
    // Before Start: "AK" lists the box finishes, any other code the guides.
    void SetAusfKennung(const T_LStringW& kennung);
    T_LStringW GetAusfKennung() const;
    // The code and designation of the row confirmed (the no-entry row: its text and nothing).
    void GibAusfnummer(T_LStringW& nummer, T_LStringW& bezeichnung) const;
};

class T_Pac_View_ALU_AusfuehrungRolladen : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_AusfuehrungRolladen)
public:
    enum { ID_LISTE = 2 };
    T_Pac_View_ALU_AusfuehrungRolladen(T_Pac_Basis* pac, T_Pac_Model_ALU_Version6* model, T_WidgetContainer* base)
        : T_ALU_ViewBasis(pac, model, base), m_model(model) {}
    PX_HOOKS(Create, RegisterEvents, Refresh, UpdateModelData, LoadUserData, SaveUserData, SetFocusOnPacWidget)
    void UpdateCommand(int, bool& handled, bool& enabled) override { handled = enabled = false; }
    void SetPacWidgetAccessState(int) override {}
    void Update(T_Observable* source, IMvcMsg*) override {
        if (source == m_model) Redraw(true);
    }
    void ListeFuellen();
    void GibKurzbezeichnungFuerSelektItem(T_LStringW& nummer, T_LStringW& bezeichnung) const {
        nummer = m_nummer;
        bezeichnung = m_bezeichnung;
    }
    void SetAusfKennung(const T_LStringW& k) { m_kennung = k; }
    const T_LStringW& GetAusfKennung() const { return m_kennung; }
    static T_LStringW GetStringElement(const T_ParamContainer& p, const wchar_t* name) { return p.Get(name); }

private:
    T_ListView* m_liste = nullptr;
    T_LStringW m_nummer, m_bezeichnung, m_kennung;
    T_Pac_Model_ALU_Version6* m_model;
    bool m_gefuellt = false;
};

class T_Pac_Ctrl_ALU_AusfuehrungRolladen : public T_ALU_ModelCtrl<T_Pac_Model_ALU_Version6, T_Uc_ALU_Version6> {
    PX_CLASS(T_Pac_Ctrl_ALU_AusfuehrungRolladen)
public:
    using T_ALU_ModelCtrl::T_ALU_ModelCtrl;
    bool PreDispatchCommand(int) override { return true; }
    void DispatchCommand(int, bool& handled, bool) override { handled = false; }
    bool SaveData() override { return !IsInValid(); }
};

// ---- the colour assignment of the selected entries

class T_Pac_View_ALU_FarbZuordnungAendern;
class T_Pac_Ctrl_ALU_FarbZuordnungAendern;

class T_Pac_ALU_FarbZuordnungAendern
    : public T_ALU_Agent<T_Uc_ALU_SerVerweisTabelle, T_Pac_View_ALU_FarbZuordnungAendern, T_Pac_Ctrl_ALU_FarbZuordnungAendern, 0> {
    PX_CLASS(T_Pac_ALU_FarbZuordnungAendern)
public:
    // rows: the list's selected rows (the finish of each as data), kept by the caller.
    T_Pac_ALU_FarbZuordnungAendern(T_PacRunMode* r, T_Pac_Basis* p, const T_ListItemList& rows);
    ~T_Pac_ALU_FarbZuordnungAendern() override;
};

class T_Pac_View_ALU_FarbZuordnungAendern : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_FarbZuordnungAendern)
public:
    enum { ID_AUSSEN = 2, ID_INNEN = 3, ID_FALZ = 4, ID_BEREICH = 6, ID_AUSFUEHRUNG = 7 };
    T_Pac_View_ALU_FarbZuordnungAendern(T_Pac_Basis* pac, T_Pac_Model_ALU_SerVerweisTabelle* model, T_WidgetContainer* base,
                                        const T_ListItemList&)
        : T_ALU_ViewBasis(pac, model, base), m_model(model) {}
    PX_HOOKS(Create, InitEnumData, RegisterEvents, Refresh, UpdateModelData)
    void LoadUserData() override { LoadDialogPlacement(L"DLG_FARBEAENDERN"); }
    void SaveUserData() override { SaveDialogPlacement(L"DLG_FARBEAENDERN"); }
    void SetFocusOnPacWidget() override { SetInitialFocus(ID_BEREICH); }
    void SetPacWidgetAccessState(int state) override;
    void Update(T_Observable* source, IMvcMsg*) override {
        if (source == m_model) Redraw(true);
    }
    void OnComboBoxFarbBereich();
    int GetFarbBereich() const { return m_bereich; }
    void SetChooseButtonSelect(int, const T_LStringW& text);
    void SetChooseButtonLeer(int);

private:
    T_Pac_Model_ALU_SerVerweisTabelle* m_model;
    int m_bereich = 0;
};

class T_Pac_Ctrl_ALU_FarbZuordnungAendern : public T_ALU_ModelCtrl<T_Pac_Model_ALU_SerVerweisTabelle, T_Uc_ALU_SerVerweisTabelle> {
    PX_CLASS(T_Pac_Ctrl_ALU_FarbZuordnungAendern)
public:
    T_Pac_Ctrl_ALU_FarbZuordnungAendern(T_Uc_ALU_SerVerweisTabelle* uc, T_Pac_Model_ALU_SerVerweisTabelle* m,
                                        T_Pac_View_ALU_FarbZuordnungAendern* v, T_Pac_Basis* pac, const T_ListItemList& rows)
        : T_ALU_ModelCtrl(uc, m, v, pac), m_dlg(v), m_rows(rows) {}
    bool PreDispatchCommand(int) override { return true; }
    void DispatchCommand(int, bool& handled, bool) override { handled = false; }
    PX_HOOKS(ValidateData, SaveData)
    void OnChooseButtonAusfuehrung();
    const T_ListItemList& GetRows() const { return m_rows; }
    T_Pac_Model_ALU_SerVerweisTabelle* GetModell() const { return m_modell; }

private:
    void OnChooseButtonRolladenKastenProfile(T_LStringW& bezeichnung, T_LStringW& nummer);
    void OnChooseButtonRolladenleiste(T_LStringW& bezeichnung, T_LStringW& nummer);
    // The inner-muntin colour chooser on the current number; false when the user cancelled or
    // kept it (nothing to take).
    bool OnChooseButtonSprosseTyp5oderTyp6(const T_LStringW& aktuell, T_LStringW& bezeichnung, T_LStringW& nummer);
    T_Pac_View_ALU_FarbZuordnungAendern* m_dlg;
    const T_ListItemList& m_rows;
};

// The change itself: the same colour range, sides and finish on every row's entry.
class T_ALU_FarbZuordnungAendern {
    PX_CLASS_ROOT(T_ALU_FarbZuordnungAendern)
public:
    explicit T_ALU_FarbZuordnungAendern(T_Pac_Ctrl_ALU_FarbZuordnungAendern& ctrl) : m_ctrl(ctrl) {}
    virtual ~T_ALU_FarbZuordnungAendern() = default;
    bool FarbZuordnungAendern(const int& bereich, const int& innen, const int& aussen, const int& falz, const T_ID& ausf,
                              const T_LStringW& kbez);

private:
    T_Pac_Ctrl_ALU_FarbZuordnungAendern& m_ctrl;
};

// ---- the selected entries taken over from another series

class T_Pac_View_ALU_AusfuehrungAusSerieUebernehmen;
class T_Pac_Ctrl_ALU_AusfuehrungAusSerieUebernehmen;

class T_Pac_ALU_AusfuehrungAusSerieUebernehmen
    : public T_ALU_Agent<T_Uc_ALU_SerVerweisTabelle, T_Pac_View_ALU_AusfuehrungAusSerieUebernehmen,
                         T_Pac_Ctrl_ALU_AusfuehrungAusSerieUebernehmen, 0> {
    PX_CLASS(T_Pac_ALU_AusfuehrungAusSerieUebernehmen)
public:
    T_Pac_ALU_AusfuehrungAusSerieUebernehmen(T_PacRunMode* r, T_Pac_Basis* p, const T_ListItemList& rows);
    ~T_Pac_ALU_AusfuehrungAusSerieUebernehmen() override;
};

class T_Pac_View_ALU_AusfuehrungAusSerieUebernehmen : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_AusfuehrungAusSerieUebernehmen)
public:
    enum { ID_LABEL = 1, ID_SERIE = 2 };
    T_Pac_View_ALU_AusfuehrungAusSerieUebernehmen(T_Pac_Basis* pac, T_Pac_Model_ALU_SerVerweisTabelle* model, T_WidgetContainer* base,
                                                  const T_ListItemList&)
        : T_ALU_ViewBasis(pac, model, base), m_model(model) {}
    PX_HOOKS(Create, RegisterEvents, Refresh, UpdateModelData)
    void LoadUserData() override { LoadDialogPlacement(L"DLG_VERWTABUEBER"); }
    void SaveUserData() override { SaveDialogPlacement(L"DLG_VERWTABUEBER"); }
    void SetFocusOnPacWidget() override { SetInitialFocus(ID_SERIE); }
    void SetPacWidgetAccessState(int state) override;
    void Update(T_Observable* source, IMvcMsg*) override {
        if (source == m_model) Redraw(true);
    }
    void SetChooseButtonSelect(const T_LStringW& text);

private:
    T_Pac_Model_ALU_SerVerweisTabelle* m_model;
};

class T_Pac_Ctrl_ALU_AusfuehrungAusSerieUebernehmen
    : public T_ALU_ModelCtrl<T_Pac_Model_ALU_SerVerweisTabelle, T_Uc_ALU_SerVerweisTabelle> {
    PX_CLASS(T_Pac_Ctrl_ALU_AusfuehrungAusSerieUebernehmen)
public:
    T_Pac_Ctrl_ALU_AusfuehrungAusSerieUebernehmen(T_Uc_ALU_SerVerweisTabelle* uc, T_Pac_Model_ALU_SerVerweisTabelle* m,
                                                  T_Pac_View_ALU_AusfuehrungAusSerieUebernehmen* v, T_Pac_Basis* pac,
                                                  const T_ListItemList& rows)
        : T_ALU_ModelCtrl(uc, m, v, pac), m_dlg(v), m_rows(rows) {}
    bool PreDispatchCommand(int) override { return true; }
    void DispatchCommand(int, bool& handled, bool) override { handled = false; }
    PX_HOOKS(ValidateData, SaveData)
    void OnChooseButtonSerie();
    const T_ListItemList& GetRows() const { return m_rows; }
    T_Pac_Model_ALU_SerVerweisTabelle* GetModell() const { return m_modell; }

private:
    T_Pac_View_ALU_AusfuehrungAusSerieUebernehmen* m_dlg;
    const T_ListItemList& m_rows;
};

class T_ALU_AusfuehrungAusSerieUebernehmen {
    PX_CLASS_ROOT(T_ALU_AusfuehrungAusSerieUebernehmen)
public:
    explicit T_ALU_AusfuehrungAusSerieUebernehmen(T_Pac_Ctrl_ALU_AusfuehrungAusSerieUebernehmen& ctrl) : m_ctrl(ctrl) {}
    virtual ~T_ALU_AusfuehrungAusSerieUebernehmen() = default;
    bool AusfuehrungAusSerieUebernehmen(const T_ID& quellSerie);

private:
    T_Pac_Ctrl_ALU_AusfuehrungAusSerieUebernehmen& m_ctrl;
};

// ---- the system colours

// The chooser of system colours (short name and name, by short name) on the row of the short
// name in name (else on no row); false unless the user confirmed a row, whose short name and
// name it gives.
bool ALU_WaehleSystemFarbe(T_Pac_Basis* pac, IWorkSpace* ws, T_LStringW& name, T_LStringW& text);
