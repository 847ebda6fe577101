/*
 * Builds three dialogs for outer-frame systems (create, save as, take over) and hooks them into
 * the editor. Each constructor gets its use case, chooses a model and installs view and
 * controller; without a use case it returns early and the dialog stays empty. Create and save as
 * work on a model of their own, while take over uses the one the use case already holds. Its
 * controller turns the ticked kinds and the chosen source into a background job, runs it and
 * reloads that model. The last block runs during static initialisation and enters the functions
 * that open create and save as, the tab makers and the roller-shutter chooser.
 */
#include "module/systems/outer_frame/BlendrSysDialoge.h"
#include "module/systems/outer_frame/BlendrSysZulassungen.h"
#include "module/systems/outer_frame/BlendrSysZusatzProf.h"
#include "module/systems/outer_frame/BlendrahmenSystem.h"
#include "platform/business/common/Uebernahme.h"
#include "platform/business/shell/MainModel.h"
#include "platform/settings/Auswaehler.h"
#include "platform/settings/Validators.h"
#include "platform/widgets/Resource.h"
#include "platform/kit/VariantenSeite.h"
#include <limits>

using M = T_ALU_BldModel;
using R = T_Velmar_SerBld;

namespace {
constexpr const wchar_t* kCaption = L"TST_Blendrahmensystem_anlegen";

// Looked up by name on each call and may be null, so both callers test the result before building
// a model on it.
T_Uc_ALU_SerBlendrahmenSystem* BldUc() { return TGetUcServer().Get<T_Uc_ALU_SerBlendrahmenSystem>(L"T_Uc_ALU_SerBlendrahmenSystem"); }

// The answer depends on the user's settings alone; the model parameter is there to fit
// ReadOnlyWhen.
bool OhneKS(M&) { return !T_TSTUserSettings::GetUserSettings().IsKonstruktionsicherheit(); }
}  // namespace

// ======== create

T_Pac_ALU_SerBlendrSysAnlegen::T_Pac_ALU_SerBlendrSysAnlegen(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& profilgruppe,
                                                             const T_ID& serie)
    : T_ALU_RecordDialog(runMode, parent) {
    T_Uc_ALU_SerBlendrahmenSystem* uc = UseCase();
    if (!uc) return;
    auto modell = std::make_unique<M>(this, uc);
    // Group and series go to the use case, not to the model, and before Init, so whatever Init
    // reads from the use case already belongs to the new system.
    uc->SetzeIDProfilgruppe(profilgruppe);
    uc->SetzeIDSerie(serie);
    modell->Init();
    // Zero counts as not set: if Init leaves 0 the default angle goes in, if it leaves 30 the 30
    // stays. This happens once, before the dialog shows; a 0 typed later is within the validator's
    // range of 0 to 100000.
    if (modell->GetGehrungKleinsterWinkel() == 0) modell->SetGehrungKleinsterWinkel(M::GetVorbelegung_KleinsterWinkel());
    modell->SetAktiv_Allg(1);
    // lowest() and not min(): for double, min() is the smallest positive number and would shut out
    // zero and negative values. With these bounds the size fields have no practical limit.
    const double lo = std::numeric_limits<double>::lowest(), hi = std::numeric_limits<double>::max();
    // The model moves into the dialog here and the local pointer is empty afterwards, so all
    // preparation has to come before this call. The callables below therefore get the model as an
    // argument instead of capturing it.
    Installiere(std::move(modell),
                {{L"ALU_BLDSYSTEM_ANLEGEN", L"DLG_SERBLENDRSYS", ID_KURZBEZ, ID_KURZBEZ, kCaption, T_MessageBox::Information},
                 {ALU_Bind::Text<M>(ID_KURZBEZ, ALU_GetSet<R>(&M::GetKurzbezeichnung_Allg, &M::SetKurzbezeichnung_Allg, R::F_Kurzbezeichnung)),
                  ALU_Bind::Text<M>(ID_BEZ, ALU_GetSet<R>(&M::GetBezeichnung_Allg, &M::SetBezeichnung_Allg, R::F_Bezeichnung)),
                  ALU_Bind::Check<M>(ID_AKTIV, ALU_GetSet(&M::GetAktiv_Allg, &M::SetAktiv_Allg)),
                  ALU_Bind::Text<M>(ID_ONLINE, ALU_GetSet<R>(&M::GetOnline_Allg, &M::SetOnline_Allg, R::F_Online)),
                  // Read-only without construction safety: what the new system starts with stays.
                  ALU_Bind::Number<M>(ID_MINBREITE, ALU_GetSet<R>(&M::GetMinRahmenBreite_Allg, &M::SetMinRahmenBreite_Allg, R::F_MinRahmenBreite),
                                      T_TSTValidatorFactory::GetMass_DoubleValidator(lo, hi))
                      .ReadOnlyWhen(OhneKS),
                  ALU_Bind::Number<M>(ID_MINHOEHE, ALU_GetSet<R>(&M::GetMinRahmenHoehe_Allg, &M::SetMinRahmenHoehe_Allg, R::F_MinRahmenHoehe),
                                      T_TSTValidatorFactory::GetMass_DoubleValidator(lo, hi))
                      .ReadOnlyWhen(OhneKS),
                  ALU_Bind::Combo<M>(ID_STANDARD, ALU_GetSet(&M::GetStandardverwendung_Allg, &M::SetStandardverwendung_Allg),
                                     [](M&) { return ALU_VariantenSeite::Eintraege(M::GetListeStandardVerwendung()); }, false),
                  ALU_Bind::Check<M>(ID_GEHRUNG, ALU_GetSet(&M::GetGehrungFalz_Allg, &M::SetGehrungFalz_Allg)),
                  ALU_Bind::Number<M>(ID_WINKEL, ALU_GetSet<R>(&M::GetGehrungKleinsterWinkel, &M::SetGehrungKleinsterWinkel, R::F_GehrungKleinsterWinkel),
                                      T_TSTValidatorFactory::GetWinkel_DoubleValidator(0, 100000)),
                  ALU_Bind::Combo<M>(ID_ZUSATZPROFIL, ALU_GetSet(&M::GetZusatzprofilVerwendungAls, &M::SetZusatzprofilVerwendungAls),
                                     [](M&) { return ALU_VariantenSeite::Eintraege(M::GetListeZusatzprofilVerwendungAls()); }, false)},
                 [](M& m) {
                     // The duplicate test is handed over as a callable, and the model is captured
                     // by reference, so it is good only for the duration of this check.
                     return ALU_PruefeNeueKurzbez(m.GetKurzbezeichnung_Allg(), [&m](const T_LStringW& k) { return ALU_SerBld::SerBlendrKurzbezVorhanden(m, k); },
                                                  kCaption);
                 },
                 [](M& m) {
                     // The base variant takes over the system's short name and description: a
                     // system typed as A70 gets a base variant A70. It is set before the insert,
                     // whose result decides whether saving succeeded.
                     ALU_SerBld::SetBasisBlendrahmenVariante(m, m.GetKurzbezeichnung_Allg(), m.GetBezeichnung_Allg());
                     return m.InsertSerBld();
                 }});
}

