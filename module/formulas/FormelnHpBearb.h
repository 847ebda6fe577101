#pragma once
#include "module/formulas/FormelDialogCtrl.h"
#include "platform/settings/PageBindings.h"
#include "platform/settings/UserSettings.h"
#include <memory>

// The formula row of one corner connection of the open main profile: cut formula (typed or
// taken from the formula chooser), correction, cut-in, cut-off and, under construction safety,
// the thickness check. Confirming writes the row.
class T_Pac_View_ALU_DialogFormelnHpBearb;
class T_Pac_Ctrl_ALU_DialogFormelnHpBearb;
class T_Pac_ALU_DialogFromelnHpBearb
    : public T_ALU_Agent<T_Uc_ALU_ProfileAllg, T_Pac_View_ALU_DialogFormelnHpBearb, T_Pac_Ctrl_ALU_DialogFormelnHpBearb,
                         ALU_Agent::StopLeer | ALU_Agent::Dialog> {
    PX_CLASS(T_Pac_ALU_DialogFromelnHpBearb)
public:
    T_Pac_ALU_DialogFromelnHpBearb(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_LStringW& bezeichnung,
                                   const T_LStringW& code, int index);
};

class T_Pac_View_ALU_DialogFormelnHpBearb : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_DialogFormelnHpBearb)
public:
    enum {
        ID_BEZEICHNUNG = 7, ID_CODE = 8, ID_FORMEL = 9, ID_KORREKTUR = 10, ID_ANSCHNITT = 11, ID_ABSCHNITT = 12,
        ID_PSK = 13, ID_PSK_LABEL = 14, ID_DIFFMASS = 15, ID_GLEICHE = 16, ID_GLEICHE_LABEL = 17, ID_FORMEL_WAEHLEN = 109
    };
    T_Pac_View_ALU_DialogFormelnHpBearb(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model, T_WidgetContainer* base,
                                        const T_LStringW& bezeichnung, const T_LStringW& code, int index);
    ~T_Pac_View_ALU_DialogFormelnHpBearb() override;
    PX_HOOKS(Create, RegisterEvents, Refresh, UpdateModelData, SetFocusOnPacWidget, SetPacWidgetAccessState)
    void LoadUserData() override { LoadDialogPlacement(L"DLG_FROMELNHPBEARB"); }
    void SaveUserData() override { SaveDialogPlacement(L"DLG_FROMELNHPBEARB"); }
    void FormelUebernhemen(const T_LStringW& formel);
    int GetZeile() const { return m_index; }
    // The formula as the field holds it, and whether it differs from the one the row was loaded with.
    T_LStringW GetFormel() const;
    bool FormelGeaendert() const { return GetFormel() != m_geladeneFormel; }
private:
    T_Pac_Model_ALU_ProfAllg* m_profil;
    T_LStringW m_bezeichnung, m_code, m_geladeneFormel;
    int m_index;
    bool m_geladen = false;
    std::unique_ptr<T_PageBindings<T_Pac_Model_ALU_ProfAllg>> m_bind;
};

class T_Pac_Ctrl_ALU_DialogFormelnHpBearb : public T_ALU_FormelDialogCtrl<T_Pac_View_ALU_DialogFormelnHpBearb> {
    PX_CLASS(T_Pac_Ctrl_ALU_DialogFormelnHpBearb)
public:
    using T_ALU_FormelDialogCtrl::T_ALU_FormelDialogCtrl;
    bool SaveData() override;
    void OnButtonSelectFormel(T_Event& e);
};
