#include "module/choosers/ListenSplitbar.h"
#include "module/finishes/Ausfuehrungen.h"
#include "platform/framework/Settings.h"
#include "platform/settings/Formats.h"
#include "platform/settings/Validators.h"
#include "platform/widgets/Resource.h"

namespace {

using M = T_Pac_Model_ALU_AusfTabelle;
using R = T_Velmar_AusfuehrungTab;

T_ID AktiverHersteller(T_Uc_ALU_Pexum& uc) { return uc.GibAktivenHersteller().empty() ? T_ID() : uc.GibIDAktiverHersteller(); }
IWorkSpace* WS(T_Uc_ALU_Pexum& uc) { return uc.GetModel()->GetWorkSpace(); }

// Widgets of the two-colour panel; the one-colour and the seal and special-part panels use
// the ids of the fields they have.
enum {
    T_NR = 6, T_GRUPPE = 7, T_VORB_A = 8, T_VORB_I = 9, T_PAL_I = 10, T_SERIEN_LABEL = 11, T_SERIEN = 12, T_PAL_A = 14, T_OBER_A = 18,
    T_OBER_I = 19, T_GUELTIG = 21, T_CH_VORB = 23, T_CH_PAL = 25, T_CH_OBER = 27, T_CH_FARBE = 29, T_OHNE_CODE = 33, T_OHNE_PG = 34,
    T_OHNE_PGPF = 36, T_STD_INNEN = 39, T_STD_AUSSEN = 42, T_STD_CODE = 44, T_STD_PG = 47, T_STD_PGPF = 48, T_STD_PGO = 50,
    T_STD_PGOPF = 51, T_KOMP_A = 54, T_KOMP_I = 55, T_FARBE_A = 56, T_FARBE_I = 57, T_STD_AKTIV = 58, T_SONDER = 59, T_BEZ = 61
};

const wchar_t* Panel(int art) {
    switch (art) {
    case ALU_AUSFTAB_2FARBIG: return L"ALU_AUSFTABELLE_2FARBIG";
    case ALU_AUSFTAB_1FARBIG: return L"ALU_AUSFTABELLE_1FARBIG";
    default: return L"ALU_AUSFTABELLE_SONSTIGE";
    }
}
const wchar_t* Geometrie(int art) {
    switch (art) {
    case ALU_AUSFTAB_2FARBIG: return L"DLG_AUSFTAB2FARB";
    case ALU_AUSFTAB_1FARBIG: return L"DLG_AUSFTAB1FARB";
    default: return L"DLG_AUSFTABSONST";
    }
}

// The number of a stored table is kept unless the installation allows changing it.
bool NummerAenderbar(const M& m) { return m.IsNew() || m.IsSaveAs() || TGetSettings().GetBool(L"VERSION", L"TSTINTERN"); }

T_Binding<M> Id(int id, R::Field f, void (M::*rows)(T_ListItemList&)) {
    return ALU_Bind::Combo<M>(id, ALU_Field(&M::GetAktuelleAusftab, f), [rows](M& m) {
        T_ListItemList r;
        (m.*rows)(r);
        return r;
    }, true);
}
T_Binding<M> Preisgruppe(int id, R::Field f) {
    return ALU_Bind::Combo<M>(id, ALU_Field(&M::GetAktuelleAusftab, f), [](M& m) {
        T_ListItemList r;
        m.GetListeAllerPreisGruppen(r, m.GetHerstellerID(), m.GetKennung());
        return r;
    }, true);
}
T_Binding<M> Palette(int id, T_BindValue<M> v) {
    return ALU_Bind::Combo<M>(id, std::move(v), [](M& m) {
        T_ListItemList r;
        m.GetListeAllerAusfuehrungsPaletten(r, m.GetHerstellerID(), 0, 0);
        return r;
    }, true);
}
T_Binding<M> Komponente(int id, R::Field f) {
    return ALU_Bind::Combo<M>(id, ALU_Field(&M::GetAktuelleAusftab, f), [](M& m) {
        T_ListItemList r;
        m.GetKomponentenPreisgruppenListe(m.GetHerstellerID(), r);
        return r;
    }, true);
}
T_Binding<M> Text(int id, R::Field f) { return ALU_Bind::Text<M>(id, ALU_Field(&M::GetAktuelleAusftab, f)); }
T_Binding<M> Check(int id, R::Field f) { return ALU_Bind::Check<M>(id, ALU_Field(&M::GetAktuelleAusftab, f)); }
T_Binding<M> Farbe(int id, T_BindValue<M> v) {
    return ALU_Bind::Choose<M>(id, std::move(v), [](M& m, const T_Value& v) { return m.GetKurzbez_SystemFarbe(ALU_Bind::As<T_ID>(v)); });
}

std::vector<T_Binding<M>> Felder(int art) {
    auto nummer = ALU_Bind::Number<M>(T_NR, ALU_Field(&M::GetAktuelleAusftab, R::F_AusfNr), T_TSTValidatorFactory::GetIntValidator(-2147483648LL, 2147483647LL));
    nummer.ReadOnlyWhen([](M& m) { return !NummerAenderbar(m); });
    auto gruppe = ALU_Bind::Combo<M>(T_GRUPPE, ALU_Field(&M::GetAktuelleAusftab, R::F_AusfGruppe), [](M& m) {
        T_ListItemList r;
        m.GetListeAllerAusfuehrungsGruppen(r, m.GetHerstellerID());
        return r;
    }, true);
    auto gueltig = ALU_Bind::Combo<M>(T_GUELTIG, ALU_Field(&M::GetAktuelleAusftab, R::F_Gueltigfuer), [](M& m) {
        T_ListItemList r;
        m.GetGueltigkeit(r);
        return r;
    }, false);
    std::vector<T_Binding<M>> felder{nummer, gruppe, Text(T_BEZ, R::F_Bezeichnung), Text(T_STD_CODE, R::F_StdBestellcode),
                                     Preisgruppe(T_STD_PG, R::F_StdPgProfil), Preisgruppe(T_STD_PGPF, R::F_StdPgProfilPF)};
    if (art == ALU_AUSFTAB_2FARBIG) {
        auto innen = Palette(T_STD_INNEN, ALU_GetSet(&M::GetStandardBeschichtungAusfInnen, &M::SetStandardBeschichtungAusfInnen));
        innen.ReadOnly();
        for (auto& b : std::vector<T_Binding<M>>{
                 Palette(T_STD_AUSSEN, ALU_GetSet(&M::GetStandardBeschichtungAusfAussen, &M::SetStandardBeschichtungAusfAussen)), innen,
                 Text(T_OHNE_CODE, R::F_OhneBestellcode), Preisgruppe(T_OHNE_PG, R::F_OhnePreisgruppe), Preisgruppe(T_OHNE_PGPF, R::F_OhnePreisgruppePF),
                 Check(T_STD_AKTIV, R::F_StdAktiv), Preisgruppe(T_STD_PGO, R::F_StdPgOberfl), Preisgruppe(T_STD_PGOPF, R::F_StdPgOberflPF),
                 Komponente(T_KOMP_A, R::F_KompPgAussen), Komponente(T_KOMP_I, R::F_KompPgInnen), Check(T_SONDER, R::F_SonderAktiv),
                 Id(T_VORB_A, R::F_VorbehAussen, &M::GetSystemVorbehandlungListe), Id(T_VORB_I, R::F_VorbehInnen, &M::GetSystemVorbehandlungListe),
                 Id(T_PAL_A, R::F_PaletteAussen, &M::GetSystemPaletteListe), Id(T_PAL_I, R::F_PaletteInnen, &M::GetSystemPaletteListe),
                 Id(T_OBER_A, R::F_OberflAussen, &M::GetSystemOberflaecheListe), Id(T_OBER_I, R::F_OberflInnen, &M::GetSystemOberflaecheListe),
                 Farbe(T_FARBE_A, ALU_Field(&M::GetAktuelleAusftab, R::F_FarbeAussen)),
                 Farbe(T_FARBE_I, ALU_Field(&M::GetAktuelleAusftab, R::F_FarbeInnen)), gueltig, Check(T_CH_VORB, R::F_ChangeVorbeh),
                 Check(T_CH_PAL, R::F_ChangePalette), Check(T_CH_OBER, R::F_ChangeOberfl), Check(T_CH_FARBE, R::F_ChangeFarbe)})
            felder.push_back(b);
    } else if (art == ALU_AUSFTAB_1FARBIG) {
        // One colour: one pretreatment, palette, surface and colour, written to both sides.
        for (auto& b : std::vector<T_Binding<M>>{
                 Palette(T_STD_AUSSEN, ALU_GetSet(&M::GetStandardBeschichtungAusfAussen, &M::SetStandardBeschichtungAusfAussen)),
                 Text(T_OHNE_CODE, R::F_OhneBestellcode), Preisgruppe(T_OHNE_PG, R::F_OhnePreisgruppe), Preisgruppe(T_OHNE_PGPF, R::F_OhnePreisgruppePF),
                 Check(T_STD_AKTIV, R::F_StdAktiv), Preisgruppe(T_STD_PGO, R::F_StdPgOberfl), Preisgruppe(T_STD_PGOPF, R::F_StdPgOberflPF),
                 Komponente(T_KOMP_A, R::F_KompPgAussen), Check(T_SONDER, R::F_SonderAktiv),
                 ALU_Bind::Combo<M>(T_VORB_A, ALU_GetSet(&M::GetSystemVorbeh, &M::SetSystemVorbeh), [](M& m) { T_ListItemList r; m.GetSystemVorbehandlungListe(r); return r; }, true),
                 ALU_Bind::Combo<M>(T_PAL_A, ALU_GetSet(&M::GetSystemPalette, &M::SetSystemPalette), [](M& m) { T_ListItemList r; m.GetSystemPaletteListe(r); return r; }, true),
                 ALU_Bind::Combo<M>(T_OBER_A, ALU_GetSet(&M::GetSystemOberfl, &M::SetSystemOberfl), [](M& m) { T_ListItemList r; m.GetSystemOberflaecheListe(r); return r; }, true),
                 Farbe(T_FARBE_A, ALU_GetSet(&M::GetSystemFarbe, &M::SetSystemFarbe)), gueltig, Check(T_CH_VORB, R::F_ChangeVorbeh),
                 Check(T_CH_PAL, R::F_ChangePalette), Check(T_CH_OBER, R::F_ChangeOberfl), Check(T_CH_FARBE, R::F_ChangeFarbe)})
            felder.push_back(b);
    } else {
        felder.push_back(Palette(T_STD_AUSSEN, ALU_GetSet(&M::GetStandardBeschichtungAusfAussen, &M::SetStandardBeschichtungAusfAussen)));
    }
    return felder;
}

// The system colour of the button clicked goes to that button's side.
std::function<bool(M&, T_Pac_Basis*)> FarbeWaehlen(bool aussen, bool beide) {
    return [aussen, beide](M& m, T_Pac_Basis* pac) {
        T_Pac_ALU_ListenSplitbar dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"ALU_SYSTEMFARBE_WAEHLEN"), pac, 0, 24, T_ID(), T_ID(),
                                     T_LStringW(), false);
        if (!dlg.Start()) return false;
        const T_ID farbe = dlg.GetSelectID();
        if (beide) m.SetSystemFarbe(farbe);
        else if (aussen) m.GetAktuelleAusftab().SetFarbeAussen(farbe);
        else m.GetAktuelleAusftab().SetFarbeInnen(farbe);
        return true;
    };
}

