/*
 * Supplies the two glazing list pages (tables and variants) and the dialogs that create, edit,
 * copy and assign tables, variants and the rows of a table's variant. A list page is a static
 * descriptor of functions that read, create, open and delete entries of the active profile group.
 * A dialog's constructor puts the group and keys into its model, calls SetTabelle where a stored
 * record is to be opened, and then hands Installiere the window, the field bindings, an optional
 * check and the save function. Opening a table from its list works differently: the choice is
 * stored in the use case T_Uc_ALU_VerglTab and then signalled. In the constructors that use
 * Modell(), a null model ends construction before anything is installed.
 */
#include "module/glazing/Verglasungstabellen.h"
#include "module/choosers/ChooserSupport.h"
#include "module/choosers/ListenSplitbar.h"
#include "platform/framework/Settings.h"
#include "platform/settings/Formats.h"
#include "platform/settings/PageBindings.h"

namespace {

using ALU_Chooser::Text;

// A getter and setter of the model or of a base it has.
template <class M, class G, class S, class B> T_BindValue<M> GetSetOf(G (B::*get)() const, void (B::*set)(S)) {
    // The getter's type is decayed, so one returning a const reference still yields a T_Value that
    // holds the plain type. The setter reads the value as its own parameter type S. Both member
    // pointers are captured by value, so the binding does not depend on this call's locals.
    return {[=](M& m) { return T_Value(std::in_place_type<std::decay_t<G>>, (m.*get)()); },
            [=](M& m, const T_Value& v) { (m.*set)(ALU_Bind::As<S>(v)); }};
}
// The same for a pair that reads and writes R's field: its limits are checked.
template <class M, class R, class G, class S, class B>
T_BindValue<M> GetSetOf(G (B::*get)() const, void (B::*set)(S), std::type_identity_t<T_FieldOf<R>> field) {
    // The field parameter is kept out of template deduction, so R has to be named by the caller,
    // as in GetSetOf<TabM, R>(get, set, R::F_Online). Table and field index are what attach the
    // limits; the two-argument form leaves them unset.
    T_BindValue<M> v = GetSetOf<M>(get, set);
    v.table = &R::StaticDef();
    v.field = field.Index();
    return v;
}

using TabM = T_Pac_Model_ALU_VerglTabAllg;
using VarM = T_Pac_Model_ALU_VerglVariantenAllg;
using RowM = T_Pac_Model_ALU_VerglTab;

// Read anew on each call, but the callers ask while building their bindings, so a changed setting
// takes effect with the next page or dialog built.
bool Intern() { return TGetSettings().GetBool(L"VERSION", L"TSTINTERN"); }

// May give null; callers test the result before they dereference it.
IWorkSpace* Ws(T_Uc_ALU_Pexum& uc) { return uc.GetModel()->GetWorkSpace(); }

// The rows of the group's tables or variants: short name, active, description, online field.
template <class R>
T_ListItemList Zeilen(T_Uc_ALU_Pexum& uc, const T_LStringW& kurzbez) {
    // A null workspace gives the same empty list as a group without records.
    T_ListItemList rows;
    IWorkSpace* ws = Ws(uc);
    if (!ws) return rows;
    // The group filter applies in both cases, the short name only when one is given: an empty
    // kurzbez lists the whole group, "A1" only the records that SameShortName matches to it.
    std::vector<T_FilterOf<R>> wo{{"Profilgruppe", uc.GibIDAktiveProfilgruppe()}};
    if (!kurzbez.empty()) wo.push_back({"Kurzbezeichnung", kurzbez, T_Filter::SameShortName});
    T_Error err;
    // Column 0 has to stay the short name, because the functions that open a row read it with
    // GetColumnText(0). The last argument is the row's position, taken before the push: 0 for the
    // first row, 1 for the second.
    for (auto& r : T_RecordStore::SelectAs<R>(*ws, wo, {{"Kurzbezeichnung"}}, err))
        rows.push_back(ALU_ListenZeile(r->GetID(),
                                       {r->GetKurzbezeichnung(), T_TSTFormatFactory::GibAktivText(r->GetAktiv()), r->GetBezeichnung(),
                                        r->GetOnline()},
                                       static_cast<int>(rows.size())));
    return rows;
}
T_ListItemList GibListeVGlasTabelle(T_Uc_ALU_Pexum& uc) { return Zeilen<T_Velmar_VglasTabAllg>(uc, {}); }
// An empty k drops the name filter and returns every table of the group.
T_ListItemList GibVGlasTabelleNachKurzbez(T_Uc_ALU_Pexum& uc, const T_LStringW& k) { return Zeilen<T_Velmar_VglasTabAllg>(uc, k); }
T_ListItemList GibListeVGlasVar(T_Uc_ALU_Pexum& uc) { return Zeilen<T_Velmar_VglasVarAllg>(uc, {}); }
T_ListItemList GibVGlasVarNachKurzbez(T_Uc_ALU_Pexum& uc, const T_LStringW& k) { return Zeilen<T_Velmar_VglasVarAllg>(uc, k); }


// The general-data fields of a table or a variant, the short name editable as the caller says.
template <class M, class R> std::vector<T_Binding<M>> AllgFelder(bool kurzbezFrei) {
    // M is the model that is read and written, R the record whose column limits the three text
    // fields obey. The check box uses the plain pair and carries no limits.
    auto kurz = ALU_Bind::Text<M>(1, GetSetOf<M, R>(&M::GetKurzbezeichnung, &M::SetKurzbezeichnung, R::F_Kurzbezeichnung));
    if (!kurzbezFrei) kurz.ReadOnly();
    return {kurz, ALU_Bind::Text<M>(2, GetSetOf<M, R>(&M::GetBezeichnung, &M::SetBezeichnung, R::F_Bezeichnung)),
            ALU_Bind::Check<M>(3, GetSetOf<M>(&M::GetAktivPassiv, &M::SetAktivPassiv)),
            ALU_Bind::Text<M>(4, GetSetOf<M, R>(&M::GetOnlineFeld, &M::SetOnlineFeld, R::F_Online))};
}

// A table's dialog (create, or the general data as a dialog): the general fields and its print text.
std::vector<T_Binding<TabM>> TabellenFelder(bool kurzbezFrei) {
    auto felder = AllgFelder<TabM, T_Velmar_VglasTabAllg>(kurzbezFrei);
    // Ids 1 to 4 are taken by AllgFelder, so an added field needs an id outside that range.
    felder.push_back(ALU_Bind::PrintText<TabM>(10, GetSetOf<TabM>(&TabM::GetDruckText, &TabM::SetDruckText)));
    return felder;
}

// The general page of a table (panel 5900): its panel's ids.
enum { SEITE_KURZBEZ = 2, SEITE_BEZEICHNUNG = 4, SEITE_AKTIV = 6, SEITE_ONLINE = 8, SEITE_DRUCKTEXT = 10 };
// The variant's dialog: its print text.
enum { VARIANTE_DRUCKTEXT = 10 };
// The page numbers its controls differently from the dialogs: id 2 is the short name here but the
// description in AllgFelder, and id 4 is the description here but the online field there. The two
// binding lists can therefore not be exchanged.
std::vector<T_Binding<TabM>> SeitenFelder() {
    using R = T_Velmar_VglasTabAllg;
    auto kurz = ALU_Bind::Text<TabM>(SEITE_KURZBEZ, GetSetOf<TabM, R>(&TabM::GetKurzbezeichnung, &TabM::SetKurzbezeichnung, R::F_Kurzbezeichnung));
    if (!Intern()) kurz.ReadOnly();
    return {kurz, ALU_Bind::Text<TabM>(SEITE_BEZEICHNUNG, GetSetOf<TabM, R>(&TabM::GetBezeichnung, &TabM::SetBezeichnung, R::F_Bezeichnung)),
            ALU_Bind::Check<TabM>(SEITE_AKTIV, GetSetOf<TabM>(&TabM::GetAktivPassiv, &TabM::SetAktivPassiv)),
            ALU_Bind::Text<TabM>(SEITE_ONLINE, GetSetOf<TabM, R>(&TabM::GetOnlineFeld, &TabM::SetOnlineFeld, R::F_Online)),
            ALU_Bind::PrintText<TabM>(SEITE_DRUCKTEXT, GetSetOf<TabM>(&TabM::GetDruckText, &TabM::SetDruckText))};
}

// The dialog gets the active profile group, the same one the list filters by, so the new table
// belongs to the list it was created from.
bool NeueVglastabAnlegen(T_Pac_Basis* pac, T_Uc_ALU_Pexum& uc, T_LStringW& neu) {
    return ALU_ListenDialog<T_Pac_ALU_VerglTabAllgAnlegen>(L"TST_VERGLTABALLG_ANLEGEN", pac, neu, &T_Pac_ALU_VerglTabAllgAnlegen::GetNewKurzbez,
                                                          uc.GibIDAktiveProfilgruppe());
}
// Command 1202 and the double click: the shell shows the detail page, which asks for the table.
bool VglastabBearbeiten(T_Pac_Basis*, T_Uc_ALU_Pexum& uc, const T_ListItem&, T_LStringW&) {
    // Returns false and leaves neu untouched, since nothing has been edited at this point; the
    // message only asks for the page change.
    uc.GetModel()->SetChanged(new IMvcMsg(L"103"));
    return false;
}
// The table goes with all its rows, or nothing goes.
bool LoescheVGlasTabelle(T_Uc_ALU_Pexum& uc, const T_ID& id, T_Error& err) { return Ws(uc) && ALU_Verglasung::LoescheTabelle(*Ws(uc), id, err); }

// Opening a table shows the detail page ("103"); its tree is given the table when the page
// comes up ("104"): the selected row's, else the first row's short name with no key.
void VglastabBearbeiten2(T_Uc_ALU_Pexum& uc, const T_ListItem& row, const T_ID& kid) {
    // Group, short name and key are stored first and the message goes out last, so whoever reacts
    // to it finds the new table and not the one opened before. Without the use case nothing is
    // stored or signalled.
    auto* vuc = TGetUcServer().Get<T_Uc_ALU_VerglTab>();
    if (!vuc) return;
    vuc->SetProfilgruppenID(uc.GibIDAktiveProfilgruppe());
    vuc->SetVglasTabKBez(row.GetColumnText(0));
    vuc->SetVglasTabKid(kid);
    vuc->GetModel()->SetChanged(new IMvcMsg(L"7100"));
}

void SyncDruckTextWithBezeichnung_VGlasTabelle(T_Pac_Basis*, T_Uc_ALU_Pexum& uc, const T_SList<T_ID>& ids) {
    // The lambda holds uc by reference and must not be kept beyond this call.
    ALU_DruckTexteAusNamen(ids, [&uc](const T_ID& id, T_Error& e) { return ALU_DruckTextAusBezeichnung<T_Velmar_VglasTabAllg>(uc, id, e); });
}
void SyncDruckTextWithBezeichnung_VglasVar(T_Pac_Basis*, T_Uc_ALU_Pexum& uc, const T_SList<T_ID>& ids) {
    ALU_DruckTexteAusNamen(ids, [&uc](const T_ID& id, T_Error& e) { return ALU_DruckTextAusBezeichnung<T_Velmar_VglasVarAllg>(uc, id, e); });
}

// The empty short name is what makes this dialog create: its constructor derives the new state
// from it. Vglasvarbearbeiten opens the same dialog with a name and so edits.
bool NeueVglasvarAnlegen(T_Pac_Basis* pac, T_Uc_ALU_Pexum& uc, T_LStringW& neu) {
    return ALU_ListenDialog<T_Pac_ALU_VerglVariantenAllg>(L"TST_VERGLVARIANTE_ANLEGEN", pac, neu, &T_Pac_ALU_VerglVariantenAllg::GetNewKurzbez,
                                                         uc.GibIDAktiveProfilgruppe(), T_LStringW());
}
bool Vglasvarbearbeiten(T_Pac_Basis* pac, T_Uc_ALU_Pexum& uc, const T_ListItem& row, T_LStringW& neu) {
    // The variant is handed over by short name, not by key. An empty column 0 would turn the edit
    // into a create.
    return ALU_ListenDialog<T_Pac_ALU_VerglVariantenAllg>(L"TST_VERGLVARIANTE_BEARBEITEN", pac, neu,
                                                         &T_Pac_ALU_VerglVariantenAllg::GetNewKurzbez, uc.GibIDAktiveProfilgruppe(),
                                                         row.GetColumnText(0));
}
bool LoescheVglasVar(T_Uc_ALU_Pexum&, const T_ID& id, T_Error& err) {
    // Deleting goes through the variants' own use case, not through the uc of the list; without
    // that use case the result is false.
    auto* vuc = TGetUcServer().Get<T_Uc_ALU_VerglVariantenAllg>();
    return vuc && vuc->LoescheVariante(id, err);
}

// A profile from the split-bar chooser by filter; the no-entry row clears the field.
T_ALU_RecordDef<RowM>::Waehlen Profilwahl(int filter, const wchar_t* key) {
    // The returned function outlives this call, so filter and key are captured by value. For key
    // that copies just the pointer: pass a string literal or other text that lives as long as the
    // dialog.
    return [filter, key](RowM& m, T_Pac_Basis* pac, T_Value& wert, T_LStringW& text) {
        const bool aus = false;
        T_Pac_ALU_ListenSplitbar chooser(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(key), pac, filter, 0, T_ID(), T_ID(),
                                         T_LStringW(), aus);
        // On the profile the button shows (the binding takes it back as no change).
        chooser.SetGehaltenKurzbez(text);
        // Cancelling returns before wert and text are touched, so the field keeps its profile.
        if (!chooser.Start()) return false;
        const T_LStringW kurz = chooser.GetNewKurzbez();
        // The no-entry row is recognised by its displayed text, so the chooser has to show the
        // same TST_KeinEintrag text that is compared here. An empty answer counts as no entry too.
        const bool keiner = kurz.empty() || kurz == Text(L"TST_KeinEintrag");
        const T_ID id = keiner ? T_ID() : m.GetProfilIDNachKurzbez(m.GetProfilgruppenID(), kurz);
        wert = T_Value(std::in_place_type<T_ID>, id);
        // Text and value are kept in step: a name that yields no valid key in the model's group
        // empties both.
        text = id.IsValid() ? kurz : T_LStringW();
        return true;
    };
}

// The target of a variant's save-as from the chooser of active variants; the no-entry row
// empties it.
bool OnButtonSelectVerglasungsvariante(RowM&, T_Pac_Basis* pac, T_Value& wert, T_LStringW& text) {
    // Unlike Profilwahl, the value handed back is the short name itself; the save-as dialog turns
    // it into a key when it checks and when it saves.
    T_Pac_ALU_ListenSplitbar chooser(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_VERGLASUNGSVARIANTEN"), pac, 0, 10, T_ID(), T_ID(),
                                     T_LStringW(), false);
    chooser.SetGehaltenKurzbez(text);
    if (!chooser.Start()) return false;
    const T_LStringW kurz = chooser.GetNewKurzbez();
    text = kurz == Text(L"TST_KeinEintrag") ? T_LStringW() : kurz;
    wert = T_Value(std::in_place_type<T_LStringW>, text);
    return true;
}

}  // namespace

