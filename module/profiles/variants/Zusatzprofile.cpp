/*
 * Supplies the settings of the tab that lists a profile's additional profiles, and the dialog that
 * assigns or edits one of them. The tab is a table of columns, commands and callbacks handed to
 * the shared list tab; its row callbacks open the dialog or call the model directly. In the dialog
 * the view loads the entry into the model's working fields once, and a binding table then carries
 * values between those fields and the widgets. UpdateModelData has to run before the controller's
 * ValidateData, which reads most values from the model but the formula text from its edit field.
 */
#include "module/profiles/variants/Zusatzprofile.h"
#include "module/choosers/ListenSplitbar.h"
#include "module/formulas/FormelEditor.h"
#include "platform/settings/Formats.h"
#include "platform/settings/Validators.h"
#include "platform/widgets/Resource.h"
#include <limits>

using DlgView = T_Pac_View_ALU_DialogZusatzProfilBearbeiten;
using DlgCtrl = T_Pac_Ctrl_ALU_DialogZusatzProfilBearbeiten;

namespace {
T_LStringW Text(const wchar_t* key) { return TGetResource().GetText(key); }
// The formula is shown and read back with this same separator, so both directions of the
// translation have to take it from here.
wchar_t Trenner() { return T_TSTValidatorFactory::GetValidatorFactory().GetDecimalSeparator(); }
// Can yield null when the use case is not there; GetNewKurzbezeichnung tests both it and its model
// before use.
T_Uc_ALU_ProfileAllg* ProfilUc() { return TGetUcServer().Get<T_Uc_ALU_ProfileAllg>(L"T_Uc_ALU_ProfileAllg"); }
}  // namespace

// ---- tab

// The tab is one row of the list tabs: their view and controller serve it.
using T_Pac_View_ALU_ProfileBearbeitenZusatzprofile = T_ALU_FormelTabView;
using T_Pac_Ctrl_ALU_ProfileBearbeitenZusatzprofile = T_ALU_FormelTabCtrl;

