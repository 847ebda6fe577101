/*
 * Supplies the editing dialog for finish tables and two list pages that open it, one for
 * two-colour tables and one for the kind set in the tree. A list callback works out manufacturer,
 * kind and table number and starts T_Pac_ALU_AusfTabBearbeiten, whose constructor sets them on the
 * use case before it creates and loads the model. The kind decides panel, fields, buttons and
 * checks. Pruefen comes before Speichern, and a refusal is led back to the field it concerns. The
 * view refills the finish box when the group changes and keeps the filter that the Palette binding
 * reads.
 */
#include "module/choosers/ListenSplitbar.h"
#include "module/finishes/Ausfuehrungen.h"
#include "platform/framework/Settings.h"
#include "platform/settings/Formats.h"
#include "platform/settings/Validators.h"
#include "platform/widgets/Resource.h"

namespace {

using M = T_Pac_Model_ALU_AusfTabelle;
using R = T_Velmar_AusfuehrungTab;

// A row's integer.
int32_t GetInt32Data(const T_ListItemData& d) { return static_cast<int32_t>(d.value); }

// The id counts only while an active manufacturer is set; otherwise a null id is returned, for
// which the lists stay empty and no dialog opens.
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

// Seal and special-part tables share the default panel. Geometrie branches the same way, so a kind
// given its own panel needs its own geometry there too.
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

// The model's list methods fill an output parameter; the member pointer lets one helper serve
// pretreatment, palette and surface alike.
T_Binding<M> Id(int id, T_BindValue<M> f, void (M::*rows)(T_ListItemList&)) {
    return ALU_Bind::Combo<M>(id, std::move(f), [rows](M& m) {
        T_ListItemList r;
        (m.*rows)(r);
        return r;
    }, true);
}
// The price groups depend on the table's kind as well as on the manufacturer, unlike those of
// Komponente.
T_Binding<M> Preisgruppe(int id, T_BindValue<M> f) {
    return ALU_Bind::Combo<M>(id, std::move(f), [](M& m) {
        T_ListItemList r;
        m.GetListeAllerPreisGruppen(r, m.GetHerstellerID(), m.GetKennung());
        return r;
    }, true);
}
// The finishes offered: asked with the side and the group's filter the view holds.
T_Binding<M> Palette(int id, T_BindValue<M> v, int seite, const T_Pac_ALU_AusfTabBearbeiten* agent) {
    // The view is looked up when the rows are fetched, not when the binding is built: Felder runs
    // inside the dialog's constructor, before Installiere. Without a view of this type the filter
    // is 0. The agent is held as a bare pointer, so the binding must not outlive the dialog.
    return ALU_Bind::Combo<M>(id, std::move(v), [seite, agent](M& m) {
        const auto* view = dynamic_cast<const T_Pac_View_ALU_AusfTabelle*>(agent->GetViewBasis());
        T_ListItemList r;
        m.GetListeAllerAusfuehrungsPaletten(r, m.GetHerstellerID(), seite, view ? view->GetPalettenFilter() : 0);
        return r;
    }, true);
}
// Asked by manufacturer alone; the table's kind plays no part.
T_Binding<M> Komponente(int id, T_BindValue<M> f) {
    return ALU_Bind::Combo<M>(id, std::move(f), [](M& m) {
        T_ListItemList r;
        m.GetKomponentenPreisgruppenListe(m.GetHerstellerID(), r);
        return r;
    }, true);
}
T_Binding<M> Text(int id, R::Field f) { return ALU_Bind::Text<M>(id, ALU_Field(&M::GetAktuelleAusftab, f)); }
T_Binding<M> Check(int id, T_BindValue<M> f) { return ALU_Bind::Check<M>(id, std::move(f)); }
// The value is the colour's id, and the button shows the short name the model finds for it.
T_Binding<M> Farbe(int id, T_BindValue<M> v) {
    return ALU_Bind::Choose<M>(id, std::move(v), [](M& m, const T_Value& v) { return m.GetKurzbez_SystemFarbe(ALU_Bind::As<T_ID>(v)); });
}

std::vector<T_Binding<M>> Felder(int art, const T_Pac_ALU_AusfTabBearbeiten* agent) {
    // The validator takes the whole 32-bit range, so it lets zero and negative numbers through. A
    // number that is not above zero is a matter for the model's errors, which FokusBeiFehler leads
    // back to this field.
    auto nummer = ALU_Bind::Number<M>(T_NR, ALU_GetSet<R>(&M::GetAusfTabNr, &M::SetAusfTabNr, R::F_AusfNr), T_TSTValidatorFactory::GetIntValidator(-2147483648LL, 2147483647LL));
    nummer.ReadOnlyWhen([](M& m) { return !NummerAenderbar(m); });
    auto gruppe = ALU_Bind::Combo<M>(T_GRUPPE, ALU_GetSet(&M::GetAusfGruppeID, &M::SetAusfGruppeID), [](M& m) {
        T_ListItemList r;
        m.GetListeAllerAusfuehrungsGruppen(r, m.GetHerstellerID());
        return r;
    }, true);
    // Built for each kind, but added only to the two-colour and one-colour panels below.
    auto gueltig = ALU_Bind::Combo<M>(T_GUELTIG, ALU_GetSet(&M::GetGueltigfuer, &M::SetGueltigfuer), [](M& m) {
        T_ListItemList r;
        m.GetGueltigkeit(r);
        return r;
    }, false);
    // These fields are common to all kinds; the branches below add what the kind's own panel has
    // besides.
    std::vector<T_Binding<M>> felder{nummer, gruppe, Text(T_BEZ, R::F_Bezeichnung), Text(T_STD_CODE, R::F_StdBestellcode),
                                     Preisgruppe(T_STD_PG, ALU_GetSet(&M::GetStandardPreigruppeProfil, &M::SetStandardPreigruppeProfil)), Preisgruppe(T_STD_PGPF, ALU_GetSet(&M::GetStandardPreigruppeProfilPF, &M::SetStandardPreigruppeProfilPF))};
    if (art == ALU_AUSFTAB_2FARBIG) {
        // Side 1 asks for the inner finishes, side 0 for the outer ones. The user cannot choose
        // here: OnChangeStandardAussen sets this box after the outer finish.
        auto innen = Palette(T_STD_INNEN, ALU_GetSet(&M::GetStandardBeschichtungAusfInnen, &M::SetStandardBeschichtungAusfInnen), 1, agent);
        innen.ReadOnly();
        for (auto& b : std::vector<T_Binding<M>>{
                 Palette(T_STD_AUSSEN, ALU_GetSet(&M::GetStandardBeschichtungAusfAussen, &M::SetStandardBeschichtungAusfAussen), 0, agent), innen,
                 Text(T_OHNE_CODE, R::F_OhneBestellcode), Preisgruppe(T_OHNE_PG, ALU_GetSet(&M::GetOhneBeschichtungPreisgruppe, &M::SetOhneBeschichtungPreisgruppe)), Preisgruppe(T_OHNE_PGPF, ALU_GetSet(&M::GetOhneBeschichtungPreisgruppePF, &M::SetOhneBeschichtungPreisgruppePF)),
                 Check(T_STD_AKTIV, ALU_GetSet(&M::GetStandardBeschichtungAktiv, &M::SetStandardBeschichtungAktiv)), Preisgruppe(T_STD_PGO, ALU_GetSet(&M::GetStandardPreigruppeOberflaeche, &M::SetStandardPreigruppeOberflaeche)), Preisgruppe(T_STD_PGOPF, ALU_GetSet(&M::GetStandardPreigruppeOberflaechePF, &M::SetStandardPreigruppeOberflaechePF)),
                 Komponente(T_KOMP_A, ALU_GetSet(&M::GetStandardKomponentenPreisgruppeAussen, &M::SetStandardKomponentenPreisgruppeAussen)), Komponente(T_KOMP_I, ALU_GetSet(&M::GetStandardKomponentenPreisgruppeInnen, &M::SetStandardKomponentenPreisgruppeInnen)), Check(T_SONDER, ALU_GetSet(&M::GetSonderBeschichtungAktiv, &M::SetSonderBeschichtungAktiv)),
                 Id(T_VORB_A, ALU_GetSet(&M::GetSystemVorbehAussen, &M::SetSystemVorbehAussen), &M::GetSystemVorbehandlungListe), Id(T_VORB_I, ALU_GetSet(&M::GetSystemVorbehInnen, &M::SetSystemVorbehInnen), &M::GetSystemVorbehandlungListe),
                 Id(T_PAL_A, ALU_GetSet(&M::GetSystemPaletteAussen, &M::SetSystemPaletteAussen), &M::GetSystemPaletteListe), Id(T_PAL_I, ALU_GetSet(&M::GetSystemPaletteInnen, &M::SetSystemPaletteInnen), &M::GetSystemPaletteListe),
                 Id(T_OBER_A, ALU_GetSet(&M::GetSystemOberflAussen, &M::SetSystemOberflAussen), &M::GetSystemOberflaecheListe), Id(T_OBER_I, ALU_GetSet(&M::GetSystemOberflInnen, &M::SetSystemOberflInnen), &M::GetSystemOberflaecheListe),
                 Farbe(T_FARBE_A, ALU_GetSet(&M::GetSystemFarbeAussen, &M::SetSystemFarbeAussen)),
                 Farbe(T_FARBE_I, ALU_GetSet(&M::GetSystemFarbeInnen, &M::SetSystemFarbeInnen)), gueltig, Check(T_CH_VORB, ALU_GetSet(&M::GetChangeVorbeh, &M::SetChangeVorbeh)),
                 Check(T_CH_PAL, ALU_GetSet(&M::GetChangePalette, &M::SetChangePalette)), Check(T_CH_OBER, ALU_GetSet(&M::GetChangeOberfl, &M::SetChangeOberfl)), Check(T_CH_FARBE, ALU_GetSet(&M::GetChangeFarbe, &M::SetChangeFarbe))})
            felder.push_back(b);
    } else if (art == ALU_AUSFTAB_1FARBIG) {
        // One colour: one pretreatment, palette, surface and colour, written to both sides.
        for (auto& b : std::vector<T_Binding<M>>{
                 Palette(T_STD_AUSSEN, ALU_GetSet(&M::GetStandardBeschichtungAusfAussen, &M::SetStandardBeschichtungAusf), 0, agent),
                 Text(T_OHNE_CODE, R::F_OhneBestellcode), Preisgruppe(T_OHNE_PG, ALU_GetSet(&M::GetOhneBeschichtungPreisgruppe, &M::SetOhneBeschichtungPreisgruppe)), Preisgruppe(T_OHNE_PGPF, ALU_GetSet(&M::GetOhneBeschichtungPreisgruppePF, &M::SetOhneBeschichtungPreisgruppePF)),
                 Check(T_STD_AKTIV, ALU_GetSet(&M::GetStandardBeschichtungAktiv, &M::SetStandardBeschichtungAktiv)), Preisgruppe(T_STD_PGO, ALU_GetSet(&M::GetStandardPreigruppeOberflaeche, &M::SetStandardPreigruppeOberflaeche)), Preisgruppe(T_STD_PGOPF, ALU_GetSet(&M::GetStandardPreigruppeOberflaechePF, &M::SetStandardPreigruppeOberflaechePF)),
                 Komponente(T_KOMP_A, ALU_GetSet(&M::GetStandardKomponentenPreisgruppeAussen, &M::SetStandardKomponentenPreisgruppeAussen)), Check(T_SONDER, ALU_GetSet(&M::GetSonderBeschichtungAktiv, &M::SetSonderBeschichtungAktiv)),
                 ALU_Bind::Combo<M>(T_VORB_A, ALU_GetSet(&M::GetSystemVorbeh, &M::SetSystemVorbeh), [](M& m) { T_ListItemList r; m.GetSystemVorbehandlungListe(r); return r; }, true),
                 ALU_Bind::Combo<M>(T_PAL_A, ALU_GetSet(&M::GetSystemPalette, &M::SetSystemPalette), [](M& m) { T_ListItemList r; m.GetSystemPaletteListe(r); return r; }, true),
                 ALU_Bind::Combo<M>(T_OBER_A, ALU_GetSet(&M::GetSystemOberfl, &M::SetSystemOberfl), [](M& m) { T_ListItemList r; m.GetSystemOberflaecheListe(r); return r; }, true),
                 Farbe(T_FARBE_A, ALU_GetSet(&M::GetSystemFarbe, &M::SetSystemFarbe)), gueltig, Check(T_CH_VORB, ALU_GetSet(&M::GetChangeVorbeh, &M::SetChangeVorbeh)),
                 Check(T_CH_PAL, ALU_GetSet(&M::GetChangePalette, &M::SetChangePalette)), Check(T_CH_OBER, ALU_GetSet(&M::GetChangeOberfl, &M::SetChangeOberfl)), Check(T_CH_FARBE, ALU_GetSet(&M::GetChangeFarbe, &M::SetChangeFarbe))})
            felder.push_back(b);
    } else {
        // Reads the outer finish but writes through the same setter as the one-colour panel, not
        // through the one for the outer side, because a single finish stands for both sides here.
        felder.push_back(Palette(T_STD_AUSSEN, ALU_GetSet(&M::GetStandardBeschichtungAusfAussen, &M::SetStandardBeschichtungAusf), 0, agent));
    }
    return felder;
}

// The system colour of the button clicked goes to that button's side.
std::function<bool(M&, T_Pac_Basis*)> OnButtonSelectSystemFarbe(bool aussen, bool beide) {
    // "beide" takes precedence over "aussen". The two-colour panel uses (true, false) for its
    // outer and (false, false) for its inner button, the one-colour panel (true, true) for its
    // only one.
    return [aussen, beide](M& m, T_Pac_Basis* pac) {
        T_Pac_ALU_ListenSplitbar dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"ALU_SYSTEMFARBE_WAEHLEN"), pac, 0, 24, T_ID(), T_ID(),
                                     T_LStringW(), false);
        // For one colour the outer side stands for both and is what the choice is compared with.
        const T_ID gehalten = beide || aussen ? m.GetSystemFarbeAussen() : m.GetSystemFarbeInnen();
        dlg.SetGehalten(gehalten);
        if (!dlg.Start()) return false;
        const T_ID farbe = dlg.GetSelectID();
        // The colour held confirmed again: no change (one colour: the inner side stays as stored).
        if (farbe == gehalten) return false;
        if (beide) m.SetSystemFarbe(farbe);
        else if (aussen) m.GetAktuelleAusftab().SetFarbeAussen(farbe);
        else m.GetAktuelleAusftab().SetFarbeInnen(farbe);
        // True reports a change; a cancelled dialog and the same colour chosen again both gave
        // false above.
        return true;
    };
}

