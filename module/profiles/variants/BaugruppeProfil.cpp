/*
 * Edits one assembly member on a draft that stays apart from the shared model until the save. The
 * agent installs the page for a list index, and its Start reports whether the controller has
 * written the profile. The view binds its widgets to the draft and feeds the corner list from the
 * draft's own vector, so corner edits travel with the member. ValidateData has to run before
 * SaveData, because it sets the two flags by which SaveData clears the other members. RejectData
 * undoes this from copies taken when the controller was built.
 */
#include "module/profiles/variants/BaugruppeProfil.h"
#include "platform/kit/DialogLayout.h"
#include "module/profiles/variants/BaugruppeEckvb.h"
#include "module/profiles/editor/ProfilTabSupport.h"
#include "platform/settings/Formats.h"
#include "platform/settings/PageBindings.h"
#include "platform/settings/Validators.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"
#include <limits>

using View = T_Pac_View_ALU_Baugruppe_ProfilBearb;
using Ctrl = T_Pac_Ctrl_ALU_Baugruppe_ProfilBearb;

namespace {
T_LStringW Text(const wchar_t* key) { return TGetResource().GetText(key); }
T_LStringW Zwei(const wchar_t* a, const wchar_t* b) { return Text(a) + L" " + Text(b); }
T_LStringW Laenge(double v) { return T_TSTFormatFactory::GetMass_DoubleFormat().Format(v); }
}  // namespace

// ---- agent

T_Pac_ALU_Baugruppe_ProfilBearb::T_Pac_ALU_Baugruppe_ProfilBearb(T_PacRunMode* runMode, T_Pac_Basis* parent, int index)
    : T_ALU_TabAgent(runMode, parent) {
    m_model = ProfilModell();
    if (!m_model || !m_model->GetListeBaugruppen().At(index)) return;
    // Stopped again on destruction: a page that did not come up keeps nothing of it.
    if (!Installiere(index)) {
        // With the controller gone, the cast in Start gives null and Start returns false instead
        // of running a half-built page.
        m_view.reset();
        m_ctrl.reset();
    }
}

// The qualified call runs the base version without virtual dispatch, while the members of this
// object still exist.
T_Pac_ALU_Baugruppe_ProfilBearb::~T_Pac_ALU_Baugruppe_ProfilBearb() { T_Pac_Basis::Stop(); }

// Evaluated from left to right: the written flag is read only after the base Start has returned. A
// dialog that ends without a successful SaveData therefore gives false.
bool T_Pac_ALU_Baugruppe_ProfilBearb::Start() {
    auto* ctrl = dynamic_cast<Ctrl*>(m_ctrl.get());
    return ctrl && T_Pac_Basis::Start() && ctrl->IsGeschrieben();
}

T_LStringW T_Pac_ALU_Baugruppe_ProfilBearb::GetNewKurzbezeichnung() const { return m_model ? m_model->GetKurzbez() : T_LStringW(); }

// ---- controller

Ctrl::T_Pac_Ctrl_ALU_Baugruppe_ProfilBearb(T_Uc_ALU_ProfileAllg* uc, T_Pac_Model_ALU_ProfAllg* model, View* view, T_Pac_Basis* pac)
    : T_Ctrl_Basis(uc, model, view, pac), m_profil(model), m_dlg(view) {
    // The members are copied by value, so later changes in the model do not reach these copies.
    // RejectData looks them up by key, which still works when a reload has changed the order of
    // the list.
    const T_Velmar_Baugruppen_ProfilListe& glieder = model->GetListeBaugruppen();
    for (int i = 0; i < glieder.Count(); ++i) m_vorher.emplace(glieder.At(i)->GetID(), *glieder.At(i));
}

void Ctrl::DispatchCommand(int id, bool& handled, bool) { handled = m_dlg->Ecken().DispatchCommand(id); }

