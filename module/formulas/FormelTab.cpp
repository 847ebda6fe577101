/*
 * Drives the formula tabs of the profile editor from constant descriptions: three
 * T_ALU_FormelTabArt objects supply columns, rows and row dialogs, and one view and one controller
 * serve them. A message of the profile model marks the list as stale, and Refresh fills it as soon
 * as the tab is not covered. Commands run from the controller through the child list back to the
 * description's callbacks, which open a dialog or change the model. The view holds its description
 * by reference, so a description must outlive the tabs built on it. The row dialogs' controller at
 * the end picks the model's write method for a new or an existing row.
 */
#include "module/formulas/FormelTab.h"
#include "platform/kit/TabSeite.h"
#include "module/formulas/FormelnHpBearb.h"
#include "module/formulas/FormelnEckeBearb.h"
#include "platform/kit/ProfilDialoge.h"
#include "platform/framework/CommandManager.h"
#include "platform/settings/Formats.h"
#include "platform/widgets/Resource.h"
#include <algorithm>

namespace {

// Called inside the callbacks below, so a caption is looked up when the columns are asked for and
// not while the constants are being initialised.
T_LStringW Text(const wchar_t* key) { return TGetResource().GetText(key); }

// Columns and rows each read the construction-safety setting and must agree on it: six columns
// with six texts when it is off, nine with nine when it is on. A column added to one callback
// needs its text at the same position in the other.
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
            // Model column 2 takes the place of column 0 whenever it holds a text. After that the
            // positions shift: model columns 1 and 3 to 6 become list columns 1 to 5, so the
            // formula from model column 3 stands in list column 2.
            std::vector<T_LStringW> t = {r.GetColumnText(2).empty() ? r.GetColumnText(0) : r.GetColumnText(2), r.GetColumnText(1), r.GetColumnText(3), r.GetColumnText(4), r.GetColumnText(5), r.GetColumnText(6)};
            if (sicherheit) t.insert(t.end(), {r.GetColumnText(7), r.GetColumnText(8), r.GetColumnText(9)});
            T_ListItem row(std::move(t));
            // The connection is the row's key: the selection follows it through a sort or a refill.
            row.data.id = T_ID(static_cast<int64_t>(i) + 1);
            // The position in the model's list travels with the row, since the list may show the
            // row elsewhere. The first connection gets id 1 and value 0, the fifth id 5 and value
            // 4.
            row.data.value = static_cast<int64_t>(i);
            rows.push_back(std::move(row));
        }
        return rows;
    },
    [](T_Pac_Basis* tab, const T_ListItem& row, int index) {
        // The dialog is given the connection's position in the model, taken from the row itself;
        // the position in the list can differ from it and is not used.
        T_Pac_ALU_DialogFromelnHpBearb dialog(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_FormelHp_Bearbeiten"), tab,
                                              row.GetColumnText(0), row.GetColumnText(1), static_cast<int>(row.data.value));
        (void)index;
        return dialog.Start();
    },
};

// The rows of glazing beads and seals come finished from the model, the row's key as data.
template <class Dialog>
bool EckeBearbeiten(const wchar_t* runMode, T_Pac_Basis* tab, const T_ListItem& row, int index) {
    // Unlike the main profile's dialog, this one gets the row's own key as well as its position in
    // the list. Columns 0 and 1 are passed on as texts, so the first two columns of both
    // descriptions must keep their places.
    Dialog dialog(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(runMode), tab, row.GetColumnText(0), row.GetColumnText(1), row.data.id, index);
    return dialog.Start();
}

// The panel is the one of the main profile tab, but the layout name differs, so the two lists keep
// their layouts under separate names. The rows are shown as the model fills them, which ties the
// order of these ten columns to the order of its texts.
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

// The correction caption occurs twice, in columns 4 and 7 counted from 0, so a column can be told
// apart by its position but not by its caption.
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

