#include "module/connectors/EckVbTexte.h"
#include "module/choosers/Standardtexte.h"
#include "platform/core/UserManager.h"
#include "platform/kit/HilfsBilder.h"
#include "platform/kit/Kontextmenue.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"

namespace {
T_LStringW Text(const wchar_t* key) { return TGetResource().GetText(key); }
T_TSTUserSettings& US() { return T_TSTUserSettings::GetUserSettings(); }
int AccessState() { return TGetProfUserManager().IsExclusiveAccess() ? 0 : 1; }
bool EineZeile(const T_ListView* l) { return l && l->GetSelection().size() == 1; }

// A double click on a row of the list: the handler gets the row in the event.
bool DoppelklickAufZeile(const T_Event& e, const T_ListView* l) {
    return e.key == EVC_LIST_DBLCLICK && l && l->IsEnabled() && e.row >= 0 && e.row < l->GetRowCount();
}
void Spalten(T_ListView* l, bool mitEinstand) {
    std::vector<T_ListView::Column> cols{{Text(L"TST_Bezug"), 150}, {Text(L"TST_KBez"), 40}, {Text(L"TST_Bezeichnung"), 180}};
    if (mitEinstand) cols.push_back({Text(L"TST_ReGE"), 180});
    l->SetColumns(std::move(cols));
}
}  // namespace

// The standard-texts page makes its two corner-connection tabs through these.
namespace ALU_Standardtexte {
T_Pac_Basis* NeueEckVbHauptprofilSeite(T_PacRunMode* runMode, T_Pac_Basis* parent) {
    return new T_Pac_ALU_ListeEckVbHauptprofil(runMode, parent);
}
T_Pac_Basis* NeueEckVbGlasleistenDichtungenSeite(T_PacRunMode* runMode, T_Pac_Basis* parent) {
    return new T_Pac_ALU_ListeEckVbGlasleistenDichtungen(runMode, parent);
}
}  // namespace ALU_Standardtexte

// ======== main profiles: the list page

using HLView = T_Pac_View_ALU_ListeEckVbHauptprofil;
using HLCtrl = T_Pac_Ctrl_ALU_ListeEckVbHauptprofil;

HLView::T_Pac_View_ALU_ListeEckVbHauptprofil(T_Pac_Basis* pac, M* model, T_WidgetContainer* base)
    : T_ALU_ViewBasis(pac, model, base), m_modell(model) {
    m_modell->AddObserver(this);
}

HLView::~T_Pac_View_ALU_ListeEckVbHauptprofil() {
    m_modell->RemoveObserver(this);
    US().UnRegisterView(this);
}

bool HLView::Create() {
    if (!m_base || !LoadPanel(L"ALU_ECKVERBINDUNGENLISTE") || !T_ALU_ViewBasis::Create()) return false;
    EnableContentChangeReports(false);
    T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(ID_BEARBEITEN), CMD_BEARBEITEN, false);
    if (auto* t = Get<T_Label>(ID_TITEL)) t->SetText(Text(L"TST_Text_Eckverbindungen"));
    if (!GetListe()) return false;
    // A row shows the picture of its reduced glass inset (the index the model gives).
    ALU_ListenBilder(GetListe(), {L"TST_ReGE00.BMP", L"TST_ReGE01.BMP", L"TST_ReGE02.BMP", L"TST_ReGE03.BMP"});
    US().RegisterView(this);
    return true;
}

void HLView::CreateMenuAndToolBar() { ALU_Kontextmenue(GetListe(), {CMD_BEARBEITEN}); }

void HLView::InitEnumData() {
    if (auto* l = GetListe()) Spalten(l, true);
}

void HLView::RegisterEvents() {
    Listen(GetListe(), EVT_NOTIFY, EVC_LIST, [this](T_Event& e) {
        if (e.key != EVC_LIST_DBLCLICK) return;
        e.SetProcessed();
        if (DoppelklickAufZeile(e, GetListe())) static_cast<HLCtrl*>(m_ctrl)->EckverbindungenBearbeiten();
    });
    Listen(GetListe(), EVT_NOTIFY, EVC_CONTEXTMENU, [](T_Event& e) { e.SetProcessed(); });
}

