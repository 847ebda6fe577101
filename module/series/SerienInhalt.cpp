#include "module/series/SerienInhalt.h"
#include "platform/business/series/SerienInhalt.h"
#include "platform/business/series/SystemUseCases.h"
#include "platform/business/systems/SerBlendrahmenSystem.h"
#include "module/systems/outer_frame/BlendrahmenSystem.h"
#include "module/systems/outer_frame/BlendrSysDialoge.h"
#include "module/systems/seal/DichtungsSystem.h"
#include "module/systems/coupling/FensterKopp.h"
#include "module/systems/sash/FluegelrahmenSystem.h"
#include "module/systems/sash_parts/FlgSysSeiten.h"
#include "platform/business/exchange/MassDataHandler.h"
#include "platform/core/ProfApplication.h"
#include "platform/widgets/Modal.h"

namespace {
// Bulk editing of the chosen outer-frame systems (command 1299); the use case is registered the
// first time it is asked for.
void BearbeiteBlendrahmenMassen(T_Pac_Basis* pac, const T_Kid_Array& ids) {
    T_UcServer& server = TGetUcServer();
    if (!server.IsRegistered(L"T_Uc_BlendrahmenSystemMassData"))
        server.RegisterUseCase(L"T_Uc_BlendrahmenSystemMassData", &T_Uc_BlendrahmenSystemMassData::Create,
                               TGetProfApplication().GetWorkSpace());
    auto* mass = server.Get<T_Uc_BlendrahmenSystemMassData>(L"T_Uc_BlendrahmenSystemMassData");
    if (!mass) {
        T_Error err;
        err.AddTailError(L"massdata Usecase not registred");
        ShowErrors(err);
        return;
    }
    auto* sys = server.Get<T_Uc_ALU_SerBlendrahmenSystem>(T_Uc_ALU_SerBlendrahmenSystem::StaticClassName());
    if (!sys) return;
    sys->GetModel()->SetSelectIDs(ids);
    mass->StarteMassenBearbeitung(pac);
}

namespace SI = ALU_SerienInhalt;
using LArt = T_ALU_InhaltListeArt;
T_Pac_Model_ALU_Pexum& M(T_Uc_ALU_Pexum& uc) { return *uc.GetModel(); }

// The outer-frame system named for its editor.
T_Model_Basis* BenenneBlendrahmen(const LArt::Namen& n) {
    auto* uc = TGetUcServer().Get<T_Uc_ALU_SerBlendrahmenSystem>(L"T_Uc_ALU_SerBlendrahmenSystem");
    if (!uc) return nullptr;
    uc->SetzeIDProfilgruppe(n.gruppe);
    uc->SetzeIDSerie(n.serie);
    uc->SetzeKurzbezeichnung(n.kurz);
    return uc->GetModel();
}

T_PacRunMode* Laufart(const wchar_t* key) { return T_TSTUserSettings::GetUserSettings().GetDlgRunMode(key); }

bool NeuerBlendrahmen(T_Pac_Basis* pac, const LArt::Namen& n, T_LStringW& neu) {
    auto dlg = ALU_Blendrahmen::Plug().anlegen;
    if (!dlg) return false;
    neu = dlg(Laufart(L"TST_Blendrahmensystem_anlegen"), pac, n.gruppe, n.serie);
    return !neu.empty();
}

// The save-as dialog copies the system its use case names.
bool KopiereBlendrahmen(T_Pac_Basis* pac, const LArt::Namen& n, T_LStringW& neu) {
    auto dlg = ALU_Blendrahmen::Plug().speichernUnter;
    if (!dlg || !BenenneBlendrahmen(n)) return false;
    neu = dlg(Laufart(L"TST_Speichernunter"), pac);
    return !neu.empty();
}

// The take-over's source is a system of the active series: its use case names that series.
void UebernehmeBlendrahmen(T_Pac_Basis* pac, const LArt::Namen& n, const T_SList<T_ID>& ziele) {
    auto* uc = TGetUcServer().Get<T_Uc_ALU_SerBlendrahmenSystem>(L"T_Uc_ALU_SerBlendrahmenSystem");
    if (!uc) return;
    uc->SetzeIDProfilgruppe(n.gruppe);
    uc->SetzeIDSerie(n.serie);
    T_Pac_ALU_SerBldUebernehmen dlg(new T_PacRunAsDlg(L"TST_DATENUEBERNEHMEN", L"TST_SYSTEMDATENUEBERNEHMEN"), pac, ziele);
    dlg.Start();
}

// The sash-type system named for its editor (the sash-system kind is not set when loading).
T_Model_Basis* BenenneFluegelrahmen(const LArt::Namen& n) {
    auto* uc = TGetUcServer().Get<T_Uc_ALU_SerFluegelrahmen>(L"T_Uc_ALU_SerFluegelrahmen");
    if (!uc) return nullptr;
    uc->SetzeIDProfilgruppe(n.gruppe);
    uc->SetzeIDSerie(n.serie);
    uc->SetzeKurzbezeichnung(n.kurz);
    return uc->GetModel();
}

bool NeuesDichtungssystem(T_Pac_Basis* pac, const LArt::Namen& n, T_LStringW& neu) {
    neu = ALU_DichtSys::Anlegen(new T_PacRunAsDlg(L"TST_Dichtungssystem_anlegen", L"TST_Dichtungssystem_anlegen"), pac, n.gruppe);
    return !neu.empty();
}

// The save-as dialog copies the seal system its use case names.
bool KopiereDichtungssystem(T_Pac_Basis* pac, const LArt::Namen& n, T_LStringW& neu) {
    auto* uc = TGetUcServer().Get<T_Uc_ALU_DichtungsSystem>();
    if (!uc) return false;
    uc->SetzeIDProfilgruppe(n.gruppe);
    uc->SetzeKurzbezeichnung(n.kurz);
    neu = ALU_DichtSys::Kopieren(Laufart(L"TST_Speichernunter"), pac);
    return !neu.empty();
}

bool NeuerFluegelrahmen(T_Pac_Basis* pac, const LArt::Namen& n, T_LStringW& neu) {
    neu = ALU_Fluegelrahmen::Anlegen(Laufart(L"TST_Fluegelsystem_anlegen"), pac, n.gruppe, n.serie);
    return !neu.empty();
}

bool NeuerFestverglasung(T_Pac_Basis* pac, const LArt::Namen& n, T_LStringW& neu) {
    neu = ALU_Fluegelrahmen::AnlegenFib(Laufart(L"TST_FLGELSYS_FIB_ANLEGEN"), pac, n.gruppe, n.serie);
    return !neu.empty();
}

// The save-as dialog copies the system its use case names, of the list's kind.
bool KopiereFluegelrahmen(T_Pac_Basis* pac, const LArt::Namen& n, T_LStringW& neu) {
    auto* uc = TGetUcServer().Get<T_Uc_ALU_SerFluegelrahmen>(L"T_Uc_ALU_SerFluegelrahmen");
    if (!uc || !BenenneFluegelrahmen(n)) return false;
    uc->SetzeKennungFluegelsystem(n.art);
    neu = ALU_Fluegelrahmen::SpeichernUnter(new T_PacRunAsDlg(L"TST_Speichernunter", L"TST_Speichernunter"), pac);
    return !neu.empty();
}

// The take-over's source is a system of the active series of the list's kind (sash or fixed glazing).
void UebernehmeFluegelrahmen(T_Pac_Basis* pac, const LArt::Namen& n, const T_SList<T_ID>& ziele) {
    auto* uc = TGetUcServer().Get<T_Uc_ALU_SerFluegelrahmen>(L"T_Uc_ALU_SerFluegelrahmen");
    if (!uc) return;
    uc->SetzeIDProfilgruppe(n.gruppe);
    uc->SetzeIDSerie(n.serie);
    T_Pac_ALU_SerFlgUebernehmen dlg(new T_PacRunAsDlg(L"TST_DATENUEBERNEHMEN", L"TST_SYSTEMDATENUEBERNEHMEN"), pac, ziele, n.art);
    dlg.Start();
}

bool NeuerVerbundfluegel(T_Pac_Basis* pac, const LArt::Namen& n, T_LStringW& neu) {
    neu = ALU_Fluegelrahmen::AnlegenVb(Laufart(L"TST_FLGELSYS_VERBUND_ANLEGEN"), pac, n.gruppe, n.serie);
    return !neu.empty();
}

bool KopiereVerbundfluegel(T_Pac_Basis* pac, const LArt::Namen& n, T_LStringW& neu) {
    auto* uc = TGetUcServer().Get<T_Uc_ALU_SerFluegelrahmen>(L"T_Uc_ALU_SerFluegelrahmen");
    if (!uc || !BenenneFluegelrahmen(n)) return false;
    uc->SetzeKennungFluegelsystem(ALU_FLGSYS_VERBUND);
    neu = ALU_Fluegelrahmen::SpeichernUnterVb(new T_PacRunAsDlg(L"TST_Speichernunter", L"TST_Speichernunter"), pac);
    return !neu.empty();
}

bool KopiereFestverglasung(T_Pac_Basis* pac, const LArt::Namen& n, T_LStringW& neu) {
    auto* uc = TGetUcServer().Get<T_Uc_ALU_SerFluegelrahmen>(L"T_Uc_ALU_SerFluegelrahmen");
    if (!uc || !BenenneFluegelrahmen(n)) return false;
    uc->SetzeKennungFluegelsystem(ALU_FLGSYS_FESTVERGLASUNG);
    neu = ALU_Fluegelrahmen::SpeichernUnterFib(new T_PacRunAsDlg(L"TST_Speichernunter", L"TST_Speichernunter"), pac);
    return !neu.empty();
}

bool NeuesKopplungssystem(T_Pac_Basis* pac, const LArt::Namen& n, T_LStringW& neu) {
    neu = ALU_Kopp::Anlegen(new T_PacRunAsDlg(L"TST_FensterKopplungssystem_anlegen", L"TST_FensterKopplungssystem_anlegen"), pac, n.gruppe);
    return !neu.empty();
}

// The save-as dialog copies the coupling system its use case names.
bool KopiereKopplungssystem(T_Pac_Basis* pac, const LArt::Namen& n, T_LStringW& neu) {
    auto* uc = TGetUcServer().Get<T_Uc_ALU_FensterKopp>();
    if (!uc) return false;
    uc->SetzeIDProfilgruppe(n.gruppe);
    uc->SetzeKurzbezeichnung(n.kurz);
    neu = ALU_Kopp::Kopieren(Laufart(L"TST_Speichernunter"), pac);
    return !neu.empty();
}

// The take-over's source is a coupling system of the group.
void UebernehmeKopplungssystem(T_Pac_Basis* pac, const LArt::Namen& n, const T_SList<T_ID>& ziele) {
    auto* uc = TGetUcServer().Get<T_Uc_ALU_FensterKopp>();
    if (!uc) return;
    uc->SetzeIDProfilgruppe(n.gruppe);
    ALU_Kopp::Uebernehmen(pac, ziele);
}

// The seal or window coupling system named for its editor.
template <class Uc> T_Model_Basis* BenenneSystemAllg(const LArt::Namen& n) {
    auto* uc = TGetUcServer().Get<Uc>();
    if (!uc) return nullptr;
    uc->SetzeIDProfilgruppe(n.gruppe);
    uc->SetzeKurzbezeichnung(n.kurz);
    return uc->GetModel();
}
}  // namespace

