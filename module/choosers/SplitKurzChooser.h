#pragma once
#include "module/choosers/EinListenChooser.h"
#include "platform/business/choosers/KurzbChooser.h"
#include "platform/settings/UserSettings.h"

// The chooser of one short name from a list kind of its parameter model (the outer-frame
// systems of the active series, say): one list of short name and description; the confirmed
// row's short name goes into the parameter model.
class T_Pac_ALU_SplitKurzChooser : public T_Pac_Basis {
    PX_CLASS(T_Pac_ALU_SplitKurzChooser)
public:
    T_Pac_ALU_SplitKurzChooser(const T_LStringW& listName, T_PacRunMode* runMode, T_Pac_Basis* parent, T_Pac_Model_ALU_KurzbChooser* model);
    ~T_Pac_ALU_SplitKurzChooser() override;
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&) override { return nullptr; }
    bool Stop() override { return true; }
    class T_Pac_View_ALU_SplitKurzChooser* GetView() const;
};

class T_Pac_View_ALU_SplitKurzChooser : public T_ALU_EinListenChooserView {
    PX_CLASS(T_Pac_View_ALU_SplitKurzChooser)
public:
    T_Pac_View_ALU_SplitKurzChooser(T_Pac_Basis* pac, T_Pac_Model_ALU_KurzbChooser* model, T_WidgetContainer* base);
};

// Confirming is refused while not exactly one row is chosen.
class T_Pac_Ctrl_ALU_SplitKurzChooser : public T_Ctrl_Basis {
    PX_CLASS(T_Pac_Ctrl_ALU_SplitKurzChooser)
public:
    using T_Ctrl_Basis::T_Ctrl_Basis;
    bool ValidateData() override;
    bool SaveData() override { return true; }
    bool RejectData() override { return true; }
};