// The series of a new table or copy, shown only with the construction safety (without it
// every series receives the table).
T_ALU_RecordHaken<M> SerienListe() {
    return {T_SERIEN, T_SERIEN_LABEL,
            [](M& m) {
                // The rows keep the order of Serien(), because the tick handler below finds the
                // series by the row's index alone.
                std::vector<std::pair<T_LStringW, bool>> rows;
                for (const auto& d : m.Serien()) rows.emplace_back(d.text, d.an);
                return rows;
            },
            [](M& m, int i, bool an) {
                // The index is tested while still signed: cast to size_t, a -1 would become a huge
                // index.
                if (i >= 0 && i < static_cast<int>(m.Serien().size())) m.Serien()[static_cast<size_t>(i)].an = an;
            },
            [](M& m) { return (m.IsNew() || m.IsSaveAs()) && T_TSTUserSettings::GetUserSettings().IsKonstruktionsicherheit(); }};
}

// ---------------------------------------------------------------- the lists

// Kind 1 for the two-colour list, the tree's kind for the other.
int ArtDerListe(T_Uc_ALU_Pexum& uc, bool zweifarbig) { return zweifarbig ? ALU_AUSFTAB_2FARBIG : uc.GetModel()->GibKennungAusfTab(); }

// Serves both the whole list and the search for one row. An empty number leaves nr at 0, which
// asks for all tables of the kind; a given number narrows the request to that table.
T_ListItemList TabellenZeilen(T_Uc_ALU_Pexum& uc, bool zweifarbig, const T_LStringW& nummer) {
    T_ListItemList rows;
    IWorkSpace* ws = WS(uc);
    const T_ID h = AktiverHersteller(uc);
    const int art = ArtDerListe(uc, zweifarbig);
    long long nr = 0;
    // Text that is not a number gives no rows; without this test nr would not hold a number the
    // user had asked for.
    if (!ws || h.IsNull() || (!nummer.empty() && !nummer.ToInt(nr))) return rows;
    const T_ALU_ViewAusfuehrungTabListe tabellen = ALU_Ausf::Tabellen(*ws, h, art, static_cast<int>(nr));
    for (const auto& t : tabellen) {
        // The order must match the column heads in the two page descriptions below. Column 0 is
        // also read back as the table number by GibAusNummerFuerSelektItem, so it must stay a
        // plain number.
        std::vector<T_LStringW> texte{T_TSTFormatFactory::GetIntFormatWith4LeadingZero().FormatInt(t->GetAusfNr()), ALU_Ausf::GetAusfGrp(*ws, *t),
                                      t->GetBezeichnung(), ALU_Ausf::GetAusfAussen(*ws, *t)};
        // Only the two-colour page has a column for the inner finish. It goes in before the order
        // code, which makes six texts instead of five.
        if (zweifarbig) texte.push_back(ALU_Ausf::GetAusfInnen(*ws, *t));
        texte.push_back(t->GetStdBestellcode());
        T_ListItem row = ALU_ListenZeile(t->GetID(), std::move(texte), static_cast<int>(rows.size()));
        rows.push_back(std::move(row));
    }
    return rows;
}

