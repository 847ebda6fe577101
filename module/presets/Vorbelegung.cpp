#include "module/presets/Vorbelegung.h"
#include "platform/framework/CommandManager.h"
#include "platform/kit/TabSeite.h"
#include "platform/settings/Formats.h"
#include "platform/settings/Validators.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"
#include <limits>

using M = T_ALU_VorbelegModel;
using VF = T_TSTValidatorFactory;

namespace {
T_LStringW Text(const wchar_t* key) { return TGetResource().GetText(key); }
T_TSTUserSettings& US() { return T_TSTUserSettings::GetUserSettings(); }

struct Tab {
    int seite;
    const wchar_t* titel;
    const wchar_t* klasse;
    T_Pac_Basis* (*erzeugen)(T_PacRunMode*, T_Pac_Basis*);
};
template <class P> T_Pac_Basis* Neu(T_PacRunMode* r, T_Pac_Basis* p) { return new P(r, p); }
const std::vector<Tab>& Tabs() {
    static const std::vector<Tab> tabs = {
        {9500, L"TST_Anschluesse", L"T_Pac_ALU_VorbelegungAnschluss", &Neu<T_Pac_ALU_VorbelegungAnschluss>},
        {9600, L"TST_Bogen", L"T_Pac_ALU_VorbelegungBogen", &Neu<T_Pac_ALU_VorbelegungBogen>},
        {9700, L"TST_Sonstiges", L"T_Pac_ALU_VorbelegungSonst", &Neu<T_Pac_ALU_VorbelegungSonst>},
        {9800, L"TST_Ausfuehrungen", L"T_Pac_ALU_VorbelegungAusf", &Neu<T_Pac_ALU_VorbelegungAusf>},
        {9900, L"ALU_STATIK", L"T_Pac_ALU_VorbelegungStatik", &Neu<T_Pac_ALU_VorbelegungStatik>},
    };
    return tabs;
}
}  // namespace

// ---- a tab

T_ALU_VorbelegSeite::T_ALU_VorbelegSeite(T_Pac_Basis* pac, M* model, T_WidgetContainer* base, const wchar_t* panel,
                                         bool (M::*laden)(), std::vector<T_Binding<M>> table)
    : T_ALU_ViewBasis(pac, model, base), m_modell(model), m_bind(*this, [model] { return model; }, std::move(table)),
      m_panel(panel), m_laden(laden) {
    if (m_modell) m_modell->AddObserver(this);
}

T_ALU_VorbelegSeite::~T_ALU_VorbelegSeite() {
    if (m_modell) m_modell->RemoveObserver(this);
}

bool T_ALU_VorbelegSeite::Create() {
    if (!m_base || !LoadPanel(m_panel)) return false;
    if (!T_ALU_ViewBasis::Create()) return false;
    US().RegisterView(this);
    m_bind.Attach();
    SetPacWidgetAccessState(US().GetPacAccess());
    return true;
}

void T_ALU_VorbelegSeite::RegisterEvents() {
    Listen(m_base, EVT_REQUEST, EVC_TABCHANGE, [this](T_Event& e) { OnTabVerlassen(e); });
    Listen(m_base, EVT_NOTIFY, EVC_TABCHANGE, [](T_Event& e) { e.SetProcessed(); });
}

void T_ALU_VorbelegSeite::OnTabVerlassen(T_Event& e) {
    e.SetProcessed();
    auto* request = dynamic_cast<T_RequestEvent*>(&e);
    // What is still being typed counts, and unsaved edits are not left behind unasked.
    if (!TGetCommandManager().TakeFocusedInput() || !AskUserForSaveChanges()) {
        if (request) request->BlockEvent();
    }
}

void T_ALU_VorbelegSeite::Update(T_Observable* source, IMvcMsg* msg) {
    if (msg && msg->Find(L"300")) Update(source);
}

void T_ALU_VorbelegSeite::Update(T_Observable* source) {
    if (source != m_modell) return;
    // Unsaved edits stay as the user left them: only the user's save or reject ends them.
    if (IsContentChanged() || HatEigeneAenderungen()) return;
    Redraw(false);
}

void T_ALU_VorbelegSeite::Refresh() {
    if (IsInValid()) return;
    if (m_laden) (m_modell->*m_laden)();
    m_bind.Refresh();
    Zeigen();
    SetPacWidgetAccessState(m_access);
    SetContentChanged(false);
}

void T_ALU_VorbelegSeite::UpdateModelData() {
    if (!m_modell) return;
    m_bind.UpdateModelData();
    Uebernehmen();
}

void T_ALU_VorbelegSeite::UpdateCommand(int id, bool& handled, bool& enabled) {
    handled = false;
    enabled = false;
    if (id != 1214) return;
    handled = true;
    enabled = !IsContentChanged() && !HatEigeneAenderungen();
}

