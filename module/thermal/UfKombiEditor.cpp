/*
 * Edits one Uf profile combination of any kind with a single view and controller that follow the
 * kind's table row. The view creates its lists and boxes from the row, fills them once from the
 * model, and writes everything back in UpdateModelData. The controller passes commands to the list
 * they belong to, then validates and saves the model, so UpdateModelData has to run before both.
 * The view's list widgets stand in the same order as the row's slots, and one index serves for
 * both. The function at the end picks the dialog class for a kind number.
 */
#include "module/thermal/UfKombiEditor.h"
#include "module/thermal/UfVariantenChooser.h"
#include "platform/framework/CommandManager.h"
#include "platform/settings/Formats.h"
#include "platform/settings/Validators.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"
#include <cfloat>
#include <cmath>
#include <limits>

namespace {

using View = T_ALU_UfKombiView;
using Ctrl = T_ALU_UfKombiCtrl;

// The view holds its row as a reference and needs one in any case, so a number outside the table
// gets the first row.
const ALU_UfKombi::Art& ArtOder0(int kind) {
    const ALU_UfKombi::Art* a = ALU_UfKombi::ArtVon(kind);
    return a ? *a : ALU_UfKombi::Arten().front();
}

// Builds a list row that carries both IDs in its object. The row's own data holds the second ID
// when it is valid and otherwise the first, which is the case for the any and none entries.
T_ListItem Zeile(const T_LStringW& kurz, const T_LStringW& bez, const T_ID& erste, const T_ID& zweite) {
    T_ListItem item(std::vector<T_LStringW>{kurz, bez}, T_ListItemData{zweite.IsValid() ? zweite : erste});
    item.object = std::make_shared<T_UfProfilkombination_ListItemData>(erste, zweite);
    return item;
}

// Null for a row without an object or with one of another type; callers have to check.
const T_UfProfilkombination_ListItemData* DatenVon(const T_ListItem& row) {
    return dynamic_cast<const T_UfProfilkombination_ListItemData*>(row.object.get());
}

// Without exclusive access UpdateCommand reports the list commands as disabled, and
// DispatchCommand and Rolle ignore them.
bool Exklusiv() { return T_TSTUserSettings::GetUserSettings().IsUserExclusiv(); }

T_LStringW Text(const wchar_t* key) { return TGetResource().GetText(key); }

}  // namespace

// ==== view

View::T_ALU_UfKombiView(T_Pac_Basis* pac, T_Pac_Model_ALU_UfProfilkombination* model, T_WidgetContainer* base, const int& kind, const bool& isNew,
                        const T_ID& id)
    : T_ALU_ViewBasis(pac, model, base), m_modell(model), m_art(ArtOder0(kind)), m_neu(isNew), m_id(id) {}

bool View::Create() {
    if (!m_base || !LoadPanel(m_art.panel)) return false;
    // Emptied first so that another Create does not append the lists a second time and shift them
    // against the slots.
    m_listen.clear();
    for (const auto& s : m_art.slots) {
        auto* l = Get<T_ListView>(s.widget);
        if (!l) return false;
        l->SetMultiSelect(true);
        m_listen.push_back(l);
    }
    // Number 0 means the kind has no such box and counts as success. A box the row names but the
    // panel lacks makes Create fail.
    auto box = [this](int id, T_ComboBox*& out) {
        if (id == 0) return true;
        out = GetComboBox(id);
        return out != nullptr;
    };
    if (!box(m_art.aussenBox, m_aussen) || !box(m_art.innenBox, m_innen) || !box(m_art.dichtungBox, m_dichtung)) return false;
    if (T_DialogWindow* w = m_pac ? m_pac->GetDialogWindow() : nullptr)
        w->SetText(Text(L"ALU_UF_PROFILKOMBINATION") + L" [" + Text(m_art.titelKey) + L"] " + Text(m_neu ? L"ALU_ANLEGEN" : L"ALU_BEARBEITEN"));
    if (m_art.label)
        if (T_Label* l = GetLabel(m_art.label)) l->SetText(Text(m_art.labelKey));
    // Edits 2 and 4 are the short name and the Uf value in every kind, while the number of the
    // name's edit comes from the row.
    if (T_Edit* e = GetEdit(2)) e->SetValidator(T_Uc_Basis::CreateKeyValidator(20));
    if (T_Edit* e = GetEdit(4))
        e->SetValidator(ALU_FieldValidator<T_Velmar_UfProfilkombination>(T_Velmar_UfProfilkombination::F_UfWert, &T_TSTValidatorFactory::GetDoubleValidator));
    // The validator admits zero and negative thicknesses; ValidateData refuses them later with a
    // message of its own.
    for (int id : {m_art.vonEdit, m_art.bisEdit})
        if (T_Edit* e = id ? GetEdit(id) : nullptr) e->SetValidator(T_TSTValidatorFactory::GetMass_IntValidator(-2147483647, 2147483647));
    return T_ALU_ViewBasis::Create();
}