// Declared ahead because AusfTabelleAnlegen uses it at once, while its definition needs Schluessel
// and D from further down.
template <bool Zwei> bool NeueAusfTabelleAnlegen(T_Pac_Basis* pac, T_Uc_ALU_Pexum& uc, T_LStringW& neu);
// The two-colour list's new table.
bool AusfTabelleAnlegen(T_Pac_Basis* pac, T_Uc_ALU_Pexum& uc, T_LStringW& neu) { return NeueAusfTabelleAnlegen<true>(pac, uc, neu); }

// A refusal puts the focus on the field it is about, so the user can put it right at once.
void SetFocusOn(T_Pac_Basis* agent, int id) {
    // Does nothing if the agent, its view or the widget is missing, so it may be called for a
    // field the current panel does not have.
    T_View_Basis* v = agent ? agent->GetViewBasis() : nullptr;
    if (T_Widget* w = v ? v->GetWidget(id) : nullptr) w->SetFocus();
}
void SetFocusOnAusfNr(T_Pac_Basis* agent) { SetFocusOn(agent, T_NR); }
void SetFocusOnAusfGruppe(T_Pac_Basis* agent) { SetFocusOn(agent, T_GRUPPE); }
void SetFocusOnAusfAussen(T_Pac_Basis* agent) { SetFocusOn(agent, T_STD_AUSSEN); }
void SetFocusOnAusfInnen(T_Pac_Basis* agent) { SetFocusOn(agent, T_STD_INNEN); }
// Passes the result of a check or save through unchanged and, on a refusal, moves the focus as a
// side effect.
bool FokusBeiFehler(T_Pac_Basis* agent, T_Pac_Model_ALU_AusfTabelle& m, bool ok) {
    if (ok) return true;
    for (const auto& e : m.GetErrors().GetEntries()) {
        // Entries of other kinds are passed over. The first key entry decides and ends the loop,
        // even when its key belongs to no field here and the focus stays where it was.
        if (e.kind != T_Error::Kind::Key) continue;
        if (e.text == L"TST_MSG_NummerGroesserNull" || e.text == L"TST_MSG_AF_Tabelle_vorhanden") SetFocusOnAusfNr(agent);
        else if (e.text == L"ALU_MSG_AUSFGRUPPE_EMPTY") SetFocusOnAusfGruppe(agent);
        else if (e.text == L"ALU_MSG_AUSFUEHRUNGAUSSEN_EMPTY" || e.text == L"ALU_MSG_AUSFUEHRUNG_EMPTY") SetFocusOnAusfAussen(agent);
        else if (e.text == L"ALU_MSG_AUSFUEHRUNGINNEN_EMPTY") SetFocusOnAusfInnen(agent);
        break;
    }
    return false;
}

