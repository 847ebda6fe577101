#include "module/systems/sash_parts/VbFlgSysSeiten.h"
#include "module/systems/sash_parts/ZusatzProfSeite.h"
#include "module/systems/outer_frame/BlendrahmenSystem.h"
#include "platform/settings/Formats.h"
#include "platform/settings/Validators.h"
#include "platform/widgets/Resource.h"
#include <limits>

namespace {
T_LStringW Text(const wchar_t* key) { return TGetResource().GetText(key); }
bool Exklusiv() { return ALU_FlgSeiten::Exklusiv(); }
}  // namespace

namespace ALU_VbFlgSeiten {
const ALU_FlgSeiten::T_Codes& Codes() {
    static const ALU_FlgSeiten::T_Codes c{L"280VB", L"280TAB", L"275SAVEVB", L"SERVBFLGZULPROF", L"SERVBFLGZULDICHT", L"SERVBFLGZULSPROSSVAR",
                                          L"SERVBFLGZULVGLASVAR", L"VBSERFLGZULBESCHLAG", true};
    return c;
}

namespace {
// The sash editor's rows with this editor's codes and layout.
Art Umgestellt(const Art& basis, const wchar_t* layout) {
    Art a = basis;
    a.layout = layout;
    a.ladeCode = Codes().lade;
    a.tabCode = Codes().tab;
    a.saveCode = Codes().save;
    return a;
}
}  // namespace

const Art& Profile() {
    static const Art a = [] {
        Art a = Umgestellt(ALU_FlgSeiten::Zul<M>::Profile(), L"SERVBFLGZULPROF");
        a.zeilen = [](M& m) {
            T_ListItemList rows;
            auto* d = ALU_FlgSeiten::Daten(&m);
            if (!d) return rows;
            auto seq = d->GibDynamicListeSerVerbundFluegelZulaessigeProf();
            for (int i = 0; i < seq->GetCount(); ++i) rows.push_back(ALU_FlgSeiten::Zul<M>::SetzeInhalt(*d, seq->GetElement(i), i));
            return rows;
        };
        return a;
    }();
    return a;
}
const Art& Dichtsysteme() {
    static const Art a = Umgestellt(ALU_FlgSeiten::Zul<M>::Dichtsysteme(), L"SERVBFLGZULDICHT");
    return a;
}
const Art& Sprossenvarianten() {
    static const Art a = Umgestellt(ALU_FlgSeiten::Zul<M>::Sprossenvarianten(), L"SERVBFLGZULSPROSSVAR");
    return a;
}
const Art& Verglasungsvarianten() {
    static const Art a = Umgestellt(ALU_FlgSeiten::Zul<M>::Verglasungsvarianten(), L"SERVBFLGZULVGLASVAR");
    return a;
}

bool VerwendungBearbeiten(T_Pac_Basis* parent, T_Model_Basis* model, int zeile) {
    T_ALU_FlgSysZusatzdaten* d = ALU_FlgSeiten::Daten(model);
    T_Uc_Basis* uc = ALU_Fluegelrahmen::UseCase();
    if (!d || zeile < 0 || zeile > 2) return false;
    static const wchar_t* const keys[] = {L"TST_Stulpprofil", L"TST_VBFLGSTULP1OEFFNEND", L"TST_VBFLGSTULP2OEFFNEND"};
    T_PacRunMode* laufart = T_TSTUserSettings::GetUserSettings().GetDlgRunMode(keys[zeile]);
    // The usage dialogs read the row from the stile data; the page's row is put back after.
    const int vorher = d->GibTabnummer();
    bool ok = false;
    if (zeile == 0) {
        d->SetzeTabnummer(2);
        T_Pac_ALU_VbFlgrahmenStulpVW dlg(laufart, parent, uc, model);
        ok = dlg.Start();
    } else {
        d->SetzeTabnummer(zeile == 1 ? 4 : 5);
        T_Pac_ALU_VbFlgVerbundStulpVW dlg(laufart, parent, uc, model);
        ok = dlg.Start();
    }
    d->SetzeTabnummer(vorher);
    return ok;
}
}  // namespace ALU_VbFlgSeiten

// ---- hardware and meeting-stile tabs

T_Pac_ALU_VbFlgSysZulBeschlag::T_Pac_ALU_VbFlgSysZulBeschlag(T_PacRunMode* runMode, T_Pac_Basis* parent) : T_ALU_SeitenAgent(runMode, parent) {
    Baue(ALU_VbFlgSeiten::Codes());
}

