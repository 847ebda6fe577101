/*
 * Loads one formula row of a main profile into a dialog and writes it back on confirming. The view
 * ties its widgets to the model's FormelHp record through m_bind: Create attaches the bindings,
 * the first Refresh loads the row and fills the fields, and UpdateModelData carries the fields
 * back into the record. SaveData stores what the record then holds, so the fields must have been
 * carried over before it. A formula taken from the chooser goes into the field first and reaches
 * the record by the same path.
 */
#include "module/formulas/FormelnHpBearb.h"
#include "module/formulas/FormelAuswaehlen.h"
#include "module/formulas/FormelEditor.h"
#include "platform/settings/Validators.h"
#include <limits>

using View = T_Pac_View_ALU_DialogFormelnHpBearb;
using Ctrl = T_Pac_Ctrl_ALU_DialogFormelnHpBearb;

namespace {
bool Sicherheit() { return T_TSTUserSettings::GetUserSettings().IsKonstruktionsicherheit(); }
}  // namespace

T_Pac_ALU_DialogFromelnHpBearb::T_Pac_ALU_DialogFromelnHpBearb(T_PacRunMode* runMode, T_Pac_Basis* parent,
                                                               const T_LStringW& bezeichnung, const T_LStringW& code, int index)
    : T_ALU_Agent(runMode, parent) {
    Installiere(bezeichnung, code, index);
}

View::T_Pac_View_ALU_DialogFormelnHpBearb(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model, T_WidgetContainer* base,
                                          const T_LStringW& bezeichnung, const T_LStringW& code, int index)
    : T_ALU_ViewBasis(pac, model, base), m_profil(model), m_bezeichnung(bezeichnung), m_code(code), m_index(index) {
    // Paired with RemoveObserver in the destructor; otherwise the model would go on notifying a
    // view that no longer exists.
    if (m_profil) m_profil->AddObserver(this);
    using M = T_Pac_Model_ALU_ProfAllg;
    using F = T_Velmar_ProfFormelHp;
    // lowest() is the most negative double. min() would be the smallest positive one and would
    // shut out 0 and negative corrections.
    auto laenge = [] {
        return T_TSTValidatorFactory::GetMass_DoubleValidator(std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max());
    };
    // The thickness check belongs to construction safety; hidden, its fields keep their values.
    auto sicherheit = [](M&) { return Sicherheit(); };
    m_bind = std::make_unique<T_PageBindings<M>>(*this, [this] { return m_profil; }, std::vector<T_Binding<M>>{
        ALU_Bind::Text<M>(ID_FORMEL, ALU_Field(&M::FormelHp, F::F_Formel)),
        ALU_Bind::Access<M>(ID_FORMEL_WAEHLEN),
        ALU_Bind::Number<M>(ID_KORREKTUR, ALU_Field(&M::FormelHp, F::F_Korrmass), laenge()),
        ALU_Bind::Text<M>(ID_ANSCHNITT, ALU_Field(&M::FormelHp, F::F_Ansch)),
        ALU_Bind::Text<M>(ID_ABSCHNITT, ALU_Field(&M::FormelHp, F::F_Absch)),
        ALU_Bind::Check<M>(ID_PSK, ALU_Field(&M::FormelHp, F::F_MitProfilstaerkenkontrolle)).ShownWhen(sicherheit),
        ALU_Bind::Number<M>(ID_DIFFMASS, ALU_Field(&M::FormelHp, F::F_ProfilstaerkenkontrolleDiffMass), laenge()).ShownWhen(sicherheit),
        ALU_Bind::Check<M>(ID_GLEICHE, ALU_Field(&M::FormelHp, F::F_MitProfilstaerkenkontrolleNurGleicheAnschluesse)).ShownWhen(sicherheit)});
}

View::~T_Pac_View_ALU_DialogFormelnHpBearb() {
    if (m_profil) m_profil->RemoveObserver(this);
}

bool View::Create() {
    if (!m_base || !LoadPanel(L"ALU_PROFILE_FORMELNHP_BEARBEITEN")) return false;
    // No binding covers these two fields, so what they show never reaches the record.
    for (int id : {ID_BEZEICHNUNG, ID_CODE})
        if (T_Widget* w = GetWidget(id)) w->SetEnabled(false);
    if (!T_ALU_ViewBasis::Create()) return false;
    m_bind->Attach();
    return true;
}

void View::SetPacWidgetAccessState(int state) { m_bind->SetAccessState(state); }

void View::RegisterEvents() {
    auto* ctrl = dynamic_cast<Ctrl*>(GetCtrl());
    Listen(ID_FORMEL_WAEHLEN, EVT_NOTIFY, EVC_BUTTON, [ctrl](T_Event& e) {
        if (ctrl) ctrl->OnButtonSelectFormel(e);
    });
}

void View::SetFocusOnPacWidget() {
    if (T_Widget* w = GetWidget(ID_FORMEL)) w->SetFocus();
}

// The row is loaded when the dialog is first shown; later notifications of the model keep what
// the user typed.
void View::Refresh() {
    if (!m_profil || !GetCtrl() || m_geladen) return;
    // Set before the load, so that a notification sent while the model is loading returns at the
    // test above and does not load again.
    m_geladen = true;
    m_profil->LoadProfilFormelHauptprofil(m_profil->GetAktiveProfilgruppe(), m_profil->GetProfilID(), m_index);
    for (auto [id, text] : {std::pair{ID_BEZEICHNUNG, m_bezeichnung}, std::pair{ID_CODE, m_code}})
        if (T_Widget* w = GetWidget(id)) w->SetText(text);
    m_bind->Refresh();
    // Read from the field and not from the record, so that FormelGeaendert compares two texts that
    // both went through the widget.
    m_geladeneFormel = GetFormel();
    // The labels have no binding, so they follow the same setting as their fields here.
    for (int id : {ID_PSK_LABEL, ID_GLEICHE_LABEL})
        if (T_Widget* w = GetWidget(id)) w->SetVisible(Sicherheit());
    // Comes last, because filling the fields may itself mark the content as changed.
    SetContentChanged(false);
}

void View::UpdateModelData() { m_bind->UpdateModelData(); }

void View::FormelUebernhemen(const T_LStringW& formel) {
    if (auto* e = Get<T_Edit>(ID_FORMEL)) e->SetText(formel);
}

T_LStringW View::GetFormel() const {
    const T_Widget* w = GetWidget(ID_FORMEL);
    return w ? w->GetText() : T_LStringW();
}

bool Ctrl::SaveData() { return !IsInValid() && Geschrieben(m_profil->UpdateProfilFormelHauptprofil()); }

void Ctrl::OnButtonSelectFormel(T_Event&) {
    if (IsInValid()) return;
    T_Pac_ALU_FormelAuswaehlen chooser(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_FormelHp"), m_pac,
                                       m_dlg->GetZeile(), 0, m_profil->GetStulpprof(), false);
    // The chooser starts from the text now in the field, typed or loaded. If it is cancelled, the
    // field stays as it is.
    chooser.SetGehalten(m_dlg->GetFormel());
    if (chooser.Start()) m_dlg->FormelUebernhemen(chooser.GetFormel());
}