void View::CreatePacCommands() {
    for (const auto& s : m_art.slots) {
        T_TSTCommandFactory::CreatePushButtonCommand(GetPushButton(s.menuKnopf), s.menuBefehl, false);
        T_TSTCommandFactory::CreatePushButtonCommand(GetPushButton(s.loeschKnopf), s.loeschBefehl, false);
    }
}

// Each list's own menu: any, none (right lists), choose, delete.
void View::CreateContextMenu() {
    // Needs the lists collected by Create.
    for (size_t i = 0; i < m_listen.size(); ++i) {
        const auto& s = m_art.slots[i];
        auto menu = std::make_unique<T_PopupMenu>();
        T_TSTCommandFactory::AddCommandToPopupmenu(*menu, s.beliebig);
        // Left lists have 0 here and get no such entry.
        if (s.ohne) T_TSTCommandFactory::AddCommandToPopupmenu(*menu, s.ohne);
        T_TSTCommandFactory::AddCommandToPopupmenu(*menu, s.waehlen);
        T_TSTCommandFactory::AddCommandToPopupmenu(*menu, s.loeschBefehl);
        menu->SetKey(s.loeschBefehl, T_MenuItem::kDeleteKey);
        // The list takes over the menu.
        m_listen[i]->SetContextMenu(std::move(menu));
    }
}

// Fills the lists' columns and the boxes' entries. It has to run before Refresh, which selects box
// rows by their data. The outer and inner box offer the same codes, and the boxes a kind lacks are
// skipped.
void View::InitEnumData() {
    for (T_ListView* l : m_listen) l->SetColumns({{Text(L"ALU_KURZBEZEICHNUNG"), 100}, {Text(L"ALU_BEZEICHNUNG"), 200}});
    T_ListItemList codes, dichtungen;
    m_modell->GetListeComboVerglasungskennung(codes);
    m_modell->GetListeComboDichtungsSysteme(dichtungen);
    for (T_ComboBox* b : {m_aussen, m_innen}) {
        if (!b) continue;
        b->Clear();
        for (const auto& c : codes) b->AddEntry(c.GetColumnText(0), c.data.value);
    }
    if (m_dichtung) {
        m_dichtung->Clear();
        for (const auto& d : dichtungen) m_dichtung->AddEntry(d.GetColumnText(0), d.data.id.GetValue());
    }
}

// Returns true only when a row was selected. Otherwise the selection is cleared, which tells
// UpdateModelData to leave the stored value as it is.
bool View::WaehleCode(T_ComboBox* box, int64_t code) {
    if (!box) return false;
    if (box->SelectByData(code)) return true;
    box->SetCurrent(-1);
    return false;
}