// ======== save as

T_Pac_ALU_BlendrSysSaveAS::T_Pac_ALU_BlendrSysSaveAS(T_PacRunMode* runMode, T_Pac_Basis* parent) : T_Pac_Basis(runMode, parent) {
    T_Uc_ALU_SerBlendrahmenSystem* uc = BldUc();
    if (!uc) return;
    // The dialog owns this model; the view, the controller and the callables in m_art hold only
    // the raw pointer m and must not be used after m_modell is gone.
    m_modell = std::make_unique<M>(this, uc);
    M* m = m_modell.get();
    m_art = {L"DLG_BLENDRSYSSAVEAS", kCaption, [m](const T_LStringW& k) { return ALU_SerBld::SerBlendrKurzbezVorhanden(*m, k); },
             [m](const T_LStringW& neu, bool bezug, const T_LStringW& vorlage, T_Error& err) {
                 // On failure the model's errors are copied out, because the caller sees only err;
                 // on success err stays untouched.
                 if (ALU_SerBld::SpeichernUnter(*m, neu, bezug, vorlage)) return true;
                 err = m->GetErrors();
                 return false;
             }};
    auto* view = new T_Pac_View_ALU_BlendrSysSaveAS(this, m, GetBaseWidgetForMyView(this), m_art);
    if (!InstallViewAndCtrl(view, new T_Pac_Ctrl_ALU_BlendrSysSaveAS(uc, m, view, this, m_art))) {
        // With both halves dropped, GetView gives null and GibKurzbezeichnung an empty text, just
        // as when there was no use case.
        m_view.reset();
        m_ctrl.reset();
    }
}

T_Pac_ALU_BlendrSysSaveAS::~T_Pac_ALU_BlendrSysSaveAS() {
    // The qualified call is needed because this class's own Stop only returns true.
    T_Pac_Basis::Stop();
    // View and controller are inherited members and would otherwise outlive m_modell, which is
    // destroyed right after this body. Clearing them here ends their use of the model first.
    InstallViewAndCtrl(nullptr, nullptr);
}

T_Pac_View_ALU_BlendrSysSaveAS* T_Pac_ALU_BlendrSysSaveAS::GetView() const { return dynamic_cast<T_Pac_View_ALU_BlendrSysSaveAS*>(m_view.get()); }

T_LStringW T_Pac_ALU_BlendrSysSaveAS::GibKurzbezeichnung() const {
    auto* v = GetView();
    return v ? v->GibBezeichnung() : T_LStringW();
}

