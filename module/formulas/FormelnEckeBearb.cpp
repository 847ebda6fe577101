/*
 * Two dialogs for editing a corner formula, one for glazing beads and one for seals, run on one
 * shared view and controller. What differs between them sits in two constant tables, which
 * Bindungen turns into bindings between widgets and the model's current formula row. Refresh loads
 * that row and fills the widgets, and the choosers then change only the widgets. UpdateModelData
 * carries the widgets back into the row, and it has to run before SaveData, which writes the row
 * the model holds.
 */
#include "module/formulas/FormelnEckeBearb.h"
#include "module/choosers/ListenSplitbar.h"
#include "module/formulas/FormelAuswaehlen.h"
#include "module/formulas/FormelEditor.h"
#include "platform/settings/Validators.h"
#include "platform/widgets/Resource.h"
#include <limits>

namespace {

using G = T_VelmarFields_ProfFormelGlas;
using S = T_VelmarFields_ProfFormelDicht;
using F = T_ALU_EckeFeld;

// Each entry pairs a widget number with a row field and the kind of widget. The null pointer means
// a corner without a short designation shows as empty text.
const T_ALU_EckeDialogArt kGlasleiste = {
    2, L"ALU_PROFILE_FORMELGLAS_BEARBEITEN", L"DLG_FORMELNGLASBEARB", 1, nullptr,
    {{9, G::F_Formel, F::Text}, {10, G::F_KorrmassWaag, F::Laenge}, {11, G::F_AnschlussWaag, F::Text},
     {12, G::F_OnlineInfoWaag, F::Text}, {15, G::F_Gussecke, F::Ecke}, {20, G::F_KorrmassSenk, F::Laenge},
     {21, G::F_AnschlussSenk, F::Text}, {22, G::F_OnlineInfoSenk, F::Text}},
};

// Widget numbers hold for this panel only: 20 is a connection text here but a correction length in
// kGlasleiste. The resource key supplies the text for a corner without a short designation.
const T_ALU_EckeDialogArt kDichtung = {
    3, L"ALU_PROFILE_FORMELDICHT_BEARBEITEN", L"DLG_FROMELNDICHTBEARB", 2, L"TST_KeinEintrag",
    {{9, S::F_Formel, F::Text}, {10, S::F_DiffMassWaag, F::Laenge}, {11, S::F_VerbindungWaag, F::Text},
     {14, S::F_Dichtungsecke, F::Ecke}, {19, S::F_DiffMassSenk, F::Laenge}, {20, S::F_VerbindungSenk, F::Text},
     {22, S::F_DichtWaagAktiv, F::Aktiv}, {23, S::F_DichtSenkAktiv, F::Aktiv}},
};

using M = T_Pac_Model_ALU_ProfAllg;

// The dialog's table: each field of the kind's current row by its kind of widget.
std::vector<T_Binding<M>> Bindungen(const T_ALU_EckeDialogArt& art) {
    // The formula button holds no row field, so it is entered by hand ahead of the table's fields.
    std::vector<T_Binding<M>> t = {ALU_Bind::Access<M>(T_ALU_EckeDialogView::ID_FORMEL_WAEHLEN)};
    const int profilArt = art.profilArt;
    for (const T_ALU_EckeFeld& f : art.felder) {
        // Copied to a local so that the closures, which outlive this call, capture two ints
        // instead of the whole record.
        const int feld = f.feld;
        // The row is looked up at each call, not here, because the bindings are built in the
        // view's constructor, before Refresh has loaded a row.
        T_BindValue<M> wert{[=](M& m) { return m.GetFormelEcke(profilArt).Get(feld); },
                            [=](M& m, const T_Value& v) { m.GetFormelEcke(profilArt).Set(feld, v); }};
        switch (f.art) {
        case F::Text: t.push_back(ALU_Bind::Text<M>(f.widget, wert)); break;
        // The limits leave the length unbounded, negative values included. lowest() is needed for
        // that, as min() of a double is the smallest positive normal value.
        case F::Laenge:
            t.push_back(ALU_Bind::Number<M>(f.widget, wert, T_TSTValidatorFactory::GetMass_DoubleValidator(
                                                                  std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max())));
            break;
        case F::Aktiv: t.push_back(ALU_Bind::Check<M>(f.widget, wert)); break;
        case F::Ecke: {
            const wchar_t* ohne = art.ohneEcke;
            // Turns the stored id into the text on display. SetzeEcke applies the same fallback,
            // so the two must stay in step.
            t.push_back(ALU_Bind::Choose<M>(f.widget, wert, [ohne](M& m, const T_Value& v) {
                const T_LStringW kurz = m.GetProfilKurzbezNachKID(ALU_Bind::As<T_ID>(v));
                return kurz.empty() && ohne ? TGetResource().GetText(ohne) : kurz;
            }));
            break;
        }
        }
    }
    return t;
}

}  // namespace

