#include "module/profiles/editor/ProfileBearbeitenBasis.h"
#include "platform/kit/SystemEditor.h"
#include "module/profiles/ProfileChildren.h"
#include "module/profiles/editor/ProfileKinds.h"
#include "platform/widgets/Resource.h"

using namespace ALU_ProfilTabs;

// ---- agent

T_Pac_ALU_ProfileBearbeitenBasis::T_Pac_ALU_ProfileBearbeitenBasis(T_PacRunMode* runMode, T_Pac_Basis* parent)
    : T_Pac_Basis(runMode, parent) {
    m_uc = TGetUcServer().Get<T_Uc_ALU_ProfileAllg>(L"T_Uc_ALU_ProfileAllg");
    m_model = m_uc ? m_uc->GetModel() : nullptr;
    if (!m_model) return;
    m_viewBasis = new T_Pac_View_ALU_ProfileBearbeitenBasis(this, m_model, GetBaseWidgetForMyView(this));
    auto* ctrl = new T_Pac_Ctrl_ALU_ProfileBearbeitenBasis(m_uc, m_model, m_viewBasis, this);
    if (!InstallViewAndCtrl(m_viewBasis, ctrl)) m_viewBasis = nullptr;
}

T_Pac_ALU_ProfileBearbeitenBasis::~T_Pac_ALU_ProfileBearbeitenBasis() {
    // The tabs go before the frame's widgets they live on.
    while (!m_subPacs.empty()) m_subPacs.pop_back();
    Destroy();
}

T_WidgetContainer* T_Pac_ALU_ProfileBearbeitenBasis::GetPacBaseWidget(const T_LStringW& className) {
    int tab = TabNachKlasse(className);
    return tab && m_viewBasis ? m_viewBasis->GetTabBaseWidget(tab) : nullptr;
}

bool T_Pac_ALU_ProfileBearbeitenBasis::InitSubPacsOnDemand() {
    for (int tab : Erzeugungsreihenfolge()) {
        const Tab* t = FindeTab(tab);
        if (t && t->create) AddSubPac(t->create(new T_PacRunAsSubPac, this));
    }
    for (auto& c : m_subPacs) c->Start();
    return true;
}

// ---- controller

void T_Pac_Ctrl_ALU_ProfileBearbeitenBasis::InitSubPacsOnDemand(const int& accessState) {
    if (m_tabsErzeugt) return;
    auto* pac = dynamic_cast<T_Pac_ALU_ProfileBearbeitenBasis*>(m_pac);
    if (!pac) return;
    m_tabsErzeugt = pac->InitSubPacsOnDemand() ? 1 : 0;
    T_TSTUserSettings::GetUserSettings().SetPacAccess(accessState);
}

bool T_Pac_Ctrl_ALU_ProfileBearbeitenBasis::RejectData() {
    if (IsInValid()) return false;
    if (m_modelProfil) m_modelProfil->RefreshData();
    return true;
}

bool T_Pac_Ctrl_ALU_ProfileBearbeitenBasis::RefreshData() {
    if (IsInValid()) return false;
    return !m_modelProfil || m_modelProfil->ReloadData();
}

// ---- view

T_Pac_View_ALU_ProfileBearbeitenBasis::T_Pac_View_ALU_ProfileBearbeitenBasis(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model,
                                                                             T_WidgetContainer* base)
    : T_ALU_ModellView(pac, model, base), m_modelProfil(model) {}

