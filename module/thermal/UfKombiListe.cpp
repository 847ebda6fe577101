/*
 * Lists the Uf profile combinations of one kind and runs the commands to create, edit, delete and
 * duplicate them. A message from the model names the kind; the view then stores it in m_kind, fits
 * the columns to the kind's row and fills the list. The controller takes kind and selection from
 * the view, puts the active profile group and series into the shared use case and opens the
 * editor. When an editor or the duplicate handler reports success, the list is refilled with the
 * affected item selected.
 */
#include "module/thermal/UfKombiListe.h"
#include "platform/kit/LoeschFrage.h"
#include "module/thermal/UfKombiEditor.h"
#include "platform/kit/Kontextmenue.h"
#include "platform/settings/Formats.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"
#include <map>

namespace {

using View = T_Pac_View_ALU_ListeUfProfilkombination;
using Ctrl = T_Pac_Ctrl_ALU_ListeUfProfilkombination;

// Looks the key up on each call, so nothing here holds on to a text.
T_LStringW Text(const wchar_t* key) { return TGetResource().GetText(key); }

// One handler for all controllers, created at first use, so SetDuplizieren may run before any list
// page exists. Until then it is empty and duplicating is disabled.
Ctrl::Duplizieren& DuplizierDialog() {
    static Ctrl::Duplizieren d;
    return d;
}

// Columns 0-2 are fixed, 3-9 belong to the profile slots and 10-14 are the named ones below. A
// kind can therefore have at most seven slots; an eighth would land in kAussen.
constexpr int kSpalten = 15;
constexpr int kErsteListe = 3;
// These positions have to follow the order in which InitEnumData appends the columns.
constexpr int kAussen = 10, kInnen = 11, kDichtung = 12, kVon = 13, kBis = 14;

// Asked before creating, deleting and duplicating, but not before opening an existing combination.
bool Exklusiv() { return T_TSTUserSettings::GetUserSettings().IsUserExclusiv(); }

// A glass-thickness cell: the integer in the measure format of the columns 13 and 14.
void SetColumnInt32(std::vector<T_LStringW>& row, int col, int32_t value, const T_NumberFormat& mass) {
    row[static_cast<size_t>(col)] = mass.FormatInt(value);
}

}  // namespace

// ==== agent

T_Pac_ALU_ListeUfProfilkombination::T_Pac_ALU_ListeUfProfilkombination(T_PacRunMode* runMode, T_Pac_Basis* parent) : T_Pac_Basis(runMode, parent) {
    // The controller's constructor calls uc->GetModel(), so without the use case neither view nor
    // controller is built.
    auto* uc = TGetUcServer().Get<T_Uc_ALU_Pexum>(L"T_Uc_ALU_Pexum");
    if (!uc) return;
    auto* view = new View(this, uc, GetBaseWidgetForMyView(this));
    if (InstallViewAndCtrl(view, new Ctrl(uc, view, this))) view->CreateMenuAndToolBar();
}

// Gives null when no view was installed.
T_Pac_View_ALU_ListeUfProfilkombination* T_Pac_ALU_ListeUfProfilkombination::GetView() const { return dynamic_cast<View*>(m_view.get()); }

// Returns an object even when the use case was not found; it then has no view.
T_Pac_Basis* ALU_CreateListeUfProfilkombination(T_PacRunMode* runMode, T_Pac_Basis* parent) {
    return new T_Pac_ALU_ListeUfProfilkombination(runMode, parent);
}

// ==== view

View::T_Pac_View_ALU_ListeUfProfilkombination(T_Pac_Basis* pac, T_Uc_ALU_Pexum* uc, T_WidgetContainer* base)
    : T_ALU_ListenView(pac, uc, base, L"UFPROFILKOMBINATION", L"ALU_UF_PROFILKOMBINATION") {}

// NimmListe runs only once the page has been created.
bool View::Create() { return ALU_ListPageAnlegen(*this, L"ALU_UF_PROFILKOMBI_LISTERECHTS", L"TST_InhaltUfProfilkombination") && NimmListe(); }

