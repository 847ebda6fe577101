/*
 * Edits one corner connection record on a draft, so that the caller's record changes only when the
 * controller saves. The view copies the record on construction and fills the panel from that copy.
 * The correction dimensions and the two flags pass through bindings, while the chosen kinds and
 * formulas live only in the button texts until UpdateModelData collects them into the draft.
 * SaveData then assigns the draft as a whole, so UpdateModelData has to run before it. One table
 * of widget ids and record fields drives the filling, collecting, enabling and event wiring.
 */
#include "module/profiles/variants/BaugruppeEckvb.h"
#include "module/connectors/EckVbChooser.h"
#include "module/formulas/FormelAuswaehlen.h"
#include "platform/business/connectors/EckVbKatalog.h"
#include "platform/settings/Validators.h"
#include "platform/widgets/Modal.h"
#include <limits>

using R = T_Velmar_Baugruppen_EckVerb;
using View = T_Pac_View_ALU_Baugruppe_Eckvb;
using Ctrl = T_Pac_Ctrl_ALU_Baugruppe_Eckvb;

namespace {
// Adapts a numbered record field to a getter and setter pair. The lambdas capture the field number
// by value, because they outlive this call.
T_BindValue<R> Feld(int field) {
    return {[field](R& r) { return r.Get(field); }, [field](R& r, const T_Value& v) { r.Set(field, v); }};
}

// The record keeps the six correction dimensions in numbered fields; these are their names.
namespace Korrektur {
constexpr int WaagKorrekturmass = R::F_Korrekturmass1;
constexpr int SenkKorrekturmass = R::F_Korrekturmass2;
constexpr int WaagKorrekturmass_SG = R::F_Korrekturmass3;
constexpr int SenkKorrekturmass_SG = R::F_Korrekturmass4;
constexpr int WaagKorrekturmass_RD = R::F_Korrekturmass5;
constexpr int SenkKorrekturmass_RD = R::F_Korrekturmass6;
}  // namespace Korrektur

// The six connection kinds and formulas by their choose buttons, in the order of the record's
// groups: plain, _SG and _RD, each horizontal then vertical.
struct Gruppe {
    // The first three are widget ids, the next three the record fields they show; a row must pair
    // them correctly, as nothing else links a button to its field.
    int art, formel, korrektur;
    int artFeld, formelFeld, korrekturFeld;
};
// Rows are initialised by position, so a new member in the struct has to be added at the same
// place in each row. The row order also fixes the order of the texts that Knoepfe returns.
const Gruppe kGruppen[] = {
    {View::ID_WAAG, View::ID_FORMEL_WAAG, View::ID_KORR_WAAG, R::F_WaagVerbindungsartProfil, R::F_WaagFormel, Korrektur::WaagKorrekturmass},
    {View::ID_SENK, View::ID_FORMEL_SENK, View::ID_KORR_SENK, R::F_SenkVerbindungsartProfil, R::F_SenkFormel, Korrektur::SenkKorrekturmass},
    {View::ID_WAAG_SG, View::ID_FORMEL_WAAG_SG, View::ID_KORR_WAAG_SG, R::F_WaagVerbindungsartProfil_SG, R::F_WaagFormel_SG, Korrektur::WaagKorrekturmass_SG},
    {View::ID_SENK_SG, View::ID_FORMEL_SENK_SG, View::ID_KORR_SENK_SG, R::F_SenkVerbindungsartProfil_SG, R::F_SenkFormel_SG, Korrektur::SenkKorrekturmass_SG},
    {View::ID_WAAG_RD, View::ID_FORMEL_WAAG_RD, View::ID_KORR_WAAG_RD, R::F_WaagVerbindungsartProfil_RD, R::F_WaagFormel_RD, Korrektur::WaagKorrekturmass_RD},
    {View::ID_SENK_RD, View::ID_FORMEL_SENK_RD, View::ID_KORR_SENK_RD, R::F_SenkVerbindungsartProfil_RD, R::F_SenkFormel_RD, Korrektur::SenkKorrekturmass_RD},
};

// The correction dimensions and flags are bound; the choose buttons are set by the choosers.
std::vector<T_Binding<R>> Felder() {
    std::vector<T_Binding<R>> out;
    // lowest() is the most negative double. min() would be the smallest positive one and would
    // shut out zero and negative corrections.
    const double lo = std::numeric_limits<double>::lowest(), hi = std::numeric_limits<double>::max();
    for (const Gruppe& g : kGruppen)
        out.push_back(ALU_Bind::Number<R>(g.korrektur, Feld(g.korrekturFeld), T_TSTValidatorFactory::GetMass_DoubleValidator(lo, hi)));
    out.push_back(ALU_Bind::Check<R>(View::ID_KENNZ1, Feld(R::F_Kennz1)));
    out.push_back(ALU_Bind::Check<R>(View::ID_KENNZ2, Feld(R::F_Kennz2)));
    return out;
}

// Gives an empty text when the field holds something other than a string, so a button can be
// filled without a check.
T_LStringW TextVon(const R& r, int field) {
    const T_Value v = r.Get(field);
    const auto* s = std::get_if<T_LStringW>(&v);
    return s ? *s : T_LStringW();
}
}  // namespace