// A dialog's model on the record of that short name in the profile group.
template <class M> static void Oeffne(M& m, const T_ID& profilgruppe, const T_LStringW& kurzbez) {
    // This only names the record. A caller that wants it opened follows up with SetTabelle, which
    // takes no arguments and relies on the group and short name set here.
    m.Init();
    m.SetProfilgruppenID(profilgruppe);
    m.SetKurzbez(kurzbez);
}

// The rows' model on a table's variant, its short name still to be named.
static void OeffneVariante(RowM& m, const T_ID& profilgruppe, const T_ID& tabelle, const T_ID& variante) {
    m.Init();
    m.SetProfilgruppenID(profilgruppe);
    m.SetVglasTabAllg(tabelle);
    m.SetVariante(variante);
    // Emptied because the save-as dialog binds this name as its target: the field starts blank
    // although the source variant's key is already set.
    m.SetVariantenKurzbez(T_LStringW());
}

// Both glazing lists show the same columns on the panel with the print-text button.
static T_ALU_ListPageArt GlasListe(T_ALU_ListPageArt a, void (*drucktexte)(T_Pac_Basis*, T_Uc_ALU_Pexum&, const T_SList<T_ID>&)) {
    // The headings follow the cell order that Zeilen builds: short name, active, description,
    // online field. Change both together, or values appear under the wrong heading.
    a.spalten = {{L"TST_Kurzbezeichnung", 150}, {L"TST_Aktiv", 150}, {L"TST_Bezeichnung", 150}, {L"TST_Onlinefeld", 150}};
    a.befehle = {{T_ALU_ListPageView::CMD_DRUCKTEXTE, true, drucktexte}};
    a.panel = L"ALU_ALLELISTENRECHTS_DRU";
    return a;
}