// Read once when the dialog opens: a new combination starts with every left list on any and
// every right list on none; an edited one shows what is stored. A stored code or seal system
// the boxes do not offer is shown as no row and kept on saving.
void View::Refresh() {
    // The flag makes later calls return at once, so they cannot overwrite what has been typed.
    if (m_geladen || !m_modell) return;
    m_geladen = true;
    const T_NumberFormat mass = T_TSTFormatFactory::GetMass_IntFormat();
    if (m_neu) {
        // Gives the model a fresh record in the current profile group and series before the fields
        // get their starting values.
        m_modell->CreateUfProfilkombination(m_modell->GibIDProfilgruppe(), m_modell->GibIDSerie());
        // The zero is only a starting value: ValidateData refuses it, so the thickness has to be
        // entered.
        for (int id : {m_art.vonEdit, m_art.bisEdit})
            if (T_Edit* e = id ? GetEdit(id) : nullptr) e->SetText(mass.FormatInt(0));
        for (T_ComboBox* b : {m_aussen, m_innen, m_dichtung})
            if (b && !b->GetEntries().empty()) b->SetCurrent(0);
        for (const auto& s : m_art.slots) {
            // The row decides the starting entry: a list with a none command starts on none, the
            // others on any.
            if (s.ohne) SetOhne(s.ohne);
            else SetBeliebig(s.beliebig);
        }
        return;
    }
    m_modell->LoadUfProfilkombination(m_id);
    if (T_Edit* e = GetEdit(2)) e->SetText(m_modell->GetKurzbezeichnung());
    if (T_Edit* e = GetEdit(m_art.bezEdit)) e->SetText(m_modell->GetBezeichnung());
    if (T_Edit* e = GetEdit(4)) e->SetText(T_NumberFormat(2, UserDecimalSeparator()).Format(m_modell->GetUfWert()));
    if (T_Edit* e = m_art.vonEdit ? GetEdit(m_art.vonEdit) : nullptr) e->SetText(mass.FormatInt(m_modell->GetGlasDickeVon()));
    if (T_Edit* e = m_art.bisEdit ? GetEdit(m_art.bisEdit) : nullptr) e->SetText(mass.FormatInt(m_modell->GetGlasDickeBis()));
    for (size_t i = 0; i < m_listen.size(); ++i) {
        // Cleared first because FuegeVarianteHinzu only appends.
        m_listen[i]->SetRows({});
        FuegeVarianteHinzu(m_modell->GetUfProfilkombinationProfileListe(m_art.slots[i].liste), m_listen[i]);
    }
    WaehleCode(m_aussen, m_modell->GetVerglasungskennungAussen());
    WaehleCode(m_innen, m_modell->GetVerglasungskennungInnen());
    // No seal system stored: no row either, so that an untouched OK writes none.
    if (m_dichtung) WaehleCode(m_dichtung, m_modell->GetDichtungsSystem().GetValue());
}

// Moves the dialog's content into the model, including fields that cannot be read: these become 0,
// and ValidateData reports them. The profile lists, search strings and order value are rebuilt
// from the rows shown.
void View::UpdateModelData() {
    if (!m_modell) return;
    m_modell->SetKennung(m_art.kennung);
    // The model's current group wins when it is valid; otherwise the record keeps its own. The
    // series follows the same rule.
    m_modell->SetProfilgruppe(m_modell->GibIDProfilgruppe().IsValid() ? m_modell->GibIDProfilgruppe() : m_modell->GetProfilgruppe());
    m_modell->SetSerie(m_modell->GibIDSerie().IsValid() ? m_modell->GibIDSerie() : m_modell->GetSerie());
    if (T_Edit* e = GetEdit(2)) m_modell->SetKurzbezeichnung(e->GetText().Trimmed());
    if (T_Edit* e = GetEdit(m_art.bezEdit)) m_modell->SetBezeichnung(e->GetText());
    double v = 0;
    m_modell->SetUfWert(ALU_ReadNumber(GetEdit(4), v) ? v : 0.0);
    if (m_art.vonEdit) {
        // The fraction is cut off, so 24.9 is stored as 24. Testing the lower edit is enough for
        // both, since a row sets both edits or neither.
        m_modell->SetGlasDickeVon(ALU_ReadNumber(GetEdit(m_art.vonEdit), v) ? static_cast<int>(v) : 0);
        m_modell->SetGlasDickeBis(ALU_ReadNumber(GetEdit(m_art.bisEdit), v) ? static_cast<int>(v) : 0);
    } else {
        m_modell->SetGlasDickeVon(0);
        m_modell->SetGlasDickeBis(0);
    }
    // A box without a selected row leaves the stored value.
    if (m_aussen && m_aussen->GetCurrent() >= 0) m_modell->SetVerglasungskennungAussen(static_cast<int>(m_aussen->GetCurrentData()));
    if (m_innen && m_innen->GetCurrent() >= 0) m_modell->SetVerglasungskennungInnen(static_cast<int>(m_innen->GetCurrentData()));
    if (m_dichtung && m_dichtung->GetCurrent() >= 0) m_modell->SetDichtungsSystem(T_ID(m_dichtung->GetCurrentData()));
    // Stands after the box so that the marker prevails.
    if (m_art.dichtungMarker) m_modell->SetDichtungsSystem(T_ID(ALU_Uf::kOhneDichtungsSystem));
    int reihenfolge = 0;
    for (size_t i = 0; i < m_listen.size(); ++i) {
        const int liste = m_art.slots[i].liste;
        // The leading bar and the bar after each token enclose every entry: two rows give "|A|B|",
        // with A and B standing for their tokens, and an empty list gives just "|".
        T_LStringW such = L"|";
        reihenfolge += ErzeugeSuchString(m_modell->GetUfProfilkombinationProfileListe(liste), m_listen[i], such, ALU_UfKombi::Gewicht(liste));
        m_modell->SetSuchString(liste, such);
    }
    // The sum of one contribution per list, each weighted by the list's place in the model.
    m_modell->SetReihenfolge(reihenfolge);
    m_modell->SetzeBlobWerte();
}

