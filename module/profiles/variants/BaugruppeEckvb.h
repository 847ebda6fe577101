#pragma once
#include "module/profiles/editor/TabAgent.h"
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/settings/PageBindings.h"
#include "platform/settings/UserSettings.h"

// One corner connection of an assembly member: the group profile's connection type, the
// member's horizontal and vertical connection types and formulas (each plain, _SG and _RD), six
// correction dimensions and two flags. The dialog edits a copy and writes it into the given
// record only when confirmed; a connection without the group profile's type is refused.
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
    enum { ID_GRUPPENPROFIL = 2, ID_ERSTES_FELD = 2, ID_KENNZ1 = 21, ID_KENNZ2 = 22 };
    T_Pac_View_ALU_Baugruppe_Eckvb(T_Pac_Basis* pac, T_Model_Basis* model, T_WidgetContainer* base, R* eckverbindung);
    bool Create() override;
    void Refresh() override;
    void UpdateModelData() override;
    void SetFocusOnPacWidget() override;
    void SetPacWidgetAccessState(int state) override { m_bind.SetAccessState(state); }
    void LoadUserData() override { LoadDialogPlacement(L"DLG_PROILBAUGR_ECKVB"); }
    void SaveUserData() override { SaveDialogPlacement(L"DLG_PROILBAUGR_ECKVB"); }
    R& Entwurf() { return m_entwurf; }
    R* Eckverbindung() const { return m_eckverbindung; }
private:
    R* m_eckverbindung;
    R m_entwurf;
    bool m_gezeigt = false;
    T_PageBindings<R> m_bind;
};

class T_Pac_Ctrl_ALU_Baugruppe_Eckvb : public T_Ctrl_Basis {
    PX_CLASS(T_Pac_Ctrl_ALU_Baugruppe_Eckvb)
public:
    T_Pac_Ctrl_ALU_Baugruppe_Eckvb(T_Uc_Basis* uc, T_Model_Basis* model, T_Pac_View_ALU_Baugruppe_Eckvb* view, T_Pac_Basis* pac)
        : T_Ctrl_Basis(uc, model, view, pac), m_dlg(view) {}
    bool ValidateData() override;
    bool SaveData() override;
    bool RejectData() override { return true; }
    bool RefreshData() override { return true; }
private:
    T_Pac_View_ALU_Baugruppe_Eckvb* m_dlg;
};