// ---- outer-frame systems of a series

const T_ALU_InhaltListeArt& T_Pac_ALU_ListeSerieBlendr::Art() {
    static const T_ALU_InhaltListeArt art{
        L"T_Pac_ALU_ListeSerieBlendr",
        L"SERIESYSTEM",
        {{L"240", 0, L"TST_InhaltSystemBlendrahmen"}},
        L"245",
        {L"250"},
        L"TST_LOESCHERAHMENSYSTEM",
        L"TST_BLENDRAHMEN",
        true,
        // The create, save-as and take-over dialogs are the outer-frame editor's own.
        {{82, L"247", 0, &BenenneBlendrahmen, &NeuerBlendrahmen, &KopiereBlendrahmen}},
        [](T_Uc_ALU_Pexum& uc, int) {
            return SI::GibListeSerieBlendrahmen(uc, M(uc).GibAktivenHersteller(), M(uc).GibAktiveProfilgruppe(), M(uc).GibAktiveSerie(), 1);
        },
        [](T_Uc_ALU_Pexum& uc, const T_LStringW& kurz, int) {
            return SI::GibSerieBlendrahmenNachKurzbez(uc, M(uc).GibAktivenHersteller(), M(uc).GibAktiveProfilgruppe(), M(uc).GibAktiveSerie(), kurz);
        },
        &SI::LoescheSerieBlendrahmen,
        &SI::SyncDruckTextWithBezeichnung_SerBlendrahmen,
        &UebernehmeBlendrahmen,
        nullptr,
        true,
        &BearbeiteBlendrahmenMassen,
    };
    return art;
}

