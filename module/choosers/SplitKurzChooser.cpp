#include "module/choosers/SplitKurzChooser.h"

using View = T_Pac_View_ALU_SplitKurzChooser;

T_Pac_ALU_SplitKurzChooser::T_Pac_ALU_SplitKurzChooser(const T_LStringW&, T_PacRunMode* runMode, T_Pac_Basis* parent,
                                                       T_Pac_Model_ALU_KurzbChooser* model)
    : T_Pac_Basis(runMode, parent) {
    if (!model) return;
    if (T_DialogWindow* w = GetDialogWindow(); w && !model->GetDialogtitel().empty()) w->SetText(model->GetDialogtitel());
    auto* view = new View(this, model, GetBaseWidgetForMyView(this));
    if (!InstallViewAndCtrl(view, new T_Pac_Ctrl_ALU_SplitKurzChooser(nullptr, model, view, this))) {
        m_view.reset();
        m_ctrl.reset();
    }
}

T_Pac_ALU_SplitKurzChooser::~T_Pac_ALU_SplitKurzChooser() { T_Pac_Basis::Stop(); }

View* T_Pac_ALU_SplitKurzChooser::GetView() const { return dynamic_cast<View*>(m_view.get()); }

View::T_Pac_View_ALU_SplitKurzChooser(T_Pac_Basis* pac, T_Pac_Model_ALU_KurzbChooser* model, T_WidgetContainer* base)
    : T_ALU_EinListenChooserView(pac, model, base,
                                 {L"ALU_KURZB_CHOOSER", [model] { return model->GibZeilen(); },
                                  [model](const T_ListItem* row) { model->SetKurzbezeichnung(row ? row->GetColumnText(0) : T_LStringW()); }, true}) {}

bool T_Pac_Ctrl_ALU_SplitKurzChooser::ValidateData() {
    auto* model = dynamic_cast<T_Pac_Model_ALU_KurzbChooser*>(m_model);
    return model && !model->GetKurzbezeichnung().empty();
}
