#include "module/comparison/Vergleich.h"
#include "platform/core/ProfApplication.h"
#include "platform/core/UserManager.h"
#include "platform/framework/CommandManager.h"
#include "platform/framework/Settings.h"
#include "platform/kit/Module.h"
#include "platform/settings/UserSettings.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/Report.h"
#include "platform/widgets/Resource.h"
#include "platform/widgets/SplitBar.h"
#include "platform/widgets/UIFactory.h"
#include <algorithm>

namespace {
IUserSettings& Store() { return TGetSettings().GetUserSettings(); }
T_LStringW Res(const T_LStringW& key) { return TGetResource().GetText(key); }

void WriteWindow(T_Archive& a, const T_DialogWindow& w) {
    a.WriteInt32(w.geometryWidth);
    a.WriteInt32(w.geometryHeight);
}

bool ReadWindow(T_Archive& a, T_DialogWindow& w) {
    int32_t width = 0, height = 0;
    if (!a.ReadInt32(width) || !a.ReadInt32(height)) return false;
    if (width > 0 && width < 20000) w.geometryWidth = width;
    if (height > 0 && height < 20000) w.geometryHeight = height;
    return true;
}

T_DialogWindow* WindowOf(const T_View_Basis& v) { return v.GetPac() ? v.GetPac()->GetDialogWindow() : nullptr; }

void FillCombo(T_ComboBox* box, const T_ListItemList& rows) {
    if (!box) return;
    box->Clear();
    for (const auto& r : rows) box->AddEntry(r.GetColumnText(0), r.data.value);
}
}  // namespace

// ---------------------------------------------------------------- base view

T_ALU_DiffView::T_ALU_DiffView(T_Pac_Basis* pac, T_DiffModel* model, T_WidgetContainer* base, const wchar_t* panel, int mode)
    : T_View_Basis(pac, model, base), m_diff(model), m_panel(panel), m_panelMode(mode) {
    if (m_diff) m_diff->AddObserver(this);
}

T_ALU_DiffView::~T_ALU_DiffView() {
    if (m_diff) m_diff->RemoveObserver(this);
}

bool T_ALU_DiffView::Create() {
    if (!m_base) return false;
    return TGetTUIFactory().CreatePACPanel(m_base, GetModuleProcessName(), m_panel, ClassName(), L"STD", m_panelMode, false);
}

void T_ALU_DiffView::Update(T_Observable* source, IMvcMsg* msg) {
    if (source != m_diff || IsBlocked()) return;
    OnMessage(msg);
}

// ---------------------------------------------------------------- data selection

T_Pac_VelmarDiff_SelectData::T_Pac_VelmarDiff_SelectData(T_PacRunMode* mode, T_Pac_Basis* parent, int diffViewMode)
    : T_ALU_Agent(mode, parent) {
    if (T_DiffModel* m = Modell()) m->SetDiffViewMode(diffViewMode);
    Installiere();
}

T_Pac_View_VelmarDiff_SelectData::T_Pac_View_VelmarDiff_SelectData(T_Pac_Basis* pac, T_DiffModel* model, T_WidgetContainer* base)
    : T_ALU_ViewBasis(pac, model, base), m_diff(model) {
    if (m_diff) m_diff->AddObserver(this);
}

T_Pac_View_VelmarDiff_SelectData::~T_Pac_View_VelmarDiff_SelectData() {
    if (m_diff) m_diff->RemoveObserver(this);
}

bool T_Pac_View_VelmarDiff_SelectData::Create() {
    if (!m_base || !TGetTUIFactory().CreatePACPanel(m_base, GetModuleProcessName(), L"TST_DIFF_SELECT_DATA", ClassName(), L"STD", 1, false))
        return false;
    SetPacWidgetAccessState(TGetProfUserManager().IsExclusiveAccess() ? AT_WS_EDITABLE : AT_WS_READONLY);
    return true;
}

void T_Pac_View_VelmarDiff_SelectData::SetPacWidgetAccessState(int state) {
    for (int id : {ID_MANDANT, ID_HERSTELLER2})
        if (auto* c = GetComboBox(id)) c->SetReadOnly(state == AT_WS_READONLY);
}

