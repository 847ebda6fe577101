#include "module/prices/Stammsaetze.h"
#include "platform/kit/ListPage.h"
#include "platform/settings/Formats.h"
#include "platform/settings/PageBindings.h"
#include "platform/settings/Validators.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"

namespace {

T_LStringW Text(const wchar_t* key) { return TGetResource().GetText(key); }

// What differs between the record dialogs: the view's panel, geometry and fields, and the
// binding table.
template <class M> struct T_SatzDialogArt {
    T_ALU_RecordArt dialog;
    std::vector<T_Binding<M>> (*felder)();
};

template <class M> T_BindValue<M> Feld(T_FieldOf<typename M::Satztyp> f) { return ALU_Field<M, typename M::Satztyp>(&M::Satz, f); }

template <class M> T_ListItemList Eintraege(std::vector<std::pair<int, const wchar_t*>> werte) {
    T_ListItemList rows;
    for (auto [wert, key] : werte) {
        T_ListItem row({Text(key)});
        row.data.value = wert;
        rows.push_back(std::move(row));
    }
    return rows;
}

// ---- the four dialogs

using MS = T_Pac_Model_Stangenlaenge;
using RS = T_Velmar_Stangenlaenge;
std::vector<T_Binding<MS>> FelderStangenlaenge() {
    return {ALU_Bind::Number<MS>(4, Feld<MS>(RS::F_Laenge), T_TSTValidatorFactory::GetStangenlaenge_DoubleValidator(0.0, 9999.0)),
            ALU_Bind::Text<MS>(5, Feld<MS>(RS::F_Bezeichnung)), ALU_Bind::Text<MS>(6, Feld<MS>(RS::F_Bestellcode)),
            ALU_Bind::Check<MS>(8, Feld<MS>(RS::F_Aktiv)),
            ALU_Bind::Combo<MS>(10, Feld<MS>(RS::F_Verwendung),
                                [](MS&) { return Eintraege<MS>({{0, L"ALU_STANGENLAENGE"}, {1, L"ALU_FIX_STANGENLAENGE"}}); }, false)};
}

using ML = T_Pac_Model_Liefervarianten;
using RL = T_Velmar_Liefervarianten;
// The values a coating field of a delivery variant stores: standard and special coatings 2 and
// 4, the foreign coating 1 and 3 (factory and customer composite each).
enum AT_ALU_LIEFERVARIANTE : int { FREMD_WERKSVERBUND = 1, WERKSVERBUND = 2, FREMD_KUNDENVERBUND = 3, KUNDENVERBUND = 4 };
// The two-coloured special coating shows the texts of the foreign one.
T_Binding<ML> Verbund(int id, T_FieldOf<RL> feld, AT_ALU_LIEFERVARIANTE werk, AT_ALU_LIEFERVARIANTE kunde, bool texte1) {
    return ALU_Bind::Combo<ML>(id, Feld<ML>(feld),
                               [=](ML&) {
                                   return Eintraege<ML>({{werk, texte1 ? L"ALU_LIEFERVARIANTE_WERKSVERBUND1" : L"ALU_LIEFERVARIANTE_WERKSVERBUND2"},
                                                         {kunde, texte1 ? L"ALU_LIEFERVARIANTE_KUNDENVERBUND1" : L"ALU_LIEFERVARIANTE_KUNDENVERBUND2"}});
                               },
                               false);
}
std::vector<T_Binding<ML>> FelderLiefervarianten() {
    return {ALU_Bind::Text<ML>(5, Feld<ML>(RL::F_KurzBezeichnung)), ALU_Bind::Text<ML>(6, Feld<ML>(RL::F_Bezeichnung)),
            Verbund(12, RL::F_StandardBeschichtung_1_Farbig, WERKSVERBUND, KUNDENVERBUND, false),
            Verbund(16, RL::F_StandardBeschichtung_2_Farbig, WERKSVERBUND, KUNDENVERBUND, false),
            Verbund(13, RL::F_SonderBeschichtung_1_Farbig, WERKSVERBUND, KUNDENVERBUND, false),
            Verbund(17, RL::F_SonderBeschichtung_2_Farbig, WERKSVERBUND, KUNDENVERBUND, true),
            Verbund(14, RL::F_FremdBeschichtung_1_Farbig, FREMD_WERKSVERBUND, FREMD_KUNDENVERBUND, true),
            Verbund(18, RL::F_FremdBeschichtung_2_Farbig, FREMD_WERKSVERBUND, FREMD_KUNDENVERBUND, true)};
}

// Weight classes and insulation zones: short name, name, active.
template <class M> std::vector<T_Binding<M>> KurzBezAktiv(int kurz, int bez) {
    using R = typename M::Satztyp;
    return {ALU_Bind::Text<M>(kurz, Feld<M>(R::F_Kurzbezeichnung)), ALU_Bind::Text<M>(bez, Feld<M>(R::F_Bezeichnung)),
            ALU_Bind::Check<M>(6, Feld<M>(R::F_Aktiv))};
}
using MG = T_Pac_Model_ProfilGewichtsKlasse;
using MD = T_Pac_Model_ProfilDaemmzone;

// The view and controller of each kind's dialog: one record dialog over the kind's bindings.
using T_Pac_View_ALU_Stangenlaenge_Bearbeiten = T_ALU_RecordView<MS>;
using T_Pac_Ctrl_ALU_Stangenlaenge_Bearbeiten = T_ALU_RecordCtrl<MS>;
using T_Pac_View_ALU_Liefervarianten_Bearbeiten = T_ALU_RecordView<ML>;
using T_Pac_Ctrl_ALU_Liefervarianten_Bearbeiten = T_ALU_RecordCtrl<ML>;
using T_Pac_View_ALU_ProfilGewichtsKlasse_Bearbeiten = T_ALU_RecordView<MG>;
using T_Pac_Ctrl_ALU_ProfilGewichtsKlasse_Bearbeiten = T_ALU_RecordCtrl<MG>;
using T_Pac_View_ALU_ProfilDaemmzone_Bearbeiten = T_ALU_RecordView<MD>;
using T_Pac_Ctrl_ALU_ProfilDaemmzone_Bearbeiten = T_ALU_RecordCtrl<MD>;

template <class UC> const T_SatzDialogArt<typename T_ALU_SatzDialog<UC>::Model>& DialogArt();
template <> const T_SatzDialogArt<MS>& DialogArt<T_Uc_ALU_Stangenlaenge>() {
    static const T_SatzDialogArt<MS> art{{L"ALU_STANGENLAENGEN", L"DLG_STANGENLAENGE", 0, 4}, &FelderStangenlaenge};
    return art;
}
template <> const T_SatzDialogArt<ML>& DialogArt<T_Uc_ALU_Liefervarianten>() {
    static const T_SatzDialogArt<ML> art{{L"ALU_LIEFERVARIANTE_BEARBEITEN", L"DLG_LIEFERVARIANTEN", 5, 5}, &FelderLiefervarianten};
    return art;
}
template <> const T_SatzDialogArt<MG>& DialogArt<T_Uc_ALU_ProfilGewichtsKlasse>() {
    static const T_SatzDialogArt<MG> art{{L"ALU_PROFILGEWICHTSKLASSE", L"DLG_PROFILGEWICHTSKLASSE", 4, 4},
                                         [] { return KurzBezAktiv<MG>(4, 5); }};
    return art;
}
template <> const T_SatzDialogArt<MD>& DialogArt<T_Uc_ALU_ProfilDaemmzone>() {
    static const T_SatzDialogArt<MD> art{{L"ALU_PROFILDAEMMZONE", L"DLG_PROFILDAEMMZONE", 3, 3}, [] { return KurzBezAktiv<MD>(3, 4); }};
    return art;
}

// ---- the four lists

T_LStringW JaNein(int32_t aktiv) { return Text(aktiv == 1 ? L"TST_JA" : L"TST_NEIN"); }

// The length sorts by its value, not by its text.
T_ListItem SpaltenStangenlaenge(const RS& r) {
    T_ListItem row({T_LStringW(), r.GetBezeichnung(), JaNein(r.GetAktiv()), r.GetBestellcode(),
                    Text(r.GetVerwendung() != 0 ? L"ALU_FIX_STANGENLAENGE" : L"ALU_STANGENLAENGE")});
    row.SetColumnDouble(0, r.GetLaenge(), T_TSTFormatFactory::GetStangenlaenge_DoubleFormat().Format(r.GetLaenge()));
    return row;
}
T_ListItem SpaltenLiefervarianten(const RL& r) { return T_ListItem({r.GetKurzBezeichnung(), r.GetBezeichnung()}); }
template <class R> T_ListItem SpaltenKurzBezAktiv(const R& r) {
    return T_ListItem({r.GetKurzbezeichnung(), r.GetBezeichnung(), JaNein(r.GetAktiv())});
}

// One kind's list page: the records of the active profile group, its dialog for new and edit.
struct T_ListenArt {
    const wchar_t* klasse;
    const wchar_t* layout;
    const wchar_t* zeigen;
    const wchar_t* anlegen;
    const wchar_t* dialog;  // run-mode key of the dialog and caption of the delete question
    const wchar_t* titel;
    const wchar_t* bericht;
    std::vector<T_ALU_ListeRechtsArt::Spalte> spalten;
    int hoechstens;  // entries a group may have; 0: no limit
};

template <class UC> using SatzTyp = typename T_ALU_SatzDialog<UC>::Model::Satztyp;

template <class UC, class Dlg>
T_ALU_ListeRechtsArt ListeRechts(const T_ListenArt& a,
                                 std::vector<std::unique_ptr<SatzTyp<UC>>> (*liste)(IWorkSpace&, const T_ID&),
                                 T_ListItem (*spalten)(const SatzTyp<UC>&),
                                 bool (T_Uc_ALU_Pexum::*loeschen)(const T_ID&, T_Error&)) {
    using U = T_TSTUserSettings;
    // The rows of the active profile group by key; nur: only that record's.
    auto zeilen = [=](T_Uc_ALU_Pexum& uc, const T_ID& nur) {
        T_ListItemList rows;
        IWorkSpace* ws = uc.GetModel()->GetWorkSpace();
        const T_ID gruppe = uc.GibIDAktiveProfilgruppe();
        if (!ws || !gruppe.IsValid()) return rows;
        int index = 0;
        for (const auto& r : liste(*ws, gruppe)) {
            if (!nur.IsValid() || r->GetID() == nur) {
                T_ListItem row = spalten(*r);
                row.data.id = r->GetID();
                row.SetIndex(index);
                rows.push_back(std::move(row));
            }
            ++index;
        }
        return rows;
    };
    const wchar_t* dialog = a.dialog;
    const int hoechstens = a.hoechstens;
    const wchar_t* titel = a.titel;
    T_ALU_ListeRechtsArt art{
        a.klasse, a.layout, a.zeigen, a.anlegen, a.bericht, a.dialog, a.spalten,
        [titel](T_Pac_Model_ALU_Pexum&) { return titel; },
        [zeilen](T_Uc_ALU_Pexum& uc) { return zeilen(uc, T_ID()); },
        // A new record is found again by its key, which the dialog hands back as text.
        [zeilen](T_Uc_ALU_Pexum& uc, const T_LStringW& key) -> std::optional<T_ListItem> {
            T_ListItemList rows = zeilen(uc, T_ID(std::wcstoll(key.c_str(), nullptr, 10)));
            if (rows.size() != 1) return std::nullopt;
            return std::move(rows.front());
        },
        [=](T_Pac_Basis* pac, T_Uc_ALU_Pexum& uc, T_LStringW& neu) {
            const T_ID gruppe = uc.GibIDAktiveProfilgruppe();
            IWorkSpace* ws = uc.GetModel()->GetWorkSpace();
            if (!ws || !gruppe.IsValid()) return false;
            if (hoechstens > 0 && static_cast<int>(liste(*ws, gruppe).size()) >= hoechstens) {
                T_MessageBox(L"ALU_MAX30EINTRAG", L"", T_MessageBox::Information, T_MessageBox::Ok).RunModal();
                return false;
            }
            Dlg dlg(U::GetUserSettings().GetDlgRunMode(dialog), pac, gruppe, T_ID(), true);
            if (!dlg.Start() || !dlg.GetModel()) return false;
            neu = T_LStringW(std::to_wstring(dlg.GetModel()->Satz().GetID().GetValue()));
            return true;
        },
        [dialog](T_Pac_Basis* pac, T_Uc_ALU_Pexum& uc, const T_ListItem& row, T_LStringW&) {
            const T_ID gruppe = uc.GibIDAktiveProfilgruppe();
            if (!gruppe.IsValid()) return false;
            Dlg dlg(U::GetUserSettings().GetDlgRunMode(dialog), pac, gruppe, row.data.id, false);
            return dlg.Start();
        },
        nullptr,
        [loeschen](T_Uc_ALU_Pexum& uc, const T_ID& id, T_Error& err) { return (uc.*loeschen)(id, err); },
    };
    // These records are not copied: the page shows no save-as button.
    art.speichernUnterVerborgen = true;
    return art;
}

using Spalten = std::vector<T_ALU_ListeRechtsArt::Spalte>;
const Spalten kKurzBezAktiv{{L"ALU_KURZBEZEICHNUNG", 150}, {L"ALU_BEZEICHNUNG", 150}, {L"ALU_AKTIV", 150}};

const T_ALU_ListeRechtsArt& ArtStangenlaenge() {
    static const T_ALU_ListeRechtsArt art = ListeRechts<T_Uc_ALU_Stangenlaenge, T_Pac_ALU_Stangenlaenge_Bearbeiten>(
        {L"T_Pac_ALU_ListeStangenlaenge", L"STANGENLAENGE", L"91", L"93", L"ALU_STANGENLAENGE", L"ALU_INHALT_STANGENLAENGE",
         L"ALU_STANGENLAENGE",
         {{L"ALU_LAENGE", 150, true}, {L"ALU_BEZEICHNUNG", 150}, {L"ALU_AKTIV", 150}, {L"ALU_BESTELLCODE", 150},
          {L"ALU_VERWENDUNG_ALS", 150}},
         0},
        &ALU_Stammsatz::GibListeStangenlaenge, &SpaltenStangenlaenge, &T_Uc_ALU_Pexum::DeleteStangenlaenge);
    return art;
}
const T_ALU_ListeRechtsArt& ArtLiefervarianten() {
    static const T_ALU_ListeRechtsArt art = ListeRechts<T_Uc_ALU_Liefervarianten, T_Pac_ALU_Liefervarianten_Bearbeiten>(
        {L"T_Pac_ALU_ListeLiefervarianten", L"LIEFERVARIANTEN", L"88", L"89", L"ALU_LIEFERVARIANTEN", L"ALU_INHALT_LIEFERVARIANTEN",
         L"ALU_LIEFERVARIANTEN", {{L"ALU_KURZBEZEICHNUNG", 150}, {L"ALU_BEZEICHNUNG", 150}}, 0},
        &ALU_Stammsatz::GibListeLiefervarianten, &SpaltenLiefervarianten, &T_Uc_ALU_Pexum::DeleteLiefervarianten);
    return art;
}
const T_ALU_ListeRechtsArt& ArtProfilGewichtsKlasse() {
    static const T_ALU_ListeRechtsArt art = ListeRechts<T_Uc_ALU_ProfilGewichtsKlasse, T_Pac_ALU_ProfilGewichtsKlasse_Bearbeiten>(
        {L"T_Pac_ALU_ListeProfilGewichtsKlasse", L"PROFILGEWICHTSKLASSE", L"99", L"97", L"ALU_PROFILGEWICHTSKLASSE",
         L"ALU_INHALT_PROFILGEWICHTSKLASSE", L"ALU_PROFILGEWICHTSKLASSE", kKurzBezAktiv, 30},
        &ALU_Stammsatz::GibListeProfilGewichtsKlasse, &SpaltenKurzBezAktiv<T_Velmar_ProfilGewichtsKlasse>,
        &T_Uc_ALU_Pexum::DeleteProfilGewichtsKlasse);
    return art;
}
const T_ALU_ListeRechtsArt& ArtProfilDaemmzone() {
    static const T_ALU_ListeRechtsArt art = ListeRechts<T_Uc_ALU_ProfilDaemmzone, T_Pac_ALU_ProfilDaemmzone_Bearbeiten>(
        {L"T_Pac_ALU_ListeProfilDaemmzone", L"PROFILDAEMMZONEN", L"112", L"113", L"ALU_PROFILDAEMMZONE", L"ALU_INHALT_PROFILDAEMMZONEN",
         L"ALU_PROFILDAEMMZONEN", kKurzBezAktiv, 30},
        &ALU_Stammsatz::GibListeProfilDaemmzone, &SpaltenKurzBezAktiv<T_Velmar_ProfilDaemmzone>, &T_Uc_ALU_Pexum::DeleteProfilDaemmzone);
    return art;
}

}  // namespace

