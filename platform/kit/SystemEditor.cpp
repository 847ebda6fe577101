#include <algorithm>
#include "platform/kit/HilfsBilder.h"
#include "platform/framework/CommandManager.h"
#include "platform/kit/Agent.h"
#include "platform/kit/LoeschFrage.h"
#include "platform/kit/SystemEditor.h"
#include "platform/business/shell/MainModel.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"

namespace {
// Set while a system is being opened (its codes are being sent).
bool g_oeffnet = false;

// The generic list command that the main window's new, delete or edit stands for; 0 for others.
int Generisch(int id) {
    switch (id) {
    case T_ALU_SystemExplorerView::CMD_NEU: return T_ALU_GenericIds::NEU;
    case T_ALU_SystemExplorerView::CMD_LOESCHEN: return T_ALU_GenericIds::LOESCHEN;
    case T_ALU_SystemExplorerView::CMD_BEARBEITEN: return T_ALU_GenericIds::BEARBEITEN;
    default: return 0;
    }
}

// Whether a view decides a command, and how.
bool Entscheidet(T_Pac_Basis& pac, int id, bool& enabled) {
    T_View_Basis* v = pac.GetViewBasis();
    bool handled = false, en = false;
    if (v) v->UpdateCommand(id, handled, en);
    enabled = handled && en;
    return handled;
}

// The rows' own commands the tabs give for the generic ones: new row 1206 and delete rows 1207,
// and the rebate code's inset corrections (new 1280, delete 1278, edit 1279).
std::vector<int> EigeneBefehle(int generisch) {
    switch (generisch) {
    case T_ALU_GenericIds::NEU: return {1206, 1280};
    case T_ALU_GenericIds::LOESCHEN: return {1207, 1278};
    case T_ALU_GenericIds::BEARBEITEN: return {1279};
    default: return {};
    }
}

// The component of the tab that editor (its agent pac) shows now; null for none.
T_Pac_Basis* AktiveSeite(const T_ALU_SystemEditorView& sicht, T_Pac_Basis* pac) {
    T_TabContainer* tabs = sicht.GetTabContainer();
    T_Widget* page = tabs && tabs->GetActiveTab() > 0 ? tabs->GetPage(tabs->GetActiveTab()) : nullptr;
    if (!page || !pac) return nullptr;
    for (const auto& sub : pac->GetSubPacs()) {
        T_View_Basis* v = sub ? sub->GetViewBasis() : nullptr;
        if (v && v->GetBaseWidget() == page) return sub.get();
    }
    return nullptr;
}

// The command of the tab shown that the main window's new, delete or edit (id) stands for, 0
// for none: the id where the tab decides it itself, else the first own one the tab decides;
// enabled as the tab decides it.
int SeitenBefehl(T_Pac_Basis* seite, int id, bool& enabled) {
    enabled = false;
    const int generisch = Generisch(id);
    if (!seite || !generisch) return 0;
    if (Entscheidet(*seite, id, enabled)) return id;
    for (int eigen : EigeneBefehle(generisch))
        if (Entscheidet(*seite, eigen, enabled)) return eigen;
    return 0;
}

// Whether a page shows a list of rows of its own.
bool HatListe(const T_Widget& w) {
    if (!w.IsShown()) return false;
    if (dynamic_cast<const T_ListView*>(&w) || dynamic_cast<const T_GridWidget*>(&w) || dynamic_cast<const T_TreeView*>(&w)) return true;
    for (const auto& c : w.GetChildren())
        if (c && HatListe(*c)) return true;
    return false;
}
}  // namespace

// ---- editor view

T_ALU_SystemEditorView::T_ALU_SystemEditorView(T_Pac_Basis* pac, T_Model_Basis* model, T_WidgetContainer* base,
                                               const T_ALU_SystemEditorArt& art)
    : T_ALU_ViewBasis(pac, model, base), m_modell(model), m_art(art) {
    if (m_modell) m_modell->AddObserver(this);
}

T_ALU_SystemEditorView::~T_ALU_SystemEditorView() {
    if (m_modell) m_modell->RemoveObserver(this);
}