void View::InitEnumData() {
    if (!m_liste) return;
    std::vector<T_ListView::Column> cols = {{Text(L"TST_Kurzbezeichnung"), 150}, {Text(L"TST_Bezeichnung"), 150}, {Text(L"TST_UF_WERT"), 75, true}};
    // Seven slot columns without a caption, since their titles depend on the kind and are set by
    // ListViewSpaltenAnpassen.
    for (int i = 0; i < 7; ++i) cols.push_back({T_LStringW(), 150});
    cols.push_back({Text(L"ALU_VERGLASUNGSKENNUNG") + L" " + Text(L"TST_AUSSEN"), 150});
    cols.push_back({Text(L"ALU_VERGLASUNGSKENNUNG") + L" " + Text(L"TST_INNEN"), 150});
    cols.push_back({Text(L"TST_DICHTUNGSSYSTEM"), 150});
    cols.push_back({Text(L"ALU_GLASDICKE_VON"), 150, true});
    cols.push_back({Text(L"ALU_GLASDICKE_BIS"), 150, true});
    m_liste->SetColumns(std::move(cols));
}

void View::ListViewSpaltenAnpassen() {
    const ALU_UfKombi::Art* art = ALU_UfKombi::ArtVon(m_kind);
    if (!m_liste || !art) return;
    std::vector<T_ListView::Column> cols = m_liste->GetColumns();
    // Fails until InitEnumData has set its 3 + 7 + 5 = 15 columns; the fixed indices below rely on
    // that.
    if (cols.size() != kSpalten) return;
    // Hides everything after the fixed columns first, because the previous kind may have shown
    // more. A kind with two slots then reveals columns 3 and 4 and leaves 5-9 hidden.
    for (int i = kErsteListe; i < kSpalten; ++i) cols[static_cast<size_t>(i)].hidden = true;
    for (size_t s = 0; s < art->slots.size(); ++s) {
        auto& c = cols[kErsteListe + s];
        c.hidden = false;
        c.caption = Text(art->slots[s].spalte);
    }
    cols[kAussen].hidden = art->aussenBox == 0;
    cols[kInnen].hidden = art->innenBox == 0;
    cols[kDichtung].hidden = art->dichtungBox == 0;
    // One field decides both thickness columns, so they appear or vanish together.
    cols[kVon].hidden = cols[kBis].hidden = art->vonEdit == 0;
    m_liste->SetColumns(std::move(cols));
}

// Turns the active short names into ids. The group comes first because the series is looked up
// within it.
void View::Kontext(T_ID& gruppe, T_ID& serie) const {
    gruppe = m_model->GibIDProfilgruppeKurzbez(m_model->GibAktivenHersteller(), m_model->GibAktiveProfilgruppe());
    serie = m_model->GibIDSerieKurzbez(gruppe, m_model->GibAktiveSerie());
}

// Rebuilds the rows for m_kind and the active group and series. If the widget, kind, use case or
// result is missing, it returns early and the present rows stay.
void View::ListeFuellen(T_ID select) {
    const ALU_UfKombi::Art* art = ALU_UfKombi::ArtVon(m_kind);
    auto* uc = TGetUcServer().Get<T_Uc_ALU_UfProfilkombination>();
    if (!m_liste || !art || !uc) return;
    T_ID gruppe, serie;
    Kontext(gruppe, serie);
    auto* m = uc->GetModel();
    // Set before the box texts are fetched, as those belong to the group.
    uc->SetzeIDProfilgruppe(gruppe);
    uc->SetzeIDSerie(serie);
    auto liste = m->GibListeUfProfilkombinationListe(serie, m_kind);
    if (!liste) return;
    // The box texts of the group, once per fill.
    T_ListItemList codes, dichtungen;
    m->GetListeComboVerglasungskennung(codes);
    m->GetListeComboDichtungsSysteme(dichtungen);
    std::map<int64_t, T_LStringW> codeText, dichtText;
    for (const auto& c : codes) codeText[c.data.value] = c.GetColumnText(0);
    for (const auto& d : dichtungen) dichtText[d.data.id.GetValue()] = d.GetColumnText(0);
    // A code without a text gives an empty cell.
    auto text = [](const std::map<int64_t, T_LStringW>& m, int64_t k) {
        auto it = m.find(k);
        return it == m.end() ? T_LStringW() : it->second;
    };
    const T_NumberFormat uf(2, UserDecimalSeparator());
    const T_NumberFormat mass = T_TSTFormatFactory::GetMass_IntFormat();
    T_ListItemList rows;
    for (int i = 0; i < liste->GetAnzahl(); ++i) {
        const T_Velmar_UfProfilkombination& k = liste->GetElement(i)->GetDataObject(false);
        // All 15 cells exist even for hidden columns, so that cell and column indices agree.
        std::vector<T_LStringW> t(kSpalten);
        t[0] = k.GetKurzbezeichnung();
        t[1] = k.GetBezeichnung();
        t[2] = uf.Format(k.GetUfWert());
        // Slot s goes to column 3 + s, so slot 2 fills t[5].
        for (size_t s = 0; s < art->slots.size(); ++s) t[kErsteListe + s] = ALU_UfKombi::SuchStringText(ALU_Uf::SuchString(k, art->slots[s].liste));
        if (art->aussenBox) t[kAussen] = text(codeText, k.GetVerglasungskennungAussen());
        if (art->innenBox) t[kInnen] = text(codeText, k.GetVerglasungskennungInnen());
        if (art->dichtungBox) t[kDichtung] = text(dichtText, k.GetDichtungsSystem().GetValue());
        // A kind without thickness gets a formatted 0 here; the column is hidden for it.
        SetColumnInt32(t, kVon, art->vonEdit ? k.GetGlasDickeVon() : 0, mass);
        SetColumnInt32(t, kBis, art->vonEdit ? k.GetGlasDickeBis() : 0, mass);
        T_ListItem row(std::move(t));
        // GetIDFuerSelektItem reads this id back to find the combination behind a row.
        row.data.id = k.GetID();
        row.SetIndex(i);
        rows.push_back(std::move(row));
    }
    m_liste->SetRows(std::move(rows));
    if (m_liste->GetRowCount() == 0) return;
    // An invalid id, or one no longer in the list, falls back to the first row.
    const int at = select.IsValid() ? m_liste->FindRowById(select) : 0;
    m_liste->SetSelection({at >= 0 ? at : 0});
}

