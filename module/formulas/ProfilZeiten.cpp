/*
 * Lists the machining times of a profile and runs the dialog that creates or edits one of them.
 * The list is described by the table kZeiten, which the shared formula tab works through; its new
 * and edit commands open the dialog. The dialog's view binds its fields to the model's current
 * entry, loads that entry once in Refresh and carries the fields back in UpdateModelData.
 * ValidateData reads the entry, so the fields must have been carried over before it runs. The
 * formula has a display form in the field and a stored form in the entry, and the binding
 * translates between them.
 */
#include "module/formulas/ProfilZeiten.h"
#include "module/choosers/Arbeitsplatz.h"
#include "module/formulas/FormelEditor.h"
#include "platform/settings/Formats.h"
#include "platform/settings/Validators.h"
#include "platform/widgets/Resource.h"
#include <limits>

using DlgView = T_Pac_View_ALU_DialogProfilZeitenBearbeiten;
using DlgCtrl = T_Pac_Ctrl_ALU_DialogProfilZeitenBearbeiten;

namespace {
T_LStringW Text(const wchar_t* key) { return TGetResource().GetText(key); }
// Both directions of the formula translation use this separator; with two different ones a number
// shown in the field would not read back.
wchar_t Trenner() { return T_TSTValidatorFactory::GetValidatorFactory().GetDecimalSeparator(); }
}  // namespace

// ---- tab

namespace {
// The tab's commands on its rows: edit (1202), new (1206), delete (1207).
bool ZeitenBearbeiten(T_Pac_Basis* tab, const T_ListItem& row, int) {
    return ALU_ZeilenDialog<T_Pac_ALU_DialogProfilZeitenBearbeiten>(L"TST_ZeitBearbeiten", tab, row.data.GetKIDData(), false);
}
// The empty ID goes with neu = true: Refresh then makes a fresh entry and does not use the ID.
bool ZeitNeu(T_Pac_Basis* tab) { return ALU_ZeilenDialog<T_Pac_ALU_DialogProfilZeitenBearbeiten>(L"TST_ZeitBearbeiten", tab, T_ID(), true); }
bool ZeitenLoeschen(T_Pac_Model_ALU_ProfAllg& m, const T_ID& row) { return m.DeleteProfilZeit(row); }

// The values are positional, so their order has to follow the members of T_ALU_FormelTabArt. The
// empty braces keep the place of members this tab does not fill.
const T_ALU_FormelTabArt kZeiten = {
    L"ALU_PROFILE_LISTE_ZEITEN",
    L"PROFILEBEARBEITEN_ZEITEN",
    {},
    [](T_Pac_Model_ALU_ProfAllg& m) {
        // The variant column belongs to main profiles.
        return std::vector<T_ListView::Column>{{Text(L"ALU_PROFILVARIANTE"), 250, false, m.GetProfilArt() != 1},
                                               {Text(L"TST_Formel"), 250},
                                               {Text(L"TST_Zeit"), 50, true},
                                               {Text(L"TST_Platz"), 50, true}};
    },
    [](T_Pac_Model_ALU_ProfAllg& m, int) {
        T_ListItemList rows;
        m.GibListeZeiten(rows, 1);
        return rows;
    },
    &ZeitenBearbeiten,
    {{2, 1206}, {3, 1202}, {4, 1207}},
    {1206, 1202, 1207},
    true,
    &ZeitNeu,
    &ZeitenLoeschen,
    {},
    {},
    &T_ALU_FormelTabView::OnEventZeitenContextMenu,
};
}  // namespace

T_Pac_ALU_ProfileBearbeitenZeiten::T_Pac_ALU_ProfileBearbeitenZeiten(T_PacRunMode* runMode, T_Pac_Basis* parent)
    : T_ALU_FormelTab(runMode, parent) {
    Installiere(kZeiten);
}

// ---- dialog

T_Pac_ALU_DialogProfilZeitenBearbeiten::T_Pac_ALU_DialogProfilZeitenBearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent, T_ID id,
                                                                               bool neu)
    : T_ALU_Agent(runMode, parent) {
    Installiere(id, neu);
}

