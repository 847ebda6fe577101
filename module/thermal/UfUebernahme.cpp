/*
 * Takes Uf combinations over from a source series into the active one, from the tree's command to
 * the final notification. The command reads the active profile group and series and starts the
 * agent, which builds view and controller around one model. The view passes a press of its button
 * to the controller, which opens the series chooser and stores the choice back in the view.
 * ValidateData and SaveData both read that stored choice, so the check has to pass before the
 * take-over runs.
 */
#include "module/thermal/UfUebernahme.h"
#include "module/choosers/ListenSplitbar.h"
#include "platform/business/shell/MainModel.h"
#include "platform/business/thermal/UfUebernahme.h"
#include "platform/widgets/Modal.h"

using Pac = T_Pac_ALU_UfProfilkombinationenUebernehmen;
using View = T_Pac_View_ALU_UfProfilkombinationenUebernehmen;
using Ctrl = T_Pac_Ctrl_ALU_UfProfilkombinationenUebernehmen;

namespace {
// The kind nodes' codes, by kind.
constexpr const wchar_t* kArtTexte[] = {L"UF_RAHMEN_FIB",      L"UF_RAHMEN_FLG",     L"UF_AUFD_RAHMEN_FIB", L"UF_AUFD_RAHMEN_FLG",
                                        L"UF_FLG_RAHMEN_FLG",  L"UF_FIB_RAHMEN_FIB", L"UF_FIB_RAHMEN_FLG",  L"UF_FLG_STULP_FLG",
                                        L"UF_SPROSSE",         L"UF_KOPPLUNG"};
}  // namespace

// Code 74 gives 3, code 80 gives 9 and code 81 gives -1. Results from 0 up index kArtTexte, so
// this range and that table must keep the same length and order.
int ALU_UfArtVonSelektion(int selektion) { return selektion >= 71 && selektion <= 80 ? selektion - 71 : -1; }

// ---- agent

Pac::T_Pac_ALU_UfProfilkombinationenUebernehmen(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& profilgruppe, const T_ID& serie,
                                                 const int& selektion)
    : T_Pac_Basis(runMode, parent) {
    m_uc = TGetUcServer().Get<T_Uc_ALU_UfProfilkombination>(L"T_Uc_ALU_UfProfilkombination");
    m_model = m_uc ? m_uc->GetModel() : nullptr;
    // Without a model neither view nor controller is installed, so code that uses GetView or
    // GetCtrl has to allow for null.
    if (!m_model) return;
    auto* view = new View(this, m_model, GetBaseWidgetForMyView(this));
    InstallViewAndCtrl(view, new Ctrl(m_uc, m_model, view, this, profilgruppe, serie, ALU_UfArtVonSelektion(selektion)));
}

View* Pac::GetView() const { return dynamic_cast<View*>(m_view.get()); }
Ctrl* Pac::GetCtrl() const { return dynamic_cast<Ctrl*>(m_ctrl.get()); }

// ---- view

View::T_Pac_View_ALU_UfProfilkombinationenUebernehmen(T_Pac_Basis* pac, T_Pac_Model_ALU_UfProfilkombination* model, T_WidgetContainer* base)
    : T_ALU_ViewBasis(pac, model, base), m_modell(model) {}

bool View::Create() {
    if (!m_base || !LoadPanel(L"ALU_DIALOG_UFPROFILKOMBINATIONEN_UEBERNHEMEN") || !T_ALU_ViewBasis::Create()) return false;
    return GetPushButton(ID_SERIE) != nullptr;
}

void View::RegisterEvents() {
    Listen(ID_SERIE, EVT_NOTIFY, EVC_BUTTON, [this](T_Event& e) {
        e.SetProcessed();
        if (auto* c = dynamic_cast<Ctrl*>(m_ctrl)) c->OnChooseButtonSerie(&e);
    });
}

void View::SetPacWidgetAccessState(int state) {
    if (auto* b = GetPushButton(ID_SERIE)) b->SetEnabled(state != 1);
}

void View::SetChooseButtonSelectSerie(const T_LStringW& kurzbez, const T_ID& id) {
    // Name and key are stored together and before the button is looked up, because the controller
    // reads these fields and not the button's caption.
    m_vonSerie = kurzbez;
    m_vonSerieID = id;
    if (auto* b = GetPushButton(ID_SERIE)) b->SetText(kurzbez);
}

