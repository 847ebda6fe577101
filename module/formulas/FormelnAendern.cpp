/*
 * Changes formula data of many main profiles in one go: a dialog collects the new values, a tick
 * per field and the connections in one T_ALU_FormelAenderung, and a background job writes them.
 * The page binding and the two choosers supply the input, ValidateData checks that it asks for
 * something, and SaveData hands it to the job with the profile ids. The job turns the ticks into
 * field lists once and then runs one step per profile, which updates rows that exist and adds
 * none. Connections count from 1 in the dialog and from 0 in the table and in the formula chooser.
 */
#include "module/formulas/FormelnAendern.h"
#include "platform/kit/DialogLayout.h"
#include "module/formulas/FormelAuswaehlen.h"
#include "module/formulas/FormelEditor.h"
#include "platform/business/common/WriteAccess.h"
#include "platform/data/Records.h"
#include "platform/settings/Formats.h"
#include "platform/settings/Validators.h"
#include "platform/widgets/Resource.h"
#include <limits>
#include <map>
#include <memory>

using View = T_Pac_View_ALU_HauptprofilFormelnAendern;
using Ctrl = T_Pac_Ctrl_ALU_HauptprofilFormelnAendern;
using SelView = T_Pac_View_ALU_HauptprofilFormelnAendern_SelectVerbindung;
using A = T_ALU_FormelAenderung;

namespace {

T_LStringW Text(const wchar_t* key) { return TGetResource().GetText(key); }
// Only 1 reads as yes, which fits the 0 and 1 that Wert stores for a check box.
T_LStringW JaNein(int v) { return Text(v == 1 ? L"TST_JA" : L"TST_NEIN"); }
T_LStringW Laenge(double v) {
    // Two decimals stand unless the service sets another number. The text is for the job's
    // parameter lines only; the value written to the table is not rounded by it.
    T_LStringW einheit;
    int nachkomma = 2;
    T_TSTFormatFactory::GetEinheit_mm_AusKCSService(einheit, nachkomma);
    return T_TSTFormatFactory::GetIntFormatWith(nachkomma).Format(v) + L" " + einheit;
}

// A field of the collected change, as a page binding sees it.
template <class T> T_BindValue<A> Wert(T A::*feld) {
    // The member pointer is captured by value, so one template serves all the fields. An int is
    // handed out as int32_t and comes back through bool, so it ends as 0 or 1 and a ticked box
    // gives 1.
    return {[feld](A& a) {
                if constexpr (std::is_same_v<T, int>) return T_Value(std::in_place_type<int32_t>, a.*feld);
                else return T_Value(std::in_place_type<T>, a.*feld);
            },
            [feld](A& a, const T_Value& v) {
                if constexpr (std::is_same_v<T, int>) a.*feld = ALU_Bind::As<bool>(v) ? 1 : 0;
                else a.*feld = ALU_Bind::As<T>(v);
            }};
}

// lowest() is the most negative double. min() would be the smallest positive one and would shut
// out zero and negative corrections.
std::shared_ptr<T_Validator> LaengenValidator() {
    return T_TSTValidatorFactory::GetMass_DoubleValidator(std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max());
}

// Every widget of the dialog stays editable whatever the access: the lists open it only with the
// exclusive edit access.
std::vector<T_Binding<A>> Felder() {
    using ALU_Bind::Check, ALU_Bind::Number;
    // Seven fields make fourteen bindings, a value and a tick each. They are bound separately, so
    // a value can be entered without its tick and then stays out of the job.
    std::vector<T_Binding<A>> t = {
        ALU_Bind::Text<A>(View::ID_FORMEL, Wert(&A::formel)),
        Number<A>(View::ID_KORREKTUR, Wert(&A::korrektur), LaengenValidator()),
        ALU_Bind::Text<A>(View::ID_ANSCHNITT, Wert(&A::anschnitt)),
        ALU_Bind::Text<A>(View::ID_ABSCHNITT, Wert(&A::abschnitt)),
        Check<A>(View::ID_FORMEL_AENDERN, Wert(&A::formelAendern)),
        Check<A>(View::ID_KORREKTUR_AENDERN, Wert(&A::korrekturAendern)),
        Check<A>(View::ID_ANSCHNITT_AENDERN, Wert(&A::anschnittAendern)),
        Check<A>(View::ID_ABSCHNITT_AENDERN, Wert(&A::abschnittAendern)),
        Check<A>(View::ID_PSK_AENDERN, Wert(&A::pskAendern)),
        Check<A>(View::ID_PSK, Wert(&A::psk)),
        Check<A>(View::ID_DIFFMASS_AENDERN, Wert(&A::diffMassAendern)),
        Number<A>(View::ID_DIFFMASS, Wert(&A::diffMass), LaengenValidator()),
        Check<A>(View::ID_GLEICHE_AENDERN, Wert(&A::gleicheAendern)),
        Check<A>(View::ID_GLEICHE, Wert(&A::gleiche)),
    };
    for (auto& b : t) b.Editable();
    return t;
}

}  // namespace

