/*
 * Fills two list dialogs from the model of the T_Uc_ALU_Version6 use case and hands back the texts
 * of the row chosen. Each public constructor loads the rows once and delegates to a private one,
 * which needs the same list twice: as the dialog's content and to find the row that starts
 * selected. After the dialog, the Gib methods copy the columns of Gewaehlt() into the caller's
 * strings.
 */
#include "module/muntins/Choosers.h"
#include "platform/framework/UseCase.h"
#include "platform/widgets/Resource.h"

namespace {
T_Pac_Model_ALU_Version6* Version6() {
    auto* uc = TGetUcServer().Get<T_Uc_ALU_Version6>();
    return uc ? uc->GetModel() : nullptr;
}

T_ListItemList Innensprossenfarben() {
    T_ListItemList rows;
    // This row must stay at index 0, because ZeileDerNummer returns 0 for an empty number. Its own
    // number column is empty, and its label stands in the second column.
    rows.emplace_back(std::vector<T_LStringW>{T_LStringW(), TGetResource().GetText(L"TST_KeinEintrag"), T_LStringW(), T_LStringW()});
    if (auto* m = Version6()) m->GetListeFarbenInnenliegendeSprosse(rows);
    return rows;
}

// The row of a number in the first column; -1 for none or one the list lacks.
int Zeile(const T_ListItemList& rows, const T_LStringW& nummer) {
    // The empty test keeps an empty number from matching a row whose first column is empty too.
    for (size_t i = 0; !nummer.empty() && i < rows.size(); ++i)
        if (rows[i].GetColumnText(0) == nummer) return static_cast<int>(i);
    return -1;
}

// The row of a colour number; the no-entry row for none, no row for a number the list lacks.
int ZeileDerNummer(const T_ListItemList& rows, const T_LStringW& nummer) {
    if (nummer.empty()) return 0;
    // Starts behind the no-entry row. With the numbers "", "10", "20" in the list, "20" gives 2,
    // "99" gives -1 and an empty number gives 0.
    for (size_t i = 1; i < rows.size(); ++i)
        if (rows[i].GetColumnText(0) == nummer) return static_cast<int>(i);
    return -1;
}

T_ListItemList SprossenImGlas() {
    T_ListItemList rows;
    if (auto* m = Version6()) m->GetListeSprosseImGlas(rows);
    return rows;
}
}  // namespace

// Trimmed because the search compares whole texts, so a stray blank around the number would find
// no row.
T_Pac_ALU_FarbeInnenliegendeSprosse::T_Pac_ALU_FarbeInnenliegendeSprosse(T_PacRunMode* r, T_Pac_Basis* p, const T_LStringW& aktuell)
    : T_Pac_ALU_FarbeInnenliegendeSprosse(r, p, Innensprossenfarben(), aktuell.Trimmed()) {}

T_Pac_ALU_FarbeInnenliegendeSprosse::T_Pac_ALU_FarbeInnenliegendeSprosse(T_PacRunMode* r, T_Pac_Basis* p, T_ListItemList rows,
                                                                         const T_LStringW& aktuell)
    : T_ALU_ListenAuswahl(r, p, {{L"TST_Nummer", 80}, {L"TST_Kurzbezeichnung", 150}, {L"TST_Bezeichnung", 200}, {L"TST_RALTON", 100}}, rows,
                          ZeileDerNummer(rows, aktuell)) {}

void T_Pac_ALU_FarbeInnenliegendeSprosse::GibFarbennNummer(T_LStringW& nummer, T_LStringW& kurzbez, T_LStringW& bezeichnung,
                                                           T_LStringW& ral) const {
    const T_ListItem* row = Gewaehlt();
    // The no-entry row also gives an empty number, but its label comes back in kurzbez. To tell
    // whether a colour was chosen, test nummer.
    nummer = row ? row->GetColumnText(0) : T_LStringW();
    kurzbez = row ? row->GetColumnText(1) : T_LStringW();
    bezeichnung = row ? row->GetColumnText(2) : T_LStringW();
    ral = row ? row->GetColumnText(3) : T_LStringW();
}

T_Pac_ALU_SprosseImGlas::T_Pac_ALU_SprosseImGlas(T_PacRunMode* r, T_Pac_Basis* p, const T_LStringW& gehalten)
    : T_Pac_ALU_SprosseImGlas(r, p, SprossenImGlas(), gehalten.Trimmed()) {}

// Uses Zeile and not ZeileDerNummer: this list gets no row for no entry, so an empty number must
// select nothing instead of row 0.
T_Pac_ALU_SprosseImGlas::T_Pac_ALU_SprosseImGlas(T_PacRunMode* r, T_Pac_Basis* p, T_ListItemList rows, const T_LStringW& gehalten)
    : T_ALU_ListenAuswahl(r, p, {{L"TST_Nr", 100}, {L"TST_Bezeichnung", 100}, {L"TST_Breite", 100}}, rows, Zeile(rows, gehalten)) {}

void T_Pac_ALU_SprosseImGlas::GibSprossennummer(T_LStringW& nummer, T_LStringW& bezeichnung, T_LStringW& breite) const {
    const T_ListItem* row = Gewaehlt();
    nummer = row ? row->GetColumnText(0) : T_LStringW();
    bezeichnung = row ? row->GetColumnText(1) : T_LStringW();
    breite = row ? row->GetColumnText(2) : T_LStringW();
}
