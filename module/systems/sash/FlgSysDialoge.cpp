#include "module/systems/sash/FluegelrahmenSystem.h"
#include "platform/settings/Validators.h"
#include "platform/widgets/Resource.h"
#include "platform/kit/VariantenSeite.h"
#include <limits>

using M = T_ALU_FlgModel;
using R = T_Velmar_SerFlg;

namespace {
constexpr const wchar_t* kCaption = L"TST_Fluegelsystem_anlegen";

T_Uc_ALU_SerFluegelrahmen* FlgUc() { return ALU_Fluegelrahmen::UseCase(); }

// A new fixed-glazing system: the model inserts the kind its use case names, which the create
// dialog set.
bool InsertSerFlg_FIB(M& m) { return m.GibKennungFluegelsystem() == ALU_FLGSYS_FESTVERGLASUNG && m.InsertSerFlg(); }
}  // namespace

// ======== create

T_Pac_ALU_SerFlgSysAnlegen::T_Pac_ALU_SerFlgSysAnlegen(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& profilgruppe, const T_ID& serie,
                                                       int kennung)
    : T_ALU_RecordDialog(runMode, parent) {
    T_Uc_ALU_SerFluegelrahmen* uc = FlgUc();
    if (!uc) return;
    auto modell = std::make_unique<M>(this, uc);
    uc->SetzeIDProfilgruppe(profilgruppe);
    uc->SetzeIDSerie(serie);
    // This dialog makes systems of its own kind, whatever kind the shared use case held last.
    uc->SetzeKennungFluegelsystem(kennung);
    modell->Init();
    const double lo = std::numeric_limits<double>::lowest(), hi = std::numeric_limits<double>::max();
    using VF = T_TSTValidatorFactory;
    Installiere(std::move(modell),
                {{L"ALU_FLGSYSTEM_ANLEGEN", kennung == ALU_FLGSYS_FESTVERGLASUNG ? L"DLG_SERFLGSYS" : L"DLG_SERFIBSYS", ID_KURZBEZ, ID_KURZBEZ, kCaption, T_MessageBox::Information},
                 {ALU_Bind::Text<M>(ID_KURZBEZ, ALU_FlgGetSet<R>(&M::GetKurzbezeichnung_Allg, &M::SetKurzbezeichnung_Allg, R::F_Kurzbezeichnung)),
                  ALU_Bind::Text<M>(ID_BEZ, ALU_FlgGetSet<R>(&M::GetBezeichnung_Allg, &M::SetBezeichnung_Allg, R::F_Bezeichnung)),
                  ALU_Bind::Check<M>(ID_AKTIV, ALU_FlgGetSet(&M::GetAktiv_Allg, &M::SetAktiv_Allg)),
                  ALU_Bind::Text<M>(ID_ONLINE, ALU_FlgGetSet<R>(&M::GetOnline_Allg, &M::SetOnline_Allg, R::F_Online)),
                  ALU_Bind::Combo<M>(ID_OEFFNUNG, ALU_FlgGetSet(&M::GetStandardverwendung_Allg, &M::SetStandardverwendung_Allg),
                                     [](M&) { return ALU_VariantenSeite::Eintraege(M::GetListeOeffnungsrichtung()); }, false),
                  ALU_Bind::Number<M>(ID_MINBREITE, ALU_FlgGetSet<R>(&M::GetMinRahmenBreite_Allg, &M::SetMinRahmenBreite_Allg, R::F_MinRahmenBreite), VF::GetMass_DoubleValidator(lo, hi)),
                  ALU_Bind::Number<M>(ID_MINHOEHE, ALU_FlgGetSet<R>(&M::GetMinRahmenHoehe_Allg, &M::SetMinRahmenHoehe_Allg, R::F_MinRahmenHoehe), VF::GetMass_DoubleValidator(lo, hi)),
                  ALU_Bind::Number<M>(ID_MAXFLAECHE, ALU_FlgGetSet<R>(&M::GetMaxFlaeche_Allg, &M::SetMaxFlaeche_Allg, R::F_MaxFlaeche), VF::GetFlaeche_DoubleValidator(lo, hi)),
                  ALU_Bind::Number<M>(ID_MAXBREITE, ALU_FlgGetSet<R>(&M::GetMaxRahmenBreite_Allg, &M::SetMaxRahmenBreite_Allg, R::F_MaxRahmenBreite), VF::GetMass_DoubleValidator(lo, hi)),
                  ALU_Bind::Number<M>(ID_MAXHOEHE, ALU_FlgGetSet<R>(&M::GetMaxRahmenHoehe_Allg, &M::SetMaxRahmenHoehe_Allg, R::F_MaxRahmenHoehe), VF::GetMass_DoubleValidator(lo, hi)),
                  ALU_Bind::Number<M>(ID_WINKEL, ALU_FlgGetSet<R>(&M::GetGehrungKleinsterWinkel, &M::SetGehrungKleinsterWinkel, R::F_GehrungKleinsterWinkel),
                                      VF::GetWinkel_DoubleValidator(0, 100000))},
                 [](M& m) {
                     return ALU_PruefeNeueKurzbez(
                         m.GetKurzbezeichnung_Allg(), [&m](const T_LStringW& k) { return m.SerFlgKurzbezVorhanden(k, m.GibKennungFluegelsystem()); }, kCaption);
                 },
                 [kennung](M& m) {
                     m.SetBasisRahmenVariante(m.GetKurzbezeichnung_Allg(), m.GetBezeichnung_Allg());
                     if (kennung == ALU_FLGSYS_VERBUND) return m.InsertSerFlg_VB();
                     return kennung == ALU_FLGSYS_FESTVERGLASUNG ? InsertSerFlg_FIB(m) : m.InsertSerFlg();
                 }});
}

