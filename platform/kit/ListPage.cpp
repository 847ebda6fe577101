/*
 * Builds a list page from a table of texts, columns and callbacks: a view that fills and updates
 * the list, a controller that runs its commands, and an agent that joins the two. A command id is
 * first translated to the page's own, then checked against what the table offers, and the matching
 * callback reads or writes the records. Both view and controller watch one reporting model, whose
 * messages refill the list, start a new record or refresh the open editor. After a callback the
 * controller goes back through the view, which appends, rewrites or removes just the rows
 * concerned.
 */
#include "platform/kit/ListPage.h"
#include "platform/kit/HilfsBilder.h"
#include "platform/kit/Kontextmenue.h"
#include "platform/kit/LoeschFrage.h"
#include "platform/kit/Agent.h"
#include "platform/kit/InhaltListe.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Report.h"
#include "platform/widgets/Resource.h"
#include <algorithm>

using View = T_ALU_ListPageView;
using Ctrl = T_ALU_ListPageCtrl;

namespace {
T_LStringW Text(const wchar_t* key) { return TGetResource().GetText(key); }
}  // namespace

// Four generic ids become the page's commands, so 50042 and CMD_BEARBEITEN lead to the same case;
// any other id comes back unchanged. State and dispatch both translate here, which keeps a button
// enabled for the same command it then runs.
int ALU_ListPageBefehl(int id) {
    switch (id) {
    case 50040: return View::CMD_LOESCHEN;
    case 50041: return View::CMD_NEU;
    case 50042: return View::CMD_BEARBEITEN;
    case 50043: return View::CMD_SPEICHERN_UNTER;
    default: return id;
    }
}

bool ALU_ListPageAnlegen(T_ALU_ViewBasis& view, const wchar_t* panel, std::initializer_list<std::pair<int, int>> knoepfe) {
    // The base class's Create is named explicitly: view's own Create calls this function, and a
    // virtual call would come back here without end. The checks stop at the first failure, so the
    // view is registered in the settings only once it stands.
    if (!view.GetBaseWidget() || !view.LoadPanel(panel) || !view.T_ALU_ViewBasis::Create()) return false;
    T_TSTUserSettings::GetUserSettings().RegisterView(&view);
    for (auto [button, command] : knoepfe) T_TSTCommandFactory::CreatePushButtonCommand(view.Get<T_PushButton>(button), command, false);
    return true;
}

bool ALU_ListPageAnlegen(T_ALU_ViewBasis& view, const wchar_t* panel, const wchar_t* titel) {
    if (!ALU_ListPageAnlegen(view, panel,
                             {{View::ID_NEU, View::CMD_NEU}, {View::ID_BEARBEITEN, View::CMD_BEARBEITEN}, {View::ID_LOESCHEN, View::CMD_LOESCHEN},
                              {View::ID_SPEICHERN_UNTER, View::CMD_SPEICHERN_UNTER}}))
        return false;
    // A panel without a title label is no failure; the title is then left out.
    if (auto* l = view.Get<T_Label>(View::ID_TITEL)) l->SetText(Text(titel));
    return true;
}

// False means the id is none of the standard commands, with both flags false, so the caller can
// look among its own. True means handled, even where the command is disabled. With two rows
// selected, for instance, deleting can be enabled while editing and saving under another name,
// which want exactly one row, are not. Without a list the selection counts as empty.
bool ALU_ListPageZustand(int id, const T_ListView* liste, const T_ALU_ListPageAngebot& angebot, bool& handled, bool& enabled) {
    handled = false;
    enabled = false;
    const size_t n = liste ? liste->GetSelection().size() : 0;
    const bool exklusiv = T_TSTUserSettings::GetUserSettings().IsUserExclusiv();
    switch (ALU_ListPageBefehl(id)) {
    // Creating writes a record: it needs the exclusive access like every other write.
    case View::CMD_NEU: enabled = angebot.neu && exklusiv; break;
    case View::CMD_LOESCHEN: enabled = angebot.loeschen && exklusiv && n >= 1; break;
    case View::CMD_BEARBEITEN: enabled = angebot.bearbeiten && n == 1; break;
    case View::CMD_SPEICHERN_UNTER: enabled = angebot.speichernUnter && exklusiv && n == 1; break;
    case View::CMD_BERICHT: enabled = true; break;
    default: return false;
    }
    handled = true;
    return true;
}