// Every list's column widths one after the other under the kind's keys; kinds sharing the keys
// read as far as the stored archive goes.
void View::SaveUserData() {
    // After a Create that failed halfway the lists do not match the slots; saving then would index
    // past them and replace a good layout with a partial one.
    if (m_listen.empty() || m_listen.size() != m_art.slots.size()) return;
    T_Archive a;
    const auto folge = m_art.layoutFolge.empty() ? std::vector<int>() : m_art.layoutFolge;
    for (size_t n = 0; n < m_listen.size(); ++n) {
        // With kind 3's order {0, 1, 3, 4, 2} the third block written is that of slot 3.
        // LoadUserData walks the same order, so the two must change together.
        const T_ListView* l = m_listen[folge.empty() ? n : static_cast<size_t>(folge[n])];
        // Each list is stored as its column count followed by that many widths, which lets the
        // reader step over a list that does not fit.
        a.StoreInt32(static_cast<int32_t>(l->GetColumns().size()));
        for (const auto& c : l->GetColumns()) a.StoreInt32(c.width);
    }
    // The size goes into a record of its own, against which LoadUserData checks the layout.
    T_Archive groesse;
    groesse.StoreInt32(static_cast<int32_t>(a.GetSize()));
    auto& store = T_TSTUserSettings::GetUserSettings().Store();
    store.WriteArchive(L"VELMAR", L"SIZEOF_" + T_LStringW(m_art.layoutName), groesse);
    store.WriteArchive(L"VELMAR", L"LISTE_" + T_LStringW(m_art.layoutName), a);
}

// Restores the widths as far as the stored data fits. Kind 5 writes three blocks under the shared
// name; kind 4, with seven lists, then sets its first three, finds no fourth count and leaves the
// rest at their default widths.
void View::LoadUserData() {
    if (m_listen.empty()) return;
    auto& store = T_TSTUserSettings::GetUserSettings().Store();
    T_Archive groesse, a;
    int32_t n = 0;
    if (!store.ReadArchive(L"VELMAR", L"SIZEOF_" + T_LStringW(m_art.layoutName), groesse) || !groesse.LoadInt32(n)) return;
    // A layout whose size does not match its record is stale: left alone rather than misread.
    if (!store.ReadArchive(L"VELMAR", L"LISTE_" + T_LStringW(m_art.layoutName), a) || static_cast<int64_t>(a.GetSize()) != n) return;
    const auto& folge = m_art.layoutFolge;
    for (size_t n = 0; n < m_listen.size(); ++n) {
        T_ListView* l = m_listen[folge.empty() ? n : static_cast<size_t>(folge[n])];
        int32_t spalten = 0;
        // The limit keeps a damaged count from asking for a huge buffer. The lists already handled
        // keep their restored widths.
        if (!a.LoadInt32(spalten) || spalten < 0 || spalten > 64) return;
        std::vector<int32_t> breiten(static_cast<size_t>(spalten));
        // The whole block is read before a width is applied, so a block that breaks off changes
        // nothing in its list.
        for (auto& b : breiten)
            if (!a.LoadInt32(b)) return;
        // The widths have been read by now, so the next list starts at its own block even though
        // this one is skipped.
        if (spalten != static_cast<int32_t>(l->GetColumns().size())) continue;
        // A width of 0 or less, or of 10000 or more, is passed over and the column keeps the width
        // it has.
        for (int i = 0; i < spalten; ++i)
            if (breiten[static_cast<size_t>(i)] > 0 && breiten[static_cast<size_t>(i)] < 10000) l->SetColumnWidth(i, breiten[static_cast<size_t>(i)]);
    }
}

