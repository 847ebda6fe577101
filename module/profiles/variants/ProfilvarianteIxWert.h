#pragma once
#include "module/profiles/editor/TabAgent.h"
#include "platform/business/common/ElementDialog.h"
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/settings/UserSettings.h"

class T_Pac_View_ALU_ProfilvarianteIxWert_Bearbeiten;
class T_Pac_Ctrl_ALU_ProfilvarianteIxWert_Bearbeiten;
using T_ALU_IxWertElement = T_ALU_Element<T_Velmar_ProfilvarianteIxWert>;

// The dialog of one pair of support distance and Ix value of the variant the variant dialog
// edits (that dialog's copy of the variant, which no reload replaces): a new pair, or the pair
// at the model's Ix index, held by its key. A support distance of 0, or one the variant has
// already, is refused; the list stays sorted by support distance.
class T_Pac_ALU_ProfilvarianteIxWert_Bearbeiten
    : public T_ALU_TabAgent<T_Pac_View_ALU_ProfilvarianteIxWert_Bearbeiten, T_Pac_Ctrl_ALU_ProfilvarianteIxWert_Bearbeiten, 0,
                            T_Pac_ALU_ProfilvarianteIxWert_Bearbeiten> {
    PX_CLASS(T_Pac_ALU_ProfilvarianteIxWert_Bearbeiten)
public:
    T_Pac_ALU_ProfilvarianteIxWert_Bearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent, T_Pac_Model_ALU_ProfAllg* model,
                                              T_Velmar_ProfilVariante* variante, bool neu);
    // The support distance entered (after a confirmed dialog).
    int GetMass() const;
    T_ALU_IxWertElement& Element() { return m_element; }
    T_Velmar_ProfilVariante* Variante() const { return m_variante; }
    bool IsNeu() const { return m_neu; }

private:
    T_Velmar_ProfilVariante* m_variante;
    bool m_neu;
    T_ALU_IxWertElement m_element;
};

class T_Pac_Ctrl_ALU_ProfilvarianteIxWert_Bearbeiten : public T_Ctrl_Basis {
    PX_CLASS(T_Pac_Ctrl_ALU_ProfilvarianteIxWert_Bearbeiten)
public:
    T_Pac_Ctrl_ALU_ProfilvarianteIxWert_Bearbeiten(T_Uc_Basis* uc, T_Pac_Model_ALU_ProfAllg* model,
                                                   T_Pac_View_ALU_ProfilvarianteIxWert_Bearbeiten* view,
                                                   T_Pac_ALU_ProfilvarianteIxWert_Bearbeiten* pac);
    PX_HOOKS(ValidateData, SaveData, RejectData)
    // Reading the model again here would drop the open variant dialog's edits: nothing is read.
    bool RefreshData() override { return !IsInValid(); }
    bool IsInValid() const { return !m_modelProfil || !m_viewIx; }

private:
    T_Pac_Model_ALU_ProfAllg* m_modelProfil;
    T_Pac_View_ALU_ProfilvarianteIxWert_Bearbeiten* m_viewIx;
    T_Pac_ALU_ProfilvarianteIxWert_Bearbeiten* m_agent;
};

class T_Pac_View_ALU_ProfilvarianteIxWert_Bearbeiten : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_ProfilvarianteIxWert_Bearbeiten)
public:
    enum { ID_STUETZWEITE = 3, ID_IXWERT = 4 };
    T_Pac_View_ALU_ProfilvarianteIxWert_Bearbeiten(T_Pac_ALU_ProfilvarianteIxWert_Bearbeiten* pac, T_Pac_Model_ALU_ProfAllg* model,
                                                   T_WidgetContainer* base);
    PX_HOOKS(Create, Refresh, UpdateModelData, SetFocusOnPacWidget)
    void LoadUserData() override { LoadDialogPlacement(L"DLG_PROFILDAEMMZONE"); }
    void SaveUserData() override { SaveDialogPlacement(L"DLG_PROFILDAEMMZONE"); }
    int GetMass() const { return m_stuetzweite; }
    // The pair into the variant: the changed pair out, the new one in at its sorted place.
    void UpdateCheckModelData();

private:
    T_Pac_ALU_ProfilvarianteIxWert_Bearbeiten* m_agent;
    int m_stuetzweite = 0;
};