T_Pac_ALU_Baugruppe_Eckvb::T_Pac_ALU_Baugruppe_Eckvb(T_PacRunMode* runMode, T_Pac_Basis* parent, R* eckverbindung)
    : T_ALU_TabAgent(runMode, parent) {
    // The view's constructor dereferences the record to copy it, so a null record has to end here,
    // before anything is installed.
    if (!eckverbindung) return;
    // Stopped again on destruction: a page that did not come up keeps nothing of it.
    if (!Installiere(eckverbindung)) {
        m_view.reset();
        m_ctrl.reset();
    }
}

T_Pac_ALU_Baugruppe_Eckvb::~T_Pac_ALU_Baugruppe_Eckvb() { T_Pac_Basis::Stop(); }

View::T_Pac_View_ALU_Baugruppe_Eckvb(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model, T_WidgetContainer* base, R* eckverbindung)
    : T_ALU_ViewBasis(pac, model, base), m_modell(model), m_eckverbindung(eckverbindung), m_entwurf(*eckverbindung),
      m_bind(*this, [this] { return &m_entwurf; }, Felder()) {}

bool View::Create() {
    // The chain stops at the first failure, so the bindings attach only once the panel is loaded
    // and the base view created.
    if (!m_base || !LoadPanel(L"ALU_PROFILBAUGRUPPE_ECKVERBINDUNGEN") || !T_ALU_ViewBasis::Create()) return false;
    m_bind.Attach();
    if (auto* e = GetEdit(ID_GRUPPENPROFIL_BEZ)) e->SetReadOnly(true);
    if (auto* w = dynamic_cast<T_DialogWindow*>(m_base)) w->SetCaptionKey(L"TST_ECKVERBINDUNGEN_BEARBEITEN");
    return true;
}

void View::SetValidator(T_Edit* edit) {
    if (edit) edit->SetValidator(T_TSTValidatorFactory::GetMass_DoubleValidator(std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max()));
}

void View::RegisterEvents() {
    // The handlers keep this pointer by value, so the controller has to be set before the events
    // are registered. The buttons share two handlers, which find out from the event's widget id
    // which button was pressed.
    auto* c = static_cast<Ctrl*>(m_ctrl);
    for (int id : {ID_GRUPPENPROFIL, ID_WAAG, ID_SENK, ID_WAAG_SG, ID_SENK_SG, ID_WAAG_RD, ID_SENK_RD})
        Listen(id, EVT_NOTIFY, EVC_BUTTON, [c](T_Event& e) {
            e.SetProcessed();
            c->OnButtonSelectEckVerbGruppenProfile(&e);
        });
    for (const Gruppe& g : kGruppen)
        Listen(g.formel, EVT_NOTIFY, EVC_BUTTON, [c](T_Event& e) {
            e.SetProcessed();
            c->OnButtonSelectFormel(&e);
        });
}

