#include "module/profiles/creation/ProfilDatenUebernehmen.h"
#include "platform/business/shell/MainModel.h"
#include <algorithm>
#include <cwchar>
#include <memory>

namespace {

using F = T_Velmar_ProfilMasse;
// The infill-generation values of a dimension record.
const int kFuellGen[] = {F::F_AbzugBld, F::F_AbzugFlgLOR_Aus, F::F_AbzugFlgLOR_Inn, F::F_AbzugFlgU_Aus,
                         F::F_AbzugFlgU_Inn, F::F_AbzugStulp1_Aus, F::F_AbzugStulp1_Inn, F::F_AbzugStulp2_Aus,
                         F::F_AbzugStulp2_Inn, F::F_Aufsatzfuellung1, F::F_Aufsatzfuellung2, F::F_Einsatzfuellung};

// A missing record ends the run; the log names the target it was copied to.
std::unique_ptr<T_VelmarBO_ProfilMasse> Masse(IWorkSpace& ws, const T_ID& profil, const T_LStringW& ziel, T_Error& err) {
    auto rows = T_VelmarBO_ProfilMasse::Select(ws, {{"Profil", profil}}, {}, err);
    if (rows.empty()) {
        err.AddTailErrKey(L"TST_MSG_PROFDATENUEBERNEHMEN_KEINE_MASSE", ziel);
        return nullptr;
    }
    return std::move(rows.front());
}

// Every dimension of the target becomes the source's, except its key, its profile and its
// infill-generation values.
bool MasseUebernehmen(IWorkSpace& ws, const T_ID& quelle, const T_ID& ziel, const T_LStringW& kurz, T_JobStep& step) {
    auto q = Masse(ws, quelle, kurz, step.Errors());
    auto z = q ? Masse(ws, ziel, kurz, step.Errors()) : nullptr;
    if (!z) return false;
    T_Velmar_ProfilMasse neu = q->GetRecord();
    neu.SetID(z->GetKid());
    neu.SetProfil(ziel);
    for (int f : kFuellGen) neu.Set(f, z->GetRecord().Get(f));
    z->Rec() = neu;
    return z->Update(ws, step.Errors());
}

bool MasseFuellGenUebernehmen(IWorkSpace& ws, const T_ID& quelle, const T_ID& ziel, const T_LStringW& kurz,
                              T_JobStep& step) {
    auto q = Masse(ws, quelle, kurz, step.Errors());
    auto z = q ? Masse(ws, ziel, kurz, step.Errors()) : nullptr;
    if (!z) return false;
    for (int f : kFuellGen) z->Rec().Set(f, q->GetRecord().Get(f));
    return z->Update(ws, step.Errors());
}

// The target's rows of a table are replaced by copies of the source's (new keys, the target as
// their profile). geloescht: the line logged when the target had rows; null: none.
template <class R>
bool ZeilenErsetzen(IWorkSpace& ws, const T_ID& quelle, const T_ID& ziel, const T_LStringW& kurz, const wchar_t* geloescht,
                    T_JobStep& step) {
    T_Error& err = step.Errors();
    const std::string profil = R::StaticDef().fields[R::F_Profil].name;
    auto alt = T_RecordStore::SelectAs<R>(ws, {{profil, ziel}}, {}, err);
    if (err.HasErrors()) return false;
    for (auto& r : alt)
        if (!T_RecordStore::Delete(ws, *r, err)) return false;
    if (!alt.empty() && geloescht) step.Message(T_JobStep::Text(geloescht, kurz));
    auto neu = T_RecordStore::SelectAs<R>(ws, {{profil, quelle}}, {}, err);
    if (err.HasErrors()) return false;
    for (auto& r : neu) {
        r->SetID(T_ID());
        r->SetProfil(ziel);
        if (!T_RecordStore::Insert(ws, *r, err)) return false;
    }
    return true;
}

bool FormelnHauptprofil(IWorkSpace& ws, const T_ID& q, const T_ID& z, const T_LStringW& kurz, T_JobStep& step) {
    return ZeilenErsetzen<T_Velmar_ProfFormelHp>(ws, q, z, kurz, L"TST_MSG_PROFDATENUEBERNEHMEN_FORMELN_GELOESCHT", step);
}
bool FormelnGlasleiste(IWorkSpace& ws, const T_ID& q, const T_ID& z, const T_LStringW& kurz, T_JobStep& step) {
    return ZeilenErsetzen<T_Velmar_ProfFormelGlas>(ws, q, z, kurz, nullptr, step);
}
bool FormelnDichtung(IWorkSpace& ws, const T_ID& q, const T_ID& z, const T_LStringW& kurz, T_JobStep& step) {
    return ZeilenErsetzen<T_Velmar_ProfFormelDicht>(ws, q, z, kurz, L"TST_MSG_PROFDATENUEBERNEHMEN_FORMELN_GELOESCHT", step);
}
bool Zeiten(IWorkSpace& ws, const T_ID& q, const T_ID& z, const T_LStringW& kurz, T_JobStep& step) {
    return ZeilenErsetzen<T_Velmar_ProfZeiten>(ws, q, z, kurz, L"TST_MSG_PROFDATENUEBERNEHMEN_ZEITEN_GELOESCHT", step);
}

}  // namespace