T_Pac_ALU_VbFlgSysStulp::T_Pac_ALU_VbFlgSysStulp(T_PacRunMode* runMode, T_Pac_Basis* parent) : T_ALU_SeitenAgent(runMode, parent) {
    Baue();
    if (auto* v = dynamic_cast<T_Pac_View_ALU_FlgSysStulp*>(m_view.get())) {
        v->SetzeCodes(ALU_VbFlgSeiten::Codes());
        v->SetzeLayout(L"SERVBFLGSTULP");
    }
}

// ---- the stile variant dialog

namespace {
using VbMDlg = T_Pac_View_ALU_VbFlgsysStulpmasse;
const VbMDlg::Maske kVerbund{.panel = L"ALU_SERFLGSTULPMASSE",
                             .geometrie = L"DLG_VBFLGSYSSTULPMASSE",
                             .layout = L"VBSERFLGSTULPMASSE",
                             .bearbeiten = VbMDlg::ID_BEARBEITEN,
                             .verwendung = VbMDlg::ID_VERWENDUNG,
                             .bezeichnung = VbMDlg::ID_BEZEICHNUNG,
                             .nummer = VbMDlg::ID_NUMMER,
                             .aktiv = VbMDlg::ID_AKTIV,
                             .standard = VbMDlg::ID_STANDARD,
                             .maxbreite = VbMDlg::ID_MAXBREITE,
                             .online1 = VbMDlg::ID_ONLINE1,
                             .online2 = VbMDlg::ID_ONLINE2,
                             .falzmass = VbMDlg::ID_FALZMASS,
                             .ausfuehrung = VbMDlg::ID_AUSFUEHRUNG};
}  // namespace

VbMDlg::T_Pac_View_ALU_VbFlgsysStulpmasse(T_Pac_Basis* pac, T_Model_Basis* model, T_WidgetContainer* base)
    : T_Pac_View_ALU_FlgsysStulpmasse(pac, model, base, kVerbund) {}

// ---- the shared helpers of the two stile-sash dialogs

namespace {
void ZeigeProfil(T_ALU_ViewBasis& v, T_Model_Basis* model, const T_ID& profil, int kurzId, int breiteId, int einheitId, int bezId) {
    T_ALU_SystemModelBasis* p = ALU_FlgSeiten::Profile(model);
    T_LStringW kurz, bez;
    if (p) p->GibBezeichnungenProfileAllg(profil, kurz, bez);
    if (auto* b = v.Get<T_PushButton>(kurzId)) b->SetText(kurz);
    if (auto* e = v.Get<T_Edit>(breiteId))
        e->SetText(p && profil.IsValid() ? T_TSTFormatFactory::GetMass_DoubleFormat().Format(p->GibBreiteProfileAllg(profil)) : T_LStringW());
    if (auto* e = v.Get<T_Edit>(einheitId)) e->SetText(p ? p->GibMengeneinheitProfileAllg(profil) : T_LStringW());
    if (auto* e = v.Get<T_Edit>(bezId)) e->SetText(bez);
}
void NurAnzeige(T_ALU_ViewBasis& v, std::initializer_list<int> ids) {
    for (int id : ids)
        if (auto* e = v.Get<T_Edit>(id)) e->SetEnabled(false);
    if (auto* e = v.Get<T_Edit>(*ids.begin())) e->SetValidator(T_TSTValidatorFactory::GetMass_DoubleValidator(0.0, std::numeric_limits<double>::max()));
}
// The compound stile sash's row: 1 the first, 2 the second opening, 0 none.
int Oeffnung(T_ALU_FlgSysZusatzdaten* d) {
    const int n = d ? d->GibTabnummer() : -1;
    return n == 4 ? 1 : n == 5 ? 2 : 0;
}
bool Gewaehlt(T_Pac_Basis* parent, int filter, T_ID& id) {
    T_LStringW kurz, bez;
    return ALU_BlendrahmenWahl::WaehleProfil(parent, filter, kurz, bez, id);
}
}  // namespace

// ---- the compound stile sashes of one opening

using VDlg = T_Pac_View_ALU_VbFlgVerbundStulpVW;

VDlg::T_Pac_View_ALU_VbFlgVerbundStulpVW(T_Pac_Basis* pac, T_Model_Basis* model, T_WidgetContainer* base)
    : T_ALU_ViewBasis(pac, model, base), m_modell(model) {}