const T_ALU_ListPageArt& ALU_ListeVglastabelleArt() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The initialiser is positional: an entry left out or swapped moves the following ones
    // to other members.
    static const T_ALU_ListPageArt art = [] {
        T_ALU_ListPageArt a = GlasListe(
            {L"T_Pac_ALU_ListeVglastabelle", L"VGLASTABELLE", L"100", L"102", L"TST_VERGLASUNGSTABELLEN", L"TST_Verglasungstabelle_loeschen", {},
             [](T_Pac_Model_ALU_Pexum&) { return L"Verglasungstabellen"; }, &GibListeVGlasTabelle, ALU_EineZeile(&GibVGlasTabelleNachKurzbez),
             &NeueVglastabAnlegen, &VglastabBearbeiten, nullptr, &LoescheVGlasTabelle},
            &SyncDruckTextWithBezeichnung_VGlasTabelle);
        // A table opens in its tree on the detail page.
        a.editor = {nullptr, L"104", &VglastabBearbeiten2};
        return a;
    }();
    return art;
}

const T_ALU_ListPageArt& ALU_ListeVglasvarArt() {
    // No editor is set here, as a variant opens in its own dialog and not on the detail page.
    static const T_ALU_ListPageArt art = GlasListe(
        {L"T_Pac_ALU_ListeVglasvar", L"VGLASVAR", L"90", L"92", L"TST_VERGLASUNGSVARIANTEN", L"TST_Verglasungsvariante_loeschen", {},
         [](T_Pac_Model_ALU_Pexum&) { return L"Verglasungsvarianten"; }, &GibListeVGlasVar, ALU_EineZeile(&GibVGlasVarNachKurzbez),
         &NeueVglasvarAnlegen, &Vglasvarbearbeiten, nullptr, &LoescheVglasVar},
        &SyncDruckTextWithBezeichnung_VglasVar);
    return art;
}