bool View::GetIDFuerSelektItem(T_ID& id) const {
    if (!m_liste) return false;
    const auto sel = m_liste->GetSelection();
    // With no row or several rows selected there is no single id, and the caller's id stays
    // untouched.
    if (sel.size() != 1) return false;
    id = m_liste->GetRow(sel.front()).data.id;
    return id.IsValid();
}

void View::RegisterEvents() {
    Listen(m_liste, EVT_NOTIFY, EVC_LIST, [this](T_Event& e) { OnListviewDblClicked(e); });
}

void View::CreateMenuAndToolBar() {
    ALU_Kontextmenue(m_liste, {CMD_NEU, CMD_BEARBEITEN, CMD_LOESCHEN, CMD_DUPLIZIEREN, 0, CMD_BERICHT});
}

void View::LoadUserData() {
    if (m_liste) LoadListLayout(L"UFPROFILKOMBINATION", *m_liste);
}

// The tree's code of a kind node: that kind's columns, title and rows.
void View::Update(T_Observable* source, IMvcMsg* msg) {
    if (!source || source != m_model || !msg) return;
    // An unknown code yields no row, and the page keeps its present kind.
    const int kind = ALU_UfKombi::KennungVonText(msg->GetCode());
    const ALU_UfKombi::Art* art = ALU_UfKombi::ArtVon(kind);
    if (!art) return;
    // Must precede the two calls at the end, which both read m_kind. Columns are fitted before the
    // rows are filled.
    m_kind = kind;
    if (auto* l = Get<T_Label>(ID_TITEL))
        l->SetText(Text(L"ALU_INHALT_VON") + L" " + Text(L"ALU_UF_PROFILKOMBINATION") + L" [" + Text(art->titelKey) + L"]");
    ListViewSpaltenAnpassen();
    ListeFuellen(T_ID());
}

void View::UpdateCommand(int id, bool& handled, bool& enabled) {
    // Without a known kind all four flags are false; the last also needs a registered duplicate
    // handler.
    const bool art = ALU_UfKombi::ArtVon(m_kind) != nullptr;
    ALU_ListPageZustand(id, m_liste, {art, art, art, art && Ctrl::KannDuplizieren()}, handled, enabled);
}

// ==== controller

void Ctrl::SetDuplizieren(Duplizieren d) { DuplizierDialog() = std::move(d); }
// Passing an empty handler to SetDuplizieren switches the command off again.
bool Ctrl::KannDuplizieren() { return static_cast<bool>(DuplizierDialog()); }

Ctrl::T_Pac_Ctrl_ALU_ListeUfProfilkombination(T_Uc_ALU_Pexum* uc, View* view, T_Pac_Basis* pac)
    : T_ALU_ListenCtrl(uc, view, pac, uc->GetModel()), m_liste(view) {
    // The order is new, delete, edit, duplicate, report, which differs from the context menu's.
    SetzeBefehle(&Ctrl::OnCmd_NewUfProfilkombination, &Ctrl::OnCmd_KillUfProfilkombination, &Ctrl::OnCmd_EditUfProfilkombination,
                 &Ctrl::OnCmd_DublicateUfProfilkombination, [this] { OnCmd_GenerateReport(); });
}

