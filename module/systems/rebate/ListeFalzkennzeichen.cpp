/*
 * Supplies the list of rebate codes in a profile group: the query for its rows, the lookup of one
 * row by short name, the deletion, and the description that hands these to the generic list agent.
 * Both queries first resolve manufacturer and group names to a group ID and come back empty when
 * that ID is null. They read through the workspace of the Pexum use case, whereas copying and
 * deleting go through the rebate-code use case or its model.
 */
#include "module/systems/rebate/ListeFalzkennzeichen.h"
#include "module/systems/rebate/Falzkennzeichen.h"
#include "platform/data/RecordStore.h"
#include "platform/settings/Formats.h"

namespace {
using LArt = T_ALU_InhaltListeArt;
using R = T_Velmar_FalzkzAllg;
T_Pac_Model_ALU_Pexum& Main(T_Uc_ALU_Pexum& uc) { return *uc.GetModel(); }

T_ID Gruppe(T_Uc_ALU_Pexum& uc, const T_LStringW& hersteller, const T_LStringW& gruppe) {
    T_ID id;
    uc.GibIDProfilgruppe(hersteller, gruppe, id);
    return id;
}

// The record's ID travels as item data, so a row stays tied to its record whatever its three texts
// say.
T_ListItem Zeile(const R& r) {
    return T_ListItem({r.GetKurzbezeichnung(), T_TSTFormatFactory::GibAktivText(r.GetAktiv()), r.GetBezeichnung()}, T_ListItemData(r.GetID()));
}

// The code named for the editor: its group and short name on the rebate-code use case.
T_Model_Basis* Benenne(const LArt::Namen& n) {
    T_Uc_ALU_Falzkennzeichen* uc = ALU_Falzkz::UseCase();
    if (!uc) return nullptr;
    uc->SetzeIDProfilgruppe(n.gruppe);
    uc->SetzeKurzbezeichnung(n.kurz);
    return uc->GetModel();
}

// Only the group is used here. An empty short name from the dialog call means no new code, and the
// result is false.
bool Neu(T_Pac_Basis* pac, const LArt::Namen& n, T_LStringW& neu) {
    neu = ALU_Falzkz::Anlegen(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_Falzkennzeichenanlegen"), pac, n.gruppe);
    return !neu.empty();
}

bool Kopieren(T_Pac_Basis* pac, const LArt::Namen& n, T_LStringW& neu) {
    // The copy call is not given the names, so they must already be set on the use case.
    if (!Benenne(n)) return false;
    neu = ALU_Falzkz::Kopieren(new T_PacRunAsDlg(L"TST_Speichernunter", L"TST_Speichernunter"), pac);
    return !neu.empty();
}
}  // namespace

T_ListItemList ALU_Falzkz::GibListeFalzkennzeichen(T_Uc_ALU_Pexum& uc, const T_LStringW& hersteller, const T_LStringW& gruppe) {
    const T_ID g = Gruppe(uc, hersteller, gruppe);
    IWorkSpace* ws = uc.GetWorkSpace();
    T_ListItemList rows;
    if (g.IsNull() || !ws) return rows;
    int i = 0;
    for (const auto& r : T_RecordStore::SelectAs<R>(*ws, {{R::F_Profilgruppe, g}}, {{R::F_Kurzbezeichnung}}, Main(uc).GetErrors())) {
        rows.push_back(Zeile(*r));
        // Indexes count from 0 in short-name order: three codes get 0, 1 and 2.
        rows.back().SetIndex(i++);
    }
    return rows;
}

std::optional<T_ListItem> ALU_Falzkz::GibFalzkzNachKurzbez(T_Uc_ALU_Pexum& uc, const T_LStringW& hersteller, const T_LStringW& gruppe,
                                                           const T_LStringW& kurz) {
    const T_ID g = Gruppe(uc, hersteller, gruppe);
    IWorkSpace* ws = uc.GetWorkSpace();
    if (g.IsNull() || !ws || kurz.Trimmed().empty()) return std::nullopt;
    auto rows = T_RecordStore::SelectAs<R>(*ws, {{R::F_Profilgruppe, g}, {R::F_Kurzbezeichnung, kurz.Trimmed(), T_Filter::SameShortName}}, {},
                                          Main(uc).GetErrors());
    // Only a unique match counts; no hit and two hits both give nullopt.
    if (rows.size() != 1) return std::nullopt;
    return Zeile(*rows.front());
}

bool ALU_Falzkz::LoescheFalzkz(T_Uc_ALU_Pexum& uc, const T_ID& id) {
    T_Pac_Model_ALU_Falzkennzeichen* m = Modell();
    if (!m) return false;
    if (m->LoescheFalzkz(id)) return true;
    // The deletion reports into the rebate-code model, so its errors are copied to the list's
    // model, replacing what stood there.
    Main(uc).GetErrors() = m->GetErrors();
    return false;
}

const T_ALU_InhaltListeArt& T_Pac_ALU_ListeFalzkennzeichen::Art() {
    // Built once, on the first call, and shared by later ones. The row lambdas capture nothing and
    // ask for the active manufacturer and group at each call, so a changed selection takes effect
    // without rebuilding.
    static const T_ALU_InhaltListeArt art = [] {
        T_ALU_InhaltListeArt a{};
        a.klasse = L"T_Pac_ALU_ListeFalzkennzeichen";
        a.layout = L"FALZKENNZEICHEN";
        a.zeigen = {{L"80", 0, L"TST_InhaltFalzkennzeichen"}};
        a.neuCode = L"83";
        a.laden = {L"84"};
        a.loeschenFrage = L"TST_selektierte_Zeilenloeschen";
        a.loeschenTitel = L"TST_Falzkennzeichen_loeschen";
        a.berichtTitel = L"TST_FALZKENNZEICHEN";
        a.mitSerie = false;
        a.auswahl = {{27, L"82", 0, &Benenne, &Neu, &Kopieren}};
        a.zeilen = [](T_Uc_ALU_Pexum& uc, int) {
            return ALU_Falzkz::GibListeFalzkennzeichen(uc, Main(uc).GibAktivenHersteller(), Main(uc).GibAktiveProfilgruppe());
        };
        a.zeile = [](T_Uc_ALU_Pexum& uc, const T_LStringW& kurz, int) {
            return ALU_Falzkz::GibFalzkzNachKurzbez(uc, Main(uc).GibAktivenHersteller(), Main(uc).GibAktiveProfilgruppe(), kurz);
        };
        a.loeschen = &ALU_Falzkz::LoescheFalzkz;
        return a;
    }();
    return art;
}

T_Pac_ALU_ListeFalzkennzeichen::T_Pac_ALU_ListeFalzkennzeichen(T_PacRunMode* runMode, T_Pac_Basis* parent) : T_ALU_InhaltListe(runMode, parent) {
    Installiere<T_Pac_View_ALU_ListeFalzkennzeichen, T_Pac_Ctrl_ALU_ListeFalzkennzeichen>(Art());
}

T_Pac_Basis* ALU_CreateListeFalzkennzeichen(T_PacRunMode* runMode, T_Pac_Basis* parent) { return new T_Pac_ALU_ListeFalzkennzeichen(runMode, parent); }
