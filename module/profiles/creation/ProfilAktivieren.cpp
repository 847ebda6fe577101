#include "module/profiles/creation/ProfilAktivieren.h"
#include "module/profiles/usage/ProfileBearbeitenVerwendung.h"
#include "platform/widgets/Resource.h"
#include <map>

using View = T_Pac_View_ALU_ProfilAktivieren;

T_Pac_ALU_ProfilAktivieren::T_Pac_ALU_ProfilAktivieren(T_PacRunMode* runMode, T_Pac_Basis* parent)
    : T_Pac_Basis(runMode, parent) {
    auto* uc = TGetUcServer().Get<T_Uc_ALU_ProfileAllg>(L"T_Uc_ALU_ProfileAllg");
    T_Pac_Model_ALU_ProfAllg* model = uc ? uc->GetModel() : nullptr;
    if (!model) return;
    auto* view = new View(this, model, GetBaseWidgetForMyView(this));
    InstallViewAndCtrl(view, new T_Pac_Ctrl_ALU_ProfilAktivieren(uc, model, view, this));
}

View::T_Pac_View_ALU_ProfilAktivieren(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model, T_WidgetContainer* base)
    : T_ALU_ViewBasis(pac, model, base), m_profil(model) {
    if (m_profil) m_profil->AddObserver(this);
}

View::~T_Pac_View_ALU_ProfilAktivieren() {
    if (m_profil) m_profil->RemoveObserver(this);
}

bool View::Create() {
    if (!m_base || !LoadPanel(L"ALU_PROFILE_AKTIVIEREN")) return false;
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
    if (T_Widget* w = GetWidget(ID_SERIEN)) w->SetReadOnly(state == 1);
    // Coupling systems and muntin variants have no editors yet: what would decide them stays off
    // instead of taking ticks it cannot write. The outer-frame systems of the series follow box 5.
    for (int id : {ID_SYSTEME, ID_SYS_AN, ID_SYS_AUS})
        if (T_Widget* w = GetWidget(id)) w->SetReadOnly(true);
    if (T_Widget* w = GetWidget(ID_SYSTEME_IN_SERIEN)) w->SetReadOnly(state == 1);
}

void View::RegisterEvents() {
    Listen(ID_SYS_AN, EVT_NOTIFY, EVC_BUTTON, [this](T_Event&) { OnButtonAllgSysAn(); });
    Listen(ID_SYS_AUS, EVT_NOTIFY, EVC_BUTTON, [this](T_Event&) { OnButtonAllgSysAus(); });
    Listen(ID_SERIEN_AN, EVT_NOTIFY, EVC_BUTTON, [this](T_Event&) { OnButtonSerienAn(); });
    Listen(ID_SERIEN_AUS, EVT_NOTIFY, EVC_BUTTON, [this](T_Event&) { OnButtonSerienAus(); });
}

void View::Update(T_Observable* source, IMvcMsg*) {
    if (source == m_profil) ListeFuellenSerien();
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
    if (!liste || !ws || liste->GetRowCount() == 0) return true;
    std::map<T_ID, int> aktiv;
    for (int r = 0; r < liste->GetRowCount(); ++r) aktiv[liste->GetRow(r).data.id] = liste->GetRow(r).checked ? 1 : 0;
    T_Error err;
    auto* box = m_view->GetWidget(T_Pac_View_ALU_ProfilAktivieren::ID_SYSTEME_IN_SERIEN);
    auto* mitSystemen = dynamic_cast<T_CheckBox*>(box);
    const bool systeme = mitSystemen && mitSystemen->IsVisible() && mitSystemen->IsChecked();
    if (ALU_Platzierung::AktivInSerien(*ws, m_profil->GetProfilID(), aktiv, err, systeme)) return true;
    ShowErrors(err);
    return false;
}

bool T_Pac_Ctrl_ALU_ProfilAktivieren::SaveData() {
    // Coupling systems and muntin variants come with their editors; the series (and, with box
    // 5, their outer-frame systems) are written now.
    return ProfileInSerienUpdaten();
}

bool ProfilInSerienAnlegen(T_Pac_Model_ALU_ProfAllg& model, const ALU_Platzierung::Variante& variante) {
    IWorkSpace* ws = model.GetWorkSpace();
    if (!ws) return false;
    T_Error err;
    if (ALU_Platzierung::Platzieren(*ws, model.GetAktiveProfilgruppe(), model.GetProfilID(), model.GetProfilArt(), variante,
                                    T_TSTUserSettings::GetUserSettings().IsKonstruktionsicherheit(), err))
        return true;
    // The profile is stored; the user learns that it could not be placed.
    ShowErrors(err);
    return false;
}

void ALU_ProfilInSystemenUndSerienAnlegen(T_Pac_Model_ALU_ProfAllg& model, T_Pac_Basis* agent,
                                          const ALU_Platzierung::Variante& variante) {
    IWorkSpace* ws = model.GetWorkSpace();
    if (!ws || !ProfilInSerienAnlegen(model, variante)) return;
    T_Error err;
    const T_ID gruppe = model.GetAktiveProfilgruppe();
    if (variante.aktivierungNurMitSerien && ALU_Platzierung::Serien(*ws, gruppe, err).empty()) return;
    T_Pac_ALU_ProfilAktivieren dialog(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_Profil_Aktivieren"), agent);
    dialog.Start();
}

namespace {
// The usage tab offers the activation after a save; the dialog lives here.
const bool g_hook = [] {
    ALU_ProfilAktivieren::Setze([](T_PacRunMode* runMode, T_Pac_Basis* parent) {
        T_Pac_ALU_ProfilAktivieren dialog(runMode, parent);
        dialog.Start();
    });
    return true;
}();
}  // namespace
