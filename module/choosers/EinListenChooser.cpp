/*
 * Drives a one-list chooser from the callbacks and settings in m_art. Create finds the list,
 * Refresh fills it once and sets the opening selection, and UpdateModelData passes the selected
 * row to the nehmen callback.
 */
#include "module/choosers/EinListenChooser.h"
#include "module/choosers/ChooserSupport.h"
#include "platform/framework/CommandManager.h"
#include "platform/kit/Doppelklick.h"

using View = T_ALU_EinListenChooserView;

bool View::Create() {
    if (!m_base || !LoadPanel(m_art.panel)) return false;
    EnableContentChangeReports(false);
    m_liste = Get<T_ListView>(ID_LISTE);
    return m_liste != nullptr && T_ALU_ViewBasis::Create();
}

void View::InitEnumData() {
    if (m_liste) m_liste->SetColumns({{ALU_Chooser::Text(L"ALU_KURZBEZEICHNUNG"), 150}, {ALU_Chooser::Text(L"ALU_BEZEICHNUNG"), 250}});
}

void View::RegisterEvents() {
    Listen(m_liste, EVT_NOTIFY, EVC_LIST, ALU_DoppelklickSendet(T_CommandManager::CMD_CONFIRM_DIALOG));
}

void View::Refresh() {
    if (!m_liste || m_gefuellt) return;
    // Set before the rows are fetched, so a Refresh that arrives during the fetch returns at once.
    m_gefuellt = true;
    m_liste->SetRows(m_art.zeilen ? m_art.zeilen() : T_ListItemList());
    // Sorted before anything is selected, because the selection goes by row index.
    if (m_art.sortieren && m_liste->GetRowCount() > 0) m_liste->SortByColumn(0, true);
    if (m_art.gehalten) {
        std::vector<int> held;
        for (int r = 0; r < m_liste->GetRowCount() && held.empty(); ++r)
            if (m_art.gehalten(m_liste->GetRow(r))) held.push_back(r);
        // With no match this is an empty selection, not the first row.
        m_liste->SetSelection(held);
    } else if (m_art.sortieren && m_liste->GetRowCount() > 0) {
        m_liste->SetSelection({0});
    }
}

void View::UpdateModelData() {
    if (!m_liste || !m_art.nehmen) return;
    const auto sel = m_liste->GetSelection();
    // The pointer refers to the list's own row, so nehmen has to copy what it keeps beyond the
    // call.
    m_art.nehmen(sel.size() == 1 ? &m_liste->GetRow(sel.front()) : nullptr);
}

void View::SetFocusOnPacWidget() {
    if (m_liste) m_liste->SetFocus();
}

void View::LoadUserData() {
    if (m_art.geometrie) LoadDialogPlacement(m_art.geometrie);
    if (m_art.layout && m_liste) LoadListLayout(m_art.layout, *m_liste);
}

void View::SaveUserData() {
    if (m_art.geometrie) SaveDialogPlacement(m_art.geometrie);
    if (m_art.layout && m_liste) SaveListLayout(m_art.layout, *m_liste);
}
