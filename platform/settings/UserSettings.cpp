/*
 * Keeps one state object for the process and gives the views their shared behaviour. A view enters
 * the registry in its constructor and leaves it in its destructor; in between, a change of the
 * access state is pushed to it, and Create pulls the current state for a view built after the last
 * change. The remaining helpers work for the derived views: they carry list layouts and dialog
 * sizes through archives to the user's store, find and select rows, and answer commands from the
 * pending changes or the selection.
 */
#include "platform/settings/UserSettings.h"
#include "platform/settings/Validators.h"
#include "platform/widgets/Resource.h"
#include <algorithm>

T_TSTUserSettings& T_TSTUserSettings::GetUserSettings() {
    static T_TSTUserSettings s;
    return s;
}

T_PacRunMode* T_TSTUserSettings::GetDlgRunMode(const T_LStringW& key) {
    // The key names the dialog and is its caption key too.
    return new T_PacRunAsDlg(key, key);
}

void T_TSTUserSettings::SetPacAccess(int state) {
    m_access = state;
    // The loop runs over a copy because a view may register or unregister others while it reacts,
    // which would invalidate the iterators of m_views. The copy holds plain pointers, so a view
    // still to be told must outlive the loop.
    auto views = m_views;
    for (T_ALU_ViewBasis* v : views) v->SetPacWidgetAccessState(state);
}

void T_TSTUserSettings::RegisterView(T_ALU_ViewBasis* v) {
    // A second registration is ignored, so a view is told of each change once.
    if (std::find(m_views.begin(), m_views.end(), v) == m_views.end()) m_views.push_back(v);
}

void T_TSTUserSettings::UnRegisterView(T_ALU_ViewBasis* v) {
    m_views.erase(std::remove(m_views.begin(), m_views.end(), v), m_views.end());
}

// Stops at the first view with changes; with no view registered the answer is false.
bool T_TSTUserSettings::HatUngespeicherteAenderungen() const {
    return std::any_of(m_views.begin(), m_views.end(), [](const T_ALU_ViewBasis* v) { return v->IsContentChanged(); });
}

void T_TSTUserSettings::ReadSystemSettings(const ISystemSettings& sys) {
    m_readOnly = sys.GetBool(L"module", L"readonly");
    m_tarvoIntern = sys.GetBool(L"module", L"tarvointern");
    m_orbaltIntern = sys.GetBool(L"module", L"orbaltintern");
    m_konstruktionsicherheit = sys.GetBool(L"module", L"konstruktionsicherheit");
    m_glasprodukt = sys.GetBool(L"module", L"glasprodukt");
}

// The views are only forgotten, not destroyed or told. One that is still alive gets no further
// access changes, and its later unregistering finds nothing to remove. The access state returns to
// 1, so views created afterwards start read-only.
void T_TSTUserSettings::Reset() {
    m_exclusive = m_readOnly = m_tarvoIntern = m_orbaltIntern = m_konstruktionsicherheit = m_glasprodukt = false;
    m_access = 1;
    m_rights = 0;
    m_currentShortName.clear();
    m_views.clear();
    T_ProgressState::Get().ProgressBarClear();
}

T_ALU_ViewBasis::T_ALU_ViewBasis(T_Pac_Basis* pac, T_Model_Basis* model, T_WidgetContainer* base)
    : T_Prof_View_Basis(pac, model, base) {
    // From here on SetPacAccess can reach the view, even before Create has fetched its widgets, so
    // an override must cope with widgets that are still null.
    T_TSTUserSettings::GetUserSettings().RegisterView(this);
    // A value a field refuses is told to the user; the field keeps what it had.
    // The field's validator says what it expects: a number's format and range, a short name's
    // characters.
    Listen(m_base, EVT_NOTIFY, EV_INPUTREFUSED, [](T_Event& e) {
        e.SetProcessed();
        auto* edit = dynamic_cast<T_Edit*>(e.GetSource());
        // Without an edit field or a validator the box shows the refused text alone.
        const T_Validator* validator = edit ? edit->GetValidator() : nullptr;
        T_MessageBox box(L"TST_EINGABE_UNGUELTIG", L"", T_MessageBox::Error, T_MessageBox::Ok);
        box.With(e.text);
        // A text over the field's length limit gets no hint, since the format is not what was
        // wrong: with a limit of 10, a text of 12 characters is reported without one. A limit of 0
        // counts as none.
        const T_LStringW expected =
            validator && !(edit->GetMaxLength() > 0 && e.text.GetLength() > edit->GetMaxLength()) ? validator->Describe() : T_LStringW();
        if (!expected.empty()) box.Append(L" " + TGetResource().GetText(L"TST_EINGABE_ERWARTET").Replaced(L"@(1)", expected));
        box.RunModal();
    });
}