// Reads the ticks from the draft, not from the widgets, so the draft has to hold the page's input
// by now. The other members are read from the shared model.
bool Ctrl::ValidateData() {
    if (IsInValid()) return false;
    int art = 0;
    bool verbinderkz = false, daemmzone = false;
    m_dlg->GetProfilart_ProfilID(art, verbinderkz, daemmzone);
    bool andererVerbinderkz = false, andereDaemmzone = false;
    const T_Velmar_Baugruppen_ProfilListe& glieder = m_profil->GetListeBaugruppen();
    for (int i = 0; i < glieder.Count(); ++i) {
        const T_Velmar_Baugruppen_Profil& g = *glieder.At(i);
        // The model still holds the stored flags of the edited member. Counting them would let a
        // tick the user has just removed pass as another member's.
        if (g.GetID() == m_dlg->GetGlied().Key()) continue;
        andererVerbinderkz = andererVerbinderkz || g.GetMassgebVerbinderkz() == 1;
        andereDaemmzone = andereDaemmzone || g.GetDaemmzone() == 1;
    }
    // An assembly with a main-profile member needs one member that determines the connector code.
    // With art 1, the own tick removed and 0 in each other member, the save is refused; one other
    // member with 1 is enough to pass.
    if (!andererVerbinderkz && !verbinderkz && art == 1) {
        T_MessageBox(L"ALU_MASS_VBKZ_FEHLT", L"ALU_PROFILE_DER_BAUGRUPPE", T_MessageBox::Information, T_MessageBox::Ok).RunModal();
        return false;
    }
    // Ticked here, the connector code and the insulation zone are taken from the other members.
    m_uebernehmenVerbinderkz = andererVerbinderkz && verbinderkz;
    m_uebernehmenDaemmzone = andereDaemmzone && daemmzone;
    return true;
}

bool Ctrl::SaveData() {
    if (IsInValid()) return false;
    T_Velmar_Baugruppen_ProfilListe& glieder = m_profil->GetListeBaugruppen();
    // The member is looked up when saving and not kept as a pointer from the opening, since a
    // reload may have replaced the list's elements in between.
    T_Velmar_Baugruppen_Profil* glied = m_dlg->GetGlied().Get();
    if (!glied) {
        // Deleted under the open dialog (a reload): there is nothing to write into.
        T_Error err;
        err.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        ShowErrors(err, L"ALU_BAUGRUPPE_BEARBEITEN");
        return false;
    }
    // Clears the flags the edited member takes over, so that it ends up as their one holder. This
    // changes the shared model before anything is written; if the write fails, the cleared flags
    // stay until RejectData puts them back.
    for (int i = 0; i < glieder.Count(); ++i) {
        T_Velmar_Baugruppen_Profil& g = *glieder.At(i);
        if (&g == glied) continue;
        if (m_uebernehmenVerbinderkz) g.SetMassgebVerbinderkz(0);
        if (m_uebernehmenDaemmzone) g.SetDaemmzone(0);
    }
    // The draft has to reach the model before the write, because SchreibeAllgemein is given the
    // profile and not the draft. On a failed write m_geschrieben stays false and the dialog's
    // Start cannot report success.
    m_dlg->GetGlied().Commit();
    int ohne = -1;
    if (!ALU_Profil::SchreibeAllgemein(*m_profil, ohne)) return false;
    m_geschrieben = true;
    return true;
}

bool Ctrl::RejectData() {
    if (IsInValid()) return false;
    // What a refused save changed goes back: the member itself and the flags of the others.
    m_dlg->GetGlied().Restore();
    T_Velmar_Baugruppen_ProfilListe& glieder = m_profil->GetListeBaugruppen();
    for (int i = 0; i < glieder.Count(); ++i) {
        T_Velmar_Baugruppen_Profil& g = *glieder.At(i);
        auto it = m_vorher.find(g.GetID());
        // A member that came in after the opening has no copy and is left alone; the edited one
        // was already handled by Restore. The others get back just the two flags, as SaveData
        // changes nothing else in them.
        if (it == m_vorher.end() || g.GetID() == m_dlg->GetGlied().Key()) continue;
        g.SetMassgebVerbinderkz(it->second.GetMassgebVerbinderkz());
        g.SetDaemmzone(it->second.GetDaemmzone());
    }
    return true;
}

// ---- view