// ---- the work

T_ALU_HauptprofilFormelnAendern::T_ALU_HauptprofilFormelnAendern(const T_ALU_FormelAenderung& aenderung, const T_SList<T_ID>* profile)
    : m_aenderung(aenderung), m_profile(profile) {}

// The worker is returned as a plain T_BackgroundJob, so its constructor has to put everything into
// that type's members; data in members of its own would not travel along.
T_BackgroundJob T_ALU_HauptprofilFormelnAendern::Job() const { return T_WorkerThread_HauptprofilFormelnAendern(*this); }

// Only plans the work: it writes titles and parameter lines, fixes the change in shared objects
// and adds one item per profile. The database is touched later, when the steps run.
T_WorkerThread_HauptprofilFormelnAendern::T_WorkerThread_HauptprofilFormelnAendern(const T_ALU_HauptprofilFormelnAendern& t) {
    const A& a = t.m_aenderung;
    titleKey = L"TST_HP_FORMEL_DATEN_AENDERN";
    headingKey = L"TST_FORMEL_DATEN_AENDERN";
    logName = L"VELMAR_hp_formeln_aendern";
    parameterLines.push_back(Text(L"TST_FORMEL_DATEN_ZU_AENDERN"));
    // Unticked fields get no line, so the parameters name just what the job is to write.
    auto zeile = [&](bool aendern, const wchar_t* feld, const T_LStringW& wert) {
        if (aendern) parameterLines.push_back(Text(feld) + Text(L"TST_AENDERN_NACH") + L" " + wert);
    };
    zeile(a.formelAendern, L"TST_FORMEL", a.formel);
    zeile(a.korrekturAendern, L"TST_KORREKTURMASS", Laenge(a.korrektur));
    zeile(a.anschnittAendern, L"TST_ANSCHNITT", a.anschnitt);
    zeile(a.abschnittAendern, L"TST_ABSCHNITT", a.abschnitt);
    zeile(a.pskAendern, L"TST_PROFILSTAERKEN_KONTROLLE", JaNein(a.psk));
    zeile(a.diffMassAendern, L"TST_MAX_DIFFERENZMASS", Laenge(a.diffMass));
    zeile(a.gleicheAendern, L"TST_GLEICHE_ANSCHLUESSE", JaNein(a.gleiche));
    // Without a list the job keeps its titles and parameter lines but has no steps. The pointer is
    // used only inside this constructor: the ids are copied into the steps, which do not need the
    // caller's list later.
    if (!t.m_profile) return;

    // The steps run after this constructor has returned, when t may be gone, so they share a copy
    // of the change.
    auto aenderung = std::make_shared<const A>(a);
    const T_LStringW geaendert = L" " + Text(L"TST_DATEN_GEAENDERT");
    prepare = [](T_JobStep& step) { return ALU_CheckWriteAccess(step.Errors()); };
    // The fields and values the change writes: every chosen connection takes them, but for the
    // correction on a connection that takes none.
    using R = T_Velmar_ProfFormelHp;
    // Two pairs of parallel lists: felder goes with werte, ohneKorrektur with werteOhneKorrektur.
    // Entry k of a value list belongs to entry k of its field list, so the two must grow together.
    struct Schreiben {
        std::vector<int> felder, ohneKorrektur;
        std::vector<T_Value> werte, werteOhneKorrektur;
    };
    auto s = std::make_shared<Schreiben>();
    // The values as a row of the table holds them.
    R muster;
    // All seven values are set here, ticked or not; the lambda below takes over only the ticked
    // ones.
    muster.SetFormel(a.formel);
    muster.SetKorrmass(a.korrektur);
    muster.SetAnsch(a.anschnitt);
    muster.SetAbsch(a.abschnitt);
    muster.SetMitProfilstaerkenkontrolle(a.psk);
    muster.SetProfilstaerkenkontrolleDiffMass(a.diffMass);
    muster.SetMitProfilstaerkenkontrolleNurGleicheAnschluesse(a.gleiche);
    // The flag korrektur keeps a field out of the second pair. With formula and correction ticked,
    // felder holds both indexes and ohneKorrektur only the formula's; with the correction alone,
    // the second pair stays empty.
    auto feld = [&](bool aendern, T_FieldOf<R> f, bool korrektur = false) {
        if (!aendern) return;
        s->felder.push_back(f.Index());
        s->werte.push_back(muster.Get(f.Index()));
        if (korrektur) return;
        s->ohneKorrektur.push_back(f.Index());
        s->werteOhneKorrektur.push_back(muster.Get(f.Index()));
    };
    feld(a.formelAendern, R::F_Formel);
    feld(a.korrekturAendern, R::F_Korrmass, true);
    feld(a.anschnittAendern, R::F_Ansch);
    feld(a.abschnittAendern, R::F_Absch);
    feld(a.pskAendern, R::F_MitProfilstaerkenkontrolle);
    feld(a.diffMassAendern, R::F_ProfilstaerkenkontrolleDiffMass);
    feld(a.gleicheAendern, R::F_MitProfilstaerkenkontrolleNurGleicheAnschluesse);
    for (const T_ID& profil : *t.m_profile) {
        items.push_back({T_LStringW(), [profil, aenderung, geaendert, s](T_JobStep& step) {
            IWorkSpace& ws = step.WorkSpace();
            T_Velmar_ProfileAllg prof;
            // Tells a query that ran and found nothing from one that failed: the first lets the
            // step end as a success, the second ends it with false.
            bool gefunden = false;
            T_LStringW kurz;
            if (!T_RecordStore::ForEachAs<T_Velmar_ProfileAllg>(ws, {{"ID", profil}}, {}, prof, [&](const T_Velmar_ProfileAllg& p) {
                    gefunden = true;
                    kurz = p.GetKurzbezeichnung();
                }, step.Errors(), {{"Kurzbezeichnung"}}))
                return false;
            // A profile deleted meanwhile is left out.
            if (!gefunden) return true;
            step.Progress(kurz);
            const A& a = *aenderung;
            // The profile's rows by connection: only their keys are needed.
            std::map<int, T_ID> zeilen;
            R zeile;
            if (!T_RecordStore::ForEachAs<R>(ws, {{"Profil", profil}}, {}, zeile, [&](const R& r) {
                    // The key is the table's index, counted from 0. emplace keeps the first row
                    // should an index occur twice, so at most one row per connection is written.
                    zeilen.emplace(r.GetVerbindungIndex(), r.GetID());
                }, step.Errors(), {{"ID"}, {"VerbindungIndex"}}))
                return false;
            // Every chosen row that exists is written and logged, also when a ticked field keeps
            // its value (the correction on a connection that takes none); a connection without a
            // row is left alone. Two statements at most: with and without the correction.
            std::vector<T_ID> mit, ohne;
            std::vector<int> geschrieben;
            for (int n : a.verbindungen) {
                // The change counts connections from 1: connection 5 is the row with
                // VerbindungIndex 4. MitKorrektur below takes the number as it stands in the
                // change, not the index.
                auto it = zeilen.find(n - 1);
                if (it == zeilen.end()) continue;
                (T_ALU_HauptprofilFormelnAendern::MitKorrektur(n) ? mit : ohne).push_back(it->second);
                geschrieben.push_back(n);
            }
            const T_TableDef& def = R::StaticDef();
            // A row's key goes into one of the two lists, never both, so no row is written twice.
            // When the first statement fails the second is not run.
            if (!T_RecordStore::UpdateFieldsOfKeys(ws, def, s->felder, s->werte, mit, step.Errors()) ||
                !T_RecordStore::UpdateFieldsOfKeys(ws, def, s->ohneKorrektur, s->werteOhneKorrektur, ohne, step.Errors()))
                return false;
            // Reported only after both statements succeeded, so a step that failed in one of them
            // logs no change.
            for (int n : geschrieben) step.Message(kurz + L"/" + T_Pac_Model_ALU_ProfAllg::GibCodeEckverbindung(n) + geaendert);
            return true;
        }});
    }
}