// One finish stands for both sides of a one-colour, seal or special-part table: a stored table
// whose sides differ is refused until they agree. A group gone since it was chosen is refused as
// no group.
bool PruefeTechnischeKennungMitFarben(T_Pac_Basis* agent, M& m) {
    // Looked up afresh by id, as the group may have been deleted while the dialog was open.
    const auto gruppe = m.GibAusfuehrungsGruppe(m.GetAusfGruppeID());
    if (!gruppe) {
        // Left in the model's errors so that FokusBeiFehler, which wraps this call, finds the key
        // and puts the focus on the group.
        m.GetErrors().AddTailErrKey(L"ALU_MSG_AUSFGRUPPE_EMPTY");
        return false;
    }
    // Every technical code a group can have lies below this bound: every group is checked.
    if (gruppe->GetFarbkz() >= 6) return true;
    // An outer finish 12 with an inner finish 15 is refused; 12 on both sides passes.
    if (m.GetStandardBeschichtungAusfAussen() == m.GetStandardBeschichtungAusfInnen()) return true;
    // This refusal is shown at once and adds no entry to the model's errors, so the focus has to
    // be set here and not by the caller.
    T_MessageBox(L"TST_MSG_AusfTab_GleichAussenUndInnenFarbe", L"TST_AUSFUEHRUNGSTABELLE_2-FARBIG", T_MessageBox::Information, T_MessageBox::Ok).RunModal();
    SetFocusOnAusfAussen(agent);
    return false;
}