DlgView::T_Pac_View_ALU_DialogProfilZeitenBearbeiten(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model, T_WidgetContainer* base,
                                                     T_ID id, bool neu)
    : T_ALU_ViewBasis(pac, model, base), m_profil(model), m_id(id), m_neu(neu) {
    if (m_profil) m_profil->AddObserver(this);
    using M = T_Pac_Model_ALU_ProfAllg;
    using F = T_Velmar_ProfZeiten;
    // The field shows the formula in the display form; the entry keeps the stored form.
    T_BindValue<M> formel{[](M& m) { return T_Value(T_Formel::Anzeige(m.GetZeitFormel(), Trenner())); },
                          [](M& m, const T_Value& v) {
                              // Text that cannot be translated is kept as typed, only trimmed. The
                              // entry's formula is then not empty, so ValidateData goes on to the
                              // formula check and does not report a missing formula.
                              T_ZeitenFormel f;
                              T_Error err;
                              const T_LStringW text = ALU_Bind::As<T_LStringW>(v).Trimmed();
                              m.SetZeitFormel(f.SetFormelByTranslation(text, Trenner(), err) ? f.GetFormel() : text);
                          }};
    // Workplace 0 means none and gives an empty text; 12 with the designation Saw gives "12 |
    // Saw", and 12 without one gives "12". GibArbeitsplatz cuts the number out at the same " | ",
    // so the two must change together.
    auto arbeitsplatz = [](M& m, const T_Value& v) {
        const int platz = ALU_Bind::As<int32_t>(v);
        if (platz == 0) return T_LStringW();
        const T_LStringW nr = T_LStringW::Number(static_cast<long long>(platz)), bez = m.GetBezeichnung_ArbeitsPlatz(platz);
        return bez.empty() ? nr : T_LStringW(nr + L" | " + bez);
    };
    auto varianten = [](M& m) {
        T_ListItemList rows;
        const T_Velmar_ProfilVarianteListe& l = m.GetListeProfilVarianten();
        for (int i = 0; i < l.GetCount(); ++i) rows.push_back(T_ListItem({l.GetAt(i)->GetKurzBez() + L"  " + l.GetAt(i)->GetBezeichnung()}, {l.GetAt(i)->GetID()}));
        return rows;
    };
    // This range excludes no finite number; a time of 0 is turned down later, in ValidateData.
    const double lo = std::numeric_limits<double>::lowest(), hi = std::numeric_limits<double>::max();
    m_bind = std::make_unique<T_PageBindings<M>>(*this, [this] { return m_profil; }, std::vector<T_Binding<M>>{
        ALU_Bind::Text<M>(ID_FORMEL, formel),
        ALU_Bind::Access<M>(ID_FORMEL_EDITOR),
        ALU_Bind::Number<M>(ID_ZEIT, ALU_Field(&M::Zeit, F::F_Zeit), T_TSTValidatorFactory::GetZeit_DoubleValidator(lo, hi)),
        ALU_Bind::Choose<M>(ID_PLATZ, ALU_Field(&M::Zeit, F::F_Platz), arbeitsplatz),
        // The variant belongs to main profiles.
        ALU_Bind::Combo<M>(ID_VARIANTE, ALU_Field(&M::Zeit, F::F_Variante), varianten, true)
            .ShownWhen([](M& m) { return m.GetProfilArt() == 1; })});
}

DlgView::~T_Pac_View_ALU_DialogProfilZeitenBearbeiten() {
    if (m_profil) m_profil->RemoveObserver(this);
}

bool DlgView::Create() {
    if (!m_base || !LoadPanel(L"ALU_HAUPTPROFIL_ZEITEN_BEARBEITEN") || !T_ALU_ViewBasis::Create()) return false;
    if (auto* e = Get<T_Edit>(ID_FORMEL)) e->SetValidator(ALU_FormelEditor::Validator(T_ZeitenFormel()));
    m_bind->Attach();
    bool hauptprofil = m_profil->GetProfilArt() == 1;
    // The label shows for main profiles, the box for all variants only if the entry is new as
    // well. The variant combo is missing here because its binding decides when it shows.
    for (int id : {ID_VARIANTE_LABEL, ID_ALLE})
        if (T_Widget* w = GetWidget(id)) w->SetVisible(hauptprofil && (id != ID_ALLE || m_neu));
    return true;
}

void DlgView::SetPacWidgetAccessState(int state) { m_bind->SetAccessState(state); }

// Nothing to fill here: the combo's rows come from the function given to its binding.
void DlgView::InitEnumData() {}

void DlgView::RegisterEvents() {
    auto* ctrl = dynamic_cast<DlgCtrl*>(GetCtrl());
    Listen(ID_FORMEL_EDITOR, EVT_NOTIFY, EVC_BUTTON, [ctrl](T_Event& e) {
        if (ctrl) ctrl->OnButtonSelectFormel(e);
    });
    Listen(ID_PLATZ, EVT_NOTIFY, EVC_BUTTON, [ctrl](T_Event& e) {
        if (ctrl) ctrl->OnButtonSelectArbeitsplatz(e);
    });
}

void DlgView::SetFocusOnPacWidget() {
    if (T_Widget* w = GetWidget(ID_FORMEL)) w->SetFocus();
}