T_Pac_ALU_ListeSerieBlendr::T_Pac_ALU_ListeSerieBlendr(T_PacRunMode* r, T_Pac_Basis* p) : T_ALU_InhaltListe(r, p) {
    Installiere<T_Pac_View_ALU_ListeSerieBlendr, T_Pac_Ctrl_ALU_ListeSerieBlendr>(Art());
}

// ---- sash-type systems of a series (kind 1 sash frame, 2 compound sash, 3 fixed glazing)

const T_ALU_InhaltListeArt& T_Pac_ALU_ListeSerieFluegelr::Art() {
    // The sash and fixed-glazing systems' create and save-as dialogs are their editors' own; the
    // compound-sash ones and the take-over come with their editor.
    static const T_ALU_InhaltListeArt art{
        L"T_Pac_ALU_ListeSerieFluegelr",
        L"SERIESYSTEMFLGR",
        {{L"255", 1, L"TST_InhaltSystemFluegelrahmen"}, {L"260", 2, L"TST_InhaltSystemFluegelrahmenVerbund"},
         {L"270", 3, L"TST_InhaltSystemFluegelrahmenFIB"}},
        L"258",
        {L"275", L"275VB", L"275FIB"},
        L"TST_LOESCHEFLUEGELSYSTEM",
        L"TST_FLUEGELRAHMEN",
        true,
        {{83, L"255BEARB", 1, &BenenneFluegelrahmen, &NeuerFluegelrahmen, &KopiereFluegelrahmen},
         {84, L"VB255BEARB", 2, &BenenneFluegelrahmen, &NeuerVerbundfluegel, &KopiereVerbundfluegel},
         {85, L"FIB255BEARB", 3, &BenenneFluegelrahmen, &NeuerFestverglasung, &KopiereFestverglasung}},
        [](T_Uc_ALU_Pexum& uc, int art) {
            return SI::GibListeSerieFluegelrahmen(uc, M(uc).GibAktivenHersteller(), M(uc).GibAktiveProfilgruppe(), M(uc).GibAktiveSerie(), art, 1);
        },
        [](T_Uc_ALU_Pexum& uc, const T_LStringW& kurz, int art) {
            return SI::GibSerieFluegelrahmenNachKurzbez(uc, M(uc).GibAktivenHersteller(), M(uc).GibAktiveProfilgruppe(), M(uc).GibAktiveSerie(),
                                                        kurz, art);
        },
        &SI::LoescheSerieFluegelrahmen,
        &SI::SyncDruckTextWithBezeichnung_Fluegelrahmen,
        &UebernehmeFluegelrahmen,
        // Every sash kind takes data over from a system of its own kind.
        nullptr,
        false,
        nullptr,
    };
    return art;
}