void View::SetFocusOnPacWidget() { SetInitialFocus(2); }

// Finds the slot that owns a command of whichever sort. The none command is compared only when the
// slot has one, as 0 would otherwise match a command number 0.
int View::SlotVon(int befehl) const {
    for (size_t i = 0; i < m_art.slots.size(); ++i) {
        const auto& s = m_art.slots[i];
        if (befehl == s.beliebig || (s.ohne && befehl == s.ohne) || befehl == s.waehlen || befehl == s.loeschBefehl || befehl == s.menuBefehl)
            return static_cast<int>(i);
    }
    return -1;
}

T_ListView* View::ListeVon(int befehl) const {
    const int slot = SlotVon(befehl);
    // Slot and list share the index, which holds only after a successful Create.
    return slot < 0 ? nullptr : m_listen[static_cast<size_t>(slot)];
}

void View::UpdateCommand(int id, bool& handled, bool& enabled) {
    handled = false;
    enabled = false;
    const int slot = SlotVon(id);
    // Commands of other parts of the dialog and users without exclusive access end here, with the
    // command neither handled nor enabled.
    if (slot < 0 || !Exklusiv()) return;
    const auto& s = m_art.slots[static_cast<size_t>(slot)];
    handled = true;
    if (id == s.loeschBefehl) {
        // By the list's selection: the pressed button has taken the focus.
        enabled = !m_listen[static_cast<size_t>(slot)]->GetSelection().empty();
    } else {
        enabled = true;
    }
}

// SlotVon accepts all of a slot's commands, so the second test makes sure this is the any command:
// 1917, Left1's choose, finds the slot but changes nothing. SetOhne, SetzeProfil and OeffneMenue
// check their own command in the same way.
void View::SetBeliebig(const int& befehl) {
    const int slot = SlotVon(befehl);
    if (slot >= 0 && m_art.slots[static_cast<size_t>(slot)].beliebig == befehl) FuegeBeliebigHinzu(m_listen[static_cast<size_t>(slot)]);
}

void View::SetOhne(const int& befehl) {
    const int slot = SlotVon(befehl);
    if (slot >= 0 && m_art.slots[static_cast<size_t>(slot)].ohne == befehl) FuegeOhneHinzu(m_listen[static_cast<size_t>(slot)]);
}

void View::SetzeProfil(const T_LStringW& profil, const T_LStringW& variante, const T_LStringW& text, const int& befehl) {
    // Both short names are needed to look up the IDs.
    if (profil.empty() || variante.empty()) return;
    const int slot = SlotVon(befehl);
    if (slot < 0 || m_art.slots[static_cast<size_t>(slot)].waehlen != befehl) return;
    FuegeVarianteNachKurzbezHinzu(m_modell->GetAktiveProfilgruppe(), profil, variante, text, m_listen[static_cast<size_t>(slot)]);
}

// False also when no list belongs to the command.
bool View::GibSelektItemIDs(int befehl, T_UfProfilkombination_ListItemDataListe& out) {
    T_ListView* l = ListeVon(befehl);
    return l && m_modell->GetIDForSelektItems(out, l);
}

void View::EntferneItem(int befehl, const T_UfProfilkombination_ListItemData& item) {
    if (T_ListView* l = ListeVon(befehl)) m_modell->EntferneItemAusListe(item, l);
}

bool View::OeffneMenue(int befehl) {
    const int slot = SlotVon(befehl);
    if (slot < 0 || m_art.slots[static_cast<size_t>(slot)].menuBefehl != befehl) return false;
    m_listen[static_cast<size_t>(slot)]->OpenContextMenu();
    return true;
}

