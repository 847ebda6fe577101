#pragma once
#include "platform/settings/UserSettings.h"

// The view of a dialog on one row of a shared model (the row the page that opened it named on
// the model): it loads its panel and is editable only while the user holds the exclusive edit
// access; the model's write checks that access again.
class T_ALU_RowDialogView : public T_ALU_ViewBasis {
    PX_CLASS(T_ALU_RowDialogView)
public:
    using T_ALU_ViewBasis::T_ALU_ViewBasis;

protected:
    bool LadeZeilenDialog(const wchar_t* panel) {
        if (!m_base || !LoadPanel(panel) || !T_ALU_ViewBasis::Create()) return false;
        SetPacWidgetAccessState(T_TSTUserSettings::GetUserSettings().IsUserExclusiv() ? 0 : 1);
        return true;
    }
};
