/*
 * Runs the list tabs and dialogs of a sash system editor: permitted hardware with its conditions,
 * meeting-stile variants with their profile usages, and the take-over from another system. The
 * views and controllers share one working copy, the T_ALU_FlgSysZusatzdaten object behind the
 * model. A tab's controller puts the chosen entry or variant and the new/copy flags there before
 * it starts a dialog; the dialog reads them in Refresh and writes its inputs back before anything
 * is stored. The tab then rebuilds its list from the same data. Static initialisers at the end
 * plug the tabs into the editors as factory functions.
 */
#include "module/systems/sash_parts/FlgSysSeiten.h"
#include "module/systems/sash_parts/VbFlgSysSeiten.h"
#include "module/systems/sash_parts/ZusatzProfSeite.h"
#include "module/systems/sash_parts/FibZusatzProf.h"
#include "module/systems/outer_frame/BlendrahmenSystem.h"
#include "module/choosers/SplitKurzChooser.h"
#include "platform/business/choosers/KurzbChooser.h"
#include "platform/business/flgsysdaten/FlgSysUebernahme.h"
#include "platform/business/shell/MainModel.h"
#include "platform/framework/BackgroundJob.h"
#include "platform/kit/Doppelklick.h"
#include "platform/kit/Kontextmenue.h"
#include "platform/kit/LoeschFrage.h"
#include "platform/settings/Formats.h"
#include "platform/settings/Validators.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"
#include <limits>
#include <map>

namespace {
T_LStringW Text(const wchar_t* key) { return TGetResource().GetText(key); }
T_LStringW Zahl(long long n) { return T_LStringW::Number(n); }
}  // namespace

namespace ALU_FlgSeiten {
// Null for a null model as well as for one that does not offer I_ALU_FlgSysDaten, so callers test
// the result before use.
T_ALU_FlgSysZusatzdaten* Daten(T_Model_Basis* m) {
    auto* q = dynamic_cast<I_ALU_FlgSysDaten*>(m);
    return q ? &q->FlgSysDaten() : nullptr;
}
// May be null like Daten(). The dialogs then still open and leave profile names, widths and units
// blank.
T_ALU_SystemModelBasis* Profile(T_Model_Basis* m) { return dynamic_cast<T_ALU_SystemModelBasis*>(m); }
bool Exklusiv() { return T_TSTUserSettings::GetUserSettings().IsUserExclusiv(); }
// Built on the first call and the same object ever after. Callers may hold the reference, and its
// address can tell one set of codes from another, as SCtrl::Dialog does with the compound sash's
// codes.
const T_Codes& Codes() {
    static const T_Codes c;
    return c;
}
// The fixed-glazing editor has its own message and layout codes, so a message meant for its tabs
// does not wake those of the sash editor and its list layouts are stored apart.
const T_Codes& CodesFib() {
    static const T_Codes c{L"280FIB", L"280TAB", L"275SAVEFIB", L"SERFIBZULPROF", L"SERFIBZULDICHT", L"SERFIBZULSPROSSVAR", L"SERFIBZULVGLASVAR",
                           L"FIBSERFLGZULBESCHLAG", false};
    return c;
}
}  // namespace ALU_FlgSeiten

using ALU_FlgSeiten::Exklusiv;

namespace {
// The data's refusal shown once; its reasons cleared for the next command.
void ZeigeFehler(T_ALU_FlgSysZusatzdaten& d) {
    // Shows nothing when no error was collected, so the commands can call this after their loops
    // without testing first. Clearing keeps an old refusal from turning up again after a later
    // command that succeeded.
    if (d.GetErrors().HasErrors()) ShowErrors(d.GetErrors());
    d.GetErrors().Clear();
}
}  // namespace

// ======== permitted hardware: the tab

using BTab = T_Pac_View_ALU_FlgSysZulBeschlag;
using BCtrl = T_Pac_Ctrl_ALU_FlgSysZulBeschlag;

BTab::T_Pac_View_ALU_FlgSysZulBeschlag(T_Pac_Basis* pac, T_Model_Basis* model, T_WidgetContainer* base, const ALU_FlgSeiten::T_Codes& codes)
    : T_ALU_FlgListenView(pac, model, base), m_codes(codes) {
    // Paired with RemoveObserver in the destructor. Changes of the model reach the tab through
    // Update.
    if (m_modell) m_modell->AddObserver(this);
}
BTab::~T_Pac_View_ALU_FlgSysZulBeschlag() {
    // Without this the model would keep a pointer to a destroyed view and call it at its next
    // change.
    if (m_modell) m_modell->RemoveObserver(this);
}

// Returns false when the base, the panel or the list control is missing. The columns and the
// selection mode rest on the list, so it is looked up before they are set.
bool BTab::Create() {
    if (!m_base || !LoadPanel(L"ALU_ZULBESCHLAG")) return false;
    T_TSTUserSettings::GetUserSettings().RegisterView(this);
    m_liste = Get<T_ListView>(ID_LISTE);
    if (!m_liste) return false;
    // The buttons send the same command numbers as the context menu, so UpdateCommand and
    // DispatchCommand decide for both. The condition editor, 1210, gets no button here and is
    // reached through the menu.
    for (auto [knopf, befehl] : {std::pair{ID_NEU, 1213}, std::pair{ID_LOESCHEN, 1207}, std::pair{ID_AKTIV, 4712}, std::pair{ID_PASSIV, 4713}})
        T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(knopf), befehl, false);
    // Deleting and switching work on all selected rows at once; GibID_IndexFuerSelektItem gathers
    // them for one command.
    m_liste->SetMultiSelect(true);
    // A double click switches every selected row.
    m_liste->SetDoubleClickOnSelection(true);
    // The order is fixed by the rows from GetListeBedingungen: manufacturer, template,
    // description, active text. Sorting reads column 0, and UpdateCommand names the active column
    // too, so a moved column has to be changed in all these places.
    m_liste->SetColumns({{Text(L"TST_HERSTELLER"), 150}, {Text(L"TST_BESCHLAGVORLAGE"), 150}, {Text(L"TST_BESCHREIBUNG"), 150}, {Text(L"TST_Aktiv"), 150}});
    m_liste->Clear();
    EnableContentChangeReports(false);
    return true;
}

// Keeps the two state texts, so they are not fetched again for every row. GetListeBedingungen
// calls this itself if the texts are still empty, which makes it independent of whether the
// framework came here first.
void BTab::InitEnumData() {
    m_inaktiv = T_TSTFormatFactory::GibAktivText(0);
    m_aktiv = T_TSTFormatFactory::GibAktivText(1);
}

void BTab::CreateMenuAndToolBar() {
    if (!m_liste) return;
    auto menu = std::make_unique<T_PopupMenu>();
    // Every command passes except 1210, which is added only if this editor's codes allow
    // conditions.
    for (int c : {1213, 1207, 1210, 4712, 4713})
        if (c != 1210 || m_codes.bedingungen) T_TSTCommandFactory::AddCommandToPopupmenu(*menu, c);
    m_liste->SetContextMenu(std::move(menu));
}

void BTab::RegisterEvents() {
    Listen(m_liste, EVT_NOTIFY, EVC_LIST, [this](T_Event& e) {
        // A double click switches the rows only while the user's construction safety setting is
        // on. Otherwise the handler returns before SetProcessed and leaves the event unhandled for
        // others.
        if (e.key != EVC_LIST_DBLCLICK || !T_TSTUserSettings::GetUserSettings().IsKonstruktionsicherheit()) return;
        e.SetProcessed();
        if (auto* c = dynamic_cast<BCtrl*>(GetCtrl())) c->OnListviewDblClicked();
    });
}

// Three kinds of call matter: one without a message from the own model, one with the load code,
// and one with the tab code. Only the load code sets m_neuLaden, and Refresh refills the list only
// under that flag, so a plain tab message redraws without fetching the rows again. Other messages
// are ignored.
void BTab::Update(T_Observable* source, IMvcMsg* msg) {
    if (!msg) {
        if (source == m_modell) Redraw(false);
        return;
    }
    if (msg->Find(m_codes.lade)) m_neuLaden = true;
    else if (!msg->Find(m_codes.tab)) return;
    Redraw(false);
}

// The flag is cleared only once the list, the model and the controller are all there. A redraw
// that comes too early therefore loses nothing: the flag stays set and a later one fills the list.
// Redraws after that leave rows and selection alone.
void BTab::Refresh() {
    if (!m_liste || !m_modell || !GetCtrl() || !m_neuLaden) return;
    m_neuLaden = false;
    ListeFuellen();
}

// Turns the data's entries into list rows and returns an empty list when the model has no such
// data. Any active value other than 1 is shown as inactive.
T_ListItemList BTab::GetListeBedingungen() {
    T_ListItemList rows;
    T_ALU_FlgSysZusatzdaten* d = Daten();
    if (!d) return rows;
    if (m_aktiv.empty()) InitEnumData();
    int nr = 0;
    for (const T_ALU_BeschlagZeile& z : d->GibBeschlagZeilen()) {
        T_ListItem row({z.hersteller, z.vorlage, z.beschreibung, z.aktiv == 1 ? m_aktiv : m_inaktiv});
        // Id and value together are the row's key: several entries can share one kid and then
        // differ only by their index. Every command on selected rows leads back to the data
        // through this pair.
        row.data.id = z.kid;
        row.data.value = z.index;
        row.picture = -1;
        (void)nr++;
        rows.push_back(std::move(row));
    }
    return rows;
}

// Full refill for loading, adding and deleting: the former selection is given up and the first row
// is selected. ListeAktualisieren is the variant that keeps the selection.
void BTab::ListeFuellen() {
    if (!m_liste) return;
    T_ListItemList rows = GetListeBedingungen();
    // The stable sort orders by manufacturer and leaves entries of one manufacturer in the order
    // of the data. Rows B/1, A/1, A/2 become A/1, A/2, B/1. ListeAktualisieren must sort the same
    // way, or rows would jump after a switch.
    std::stable_sort(rows.begin(), rows.end(), [](const T_ListItem& a, const T_ListItem& b) { return a.GetColumnText(0) < b.GetColumnText(0); });
    m_liste->SetRows(std::move(rows));
    if (m_liste->GetRowCount() > 0) m_liste->SetSelection({0});
}

// Rebuilt in place: the rows keep their order and the selection stays on the same entries.
void BTab::ListeAktualisieren() {
    if (!m_liste) return;
    // The selection is remembered by key and not by row number, because SetRows replaces all rows.
    // This has to happen before the rows are rebuilt.
    std::vector<std::pair<T_ID, int64_t>> gewaehlt;
    for (int r : m_liste->GetSelection()) gewaehlt.push_back({m_liste->GetRow(r).data.id, m_liste->GetRow(r).data.value});
    T_ListItemList rows = GetListeBedingungen();
    std::stable_sort(rows.begin(), rows.end(), [](const T_ListItem& a, const T_ListItem& b) { return a.GetColumnText(0) < b.GetColumnText(0); });
    m_liste->SetRows(std::move(rows));
    // Each new row is compared with the remembered keys. An entry that is gone finds no match and
    // drops out of the selection.
    std::vector<int> wieder;
    for (int r = 0; r < m_liste->GetRowCount(); ++r)
        for (const auto& g : gewaehlt)
            if (m_liste->GetRow(r).data.id == g.first && m_liste->GetRow(r).data.value == g.second) wieder.push_back(r);
    m_liste->SetSelection(wieder);
}