T_Pac_ALU_ListeSerieFluegelr::T_Pac_ALU_ListeSerieFluegelr(T_PacRunMode* r, T_Pac_Basis* p) : T_ALU_InhaltListe(r, p) {
    Installiere<T_Pac_View_ALU_ListeSerieFluegelr, T_Pac_Ctrl_ALU_ListeSerieFluegelr>(Art());
}

// ---- general systems of a profile group (kind 1 seal, 2 bay-window coupling, 3 window coupling)

const T_ALU_InhaltListeArt& T_Pac_ALU_ListeSysteme::Art() {
    static const T_ALU_InhaltListeArt art{
        L"T_Pac_ALU_ListeSysteme",
        L"SYSTEME",
        {{L"200", 1, L"TST_Inhalt von Dichtungssysteme"}, {L"210", 2, L"TST_InhaltvonErkerkopplungssysteme"},
         {L"220", 3, L"TST_InhaltvonFensterkopplungssysteme"}},
        L"203",
        {L"202"},
        L"TST_SYSTEMLOESCHEN",
        L"TST_SYSTEM",
        false,
        {{56, L"201", 1, &BenenneSystemAllg<T_Uc_ALU_DichtungsSystem>, &NeuesDichtungssystem, &KopiereDichtungssystem},
         {57, L"221", 3, &BenenneSystemAllg<T_Uc_ALU_FensterKopp>, &NeuesKopplungssystem, &KopiereKopplungssystem}},
        [](T_Uc_ALU_Pexum& uc, int art) { return SI::GibListeSysteme(uc, M(uc).GibAktivenHersteller(), M(uc).GibAktiveProfilgruppe(), 1, art); },
        [](T_Uc_ALU_Pexum& uc, const T_LStringW& kurz, int art) {
            return SI::GibSystemAllgNachKurzbez(uc, M(uc).GibAktivenHersteller(), M(uc).GibAktiveProfilgruppe(), kurz, art);
        },
        &SI::LoescheSysteme,
        &SI::SyncDruckTextWithBezeichnung_Systeme,
        &UebernehmeKopplungssystem,
        [](int art) { return art == 3; },
        false,
        nullptr,
    };
    return art;
}