void View::SetFocusOnSerie() {
    if (auto* b = GetPushButton(ID_SERIE)) b->SetFocus();
}

void View::SetFocusOnPacWidget() { SetFocusOnSerie(); }

// ---- controller

void Ctrl::OnChooseButtonSerie(T_Event*) {
    if (IsInValid()) return;
    T_Pac_ALU_ListenSplitbar chooser(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_Serie"), m_pac, 0, 22, m_gruppe, m_serie,
                                     T_LStringW(), false);
    // The source chosen before is shown again; before one is chosen no row is, so an OK asks.
    if (m_sicht->GetVonSerieID().IsValid())
        chooser.SetGehalten(m_sicht->GetVonSerieID());
    else
        chooser.SetGehaltenKeine();
    // A cancelled chooser keeps the series chosen before.
    if (chooser.Start()) m_sicht->SetChooseButtonSelectSerie(chooser.GetNewKurzbez(), chooser.GetSelectID());
}

bool Ctrl::ValidateData() {
    if (IsInValid()) return false;
    // The chooser's "<kein Eintrag>" row names no series: it is as good as none.
    if (!m_sicht->GetVonSerie().empty() && m_sicht->GetVonSerieID().IsValid()) return true;
    T_MessageBox(L"TST_MSG_LeereingabeNichtErlaubt", L"TST_OVERTAKE_UFPROFILKOMBINATIONEN", T_MessageBox::Information, T_MessageBox::Ok)
        .RunModal();
    m_sicht->SetFocusOnSerie();
    return false;
}

bool Ctrl::SaveData() {
    if (IsInValid()) return false;
    // Errors of an earlier attempt must go first: a failed take-over shows whatever the model
    // holds, so an old error would otherwise appear after a mere cancel.
    m_modell->GetErrors().Clear();
    // The take-over runs as one job (progress, log, one transaction).
    if (!ALU_UfUebernahme::Uebernehmen(m_modell->GetWorkSpace(), T_Velmar_UfProfilkombination::StaticDef(), m_gruppe, m_serie,
                                       m_sicht->GetVonSerie(), m_sicht->GetVonSerieID(), m_art, m_modell->GetErrors())) {
        // Nothing was taken over; the user learns why (a cancel of the progress says nothing).
        if (m_modell->GetErrors().HasErrors()) ShowErrors(m_modell->GetErrors(), L"TST_OVERTAKE_UFPROFILKOMBINATIONEN");
        return false;
    }
    T_MessageBox(L"TST_MSG_CHECK_AFTER_OVERTAKE_UFPROFILKOMBINATIONEN", L"TST_OVERTAKE_UFPROFILKOMBINATIONEN", T_MessageBox::Information,
                 T_MessageBox::Ok)
        .RunModal();
    return true;
}

bool Ctrl::RejectData() {
    if (IsInValid()) return false;
    // Giving up the dialog refreshes the model and succeeds regardless, whereas RefreshData below
    // reports the result of its reload.
    m_modell->RefreshData();
    return true;
}

bool Ctrl::RefreshData() { return !IsInValid() && m_modell->ReloadData(); }

// ---- the tree's command

bool ALU_UfProfilkombinationenUebernehmen(T_Pac_Basis* parent, int selektion) {
    auto* pexum = TGetUcServer().Get<T_Uc_ALU_Pexum>(L"T_Uc_ALU_Pexum");
    if (!pexum) return false;
    // Both keys are copied before the dialog opens, so the target stays the same for as long as
    // the dialog runs.
    const T_ID gruppe = pexum->GibIDAktiveProfilgruppe();
    const T_ID serie = pexum->GetAktiveSerienID();
    bool ok = false;
    {
        // The inner block destroys the dialog before the change is announced below, so listeners
        // react when it is already gone.
        Pac dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_OVERTAKE_UFPROFILKOMBINATIONEN"), parent, gruppe, serie, selektion);
        ok = dlg.Start();
    }
    const int art = ALU_UfArtVonSelektion(selektion);
    // The test for -1 also protects the array access. Code 78 gives kind 7 and announces
    // UF_FLG_STULP_FLG; the parent node 70 gives -1 and announces nothing.
    if (ok && art >= 0) pexum->GetModel()->SetChanged(kArtTexte[art]);
    return ok;
}