// The series of a new table or copy, shown only with the construction safety (without it
// every series receives the table).
T_ALU_RecordHaken<M> SerienListe() {
    return {T_SERIEN, T_SERIEN_LABEL,
            [](M& m) {
                std::vector<std::pair<T_LStringW, bool>> rows;
                for (const auto& d : m.Serien()) rows.emplace_back(d.text, d.an);
                return rows;
            },
            [](M& m, int i, bool an) {
                if (i >= 0 && i < static_cast<int>(m.Serien().size())) m.Serien()[static_cast<size_t>(i)].an = an;
            },
            [](M& m) { return (m.IsNew() || m.IsSaveAs()) && T_TSTUserSettings::GetUserSettings().IsKonstruktionsicherheit(); }};
}

// ---------------------------------------------------------------- the lists

// Kind 1 for the two-colour list, the tree's kind for the other.
int ArtDerListe(T_Uc_ALU_Pexum& uc, bool zweifarbig) { return zweifarbig ? ALU_AUSFTAB_2FARBIG : uc.GetModel()->GibKennungAusfTab(); }

T_ListItemList TabellenZeilen(T_Uc_ALU_Pexum& uc, bool zweifarbig, const T_LStringW& nummer) {
    T_ListItemList rows;
    IWorkSpace* ws = WS(uc);
    const T_ID h = AktiverHersteller(uc);
    const int art = ArtDerListe(uc, zweifarbig);
    long long nr = 0;
    if (!ws || h.IsNull() || (!nummer.empty() && !nummer.ToInt(nr))) return rows;
    for (const auto& t : ALU_Ausf::Tabellen(*ws, h, art, static_cast<int>(nr))) {
        std::vector<T_LStringW> texte{T_TSTFormatFactory::GetFormatAusfuehrungsNr(t->GetAusfNr()), ALU_Ausf::GruppeKurz(*ws, t->GetAusfGruppe()),
                                      t->GetBezeichnung(), ALU_Ausf::PaletteText(*ws, t->GetPalette1())};
        if (zweifarbig) texte.push_back(ALU_Ausf::PaletteText(*ws, t->GetPalette2()));
        texte.push_back(t->GetStdBestellcode());
        T_ListItem row = ALU_ListenZeile(t->GetID(), std::move(texte), static_cast<int>(rows.size()));
        rows.push_back(std::move(row));
    }
    return rows;
}