bool T_Pac_View_ALU_ProfileBearbeitenBasis::Create() {
    if (!m_base || !LoadPanel(L"ALU_FALZBASIS")) return false;
    if (!T_ALU_ViewBasis::Create()) return false;
    SetPacWidgetAccessState(1);
    // The frame edits nothing itself: what the user types on a tab is that tab's change.
    EnableContentChangeReports(false);
    T_TabContainer* tabs = TGetTUIFactory().CreateTabContainer(m_base, ID_TABCONTAINER);
    for (const Tab& t : TabsInAddOrder()) {
        T_Panel* page = tabs->AddChild(std::make_unique<T_Panel>(tabs, t.pageId));
        tabs->AddTab(page, TGetResource().GetText(t.labelKey));
    }
    if (T_GridLayout* grid = m_base->GetLayout()) grid->Add(tabs, 0, 1, 9, 4);
    // Tabs of areas not built yet stay hidden; every page but the selected one is hidden.
    for (const Tab& t : TabsInAddOrder())
        if (!t.create) tabs->HideTab(Position(t.tab));
    tabs->SetActiveTab(Position(1));
    for (int p = 1; p <= tabs->GetTabCount(); ++p) tabs->GetPage(p)->SetVisible(p == tabs->GetActiveTab());
    return true;
}

void T_Pac_View_ALU_ProfileBearbeitenBasis::RegisterEvents() {
    T_TabContainer* tabs = GetTabContainer();
    if (!tabs) return;
    Listen(tabs, EVT_REQUEST, EV_TABCHANGE, [this](T_Event& e) { OnEventTabChangeRequest(e); });
    Listen(tabs, EVT_NOTIFY, EV_TABCHANGE, [this](T_Event& e) { OnEventTabChange(e); });
    Listen(tabs, EVT_NOTIFY, EVC_TABCHANGE, [this](T_Event& e) { OnNotifyTabChanged(e); });
    Listen(tabs, EVT_REQUEST, EVC_TABCHANGE, [this](T_Event& e) { OnRequestTabChanged(e); });
}

void T_Pac_View_ALU_ProfileBearbeitenBasis::UpdateCommand(int id, bool& handled, bool& enabled) {
    handled = false;
    enabled = false;
    if (id == 1212) handled = true;
}

void T_Pac_View_ALU_ProfileBearbeitenBasis::Update(T_Observable*, IMvcMsg* msg) {
    if (msg && msg->Find(kALU_KopfNeu)) ZeigeKopf();
    if (!msg || !(msg->Find(L"175") || msg->Find(L"175Z"))) return;
    if (auto* ctrl = dynamic_cast<T_Pac_Ctrl_ALU_ProfileBearbeitenBasis*>(GetCtrl())) ctrl->InitSubPacsOnDemand(m_accessState);
    SchalteTabseitennachProfilArt();
}

T_TabContainer* T_Pac_View_ALU_ProfileBearbeitenBasis::GetTabContainer() const { return Get<T_TabContainer>(ID_TABCONTAINER); }

int T_Pac_View_ALU_ProfileBearbeitenBasis::Position(int tab) const {
    const auto& tabs = TabsInAddOrder();
    for (size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i].tab == tab) return static_cast<int>(i) + 1;
    return 0;
}

int T_Pac_View_ALU_ProfileBearbeitenBasis::TabAnPosition(int position) const {
    const auto& tabs = TabsInAddOrder();
    return position >= 1 && position <= static_cast<int>(tabs.size()) ? tabs[position - 1].tab : 0;
}

bool T_Pac_View_ALU_ProfileBearbeitenBasis::TabGebaut(int tab) const {
    const Tab* t = FindeTab(tab);
    return t && t->create;
}

T_WidgetContainer* T_Pac_View_ALU_ProfileBearbeitenBasis::GetTabBaseWidget(int tab) const {
    const Tab* t = FindeTab(tab);
    T_TabContainer* tabs = GetTabContainer();
    return t && tabs ? dynamic_cast<T_WidgetContainer*>(tabs->FindById(t->pageId)) : nullptr;
}

int T_Pac_View_ALU_ProfileBearbeitenBasis::GetAktivenTab() const {
    T_TabContainer* tabs = GetTabContainer();
    return tabs ? TabAnPosition(tabs->GetActiveTab()) : 0;
}