bool T_ALU_SystemEditorView::Gezeigt(const T_ALU_SystemEditorArt::Tab& t) const {
    return !t.nurKonstruktion || T_TSTUserSettings::GetUserSettings().IsKonstruktionsicherheit();
}

bool T_ALU_SystemEditorView::Create() {
    if (!m_base || !LoadPanel(m_art.panel)) return false;
    if (!T_ALU_ViewBasis::Create()) return false;
    // The module's state as it is: handing a read-only default to the tabs on the first opening
    // would take the exclusive access away from every page.
    SetPacWidgetAccessState(T_TSTUserSettings::GetUserSettings().GetPacAccess());
    // The frame edits nothing itself: what the user types on a tab is that tab's change.
    EnableContentChangeReports(false);
    T_TabContainer* tabs = TGetTUIFactory().CreateTabContainer(m_base, m_art.container);
    for (const auto& t : m_art.tabs) {
        if (!Gezeigt(t)) continue;
        T_Panel* page = tabs->AddChild(std::make_unique<T_Panel>(tabs, t.seite));
        tabs->AddTab(page, TGetResource().GetText(t.titel));
    }
    // Below the header's row, over its whole width: as many columns as the header has, so no
    // part of it stands beside the tabs.
    if (T_GridLayout* grid = m_base->GetLayout()) {
        int cols = std::max(grid->GetCols(), 4);
        for (const auto& c : grid->GetCells()) cols = std::max(cols, c.col + c.colSpan);
        grid->Add(tabs, 1, 0, 1, cols);
    }
    if (tabs->GetTabCount() > 0) tabs->SetActiveTab(1);
    for (int p = 1; p <= tabs->GetTabCount(); ++p) tabs->GetPage(p)->SetVisible(p == tabs->GetActiveTab());
    return true;
}

void T_ALU_SystemEditorView::RegisterEvents() {
    T_TabContainer* tabs = GetTabContainer();
    if (!tabs) return;
    Listen(tabs, EVT_REQUEST, EV_TABCHANGE, [this](T_Event& e) { OnEventTabChangeRequest(e); });
    Listen(tabs, EVT_NOTIFY, EV_TABCHANGE, [this](T_Event& e) { OnEventTabChange(e); });
    Listen(tabs, EVT_NOTIFY, EVC_TABCHANGE, [this](T_Event& e) { OnNotifyTabChanged(e); });
    Listen(tabs, EVT_REQUEST, EVC_TABCHANGE, [](T_Event& e) { e.SetProcessed(); });
}

void T_ALU_SystemEditorView::UpdateCommand(int id, bool& handled, bool& enabled) {
    handled = false;
    enabled = false;
    // The main window's new, delete and edit act on the tab the user works in: its own
    // command, as its list's selection has it. A tab with a list and no such command refuses
    // it; the system list beside has it only from a page of the system's own fields.
    if (Generisch(id)) {
        if (T_Pac_Basis* seite = AktiveSeite(*this, m_pac)) {
            if (SeitenBefehl(seite, id, enabled)) {
                handled = true;
                return;
            }
            T_View_Basis* v = seite->GetViewBasis();
            if (v && v->GetBaseWidget() && HatListe(*v->GetBaseWidget())) {
                handled = true;
                return;
            }
        }
    }
    // New and save as belong to the explorer list beside the editor.
    if (id == 1200 || id == 1212) handled = true;
}

void T_ALU_SystemEditorView::Update(T_Observable*, IMvcMsg* msg) {
    if (!msg) return;
    if ((m_art.kopfCode && msg->Find(m_art.kopfCode)) || (m_art.kopfNeu && msg->Find(m_art.kopfNeu))) ZeigeKopf();
    if (m_art.ladeCode && msg->Find(m_art.ladeCode)) TabsLaden();
    if (!msg->Find(m_art.oeffnen)) return;
    if (auto* ctrl = dynamic_cast<T_ALU_SystemEditorCtrl*>(GetCtrl())) ctrl->InitSubPacsOnDemand(m_accessState);
    SchalteTabseiten();
    if (!m_art.kopfCode) ZeigeKopf();
    if (!m_art.ladeCode) TabsLaden();
}

