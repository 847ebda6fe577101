/*
 * Runs the general page of an outer-frame system, where its names, minimum sizes, usages and track
 * count are edited. A table of bindings ties the widgets to getters and setters of the model, and
 * the shared tab view is built from that table. The multi-track check box governs the track field
 * at three points: the view locks the field and sets it to 1, writing back stores 1 for a
 * single-track frame, and the controller refuses a multi-track frame with no track.
 */
#include "module/systems/outer_frame/BlendrahmenSystem.h"
#include "platform/framework/Settings.h"
#include "platform/settings/Formats.h"
#include "platform/settings/Validators.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"
#include "platform/kit/VariantenSeite.h"
#include <algorithm>

using View = T_Pac_View_ALU_SerBlendrSysBearbeiten;
using Ctrl = T_Pac_Ctrl_ALU_SerBlendrSysBearbeiten;
using M = T_Pac_Model_ALU_SerBlendrahmenSystem;
using R = T_Velmar_SerBld;
using VF = T_TSTValidatorFactory;

namespace {
using ALU_VariantenSeite::Eintraege;
using ALU_VariantenSeite::Intern;
using ALU_VariantenSeite::Sicherheit;

std::vector<T_Binding<M>> Felder() {
    // The lower bound is lowest() because min() of a double is the smallest positive value and
    // would shut out zero. With the full range, minimum width and height have no limit of their
    // own here.
    const double lo = std::numeric_limits<double>::lowest(), hi = std::numeric_limits<double>::max();
    return {
        ALU_Bind::Text<M>(View::ID_KURZBEZ, ALU_GetSet<R>(&M::GetKurzbezeichnung_Allg, &M::SetKurzbezeichnung_Allg, R::F_Kurzbezeichnung))
            .ReadOnlyWhen([](M&) { return !Intern(); }),
        ALU_Bind::Text<M>(View::ID_BEZEICHNUNG, ALU_GetSet<R>(&M::GetBezeichnung_Allg, &M::SetBezeichnung_Allg, R::F_Bezeichnung)),
        ALU_Bind::Check<M>(View::ID_AKTIV, ALU_GetSet(&M::GetAktiv_Allg, &M::SetAktiv_Allg)),
        ALU_Bind::Text<M>(View::ID_ONLINE, ALU_GetSet<R>(&M::GetOnline_Allg, &M::SetOnline_Allg, R::F_Online)),
        ALU_Bind::Check<M>(View::ID_GEHRUNGFALZ, ALU_GetSet(&M::GetGehrungFalz_Allg, &M::SetGehrungFalz_Allg)),
        ALU_Bind::Check<M>(View::ID_MEHRLAEUFIG, ALU_GetSet(&M::GetRahmenmehrLfg, &M::SetRahmenmehrLfg)),
        // 0 is what a system that never set its tracks holds: shown and kept as it is.
        ALU_Bind::Number<M>(View::ID_LAUFSPUREN, ALU_GetSet<R>(&M::GetLaufspuren, &M::SetLaufspuren, R::F_Laufspuren), VF::GetIntValidator(0, 4)),
        ALU_Bind::Number<M>(View::ID_MINBREITE, ALU_GetSet<R>(&M::GetMinRahmenBreite_Allg, &M::SetMinRahmenBreite_Allg, R::F_MinRahmenBreite),
                            VF::GetMass_DoubleValidator(lo, hi))
            .ReadOnlyWhen([](M&) { return !Sicherheit(); }),
        ALU_Bind::Number<M>(View::ID_MINHOEHE, ALU_GetSet<R>(&M::GetMinRahmenHoehe_Allg, &M::SetMinRahmenHoehe_Allg, R::F_MinRahmenHoehe),
                            VF::GetMass_DoubleValidator(lo, hi))
            .ReadOnlyWhen([](M&) { return !Sicherheit(); }),
        ALU_Bind::Combo<M>(View::ID_STDVERWENDUNG, ALU_GetSet(&M::GetStandardverwendung_Allg, &M::SetStandardverwendung_Allg),
                           [](M&) { return Eintraege(M::GetListeStandardVerwendung()); }, false),
        ALU_Bind::Combo<M>(View::ID_ZUSPROFVERWENDUNG, ALU_GetSet(&M::GetZusatzprofilVerwendungAls, &M::SetZusatzprofilVerwendungAls),
                           [](M&) { return Eintraege(M::GetListeZusatzprofilVerwendungAls()); }, false),
        ALU_Bind::Number<M>(View::ID_MINWINKEL, ALU_GetSet<R>(&M::GetGehrungKleinsterWinkel, &M::SetGehrungKleinsterWinkel, R::F_GehrungKleinsterWinkel),
                            VF::GetWinkel_DoubleValidator(0.0, 100000.0)),
    };
}
}  // namespace

