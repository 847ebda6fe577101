/*
 * Describes the general tab of a sash system as a table of field bindings, and the kinds of that
 * tab as constant records. Felder() ties each widget id to a getter and setter pair of the model,
 * and the view constructor hands this table to the shared variant tab view together with the
 * layout name of the chosen kind. The kind also supplies the message codes on which the view
 * reloads and the code the controller sends for the save-as command. View and controller therefore
 * need no branches per kind.
 */
#include "module/systems/sash/FluegelrahmenSystem.h"
#include "module/systems/sash/VbFluegelrahmenSystem.h"
#include "platform/framework/Settings.h"
#include "platform/settings/Formats.h"
#include "platform/settings/Validators.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"
#include "platform/kit/VariantenSeite.h"
#include <algorithm>

using View = T_Pac_View_ALU_SerFlgSysBearbeiten;
using Ctrl = T_Pac_Ctrl_ALU_SerFlgSysBearbeiten;
using M = T_ALU_FlgModel;
using R = T_Velmar_SerFlg;
using VF = T_TSTValidatorFactory;

namespace {
using ALU_VariantenSeite::Eintraege;
using ALU_VariantenSeite::Intern;
using ALU_VariantenSeite::Sicherheit;

std::vector<T_Binding<M>> Felder() {
    // lowest() is the most negative double, whereas min() would be the smallest positive normal
    // value and would shut out zero. The size and area validators get this full span, so they set
    // no practical limit. Just the smallest mitre angle has narrower bounds, 0 to 100000.
    const double lo = std::numeric_limits<double>::lowest(), hi = std::numeric_limits<double>::max();
    // Locks the limit fields while Sicherheit() is false. The model argument is ignored, so the
    // lock depends on the user's rights and not on the system shown.
    auto nurKS = [](M&) { return !Sicherheit(); };
    // The Uf value is not a field of the page: a save keeps what bulk editing set.
    return {
        ALU_Bind::Text<M>(View::ID_KURZBEZ, ALU_FlgGetSet<R>(&M::GetKurzbezeichnung_Allg, &M::SetKurzbezeichnung_Allg, R::F_Kurzbezeichnung))
            .ReadOnlyWhen([](M&) { return !Intern(); }),
        ALU_Bind::Check<M>(View::ID_AKTIV, ALU_FlgGetSet(&M::GetAktiv_Allg, &M::SetAktiv_Allg)),
        ALU_Bind::Text<M>(View::ID_BEZEICHNUNG, ALU_FlgGetSet<R>(&M::GetBezeichnung_Allg, &M::SetBezeichnung_Allg, R::F_Bezeichnung)),
        ALU_Bind::Text<M>(View::ID_ONLINE, ALU_FlgGetSet<R>(&M::GetOnline_Allg, &M::SetOnline_Allg, R::F_Online)),
        ALU_Bind::Combo<M>(View::ID_OEFFNUNG, ALU_FlgGetSet(&M::GetStandardverwendung_Allg, &M::SetStandardverwendung_Allg),
                           [](M&) { return Eintraege(M::GetListeOeffnungsrichtung()); }, false),
        ALU_Bind::Number<M>(View::ID_MINBREITE, ALU_FlgGetSet<R>(&M::GetMinRahmenBreite_Allg, &M::SetMinRahmenBreite_Allg, R::F_MinRahmenBreite),
                            VF::GetMass_DoubleValidator(lo, hi))
            .ReadOnlyWhen(nurKS),
        ALU_Bind::Number<M>(View::ID_MINHOEHE, ALU_FlgGetSet<R>(&M::GetMinRahmenHoehe_Allg, &M::SetMinRahmenHoehe_Allg, R::F_MinRahmenHoehe),
                            VF::GetMass_DoubleValidator(lo, hi))
            .ReadOnlyWhen(nurKS),
        ALU_Bind::Number<M>(View::ID_MAXFLAECHE, ALU_FlgGetSet<R>(&M::GetMaxFlaeche_Allg, &M::SetMaxFlaeche_Allg, R::F_MaxFlaeche), VF::GetFlaeche_DoubleValidator(lo, hi))
            .ReadOnlyWhen(nurKS),
        ALU_Bind::Number<M>(View::ID_MAXBREITE, ALU_FlgGetSet<R>(&M::GetMaxRahmenBreite_Allg, &M::SetMaxRahmenBreite_Allg, R::F_MaxRahmenBreite),
                            VF::GetMass_DoubleValidator(lo, hi))
            .ReadOnlyWhen(nurKS),
        ALU_Bind::Number<M>(View::ID_MAXHOEHE, ALU_FlgGetSet<R>(&M::GetMaxRahmenHoehe_Allg, &M::SetMaxRahmenHoehe_Allg, R::F_MaxRahmenHoehe),
                            VF::GetMass_DoubleValidator(lo, hi))
            .ReadOnlyWhen(nurKS),
        ALU_Bind::Number<M>(View::ID_MINWINKEL, ALU_FlgGetSet<R>(&M::GetGehrungKleinsterWinkel, &M::SetGehrungKleinsterWinkel, R::F_GehrungKleinsterWinkel),
                            VF::GetWinkel_DoubleValidator(0.0, 100000.0))
            .ReadOnlyWhen(nurKS),
    };
}
}  // namespace

