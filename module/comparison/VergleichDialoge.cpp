#include "module/comparison/Vergleich.h"
#include "platform/framework/CommandManager.h"
#include "platform/framework/Settings.h"
#include "platform/settings/UserSettings.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/Report.h"
#include "platform/widgets/Resource.h"

namespace {
T_UserSettings& Store() { return TGetSettings().GetUserSettings(); }

bool Known(int command) {
    T_Command* c = nullptr;
    return TGetActiveCommandManager().Find(command, c);
}

std::vector<int> Selected(const T_ListView* list) { return list ? list->GetSelection() : std::vector<int>(); }

void WriteLayouts(T_Archive& a, const T_DialogWindow& w, const T_ListView& list) {
    a.WriteInt32(w.geometryWidth);
    a.WriteInt32(w.geometryHeight);
    a.WriteInt32(static_cast<int32_t>(list.GetColumns().size()));
    for (const auto& c : list.GetColumns()) a.WriteInt32(c.width);
}

void ReadLayouts(T_Archive& a, T_DialogWindow& w, T_ListView& list) {
    int32_t width = 0, height = 0, n = 0;
    if (!a.ReadInt32(width) || !a.ReadInt32(height)) return;
    if (width > 0 && width < 20000) w.geometryWidth = width;
    if (height > 0 && height < 20000) w.geometryHeight = height;
    if (!a.ReadInt32(n) || n < 0 || n > 64) return;
    for (int32_t i = 0; i < n; ++i) {
        int32_t c = 0;
        if (!a.ReadInt32(c)) return;
        if (i < static_cast<int32_t>(list.GetColumns().size()) && c > 0 && c < 10000) list.SetColumnWidth(i, c);
    }
}

// The window and list layout behind a 4-byte size record, read only when both are there.
void SaveSized(const T_LStringW& name, T_DialogWindow* w, T_ListView* list) {
    if (!w || !list) return;
    T_Archive a;
    WriteLayouts(a, *w, *list);
    Store().WriteSized(ALU_Diff::SECTION, name, a);
}

void LoadSized(const T_LStringW& name, T_DialogWindow* w, T_ListView* list) {
    T_Archive a;
    if (w && list && Store().ReadSized(ALU_Diff::SECTION, name, a)) ReadLayouts(a, *w, *list);
}
}  // namespace

// ---------------------------------------------------------------- search filter

T_Pac_VelmarDiffViewerFilter::T_Pac_VelmarDiffViewerFilter(T_PacRunMode* mode, T_Pac_Basis* parent) : T_ALU_Agent(mode, parent) {
    Installiere();
}

bool T_Pac_View_VelmarDiffViewerFilter::Create() {
    if (!T_ALU_DiffView::Create()) return false;
    m_markAllNext = true;
    return true;
}

void T_Pac_View_VelmarDiffViewerFilter::CreatePacCommands() {
    RegisterCommand(1827, 0);
    T_TSTCommandFactory::Bind(Get<T_PushButton>(ID_MARKIEREN), 1827);
}

void T_Pac_View_VelmarDiffViewerFilter::UpdateCommand(int id, bool& handled, bool& enabled) {
    if (id != 1827) return;
    handled = true;
    enabled = true;
}

void T_Pac_View_VelmarDiffViewerFilter::InitEnumData() {
    if (!m_diff) return;
    auto fill = [this](int id, const T_ListItemList& rows, const T_LStringW& current) {
        T_ComboBox* box = GetComboBox(id);
        if (!box) return;
        box->Clear();
        for (const auto& r : rows) {
            int at = box->AddEntry(r.Text(0), r.data.value);
            if (r.data.GetStringData() == current) box->SetCurrent(at);
        }
        m_keys[id] = {};
        for (const auto& r : rows) m_keys[id].push_back(r.data.GetStringData());
    };
    T_ListItemList rows;
    m_diff->GetDBActionListe(rows);
    fill(ID_DBAKTION, rows, m_diff->GetDBActionFilter());
    if (m_diff->GetDiffViewMode() == DIFF_VIEW_ABGLEICH) {
        m_diff->GetDataActionListe(rows);
        fill(ID_DATENAKTION, rows, m_diff->GetDataActionFilter());
    }
}

