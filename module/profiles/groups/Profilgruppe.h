#pragma once
#include "platform/kit/ModellView.h"
#include "platform/settings/PageBindings.h"
#include "platform/business/profiles/Profilgruppe.h"
#include "platform/kit/Named.h"
#include "platform/settings/UserSettings.h"

// The controller of both group dialogs: creating checks the short name and inserts the group,
// editing updates it.
template <bool anlegen> class T_ALU_ProfilgruppeCtrl : public T_Ctrl_Basis {
public:
    T_ALU_ProfilgruppeCtrl(T_Uc_ALU_Profilgruppe* uc, T_Pac_Model_ALU_Profilgruppe_bearbeiten* model, T_View_Basis* view, T_Pac_Basis* pac)
        : T_Ctrl_Basis(uc, model, view, pac), m_modelGruppe(model) {}
    PX_HOOKS(ValidateData, SaveData, RejectData, RefreshData)
    void DispatchCommand(int, bool& handled, bool) override { handled = false; }
    bool IsInValid() const { return !m_uc || !m_view || !m_modelGruppe; }

protected:
    T_Pac_Model_ALU_Profilgruppe_bearbeiten* m_modelGruppe;
};

// The dialog that creates a profile group under a manufacturer (run by the selection tree).
class T_Pac_ALU_Profilgruppe_anlegen : public T_Pac_Basis {
    PX_CLASS(T_Pac_ALU_Profilgruppe_anlegen)
public:
    T_Pac_ALU_Profilgruppe_anlegen(T_PacRunMode* runMode, T_Pac_Basis* parent, T_ID hersteller);
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&) override { return nullptr; }
    // The short name of the group just created; meaningful after a confirmed Start.
    T_LStringW GibNeueProfilgruppe() const;
private:
    T_Uc_ALU_Profilgruppe* m_uc = nullptr;
    T_Pac_Model_ALU_Profilgruppe_bearbeiten* m_model = nullptr;
};

PX_NAMED(T_Pac_Ctrl_ALU_Profilgruppe_anlegen, T_ALU_ProfilgruppeCtrl<true>);

class T_Pac_View_ALU_Profilgruppe_anlegen : public T_ALU_ModellView<T_Pac_Model_ALU_Profilgruppe_bearbeiten> {
    PX_CLASS(T_Pac_View_ALU_Profilgruppe_anlegen)
public:
    enum { ID_KURZBEZ = 2, ID_BEZEICHNUNG = 4, ID_AKTIV = 6, ID_ONLINE = 8, ID_DRUCKTEXT = 10, ID_BILD = 14 };
    T_Pac_View_ALU_Profilgruppe_anlegen(T_Pac_Basis* pac, T_Pac_Model_ALU_Profilgruppe_bearbeiten* model, T_WidgetContainer* base);
    PX_HOOKS(Create, Refresh, UpdateModelData, SetFocusOnPacWidget)
    void LoadUserData() override { LoadDialogPlacement(L"DLG_PROFILGRUPPE_ANL"); }
    void SaveUserData() override { SaveDialogPlacement(L"DLG_PROFILGRUPPE_ANL"); }
    void Update(T_Observable* source, IMvcMsg* msg) override;
    bool IsInValid() const { return !m_base || !m_modelGruppe || !GetCtrl(); }
private:
    T_Pac_Model_ALU_Profilgruppe_bearbeiten* m_modelGruppe;
    std::unique_ptr<T_PageBindings<T_Pac_Model_ALU_Profilgruppe_bearbeiten>> m_bind;
};

// The page on which the profile group chosen in the tree is edited.
class T_Pac_ALU_Profilgruppe_bearbeiten : public T_Pac_Basis {
    PX_CLASS(T_Pac_ALU_Profilgruppe_bearbeiten)
public:
    T_Pac_ALU_Profilgruppe_bearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent, T_LStringW unbenutzt);
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&) override { return nullptr; }
};

PX_NAMED(T_Pac_Ctrl_ALU_Profilgruppe_bearbeiten, T_ALU_ProfilgruppeCtrl<false>);

class T_Pac_View_ALU_Profilgruppe_bearbeiten : public T_ALU_ModellView<T_Pac_Model_ALU_Profilgruppe_bearbeiten> {
    PX_CLASS(T_Pac_View_ALU_Profilgruppe_bearbeiten)
public:
    enum { ID_AKTIV = 4, ID_KURZBEZ = 5, ID_BEZEICHNUNG = 6, ID_ONLINE = 7, ID_BILD = 8, ID_DRUCKTEXT = 10 };
    T_Pac_View_ALU_Profilgruppe_bearbeiten(T_Pac_Basis* pac, T_Pac_Model_ALU_Profilgruppe_bearbeiten* model, T_WidgetContainer* base);
    PX_HOOKS(Create, Refresh, UpdateModelData, SetPacWidgetAccessState, UpdateCommand, Update)
    bool IsInValid() const { return !m_base || !m_modelGruppe || !GetCtrl(); }
private:
    T_Pac_Model_ALU_Profilgruppe_bearbeiten* m_modelGruppe;
    // The group the fields show: the shared model may have moved on to another (the creation
    // dialog works on it too) before the fields are taken over.
    T_ID m_gezeigteGruppe;
    std::unique_ptr<T_PageBindings<T_Pac_Model_ALU_Profilgruppe_bearbeiten>> m_bind;
};

T_Pac_Basis* ALU_CreateProfilgruppeBearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent);