View::T_Pac_View_ALU_Baugruppe_ProfilBearb(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model, T_WidgetContainer* base, int index)
    : T_ALU_ViewBasis(pac, model, base), m_profil(model),
      m_glied(T_ALU_Element<T_Velmar_Baugruppen_Profil>::InPart(model->GetListeBaugruppen(), index)), m_ecken(*this, EckenArt()),
      m_bind(std::make_unique<T_PageBindings<T_ALU_Element<T_Velmar_Baugruppen_Profil>>>(*this, [this] { return &m_glied; }, Felder())) {
    // Paired with RemoveObserver in the destructor. The bindings and the corner list hold lambdas
    // that capture this view, so it must stay at its address for as long as they live.
    m_profil->AddObserver(this);
}

// Runs while m_bind is being initialised, before m_kurz, m_farbkz and m_art, which are declared
// after it. They may be used inside the stored lambdas but must not be read directly here.
std::vector<T_Binding<T_ALU_Element<T_Velmar_Baugruppen_Profil>>> View::Felder() {
    using M = T_ALU_Element<T_Velmar_Baugruppen_Profil>;
    using G = T_Velmar_Baugruppen_Profil;
    // Chains a member field behind the Draft accessor, so that a binding reads and writes the
    // draft and not the model's member.
    auto feld = [](T_FieldOf<G> f) { return ALU_Field(&M::Draft, f); };
    // Each row's value is its position, taken before the row is added: two keys get 0 and 1, three
    // get 0 to 2. That value is what the bound field stores, so reordering the keys would change
    // the meaning of stored data.
    auto zeilen = [](std::initializer_list<const wchar_t*> keys) {
        T_ListItemList rows;
        for (const wchar_t* key : keys)
            rows.emplace_back(std::vector<T_LStringW>{Text(key)}, T_ListItemData{T_ID(), static_cast<int64_t>(rows.size())});
        return [rows](M&) { return rows; };
    };
    // The main-profile fields are there for main-profile members only; the others keep what
    // they have stored.
    auto hauptprofil = [this](M&) { return m_art == 1; };
    // lowest() is the most negative double. min() would be the smallest positive normal value and
    // would shut out zero and negative insets.
    double lo = std::numeric_limits<double>::lowest(), hi = std::numeric_limits<double>::max();
    // Editable whatever the access, as the corner connections: the save asks for it. Profile,
    // inset and insertion point are only shown: the template places the member.
    return {
        ALU_Bind::Text<M>(ID_PROFIL, T_BindValue<M>{[this](M&) { return T_Value(m_kurz); }, nullptr}).ReadOnly(),
        ALU_Bind::Number<M>(ID_EINSTAND, feld(G::F_Einstandsmass), T_TSTValidatorFactory::GetMass_DoubleValidator(lo, hi)).ReadOnly(),
        ALU_Bind::Combo<M>(ID_EINFUEGEPUNKT, feld(G::F_Einfuegepunkt), zeilen({L"ALU_ECKPUNKT_AUSSEN", L"ALU_ECKPUNKT_INNEN"}), false)
            .ReadOnly(),
        ALU_Bind::Combo<M>(ID_FARBE, feld(G::F_Farbzuordnung), [this](M&) { return FarbZeilen(m_farbkz, m_art); }, false).Editable(),
        ALU_Bind::Check<M>(ID_AUSWERTEN, feld(G::F_VerbinderkzAuswerten)).Editable(),
        ALU_Bind::Check<M>(ID_DAEMMZONE, feld(G::F_Daemmzone)).Editable(),
        ALU_Bind::Label<M>(ID_LABEL_KENNUNG).ShownWhen(hauptprofil),
        ALU_Bind::Label<M>(ID_LABEL_KENNZ).ShownWhen(hauptprofil),
        ALU_Bind::Check<M>(ID_VERBINDERKZ, feld(G::F_MassgebVerbinderkz)).Editable().ShownWhen(hauptprofil),
        ALU_Bind::Combo<M>(ID_KENNUNG, feld(G::F_Profilkennung),
                           zeilen({L"TST_PROFILKENNUNG_GRUPPENPROFIL", L"TST_PROFILKENNUNG_SCHALENPROFIL", L"TST_PROFILKENNUNG_SONSTIGES"}), false)
            .Editable()
            .ShownWhen(hauptprofil),
        ALU_Bind::Check<M>(ID_KENNZ1, feld(G::F_HpKennz1)).Editable().ShownWhen(hauptprofil),
        ALU_Bind::Check<M>(ID_KENNZ2, feld(G::F_HpKennz2)).Editable().ShownWhen(hauptprofil)};
}

