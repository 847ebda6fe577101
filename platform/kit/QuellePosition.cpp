#include "platform/kit/QuellePosition.h"

bool T_ALU_QuellePositionView::Create() {
    if (!m_base || !LoadPanel(L"ALU_LISTEAUSPAL")) return false;
    if (!T_ALU_ViewBasis::Create()) return false;
    auto* l = Get<T_ListView>(ID_LISTE);
    if (!l) return false;
    if (auto* t = Get<T_Label>(1)) t->SetVisible(false);
    l->SetMultiSelect(true);
    return true;
}

void T_ALU_QuellePositionView::InitEnumData() {
    if (auto* l = Get<T_ListView>(ID_LISTE); l && m_art.spalten) l->SetColumns(m_art.spalten());
}

void T_ALU_QuellePositionView::Refresh() {
    if (auto* l = Get<T_ListView>(ID_LISTE); l && m_art.zeilen) l->SetRows(m_art.zeilen());
}

void T_ALU_QuellePositionView::UpdateModelData() {
    auto* l = Get<T_ListView>(ID_LISTE);
    const auto sel = l ? l->GetSelection() : std::vector<int>{};
    if (m_art.setzeIndex) m_art.setzeIndex(sel.size() == 1 ? static_cast<int>(l->GetRow(sel.front()).data.value) : -1);
}

void T_ALU_QuellePositionView::SetFocusOnPacWidget() {
    if (auto* l = Get<T_ListView>(ID_LISTE)) l->SetFocus();
}

void T_ALU_QuellePositionView::LoadUserData() {
    LoadDialogPlacement(m_art.geometrie);
    if (auto* l = Get<T_ListView>(ID_LISTE)) LoadListLayout(m_art.layout, *l);
}

void T_ALU_QuellePositionView::SaveUserData() {
    SaveDialogPlacement(m_art.geometrie);
    if (auto* l = Get<T_ListView>(ID_LISTE)) SaveListLayout(m_art.layout, *l);
}