// The formula is checked only when it is ticked, because otherwise its text is not written. After
// a refusal the runner is not started and result stays as the caller left it.
bool T_ALU_HauptprofilFormelnAendern::HauptprofilFormelnAendern(T_JobResult* result) const {
    // A formula that does not read is refused before any profile is touched.
    if (m_aenderung.formelAendern && !ALU_FormelEditor::PruefeSyntax(m_aenderung.formel)) return false;
    // The job works in the workspace of the profile use case; without that use case the runner is
    // given null.
    auto* uc = TGetUcServer().Get<T_Uc_ALU_ProfileAllg>(L"T_Uc_ALU_ProfileAllg");
    return T_BackgroundJobRunner::Run(Job(), uc ? uc->GetWorkSpace() : nullptr, result);
}

// ---- the dialog

T_Pac_ALU_HauptprofilFormelnAendern::T_Pac_ALU_HauptprofilFormelnAendern(T_PacRunMode* runMode, T_Pac_Basis* parent,
                                                                         T_SList<T_ID>& profile)
    : T_Pac_Basis(runMode, parent) {
    // Without the use case or its model the agent is left with neither view nor controller.
    auto* uc = TGetUcServer().Get<T_Uc_ALU_ProfileAllg>(L"T_Uc_ALU_ProfileAllg");
    T_Pac_Model_ALU_ProfAllg* model = uc ? uc->GetModel() : nullptr;
    if (!model) return;
    auto* view = new View(this, model, GetBaseWidgetForMyView(this));
    // After a failed installation both parts are dropped, so the agent does not stay half built.
    if (!InstallViewAndCtrl(view, new Ctrl(uc, model, view, this, profile))) {
        m_view.reset();
        m_ctrl.reset();
    }
}