// Groups the selected rows by kid for the data calls, which take one kid with its positions.
// Returns false and leaves the map alone when nothing is selected. It adds to what the map already
// holds, so callers pass an empty one.
bool BTab::GibID_IndexFuerSelektItem(std::map<T_ID, std::vector<int>>& auswahl) const {
    if (!m_liste || m_liste->GetSelection().empty()) return false;
    for (int r : m_liste->GetSelection()) {
        const ALU_BeschlagListItemData d = ALU_BeschlagListItemData::Von(m_liste->GetRow(r));
        auto& v = auswahl[d.GetKID()];
        // Inserting at the lower bound keeps the positions ascending whatever order the selection
        // has: 4, 1, 3 under one kid ends as 1, 3, 4.
        v.insert(std::lower_bound(v.begin(), v.end(), d.GetIndex()), d.GetIndex());
    }
    return true;
}

// The form for commands that need exactly one row. With none or several selected it returns false
// and both outputs keep the caller's values.
bool BTab::GibID_IndexFuerSelektItem(T_ID& kid, int& index) const {
    if (!m_liste || m_liste->GetSelection().size() != 1) return false;
    const T_ListItem& row = m_liste->GetRow(m_liste->GetFirstSelected());
    kid = row.data.id;
    index = static_cast<int>(row.data.value);
    return true;
}

void BTab::UpdateCommand(int id, bool& handled, bool& enabled) {
    handled = enabled = false;
    if (!m_liste) return;
    const bool exklusiv = Exklusiv();
    const size_t n = m_liste->GetSelection().size();
    // Without exclusive rights handled stays false for every command here, so this tab does not
    // claim them at all. With those rights handled is true while enabled still depends on the
    // selection: deleting needs one row or more, the conditions exactly one.
    switch (id) {
    case 1213: handled = enabled = exklusiv; break;
    case 1207:
    case 1234: handled = exklusiv; enabled = exklusiv && n > 0; break;
    // An editor without the condition editor shows the command, but never enabled.
    case 1210: handled = exklusiv; enabled = exklusiv && n == 1 && m_codes.bedingungen; break;
    case 4712:
    case 4713:
        if (exklusiv) UpdateCommandAktivPassiv_ohneKonSicherheit(id, handled, enabled, *m_liste, COL_AKTIV);
        break;
    default: break;
    }
}

void BTab::LoadUserData() {
    // The layout name comes from the codes, so editors with different codes keep their column
    // widths apart.
    if (m_liste) LoadListLayout(m_codes.beschlag, *m_liste);
}
void BTab::SaveUserData() {
    if (m_liste) SaveListLayout(m_codes.beschlag, *m_liste);
}
void BTab::SetFocusOnPacWidget() {
    if (m_liste) m_liste->SetFocus();
}

// Assumes the command is handled; only the default branch corrects this with the answer of
// HandOnGeneric.
void BCtrl::DispatchCommand(int id, bool& handled, bool) {
    handled = true;
    switch (id) {
    case 1207: Loeschen(); break;
    case 1210:
        // The flag is tested here as well, so a 1210 that arrives by another way does nothing in
        // an editor without conditions.
        if (m_tab->Codes().bedingungen) BeschlagsBedingungen_bearbeiten();
        break;
    // Nothing is written here: the editor's save code is announced through the model.
    case 1212: m_modell->SetChanged(new IMvcMsg(m_tab->Codes().save)); break;
    case 1213: BeschlaegeV6_aufnehmen(); break;
    case 4712: SetzeAktivPassiv(TST::AT_Aktiv); break;
    case 4713: SetzeAktivPassiv(TST::AT_Passiv); break;
    default: handled = HandOnGeneric(id);
    }
}

void BCtrl::Zeige(T_ALU_FlgSysZusatzdaten& d) { ZeigeFehler(d); }

// The dialog hands its choice to the data itself in SaveData. After a confirmed run the list is
// read again completely; after a cancelled one it stays as it is.
void BCtrl::BeschlaegeV6_aufnehmen() {
    if (IsInValid() || !Exklusiv()) return;
    T_Pac_ALU_FlgZulBeschlagAufnehmen dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_BESCHLAEGE_AUFNEHMEN"), m_pac, m_uc, m_modell);
    if (dlg.Start()) m_tab->ListeFuellen();
}

void BCtrl::BeschlagsBedingungen_bearbeiten() {
    T_ID kid;
    int index = -1;
    T_ALU_FlgSysZusatzdaten* d = m_tab->Daten();
    if (IsInValid() || !d || !Exklusiv() || !m_tab->GibID_IndexFuerSelektItem(kid, index)) return;
    // The chosen entry must stand in the shared data before the dialog starts, because the dialog
    // is not given a row. Its view looks the entry up through GetParameterListe_ZulBeschlag and
    // GibIDZulBeschlagListenIndex.
    d->SetzeZulBeschlagAuswahl(kid, index, -1);
    bool ok = false;
    {
        // The inner block ends the dialog's life before the record is written and the list is
        // rebuilt; only its answer survives in ok.
        T_Pac_ALU_FlgsysBeschlagVerknuepf dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_BESCHLAGBEDINGUNG"), m_pac, m_uc, m_modell);
        ok = dlg.Start();
    }
    // The editor changed the entry in memory only: confirmed, the record is written; cancelled,
    // nothing was changed.
    if (ok && !d->SpeichereZulBeschlag()) Zeige(*d);
    // Rebuilding in place keeps the edited entry selected, where ListeFuellen would jump to the
    // first row.
    m_tab->ListeAktualisieren();
}

void BCtrl::Loeschen() {
    T_ALU_FlgSysZusatzdaten* d = m_tab->Daten();
    if (IsInValid() || !d || !Exklusiv()) return;
    std::map<T_ID, std::vector<int>> auswahl;
    if (!m_tab->GibID_IndexFuerSelektItem(auswahl)) return;
    // The question names what goes with the entries (their conditions): the stored entry rows
    // at the chosen places. Only a "yes" deletes: a closed box or any other answer keeps the rows.
    T_ALU_LoeschUmfang umfang;
    // The extent is extra information for the question. Without a workspace, or after an error
    // while the rows are read, the question is still asked, just without it.
    if (IWorkSpace* ws = d->GetWorkSpace()) {
        std::vector<T_ID> ids;
        T_Error err;
        for (const auto& [kid, positionen] : auswahl) {
            const std::vector<T_ID> rows = d->GespeicherteEntries(kid, positionen, err);
            // The rows of all chosen kids are collected first, so one question covers the whole
            // selection instead of one per kid.
            ids.insert(ids.end(), rows.begin(), rows.end());
        }
        if (!err.HasErrors() && !ids.empty() && ALU_LoeschUmfang(*ws, T_Velmar_SerFlgBeschlagEntry::StaticDef(), ids, umfang, err))
            // The conditions know no name but the system open, which stays: they are counted.
            for (T_ALU_Verwendung& v : umfang.mit) v.namen.clear();
    }
    if (!ALU_FrageZeilenLoeschen(L"TST_selektierte_Zeilenloeschen", L"", umfang)) return;
    // Stops at the first group the data refuses. The groups before it have been dealt with by
    // then, so the error is shown and the list is filled again in either case, to match what the
    // data now holds.
    for (const auto& [kid, positionen] : auswahl)
        if (!d->LoescheZulBeschlag(kid, positionen)) break;
    Zeige(*d);
    m_tab->ListeFuellen();
}

// Common path for activating, deactivating and switching over; modus says which. As in Loeschen,
// the first refused group ends the loop. The list is rebuilt in place, so the same rows stay
// selected and can be switched back at once.
void BCtrl::SetzeAktivPassiv(int modus) {
    T_ALU_FlgSysZusatzdaten* d = m_tab->Daten();
    if (IsInValid() || !d || !Exklusiv()) return;
    std::map<T_ID, std::vector<int>> auswahl;
    if (!m_tab->GibID_IndexFuerSelektItem(auswahl)) return;
    for (const auto& [kid, positionen] : auswahl)
        if (!d->ZulBeschlag_SetzeAktivPassiv(kid, positionen, modus)) break;
    Zeige(*d);
    m_tab->ListeAktualisieren();
}

void BCtrl::OnListviewDblClicked() {
    // A double click passes the switch-over mode, while the menu and the buttons pass a fixed
    // state.
    if (Exklusiv()) SetzeAktivPassiv(TST::AT_Umschalten);
}

// ======== the add dialog

using ADlg = T_Pac_View_ALU_FlgZulBeschlagAufnehmen;

ADlg::T_Pac_View_ALU_FlgZulBeschlagAufnehmen(T_Pac_Basis* pac, T_Model_Basis* model, T_WidgetContainer* base)
    : T_ALU_FlgListenView(pac, model, base) {}

bool ADlg::Create() {
    if (!m_base || !LoadPanel(L"ALU_ZULBESCHLAG_VOD")) return false;
    m_liste = Get<T_ListView>(ID_LISTE);
    if (!m_liste) return false;
    // SaveData reads these cells back: column 0 as the manufacturer and column 1 as the template.
    // Moving a column changes what gets stored.
    m_liste->SetColumns({{Text(L"TST_HERSTELLER"), 100}, {Text(L"TST_BESCHLAGVORLAGE"), 100}, {Text(L"TST_BESCHREIBUNG"), 100}});
    m_liste->Clear();
    // State 1 means read-only and 0 editable, the convention of all dialogs in these pages.
    SetPacWidgetAccessState(Exklusiv() ? 0 : 1);
    return true;
}

void ADlg::RegisterEvents() {
    Listen(Get<T_PushButton>(ID_HERSTELLER), EVT_NOTIFY, EVC_BUTTON, [this](T_Event& e) {
        e.SetProcessed();
        OnButtonSelectHersteller();
    });
    Listen(Get<T_PushButton>(ID_ALLE_AN), EVT_NOTIFY, EVC_BUTTON, [this](T_Event& e) {
        e.SetProcessed();
        SetCheck(true);
    });
    Listen(Get<T_PushButton>(ID_ALLE_AUS), EVT_NOTIFY, EVC_BUTTON, [this](T_Event& e) {
        e.SetProcessed();
        SetCheck(false);
    });
}

void ADlg::SetPacWidgetAccessState(int state) {
    if (auto* b = Get<T_PushButton>(ID_HERSTELLER)) b->SetReadOnly(state == 1);
}

// Loads once. Without the flag each later redraw would fetch the templates again and replace the
// rows together with the checks the user has set.
void ADlg::Refresh() {
    if (m_geladen || !GetCtrl()) return;
    m_geladen = true;
    OnButtonSelectHersteller();
}

