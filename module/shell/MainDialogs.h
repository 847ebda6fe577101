#pragma once
#include "platform/business/tools/Tools.h"
#include "platform/business/shell/MainModel.h"
#include "platform/core/ProfApplication.h"
#include "module/comparison/Vergleich.h"
#include "module/finishes/SystemEintraege.h"

// A modal dialog of one panel, the base of the main commands' dialogs: Fill puts the model into
// the widgets when the dialog starts, Accept takes them back on confirming (false keeps the
// dialog open), OnClick hears the panel's buttons.
class T_ALU_PanelDialog : public T_Pac_Basis {
    PX_CLASS(T_ALU_PanelDialog)
public:
    T_ALU_PanelDialog(T_PacRunMode* mode, T_Pac_Basis* parent, T_Model_Basis* model, const T_LStringW& panelKey);
    virtual void Fill(T_View_Basis&) {}
    virtual bool Accept(T_View_Basis&) { return true; }
    virtual void OnClick(T_View_Basis&, int) {}
};

// Export by date: the time window of the export (two dates, each optional).
class T_Pac_ALU_Exportvonbis : public T_ALU_PanelDialog {
    PX_CLASS(T_Pac_ALU_Exportvonbis)
public:
    enum { ID_VON = 1, ID_BIS = 2 };
    T_Pac_ALU_Exportvonbis(T_PacRunMode* mode, T_Pac_Basis* parent);
    bool Accept(T_View_Basis& v) override;
};

// The print-text dialogs are in DrucktextDialoge.h.

// The comparison's dialogs are the comparison area's.

// The lists of system colours and of one kind of system entries are the finish area's.