// uc must not be null, since its model is read for the base class. The reporting model may be
// null; the controller then simply hears nothing.
T_ALU_ListenCtrl::T_ALU_ListenCtrl(T_Uc_ALU_Pexum* uc, T_ALU_ListenView* view, T_Pac_Basis* pac, T_Model_Basis* melde)
    : T_ALU_ModelCtrl(uc, uc->GetModel(), view, pac), m_uc(uc), m_melde(melde), m_seite(view) {
    if (m_melde) m_melde->AddObserver(this);
}

T_ALU_ListenCtrl::~T_ALU_ListenCtrl() {
    // Paired with the constructor: the reporting model must still exist when the controller goes.
    if (m_melde) m_melde->RemoveObserver(this);
}

void T_ALU_ListenCtrl::DispatchCommand(int id, bool& handled, bool) {
    handled = false;
    if (IsInValid()) return;
    // The entries are compared with the translated id, so one entry for CMD_NEU answers 50041 too.
    // The first match ends the search, and the list of commands is not looked at again after it
    // has run.
    const int eigener = ALU_ListPageBefehl(id);
    for (const auto& [befehl, ausfuehren] : m_befehle)
        if (befehl == eigener) {
            handled = true;
            ausfuehren();
            return;
        }
}

T_Model_Basis* ALU_ListPageMeldeModell(const T_ALU_ListPageArt& art, T_Uc_ALU_Pexum* uc) {
    // Without a named use case the page listens to the model it works on; with one, to that use
    // case's model. Null when the use case cannot be found, which is why the observers test the
    // pointer before they register.
    if (!art.meldeUseCase) return uc ? uc->GetModel() : nullptr;
    T_Uc_Basis* own = TGetUcServer().GetUseCase(art.meldeUseCase);
    return own ? own->GetModelBasis() : nullptr;
}

void ALU_DruckTexteAusNamen(const T_SList<T_ID>& ids, const std::function<bool(const T_ID&, T_Error&)>& sync) {
    if (ids.empty() ||
        T_MessageBox(L"TST_SOLLEN_DRUCKTEXTE_GENERIERT_EINTRAEGE", L"TST_DRUCKTEXT", T_MessageBox::Question, T_MessageBox::YesNo).RunModal() !=
            T_MessageBox::ResYes)
        return;
    T_Error fehler;
    // A failure does not stop the others: each id is tried and the errors are gathered for one
    // message at the end. The message that all is done comes only when none was gathered.
    for (const T_ID& id : ids) {
        T_Error err;
        if (!sync(id, err)) fehler.Append(err);
    }
    if (fehler.HasErrors()) ShowErrors(fehler, L"TST_DRUCKTEXT");
    else T_MessageBox(L"FRM_AUFTRSTATUS_FERTIG", L"TST_DRUCKTEXT", T_MessageBox::Information, T_MessageBox::Ok).RunModal();
}

T_ListItem ALU_ListenZeile(const T_ID& id, std::vector<T_LStringW> texte, int index) {
    T_ListItem row(std::move(texte));
    // This key is what ListeUpdaten looks a row up by, whatever place sorting has given it.
    row.data.id = id;
    row.SetIndex(index);
    return row;
}

// ---- agent