void HLView::LoadUserData() {
    if (auto* l = GetListe()) LoadListLayout(L"Eckverbindungen", *l);
}

void HLView::SaveUserData() {
    if (auto* l = GetListe()) SaveListLayout(L"Eckverbindungen", *l);
}

void HLView::UpdateCommand(int id, bool& handled, bool& enabled) {
    if (id != CMD_BEARBEITEN) return;
    handled = true;
    enabled = EineZeile(GetListe());
}

void HLView::Update(T_Observable* source, IMvcMsg* msg) {
    if (!msg) {
        if (source == m_modell) T_View_Basis::Redraw(false);
        return;
    }
    if (source != m_modell) return;
    m_modell->SetProfilGrID(m_modell->GetAktiveProfilgruppe());
    ListeFuellen(true);
}

void HLView::ListeFuellen(bool select) {
    T_ListView* l = GetListe();
    if (!l) return;
    T_ListItemList rows;
    m_modell->GibListeEckverbindungen(rows);
    const bool any = !rows.empty();
    l->SetRows(std::move(rows));
    l->SetSelection(any && select ? std::vector<int>{0} : std::vector<int>{});
}

void HLView::ListeUpdaten(int) { ListeFuellen(false); }

int HLView::GibLfdNrFuerSelektItem() const {
    const T_ListView* l = GetListe();
    if (!EineZeile(l)) return 0;
    return static_cast<int>(l->GetRow(l->GetSelection().front()).data.value);
}

void HLCtrl::DispatchCommand(int id, bool& handled, bool) {
    if (id == HLView::CMD_BEARBEITEN) {
        handled = true;
        EckverbindungenBearbeiten();
        return;
    }
    handled = HandOnGeneric(id);
}

void HLCtrl::EckverbindungenBearbeiten() {
    if (IsInValid()) return;
    const int nummer = m_sicht->GibLfdNrFuerSelektItem();
    if (static_cast<unsigned>(nummer) > static_cast<unsigned>(ALU_EckVb::kGroessteNummer)) return;
    T_Pac_ALU_EckVbHauptprofil dialog(new T_PacRunAsDlg(L"TST_ECKVERBINDUNGEN_BEARBEITEN", L"TST_ECKVERBINDUNGEN_BEARBEITEN"), m_pac,
                                      m_modell->GetProfilGrID(), nummer);
    if (dialog.Start()) m_sicht->ListeUpdaten(nummer);
}

// ======== main profiles: the edit dialog

using HView = T_Pac_View_ALU_EckVbHauptprofil;
using HCtrl = T_Pac_Ctrl_ALU_EckVbHauptprofil;

T_Pac_ALU_EckVbHauptprofil::T_Pac_ALU_EckVbHauptprofil(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& gruppe, int lfdNr)
    : T_ALU_Agent(runMode, parent) {
    auto* uc = UseCase();
    if (!uc) return;
    m_eigenes = std::make_unique<T_Pac_Model_ALU_EckVbHauptprofil>(this, uc);
    m_eigenes->SetProfilGrID(gruppe);
    m_eigenes->SetLfdNr(lfdNr);
    m_eigenes->GetEckverbindungen();
    InstalliereAuf(uc, m_eigenes.get());
}

// View and controller go before the model they observe.
T_Pac_ALU_EckVbHauptprofil::~T_Pac_ALU_EckVbHauptprofil() { InstallViewAndCtrl(nullptr, nullptr); }

HView::T_Pac_View_ALU_EckVbHauptprofil(T_Pac_Basis* pac, M* model, T_WidgetContainer* base) : T_ALU_ViewBasis(pac, model, base), m_modell(model) {
    m_modell->AddObserver(this);
}

HView::~T_Pac_View_ALU_EckVbHauptprofil() { m_modell->RemoveObserver(this); }

bool HView::Create() {
    if (!m_base || !LoadPanel(L"ALU_ECKVERBINDUNGEN") || !T_ALU_ViewBasis::Create()) return false;
    SetPacWidgetAccessState(AccessState());
    return true;
}