// The flag also covers copies: TabelleAufZeile passes its Kopie here, so a copy runs under the
// same key as a new table and only editing uses the other one.
const wchar_t* Schluessel(int art, bool neu) {
    switch (art) {
    case ALU_AUSFTAB_2FARBIG: return neu ? L"TST_AusfuehrungsTab_2farbig_Anlegen" : L"TST_AusfuehrungsTab_2farbig_Bearbeiten";
    case ALU_AUSFTAB_1FARBIG: return neu ? L"TST_AusfuehrungsTab_1farbig_Anlegen" : L"TST_AusfuehrungsTab_1farbig_Bearbeiten";
    default: return neu ? L"TST_AusfuehrungsTab_Sonstige_Anlegen" : L"TST_AusfuehrungsTab_Sonstige_Bearbeiten";
    }
}

using D = T_Pac_ALU_AusfTabBearbeiten;
template <bool Zwei> bool NeueAusfTabelleAnlegen(T_Pac_Basis* pac, T_Uc_ALU_Pexum& uc, T_LStringW& neu) {
    const T_ID h = AktiverHersteller(uc);
    const int art = ArtDerListe(uc, Zwei);
    // Kinds at or below 0 and kind 4 are turned away before a dialog is created; its constructor
    // would return without installing anything for them. Number 0 with saveAs false means a new,
    // empty table.
    return h.IsValid() && art > 0 && art != 4 && ALU_ListenDialog<D>(Schluessel(art, true), pac, neu, &D::GetNewAusfTabText, h, art, 0, false);
}
// The number of the one selected row; false without one.
bool GibAusNummerFuerSelektItem(const T_ListItem& row, int& nummer) {
    long long nr = 0;
    // Zero must not get through: the dialog's constructor takes number 0 as a new table, so
    // editing such a row would open an empty one.
    if (!row.GetColumnText(0).ToInt(nr) || nr <= 0) return false;
    nummer = static_cast<int>(nr);
    return true;
}
// Editing and copying differ only in the flag: a copy opens the stored table with saveAs set and
// fetches its text into neu through GetNewAusfTabText, while an edit passes no getter.
template <bool Zwei, bool Kopie> bool TabelleAufZeile(T_Pac_Basis* pac, T_Uc_ALU_Pexum& uc, const T_ListItem& row, T_LStringW& neu) {
    const T_ID h = AktiverHersteller(uc);
    const int art = ArtDerListe(uc, Zwei);
    int nr = 0;
    if (h.IsNull() || !GibAusNummerFuerSelektItem(row, nr)) return false;
    return ALU_ListenDialog<D>(Schluessel(art, Kopie), pac, neu, Kopie ? &D::GetNewAusfTabText : nullptr, h, art, nr, Kopie);
}
template <bool Zwei> bool AusfTabelleBearbeiten(T_Pac_Basis* pac, T_Uc_ALU_Pexum& uc, const T_ListItem& row, T_LStringW& neu) {
    return TabelleAufZeile<Zwei, false>(pac, uc, row, neu);
}
template <bool Zwei> bool AusfTabellenDuplizieren(T_Pac_Basis* pac, T_Uc_ALU_Pexum& uc, const T_ListItem& row, T_LStringW& neu) {
    return TabelleAufZeile<Zwei, true>(pac, uc, row, neu);
}
bool AusfTabelleLoeschen(T_Uc_ALU_Pexum& uc, const T_ID& id, T_Error& err) { return ALU_Ausf::LoescheAusfTabelle(WS(uc), id, err); }