bool VDlg::Create() {
    if (!m_base || !LoadPanel(L"ALU_SERVBFLGSTULP")) return false;
    NurAnzeige(*this, {ID_BREITE, ID_EINHEIT, ID_BEZEICHNUNG});
    NurAnzeige(*this, {ID_BREITE_AUSSEN, ID_EINHEIT_AUSSEN, ID_BEZEICHNUNG_AUSSEN});
    SetPacWidgetAccessState(Exklusiv() ? 0 : 1);
    return true;
}

void VDlg::InitEnumData() {
    for (int id : {ID_DICHTUNG, ID_DICHTUNG_AUSSEN})
        if (auto* c = Get<T_ComboBox>(id)) {
            c->Clear();
            int i = 0;
            for (const wchar_t* k : {L"TST_KEINEINTRAG", L"TST_OHNEDICHT_AUSSEN", L"TST_OHNEDICHT_AUSSEN_FALZ", L"TST_OHNEDICHT_AUSSEN_INNEN",
                                     L"TST_OHNEDICHT_AUSSEN_FALZ_INNEN", L"TST_OHNEDICHT_FALZ", L"TST_OHNEDICHT_FALZ_INNEN", L"TST_OHNEDICHT_INNEN"})
                c->AddEntry(Text(k), i++);
        }
}

void VDlg::SetPacWidgetAccessState(int state) {
    for (int id : {ID_PROFIL, ID_UEBERWEG, ID_PROFIL_AUSSEN, ID_UEBERWEG_AUSSEN, ID_DICHTUNG, ID_DICHTUNG_AUSSEN})
        if (auto* w = Get<T_Widget>(id)) w->SetReadOnly(state == 1);
}

void VDlg::RegisterEvents() {
    Listen(Get<T_PushButton>(ID_PROFIL), EVT_NOTIFY, EVC_BUTTON, [this](T_Event& e) {
        e.SetProcessed();
        if (auto* c = dynamic_cast<T_Pac_Ctrl_ALU_VbFlgVerbundStulpVW*>(GetCtrl())) c->OnButtonSelectProfile();
    });
    Listen(Get<T_PushButton>(ID_PROFIL_AUSSEN), EVT_NOTIFY, EVC_BUTTON, [this](T_Event& e) {
        e.SetProcessed();
        if (auto* c = dynamic_cast<T_Pac_Ctrl_ALU_VbFlgVerbundStulpVW*>(GetCtrl())) c->OnButtonSelectProfileAussen();
    });
}

void VDlg::SetFocusOnPacWidget() {
    if (auto* b = Get<T_PushButton>(ID_PROFIL)) b->SetFocus();
}

void VDlg::Zeige(const T_ID& profil, int kurz, int breite, int einheit, int bez) { ZeigeProfil(*this, m_modell, profil, kurz, breite, einheit, bez); }

void VDlg::SetzeProfilbezeichnung(const T_ID& profil) {
    m_innen = profil;
    Zeige(profil, ID_PROFIL, ID_BREITE, ID_EINHEIT, ID_BEZEICHNUNG);
}

void VDlg::SetzeProfilbezeichnungAussen(const T_ID& profil) {
    m_aussen = profil;
    Zeige(profil, ID_PROFIL_AUSSEN, ID_BREITE_AUSSEN, ID_EINHEIT_AUSSEN, ID_BEZEICHNUNG_AUSSEN);
}

void VDlg::Refresh() {
    T_ALU_FlgSysZusatzdaten* d = ALU_FlgSeiten::Daten(m_modell);
    if (m_geladen || !d || !GetCtrl()) return;
    m_geladen = true;
    const int o = Oeffnung(d);
    int ueberweg = 0, ueberwegAussen = 0, dichtung = 0, dichtungAussen = 0;
    T_ID innen, aussen;
    if (o == 1) {
        innen = d->GetProfile_1_Innen_Stulp();
        aussen = d->GetProfile_1_Aussen_Stulp();
        ueberweg = d->GetUeberweg_1_Innen_Stulp();
        ueberwegAussen = d->GetUeberweg_1_Aussen_Stulp();
        dichtung = d->GetDichtung_1_Innen_Stulp();
        dichtungAussen = d->GetDichtung_1_Aussen_Stulp();
    } else if (o == 2) {
        innen = d->GetProfile_2_Innen_Stulp();
        aussen = d->GetProfile_2_Aussen_Stulp();
        ueberweg = d->GetUeberweg_2_Innen_Stulp();
        ueberwegAussen = d->GetUeberweg_2_Aussen_Stulp();
        dichtung = d->GetDichtung_2_Innen_Stulp();
        dichtungAussen = d->GetDichtung_2_Aussen_Stulp();
    }
    SetzeProfilbezeichnung(innen);
    SetzeProfilbezeichnungAussen(aussen);
    if (auto* c = Get<T_CheckBox>(ID_UEBERWEG)) c->SetChecked(ueberweg == 1);
    if (auto* c = Get<T_CheckBox>(ID_UEBERWEG_AUSSEN)) c->SetChecked(ueberwegAussen == 1);
    if (auto* c = Get<T_ComboBox>(ID_DICHTUNG)) c->SetCurrent(dichtung >= 0 && dichtung <= 7 ? dichtung : 0);
    if (auto* c = Get<T_ComboBox>(ID_DICHTUNG_AUSSEN)) c->SetCurrent(dichtungAussen >= 0 && dichtungAussen <= 7 ? dichtungAussen : 0);
}