// The qualified name makes this a direct call of the base version, without virtual dispatch.
T_Pac_ALU_HauptprofilFormelnAendern::~T_Pac_ALU_HauptprofilFormelnAendern() { T_Pac_Basis::Stop(); }

// The binding asks for the address of m_aenderung through the lambda, so input lands in the view's
// own change and not in the profile model.
View::T_Pac_View_ALU_HauptprofilFormelnAendern(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model, T_WidgetContainer* base)
    : T_ALU_ViewBasis(pac, model, base), m_profil(model), m_bind(*this, [this] { return &m_aenderung; }, Felder()) {}

bool View::Create() {
    if (!m_base || !LoadPanel(L"ALU_FORMELN_AENDERN_NEU") || !T_ALU_ViewBasis::Create()) return false;
    // Binding needs the widgets, which exist only once the panel is loaded.
    m_bind.Attach();
    // OnSelectVerbindung compares this field's text with fixed captions, so it may change only
    // through SetVerbindungen and InitEnumData, not by typing.
    if (T_Widget* w = GetWidget(ID_VERBINDUNGEN)) w->SetReadOnly(true);
    return true;
}

// At first every connection is chosen.
void View::InitEnumData() {
    T_ListItemList rows;
    m_profil->GibCheckableListeVerbindungen(rows);
    // The two lists run in parallel, the same index meaning the same connection. Clearing them
    // first keeps a repeated call from appending the connections again.
    m_bezeichnungen.clear();
    m_aenderung.verbindungen.clear();
    for (const T_ListItem& r : rows) {
        m_bezeichnungen.push_back(r.GetColumnText(0));
        m_aenderung.verbindungen.push_back(static_cast<int>(r.data.value));
    }
    if (T_Widget* w = GetWidget(ID_VERBINDUNGEN)) w->SetText(Text(L"TST_ALLE"));
}

