#include "platform/settings/UserSettings.h"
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
    auto views = m_views;
    for (T_ALU_ViewBasis* v : views) v->SetPacWidgetAccessState(state);
}

void T_TSTUserSettings::RegisterView(T_ALU_ViewBasis* v) {
    if (std::find(m_views.begin(), m_views.end(), v) == m_views.end()) m_views.push_back(v);
}

void T_TSTUserSettings::UnRegisterView(T_ALU_ViewBasis* v) {
    m_views.erase(std::remove(m_views.begin(), m_views.end(), v), m_views.end());
}

void T_TSTUserSettings::Reset() {
    m_exclusive = m_readOnly = m_tarvoIntern = m_orbaltIntern = false;
    m_access = 1;
    m_rights = 0;
    m_currentShortName.clear();
    m_views.clear();
    T_ProgressState::Get().Reset();
}

T_ALU_ViewBasis::T_ALU_ViewBasis(T_Pac_Basis* pac, T_Model_Basis* model, T_WidgetContainer* base)
    : T_Prof_View_Basis(pac, model, base) {
    T_TSTUserSettings::GetUserSettings().RegisterView(this);
    // A value a field refuses is told to the user; the field keeps what it had.
    Listen(m_base, EVT_NOTIFY, EV_INPUTREFUSED, [](T_Event& e) {
        e.SetProcessed();
        T_MessageBox(L"TST_EINGABE_UNGUELTIG", L"", T_MessageBox::Error, T_MessageBox::Ok).With(e.text).RunModal();
    });
}

T_ALU_ViewBasis::~T_ALU_ViewBasis() { T_TSTUserSettings::GetUserSettings().UnRegisterView(this); }

bool T_ALU_ViewBasis::Create() {
    if (!T_Prof_View_Basis::Create()) return false;
    SetPacWidgetAccessState(T_TSTUserSettings::GetUserSettings().GetPacAccess());
    return true;
}

bool T_ALU_ViewBasis::SaveListLayout(const T_LStringW& name, const T_ListView& list) {
    T_Archive a;
    a.WriteInt32(static_cast<int32_t>(list.GetColumns().size()));
    for (const auto& c : list.GetColumns()) a.WriteInt32(c.width);
    a.WriteInt32(list.GetSortColumn());
    a.WriteBool(list.IsSortAscending());
    return T_TSTUserSettings::GetUserSettings().Store().WriteSized(L"VELMAR", name, a);
}

bool T_ALU_ViewBasis::LoadListLayout(const T_LStringW& name, T_ListView& list) {
    T_Archive a;
    if (!T_TSTUserSettings::GetUserSettings().Store().ReadSized(L"VELMAR", name, a)) return false;
    int32_t n = 0;
    if (!a.ReadInt32(n) || n != static_cast<int32_t>(list.GetColumns().size())) return false;
    std::vector<int32_t> widths(n);
    for (auto& w : widths)
        if (!a.ReadInt32(w)) return false;
    int32_t sortCol = -1;
    bool asc = true;
    if (!a.ReadInt32(sortCol) || !a.ReadBool(asc)) return false;
    for (int i = 0; i < n; ++i) list.SetColumnWidth(i, widths[i]);
    if (sortCol >= 0) list.SortByColumn(sortCol, asc);
    return true;
}