const wchar_t* Schluessel(int art, bool neu) {
    switch (art) {
    case ALU_AUSFTAB_2FARBIG: return neu ? L"TST_AusfuehrungsTab_2farbig_Anlegen" : L"TST_AusfuehrungsTab_2farbig_Bearbeiten";
    case ALU_AUSFTAB_1FARBIG: return neu ? L"TST_AusfuehrungsTab_1farbig_Anlegen" : L"TST_AusfuehrungsTab_1farbig_Bearbeiten";
    default: return neu ? L"TST_AusfuehrungsTab_Sonstige_Anlegen" : L"TST_AusfuehrungsTab_Sonstige_Bearbeiten";
    }
}

using D = T_Pac_ALU_AusfTabBearbeiten;
template <bool Zwei> bool TabelleNeu(T_Pac_Basis* pac, T_Uc_ALU_Pexum& uc, T_LStringW& neu) {
    const T_ID h = AktiverHersteller(uc);
    const int art = ArtDerListe(uc, Zwei);
    return h.IsValid() && art > 0 && art != 4 && ALU_ListenDialog<D>(Schluessel(art, true), pac, neu, &D::GetNewAusfTabText, h, art, 0, false);
}
template <bool Zwei, bool Kopie> bool TabelleAufZeile(T_Pac_Basis* pac, T_Uc_ALU_Pexum& uc, const T_ListItem& row, T_LStringW& neu) {
    const T_ID h = AktiverHersteller(uc);
    const int art = ArtDerListe(uc, Zwei);
    long long nr = 0;
    if (h.IsNull() || !row.Text(0).ToInt(nr) || nr <= 0) return false;
    return ALU_ListenDialog<D>(Schluessel(art, Kopie), pac, neu, Kopie ? &D::GetNewAusfTabText : nullptr, h, art, static_cast<int>(nr), Kopie);
}
bool TabelleLoeschen(T_Uc_ALU_Pexum& uc, const T_ID& id, T_Error& err) {
    return ALU_Ausf::Loesche(WS(uc), T_Velmar_AusfuehrungTab::StaticDef(), id, err);
}