void View::RegisterEvents() {
    // The controller is looked up once and kept as a raw pointer, so it has to be set before the
    // events are registered; otherwise the two buttons do nothing.
    auto* ctrl = dynamic_cast<Ctrl*>(GetCtrl());
    Listen(ID_FORMEL_WAEHLEN, EVT_NOTIFY, EVC_BUTTON, [ctrl](T_Event&) {
        if (ctrl) ctrl->OnButtonSelectFormel();
    });
    Listen(ID_VERBINDUNGEN_WAEHLEN, EVT_NOTIFY, EVC_BUTTON, [ctrl](T_Event&) {
        if (ctrl) ctrl->OnButtonSelectVerbindungen();
    });
}

void View::SetFocusOnPacWidget() {
    if (T_Widget* w = GetWidget(ID_VERBINDUNGEN_WAEHLEN)) w->SetFocus();
}

// The binding fills the widgets first. OnSelectVerbindung has to follow, because it may take back
// the correction's tick that the binding has just set.
void View::Refresh() {
    if (!GetCtrl()) return;
    m_bind.Refresh();
    OnSelectVerbindung();
}

void View::UpdateModelData() { m_bind.UpdateModelData(); }

void View::SetFormel(const T_LStringW& formel) {
    if (T_Widget* w = GetWidget(ID_FORMEL)) w->SetText(formel);
}

// Gives what the widget shows at this moment, which can be ahead of m_aenderung; without the
// widget the text is empty.
T_LStringW View::GetFormelAngezeigt() const {
    const T_Widget* w = GetWidget(ID_FORMEL);
    return w ? w->GetText() : T_LStringW();
}

// Several connections: the correction is offered, the formula is not (read-only widgets keep
// what they hold). One connection: the formula is offered, the correction only where it applies.
void View::OnSelectVerbindung() {
    T_Widget* text = GetWidget(ID_VERBINDUNGEN);
    const T_LStringW choice = text ? text->GetText() : T_LStringW();
    // Several connections are recognised by the text on display, not by the count of numbers, so
    // the captions must be the ones InitEnumData and the chooser write. A single designation on
    // display gives false.
    const bool mehrere = choice == Text(L"TST_ALLE") || choice == Text(L"TST_SELEKTIERT");
    for (int id : {ID_FORMEL, ID_FORMEL_WAEHLEN, ID_FORMEL_AENDERN})
        if (T_Widget* w = GetWidget(id)) w->SetReadOnly(mehrere);
    // The test for an empty list guards front(). It is reached only when a single designation is
    // shown, and then the first number is that connection's.
    const bool korrektur = mehrere || m_aenderung.verbindungen.empty() || T_ALU_HauptprofilFormelnAendern::MitKorrektur(m_aenderung.verbindungen.front());
    for (int id : {ID_KORREKTUR, ID_KORREKTUR_AENDERN})
        if (T_Widget* w = GetWidget(id)) w->SetVisible(korrektur);
    // A tick on a hidden box would still count as a field to change, so it is cleared along with
    // the hiding.
    if (!korrektur)
        if (auto* c = Get<T_CheckBox>(ID_KORREKTUR_AENDERN)) c->SetChecked(false);
}