namespace {
// Profile kinds are compared by number; kind 1 is the main profile, the one kind that also has
// variants. Kind 3, for example, is not in the list, so its tab stays empty.
bool ZeigtZusatzprofile(int art) { return art == 1 || art == 2 || art == 4 || art == 7 || art == 8; }

// Opens the dialog on the key the row carries, with the new flag false, so the view loads that
// entry. The last parameter is part of the callback's signature and is not needed here.
bool ZusatzprofilBearbeiten(T_Pac_Basis* tab, const T_ListItem& row, int) {
    return ALU_ZeilenDialog<T_Pac_ALU_DialogZusatzProfilBearbeiten>(L"TST_ZusatzprofilBearbeiten", tab, row.data.id, false);
}

// Fits the model's delete method into the table's callback form; the result tells the tab whether
// the entry was deleted.
bool ZusatzprofileLoeschen(T_Pac_Model_ALU_ProfAllg& m, const T_ID& row) { return m.DeleteProfilZusatzProfil(row); }

// The row's Active cell shows the state written.
void ListeAktivPassivUpdaten(T_ListView& liste, int row, int aktiv) { liste.SetCellText(row, 8, Text(aktiv == 1 ? L"TST_Ja" : L"TST_Nein")); }

// Every selected entry in list order; only the rows whose entry changed show the new state, a
// refusal is told.
void ZusatzprofileAktivPassiv(T_ALU_FormelTabView& tab, T_Pac_Model_ALU_ProfAllg& m, int aktiv) {
    // The selection yields row numbers, and the same number serves to read the entry's key and to
    // rewrite the cell.
    T_ListView* liste = tab.GetListe();
    // Refusals are collected instead of ending the loop: with three rows selected and the second
    // refused, the first and third are still changed and one message follows.
    T_Error abgelehnt;
    for (int r : liste->GetSelection()) {
        // The cell is rewritten only after the model accepted the change, so list and data agree.
        // The Active cell is column 8 counted from 0; the variant column keeps place 0 even when
        // it is hidden, so the number holds for every profile kind.
        if (m.UpdateZusatzprofilAktivPassiv(liste->GetRow(r).data.GetKIDData(), aktiv))
            ListeAktivPassivUpdaten(*liste, r, aktiv);
        else
            abgelehnt.Append(m.GetErrors());
    }
    if (abgelehnt.HasErrors()) ShowErrors(abgelehnt, L"TST_Zusatzprofile");
}
void ZusatzprofileAktiv(T_ALU_FormelTabView& tab, T_Pac_Model_ALU_ProfAllg& m) { ZusatzprofileAktivPassiv(tab, m, 1); }
void ZusatzprofilePassiv(T_ALU_FormelTabView& tab, T_Pac_Model_ALU_ProfAllg& m) { ZusatzprofileAktivPassiv(tab, m, 0); }

// Everything that sets this tab apart from the other list tabs. The column order is a contract:
// the callback that rewrites the Active cell addresses it by position, so a column inserted before
// it means changing that number too. Buttons and menu share the command numbers 1206, 1202 and
// 1207.
const T_ALU_FormelTabArt kZusatzprofile = {
    .panel = L"ALU_PROFILE_LISTE_ZUSATZPROFILE",
    .layout = L"PROFILEBEARBEITEN_ZUSATZPROFILE",
    .profilArten = {},
    .spalten =
        [](T_Pac_Model_ALU_ProfAllg& m) {
            // The variant column belongs to main profiles.
            return std::vector<T_ListView::Column>{
                {Text(L"ALU_PROFILVARIANTE"), 110, false, m.GetProfilArt() != 1},
                {Text(L"TST_ZUSATZPROFIL"), 110}, {Text(L"TST_Breite"), 50, true}, {Text(L"TST_Einheit"), 50},
                {Text(L"TST_Bezeichnung"), 150},  {Text(L"TST_Formel"), 150},      {Text(L"TST_Winkel"), 50},
                {Text(L"TST_aiF"), 50},           {Text(L"TST_Aktiv"), 50},        {Text(L"TST_OnlineDaten"), 150},
                {Text(L"PRFI_MONTAGEART"), 110}};
        },
    // Kinds without additional profiles show an empty list, also after another kind's rows.
    .zeilen =
        [](T_Pac_Model_ALU_ProfAllg& m, int sortCode) {
            // The list is returned empty, not left out, for kinds without additional profiles;
            // that is what clears the rows of the profile shown before.
            T_ListItemList rows;
            if (ZeigtZusatzprofile(m.GetProfilArt())) m.GibListeZusatzprofile(rows, sortCode);
            return rows;
        },
    .bearbeiten = &ZusatzprofilBearbeiten,
    .knoepfe = {{2, 1206}, {3, 1202}, {4, 1207}},
    .menue = {1206, 1202, 1207, 0, 4712, 4713},
    .mehrfach = true,
    .neu = [](T_Pac_Basis* tab) { return ALU_ZeilenDialog<T_Pac_ALU_DialogZusatzProfilBearbeiten>(L"TST_ZusatzprofilZuordnen", tab, T_ID(), true); },
    .loeschen = &ZusatzprofileLoeschen,
    .sortierung = {{0, 0}, {1, 10}},
    .aktivieren = [](T_ALU_FormelTabView& tab, T_Pac_Model_ALU_ProfAllg& m, int aktiv) {
        // Exactly 1 activates; any other value deactivates.
        if (aktiv == 1) ZusatzprofileAktiv(tab, m);
        else ZusatzprofilePassiv(tab, m);
    },
};
}  // namespace

T_Pac_ALU_ProfileBearbeitenZusatzprofile::T_Pac_ALU_ProfileBearbeitenZusatzprofile(T_PacRunMode* runMode, T_Pac_Basis* parent)
    : T_ALU_FormelTab(runMode, parent) {
    Installiere(kZusatzprofile);
}