// Serves both the first load and the manufacturer button: one call delivers the templates and the
// manufacturer's name for the button. If it returns false, button and list stay as they were.
// Otherwise the rows are replaced whole, so checks on the former list do not carry over.
void ADlg::OnButtonSelectHersteller() {
    T_ALU_FlgSysZusatzdaten* d = ALU_FlgSeiten::Daten(m_modell);
    std::vector<T_BeschlagVorlage> vorlagen;
    T_LStringW hersteller;
    if (!d || !m_liste || !d->GetListe_BeschlagsServiceVod(vorlagen, hersteller)) return;
    if (auto* b = Get<T_PushButton>(ID_HERSTELLER)) b->SetText(hersteller);
    T_ListItemList rows;
    for (const auto& v : vorlagen) {
        T_ListItem row({v.hersteller, v.vorlage, v.beschreibung});
        row.checkable = true;
        rows.push_back(std::move(row));
    }
    m_liste->SetRows(std::move(rows));
}

void ADlg::SetCheck(bool an) {
    if (!m_liste) return;
    // RowRef gives access to the row in the list itself, so the mark is changed in place and no
    // rows are rebuilt.
    for (int r = 0; r < m_liste->GetRowCount(); ++r) m_liste->RowRef(r).checked = an;
}

void ADlg::SetFocusOnPacWidget() {
    if (auto* b = Get<T_PushButton>(ID_HERSTELLER)) b->SetFocus();
}
void ADlg::LoadUserData() {
    LoadDialogPlacement(L"DLG_FLGZULBESCHLAGAUF");
    if (m_liste) LoadListLayout(L"FLGZULBESCHLAG", *m_liste);
}
void ADlg::SaveUserData() {
    SaveDialogPlacement(L"DLG_FLGZULBESCHLAGAUF");
    if (m_liste) SaveListLayout(L"FLGZULBESCHLAG", *m_liste);
}

// Turns the checked rows into hardware entries and hands them to the data by manufacturer. With no
// rows, or none checked, there is nothing to insert and the dialog ends successfully.
bool T_Pac_Ctrl_ALU_FlgZulBeschlagAufnehmen::SaveData() {
    T_ALU_FlgSysZusatzdaten* d = ALU_FlgSeiten::Daten(m_modell);
    if (IsInValid() || !d) return false;
    T_ListView* l = m_dlg->GibListView();
    if (!l || l->GetRowCount() == 0) return true;
    // InsertUpdateZulBeschlag takes one manufacturer with all its entries, hence the grouping.
    // Checked rows A/X, B/Y, A/Z give two calls: A with the entries X and Z, then B with Y.
    std::map<T_LStringW, T_BeschlagEntryListe> nachHersteller;
    for (int r = 0; r < l->GetRowCount(); ++r) {
        const T_ListItem& row = l->GetRow(r);
        if (!row.checked) continue;
        T_BeschlagEntry e;
        // A new entry starts active and with a single condition, which carries marker 1 and holds
        // the template's name as its value. Attribute and operation are not set here.
        e.SetAktiv(1);
        T_BeschlagBedingung b;
        b.SetMarker(1);
        b.SetWert(row.GetColumnText(1));
        e.Bedingungen().push_back(b);
        nachHersteller[row.GetColumnText(0)].push_back(std::move(e));
    }
    // The first refusal shows its reasons and returns false. Manufacturers earlier in the map have
    // already been handed over by then.
    for (const auto& [hersteller, entries] : nachHersteller)
        if (!d->InsertUpdateZulBeschlag(hersteller, entries)) {
            ZeigeFehler(*d);
            return false;
        }
    return true;
}

T_LStringW T_Pac_ALU_FlgZulBeschlagAufnehmen::GebeKurzbezeichnung() const {
    auto* v = GetView();
    return v && v->GetModel() ? T_TSTUserSettings::GetUserSettings().GibAktuelleKurzbezeichnung() : T_LStringW();
}

// ======== the condition editor

using VDlg = T_Pac_View_ALU_FlgsysBeschlagVerknuepf;

// Pairs of a text key for the display and the sign that is stored. The position is also the row in
// the combo box, and Refresh and Eingabe translate through it: row 3 shows TST_KLEINERGLEICH and
// stores "<=".
const std::vector<std::pair<const wchar_t*, const wchar_t*>>& VDlg::Operatoren() {
    static const std::vector<std::pair<const wchar_t*, const wchar_t*>> ops = {{L"TST_GLEICH", L"="},        {L"TST_UNGLEICH", L"<>"},
                                                                                {L"TST_KLEINER", L"<"},       {L"TST_KLEINERGLEICH", L"<="},
                                                                                {L"TST_GROESSER", L">"},      {L"TST_GROESSERGLEICH", L">="}};
    return ops;
}

VDlg::T_Pac_View_ALU_FlgsysBeschlagVerknuepf(T_Pac_Basis* pac, T_Model_Basis* model, T_WidgetContainer* base)
    : T_ALU_ViewBasis(pac, model, base), m_modell(model) {}

bool VDlg::Create() {
    if (!m_base || !LoadPanel(L"ALU_BESCHLAGVERKNUEPFUNG_T")) return false;
    if (auto* c = Get<T_ComboBox>(ID_OPERATOR)) {
        c->Clear();
        for (size_t i = 0; i < Operatoren().size(); ++i) c->AddEntry(Text(Operatoren()[i].first), static_cast<int64_t>(i));
    }
    SetPacWidgetAccessState(Exklusiv() ? 0 : 1);
    return true;
}

void VDlg::SetPacWidgetAccessState(int state) {
    for (int id : {ID_VERKNUEPFUNG, ID_OPERATOR, ID_ATTRIBUT, ID_WERT})
        if (auto* w = Get<T_Widget>(id)) w->SetReadOnly(state == 1);
}

// The box gets a single row, so the link is shown rather than chosen: "and" for a condition that
// follows another, blank for the first one. The row's data holds the code that Eingabe reads back.
void VDlg::InitComboBox_Verknuepfung(bool und) {
    if (auto* c = Get<T_ComboBox>(ID_VERKNUEPFUNG)) {
        c->Clear();
        c->AddEntry(und ? Text(L"TST_UND") : T_LStringW(), und ? T_BeschlagBedingung::VERKN_UND : T_BeschlagBedingung::VERKN_KEINE);
    }
}

// Fills the inputs once from the condition marked in the shared data. Position -1 stands for a new
// condition, 0 for the entry's first, and higher numbers for those after it.
void VDlg::Refresh() {
    T_ALU_FlgSysZusatzdaten* d = ALU_FlgSeiten::Daten(m_modell);
    if (m_geladen || !d || !GetCtrl()) return;
    m_geladen = true;
    const int pos = d->GibBedingungListenIndex();
    m_neu = pos == -1;
    m_erste = pos == 0;
    // The box needs its row before SetCurrent or SelectByData can pick one. Position 2 is neither
    // new nor first and gets "and", as does a new condition; position 0 gets the blank row.
    InitComboBox_Verknuepfung(m_neu || !m_erste);
    auto* op = Get<T_ComboBox>(ID_OPERATOR);
    if (m_neu) {
        if (auto* c = Get<T_ComboBox>(ID_VERKNUEPFUNG)) c->SetCurrent(0);
        if (op) op->SetCurrent(0);
        return;
    }
    T_BeschlagEntryListe* liste = d->GetParameterListe_ZulBeschlag();
    const int e = d->GibIDZulBeschlagListenIndex();
    // An index beyond the entry list or its conditions ends here and leaves the inputs untouched,
    // instead of reading past the end of a vector.
    if (!liste || e < 0 || e >= static_cast<int>(liste->size()) || pos >= static_cast<int>((*liste)[e].Bedingungen().size())) return;
    const T_BeschlagBedingung& b = (*liste)[e].Bedingungen()[pos];
    // The link is a code: it finds its row in any language.
    if (auto* c = Get<T_ComboBox>(ID_VERKNUEPFUNG)) {
        c->SelectByData(b.GetVerknuepfungCode());
        if (m_erste) c->SetEnabled(false);
    }
    // A stored sign that matches none of the operators falls back to row 0, the equals sign.
    int sel = 0;
    for (size_t i = 0; i < Operatoren().size(); ++i)
        if (b.GetOperation() == Operatoren()[i].second) sel = static_cast<int>(i);
    if (op) op->SetCurrent(sel);
    if (auto* a = Get<T_Edit>(ID_ATTRIBUT)) a->SetText(b.GetAttribut());
    if (auto* w = Get<T_Edit>(ID_WERT)) w->SetText(b.GetWert());
}

void VDlg::SetFocusOnPacWidget() {
    if (auto* c = Get<T_ComboBox>(ID_VERKNUEPFUNG)) c->SetFocus();
}

// Spaces alone count as empty, and so does a missing control, which makes ValidateData refuse
// instead of storing a blank. The const_cast is needed because Get is called on a non-const view;
// nothing is changed through it.
bool VDlg::IsAttributEingabe_Leer() const {
    auto* a = const_cast<VDlg*>(this)->Get<T_Edit>(ID_ATTRIBUT);
    return !a || a->GetText().Trimmed().empty();
}
bool VDlg::IsWertEingabe_Leer() const {
    auto* w = const_cast<VDlg*>(this)->Get<T_Edit>(ID_WERT);
    return !w || w->GetText().Trimmed().empty();
}

// Builds a condition from the controls without touching the data. Texts are trimmed as in the two
// emptiness tests, so what was checked is what gets stored. The marker is not an input and has to
// be carried over by the caller.
T_BeschlagBedingung VDlg::Eingabe() const {
    auto* self = const_cast<VDlg*>(this);
    T_BeschlagBedingung b;
    if (auto* c = self->Get<T_ComboBox>(ID_VERKNUEPFUNG)) b.SetVerknuepfungCode(static_cast<int>(c->GetCurrentData()));
    if (auto* a = self->Get<T_Edit>(ID_ATTRIBUT)) b.SetAttribut(a->GetText().Trimmed());
    // Without a valid row the condition keeps the operation it was constructed with; the range
    // test also guards the access to the operator list.
    if (auto* o = self->Get<T_ComboBox>(ID_OPERATOR); o && o->GetCurrent() >= 0 && o->GetCurrent() < static_cast<int>(Operatoren().size()))
        b.SetOperation(Operatoren()[static_cast<size_t>(o->GetCurrent())].second);
    if (auto* w = self->Get<T_Edit>(ID_WERT)) b.SetWert(w->GetText().Trimmed());
    return b;
}

