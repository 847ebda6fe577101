#include "module/formulas/FormelTab.h"
#include "platform/kit/TabSeite.h"
#include "module/formulas/FormelnHpBearb.h"
#include "module/formulas/FormelnEckeBearb.h"
#include "platform/kit/ProfilDialoge.h"
#include "platform/framework/CommandManager.h"
#include "platform/settings/Formats.h"
#include "platform/widgets/Resource.h"
#include <algorithm>
#include <limits>

namespace {

T_LStringW Text(const wchar_t* key) { return TGetResource().GetText(key); }

const T_ALU_FormelTabArt kHauptprofil = {
    L"ALU_PROFILE_FORMELNHP",
    L"PROFILEBEARBEITEN_FORMELNHP",
    {1, 4},
    [](T_Pac_Model_ALU_ProfAllg&) {
        std::vector<T_ListView::Column> c = {{Text(L"TST_VERBINDUNG"), 150}, {Text(L"ALU_VERBINDUNGSKENNUNG"), 60},
                                             {Text(L"TST_FORMEL"), 150}, {Text(L"TST_KORREKTURMASS"), 60, true},
                                             {Text(L"TST_ANSCHNITT"), 60}, {Text(L"TST_ABSCHNITT"), 60}};
        // The thickness check belongs to construction safety.
        if (T_TSTUserSettings::GetUserSettings().IsKonstruktionsicherheit()) {
            c.push_back({Text(L"TST_PROFILSTAERKEN_KONTROLLE"), 60});
            c.push_back({Text(L"TST_MAX_DIFFERENZMASS"), 60, true});
            c.push_back({Text(L"TST_GLEICHE_ANSCHLUESSE"), 60});
        }
        return c;
    },
    [](T_Pac_Model_ALU_ProfAllg& m, int) {
        T_ListItemList model;
        m.GibListeEckverbindungenFuerHp(&model);
        bool sicherheit = T_TSTUserSettings::GetUserSettings().IsKonstruktionsicherheit();
        T_ListItemList rows;
        for (size_t i = 0; i < model.size(); ++i) {
            const T_ListItem& r = model[i];
            std::vector<T_LStringW> t = {r.Text(2).empty() ? r.Text(0) : r.Text(2), r.Text(1), r.Text(3), r.Text(4), r.Text(5), r.Text(6)};
            if (sicherheit) t.insert(t.end(), {r.Text(7), r.Text(8), r.Text(9)});
            T_ListItem row(std::move(t));
            row.data.value = static_cast<int64_t>(i);
            rows.push_back(std::move(row));
        }
        return rows;
    },
    [](T_Pac_Basis* tab, const T_ListItem& row, int index) {
        T_Pac_ALU_DialogFromelnHpBearb dialog(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_FormelHp_Bearbeiten"), tab,
                                              row.Text(0), row.Text(1), static_cast<int>(row.data.value));
        (void)index;
        return dialog.Start();
    },
};

// The rows of glazing beads and seals come finished from the model, the row's key as data.
template <class Dialog>
bool EckeBearbeiten(const wchar_t* runMode, T_Pac_Basis* tab, const T_ListItem& row, int index) {
    Dialog dialog(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(runMode), tab, row.Text(0), row.Text(1), row.data.id, index);
    return dialog.Start();
}

const T_ALU_FormelTabArt kGlasleiste = {
    L"ALU_PROFILE_FORMELNHP",
    L"PROFILEBEARBEITEN_FORMELNGLAS",
    {2},
    [](T_Pac_Model_ALU_ProfAllg&) {
        return std::vector<T_ListView::Column>{{Text(L"TST_VERBINDUNG"), 150},    {Text(L"ALU_VERBINDUNGSKENNUNG"), 60},
                                               {Text(L"TST_FORMEL"), 150},        {Text(L"ALU_GUSSECKE"), 60},
                                               {Text(L"ALU_KORREKTURMASS"), 60, true}, {Text(L"ALU_ANSCHLUSS_WAAG"), 60},
                                               {Text(L"GRD_ONLINE"), 60},         {Text(L"ALU_KORREKTURMASS"), 60, true},
                                               {Text(L"ALU_ANSCHLUSS_SENK"), 60}, {Text(L"GRD_ONLINE"), 60}};
    },
    [](T_Pac_Model_ALU_ProfAllg& m, int) {
        T_ListItemList rows;
        m.GibListeProfilFormelGlasleiste(rows);
        return rows;
    },
    [](T_Pac_Basis* tab, const T_ListItem& row, int index) {
        return EckeBearbeiten<T_Pac_ALU_DialogFormelnGlasBearbeiten>(L"TST_FORMEL_GLASLEISTE", tab, row, index);
    },
};

const T_ALU_FormelTabArt kDichtung = {
    L"ALU_PROFILE_FORMELNDICHT",
    L"PROFILEBEARBEITEN_FORMELNDICHT",
    {3},
    [](T_Pac_Model_ALU_ProfAllg&) {
        return std::vector<T_ListView::Column>{{Text(L"TST_VERBINDUNG"), 150},    {Text(L"ALU_VERBINDUNGSKENNUNG"), 40},
                                               {Text(L"TST_FORMEL"), 120},        {Text(L"TST_DICHTUNGSECKE"), 120},
                                               {Text(L"ALU_KORREKTURMASS"), 40, true}, {Text(L"ALU_ANSCHLUSS_WAAG"), 40},
                                               {Text(L"ALU_AKTIV_WAAG"), 40},     {Text(L"ALU_KORREKTURMASS"), 40, true},
                                               {Text(L"ALU_ANSCHLUSS_SENK"), 40}, {Text(L"ALU_AKTIV_SENK"), 40}};
    },
    [](T_Pac_Model_ALU_ProfAllg& m, int) {
        T_ListItemList rows;
        m.GibListeProfilFormelDichtung(rows);
        return rows;
    },
    [](T_Pac_Basis* tab, const T_ListItem& row, int index) {
        return EckeBearbeiten<T_Pac_ALU_DialogFromelnDichtBearb>(L"TST_FormelDichtung", tab, row, index);
    },
};

}  // namespace

