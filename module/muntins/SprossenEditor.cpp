/*
 * Describes the muntin-variant editor to the kit's generic dialogs: each Art function builds a
 * static table of codes, columns and callbacks on its first call, and the kit works from that
 * table. The explorer, the editor frame and the activation meet in the model of the
 * T_Uc_ALU_Sprossenvariante use case. Loading a variant sets the current type there, by which the
 * frame picks its tabs. Creating or copying one puts the new id there, which the activation then
 * reads, so the id must be set before that dialog starts.
 */
#include "module/muntins/SprossenEditor.h"
#include "platform/business/shell/MainModel.h"
#include "platform/framework/UseCase.h"
#include "platform/kit/HilfsBilder.h"
#include "platform/widgets/Resource.h"

using M = T_Pac_Model_ALU_Sprossenvariante;

namespace {
T_TSTUserSettings& US() { return T_TSTUserSettings::GetUserSettings(); }
// Gives every page class a factory of the same signature, so that the tab table can hold
// &Neu<Page>. Taking the address creates no page yet.
template <class C> T_Pac_Basis* Neu(T_PacRunMode* runMode, T_Pac_Basis* parent) { return new C(runMode, parent); }
// The lambda keeps only the pointer, so key must outlive it, as a string literal does. The text is
// looked up at each call, not when the static table is built.
std::function<T_LStringW()> Key(const wchar_t* key) {
    return [key] { return TGetResource().GetText(key); };
}
// The plain form without leading zeros, which serves as a variant's short name: 7 gives "7", where
// the list shows "007".
T_LStringW Dezimal(int n) { return T_LStringW::Number(static_cast<long long>(n)); }

// The explorer lists the active profile group's variants: the shared model follows it.
void GruppeFolgen() {
    // Without the main use case or a valid active group the model keeps the group it had. Call
    // this before reading lists or the group id from the model.
    auto* main = TGetUcServer().Get<T_Uc_ALU_Pexum>(L"T_Uc_ALU_Pexum");
    if (main && ALU_Sprossen::UseCase() && main->GibIDAktiveProfilgruppe().IsValid())
        ALU_Sprossen::UseCase()->SetzeProfilgruppenID(main->GibIDAktiveProfilgruppe());
}

T_ListItem Zeile(const T_VelmarBO_SysSprossenVarAllg& bo, int index) {
    // The const_cast is there only to reach Rec(); the record is read and not changed.
    const T_Velmar_SysSprossenVarAllg& r = const_cast<T_VelmarBO_SysSprossenVarAllg&>(bo).Rec();
    T_ListItem row({GetIntFormatWith3LeadingZero(r.GetNummer()), r.GetBezeichnung()});
    // The key is kept twice, in the row's data and in the attached object, where the type goes
    // with it. Both must name the same variant.
    row.data.id = bo.GetKid();
    row.SetIndex(index);
    const int typ = r.GetSprossenTyp();
    row.picture = ALU_SprossenBild(typ);
    row.object = std::make_shared<ALU_SprossListItemData>(bo.GetKid(), typ);
    return row;
}
}  // namespace

T_LStringW GetIntFormatWith3LeadingZero(int nummer) { return ALU_Sprossen::NummerText(nummer); }

namespace ALU_Sprossen {
T_Uc_ALU_Sprossenvariante* UseCase() { return TGetUcServer().Get<T_Uc_ALU_Sprossenvariante>(); }
// Null whenever the use case is missing, so callers check the result. It is fetched anew on each
// call, and the static tables hold no model pointer.
M* Modell() { return UseCase() ? UseCase()->GetModel() : nullptr; }

void AktivierenAnbieten(T_Pac_Basis* parent, const T_ID& neueVariante) {
    M* m = Modell();
    if (!m || neueVariante.IsNull() || !US().IsKonstruktionsicherheit()) return;
    // Must come before the dialog, whose save callback takes the variant from
    // GibNeueVariantenID(). The id stays in the model even when the group has no sash systems and
    // no dialog opens.
    m->SetzeNeueVariantenID(neueVariante);
    if (!m->IsSerieFlgVorhanden()) return;
    T_Pac_ALU_SprossenvarAktivieren dlg(US().GetDlgRunMode(L"TST_Sprossenvariante_aktivieren"), parent, m->GibProfilgruppenID());
    dlg.Start();
}
}  // namespace ALU_Sprossen