void Ctrl::Update(T_Observable* source, IMvcMsg* msg) {
    // Messages from sources other than the own model are ignored.
    if (IsInValid() || !msg || source != m_modell) return;
    if (msg->Find(L"235")) OnCmd_NewUfProfilkombination();
}

// Has to run before an editor opens, since the use case is shared and may still hold another group
// or series.
T_Uc_ALU_UfProfilkombination* Ctrl::KontextSetzen() {
    auto* uc = TGetUcServer().Get<T_Uc_ALU_UfProfilkombination>();
    if (!uc) return nullptr;
    T_ID gruppe, serie;
    m_liste->Kontext(gruppe, serie);
    uc->SetzeIDProfilgruppe(gruppe);
    uc->SetzeIDSerie(serie);
    return uc;
}

// The kinds' own commands (OnCmd_New_Rahmen_FIB and the rest) do the same for their kinds.
void Ctrl::OnCmd_NewUfProfilkombination() { Neu(m_liste->GetUfProfilkombinationArt()); }

void Ctrl::Neu(int kind) {
    // The checks run left to right, so the shared context is touched only when kind and exclusive
    // use allow it.
    if (!ALU_UfKombi::ArtVon(kind) || !Exklusiv() || !KontextSetzen()) return;
    auto editor = ALU_UfKombiEditor(kind, T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"ALU_UF_PROFILKOMBINATION"), m_pac, true, T_ID());
    // Unless Start() returns true, rows and selection stay as they are.
    if (editor && editor->Start()) m_liste->ListeFuellen(editor->GetCurrrentItemID());
}

void Ctrl::OnCmd_EditUfProfilkombination() {
    const int art = m_liste->GetUfProfilkombinationArt();
    if (ALU_UfKombi::ArtVon(art)) Bearbeiten(art);
}

void Ctrl::Bearbeiten(int kind) {
    T_ID id;
    // The result is not needed: without exactly one selected row the id stays empty and the
    // IsValid test below ends the command.
    m_liste->GetIDFuerSelektItem(id);
    auto* uc = KontextSetzen();
    if (!uc || !id.IsValid() || !ALU_UfKombi::ArtVon(kind)) return;
    auto editor = ALU_UfKombiEditor(kind, T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"ALU_UF_PROFILKOMBINATION"), m_pac, false, id);
    if (editor && editor->Start()) m_liste->ListeFuellen(editor->GetCurrrentItemID());
}

void Ctrl::OnCmd_KillUfProfilkombination() {
    // The ids are collected up front, so removing rows in the loop does not disturb the selection
    // being worked through.
    T_SList<T_ID> ids;
    if (!Exklusiv() || !m_liste->GibSelektItemIDs(ids)) return;
    if (!ALU_FrageLoeschen(ids, L"TST_selektierte_Zeilenloeschen", L"ALU_UF_PROFILKOMBINATION")) return;
    auto* uc = TGetUcServer().Get<T_Uc_ALU_UfProfilkombination>();
    if (!uc) return;
    T_Error verweigert;
    for (const T_ID& id : ids) {
        // Each row goes as soon as its deletion succeeds, without a refill. If the second of three
        // is refused, two rows disappear, one remains and its reason is shown at the end.
        if (uc->DeleteUfProfilkombination(id)) m_liste->EntferneItem(id);
        else verweigert.Append(uc->GetModel()->GetErrors());
    }
    // A refused deletion says why; the others went ahead.
    if (verweigert.HasErrors()) ShowErrors(verweigert, L"ALU_UF_PROFILKOMBINATION");
}

void Ctrl::OnCmd_DublicateUfProfilkombination() {
    T_ID id;
    // Needs exactly one selected row. The handler is tested here because the next statement calls
    // it.
    if (!Exklusiv() || !m_liste->GetIDFuerSelektItem(id) || !KontextSetzen() || !KannDuplizieren()) return;
    T_ID kopie;
    // The handler reports the new id through kopie, which then becomes the selected row.
    if (DuplizierDialog()(m_pac, id, m_liste->GetUfProfilkombinationArt(), kopie)) m_liste->ListeFuellen(kopie);
}