// State 0 means editable; any other value disables. The choose buttons are not bound, so they have
// to be switched here beside the bindings.
void View::SetPacWidgetAccessState(int state) {
    m_bind.SetAccessState(state);
    for (const Gruppe& g : kGruppen)
        for (int id : {g.art, g.formel})
            if (auto* w = GetWidget(id)) w->SetEnabled(state == 0);
    if (auto* w = GetWidget(ID_GRUPPENPROFIL)) w->SetEnabled(state == 0);
}

// A button that does not exist reads as empty text, the same as one with nothing chosen.
T_LStringW View::Knopf(int id) const {
    auto* b = Get<T_PushButton>(id);
    return b ? b->GetText() : T_LStringW();
}

// Shown once: a later notification of the model keeps what the user chose.
void View::Refresh() {
    if (m_gezeigt) return;
    m_gezeigt = true;
    const T_LStringW gruppe = m_entwurf.GetVerbindungsartGruppenprofil();
    if (auto* b = Get<T_PushButton>(ID_GRUPPENPROFIL)) b->SetText(gruppe);
    if (auto* e = GetEdit(ID_GRUPPENPROFIL_BEZ)) e->SetText(m_modell ? m_modell->GetVerbindungsartGruppenprofilBezeichnung(gruppe) : T_LStringW());
    for (const Gruppe& g : kGruppen) {
        if (auto* b = Get<T_PushButton>(g.art)) b->SetText(TextVon(m_entwurf, g.artFeld));
        if (auto* b = Get<T_PushButton>(g.formel)) b->SetText(TextVon(m_entwurf, g.formelFeld));
    }
    m_bind.Refresh();
    // Comes last, so that filling the controls does not leave the page marked as changed.
    SetContentChanged(false);
}

void View::UpdateModelData() {
    m_entwurf.SetVerbindungsartGruppenprofil(Knopf(ID_GRUPPENPROFIL));
    for (const Gruppe& g : kGruppen) {
        // The explicit type makes the value hold the string alternative, which is the one TextVon
        // looks for when the field is read back. A cleared formula is written as empty text.
        m_entwurf.Set(g.artFeld, T_Value(std::in_place_type<T_LStringW>, Knopf(g.art)));
        m_entwurf.Set(g.formelFeld, T_Value(std::in_place_type<T_LStringW>, Knopf(g.formel)));
    }
    m_bind.UpdateModelData();
}

void View::SetFocusOnPacWidget() {
    if (T_Widget* w = GetWidget(ID_GRUPPENPROFIL)) w->SetFocus();
}

// Gives 13 texts: the group profile, then kind and formula for each of the six rows. The formula
// of the third row, for example, is at index 1 + 2 * 2 + 1 = 6.
std::vector<T_LStringW> View::Knoepfe() const {
    std::vector<T_LStringW> texte{Knopf(ID_GRUPPENPROFIL)};
    for (const Gruppe& g : kGruppen) {
        texte.push_back(Knopf(g.art));
        texte.push_back(Knopf(g.formel));
    }
    return texte;
}

// Maps a formula button to the kind button of its row, or -1 for an id that is no formula button.
// FormelZuArt is the reverse.
int View::ArtZuFormel(int formelId) {
    for (const Gruppe& g : kGruppen)
        if (g.formel == formelId) return g.art;
    return -1;
}

int View::FormelZuArt(int artId) {
    for (const Gruppe& g : kGruppen)
        if (g.art == artId) return g.formel;
    return -1;
}

int View::GetEckVerbNummervonProfil(int widgetId) const { return ALU_EckVb::FormelNummer(Knopf(widgetId)); }

bool View::IsEckverbindungBaugruppeEmpty() const { return Knopf(ID_GRUPPENPROFIL).empty(); }