T_Pac_Basis* ALU_CreateListeVglastabelle(T_PacRunMode* r, T_Pac_Basis* p) { return new T_Pac_ALU_ListeVglastabelle(r, p); }
T_Pac_Basis* ALU_CreateListeVglasvar(T_PacRunMode* r, T_Pac_Basis* p) { return new T_Pac_ALU_ListeVglasvar(r, p); }

T_Pac_ALU_VerglTabAllgAnlegen::T_Pac_ALU_VerglTabAllgAnlegen(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& profilgruppe)
    : T_ALU_RecordDialog(runMode, parent) {
    auto model = std::make_unique<TabM>(this, UseCase());
    model->Init();
    model->SetProfilgruppenID(profilgruppe);
    // A new table has no stored record, so SetTabelle is not called; the save function inserts.
    model->SetNew(true);
    // This dialog makes its own model and gives it away here, so the local pointer is empty
    // afterwards; the dialogs that use Modell() pass a plain pointer instead. The null entry is
    // the place of the check before saving, which this dialog does without.
    Installiere(std::move(model), {{L"ALU_VERGLTABALLG_ANLEGEN", L"DLG_VERGLTABALLGANL", 1, 1, L"TST_VERGLTABALLG_ANLEGEN"},
                                   TabellenFelder(true),
                                   nullptr,
                                   [](TabM& m) { return m.InsertData(); }});
}

