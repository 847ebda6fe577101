#pragma once
#include "module/profiles/dimensions/ProfileMasseAsym.h"
#include "module/profiles/editor/TabAgent.h"

class T_Pac_View_ALU_ProfileMasse_Baugruppe;
class T_Pac_Ctrl_ALU_ProfileMasse_Baugruppe;

// The dimensions tab of profile assemblies: the twin of the main-profile tab with a glazing
// table and without developments, weight, moments of inertia and connector code.
PX_PROFIL_TAB(T_Pac_ALU_ProfileMasse_Baugruppe, T_Pac_View_ALU_ProfileMasse_Baugruppe, T_Pac_Ctrl_ALU_ProfileMasse_Baugruppe, 0);

class T_Pac_Ctrl_ALU_ProfileMasse_Baugruppe : public T_ALU_ProfilMasseAsymCtrl {
    PX_CLASS(T_Pac_Ctrl_ALU_ProfileMasse_Baugruppe)
public:
    T_Pac_Ctrl_ALU_ProfileMasse_Baugruppe(T_Uc_ALU_ProfileAllg* uc, T_Pac_Model_ALU_ProfAllg* model,
                                          T_Pac_View_ALU_ProfileMasse_Baugruppe* view, T_Pac_Basis* pac);
    void OnButtonSelectVGT(T_Event& e);
private:
    T_Pac_View_ALU_ProfileMasse_Baugruppe* m_viewBG;
};

class T_Pac_View_ALU_ProfileMasse_Baugruppe : public T_ALU_ProfilMasseAsymView {
    PX_CLASS(T_Pac_View_ALU_ProfileMasse_Baugruppe)
public:
    enum {
        ID_BREITE = 6, ID_INNBREITE = 7, ID_STAERKE = 8, ID_FALZKZ_INN = 9, ID_FALZKZ_AUS = 10, ID_LABEL_GLASEINSTAND = 11,
        ID_GLASEINSTAND = 12, ID_VGT = 13, ID_VERWENDUNG = 15, ID_LABEL_VERWENDUNG = 16, ID_BILD_VERWENDUNG = 17,
        ID_DAEMMZONE = 19
    };
    T_Pac_View_ALU_ProfileMasse_Baugruppe(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model, T_WidgetContainer* base);
    PX_HOOKS(Create, InitEnumData, RegisterEvents, UpdateModelData, SetFocusOnPacWidget, Update)
    bool IstFuerProfil() const override { return m_profil && m_profil->GetProfilArt() == 4; }
    void ZeigeFelder() override;
    // The glazing table a chooser gave: kept by key, its short name on the button.
    void SetChooseButtonVGT(const T_ID& id, const T_LStringW& text);
private:
    T_LStringW m_reduzText;
};