void View::SetEckVerbGruppenProfil(T_LStringW code, int widgetId, const T_LStringW& bezeichnung) {
    m_gewaehlt.Aendere([&] {
        // Read before the button gets its new text, as the comparison below needs the old code.
        // Choosing the same code again keeps the formula; a different code empties it.
        const T_LStringW vorher = Knopf(widgetId);
        if (auto* b = Get<T_PushButton>(widgetId)) b->SetText(code);
        if (widgetId == ID_GRUPPENPROFIL) {
            if (auto* e = GetEdit(ID_GRUPPENPROFIL_BEZ)) e->SetText(bezeichnung);
            // Leaves only the lambda. A new group profile changes its description but keeps the
            // six kinds and their formulas.
            return;
        }
        // Another kind's formulas are not this one's.
        if (code != vorher)
            if (auto* b = Get<T_PushButton>(FormelZuArt(widgetId))) b->SetText(T_LStringW());
    });
}

T_LStringW View::GetFormel(int widgetId) const { return Knopf(widgetId); }

void View::SetFormel(T_LStringW text, int widgetId) {
    m_gewaehlt.Aendere([&] {
        if (auto* b = Get<T_PushButton>(widgetId)) b->SetText(text);
    });
}

void Ctrl::OnButtonSelectEckVerbGruppenProfile(T_Event* e) {
    if (IsInValid() || !e) return;
    const int id = T_View_Basis::GetWidgetID(*e);
    const T_ID profil = m_modell ? m_modell->GetProfilID() : T_ID();
    auto* b = m_dlg->Get<T_PushButton>(id);
    T_Pac_ALU_F1ListeEckVbHauptprofil chooser(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_Eckverbindungen"), m_pac,
                                              id == View::ID_GRUPPENPROFIL ? 10 : 11, profil, b ? b->GetText() : T_LStringW());
    // Without a confirmed choice the button, its description and the formula stay as they were.
    if (chooser.WaehleAnderen()) m_dlg->SetEckVerbGruppenProfil(chooser.GebeBezeichnung(), id, chooser.GebeLangBezeichnung());
}

void Ctrl::OnButtonSelectFormel(T_Event* e) {
    if (IsInValid() || !e) return;
    const int id = T_View_Basis::GetWidgetID(*e);
    // The formula depends on the kind in the same row: ID_FORMEL_SENK_RD leads to ID_SENK_RD,
    // whose text yields the number. A negative number ends in the message, since the formula
    // chooser needs a kind to start from.
    const int nummer = m_dlg->GetEckVerbNummervonProfil(View::ArtZuFormel(id));
    if (nummer < 0) {
        T_MessageBox(L"TST_MSG_BAUGRUPPEN_ECKVERB_PROFIL", L"", T_MessageBox::Information, T_MessageBox::Ok).RunModal();
        return;
    }
    // Stays 0 when there is no model or no usage record for the active profile group.
    int stulp = 0;
    if (m_modell)
        if (auto zulVw = m_modell->GibVerwendungNachKID(m_modell->GetAktiveProfilgruppe(), m_modell->GetProfilID()))
            stulp = zulVw->GetDataObject(false).GetStulpprof();
    T_Pac_ALU_FormelAuswaehlen chooser(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_FormelHp"), m_pac, nummer, 0, stulp, false);
    // On the formula the button shows: confirmed untouched it stays.
    chooser.SetGehalten(m_dlg->GetFormel(id));
    if (chooser.Start()) m_dlg->SetFormel(chooser.GetFormel(), id);
}

// Looks at the button text and not at the draft, so the result does not depend on UpdateModelData
// having run. Only the group profile is required; the six kinds may stay empty.
bool Ctrl::ValidateData() {
    if (IsInValid()) return false;
    if (!m_dlg->IsEckverbindungBaugruppeEmpty()) return true;
    T_MessageBox(L"ALU_MSG_ECKVB_BAUGRUPPE_EMPTY", L"TST_ECKVERBINDUNGEN_BEARBEITEN", T_MessageBox::Information, T_MessageBox::Ok)
        .RunModal();
    return false;
}

bool Ctrl::SaveData() {
    if (IsInValid()) return false;
    *m_dlg->Eckverbindung() = m_dlg->Entwurf();
    return true;
}