void HView::SetPacWidgetAccessState(int state) {
    for (int id : {ID_BEZEICHNUNG, ID_REDGLASEINSTAND})
        if (auto* w = GetWidget(id)) w->SetReadOnly(state == 1);
    for (int id : {ID_BEZUGBEZEICHNUNG, ID_BEZUGKENNUNG})
        if (auto* w = GetWidget(id)) w->SetReadOnly(true);
}

void HView::InitEnumData() {
    auto* c = GetComboBox(ID_REDGLASEINSTAND);
    if (!c) return;
    c->Clear();
    T_ListItemList rows;
    m_modell->GetComboTexte(rows);
    for (const auto& r : rows) c->AddEntry(r.GetColumnText(0), r.GetIndex());
}

void HView::Refresh() {
    if (auto* e = GetEdit(ID_BEZUGBEZEICHNUNG)) e->SetText(m_modell->GetBezugBezeichnung());
    if (auto* e = GetEdit(ID_BEZUGKENNUNG)) e->SetText(m_modell->GetBezugkennung());
    if (auto* e = GetEdit(ID_BEZEICHNUNG)) e->SetText(m_modell->GetBezeichnung());
    if (auto* c = GetComboBox(ID_REDGLASEINSTAND)) c->SetCurrent(m_modell->GetRedGlasEinstand());
}

void HView::UpdateModelData() {
    T_Velmar_TexteEckVbHauptprofil rec;
    rec.SetBezeichnung(GetEdit(ID_BEZEICHNUNG) ? GetEdit(ID_BEZEICHNUNG)->GetText() : m_modell->GetBezeichnung());
    // Nothing chosen keeps the stored inset.
    auto* c = GetComboBox(ID_REDGLASEINSTAND);
    rec.SetRedGlasEinstand(c && c->GetCurrent() >= 0 ? c->GetCurrent() : m_modell->GetRedGlasEinstand());
    m_modell->UpdateModelEckverbindungen(rec);
}

void HView::SetFocusOnPacWidget() {
    if (auto* w = GetWidget(ID_BEZEICHNUNG)) w->SetFocus();
}

void HView::Update(T_Observable* source, IMvcMsg*) {
    if (source != m_modell) return;
    m_modell->GetEckverbindungen();
    Refresh();
}

bool HCtrl::SaveData() {
    if (IsInValid()) return false;
    T_Error err;
    if (m_modell->UpdateEckverbindungen(err)) return true;
    ShowErrors(err, L"TST_ECKVERBINDUNGEN_BEARBEITEN");
    return false;
}

// ======== glazing beads and seals: the list page

using GLView = T_Pac_View_ALU_ListeEckVbGlasleistenDichtungen;
using GLCtrl = T_Pac_Ctrl_ALU_ListeEckVbGlasleistenDichtungen;

GLView::T_Pac_View_ALU_ListeEckVbGlasleistenDichtungen(T_Pac_Basis* pac, M* model, T_WidgetContainer* base)
    : T_ALU_ViewBasis(pac, model, base), m_modell(model) {
    m_modell->AddObserver(this);
}

GLView::~T_Pac_View_ALU_ListeEckVbGlasleistenDichtungen() {
    m_modell->RemoveObserver(this);
    US().UnRegisterView(this);
}

bool GLView::Create() {
    if (!m_base || !LoadPanel(L"ALU_ECKVB_GLASLEISTEN_DICHTUNG") || !T_ALU_ViewBasis::Create()) return false;
    EnableContentChangeReports(false);
    T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(ID_BEARBEITEN_GL), CMD_GLASLEISTE, false);
    T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(ID_BEARBEITEN_DI), CMD_DICHTUNG, false);
    if (!GetGlasleisten() || !GetDichtungen()) return false;
    US().RegisterView(this);
    return true;
}

void GLView::CreateMenuAndToolBar() {
    // Each list's menu edits an entry of that list.
    ALU_Kontextmenue(GetGlasleisten(), {CMD_GLASLEISTE});
    ALU_Kontextmenue(GetDichtungen(), {CMD_DICHTUNG});
}

void GLView::InitEnumData() {
    if (!GetGlasleisten() || !GetDichtungen()) return;
    Spalten(GetGlasleisten(), false);
    Spalten(GetDichtungen(), false);
}