// ---- the dialog

template <class UC>
T_ALU_SatzDialog<UC>::T_ALU_SatzDialog(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& gruppe, const T_ID& satz, bool neu)
    : T_ALU_RecordDialog<UC>(runMode, parent) {
    Model* m = this->Modell();
    if (!m) return;
    m->SetNeuAnlegen(neu);
    const auto& art = DialogArt<UC>();
    // New: a record for the group; otherwise the record, read again each time it is shown.
    auto laden = [gruppe, satz](Model& m) {
        if (m.IstNeuAnlegen()) m.Anlegen(gruppe);
        else m.Laden(satz);
    };
    this->Installiere(m, {art.dialog, art.felder(), &Model::Pruefen, [](Model& m) { return m.IstNeuAnlegen() ? m.Einfuegen() : m.Aendern(); },
                          laden});
}

template class T_ALU_SatzDialog<T_Uc_ALU_Stangenlaenge>;
template class T_ALU_SatzDialog<T_Uc_ALU_Liefervarianten>;
template class T_ALU_SatzDialog<T_Uc_ALU_ProfilGewichtsKlasse>;
template class T_ALU_SatzDialog<T_Uc_ALU_ProfilDaemmzone>;

T_Pac_Basis* ALU_CreateListeStangenlaenge(T_PacRunMode* runMode, T_Pac_Basis* parent) {
    return new T_ALU_ListeRechts(runMode, parent, ArtStangenlaenge());
}
T_Pac_Basis* ALU_CreateListeLiefervarianten(T_PacRunMode* runMode, T_Pac_Basis* parent) {
    return new T_ALU_ListeRechts(runMode, parent, ArtLiefervarianten());
}
T_Pac_Basis* ALU_CreateListeProfilGewichtsKlasse(T_PacRunMode* runMode, T_Pac_Basis* parent) {
    return new T_ALU_ListeRechts(runMode, parent, ArtProfilGewichtsKlasse());
}
T_Pac_Basis* ALU_CreateListeProfilDaemmzone(T_PacRunMode* runMode, T_Pac_Basis* parent) {
    return new T_ALU_ListeRechts(runMode, parent, ArtProfilDaemmzone());
}