// Without this the registry would keep a dangling pointer and the next access change would call
// into a destroyed view.
T_ALU_ViewBasis::~T_ALU_ViewBasis() { T_TSTUserSettings::GetUserSettings().UnRegisterView(this); }

bool T_ALU_ViewBasis::Create() {
    if (!T_Prof_View_Basis::Create()) return false;
    // Comes after the base has built its part, and derived views fetch their own widgets before
    // they call this Create, so that the state meets existing widgets.
    SetPacWidgetAccessState(T_TSTUserSettings::GetUserSettings().GetPacAccess());
    return true;
}

bool T_ALU_ViewBasis::SaveListLayout(const T_LStringW& name, const T_ListView& list) {
    T_Archive a;
    // LoadListLayout reads in exactly this order: column count, widths, sort column, direction. A
    // change here must be made there too.
    a.StoreInt32(static_cast<int32_t>(list.GetColumns().size()));
    for (const auto& c : list.GetColumns()) a.StoreInt32(c.width);
    a.StoreInt32(list.GetSortColumn());
    a.WriteBool(list.IsSortAscending());
    return T_TSTUserSettings::GetUserSettings().Store().WriteSized(L"VELMAR", name, a);
}

bool T_ALU_ViewBasis::LoadListLayout(const T_LStringW& name, T_ListView& list) {
    T_Archive a;
    if (!T_TSTUserSettings::GetUserSettings().Store().ReadSized(L"VELMAR", name, a)) return false;
    int32_t n = 0;
    // A layout saved for 5 columns is dropped when the list now has 6. The comparison also rules
    // out a negative count before it sizes the vector.
    if (!a.LoadInt32(n) || n != static_cast<int32_t>(list.GetColumns().size())) return false;
    std::vector<int32_t> widths(n);
    for (auto& w : widths)
        if (!a.LoadInt32(w)) return false;
    int32_t sortCol = -1;
    bool asc = true;
    if (!a.LoadInt32(sortCol) || !a.ReadBool(asc)) return false;
    // Nothing is applied until the whole archive has been read, so a short one leaves the list as
    // it was.
    for (int i = 0; i < n; ++i) list.SetColumnWidth(i, widths[i]);
    if (sortCol >= 0) list.SortByColumn(sortCol, asc);
    return true;
}

void T_ALU_ViewBasis::SaveDialogPlacement(const T_LStringW& key) {
    auto* w = dynamic_cast<T_DialogWindow*>(m_base);
    if (!w) return;
    T_Archive a;
    a.WriteInt32(w->geometryWidth);
    a.WriteInt32(w->geometryHeight);
    TGetSettings().GetUserSetting().WriteArchive(L"VELMAR", key, a);
}

void T_ALU_ViewBasis::LoadDialogPlacement(const T_LStringW& key) {
    auto* w = dynamic_cast<T_DialogWindow*>(m_base);
    T_Archive a;
    int32_t width = 0, height = 0;
    if (!w || !TGetSettings().GetUserSetting().ReadArchive(L"VELMAR", key, a)) return;
    // Both numbers must be there before either is set; otherwise the window keeps its size.
    if (!a.ReadInt32(width) || !a.ReadInt32(height)) return;
    w->geometryWidth = width;
    w->geometryHeight = height;
}

