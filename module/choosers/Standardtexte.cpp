#include "module/choosers/Standardtexte.h"
#include "module/choosers/ChooserSupport.h"

using ALU_Chooser::Text;

namespace {
struct Tab {
    int page;
    const wchar_t* caption;
    const wchar_t* child;
    const wchar_t* useCase;
};
const Tab kTabs[] = {
    {T_Pac_View_ALU_Standardtexte::ID_TAB1, L"TST_Text_Rahmendichtungen", L"T_Pac_ALU_Rahmendichtungen", L"T_Uc_ALU_TexteDichtRahmenFlg"},
    {T_Pac_View_ALU_Standardtexte::ID_TAB2, L"TST_Text_Fluegeldichtungen", L"T_Pac_ALU_Fluegeldichtungen", L"T_Uc_ALU_TexteDichtRahmenFlg"},
    {T_Pac_View_ALU_Standardtexte::ID_TAB3, L"ALU_ECKVB_HAUPTPROFIL", L"T_Pac_ALU_ListeEckVbHauptprofil", L"T_Uc_ALU_EckVbHauptprofil"},
    {T_Pac_View_ALU_Standardtexte::ID_TAB4, L"ALU_ECKVB_GLASLEI&DICHTUNGEN", L"T_Pac_ALU_ListeEckVbGlasleistenDichtungen",
     L"T_Uc_ALU_EckVbGlasleistenDichtungen"},
    {T_Pac_View_ALU_Standardtexte::ID_TAB5, L"ALU_VERGLASUNGSKENNUNG", L"T_Pac_ALU_Verglasungskennung", L"T_Uc_ALU_TextVerglasungskennung"},
};
}  // namespace

// ======== the page

T_Pac_ALU_Standardtexte::T_Pac_ALU_Standardtexte(T_PacRunMode* runMode, T_Pac_Basis* parent) : T_Pac_Basis(runMode, parent) {
    m_uc = TGetUcServer().Get<T_Uc_ALU_Standardtexte>(L"T_Uc_ALU_Standardtexte");
    m_model = m_uc ? m_uc->GetModel() : nullptr;
    if (!m_model) return;
    m_viewS = new T_Pac_View_ALU_Standardtexte(m_model, GetBaseWidgetForMyView(this), this);
    if (!InstallViewAndCtrl(m_viewS, new T_Pac_Ctrl_ALU_Standardtexte(m_uc, m_model, m_viewS, this))) m_viewS = nullptr;
}

bool T_Pac_ALU_Standardtexte::InitSubPacs() {
    AddSubPac(new T_Pac_ALU_Rahmendichtungen(new T_PacRunAsSubPac, this));
    AddSubPac(new T_Pac_ALU_Fluegeldichtungen(new T_PacRunAsSubPac, this));
    AddSubPac(ALU_Standardtexte::NeueEckVbHauptprofilSeite(new T_PacRunAsSubPac, this));
    AddSubPac(ALU_Standardtexte::NeueEckVbGlasleistenDichtungenSeite(new T_PacRunAsSubPac, this));
    AddSubPac(new T_Pac_ALU_Verglasungskennung(new T_PacRunAsSubPac, this));
    return true;
}

T_WidgetContainer* T_Pac_ALU_Standardtexte::GetPacBaseWidget(const T_LStringW& className) {
    if (!m_viewS) return nullptr;
    for (int i = 0; i < 5; ++i)
        if (className.EqualsNoCase(kTabs[i].child)) return m_viewS->GetTabBaseWidget(i + 1);
    return nullptr;
}

T_WidgetContainer* T_Pac_ALU_Standardtexte::GetPacBaseWidget(int id) {
    switch (id) {
    case 5000100: case 5000200: case 5000300: case 5000400: case 5000500:
        return m_viewS ? m_viewS->GetTabBaseWidget(id) : nullptr;
    default:
        return nullptr;
    }
}

T_Pac_View_ALU_Standardtexte::T_Pac_View_ALU_Standardtexte(T_Pac_Model_ALU_Standardtexte* model, T_WidgetContainer* base,
                                                           T_Pac_Basis* pac)
    : T_ALU_ViewBasis(pac, model, base), m_textModel(model) {
    if (m_textModel) m_textModel->AddObserver(this);
}

