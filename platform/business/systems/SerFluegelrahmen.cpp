/*
 * Holds the model and use cases behind the editing of sash-type systems: loading, checking,
 * saving, creating, copying and deleting them. The use case names a system by series, kind and
 * short name; the model resolves that to a key, reads the system through m_parts and works on the
 * copy in memory until a write. Additional data is read only when FlgSysDaten is first asked for
 * it, steered by m_flgDatenAlt. A save-as does not go through this copy: it collects the stored
 * rows and inserts them again in a background job.
 */
#include "platform/business/systems/SerFluegelrahmen.h"
#include "platform/business/common/WriteAccess.h"
#include "platform/framework/BackgroundJob.h"
#include "platform/framework/Component.h"
#include <set>
#include <string>

using B = T_Pac_Model_ALU_SerFlgSysBasis;

// ---- the sash-type system

B::T_Pac_Model_ALU_SerFlgSysBasis(IWorkSpace* ws, T_Uc_ALU_SerFlgSysBasis* uc) : T_ALU_SystemModelBasis(ws), m_uc(uc) {
    // The list has to be registered before any load, since Leeren, RefreshData and InsertSerFlg go
    // through m_parts without naming the list.
    m_parts.Add(m_varianten);
}

T_ID B::GibIDProfilgruppe() const { return m_uc ? m_uc->GibIDProfilgruppe() : T_ID(); }
T_ID B::GibIDSerie() const { return m_uc ? m_uc->GibIDSerie() : T_ID(); }
// Without a use case the kind falls back to ALU_FLGSYS_FLUEGEL, while the key getters give a null
// key.
int B::GibKennungFluegelsystem() const { return m_uc ? m_uc->GibKennungFluegelsystem() : ALU_FLGSYS_FLUEGEL; }

// The snapshot is taken after Clear, so the empty state becomes the unchanged one. The two
// pointers are reset because the objects they refer to may go with the cleared data.
void B::Leeren() {
    m_flgDatenAlt = true;
    m_parts.Clear();
    m_parts.TakeSnapshot();
    VergissProfile();
    m_lageFuerEinleger = nullptr;
    m_einlegerFuerZeile = nullptr;
}

// The defaults are set after Leeren took its snapshot, so they are not part of it. Series and kind
// come from the use case, which must be set up first.
void B::Init() {
    Leeren();
    T_Velmar_SerFlg& s = SerFlg();
    s.SetSerie(GibIDSerie());
    s.SetArt(GibKennungFluegelsystem());
    s.SetAktiv(1);
    s.SetGehrungKleinsterWinkel(GetVorbelegung_KleinsterWinkel());
    // The first variant in the list, index 0, is the base variant; a new system starts with one.
    m_varianten.Add(T_ALU_FluegelrahmenVariante());
}

void B::SetBezeichnung_Allg(const T_LStringW& b) {
    SerFlg().SetBezeichnung(b);
    // The base variant carries the system's designation, so both change together. With an empty
    // list pElement gives null and only the system is changed.
    if (T_ALU_FluegelrahmenVariante* basis = m_varianten.pElement(0)) basis->SetBezeichnung(b);
}

// Creates the base variant if the list is empty and overwrites its names otherwise. The general
// data of the system stays as it is.
void B::SetBasisRahmenVariante(const T_LStringW& kurzbez, const T_LStringW& bezeichnung) {
    if (m_varianten.IsEmpty()) m_varianten.Add(T_ALU_FluegelrahmenVariante());
    T_ALU_FluegelrahmenVariante& basis = *m_varianten.pElement(0);
    basis.SetKurzBez(kurzbez.Trimmed());
    basis.SetBezeichnung(bezeichnung);
}