void View::SetVerbindungen(const T_LStringW& text, const T_String_Array& bezeichnungen, const std::vector<int>& nummern) {
    // Compared before the assignment below overwrites the old numbers. Confirming the same choice
    // leaves the widgets' state alone. For a new one the text must be set before
    // OnSelectVerbindung, which reads it back from the widget.
    const bool geaendert = nummern != m_aenderung.verbindungen;
    m_bezeichnungen = bezeichnungen;
    m_aenderung.verbindungen = nummern;
    if (T_Widget* w = GetWidget(ID_VERBINDUNGEN)) w->SetText(text);
    if (geaendert) OnSelectVerbindung();
}

bool Ctrl::ValidateData() {
    if (IsInValid()) return false;
    // The missing field is tested first: when neither a field nor a connection is chosen, only
    // that message appears.
    const A& a = m_dlg->GetAenderung();
    // Without a ticked field, or without a chosen connection, there is nothing to change.
    const wchar_t* fehler = !a.IrgendeinFeld() ? L"TST_MSG_KEINE_DATEN_ZUAENDERN"
                            : a.verbindungen.empty() ? L"TST_MSG_KEINE_VERBINDUNG_GEWAEHLT"
                                                     : nullptr;
    if (!fehler) return true;
    T_MessageBox(fehler, L"TST_HP_FORMEL_DATEN_AENDERN", T_MessageBox::Information, T_MessageBox::Ok).RunModal();
    return false;
}

// A failed or cancelled run was rolled back: the dialog stays open with its input.
bool Ctrl::SaveData() {
    // Relies on ValidateData having passed: with no connection chosen the job would still visit
    // every profile and find no row to write.
    if (IsInValid()) return false;
    return T_ALU_HauptprofilFormelnAendern(m_dlg->GetAenderung(), &m_profile).HauptprofilFormelnAendern();
}