void T_ALU_SystemEditorView::TabsLaden() {
    // The tabs draw the opened system (each reloads only while it is marked for it).
    for (const auto& sub : m_pac->GetSubPacs())
        if (T_View_Basis* v = sub->GetViewBasis()) v->Refresh();
}

void T_ALU_SystemEditorView::ZeigeKopf() {
    if (!m_art.kopf.empty()) {
        for (const auto& [id, text] : m_art.kopf)
            if (auto* l = Get<T_Label>(id)) l->SetText(L" " + (text ? text() : T_LStringW()));
        return;
    }
    if (auto* l = Get<T_Label>(ID_KURZBEZ)) l->SetText(L" " + (m_art.kurzbez ? m_art.kurzbez() : T_LStringW()));
    if (auto* l = Get<T_Label>(ID_BEZEICHNUNG)) l->SetText(L" " + (m_art.langbez ? m_art.langbez() : T_LStringW()));
}

int T_ALU_SystemEditorView::Position(int nummer) const {
    T_TabContainer* tabs = GetTabContainer();
    T_Widget* page = GetTabBaseWidget(nummer);
    return tabs && page ? tabs->TabOfPage(page) : 0;
}

int T_ALU_SystemEditorView::AktiverTab() const {
    T_TabContainer* tabs = GetTabContainer();
    for (const auto& t : m_art.tabs)
        if (tabs && Position(t.nummer) == tabs->GetActiveTab() && tabs->GetActiveTab() > 0) return t.nummer;
    return 0;
}

void T_ALU_SystemEditorView::SchalteTabseiten() {
    T_TabContainer* tabs = GetTabContainer();
    if (!tabs || !m_art.sorte || !m_art.sorteTab) return;
    const int sorte = m_art.sorte();
    // A second record of the same kind keeps the pages and the tab the user is on.
    if (sorte == m_sorte) return;
    const int ziel = m_art.sorteTab(sorte, AktiverTab());
    if (ziel == 0) return;
    m_sorte = sorte;
    // Only the record's own pages are shown: the other kinds' would be a row of dead tabs with
    // the same captions. Its own come first, so the tab to show is there and the one shown is
    // not hidden under the user.
    auto eigene = [&](const T_ALU_SystemEditorArt::Tab& t) { return std::find(t.sorten.begin(), t.sorten.end(), sorte) != t.sorten.end(); };
    for (bool zeigen : {true, false}) {
        for (const auto& t : m_art.tabs) {
            if (t.sorten.empty() || eigene(t) != zeigen) continue;
            T_WidgetContainer* page = GetTabBaseWidget(t.nummer);
            const int pos = Position(t.nummer);
            if (!page || !pos) continue;
            page->SetEnabled(zeigen);
            if (zeigen) tabs->ShowTab(pos);
            else tabs->HideTab(pos);
        }
        if (const int pos = Position(ziel); zeigen && pos) tabs->SetActiveTab(pos);
    }
}

T_TabContainer* T_ALU_SystemEditorView::GetTabContainer() const { return Get<T_TabContainer>(m_art.container); }

T_WidgetContainer* T_ALU_SystemEditorView::GetTabBaseWidget(int nummer) const {
    T_TabContainer* tabs = GetTabContainer();
    if (!tabs) return nullptr;
    for (const auto& t : m_art.tabs)
        if (t.nummer == nummer) return dynamic_cast<T_WidgetContainer*>(tabs->FindById(t.seite));
    return nullptr;
}

int T_ALU_SystemEditorView::TabNachKlasse(const T_LStringW& klasse) const {
    for (const auto& t : m_art.tabs)
        if (klasse == t.klasse) return t.nummer;
    return 0;
}

void T_ALU_SystemEditorView::OnEventTabChangeRequest(T_Event& e) {
    e.SetProcessed();
    T_TabContainer* tabs = GetTabContainer();
    if (!tabs) return;
    auto* request = dynamic_cast<T_RequestEvent*>(&e);
    // A page of another kind of record cannot be chosen.
    if (T_Widget* ziel = e.GetSource() == tabs ? tabs->GetPage(e.tab) : nullptr; ziel && !ziel->IsEnabled() && request) {
        request->BlockEvent();
        return;
    }
    T_Widget* page = tabs->GetPage(tabs->GetActiveTab());
    if (!page || e.GetSource() == page) return;
    if (!ALU_TabDarfGehen(*m_pac, *page) && request) request->BlockEvent();
}

