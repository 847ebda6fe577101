#pragma once
#include "module/profiles/editor/TabAgent.h"
#include "platform/business/common/ElementDialog.h"
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/settings/UserSettings.h"

class T_Pac_View_ALU_Verbundkomponente;
class T_Pac_Ctrl_ALU_Verbundkomponente;
using T_ALU_KomponenteElement = T_ALU_Element<T_Velmar_VerbundKomponente>;

// The dialog of one compound component of the variant the variant dialog edits (its copy of the
// variant): a new one (model's component index -1), appended on confirmation, or the one at
// that index, held by its key. The user picks the profile in the profile chooser; the position
// box offers what the profile's colour code allows. Cancelling writes nothing.
class T_Pac_ALU_Verbundkomponente
    : public T_ALU_TabAgent<T_Pac_View_ALU_Verbundkomponente, T_Pac_Ctrl_ALU_Verbundkomponente, 0, T_Pac_ALU_Verbundkomponente> {
    PX_CLASS(T_Pac_ALU_Verbundkomponente)
public:
    T_Pac_ALU_Verbundkomponente(T_PacRunMode* runMode, T_Pac_Basis* parent, T_Velmar_ProfilVariante* variante);
    // On the element the variant dialog's component list holds (it learns the new one's key).
    T_Pac_ALU_Verbundkomponente(T_PacRunMode* runMode, T_Pac_Basis* parent, T_ALU_KomponenteElement& element);
    T_ALU_KomponenteElement& Element() { return m_extern ? *m_extern : m_element; }

private:
    T_ALU_KomponenteElement m_element;
    T_ALU_KomponenteElement* m_extern = nullptr;
};

class T_Pac_Ctrl_ALU_Verbundkomponente : public T_Ctrl_Basis {
    PX_CLASS(T_Pac_Ctrl_ALU_Verbundkomponente)
public:
    T_Pac_Ctrl_ALU_Verbundkomponente(T_Uc_Basis* uc, T_Pac_Model_ALU_ProfAllg* model, T_Pac_View_ALU_Verbundkomponente* view,
                                     T_Pac_ALU_Verbundkomponente* pac);
    PX_HOOKS(ValidateData, SaveData)
    bool IsInValid() const { return !m_modelProfil || !m_viewVk; }
    void OnButtonSelectProfil();

private:
    T_Pac_Model_ALU_ProfAllg* m_modelProfil;
    T_Pac_View_ALU_Verbundkomponente* m_viewVk;
    T_Pac_ALU_Verbundkomponente* m_agent;
};

class T_Pac_View_ALU_Verbundkomponente : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_Verbundkomponente)
public:
    enum { ID_BEZEICHNUNG = 4, ID_PROFIL = 5, ID_LAGE = 7 };
    T_Pac_View_ALU_Verbundkomponente(T_Pac_ALU_Verbundkomponente* pac, T_Pac_Model_ALU_ProfAllg* model, T_WidgetContainer* base);
    PX_HOOKS(Create, RegisterEvents, Refresh)
    void UpdateModelData() override {}
    void SetFocusOnPacWidget() override;
    void SetPacWidgetAccessState(int) override {}
    void LoadUserData() override { LoadDialogPlacement(L"DLG_VERBUNDKOMP"); }
    void SaveUserData() override { SaveDialogPlacement(L"DLG_VERBUNDKOMP"); }

    void SetzeChooseButton(T_LStringW kurzbez, const T_LStringW& bezeichnung, const T_ID& id);
    bool InitLage(int farbkennzeichen);
    bool ValidateProfil() const { return m_profil.IsValid(); }
    const T_ID& GetProfil() const { return m_profil; }
    bool UpdateCheckModelData();

private:
    T_Pac_ALU_Verbundkomponente* m_agent;
    T_Pac_Model_ALU_ProfAllg* m_modelProfil;
    T_ID m_profil;
    bool m_gezeigt = false;
};