// The short name of the open profile, or an empty text while there is no use case or no model.
T_LStringW T_Pac_ALU_ProfileBearbeitenZusatzprofile::GetNewKurzbezeichnung() const {
    auto* uc = ProfilUc();
    return uc && uc->GetModel() ? uc->GetModel()->GetKurzbez() : T_LStringW();
}

// ---- dialog

T_Pac_ALU_DialogZusatzProfilBearbeiten::T_Pac_ALU_DialogZusatzProfilBearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent,
                                                                               const T_ID& id, bool neu)
    : T_ALU_Agent(runMode, parent) {
    Installiere(id, neu);
}

// The short name the view holds: that of the entry loaded, or of the profile picked since. It is
// empty before either, and also without a view.
T_LStringW T_Pac_ALU_DialogZusatzProfilBearbeiten::GetNewKurzbezeichnung() const {
    return GetView() ? GetView()->GetNewZusatzprofil() : T_LStringW();
}

// Builds the binding table that links each field to a getter and setter of the model. The
// condition block's callbacks hold the model pointer itself, so the model has to outlive this
// view. The key passed in identifies the assignment, not the additional profile; m_zusatzID starts
// with it and takes the additional profile's key once an entry is loaded or the fields are written
// back.
DlgView::T_Pac_View_ALU_DialogZusatzProfilBearbeiten(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model, T_WidgetContainer* base,
                                                     const T_ID& id, bool neu)
    : T_ALU_ViewBasis(pac, model, base), m_profil(model), m_id(id), m_zusatzID(id), m_neu(neu),
      m_bedingung(*this, {ID_ATTRIBUT, ID_OPERATOR, ID_WERT, [model] { return model->GetAktiveProfilgruppe(); },
                          [model] { return model->GetProfilgrID_Allg(); },
                          [model](const T_LStringW& key, int nummer) { return model->GetAttribut_nachKey(key, nummer, model->GetProfilgrID_Allg()); },
                          [model](const T_LStringW& key) { return model->GetKurzbezSystemVorPalOb_Basiskey(key); },
                          [model] { return model->GetOperatorenBedingung(); }, L"TST_ZusatzprofilZuordnen"}) {
    // Registers for the model's notifications; the destructor takes the registration back, since
    // the model would otherwise notify a view that is gone.
    if (m_profil) m_profil->AddObserver(this);
    using M = T_Pac_Model_ALU_ProfAllg;
    // The field shows the formula in the display form; the entry keeps the stored form.
    T_BindValue<M> formel{[](M& m) { return T_Value(T_Formel::Anzeige(m.GetZusatzprofilFormel(), Trenner())); },
                          [](M& m, const T_Value& v) {
                              T_ProfZusProfilFormel f;
                              T_Error err;
                              // Blanks around the input are dropped first, so an input of blanks
                              // counts as an empty formula when the dialog is validated.
                              const T_LStringW text = ALU_Bind::As<T_LStringW>(v).Trimmed();
                              // Text that cannot be translated is kept as typed instead of being
                              // lost. The error is not shown here, because ValidateData checks the
                              // text of the field itself and reports then.
                              m.SetZusatzprofilFormel(f.SetFormelByTranslation(text, Trenner(), err) ? f.GetFormel() : text);
                          }};
    // A new assignment starts with no angle and no aiF row chosen.
    auto index = [this](int32_t (M::*get)() const, void (M::*set)(int32_t)) {
        // While nothing is chosen the getter reports -1, which matches no row because the rows
        // carry 0 to 2, and so the combo stays blank. The setter has no such case: it writes the
        // value picked. The value type is spelled out so that a 32-bit integer is held.
        return T_BindValue<M>{[this, get](M& m) { return T_Value(std::in_place_type<int32_t>, m_ohneWahl ? -1 : (m.*get)()); },
                              [set](M& m, const T_Value& v) { (m.*set)(ALU_Bind::As<int32_t>(v)); }};
    };
    // Turns a text function into a row source with three rows, whose data 0, 1 and 2 are the very
    // values stored; angle and aiF share it.
    auto zeilen = [](auto text) {
        return [text](M&) {
            T_ListItemList rows;
            for (int i = 0; i < 3; ++i) rows.push_back(T_ListItem({text(i)}, {T_ID(), i}));
            return rows;
        };
    };
    // The place in this array decides the stored value, so the keys must keep their order.
    auto montagearten = [](M&) {
        const wchar_t* keys[] = {L"TST_KeinEintrag", L"PRFI_MONTAGEART_FERTIGUNG", L"PRFI_MONTAGEART_EIGEN", L"PRFI_MONTAGEART_FREMD",
                                 L"PRFI_MONTAGEART_OHNE"};
        T_ListItemList rows;
        // The stored value is the place less one: the no-entry row stands for -1, the next for 0
        // and the last for 3.
        for (int i = 0; i < 5; ++i) rows.push_back(T_ListItem({Text(keys[i])}, {T_ID(), i - 1}));
        return rows;
    };
    // One row per variant with short name and designation as text; the variant's key is the row's
    // data and is what the entry stores.
    auto varianten = [](M& m) {
        T_ListItemList rows;
        const T_Velmar_ProfilVarianteListe& l = m.GetListeProfilVarianten();
        for (int i = 0; i < l.GetCount(); ++i) rows.push_back(T_ListItem({l.GetAt(i)->GetKurzBez() + L"  " + l.GetAt(i)->GetBezeichnung()}, {l.GetAt(i)->GetID()}));
        return rows;
    };
    // The field's value is the key of the additional profile; this turns it into the short name
    // the choose button displays.
    auto kurzbez = [](M& m, const T_Value& v) { return m.GetZusatzprofilKurzbez(ALU_Bind::As<T_ID>(v)); };
    // The dialog applies no access state of its own: every field stays editable.
    std::vector<T_Binding<M>> table = {
        ALU_Bind::Choose<M>(ID_ZUSATZPROFIL, ALU_GetSet(&M::GetZusatzprofilID, &M::SetZusatzprofilID), kurzbez),
        ALU_Bind::Text<M>(ID_FORMEL, formel),
        ALU_Bind::Access<M>(ID_FORMEL_EDITOR),
        ALU_Bind::Combo<M>(ID_WINKEL, index(&M::GetZusatzprofilWinkel, &M::SetZusatzprofilWinkel), zeilen(&T_TSTFormatFactory::GibWinkelText), false),
        ALU_Bind::Combo<M>(ID_AIF, index(&M::GetZusatzprofilAIF, &M::SetZusatzprofilAIF), zeilen(&T_TSTFormatFactory::GibTextfuerZuordnung), false),
        ALU_Bind::Combo<M>(ID_MONTAGEART, ALU_GetSet(&M::GetZusatzprofilMontageart, &M::SetZusatzprofilMontageart), montagearten, false),
        ALU_Bind::Text<M>(ID_ONLINE, ALU_GetSet<T_Velmar_ProfZusatzprofil>(&M::GetZusatzprofilOnlineDaten, &M::SetZusatzprofilOnlineDaten, T_Velmar_ProfZusatzprofil::F_OnlineDaten)),
        ALU_Bind::Check<M>(ID_AKTIV, ALU_GetSet(&M::GetZusatzprofilAktiv, &M::SetZusatzprofilAktiv)),
        // The variant belongs to main profiles.
        ALU_Bind::Combo<M>(ID_VARIANTE, ALU_GetSet(&M::GetZusatzprofilVariante, &M::SetZusatzprofilVariante), varianten, true)
            .ShownWhen([](M& m) { return m.GetProfilArt() == 1; }),
        // What the chosen profile is, shown only.
        ALU_Bind::Access<M>(ID_BREITE).ReadOnly(),
        ALU_Bind::Access<M>(ID_EINHEIT).ReadOnly(),
        ALU_Bind::Access<M>(ID_BEZEICHNUNG).ReadOnly()};
    // Bindings still at exclusive access are opened for editing, while the read-only ones keep
    // their setting. This has to precede the move of the table into the bindings below.
    for (auto& b : table)
        if (b.access == T_BindAccess::Exclusive) b.Editable();
    // The bindings ask for the model through a callback instead of holding it. They refer to this
    // view, and as the last member they are destroyed before the others.
    m_bind = std::make_unique<T_PageBindings<M>>(*this, [this] { return m_profil; }, std::move(table));
}