void T_ALU_ViewBasis::UpdateCommandDatenseite(int id, bool& handled, bool& enabled, bool speichernUnter) const {
    // With speichernUnter false, 1212 stays unhandled, so another target can answer it. Both flags
    // are overwritten for other ids too.
    handled = id == 1200 || (speichernUnter && id == 1212) || id == 1214;
    enabled = id == 1214 && !IsContentChanged();
}

bool T_ALU_ViewBasis::AskUserForSaveChanges() {
    T_Pac_Basis* pac = GetPac();
    if (!pac || !pac->HasChangedContent()) return true;
    // Cancel keeps the edits and the page: the caller stays where it is.
    int answer = T_MessageBox(L"TAF_AENDERUNGEN_SPEICHERN", L"", T_MessageBox::Question, T_MessageBox::YesNoCancel).RunModal();
    if (answer == T_MessageBox::ResYes) return pac->SaveChanges();
    // Whatever is neither yes nor no counts as cancel, so nothing is dropped without an explicit
    // no.
    if (answer != T_MessageBox::ResNo) return false;
    pac->RejectChanges();
    return true;
}

bool T_ALU_ViewBasis::SelektiereItemByStringColumn(const T_LStringW& text, T_ListView& list, int column) {
    // One question after each fill or return: a list still in its sort's order is searched by
    // halves, any other walked, so that a long list does not build a text index for it.
    int row = list.FindRowInSortOrder(column, text);
    // Back from the row the user opened: it is still the chosen one, in whatever order.
    if (row < 0 && list.GetSelection().size() == 1) {
        const int chosen = list.GetSelection().front();
        // The remembered index may lie past the end after a refill, so it is checked before the
        // row is read. With rows A, B, B in no sort order and the last one selected, a search for
        // B keeps index 2; without a selection the walk below gives 1.
        if (chosen < list.GetRowCount() && list.GetRow(chosen).GetColumnText(column) == text) row = chosen;
    }
    for (int i = 0; i < list.GetRowCount() && row < 0; ++i)
        if (list.GetRow(i).GetColumnText(column) == text) row = i;
    if (row < 0) return false;
    list.SetSelection({row});
    return true;
}

bool T_ALU_ViewBasis::SelektiereItemByKid(const T_ID& id, T_ListView& list) {
    int row = id.IsValid() ? list.FindRowById(id) : -1;
    if (row < 0) return false;
    list.SetSelection({row});
    return true;
}

bool T_ALU_ViewBasis::GetIDForSelektItems(T_SList<T_ID>& ids, const T_ListView& list) const {
    // Emptied first, so the caller never sees ids of an earlier call. Selected rows without a
    // valid id are skipped, and a selection of only such rows gives false.
    ids.clear();
    for (int row : list.GetSelection())
        if (list.GetRow(row).data.id.IsValid()) ids.push_back(list.GetRow(row).data.id);
    return !ids.empty();
}

void T_ALU_ViewBasis::UpdateCommandAktivPassiv_ohneKonSicherheit(int, bool& handled, bool& enabled, const T_ListView& list,
                                                                 int column) {
    handled = true;
    // An empty selection stays disabled, while one row with a text is enough in a mixed selection.
    enabled = false;
    for (int row : list.GetSelection())
        if (!list.GetRow(row).GetColumnText(column).empty()) enabled = true;
}

bool T_ALU_ViewBasis::EntferneItemAusListe(const T_ID& id, T_ListView& list) {
    int row = id.IsValid() ? list.FindRowById(id) : -1;
    if (row < 0) return false;
    list.RemoveRow(row);
    return true;
}

void T_TSTCommandFactory::CreatePushButtonCommand(T_PushButton* button, int commandId, bool) {
    Bind(button, commandId);
    // The binding is done before this test, so a captioned button is bound as well. A caption of
    // blanks counts as none: for command 1214 the text of TST_BEFEHL_1214 is used, if there is
    // one.
    if (!button || !button->GetText().Trimmed().empty()) return;
    const T_LStringW key = L"TST_BEFEHL_" + T_LStringW::Number(commandId);
    if (TGetResource().HasText(key)) button->SetText(TGetResource().GetText(key));
}