T_LStringW T_Pac_View_VelmarDiff_SelectData::SelectedText(int combo) const {
    T_ComboBox* c = GetComboBox(combo);
    return c && c->GetCurrent() >= 0 ? c->GetEntries()[c->GetCurrent()].text : T_LStringW();
}

void T_Pac_View_VelmarDiff_SelectData::InitEnumData() {
    if (!m_diff) return;
    const T_LStringW working = TGetSettings().GetMandant();
    T_ListItemList rows;
    m_diff->GetHerstellerListe(rows, working, false);
    if (auto* c = GetComboBox(ID_HERSTELLER)) {
        FillCombo(c, rows);
        m_ids4.clear();
        for (const auto& r : rows) m_ids4.push_back(r.data.id);
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].GetColumnText(0) == m_diff->GetCurrentHersteller()) c->SetCurrent(static_cast<int>(i));
    }
    T_ListItemList tenants;
    m_diff->GetMandantenListe(tenants, working);
    FillCombo(GetComboBox(ID_MANDANT), tenants);
    if (m_diff->GetSecondMandant().empty() && !tenants.empty()) m_diff->SetSecondMandant(tenants.front().GetColumnText(0));
    if (!m_diff->GetSecondMandant().empty()) {
        if (auto* c = GetComboBox(ID_MANDANT))
            for (size_t i = 0; i < tenants.size(); ++i)
                if (tenants[i].GetColumnText(0) == m_diff->GetSecondMandant()) c->SetCurrent(static_cast<int>(i));
        T_ListItemList second;
        // A tenant whose file cannot be read says why, and its list stays empty.
        if (!m_diff->GetHerstellerListe(second, m_diff->GetSecondMandant(), true)) {
            ShowErrors(m_diff->GetErrors(), L"TST_DIFF_SELECT_DATA");
            m_diff->GetErrors().Clear();
        }
        if (auto* c = GetComboBox(ID_HERSTELLER2)) {
            FillCombo(c, second);
            m_ids10.clear();
            for (const auto& r : second) m_ids10.push_back(r.data.id);
            const T_LStringW want = m_diff->GetSecondHersteller().empty() ? m_diff->GetCurrentHersteller() : m_diff->GetSecondHersteller();
            for (size_t i = 0; i < second.size(); ++i)
                if (second[i].GetColumnText(0) == want) c->SetCurrent(static_cast<int>(i));
        }
    }
    if (auto* b = GetCheckBox(ID_OPTION2)) b->SetChecked(true);
}

void T_Pac_View_VelmarDiff_SelectData::Refresh() {
    if (!m_diff || !m_ctrl) return;
    if (auto* e = GetEdit(ID_DATENBANK)) e->SetText(TGetSettings().GetMandant());
    const int mode = m_diff->GetDiffViewMode();
    if (mode == DIFF_VIEW_ABGLEICH || mode == DIFF_VIEW_TRANSFER) {
        if (auto* f = Get<T_GroupBox>(ID_RAHMEN)) f->SetText(Res(L"TST_DIFF_ARBEITSDB"));
        if (auto* b = GetCheckBox(ID_OPTION1)) b->SetVisible(false);
    }
    if (mode == DIFF_VIEW_TRANSFER)
        for (int id : {ID_HERSTELLER, ID_MANDANT, ID_HERSTELLER2})
            if (auto* c = GetComboBox(id)) c->SetEnabled(false);
}

void T_Pac_View_VelmarDiff_SelectData::RegisterEvents() {
    Listen(ID_MANDANT, EVT_NOTIFY, EV_SELCHANGED, [this](T_Event& e) {
        e.SetProcessed();
        MandantGewechselt();
    });
}