bool ALU_TabDarfGehen(T_Pac_Basis& pac, T_Widget& page) {
    // What is still being typed on the tab counts as typed before it is left.
    if (!TGetCommandManager().TakeFocusedInput()) return false;
    T_RequestEvent ask(&page, EVC_TABCHANGE);
    page.HandleEvent(ask);
    if (ask.IsEventBlocked()) return false;
    // The tabs draw again from the shared model after every change: what the user typed on the
    // tab being left is saved or dropped first, as the user says, never dropped unasked.
    for (const auto& sub : pac.GetSubPacs()) {
        auto* v = dynamic_cast<T_ALU_ViewBasis*>(sub->GetViewBasis());
        if (v && v->GetBaseWidget() == &page && !v->AskUserForSaveChanges()) return false;
    }
    return true;
}

void T_ALU_SystemEditorView::OnEventTabChange(T_Event& e) {
    e.SetProcessed();
    T_TabContainer* tabs = GetTabContainer();
    if (!tabs) return;
    T_Widget* page = tabs->GetPage(tabs->GetActiveTab());
    if (!page || e.GetSource() == page) return;
    T_NotifyEvent tell(page, EVC_TABCHANGE);
    page->HandleEvent(tell);
    OnNotifyTabChanged(e);
}

void T_ALU_SystemEditorView::OnNotifyTabChanged(T_Event& e) {
    e.SetProcessed();
    if (m_modell) m_modell->SetChanged(new IMvcMsg(m_art.tabWechsel));
}

// ---- editor controller

T_ALU_SystemEditorCtrl::T_ALU_SystemEditorCtrl(T_Uc_Basis* uc, T_Model_Basis* model, T_ALU_SystemEditorView* view, T_Pac_Basis* pac)
    : T_Ctrl_Basis(uc, model, view, pac), m_modell(model), m_sicht(view) {
    if (m_modell) m_modell->AddObserver(this);
}

T_ALU_SystemEditorCtrl::~T_ALU_SystemEditorCtrl() {
    if (m_modell) m_modell->RemoveObserver(this);
}

void T_ALU_SystemEditorCtrl::Update(T_Observable*, IMvcMsg* msg) {
    if (msg && m_sicht && msg->Find(m_sicht->Art().speichernUnter)) SpeichernUnter();
}

void T_ALU_SystemEditorCtrl::DispatchCommand(int id, bool& handled, bool flag) {
    handled = false;
    if (IsInValid() || !Generisch(id)) return;
    T_Pac_Basis* seite = AktiveSeite(*m_sicht, m_pac);
    T_Ctrl_Basis* c = seite ? seite->GetCtrlBasis() : nullptr;
    bool enabled = false;
    const int eigen = SeitenBefehl(seite, id, enabled);
    if (!c || !eigen || !c->PreDispatchCommand(eigen)) return;
    c->DispatchCommand(eigen, handled, flag);
}

bool T_ALU_SystemEditorCtrl::RejectData() {
    if (IsInValid()) return false;
    if (m_modell) m_modell->RefreshData();
    return true;
}

bool T_ALU_SystemEditorCtrl::RefreshData() { return !IsInValid() && (!m_modell || m_modell->ReloadData()); }

void T_ALU_SystemEditorCtrl::InitSubPacsOnDemand(const int& accessState) {
    if (m_tabsErzeugt) return;
    auto* pac = dynamic_cast<T_ALU_SystemEditor*>(m_pac);
    if (!pac) return;
    m_tabsErzeugt = pac->InitSubPacsOnDemand();
    T_TSTUserSettings::GetUserSettings().SetPacAccess(accessState);
}

void T_ALU_SystemEditorCtrl::SpeichernUnter() {
    if (IsInValid() || !m_sicht->Art().speichernUnterDialog) return;
    const T_LStringW neu = m_sicht->Art().speichernUnterDialog(m_pac);
    if (neu.empty()) return;
    if (m_sicht->Art().setzeNeueKurzbez) m_sicht->Art().setzeNeueKurzbez(neu);
    if (m_modell) m_modell->SetChanged(new IMvcMsg(m_sicht->Art().neu));
}

