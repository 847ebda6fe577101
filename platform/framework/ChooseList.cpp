/*
 * Shows a multi-selection list over one model and carries the ticks both ways. Refresh turns the
 * model's ticks into a list selection, UpdateModelData builds new ticks from the selection, and
 * GetSelected reads the first-column texts of the ticked rows. Ticks and rows are paired by
 * position alone, so the row order must not change between Refresh and UpdateModelData.
 */
#include "platform/framework/ChooseList.h"
#include "platform/widgets/Resource.h"

std::vector<T_LStringW> T_Pac_Model_ChooseList::GetSelected(bool) const {
    std::vector<T_LStringW> out;
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (i < m_checked.size() && m_checked[i]) out.push_back(m_rows[i].GetColumnText(0));
    return out;
}

T_Pac_ChooseList::T_Pac_ChooseList(T_PacRunMode* runMode, T_Pac_Basis* parent, T_Pac_Model_ChooseList* model)
    : T_Pac_Basis(runMode, parent) {
    auto* view = new T_Pac_View_ChooseList(this, model, GetBaseWidgetForMyView(this));
    if (!InstallViewAndCtrl(view, new T_Ctrl_Basis(nullptr, model, view, this))) {
        m_view.reset();
        m_ctrl.reset();
    }
}

T_Pac_ChooseList::~T_Pac_ChooseList() { T_Pac_Basis::Stop(); }

T_Pac_View_ChooseList::T_Pac_View_ChooseList(T_Pac_Basis* pac, T_Pac_Model_ChooseList* model, T_WidgetContainer* base)
    : T_View_Basis(pac, model, base), m_auswahl(model) {}

bool T_Pac_View_ChooseList::Create() {
    if (!m_base || !m_auswahl) return false;
    EnableContentChangeReports(false);
    auto grid = std::make_unique<T_GridLayout>(1, 1);
    auto* l = m_base->AddChild(std::make_unique<T_ListView>(m_base, ID_LISTE));
    l->SetMultiSelect(true);
    l->SetColumns({{TGetResource().GetText(L"TAF_IN_WERTEBEREICH"), 250}});
    grid->Add(l, 0, 0);
    m_base->SetLayout(std::move(grid));
    return true;
}

void T_Pac_View_ChooseList::Refresh() {
    T_ListView* l = GetListe();
    if (!l || !m_auswahl) return;
    l->SetRows(m_auswahl->GetKomponenten());
    std::vector<int> sel;
    for (size_t i = 0; i < m_auswahl->GetChecked().size(); ++i)
        if (m_auswahl->GetChecked()[i]) sel.push_back(static_cast<int>(i));
    l->SetSelection(sel);
}

void T_Pac_View_ChooseList::UpdateModelData() {
    T_ListView* l = GetListe();
    if (!l || !m_auswahl) return;
    // Starting from all false drops the ticks of deselected rows: four rows with selection {1, 3}
    // give {false, true, false, true}.
    std::vector<bool> checked(m_auswahl->GetKomponenten().size(), false);
    for (int row : l->GetSelection())
        if (row >= 0 && row < static_cast<int>(checked.size())) checked[static_cast<size_t>(row)] = true;
    m_auswahl->SetChecked(std::move(checked));
}