// Looks for another condition of the same entry with equal inputs. While position 1 of three is
// edited, only 0 and 2 are compared; a new condition is compared with all three. Without a valid
// entry there is nothing to clash with and the answer is false.
bool VDlg::IsZeileVorhanden() const {
    T_ALU_FlgSysZusatzdaten* d = ALU_FlgSeiten::Daten(m_modell);
    T_BeschlagEntryListe* liste = d ? d->GetParameterListe_ZulBeschlag() : nullptr;
    const int e = d ? d->GibIDZulBeschlagListenIndex() : -1;
    if (!liste || e < 0 || e >= static_cast<int>(liste->size())) return false;
    const T_BeschlagBedingung neu = Eingabe();
    const auto& bed = (*liste)[e].Bedingungen();
    for (size_t i = 0; i < bed.size(); ++i) {
        if (!m_neu && static_cast<int>(i) == d->GibBedingungListenIndex()) continue;
        // Works on copies with the marker set to 0 on both sides, so two conditions that differ
        // only in their marker count as equal and the stored marker stays untouched.
        T_BeschlagBedingung b = bed[i];
        b.SetMarker(0);
        T_BeschlagBedingung n = neu;
        n.SetMarker(0);
        if (b == n) return true;
    }
    return false;
}

// Puts the inputs into the entry in memory: a new condition goes to the end, an edited one
// replaces its position. Storing is left to BeschlagsBedingungen_bearbeiten, which writes the
// entry after the dialog was confirmed.
void VDlg::UpdateChecked_ModelData() {
    T_ALU_FlgSysZusatzdaten* d = ALU_FlgSeiten::Daten(m_modell);
    T_BeschlagEntryListe* liste = d ? d->GetParameterListe_ZulBeschlag() : nullptr;
    const int e = d ? d->GibIDZulBeschlagListenIndex() : -1;
    if (!liste || e < 0 || e >= static_cast<int>(liste->size())) return;
    auto& bed = (*liste)[e].Bedingungen();
    const T_BeschlagBedingung b = Eingabe();
    if (m_neu) {
        bed.push_back(b);
        return;
    }
    const int pos = d->GibBedingungListenIndex();
    if (pos < 0 || pos >= static_cast<int>(bed.size())) return;
    // Eingabe knows nothing of the marker, so the old one is saved before the condition is
    // overwritten and put back afterwards.
    const int marker = bed[pos].GetMarker();
    bed[pos] = b;
    bed[pos].SetMarker(marker);
}

bool T_Pac_Ctrl_ALU_FlgsysBeschlagVerknuepf::ValidateData() {
    // The chain stops at the first failure, so the user sees one message at a time. The comparison
    // with the other conditions comes last and runs only on complete inputs.
    const wchar_t* key = m_dlg->IsAttributEingabe_Leer() ? L"TST_FEHL_EINGABE_ATTRIBUT"
                         : m_dlg->IsWertEingabe_Leer()   ? L"TST_FEHL_EINGABE_WERT"
                         : m_dlg->IsZeileVorhanden()     ? L"TST_ZEILE_MIT_IDENTISCHEN_WERTEN"
                                                         : nullptr;
    if (key) {
        T_MessageBox(key, L"", T_MessageBox::Information, T_MessageBox::Ok).RunModal();
        return false;
    }
    // Validation also takes the inputs over. This must stay behind the checks, because
    // UpdateChecked_ModelData does not test the inputs itself.
    m_dlg->UpdateChecked_ModelData();
    return true;
}

// ======== meeting stiles: the tab

using STab = T_Pac_View_ALU_FlgSysStulp;
using SCtrl = T_Pac_Ctrl_ALU_FlgSysStulp;

STab::T_Pac_View_ALU_FlgSysStulp(T_Pac_Basis* pac, T_Model_Basis* model, T_WidgetContainer* base) : T_ALU_FlgListenView(pac, model, base) {
    if (m_modell) m_modell->AddObserver(this);
}
STab::~T_Pac_View_ALU_FlgSysStulp() {
    if (m_modell) m_modell->RemoveObserver(this);
}

bool STab::Create() {
    if (!m_base || !LoadPanel(L"ALU_SERFLGSTULPLISTE")) return false;
    T_TSTUserSettings::GetUserSettings().RegisterView(this);
    if (auto* l = Get<T_Label>(ID_LABEL)) l->SetText({});
    m_liste = Get<T_ListView>(ID_LISTE);
    if (!m_liste) return false;
    for (auto [knopf, befehl] : {std::pair{ID_NEU, 1206}, std::pair{ID_BEARBEITEN, 1202}, std::pair{ID_LOESCHEN, 1207}, std::pair{ID_KOPIE, 52603},
                                 std::pair{ID_AKTIV, 4712}, std::pair{ID_PASSIV, 4713}})
        T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(knopf), befehl, false);
    m_liste->SetMultiSelect(true);
    // Number, name, active text and standard mark, in the order of the cells from Zeilen.
    // UpdateCommand passes the active column as the number 2, so it has to stay third.
    m_liste->SetColumns({{Text(L"TST_Stulpvariante"), 100, true}, {Text(L"TST_Bezeichnung"), 150}, {Text(L"TST_Aktiv"), 50}, {Text(L"TST_Standard"), 50}});
    m_liste->Clear();
    EnableContentChangeReports(false);
    return true;
}

void STab::CreateMenuAndToolBar() {
    if (!m_liste) return;
    auto menu = std::make_unique<T_PopupMenu>();
    for (int c : {52603, 1206, 1202, 1207}) T_TSTCommandFactory::AddCommandToPopupmenu(*menu, c);
    menu->AppendSeparator();
    for (int c : {4712, 4713}) T_TSTCommandFactory::AddCommandToPopupmenu(*menu, c);
    m_liste->SetContextMenu(std::move(menu));
}

void STab::RegisterEvents() {
    Listen(m_liste, EVT_NOTIFY, EVC_LIST, [](T_Event& e) {
        if (e.key != EVC_LIST_DBLCLICK) return;
        e.SetProcessed();
        // Sent as a command and not called directly, so a double click takes the same way as the
        // edit button.
        T_TSTCommandFactory::SendCommand(1202);
    });
}

void STab::Update(T_Observable* source, IMvcMsg* msg) {
    if (!msg) {
        if (source == m_modell) Redraw(false);
        return;
    }
    // Same rule as in the hardware tab: the load code demands new rows, the tab code alone only a
    // redraw.
    if (msg->Find(Codes().lade)) m_neuLaden = true;
    else if (!msg->Find(Codes().tab)) return;
    Redraw(false);
}

void STab::Refresh() {
    if (!m_liste || !m_modell || !GetCtrl() || !m_neuLaden) return;
    m_neuLaden = false;
    ListeFuellen();
}

// Rows appear in the order of the data, without sorting. A variant is shown as active only for the
// value 1, and the standard one carries an asterisk.
T_ListItemList STab::Zeilen() {
    T_ListItemList rows;
    T_ALU_FlgSysZusatzdaten* d = Daten();
    if (!d) return rows;
    int i = 0;
    for (const T_Velmar_SerFlgStulp* s : d->GibListeSerFlgStulp()) {
        T_ListItem row({Zahl(s->GetStulpVariante()), s->GetBezeichnung(), T_TSTFormatFactory::GibAktivText(s->GetAktiv() == 1 ? 1 : 0),
                        s->GetStandard() == 1 ? T_LStringW(L"*") : T_LStringW()});
        // The variant number is stored twice: as the id, by which EntferneItem removes a row, and
        // as the value, by which rows are found and selected again.
        row.data.id = T_ID(s->GetStulpVariante());
        row.data.value = s->GetStulpVariante();
        rows.push_back(std::move(row));
        ++i;
    }
    return rows;
}

void STab::ListeFuellen() {
    if (!m_liste) return;
    m_liste->SetRows(Zeilen());
    if (m_liste->GetRowCount() > 0) m_liste->SetSelection({0});
}

// Rebuilds the rows and restores the selection by row number, which fits changes that leave the
// order alone, such as an edit or a switch. Numbers past the new end are dropped: rows 1 and 4
// selected with four rows left keeps only row 1.
void STab::AktualisiereItem() {
    if (!m_liste) return;
    const auto auswahl = m_liste->GetSelection();
    m_liste->SetRows(Zeilen());
    std::vector<int> wieder;
    for (int r : auswahl)
        if (r < m_liste->GetRowCount()) wieder.push_back(r);
    m_liste->SetSelection(wieder);
}

// The rebuild comes first, since the new variant's row must exist before it can be selected. It is
// found by its number and not assumed to be last.
void STab::AnListeAnhaengen(int nummer) {
    AktualisiereItem();
    SelektiereItemByInt32(nummer);
}

bool STab::SelektiereItemByInt32(int nummer) {
    if (!m_liste) return false;
    for (int r = 0; r < m_liste->GetRowCount(); ++r)
        if (m_liste->GetRow(r).data.value == nummer) {
            m_liste->SetSelection({r});
            return true;
        }
    return false;
}

void STab::EntferneItem(int nummer) {
    if (m_liste) EntferneItemAusListe(T_ID(nummer), *m_liste);
}

// Delivers the row and not the variant number; GibTabnummerFuerIndex translates it. With none or
// several rows selected it returns false.
bool STab::GibIndexFuerSelektItem(int& index) const {
    if (!m_liste || m_liste->GetSelection().size() != 1) return false;
    index = m_liste->GetFirstSelected();
    return true;
}
// -1 stands for a row outside the list or a missing list.
int STab::GibTabnummerFuerIndex(int index) const {
    return m_liste && index >= 0 && index < m_liste->GetRowCount() ? static_cast<int>(m_liste->GetRow(index).data.value) : -1;
}
bool STab::GibAlleTabNummernFuerSelektItem(std::vector<int>& nummern) const {
    if (!m_liste || m_liste->GetSelection().empty()) return false;
    for (int r : m_liste->GetSelection()) nummern.push_back(static_cast<int>(m_liste->GetRow(r).data.value));
    return true;
}

void STab::UpdateCommand(int id, bool& handled, bool& enabled) {
    handled = enabled = false;
    if (!m_liste) return;
    const size_t n = m_liste->GetSelection().size();
    const bool exklusiv = Exklusiv();
    switch (id) {
    // Editing is open without exclusive rights too: the variant dialog then locks its inputs and
    // its SaveData ends without writing, so the command serves for viewing.
    case 1202: handled = true; enabled = n == 1; break;
    case 1206: handled = enabled = exklusiv; break;
    case 1207: handled = exklusiv; enabled = exklusiv && n > 0; break;
    case 52603: handled = exklusiv; enabled = exklusiv && n == 1; break;
    case 4712:
    case 4713:
        if (exklusiv) UpdateCommandAktivPassiv_ohneKonSicherheit(id, handled, enabled, *m_liste, 2);
        break;
    default: break;
    }
}

void STab::LoadUserData() {
    if (m_liste) LoadListLayout(m_layout, *m_liste);
}
void STab::SaveUserData() {
    if (m_liste) SaveListLayout(m_layout, *m_liste);
}
void STab::SetFocusOnPacWidget() {
    if (m_liste) m_liste->SetFocus();
}