// ======== take over

T_Pac_ALU_SerBldUebernehmen::T_Pac_ALU_SerBldUebernehmen(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_SList<T_ID>& ziele)
    : T_Pac_Basis(runMode, parent) {
    // List kind 4 must be known before OnButtonSelectSystem asks for it, so it is registered on
    // each opening, even if the dialog then finds no model.
    ALU_SerBld::RegistriereSystemListe();
    T_Uc_ALU_SerBlendrahmenSystem* uc = BldUc();
    // This is the use case's current model, not owned here, which is why SaveData can refresh the
    // open system through it.
    M* m = uc ? uc->GetModel() : nullptr;
    if (!m) return;
    auto* view = new T_Pac_View_ALU_SerBldUebernehmen(this, m, GetBaseWidgetForMyView(this));
    if (!InstallViewAndCtrl(view, new T_Pac_Ctrl_ALU_SerBldUebernehmen(uc, m, view, this, ziele))) {
        m_view.reset();
        m_ctrl.reset();
    }
}

// Without construction safety every take-over carries all three kinds.
T_Pac_View_ALU_SerBldUebernehmen::T_Pac_View_ALU_SerBldUebernehmen(T_Pac_Basis* pac, M* model, T_WidgetContainer* base)
    : T_ALU_UebernahmeView(pac, model, base, {L"ALU_SERBLD_UEBERNEHMEN", L"DLG_SERBLDUEB", {ID_PROFILE, ID_KOPPLUNG, ID_ROLLADEN}, {}}) {}

void T_Pac_Ctrl_ALU_SerBldUebernehmen::OnButtonSelectSystem() {
    T_LStringW kurz;
    // Kind 4 must match the number in RegistriereSystemListe. If nothing is chosen, the source
    // already shown in the dialog stays.
    if (ALU_ProfilDialog::WaehleQuellsystem(m_pac, 4, std::nullopt, L"TST_BLENDRAHMENSYSTEME", kurz)) m_dlg->SetzeChooseButton_VonSystem(kurz);
}

bool T_Pac_Ctrl_ALU_SerBldUebernehmen::ValidateData() {
    if (IsInValid()) return false;
    // At least one kind has to be ticked. The last two getters are constantly false, so the first
    // three decide: coupling alone is enough.
    return ALU_UebernahmeDialog::Pruefe(*m_dlg, m_dlg->GetCheckZulProfil() || m_dlg->GetCheckKopplung() || m_dlg->GetCheckRolladen() ||
                                                    m_dlg->GetCheckFluegelsys() || m_dlg->GetCheckZusatzProfil());
}

bool T_Pac_Ctrl_ALU_SerBldUebernehmen::SaveData() {
    if (IsInValid()) return false;
    auto* uc = dynamic_cast<T_Uc_ALU_SerBlendrahmenSystem*>(m_uc);
    if (!uc) return false;
    // Five flags of type bool follow each other by position, so a swapped pair would compile and
    // carry the wrong kind of permission.
    T_BackgroundJob job = ALU_SerBld::CreateWorkerThread_SerRahmen_Uebernehmen(*uc, m_ziele, m_dlg->GetSystem(), m_dlg->GetCheckZulProfil(),
                                                                               m_dlg->GetCheckKopplung(), m_dlg->GetCheckRolladen(),
                                                                               m_dlg->GetCheckFluegelsys(), m_dlg->GetCheckZusatzProfil());
    if (!ALU_UebernahmeDialog::Laufe(std::move(job), uc->GetWorkSpace())) return false;
    // The open system may be one of the targets.
    m_modell->ReloadData();
    return true;
}

