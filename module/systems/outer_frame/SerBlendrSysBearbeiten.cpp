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
    return {
        ALU_Bind::Text<M>(View::ID_KURZBEZ, ALU_GetSet(&M::GetKurzbezeichnung_Allg, &M::SetKurzbezeichnung_Allg))
            .ReadOnlyWhen([](M&) { return !Intern(); }),
        ALU_Bind::Text<M>(View::ID_BEZEICHNUNG, ALU_GetSet(&M::GetBezeichnung_Allg, &M::SetBezeichnung_Allg)),
        ALU_Bind::Check<M>(View::ID_AKTIV, ALU_GetSet(&M::GetAktiv_Allg, &M::SetAktiv_Allg)),
        ALU_Bind::Text<M>(View::ID_ONLINE, ALU_GetSet(&M::GetOnline_Allg, &M::SetOnline_Allg)),
        ALU_Bind::Check<M>(View::ID_GEHRUNGFALZ, ALU_GetSet(&M::GetGehrungFalz_Allg, &M::SetGehrungFalz_Allg)),
        ALU_Bind::Check<M>(View::ID_MEHRLAEUFIG, ALU_GetSet(&M::GetRahmenmehrLfg, &M::SetRahmenmehrLfg)),
        ALU_Bind::Number<M>(View::ID_LAUFSPUREN, ALU_GetSet(&M::GetLaufspuren, &M::SetLaufspuren), VF::GetIntValidator(1, 4)),
        ALU_Bind::Number<M>(View::ID_MINBREITE, ALU_GetSet(&M::GetMinRahmenBreite_Allg, &M::SetMinRahmenBreite_Allg),
                            VF::GetMass_DoubleValidator(lo, hi))
            .ReadOnlyWhen([](M&) { return !Sicherheit(); }),
        ALU_Bind::Number<M>(View::ID_MINHOEHE, ALU_GetSet(&M::GetMinRahmenHoehe_Allg, &M::SetMinRahmenHoehe_Allg),
                            VF::GetMass_DoubleValidator(lo, hi))
            .ReadOnlyWhen([](M&) { return !Sicherheit(); }),
        ALU_Bind::Combo<M>(View::ID_STDVERWENDUNG, ALU_GetSet(&M::GetStandardverwendung_Allg, &M::SetStandardverwendung_Allg),
                           [](M&) { return Eintraege(M::GetListeStandardVerwendung()); }, false),
        ALU_Bind::Combo<M>(View::ID_ZUSPROFVERWENDUNG, ALU_GetSet(&M::GetZusatzprofilVerwendungAls, &M::SetZusatzprofilVerwendungAls),
                           [](M&) { return Eintraege(M::GetListeZusatzprofilVerwendungAls()); }, false),
        ALU_Bind::Number<M>(View::ID_MINWINKEL, ALU_GetSet(&M::GetGehrungKleinsterWinkel, &M::SetGehrungKleinsterWinkel),
                            VF::GetWinkel_DoubleValidator(0.0, 100000.0)),
    };
}
}  // namespace

// ---- agent

T_Pac_ALU_SerBlendrSysBearbeiten::T_Pac_ALU_SerBlendrSysBearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent) : T_ALU_Agent(runMode, parent) {
    Installiere();
}

T_LStringW T_Pac_ALU_SerBlendrSysBearbeiten::GebeKurzbezeichnung() const {
    auto* m = Modell();
    return m ? m->GetKurzbezeichnung_Allg() : T_LStringW();
}

// ---- view

View::T_Pac_View_ALU_SerBlendrSysBearbeiten(T_Pac_Basis* pac, M* model, T_WidgetContainer* base)
    : T_ALU_ViewBasis(pac, model, base), m_modell(model), m_bind(*this, [model] { return model; }, Felder()) {
    if (m_modell) m_modell->AddObserver(this);
}

View::~T_Pac_View_ALU_SerBlendrSysBearbeiten() {
    if (m_modell) m_modell->RemoveObserver(this);
}

bool View::Create() {
    if (!m_base || !LoadPanel(L"ALU_BLDSYSTEM_ALLGEMEIN")) return false;
    if (!T_ALU_ViewBasis::Create()) return false;
    if (!GetListe() || !Get<T_ComboBox>(ID_STDVERWENDUNG) || !Get<T_ComboBox>(ID_ZUSPROFVERWENDUNG)) return false;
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
    // Not marked processed: the click is the user's change of the page too.
    Listen(ID_MEHRLAEUFIG, EVT_NOTIFY, EV_CHECKCHANGED, [this](T_Event&) { OnRahmenmehrlaeufig(); });
}

void View::InitEnumData() {
    if (auto* l = GetListe())
        l->SetColumns({{TGetResource().GetText(L"TST_KURZBEZ"), 150},
                       {TGetResource().GetText(L"TST_BEZEICHNUNG"), 150},
                       {TGetResource().GetText(L"TST_RAHMENPROFILE"), 150}});
}

void View::Update(T_Observable* source, IMvcMsg* msg) {
    if (source != m_modell || !msg) return;
    if (msg->Find(L"252")) Reload();
    else if (msg->Find(L"206")) Refresh();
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
    m_modell->LadeSerBldAllg();
    m_bind.Refresh();
    SetPacWidgetAccessState(m_access);
    ListeFuellen(false);
    SetContentChanged(false);
}

void View::UpdateModelData() {
    m_bind.UpdateModelData();
    // A single-track frame has one track.
    auto* c = Get<T_CheckBox>(ID_MEHRLAEUFIG);
    if (m_modell && c && !c->IsChecked()) m_modell->SetLaufspuren(1);
}

void View::LaufspurenZugang() {
    auto* c = Get<T_CheckBox>(ID_MEHRLAEUFIG);
    if (auto* e = Get<T_Edit>(ID_LAUFSPUREN)) e->SetReadOnly(m_access != 0 || !c || !c->IsChecked());
}

void View::SetPacWidgetAccessState(int state) {
    m_access = state;
    m_bind.SetAccessState(state);
    LaufspurenZugang();
}

void View::OnRahmenmehrlaeufig() {
    auto* c = Get<T_CheckBox>(ID_MEHRLAEUFIG);
    auto* e = Get<T_Edit>(ID_LAUFSPUREN);
    if (!c || !e) return;
    if (!c->IsChecked()) e->SetText(L"1");
    LaufspurenZugang();
}

void View::SetFocusOnPacWidget() {
    if (auto* e = Get<T_Edit>(ID_BEZEICHNUNG)) e->SetFocus();
}

void View::LoadUserData() {
    if (auto* l = GetListe()) LoadListLayout(L"SERBLDRSYS_ALLGEMEIN", *l);
}

void View::SaveUserData() {
    if (auto* l = GetListe()) SaveListLayout(L"SERBLDRSYS_ALLGEMEIN", *l);
}

void View::ListeFuellen(bool changed) {
    T_ListView* l = GetListe();
    if (!l || !m_modell) return;
    ALU_VariantenSeite::Fuelle(l, m_modell->GetRahmenVariantenListe(), [](const T_Velmar_RahmenVariante& v) { return v.HatRahmenprofile(); });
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

void Ctrl::Befehl(int id, bool& handled, bool& changed) { handled = ALU_VariantenSeite::Befehl(*this, id, changed); }

bool Ctrl::Dialog(bool duplikat) {
    T_Pac_ALU_SerBlendrSysVariante dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"ALU_RAHMENVARI"), m_pac, duplikat);
    return dlg.Start();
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
    if (m_modell->UpdateSerBldAllg()) {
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
