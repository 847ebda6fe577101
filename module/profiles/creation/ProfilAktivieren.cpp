/*
 * Lets the user tick where a stored profile is active, writes those ticks, and also places a newly
 * stored profile. In time the free functions come first: they write the profile's rows through
 * ALU_Platzierung and may then open the dialog. The agent ties view and controller to the model of
 * the shared use case; the view fills its lists from the model's active group, and the controller
 * reads the ticks straight from the list rows on saving. The systems list takes part only under
 * construction safety. A static initializer registers a starter for the dialog with
 * ALU_ProfilAktivieren.
 */
#include "module/profiles/creation/ProfilAktivieren.h"
#include "module/profiles/usage/ProfileBearbeitenVerwendung.h"
#include "platform/business/muntins/Sprossenvariante.h"
#include "platform/widgets/Resource.h"
#include <map>

using View = T_Pac_View_ALU_ProfilAktivieren;

T_Pac_ALU_ProfilAktivieren::T_Pac_ALU_ProfilAktivieren(T_PacRunMode* runMode, T_Pac_Basis* parent)
    : T_Pac_Basis(runMode, parent) {
    auto* uc = TGetUcServer().Get<T_Uc_ALU_ProfileAllg>(L"T_Uc_ALU_ProfileAllg");
    T_Pac_Model_ALU_ProfAllg* model = uc ? uc->GetModel() : nullptr;
    // Without the use case or its model the agent is left with neither view nor controller.
    if (!model) return;
    auto* view = new View(this, model, GetBaseWidgetForMyView(this));
    InstallViewAndCtrl(view, new T_Pac_Ctrl_ALU_ProfilAktivieren(uc, model, view, this));
}

View::T_Pac_View_ALU_ProfilAktivieren(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model, T_WidgetContainer* base)
    : T_ALU_ModellView(pac, model, base), m_profil(model) {}

bool View::Create() {
    if (!m_base || !LoadPanel(L"ALU_PROFILE_AKTIVIEREN")) return false;
    // Both lists must be on the panel even without construction safety; the systems list is then
    // only hidden.
    if (!GetListViewSerienAktivieren() || !GetListViewSystemeAktivieren()) return false;
    // Coupling systems, muntin variants and frame systems are decided here only under
    // construction safety.
    bool sicher = T_TSTUserSettings::GetUserSettings().IsKonstruktionsicherheit();
    for (int id : {ID_SYSTEME_TEXT, ID_SYSTEME, ID_SYSTEME_IN_SERIEN})
        if (T_Widget* w = GetWidget(id)) w->SetVisible(sicher);
    return T_ALU_ViewBasis::Create();
}

void View::InitEnumData() {
    for (T_ListView* l : {GetListViewSystemeAktivieren(), GetListViewSerienAktivieren()})
        if (l) l->SetColumns({{TGetResource().GetText(L"TST_Kurzbez"), 160}});
}

void View::SetPacWidgetAccessState(int state) {
    for (int id : {ID_SERIEN, ID_SYSTEME, ID_SYSTEME_IN_SERIEN})
        if (T_Widget* w = GetWidget(id)) w->SetReadOnly(state == 1);
}

void View::RegisterEvents() {
    Listen(ID_SYS_AN, EVT_NOTIFY, EVC_BUTTON, [this](T_Event&) { OnButtonAllgSysAn(); });
    Listen(ID_SYS_AUS, EVT_NOTIFY, EVC_BUTTON, [this](T_Event&) { OnButtonAllgSysAus(); });
    Listen(ID_SERIEN_AN, EVT_NOTIFY, EVC_BUTTON, [this](T_Event&) { OnButtonSerienAn(); });
    Listen(ID_SERIEN_AUS, EVT_NOTIFY, EVC_BUTTON, [this](T_Event&) { OnButtonSerienAus(); });
}

void View::Update(T_Observable* source, IMvcMsg*) {
    // Only notifications from the shared profile model refill the lists.
    if (source == m_profil) Refresh();
}

void View::Refresh() {
    if (T_TSTUserSettings::GetUserSettings().IsKonstruktionsicherheit()) ListeFuellenSysteme();
    ListeFuellenSerien();
}

bool View::GetSystemeInSerienAktivieren() const {
    auto* box = dynamic_cast<T_CheckBox*>(GetWidget(ID_SYSTEME_IN_SERIEN));
    // Create hides the box without construction safety, and a hidden box counts as unticked
    // whatever state it holds.
    return box && box->IsVisible() && box->IsChecked();
}