T_Pac_ALU_ProfileBearbeitenFormelnGlas::T_Pac_ALU_ProfileBearbeitenFormelnGlas(T_PacRunMode* runMode, T_Pac_Basis* parent)
    : T_ALU_Agent(runMode, parent) {
    Installiere(kGlasleiste);
}

T_Pac_ALU_ProfileBearbeitenFormelnDicht::T_Pac_ALU_ProfileBearbeitenFormelnDicht(T_PacRunMode* runMode, T_Pac_Basis* parent)
    : T_ALU_Agent(runMode, parent) {
    Installiere(kDichtung);
}

// ---- agents

T_Pac_ALU_ProfileBearbeitenFormelnHp::T_Pac_ALU_ProfileBearbeitenFormelnHp(T_PacRunMode* runMode, T_Pac_Basis* parent)
    : T_ALU_Agent(runMode, parent) {
    Installiere(kHauptprofil);
}

// ---- view

T_ALU_FormelTabView::T_ALU_FormelTabView(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model, T_WidgetContainer* base,
                                         const T_ALU_FormelTabArt& art)
    : T_ALU_ViewBasis(pac, model, base), m_profil(model), m_art(art) {
    if (m_profil) m_profil->AddObserver(this);
    if (!m_art.sortierung.empty())
        m_sortierung = std::make_unique<T_ALU_SortierteListe>(
            m_art.sortierung, [this](T_ListItemList& rows, int code) { rows = m_art.zeilen(*m_profil, code); });
}

T_ALU_FormelTabView::~T_ALU_FormelTabView() {
    if (m_profil) m_profil->RemoveObserver(this);
}

bool T_ALU_FormelTabView::Create() {
    if (!m_base || !LoadPanel(m_art.panel)) return false;
    m_liste = Get<T_ListView>(ID_LISTE);
    if (!m_liste || !T_ALU_ViewBasis::Create()) return false;
    m_liste->SetMultiSelect(m_art.mehrfach);
    // The tab edits nothing itself: each row is saved by its dialog.
    EnableContentChangeReports(false);
    return true;
}

void T_ALU_FormelTabView::CreatePacCommands() {
    for (auto [knopf, befehl] : m_art.knoepfe) T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(knopf), befehl, false);
}

void T_ALU_FormelTabView::CreateMenuAndToolBar() {
    if (!m_liste) return;
    auto menu = std::make_unique<T_PopupMenu>();
    for (int befehl : m_art.menue) {
        if (befehl == 0) menu->AppendSeparator();
        else T_TSTCommandFactory::AddCommandToPopupmenu(*menu, befehl);
    }
    m_liste->SetContextMenu(std::move(menu));
}