DlgView::~T_Pac_View_ALU_DialogZusatzProfilBearbeiten() {
    if (m_profil) m_profil->RemoveObserver(this);
}

bool DlgView::Create() {
    // The order matters: the widgets exist only once the panel is loaded, and everything below
    // looks them up by number.
    if (!m_base || !LoadPanel(L"ALU_HAUPTPROFIL_ZUSATZPROFIL_BEARBEITEN") || !T_ALU_ViewBasis::Create()) return false;
    // The input check comes from the formula editor for this kind of formula, the same kind that
    // the editor button and the final check use.
    if (auto* e = Get<T_Edit>(ID_FORMEL)) e->SetValidator(ALU_FormelEditor::Validator(T_ProfZusProfilFormel()));
    m_bind->Attach();
    // The variant label is shown for main profiles; the box for all variants additionally needs a
    // new assignment. Editing an entry of a main profile therefore shows the label but not the
    // box. The variant combo follows its own rule in the table.
    bool hauptprofil = m_profil->GetProfilArt() == 1;
    for (int id : {ID_VARIANTE_LABEL, ID_ALLE})
        if (T_Widget* w = GetWidget(id)) w->SetVisible(hauptprofil && (id != ID_ALLE || m_neu));
    return true;
}

void DlgView::InitEnumData() {
    // The full range of double, so the width is checked for its number form but not for its size.
    // lowest() is the most negative value; min() would be the smallest positive one and would shut
    // out zero.
    double lo = std::numeric_limits<double>::lowest(), hi = std::numeric_limits<double>::max();
    if (auto* e = Get<T_Edit>(ID_BREITE)) e->SetValidator(T_TSTValidatorFactory::GetMass_DoubleValidator(lo, hi));
    m_bedingung.InitEnumData();
}

