#pragma once
#include "platform/framework/UseCase.h"
#include "platform/settings/PageBindings.h"
#include "platform/settings/UserSettings.h"
#include <functional>

// What one record dialog of the prices is: its panel, where its geometry is kept, its short-name
// field (the key validator of 20 characters; 0 none) and the field that has the focus first.
struct T_ALU_PreisDialogArt {
    const wchar_t* panel;
    const wchar_t* geometrie;
    int kurzbez;
    int fokus;
};

// The view of a record dialog of the prices (price and discount groups, the small records of a
// profile group): its fields are a binding table over the model M, editable only with the
// module's exclusive edit access. laden (optional) reads the record before it is shown.
template <class M> class T_ALU_PreisDialogView : public T_ALU_ViewBasis {
    PX_CLASS(T_ALU_PreisDialogView)
public:
    T_ALU_PreisDialogView(T_Pac_Basis* pac, M* m, T_WidgetContainer* base, T_ALU_PreisDialogArt art, std::vector<T_Binding<M>> table,
                          std::function<void(M&)> laden = {})
        : T_ALU_ViewBasis(pac, m, base), m_model(m), m_art(art), m_laden(std::move(laden)),
          m_bind(*this, [m] { return m; }, std::move(table)) {}
    bool Create() override {
        if (!m_base || !LoadPanel(m_art.panel) || !T_ALU_ViewBasis::Create()) return false;
        if (auto* e = m_art.kurzbez ? Get<T_Edit>(m_art.kurzbez) : nullptr) e->SetValidator(T_Uc_Basis::CreateKeyValidator(20));
        m_bind.Attach();
        SetPacWidgetAccessState(T_TSTUserSettings::GetUserSettings().IsUserExclusiv() ? 0 : 1);
        return true;
    }
    void SetPacWidgetAccessState(int state) override { m_bind.SetAccessState(state); }
    void Refresh() override {
        if (m_laden) m_laden(*m_model);
        m_bind.Refresh();
    }
    void UpdateModelData() override { m_bind.UpdateModelData(); }
    void SetFocusOnPacWidget() override {
        if (auto* e = Get<T_Edit>(m_art.fokus)) e->SetFocus();
    }
    void LoadUserData() override { LoadDialogPlacement(m_art.geometrie); }
    void SaveUserData() override { SaveDialogPlacement(m_art.geometrie); }
    const T_PageBindings<M>& Bindungen() const { return m_bind; }

private:
    M* m_model;
    T_ALU_PreisDialogArt m_art;
    std::function<void(M&)> m_laden;
    T_PageBindings<M> m_bind;
};