T_Pac_ALU_VerglTabAllgBearbeiten::T_Pac_ALU_VerglTabAllgBearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& profilgruppe,
                                                                   const T_LStringW& kurzbez)
    : T_ALU_RecordDialog(runMode, parent) {
    TabM* m = Modell();
    if (!m) return;
    Oeffne(*m, profilgruppe, kurzbez);
    // The page starts without a table: the tree names one ("1").
    if (profilgruppe.IsValid() && !kurzbez.empty()) m->SetTabelle();
    // One class serves as dialog and as embedded page. Both save with UpdateData, but they differ
    // in window and control ids, and only the page reacts to messages.
    if (IsDialog()) {
        Installiere(m, {{L"ALU_VERGLTABALLG_ANLEGEN", L"DLG_VERGLTABALLGANL", 1, 2, L"TST_VERGLASUNGSTABELLE"},
                        TabellenFelder(Intern()),
                        nullptr,
                        [](TabM& t) { return t.UpdateData(); }});
        return;
    }
    T_ALU_RecordDef<TabM> seite{{L"ALU_VERGLASUNGSTABELLE_BEARBEITEN", L"", 0, SEITE_BEZEICHNUNG, L"TST_VERGLASUNGSTABELLE"},
                                SeitenFelder(),
                                nullptr,
                                [](TabM& t) { return t.UpdateData(); }};
    // The handler passes nothing on, so group and table have to be in the model before "1" is
    // sent.
    seite.nachrichten = {{L"1", [](TabM& t) { t.SetTabelle(); }}};
    Installiere(m, std::move(seite));
}

T_Pac_Basis* ALU_CreateVerglTabAllgBearbeiten(T_PacRunMode* r, T_Pac_Basis* p) {
    // The invalid group and the empty name keep the constructor from calling SetTabelle, which
    // gives the page that starts without a table.
    return new T_Pac_ALU_VerglTabAllgBearbeiten(r, p, T_ID(), T_LStringW());
}

T_Pac_ALU_VglTabSaveAs::T_Pac_ALU_VglTabSaveAs(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& profilgruppe,
                                                   const T_LStringW& quelle)
    : T_ALU_RecordDialog(runMode, parent) {
    TabM* m = Modell();
    if (!m) return;
    Oeffne(*m, profilgruppe, quelle);
    m->SetTabelle();
    // The entry is bound to the new short name, not to the loaded one, so typing does not rename
    // the source in the model. The limits are still those of the short name column, where the name
    // ends up in the copy.
    Installiere(m, {{L"ALU_VERGLTAB_SAVEAS", L"DLG_VERGLTABSAVEAS", 1, 1, L"TST_VERGLTAB_SAVEAS"},
                    {ALU_Bind::Text<TabM>(1, GetSetOf<TabM, T_Velmar_VglasTabAllg>(&TabM::GetNewKurzbez, &TabM::SetNewKurzbez, T_Velmar_VglasTabAllg::F_Kurzbezeichnung))},
                    nullptr,
                    [](TabM& t) { return t.SaveAs(t.GetNewKurzbez()); }});
}