bool T_Pac_View_ALU_Standardtexte::Create() {
    if (!m_base) return false;
    auto grid = std::make_unique<T_GridLayout>(2, 2);
    grid->SetColumn(0, 10, 0);
    grid->SetColumn(1, -10, 1);
    grid->SetRow(0, 10, 0);
    grid->SetRow(1, -5, 2);
    auto* tabs = m_base->AddChild(std::make_unique<T_TabContainer>(m_base, ID_TABS));
    tabs->SetVisible(true);
    for (const Tab& t : kTabs) {
        T_Widget* page = tabs->AddChild(std::make_unique<T_Panel>(tabs, t.page));
        tabs->AddTab(page, Text(t.caption));
    }
    grid->Add(tabs, 0, 0, 1, 1);
    m_base->SetLayout(std::move(grid));
    m_base->SetVisible(false);
    tabs->SetActiveTab(1);
    // Only the current tab's page shows.
    for (int i = 1; i <= tabs->GetTabCount(); ++i) tabs->GetPage(i)->SetVisible(i == tabs->GetActiveTab());
    return true;
}

T_WidgetContainer* T_Pac_View_ALU_Standardtexte::GetTabBaseWidget(int tab) const {
    T_TabContainer* tabs = GetTabContainer();
    if (!tabs || tab < 1 || tab > 5) return nullptr;
    return dynamic_cast<T_WidgetContainer*>(tabs->FindById(kTabs[tab - 1].page));
}

void T_Pac_View_ALU_Standardtexte::RegisterEvents() {
    T_TabContainer* tabs = GetTabContainer();
    if (!tabs) return;
    ForwardTabChanges(tabs);
    Listen(tabs, EVT_NOTIFY, EVC_TABCHANGE, [this, tabs](T_Event& e) {
        if (e.GetSource() != tabs) return;
        e.SetProcessed();
        SwitchTabViewTo(e.GetPageNbr() > 0 ? e.GetPageNbr() : tabs->GetActiveTab());
    });
    Listen(tabs, EVT_REQUEST, EVC_TABCHANGE, [this](T_Event& e) { OnRequestTabChanged(e); });
}

void T_Pac_View_ALU_Standardtexte::UnRegisterEvents() { T_ALU_ViewBasis::UnRegisterEvents(); }

void T_Pac_View_ALU_Standardtexte::SwitchTabViewTo(int tab) {
    T_TabContainer* tabs = GetTabContainer();
    if (!tabs) return;
    tabs->SetActiveTab(tab);
    if (tab < 1 || tab > 5) return;
    if (T_Uc_Basis* uc = TGetUcServer().GetUseCase(kTabs[tab - 1].useCase))
        if (T_Model_Basis* model = uc->GetModelBasis()) model->SetChanged(L"X");
}

void T_Pac_View_ALU_Standardtexte::Update(T_Observable* source, IMvcMsg* msg) {
    if (source != m_textModel || !msg) return;
    T_TabContainer* tabs = GetTabContainer();
    // Back on tab 1: a change of the tab tells its page itself; an unchanged tab is told here.
    if (tabs && tabs->GetActiveTab() != 1) tabs->SetActiveTab(1);
    else SwitchTabViewTo(1);
}

void T_Pac_View_ALU_Standardtexte::UpdateCommand(int id, bool& handled, bool& enabled) {
    if (id != 1200 && id != 1212) return;
    handled = true;
    enabled = false;
}

#include "module/choosers/Children.h"
T_Pac_Basis* ALU_CreateStandardtexte(T_PacRunMode* runMode, T_Pac_Basis* parent) { return new T_Pac_ALU_Standardtexte(runMode, parent); }

// ======== the seal-position text pages

const T_ALU_DichtTextArt& T_ALU_DichtTextArt::Rahmen() {
    static const T_ALU_DichtTextArt art{L"ALU_RAHMENDICHTUNGEN", L"R"};
    return art;
}

const T_ALU_DichtTextArt& T_ALU_DichtTextArt::Fluegel() {
    static const T_ALU_DichtTextArt art{L"ALU_FLUEGELDICHTUNGEN", L"F"};
    return art;
}

