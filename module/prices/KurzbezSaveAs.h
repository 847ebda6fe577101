#pragma once
#include "platform/framework/UseCase.h"
#include "platform/settings/PageBindings.h"
#include "platform/settings/UserSettings.h"

// The view of the copy dialogs of price and discount groups: the panel "ALU_PREISGRUPPE_SAVEAS"
// with one field, the new short name, bound to the copy's record in the model M as typed.
template <class M> class T_ALU_KurzbezSaveAsView : public T_ALU_ViewBasis {
    PX_CLASS(T_ALU_KurzbezSaveAsView)
public:
    enum { ID_KURZBEZ = 2 };
    T_ALU_KurzbezSaveAsView(T_Pac_Basis* pac, M* m, T_WidgetContainer* base, const wchar_t* geometrie, T_BindValue<M> kurzbez)
        : T_ALU_ViewBasis(pac, m, base), m_geometrie(geometrie),
          m_bind(*this, [m] { return m; }, {ALU_Bind::Text<M>(ID_KURZBEZ, std::move(kurzbez))}) {}
    bool Create() override {
        if (!m_base || !LoadPanel(L"ALU_PREISGRUPPE_SAVEAS") || !T_ALU_ViewBasis::Create()) return false;
        if (auto* e = Get<T_Edit>(ID_KURZBEZ)) e->SetValidator(T_Uc_Basis::CreateKeyValidator(20));
        m_bind.Attach();
        SetPacWidgetAccessState(T_TSTUserSettings::GetUserSettings().IsUserExclusiv() ? 0 : 1);
        return true;
    }
    void SetPacWidgetAccessState(int state) override { m_bind.SetAccessState(state); }
    void Refresh() override { m_bind.Refresh(); }
    void UpdateModelData() override { m_bind.UpdateModelData(); }
    void SetFocusOnPacWidget() override {
        if (auto* e = Get<T_Edit>(ID_KURZBEZ)) e->SetFocus();
    }
    void LoadUserData() override { LoadDialogPlacement(m_geometrie); }
    void SaveUserData() override { SaveDialogPlacement(m_geometrie); }
    const T_PageBindings<M>& Bindungen() const { return m_bind; }

private:
    const wchar_t* m_geometrie;
    T_PageBindings<M> m_bind;
};