// ======== activation

const T_ALU_AktivierenArt<M>& ALU_SprossenvarAktivierenArt() {
    static const T_ALU_AktivierenArt<M> art{
        L"ALU_DICHTSYS_AKTIVIEREN",
        L"DICHTSYSAKTIV",
        {{L"TST_Serie", 100}, {L"TST_Kurzbezeichnung", 100}},
        L"TST_Sprossenvariante_aktivieren",
        [](M& m) {
            // One row per sash system, keyed by the sash system and not by its series. The two
            // texts follow the order of the two columns above: series, then short name.
            std::vector<T_ALU_AktivierenArt<M>::Zeile> rows;
            for (const auto& f : m.GibListeSerienFluegel_OrderbyFluegelsystem())
                rows.push_back({f->GetKid(), {m.GibKurzbezeichnungSerienAllg(f->Rec().GetSerie()), f->Rec().GetKurzbezeichnung()}});
            return rows;
        },
        [](M& m, const std::vector<T_ID>& flg) { return m.SerFlgZulSprossenvarUpdaten(flg, m.GibNeueVariantenID()); },
    };
    return art;
}

T_Pac_ALU_SprossenvarAktivieren::T_Pac_ALU_SprossenvarAktivieren(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID&)
    : T_ALU_Aktivieren(runMode, parent) {
    Baue();
}

// ======== permitted profiles

const T_ALU_PermissionArt<M>& ALU_SprossenvarZulProfArt() {
    static const T_ALU_PermissionArt<M> art = [] {
        T_ALU_PermissionArt<M> a;
        a.panel = L"ALU_ZULAESSIGE_PROFILE";
        a.layout = L"SPROSSVARZULPROF";
        // Counted from 0: profile, width, unit, designation, active. A column put in before the
        // last one moves this index and the order of the texts in zeilen.
        a.aktivSpalte = 4;
        a.knoepfe = {{1, 4713}, {3, 4712}};
        a.kontextmenue = {4712, 4713};
        a.generisch = {0, 0, 0, 1212};
        a.ladeCode = L"233";
        a.tabCode = L"233TAB";
        a.saveCode = L"231SAVE";
        a.spalten = {{Key(L"TST_Profil"), 100}, {Key(L"TST_Breite"), 100, true}, {Key(L"TST_Einheit"), 100}, {Key(L"TST_Bezeichnung"), 150},
                     {Key(L"TST_Aktiv"), 150}};
        a.nachher = T_ALU_PermissionArt<M>::Nachher::NeueZeilen;
        a.zeilen = [](M& m) {
            T_ListItemList rows;
            auto liste = m.GibDynamicListeSprossenvarZulProf();
            for (const auto& z : *liste) {
                const T_ID profil = z->Rec().GetProfil();
                T_LStringW kurz, bez;
                m.GibBezeichnungenProfileAllg(profil, kurz, bez);
                // The texts must stand in the order of spalten. Only the value 1 counts as active;
                // any other is shown as inactive.
                T_ListItem row({kurz, T_TSTFormatFactory::GetMass_DoubleFormat().Format(m.GibBreiteProfileAllg(profil)),
                                m.GibMengeneinheitProfileAllg(profil), bez, T_TSTFormatFactory::GibAktivText(z->Rec().GetAktiv() == 1 ? 1 : 0)});
                row.data.id = z->GetKid();
                row.SetIndex(static_cast<int>(rows.size()));
                rows.push_back(std::move(row));
            }
            return rows;
        };
        a.schalten = [](M& m, const T_ListItem& row, int modus, T_ALU_SchaltBericht&, bool) {
            // The present state comes from the model and not from the row's text, so a toggle
            // starts from what is held there. Toggling turns 1 into 0 and any other value into 1;
            // AT_Aktiv gives 1, and the remaining modes give 0.
            const int jetzt = m.GibAktivSprossenvarZulProf(row.data.id);
            const int neu = modus == TST::AT_Umschalten ? (jetzt == 1 ? 0 : 1) : (modus == TST::AT_Aktiv ? 1 : 0);
            return m.SprossenvarZulProfSwitchAktiv({row.data.id}, neu);
        };
        // Asks the model again, so the cell shows the state the model holds and not the one that
        // was requested.
        a.aktivText = [](M& m, const T_ListItem& row) { return T_TSTFormatFactory::GibAktivText(m.GibAktivSprossenvarZulProf(row.data.id)); };
        a.berichtTitel = L"TST_VERWENDETE_PROFILE";
        a.berichtText = L"TST_PROFILE_VERWENDET";
        a.berichtCaption = L"TST_DEAKTIVIERUNGNICHTMOEGLICH";
        return a;
    }();
    return art;
}