// One page shows several kinds, so the title is worked out from the kind currently set in the
// model.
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
    // Leaves the dialog without model and fields for kinds outside 1 to ALU_AUSFTAB_SONDER and for
    // kind 4.
    if (!uc || art <= 0 || art == 4 || art > ALU_AUSFTAB_SONDER) return;
    // Manufacturer, kind and number go to the use case first, because the model is built on it and
    // then initialised and loaded.
    uc->SetHersteller(hersteller);
    uc->SetKennung(art);
    uc->SetAusfTabNr(nummer);
    auto m = std::make_unique<M>(this, uc);
    m->Init();
    m->SetSaveAs(saveAs);
    // Number 0 keeps the model as Init left it, for a new table. Any other number is loaded, and
    // if that fails the constructor ends before Installiere, so no half-filled dialog comes up.
    if (nummer != 0) {
        m->SetNew(false);
        if (!m->SetTabelle()) return;
    }
    std::vector<T_ALU_RecordAktion<M>> aktionen;
    // The panel for seals and special parts has no colour fields and therefore gets no button
    // actions.
    if (art == ALU_AUSFTAB_2FARBIG) aktionen = {{T_FARBE_A, OnButtonSelectSystemFarbe(true, false)}, {T_FARBE_I, OnButtonSelectSystemFarbe(false, false)}};
    else if (art == ALU_AUSFTAB_1FARBIG) aktionen = {{T_FARBE_A, OnButtonSelectSystemFarbe(true, true)}};
    // Check and save are separate steps, and both go through FokusBeiFehler. The callbacks hold
    // the agent as a bare pointer and the kind by value, since the constructor's parameters are
    // gone when they run.
    Installiere(std::move(m), {{Panel(art), Geometrie(art), 0, T_NR, L"TST_DatenSpeichern", T_MessageBox::Information},
                               Felder(art, this),
                               [agent = static_cast<T_Pac_Basis*>(this), art](M& t) {
                                   // The comparison of the two sides runs only once the model's
                                   // own check has passed, so the user is not given two refusals
                                   // at the same time.
                                   if (!FokusBeiFehler(agent, t, t.Pruefen())) return false;
                                   // The agreement check shows its own box; only a lost group comes back as an error.
                                   return art == ALU_AUSFTAB_2FARBIG || FokusBeiFehler(agent, t, PruefeTechnischeKennungMitFarben(agent, t));
                               },
                               [agent = static_cast<T_Pac_Basis*>(this)](M& t) { return FokusBeiFehler(agent, t, t.Speichern()); },
                               {},
                               std::move(aktionen),
                               {SerienListe()}});
}

