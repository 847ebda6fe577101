#pragma once
#include "module/profiles/dimensions/ProfileMasseAsym.h"
#include "module/profiles/editor/TabAgent.h"

class T_Pac_View_ALU_ProfileBearbeitenMasseHP;
class T_Pac_Ctrl_ALU_ProfileBearbeitenMasseHP;

// The dimensions tab of main profiles: cross-section, developments, weight, moments of inertia,
// insulation zone, rebate codes, connector code, the usage variant of asymmetric profiles and the
// development list.
PX_PROFIL_TAB(T_Pac_ALU_ProfileBearbeitenMasseHP, T_Pac_View_ALU_ProfileBearbeitenMasseHP,
              T_Pac_Ctrl_ALU_ProfileBearbeitenMasseHP, 0);

class T_Pac_Ctrl_ALU_ProfileBearbeitenMasseHP : public T_ALU_ProfilMasseAsymCtrl {
    PX_CLASS(T_Pac_Ctrl_ALU_ProfileBearbeitenMasseHP)
public:
    T_Pac_Ctrl_ALU_ProfileBearbeitenMasseHP(T_Uc_ALU_ProfileAllg* uc, T_Pac_Model_ALU_ProfAllg* model,
                                            T_Pac_View_ALU_ProfileBearbeitenMasseHP* view, T_Pac_Basis* pac);
    void OnVerbinderkz(T_Event& e);
    bool OnCmd_GenerateReport(bool& flag) override;
private:
    T_Pac_View_ALU_ProfileBearbeitenMasseHP* m_viewHP;
};

class T_Pac_View_ALU_ProfileBearbeitenMasseHP : public T_ALU_ProfilMasseAsymView {
    PX_CLASS(T_Pac_View_ALU_ProfileBearbeitenMasseHP)
public:
    enum {
        ID_BREITE = 9, ID_INNBREITE = 10, ID_STAERKE = 11, ID_TECHN = 12, ID_MECH = 13, ID_GEWICHT = 14,
        ID_FALZKZ_INN = 15, ID_FALZKZ_AUS = 16, ID_LABEL_GLASEINSTAND = 17, ID_GLASEINSTAND = 18,
        ID_LABEL_VERWENDUNG = 19, ID_VERWENDUNG = 20, ID_BILD_VERWENDUNG = 21, ID_ABWICKLUNGEN = 24,
        ID_IX = 26, ID_IY = 28, ID_VERBINDERKZ = 30, ID_DAEMMZONE = 32
    };
    T_Pac_View_ALU_ProfileBearbeitenMasseHP(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model, T_WidgetContainer* base);
    PX_HOOKS(Create, InitEnumData, RegisterEvents, UpdateModelData, LoadUserData, SaveUserData, SetFocusOnPacWidget, Update)
    bool IstFuerProfil() const override { return m_profil && m_profil->GetProfilArt() == 1; }
    void ZeigeFelder() override;
    void ListeFuellen() override;
    void SetChooseButton_Verbinderkz(const T_LStringW& text);
    // The development list as a report, shown in the report viewer.
    bool ContentToReport();
    T_ListView* GetAbwicklungen() const { return Get<T_ListView>(m_baseId + ID_ABWICKLUNGEN); }
    // The data of the one selected development row (0, 1 or 2); false unless exactly one is.
    bool GetSelectRow(int& row) const;
    // The selected development rows; false when there is none.
    bool GetSelectRows(T_ListItemList& rows) const;
private:
    T_LStringW m_reduzText, m_glasstaerkeText;
};