// The view ends up with a reference to the description, so what is installed here has to live as
// long as these constants do; a local of the constructor would not.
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
    : T_ALU_ViewBasis(pac, model, base), m_profil(model), m_art(art),
      m_rows(
          [this] {
              // Uses m_zeilen, which is declared after m_rows and built at the end of this
              // constructor, so the callback may run only after that. The sort code goes to the
              // model, which does the ordering.
              std::vector<T_ALU_ListZeile> rows;
              for (T_ListItem& r : m_art.zeilen(*m_profil, m_zeilen->SortCode())) rows.push_back({std::move(r)});
              return rows;
          },
          // A refused deletion is told to the user after; the others still go.
          [this](const T_ALU_ListZeile& z) {
              // The row's key decides what is deleted, not its place in the list. The model's
              // errors are gathered over the refused rows and shown together in deleteDone.
              if (m_art.loeschen(*m_profil, z.GetID())) return true;
              m_abgelehnt.Append(m_profil->GetErrors());
              return false;
          }) {
    // Paired with the removal in the destructor; without that the model would go on notifying a
    // destroyed view.
    if (m_profil) m_profil->AddObserver(this);
    T_ALU_ChildListArt<T_ALU_ListZeile> liste{ID_LISTE, [this] { return &m_rows; },
                                              [this] {
                                                  std::vector<T_ALU_ChildColumn<T_ALU_ListZeile>> spalten;
                                                  int i = 0;
                                                  for (T_ListView::Column& c : m_art.spalten(*m_profil)) {
                                                      // Each column captures its own position by value,
                                                      // because i moves on and ends with this function:
                                                      // the column at position 3 goes on reading text 3 of
                                                      // a row.
                                                      spalten.push_back({nullptr, [i](const T_ALU_ListZeile& z) { return z.item.GetColumnText(i); },
                                                                         c.width, c.caption, c.numeric, c.hidden});
                                                      ++i;
                                                  }
                                                  return spalten;
                                              },
                                              {},
                                              {}};
    // A command number of 0 marks a command the tab lacks, derived from whether its callback is
    // set. The three formula tabs described above set none of these callbacks and so offer just
    // 1202.
    liste.commands.neu = m_art.neu ? 1206 : 0;
    liste.commands.bearbeiten = 1202;
    liste.commands.loeschen = m_art.loeschen ? 1207 : 0;
    liste.commands.aktivieren = m_art.aktivieren ? 4712 : 0;
    liste.commands.deaktivieren = m_art.aktivieren ? 4713 : 0;
    liste.commands.menue = m_art.menue;
    liste.dialogs.dialog = [this](T_ALU_Element<T_ALU_ListZeile>&, T_ALU_RowArt art) {
        // A new row needs no selection. Otherwise the single selected row is looked up and handed
        // over with its position; without such a row no dialog opens and the result is false.
        if (art == T_ALU_RowArt::Neu) return m_art.neu && m_art.neu(GetPac());
        const int i = m_zeilen->EinzelIndex();
        const T_ALU_ListZeile* z = m_rows.At(i);
        return z && m_art.bearbeiten(GetPac(), z->item, i);
    };
    liste.dialogs.deleteDone = [this] {
        // Moved out and reset before anything is shown, so the next deletion does not start with
        // the refusals of this one.
        T_Error abgelehnt = std::move(m_abgelehnt);
        m_abgelehnt = T_Error();
        if (abgelehnt.HasErrors()) ShowErrors(abgelehnt, L"TST_VerglProfile_loeschen");
    };
    if (m_art.aktivieren)
        liste.dialogs.activate = [this](bool aktiv) {
            // The rows collected here only tell whether something is selected; the callback gets
            // the view and the model, with 1 for activating and 0 for deactivating.
            T_ListItemList rows;
            if (GibListeSelektierterProfile(rows)) m_art.aktivieren(*this, *m_profil, aktiv ? 1 : 0);
        };
    liste.dialogs.access = [] { return T_TSTUserSettings::GetUserSettings().IsUserExclusiv(); };
    // Each row is saved by its dialog, which shows a refusal: editing opens without the access.
    liste.dialogs.editToShow = true;
    liste.deleteQuestion = L"TST_ZeileLoeschen";
    liste.deleteTitle = L"TST_VerglProfile_loeschen";
    // The main profile's columns depend on a user setting that can change while the tab exists, so
    // they are built again with each fill.
    liste.columnsEachFill = true;
    liste.sortierung = m_art.sortierung;
    liste.keepPlace = true;
    liste.keepWidths = true;
    m_zeilen = std::make_unique<T_ALU_ChildList<T_ALU_ListZeile>>(*this, std::move(liste));
}

T_ALU_FormelTabView::~T_ALU_FormelTabView() {
    if (m_profil) m_profil->RemoveObserver(this);
}

// The panel has to be loaded before Get can find the list in it. A missing base, panel or list
// makes the creation fail.
bool T_ALU_FormelTabView::Create() {
    if (!m_base || !LoadPanel(m_art.panel)) return false;
    m_liste = Get<T_ListView>(ID_LISTE);
    if (!m_liste || !T_ALU_ViewBasis::Create()) return false;
    m_liste->SetMultiSelect(m_art.mehrfach);
    // The tab edits nothing itself: each row is saved by its dialog.
    EnableContentChangeReports(false);
    return true;
}

// Each pair holds a widget id and the command its button sends; the default is button 2,
// ID_BEARBEITEN, with command 1202.
void T_ALU_FormelTabView::CreatePacCommands() {
    for (auto [knopf, befehl] : m_art.knoepfe) T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(knopf), befehl, false);
}

void T_ALU_FormelTabView::CreateMenuAndToolBar() {}

void T_ALU_FormelTabView::InitEnumData() {
    // The columns, the context menu, the double click and the header clicks.
    if (m_liste) m_zeilen->Create();
}

void T_ALU_FormelTabView::RegisterEvents() {
    auto kontextmenue = m_art.kontextmenue ? m_art.kontextmenue : &T_ALU_FormelTabView::OnEventFormelnContextMenu;
    Listen(m_liste, EVT_NOTIFY, EVC_CONTEXTMENU, [this, kontextmenue](T_Event& e) { (this->*kontextmenue)(e); });
}