void T_ALU_FormelTabView::InitEnumData() {
    if (m_liste) m_liste->SetColumns(m_art.spalten(*m_profil));
}

void T_ALU_FormelTabView::RegisterEvents() {
    auto kontextmenue = m_art.kontextmenue ? m_art.kontextmenue : &T_ALU_FormelTabView::OnEventFormelnContextMenu;
    Listen(m_liste, EVT_NOTIFY, EVC_CONTEXTMENU, [this, kontextmenue](T_Event& e) { (this->*kontextmenue)(e); });
    Listen(m_liste, EVT_NOTIFY, EVC_LIST, [this](T_Event& e) {
        if (e.key == EVC_LIST_DBLCLICK && m_liste->IsEnabled()) T_TSTCommandFactory::SendCommand(1202);
        e.SetProcessed();
    });
    if (m_sortierung) m_sortierung->RegisterEvents(*this, m_liste);
}

bool T_ALU_FormelTabView::IstFuerProfil() const {
    return m_profil && (m_art.profilArten.empty() ||
                        std::find(m_art.profilArten.begin(), m_art.profilArten.end(), m_profil->GetProfilArt()) != m_art.profilArten.end());
}

void T_ALU_FormelTabView::Update(T_Observable* source, IMvcMsg* msg) {
    if (source != m_profil || !msg) return;
    if (!(msg->Find(L"180") || msg->Find(L"183")) || !IstFuerProfil()) return;
    m_fuellen = true;
    Refresh();
}

void T_ALU_FormelTabView::Refresh() {
    if (!m_liste || !GetCtrl() || !m_fuellen || ALU_TabVerdeckt(*this)) return;
    m_fuellen = false;
    ListeFuellen();
}

void T_ALU_FormelTabView::ListeFuellen() {
    // Another kind keeps what the list shows.
    if (!m_liste || !IstFuerProfil()) return;
    // The columns follow the open profile and construction safety as they are now; the widths
    // the user gave stay.
    std::vector<T_ListView::Column> spalten = m_art.spalten(*m_profil), jetzt = m_liste->GetColumns();
    if (jetzt.size() != spalten.size()) {
        m_liste->SetColumns(std::move(spalten));
    } else {
        bool anders = false;
        for (size_t i = 0; i < jetzt.size(); ++i) {
            anders = anders || jetzt[i].hidden != spalten[i].hidden;
            jetzt[i].hidden = spalten[i].hidden;
        }
        if (anders) m_liste->SetColumns(std::move(jetzt));
    }
    // A sorted list asks with its sort code and marks its column itself.
    if (m_sortierung) {
        m_sortierung->Fuellen();
        return;
    }
    T_ListItemList rows = m_art.zeilen(*m_profil, 0);
    bool leer = rows.empty();
    m_liste->SetRows(std::move(rows));
    m_liste->SetSelection(leer ? std::vector<int>{} : std::vector<int>{0});
}

void T_ALU_FormelTabView::ListeUpdaten(int row) {
    ListeFuellen();
    if (m_liste && m_liste->GetRowCount() > 0) m_liste->SetSelection({std::clamp(row, 0, m_liste->GetRowCount() - 1)});
}

bool T_ALU_FormelTabView::GibDatenFuerSelektItem(T_ListItem& row, int& index) const {
    if (!m_liste || m_liste->GetSelection().size() != 1) return false;
    index = m_liste->GetFirstSelected();
    row = m_liste->GetRow(index);
    return true;
}

void T_ALU_FormelTabView::NeuenEintragSelektieren() { ListeUpdaten(std::numeric_limits<int>::max()); }

bool T_ALU_FormelTabView::GibListeSelektierterProfile(T_ListItemList& rows) const {
    rows.clear();
    if (m_liste)
        for (int r : m_liste->GetSelection()) rows.push_back(m_liste->GetRow(r));
    return !rows.empty();
}

void T_ALU_FormelTabView::OnEventFormelnContextMenu(T_Event& e) { e.SetProcessed(); }

void T_ALU_FormelTabView::UpdateCommand(int id, bool& handled, bool& enabled) {
    handled = false;
    enabled = false;
    const size_t n = m_liste ? m_liste->GetSelection().size() : 0;
    const bool exklusiv = T_TSTUserSettings::GetUserSettings().IsUserExclusiv();
    switch (id) {
    case 1200: handled = true; break;
    case 1202: handled = true; enabled = n == 1; break;
    case 1206: handled = enabled = m_art.neu && exklusiv; break;
    case 1207: handled = m_art.loeschen && exklusiv; enabled = handled && n >= 1; break;
    case 4712:
    case 4713: handled = m_art.aktivieren && exklusiv; enabled = handled && n >= 1; break;
    default: break;
    }
}

