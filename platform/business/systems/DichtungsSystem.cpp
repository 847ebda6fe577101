#include "platform/business/systems/DichtungsSystem.h"
#include "platform/business/common/ModelParts.h"
#include "platform/business/common/WriteAccess.h"
#include "platform/business/systems/SystemAllg.h"
#include "platform/data/DataTools.h"
#include "platform/data/RecordStore.h"
#include "platform/framework/BackgroundJob.h"
#include <memory>

namespace {
using R = T_Velmar_SystemeAllg;
using D = T_Velmar_SysDichtRahmen;
using G = T_Velmar_SysDichtGlas;

// The glass positions in the order of the tab's rows.
struct GlasFeld {
    T_LStringW (G::*get)() const;
    void (G::*set)(const T_LStringW&);
    int32_t (G::*getLf)() const;
    void (G::*setLf)(int32_t);
};
#define PX_GF(N) {&G::Get##N, &G::Set##N, &G::Get##N##Lf, &G::Set##N##Lf}
const GlasFeld kGlas[ALU_DichtSys::kGlasPositionen] = {
    PX_GF(BldVglAus),        PX_GF(BldVglInn),        PX_GF(FlgVglAus),     PX_GF(FlgVglInn),
    PX_GF(BldEinlVglAus),    PX_GF(BldEinlVglInn),    PX_GF(BldSprosseVglAus), PX_GF(BldSprosseVglInn),
    PX_GF(FlgEinlVglAus),    PX_GF(FlgEinlVglInn),    PX_GF(FlgSprosseVglAus), PX_GF(FlgSprosseVglInn),
};
#undef PX_GF

// The series of a profile group.
std::vector<T_ID> SerienDerGruppe(IWorkSpace& ws, const T_ID& gruppe, T_Error& err) {
    std::vector<T_ID> out;
    for (auto& s : T_RecordStore::SelectAs<T_Velmar_SerienAllg>(ws, {{T_Velmar_SerienAllg::F_Profilgruppe, gruppe}}, {}, err))
        out.push_back(s->GetID());
    return out;
}
}  // namespace

// ---- use case

T_Uc_ALU_DichtungsSystem::T_Uc_ALU_DichtungsSystem(IWorkSpace* ws)
    : T_ALU_SystemAllgUseCase(ws), m_dicht(std::make_unique<T_Pac_Model_ALU_DichtungsSystem>(ws, this)) {}
T_Uc_ALU_DichtungsSystem::~T_Uc_ALU_DichtungsSystem() = default;
T_Model_Basis* T_Uc_ALU_DichtungsSystem::GetModelBasis() { return m_dicht.get(); }

// ---- model

T_Pac_Model_ALU_DichtungsSystem::T_Pac_Model_ALU_DichtungsSystem(IWorkSpace* ws, T_Uc_ALU_DichtungsSystem* uc)
    : T_Model_Basis(ws), m_uc(uc) {}
T_Pac_Model_ALU_DichtungsSystem::T_Pac_Model_ALU_DichtungsSystem(T_Pac_Basis*, T_Uc_ALU_DichtungsSystem* uc)
    : T_Model_Basis(uc ? uc->GetWorkSpace() : nullptr), m_uc(uc) {}

T_ID T_Pac_Model_ALU_DichtungsSystem::GibIDProfilgruppe() const { return m_uc ? m_uc->GibIDProfilgruppe() : T_ID(); }
T_ID T_Pac_Model_ALU_DichtungsSystem::GibNeueSystemID() const { return m_uc ? m_uc->GibNeueSystemID() : T_ID(); }

T_VelmarBO_SystemeAllgListe T_Pac_Model_ALU_DichtungsSystem::GibListeDichtungsSystem() {
    if (!m_ws || GibIDProfilgruppe().IsNull()) return {};
    return T_VelmarBO_SystemeAllg::Select(*m_ws, {{R::F_Profilgruppe, GibIDProfilgruppe()}, {R::F_Art, ALU_DichtSys::kArt}},
                                          {{R::F_Kurzbezeichnung}}, m_errors);
}

bool T_Pac_Model_ALU_DichtungsSystem::GibIDSystemAllg(const T_LStringW& kurz, T_ID& id) {
    return ALU_SystemAllg::FindeKurzbez<R>(m_ws, GibIDProfilgruppe(), ALU_DichtSys::kArt, kurz, id, m_errors);
}

bool T_Pac_Model_ALU_DichtungsSystem::SystemKurzbezVorhanden(const T_LStringW& kurz) {
    T_ID id;
    return GibIDSystemAllg(kurz, id);
}

bool T_Pac_Model_ALU_DichtungsSystem::SystemKurzbezVorhanden() {
    T_ID id;
    return GibIDSystemAllg(m_allg.GetKurzbezeichnung(), id) && id != m_allg.GetID();
}