T_ALU_ListPage::T_ALU_ListPage(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ALU_ListPageArt& art)
    : T_Pac_Basis(runMode, parent), m_name(art.klasse), m_lower(T_LStringW(m_name).MakeLower()) {
    T_Uc_ALU_Pexum* uc = TGetUcServer().Get<T_Uc_ALU_Pexum>(L"T_Uc_ALU_Pexum");
    // Without the use case the page gets neither view nor controller from here.
    if (!uc) return;
    // The view comes first because the controller's constructor already asks it for its table.
    auto* view = new View(this, uc, GetBaseWidgetForMyView(this), art);
    if (InstallViewAndCtrl(view, new Ctrl(uc, view, this))) view->CreateMenuAndToolBar();
}

View* T_ALU_ListPage::GetView() const { return dynamic_cast<View*>(m_view.get()); }

// ---- view

View::T_ALU_ListPageView(T_Pac_Basis* pac, T_Uc_ALU_Pexum* uc, T_WidgetContainer* base, const T_ALU_ListPageArt& art)
    : T_ALU_ListenView(pac, uc, base, art.layout, art.berichtTitel), m_art(art), m_melde(ALU_ListPageMeldeModell(art, uc)) {
    // Added only when the reporting model is not the page's own. The destructor repeats the same
    // test, so adding and removing stay paired; change both together.
    if (m_melde && m_melde != m_model) m_melde->AddObserver(this);
}

View::~T_ALU_ListPageView() {
    if (m_melde && m_melde != m_model) m_melde->RemoveObserver(this);
}

bool View::Create() {
    if (!ALU_ListPageAnlegen(*this, m_art.panel,
                             {{ID_NEU, CMD_NEU}, {ID_BEARBEITEN, CMD_BEARBEITEN}, {ID_LOESCHEN, CMD_LOESCHEN},
                              {ID_SPEICHERN_UNTER, CMD_SPEICHERN_UNTER}, {ID_DRUCKTEXTE, CMD_DRUCKTEXTE}}))
        return false;
    // Hides only the button. The default menu leaves the entry out as well, but the controller
    // still runs the command where kopieren is set.
    if (m_art.speichernUnterVerborgen)
        if (T_Widget* w = GetWidget(ID_SPEICHERN_UNTER)) w->SetVisible(false);
    TitelUpdaten();
    if (!NimmListe()) return false;
    // A picture list that cannot be made leaves the rows without pictures.
    if (!m_art.bilder.empty()) ALU_ListenBilder(m_liste, m_art.bilder);
    return true;
}

void View::InitEnumData() {
    if (!m_liste) return;
    std::vector<T_ListView::Column> cols;
    // The order of the columns here gives the numbers that ListeFuellen compares with those from
    // verborgen.
    for (const auto& s : m_art.spalten) cols.push_back({Text(s.key), s.breite, s.numerisch});
    m_liste->SetColumns(std::move(cols));
}

void View::RegisterEvents() {
    Listen(m_liste, EVT_NOTIFY, EVC_LIST, [this](T_Event& e) { OnListviewDblClicked(e); });
}

void View::CreateMenuAndToolBar() {
    if (!m_liste) return;
    // A menu given in the table replaces the derived one entirely, separators and report included.
    // Otherwise it follows the callbacks: a page with neu, loeschen and one further command gets
    // new, delete, that command, a separator and the report.
    std::vector<int> entries = m_art.menue;
    if (entries.empty()) {
        // What the page has a dialog for, its further commands, the report.
        if (m_art.neu) entries.push_back(CMD_NEU);
        if (m_art.bearbeiten || m_art.editor.oeffnen) entries.push_back(CMD_BEARBEITEN);
        if (m_art.loeschen) entries.push_back(CMD_LOESCHEN);
        if (m_art.kopieren && !m_art.speichernUnterVerborgen) entries.push_back(CMD_SPEICHERN_UNTER);
        for (const auto& b : m_art.befehle) entries.push_back(b.id);
        entries.push_back(0);
        entries.push_back(CMD_BERICHT);
    }
    m_liste->SetContextMenu(ALU_Befehlsmenue(entries));
}