T_Pac_ALU_DialogFormelnGlasBearbeiten::T_Pac_ALU_DialogFormelnGlasBearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent,
                                                                             const T_LStringW& verbindung, const T_LStringW& code,
                                                                             const T_ID& id, const int& index)
    : T_ALU_Agent(runMode, parent) {
    Installiere(kGlasleiste, verbindung, code, id, index);
}

T_Pac_ALU_DialogFromelnDichtBearb::T_Pac_ALU_DialogFromelnDichtBearb(T_PacRunMode* runMode, T_Pac_Basis* parent,
                                                                     const T_LStringW& verbindung, const T_LStringW& code,
                                                                     const T_ID& id, const int& index)
    : T_ALU_Agent(runMode, parent) {
    Installiere(kDichtung, verbindung, code, id, index);
}

T_ALU_EckeDialogView::T_ALU_EckeDialogView(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model, T_WidgetContainer* base,
                                           const T_ALU_EckeDialogArt& art, const T_LStringW& verbindung, const T_LStringW& code,
                                           const T_ID& id, int index)
    : T_ALU_ViewBasis(pac, model, base), m_profil(model), m_art(art), m_verbindung(verbindung), m_code(code), m_id(id),
      m_index(index), m_bind(std::make_unique<T_PageBindings<M>>(*this, [this] { return m_profil; }, Bindungen(art))) {}

bool T_ALU_EckeDialogView::Create() {
    // The panel has to be loaded before GetWidget can find anything, and the bindings attach only
    // once the base class has finished its own Create.
    if (!m_base || !LoadPanel(m_art.panel) || !T_ALU_ViewBasis::Create()) return false;
    for (int id : {ID_VERBINDUNG, ID_CODE})
        if (T_Widget* w = GetWidget(id)) w->SetEnabled(false);
    m_bind->Attach();
    return true;
}

void T_ALU_EckeDialogView::SetPacWidgetAccessState(int state) { m_bind->SetAccessState(state); }

void T_ALU_EckeDialogView::RegisterEvents() {
    // The controller is looked up once, at registration. If there is none by then, the clicks are
    // still marked as processed but do nothing.
    auto* ctrl = dynamic_cast<T_ALU_EckeDialogCtrl*>(GetCtrl());
    Listen(ID_FORMEL_WAEHLEN, EVT_NOTIFY, EVC_BUTTON, [ctrl](T_Event& e) {
        e.SetProcessed();
        if (ctrl) ctrl->OnButtonSelectFormel();
    });
    // The corner's widget is found by its kind because its number differs: 15 for glazing beads,
    // 14 for seals.
    for (const T_ALU_EckeFeld& f : m_art.felder)
        if (f.art == F::Ecke)
            Listen(f.widget, EVT_NOTIFY, EVC_BUTTON, [ctrl](T_Event& e) {
                e.SetProcessed();
                if (ctrl) ctrl->OnButtonSelectEcke();
            });
}

void T_ALU_EckeDialogView::SetFocusOnPacWidget() {
    if (T_Widget* w = GetWidget(ID_FORMEL)) w->SetFocus();
}