T_Pac_ALU_VerglVariantenAllg::T_Pac_ALU_VerglVariantenAllg(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& profilgruppe,
                                                           const T_LStringW& kurzbez)
    : T_ALU_RecordDialog(runMode, parent) {
    VarM* m = Modell();
    if (!m) return;
    Oeffne(*m, profilgruppe, kurzbez);
    // The short name decides the whole mode. Empty: new state, nothing opened, name editable,
    // insert on save. With "V1": that variant is opened, its name is editable only with the
    // internal setting, and saving updates it.
    m->SetNew(kurzbez.empty());
    if (!kurzbez.empty()) m->SetTabelle();
    // The identifier and print texts change only with the exclusive access (the binding's rule).
    auto felder = AllgFelder<VarM, T_Velmar_VglasVarAllg>(kurzbez.empty() || Intern());
    felder.push_back(ALU_Bind::PrintText<VarM>(VARIANTE_DRUCKTEXT, GetSetOf<VarM>(&VarM::GetDruckText, &VarM::SetDruckText)));
    Installiere(m, {{L"ALU_VERGLVARIANTENALLG", L"DLG_VERGLVARIANTENALLG", 1, 1, L"TST_VERGLASUNGSVARIANTE"},
                    std::move(felder),
                    nullptr,
                    [this](VarM& v) {
                        // An existing variant stops here: its rows in the systems and its release
                        // are not touched by an edit.
                        if (!v.IsNew()) return v.UpdateData();
                        // Under construction safety the new variant is not yet granted anywhere
                        // until the user says where; the rows come with the variant or not at all.
                        const bool ks = T_TSTUserSettings::GetUserSettings().IsKonstruktionsicherheit();
                        // The function runs as part of the insert and gets the workspace and the
                        // new record from it. The flag is 0 with construction safety and 1
                        // without.
                        if (!v.InsertData([ks](IWorkSpace& w, const T_Velmar_VglasVarAllg& rec, T_Error& e) {
                                return ALU_Verglasung::VerglasungVarianteInFlgSystemeAnlegen(w, rec, ks ? 0 : 1, e);
                            }))
                            return false;
                        // Asked only once the variant is stored, because the update of the series
                        // needs its key. The dialog's result is not evaluated: leaving it without
                        // a choice keeps the variant, and the save still counts as successful.
                        // Without any series there is nothing to ask.
                        if (ks && !v.GetListeAllerSerien(v.GetProfilgruppenID()).empty()) {
                            T_Pac_ALU_VglVarAktivieren dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_VglVar_Aktivieren"), this);
                            dlg.Start();
                        }
                        return true;
                    }});
}

const T_ALU_AktivierenArt<VarM>& ALU_VglVarAktivierenArt() {
    static const T_ALU_AktivierenArt<VarM> art{
        L"ALU_VGLVAR_AKTIVIEREN",
        nullptr,
        {{L"TST_Kurzbez", 150}},
        L"TST_VglVar_Aktivieren",
        [](VarM& m) {
            // Each row carries the key of its series next to the short name shown, since the
            // update function works on series keys, not on names.
            std::vector<T_ALU_AktivierenArt<VarM>::Zeile> rows;
            for (const auto& s : m.GetListeAllerSerien(m.GetProfilgruppenID())) rows.push_back({s->GetKid(), {s->Rec().GetKurzbezeichnung()}});
            return rows;
        },
        &VglVarInSerienUpdaten,
    };
    return art;
}

// Uses the model's current record key, so the variant has to be stored before this is called.
bool VglVarInSerienUpdaten(VarM& m, const std::vector<T_ID>& serien) { return m.VerglasungVarianteInFlgSystemeUpdaten(serien, m.GetID()); }