const wchar_t* TitelSonst(T_Pac_Model_ALU_Pexum& m) {
    switch (m.GibKennungAusfTab()) {
    case ALU_AUSFTAB_1FARBIG: return L"TST_Inhalt_von_AusfTab_1farbig";
    case ALU_AUSFTAB_DICHTUNG: return L"TST_Inhalt_von_AusfTab_Dichtungen";
    default: return L"TST_Inhalt_von_AusfTab_Sonderteile";
    }
}

}  // namespace

T_Pac_ALU_AusfTabBearbeiten::T_Pac_ALU_AusfTabBearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& hersteller, int art,
                                                         int nummer, bool saveAs)
    : T_ALU_RecordDialog(runMode, parent) {
    T_Uc_ALU_AusfTabelle* uc = UseCase();
    if (!uc || art <= 0 || art == 4 || art > ALU_AUSFTAB_SONDER) return;
    uc->SetHersteller(hersteller);
    uc->SetKennung(art);
    uc->SetAusfTabNr(nummer);
    auto m = std::make_unique<M>(this, uc);
    m->Init();
    m->SetSaveAs(saveAs);
    if (nummer != 0) {
        m->SetNew(false);
        if (!m->SetTabelle()) return;
    }
    std::vector<T_ALU_RecordAktion<M>> aktionen;
    if (art == ALU_AUSFTAB_2FARBIG) aktionen = {{T_FARBE_A, FarbeWaehlen(true, false)}, {T_FARBE_I, FarbeWaehlen(false, false)}};
    else if (art == ALU_AUSFTAB_1FARBIG) aktionen = {{T_FARBE_A, FarbeWaehlen(true, true)}};
    Installiere(std::move(m), {{Panel(art), Geometrie(art), 0, T_NR, L"TST_DatenSpeichern", T_MessageBox::Information},
                               Felder(art),
                               &M::Pruefen,
                               &M::Speichern,
                               {},
                               std::move(aktionen),
                               {SerienListe()}});
}