void T_Pac_ALU_SerFlgSysAnlegen::SetDoubleValidator(T_Edit* edit) {
    if (edit) edit->SetValidator(T_TSTValidatorFactory::GetDoubleValidator(0, std::numeric_limits<double>::max()));
}

void T_Pac_ALU_SerFlgSysAnlegen::SetValidator(T_Edit* edit) {
    if (edit) edit->SetValidator(T_TSTValidatorFactory::GetMass_DoubleValidator(std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max()));
}

// ======== save as

T_ALU_SaveAsArt T_Pac_ALU_FlgrahmenSysSaveAS::SaveAsArt(M* m, const Art& art) {
    const int k = art.kennung;
    // The name is checked among the systems of the kind copied, which the copy keeps.
    auto kind = [m, k] { return k ? k : m->GibKennungFluegelsystem(); };
    return {art.geometrie, kCaption, [m, kind](const T_LStringW& n) { return m->SerFlgKurzbezVorhanden(n, kind()); },
            [m, kind](const T_LStringW& neu, bool bezug, const T_LStringW& vorlage, T_Error& err) {
                if (kind() == ALU_FLGSYS_FESTVERGLASUNG) return m->SpeichernUnter_FIB(neu, bezug, vorlage, err);
                if (kind() == ALU_FLGSYS_VERBUND) return m->SpeichernUnter_VB(neu, bezug, vorlage, err);
                return m->SpeichernUnter(neu, kind(), bezug, vorlage, err);
            }};
}

T_Pac_ALU_FlgrahmenSysSaveAS::T_Pac_ALU_FlgrahmenSysSaveAS(T_PacRunMode* runMode, T_Pac_Basis* parent) : T_Pac_Basis(runMode, parent) {
    Installiere<T_Pac_View_ALU_FlgrahmenSysSaveAS, T_Pac_Ctrl_ALU_FlgrahmenSysSaveAS>({L"DLG_FLGRAHMENSYSSAVEAS", 0});
}

T_Pac_ALU_FibrahmenSysSaveAS::T_Pac_ALU_FibrahmenSysSaveAS(T_PacRunMode* runMode, T_Pac_Basis* parent)
    : T_Pac_ALU_FlgrahmenSysSaveAS(runMode, parent, Fuer{}) {
    Installiere<T_Pac_View_ALU_FibrahmenSysSaveAS, T_Pac_Ctrl_ALU_FibrahmenSysSaveAS>({L"DLG_FIBRAHMENSYSSAVEAS", ALU_FLGSYS_FESTVERGLASUNG});
}

T_Pac_ALU_FlgrahmenSysSaveAS::~T_Pac_ALU_FlgrahmenSysSaveAS() {
    T_Pac_Basis::Stop();
    InstallViewAndCtrl(nullptr, nullptr);
}

T_Pac_View_ALU_FlgrahmenSysSaveAS* T_Pac_ALU_FlgrahmenSysSaveAS::GetView() const { return dynamic_cast<T_Pac_View_ALU_FlgrahmenSysSaveAS*>(m_view.get()); }

T_LStringW T_Pac_ALU_FlgrahmenSysSaveAS::GibKurzbezeichnung() const {
    auto* v = dynamic_cast<T_ALU_SaveAsView*>(m_view.get());
    return v ? v->GibBezeichnung() : T_LStringW();
}