void VDlg::UpdateModelData() {
    T_ALU_FlgSysZusatzdaten* d = ALU_FlgSeiten::Daten(m_modell);
    const int o = Oeffnung(d);
    if (!o) return;
    auto haken = [this](int id) {
        auto* c = Get<T_CheckBox>(id);
        return c && c->IsChecked() ? 1 : 0;
    };
    auto option = [this](int id) {
        auto* c = Get<T_ComboBox>(id);
        return c && c->GetCurrent() >= 0 ? c->GetCurrent() : 0;
    };
    if (o == 1) {
        d->SetProfile_1_Innen_Stulp(m_innen);
        d->SetUeberweg_1_Innen_Stulp(haken(ID_UEBERWEG));
        d->SetDichtung_1_Innen_Stulp(option(ID_DICHTUNG));
        d->SetProfile_1_Aussen_Stulp(m_aussen);
        d->SetUeberweg_1_Aussen_Stulp(haken(ID_UEBERWEG_AUSSEN));
        d->SetDichtung_1_Aussen_Stulp(option(ID_DICHTUNG_AUSSEN));
    } else {
        d->SetProfile_2_Innen_Stulp(m_innen);
        d->SetUeberweg_2_Innen_Stulp(haken(ID_UEBERWEG));
        d->SetDichtung_2_Innen_Stulp(option(ID_DICHTUNG));
        d->SetProfile_2_Aussen_Stulp(m_aussen);
        d->SetUeberweg_2_Aussen_Stulp(haken(ID_UEBERWEG_AUSSEN));
        d->SetDichtung_2_Aussen_Stulp(option(ID_DICHTUNG_AUSSEN));
    }
}

// Stile sashes of a compound sash: the inner profile by the stile filter, the outer one alike.
void T_Pac_Ctrl_ALU_VbFlgVerbundStulpVW::OnButtonSelectProfile() {
    T_ID id = m_dlg->GibProfilID(1);
    if (Gewaehlt(m_pac, 46, id)) m_dlg->SetzeProfilbezeichnung(id);
}

void T_Pac_Ctrl_ALU_VbFlgVerbundStulpVW::OnButtonSelectProfileAussen() {
    T_ID id = m_dlg->GibProfilID(0);
    if (Gewaehlt(m_pac, 46, id)) m_dlg->SetzeProfilbezeichnungAussen(id);
}

// ---- the stile sash of one opening of a plain sash

using FDlg = T_Pac_View_ALU_VbFlgStulpvwFluegel;

FDlg::T_Pac_View_ALU_VbFlgStulpvwFluegel(T_Pac_Basis* pac, T_Model_Basis* model, T_WidgetContainer* base)
    : T_ALU_ViewBasis(pac, model, base), m_modell(model) {}

bool FDlg::Create() {
    if (!m_base || !LoadPanel(L"ALU_SERFLGSTULPVWFLG")) return false;
    SetPacWidgetAccessState(Exklusiv() ? 0 : 1);
    if (auto* l = Get<T_Widget>(ID_LABEL)) l->SetVisible(false);
    if (auto* c = Get<T_Widget>(ID_DICHTUNG)) c->SetVisible(false);
    NurAnzeige(*this, {ID_BREITE, ID_EINHEIT, ID_BEZEICHNUNG});
    return true;
}

void FDlg::SetPacWidgetAccessState(int state) {
    for (int id : {ID_PROFIL, ID_UEBERWEG})
        if (auto* w = Get<T_Widget>(id)) w->SetReadOnly(state == 1);
}