bool B::LoadSerFlgAllg(int kennung) {
    m_errors.Clear();
    m_flgDatenAlt = true;
    // The kind must reach the use case before GibIDSerFlg runs in the next statement, because that
    // lookup filters by it. The use case keeps the new kind even when no system is found.
    if (m_uc) m_uc->SetzeKennungFluegelsystem(kennung);
    return LadeSystem(m_parts, m_uc ? m_uc->GibIDSerFlg() : T_ID(), [this] { Leeren(); });
}

bool B::ReloadData() {
    // With no system open there is nothing to read, and that counts as success.
    if (GibIDSerFlg().IsNull()) return true;
    m_flgDatenAlt = true;
    return LadeSystemNeu(m_parts, GibIDSerFlg());
}

// Goes back to the held snapshot instead of loading the system again, unlike ReloadData.
void B::RefreshData() {
    m_parts.Restore();
    m_flgDaten.RefreshData();
}

// Loads on first use, after the flag was raised by a load, reload or emptying, or when the open
// system's key differs from the one loaded. Otherwise the data held is returned unchanged.
T_ALU_FlgSysZusatzdaten& B::FlgSysDaten() {
    if (m_flgDatenAlt || m_flgDaten.GibIDSerFlg() != GibIDSerFlg()) {
        // Lowered before the load, so a later call does not read again unless the flag is raised
        // or the key differs.
        m_flgDatenAlt = false;
        // The variants and positions as the editor holds them, saved or not.
        m_flgDaten.varianten = [this] {
            std::vector<T_Velmar_FluegelrahmenVariante> out;
            // Variants without a valid key are left out. The result holds copies, so changing them
            // does not touch the editor's list.
            for (int i = 0; i < m_varianten.GetCount(); ++i)
                if (m_varianten.pElement(i)->GetID().IsValid()) out.push_back(*m_varianten.pElement(i));
            return out;
        };
        // Tells whether a variant uses the profile: first on its edges and their inserts, then in
        // its frame inserts and their lists. It looks at the variants at the time of the call, so
        // unsaved edits count.
        m_flgDaten.profilSonstVerwendet = [this](const T_ID& profil) {
            for (int i = 0; i < m_varianten.GetCount(); ++i)
                for (const auto& lage : m_varianten.pElement(i)->GetRahmenLagen()) {
                    if (lage.GetProfil() == profil) return true;
                    for (const auto& e : lage.GetEinleger())
                        if (e.GetProfil() == profil) return true;
                }
            for (int i = 0; i < m_varianten.GetCount(); ++i)
                for (const auto& r : m_varianten.pElement(i)->GetRahmenEinleger()) {
                    if (r.GetProfil() == profil) return true;
                    for (const auto& z : r.GetEinlegerListe())
                        if (z.GetProfil() == profil) return true;
                }
            return false;
        };
        m_flgDaten.Lade(m_ws, GibIDSerFlg(), GibIDSerie(), GibIDProfilgruppe());
    }
    return m_flgDaten;
}

// Compares without regard to case and skips the variant at except, so a variant does not collide
// with itself. With "A", "B", "a" and except 2, index 0 matches and the result is true.
bool B::IsVarianteKurzbezVergeben(const T_LStringW& kurzbez, int except) const {
    for (int i = 0; i < m_varianten.Count(); ++i)
        if (i != except && m_varianten.At(i)->GetKurzBez().CompareNoCase(kurzbez) == 0) return true;
    return false;
}