void DlgView::RegisterEvents() {
    // The controller is looked up once and captured by the handlers, so it has to be in place
    // before events are registered. If the cast fails the handlers still mark the event as
    // processed but do nothing.
    auto* ctrl = dynamic_cast<DlgCtrl*>(GetCtrl());
    Listen(ID_ZUSATZPROFIL, EVT_NOTIFY, EVC_BUTTON, [ctrl](T_Event& e) {
        e.SetProcessed();
        if (ctrl) ctrl->OnButtonSelectZusatzprofil();
    });
    Listen(ID_FORMEL_EDITOR, EVT_NOTIFY, EVC_BUTTON, [ctrl](T_Event& e) {
        e.SetProcessed();
        if (ctrl) ctrl->OnButtonSelectFormel();
    });
    // The condition block registers the events of its own three widgets.
    m_bedingung.RegisterEvents(m_pac);
}

// A new assignment begins with choosing the profile, whereas for an existing one the formula is
// the first thing to edit.
void DlgView::SetFocusOnPacWidget() {
    if (T_Widget* w = GetWidget(m_neu ? ID_ZUSATZPROFIL : ID_FORMEL)) w->SetFocus();
}

// The entry is loaded once, when the dialog opens: a later notification of the model (a reload
// under the open dialog) keeps what the user typed, and the entry is written by its key. A new
// entry of a main profile is for the first variant unless the user picks another.
void DlgView::Refresh() {
    if (!m_profil || !GetCtrl() || m_geladen) return;
    // Set before loading, so a notification that arrives while the entry is being filled cannot
    // start the loading again.
    m_geladen = true;
    // A new entry skips the load entirely. A load that fails is treated like a new entry for
    // display: blank working fields, with no angle and no aiF chosen.
    m_ohneWahl = m_neu || !m_profil->LoadProfilZusatzProfil(m_id);
    if (m_ohneWahl) {
        m_profil->NeuesProfilZusatzProfil();
        const T_Velmar_ProfilVarianteListe& varianten = m_profil->GetListeProfilVarianten();
        // The default variant is set before the bindings refresh, so that the combo already shows
        // it. A main profile without variants gets none.
        if (m_profil->GetProfilArt() == 1 && !varianten.IsEmpty()) m_profil->SetZusatzprofilVariante(varianten.GetAt(0)->GetID());
        m_bind->Refresh();
        m_bedingung.ZeigeNeu();
    } else {
        // Taken from the freshly loaded entry; the three lines that follow depend on this key or
        // on the loaded working fields.
        m_zusatzID = m_profil->GetZusatzprofilID();
        m_neuKurzbez = m_profil->GetZusatzprofilKurzbez(m_zusatzID);
        m_bind->Refresh();
        // Width, unit and designation have no value in the binding table, so refreshing it does
        // not fill them.
        ZeigeZusatzprofil(m_zusatzID);
        // The entry already belongs to one variant, so the choice for all variants is withdrawn
        // here.
        if (T_Widget* w = GetWidget(ID_ALLE)) w->SetVisible(false);
        m_bedingung.Zeige(m_profil->GetEigenschaftKey(), m_profil->GetOperator(), m_profil->GetWertKey());
    }
    // Filling the fields is not an edit by the user, therefore the changed mark is cleared as the
    // last step.
    SetContentChanged(false);
}