T_ALU_ChildListArt<T_Velmar_Baugruppen_EckVerb> View::EckenArt() {
    using E = T_Velmar_Baugruppen_EckVerb;
    // The text parameter is a plain function pointer, so a column's lambda may capture nothing.
    // The two keys are joined to one heading, such as formula and horizontal.
    auto spalte = [](const wchar_t* a, const wchar_t* b, T_LStringW (*text)(const E&), int breite, bool zahl = false) {
        return T_ALU_ChildColumn<E>{nullptr, text, breite, Zwei(a, b), zahl};
    };
    T_ALU_ChildListArt<E> art;
    art.listId = ID_LISTE;
    // The rows are the member's as the dialog edits them; they are written with the member.
    art.rows = [this] {
        // Bound anew at each request, so the rows follow the draft's list as it is at that moment.
        m_eckZeilen.Bind(&m_glied.Draft().GetEckVerb());
        return &m_eckZeilen;
    };
    art.columns = [spalte] {
        return std::vector<T_ALU_ChildColumn<E>>{
            {L"TST_ECKVERB_GRUPPENPROFIL", [](const E& e) { return e.GetVerbindungsartGruppenprofil(); }, 150},
            spalte(L"TST_ECKVERB_PROFIL", L"TST_WAAGERECHT", [](const E& e) { return e.GetWaagVerbindungsartProfil(); }, 150),
            spalte(L"TST_FORMEL", L"TST_WAAGERECHT", [](const E& e) { return e.GetWaagFormel(); }, 150),
            spalte(L"TST_KORREKTURMASS", L"TST_WAAGERECHT", [](const E& e) { return Laenge(e.GetKorrekturmass1()); }, 75, true),
            spalte(L"TST_ECKVERB_PROFIL", L"TST_SENKRECHT", [](const E& e) { return e.GetSenkVerbindungsartProfil(); }, 150),
            spalte(L"TST_FORMEL", L"TST_SENKRECHT", [](const E& e) { return e.GetSenkFormel(); }, 150),
            spalte(L"TST_KORREKTURMASS", L"TST_SENKRECHT", [](const E& e) { return Laenge(e.GetKorrekturmass2()); }, 150, true)};
    };
    // The slots are positional and have to match the ids given to the new, edit and delete buttons
    // in CreatePacCommands: 1200, 1202 and 1201.
    art.commands = {1200, 1202, 0, 1201, 0, 0};
    art.dialogs.dialog = [this](T_ALU_Element<E>& e, T_ALU_RowArt) { return EckeBearbeiten(e); };
    art.dialogs.changed = [this] { m_eckenGelesen.NachAenderung(); };
    // As the member's other fields: the dialog's own save asks for the access.
    art.dialogs.access = [] { return true; };
    art.deleteQuestion = L"TST_selektierte_Zeilenloeschen";
    return art;
}

// Works with two drafts. The corner dialog writes into the row's draft, Commit takes that into the
// member's draft, and only SaveData brings the member's draft into the model. Cancelling the
// member dialog thus drops confirmed corners too.
bool View::EckeBearbeiten(T_ALU_Element<T_Velmar_Baugruppen_EckVerb>& ecke) {
    // A new row gets its key before the dialog sees it; an existing row keeps its own.
    if (ecke.IsNew()) ecke.Draft().SetID(T_KidFactory::GetNewKid());
    T_Pac_ALU_Baugruppe_Eckvb dialog(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_Profil_Speichern_Unter"), m_pac,
                                     &ecke.Draft());
    if (!dialog.Start()) return false;
    ecke.Commit();
    return true;
}

View::~T_Pac_View_ALU_Baugruppe_ProfilBearb() { m_profil->RemoveObserver(this); }

bool View::Create() {
    if (!m_base || !LoadPanel(L"ALU_PROFILBAUGRUPPE_PROFIL")) return false;
    // The list exists only once the panel is loaded. Without it the page fails here, since the
    // corner list and the layout functions rely on it.
    m_liste = Get<T_ListView>(ID_LISTE);
    if (!m_liste || !T_ALU_ViewBasis::Create()) return false;
    m_liste->SetMultiSelect(true);
    if (T_DialogWindow* w = GetPac() ? GetPac()->GetDialogWindow() : nullptr) w->SetText(Text(L"ALU_BAUGRUPPE_BEARBEITEN"));
    m_bind->Attach();
    return true;
}