void Ctrl::OnButtonSelectFormel() {
    const int n = m_dlg->GetVerbindung();
    if (IsInValid() || n < 1 || n > 22) return;
    // The chooser counts connections from 0, so the accepted range 1 to 22 becomes 0 to 21:
    // connection 22 is passed as 21.
    T_Pac_ALU_FormelAuswaehlen chooser(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_FormelHp"), m_pac, n - 1, 0, 1, false);
    // On the formula the dialog shows: confirmed untouched it stays.
    chooser.SetGehalten(m_dlg->GetFormelAngezeigt());
    // A confirmed formula goes into the widget and not straight into the change; after a cancel
    // the widget keeps its text.
    if (chooser.Start()) m_dlg->SetFormel(chooser.GetFormel());
}

void Ctrl::OnButtonSelectVerbindungen() {
    if (IsInValid()) return;
    // Shares the dialog's use case and model and starts from the connections chosen so far.
    T_Pac_ALU_HauptprofilFormelnAendern_SelectVerbindung chooser(
        T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_SELECT_VERBINDUNGEN"), m_pac,
        static_cast<T_Uc_ALU_ProfileAllg*>(m_uc), m_profil, m_dlg->GetVerbindungen());
    if (!chooser.Start()) return;
    T_String_Array bezeichnungen;
    std::vector<int> nummern;
    // The choice is read out of the chooser's view, so it has to be fetched while the chooser
    // still exists.
    T_LStringW text = chooser.GetSelectVerbindungen(bezeichnungen, nummern);
    m_dlg->SetVerbindungen(text, bezeichnungen, nummern);
}

// ---- the connection chooser


T_Pac_ALU_HauptprofilFormelnAendern_SelectVerbindung::T_Pac_ALU_HauptprofilFormelnAendern_SelectVerbindung(
    T_PacRunMode* runMode, T_Pac_Basis* parent, T_Uc_ALU_ProfileAllg* uc, T_Pac_Model_ALU_ProfAllg* model,
    const T_String_Array& vorauswahl)
    : T_Pac_Basis(runMode, parent) {
    if (!uc || !model) return;
    auto* view = new SelView(this, model, GetBaseWidgetForMyView(this), vorauswahl);
    if (!InstallViewAndCtrl(view, new T_Pac_Ctrl_ALU_HauptprofilFormelnAendern_SelectVerbindung(uc, model, view, this))) {
        m_view.reset();
        m_ctrl.reset();
    }
}

T_Pac_ALU_HauptprofilFormelnAendern_SelectVerbindung::~T_Pac_ALU_HauptprofilFormelnAendern_SelectVerbindung() {
    T_Pac_Basis::Stop();
}

T_LStringW T_Pac_ALU_HauptprofilFormelnAendern_SelectVerbindung::GetSelectVerbindungen(T_String_Array& bezeichnungen,
                                                                                        std::vector<int>& nummern) const {
    // An agent whose installation failed has no view; then both outputs stay untouched and the
    // text is empty.
    auto* view = dynamic_cast<SelView*>(m_view.get());
    if (!view) return {};
    bezeichnungen = view->m_bezeichnungen;
    nummern = view->m_nummern;
    return view->m_text;
}

// m_bezeichnungen serves twice: at first it holds the preselection that InitEnumData ticks, later
// the choice that UpdateModelData puts in its place.
SelView::T_Pac_View_ALU_HauptprofilFormelnAendern_SelectVerbindung(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model,
                                                                   T_WidgetContainer* base, const T_String_Array& vorauswahl)
    : T_ALU_HakenListeView(pac, model, base, L"ALU_FORMELN_AENDERN_SELECT_VERB"), m_bezeichnungen(vorauswahl), m_profil(model) {}

void SelView::InitEnumData() {
    m_liste->SetColumns({{Text(L"TST_VERBINDUNG"), 150}, {Text(L"TST_BEZEICHNUNG"), 250}});
    T_ListItemList rows;
    m_profil->GibCheckableListeVerbindungen(rows);
    // Without a preselection the ticks stay as the model delivered them. Otherwise rows are
    // matched by the designation in column 0, so a row whose text is not in the list loses its
    // tick.
    if (!m_bezeichnungen.empty())
        for (T_ListItem& r : rows)
            r.checked = std::find(m_bezeichnungen.begin(), m_bezeichnungen.end(), r.GetColumnText(0)) != m_bezeichnungen.end();
    m_liste->SetRows(std::move(rows));
}

// The choice: "all" when every row (or no row) is ticked, the designation of one ticked row,
// else "chosen" (also when none is ticked).
void SelView::UpdateModelData() {
    // Cleared first, so a second call replaces the choice instead of adding to it. Designation and
    // number are then appended together, which keeps both lists in the same order.
    m_bezeichnungen.clear();
    m_nummern.clear();
    for (int i = 0; i < m_liste->GetRowCount(); ++i) {
        const T_ListItem& r = m_liste->GetRow(i);
        if (!r.checked) continue;
        m_bezeichnungen.push_back(r.GetColumnText(0));
        m_nummern.push_back(static_cast<int>(r.data.value));
    }
    const int n = static_cast<int>(m_nummern.size());
    // The test for all rows comes first, so in a list with a single row its tick gives "all" and
    // not the designation. Of 22 rows, 22 ticks give "all", one gives its designation and seven
    // give "chosen". The calling dialog decides by this text which fields it offers.
    m_text = n == m_liste->GetRowCount() ? Text(L"TST_ALLE") : n == 1 ? m_bezeichnungen.front() : Text(L"TST_SELEKTIERT");
}

// The dialog and its list are stored under two names; loading and saving must use the same pair,
// or the user's settings are not found again.
void SelView::LoadUserData() { ALU_LadeDialogMitListe(*this, L"DLG_HAUPTPROFILFORMELN_SELECT_VERB", L"HAUPTPROFILFORMELN_SELECT_VERB", m_liste); }
void SelView::SaveUserData() { ALU_SpeichereDialogMitListe(*this, L"DLG_HAUPTPROFILFORMELN_SELECT_VERB", L"HAUPTPROFILFORMELN_SELECT_VERB", m_liste); }