// The chooser hands over a short name; its key is looked up within the active profile group. The
// name and the shown details are replaced only if the binding accepts the new key.
void DlgView::ZusatzprofilUebernehmen(const T_LStringW& kurzbez) {
    const T_ID id = m_profil->GetProfilIDNachKurzbez(m_profil->GetAktiveProfilgruppe(), kurzbez);
    if (!m_bind->SetChosen(ID_ZUSATZPROFIL, T_Value(id), kurzbez)) return;
    m_neuKurzbez = kurzbez;
    ZeigeZusatzprofil(id);
}

void DlgView::ZeigeZusatzprofil(const T_ID& id) {
    // Without a valid key the width is blanked, since a formatted number would look like a real
    // width.
    if (auto* e = Get<T_Edit>(ID_BREITE)) e->SetText(id.IsValid() ? T_TSTFormatFactory::GetMass_DoubleFormat().Format(m_profil->GetZusatzprofilBreite(id)) : T_LStringW());
    if (auto* e = Get<T_Edit>(ID_EINHEIT)) e->SetText(m_profil->GetZusatzprofilEinheit(id));
    if (auto* e = Get<T_Edit>(ID_BEZEICHNUNG)) e->SetText(m_profil->GetZusatzprofilBezeichnung(id));
}

// Changes the edit field alone; the model receives the formula with the next UpdateModelData.
void DlgView::SetzeFormel(const T_LStringW& formel) {
    if (auto* e = Get<T_Edit>(ID_FORMEL)) e->SetText(formel);
}

// The formula in display form, as the user sees it, not the stored form the model holds.
T_LStringW DlgView::GetFormel() const {
    auto* e = Get<T_Edit>(ID_FORMEL);
    return e ? e->GetText() : T_LStringW();
}

// A tick counts only while the box is visible and the assignment is new, so a hidden box cannot
// make an edit apply to every variant.
bool DlgView::AlleVarianten() const {
    auto* c = Get<T_CheckBox>(ID_ALLE);
    return m_neu && c && c->IsVisible() && c->IsChecked();
}