// ---- view

View::T_Pac_View_ALU_SerBlendrSysBearbeiten(T_Pac_Basis* pac, M* model, T_WidgetContainer* base)
    : T_ALU_VariantenTabView(pac, model, base, {L"ALU_BLDSYSTEM_ALLGEMEIN", {ID_STDVERWENDUNG, ID_ZUSPROFVERWENDUNG}, L"TST_RAHMENPROFILE", L"SERBLDRSYS_ALLGEMEIN"},
                             Felder()) {}

void View::RegisterEvents() {
    // The override replaces the base method, so without this call the listeners of the base would
    // be missing.
    T_ALU_VariantenTabView::RegisterEvents();
    // Not marked processed: the click is the user's change of the page too.
    Listen(ID_MEHRLAEUFIG, EVT_NOTIFY, EV_CHECKCHANGED, [this](T_Event&) { OnRahmenmehrlaeufig(); });
}

void View::Update(T_Observable* source, IMvcMsg* msg) {
    if (source != m_modell || !msg) return;
    // A message that carries both numbers leads to the reload alone. Messages from other sources,
    // or a notification without a message, have already been turned away.
    if (msg->Find(L"252")) Reload();
    else if (msg->Find(L"206")) Refresh();
}

void View::UpdateModelData() {
    T_ALU_VariantenTabView::UpdateModelData();
    // A single-track frame has one track.
    auto* c = Get<T_CheckBox>(ID_MEHRLAEUFIG);
    // Has to follow the base call so that 1 is the value that stays: with the box cleared, a track
    // count of 3 in the model ends up as 1.
    if (m_modell && c && !c->IsChecked()) m_modell->SetLaufspuren(1);
}

void View::LaufspurenZugang() {
    auto* c = Get<T_CheckBox>(ID_MEHRLAEUFIG);
    // The field opens only with access state 0 and a checked box; a missing check box counts as
    // unchecked.
    if (auto* e = Get<T_Edit>(ID_LAUFSPUREN)) e->SetReadOnly(m_access != 0 || !c || !c->IsChecked());
}

void View::SetPacWidgetAccessState(int state) {
    T_ALU_VariantenTabView::SetPacWidgetAccessState(state);
    // Runs after the base call, which could otherwise open the track field of a single-track
    // frame.
    LaufspurenZugang();
}

void View::OnRahmenmehrlaeufig() {
    auto* c = Get<T_CheckBox>(ID_MEHRLAEUFIG);
    auto* e = Get<T_Edit>(ID_LAUFSPUREN);
    if (!c || !e) return;
    // Clearing the box puts 1 in the field before it is locked. Checking it again leaves that 1
    // for the user to raise.
    if (!c->IsChecked()) e->SetText(L"1");
    LaufspurenZugang();
}

// ---- controller

bool Ctrl::ValidateData() {
    if (IsInValid() || !m_modell) return false;
    // A single-track frame passes whatever its count. A multi-track frame with 2 tracks passes
    // too, while one with 0 gets the message and is not accepted.
    if (!m_modell->GetRahmenmehrLfg() || m_modell->GetLaufspuren() >= 1) return true;
    T_MessageBox(L"ALU_MSG_LAUFSPUREN_MEHRLAEUFIG", L"ALU_LAUFSPUREN", T_MessageBox::Information, T_MessageBox::Ok).RunModal();
    return false;
}

bool Ctrl::VarianteDialog(T_PacRunMode* laufart, bool duplikat) {
    T_Pac_ALU_SerBlendrSysVariante dlg(laufart, m_pac, duplikat);
    return dlg.Start();
}
