#pragma once
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/settings/UserSettings.h"

class T_Pac_View_ALU_Profilvariante;

// The dialog that edits one variant of the profile the shared model holds: the variant the
// caller chose with SetIndexProfilvariante. The base variant stands for the profile, so its
// short name and designation are the profile's. Confirming writes the whole profile.
class T_Pac_ALU_Profilvariante : public T_Pac_Basis {
    PX_CLASS(T_Pac_ALU_Profilvariante)
public:
    T_Pac_ALU_Profilvariante(T_PacRunMode* runMode, T_Pac_Basis* parent, bool duplizieren, bool neu);
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&) override { return nullptr; }
    // True when the dialog was confirmed and the profile written.
    bool Start() override;
    bool IsNeu() const { return m_neu; }
    bool IsDuplikat() const { return m_duplizieren; }

private:
    T_Uc_ALU_ProfileAllg* m_uc = nullptr;
    T_Pac_Model_ALU_ProfAllg* m_model = nullptr;
    bool m_duplizieren, m_neu;
};

class T_Pac_Ctrl_ALU_Profilvariante : public T_Ctrl_Basis {
    PX_CLASS(T_Pac_Ctrl_ALU_Profilvariante)
public:
    T_Pac_Ctrl_ALU_Profilvariante(T_Uc_ALU_ProfileAllg* uc, T_Pac_Model_ALU_ProfAllg* model,
                                  T_Pac_View_ALU_Profilvariante* view, T_Pac_Basis* pac);
    // Keeps what the variant and the profile's names are now, for a cancel.
    void MerkeStand();
    bool ValidateData() override;
    bool SaveData() override;
    bool RejectData() override;
    bool RefreshData() override { return m_modelProfil != nullptr; }
    void DispatchCommand(int, bool& handled, bool) override { handled = false; }
    bool IsGeschrieben() const { return m_geschrieben; }

private:
    T_Velmar_ProfilVariante* Variante() const;
    void StelleStandHer();

    T_Pac_Model_ALU_ProfAllg* m_modelProfil;
    T_Archive m_stand;
    T_LStringW m_kurzbez, m_bezeichnung;
    bool m_geschrieben = false;
};

class T_Pac_View_ALU_Profilvariante : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_Profilvariante)
public:
    enum { ID_KURZBEZ = 2, ID_BEZEICHNUNG = 4, ID_BESTELLCODE = 6, ID_EANCODE = 8 };
    T_Pac_View_ALU_Profilvariante(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model, T_WidgetContainer* base);
    bool Create() override;
    void Refresh() override;
    void UpdateModelData() override;
    void SetFocusOnPacWidget() override;
    void SetPacWidgetAccessState(int state) override;
    void LoadUserData() override { LoadDialogPlacement(L"DLG_PROFILVARIANTE"); }
    void SaveUserData() override { SaveDialogPlacement(L"DLG_PROFILVARIANTE"); }

private:
    T_Pac_Model_ALU_ProfAllg* m_modelProfil;
};