// ---- editor agent

T_ALU_SystemEditor::T_ALU_SystemEditor(T_PacRunMode* runMode, T_Pac_Basis* parent) : T_ALU_SichtAgent(runMode, parent) {}

T_ALU_SystemEditor::~T_ALU_SystemEditor() {
    // The tabs go before the frame's widgets they live on.
    while (!m_subPacs.empty()) m_subPacs.pop_back();
}

T_WidgetContainer* T_ALU_SystemEditor::GetPacBaseWidget(const T_LStringW& klasse) {
    if (!m_sicht) return nullptr;
    const int tab = m_sicht->TabNachKlasse(klasse);
    return tab ? m_sicht->GetTabBaseWidget(tab) : nullptr;
}

bool T_ALU_SystemEditor::InitSubPacsOnDemand() {
    if (!m_art) return false;
    const bool sicherheit = T_TSTUserSettings::GetUserSettings().IsKonstruktionsicherheit();
    for (int nummer : m_art->erzeugung)
        for (const auto& t : m_art->tabs)
            if (t.nummer == nummer && t.erzeugen && (!t.nurKonstruktion || sicherheit))
                if (T_Pac_Basis* tab = t.erzeugen(new T_PacRunAsSubPac, this)) AddSubPac(tab);
    for (auto& c : m_subPacs) c->Start();
    return true;
}

// ---- explorer

T_ALU_SystemExplorerView::T_ALU_SystemExplorerView(T_Pac_Basis* pac, T_Model_Basis* model, T_WidgetContainer* base,
                                                   const T_ALU_SystemExplorerArt& art)
    : T_ALU_ViewBasis(pac, model, base), m_modell(model), m_art(art) {
    if (m_modell) m_modell->AddObserver(this);
}

T_ALU_SystemExplorerView::~T_ALU_SystemExplorerView() {
    if (m_modell) m_modell->RemoveObserver(this);
}

bool T_ALU_SystemExplorerView::Create() {
    if (!m_base || !LoadPanel(L"ALU_EXPLORER_LIST")) return false;
    if (!T_ALU_ViewBasis::Create()) return false;
    m_liste = Get<T_ListView>(ID_LISTE);
    if (!m_liste) return false;
    m_liste->SetMultiSelect(true);
    // A picture list that cannot be made leaves the rows without pictures.
    if (!m_art.bilder.empty()) ALU_ListenBilder(m_liste, m_art.bilder);
    if (m_art.spalten.empty()) {
        m_liste->SetColumns({{TGetResource().GetText(L"TST_Kurzbezeichnung"), 150}});
    } else {
        std::vector<T_ListView::Column> cols;
        for (const auto& [key, breite] : m_art.spalten) cols.push_back({TGetResource().GetText(key), breite});
        m_liste->SetColumns(std::move(cols));
    }
    if (m_art.titel)
        if (auto* l = Get<T_Label>(1)) l->SetText(TGetResource().GetText(m_art.titel));
    return true;
}

void T_ALU_SystemExplorerView::CreateMenuAndToolBar() {
    if (!m_liste) return;
    auto menu = std::make_unique<T_PopupMenu>();
    for (int id : {CMD_NEU, CMD_LOESCHEN, CMD_SPEICHERN_UNTER}) T_TSTCommandFactory::AddCommandToPopupmenu(*menu, id);
    m_liste->SetContextMenu(std::move(menu));
}

void T_ALU_SystemExplorerView::RegisterEvents() {
    if (!m_liste) return;
    Listen(m_liste, EVT_NOTIFY, EVC_LIST, [this](T_Event& e) {
        if (e.key != EVC_LIST_DBLCLICK) return;
        e.SetProcessed();
        if (auto* c = dynamic_cast<T_ALU_SystemExplorerCtrl*>(GetCtrl())) c->Bearbeiten();
        m_liste->SetFocus();
    });
}

void T_ALU_SystemExplorerView::SetFocusOnPacWidget() {
    if (m_liste) m_liste->SetFocus();
}

