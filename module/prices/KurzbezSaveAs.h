#pragma once
#include "platform/framework/UseCase.h"
#include "platform/settings/UserSettings.h"
#include <functional>

// The view of the copy dialogs of price and discount groups: the panel "ALU_PREISGRUPPE_SAVEAS"
// with one field, the new short name, handed over as typed.
class T_ALU_KurzbezSaveAsView : public T_ALU_ViewBasis {
    PX_CLASS(T_ALU_KurzbezSaveAsView)
public:
    enum { ID_KURZBEZ = 2 };
    T_ALU_KurzbezSaveAsView(T_Pac_Basis* pac, T_Model_Basis* m, T_WidgetContainer* base, const wchar_t* geometrie,
                            std::function<void(const T_LStringW&)> nehmen)
        : T_ALU_ViewBasis(pac, m, base), m_geometrie(geometrie), m_nehmen(std::move(nehmen)) {}
    bool Create() override {
        if (!m_base || !LoadPanel(L"ALU_PREISGRUPPE_SAVEAS") || !T_ALU_ViewBasis::Create()) return false;
        if (auto* e = Get<T_Edit>(ID_KURZBEZ)) e->SetValidator(T_Uc_Basis::CreateKeyValidator(20));
        SetPacWidgetAccessState(T_TSTUserSettings::GetUserSettings().IsUserExclusiv() ? 0 : 1);
        return true;
    }
    void UpdateModelData() override {
        if (auto* e = Get<T_Edit>(ID_KURZBEZ)) m_nehmen(e->GetText());
    }
    void SetFocusOnPacWidget() override {
        if (auto* e = Get<T_Edit>(ID_KURZBEZ)) e->SetFocus();
    }
    void LoadUserData() override { LoadDialogPlacement(m_geometrie); }
    void SaveUserData() override { SaveDialogPlacement(m_geometrie); }

private:
    const wchar_t* m_geometrie;
    std::function<void(const T_LStringW&)> m_nehmen;
};