void View::LoadUserData() {
    if (m_liste) LoadListLayout(m_art.layout, *m_liste);
}

void View::Update(T_Observable* source, IMvcMsg* msg) {
    // Other sources and messages without the code are ignored. What passes refills the whole list,
    // so records added or gone since the last fill show as well.
    if (!source || source != m_melde || !msg || !msg->Find(m_art.zeigen)) return;
    TitelUpdaten();
    ListeFuellen();
}

void View::TitelUpdaten() {
    // Asked anew from the model each time, so the title can follow the model's state.
    if (auto* l = Get<T_Label>(ID_TITEL)) l->SetText(Text(m_art.titel(*m_model)));
}

void View::ListeFuellen() {
    if (!m_liste) return;
    // The list is emptied before zeilen runs, so the callback cannot count on the rows shown
    // before.
    m_liste->Clear();
    T_ListItemList rows = m_art.zeilen(*m_uc);
    m_liste->SetRows(std::move(rows));
    if (m_art.verborgen) {
        // The columns to hide are asked for at each fill, since they may depend on the model. A
        // column no longer named is shown again.
        const std::vector<int> aus = m_art.verborgen(*m_model);
        std::vector<T_ListView::Column> cols = m_liste->GetColumns();
        bool anders = false;
        for (int c = 0; c < static_cast<int>(cols.size()); ++c) {
            const bool verbergen = std::find(aus.begin(), aus.end(), c) != aus.end();
            // Compared before the flag is overwritten, else no change would be seen. If verborgen
            // names column 2 and it is still visible, anders becomes true and the columns are set;
            // at the next fill with the same answer they are left alone.
            anders = anders || cols[c].hidden != verbergen;
            cols[c].hidden = verbergen;
        }
        if (anders) m_liste->SetColumns(std::move(cols));
    }
}

void View::ListeUpdaten() {
    if (!m_liste) return;
    // Rewrites the texts of rows already in the list. Records not yet shown are skipped, rows
    // whose record is gone stay, and a row's other data is not taken over; ListeFuellen is the way
    // for those.
    for (const T_ListItem& neu : m_art.zeilen(*m_uc)) {
        int row = m_liste->FindRowById(neu.data.id);
        if (row < 0) continue;
        for (int c = 0; c < static_cast<int>(neu.texts.size()); ++c) m_liste->SetCellText(row, c, neu.texts[c]);
    }
}

void View::AnListeAnhaengen(const T_LStringW& kurzbez) {
    if (!m_liste || !m_art.zeile) return;
    // No row for this short name means nothing is added and the selection stays.
    std::optional<T_ListItem> row = m_art.zeile(*m_uc, kurzbez);
    if (!row) return;
    // Kept before the row is moved into the list: after sorting, the key is the way to find it for
    // the selection.
    T_ID id = row->data.id;
    // The count before adding is the new row's index: in a list of five rows it gets 5.
    row->SetIndex(m_liste->GetRowCount());
    m_liste->AddRow(std::move(*row));
    T_ListViewSortInfo sortierung = m_liste->GetSortInfo();
    // Without a heading chosen by the user the first column decides the order.
    if (!sortierung.HasColumn()) sortierung = {0, true};
    m_liste->SortItems(sortierung);
    SelektiereItemByKid(id, *m_liste);
}

bool View::GibIDFuerSelektItem(T_ID& id) const {
    // The id is written only when exactly one row is selected; otherwise the caller's value stays
    // as it was and the result is false. The other getters with an output parameter keep the same
    // rule.
    const T_ListItem* row = EineZeile();
    if (row) id = row->data.GetKIDData();
    return row != nullptr;
}

const T_ListItem* View::EineZeile() const {
    if (!m_liste) return nullptr;
    std::vector<int> sel = m_liste->GetSelection();
    // Points into the list's own rows, so it holds only until the rows change. Callers that open a
    // dialog copy the row first. Null for no selection and for several rows alike.
    return sel.size() == 1 ? &m_liste->GetRow(sel.front()) : nullptr;
}