bool T_Pac_View_ALU_ProfileBearbeitenBasis::IstTabSichtbar(int tab) const {
    T_TabContainer* tabs = GetTabContainer();
    int p = Position(tab);
    return tabs && p && !tabs->IsTabHidden(p);
}

void T_Pac_View_ALU_ProfileBearbeitenBasis::SchalteTabseitennachProfilArt() {
    T_TabContainer* tabs = GetTabContainer();
    if (!tabs || !m_modelProfil) return;
    int art = m_modelProfil->GetProfilArt();
    if (IstProfilArt(art)) {
        int vorher = GetAktivenTab();
        int ziel = AuswahlTab(art, vorher);
        for (const Tab& t : TabsInAddOrder())
            if (ZeigtTab(art, t.tab) && TabGebaut(t.tab)) tabs->ShowTab(Position(t.tab));
        // A replacement whose area is not built yet gives way to the first tab the kind shows.
        if (!TabGebaut(ziel)) {
            ziel = 0;
            for (const Tab& t : TabsInAddOrder())
                if (ZeigtTab(art, t.tab) && TabGebaut(t.tab)) {
                    ziel = t.tab;
                    break;
                }
        }
        // The new tab first, so that hiding the others moves nothing.
        if (ziel) tabs->SetActiveTab(Position(ziel));
        for (const Tab& t : TabsInAddOrder())
            if (!(ZeigtTab(art, t.tab) && TabGebaut(t.tab))) tabs->HideTab(Position(t.tab));
    }
    ZeigeKopf();
}

void T_Pac_View_ALU_ProfileBearbeitenBasis::ZeigeKopf() {
    if (!m_modelProfil) return;
    if (auto* l = Get<T_Label>(ID_KURZBEZ)) l->SetText(m_modelProfil->GetKurzbez());
    if (auto* l = Get<T_Label>(ID_BEZEICHNUNG)) l->SetText(m_modelProfil->GetBezeichnung());
}

void T_Pac_View_ALU_ProfileBearbeitenBasis::OnEventTabChangeRequest(T_Event& e) {
    e.SetProcessed();
    T_TabContainer* tabs = GetTabContainer();
    if (!tabs) return;
    T_Widget* page = tabs->GetPage(tabs->GetActiveTab());
    if (!page || e.GetSource() == page) return;
    if (!ALU_TabDarfGehen(*m_pac, *page))
        if (auto* request = dynamic_cast<T_RequestEvent*>(&e)) request->BlockEvent();
}

void T_Pac_View_ALU_ProfileBearbeitenBasis::OnEventTabChange(T_Event& e) {
    e.SetProcessed();
    T_TabContainer* tabs = GetTabContainer();
    if (!tabs) return;
    T_Widget* page = tabs->GetPage(tabs->GetActiveTab());
    if (!page || e.GetSource() == page) return;
    T_NotifyEvent tell(page, EVC_TABCHANGE);
    page->HandleEvent(tell);
}

void T_Pac_View_ALU_ProfileBearbeitenBasis::OnNotifyTabChanged(T_Event& e) {
    e.SetProcessed();
    if (m_modelProfil) m_modelProfil->SetChanged(new IMvcMsg(L"183"));
}

T_Pac_Basis* ALU_CreateProfileBearbeitenBasis(T_PacRunMode* runMode, T_Pac_Basis* parent) {
    return new T_Pac_ALU_ProfileBearbeitenBasis(runMode, parent);
}

T_Pac_Ctrl_ALU_ProfileBearbeitenBasis::T_Pac_Ctrl_ALU_ProfileBearbeitenBasis(T_Uc_ALU_ProfileAllg* uc, T_Pac_Model_ALU_ProfAllg* model,
      T_Pac_View_ALU_ProfileBearbeitenBasis* view, T_Pac_Basis* pac)
    : T_Ctrl_Basis(uc, model, view, pac), m_ucProfil(uc), m_modelProfil(model) {}