bool T_Pac_Model_ALU_DichtungsSystem::LoadDichtSysAllg() {
    T_ID id;
    const bool da = m_uc && GibIDSystemAllg(m_uc->GibKurzbezeichnung(), id);
    std::unique_ptr<R> rec = da ? T_RecordStore::LoadAs<R>(*m_ws, id, m_errors) : nullptr;
    m_allg = rec ? *rec : R();
    m_druckText = T_MultiLanguageRTFText();
    m_druckText.SetFromMultiLanguageText(m_allg.GetDruckText());
    m_dicht = m_dichtGelesen = {};
    m_glas = m_glasGelesen = G();
    return rec != nullptr;
}

void T_Pac_Model_ALU_DichtungsSystem::Init() {
    m_allg = R();
    m_allg.SetProfilgruppe(GibIDProfilgruppe());
    m_allg.SetArt(ALU_DichtSys::kArt);
    m_allg.SetAktiv(1);
    m_druckText = T_MultiLanguageRTFText();
}

bool T_Pac_Model_ALU_DichtungsSystem::Pruefe(const T_ID& ausser) {
    return ALU_SystemAllg::PruefeKurzbez(m_allg, m_errors, ausser, [this](const T_LStringW& k, T_ID& id) { return GibIDSystemAllg(k, id); });
}

bool T_Pac_Model_ALU_DichtungsSystem::UpdateDichtSysAllg() {
    if (!ALU_SystemAllg::Schreibe(m_ws, m_errors, m_allg, [this](const T_ID& id) { return Pruefe(id); })) return false;
    if (m_uc) m_uc->SetzeKurzbezeichnung(m_allg.GetKurzbezeichnung());
    return true;
}

bool T_Pac_Model_ALU_DichtungsSystem::InsertSystemAllg(int art) {
    if (!ALU_SystemAllg::PruefeNeu(
            m_ws, m_errors, m_allg, GibIDProfilgruppe(),
            [art](R& r) {
                r.SetID(T_ID());
                r.SetArt(art);
            },
            [this](const T_ID& id) { return Pruefe(id); }))
        return false;
    R rec = m_allg;
    const bool ok = ALU_InTransaction(*m_ws, m_errors, [&rec](IWorkSpace& w, T_Error& e) {
        if (!T_RecordStore::Insert(w, rec, e)) return false;
        for (int kind : {1, 2})
            for (int pos = 0; pos < ALU_DichtSys::kPositionen; ++pos) {
                D d;
                d.SetSystem(rec.GetID());
                d.SetArt(kind);
                d.SetPosition(pos);
                d.SetAktiv(1);
                if (!T_RecordStore::Insert(w, d, e)) return false;
            }
        G g;
        g.SetSystem(rec.GetID());
        return T_RecordStore::Insert(w, g, e);
    });
    if (!ok) return false;
    m_allg = rec;
    if (m_uc) m_uc->SetzeNeueSystemID(rec.GetID());
    return true;
}

bool T_Pac_Model_ALU_DichtungsSystem::SpeichernUnter(const T_LStringW& neu) {
    const T_LStringW kurz = neu.Trimmed();
    T_ID quelle;
    if (!ALU_SystemAllg::PruefeKopie(
            m_errors, m_ws && m_uc, kurz, quelle, [this](T_ID& id) { return GibIDSystemAllg(m_uc->GibKurzbezeichnung(), id); },
            [this](const T_LStringW& k) { return SystemKurzbezVorhanden(k); }))
        return false;
    auto neueId = std::make_shared<T_ID>();
    T_BackgroundJob job;
    job.titleKey = L"TST_Speichernunter";
    job.logName = L"VELMAR_dichtungssystem_kopieren";
    job.parameterLines = {T_JobStep::Parameter(L"TST_Dichtungssystem", m_uc->GibKurzbezeichnung())};
    job.prepare = [](T_JobStep& step) { return ALU_CheckWriteAccess(step.Errors()); };
    job.items.push_back({kurz, [quelle, kurz, neueId](T_JobStep& step) {
                             IWorkSpace& ws = step.WorkSpace();
                             T_Error& err = step.Errors();
                             T_RecordList rows;
                             auto root = T_RecordStore::Load(ws, R::StaticDef(), quelle, err);
                             if (!root) {
                                 if (!err.HasErrors()) err.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
                                 return false;
                             }
                             root->Set(R::F_Kurzbezeichnung, T_Value(kurz));
                             rows.push_back(std::move(root));
                             // The seal rows go with the copy; where the original is permitted
                             // is not the copy's: that is the activation's choice.
                             for (const T_TableDef* def : {&D::StaticDef(), &G::StaticDef()}) {
                                 for (auto& r : T_RecordStore::Select(ws, *def, {{"System", quelle}}, {}, err)) rows.push_back(std::move(r));
                                 if (err.HasErrors()) return false;
                             }
                             if (!ALU_InsertAsCopies(ws, rows, err)) return false;
                             *neueId = rows.front()->GetID();
                             return true;
                         }});
    T_JobResult res;
    if (!T_BackgroundJobRunner::Run(job, m_ws, &res)) {
        m_errors = res.errors;
        if (!m_errors.HasErrors()) m_errors.AddTailErrKey(res.cancelled ? L"TST_JOB_ABGEBROCHEN" : L"TST_JOB_ZURUECKGESETZT");
        return false;
    }
    m_uc->SetzeNeueSystemID(*neueId);
    m_neueKurzbez = kurz;
    return true;
}

