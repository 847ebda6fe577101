#pragma once
#include "module/profiles/editor/TabAgent.h"
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/kit/Gehalten.h"
#include "platform/settings/PageBindings.h"
#include "platform/settings/UserSettings.h"

// One corner connection of an assembly member: the group profile's connection kind and the
// member's horizontal and vertical connection kinds, formulas and correction dimensions (each
// plain, _SG and _RD), and two flags. Kinds come from the main-profile corner-connection
// chooser, formulas from the formula chooser for the kind. The dialog edits a copy and writes
// it into the given record only when confirmed; a connection without the group profile's kind
// is refused.
class T_Pac_View_ALU_Baugruppe_Eckvb;
class T_Pac_Ctrl_ALU_Baugruppe_Eckvb;
class T_Pac_ALU_Baugruppe_Eckvb
    : public T_ALU_TabAgent<T_Pac_View_ALU_Baugruppe_Eckvb, T_Pac_Ctrl_ALU_Baugruppe_Eckvb, ALU_Tab::StopLeer> {
    PX_CLASS(T_Pac_ALU_Baugruppe_Eckvb)
public:
    T_Pac_ALU_Baugruppe_Eckvb(T_PacRunMode* runMode, T_Pac_Basis* parent, T_Velmar_Baugruppen_EckVerb* eckverbindung);
    ~T_Pac_ALU_Baugruppe_Eckvb() override;
};

class T_Pac_View_ALU_Baugruppe_Eckvb : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_Baugruppe_Eckvb)
public:
    using R = T_Velmar_Baugruppen_EckVerb;
    enum {
        ID_GRUPPENPROFIL = 12, ID_GRUPPENPROFIL_BEZ = 9,
        ID_WAAG = 3, ID_SENK = 6, ID_WAAG_SG = 20, ID_SENK_SG = 26, ID_WAAG_RD = 21, ID_SENK_RD = 30,
        ID_FORMEL_WAAG = 24, ID_FORMEL_SENK = 25, ID_FORMEL_WAAG_SG = 27, ID_FORMEL_SENK_SG = 31, ID_FORMEL_WAAG_RD = 28, ID_FORMEL_SENK_RD = 29,
        ID_KORR_WAAG = 5, ID_KORR_SENK = 10, ID_KORR_WAAG_SG = 22, ID_KORR_SENK_SG = 32, ID_KORR_WAAG_RD = 23, ID_KORR_SENK_RD = 33,
        ID_KENNZ1 = 36, ID_KENNZ2 = 37
    };
    T_Pac_View_ALU_Baugruppe_Eckvb(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model, T_WidgetContainer* base, R* eckverbindung);
    PX_HOOKS(Create, RegisterEvents, Refresh, UpdateModelData, SetFocusOnPacWidget, SetPacWidgetAccessState)
    void LoadUserData() override { LoadDialogPlacement(L"DLG_PROILBAUGR_ECKVB"); }
    void SaveUserData() override { SaveDialogPlacement(L"DLG_PROILBAUGR_ECKVB"); }
    // The number the formula chooser knows the kind of that choose button by; -1 for none.
    int GetEckVerbNummervonProfil(int widgetId) const;
    bool IsEckverbindungBaugruppeEmpty() const;
    // Shows a chosen kind; a member kind that changes empties its formula.
    void SetEckVerbGruppenProfil(T_LStringW code, int widgetId, const T_LStringW& bezeichnung);
    void SetFormel(T_LStringW text, int widgetId);
    T_LStringW GetFormel(int widgetId) const;
    void SetValidator(T_Edit* edit);
    // The connection-kind button a formula button belongs to, and the formula button of a kind.
    static int ArtZuFormel(int formelId);
    static int FormelZuArt(int artId);
    R& Entwurf() { return m_entwurf; }
    R* Eckverbindung() const { return m_eckverbindung; }

private:
    T_LStringW Knopf(int id) const;
    T_Pac_Model_ALU_ProfAllg* m_modell;
    R* m_eckverbindung;
    R m_entwurf;
    bool m_gezeigt = false;
    T_PageBindings<R> m_bind;
    // The kinds and formulas on the choose buttons: a choice taken back is no change.
    T_ALU_Gehalten<std::vector<T_LStringW>> m_gewaehlt{*this, [this] { return Knoepfe(); }};
    std::vector<T_LStringW> Knoepfe() const;
};

class T_Pac_Ctrl_ALU_Baugruppe_Eckvb : public T_Ctrl_Basis {
    PX_CLASS(T_Pac_Ctrl_ALU_Baugruppe_Eckvb)
public:
    T_Pac_Ctrl_ALU_Baugruppe_Eckvb(T_Uc_Basis* uc, T_Model_Basis* model, T_Pac_View_ALU_Baugruppe_Eckvb* view, T_Pac_Basis* pac)
        : T_Ctrl_Basis(uc, model, view, pac), m_dlg(view), m_modell(dynamic_cast<T_Pac_Model_ALU_ProfAllg*>(model)) {}
    bool IsInValid() const { return !m_uc || !m_dlg; }
    void OnButtonSelectEckVerbGruppenProfile(T_Event* e);
    void OnButtonSelectFormel(T_Event* e);
    PX_HOOKS(ValidateData, SaveData)
    bool RejectData() override { return true; }
    bool RefreshData() override { return true; }
private:
    T_Pac_View_ALU_Baugruppe_Eckvb* m_dlg;
    T_Pac_Model_ALU_ProfAllg* m_modell;
};
