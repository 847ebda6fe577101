/*
 * Runs the commands of a row list through the callbacks of a T_ALU_ZeilenListe. Each command
 * checks its own preconditions, changes the rows by callback, then calls fuellen so that the view
 * shows them. Where a row is selected afterwards, that comes last, because Selekt and SelektNeues
 * test against the view's refilled row count.
 */
#include "platform/kit/ZeilenListe.h"
#include "platform/settings/UserSettings.h"
#include "platform/widgets/Modal.h"
#include <algorithm>

namespace {
bool Exklusiv() { return T_TSTUserSettings::GetUserSettings().IsUserExclusiv(); }
bool Einzeln(const T_ALU_ZeilenListe& z, int& i) {
    const auto sel = z.auswahl();
    if (sel.size() != 1) return false;
    i = sel.front();
    return true;
}
void Selekt(T_ListView* l, int i) {
    if (l && i >= 0 && i < l->GetRowCount()) l->SetSelection({i});
}
void SelektNeues(T_ListView* l) {
    if (l && l->GetRowCount() > 0) l->SetSelection({l->GetRowCount() - 1});
}
}  // namespace

void ALU_ZeilenListe::UpdateCommand(const T_ListView* l, int id, bool& handled, bool& enabled) {
    // Both flags are reset first, so an unknown id comes back as not handled.
    handled = false;
    enabled = false;
    const auto sel = l ? l->GetSelection() : std::vector<int>{};
    const int n = l ? l->GetRowCount() : 0;
    const bool eins = sel.size() == 1;
    const bool exklusiv = Exklusiv();
    switch (id) {
    case 1947: handled = exklusiv; enabled = exklusiv; break;
    case 1941: handled = true; enabled = eins; break;
    case 1942: handled = exklusiv; enabled = exklusiv && !sel.empty(); break;
    case 1948: handled = exklusiv; enabled = exklusiv && eins; break;
    case 1949: handled = true; enabled = eins && sel.front() > 0; break;
    case 1950: handled = true; enabled = eins && sel.front() < n - 1; break;
    default: break;
    }
}

void ALU_ZeilenListe::Anlegen(const T_ALU_ZeilenListe& z, T_ListView* l) {
    // The access test stands first, so the dialog does not open without it; a cancelled dialog
    // skips the refill.
    if (!Exklusiv() || !z.dialog(-1)) return;
    z.fuellen();
    SelektNeues(l);
}

void ALU_ZeilenListe::Bearbeiten(const T_ALU_ZeilenListe& z, T_ListView*) {
    int i = -1;
    if (Einzeln(z, i) && z.dialog(i)) z.fuellen();
}

void ALU_ZeilenListe::Duplizieren(const T_ALU_ZeilenListe& z, T_ListView* l) {
    int i = -1;
    // The row must also exist in the data behind the list, not just be selected in the view.
    if (!Exklusiv() || !Einzeln(z, i) || i < 0 || i >= z.anzahl()) return;
    z.dupliziere(i);
    z.fuellen();
    SelektNeues(l);
}

void ALU_ZeilenListe::Loeschen(const T_ALU_ZeilenListe& z, T_ListView* l) {
    if (!Exklusiv()) return;
    if (T_MessageBox(L"TST_selektierte_Zeilenloeschen", L"", T_MessageBox::Question, T_MessageBox::YesNo).RunModal() != T_MessageBox::ResYes)
        return;
    std::vector<int> sel = z.auswahl();
    if (sel.empty()) return;
    std::sort(sel.begin(), sel.end());
    // Deleting from the highest row down keeps the lower numbers valid: for {1, 3}, row 3 goes
    // first and row 1 is still row 1.
    for (auto it = sel.rbegin(); it != sel.rend(); ++it)
        if (*it >= 0 && *it < z.anzahl()) z.entferne(*it);
    z.fuellen();
    const int i = sel.front();
    const int n = z.anzahl();
    // Rows 3 and 4 deleted out of five leave n = 3, so i = 3 falls back to 2, the last row. Rows 1
    // and 4 deleted keep i = 1. An emptied list selects nothing.
    if (n > 0 && i >= 0) Selekt(l, i >= n ? i - 1 : i);
}

bool ALU_ZeilenListe::Verschiebe(const T_ALU_ZeilenListe& z, T_ListView* l, bool up) {
    int i = -1;
    // verschiebe takes i by reference, and the value it leaves there is the row selected after the
    // refill.
    if (!Einzeln(z, i) || !z.verschiebe(i, up)) return false;
    z.fuellen();
    Selekt(l, i);
    return true;
}
