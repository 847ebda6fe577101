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
using VF = T_TSTValidatorFactory;

namespace {
bool Intern() { return TGetSettings().GetBool(L"VERSION", L"TSTINTERN"); }
bool Sicherheit() { return T_TSTUserSettings::GetUserSettings().IsKonstruktionsicherheit(); }

T_ListItemList Eintraege(const std::vector<const wchar_t*>& keys) {
    T_ListItemList rows;
    for (size_t i = 0; i < keys.size(); ++i) {
        T_ListItem row({TGetResource().GetText(keys[i])});
        row.data.value = static_cast<int64_t>(i);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<T_Binding<M>> Felder() {
    const double lo = std::numeric_limits<double>::lowest(), hi = std::numeric_limits<double>::max();
    auto nurKS = [](M&) { return !Sicherheit(); };
    // The Uf value is not a field of the page: a save keeps what bulk editing set.
    return {
        ALU_Bind::Text<M>(View::ID_KURZBEZ, ALU_FlgGetSet(&M::GetKurzbezeichnung_Allg, &M::SetKurzbezeichnung_Allg))
            .ReadOnlyWhen([](M&) { return !Intern(); }),
        ALU_Bind::Check<M>(View::ID_AKTIV, ALU_FlgGetSet(&M::GetAktiv_Allg, &M::SetAktiv_Allg)),
        ALU_Bind::Text<M>(View::ID_BEZEICHNUNG, ALU_FlgGetSet(&M::GetBezeichnung_Allg, &M::SetBezeichnung_Allg)),
        ALU_Bind::Text<M>(View::ID_ONLINE, ALU_FlgGetSet(&M::GetOnline_Allg, &M::SetOnline_Allg)),
        ALU_Bind::Combo<M>(View::ID_OEFFNUNG, ALU_FlgGetSet(&M::GetStandardverwendung_Allg, &M::SetStandardverwendung_Allg),
                           [](M&) { return Eintraege(M::GetListeOeffnungsrichtung()); }, false),
        ALU_Bind::Number<M>(View::ID_MINBREITE, ALU_FlgGetSet(&M::GetMinRahmenBreite_Allg, &M::SetMinRahmenBreite_Allg),
                            VF::GetMass_DoubleValidator(lo, hi))
            .ReadOnlyWhen(nurKS),
        ALU_Bind::Number<M>(View::ID_MINHOEHE, ALU_FlgGetSet(&M::GetMinRahmenHoehe_Allg, &M::SetMinRahmenHoehe_Allg),
                            VF::GetMass_DoubleValidator(lo, hi))
            .ReadOnlyWhen(nurKS),
        ALU_Bind::Number<M>(View::ID_MAXFLAECHE, ALU_FlgGetSet(&M::GetMaxFlaeche_Allg, &M::SetMaxFlaeche_Allg), VF::GetFlaeche_DoubleValidator(lo, hi))
            .ReadOnlyWhen(nurKS),
        ALU_Bind::Number<M>(View::ID_MAXBREITE, ALU_FlgGetSet(&M::GetMaxRahmenBreite_Allg, &M::SetMaxRahmenBreite_Allg),
                            VF::GetMass_DoubleValidator(lo, hi))
            .ReadOnlyWhen(nurKS),
        ALU_Bind::Number<M>(View::ID_MAXHOEHE, ALU_FlgGetSet(&M::GetMaxRahmenHoehe_Allg, &M::SetMaxRahmenHoehe_Allg),
                            VF::GetMass_DoubleValidator(lo, hi))
            .ReadOnlyWhen(nurKS),
        ALU_Bind::Number<M>(View::ID_MINWINKEL, ALU_FlgGetSet(&M::GetGehrungKleinsterWinkel, &M::SetGehrungKleinsterWinkel),
                            VF::GetWinkel_DoubleValidator(0.0, 100000.0))
            .ReadOnlyWhen(nurKS),
    };
}
}  // namespace

// ---- the two kinds of general tab

namespace {
template <class Dlg> bool Variante(T_PacRunMode* runMode, T_Pac_Basis* parent, bool duplikat) {
    Dlg dlg(runMode, parent, duplikat);
    return dlg.Start();
}
}  // namespace

const T_ALU_FlgAllgArt& T_ALU_FlgAllgArt::Fluegel() {
    static const T_ALU_FlgAllgArt art{L"280", L"275", nullptr, L"SERFLGSYS_ALLGEMEIN", &Variante<T_Pac_ALU_SerFluegelSysVariante>, false};
    return art;
}

const T_ALU_FlgAllgArt& T_ALU_FlgAllgArt::Festverglasung() {
    static const T_ALU_FlgAllgArt art{L"280FIB", L"275FIB", L"275SAVEFIB", L"SERFIBSYS_ALLGEMEIN", &Variante<T_Pac_ALU_SerFibSysVariante>, false};
    return art;
}

const T_ALU_FlgAllgArt& T_ALU_FlgAllgArt::Verbund() {
    static const T_ALU_FlgAllgArt art{L"280VB", L"275VB", L"275SAVEVB", L"SERVBFLGSYS_ALLGEMEIN", &Variante<T_Pac_ALU_SerVbFluegelSysVariante>, true};
    return art;
}

// ---- agent

T_Pac_ALU_SerFibSysBearbeiten::T_Pac_ALU_SerFibSysBearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent) : T_ALU_Agent(runMode, parent) {
    Installiere();
}

T_LStringW T_Pac_ALU_SerFibSysBearbeiten::GebeKurzbezeichnung() const {
    auto* m = Modell();
    return m ? m->GetKurzbezeichnung_Allg() : T_LStringW();
}

T_Pac_ALU_SerFlgSysBearbeiten::T_Pac_ALU_SerFlgSysBearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent) : T_ALU_Agent(runMode, parent) {
    Installiere();
}

