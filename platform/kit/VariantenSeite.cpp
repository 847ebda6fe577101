/*
 * Decides from a list view's selection which variant commands are enabled, and reads, sets and
 * carries over that selection. UpdateCommand first answers the two commands open to everyone, then
 * those that need exclusive access. The other list helpers accept a null list: readers report no
 * selection, writers do nothing. Nothing is stored here; the state lives in the list view and the
 * settings.
 */
#include "platform/kit/VariantenSeite.h"
#include "platform/framework/Settings.h"
#include "platform/settings/UserSettings.h"

void ALU_VariantenSeite::UpdateCommand(const T_ListView* l, bool seiteGeaendert, int id, bool& handled, bool& enabled) {
    // The selected rows decide, wherever the focus is: a button pressed takes it from the list.
    const std::vector<int> sel = l ? l->GetSelection() : std::vector<int>{};
    const bool eins = sel.size() == 1;
    const bool nichtBasis = !sel.empty() && sel.front() != 0;
    const int n = l ? l->GetRowCount() : 0;
    // Row 1 may not move up, as it would take the place of base row 0. With four rows, rows 2 and
    // 3 can go up, rows 1 and 2 down.
    const bool hoch = eins && sel.front() > 1;
    const bool runter = eins && sel.front() != 0 && sel.front() < n - 1;
    switch (id) {
    case 1202: handled = true; enabled = eins; return;
    case 1214: handled = true; enabled = !seiteGeaendert; return;
    default: break;
    }
    // Without exclusive access the remaining ids leave handled and enabled as the caller set them.
    if (!T_TSTUserSettings::GetUserSettings().IsUserExclusiv()) return;
    switch (id) {
    case 1206: handled = true; enabled = true; break;
    case 1288: handled = true; enabled = eins; break;
    case 1207: handled = true; enabled = nichtBasis; break;
    case 1203: handled = true; enabled = hoch; break;
    case 1204: handled = true; enabled = runter; break;
    default: break;
    }
}

void ALU_VariantenSeite::Zeilen(T_ListView* l, T_ListItemList rows) {
    if (!l) return;
    const std::vector<int> vorher = l->GetSelection();
    l->SetRows(std::move(rows));
    // Old row numbers past the new end are dropped: {1, 3} refilled with three rows leaves {1}.
    // Numbers are kept, not variants, so after a reorder the same place stays selected.
    std::vector<int> bleibt;
    for (int r : vorher)
        if (r < l->GetRowCount()) bleibt.push_back(r);
    l->SetSelection(bleibt);
}

bool ALU_VariantenSeite::Einzeln(const T_ListView* l, int& index) {
    if (!l || l->GetSelection().size() != 1) return false;
    index = l->GetFirstSelected();
    return true;
}

std::vector<int> ALU_VariantenSeite::Auswahl(const T_ListView* l) { return l ? l->GetSelection() : std::vector<int>{}; }

void ALU_VariantenSeite::Letzte(T_ListView* l) {
    if (l && l->GetRowCount() > 0) l->SetSelection({l->GetRowCount() - 1});
}

void ALU_VariantenSeite::Waehle(T_ListView* l, int index) {
    // An index out of range leaves the present selection alone.
    if (l && index >= 0 && index < l->GetRowCount()) l->SetSelection({index});
}

bool ALU_VariantenSeite::Intern() { return TGetSettings().GetBool(L"VERSION", L"TSTINTERN"); }

bool ALU_VariantenSeite::Sicherheit() { return T_TSTUserSettings::GetUserSettings().IsKonstruktionsicherheit(); }

T_ListItemList ALU_VariantenSeite::Eintraege(const std::vector<const wchar_t*>& keys) {
    T_ListItemList rows;
    for (size_t i = 0; i < keys.size(); ++i) {
        T_ListItem row({TGetResource().GetText(keys[i])});
        row.data.value = static_cast<int64_t>(i);
        rows.push_back(std::move(row));
    }
    return rows;
}
