/*
 * Moves comparison settings between a model and dialog controls: a search filter, and two list
 * panes whose commands act on the selected rows. The filter reads the model in Refresh and writes
 * it back in UpdateModelData, both depending on the view mode. Either pane is described by a
 * static descriptor with its commands, layout name and callbacks, and one shared view and
 * controller work from that descriptor. A pane command runs from DispatchCommand through the
 * descriptor's setter into the model, which is then told what changed. Window sizes and column
 * widths are kept in the user settings.
 */
#include "module/comparison/Vergleich.h"
#include "platform/framework/CommandManager.h"
#include "platform/framework/Settings.h"
#include "platform/settings/UserSettings.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/Report.h"
#include "platform/widgets/Resource.h"

namespace {
IUserSettings& Store() { return TGetSettings().GetUserSettings(); }

bool Known(int command) {
    T_Command* c = nullptr;
    return TGetActiveCommandManager().Find(command, c);
}

std::vector<int> Selected(const T_ListView* list) { return list ? list->GetSelection() : std::vector<int>(); }

// The order is width, height, column count, then the widths, and ReadLayouts depends on it. An 800
// by 600 window with columns of 100, 60 and 80 is stored as 800, 600, 3, 100, 60, 80.
void WriteLayouts(T_Archive& a, const T_DialogWindow& w, const T_ListView& list) {
    a.WriteInt32(w.geometryWidth);
    a.WriteInt32(w.geometryHeight);
    a.WriteInt32(static_cast<int32_t>(list.GetColumns().size()));
    for (const auto& c : list.GetColumns()) a.WriteInt32(c.width);
}

// Applies the stored values one by one, so an archive that ends early keeps what was applied up to
// there. A value outside its range is passed over and the present size or width stays: a stored
// window width of 0 or 20000 changes nothing, 19999 is taken.
void ReadLayouts(T_Archive& a, T_DialogWindow& w, T_ListView& list) {
    int32_t width = 0, height = 0, n = 0;
    if (!a.ReadInt32(width) || !a.ReadInt32(height)) return;
    if (width > 0 && width < 20000) w.geometryWidth = width;
    if (height > 0 && height < 20000) w.geometryHeight = height;
    if (!a.ReadInt32(n) || n < 0 || n > 64) return;
    for (int32_t i = 0; i < n; ++i) {
        int32_t c = 0;
        if (!a.ReadInt32(c)) return;
        // Stored widths beyond the list's present columns are read and ignored: five stored widths
        // for a list of three set columns 0 to 2.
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
    // Fills one box and, beside it, m_keys[id] in the same row order, so that position i of the
    // box stands for m_keys[id][i] when UpdateModelData reads the choice. Both have to be filled
    // from the same rows.
    auto fill = [this](int id, const T_ListItemList& rows, const T_LStringW& current) {
        T_ComboBox* box = GetComboBox(id);
        if (!box) return;
        box->Clear();
        for (const auto& r : rows) {
            int at = box->AddEntry(r.GetColumnText(0), r.data.value);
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
    // Remembered for UpdateModelData: a filter with an empty label has a hidden edit, whose text
    // must not replace the model's value.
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
    // Position i ties together the model's flag, the check box and the action in AllDataActions.
    // The loop ends at the shorter of the flag list and the 11 boxes.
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
    // A box without a choice reports a negative position and leaves the filter as it is; at()
    // throws if the position lies beyond the stored keys.
    if (auto* c = GetComboBox(ID_DBAKTION); c && c->GetCurrent() >= 0) m_diff->SetDBActionFilter(m_keys[ID_DBAKTION].at(c->GetCurrent()));
    const bool update = m_diff->GetDiffViewMode() == DIFF_VIEW_ABGLEICH;
    if (update)
        if (auto* c = GetComboBox(ID_DATENAKTION); c && c->GetCurrent() >= 0)
            m_diff->SetDataActionFilter(m_keys[ID_DATENAKTION].at(c->GetCurrent()));
    // Outside the reconciliation the boxes are disabled and show nothing the user chose: the
    // entries kept out of the list stay as they are.
    if (!update) return;
    // Starting from the model's own list lets flags past the eleventh, or without a box, keep
    // their value.
    std::vector<int> disabled = m_diff->GetDisabledAction();
    for (size_t i = 0; i < disabled.size() && i < 11; ++i)
        if (auto* b = GetCheckBox(ID_ERSTE_MARKE + static_cast<int>(i))) disabled[i] = b->IsChecked() ? 1 : 0;
    m_diff->SetDisabledAction(disabled);
}

// Flips between marking and clearing: the first press, with m_markAllNext true, sets the flags to
// 1 and puts the removal text on the button; the second sets them to 0 and puts the marking text
// back.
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
    // The model comes first, because Refresh takes the state of the boxes from it.
    m_diff->SetDisabledAction(disabled);
    Refresh();
}

void T_Pac_Ctrl_VelmarDiffViewerFilter::DispatchCommand(int id, bool& handled, bool) {
    if (id != 1827 || IsInValid()) return;
    handled = true;
    m_sicht->ToggleMarks();
}

// ---------------------------------------------------------------- import presets

const T_ALU_DiffAktionsArt& T_Pac_View_VelmarDiffImportVorgaben::Art() {
    static const T_ALU_DiffAktionsArt art{
        ID_LISTE,
        {{1801, ID_EIN}, {1802, ID_AUS}},
        L"DIFFIMPORTVORGABEN",
        [](const T_DiffModel& m) { return m.GetDiffImportVorgabenDisplayables(); },
        [](const T_DiffModel& m) { return m.GetDiffImportVorgabenItemListe(); },
        [](T_DiffModel& m, const std::vector<int>& rows, int befehl) {
            // DispatchCommand calls the setter just for ids in the command list above, so what is
            // not 1801 here is 1802.
            m.SetDiffImportVorgaben(rows, befehl == 1801 ? DIFF_IV_UEBERNEHMEN : DIFF_IV_NICHT);
        },
        ALU_Diff::REFRESH_IMPORTVORGABEN,
        true,
        L"STDT_DIFF_IMPORTVORGABEN",
    };
    return art;
}

bool T_Pac_Ctrl_VelmarDiffImportVorgaben::DoAfterStart() {
    if (!T_ALU_DiffAktionsCtrl::DoAfterStart()) return false;
    // Each run starts from the presets as they were kept.
    m_modell->LoadDiffImportVorgaben();
    return true;
}

// The commands write into the model as they are pressed, so a cancel has to load the kept presets
// again instead of just closing.
bool T_Pac_Ctrl_VelmarDiffImportVorgaben::RejectData() {
    if (IsInValid()) return false;
    // What was switched before the cancel is dropped.
    m_modell->LoadDiffImportVorgaben();
    return true;
}

// ---------------------------------------------------------------- bulk item actions

const T_ALU_DiffAktionsArt& T_Pac_View_VelmarDiffViewerMassData::Art() {
    static const T_ALU_DiffAktionsArt art{
        ID_LISTE,
        {{1788, 2}, {1789, 3}, {1790, 4}},
        L"DIFFVIEWER_MASSDATA",
        [](const T_DiffModel& m) { return m.GetDiffMassDataDisplayables(); },
        [](const T_DiffModel& m) {
            T_ListItemList rows;
            m.GetDiffMassDataItemListe(rows);
            return rows;
        },
        [](T_DiffModel& m, const std::vector<int>& rows, int befehl) {
            // The last branch stands for 1790; a fourth command would need a branch of its own
            // here.
            m.SetDiffMassDataAction(rows, befehl == 1788 ? DIFF_MD_BEHALTEN : befehl == 1789 ? DIFF_MD_ERGAENZEN : DIFF_MD_UEBERNEHMEN);
        },
        ALU_Diff::REFRESH_MASSDATA,
    };
    return art;
}

// ---------------------------------------------------------------- the panes' shared behaviour

bool T_ALU_DiffAktionsView::Create() {
    // The base creates first; without a list or a model the pane is refused, since the columns are
    // taken from one and applied to the other.
    if (!T_ALU_DiffView::Create() || !Liste() || !m_diff) return false;
    Liste()->SetMultiSelect(true);
    ApplyColumnInfoToListview(*Liste(), m_art.spalten(*m_diff));
    return true;
}

bool T_ALU_DiffAktionsView::IstAktion(int id) const {
    for (const auto& a : m_art.aktionen)
        if (a.first == id) return true;
    return false;
}

void T_ALU_DiffAktionsView::CreatePacCommands() {
    for (const auto& [befehl, knopf] : m_art.aktionen) {
        RegisterCommand(befehl, 2);
        T_TSTCommandFactory::Bind(Get<T_PushButton>(knopf), befehl);
    }
}

void T_ALU_DiffAktionsView::CreateMenuAndToolBar() {
    if (!Liste()) return;
    auto menu = std::make_unique<T_PopupMenu>();
    for (const auto& a : m_art.aktionen) T_TSTCommandFactory::AddCommandToPopupmenu(*menu, a.first);
    // The report entry needs a title in the descriptor and a command the active manager knows. The
    // separator goes in together with it, so a menu without a report does not end in one.
    if (m_art.bericht && Known(50450)) {
        menu->AppendSeparator();
        T_TSTCommandFactory::AddCommandToPopupmenu(*menu, 50450);
    }
    Liste()->SetContextMenu(std::move(menu));
}

void T_ALU_DiffAktionsView::Refresh() {
    if (IsBlocked() || !Liste()) return;
    // The selection is carried over as row numbers, not as entries, so it fits as long as the
    // model builds its rows in the same order.
    std::vector<int> keep = Liste()->GetSelection();
    Liste()->SetRows(m_art.zeilen(*m_diff));
    Liste()->SetSelection(keep);
}

std::vector<std::vector<T_LStringW>> T_ALU_DiffAktionsView::Gezeigt() const {
    std::vector<std::vector<T_LStringW>> rows;
    // Panes whose actions change no content compare nothing.
    if (!m_diff || !m_art.inhaltGeaendert) return rows;
    for (const T_ListItem& row : m_art.zeilen(*m_diff)) rows.push_back(row.texts);
    return rows;
}

void T_ALU_DiffAktionsView::UpdateCommand(int id, bool& handled, bool& enabled) {
    if (IsBlocked()) return;
    if (IstAktion(id)) {
        handled = true;
        enabled = !Selected(Liste()).empty();
    } else if (id == 50450 && m_art.bericht) {
        // The report prints the list, wherever the focus went.
        handled = Liste() && Liste()->IsShown();
        enabled = handled;
    }
}

void T_ALU_DiffAktionsView::SaveUserData() {
    if (GetPac() && GetPac()->GetDialogWindow()) SaveSized(m_art.layout, GetPac()->GetDialogWindow(), Liste());
}

void T_ALU_DiffAktionsView::LoadUserData() {
    if (GetPac() && GetPac()->GetDialogWindow()) LoadSized(m_art.layout, GetPac()->GetDialogWindow(), Liste());
}

bool T_ALU_DiffAktionsCtrl::DoAfterStart() {
    if (IsInValid()) return false;
    m_modell->ResetDiffMassDataItemListe();
    return true;
}

void T_ALU_DiffAktionsCtrl::DispatchCommand(int id, bool& handled, bool) {
    if (IsInValid()) return;
    const T_ALU_DiffAktionsArt& art = m_aktionen->Aktionen();
    if (m_aktionen->IstAktion(id)) {
        handled = true;
        std::vector<int> rows = Selected(m_aktionen->Liste());
        // With nothing selected the command still counts as handled, but the model is neither
        // written nor marked as changed.
        if (rows.empty()) return;
        // The lambda holds the local rows and id by reference, so it has to run before this method
        // returns.
        m_aktionen->Aendere([&] { art.setzen(*m_modell, rows, id); });
        // Comes after the change, so a view that refreshes on it reads the new values.
        m_modell->SetChanged(art.geaendert);
    } else if (id == 50450 && art.bericht) {
        handled = true;
        T_Report report;
        if (m_aktionen->Liste()) ListViewToReport(*m_aktionen->Liste(), report);
        T_ReportViewer::ViewReport(report, TGetResource().GetText(art.bericht), nullptr, 2);
    }
}