void T_Pac_View_ALU_AusfTabelle::RegisterEvents() {
    T_ALU_RecordView<M>::RegisterEvents();
    // With a model of another type the kind is 0 and neither listener is added.
    const int art = dynamic_cast<M*>(GetModel()) ? static_cast<M*>(GetModel())->GetKennung() : 0;
    // Not marked processed: the page still counts the choice as a change.
    if (art == ALU_AUSFTAB_2FARBIG) Listen(T_STD_AUSSEN, EVT_NOTIFY, EV_COMBOCHANGED, [this](T_Event&) { OnChangeStandardAussen(); });
    else if (art > 0) Listen(T_GRUPPE, EVT_NOTIFY, EV_COMBOCHANGED, [this](T_Event&) { OnChangeComboAusfGruppe(); });
}

// Carries the outer finish over to the inner box, which is read-only for the user.
void T_Pac_View_ALU_AusfTabelle::OnChangeStandardAussen() {
    auto* aussen = Get<T_ComboBox>(T_STD_AUSSEN);
    auto* innen = Get<T_ComboBox>(T_STD_INNEN);
    if (!aussen || !innen || aussen->GetCurrent() < 0) return;
    // If the inner list does not hold the finish, the box is cleared; otherwise it would still
    // show the one that belonged to the previous outer finish.
    if (!innen->SelectByData(aussen->GetCurrentData())) innen->SetCurrent(-1);
}

// Refills the finish box for the chosen group, then settles the selection in order: what was shown
// before, then the stored finish, then none. With 30 shown and new rows 10 and 20, a stored 20 is
// selected, while a stored 40 leads to the model's outer finish being emptied.
void T_Pac_View_ALU_AusfTabelle::OnChangeComboAusfGruppe() {
    M* m = dynamic_cast<M*>(GetModel());
    auto* gruppe = Get<T_ComboBox>(T_GRUPPE);
    auto* box = Get<T_ComboBox>(T_STD_AUSSEN);
    if (!m || !box) return;
    // Reset first, so that no group, or one no longer in the list, means no filter instead of the
    // previous group's.
    m_palettenFilter = 0;
    if (gruppe && gruppe->GetCurrent() >= 0 && gruppe->GetCurrentData() != 0) {
        T_ListItemList gruppen;
        // The box gives only the group's id. The filter is the integer in the matching list row,
        // so the rows are fetched again to find it.
        m->GetListeAllerAusfuehrungsGruppen(gruppen, m->GetHerstellerID());
        for (const auto& row : gruppen)
            if (row.data.id.IsValid() && row.data.id.GetValue() == gruppe->GetCurrentData()) m_palettenFilter = GetInt32Data(row.data);
    }
    T_ListItemList rows;
    m->GetListeAllerAusfuehrungsPaletten(rows, m->GetHerstellerID(), 0, m_palettenFilter);
    // With no finishes for the group the box keeps its old rows and selection, although the new
    // filter is already stored for the Palette binding.
    if (rows.empty()) return;
    // What the box showed stays chosen where the new rows hold it.
    const int64_t vorher = box->GetCurrent() >= 0 ? box->GetCurrentData() : -1;
    box->Clear();
    for (const auto& row : rows) box->AddEntry(row.texts.empty() ? T_LStringW() : row.texts[0], row.data.id.GetValue());
    if (vorher >= 0 && box->SelectByData(vorher)) return;
    // A new table has no stored finish to fall back on.
    if (m->IsNew()) return;
    // Reads the table as saved, not as edited in the dialog, to get the finish it had before.
    const auto gespeichert = m->GetAusfTabNachVKTabelleUndAusfTabNr(m->GetHerstellerID(), m->GetKennung(), m->GetAusfTabNr());
    if (!gespeichert || gespeichert->GetPalette1().IsNull()) return;
    if (!box->SelectByData(gespeichert->GetPalette1().GetValue())) m->SetStandardBeschichtungAusfAussen(T_ID());
}

// The reference tables of the series brought up to date from the selected tables.
static void VerweistabelleAktualisieren(T_Pac_Basis*, T_Uc_ALU_Pexum&, const T_SList<T_ID>& ids) {
    auto* uc = TGetUcServer().Get<T_Uc_ALU_AusfTabelle>(L"T_Uc_ALU_AusfTabelle");
    // With nothing selected it ends silently, without a message box.
    if (ids.empty() || !uc) return;
    const bool ok = uc->VerweistablleAktualisieren(ids);
    T_MessageBox box(ok ? L"TST_MSG_VERWTAB_AKTUALISIEREN_OK" : L"TST_MSG_VERWTAB_AKTUALISIEREN_FAILED",
                     L"TST_CAPTION_VERWEISTABELLE_AKTUALISIEREN", T_MessageBox::Information, T_MessageBox::Ok);
    // The reason of a refusal is told with it.
    if (!ok)
        for (const auto& e : uc->GetModel()->GetErrors().GetEntries())
            if (e.kind == T_Error::Kind::Key) box.Append(L"\n" + TGetResource().GetText(e.text));
    // Shown only after any reasons have been appended; each key entry adds a line of its own to
    // the text.
    box.RunModal();
}