void GLView::RegisterEvents() {
    for (T_ListView* l : {GetGlasleisten(), GetDichtungen()}) {
        const bool glas = l == GetGlasleisten();
        Listen(l, EVT_NOTIFY, EVC_LIST, [this, l, glas](T_Event& e) {
            if (e.key != EVC_LIST_DBLCLICK) return;
            e.SetProcessed();
            if (!DoppelklickAufZeile(e, l)) return;
            auto* c = static_cast<GLCtrl*>(m_ctrl);
            glas ? c->EckverbindungenBearbeitenGlasleisten() : c->EckverbindungenBearbeitenDichtungen();
        });
        Listen(l, EVT_NOTIFY, EVC_CONTEXTMENU, [](T_Event& e) { e.SetProcessed(); });
    }
}

void GLView::UpdateCommand(int id, bool& handled, bool& enabled) {
    if (id == CMD_GLASLEISTE) {
        handled = true;
        enabled = EineZeile(GetGlasleisten());
    } else if (id == CMD_DICHTUNG) {
        handled = true;
        enabled = EineZeile(GetDichtungen());
    }
}

void GLView::Update(T_Observable* source, IMvcMsg* msg) {
    if (!msg) {
        if (source == m_modell) T_View_Basis::Redraw(false);
        return;
    }
    if (source == m_modell) ListeFuellen(true);
}

void GLView::ListeFuellen(bool select) {
    auto fuelle = [select](T_ListView* l, std::unique_ptr<T_ListItemList> rows) {
        // No list from the model leaves the list as it was.
        if (!l || !rows) return;
        const bool any = !rows->empty();
        l->SetRows(std::move(*rows));
        l->SetSelection(any && select ? std::vector<int>{0} : std::vector<int>{});
    };
    fuelle(GetGlasleisten(), m_modell->GibListeEckverbindungenGlasleisten());
    fuelle(GetDichtungen(), m_modell->GibListeEckverbindungenDichtungen());
}

int GLView::Selektiert(int liste) const {
    const auto* l = Get<T_ListView>(liste);
    if (!EineZeile(l)) return -1;
    const int64_t v = l->GetRow(l->GetSelection().front()).data.value;
    return v >= -1 && v <= 4 ? static_cast<int>(v) : -1;
}

void GLCtrl::DispatchCommand(int id, bool& handled, bool) {
    if (id == GLView::CMD_GLASLEISTE || id == GLView::CMD_DICHTUNG) {
        handled = true;
        id == GLView::CMD_GLASLEISTE ? EckverbindungenBearbeitenGlasleisten() : EckverbindungenBearbeitenDichtungen();
        return;
    }
    handled = HandOnGeneric(id);
}

void GLCtrl::EckverbindungenBearbeitenGlasleisten() {
    const int bezug = IsInValid() ? -1 : m_sicht->GibEnumFuerSelektGlasleiste();
    if (bezug == -1) return;
    T_Pac_ALU_EckVbGlasleistenDichtungen dialog(US().GetDlgRunMode(L"ALU_ECKVB_GLASLEISTEN_EDIT"), m_pac, m_modell->GetAktiveProfilgruppe(),
                                                AT_EckVbGDBezugGlasleisten(bezug));
    if (dialog.Start()) m_sicht->ListeUpdaten(AT_EckVbGDBezugGlasleisten(bezug));
}

void GLCtrl::EckverbindungenBearbeitenDichtungen() {
    const int bezug = IsInValid() ? -1 : m_sicht->GibEnumFuerSelektDichtung();
    if (bezug == -1) return;
    T_Pac_ALU_EckVbGlasleistenDichtungen dialog(US().GetDlgRunMode(L"ALU_ECKVB_DICHTUNGEN_EDIT"), m_pac, m_modell->GetAktiveProfilgruppe(),
                                                AT_EckVbGDBezugDichtungen(bezug));
    if (dialog.Start()) m_sicht->ListeUpdaten(AT_EckVbGDBezugDichtungen(bezug));
}

// ======== glazing beads and seals: the edit dialog

using GView = T_Pac_View_ALU_EckVbGlasleistenDichtungen;
using GCtrl = T_Pac_Ctrl_ALU_EckVbGlasleistenDichtungen;