// Frame and coupling profiles list the group's coupling systems, muntin and other profiles the
// group's muntin variants.
void View::ListeFuellenSysteme() {
    T_ListView* liste = GetListViewSystemeAktivieren();
    IWorkSpace* ws = m_profil ? m_profil->GetWorkSpace() : nullptr;
    if (!liste || !ws) return;
    std::map<T_ID, bool> ticks;
    // The ticks live only in the list rows, so they are collected before SetRows replaces those
    // rows.
    for (int r = 0; r < liste->GetRowCount(); ++r) ticks[liste->GetRow(r).data.id] = liste->GetRow(r).checked;
    T_ListItemList rows;
    // Coupling is tested first: a profile that is checked both as frame and as muntin profile gets
    // the coupling systems, not the muntin variants.
    const bool kopplung =
        m_profil->GetHauptprofilRahmenprofileChecked() || m_profil->GetHauptprofilKopplungsprofileChecked() || m_profil->GetZusProfKoppl() != 0;
    if (kopplung) {
        T_Error err;
        for (const auto& s : ALU_Platzierung::GetListeAllerKopplungsSysteme(*ws, m_profil->GetAktiveProfilgruppe(), err)) {
            T_ListItem row({s->GetRecord().GetKurzbezeichnung()}, {s->GetKid(), 0});
            row.checkable = true;
            auto it = ticks.find(s->GetKid());
            // An id that was not listed before starts ticked. With A ticked and B cleared, a
            // refill with A, B and C gives A ticked, B cleared and C ticked.
            row.checked = it == ticks.end() || it->second;
            rows.push_back(std::move(row));
        }
    } else if (m_profil->GetHauptprofilSprossenChecked() || m_profil->GetHauptprofilSonstigeProfileChecked()) {
        T_Error err;
        for (const auto& v : ALU_Platzierung::GetListeAllerSprossen(*ws, m_profil->GetAktiveProfilgruppe(), err)) {
            T_ListItem row({v->GetBezeichnung()}, {v->GetID(), 0});
            row.checkable = true;
            auto it = ticks.find(v->GetID());
            row.checked = it == ticks.end() || it->second;
            rows.push_back(std::move(row));
        }
    }
    // For a profile that is in neither branch, rows is still empty here and the list is cleared.
    // ProfileInSystemeUpdaten then has nothing to write.
    liste->SetRows(std::move(rows));
    if (liste->GetRowCount() > 0 && liste->GetSelection().empty()) liste->SetSelection({0});
}

void View::ListeFuellenSerien() {
    T_ListView* liste = GetListViewSerienAktivieren();
    IWorkSpace* ws = m_profil ? m_profil->GetWorkSpace() : nullptr;
    if (!liste || !ws) return;
    // A notification of the model while the dialog is open must not undo the user's ticks.
    std::map<T_ID, bool> ticks;
    for (int r = 0; r < liste->GetRowCount(); ++r) ticks[liste->GetRow(r).data.id] = liste->GetRow(r).checked;
    T_Error err;
    T_ListItemList rows;
    for (const auto& serie : ALU_Platzierung::Serien(*ws, m_profil->GetAktiveProfilgruppe(), err)) {
        T_ListItem row({serie->GetRecord().GetKurzbezeichnung()}, {serie->GetKid(), 0});
        row.checkable = true;
        auto it = ticks.find(serie->GetKid());
        // Same rule as in the systems list: the first filling finds no old rows, so each series
        // starts ticked; later only a series new to the list does.
        row.checked = it == ticks.end() || it->second;
        rows.push_back(std::move(row));
    }
    liste->SetRows(std::move(rows));
}

namespace {
void CheckAll(T_ListView* liste, bool checked) {
    if (!liste) return;
    for (int r = 0; r < liste->GetRowCount(); ++r) liste->CheckRow(r, checked);
}
}  // namespace

void View::SetCheckAllgSerien(bool checked) { CheckAll(GetListViewSerienAktivieren(), checked); }
void View::SetCheckAllgSys(bool checked) { CheckAll(GetListViewSystemeAktivieren(), checked); }

bool T_Pac_Ctrl_ALU_ProfilAktivieren::ProfileInSerienUpdaten() {
    T_ListView* liste = m_view ? m_view->GetListViewSerienAktivieren() : nullptr;
    IWorkSpace* ws = m_profil ? m_profil->GetWorkSpace() : nullptr;
    // An empty list has nothing to write and counts as success, otherwise SaveData would fail for
    // a group without series.
    if (!liste || !ws || liste->GetRowCount() == 0) return true;
    std::map<T_ID, int> aktiv;
    // Cleared rows go into the map too, with 0, so that a series can be switched off. Series 7
    // ticked and series 9 cleared gives {7: 1, 9: 0}.
    for (int r = 0; r < liste->GetRowCount(); ++r) aktiv[liste->GetRow(r).data.id] = liste->GetRow(r).checked ? 1 : 0;
    T_Error err;
    // The systems within the series are included only when construction safety is on and box 5 is
    // visible and ticked.
    const bool systeme = T_TSTUserSettings::GetUserSettings().IsKonstruktionsicherheit() && m_view->GetSystemeInSerienAktivieren();
    if (ALU_Platzierung::AktivInSerien(*ws, m_profil->GetProfilID(), aktiv, err, systeme)) return true;
    ShowErrors(err);
    return false;
}