void T_ALU_VorbelegSeite::SetPacWidgetAccessState(int state) {
    m_access = state;
    m_bind.SetAccessState(state);
}

T_ALU_VorbelegCtrl::T_ALU_VorbelegCtrl(T_Uc_ALU_Vorbelegung* uc, M* model, T_View_Basis* view, T_Pac_Basis* pac, bool (M::*update)())
    : T_ALU_Ctrl(uc, model, view, pac), m_update(update) {}

bool T_ALU_VorbelegCtrl::SaveData() {
    if (IsInValid() || !m_modell) return false;
    if ((m_modell->*m_update)()) return true;
    m_modell->ShowErrors();
    return false;
}

bool T_ALU_VorbelegCtrl::RejectData() {
    if (IsInValid()) return false;
    m_view->Refresh();
    return true;
}

bool T_ALU_VorbelegCtrl::RefreshData() { return !IsInValid() && m_modell && m_modell->ReloadData(); }

// ---- the frame

T_Pac_View_ALU_Vorbelegung::T_Pac_View_ALU_Vorbelegung(T_Pac_Basis* pac, M* model, T_WidgetContainer* base)
    : T_ALU_ViewBasis(pac, model, base), m_modell(model) {
    if (m_modell) m_modell->AddObserver(this);
}

T_Pac_View_ALU_Vorbelegung::~T_Pac_View_ALU_Vorbelegung() {
    if (m_modell) m_modell->RemoveObserver(this);
}

bool T_Pac_View_ALU_Vorbelegung::Create() {
    if (!m_base || !LoadPanel(L"ALU_VORBELEGUNGBASIS")) return false;
    if (!T_ALU_ViewBasis::Create()) return false;
    // The frame edits nothing itself: what the user does on a tab is that tab's change.
    EnableContentChangeReports(false);
    T_TabContainer* tabs = TGetTUIFactory().CreateTabContainer(m_base, ID_TABS);
    for (const Tab& t : Tabs()) {
        T_Panel* page = TGetTUIFactory().CreatePanel(tabs, t.seite);
        tabs->AddTab(page, Text(t.titel));
    }
    if (T_GridLayout* grid = m_base->GetLayout()) grid->Add(tabs, 0, 0, 9, 4);
    tabs->SetActiveTab(1);
    for (int p = 1; p <= tabs->GetTabCount(); ++p) tabs->GetPage(p)->SetVisible(p == 1);
    return true;
}

void T_Pac_View_ALU_Vorbelegung::RegisterEvents() {
    T_TabContainer* tabs = GetTabContainer();
    if (!tabs) return;
    Listen(tabs, EVT_REQUEST, EV_TABCHANGE, [this](T_Event& e) { OnEventTabChangeRequest(e); });
    Listen(tabs, EVT_NOTIFY, EV_TABCHANGE, [this](T_Event& e) { OnEventTabChange(e); });
}

T_TabContainer* T_Pac_View_ALU_Vorbelegung::GetTabContainer() const { return Get<T_TabContainer>(ID_TABS); }

T_WidgetContainer* T_Pac_View_ALU_Vorbelegung::GetTabBaseWidget(int tab) const {
    T_TabContainer* tabs = GetTabContainer();
    if (!tabs || tab < 1 || tab > static_cast<int>(Tabs().size())) return nullptr;
    return dynamic_cast<T_WidgetContainer*>(tabs->FindById(Tabs()[tab - 1].seite));
}

void T_Pac_View_ALU_Vorbelegung::OnEventTabChangeRequest(T_Event& e) {
    T_WidgetContainer* page = ALU_AktiveSeite(*this, e);
    if (!page) return;
    T_RequestEvent ask(page, EVC_TABCHANGE);
    page->HandleEvent(ask);
    if (auto* request = dynamic_cast<T_RequestEvent*>(&e); request && ask.IsEventBlocked()) request->BlockEvent();
}

void T_Pac_View_ALU_Vorbelegung::OnEventTabChange(T_Event& e) {
    T_WidgetContainer* page = ALU_AktiveSeite(*this, e);
    if (!page) return;
    T_NotifyEvent tell(page, EVC_TABCHANGE);
    page->HandleEvent(tell);
    OnNotifyTabChanged(e);
}

void T_Pac_View_ALU_Vorbelegung::OnNotifyTabChanged(T_Event& e) {
    e.SetProcessed();
    if (m_modell) m_modell->SetChanged(new IMvcMsg(L"300"));
}

void T_Pac_View_ALU_Vorbelegung::Update(T_Observable*, IMvcMsg*) {}