void FDlg::RegisterEvents() {
    Listen(Get<T_PushButton>(ID_PROFIL), EVT_NOTIFY, EVC_BUTTON, [this](T_Event& e) {
        e.SetProcessed();
        if (auto* c = dynamic_cast<T_Pac_Ctrl_ALU_VbFlgStulpvwFluegel*>(GetCtrl())) c->OnButtonSelectProfile();
    });
}

void FDlg::SetFocusOnPacWidget() {
    if (auto* b = Get<T_PushButton>(ID_PROFIL)) b->SetFocus();
}

void FDlg::SetzeProfilbezeichnung(const T_ID& profil) {
    m_profil = profil;
    ZeigeProfil(*this, m_modell, profil, ID_PROFIL, ID_BREITE, ID_EINHEIT, ID_BEZEICHNUNG);
}

void FDlg::Refresh() {
    T_ALU_FlgSysZusatzdaten* d = ALU_FlgSeiten::Daten(m_modell);
    if (m_geladen || !d || !GetCtrl()) return;
    m_geladen = true;
    const int n = d->GibTabnummer();
    SetzeProfilbezeichnung(n == 0 ? d->GetProfile_1_Stulp() : n == 1 ? d->GetProfile_2_Stulp() : T_ID());
    const int ueberweg = n == 0 ? d->GetUeberweg_1_Stulp() : n == 1 ? d->GetUeberweg_2_Stulp() : 0;
    if (auto* c = Get<T_CheckBox>(ID_UEBERWEG)) c->SetChecked(ueberweg == 1);
    // Without a system held the profile cannot be chosen.
    auto* m = dynamic_cast<T_Pac_Model_ALU_SerFlgSysBasis*>(m_modell);
    if (m && m->GetFluegelart_Allg() == 0)
        if (auto* b = Get<T_PushButton>(ID_PROFIL)) b->SetEnabled(false);
}

void FDlg::UpdateModelData() {
    T_ALU_FlgSysZusatzdaten* d = ALU_FlgSeiten::Daten(m_modell);
    if (!d) return;
    auto* c = Get<T_CheckBox>(ID_UEBERWEG);
    const int32_t ueberweg = c && c->IsChecked() ? 1 : 0;
    const int n = d->GibTabnummer();
    if (n == 0) {
        d->SetProfile_1_Stulp(m_profil);
        d->SetUeberweg_1_Stulp(ueberweg);
        d->SetDichtung_1_Stulp(0);
    } else if (n == 1) {
        d->SetProfile_2_Stulp(m_profil);
        d->SetUeberweg_2_Stulp(ueberweg);
        d->SetDichtung_2_Stulp(0);
    }
}

void T_Pac_Ctrl_ALU_VbFlgStulpvwFluegel::OnButtonSelectProfile() {
    T_ALU_FlgSysZusatzdaten* d = ALU_FlgSeiten::Daten(m_modell);
    const int n = d ? d->GibTabnummer() : -1;
    const int filter = n == 0 || n == 1 ? 46 : n == 2 ? 48 : n == 3 ? 36 : 49;
    T_ID id = m_dlg->GibProfilID();
    if (Gewaehlt(m_pac, filter, id)) m_dlg->SetzeProfilbezeichnung(id);
}

// ======== the compound-sash editor's tabs, plugged into its frame

namespace {
template <class P> T_Pac_Basis* Mach(T_PacRunMode* runMode, T_Pac_Basis* parent) { return new P(runMode, parent); }
const bool g_eingesteckt = [] {
    auto& p = ALU_Fluegelrahmen::PlugVb();
    p.zulProfile = &Mach<T_Pac_ALU_VbFlgSysZulaessigProf>;
    p.zulDicht = &Mach<T_Pac_ALU_VbFlgSysZulDicht>;
    p.zulSprossvar = &Mach<T_Pac_ALU_VbFlgSysZulSprossvar>;
    p.zulVglasvar = &Mach<T_Pac_ALU_VbFlgSysZulVglasvar>;
    p.beschlag = &Mach<T_Pac_ALU_VbFlgSysZulBeschlag>;
    p.stulp = &Mach<T_Pac_ALU_VbFlgSysStulp>;
    p.zusatzprofile = [](T_PacRunMode* runMode, T_Pac_Basis* parent) -> T_Pac_Basis* {
        return new T_Pac_ALU_FlgSysZusatzProf(runMode, parent, true);
    };
    return true;
}();
}  // namespace