// ======== editor frame

int T_Pac_ALU_Sprossenvariante::TabNachTyp(int typ, int vorher) {
    // The muntin tab of each type, at index type - 1: type 4 has tab 8. The numbers must agree
    // with the tab table in Art().
    static const int sprosse[] = {3, 4, 6, 8, 10, 13};
    // Also keeps the index into sprosse within its six entries.
    if (typ < 1 || typ > 6) return 0;
    auto in = [vorher](std::initializer_list<int> l) { return std::find(l.begin(), l.end(), vorher) != l.end(); };
    // Tab 2 exists for every type, so it stays open whichever variant comes next.
    if (vorher == 2) return 2;
    // From here on, the variant opens on the counterpart of the tab shown before, if its type has
    // one. Coming from tab 9, the inner page of type 4, a type 5 variant opens on 11, while type 6
    // has no inner page and opens on 1. Previous tabs outside these groups, such as 7, lead to 1.
    if (in({3, 4, 6, 8, 10, 13})) return sprosse[typ - 1];
    if (in({5, 9, 11})) return typ == 4 ? 9 : typ == 5 ? 11 : 1;
    if (in({12, 14})) return typ == 5 ? 12 : typ == 6 ? 14 : 1;
    return 1;
}

const T_ALU_SystemEditorArt& T_Pac_ALU_Sprossenvariante::Art() {
    static const T_ALU_SystemEditorArt art = [] {
        T_ALU_SystemEditorArt a;
        a.container = 40000;
        using Tab = T_ALU_SystemEditorArt::Tab;
        // sorten names the muntin types that have the page; an empty list means all of them. A
        // type 5 variant therefore has tabs 1, 2, 10, 11 and 12.
        auto tab = [](int nr, int seite, const wchar_t* titel, const wchar_t* klasse, decltype(Tab::erzeugen) erzeugen, std::vector<int> sorten,
                      bool ks = false) {
            Tab t{nr, seite, titel, klasse, std::move(erzeugen), ks};
            t.sorten = std::move(sorten);
            return t;
        };
        // The first number of a tab is its identity: TabNachTyp and erzeugung below refer to it,
        // so renumbering a tab means changing all three places.
        a.tabs = {
            tab(1, 40200, L"TST_Allgemein", L"T_Pac_ALU_SprossenvarAllg", &Neu<T_Pac_ALU_SprossenvarAllg>, {}),
            tab(2, 40300, L"TST_Profil", L"T_Pac_ALU_SprossenvarZulProf", &Neu<T_Pac_ALU_SprossenvarZulProf>, {}, true),
            tab(3, 40400, L"TST_Sprosse", L"T_Pac_ALU_SprossenvarT1_Sprosse", &Neu<T_Pac_ALU_SprossenvarT1_Sprosse>, {1}),
            tab(4, 40500, L"TST_Sprosse", L"T_Pac_ALU_SprossenvarT2_Sprosse", &Neu<T_Pac_ALU_SprossenvarT2_Sprosse>, {2}),
            // An empty page: no type has it.
            tab(5, 40700, L"TST_Innen", L"", nullptr, {0}),
            tab(6, 40800, L"TST_Sprosse", L"T_Pac_ALU_SprossenvarT3_Sprosse", &Neu<T_Pac_ALU_SprossenvarT3_Sprosse>, {3}),
            tab(7, 40900, L"TST_Rahmen", L"T_Pac_ALU_SprossenvarT3_Rahmen", &Neu<T_Pac_ALU_SprossenvarT3_Rahmen>, {3}),
            tab(8, 41000, L"TST_Sprosse", L"T_Pac_ALU_SprossenvarT4_Sprosse", &Neu<T_Pac_ALU_SprossenvarT4_Sprosse>, {4}),
            tab(9, 41100, L"TST_Innen", L"T_Pac_ALU_SprossenvarT4_Innen", &Neu<T_Pac_ALU_SprossenvarT4_Innen>, {4}),
            tab(10, 41200, L"TST_Sprosse", L"T_Pac_ALU_SprossenvarT5_Sprosse", &Neu<T_Pac_ALU_SprossenvarT5_Sprosse>, {5}),
            tab(11, 41300, L"TST_Innen", L"T_Pac_ALU_SprossenvarT5_Innen", &Neu<T_Pac_ALU_SprossenvarT5_Innen>, {5}),
            tab(12, 41400, L"TST_Glas", L"T_Pac_ALU_SprossenvarT5_Glas", &Neu<T_Pac_ALU_SprossenvarT5_Glas>, {5}),
            tab(13, 41500, L"TST_Sprosse", L"T_Pac_ALU_SprossenvarT6_Sprosse", &Neu<T_Pac_ALU_SprossenvarT6_Sprosse>, {6}),
            tab(14, 41600, L"TST_Glas", L"T_Pac_ALU_SprossenvarT6_Glas", &Neu<T_Pac_ALU_SprossenvarT6_Glas>, {6}),
        };
        // Every tab but 5, which has no class and a null factory.
        a.erzeugung = {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14};
        a.panel = L"ALU_SPROSSENVARBASIS";
        a.oeffnen = L"232";
        a.ladeCode = L"233";
        a.kopfCode = L"223T";
        a.speichernUnter = L"231SAVE";
        a.tabWechsel = L"233TAB";
        a.neu = L"234";
        // The header texts are the type, the variant's number without leading zeros and the
        // designation. Each is read from the model when asked for and is empty without one.
        a.kopf = {{2, [] { return ALU_Sprossen::Modell() ? Dezimal(ALU_Sprossen::Modell()->GetSprossenTyp_Allg()) : T_LStringW(); }},
                  {4, [] { return ALU_Sprossen::Modell() ? Dezimal(ALU_Sprossen::Modell()->GetNrSprossenVariante_Allg()) : T_LStringW(); }},
                  {5, [] { return ALU_Sprossen::Modell() ? ALU_Sprossen::Modell()->GetBezeichnung_Allg() : T_LStringW(); }}};
        // The type set by the explorer's laden callback. Without a model it is 0, for which
        // TabNachTyp answers 0 as well.
        a.sorte = [] { return ALU_Sprossen::Modell() ? ALU_Sprossen::Modell()->GibAktuellenSprossentyp() : 0; };
        a.sorteTab = &T_Pac_ALU_Sprossenvariante::TabNachTyp;
        a.speichernUnterDialog = [](T_Pac_Basis* parent) {
            M* m = ALU_Sprossen::Modell();
            if (!m) return T_LStringW();
            T_LStringW neu;
            T_ID id;
            {
                // The inner block ends the save dialog before the activation dialog starts. The
                // name and the id are copied out first, since they are gone with dlg.
                T_Pac_ALU_SprossenvarSaveAs dlg(US().GetDlgRunMode(L"TST_Speichernunter"), parent, m->GibProfilgruppenID(), m->GibVariantenkurzbez());
                if (dlg.Start()) {
                    neu = dlg.GibKurzbezeichnung();
                    if (dlg.GetModel()) id = dlg.GetModel()->GibNeueVariantenID();
                }
            }
            // An empty name means the dialog was not confirmed, and no activation is offered.
            // Whatever comes of the activation, the new name is returned, because the copy already
            // exists.
            if (!neu.empty()) ALU_Sprossen::AktivierenAnbieten(parent, id);
            return neu;
        };
        a.setzeNeueKurzbez = [](const T_LStringW& k) {
            if (ALU_Sprossen::Modell()) ALU_Sprossen::Modell()->SetzeNeueKurzbezeichnung(k);
        };
        return a;
    }();
    return art;
}