void T_Pac_View_ALU_Vorbelegung::UpdateCommand(int id, bool& handled, bool& enabled) {
    handled = false;
    enabled = false;
    // New and save as have nothing to make on the presets.
    if (id == 1200 || id == 1212) handled = true;
}

bool T_Pac_Ctrl_ALU_Vorbelegung::RejectData() {
    if (IsInValid()) return false;
    m_modell->RefreshData();
    return true;
}

bool T_Pac_Ctrl_ALU_Vorbelegung::RefreshData() { return !IsInValid() && m_modell->ReloadData(); }

T_Pac_ALU_Vorbelegung::T_Pac_ALU_Vorbelegung(T_PacRunMode* runMode, T_Pac_Basis* parent) : T_Pac_Basis(runMode, parent) {
    auto* uc = TGetUcServer().Get<T_Uc_ALU_Vorbelegung>();
    M* model = uc ? uc->GetModel() : nullptr;
    if (!uc || !model) return;
    auto* view = new T_Pac_View_ALU_Vorbelegung(this, model, GetBaseWidgetForMyView(this));
    auto* ctrl = new T_Pac_Ctrl_ALU_Vorbelegung(uc, model, view, this);
    m_sicht = InstallViewAndCtrl(view, ctrl) ? view : nullptr;
}

T_Pac_ALU_Vorbelegung::~T_Pac_ALU_Vorbelegung() { CleanUp(); }

bool T_Pac_ALU_Vorbelegung::InitSubPacs() {
    if (!m_sicht) return true;
    for (const Tab& t : Tabs()) AddSubPac(t.erzeugen(new T_PacRunAsSubPac(), this));
    return true;
}

T_WidgetContainer* T_Pac_ALU_Vorbelegung::GetPacBaseWidget(const T_LStringW& className) {
    if (!m_sicht) return nullptr;
    for (size_t i = 0; i < Tabs().size(); ++i)
        if (className == Tabs()[i].klasse) return m_sicht->GetTabBaseWidget(static_cast<int>(i) + 1);
    return nullptr;
}

T_Pac_Basis* ALU_CreateVorbelegung(T_PacRunMode* runMode, T_Pac_Basis* parent) { return new T_Pac_ALU_Vorbelegung(runMode, parent); }

// ---- arches

namespace {
std::vector<T_Binding<M>> BogenFelder() {
    const double lo = std::numeric_limits<double>::lowest(), hi = std::numeric_limits<double>::max();
    using V = T_Pac_View_ALU_VorbelegungBogen;
    return {
        ALU_Bind::Check<M>(V::ID_RUNDBOGEN, ALU_GetSet(&M::GetRundBogenALSU_Bogen, &M::SetRundBogenALSU_Bogen)),
        ALU_Bind::Number<M>(V::ID_TOLERANZWINKEL, ALU_GetSet<T_Velmar_VorbelegBogen>(&M::GetZulToleranzWinkel_Bogen, &M::SetZulToleranzWinkel_Bogen, T_Velmar_VorbelegBogen::F_ZulToleranzWinkel),
                            VF::GetWinkel_DoubleValidator(lo, hi)),
        ALU_Bind::Number<M>(V::ID_GEBOGEN, ALU_GetSet<T_Velmar_VorbelegBogen>(&M::GetZugbiegeteilGeBogen_Bogen, &M::SetZugbiegeteilGeBogen_Bogen, T_Velmar_VorbelegBogen::F_ZugbiegeteilGeBogen),
                            VF::GetMass_DoubleValidator(0, 100000)),
        ALU_Bind::Number<M>(V::ID_GERADE, ALU_GetSet<T_Velmar_VorbelegBogen>(&M::GetZugbiegeteilGerade_Bogen, &M::SetZugbiegeteilGerade_Bogen, T_Velmar_VorbelegBogen::F_ZugbiegeteilGerade),
                            VF::GetMass_DoubleValidator(0, 100000)),
    };
}
}  // namespace

T_Pac_View_ALU_VorbelegungBogen::T_Pac_View_ALU_VorbelegungBogen(T_Pac_Basis* pac, M* model, T_WidgetContainer* base)
    : T_ALU_VorbelegSeite(pac, model, base, L"ALU_VORBELEGUNGBOGEN", &M::LoadVorbelegungBogen, BogenFelder()) {}

// ---- other values