T_Pac_ALU_VglasProfile::T_Pac_ALU_VglasProfile(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& profilgruppe, const T_ID& tabelle,
                                               const T_ID& variante, double glasdicke, bool neu, bool duplizieren)
    : T_ALU_RecordDialog(runMode, parent) {
    T_Uc_ALU_VerglTab* uc = UseCase();
    RowM* m = Modell();
    if (!uc || !m) return;
    m->Init();
    uc->SetProfilgruppenID(profilgruppe);
    uc->SetVglasTabAllg(tabelle);
    uc->SetVariante(variante);
    // A new row starts at 0.0 whatever thickness is passed. Otherwise the thickness, with group,
    // table and variant, names the row to open, so these four and both flags are set before
    // SetTabelle.
    uc->SetGlasDicke(neu ? 0.0 : glasdicke);
    m->SetNew(neu);
    m->SetSaveAs(duplizieren);
    m->SetTabelle();
    // The six profile fields are all changed through ZeileAendern; only the field differs.
    auto profil = [](T_FieldOf<T_Velmar_VglasTab> f) { return ALU_Field(&RowM::ZeileAendern, f); };
    // A button without a profile says so.
    auto kurzbez = [](RowM& r, const T_Value& v) {
        const T_LStringW kurz = r.GetProfilKurzbezNachKID(ALU_Bind::As<T_ID>(v));
        return kurz.empty() ? Text(L"TST_KeinEintrag") : kurz;
    };
    auto kennungen = [](RowM& r) {
        T_ListItemList rows;
        // The no-entry row with its invalid key goes in first, so the call after it has to append
        // to the list and not replace it.
        rows.push_back(T_ListItem({Text(L"TST_KeinEintrag")}, {T_ID()}));
        r.GibListeVerglasungskennungen(rows);
        return rows;
    };
    using F = T_Velmar_VglasTab;
    // Each Choose field needs its entry in the last list under the same id, which supplies the
    // chooser for its button. The inner and outer glazing beads use different filters, 64 and 65;
    // both gaskets share 68. The thickness accepts 0.0 to 999.9.
    Installiere(m, {{L"ALU_VGLASPROFILE", L"DLG_VGLASPROFILE", 0, ID_DICKE, L"TST_VERGLASUNGSPROFILE"},
                    {ALU_Bind::Text<RowM>(ID_DICKE, ALU_GetSet(&RowM::GetGlasdickeText, &RowM::SetGlasdickeText),
                                          T_TSTValidatorFactory::GetGlasDickeMass_DoubleValidator(0.0, 999.9)),
                     ALU_Bind::Choose<RowM>(ID_GLASLEISTE_INN, profil(F::F_GlasleisteInn), kurzbez),
                     ALU_Bind::Choose<RowM>(ID_DICHTUNG_INN, profil(F::F_DichtungInn), kurzbez),
                     ALU_Bind::Choose<RowM>(ID_GLASLEISTE_AUS, profil(F::F_GlasleisteAus), kurzbez),
                     ALU_Bind::Choose<RowM>(ID_DICHTUNG_AUS, profil(F::F_DichtungAus), kurzbez),
                     ALU_Bind::Choose<RowM>(ID_GLASFALZ, profil(F::F_Glasfalzleiste), kurzbez),
                     ALU_Bind::Choose<RowM>(ID_DAEMMUNG, profil(F::F_Glasfalzdaemmung), kurzbez),
                     ALU_Bind::Combo<RowM>(ID_KENNUNG, ALU_GetSet(&RowM::GetVerglasungskennung, &RowM::SetVerglasungskennung), kennungen, true)},
                    nullptr,
                    [this](RowM& r) {
                        // A duplicate is opened from an existing row, so it need not count as new;
                        // testing IsSaveAs as well makes it insert instead of overwriting its
                        // source. Duplicating a 24.0 row opens that row, resets the thickness to
                        // 0.0 and inserts under the value then entered. m_geschrieben changes only
                        // when the write succeeded.
                        const bool ok = r.IsNew() || r.IsSaveAs() ? r.InsertData() : r.UpdateData();
                        if (ok) m_geschrieben = r.GetGlasdicke();
                        return ok;
                    },
                    // A duplicate takes the profiles, not the thickness: the new row needs its own.
                    [duplizieren](RowM& r) {
                        if (duplizieren) r.SetGlasdicke(0.0);
                    },
                    {},
                    {},
                    {{ID_GLASLEISTE_INN, Profilwahl(64, L"TST_Glasleisten")},
                     {ID_DICHTUNG_INN, Profilwahl(68, L"TST_Dichtungen")},
                     {ID_GLASLEISTE_AUS, Profilwahl(65, L"TST_Glasleisten")},
                     {ID_DICHTUNG_AUS, Profilwahl(68, L"TST_Dichtungen")},
                     {ID_GLASFALZ, Profilwahl(61, L"TST_GLASFALZ")},
                     {ID_DAEMMUNG, Profilwahl(70, L"TST_PROFILART_DICHTUNG5")}}});
}

T_Pac_ALU_VglVarSaveAs::T_Pac_ALU_VglVarSaveAs(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& profilgruppe, const T_ID& tabelle,
                                               const T_ID& quelle)
    : T_ALU_RecordDialog(runMode, parent) {
    RowM* m = Modell();
    if (!m) return;
    // The model starts on the source variant, while the target stays a short name until it is
    // checked and saved.
    OeffneVariante(*m, profilgruppe, tabelle, quelle);
    // The target is one of the group's active variants, chosen on button 2.
    auto ziel = ALU_Bind::Choose<RowM>(ID_ZIEL, GetSetOf<RowM>(&RowM::GetVariantenKurzbez, &RowM::SetVariantenKurzbez),
                                       [](RowM&, const T_Value& v) { return ALU_Bind::As<T_LStringW>(v); });
    Installiere(m, {{L"ALU_VERGLVARIANTE_SPEICHERN_UNTER", L"DLG_VERGLTABSAVEAS", 0, ID_ZIEL, L"TST_VERGLASUNGSVARIANTE_SPEICHERN_UNTER",
                     T_MessageBox::Information},
                    {ziel},
                    [profilgruppe, tabelle](RowM& r) {
                        // Cleared first, so a second attempt does not show the messages of the
                        // previous one.
                        r.GetErrors().Clear();
                        // Blanks alone count as no name. The trimmed text is not written back to
                        // the model, so the save function has to trim again to find the same
                        // variant.
                        const T_LStringW name = r.GetVariantenKurzbez().Trimmed();
                        if (name.empty()) {
                            r.GetErrors().AddTailErrKey(L"TST_MSG_Kurzbez_Fehlt");
                            return false;
                        }
                        // Refuses a variant the table already has, so its rows are not mixed with
                        // the copied ones. A source that is itself assigned to this table is
                        // caught here as well.
                        if (r.IsVerglVarVorhanden(profilgruppe, tabelle, r.GetVariantenID(profilgruppe, name))) {
                            r.GetErrors().AddTailErrKey(L"TST_MSG_VVAR_VORHANDEN", name);
                            return false;
                        }
                        return true;
                    },
                    [profilgruppe, tabelle, quelle](RowM& r) {
                        // The target key is looked up again from the name, since the check keeps
                        // no result; both have to use the same group and the same trimming.
                        return r.VerglasungsVarianteSpeichernUnter(profilgruppe, tabelle, quelle,
                                                                    r.GetVariantenID(profilgruppe, r.GetVariantenKurzbez().Trimmed()));
                    },
                    {},
                    {},
                    {},
                    {{ID_ZIEL, &OnButtonSelectVerglasungsvariante}}});
}