T_Pac_ALU_EckVbGlasleistenDichtungen::T_Pac_ALU_EckVbGlasleistenDichtungen(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID&,
                                                                           AT_EckVbGDBezugGlasleisten bezug)
    : T_ALU_Agent(runMode, parent) {
    Baue(bezug, -1);
}

T_Pac_ALU_EckVbGlasleistenDichtungen::T_Pac_ALU_EckVbGlasleistenDichtungen(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID&,
                                                                           AT_EckVbGDBezugDichtungen bezug)
    : T_ALU_Agent(runMode, parent) {
    Baue(-1, bezug);
}

void T_Pac_ALU_EckVbGlasleistenDichtungen::Baue(int glasleiste, int dichtung) {
    auto* uc = UseCase();
    if (!uc) return;
    m_eigenes = std::make_unique<T_Pac_Model_ALU_EckVbGlasleistenDichtungen>(this, uc);
    InstalliereAuf(uc, m_eigenes.get(), m_eigenes->GetAktiveProfilgruppe(), glasleiste, dichtung);
}

T_Pac_ALU_EckVbGlasleistenDichtungen::~T_Pac_ALU_EckVbGlasleistenDichtungen() { InstallViewAndCtrl(nullptr, nullptr); }

GView::T_Pac_View_ALU_EckVbGlasleistenDichtungen(T_Pac_Basis* pac, M* model, T_WidgetContainer* base, const T_ID& gruppe, int glasleiste,
                                                 int dichtung)
    : T_ALU_ViewBasis(pac, model, base), m_modell(model), m_profilgruppe(gruppe), m_glasleiste(glasleiste), m_dichtung(dichtung) {
    m_modell->AddObserver(this);
}

GView::~T_Pac_View_ALU_EckVbGlasleistenDichtungen() { m_modell->RemoveObserver(this); }

bool GView::Create() {
    if (!m_base || !LoadPanel(L"ALU_ECKVB_GLASLEI_DICHT_EDIT") || !T_ALU_ViewBasis::Create()) return false;
    SetPacWidgetAccessState(AccessState());
    return true;
}

void GView::SetPacWidgetAccessState(int state) {
    for (int id : {ID_BEZUG, ID_KURZBEZ})
        if (auto* w = GetWidget(id)) w->SetReadOnly(true);
    if (auto* w = GetWidget(ID_BEZEICHNUNG)) w->SetReadOnly(state == 1);
}

void GView::Refresh() {
    if (m_glasleiste != -1) m_geladen = m_modell->LoadObject(AT_EckVbGDBezugGlasleisten(m_glasleiste));
    else if (m_dichtung != -1) m_geladen = m_modell->LoadObject(AT_EckVbGDBezugDichtungen(m_dichtung));
    else return;
    const T_Velmar_TextEckVbGlasleistenDichtungen* item = m_modell->GetLoadedItem();
    if (!m_geladen || !item) return;
    if (auto* e = GetEdit(ID_BEZUG)) e->SetText(item->GetBezugAsText());
    if (auto* e = GetEdit(ID_KURZBEZ)) e->SetText(item->GetKurzBez());
    if (auto* e = GetEdit(ID_BEZEICHNUNG)) e->SetText(item->GetBezeichnung());
}

void GView::UpdateModelData() {
    T_Velmar_TextEckVbGlasleistenDichtungen* item = m_modell->GetLoadedItem();
    if (item && GetEdit(ID_BEZEICHNUNG)) item->SetBezeichnung(GetEdit(ID_BEZEICHNUNG)->GetText());
}

void GView::SetFocusOnPacWidget() {
    if (auto* w = GetWidget(ID_BEZEICHNUNG)) w->SetFocus();
}

void GView::Update(T_Observable* source, IMvcMsg*) {
    if (source != m_modell) return;
    m_modell->RefreshData();
    Refresh();
}

// Without a loaded entry there is nothing to confirm.
bool GCtrl::ValidateData() { return !IsInValid() && m_modell->GetLoadedItem() != nullptr; }

bool GCtrl::SaveData() {
    if (IsInValid()) return false;
    T_Error err;
    if (m_modell->UpdateEckVbGlasleistenDichtungen(err)) return true;
    ShowErrors(err, L"TST_ECKVERBINDUNGEN_BEARBEITEN");
    return false;
}