T_VelmarBO_SerFlgListe T_Pac_Model_ALU_DichtungsSystem::GibListeSerienFluegel() {
    T_VelmarBO_SerFlgListe out;
    if (!m_ws || GibIDProfilgruppe().IsNull()) return out;
    for (const T_ID& serie : SerienDerGruppe(*m_ws, GibIDProfilgruppe(), m_errors))
        for (auto& bo : T_VelmarBO_SerFlg::Select(*m_ws, {{T_Velmar_SerFlg::F_Serie, serie}}, {{T_Velmar_SerFlg::F_Kurzbezeichnung}}, m_errors))
            out.push_back(std::move(bo));
    return out;
}

T_VelmarBO_SerFlgListe T_Pac_Model_ALU_DichtungsSystem::GibListeSerienFluegel_OrderbyFluegelsystem() {
    T_VelmarBO_SerFlgListe out = GibListeSerienFluegel();
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        return a->Rec().GetKurzbezeichnung().Upper() < b->Rec().GetKurzbezeichnung().Upper();
    });
    return out;
}

bool T_Pac_Model_ALU_DichtungsSystem::IsSerFlgVorhanden() { return !GibListeSerienFluegel().empty(); }

T_LStringW T_Pac_Model_ALU_DichtungsSystem::GibKurzbezeichnungSerienAllg(const T_ID& serie) {
    auto rec = m_ws && serie.IsValid() ? T_RecordStore::LoadAs<T_Velmar_SerienAllg>(*m_ws, serie, m_errors) : nullptr;
    return rec ? rec->GetKurzbezeichnung() : T_LStringW();
}

bool T_Pac_Model_ALU_DichtungsSystem::UpdateSerFlgZulSystem(const T_ID& serFlg, const T_ID& system, int) {
    return SerFlgZulSystemeUpdaten({serFlg}, system);
}

bool T_Pac_Model_ALU_DichtungsSystem::SerFlgZulSystemeUpdaten(const std::vector<T_ID>& serFlg, const T_ID& system) {
    using Z = T_Velmar_SerFlgZulSysteme;
    return ALU_SystemAllg::Aktiviere<Z>(m_ws, m_errors, Z::F_SerFlg, &Z::SetSerFlg, serFlg, system);
}

T_VelmarBO_SysDichtRahmenListe T_Pac_Model_ALU_DichtungsSystem::GibListeDichtSysRahmen(int kind) {
    if (!m_ws || m_allg.GetID().IsNull()) return {};
    return T_VelmarBO_SysDichtRahmen::Select(*m_ws, {{D::F_System, m_allg.GetID()}, {D::F_Art, kind}}, {{D::F_Position}, {D::F_ID}}, m_errors);
}

const T_VelmarBO_TextDichtungenRahmenFluegelListe& T_Pac_Model_ALU_DichtungsSystem::GibListeDichtRahmenFlg(const T_LStringW& art) {
    using T = T_Velmar_TexteDichtRahmenFlg;
    m_texte.clear();
    if (m_ws && GibIDProfilgruppe().IsValid())
        m_texte = T_VelmarBO_TexteDichtRahmenFlg::Select(*m_ws, {{T::F_Profilgruppe, GibIDProfilgruppe()}, {T::F_Art, art}},
                                                         {{T::F_Position}}, m_errors);
    return m_texte;
}

T_LStringW T_Pac_Model_ALU_DichtungsSystem::GibBezeichnungDichtFormel(const T_LStringW& kurz) {
    using E = T_Velmar_TexteEckVbGlasleistenDichtungen;
    if (!m_ws || kurz.empty()) return {};
    auto rows = T_RecordStore::SelectAs<E>(*m_ws, {{E::F_Profilgruppe, GibIDProfilgruppe()}, {E::F_Bezugkennung, kurz}}, {}, m_errors);
    return rows.empty() ? T_LStringW() : rows.front()->GetBezeichnung();
}