// The table writes what the user changed; the condition block hands over its three values.
void DlgView::UpdateModelData() {
    if (!m_profil) return;
    // The bindings write first, because the key read back on the next line is the one they may
    // just have changed.
    m_bind->UpdateModelData();
    m_zusatzID = m_profil->GetZusatzprofilID();
    m_profil->SetOperator(m_bedingung.GetOperator());
    m_profil->SetEigenschaftKey(m_bedingung.GetEigenschaftKey());
    m_profil->SetWertKey(m_bedingung.GetWertKey());
}

// Claims the one command 50312 and leaves others to someone else. It is enabled only while the
// condition block has the focus, so clearing cannot hit a condition the user is not working in.
void DlgView::UpdateCommand(int id, bool& handled, bool& enabled) {
    handled = id == 50312;
    enabled = handled && m_bedingung.HatFokus();
}

// The counterpart of the view's UpdateCommand: both have to name the same command number.
void DlgCtrl::DispatchCommand(int id, bool& handled, bool) {
    handled = id == 50312;
    if (handled && !IsInValid()) m_dlg->Bedingung().Loeschen();
}

bool DlgCtrl::ValidateData() {
    if (IsInValid()) return false;
    const wchar_t* fehler = nullptr;
    // A missing additional profile is reported for a new assignment only. The formula is required
    // in both cases, and just the first problem found is shown.
    if (m_dlg->IsNew() && m_profil->GetZusatzprofilID().IsNull()) fehler = L"TST_MSG_ZusatzprofilZuordnen";
    else if (m_profil->GetZusatzprofilFormel().Trimmed().empty()) fehler = L"TST_MSG_FormelNotwendig";
    if (fehler) {
        T_MessageBox(fehler, L"TST_ZusatzprofilZuordnen", T_MessageBox::Information, T_MessageBox::Ok).RunModal();
        return false;
    }
    // The formula is checked in its display form, as it stands in the field. A formula that fails
    // ends the check, so the condition is tested only after the formula has passed.
    return ALU_FormelEditor::Pruefen(T_ProfZusProfilFormel(), m_dlg->GetFormel()) &&
           m_dlg->Bedingung().Pruefen(m_profil->GetEigenschaftKey(), m_profil->GetWertKey());
}

void DlgCtrl::OnButtonSelectZusatzprofil() {
    if (IsInValid()) return;
    // Profile kind 7 picks from list 63, the other kinds from list 62.
    T_Pac_ALU_ListenSplitbar chooser(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_Zusatzprofile"), m_pac,
                                     m_profil->GetProfilArt() == 7 ? 63 : 62, 0, T_ID(), T_ID(), T_LStringW(), false);
    // It opens on the row's additional profile (none: the no-entry row); that one back changes
    // nothing.
    const T_ID held = m_profil->GetZusatzprofilID();
    chooser.SetGehalten(held);
    // Cancelling and confirming the profile already held both end here, before anything is
    // written.
    if (!chooser.Start() || chooser.GetSelectID() == held) return;
    T_LStringW kurz = chooser.GetNewKurzbez();
    if (kurz.empty()) return;
    // A profile must not be its own additional profile. The comparison uses the short names, and a
    // refusal leaves the earlier choice as it was.
    if (kurz == m_profil->GetKurzbez()) {
        T_MessageBox(L"TST_MSG_PROFIL_ZUSATZPROFIL_NICHT_ZULAESSIG", L"TST_Zusatzprofile", T_MessageBox::Information, T_MessageBox::Ok)
            .RunModal();
        return;
    }
    m_dlg->ZusatzprofilUebernehmen(kurz);
}

void DlgCtrl::OnButtonSelectFormel() {
    if (IsInValid()) return;
    // The editor works on a local copy, so cancelling it leaves the field untouched.
    T_LStringW formel = m_dlg->GetFormel();
    if (ALU_FormelEditor::Bearbeiten(T_ProfZusProfilFormel(), m_pac, formel)) m_dlg->SetzeFormel(formel);
}