T_Pac_ALU_Sprossenvariante::T_Pac_ALU_Sprossenvariante(T_PacRunMode* runMode, T_Pac_Basis* parent) : T_ALU_SystemEditor(runMode, parent) {
    Installiere<T_Pac_View_ALU_Sprossenvariante, T_Pac_Ctrl_ALU_Sprossenvariante>(ALU_Sprossen::UseCase(), ALU_Sprossen::Modell(), Art());
}

// ======== explorer

const T_ALU_SystemExplorerArt& T_Pac_ALU_SprossvarDetail::Art() {
    static const T_ALU_SystemExplorerArt art = [] {
        using ALU_Sprossen::Modell;
        using ALU_Sprossen::UseCase;
        T_ALU_SystemExplorerArt a;
        a.fuellen = L"231";
        a.anhaengen = L"234";
        // The same strings as oeffnen, ladeCode and kopfCode in the editor frame's table. Likewise
        // "234" and "231SAVE" stand in both tables, so a code changed in one must be changed in
        // the other.
        a.geoeffnet = {L"232", L"233", L"223T"};
        a.speichernUnter = L"231SAVE";
        a.anlegenKey = L"TST_Sprossenvariante_anlegen";
        a.spalten = {{L"TST_VARIANTE", 50}, {L"TST_Bezeichnung", 50}};
        a.bilder = ALU_SprossenBilder();
        a.volleZeilen = [] {
            T_ListItemList rows;
            // First, so that the list read next belongs to the active profile group. Without a
            // model or a list the explorer gets no rows.
            GruppeFolgen();
            if (M* m = Modell())
                if (auto* liste = m->GibListeSprossenvar())
                    for (int i = 0; i < liste->GetAnzahl(); ++i) rows.push_back(Zeile(*liste->GetElement(i), i));
            return rows;
        };
        a.zeileVon = [](const T_LStringW& kurz) -> std::optional<T_ListItem> {
            M* m = Modell();
            // Nummer turns the short name back into a number, by which the variant is looked up.
            // The row built from the first match gets index 0, which is not its place in the full
            // list.
            auto* liste = m ? m->GibListeSprossenvarNachVariante(ALU_Sprossen::Nummer(kurz)) : nullptr;
            if (!liste || liste->GetAnzahl() == 0) return std::nullopt;
            return Zeile(*liste->GetElement(0), 0);
        };
        // The list shows 007; the variant's short name is 7.
        a.kurzbezVon = [](const T_ListItem& row) { return Dezimal(ALU_Sprossen::Nummer(row.GetColumnText(0).Trimmed())); };
        a.aktuelleKurzbez = [] { return Modell() ? Modell()->GibVariantenkurzbez() : T_LStringW(); };
        // Reads what setzeNeueKurzbez stored. The editor frame's callback of that name writes to
        // the same model, so a name set there can be read here.
        a.neueKurzbez = [] { return Modell() ? Modell()->GibNeueKurzbezeichnung() : T_LStringW(); };
        a.setzeNeueKurzbez = [](const T_LStringW& k) {
            if (Modell()) Modell()->SetzeNeueKurzbezeichnung(k);
        };
        a.laden = [](const T_LStringW& k) {
            if (!UseCase()) return;
            // The order matters: the short name selects the variant, the load fetches its general
            // record, and only then is the type read from it. Without the last step the frame
            // would go on choosing tabs by the type of the variant opened before.
            UseCase()->SetzeVariantenkurzbez(k);
            M* m = Modell();
            m->LoadSprossenVarAllg();
            m->SetzeAktuellenSprossentyp(m->GetSprossenTyp_Allg());
        };
        a.loeschen = [](const T_ID& id) { return UseCase() && UseCase()->LoescheSprossenvariante(id); };
        // Without a use case loeschen returns false, and without a model this gives a default
        // T_Error.
        a.loeschFehler = [] { return Modell() ? Modell()->GetErrors() : T_Error(); };
        a.anlegen = [](T_PacRunMode* runMode, T_Pac_Basis* parent) {
            // Before the group id is read below, so that the new variant goes into the active
            // group.
            GruppeFolgen();
            M* m = Modell();
            if (!m) return T_LStringW();
            T_LStringW neu;
            T_ID id;
            {
                T_Pac_ALU_SprossenvarAnlegen dlg(runMode, parent, m->GibProfilgruppenID());
                // Cancelling, or a number of 0 or less, leaves neu empty: no activation is
                // offered, and the caller gets an empty name.
                if (dlg.Start() && dlg.GibVariantennummer() > 0) {
                    // In the short-name form that kurzbezVon also yields: 12 gives "12", not the
                    // "012" of the list.
                    neu = Dezimal(dlg.GibVariantennummer());
                    if (dlg.GetModel()) id = dlg.GetModel()->GibNeueVariantenID();
                }
            }
            if (!neu.empty()) ALU_Sprossen::AktivierenAnbieten(parent, id);
            return neu;
        };
        a.bezeichnungCode = L"UPBEZ230";
        a.bezeichnung = [] { return Modell() ? Modell()->GetBezeichnung_Allg() : T_LStringW(); };
        return a;
    }();
    return art;
}