void View::CreatePacCommands() {
    T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(ID_NEU), 1200, false);
    T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(ID_BEARBEITEN), 1202, false);
    T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(ID_LOESCHEN), 1201, false);
}

// The context menu and the double click are the corner-connection list's.
void View::CreateMenuAndToolBar() { m_ecken.Create(); }

// The rows of the combo boxes come with the bindings in Felder, so there is nothing to fill here.
void View::InitEnumData() {}

void View::RegisterEvents() {}

// Each row carries the stored code, which is not its position. Colour code 0 offers just the value
// 0, and 1 just the value 3. Any other code offers 1 and 2, and also 4 unless the kind is 2: for
// code 2 and kind 1 the third row holds 4.
T_ListItemList View::FarbZeilen(int farbkz, int art) {
    T_ListItemList rows;
    auto add = [&rows](const wchar_t* key, int data) { rows.emplace_back(std::vector<T_LStringW>{Text(key)}, T_ListItemData{T_ID(), data}); };
    if (farbkz == 0) {
        add(L"TST_FARBNEUTRAL", 0);
    } else if (farbkz == 1) {
        add(L"ALU_AUßENPLUSINNENFARBE", 3);
    } else {
        add(L"ALU_AUSSENFARBE", 1);
        add(L"GRD_INNENFARBE", 2);
        if (art != 2) add(L"TST_FALZBEREICH", 4);
    }
    return rows;
}

void View::InitFarbzuordnung(int farbkz, int art) {
    auto* box = Get<T_ComboBox>(ID_FARBE);
    if (!box) return;
    box->Clear();
    for (const auto& row : FarbZeilen(farbkz, art)) box->AddEntry(row.texts[0], row.data.value);
}

// The member is shown once: a reload of the model under the open dialog keeps what the user set.
void View::Refresh() {
    if (!GetCtrl() || m_gezeigt) return;
    // Set before the filling, so a notification that arrives meanwhile returns at the check above.
    m_gezeigt = true;
    // Has to come before the bindings are refreshed: their lambdas read the name, colour code and
    // kind fetched here. With the initial kind 0 the main-profile fields would be hidden and the
    // colour box would get the rows of code 0.
    m_profil->GetProfilKurz_FarbkzNachKID(m_glied.Draft().GetProfil(), m_kurz, m_farbkz, m_art);
    m_bind->Refresh();
    ListeFuellen();
    // Comes last, so that filling the page does not count as a change by the user.
    SetContentChanged(false);
}

void View::UpdateModelData() { m_bind->UpdateModelData(); }

void View::GetProfilart_ProfilID(int& art, bool& verbinderkz, bool& daemmzone) const {
    art = m_art;
    // For a kind other than 1 the tick counts as not set, even if the member has 1 stored, because
    // its check box is hidden and the user could not remove it.
    verbinderkz = m_art == 1 && m_glied.Draft().GetMassgebVerbinderkz() == 1;
    daemmzone = m_glied.Draft().GetDaemmzone() == 1;
}

void View::SetFocusOnPacWidget() {
    if (T_Widget* w = GetWidget(ID_FARBE)) w->SetFocus();
}

void View::UpdateCommand(int id, bool& handled, bool& enabled) {
    handled = false;
    enabled = false;
    // This command is answered here and is enabled only while nothing has been changed; all other
    // ids go to the corner list.
    if (id == 1214) {
        handled = true;
        enabled = !IsContentChanged();
        return;
    }
    m_ecken.UpdateCommand(id, handled, enabled);
}

// Loading and saving must use the same two keys, or a stored placement is not found again.
void View::LoadUserData() { ALU_LadeDialogMitListe(*this, L"DLG_BAUGR_PROFIL", L"BAUGR_PROFIL", m_liste); }
void View::SaveUserData() { ALU_SpeichereDialogMitListe(*this, L"DLG_BAUGR_PROFIL", L"BAUGR_PROFIL", m_liste); }