void T_Pac_View_VelmarDiffViewerFilter::Refresh() {
    if (IsBlocked()) return;
    std::vector<T_LStringW> labels = m_diff->GetLabelTexte();
    labels.resize(3);
    const T_LStringW filters[3] = {m_diff->GetDiffFilter1(), m_diff->GetDiffFilter2(), m_diff->GetDiffFilter3()};
    for (int i = 0; i < 3; ++i) {
        if (auto* l = GetLabel(1 + i)) l->SetText(labels[i]);
        if (auto* e = GetEdit(ID_FILTER1 + i)) {
            e->SetText(filters[i]);
            if (i > 0) e->SetVisible(!labels[i].empty());
        }
    }
    m_second = !labels[1].empty();
    m_third = !labels[2].empty();
    const bool update = m_diff->GetDiffViewMode() == DIFF_VIEW_ABGLEICH;
    if (!update) {
        if (auto* l = GetLabel(8)) l->SetVisible(false);
        if (auto* c = GetComboBox(ID_DATENAKTION)) c->SetVisible(false);
        for (int i = 0; i < 11; ++i)
            if (auto* b = GetCheckBox(ID_ERSTE_MARKE + i)) b->SetEnabled(false);
        return;
    }
    const std::vector<int>& disabled = m_diff->GetDisabledAction();
    for (size_t i = 0; i < disabled.size() && i < 11; ++i) {
        if (auto* b = GetCheckBox(ID_ERSTE_MARKE + static_cast<int>(i))) {
            b->SetChecked(disabled[i] != 0);
            b->SetText(T_Pac_Model_VelmarDiff::DataActionText(T_Pac_Model_VelmarDiff::AllDataActions()[i]));
        }
    }
}

void T_Pac_View_VelmarDiffViewerFilter::UpdateModelData() {
    if (IsBlocked()) return;
    auto text = [this](int id) {
        T_Edit* e = GetEdit(id);
        return e ? e->GetText() : T_LStringW();
    };
    m_diff->SetDiffFilter1(text(ID_FILTER1));
    if (m_second) m_diff->SetDiffFilter2(text(ID_FILTER2));
    if (m_third) m_diff->SetDiffFilter3(text(ID_FILTER3));
    if (auto* c = GetComboBox(ID_DBAKTION); c && c->GetCurrent() >= 0) m_diff->SetDBActionFilter(m_keys[ID_DBAKTION].at(c->GetCurrent()));
    const bool update = m_diff->GetDiffViewMode() == DIFF_VIEW_ABGLEICH;
    if (update)
        if (auto* c = GetComboBox(ID_DATENAKTION); c && c->GetCurrent() >= 0)
            m_diff->SetDataActionFilter(m_keys[ID_DATENAKTION].at(c->GetCurrent()));
    // Outside the reconciliation the boxes are disabled and show nothing the user chose: the
    // entries kept out of the list stay as they are.
    if (!update) return;
    std::vector<int> disabled = m_diff->GetDisabledAction();
    for (size_t i = 0; i < disabled.size() && i < 11; ++i)
        if (auto* b = GetCheckBox(ID_ERSTE_MARKE + static_cast<int>(i))) disabled[i] = b->IsChecked() ? 1 : 0;
    m_diff->SetDisabledAction(disabled);
}

void T_Pac_View_VelmarDiffViewerFilter::ToggleMarks() {
    if (IsBlocked()) return;
    std::vector<int> disabled = m_diff->GetDisabledAction();
    auto* button = Get<T_PushButton>(ID_MARKIEREN);
    if (!m_markAllNext) {
        if (button) button->SetText(TGetResource().GetText(L"TST_ALLEMARKIEREN"));
        m_markAllNext = true;
        std::fill(disabled.begin(), disabled.end(), 0);
    } else {
        if (button) button->SetText(TGetResource().GetText(L"SYS_EDIT_REMOVEMARK"));
        m_markAllNext = false;
        std::fill(disabled.begin(), disabled.end(), 1);
    }
    m_diff->SetDisabledAction(disabled);
    Refresh();
}