const T_ALU_ListPageArt& ALU_ListeAusfTab2fArt() {
    static const T_ALU_ListPageArt art{
        L"T_Pac_ALU_ListeAusfTab2f", L"AUSFTAB2FARBIG", L"50", L"53", L"TST_Ausfuehrungstabellen", L"TST_Ausfuehrungstabellen",
        {{L"TST_Nr", 75, true}, {L"TST_Ausfuehrungsgruppe", 150}, {L"TST_Bezeichnung", 150}, {L"TST_AusfAussen", 150},
         {L"TST_AusfInnen", 150}, {L"TST_Bestellcode", 150}},
        [](T_Pac_Model_ALU_Pexum&) { return L"TST_Inhalt_von_AusfTab_2farbig"; },
        [](T_Uc_ALU_Pexum& uc) { return TabellenZeilen(uc, true, {}); },
        [](T_Uc_ALU_Pexum& uc, const T_LStringW& nr) -> std::optional<T_ListItem> {
            T_ListItemList rows = TabellenZeilen(uc, true, nr);
            if (rows.size() != 1) return std::nullopt;
            return std::move(rows.front());
        },
        &TabelleNeu<true>,
        &TabelleAufZeile<true, false>,
        &TabelleAufZeile<true, true>,
        &TabelleLoeschen,
    };
    return art;
}

const T_ALU_ListPageArt& ALU_ListeAusfTabSonstArt() {
    static const T_ALU_ListPageArt art{
        L"T_Pac_ALU_ListeAusfTabSonst", L"AUSFTABSONSTIGE", L"60", L"63", L"TST_Ausfuehrungstabellen", L"TST_Ausfuehrungstabellen",
        {{L"TST_Nr", 75, true}, {L"TST_Ausfuehrungsgruppe", 150}, {L"TST_Bezeichnung", 150}, {L"TST_Ausfuehrung", 150}, {L"TST_Bestellcode", 150}},
        &TitelSonst,
        [](T_Uc_ALU_Pexum& uc) { return TabellenZeilen(uc, false, {}); },
        [](T_Uc_ALU_Pexum& uc, const T_LStringW& nr) -> std::optional<T_ListItem> {
            T_ListItemList rows = TabellenZeilen(uc, false, nr);
            if (rows.size() != 1) return std::nullopt;
            return std::move(rows.front());
        },
        &TabelleNeu<false>,
        &TabelleAufZeile<false, false>,
        &TabelleAufZeile<false, true>,
        &TabelleLoeschen,
    };
    return art;
}

T_Pac_Basis* ALU_CreateListeAusfTab2f(T_PacRunMode* runMode, T_Pac_Basis* parent) { return new T_Pac_ALU_ListeAusfTab2f(runMode, parent); }
T_Pac_Basis* ALU_CreateListeAusfTabSonst(T_PacRunMode* runMode, T_Pac_Basis* parent) { return new T_Pac_ALU_ListeAusfTabSonst(runMode, parent); }