// Loaded once, when the dialog opens: later notifications of the model keep what was typed.
void T_ALU_EckeDialogView::Refresh() {
    // Without a controller the call returns before the flag is set, so a later call can still
    // load.
    if (!m_profil || !GetCtrl() || m_geladen) return;
    m_geladen = true;
    // The row must be loaded before m_bind->Refresh, whose getters read from it.
    if (m_art.profilArt == 3)
        m_profil->LoadProfilFormelDichtung(m_id, m_index);
    else
        m_profil->LoadProfilFormelGlas(m_id, m_index);
    if (auto* e = Get<T_Edit>(ID_VERBINDUNG)) e->SetText(m_verbindung);
    if (auto* e = Get<T_Edit>(ID_CODE)) e->SetText(m_code);
    m_bind->Refresh();
    m_geladeneFormel = GetFormel();
    // Cleared last, so that filling the fields does not count as an edit.
    SetContentChanged(false);
}

T_ID T_ALU_EckeDialogView::Ecke() const {
    // Yields the id held by the corner widget, or a default T_ID when the binding holds no id.
    for (const T_ALU_EckeFeld& f : m_art.felder)
        if (f.art == T_ALU_EckeFeld::Ecke)
            if (const T_Value v = m_bind->Chosen(f.widget); const T_ID* id = std::get_if<T_ID>(&v)) return *id;
    return T_ID();
}

T_LStringW T_ALU_EckeDialogView::GetFormel() const {
    const T_Widget* w = GetWidget(ID_FORMEL);
    return w ? w->GetText() : T_LStringW();
}

void T_ALU_EckeDialogView::SetzeEcke(const T_LStringW& kurzbez, const T_ID& id) {
    const T_LStringW text = kurzbez.empty() && m_art.ohneEcke ? TGetResource().GetText(m_art.ohneEcke) : kurzbez;
    // Id and text are set together; the model's row stays as it was until UpdateModelData.
    for (const T_ALU_EckeFeld& f : m_art.felder)
        if (f.art == F::Ecke) m_bind->SetChosen(f.widget, T_Value(id), text);
}

void T_ALU_EckeDialogView::SetzeFormel(const T_LStringW& formel) {
    if (auto* e = Get<T_Edit>(ID_FORMEL)) e->SetText(formel);
}

void T_ALU_EckeDialogView::UpdateModelData() { m_bind->UpdateModelData(); }

bool T_ALU_EckeDialogCtrl::SaveData() {
    // The validity check comes first because the rest dereferences m_dlg and m_profil.
    return !IsInValid() &&
           Geschrieben(m_dlg->GetArt().profilArt == 3 ? m_profil->UpdateProfilFormelDichtung() : m_profil->UpdateProfilFormelGlas());
}

void T_ALU_EckeDialogCtrl::OnButtonSelectFormel() {
    if (IsInValid()) return;
    T_Pac_ALU_FormelAuswaehlen chooser(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_Formel_Glasleiste"), m_pac,
                                       m_dlg->GetIndexVerbindung(), m_dlg->GetArt().formelArt, 0, false);
    // The chooser gets the text now in the field, including unsaved typing; if it is cancelled,
    // the field stays unchanged.
    chooser.SetGehalten(m_dlg->GetFormel());
    if (chooser.Start()) m_dlg->SetzeFormel(chooser.GetFormel());
}

void T_ALU_EckeDialogCtrl::OnButtonSelectEcke() {
    if (IsInValid()) return;
    T_Pac_ALU_ListenSplitbar chooser(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_Zusatzprofile"), m_pac, 5, 0, T_ID(),
                                     T_ID(), T_LStringW(), false);
    // It opens on the corner shown (none: the no-entry row): confirmed untouched, it stays.
    chooser.SetGehalten(m_dlg->Ecke());
    if (!chooser.Start()) return;
    // As in Refresh and SaveData, any kind other than 3 is handled as glazing bead, so a further
    // kind needs a branch in all three places.
    if (m_dlg->GetArt().profilArt == 3)
        m_dlg->SetzeDichtecke(chooser.GetNewKurzbez(), chooser.GetSelectID());
    else
        m_dlg->SetzeGussecke(chooser.GetNewKurzbez(), chooser.GetSelectID());
}