namespace ALU_SerBld {
T_BackgroundJob CreateWorkerThread_SerRahmen_Uebernehmen(T_Uc_ALU_SerBlendrahmenSystem& uc, const T_SList<T_ID>& ziele, const T_LStringW& quelle,
                                                         bool zulProfile, bool kopplung, bool rolladen, bool, bool) {
    // Each part names a label, a record type and the field that ties its rows to a frame system.
    // With profiles and roller shutters ticked the list has two parts; a further kind needs its
    // own entry here.
    std::vector<T_ALU_UebernahmeTeil> teile;
    if (zulProfile) teile.push_back({L"TST_Profile", &T_Velmar_SerBldZulProf::StaticDef(), T_Velmar_SerBldZulProf::F_SerBld});
    if (kopplung) teile.push_back({L"TST_Kopplungssysteme", &T_Velmar_SerBldZulKopp::StaticDef(), T_Velmar_SerBldZulKopp::F_SerBld});
    if (rolladen)
        teile.push_back({L"TST_Rolladensysteme", &T_Velmar_SerBldZulRolladensysteme::StaticDef(), T_Velmar_SerBldZulRolladensysteme::F_SerBld});
    // The source is a system of the use case's series, found by its short name.
    M* m = uc.GetModel();
    const T_ID quellId = m ? m->GibIDSerBlendr(quelle) : T_ID();
    std::vector<ALU_Uebernahme::Ziel> z;
    IWorkSpace* ws = uc.GetWorkSpace();
    // The record is loaded only for a readable name. A target that cannot be loaded still goes
    // into the job under its number, so ID 4711 appears as "4711".
    for (const T_ID& id : ziele) {
        T_Error err;
        auto rec = ws ? T_RecordStore::LoadAs<T_Velmar_SerBld>(*ws, id, err) : nullptr;
        z.push_back({id, rec ? rec->GetKurzbezeichnung() : T_LStringW::Number(static_cast<long long>(id.GetValue()))});
    }
    return ALU_Uebernahme::Job(L"TST_DATENUEBERNEHMEN", L"Uebernahme", quellId, quelle, std::move(z), std::move(teile));
}

void RegistriereSystemListe() {
    // The callable captures nothing, since it is called long after this function has returned.
    T_Pac_Model_ALU_KurzbChooser::RegisterListentyp(4, [](IWorkSpace& ws, const T_LStringW&, const T_LStringW&) {
        T_ListItemList rows;
        // The active series is looked up on each call, so the list follows a change of series
        // without a new registration.
        auto* uc = TGetUcServer().Get<T_Uc_ALU_Pexum>(L"T_Uc_ALU_Pexum");
        const T_ID serie = uc ? uc->GetAktiveSerienID() : T_ID();
        // No active series gives an empty list instead of a query with a null ID.
        if (serie.IsNull()) return rows;
        T_Error err;
        for (auto& s : T_RecordStore::SelectAs<T_Velmar_SerBld>(ws, {{T_Velmar_SerBld::F_Serie, serie}}, {{T_Velmar_SerBld::F_Kurzbezeichnung}}, err)) {
            T_ListItem row({s->GetKurzbezeichnung(), s->GetBezeichnung()});
            row.data.id = s->GetID();
            rows.push_back(std::move(row));
        }
        return rows;
    });
}
}  // namespace ALU_SerBld

// ======== the editor's plugs: its permission and additional-profile tabs, create and save as

namespace {
using ALU_SystemArt::Neu;

T_LStringW Anlegen(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& gruppe, const T_ID& serie) {
    return ALU_SystemArt::Angelegt<T_Pac_ALU_SerBlendrSysAnlegen>(runMode, parent, gruppe, serie);
}

// The dialog returns the name as typed, so blanks are cut here: " A70 " becomes "A70".
T_LStringW SpeichernUnter(T_PacRunMode* runMode, T_Pac_Basis* parent) { return ALU_SystemArt::Kopiert<T_Pac_ALU_BlendrSysSaveAS>(runMode, parent).Trimmed(); }

// Adding a permitted roller-shutter system: the user names it by its maker in the
// roller-shutter catalogue, its number and description.
bool WaehleRolladensysteme(const std::vector<ALU_SerBld::T_RolladenWahl>& vorhanden, std::vector<ALU_SerBld::T_RolladenWahl>& wahl) {
    std::vector<T_StdOrbalt_AuswaehlerRollladen::T_System> schon;
    for (const auto& v : vorhanden) schon.push_back({v.hersteller, v.system, v.bezeichnung});
    T_StdOrbalt_AuswaehlerRollladen::T_System neu;
    // If the choice is not made, wahl stays as it was; otherwise exactly one system is appended
    // and earlier entries remain.
    if (!GetAuswaehlerRollladenFactory().ChooseSystem(schon, neu)) return false;
    wahl.push_back({neu.hersteller, neu.system, neu.bezeichnung});
    return true;
}

// The initialiser matters for its side effects; the value itself carries nothing. It runs before
// main in the usual case, in no fixed order against other source files, so it must not rely on
// their namespace-scope objects being ready.
const bool kGesteckt = [] {
    ALU_Blendrahmen::Erweiterungen& e = ALU_Blendrahmen::Plug();
    e.zulProfile = &Neu<T_Pac_ALU_BlendrSysZulaessigProf>;
    e.zulKopp = &Neu<T_Pac_ALU_BlendrSysZulKopp>;
    e.zulRolladen = &Neu<T_Pac_ALU_BlendrSysZulRolladen>;
    e.zulFlgsys = &Neu<T_Pac_ALU_BlendrSysZulFlgsys>;
    e.zusatzprofile = &Neu<T_Pac_ALU_BlendrSysZusatzProf>;
    e.anlegen = &Anlegen;
    e.speichernUnter = &SpeichernUnter;
    ALU_SerBld::SetzeRolladenChooser(&WaehleRolladensysteme);
    return true;
}();
}  // namespace