// The entry is loaded once, when the dialog opens; later notifications keep what was typed. A
// new entry of a main profile is for the first variant unless the user picks another.
void DlgView::Refresh() {
    if (!m_profil || !GetCtrl() || m_geladen) return;
    m_geladen = true;
    const T_Velmar_ProfilVarianteListe& varianten = m_profil->GetListeProfilVarianten();
    if (m_neu) {
        m_profil->NeueProfilZeit();
        // Set in the model before the bindings refresh, so that the combo shows it. Without
        // variants the entry stays as NeueProfilZeit made it.
        if (m_profil->GetProfilArt() == 1 && !varianten.IsEmpty()) m_profil->SetZeitVariante(varianten.GetAt(0)->GetID());
    } else {
        m_profil->LoadProfilZeit(m_id);
    }
    m_bind->Refresh();
    SetContentChanged(false);
}

void DlgView::FormelUebernhemen(const T_LStringW& formel) {
    // The text for "no entry" counts as no formula and empties the field, so it is not taken for a
    // formula itself.
    if (auto* e = Get<T_Edit>(ID_FORMEL)) e->SetText(formel == Text(L"TST_KeinEintrag") ? T_LStringW() : formel);
}

void DlgView::ArbeitsplatzUebernehmen(const T_LStringW& lfdNr, const T_LStringW& bezeichnung) {
    long long platz = 0;
    lfdNr.Trimmed().ToInt(platz);
    // The binding gets the number as the value and the longer text for display: 12 and Saw give
    // the value 12 and "12 | Saw". If either part is empty, the number's text stands alone.
    m_bind->SetChosen(ID_PLATZ, T_Value(std::in_place_type<int32_t>, static_cast<int32_t>(platz)),
                      bezeichnung.empty() || lfdNr.empty() ? lfdNr : T_LStringW(lfdNr + L" | " + bezeichnung));
}

// The running number the workplace button shows ("number | designation").
T_LStringW DlgView::GibArbeitsplatz() const {
    const T_Widget* b = GetWidget(ID_PLATZ);
    const T_LStringW text = b ? b->GetText() : T_LStringW();
    // Without the separator find returns npos and substr takes the whole text, so "12 | Saw" and
    // "12" both give "12".
    return T_LStringW(text.substr(0, text.find(L" | "))).Trimmed();
}

T_LStringW DlgView::GetFormel() const {
    auto* e = Get<T_Edit>(ID_FORMEL);
    return e ? e->GetText() : T_LStringW();
}

bool DlgView::AlleVarianten() const {
    auto* c = Get<T_CheckBox>(ID_ALLE);
    // A hidden box counts as not ticked, so an existing entry does not ask for all variants,
    // whatever the box holds.
    return c && c->IsVisible() && c->IsChecked();
}

void DlgView::UpdateModelData() { m_bind->UpdateModelData(); }

// Reports only the first gap, in the order formula, time, workplace, and checks how the formula
// reads only when nothing is missing.
bool DlgCtrl::ValidateData() {
    const wchar_t* fehler = nullptr;
    const T_Velmar_ProfZeiten& zeit = m_profil->Zeit();
    if (zeit.GetFormel().empty()) fehler = L"TST_MSG_FormelNotwendig";
    else if (zeit.GetZeit() == 0) fehler = L"TST_MSG_Zeit_Fehlt";
    else if (zeit.GetPlatz() == 0) fehler = L"TST_MSG_Arbeitsplatz_Fehlt";
    if (fehler) {
        T_MessageBox(fehler, L"TST_ZeitBearbeiten", T_MessageBox::Information, T_MessageBox::Ok).RunModal();
        return false;
    }
    // Checks the field's text, because the entry holds the translated form and not what the user
    // typed.
    return ALU_FormelEditor::Pruefen(T_ZeitenFormel(), m_dlg->GetFormel());
}

void DlgCtrl::OnButtonSelectFormel(T_Event&) {
    // The text goes in as the starting value and comes back edited; the field takes it over only
    // if the editor returns true.
    T_LStringW formel = m_dlg->GetFormel();
    if (ALU_FormelEditor::Bearbeiten(T_ZeitenFormel(), m_pac, formel)) m_dlg->FormelUebernhemen(formel);
}

void DlgCtrl::OnButtonSelectArbeitsplatz(T_Event&) {
    T_Pac_Arbeitsplatz chooser(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_Arbeitsplaetze"), m_pac);
    // The chooser is told the current number before it starts; if it is cancelled, button and
    // value stay unchanged.
    chooser.SetGehalten(m_dlg->GibArbeitsplatz());
    if (chooser.Start()) m_dlg->ArbeitsplatzUebernehmen(chooser.GetLfdNr(), chooser.GetBezeichnungArbeitsplatz());
}