// ---- the two kinds of general tab

namespace {
// Each instantiation gives a kind a plain function pointer with the same signature, whatever the
// dialog class. The dialog lives on the stack and is gone when Start() has delivered its result.
template <class Dlg> bool Variante(T_PacRunMode* runMode, T_Pac_Basis* parent, bool duplikat) {
    Dlg dlg(runMode, parent, duplikat);
    return dlg.Start();
}
}  // namespace

const T_ALU_FlgAllgArt& T_ALU_FlgAllgArt::Fluegel() {
    // The nullptr sits in the save-as slot. For this kind, command 1212 finds no code in Befehl
    // and stays unhandled there, while the other two kinds carry a code of their own.
    static const T_ALU_FlgAllgArt art{L"280", L"275", nullptr, L"SERFLGSYS_ALLGEMEIN", &Variante<T_Pac_ALU_SerFluegelSysVariante>, false, false};
    return art;
}

const T_ALU_FlgAllgArt& T_ALU_FlgAllgArt::Festverglasung() {
    static const T_ALU_FlgAllgArt art{L"280FIB", L"275FIB", L"275SAVEFIB", L"SERFIBSYS_ALLGEMEIN", &Variante<T_Pac_ALU_SerFibSysVariante>, false, true};
    return art;
}

const T_ALU_FlgAllgArt& T_ALU_FlgAllgArt::Verbund() {
    static const T_ALU_FlgAllgArt art{L"280VB", L"275VB", L"275SAVEVB", L"SERVBFLGSYS_ALLGEMEIN", &Variante<T_Pac_ALU_SerVbFluegelSysVariante>, true, true};
    return art;
}

// ---- view

View::T_Pac_View_ALU_SerFlgSysBearbeiten(T_Pac_Basis* pac, M* model, T_WidgetContainer* base, const T_ALU_FlgAllgArt& art)
    : T_ALU_VariantenTabView(pac, model, base, {L"ALU_FLGSYSTEM_ALLGEMEIN", {ID_OEFFNUNG}, L"TST_EINLEGER", art.layout}, Felder()), m_art(art) {}

void View::Update(T_Observable* source, IMvcMsg* msg) {
    // A notification without a message ends here, because the two Find calls below need one.
    // Messages from sources other than the tab's own model are ignored as well.
    if (source != m_modell || !msg) return;
    if (msg->Find(m_art.geoeffnet) || msg->Find(m_art.aktiviert)) Reload();
}

// ---- controller

void Ctrl::Befehl(int id, bool& handled, bool& changed) {
    // The base class goes first and its answer wins: the switch below sees just the commands it
    // left unhandled.
    T_ALU_VariantenTabCtrl::Befehl(id, handled, changed);
    if (handled) return;
    switch (id) {
    case 1212:
        // The editor runs the save-as of the open system.
        if (m_tabSicht->Art().speichernUnter && m_modell) {
            // No dialog is opened here. The code of the kind, 275SAVEVB for a compound sash, goes
            // out through the model to its observers. The message is created on the heap and no
            // pointer to it is kept, so it is handed over with the call.
            m_modell->SetChanged(new IMvcMsg(m_tabSicht->Art().speichernUnter));
            handled = true;
        }
        break;
    default: break;
    }
}