void SCtrl::DispatchCommand(int id, bool& handled, bool) {
    handled = true;
    switch (id) {
    case 1202: Bearbeiten(); break;
    case 1206: NeueZeileAnhaengen(); break;
    case 1207: LoescheZeilen(); break;
    case 52603: Duplizieren(); break;
    case 4712: SwitchToAktiv(); break;
    case 4713: SwitchToPassiv(); break;
    case 1212: m_modell->SetChanged(new IMvcMsg(m_tab->Codes().save)); break;
    default: handled = HandOnGeneric(id);
    }
}

bool SCtrl::Dialog() {
    T_PacRunMode* laufart = T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_Fluegelrahmensystem");
    // The compound sash's tab is recognised by the address of its codes, not by their content. The
    // tab must therefore hand out the very object that ALU_VbFlgSeiten::Codes() returns; a copy
    // with equal values would open the ordinary dialog.
    if (&m_tab->Codes() == &ALU_VbFlgSeiten::Codes()) {
        T_Pac_ALU_VbFlgsysStulpmasse dlg(laufart, m_pac, m_uc, m_modell);
        return dlg.Start();
    }
    T_Pac_ALU_FlgsysStulpmasse dlg(laufart, m_pac, m_uc, m_modell);
    return dlg.Start();
}

// With both flags off the dialog works in edit mode: its Refresh loads the variant by the tab
// number, and its SaveData updates instead of inserting.
void SCtrl::Bearbeiten() {
    int index = -1;
    T_ALU_FlgSysZusatzdaten* d = m_tab->Daten();
    if (IsInValid() || !d || !m_tab->GibIndexFuerSelektItem(index)) return;
    d->LadeSerFlgStulp(m_tab->GibTabnummerFuerIndex(index));
    d->SetzeTabnummer(m_tab->GibTabnummerFuerIndex(index));
    d->SetzeNeuerSatz(false);
    // A copy cancelled before would otherwise make this edit insert a new variant.
    d->SetzeCopyFrom(false);
    if (Dialog()) m_tab->AktualisiereItem();
    // Selects the row again after a cancelled dialog as well; the range test covers a list that
    // has become shorter.
    if (m_tab->GetListe() && index < m_tab->GetListe()->GetRowCount()) m_tab->GetListe()->SetSelection({index});
}

void SCtrl::NeueZeileAnhaengen() {
    T_ALU_FlgSysZusatzdaten* d = m_tab->Daten();
    if (IsInValid() || !d || !Exklusiv()) return;
    d->SetzeNeuerSatz(true);
    d->SetzeCopyFrom(false);
    // The number is not known before the dialog. Its SaveData puts the stored one into the tab
    // number, which is read here to select the new row.
    if (Dialog()) m_tab->AnListeAnhaengen(d->GibTabnummer());
}

void SCtrl::Duplizieren() {
    int index = -1;
    T_ALU_FlgSysZusatzdaten* d = m_tab->Daten();
    if (IsInValid() || !d || !Exklusiv() || !m_tab->GibIndexFuerSelektItem(index)) return;
    const int nummer = m_tab->GibTabnummerFuerIndex(index);
    // The source must be loaded here, because the dialog's Refresh does not load in copy mode and
    // takes the values from the working copy as it finds them.
    d->LadeSerFlgStulp(nummer);
    d->SetzeTabnummer(nummer);
    d->SetzeNeuerSatz(false);
    // With the copy flag the dialog leaves the number empty and inserts. The tab number is the
    // source's until SaveData replaces it with that of the copy.
    d->SetzeCopyFrom(true);
    if (Dialog()) m_tab->AnListeAnhaengen(d->GibTabnummer());
}

void SCtrl::LoescheZeilen() {
    std::vector<int> nummern;
    T_ALU_FlgSysZusatzdaten* d = m_tab->Daten();
    if (IsInValid() || !d || !Exklusiv() || !m_tab->GibAlleTabNummernFuerSelektItem(nummern)) return;
    if (T_MessageBox(L"TST_selektierte_Zeilenloeschen", L"", T_MessageBox::Question, T_MessageBox::YesNo).RunModal() != T_MessageBox::ResYes) return;
    // Goes by variant numbers, since rows move up when one is removed: with 10 and 20 chosen,
    // taking out 10 shifts the row of 20 but not its number. A refused variant keeps its row and
    // the loop goes on; the reasons are shown together at the end.
    for (int n : nummern)
        if (d->LoescheVarianteFlgSysStulp(n)) m_tab->EntferneItem(n);
    ZeigeFehler(*d);
}

void SCtrl::SwitchToAktiv() {
    std::vector<int> nummern;
    T_ALU_FlgSysZusatzdaten* d = m_tab->Daten();
    if (IsInValid() || !d || !Exklusiv() || !m_tab->GibAlleTabNummernFuerSelektItem(nummern)) return;
    for (int n : nummern) {
        // Each variant is loaded into the one shared working copy, changed and written before the
        // next. After the loop the copy holds the last one loaded, which is why editing and
        // copying load their own row first.
        if (!d->LadeSerFlgStulp(n)) continue;
        d->SetAktiv_Stulp(1);
        d->UpdateSerFlgStulp();
    }
    ZeigeFehler(*d);
    m_tab->AktualisiereItem();
}

// The standard variant stays active; the others are deactivated.
void SCtrl::SwitchToPassiv() {
    std::vector<int> nummern;
    T_ALU_FlgSysZusatzdaten* d = m_tab->Daten();
    if (IsInValid() || !d || !Exklusiv() || !m_tab->GibAlleTabNummernFuerSelektItem(nummern)) return;
    for (int n : nummern) {
        // The load must stand first: GetStandard_Stulp reads the working copy and would otherwise
        // answer for the variant before.
        if (!d->LadeSerFlgStulp(n) || d->GetStandard_Stulp() == 1) continue;
        d->SetAktiv_Stulp(0);
        d->UpdateSerFlgStulp();
    }
    ZeigeFehler(*d);
    m_tab->AktualisiereItem();
}

// ======== the variant dialog

using MDlg = T_Pac_View_ALU_FlgsysStulpmasse;

// Panel, placement name and control ids of the ordinary sash's dialog. The view addresses its main
// controls through this table, so a panel with other ids can use the same class. The layout is
// null, so only the dialog's placement is remembered and not the column widths.
const MDlg::Maske MDlg::kFluegel{.panel = L"ALU_FLGSYSTEM_STULPVARIANTE_BEARBEITEN",
                                 .geometrie = L"DLG_FLGSYSSTULPMASSE",
                                 .layout = nullptr,
                                 .bearbeiten = ID_BEARBEITEN,
                                 .verwendung = ID_VERWENDUNG,
                                 .bezeichnung = ID_BEZEICHNUNG,
                                 .nummer = ID_NUMMER,
                                 .aktiv = ID_AKTIV,
                                 .standard = ID_STANDARD,
                                 .maxbreite = ID_MAXBREITE,
                                 .online1 = ID_ONLINE1,
                                 .online2 = ID_ONLINE2,
                                 .falzmass = ID_FALZMASS,
                                 .ausfuehrung = ID_AUSFUEHRUNG};

MDlg::T_Pac_View_ALU_FlgsysStulpmasse(T_Pac_Basis* pac, T_Model_Basis* model, T_WidgetContainer* base, const Maske& maske)
    : T_ALU_FlgListenView(pac, model, base), m_maske(maske) {}

bool MDlg::Create() {
    if (!m_base || !LoadPanel(m_maske.panel)) return false;
    T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(m_maske.bearbeiten), 1202, false);
    // The validator is made from the definition of the variant number's field; ValidateData checks
    // the range of the same field once more.
    if (auto* e = Get<T_Edit>(m_maske.nummer))
        e->SetValidator(ALU_FieldValidator<T_Velmar_SerFlgStulp>(T_Velmar_SerFlgStulp::F_StulpVariante, &T_TSTValidatorFactory::GetIntValidator));
    // lowest() is needed for the lower bound, because min() is the smallest positive double and
    // would shut out zero and negative numbers.
    if (auto* e = Get<T_Edit>(m_maske.maxbreite))
        e->SetValidator(T_TSTValidatorFactory::GetMass_DoubleValidator(std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max()));
    m_liste = Get<T_ListView>(m_maske.verwendung);
    if (!m_liste) return false;
    // Eleven columns for a compound sash, five otherwise. They have to match the cells built in
    // VerbundVerwendungen and VerwendungenFuellen, which make the same distinction.
    if (Verbund())
        m_liste->SetColumns({{Text(L"TST_Verwendung"), 100}, {Text(L"TST_Profil"), 100}, {Text(L"TST_Breite"), 50, true},
                             {Text(L"TST_Einheit"), 50}, {Text(L"TST_Bezeichnung"), 100}, {Text(L"TST_Verbindung90lu"), 50},
                             {Text(L"TST_Verbindung90ro"), 50}, {Text(L"TST_Ueberschlag"), 50}, {Text(L"TST_Verbindungnot90lu"), 50},
                             {Text(L"TST_Verbindungnot90ro"), 50}, {Text(L"TST_Zuordnung"), 50}});
    else
        m_liste->SetColumns({{Text(L"TST_Verwendung"), 100}, {Text(L"TST_PROFILNUMMER"), 100}, {Text(L"TST_Bezeichnung"), 100},
                             {Text(L"TST_Breite"), 50, true}, {Text(L"ALU_LAGEBEZUG"), 50}});
    m_liste->Clear();
    // Depends on the new and copy flags in the shared data, which the tab's controller has set
    // before it starts the dialog.
    SetPacWidgetAccessState(Exklusiv() ? 0 : 1);
    return true;
}

// A usage row opens as its Edit does: by a double click or from its menu.
void MDlg::CreateMenuAndToolBar() { ALU_Kontextmenue(m_liste, {1202}); }
void MDlg::RegisterEvents() {
    Listen(m_liste, EVT_NOTIFY, EVC_LIST, [this](T_Event& e) { ALU_ZeilenDoppelklick(e, m_liste, 1202); });
}

// The position of each entry is the stored code: Refresh selects by the code and UpdateModelData
// stores the selected position. New entries can therefore only go to the end, or stored variants
// would show another text.
void MDlg::InitEnumData() {
    if (auto* c = Get<T_ComboBox>(m_maske.falzmass)) {
        c->Clear();
        c->AddEntry(Text(L"TST_BeschlaginklStulp"), 0);
        c->AddEntry(Text(L"TST_BeschlagexklStulp"), 1);
    }
    if (auto* c = Get<T_ComboBox>(m_maske.ausfuehrung)) {
        c->Clear();
        c->AddEntry(Text(L"TST_STULPAUSF_FLUEGEL"), 0);
        c->AddEntry(Text(L"TST_STULPAUSF_BLENDRAHMEN"), 1);
        // A compound sash's stile strip may also turn with the sash or the outer frame.
        if (Verbund()) {
            c->AddEntry(Text(L"TST_FLG_STULPLEISTE_DREHEN"), 2);
            c->AddEntry(Text(L"TST_BLD_STULPLEISTE_DREHEN"), 3);
        }
    }
}