bool View::GibKurzbezFuerSelektItem(T_LStringW& kurzbez) const {
    const T_ListItem* row = EineZeile();
    // The short name is the text of the first column, as the list shows it.
    if (row) kurzbez = row->GetColumnText(0);
    return row != nullptr;
}

bool View::GibKidFuerSelektItem(T_ID& id) const {
    const T_ListItem* row = EineZeile();
    if (row) id = row->data.GetKIDData();
    return row != nullptr;
}

T_ID View::GetKIDForSelektItem() const {
    const T_ListItem* row = EineZeile();
    // An empty key stands for no single selected row.
    return row ? row->data.GetKIDData() : T_ID();
}

bool View::GibBezugFuerSelektItem(int& bezug) const {
    const T_ListItem* row = EineZeile();
    if (row) bezug = static_cast<int>(row->data.value);
    return row != nullptr;
}

void View::UpdateCommand(int id, bool& handled, bool& enabled) {
    const T_ALU_ListPageAngebot angebot{static_cast<bool>(m_art.neu), m_art.bearbeiten || m_art.editor.bearbeiten,
                                        static_cast<bool>(m_art.loeschen), static_cast<bool>(m_art.kopieren)};
    // The standard commands are settled first. For any other id both flags are false by now, and
    // the table's further commands may set them.
    if (ALU_ListPageZustand(id, m_liste, angebot, handled, enabled)) return;
    const size_t n = m_liste ? m_liste->GetSelection().size() : 0;
    const bool exklusiv = T_TSTUserSettings::GetUserSettings().IsUserExclusiv();
    for (const auto& b : m_art.befehle)
        if (b.id == id) {
            handled = true;
            // Further commands accept several rows; only those marked as writing also need the
            // exclusive access.
            enabled = n >= 1 && (!b.schreibt || exklusiv);
        }
}

// ---- controller

Ctrl::T_ALU_ListPageCtrl(T_Uc_ALU_Pexum* uc, View* view, T_Pac_Basis* pac)
    : T_ALU_ListenCtrl(uc, view, pac, ALU_ListPageMeldeModell(view->Art(), uc)), m_liste(view) {}

void Ctrl::Update(T_Observable* source, IMvcMsg* msg) {
    // Messages from any model but the reporting one are dropped. One message may carry both codes:
    // the new record is then handled before the editor is refreshed.
    if (IsInValid() || !msg || !source || source != m_melde) return;
    const wchar_t* code = m_liste->Art().anlegen;
    if (code && msg->Find(code)) Neu();
    const wchar_t* uebergabe = m_liste->Art().editor.uebergabe;
    if (uebergabe && msg->Find(uebergabe)) BearbeitenAktualisieren();
}

void Ctrl::DispatchCommand(int id, bool& handled, bool) {
    handled = !IsInValid();
    if (!handled) return;
    const T_ALU_ListPageArt& art = m_liste->Art();
    switch (ALU_ListPageBefehl(id)) {
    // A command the table has no callback for is reported as not handled, so handled tells whether
    // the page offers it at all.
    case View::CMD_NEU: handled = static_cast<bool>(art.neu); if (handled) Neu(); break;
    case View::CMD_LOESCHEN: handled = static_cast<bool>(art.loeschen); if (handled) Loeschen(); break;
    case View::CMD_BEARBEITEN: handled = art.bearbeiten || art.editor.bearbeiten; if (handled) Bearbeiten(); break;
    case View::CMD_SPEICHERN_UNTER: handled = static_cast<bool>(art.kopieren); if (handled) SpeichernUnter(); break;
    case View::CMD_BERICHT: m_liste->ContentToReport(); break;
    default:
        handled = false;
        for (const auto& b : art.befehle) {
            // Compared with the id as it came, not the translated one. The search goes on after a
            // match, so an id entered twice in the table would run both entries.
            if (b.id != id) continue;
            handled = true;
            T_SList<T_ID> ids;
            // If the view yields no ids the callback is not run, though the command still counts
            // as handled.
            if (m_liste->GibSelektItemIDs(ids)) b.ausfuehren(m_pac, *m_uc, ids);
        }
        break;
    }
}