void T_Pac_Ctrl_VelmarDiffViewerFilter::DispatchCommand(int id, bool& handled, bool) {
    if (id != 1827 || IsInValid()) return;
    handled = true;
    m_filter->ToggleMarks();
}

// ---------------------------------------------------------------- import presets

T_Pac_VelmarDiffImportVorgaben::T_Pac_VelmarDiffImportVorgaben(T_PacRunMode* mode, T_Pac_Basis* parent) : T_ALU_Agent(mode, parent) {
    Installiere();
}

bool T_Pac_View_VelmarDiffImportVorgaben::Create() {
    if (!T_ALU_DiffView::Create() || !Liste()) return false;
    Liste()->SetMultiSelect(true);
    ApplyColumnInfoToListview(*Liste(), m_diff->GetDiffImportVorgabenDisplayables());
    return true;
}

void T_Pac_View_VelmarDiffImportVorgaben::CreatePacCommands() {
    RegisterCommand(1801, 2);
    RegisterCommand(1802, 2);
    T_TSTCommandFactory::Bind(Get<T_PushButton>(ID_EIN), 1801);
    T_TSTCommandFactory::Bind(Get<T_PushButton>(ID_AUS), 1802);
}

void T_Pac_View_VelmarDiffImportVorgaben::CreateMenuAndToolBar() {
    if (!Liste()) return;
    auto menu = std::make_unique<T_PopupMenu>();
    T_TSTCommandFactory::AddCommandToPopupmenu(*menu, 1801);
    T_TSTCommandFactory::AddCommandToPopupmenu(*menu, 1802);
    if (Known(50450)) {
        menu->AppendSeparator();
        T_TSTCommandFactory::AddCommandToPopupmenu(*menu, 50450);
    }
    Liste()->SetContextMenu(std::move(menu));
}

void T_Pac_View_VelmarDiffImportVorgaben::Refresh() {
    if (IsBlocked() || !Liste()) return;
    std::vector<int> keep = Liste()->GetSelection();
    Liste()->SetRows(m_diff->GetDiffImportVorgabenItemListe());
    Liste()->SetSelection(keep);
}

void T_Pac_View_VelmarDiffImportVorgaben::UpdateCommand(int id, bool& handled, bool& enabled) {
    if (IsBlocked()) return;
    if (id == 1801 || id == 1802) {
        handled = true;
        enabled = !Selected(Liste()).empty();
    } else if (id == 50450) {
        handled = Liste() && Liste()->HasFocus();
        enabled = handled;
    }
}

void T_Pac_View_VelmarDiffImportVorgaben::SaveUserData() {
    if (GetPac() && GetPac()->GetDialogWindow()) SaveSized(L"DIFFIMPORTVORGABEN", GetPac()->GetDialogWindow(), Liste());
}

void T_Pac_View_VelmarDiffImportVorgaben::LoadUserData() {
    if (GetPac() && GetPac()->GetDialogWindow()) LoadSized(L"DIFFIMPORTVORGABEN", GetPac()->GetDialogWindow(), Liste());
}

bool T_Pac_Ctrl_VelmarDiffImportVorgaben::DoAfterStart() {
    if (IsInValid()) return false;
    m_modell->ResetDiffMassDataItemListe();
    // Each run starts from the presets as they were kept.
    m_modell->LoadDiffImportVorgaben();
    return true;
}

bool T_Pac_Ctrl_VelmarDiffImportVorgaben::RejectData() {
    if (IsInValid()) return false;
    // What was switched before the cancel is dropped.
    m_modell->LoadDiffImportVorgaben();
    return true;
}