void MDlg::SetPacWidgetAccessState(int state) {
    T_ALU_FlgSysZusatzdaten* d = Daten();
    const bool nurLesen = state == 1;
    for (int id : {m_maske.bezeichnung, m_maske.online1, m_maske.online2, m_maske.maxbreite, m_maske.aktiv, m_maske.standard,
                   m_maske.falzmass, m_maske.ausfuehrung})
        if (auto* w = Get<T_Widget>(id)) w->SetReadOnly(nurLesen);
    // The number of a stored variant is its key in the system.
    const bool neu = d && (d->IstNeuerSatz() || d->IstCopyFrom());
    if (auto* w = Get<T_Widget>(m_maske.nummer)) w->SetReadOnly(nurLesen || !neu);
}

void MDlg::Refresh() {
    T_ALU_FlgSysZusatzdaten* d = Daten();
    if (m_geladen || !d || !GetCtrl()) return;
    m_geladen = true;
    auto setze = [this](int id, const T_LStringW& t) {
        if (auto* e = Get<T_Edit>(id)) e->SetText(t);
    };
    // Only plain editing reads the stored variant again, which drops leftovers in the working
    // copy. A new variant is emptied below, and a copy keeps the values its source was loaded
    // with.
    if (!d->IstNeuerSatz() && !d->IstCopyFrom()) d->LadeSerFlgStulp(d->GibTabnummer());
    if (d->IstNeuerSatz()) {
        d->SerFlgStulpLeersetzen();
        // Presets the rebate measure for a new variant. It follows the emptying, so that the
        // preset is what the combo box shows.
        d->SetBeschlagfalzmass_Stulp(1);
        setze(m_maske.nummer, {});
    } else if (d->IstCopyFrom()) {
        setze(m_maske.nummer, {});
    } else {
        setze(m_maske.nummer, Zahl(d->GetStulpVariante_Stulp()));
    }
    setze(m_maske.bezeichnung, d->GetBezeichnung_Stulp());
    setze(m_maske.online1, d->GetOnline1_Stulp());
    setze(m_maske.online2, d->GetOnline2_Stulp());
    if (auto* c = Get<T_CheckBox>(m_maske.aktiv)) c->SetChecked(d->IstNeuerSatz() || d->GetAktiv_Stulp() == 1);
    // Remembered for ValidateData, which refuses to take the mark from a variant loaded as
    // standard. A copy starts without the mark even if its source is the standard.
    m_standardBeimLaden = !d->IstCopyFrom() && !d->IstNeuerSatz() && d->GetStandard_Stulp() == 1;
    if (auto* c = Get<T_CheckBox>(m_maske.standard)) c->SetChecked(m_standardBeimLaden);
    setze(m_maske.maxbreite, T_TSTFormatFactory::GetMass_DoubleFormat().Format(d->GetMaxStulpfluegelBreite_Stulp()));
    if (auto* c = Get<T_ComboBox>(m_maske.falzmass)) c->SetCurrent(d->GetBeschlagfalzmass_Stulp());
    if (auto* c = Get<T_ComboBox>(m_maske.ausfuehrung)) c->SetCurrent(d->GetStulpausfuehrung_Stulp());
    VerwendungenFuellen();
    if (m_liste && m_liste->GetRowCount() > 0) m_liste->SetSelection({0});
}

// Builds the usage rows from the working copy, not from the store, so a confirmed usage dialog
// shows up here before the variant is saved.
void MDlg::VerwendungenFuellen() {
    T_ALU_FlgSysZusatzdaten* d = Daten();
    T_ALU_SystemModelBasis* p = ALU_FlgSeiten::Profile(m_modell);
    if (!d || !m_liste) return;
    if (Verbund()) {
        m_liste->SetRows(VerbundVerwendungen(*d, p));
        return;
    }
    const int zuordnung = d->GetZuordnungaif_P_Stulp();
    const T_LStringW lage = zuordnung == 0 ? Text(L"TST_AUSSENSEITE") : zuordnung == 1 ? Text(L"TST_INNENSEITE") : T_LStringW();
    T_ListItemList rows;
    struct Zeile {
        const wchar_t* key;
        T_ID profil;
    };
    // The order is a contract: StulpVerwendungBearbeiten passes the row number on, and the usage
    // dialog takes 0 and 1 as the sashes with one and two openings and 2 as the stile profile.
    // Sorting this list would open the wrong usage.
    const Zeile zeilen[] = {{L"TST_FlgStulp1oeffnen", d->GetProfile_1_Stulp()},
                            {L"TST_FlgStulp2oeffnen", d->GetProfile_2_Stulp()},
                            {L"TST_Stulpprofil", d->GetProfile_P_Stulp()}};
    int i = 0;
    for (const auto& z : zeilen) {
        T_LStringW kurz, bez;
        if (p) p->GibBezeichnungenProfileAllg(z.profil, kurz, bez);
        // The width is asked for only with a profile model and a valid id; a usage without a
        // profile shows an empty cell instead of a number.
        T_ListItem row({Text(z.key), kurz, bez, p && z.profil.IsValid() ? T_TSTFormatFactory::GetMass_DoubleFormat().Format(p->GibBreiteProfileAllg(z.profil)) : T_LStringW(),
                        lage});
        row.data.value = i++;
        rows.push_back(std::move(row));
    }
    m_liste->SetRows(std::move(rows));
}

// The stile profile with its corner connections and assignment, and the inner stile sashes of one
// and two openings with their overlap flags.
T_ListItemList MDlg::VerbundVerwendungen(const T_ALU_FlgSysZusatzdaten& d, const T_ALU_SystemModelBasis* p) const {
    struct Zeile {
        const wchar_t* key;
        T_ID profil;
        T_LStringW lu90, ro90, ueberweg, lu, ro, zuordnung;
    };
    // The order differs from the ordinary sash: here row 0 is the stile profile, and 1 and 2 are
    // the inner sashes. The row number goes to ALU_VbFlgSeiten::VerwendungBearbeiten, which has to
    // count the same way.
    const Zeile zeilen[] = {
        {L"TST_Stulpprofil", d.GetProfile_P_Stulp(), d.GetVerb90lu_P_Stulp(), d.GetVerb90ro_P_Stulp(), {}, d.GetVerblu_P_Stulp(),
         d.GetVerbro_P_Stulp(), T_TSTFormatFactory::GibTextfuerZuordnung(d.GetZuordnungaif_P_Stulp())},
        {L"TST_VBFLGSTULP1OEFFNEND", d.GetProfile_1_Innen_Stulp(), {}, {}, T_TSTFormatFactory::GibAktivText(d.GetUeberweg_1_Innen_Stulp()), {}, {}, {}},
        {L"TST_VBFLGSTULP2OEFFNEND", d.GetProfile_2_Innen_Stulp(), {}, {}, T_TSTFormatFactory::GibAktivText(d.GetUeberweg_2_Innen_Stulp()), {}, {}, {}},
    };
    T_ListItemList rows;
    int i = 0;
    for (const auto& z : zeilen) {
        T_LStringW kurz, bez, breite, einheit;
        // Without a valid profile the name, width and unit stay blank, while connections, overlap
        // and assignment are still shown.
        if (p && z.profil.IsValid()) {
            p->GibBezeichnungenProfileAllg(z.profil, kurz, bez);
            breite = T_TSTFormatFactory::GetMass_DoubleFormat().Format(p->GibBreiteProfileAllg(z.profil));
            einheit = p->GibMengeneinheitProfileAllg(z.profil);
        }
        T_ListItem row({Text(z.key), kurz, breite, einheit, bez, z.lu90, z.ro90, z.ueberweg, z.lu, z.ro, z.zuordnung});
        row.data.value = i++;
        rows.push_back(std::move(row));
    }
    return rows;
}

// Asks the model for its kind at every call; any other type of model counts as not compound.
bool MDlg::Verbund() const {
    auto* m = dynamic_cast<T_Pac_Model_ALU_SerFlgSysBasis*>(m_modell);
    return m && m->GibKennungFluegelsystem() == ALU_FLGSYS_VERBUND;
}

// Moves the inputs into the working copy and stores nothing. It also runs before a usage dialog
// opens, so it must cope with half-filled inputs.
void MDlg::UpdateModelData() {
    T_ALU_FlgSysZusatzdaten* d = Daten();
    if (!d) return;
    auto text = [this](int id) {
        auto* e = Get<T_Edit>(id);
        return e ? e->GetText() : T_LStringW();
    };
    long long nr = 0;
    // An empty or unreadable number becomes 0 and is then judged by ValidateData like any other.
    if (!text(m_maske.nummer).Trimmed().ToInt(nr)) nr = 0;
    d->SetStulpVariante_Stulp(static_cast<int32_t>(nr));
    d->SetBezeichnung_Stulp(text(m_maske.bezeichnung));
    d->SetOnline1_Stulp(text(m_maske.online1));
    d->SetOnline2_Stulp(text(m_maske.online2));
    auto* aktiv = Get<T_CheckBox>(m_maske.aktiv);
    auto* standard = Get<T_CheckBox>(m_maske.standard);
    d->SetAktiv_Stulp(aktiv && aktiv->IsChecked() ? 1 : 0);
    d->SetStandard_Stulp(standard && standard->IsChecked() ? 1 : 0);
    double breite = 0.0;
    // An unreadable width leaves the former value in the working copy; it is not reset to 0.
    if (T_TSTFormatFactory::GetMass_DoubleFormat().Parse(text(m_maske.maxbreite), breite)) d->SetMaxStulpfluegelBreite_Stulp(breite);
    auto* falz = Get<T_ComboBox>(m_maske.falzmass);
    auto* ausf = Get<T_ComboBox>(m_maske.ausfuehrung);
    // Without a selection GetCurrent is negative; code 0 is stored instead.
    d->SetBeschlagfalzmass_Stulp(falz && falz->GetCurrent() >= 0 ? falz->GetCurrent() : 0);
    d->SetStulpausfuehrung_Stulp(ausf && ausf->GetCurrent() >= 0 ? ausf->GetCurrent() : 0);
}

void MDlg::UpdateCommand(int id, bool& handled, bool& enabled) {
    handled = enabled = false;
    if (id == 1202) {
        handled = true;
        enabled = m_liste && m_liste->GetSelection().size() == 1;
    }
}

void MDlg::LoadUserData() {
    LoadDialogPlacement(m_maske.geometrie);
    if (m_maske.layout && m_liste) LoadListLayout(m_maske.layout, *m_liste);
}
void MDlg::SaveUserData() {
    SaveDialogPlacement(m_maske.geometrie);
    if (m_maske.layout && m_liste) SaveListLayout(m_maske.layout, *m_liste);
}

void MDlg::SetFocusOnPacWidget() {
    if (auto* e = Get<T_Edit>(m_maske.nummer)) e->SetFocus();
}

void T_Pac_Ctrl_ALU_FlgsysStulpmasse::DispatchCommand(int id, bool& handled, bool) {
    handled = id == 1202;
    if (handled) StulpVerwendungBearbeiten();
}