void T_ALU_FormelTabView::LoadUserData() {
    // A stored layout of a sorted list starts at the model's first order.
    if (m_liste && LoadListLayout(m_art.layout, *m_liste) && m_sortierung) m_liste->SetSortMark(0, true);
}

void T_ALU_FormelTabView::SaveUserData() {
    if (m_liste) SaveListLayout(m_art.layout, *m_liste);
}

// ---- controller

void T_ALU_FormelTabCtrl::DispatchCommand(int id, bool& handled, bool) {
    handled = false;
    if (IsInValid()) return;
    const T_ALU_FormelTabArt& art = m_tab->GetArt();
    switch (id) {
    case 50041:
    case 1206:
        if (!art.neu) return;
        ZeileNeu();
        handled = true;
        break;
    case 50042:
    case 1202:
        FormelBearbeiten();
        handled = true;
        break;
    case 50040:
    case 1207:
        if (!art.loeschen) return;
        ZeilenLoeschen();
        handled = true;
        break;
    case 50043:
    case 1212:
        ProfilSpeichernUnter();
        // Left to the other receivers of the command as well.
        handled = id == 50043;
        break;
    case 4712:
    case 4713:
        // Left to the other receivers as well.
        if (art.aktivieren) ZeilenAktivieren(id == 4712 ? 1 : 0);
        break;
    default: break;
    }
}

bool T_ALU_FormelTabCtrl::RejectData() {
    if (IsInValid()) return false;
    m_profil->RefreshData();
    return true;
}

void T_ALU_FormelTabCtrl::FormelBearbeiten() {
    T_ListItem row;
    int index = 0;
    // Without exactly one selected row there is nothing to edit.
    if (!m_tab->GibDatenFuerSelektItem(row, index)) return;
    if (m_tab->GetArt().bearbeiten(m_pac, row, index)) m_tab->ListeUpdaten(index);
}

void T_ALU_FormelTabCtrl::ZeileNeu() {
    // The new row is the last one.
    if (m_tab->GetArt().neu(m_pac)) m_tab->NeuenEintragSelektieren();
}

void T_ALU_FormelTabCtrl::ZeilenLoeschen() {
    T_ListItemList rows;
    if (!m_tab->GibListeSelektierterProfile(rows)) return;
    if (T_MessageBox(L"TST_ZeileLoeschen", L"TST_VerglProfile_loeschen", T_MessageBox::Question, T_MessageBox::YesNo).RunModal() !=
        T_MessageBox::ResYes)
        return;
    // A refused deletion is told to the user; the others still go.
    T_Error abgelehnt;
    for (const T_ListItem& r : rows)
        if (!m_tab->GetArt().loeschen(*m_profil, r.data.id)) abgelehnt.Append(m_profil->GetErrors());
    m_tab->ListeUpdaten(0);
    if (abgelehnt.HasErrors()) ShowErrors(abgelehnt, L"TST_VerglProfile_loeschen");
}

void T_ALU_FormelTabCtrl::ZeilenAktivieren(int aktiv) {
    T_ListItemList rows;
    if (m_tab->GibListeSelektierterProfile(rows)) m_tab->GetArt().aktivieren(*m_tab, *m_profil, aktiv);
}

void T_ALU_FormelTabCtrl::ProfilSpeichernUnter() {
    ALU_ProfilDialoge::Anlegen dialog = ALU_ProfilDialoge::Dialog(ALU_ProfilDialoge::Art::SpeichernUnter);
    T_LStringW neu;
    if (dialog) dialog(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_Profil_Speichern_Unter"), m_pac, neu);
}

// ---- row dialogs

bool T_ALU_ZeilenDialogCtrl::SaveData() {
    if (IsInValid()) return false;
    bool ok = !IstNeu()             ? (m_profil->*m_schreiben.aendern)()
              : FuerAlleVarianten() ? (m_profil->*m_schreiben.einfuegenAlle)()
                                    : (m_profil->*m_schreiben.einfuegen)();
    if (!ok) m_profil->ShowErrors();
    return ok;
}

bool T_ALU_ZeilenDialogCtrl::RejectData() {
    if (IsInValid()) return false;
    m_profil->RefreshData();
    return true;
}