// Built on the first call and kept until the program ends, so the reference stays valid. The
// callbacks hold no state of their own and get use case and model anew with each call.
const T_ALU_ListPageArt& ALU_ListeAusfTab2fArt() {
    static const T_ALU_ListPageArt art{
        L"T_Pac_ALU_ListeAusfTab2f", L"AUSFTAB2FARBIG", L"50", L"53", L"TST_Ausfuehrungstabellen", L"TST_Ausfuehrungstabellen",
        {{L"TST_Nr", 75, true}, {L"TST_Ausfuehrungsgruppe", 150}, {L"TST_Bezeichnung", 150}, {L"TST_AusfAussen", 150},
         {L"TST_AusfInnen", 150}, {L"TST_Bestellcode", 150}},
        [](T_Pac_Model_ALU_Pexum&) { return L"TST_Inhalt_von_AusfTab_2farbig"; },
        [](T_Uc_ALU_Pexum& uc) { return TabellenZeilen(uc, true, {}); },
        [](T_Uc_ALU_Pexum& uc, const T_LStringW& nr) -> std::optional<T_ListItem> {
            // The row for a number comes from the same function as the whole list, so both have
            // the same columns. Anything but exactly one match counts as not found.
            T_ListItemList rows = TabellenZeilen(uc, true, nr);
            if (rows.size() != 1) return std::nullopt;
            return std::move(rows.front());
        },
        &AusfTabelleAnlegen,
        &AusfTabelleBearbeiten<true>,
        &AusfTabellenDuplizieren<true>,
        &AusfTabelleLoeschen,
        {{1345, true, &VerweistabelleAktualisieren}},
    };
    return art;
}

const T_ALU_ListPageArt& ALU_ListeAusfTabSonstArt() {
    // Built inside a lambda because the rule for hidden columns is assigned after the other
    // members, yet the finished object is to be const.
    static const T_ALU_ListPageArt art = [] {
        T_ALU_ListPageArt a{
        L"T_Pac_ALU_ListeAusfTabSonst", L"AUSFTABSONSTIGE", L"60", L"63", L"TST_Ausfuehrungstabellen", L"TST_Ausfuehrungstabellen",
        {{L"TST_Nr", 75, true}, {L"TST_Ausfuehrungsgruppe", 150}, {L"TST_Bezeichnung", 150}, {L"TST_Ausfuehrung", 150}, {L"TST_Bestellcode", 150}},
        &TitelSonst,
        [](T_Uc_ALU_Pexum& uc) { return TabellenZeilen(uc, false, {}); },
        [](T_Uc_ALU_Pexum& uc, const T_LStringW& nr) -> std::optional<T_ListItem> {
            // Searches within the kind currently set in the tree, so a number that exists only
            // under another kind is not found.
            T_ListItemList rows = TabellenZeilen(uc, false, nr);
            if (rows.size() != 1) return std::nullopt;
            return std::move(rows.front());
        },
        &NeueAusfTabelleAnlegen<false>,
        &AusfTabelleBearbeiten<false>,
        &AusfTabellenDuplizieren<false>,
        &AusfTabelleLoeschen,
        };
        // Only one-colour tables carry a name.
        a.verborgen = [](T_Pac_Model_ALU_Pexum& m) {
            // Columns count from zero: 0 is the number, 1 the group, 2 the name. For seals and
            // special parts column 2 is hidden, not left out, so TabellenZeilen can deliver the
            // same five texts for each kind on this page.
            return m.GibKennungAusfTab() == ALU_AUSFTAB_1FARBIG ? std::vector<int>{} : std::vector<int>{2};
        };
        return a;
    }();
    return art;
}

// The page is handed out as a bare pointer and nothing here keeps or deletes it.
T_Pac_Basis* ALU_CreateListeAusfTab2f(T_PacRunMode* runMode, T_Pac_Basis* parent) { return new T_Pac_ALU_ListeAusfTab2f(runMode, parent); }
T_Pac_Basis* ALU_CreateListeAusfTabSonst(T_PacRunMode* runMode, T_Pac_Basis* parent) { return new T_Pac_ALU_ListeAusfTabSonst(runMode, parent); }