void Ctrl::Neu() {
    if (IsInValid() || !m_liste->Art().neu) return;
    T_LStringW neu;
    // Only a success that also names the new record adds a row, since the row is read again by
    // that short name.
    if (m_liste->Art().neu(m_pac, *m_uc, neu) && !neu.empty()) m_liste->AnListeAnhaengen(neu);
}

void Ctrl::Bearbeiten() {
    const T_ListItem* row = IsInValid() ? nullptr : m_liste->EineZeile();
    // An editor named in the table goes before the dialog: the model is told with the editor's
    // code, and the list is not updated here.
    if (row && m_liste->Art().editor.bearbeiten) {
        m_uc->GetModel()->SetChanged(new IMvcMsg(m_liste->Art().editor.bearbeiten));
        return;
    }
    if (!row || !m_liste->Art().bearbeiten) return;
    // A copy, because the list's rows may change while the dialog is open.
    T_ListItem zeile = *row;
    T_LStringW neu;
    // Also after a cancel: the dialog may have read the row again (another connection changed
    // it), and the list shows what is stored.
    m_liste->Art().bearbeiten(m_pac, *m_uc, zeile, neu);
    m_liste->ListeUpdaten();
}

void Ctrl::BearbeitenAktualisieren() {
    if (IsInValid() || !m_liste->Art().editor.oeffnen) return;
    const T_ListItem* row = m_liste->EineZeile();
    T_ListView* liste = m_liste->GetListe();
    // With no single row selected the editor is given the first one; an empty list leaves it an
    // empty row and no short name.
    if (!row && liste && liste->GetRowCount() > 0) row = &liste->GetRow(0);
    // The callback below borrows this copy by reference, so it may run only while this method
    // does.
    const T_ListItem zeile = row ? *row : T_ListItem();
    // The opener names the current short name: the list may show it otherwise than it is stored.
    ALU_BearbeitenAktualisieren(*m_uc->GetModel(), row ? std::optional(zeile.GetColumnText(0)) : std::nullopt, false,
                                [this, &zeile] { m_liste->Art().editor.oeffnen(*m_uc, zeile, m_liste->GetKIDForSelektItem()); });
}

void Ctrl::SpeichernUnter() {
    const T_ListItem* row = IsInValid() ? nullptr : m_liste->EineZeile();
    if (!row || !m_liste->Art().kopieren) return;
    // Copied for the same reason as in Bearbeiten.
    T_ListItem zeile = *row;
    T_LStringW neu;
    if (m_liste->Art().kopieren(m_pac, *m_uc, zeile, neu) && !neu.empty()) m_liste->AnListeAnhaengen(neu);
}

void Ctrl::Loeschen() {
    T_SList<T_ID> ids;
    // The keys are collected before anything is deleted, so removing rows in the loop does not
    // disturb the selection being worked through.
    if (IsInValid() || !m_liste->Art().loeschen || !m_liste->GibSelektItemIDs(ids)) return;
    if (!ALU_FrageLoeschen(ids, L"TST_selektierte_Zeilenloeschen", m_liste->Art().loeschenTitel)) return;
    T_Error verweigert;
    for (const T_ID& id : ids) {
        T_Error err;
        // A row leaves the list only once its record is deleted. If the second of three is
        // refused, the first and third rows go, the second stays and its error is shown after the
        // loop.
        if (m_liste->Art().loeschen(*m_uc, id, err)) m_liste->EntferneItem(id);
        else verweigert.Append(err);
    }
    // The rows of refused deletions stay; the user learns why.
    if (verweigert.HasErrors()) ShowErrors(verweigert);
}