// Replaces all rows, because any stands alone in a list. The second ID stays empty, so the row's
// data carries the any marker itself. FuegeOhneHinzu does the same for none.
void View::FuegeBeliebigHinzu(T_ListView* liste) {
    if (!liste) return;
    liste->SetRows({Zeile(Text(L"ALU_BELIEBIG"), {}, T_ID(ALU_Uf::kBeliebig), T_ID())});
}

void View::FuegeOhneHinzu(T_ListView* liste) {
    if (!liste) return;
    liste->SetRows({Zeile(Text(L"ALU_OHNE"), {}, T_ID(ALU_Uf::kOhne), T_ID())});
}

// Appends the stored profiles with texts looked up by their two IDs; a missing model list adds
// nothing.
void View::FuegeVarianteHinzu(T_Velmar_UfProfilkombinationProfileListe* modell, T_ListView* liste) {
    if (!modell || !liste) return;
    for (const auto& p : *modell) {
        T_LStringW kurz, bez;
        m_modell->GetVariantenDatenByID(p.GetID1(), p.GetID2(), kurz, bez);
        liste->AddRow(Zeile(kurz, bez, p.GetID1(), p.GetID2()));
    }
}

void View::FuegeVarianteNachKurzbezHinzu(const T_ID& gruppe, const T_LStringW& profil, const T_LStringW& variante, const T_LStringW& text,
                                         T_ListView* liste) {
    if (!liste) return;
    // A lone any or none entry gives way to the first real profile. Choosing V1 and V2 on such a
    // list first replaces the entry with V1, then finds an ordinary row and appends V2. One row is
    // all there is to test, since both entries are set as the only row.
    if (liste->GetRowCount() == 1) {
        const auto* d = DatenVon(liste->GetRow(0));
        if (d && (d->IsBeliebig() || d->IsOhne())) liste->SetRows({});
    }
    T_ID erste, zweite;
    m_modell->GetVariantenIDByKurzbzeichnung(gruppe, profil, variante, erste, zweite);
    const int row = liste->AddRow(Zeile(variante, text, erste, zweite));
    // The new row becomes the selection, which also enables the delete command for it.
    liste->SetSelection({row});
}

// Rebuilds one model list from the rows shown, extends the search string by a token per row, and
// returns the list's share of the order value.
int View::ErzeugeSuchString(T_Velmar_UfProfilkombinationProfileListe* modell, T_ListView* liste, T_LStringW& such, const int& gewicht) {
    // Emptied first, or every further call would add the rows again.
    if (modell) modell->RemoveAll();
    if (!liste) return 0;
    int beitrag = 0;
    for (int i = 0; i < liste->GetRowCount(); ++i) {
        const T_ListItem& row = liste->GetRow(i);
        const auto* d = DatenVon(row);
        // A row without data goes in with empty IDs rather than being dropped, so the model keeps
        // as many entries as the list shows.
        const T_ID erste = d ? d->GetErsteID() : T_ID();
        T_Velmar_UfProfilkombinationProfile p;
        p.SetID1(erste);
        p.SetID2(d ? d->GetZweiteID() : T_ID());
        if (modell) modell->AddTail(p);
        such += ALU_Uf::Token(erste, row.GetColumnText(0)) + L"|";
        // Assigned, not added: a list counts once however many rows it has, with the share of its
        // last row. An empty list returns 0.
        beitrag = ALU_Uf::Beitrag(erste, gewicht);
    }
    return beitrag;
}

// ==== controller

Ctrl::T_ALU_UfKombiCtrl(T_Uc_ALU_UfProfilkombination* uc, T_Pac_Model_ALU_UfProfilkombination* model, T_ALU_UfKombiView* view, T_Pac_Basis* pac,
                        const int& kind, const bool& isNew, const T_ID&)
    : T_ALU_ModelCtrl(uc, model, view, pac), m_sicht(view), m_kind(kind), m_neu(isNew) {}

