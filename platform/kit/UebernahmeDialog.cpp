/*
 * Sets up and reads a take-over dialog, checks its input and runs its job. The source button's
 * text doubles as the chosen system's name. UpdateModelData copies that text and the ticked ids
 * into the view; GetSystem and Gewaehlt answer from these copies, so it must run before Pruefe.
 */
#include "platform/kit/UebernahmeDialog.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Widgets.h"
#include <algorithm>
#include <utility>

// Without zugriff the base class's Create is skipped, and success rests on the panel alone.
bool T_ALU_UebernahmeView::Create() { return m_base && LoadPanel(m_art.panel) && (!m_art.zugriff || T_ALU_ViewBasis::Create()); }

void T_ALU_UebernahmeView::RegisterEvents() {
    Listen(ID_SYSTEM, EVT_NOTIFY, EVC_BUTTON, [this](T_Event& e) {
        e.SetProcessed();
        if (auto* c = dynamic_cast<I_ALU_QuellWahl*>(GetCtrl())) c->OnButtonSelectSystem();
    });
}

void T_ALU_UebernahmeView::Refresh() {
    // A refresh before the controller exists must not use up the one-time setup.
    if (!GetCtrl() || m_gezeigt) return;
    m_gezeigt = true;
    SetzeChooseButton_VonSystem(T_LStringW());
    const bool ks = T_TSTUserSettings::GetUserSettings().IsKonstruktionsicherheit();
    for (int id : m_art.pflicht)
        if (auto* c = GetCheckBox(id)) {
            // With ks false a pflicht box is ticked and locked; with ks true it starts unticked
            // and can be changed.
            c->SetChecked(!ks);
            c->SetReadOnly(!ks);
        }
    for (int id : m_art.frei)
        if (auto* c = GetCheckBox(id)) c->SetChecked(false);
}

void T_ALU_UebernahmeView::UpdateModelData() {
    // Cleared first, since a refused confirmation can lead here again.
    m_gewaehlt.clear();
    for (const auto* ids : {&m_art.pflicht, &m_art.frei})
        for (int id : *ids)
            if (auto* c = GetCheckBox(id); c && c->IsChecked()) m_gewaehlt.push_back(id);
    auto* b = Get<T_PushButton>(ID_SYSTEM);
    m_system = b ? b->GetText() : T_LStringW();
}

bool T_ALU_UebernahmeView::Gewaehlt(int id) const { return std::find(m_gewaehlt.begin(), m_gewaehlt.end(), id) != m_gewaehlt.end(); }

void T_ALU_UebernahmeView::SetFocusOnPacWidget() {
    if (T_Widget* w = GetWidget(ID_SYSTEM)) w->SetFocus();
}

void T_ALU_UebernahmeView::SetPacWidgetAccessState(int state) {
    if (m_art.zugriff) T_ALU_ViewBasis::SetPacWidgetAccessState(state);
}

void T_ALU_UebernahmeView::SetzeChooseButton_VonSystem(const T_LStringW& kurz) {
    if (auto* b = Get<T_PushButton>(ID_SYSTEM)) b->SetText(kurz);
}

namespace ALU_UebernahmeDialog {
bool Pruefe(T_ALU_UebernahmeView& dlg, bool etwasGewaehlt) {
    const wchar_t* refused = nullptr;
    // A missing source is reported before a missing choice, one message at a time.
    if (dlg.GetSystem().empty()) refused = L"TST_MSG_LeereingabeNichtErlaubt";
    else if (!etwasGewaehlt) refused = L"TST_KEINE_AUSWAHL";
    if (!refused) return true;
    T_MessageBox(refused, L"TST_DATENUEBERNEHMEN", T_MessageBox::Information, T_MessageBox::Ok).RunModal();
    dlg.SetFocusOnPacWidget();
    return false;
}

bool Laufe(T_BackgroundJob&& job, IWorkSpace* ws) {
    T_JobResult res;
    if (T_BackgroundJobRunner::Run(std::move(job), ws, &res)) return true;
    if (!res.cancelled) {
        // A failure without reasons still gets a message.
        if (res.errors.IsEmpty()) res.errors.AddTailErrKey(L"TST_JOB_ZURUECKGESETZT");
        ShowErrors(res.errors, L"TST_DATENUEBERNEHMEN");
    }
    return false;
}
}  // namespace ALU_UebernahmeDialog