T_Pac_ALU_ListeSysteme::T_Pac_ALU_ListeSysteme(T_PacRunMode* r, T_Pac_Basis* p) : T_ALU_InhaltListe(r, p) {
    Installiere<T_Pac_View_ALU_ListeSysteme, T_Pac_Ctrl_ALU_ListeSysteme>(Art());
}

bool ALU_InhaltListeKannNeu(int kennung) {
    for (const T_ALU_InhaltListeArt* art : {&T_Pac_ALU_ListeSerieBlendr::Art(), &T_Pac_ALU_ListeSerieFluegelr::Art(), &T_Pac_ALU_ListeSysteme::Art()})
        for (const auto& a : art->auswahl)
            if (a.kennung == kennung) return static_cast<bool>(a.neu);
    return false;
}

T_Pac_Basis* ALU_CreateListeSerieBlendr(T_PacRunMode* r, T_Pac_Basis* p) { return new T_Pac_ALU_ListeSerieBlendr(r, p); }
T_Pac_Basis* ALU_CreateListeSerieFluegelr(T_PacRunMode* r, T_Pac_Basis* p) { return new T_Pac_ALU_ListeSerieFluegelr(r, p); }
T_Pac_Basis* ALU_CreateListeSysteme(T_PacRunMode* r, T_Pac_Basis* p) { return new T_Pac_ALU_ListeSysteme(r, p); }