// Checks the whole variant list before anything is written and stops at the first variant that
// fails. With the short names "F1", "F2", "f1" the first one is already refused, because index 2
// matches it.
bool B::UpdateSerFlgAllg() {
    m_errors.Clear();
    if (GibIDSerFlg().IsNull()) {
        m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    // A variant is stored only with a short name of its own.
    for (int i = 0; i < m_varianten.Count(); ++i) {
        const T_LStringW k = m_varianten.At(i)->GetKurzBez();
        if (k.Trimmed().empty()) {
            m_errors.AddTailErrKey(L"MAT_BEZEICHNUNG_FEHLT");
            return false;
        }
        if (IsVarianteKurzbezVergeben(k, i)) {
            m_errors.AddTailErrKey(L"ALU_BEZEICHNUNG_EXIST");
            return false;
        }
    }
    // The general data and the variants; the other tabs write their own parts. Only fields that
    // changed are written, so the Uf value a bulk edit set stays.
    return m_parts.Write(m_ws, SerFlg(), {&m_varianten}, true, m_errors);
}

bool B::UpdateFlgVariante(int index) {
    // The name check runs against the list in memory, so the name of an unsaved variant also
    // counts as taken. Index 0 also writes the system's designation.
    return SchreibeVariante(m_sys, m_parts, m_varianten, index, [this](const T_LStringW& k, int i) { return IsVarianteKurzbezVergeben(k, i); });
}

// Refuses an empty or taken short name before the model is changed. "Taken" is judged within the
// kind.
bool B::InsertSerFlg() {
    m_errors.Clear();
    const T_LStringW kurz = GetKurzbezeichnung_Allg().Trimmed();
    const int kennung = GibKennungFluegelsystem();
    if (kurz.empty()) {
        m_errors.AddTailErrKey(L"TST_MSG_Kurzbez_Fehlt");
        return false;
    }
    if (SerFlgKurzbezVorhanden(kurz, kennung)) {
        m_errors.AddTailErrKey(L"TST_MSG_vorhanden");
        return false;
    }
    // Name, series and kind are set again here, so the row carries the trimmed name and the use
    // case's values whatever the model held before.
    SerFlg().SetKurzbezeichnung(kurz);
    SerFlg().SetSerie(GibIDSerie());
    SerFlg().SetArt(kennung);
    if (m_varianten.IsEmpty()) m_varianten.Add(T_ALU_FluegelrahmenVariante());
    T_ALU_FluegelrahmenVariante& basis = *m_varianten.pElement(0);
    // The base variant takes over the system's names only where it has none. With the system "F70"
    // and a blank base short name the variant becomes "F70"; a name already entered stays.
    if (basis.GetKurzBez().Trimmed().empty()) basis.SetKurzBez(kurz);
    if (basis.GetBezeichnung().empty()) basis.SetBezeichnung(GetBezeichnung_Allg());
    if (!m_parts.Insert(m_ws, SerFlg(), m_errors)) return false;
    // Set only after the insert succeeded, so it names a system that was really created.
    m_neueKurzbez = kurz;
    return true;
}

// Writes this one part and leaves pending changes in the others alone; without a stored system it
// fails with an error.
bool B::UpdatePart(T_ModelPart& part) { return SchreibeTeil(m_sys, m_parts, part); }

// The returned reference is to a member that the next call refills, also for another kind, so a
// caller that needs both lists must copy the first. Without a workspace or series the list is
// empty.
const T_VelmarBO_SerFlgListe& B::GibListeSerieFluegelrahmen(int kennung) {
    m_listeSerie.clear();
    if (!m_ws || GibIDSerie().IsNull()) return m_listeSerie;
    T_Error err;
    m_listeSerie = T_VelmarBO_SerFlg::Select(*m_ws, {{T_Velmar_SerFlg::F_Serie, GibIDSerie()}, {T_Velmar_SerFlg::F_Art, kennung}},
                                             {{T_Velmar_SerFlg::F_Kurzbezeichnung}}, err);
    return m_listeSerie;
}

// Gives a null key for a blank name, a missing series or no match. The name is trimmed before the
// search.
T_ID B::GibKidSerFlg(const T_LStringW& kurzbez, int kennung) const {
    if (!m_ws || GibIDSerie().IsNull() || kurzbez.Trimmed().empty()) return T_ID();
    T_Error err;
    auto rows = T_RecordStore::SelectAs<T_Velmar_SerFlg>(*m_ws,
                                                         {{T_Velmar_SerFlg::F_Serie, GibIDSerie()},
                                                          {T_Velmar_SerFlg::F_Art, kennung},
                                                          {T_Velmar_SerFlg::F_Kurzbezeichnung, kurzbez.Trimmed(), T_Filter::SameShortName}},
                                                         {}, err);
    return rows.empty() ? T_ID() : rows.front()->GetID();
}

T_Velmar_FlgRahmenLage* B::GetAktuelleRahmenLage() {
    T_ALU_FluegelrahmenVariante* v = GetAktuelleFlgVariante();
    const int i = GetIndexRahmenLage();
    // The index is checked against the current variant's edges, so -1 or a stale index gives null.
    // The pointer refers to the edge inside the variant, so edits through it change the variant
    // itself.
    return v && i >= 0 && i < static_cast<int>(v->GetRahmenLagen().size()) ? &v->GetRahmenLagen()[static_cast<size_t>(i)] : nullptr;
}

T_Velmar_RahmenEinleger* B::GetAktuellenEinleger() {
    T_ALU_FluegelrahmenVariante* v = GetAktuelleFlgVariante();
    const int i = GetIndexEinleger();
    // Same rule as for the edges, but with the index of the insert.
    return v && i >= 0 && i < static_cast<int>(v->GetRahmenEinleger().size()) ? &v->GetRahmenEinleger()[static_cast<size_t>(i)] : nullptr;
}

// ---- the sash-system model

T_Pac_Model_ALU_SerFluegelrahmen::T_Pac_Model_ALU_SerFluegelrahmen(IWorkSpace* ws, T_Uc_ALU_SerFlgSysBasis* uc)
    : T_Pac_Model_ALU_SerFlgSysBasis(ws, uc) {
    // ======== further parts: AddPart(member) here ========
}

// The agent is not used; the workspace comes from the use case. Without a use case it is null,
// which the lookups and the save-as test for.
T_Pac_Model_ALU_SerFluegelrahmen::T_Pac_Model_ALU_SerFluegelrahmen(T_Pac_Basis*, T_Uc_ALU_SerFlgSysBasis* uc)
    : T_Pac_Model_ALU_SerFluegelrahmen(uc ? uc->GetWorkSpace() : nullptr, uc) {}

namespace {
// The rows a sash-type system owns: every table with an owner field naming the system whose
// other owners lie in the system too (a permission of an outer-frame system names a sash
// variant, but is the outer frame's). Every such row carries the system's key: one read a table.
bool SammleFlgSystem(IWorkSpace& ws, const T_ID& quelle, T_RecordList& rows, T_Error& err) {
    const T_TableDef& root = T_Velmar_SerFlg::StaticDef();
    auto rec = T_RecordStore::Load(ws, root, quelle, err);
    if (!rec) {
        if (!err.HasErrors()) err.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    // The system's own row must come first: KopiereFlgSystem changes rows.front().
    rows.push_back(std::move(rec));
    // The set must be complete before the second pass, since a table may name as owner one that
    // comes later in the list.
    std::set<std::string> imSystem{root.name};
    for (const T_TableDef* d : AllTableDefs())
        for (const T_FieldDef& f : d->fields)
            if (f.role == PX_OWNER && std::string_view(f.refTable) == root.name) imSystem.insert(d->name);
    for (const T_TableDef* d : AllTableDefs()) {
        if (d == &root || !imSystem.count(d->name)) continue;
        const T_FieldDef* besitzer = nullptr;
        bool eigen = true;
        for (const T_FieldDef& f : d->fields) {
            if (f.role != PX_OWNER) continue;
            // One owner outside the set is enough to leave the table out. A table owned by the
            // system and by one of its variants is copied; one owned by a sash variant and an
            // outer frame is not.
            if (!imSystem.count(f.refTable)) eigen = false;
            // This column is the filter for the read, so a table without a direct owner field to
            // the system is not collected.
            if (std::string_view(f.refTable) == root.name) besitzer = &f;
        }
        if (!eigen || !besitzer) continue;
        for (auto& r : T_RecordStore::Select(ws, *d, {{besitzer->name, quelle}}, {}, err)) rows.push_back(std::move(r));
        if (err.HasErrors()) return false;
    }
    return true;
}

bool KopiereFlgSystem(IWorkSpace& ws, const T_ID& quelle, const T_LStringW& neu, int kennung, T_Error& err) {
    T_RecordList rows;
    if (!SammleFlgSystem(ws, quelle, rows, err)) return false;
    T_Record* root = rows.front().get();
    // Changes only the loaded record; the source system's stored row keeps its name and kind.
    root->Set(T_Velmar_SerFlg::F_Kurzbezeichnung, T_Value(neu));
    // Names the int32_t alternative explicitly instead of leaving the choice to a conversion.
    root->Set(T_Velmar_SerFlg::F_Art, T_Value(std::in_place_type<int32_t>, kennung));
    return ALU_InsertAsCopies(ws, rows, err);
}
}  // namespace

// Copies the system as stored, so unsaved edits in the model are not part of the copy. The two
// unnamed parameters have no effect here.
bool T_Pac_Model_ALU_SerFluegelrahmen::SpeichernUnter(const T_LStringW& neu, int kennung, bool, const T_LStringW&, T_Error& err) {
    const T_ID quelle = m_uc ? m_uc->GibIDSerFlg() : T_ID();
    const T_LStringW kurz = neu.Trimmed();
    if (!m_ws || quelle.IsNull()) {
        err.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    T_BackgroundJob job;
    job.titleKey = L"TST_Speichernunter";
    job.prepare = [](T_JobStep& step) { return ALU_CheckWriteAccess(step.Errors()); };
    // The values are captured by copy and the step's own workspace is used, so the step does not
    // depend on the model.
    job.items.push_back({kurz, [quelle, kurz, kennung](T_JobStep& step) {
                             return KopiereFlgSystem(step.WorkSpace(), quelle, kurz, kennung, step.Errors());
                         }});
    T_JobResult res;
    if (!T_BackgroundJobRunner::Run(job, m_ws, &res)) {
        err = res.errors;
        // A job can end without an error text; the message then tells a cancelled job from one
        // that was rolled back.
        if (!err.HasErrors()) err.AddTailErrKey(res.cancelled ? L"TST_JOB_ABGEBROCHEN" : L"TST_JOB_ZURUECKGESETZT");
        return false;
    }
    SetzeNeueKurzbezeichnung(kurz);
    return true;
}

// Reports into the model's own errors, cleared first, instead of a caller's object.
bool T_Pac_Model_ALU_SerFluegelrahmen::SpeichernUnter(const T_LStringW& neu, int kennung, bool bezug, const T_LStringW& vorlage) {
    m_errors.Clear();
    return SpeichernUnter(neu, kennung, bezug, vorlage, m_errors);
}

// ---- use cases

T_ID T_Uc_ALU_SerFlgSysBasis::GibIDSerFlg() const {
    // Series, kind and short name together name a system, so the same short name may exist under
    // another kind. Each call that has all it needs queries again, so the key follows a change of
    // any of the three.
    if (!m_ws || m_serie.IsNull() || m_kurz.Trimmed().empty()) return T_ID();
    T_Error err;
    auto rows = T_RecordStore::SelectAs<T_Velmar_SerFlg>(*m_ws,
                                                         {{T_Velmar_SerFlg::F_Serie, m_serie},
                                                          {T_Velmar_SerFlg::F_Art, m_kennung},
                                                          {T_Velmar_SerFlg::F_Kurzbezeichnung, m_kurz.Trimmed(), T_Filter::SameShortName}},
                                                         {}, err);
    return rows.empty() ? T_ID() : rows.front()->GetID();
}

bool T_Uc_ALU_SerFlgSysBasis::LoescheSerieFluegelrahmen(const T_ID& id, T_Error& err) {
    // This refusal adds no error text, so a caller must go by the return value.
    if (!m_ws || id.IsNull()) return false;
    // Access is checked before the transaction opens; the system and what it owns are then deleted
    // within one transaction.
    if (!ALU_CheckWriteAccess(err)) return false;
    return ALU_InTransaction(*m_ws, err, [&](IWorkSpace& ws, T_Error& e) { return ALU_DeleteWithOwned(ws, T_Velmar_SerFlg::StaticDef(), id, e); });
}

bool T_Uc_ALU_SerFluegelrahmen::LoescheSerieFluegelrahmen(const T_ID& id) {
    T_Error err;
    const bool ok = T_Uc_ALU_SerFlgSysBasis::LoescheSerieFluegelrahmen(id, err);
    // Shows the reasons through the model, and only if there are any; a null key returns false
    // silently.
    if (!ok && err.HasErrors()) {
        m_model.GetErrors() = err;
        m_model.ShowErrors();
    }
    return ok;
}

// This and the following list functions are static and take the owner's key, so they work for any
// system, not just the one the use case names. This one goes by the series and returns its systems
// of every kind.
T_RecordList T_Uc_ALU_SerFlgSysBasis::GibListeSerieFluegel(IWorkSpace& ws, const T_ID& serie, T_Error& err) {
    return ALU_RowsOfOwner<T_Velmar_SerFlg>(ws, T_Velmar_SerFlg::F_Serie, serie, err);
}
T_RecordList T_Uc_ALU_SerFlgSysBasis::GibListeAllerSerFlgZulSysteme(IWorkSpace& ws, const T_ID& serFlg, T_Error& err) {
    return ALU_RowsOfOwner<T_Velmar_SerFlgZulSysteme>(ws, T_Velmar_SerFlgZulSysteme::F_SerFlg, serFlg, err);
}
T_RecordList T_Uc_ALU_SerFlgSysBasis::GibListeAllerSerFlgZulSprossenVar(IWorkSpace& ws, const T_ID& serFlg, T_Error& err) {
    return ALU_RowsOfOwner<T_Velmar_SerFlgZulSprossenVar>(ws, T_Velmar_SerFlgZulSprossenVar::F_SerFlg, serFlg, err);
}
T_RecordList T_Uc_ALU_SerFlgSysBasis::GibListeAllerSerFlgZulVglasVar(IWorkSpace& ws, const T_ID& serFlg, T_Error& err) {
    return ALU_RowsOfOwner<T_Velmar_SerFlgZulVglasvar>(ws, T_Velmar_SerFlgZulVglasvar::F_SerFlg, serFlg, err);
}
T_RecordList T_Uc_ALU_SerFlgSysBasis::GibListeAllerSerFlgZulBeschlaege(IWorkSpace& ws, const T_ID& serFlg, T_Error& err) {
    return ALU_RowsOfOwner<T_Velmar_SerFlgZulBeschlag>(ws, T_Velmar_SerFlgZulBeschlag::F_SerFlg, serFlg, err);
}
T_RecordList T_Uc_ALU_SerFlgSysBasis::GibListeSerAllerFlgStulp(IWorkSpace& ws, const T_ID& serFlg, T_Error& err) {
    return ALU_RowsOfOwner<T_Velmar_SerFlgStulp>(ws, T_Velmar_SerFlgStulp::F_SerFlg, serFlg, err);
}
T_RecordList T_Uc_ALU_SerFlgSysBasis::GibListeAllerSerFluegelrahmenZusatzprofile(IWorkSpace& ws, const T_ID& serFlg, T_Error& err) {
    return ALU_RowsOfOwner<T_Velmar_SerFlgZusProf>(ws, T_Velmar_SerFlgZusProf::F_SerFlg, serFlg, err);
}