// Checks the working copy and not the controls, so UpdateModelData must have run before. The first
// broken rule shows its message and ends the check.
bool T_Pac_Ctrl_ALU_FlgsysStulpmasse::ValidateData() {
    T_ALU_FlgSysZusatzdaten* d = m_dlg->Daten();
    if (!d) return false;
    auto nein = [](const T_LStringW& text) {
        T_MessageBox(text, L"TST_Stulpvarianteanlegen", T_MessageBox::Information, T_MessageBox::Ok).RunModal();
        return false;
    };
    const bool neu = d->IstNeuerSatz() || d->IstCopyFrom();
    const int nr = d->GetStulpVariante_Stulp();
    const bool verbund = m_dlg->Verbund();
    // The limits come from the record's field definition, so they follow the stored field and are
    // not repeated here.
    if (!ALU_FieldRange(T_Velmar_SerFlgStulp::StaticDef(), T_Velmar_SerFlgStulp::F_StulpVariante).Takes(nr)) return nein(L"ALU_MSG_STULPVARIANTE_BEREICH");
    // Asked only for new and copied variants: a variant being edited would find its own number and
    // could not be saved.
    if (neu && d->SerFlgStulpvarianteVorhanden(nr)) {
        if (!verbund) return nein(L"ALU_MSG_STULPVARIANTE_VORHANDEN");
        T_MessageBox(L"TST_MSG_vorhanden", L"TST_Stulpvarianteanlegen", T_MessageBox::Information, T_MessageBox::Ok)
            .With(Text(L"TST_Variante") + L" " + Zahl(nr))
            .RunModal();
        return false;
    }
    // A compound sash's standard variant may give its mark up.
    if (!verbund && d->GetStandard_Stulp() != 1 && m_dlg->StandardBeimLaden()) return nein(L"TST_STANDARD_NICHTDEAKTIV");
    // The standard has to be usable: standard 1 with active 0 is refused. SwitchToPassiv keeps the
    // same rule by skipping the standard variant.
    if (d->GetStandard_Stulp() == 1 && d->GetAktiv_Stulp() != 1) return nein(L"TST_VerwendungStandardaktiv");
    return true;
}

bool T_Pac_Ctrl_ALU_FlgsysStulpmasse::SaveData() {
    T_ALU_FlgSysZusatzdaten* d = m_dlg->Daten();
    if (IsInValid() || !d) return false;
    const bool neu = d->IstNeuerSatz() || d->IstCopyFrom();
    // A user without exclusive rights has only been viewing: returning true lets the dialog end
    // normally without a write. New and copied variants do not get here without those rights, as
    // the tab's commands test them first.
    if (!neu && !Exklusiv()) return true;
    const int nr = d->GetStulpVariante_Stulp();
    if (!(neu ? d->InsertSerFlgStulp() : d->UpdateSerFlgStulp())) {
        ZeigeFehler(*d);
        return false;
    }
    // Set only after a successful write. The tab reads it to select the new row; after a refusal
    // the old number stays.
    d->SetzeTabnummer(nr);
    return true;
}

void T_Pac_Ctrl_ALU_FlgsysStulpmasse::StulpVerwendungBearbeiten() {
    T_ListView* l = m_dlg->GetListe();
    if (IsInValid() || !l || l->GetSelection().size() != 1) return;
    const int zeile = l->GetFirstSelected();
    static const wchar_t* keys[] = {L"TST_FlgStulp1oeffnen", L"TST_FlgStulp2oeffnen", L"TST_Stulpprofil"};
    // Also guards the keys array below, which has three elements.
    if (zeile < 0 || zeile > 2) return;
    // The variant's inputs go into the working copy first, so that they stay whatever the usage
    // dialog's answer.
    m_dlg->UpdateModelData();
    bool ok = false;
    if (m_dlg->Verbund()) {
        // The compound sash has its own usage dialogs, and the row number is passed on in its own
        // row order.
        ok = ALU_VbFlgSeiten::VerwendungBearbeiten(m_pac, m_modell, zeile);
    } else {
        T_ALU_FlgStulpVerwendungDlg dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(keys[zeile]), m_pac, m_uc, m_modell, zeile);
        ok = dlg.Start();
    }
    if (ok) m_dlg->AktualisiereListe();
}

// ======== the usage dialogs

using UDlg = T_Pac_View_ALU_FlgStulpVerwendung;

UDlg::T_Pac_View_ALU_FlgStulpVerwendung(T_Pac_Basis* pac, T_Model_Basis* model, T_WidgetContainer* base, int zeile)
    : T_ALU_ViewBasis(pac, model, base), m_modell(model), m_zeile(zeile) {}

bool UDlg::Create() {
    // Row 2, the stile profile, has its own panel with connections and assignment; rows 0 and 1
    // share the other. The controls are tested for null, so one class can serve both panels.
    if (!m_base || !LoadPanel(m_zeile == 2 ? L"ALU_FLGSYSTEM_STULPPROFIL_BEARBEITEN" : L"ALU_FLGSYSTEM_FLGSTULP_BEARBEITEN")) return false;
    // These three follow from the chosen profile and are filled by SetzeProfilbezeichnung, so they
    // stay locked even with exclusive rights.
    for (int id : {ID_BEZEICHNUNG, ID_BREITE, ID_EINHEIT})
        if (auto* e = Get<T_Edit>(id)) e->SetReadOnly(true);
    // The assignment's three sides: 0 profile number, 1 inside, 2 outside.
    if (auto* c = Get<T_ComboBox>(ID_ZUORDNUNG)) {
        c->Clear();
        for (int i = 0; i < 3; ++i) c->AddEntry(T_TSTFormatFactory::GibTextfuerZuordnung(i), i);
    }
    if (auto* c = Get<T_ComboBox>(ID_DICHTUNG)) {
        c->Clear();
        // The position is the stored option, 0 for no entry up to 7 for the last text. Refresh and
        // UpdateModelData exchange it directly with the variant, so the order must not change.
        int i = 0;
        for (const wchar_t* k : {L"TST_KEINEINTRAG", L"TST_OHNEDICHT_AUSSEN", L"TST_OHNEDICHT_AUSSEN_FALZ", L"TST_OHNEDICHT_AUSSEN_INNEN",
                                 L"TST_OHNEDICHT_AUSSEN_FALZ_INNEN", L"TST_OHNEDICHT_FALZ", L"TST_OHNEDICHT_FALZ_INNEN", L"TST_OHNEDICHT_INNEN"})
            c->AddEntry(Text(k), i++);
    }
    SetPacWidgetAccessState(Exklusiv() ? 0 : 1);
    return true;
}

void UDlg::SetPacWidgetAccessState(int state) {
    for (int id : {ID_PROFIL, ID_DICHTUNG, ID_LU90, ID_RO90, ID_LU, ID_RO, ID_ZUORDNUNG})
        if (auto* w = Get<T_Widget>(id)) w->SetReadOnly(state == 1);
}

void UDlg::RegisterEvents() {
    // The handlers run long after this loop, so each keeps its id by value; a reference to the
    // loop variable would dangle.
    for (int id : {ID_PROFIL, ID_LU90, ID_RO90, ID_LU, ID_RO})
        Listen(Get<T_PushButton>(id), EVT_NOTIFY, EVC_BUTTON, [this, id](T_Event& e) {
            e.SetProcessed();
            auto* c = dynamic_cast<T_Pac_Ctrl_ALU_FlgStulpVerwendung*>(GetCtrl());
            if (!c) return;
            switch (id) {
            case ID_PROFIL: c->OnButtonSelectProfile(); break;
            case ID_LU90: c->OnButtonSelectEckvbLU(); break;
            case ID_RO90: c->OnButtonSelectEckvbRO(); break;
            case ID_LU: c->OnButtonSelectEckvbLUnot90(); break;
            default: c->OnButtonSelectEckvbROnot90(); break;
            }
        });
}

// Takes only the button's text from the caller; name, width and unit are looked up with m_profil.
// The new profile must therefore be set before the call, or the fields would describe the old one.
void UDlg::SetzeProfilbezeichnung(const T_LStringW& kurzbez) {
    T_ALU_SystemModelBasis* p = ALU_FlgSeiten::Profile(m_modell);
    if (auto* b = Get<T_PushButton>(ID_PROFIL)) b->SetText(kurzbez);
    T_LStringW kurz, bez;
    if (p) p->GibBezeichnungenProfileAllg(m_profil, kurz, bez);
    if (auto* e = Get<T_Edit>(ID_BEZEICHNUNG)) e->SetText(bez);
    if (auto* e = Get<T_Edit>(ID_BREITE)) e->SetText(p && m_profil.IsValid() ? T_TSTFormatFactory::GetMass_DoubleFormat().Format(p->GibBreiteProfileAllg(m_profil)) : T_LStringW());
    if (auto* e = Get<T_Edit>(ID_EINHEIT)) e->SetText(p && m_profil.IsValid() ? p->GibMengeneinheitProfileAllg(m_profil) : T_LStringW());
}

void UDlg::Refresh() {
    T_ALU_FlgSysZusatzdaten* d = ALU_FlgSeiten::Daten(m_modell);
    T_ALU_SystemModelBasis* p = ALU_FlgSeiten::Profile(m_modell);
    if (m_geladen || !d || !GetCtrl()) return;
    m_geladen = true;
    m_profil = m_zeile == 0 ? d->GetProfile_1_Stulp() : m_zeile == 1 ? d->GetProfile_2_Stulp() : m_zeile == 2 ? d->GetProfile_P_Stulp() : T_ID();
    T_LStringW kurz, bez;
    if (p) p->GibBezeichnungenProfileAllg(m_profil, kurz, bez);
    SetzeProfilbezeichnung(kurz);
    // The seal option belongs to the two sash usages; the stile profile has none and shows row 0.
    if (auto* c = Get<T_ComboBox>(ID_DICHTUNG)) c->SetCurrent(m_zeile == 0 ? d->GetDichtung_1_Stulp() : m_zeile == 1 ? d->GetDichtung_2_Stulp() : 0);
    if (m_zeile == 2) {
        const std::pair<int, T_LStringW> verb[] = {{ID_LU90, d->GetVerb90lu_P_Stulp()}, {ID_RO90, d->GetVerb90ro_P_Stulp()}, {ID_LU, d->GetVerblu_P_Stulp()},
                                                   {ID_RO, d->GetVerbro_P_Stulp()}};
        for (const auto& v : verb)
            if (auto* b = Get<T_PushButton>(v.first)) b->SetText(v.second);
        const int zuordnung = d->GetZuordnungaif_P_Stulp();
        if (auto* c = Get<T_ComboBox>(ID_ZUORDNUNG)) c->SetCurrent(zuordnung >= 0 && zuordnung <= 2 ? zuordnung : 0);
    }
}

