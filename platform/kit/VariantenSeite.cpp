#include "platform/kit/VariantenSeite.h"
#include "platform/settings/UserSettings.h"

void ALU_VariantenSeite::UpdateCommand(const T_ListView* l, bool seiteGeaendert, int id, bool& handled, bool& enabled) {
    const bool fokus = l && l->HasFocus();
    const std::vector<int> sel = fokus ? l->GetSelection() : std::vector<int>{};
    const bool eins = sel.size() == 1;
    const bool nichtBasis = !sel.empty() && sel.front() != 0;
    const int n = l ? l->GetRowCount() : 0;
    const bool hoch = eins && sel.front() > 1;
    const bool runter = eins && sel.front() != 0 && sel.front() < n - 1;
    switch (id) {
    case 1202: handled = true; enabled = eins; return;
    case 1214: handled = true; enabled = !seiteGeaendert; return;
    default: break;
    }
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