namespace {
std::vector<T_Binding<M>> SonstFelder() {
    using V = T_Pac_View_ALU_VorbelegungSonst;
    return {
        ALU_Bind::Number<M>(V::ID_GRENZWINKEL, ALU_GetSet<T_Velmar_VorbelegSonst>(&M::GetGrenzWinkel_Sonst, &M::SetGrenzWinkel_Sonst, T_Velmar_VorbelegSonst::F_GrenzWinkel),
                            VF::GetWinkel_DoubleValidator(0, 100000)),
        ALU_Bind::Combo<M>(V::ID_KLINKSCHNITT, ALU_GetSet(&M::GetKlinkschnittZuschnitt_Sonst, &M::SetKlinkschnittZuschnitt_Sonst),
                           [](M&) {
                               T_ListItemList rows;
                               int i = 0;
                               for (const wchar_t* k : {L"TST_FiktiveLaenge", L"TST_FertiglaengeSchweißzugabe"}) {
                                   T_ListItem row({Text(k)});
                                   row.SetIndex(i++);
                                   rows.push_back(std::move(row));
                               }
                               return rows;
                           },
                           false),
        ALU_Bind::Number<M>(V::ID_MINRESTBREITE, ALU_GetSet<T_Velmar_VorbelegSonst>(&M::GetMinRestbreite_Sonst, &M::SetMinRestbreite_Sonst, T_Velmar_VorbelegSonst::F_MinRestbreite),
                            VF::GetMass_DoubleValidator(0, 100000)),
        ALU_Bind::Number<M>(V::ID_ZUSCHLAG, ALU_GetSet<T_Velmar_VorbelegSonst>(&M::GetZuschlagFixLaenge_Sonst, &M::SetZuschlagFixLaenge_Sonst, T_Velmar_VorbelegSonst::F_ZuschlagFixLaenge),
                            VF::GetPercent_DoubleValidator(0, 100000)),
        ALU_Bind::Check<M>(V::ID_KORR_EBENE, ALU_GetSet(&M::GetFlgEinstKorrEbene_Sonst, &M::SetFlgEinstKorrEbene_Sonst)),
        ALU_Bind::Check<M>(V::ID_KORR_BESCHLAG, ALU_GetSet(&M::GetFlgEinstKorrBeschlag_Sonst, &M::SetFlgEinstKorrBeschlag_Sonst)),
        ALU_Bind::Check<M>(V::ID_BESCHLAGFALZ, ALU_GetSet(&M::GetBeschlagFalzBerechnung, &M::SetBeschlagFalzBerechnung)),
        ALU_Bind::Check<M>(V::ID_PROFILSTAERKE, ALU_GetSet(&M::GetProfilstarkecheck, &M::SetProfilstarkecheck)),
    };
}
}  // namespace

T_Pac_View_ALU_VorbelegungSonst::T_Pac_View_ALU_VorbelegungSonst(T_Pac_Basis* pac, M* model, T_WidgetContainer* base)
    : T_ALU_VorbelegSeite(pac, model, base, L"ALU_VORBELEGUNGSONST_NEU", &M::LoadVorbelegungSonst, SonstFelder()) {}

bool T_Pac_View_ALU_VorbelegungSonst::Create() {
    if (!T_ALU_VorbelegSeite::Create()) return false;
    // The panel's widgets keep the ids of its layout: they count from 0.
    m_panelId = 0;
    m_bild = TGetTUIFactory().CreatePictureViewer(m_base, m_panelId + ID_BILD);
    if (m_bild) {
        m_bild->SetPictureKey(T_ResourceKey(L"TST_Klinkschnitt00"));
        if (T_GridLayout* grid = m_base->GetLayout()) grid->Add(m_bild, 7, 0, 10, 3);
        m_bild->SetVisible(false);
    }
    return true;
}

void T_Pac_View_ALU_VorbelegungSonst::RegisterEvents() {
    T_ALU_VorbelegSeite::RegisterEvents();
    for (int id : {ID_GRENZWINKEL, ID_KLINKSCHNITT, ID_MINRESTBREITE, ID_BESCHLAGFALZ, ID_PROFILSTAERKE, ID_ZUSCHLAG, ID_KORR_EBENE,
                   ID_KORR_BESCHLAG})
        Listen(id, EVT_FOCUS, EVC_FOCUS, [this, id](T_Event& e) {
            if (id == ID_MINRESTBREITE) OnEditGetFocus(e);
            else OnKeinEditfeld(e);
        });
}

void T_Pac_View_ALU_VorbelegungSonst::OnEditGetFocus(T_Event& e) {
    if (!m_bild) return;
    m_bild->SetVisible(false);
    const T_Widget* w = e.GetSource();
    if (w && w->GetId() - m_panelId == ID_MINRESTBREITE) m_bild->SetVisible(true);
}

void T_Pac_View_ALU_VorbelegungSonst::OnKeinEditfeld(T_Event&) {
    if (m_bild) m_bild->SetVisible(false);
}

void T_Pac_View_ALU_VorbelegungSonst::Update(T_Observable* source, IMvcMsg* msg) {
    T_ALU_VorbelegSeite::Update(source, msg);
    if (source == m_modell && msg && msg->Find(L"300") && m_base && m_base->IsShown()) SetFocusOnPacWidget();
}