void T_Pac_Ctrl_VelmarDiffImportVorgaben::DispatchCommand(int id, bool& handled, bool) {
    if (IsInValid()) return;
    if (id == 1801 || id == 1802) {
        handled = true;
        std::vector<int> rows = Selected(m_vorgaben->Liste());
        if (rows.empty()) return;
        m_modell->SetDiffImportVorgaben(rows, id == 1801 ? DIFF_IV_UEBERNEHMEN : DIFF_IV_NICHT);
        m_view->SetContentChanged(true);
        m_modell->SetChanged(ALU_Diff::REFRESH_IMPORTVORGABEN);
    } else if (id == 50450) {
        handled = true;
        T_Report report;
        if (m_vorgaben->Liste()) ListViewToReport(*m_vorgaben->Liste(), report);
        T_ReportViewer::ViewReport(report, TGetResource().GetText(L"STDT_DIFF_IMPORTVORGABEN"), nullptr, 2);
    }
}

// ---------------------------------------------------------------- bulk item actions

T_Pac_VelmarDiffViewerMassData::T_Pac_VelmarDiffViewerMassData(T_PacRunMode* mode, T_Pac_Basis* parent) : T_ALU_Agent(mode, parent) {
    Installiere();
}

bool T_Pac_View_VelmarDiffViewerMassData::Create() {
    if (!T_ALU_DiffView::Create()) return false;
    if (Liste() && m_diff) {
        Liste()->SetMultiSelect(true);
        ApplyColumnInfoToListview(*Liste(), m_diff->GetDiffMassDataDisplayables());
    }
    return true;
}

void T_Pac_View_VelmarDiffViewerMassData::CreatePacCommands() {
    const int buttons[3][2] = {{1788, 2}, {1789, 3}, {1790, 4}};
    for (const auto& b : buttons) {
        RegisterCommand(b[0], 2);
        T_TSTCommandFactory::Bind(Get<T_PushButton>(b[1]), b[0]);
    }
}

void T_Pac_View_VelmarDiffViewerMassData::CreateMenuAndToolBar() {
    if (!Liste()) return;
    auto menu = std::make_unique<T_PopupMenu>();
    for (int c : {1788, 1789, 1790}) T_TSTCommandFactory::AddCommandToPopupmenu(*menu, c);
    Liste()->SetContextMenu(std::move(menu));
}

void T_Pac_View_VelmarDiffViewerMassData::Refresh() {
    if (IsBlocked() || !Liste()) return;
    std::vector<int> keep = Liste()->GetSelection();
    T_ListItemList rows;
    m_diff->GetDiffMassDataItemListe(rows);
    Liste()->SetRows(rows);
    Liste()->SetSelection(keep);
}

void T_Pac_View_VelmarDiffViewerMassData::UpdateCommand(int id, bool& handled, bool& enabled) {
    if (IsBlocked() || (id != 1788 && id != 1789 && id != 1790)) return;
    handled = true;
    enabled = !Selected(Liste()).empty();
}

void T_Pac_View_VelmarDiffViewerMassData::SaveUserData() {
    if (GetPac() && GetPac()->GetDialogWindow()) SaveSized(L"DIFFVIEWER_MASSDATA", GetPac()->GetDialogWindow(), Liste());
}

void T_Pac_View_VelmarDiffViewerMassData::LoadUserData() {
    if (GetPac() && GetPac()->GetDialogWindow()) LoadSized(L"DIFFVIEWER_MASSDATA", GetPac()->GetDialogWindow(), Liste());
}

bool T_Pac_Ctrl_VelmarDiffViewerMassData::DoAfterStart() {
    if (IsInValid()) return false;
    m_modell->ResetDiffMassDataItemListe();
    return true;
}

void T_Pac_Ctrl_VelmarDiffViewerMassData::DispatchCommand(int id, bool& handled, bool) {
    if (IsInValid() || (id != 1788 && id != 1789 && id != 1790)) return;
    handled = true;
    std::vector<int> rows = Selected(m_mass->Liste());
    if (rows.empty()) return;
    m_modell->SetDiffMassDataAction(rows, id == 1788 ? DIFF_MD_BEHALTEN : id == 1789 ? DIFF_MD_ERGAENZEN : DIFF_MD_UEBERNEHMEN);
    m_modell->SetChanged(ALU_Diff::REFRESH_MASSDATA);
}