T_ALU_DichtTextView::T_ALU_DichtTextView(T_Pac_Basis* pac, M* model, T_WidgetContainer* base, const T_ALU_DichtTextArt& art)
    : T_ALU_ViewBasis(pac, model, base), m_modell(model), m_art(art) {
    if (m_modell) m_modell->AddObserver(this);
}

T_ALU_DichtTextView::~T_ALU_DichtTextView() {
    if (m_modell) m_modell->RemoveObserver(this);
}

bool T_ALU_DichtTextView::Create() {
    if (!m_base || !LoadPanel(m_art.panel) || !T_ALU_ViewBasis::Create()) return false;
    T_TSTUserSettings::GetUserSettings().RegisterView(this);
    return true;
}

void T_ALU_DichtTextView::InitEnumData() {
    if (!m_modell) return;
    for (int i = 0; i < M::kPositionen; ++i)
        if (auto* c = GetComboBox(ID_ZUORDNUNG + i)) {
            T_ListItemList entries;
            m_modell->GetTexteZuordnung(entries);
            c->Clear();
            for (const auto& e : entries) c->AddEntry(e.GetColumnText(0), e.GetIndex());
        }
}

void T_ALU_DichtTextView::Laden() {
    if (!m_modell) return;
    m_gruppe = m_modell->GetAktiveProfilgruppe();
    m_modell->GetTexteDichtRahmenFlg(m_gruppe, m_art.art);
    m_modell->SetProfilGrID(m_gruppe);
    // The page keeps what it shows: the shared model holds one kind at a time.
    for (int i = 0; i < M::kPositionen; ++i) {
        m_texte[i] = m_modell->GetTexteDichtungen(i);
        m_zuordnung[i] = m_modell->GetZuordnungIndex(i);
    }
    Redraw(false);
}

void T_ALU_DichtTextView::Update(T_Observable* source, IMvcMsg* msg) {
    if (source != m_modell || !msg) return;
    // Unsaved input of this page stays while its profile group does.
    if (IsContentChanged() && m_gruppe == m_modell->GetAktiveProfilgruppe()) return;
    Laden();
}

void T_ALU_DichtTextView::Refresh() {
    for (int i = 0; i < M::kPositionen; ++i) {
        if (auto* e = GetEdit(ID_TEXT + i)) e->SetText(m_texte[i]);
        if (auto* c = GetComboBox(ID_ZUORDNUNG + i)) c->SetCurrent(m_zuordnung[i]);
    }
    SetContentChanged(false);
}

void T_ALU_DichtTextView::UpdateModelData() {
    if (!m_modell) return;
    // The kind is loaded again for this page's group, then this page's input goes over it.
    m_modell->GetTexteDichtRahmenFlg(m_gruppe, m_art.art);
    T_Velmar_TextDichtungenRahmenFluegel rec;
    for (int i = 0; i < M::kPositionen; ++i) {
        auto* e = GetEdit(ID_TEXT + i);
        if (!e) continue;
        auto* c = GetComboBox(ID_ZUORDNUNG + i);
        rec.SetBezeichnung(e->GetText());
        rec.SetZuordnung(c && c->GetCurrent() >= 0 ? c->GetCurrent() : 0);
        m_modell->UpdateModelTexteDichtRahmenFlg(rec, i, m_art.art);
    }
}

void T_ALU_DichtTextView::SetPacWidgetAccessState(int state) {
    for (int i = 0; i < M::kPositionen; ++i) {
        if (auto* e = GetEdit(ID_TEXT + i)) e->SetReadOnly(state == 1);
        if (auto* c = GetComboBox(ID_ZUORDNUNG + i)) c->SetReadOnly(state == 1);
    }
}

void T_ALU_DichtTextView::UpdateCommand(int id, bool& handled, bool& enabled) {
    if (id != 1214) return;
    handled = true;
    enabled = !IsContentChanged();
}

bool T_ALU_DichtTextCtrl::SaveData() {
    if (IsInValid()) return false;
    T_Error err;
    if (m_modell->UpdateTexteDichtRahmenFlg(err, m_sicht->Art().art)) {
        m_sicht->Laden();
        return true;
    }
    ShowErrors(err);
    return false;
}

bool T_ALU_DichtTextCtrl::RejectData() {
    if (IsInValid()) return false;
    m_sicht->SetContentChanged(false);
    m_sicht->Laden();
    return true;
}