// An empty list of kinds accepts every profile. With {1, 4}, a profile of kind 4 belongs to the
// tab and one of kind 2 does not.
bool T_ALU_FormelTabView::IstFuerProfil() const {
    return m_profil && (m_art.profilArten.empty() ||
                        std::find(m_art.profilArten.begin(), m_art.profilArten.end(), m_profil->GetProfilArt()) != m_art.profilArten.end());
}

// The mark is set before Refresh, which does nothing without it. While the tab is covered the mark
// stays set, and a later Refresh does the filling.
void T_ALU_FormelTabView::Update(T_Observable* source, IMvcMsg* msg) {
    if (source != m_profil || !msg) return;
    if (!(msg->Find(L"180") || msg->Find(L"183")) || !IstFuerProfil()) return;
    m_fuellen = true;
    Refresh();
}

// The mark is cleared before the filling, so a nested Refresh returns at once. The early returns
// leave it as it is, so a pending fill is not lost.
void T_ALU_FormelTabView::Refresh() {
    if (!m_liste || !GetCtrl() || !m_fuellen || ALU_TabVerdeckt(*this)) return;
    m_fuellen = false;
    ListeFuellen();
}

void T_ALU_FormelTabView::ListeFuellen() {
    // Another kind keeps what the list shows. The columns follow the open profile and
    // construction safety as they are now; the widths the user gave stay.
    if (m_liste && IstFuerProfil()) m_zeilen->Fill();
}

void T_ALU_FormelTabView::OnEventFormelnContextMenu(T_Event& e) { e.SetProcessed(); }

// First the tab says whether it offers the command, then the child list says whether it is enabled
// at the moment. 1200 is claimed but skips that question and stays disabled. On the formula tabs
// described above 1206 remains unhandled, because neu is null there.
void T_ALU_FormelTabView::UpdateCommand(int id, bool& handled, bool& enabled) {
    handled = false;
    enabled = false;
    const bool exklusiv = T_TSTUserSettings::GetUserSettings().IsUserExclusiv();
    // Without the access new, delete and activation are left to the other receivers.
    switch (id) {
    case 1200: handled = true; break;
    case 1202: handled = true; break;
    case 1206: handled = m_art.neu && exklusiv; break;
    case 1207: handled = m_art.loeschen && exklusiv; break;
    case 4712:
    case 4713: handled = m_art.aktivieren && exklusiv; break;
    default: break;
    }
    if (handled && id != 1200) enabled = m_zeilen->IsEnabled(id);
}

void T_ALU_FormelTabView::LoadUserData() {
    // A stored layout of a sorted list starts at the model's first order.
    if (m_liste && LoadListLayout(m_art.layout, *m_liste) && !m_art.sortierung.empty()) m_liste->SetSortMark(0, true);
}

// Written under the name that LoadUserData reads; changing a description's layout name cuts the
// tab off from layouts already stored.
void T_ALU_FormelTabView::SaveUserData() {
    if (m_liste) SaveListLayout(m_art.layout, *m_liste);
}

// ---- controller

void T_ALU_FormelTabCtrl::DispatchCommand(int id, bool& handled, bool) {
    // Cleared first, so a controller without use case or view and an unknown command both report
    // unhandled.
    handled = false;
    if (IsInValid()) return;
    switch (id) {
    // Two numbers can lead to the same action, as 50042 and 1202 do here; the child list receives
    // the one that arrived.
    case 50042:
    case 1202:
        handled = FormelBearbeiten(id);
        break;
    case 50041:
    case 1206:
    case 50040:
    case 1207:
        handled = m_tab->Zeilen().DispatchCommand(id);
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
        m_tab->Zeilen().DispatchCommand(id);
        break;
    default: break;
    }
}

bool T_ALU_FormelTabCtrl::FormelBearbeiten(int id) { return m_tab->Zeilen().DispatchCommand(id); }

// The output is emptied first, so a missing list or an empty selection gives false and no leftover
// rows of the caller. The rows are copied in the order of the selection.
bool T_ALU_FormelTabView::GibListeSelektierterProfile(T_ListItemList& rows) const {
    rows.clear();
    if (m_liste)
        for (int r : m_liste->GetSelection()) rows.push_back(m_liste->GetRow(r));
    return !rows.empty();
}

bool T_ALU_FormelTabCtrl::RejectData() {
    if (IsInValid()) return false;
    m_profil->RefreshData();
    return true;
}

// The callable for the dialog can be empty, hence the test before the call.
void T_ALU_FormelTabCtrl::ProfilSpeichernUnter() {
    ALU_ProfilDialoge::Anlegen dialog = ALU_ProfilDialoge::Dialog(ALU_ProfilDialoge::Art::SpeichernUnter);
    T_LStringW neu;
    if (dialog) dialog(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_Profil_Speichern_Unter"), m_pac, neu);
}

// ---- row dialogs

bool T_ALU_ZeilenDialogCtrl::SaveData() {
    if (IsInValid()) return false;
    // IstNeu is asked first, so FuerAlleVarianten matters only for a new row; an existing one goes
    // to aendern in any case. The pointers are called without a test, so a derived controller must
    // set each one its dialog can reach.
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