void T_Pac_View_VelmarDiff_SelectData::MandantGewechselt() {
    const T_LStringW tenant = SelectedText(ID_MANDANT);
    T_ComboBox* c = GetComboBox(ID_HERSTELLER2);
    if (!c || !m_diff) return;
    c->Clear();
    m_ids10.clear();
    T_ListItemList rows;
    if (!m_diff->GetHerstellerListe(rows, tenant, true)) {
        ShowErrors(m_diff->GetErrors(), L"TST_DIFF_SELECT_DATA");
        m_diff->GetErrors().Clear();
    }
    FillCombo(c, rows);
    for (const auto& r : rows) m_ids10.push_back(r.data.id);
    // The manufacturer chosen before belongs to the other tenant: it is no choice here.
    m_diff->SetSecondMandant(tenant);
    m_diff->SetSecondHersteller(T_LStringW());
    m_diff->m_idSecondHersteller = T_ID();
}

void T_Pac_View_VelmarDiff_SelectData::UpdateModelData() {
    if (!m_diff) return;
    if (auto* c = GetComboBox(ID_HERSTELLER); c && c->GetCurrent() >= 0) {
        m_diff->SetCurrentHersteller(SelectedText(ID_HERSTELLER));
        m_diff->m_idCurrentHersteller = m_ids4.at(c->GetCurrent());
    }
    if (auto* c = GetComboBox(ID_MANDANT); c && c->GetCurrent() >= 0) m_diff->SetSecondMandant(SelectedText(ID_MANDANT));
    if (auto* c = GetComboBox(ID_HERSTELLER2); c && c->GetCurrent() >= 0) {
        m_diff->SetSecondHersteller(SelectedText(ID_HERSTELLER2));
        m_diff->m_idSecondHersteller = m_ids10.at(c->GetCurrent());
    }
    if (auto* b = GetCheckBox(ID_OPTION2)) m_diff->m_option2 = b->IsChecked();
    if (auto* b = GetCheckBox(ID_OPTION1)) m_diff->m_option1 = b->IsChecked();
}

bool T_Pac_Ctrl_VelmarDiff_SelectData::ValidateData() {
    if (IsInValid()) return false;
    if (m_modell->GetCurrentHersteller().empty() || m_modell->GetSecondMandant().empty() || m_modell->GetSecondHersteller().empty()) {
        // What is missing is said: the dialog stays open with the choice as it is.
        T_MessageBox(L"TST_DIFF_AUSWAHL_FEHLT", L"TST_DIFF_SELECT_DATA", T_MessageBox::Information, T_MessageBox::Ok).RunModal();
        return false;
    }
    if (m_modell->GetDiffViewMode() != DIFF_VIEW_ABGLEICH) return true;
    T_LStringW text;
    if (m_modell->IsActiveProcessRunning(m_sicht->SelectedText(T_Pac_View_VelmarDiff_SelectData::ID_HERSTELLER2), text) <= 0) return true;
    T_MessageBox ask(L"TST_DIFF_PROCESS_RUNNING", L"TST_DIFF_ABGLEICH_DATA", 0, T_MessageBox::YesNo);
    ask.With(text);
    return ask.RunModal() != T_MessageBox::ResNo;
}

bool T_Pac_Ctrl_VelmarDiff_SelectData::RejectData() {
    if (IsInValid()) return false;
    m_view->Refresh();
    return true;
}

// ---------------------------------------------------------------- viewer frame

T_PacRunAsDlg* T_Pac_VelmarDiffViewer::RunMode(const T_LStringW& titleKey, const T_LStringW& first, const T_LStringW& second) {
    auto* mode = new T_PacRunAsDlg(titleKey, titleKey);
    mode->GetWindow()->SetText(TGetResource().GetText(titleKey, std::vector<T_LStringW>{first, second}));
    return mode;
}

T_Pac_VelmarDiffViewer::T_Pac_VelmarDiffViewer(T_PacRunMode* mode, T_Pac_Basis* parent, int diffViewMode) : T_ALU_Agent(mode, parent) {
    if (T_DiffModel* m = Modell()) m->SetDiffViewMode(diffViewMode);
    Installiere();
}