// Offers the command to each slot in turn and stops at the first that knows it. The flag is set in
// advance and taken back in the last branch, so it ends as false when no slot matches.
void Ctrl::DispatchCommand(int id, bool& handled, bool) {
    handled = false;
    if (IsInValid() || !Exklusiv()) return;
    for (const auto& s : m_sicht->Art().slots) {
        handled = true;
        if (id == s.beliebig) m_sicht->SetBeliebig(id);
        else if (s.ohne && id == s.ohne) m_sicht->SetOhne(id);
        else if (id == s.waehlen) OnCmd_Choose(id);
        else if (id == s.loeschBefehl) OnCmd_DeleteEintrag(id);
        else if (id == s.menuBefehl) m_sicht->OeffneMenue(id);
        else handled = false;
        if (handled) return;
    }
}

// The IDs of the selected rows are collected before the first one is removed, because removing
// rows changes the selection being read.
void Ctrl::OnCmd_DeleteEintrag(int befehl) {
    T_UfProfilkombination_ListItemDataListe daten;
    if (!m_sicht->GibSelektItemIDs(befehl, daten)) return;
    for (const auto& d : daten) m_sicht->EntferneItem(befehl, d);
}

// Lets the user pick one profile and several of its variants for the slot, then adds a row for
// each variant. The parameter object carries the request into the chooser and the choice back out.
void Ctrl::OnCmd_Choose(int befehl) {
    const ALU_UfKombi::Slot* slot = nullptr;
    for (const auto& s : m_sicht->Art().slots)
        if (s.waehlen == befehl) slot = &s;
    if (!slot) return;
    T_Pac_Model_ALU_KurzbChooser parameter;
    parameter.SetProfilgruppe(m_modell->GibAktiveProfilgruppe_Bez());
    parameter.SetIDProfilgruppe(m_modell->GetAktiveProfilgruppe());
    // Falls back to the record's own series, as UpdateModelData does.
    parameter.SetIDSerie(m_modell->GibIDSerie().IsValid() ? m_modell->GibIDSerie() : m_modell->GetSerie());
    parameter.SetProfilverwendung(slot->verwendung);
    parameter.SetDialogtitel(Text(slot->titel));
    parameter.SetListentyp(45);
    parameter.SetMehrfachauswahl(true);
    T_Pac_ALU_SplitSystemVar chooser(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"ALU_PROFILVARIANTEN"), m_pac, &parameter, false);
    // A chooser that was not confirmed leaves the list as it was.
    if (!chooser.Start()) return;
    for (const auto& v : parameter.GetVariantenKurzbez())
        m_sicht->SetzeProfil(parameter.GetKurzbezeichnung(), v, parameter.GetVariantenTexte()[v], befehl);
}

// Does by role name what DispatchCommand does by command number, under the same access rule. A
// role the kind does not have is ignored.
void Ctrl::Rolle(const wchar_t* rolle, Was was) {
    if (IsInValid() || !Exklusiv()) return;
    const ALU_UfKombi::Slot* slot = nullptr;
    for (const auto& s : m_sicht->Art().slots)
        if (T_LStringW(s.rolle) == rolle) slot = &s;
    // The meeting stile's any entry is named after the mullion's.
    if (!slot && T_LStringW(rolle) == L"PfostenRiegel")
        for (const auto& s : m_sicht->Art().slots)
            if (T_LStringW(s.rolle) == L"Stulpprofile") slot = &s;
    if (!slot) return;
    switch (was) {
    case Was::Beliebig: m_sicht->SetBeliebig(slot->beliebig); break;
    case Was::Ohne:
        // Left lists have no none command, so the request has no effect on them.
        if (slot->ohne) m_sicht->SetOhne(slot->ohne);
        break;
    case Was::Waehlen: OnCmd_Choose(slot->waehlen); break;
    }
}

// Returns false in every case, so that ValidateData can show a message and stop with it.
bool Ctrl::Meldung(const wchar_t* key) const {
    T_MessageBox(key, L"ALU_UF_PROFILKOMBINATION", T_MessageBox::Information, T_MessageBox::Ok).RunModal();
    return false;
}