const std::vector<T_ALU_ProfilDatenUebernehmen::Gruppe>& T_ALU_ProfilDatenUebernehmen::Gruppen() {
    // In the order the steps run; finish groups, prices and additional profiles join as their
    // areas come. Formulas follow the kind of the job's profiles.
    static const std::vector<Gruppe> gruppen = {
        {L"Masse", &MasseUebernehmen},
        {L"Formel", &FormelnHauptprofil, {1, 4}},
        {L"Formel", &FormelnGlasleiste, {2}},
        {L"Formel", &FormelnDichtung, {3}},
        {L"Zeiten", &Zeiten},
        {L"MasseFuellGen", &MasseFuellGenUebernehmen},
    };
    return gruppen;
}

T_ALU_ProfilDatenUebernehmen::T_ALU_ProfilDatenUebernehmen(int profilArt, std::vector<T_ID> ziele, const T_LStringW& quelle,
                                                           std::vector<const wchar_t*> gruppen)
    : m_profilArt(profilArt), m_ziele(std::move(ziele)), m_quelle(quelle), m_gruppen(std::move(gruppen)) {}

T_BackgroundJob T_ALU_ProfilDatenUebernehmen::Job() const {
    T_BackgroundJob job;
    job.titleKey = L"TST_DATENUEBERNEHMEN";
    job.logName = L"VELMAR_profildaten_uebernehmen";
    job.parameterLines = {T_JobStep::Parameter(L"TST_VONPROFIL", m_quelle)};
    // The source is found on the worker, before anything is logged.
    auto quelle = std::make_shared<T_ID>();
    const T_LStringW kurz = m_quelle;
    job.prepare = [quelle, kurz](T_JobStep& step) {
        auto* main = TGetUcServer().Get<T_Uc_ALU_Pexum>(L"T_Uc_ALU_Pexum");
        auto* uc = TGetUcServer().Get<T_Uc_ALU_ProfileAllg>(L"T_Uc_ALU_ProfileAllg");
        if (!main || !uc) return false;
        auto bo = uc->GibProfilNachKurzbez(main->GibIDAktiveProfilgruppe(), kurz);
        if (!bo) {
            step.Errors().AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
            return false;
        }
        *quelle = bo->GetKid();
        return ALU_CheckWriteAccess(step.Errors());
    };
    std::vector<const Gruppe*> schritte;
    for (const Gruppe& g : Gruppen())
        for (const wchar_t* name : m_gruppen)
            if (std::wcscmp(name, g.name) == 0 &&
                (g.profilArten.empty() || std::find(g.profilArten.begin(), g.profilArten.end(), m_profilArt) != g.profilArten.end()))
                schritte.push_back(&g);
    for (const T_ID& ziel : m_ziele) {
        job.items.push_back({T_LStringW(), [quelle, ziel, schritte](T_JobStep& step) {
            // The source among the targets, and a target that is gone, are skipped.
            if (ziel == *quelle) return true;
            T_Error err;
            auto profil = T_VelmarBO_ProfileAllg::Load(step.WorkSpace(), ziel, err);
            if (!profil) return true;
            const T_LStringW kurz = profil->GetRecord().GetKurzbezeichnung();
            for (const Gruppe* g : schritte)
                if (!g->schritt(step.WorkSpace(), *quelle, ziel, kurz, step)) return false;
            return true;
        }});
    }
    return job;
}

bool T_ALU_ProfilDatenUebernehmen::ProfilDatenUebernehmen(T_JobResult* result) const {
    auto* uc = TGetUcServer().Get<T_Uc_ALU_ProfileAllg>(L"T_Uc_ALU_ProfileAllg");
    return T_BackgroundJobRunner::Run(Job(), uc ? uc->GetWorkSpace() : nullptr, result);
}