T_LStringW T_Pac_ALU_SerFlgSysBearbeiten::GebeKurzbezeichnung() const {
    auto* m = Modell();
    return m ? m->GetKurzbezeichnung_Allg() : T_LStringW();
}

// ---- view

View::T_Pac_View_ALU_SerFlgSysBearbeiten(T_Pac_Basis* pac, M* model, T_WidgetContainer* base, const T_ALU_FlgAllgArt& art)
    : T_ALU_ViewBasis(pac, model, base), m_modell(model), m_art(art), m_bind(*this, [model] { return model; }, Felder()) {
    if (m_modell) m_modell->AddObserver(this);
}

View::~T_Pac_View_ALU_SerFlgSysBearbeiten() {
    if (m_modell) m_modell->RemoveObserver(this);
}

bool View::Create() {
    if (!m_base || !LoadPanel(L"ALU_FLGSYSTEM_ALLGEMEIN")) return false;
    if (!T_ALU_ViewBasis::Create()) return false;
    if (!GetListe() || !Get<T_ComboBox>(ID_OEFFNUNG)) return false;
    GetListe()->SetMultiSelect(true);
    T_TSTUserSettings::GetUserSettings().RegisterView(this);
    m_bind.Attach();
    struct { int button, command; } knoepfe[] = {{6, 1206}, {7, 1288}, {8, 1202}, {9, 1207}, {10, 1203}, {11, 1204}};
    for (auto k : knoepfe) T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(k.button), k.command, false);
    SetPacWidgetAccessState(T_TSTUserSettings::GetUserSettings().GetPacAccess());
    return true;
}

void View::CreateMenuAndToolBar() {
    auto menu = std::make_unique<T_PopupMenu>();
    for (int id : {1206, 1202, 1207, 1288, 1203, 1204}) T_TSTCommandFactory::AddCommandToPopupmenu(*menu, id);
    if (GetListe()) GetListe()->SetContextMenu(std::move(menu));
}

void View::RegisterEvents() {
    Listen(GetListe(), EVT_NOTIFY, EVC_LIST, [](T_Event& e) {
        if (e.key != EVC_LIST_DBLCLICK) return;
        e.SetProcessed();
        T_TSTCommandFactory::SendCommand(1202);
    });
}

void View::InitEnumData() {
    if (auto* l = GetListe())
        l->SetColumns({{TGetResource().GetText(L"TST_KURZBEZ"), 150},
                       {TGetResource().GetText(L"TST_BEZEICHNUNG"), 150},
                       {TGetResource().GetText(L"TST_EINLEGER"), 150}});
}

void View::Update(T_Observable* source, IMvcMsg* msg) {
    if (source != m_modell || !msg) return;
    if (msg->Find(m_art.geoeffnet) || msg->Find(m_art.aktiviert)) Reload();
}

void View::Reload() {
    m_reload = true;
    Refresh();
}

void View::Refresh() {
    if (!m_modell) return;
    if (!m_reload) {
        ListeFuellen(false);
        return;
    }
    m_reload = false;
    m_modell->LoadSerFlgAllg(m_modell->GibKennungFluegelsystem());
    m_bind.Refresh();
    SetPacWidgetAccessState(m_access);
    ListeFuellen(false);
    SetContentChanged(false);
}