// ======== the glazing-identifier texts

T_Pac_ALU_Verglasungskennung::T_Pac_ALU_Verglasungskennung(T_PacRunMode* runMode, T_Pac_Basis* parent) : T_Pac_Basis(runMode, parent) {
    auto* uc = TGetUcServer().Get<T_Uc_ALU_TextVerglasungskennung>(L"T_Uc_ALU_TextVerglasungskennung");
    auto* model = uc ? uc->GetModel() : nullptr;
    if (!model) return;
    m_viewV = new T_Pac_View_ALU_Verglasungskennung(this, model, GetBaseWidgetForMyView(this));
    if (!InstallViewAndCtrl(m_viewV, new T_Pac_Ctrl_ALU_Verglasungskennung(uc, model, m_viewV, this))) m_viewV = nullptr;
}

T_Pac_View_ALU_Verglasungskennung::T_Pac_View_ALU_Verglasungskennung(T_Pac_Basis* pac, M* model, T_WidgetContainer* base)
    : T_ALU_ViewBasis(pac, model, base), m_modell(model) {
    if (m_modell) m_modell->AddObserver(this);
}

T_Pac_View_ALU_Verglasungskennung::~T_Pac_View_ALU_Verglasungskennung() {
    if (m_modell) m_modell->RemoveObserver(this);
}

bool T_Pac_View_ALU_Verglasungskennung::Create() {
    if (!m_base || !LoadPanel(L"ALU_VERGLASUNGSKENNUNG") || !T_ALU_ViewBasis::Create()) return false;
    T_TSTUserSettings::GetUserSettings().RegisterView(this);
    SetPacWidgetAccessState(1);
    return true;
}

void T_Pac_View_ALU_Verglasungskennung::SetPacWidgetAccessState(int state) {
    for (int i = 0; i < M::kPositionen; ++i)
        if (auto* e = GetEdit(ID_TEXT + i)) e->SetReadOnly(state == 1);
}

void T_Pac_View_ALU_Verglasungskennung::Laden() {
    if (!m_modell) return;
    m_gruppe = m_modell->GetAktiveProfilgruppe();
    m_modell->GetTextVerglasungskennung(m_gruppe);
    m_modell->SetProfilGrID(m_gruppe);
    Redraw(false);
}

void T_Pac_View_ALU_Verglasungskennung::Update(T_Observable* source, IMvcMsg* msg) {
    if (source != m_modell || !msg) return;
    // A tab change reloads too: unsaved input stays while its profile group does.
    if (IsContentChanged() && m_gruppe == m_modell->GetAktiveProfilgruppe()) return;
    Laden();
}

void T_Pac_View_ALU_Verglasungskennung::Refresh() {
    if (!m_modell) return;
    for (int i = 0; i < M::kPositionen; ++i)
        if (auto* e = GetEdit(ID_TEXT + i)) e->SetText(m_modell->GetBezeichnungVerglasungskennung(i));
    SetContentChanged(false);
}

void T_Pac_View_ALU_Verglasungskennung::UpdateModelData() {
    if (!m_modell) return;
    T_ALU_TextVerglasungskennung rec;
    for (int i = 0; i < M::kPositionen; ++i)
        if (auto* e = GetEdit(ID_TEXT + i)) {
            rec.SetBezeichnung(e->GetText());
            m_modell->UpdateModelTextVerglasungskennung(rec, i);
        }
}

void T_Pac_View_ALU_Verglasungskennung::UpdateCommand(int id, bool& handled, bool& enabled) {
    if (id != 1214) return;
    handled = true;
    enabled = !IsContentChanged();
}

bool T_Pac_Ctrl_ALU_Verglasungskennung::SaveData() {
    if (IsInValid()) return false;
    T_Error err;
    if (m_modell->UpdateTextVerglasungskennung(err)) {
        m_sicht->SetContentChanged(false);
        return true;
    }
    ShowErrors(err);
    return false;
}

bool T_Pac_Ctrl_ALU_Verglasungskennung::RejectData() {
    if (IsInValid()) return false;
    m_sicht->SetContentChanged(false);
    m_modell->SetChanged(L"X");
    return true;
}