T_Pac_ALU_SprossvarDetail::T_Pac_ALU_SprossvarDetail(T_PacRunMode* runMode, T_Pac_Basis* parent) : T_ALU_SystemExplorer(runMode, parent) {
    Installiere<T_Pac_View_ALU_SprossvarDetail, T_Pac_Ctrl_ALU_SprossvarDetail>(ALU_Sprossen::UseCase(), ALU_Sprossen::Modell(), Art());
}

bool T_Pac_View_ALU_SprossvarDetail::Create() {
    // The base comes first, as the label can be fetched only once the view has been created. If
    // that fails, the title is not touched.
    if (!T_ALU_SystemExplorerView::Create()) return false;
    if (auto* l = Get<T_Label>(1)) l->SetText(TGetResource().GetText(L"TST_Sprossenvarianten"));
    return true;
}

// Both factories return a bare new object and keep no pointer to it, so nothing here deletes it.
T_Pac_Basis* ALU_CreateSprossenvariante(T_PacRunMode* runMode, T_Pac_Basis* parent) { return new T_Pac_ALU_Sprossenvariante(runMode, parent); }
T_Pac_Basis* ALU_CreateSprossvarDetail(T_PacRunMode* runMode, T_Pac_Basis* parent) { return new T_Pac_ALU_SprossvarDetail(runMode, parent); }