void T_Pac_Model_ALU_DichtungsSystem::SetzeMerkTexte(const T_LStringW& a, const T_LStringW& b, const T_LStringW& c) {
    m_merk[0] = a;
    m_merk[1] = b;
    m_merk[2] = c;
}

void T_Pac_Model_ALU_DichtungsSystem::GebeMerkTexte(T_LStringW& a, T_LStringW& b, T_LStringW& c) const {
    a = m_merk[0];
    b = m_merk[1];
    c = m_merk[2];
}

bool T_Pac_Model_ALU_DichtungsSystem::LadeDichtung(int kind, int zeile) {
    D& d = m_dicht[kind - 1];
    d = D();
    const auto rows = GibListeDichtSysRahmen(kind);
    // A row id past the rows of this system names nothing (the tab showed another record).
    if (zeile >= 1 && zeile <= static_cast<int>(rows.size())) d = rows[zeile - 1]->Rec();
    m_dichtGelesen[kind - 1] = d;
    return d.GetID().IsValid();
}

bool T_Pac_Model_ALU_DichtungsSystem::SpeichereDichtung(int kind) {
    m_errors.Clear();
    if (!m_ws || !ALU_CheckWriteAccess(m_errors)) return false;
    D d = m_dicht[kind - 1];
    if (d.GetID().IsNull() || d.GetSystem() != m_allg.GetID()) {
        m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    if (!ALU_InTransaction(*m_ws, m_errors, [&d](IWorkSpace& w, T_Error& e) { return T_RecordStore::Update(w, d, e); })) return false;
    m_dichtGelesen[kind - 1] = d;
    return true;
}

bool T_Pac_Model_ALU_DichtungsSystem::LoadDichtGlas() {
    m_glas = G();
    m_glas.SetSystem(m_allg.GetID());
    if (m_ws && m_allg.GetID().IsValid()) {
        auto rows = T_RecordStore::SelectAs<G>(*m_ws, {{G::F_System, m_allg.GetID()}}, {{G::F_ID}}, m_errors);
        if (!rows.empty()) m_glas = *rows.front();
    }
    m_glasGelesen = m_glas;
    return !m_errors.HasErrors();
}

bool T_Pac_Model_ALU_DichtungsSystem::UpdateDichtSysGlas() {
    m_errors.Clear();
    if (!m_ws || !ALU_CheckWriteAccess(m_errors)) return false;
    if (m_allg.GetID().IsNull()) {
        m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    G g = m_glas;
    g.SetSystem(m_allg.GetID());
    // A system without its glass record yet (made elsewhere) gets one.
    const bool ok = ALU_InTransaction(*m_ws, m_errors, [&g](IWorkSpace& w, T_Error& e) {
        return g.GetID().IsNull() ? T_RecordStore::Insert(w, g, e) : T_RecordStore::Update(w, g, e);
    });
    if (!ok) return false;
    m_glas = m_glasGelesen = g;
    return true;
}

T_LStringW T_Pac_Model_ALU_DichtungsSystem::GibGlasDichtung(int pos) const {
    return pos >= 0 && pos < ALU_DichtSys::kGlasPositionen ? (m_glas.*kGlas[pos].get)() : T_LStringW();
}
int T_Pac_Model_ALU_DichtungsSystem::GibGlasLieferform(int pos) const {
    return pos >= 0 && pos < ALU_DichtSys::kGlasPositionen ? (m_glas.*kGlas[pos].getLf)() : 0;
}
void T_Pac_Model_ALU_DichtungsSystem::SetzeGlasDichtung(int pos, const T_LStringW& v) {
    if (pos >= 0 && pos < ALU_DichtSys::kGlasPositionen) (m_glas.*kGlas[pos].set)(v);
}
void T_Pac_Model_ALU_DichtungsSystem::SetzeGlasLieferform(int pos, int v) {
    if (pos >= 0 && pos < ALU_DichtSys::kGlasPositionen) (m_glas.*kGlas[pos].setLf)(v);
}

bool T_Pac_Model_ALU_DichtungsSystem::ReloadData() {
    if (m_allg.GetID().IsNull()) return true;
    auto rec = T_RecordStore::LoadAs<R>(*m_ws, m_allg.GetID(), m_errors);
    if (!rec) return false;
    m_allg = *rec;
    m_druckText = T_MultiLanguageRTFText();
    m_druckText.SetFromMultiLanguageText(m_allg.GetDruckText());
    return true;
}

void T_Pac_Model_ALU_DichtungsSystem::RefreshData() {
    m_dicht = m_dichtGelesen;
    m_glas = m_glasGelesen;
}