void T_ALU_SystemExplorerView::UpdateCommand(int id, bool& handled, bool& enabled) {
    handled = false;
    enabled = false;
    const int n = m_liste ? static_cast<int>(m_liste->GetSelection().size()) : 0;
    if (id == CMD_NEU) {
        // Disabled without a create dialog; a new system is written, so it needs the access.
        handled = true;
        enabled = m_art.anlegen && (!m_art.anlegenGebaut || m_art.anlegenGebaut()) && T_TSTUserSettings::GetUserSettings().IsUserExclusiv();
    } else if (id == CMD_LOESCHEN && T_TSTUserSettings::GetUserSettings().IsUserExclusiv()) {
        handled = true;
        enabled = n >= 1;
    } else if (id == CMD_SPEICHERN_UNTER && T_TSTUserSettings::GetUserSettings().IsUserExclusiv()) {
        handled = true;
        enabled = n == 1;
    }
}

void T_ALU_SystemExplorerView::Update(T_Observable*, IMvcMsg* msg) {
    if (!msg) return;
    if (msg->Find(m_art.fuellen)) {
        ListeFuellen();
        SelektiereEintrag(m_art.aktuelleKurzbez ? m_art.aktuelleKurzbez() : T_LStringW());
        // A list elsewhere named the system to edit: it opens at once, as the explorer's own
        // edit opens it, so the editor beside never stands empty with a row chosen.
        if (!g_oeffnet && m_liste && m_liste->GetSelection().size() == 1)
            if (auto* c = dynamic_cast<T_ALU_SystemExplorerCtrl*>(GetCtrl())) c->Bearbeiten();
    } else if (msg->Find(m_art.anhaengen)) {
        AnListeAnhaengen();
    } else if (m_art.bezeichnungCode && msg->Find(m_art.bezeichnungCode)) {
        Bezeichnung_Updaten();
    }
}

void T_ALU_SystemExplorerView::Bezeichnung_Updaten() {
    if (!m_liste || !m_art.bezeichnung || !m_art.aktuelleKurzbez) return;
    const T_LStringW kurz = m_art.aktuelleKurzbez();
    for (int r = 0; r < m_liste->GetRowCount(); ++r) {
        const T_ListItem& row = m_liste->GetRow(r);
        if ((m_art.kurzbezVon ? m_art.kurzbezVon(row) : row.GetColumnText(0)) != kurz || row.texts.size() < 2) continue;
        m_liste->SetCellText(r, 1, m_art.bezeichnung());
        return;
    }
}

void T_ALU_SystemExplorerView::ListeFuellen() {
    if (!m_liste || (!m_art.zeilen && !m_art.volleZeilen)) return;
    T_ListItemList rows;
    int i = 0;
    if (m_art.volleZeilen) rows = m_art.volleZeilen();
    else
        for (const auto& [id, name] : m_art.zeilen()) rows.push_back(SetzeInhalt(id, name, i++));
    m_liste->SetRows(std::move(rows));
    m_liste->SetSelection({});
    if (m_liste->GetRowCount() > 0) m_liste->SortByColumn(0, true);
}

void T_ALU_SystemExplorerView::AnListeAnhaengen() {
    if (!m_liste || !m_art.neueKurzbez) return;
    const T_LStringW name = m_art.neueKurzbez();
    if (name.empty()) return;
    if (m_art.zeileVon) {
        std::optional<T_ListItem> row = m_art.zeileVon(name);
        if (!row) return;
        row->SetIndex(m_liste->GetRowCount());
        m_liste->AddRow(std::move(*row));
    } else {
        m_liste->AddRow(SetzeInhalt(m_art.idVon ? m_art.idVon(name) : T_ID(), name, m_liste->GetRowCount()));
    }
    if (m_liste->GetSortColumn() >= 0) m_liste->SortByColumn(m_liste->GetSortColumn(), m_liste->IsSortAscending());
    else m_liste->SortByColumn(0, true);
    SelektiereEintrag(name);
}

T_ListItem T_ALU_SystemExplorerView::SetzeInhalt(const T_ID& id, const T_LStringW& kurzbez, int index) {
    T_ListItem row({kurzbez});
    row.data.id = id;
    row.data.value = index;
    return row;
}