T_Pac_ALU_VerglVarZuordnen::T_Pac_ALU_VerglVarZuordnen(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& profilgruppe,
                                                       const T_ID& tabelle)
    : T_ALU_RecordDialog(runMode, parent) {
    RowM* m = Modell();
    if (!m) return;
    // The invalid variant key means nothing is chosen yet, which the check reports if the user
    // confirms without a selection.
    OeffneVariante(*m, profilgruppe, tabelle, T_ID());
    // The table is shown, not written; the variant is one of the group's active ones.
    auto tabelleText = [](bool kurz) {
        // The table is fetched from the model at each read, and one that is not found shows as
        // empty text. The flag picks short name or description; the setter does nothing, so these
        // fields cannot alter the table.
        return T_BindValue<RowM>{[kurz](RowM& r) {
                                     auto t = r.GetVerglTabAllgDaten(r.GetVglasTabAllg());
                                     const T_LStringW text =
                                         !t ? T_LStringW() : kurz ? t->GetRecord().GetKurzbezeichnung() : t->GetRecord().GetBezeichnung();
                                     return T_Value(std::in_place_type<T_LStringW>, text);
                                 },
                                 [](RowM&, const T_Value&) {}};
    };
    // Setting the key also sets the short name, because the message about a variant already
    // assigned shows that name. Clearing the choice clears both, so no earlier name is left
    // behind.
    auto variante = T_BindValue<RowM>{[](RowM& r) { return T_Value(std::in_place_type<T_ID>, r.GetVariante()); },
                                      [](RowM& r, const T_Value& v) {
                                          const T_ID id = ALU_Bind::As<T_ID>(v);
                                          r.SetVariante(id);
                                          r.SetVariantenKurzbez(id.IsValid() ? r.GetVariantenKbz(id) : T_LStringW());
                                      }};
    auto aktive = [](RowM& r) {
        T_ListItemList rows;
        // Only active variants are offered, limited to the model's group.
        r.GetListeAllerAktivenVglasVarianten(rows, r.GetProfilgruppenID());
        return rows;
    };
    Installiere(m, {{L"ALU_VERGLVAR_HINZUFUEGEN", L"DLG_VERGLTABSAVEAS", 0, ID_VARIANTE, L"TST_VERGLASUNGSVARIANTE_ANLEGEN", T_MessageBox::Information},
                    {ALU_Bind::Text<RowM>(ID_TABELLE, tabelleText(true)).ReadOnly(), ALU_Bind::Text<RowM>(ID_BEZEICHNUNG, tabelleText(false)).ReadOnly(),
                     ALU_Bind::Combo<RowM>(ID_VARIANTE, variante, aktive, true)},
                    &ALU_VerglVarZuordnenPruefen,
                    [](RowM& r) { return r.VarianteZuordnen(); }});
}

bool ALU_VerglVarZuordnenPruefen(T_Pac_Model_ALU_VerglTab& r) {
    r.GetErrors().Clear();
    // The missing choice is tested first, as the search for an existing assignment only makes
    // sense with a valid key. Either failure leaves exactly one message, since the list was just
    // cleared.
    if (!r.GetVariante().IsValid()) {
        r.GetErrors().AddTailErrKey(L"TST_VGLVAR_FEHLT");
        return false;
    }
    if (r.IsVerglVarVorhanden(r.GetProfilgruppenID(), r.GetVglasTabAllg(), r.GetVariante())) {
        r.GetErrors().AddTailErrKey(L"TST_MSG_VVAR_VORHANDEN", r.GetVariantenKurzbez());
        return false;
    }
    return true;
}
