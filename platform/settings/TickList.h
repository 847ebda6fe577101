#pragma once
#include "platform/settings/UserSettings.h"
#include "platform/widgets/Widgets.h"

// A dialog view over one list of rows to tick, with buttons that tick all and none. The
// dialogs differ in the rows they offer and in how they read the ticks back.
class T_ALU_HakenListeView : public T_ALU_ViewBasis {
public:
    enum { ID_LISTE = 1, ID_ALLE_AN = 2, ID_ALLE_AUS = 3 };
    T_ALU_HakenListeView(T_Pac_Basis* pac, T_Model_Basis* model, T_WidgetContainer* base, const wchar_t* panel)
        : T_ALU_ViewBasis(pac, model, base), m_panel(panel) {}
    bool Create() override {
        if (!m_base || !LoadPanel(m_panel)) return false;
        m_liste = Get<T_ListView>(ID_LISTE);
        return m_liste && T_ALU_ViewBasis::Create();
    }
    void RegisterEvents() override {
        Listen(ID_ALLE_AN, EVT_NOTIFY, EVC_BUTTON, [this](T_Event&) { OnButtonAlleAn(); });
        Listen(ID_ALLE_AUS, EVT_NOTIFY, EVC_BUTTON, [this](T_Event&) { OnButtonAlleAus(); });
    }
    void OnButtonAlleAn() { SetCheck(true); }
    void OnButtonAlleAus() { SetCheck(false); }
    void SetFocusOnPacWidget() override {
        if (m_liste) m_liste->SetFocus();
    }
    void SetPacWidgetAccessState(int) override {}
    // The rows are handed back in one call so the list is drawn anew.
    void SetCheck(bool an) {
        T_ListItemList rows;
        for (int i = 0; i < m_liste->GetRowCount(); ++i) {
            rows.push_back(m_liste->GetRow(i));
            rows.back().checked = an;
        }
        m_liste->SetRows(std::move(rows));
    }

protected:
    T_ListView* m_liste = nullptr;

private:
    const wchar_t* m_panel;
};

// Its controller: the ticks are read back by the dialog's owner after the confirmation, so
// confirming and cancelling write nothing.
class T_ALU_HakenListeCtrl : public T_Ctrl_Basis {
    PX_CLASS(T_ALU_HakenListeCtrl)
public:
    using T_Ctrl_Basis::T_Ctrl_Basis;
    bool ValidateData() override { return true; }
    bool SaveData() override { return m_uc && m_view; }
    bool RejectData() override { return m_uc && m_view; }
};