// The ticks of the coupling systems for a profile they may take, else of the muntin variants for
// a profile a muntin type permits.
bool T_Pac_Ctrl_ALU_ProfilAktivieren::ProfileInSystemeUpdaten() {
    T_ListView* liste = m_view ? m_view->GetListViewSystemeAktivieren() : nullptr;
    IWorkSpace* ws = m_profil ? m_profil->GetWorkSpace() : nullptr;
    if (!liste || !ws || liste->GetRowCount() == 0) return true;
    T_Error err;
    auto zul = T_RecordStore::SelectAs<T_Velmar_ProfilZulVw>(*ws, {{"Profil", m_profil->GetProfilID()}}, {}, err);
    // A profile without a T_Velmar_ProfilZulVw record has no permissions to go by, so no tick is
    // written and saving goes on to the series.
    if (zul.empty()) return true;
    std::map<T_ID, int> aktiv;
    for (int r = 0; r < liste->GetRowCount(); ++r) aktiv[liste->GetRow(r).data.id] = liste->GetRow(r).checked ? 1 : 0;
    // The stored permissions decide which kind of row is updated. The coupling branch returns in
    // both outcomes, so a profile permitted for couplings never reaches the muntin update below.
    if (ALU_Platzierung::IsKopplungsSystemZulProfile(*zul.front())) {
        if (ALU_Platzierung::UpdateKopplungZulProfileAktiv(*ws, m_profil->GetProfilID(), aktiv, err)) return true;
        ShowErrors(err);
        return false;
    }
    if (!ALU_Platzierung::IstSprossenZugelassen(*zul.front())) return true;
    if (ALU_Platzierung::UpdateSprossenVarZulProfileAktiv(*ws, m_profil->GetProfilID(), aktiv, err)) return true;
    ShowErrors(err);
    return false;
}

bool T_Pac_Ctrl_ALU_ProfilAktivieren::SaveData() {
    // The systems come first, and a refusal there ends the save before the series are touched. The
    // refusal has already been shown by then, so SaveData only passes on false.
    if (T_TSTUserSettings::GetUserSettings().IsKonstruktionsicherheit() && !ProfileInSystemeUpdaten()) return false;
    return ProfileInSerienUpdaten();
}

bool ProfilInSystemenAnlegen(IWorkSpace& ws, const T_ID& profil, bool konstruktionssicherheit, const ALU_Platzierung::Variante& variante,
                             T_Error& err) {
    const int aktiv = ALU_Platzierung::AktivWert(konstruktionssicherheit);
    // The muntin rows are attempted only after the coupling rows succeeded. Both take the same
    // active value, derived from the construction safety setting, and report through the caller's
    // err.
    return ALU_Platzierung::SchreibeKopplungZeilen(ws, profil, aktiv, err) &&
           ALU_Sprossen::InsertSprossenVarZulProfile(ws, profil, err, aktiv, !variante.sprossenEinzelnFragen);
}

bool ProfilInSerienAnlegen(T_Pac_Model_ALU_ProfAllg& model, const ALU_Platzierung::Variante& variante) {
    IWorkSpace* ws = model.GetWorkSpace();
    if (!ws) return false;
    T_Error err;
    const bool sicher = T_TSTUserSettings::GetUserSettings().IsKonstruktionsicherheit();
    const T_ID profil = model.GetProfilID();
    // The muntin variants take the profile in the same transaction as the series and systems.
    auto sprossen = [profil, sicher, &variante](IWorkSpace& w, T_Error& e) { return ProfilInSystemenAnlegen(w, profil, sicher, variante, e); };
    if (ALU_Platzierung::Platzieren(*ws, model.GetAktiveProfilgruppe(), profil, model.GetProfilArt(), variante, sicher, err, sprossen))
        return true;
    // The profile is stored; the user learns that it could not be placed.
    ShowErrors(err);
    return false;
}

void ALU_ProfilInSystemenUndSerienAnlegen(T_Pac_Model_ALU_ProfAllg& model, T_Pac_Basis* agent,
                                          const ALU_Platzierung::Variante& variante) {
    IWorkSpace* ws = model.GetWorkSpace();
    // The dialog edits rows that the placement has just written, so it is not offered when the
    // placement failed.
    if (!ws || !ProfilInSerienAnlegen(model, variante)) return;
    T_Error err;
    const T_ID gruppe = model.GetAktiveProfilgruppe();
    // A variant with aktivierungNurMitSerien skips the dialog when the group has no series, since
    // there would be no series to tick.
    if (variante.aktivierungNurMitSerien && ALU_Platzierung::Serien(*ws, gruppe, err).empty()) return;
    // The dialog is a local object and is destroyed as soon as Start has returned.
    T_Pac_ALU_ProfilAktivieren dialog(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_Profil_Aktivieren"), agent);
    dialog.Start();
}

namespace {
// The usage tab offers the activation after a save; the dialog lives here.
const bool g_hook = [] {
    // This runs during static initialization, for its side effect; the bool merely gives the
    // initializer something to set. The starter receives run mode and parent from its caller,
    // whereas the function above takes the run mode from the user settings.
    ALU_ProfilAktivieren::Setze([](T_PacRunMode* runMode, T_Pac_Basis* parent) {
        T_Pac_ALU_ProfilAktivieren dialog(runMode, parent);
        dialog.Start();
    });
    return true;
}();
}  // namespace