void T_ALU_SystemExplorerView::SelektiereEintrag(const T_LStringW& kurzbez) {
    if (!m_liste) return;
    if (kurzbez.empty()) {
        m_liste->SetSelection({});
        return;
    }
    if (m_art.kurzbezVon) {
        for (int r = 0; r < m_liste->GetRowCount(); ++r)
            if (m_art.kurzbezVon(m_liste->GetRow(r)) == kurzbez) {
                m_liste->SetSelection({r});
                return;
            }
        m_liste->SetSelection({});
        return;
    }
    if (!SelektiereItemByStringColumn(kurzbez, *m_liste)) m_liste->SetSelection({});
}

void T_ALU_SystemExplorerView::SelektItembyIndex(int index) {
    if (m_liste && index >= 0 && index < m_liste->GetRowCount()) m_liste->SetSelection({index});
}

void T_ALU_SystemExplorerView::EntferneItem(const T_ID& id) {
    if (m_liste) EntferneItemAusListe(id, *m_liste);
}

bool T_ALU_SystemExplorerView::GibIDFuerSelektItems(T_SList<T_ID>& ids) const { return m_liste && GetIDForSelektItems(ids, *m_liste); }

int T_ALU_SystemExplorerView::GibIndexFuerSelektItem() const { return m_liste ? m_liste->GetFirstSelected() : -1; }

bool T_ALU_SystemExplorerView::GibKurzbezeichnungFuerSelektItem(T_LStringW& kurzbez) const {
    if (!m_liste || m_liste->GetSelection().size() != 1) return false;
    const T_ListItem& row = m_liste->GetRow(m_liste->GetFirstSelected());
    kurzbez = m_art.kurzbezVon ? m_art.kurzbezVon(row) : row.texts.at(0);
    return true;
}

int T_ALU_SystemExplorerView::GibListviewCount() const { return m_liste ? m_liste->GetRowCount() : 0; }

namespace {
// The short names of the selected rows of an explorer's list, as a delete's question names them
// (the open system's told as such).
T_LStringW NamenDerAuswahl(const T_ALU_SystemExplorerView& sicht) {
    const T_ListView* liste = sicht.GetListe();
    const T_ALU_SystemExplorerArt& art = sicht.Art();
    if (!liste) return {};
    const T_LStringW offen = art.aktuelleKurzbez ? art.aktuelleKurzbez() : T_LStringW();
    // Named as the list shows them.
    T_LStringW namen, offenGezeigt;
    for (int r : liste->GetSelection()) {
        const T_ListItem& row = liste->GetRow(r);
        const T_LStringW kurz = art.kurzbezVon ? art.kurzbezVon(row) : row.GetColumnText(0);
        if (!namen.empty()) namen += L", ";
        namen += row.GetColumnText(0);
        if (!offen.empty() && kurz == offen) offenGezeigt = row.GetColumnText(0);
    }
    if (!offenGezeigt.empty()) namen += L"\n" + TGetResource().GetText(L"ALU_LOESCHEN_GEOEFFNET").Replaced(L"@(1)", offenGezeigt);
    return namen;
}

}  // namespace

T_ALU_SystemExplorerCtrl::T_ALU_SystemExplorerCtrl(T_Uc_Basis* uc, T_Model_Basis* model, T_ALU_SystemExplorerView* view, T_Pac_Basis* pac)
    : T_Ctrl_Basis(uc, model, view, pac), m_modell(model), m_sicht(view) {}

void T_ALU_SystemExplorerCtrl::DispatchCommand(int id, bool& handled, bool) {
    handled = true;
    switch (id) {
    case T_ALU_SystemExplorerView::CMD_NEU:
    case 50041: Neu(); break;
    case T_ALU_SystemExplorerView::CMD_LOESCHEN:
    case 50040: Loeschen(); break;
    case T_ALU_SystemExplorerView::CMD_BEARBEITEN:
    case 50042: Bearbeiten(); break;
    case T_ALU_SystemExplorerView::CMD_SPEICHERN_UNTER:
    case 50043: {
        // The copy is of the row chosen: another than the open system is opened first, so that
        // the editor's save-as copies what the row names.
        T_LStringW kurzbez;
        if (!m_modell || !m_sicht->GibKurzbezeichnungFuerSelektItem(kurzbez)) break;
        const auto& offen = m_sicht->Art().aktuelleKurzbez;
        if (!offen || offen() != kurzbez) Bearbeiten();
        if (offen && offen() == kurzbez) m_modell->SetChanged(new IMvcMsg(m_sicht->Art().speichernUnter));
        break;
    }
    default: handled = false;
    }
}

