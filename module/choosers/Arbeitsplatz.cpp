/*
 * Runs a list of workplaces and hands the chosen one back through a shared model. The component
 * fetches the use case and its model, then installs a view and a controller on them. The view
 * observes the model, refills its list on a message and selects the held row. UpdateModelData
 * writes the selected row into the model, where the component's getters read it.
 */
#include "module/choosers/Arbeitsplatz.h"
#include "module/choosers/ChooserSupport.h"
#include "platform/framework/CommandManager.h"
#include "platform/kit/Doppelklick.h"

using ALU_Chooser::Text;

T_Pac_Arbeitsplatz::T_Pac_Arbeitsplatz(T_PacRunMode* runMode, T_Pac_Basis* parent) : T_Pac_Basis(runMode, parent) {
    m_uc = TGetUcServer().Get<T_Uc_ALU_Arbeitsplatz>(L"T_Uc_ALU_Arbeitsplatz");
    m_model = m_uc ? m_uc->GetModel() : nullptr;
    if (!m_model) return;
    auto* view = new T_Pac_View_Arbeitsplatz(m_model, GetBaseWidgetForMyView(this), this);
    if (!InstallViewAndCtrl(view, new T_Pac_Ctrl_Arbeitsplatz(m_uc, m_model, view, this))) {
        // With both parts emptied, IsInValid reports the failed set-up.
        m_view.reset();
        m_ctrl.reset();
    }
}

// Named with its class because this class's own Stop returns true without stopping anything.
T_Pac_Arbeitsplatz::~T_Pac_Arbeitsplatz() { T_Pac_Basis::Stop(); }

void T_Pac_Arbeitsplatz::SetGehalten(const T_LStringW& lfdNr) {
    if (auto* view = dynamic_cast<T_Pac_View_Arbeitsplatz*>(m_view.get())) view->SetGehalten(lfdNr);
}

bool T_Pac_Ctrl_Arbeitsplatz::RejectData() {
    if (IsInValid()) return false;
    m_arbeitsplatzModel->RefreshData();
    return true;
}

T_Pac_View_Arbeitsplatz::T_Pac_View_Arbeitsplatz(T_Pac_Model_ALU_Arbeitsplatz* model, T_WidgetContainer* base, T_Pac_Basis* pac)
    : T_ALU_ViewBasis(pac, model, base), m_arbeitsplatzModel(model) {
    if (m_arbeitsplatzModel) m_arbeitsplatzModel->AddObserver(this);
}

bool T_Pac_View_Arbeitsplatz::Create() {
    if (!m_base || !LoadPanel(L"LISTE_ARBEISTPLAETZE")) return false;
    EnableContentChangeReports(false);
    m_liste = Get<T_ListView>(ID_LISTE);
    return m_liste != nullptr;
}

void T_Pac_View_Arbeitsplatz::InitEnumData() {
    if (!m_liste || !GetCtrl()) return;
    // Column 0 is the running number and column 1 the designation; the methods below read the
    // cells by these positions.
    m_liste->SetColumns({{Text(L"TST_LfdNr"), 100}, {Text(L"TST_Bezeichnung"), 250}});
}

void T_Pac_View_Arbeitsplatz::RegisterEvents() {
    Listen(m_liste, EVT_NOTIFY, EVC_LIST, ALU_DoppelklickSendet(T_CommandManager::CMD_CONFIRM_DIALOG));
}

void T_Pac_View_Arbeitsplatz::UnRegisterEvents() { T_ALU_ViewBasis::UnRegisterEvents(); }

void T_Pac_View_Arbeitsplatz::SetFocusOnPacWidget() {
    if (m_liste) m_liste->SetFocus();
}

void T_Pac_View_Arbeitsplatz::Update(T_Observable* source, IMvcMsg* msg) {
    if (!msg) return;
    // A refill selects the held row again, so a row picked in the meantime loses its selection.
    ListeFuellen();
    (void)source;
}

void T_Pac_View_Arbeitsplatz::ListeFuellen() {
    if (!m_liste) return;
    m_liste->Clear();
    T_ListItemList rows;
    m_arbeitsplatzModel->GetArbeitplaetze(rows);
    m_liste->SetRows(std::move(rows));
    // The workplace held: confirmed untouched it stays.
    std::vector<int> held;
    // Ends at the first match: held "7" among rows 3, 7, 9 gives index 1. With no match, or
    // nothing held, the vector stays empty and SetSelection selects no row.
    for (int r = 0; !m_gehalten.empty() && r < m_liste->GetRowCount() && held.empty(); ++r)
        if (m_liste->GetRow(r).GetColumnText(0).Trimmed() == m_gehalten) held.push_back(r);
    m_liste->SetSelection(held);
}

// With no row or several selected, both texts stay empty and overwrite what the model had.
void T_Pac_View_Arbeitsplatz::UpdateModelData() {
    T_LStringW lfdNr, bezeichnung;
    if (m_liste && m_liste->GetSelection().size() == 1) {
        const T_ListItem& row = m_liste->GetRow(m_liste->GetFirstSelected());
        lfdNr = row.GetColumnText(0).Trimmed();
        bezeichnung = row.GetColumnText(1).Trimmed();
    }
    SetLfdNr(lfdNr);
    m_arbeitsplatzModel->SetBezeichnungArbeitsplatz(bezeichnung);
}

T_LStringW T_Pac_View_Arbeitsplatz::GetArbeitsplatz() const {
    if (!m_liste || m_liste->GetSelection().size() != 1) return {};
    return m_liste->GetRow(m_liste->GetFirstSelected()).GetColumnText(0).Trimmed();
}