void View::UpdateModelData() { m_bind.UpdateModelData(); }

void View::SetPacWidgetAccessState(int state) {
    m_access = state;
    m_bind.SetAccessState(state);
}

void View::SetFocusOnPacWidget() {
    if (auto* e = Get<T_Edit>(ID_BEZEICHNUNG)) e->SetFocus();
}

void View::LoadUserData() {
    if (auto* l = GetListe()) LoadListLayout(m_art.layout, *l);
}

void View::SaveUserData() {
    if (auto* l = GetListe()) SaveListLayout(m_art.layout, *l);
}

void View::ListeFuellen(bool changed) {
    T_ListView* l = GetListe();
    if (!l || !m_modell) return;
    // The third column tells of the sash profile or, where the kind has none, of the insert.
    const bool fluegel = m_art.fluegelprofilSpalte;
    ALU_VariantenSeite::Fuelle(l, m_modell->GetRahmenVariantenListe(),
                               [fluegel](const T_ALU_FluegelrahmenVariante& v) { return fluegel ? v.HatFluegelprofil() : v.HatEinleger(); });
    if (changed) SetContentChanged(true);
}

void View::Bezeichnung_Aktualisieren() {
    if (auto* e = Get<T_Edit>(ID_BEZEICHNUNG); e && m_modell) e->SetText(m_modell->GetBezeichnung_Allg());
}

bool View::GibIndexForSelektItem(int& index) const { return ALU_VariantenSeite::Einzeln(GetListe(), index); }
std::vector<int> View::GibSelektItemListe() const { return ALU_VariantenSeite::Auswahl(GetListe()); }
void View::SelektNeuesItem() { ALU_VariantenSeite::Letzte(GetListe()); }
void View::SetzeSelektItem(int index) { ALU_VariantenSeite::Waehle(GetListe(), index); }

void View::UpdateCommand(int id, bool& handled, bool& enabled) {
    ALU_VariantenSeite::UpdateCommand(GetListe(), IsContentChanged(), id, handled, enabled);
}

// ---- controller

void Ctrl::Befehl(int id, bool& handled, bool& changed) {
    handled = ALU_VariantenSeite::Befehl(*this, id, changed);
    if (handled) return;
    switch (id) {
    case 1212:
        // The editor runs the save-as of the open system.
        if (m_sicht->Art().speichernUnter && m_modell) {
            m_modell->SetChanged(new IMvcMsg(m_sicht->Art().speichernUnter));
            handled = true;
        }
        break;
    default: break;
    }
}

bool Ctrl::Dialog(bool duplikat) {
    return m_sicht->Art().variante(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"ALU_RAHMENVARI"), m_pac, duplikat);
}

ALU_VariantenSeite::Sicht Ctrl::Sicht() const { return ALU_VariantenSeite::SichtVon(m_sicht); }

bool Ctrl::Variante_Anlegen() {
    return !IsInValid() && m_modell && ALU_VariantenSeite::Anlegen(*m_modell, Sicht(), [this](bool d) { return Dialog(d); });
}

bool Ctrl::Variante_Bearbeiten() {
    return !IsInValid() && m_modell && ALU_VariantenSeite::Bearbeiten(*m_modell, Sicht(), [this](bool d) { return Dialog(d); });
}

bool Ctrl::Variante_Dublizieren() {
    return !IsInValid() && m_modell && ALU_VariantenSeite::Dublizieren(*m_modell, Sicht(), [this](bool d) { return Dialog(d); });
}

bool Ctrl::Variante_Loeschen() { return !IsInValid() && m_modell && ALU_VariantenSeite::Loeschen(*m_modell, Sicht()); }

bool Ctrl::MoveElement(bool up) { return !IsInValid() && m_modell && ALU_VariantenSeite::Verschiebe(*m_modell, Sicht(), up); }

bool Ctrl::SaveData() {
    if (IsInValid() || !m_modell) return false;
    if (m_modell->UpdateSerFlgAllg()) {
        m_sicht->SetContentChanged(false);
        return true;
    }
    m_modell->ShowErrors();
    return false;
}

bool Ctrl::RejectData() {
    if (IsInValid()) return false;
    m_sicht->Reload();
    return true;
}

bool Ctrl::RefreshData() { return !IsInValid() && m_modell && m_modell->ReloadData(); }