bool T_ALU_SystemExplorerCtrl::RejectData() {
    if (IsInValid()) return false;
    if (m_modell) m_modell->RefreshData();
    return true;
}

bool T_ALU_SystemExplorerCtrl::RefreshData() { return !IsInValid() && (!m_modell || m_modell->ReloadData()); }

void T_ALU_SystemExplorerCtrl::Neu() {
    const auto& art = m_sicht ? m_sicht->Art() : T_ALU_SystemExplorerArt{};
    if (IsInValid() || !art.anlegen || (art.anlegenGebaut && !art.anlegenGebaut())) return;
    const T_LStringW neu =
        m_sicht->Art().anlegen(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(m_sicht->Art().anlegenKey), m_pac);
    if (neu.empty()) return;
    if (m_sicht->Art().setzeNeueKurzbez) m_sicht->Art().setzeNeueKurzbez(neu);
    if (m_modell) m_modell->SetChanged(new IMvcMsg(m_sicht->Art().anhaengen));
}

void T_ALU_SystemExplorerCtrl::Bearbeiten() {
    if (IsInValid()) return;
    T_LStringW kurzbez;
    if (!m_sicht->GibKurzbezeichnungFuerSelektItem(kurzbez)) return;
    ALU_SystemExplorerOeffnen(m_sicht->Art(), m_modell, kurzbez, false);
}

void ALU_SystemExplorerOeffnen(const T_ALU_SystemExplorerArt& art, T_Model_Basis* model, const T_LStringW& kurzbez, bool fuellen) {
    // The refill this sends must not open the system a second time.
    const bool vorher = g_oeffnet;
    g_oeffnet = true;
    struct Zurueck {
        bool v;
        ~Zurueck() { g_oeffnet = v; }
    } zurueck{vorher};
    T_TSTUserSettings::GetUserSettings().SetzeAktuelleKurzbezeichnung(kurzbez);
    if (art.laden) art.laden(kurzbez);
    if (!model) return;
    if (fuellen && art.fuellen) model->SetChanged(new IMvcMsg(art.fuellen));
    for (const wchar_t* code : art.geoeffnet) model->SetChanged(new IMvcMsg(code));
}

void T_ALU_SystemExplorerCtrl::Loeschen() {
    if (IsInValid() || !m_sicht->Art().loeschen) return;
    T_SList<T_ID> ids;
    if (!m_sicht->GibIDFuerSelektItems(ids) || ids.empty()) return;
    const int index = m_sicht->GibIndexFuerSelektItem();
    if (!ALU_FrageLoeschen(ids, L"TST_selektierte_Zeilenloeschen", L"TST_System", NamenDerAuswahl(*m_sicht))) return;
    bool geloescht = false;
    T_Error verweigert;
    for (const T_ID& id : ids) {
        if (m_sicht->Art().loeschen(id)) {
            m_sicht->EntferneItem(id);
            geloescht = true;
        } else if (m_sicht->Art().loeschFehler) {
            verweigert.Append(m_sicht->Art().loeschFehler());
        }
    }
    // A refused row stays, and the user learns why.
    if (verweigert.HasErrors()) ShowErrors(verweigert, L"TST_System");
    if (!geloescht) return;
    const int rest = m_sicht->GibListviewCount();
    if (rest == 0) {
        if (auto* main = TGetUcServer().Get<T_Uc_ALU_Pexum>(L"T_Uc_ALU_Pexum")) main->GetModel()->SetChanged(new IMvcMsg(L"520"));
    } else {
        m_sicht->SelektItembyIndex(index >= rest ? rest - 1 : index);
    }
}