bool T_Pac_VelmarDiffViewer::InitSubPacs() {
    AddSubPac(new T_Pac_VelmarDiffViewerDetail(new T_PacRunAsSubPac(), this));
    AddSubPac(new T_Pac_VelmarDiffViewerListe(new T_PacRunAsSubPac(), this));
    AddSubPac(new T_Pac_VelmarDiffViewerTree(new T_PacRunAsSubPac(), this));
    return true;
}

T_WidgetContainer* T_Pac_VelmarDiffViewer::GetPacBaseWidget(const T_LStringW& className) {
    T_View_Basis* v = GetViewBasis();
    if (!v) return nullptr;
    if (className == L"T_Pac_VelmarDiffViewerDetail") return v->GetPanel(T_Pac_View_VelmarDiffViewer::ID_DETAIL);
    if (className == L"T_Pac_VelmarDiffViewerListe") return v->GetPanel(T_Pac_View_VelmarDiffViewer::ID_LISTE);
    if (className == L"T_Pac_VelmarDiffViewerTree") return v->GetPanel(T_Pac_View_VelmarDiffViewer::ID_BAUM);
    return nullptr;
}

namespace {
T_Panel* Pane(T_WidgetContainer* parent, int id) {
    auto* pane = parent->AddChild(std::make_unique<T_Panel>(parent, id));
    pane->SetVisible(true);
    pane->SetLayout(std::make_unique<T_GridLayout>(1, 1));
    return pane;
}
}  // namespace

bool T_Pac_View_VelmarDiffViewer::Create() {
    if (!T_ALU_DiffView::Create()) return false;
    auto* s1 = m_base->AddChild(std::make_unique<T_SplitBar>(m_base, ID_SPLIT1));
    s1->SetVisible(true);
    T_Panel* tree = Pane(s1, ID_BAUM);
    T_Panel* right = Pane(s1, ID_RECHTS);
    s1->SetPanes(tree, right);
    if (!m_base->GetLayout()) m_base->SetLayout(std::make_unique<T_GridLayout>(4, 2));
    m_base->GetLayout()->AddWidget(s1, 0, 1, 4, 2);
    s1->SetSizes(200, 100);
    auto* s2 = right->AddChild(std::make_unique<T_SplitBar>(right, ID_SPLIT2));
    s2->SetVisible(true);
    T_Panel* list = Pane(s2, ID_LISTE);
    T_Panel* detail = Pane(s2, ID_DETAIL);
    s2->SetPanes(list, detail);
    right->GetLayout()->Add(s2, 0, 0);
    s2->SetSizes(200, 100);
    return true;
}

void T_Pac_View_VelmarDiffViewer::SaveUserData() {
    T_DialogWindow* w = WindowOf(*this);
    if (!w) return;
    T_Archive a;
    WriteWindow(a, *w);
    Store().WriteArchive(ALU_Diff::SECTION, L"DIFFVIEWER_STATE", a);
    int i = 0;
    for (int id : {ID_SPLIT1, ID_SPLIT2}) {
        T_Archive s;
        if (auto* bar = Get<T_SplitBar>(id)) bar->WriteState(s);
        Store().WriteArchive(ALU_Diff::SECTION, i++ ? L"DIFFVIEWER_STATE_SPILT2" : L"DIFFVIEWER_STATE_SPILT1", s);
    }
}

void T_Pac_View_VelmarDiffViewer::LoadUserData() {
    T_DialogWindow* w = WindowOf(*this);
    T_Archive a;
    // Split states without the window's are not taken: they belong to a window of another size.
    if (!w || !Store().ReadArchive(ALU_Diff::SECTION, L"DIFFVIEWER_STATE", a)) return;
    ReadWindow(a, *w);
    int i = 0;
    for (int id : {ID_SPLIT1, ID_SPLIT2}) {
        T_Archive s;
        if (Store().ReadArchive(ALU_Diff::SECTION, i++ ? L"DIFFVIEWER_STATE_SPILT2" : L"DIFFVIEWER_STATE_SPILT1", s))
            if (auto* bar = Get<T_SplitBar>(id)) bar->ReadState(s);
    }
}