// Stops at the first problem, so one message appears at a time. It reads the model, not the edits.
// The last check goes through the lists by model number and shows the message from the slot of the
// first empty one; an any or none entry counts as content.
bool Ctrl::ValidateData() {
    if (IsInValid()) return false;
    const auto& m = *m_modell;
    if (m.GetKurzbezeichnung().Trimmed().empty()) return Meldung(L"TST_MSG_Kurzbez_Fehlt");
    if (m.UfProfilkombinationVorhanden(m.GetKurzbezeichnung(), m_kind)) return Meldung(L"ALU_KURZBEZ_SCHON_VORHANDEN");
    // Compared with a tiny tolerance rather than with exact zero. Text that could not be read
    // arrives here as 0.0 and gets the same message.
    if (std::fabs(m.GetUfWert()) <= 1e-13) return Meldung(L"ALU_MSG_UFWERT_ISNULL");
    // Kinds without thickness fields store 0 to 0 and would fail these checks.
    if (m_sicht->Art().vonEdit) {
        if (m.GetGlasDickeVon() <= 0) return Meldung(L"ALU_MSG_GLASDICKEVON_ISNULL");
        if (m.GetGlasDickeBis() <= 0) return Meldung(L"ALU_MSG_GLASDICKEBIS_ISNULL");
        // Equal bounds pass: 24 to 24 is accepted, 30 to 24 is refused.
        if (m.GetGlasDickeVon() > m.GetGlasDickeBis()) return Meldung(L"ALU_MSG_GLASDICKEVON_ISGREATER_GLASDICKEBIS");
    }
    // The lists in the model's order, whatever the view's.
    for (int liste = 0; liste < ALU_Uf::kListen; ++liste)
        for (const auto& s : m_sicht->Art().slots)
            if (s.liste == liste && m_modell->GetUfProfilkombinationProfileListe(liste)->IsEmpty()) return Meldung(s.leer);
    return true;
}

bool Ctrl::SaveData() {
    if (IsInValid()) return false;
    // A new combination is inserted, an existing one updated. On failure the model's errors are
    // shown and false is returned.
    const bool ok = m_neu ? m_modell->InsertUfProfilkombination() : m_modell->UpdateUfProfilkombination();
    if (!ok) ShowErrors(m_modell->GetErrors(), L"ALU_UF_PROFILKOMBINATION");
    return ok;
}

// Unlike the view, which falls back to the first row, this refuses a number outside 0 to 9 and
// returns null, so the caller has to check the result.
std::unique_ptr<T_ALU_UfKombiAgent> ALU_UfKombiEditor(int kind, T_PacRunMode* runMode, T_Pac_Basis* parent, bool isNew, const T_ID& id) {
    switch (kind) {
    case 0: return std::make_unique<T_Pac_ALU_UfProfilkombination_Rahmen_Fib>(runMode, parent, kind, isNew, id);
    case 1: return std::make_unique<T_Pac_ALU_UfProfilkombination_Rahmen_Fluegel>(runMode, parent, kind, isNew, id);
    case 2: return std::make_unique<T_Pac_ALU_UfProfilkombination_Aufd_Rahmen_Fib>(runMode, parent, kind, isNew, id);
    case 3: return std::make_unique<T_Pac_ALU_UfProfilkombination_Aufd_Rahmen_Fluegel>(runMode, parent, kind, isNew, id);
    case 4: return std::make_unique<T_Pac_ALU_UfProfilkombination_Fluegel_PfoRie_Fluegel>(runMode, parent, kind, isNew, id);
    case 5: return std::make_unique<T_Pac_ALU_UfProfilkombination_Fib_PfoRie_Fib>(runMode, parent, kind, isNew, id);
    case 6: return std::make_unique<T_Pac_ALU_UfProfilkombination_Fib_PfoRie_Fluegel>(runMode, parent, kind, isNew, id);
    case 7: return std::make_unique<T_Pac_ALU_UfProfilkombination_Fluegel_Stulp_Fluegel>(runMode, parent, kind, isNew, id);
    case 8: return std::make_unique<T_Pac_ALU_UfProfilkombination_Sprosse>(runMode, parent, kind, isNew, id);
    case 9: return std::make_unique<T_Pac_ALU_UfProfilkombination_Kopplung>(runMode, parent, kind, isNew, id);
    default:
        // No dialog is built that could take the run mode, so it is freed here. The caller must
        // not use or delete it after the call.
        delete runMode;
        return nullptr;
    }
}