// Writes only the fields of its own usage into the working copy. They reach the store when the
// variant dialog saves.
void UDlg::UpdateModelData() {
    T_ALU_FlgSysZusatzdaten* d = ALU_FlgSeiten::Daten(m_modell);
    if (!d) return;
    auto* dicht = Get<T_ComboBox>(ID_DICHTUNG);
    const int option = dicht && dicht->GetCurrent() >= 0 ? dicht->GetCurrent() : 0;
    // The captions of the connection buttons are the data: Refresh puts the code on the button,
    // the chooser replaces it, and here it is read back. Decorating a caption would change the
    // stored code.
    auto text = [this](int id) {
        auto* b = Get<T_PushButton>(id);
        return b ? b->GetText() : T_LStringW();
    };
    if (m_zeile == 0) {
        d->SetProfile_1_Stulp(m_profil);
        d->SetDichtung_1_Stulp(option);
    } else if (m_zeile == 1) {
        d->SetProfile_2_Stulp(m_profil);
        d->SetDichtung_2_Stulp(option);
    } else if (m_zeile == 2) {
        d->SetProfile_P_Stulp(m_profil);
        d->SetVerb90lu_P_Stulp(text(ID_LU90));
        d->SetVerb90ro_P_Stulp(text(ID_RO90));
        d->SetVerblu_P_Stulp(text(ID_LU));
        d->SetVerbro_P_Stulp(text(ID_RO));
        auto* z = Get<T_ComboBox>(ID_ZUORDNUNG);
        const int zuordnung = z ? z->GetCurrent() : -1;
        d->SetZuordnungaif_P_Stulp(zuordnung >= 0 && zuordnung <= 2 ? zuordnung : 0);
    }
}

void UDlg::SetFocusOnPacWidget() {
    if (auto* b = Get<T_PushButton>(ID_PROFIL)) b->SetFocus();
}

void T_Pac_Ctrl_ALU_FlgStulpVerwendung::OnButtonSelectProfile() {
    T_LStringW kurz, bez;
    // Starts from the present profile. If the chooser returns false, nothing is taken over and
    // both profile and caption stay.
    T_ID id = m_dlg->Profil();
    if (!ALU_BlendrahmenWahl::WaehleProfil(m_pac, m_dlg->Zeile() == 2 ? 48 : 46, kurz, bez, id)) return;
    auto* v = m_dlg;
    // The order matters, since SetzeProfilbezeichnung looks the details up through the profile set
    // here.
    v->SetzeProfil(id);
    v->SetzeProfilbezeichnung(kurz);
}

// One routine for all four connection buttons. The caption goes in as the present code and is
// replaced only when the chooser returns true.
void T_Pac_Ctrl_ALU_FlgStulpVerwendung::HoleEckverbindung(int button) {
    auto* b = m_dlg->Get<T_PushButton>(button);
    T_LStringW code = b ? b->GetText() : T_LStringW();
    if (!ALU_BlendrahmenWahl::WaehleEckverbindung(m_pac, m_dlg->Profil(), 5, 6, code)) return;
    m_dlg->SetzeEckverbindung(button, code);
}

// ======== the sash editor's tabs, plugged into its frame

namespace {
// A constructor has no address that could be stored, so this template wraps it in a function.
// Every instance has the same signature and fits the slots below. The page is created with new and
// passes to the caller.
template <class P> T_Pac_Basis* Mach(T_PacRunMode* runMode, T_Pac_Basis* parent) { return new P(runMode, parent); }
// The constant exists for its initialiser: the lambda runs during static initialisation and fills
// the slots before the editor can open a page. The editor's frame thus needs no knowledge of the
// page classes.
const bool g_eingesteckt = [] {
    auto& p = ALU_Fluegelrahmen::Plug();
    p.zulProfile = &Mach<T_Pac_ALU_FlgSysZulaessigProf>;
    p.zulDicht = &Mach<T_Pac_ALU_FlgSysZulDicht>;
    p.zulSprossvar = &Mach<T_Pac_ALU_FlgSysZulSprossvar>;
    p.zulVglasvar = &Mach<T_Pac_ALU_FlgSysZulVglasvar>;
    p.beschlag = &Mach<T_Pac_ALU_FlgSysZulBeschlag>;
    p.stulp = &Mach<T_Pac_ALU_FlgSysStulp>;
    p.zusatzprofile = &Mach<T_Pac_ALU_FlgSysZusatzProf>;
    return true;
}();
// Same scheme for the fixed-glazing editor, with its own page classes. No meeting-stile page is
// plugged in here.
const bool g_eingestecktFib = [] {
    auto& p = ALU_Fluegelrahmen::PlugFib();
    p.zulProfile = &Mach<T_Pac_ALU_FibSysZulaessigProf>;
    p.zulDicht = &Mach<T_Pac_ALU_FibSysZulDicht>;
    p.zulSprossvar = &Mach<T_Pac_ALU_FibSysZulSprossvar>;
    p.zulVglasvar = &Mach<T_Pac_ALU_FibSysZulVglasvar>;
    p.beschlag = &Mach<T_Pac_ALU_FibSysZulBeschlag>;
    p.zusatzprofile = &Mach<T_Pac_ALU_FibSysZusatzProf>;
    return true;
}();
}  // namespace

// ======== take-over

namespace {
// The chooser's list of the sash-type systems of the active series of one kind (list kind 5).
void RegistriereFlgSystemListe() {
    // The function captures nothing and looks up the use case when it is called, so it can outlive
    // the dialog that registered it and follows a change of the active series.
    T_Pac_Model_ALU_KurzbChooser::RegisterListentypMitKennung(5, [](IWorkSpace& ws, const T_LStringW&, const T_LStringW&, int kennung) {
        T_ListItemList rows;
        auto* uc = TGetUcServer().Get<T_Uc_ALU_Pexum>(L"T_Uc_ALU_Pexum");
        const T_ID serie = uc ? uc->GetAktiveSerienID() : T_ID();
        // Without a use case or an active series the chooser gets an empty list, and the store is
        // not asked.
        if (serie.IsNull()) return rows;
        T_Error err;
        // Reads the systems of this series and kind, sorted by short name. The kind is passed with
        // in_place_type so that the value holds an int32_t by explicit choice and not by
        // conversion.
        for (auto& s : T_RecordStore::SelectAs<T_Velmar_SerFlg>(
                 ws, {{T_Velmar_SerFlg::F_Serie, serie}, {T_Velmar_SerFlg::F_Art, T_Value(std::in_place_type<int32_t>, kennung)}},
                 {{T_Velmar_SerFlg::F_Kurzbezeichnung}}, err))
            rows.push_back(T_ListItem({s->GetKurzbezeichnung(), s->GetBezeichnung()}));
        return rows;
    });
}
}  // namespace

T_Pac_ALU_SerFlgUebernehmen::T_Pac_ALU_SerFlgUebernehmen(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_SList<T_ID>& ziele, int art)
    : T_Pac_Basis(runMode, parent) {
    // Registered before the view exists, so the list is known by the time its system button opens
    // the chooser.
    RegistriereFlgSystemListe();
    T_Uc_ALU_SerFluegelrahmen* uc = ALU_Fluegelrahmen::UseCase();
    T_Model_Basis* m = uc ? uc->GetModel() : nullptr;
    if (!m) return;
    auto* view = new T_Pac_View_ALU_SerFlgUebernehmen(this, m, GetBaseWidgetForMyView(this));
    // If the installation fails, view and controller are both dropped, so no half-built dialog is
    // left. Without a model the constructor has already returned and neither is created.
    if (!InstallViewAndCtrl(view, new T_Pac_Ctrl_ALU_SerFlgUebernehmen(uc, m, view, this, ziele, art))) {
        m_view.reset();
        m_ctrl.reset();
    }
}

using UebDlg = T_Pac_View_ALU_SerFlgUebernehmen;

// Without construction safety the four permissions are always carried.
UebDlg::T_Pac_View_ALU_SerFlgUebernehmen(T_Pac_Basis* pac, T_Model_Basis* model, T_WidgetContainer* base)
    : T_ALU_UebernahmeView(pac, model, base, {L"ALU_SERFLG_UEBERNEHMEN", L"DLG_SERFLGUEB", {ID_PROFILE, ID_DICHT, ID_SPROSS, ID_VGLAS}, {ID_BESCHLAG}}) {}

void UebDlg::UpdateModelData() {
    T_ALU_UebernahmeView::UpdateModelData();
    // Starts from a fresh choice, so nothing remains from an earlier call. An option that is not
    // set below, such as zusatzProfil, keeps the default of the structure.
    m_wahl = ALU_SerFlg::T_UebernahmeWahl();
    m_wahl.zulProfil = Gewaehlt(ID_PROFILE);
    m_wahl.dichtsys = Gewaehlt(ID_DICHT);
    m_wahl.sprossvar = Gewaehlt(ID_SPROSS);
    m_wahl.verglasvar = Gewaehlt(ID_VGLAS);
    m_wahl.beschlag = Gewaehlt(ID_BESCHLAG);
}

void T_Pac_Ctrl_ALU_SerFlgUebernehmen::OnButtonSelectSystem() {
    T_LStringW kurz;
    // The 5 has to match the list kind registered in RegistriereFlgSystemListe, and m_art limits
    // the chooser to systems of the same kind. If nothing is chosen, the former source system
    // stays.
    if (ALU_ProfilDialog::WaehleQuellsystem(m_pac, 5, m_art, L"TST_Fluegelsysteme", kurz)) m_dlg->SetzeChooseButton_VonSystem(kurz);
}

bool T_Pac_Ctrl_ALU_SerFlgUebernehmen::ValidateData() {
    if (IsInValid()) return false;
    const auto& w = m_dlg->Wahl();
    // Passes on whether at least one part is to be carried, next to the dialog itself, and leaves
    // the verdict to the shared check.
    return ALU_UebernahmeDialog::Pruefe(*m_dlg, w.zulProfil || w.dichtsys || w.sprossvar || w.verglasvar || w.beschlag || w.zusatzProfil);
}

bool T_Pac_Ctrl_ALU_SerFlgUebernehmen::SaveData() {
    auto* uc = dynamic_cast<T_Uc_ALU_SerFlgSysBasis*>(m_uc);
    if (IsInValid() || !uc || !uc->GetWorkSpace()) return false;
    std::vector<T_ID> ziele(m_ziele.begin(), m_ziele.end());
    // Describes the work as a job first; Laufe then runs it with the same workspace. The targets
    // are copied into a vector in the form this call takes.
    T_BackgroundJob job = ALU_SerFlg::CreateWorkerThread_SerFluegelsystem_Uebernehmen(*uc->GetWorkSpace(), ziele, uc->GibIDSerie(), m_dlg->GetSystem(),
                                                                                     m_art, m_dlg->Wahl());
    // A failed run returns before the reload, so the dialog reports no success and the open model
    // is not read again.
    if (!ALU_UebernahmeDialog::Laufe(std::move(job), uc->GetWorkSpace())) return false;
    // The open system may be one of the targets.
    m_modell->ReloadData();
    return true;
}
