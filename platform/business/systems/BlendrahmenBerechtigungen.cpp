/*
 * Keeps the permissions of a frame system (profiles, coupling systems, roller shutters, sash
 * systems) and copies a whole system under a new short name. The functions work on the child parts
 * and variant list held by the model passed in, so a switch changes a row in memory first and then
 * writes its part through Schreibe. A permission counts as active only if its row exists and holds
 * 1; a missing row reads as 0. Apart from the model, the one piece of shared state is the
 * roller-shutter chooser, which has to be registered before new shutter rows can be created.
 */
#include "platform/business/systems/BlendrahmenBerechtigungen.h"
#include "platform/business/common/WriteAccess.h"
#include "platform/framework/BackgroundJob.h"
#include <mutex>
#include <set>

using M = T_Pac_Model_ALU_SerBlendrahmenSystem;

namespace ALU_SerBld {
namespace {
// Any mode other than the two explicit ones toggles: 1 becomes 0, and every other value becomes 1.
int NeuerZustand(int jetzt, int modus) {
    if (modus == TST::AT_Aktiv) return 1;
    if (modus == TST::AT_Passiv) return 0;
    return jetzt == 1 ? 0 : 1;
}

// The first row for the profile decides. Stored values other than 1 are reported as 0, so callers
// can rely on getting 0 or 1.
int AktivIn(const T_ChildPart<T_Velmar_SerBldZulProf>& part, const T_ID& profil) {
    for (int i = 0; i < part.Count(); ++i)
        if (part.At(i)->GetProfil() == profil) return part.At(i)->GetAktiv() == 1 ? 1 : 0;
    return 0;
}

// Shared last step of the edits to a part. When the write fails, the part is restored so that the
// model does not go on showing a change that was not stored; callers must not use row pointers
// into the part after that.
bool Schreibe(M& m, T_ModelPart& part) {
    if (m.UpdatePart(part)) return true;
    part.Restore();
    return false;
}

// Guards the chooser below, which is one instance for the whole process and not one per model.
// Take the lock for every access to RollChooser().
std::mutex g_rollMutex;
T_RolladenChooser& RollChooser() {
    static T_RolladenChooser chooser;
    return chooser;
}
}  // namespace

// ---- permitted profiles

std::unique_ptr<T_DynamicDataObjectSequence> GibDynamicListeSerBlendrahmenZulaessigeProf(M& m) {
    // Without a workspace or a series the sequence comes back empty, never as a null pointer.
    auto seq = std::make_unique<T_DynamicDataObjectSequence>();
    IWorkSpace* ws = m.GetWorkSpace();
    if (!ws || m.GibIDSerie().IsNull()) return seq;
    T_Error err;
    std::set<T_ID> gesehen;
    for (const auto& z : T_VelmarBO_SerZulProf::Select(*ws, {{"Serie", m.GibIDSerie()}}, {}, err)) {
        const T_ID profil = z->GetRecord().GetProfil();
        // A profile permitted more than once for the series appears once: insert reports false on
        // the second occurrence and the row is skipped before its profile is loaded again.
        if (!gesehen.insert(profil).second) continue;
        auto p = T_RecordStore::LoadAs<T_Velmar_ProfileAllg>(*ws, profil, err);
        // A profile whose record can't be loaded is left out, so the list may be shorter than the
        // set of permitted profiles.
        if (!p) continue;
        T_DynamicDataObject& o = seq->Append();
        o.Set("P01_ID", T_Value(profil));
        o.Set("P01_KURZBEZEICHNUNG", T_Value(p->GetKurzbezeichnung()));
        o.Set("PR2_PROFBREITE", T_Value(m.GibBreiteProfileAllg(profil)));
        o.Set("P02_MENGENEINHEIT", T_Value(std::in_place_type<int32_t>, p->GetMengeneinheit()));
        o.Set("P01_BEZEICHNUNG", T_Value(p->GetBezeichnung()));
    }
    return seq;
}

int GibAktivSysZulProf(M& m, const T_ID& profil) { return AktivIn(m.ZulProfile(), profil); }

// Variant for callers that have only the short name. Rows store the profile key, so each row's
// short name is looked up through the model until one matches exactly; the text is not trimmed
// here.
int GibAktivSysZulProf(M& m, const T_LStringW& kurzbez) {
    IWorkSpace* ws = m.GetWorkSpace();
    if (!ws) return 0;
    T_Error err;
    auto& part = m.ZulProfile();
    for (int i = 0; i < part.Count(); ++i) {
        T_LStringW kurz, bez;
        m.GibBezeichnungenProfileAllg(part.At(i)->GetProfil(), kurz, bez);
        if (kurz == kurzbez) return part.At(i)->GetAktiv() == 1 ? 1 : 0;
    }
    return 0;
}

// Looks through the model's lists as they stand in memory: the positions of each variant, the
// doublings on them, the posts and transoms, and finally the additional profiles. A new place that
// can hold a profile must be added here, or SysZulProfSwitchAktiv would let a profile in use be
// deactivated.
bool IstProfilVerwendet(M& m, const T_ID& profil) {
    if (profil.IsNull()) return false;
    auto& varianten = m.GetRahmenVariantenListe();
    for (int v = 0; v < varianten.GetCount(); ++v) {
        const T_Velmar_RahmenVariante* var = varianten.pElement(v);
        for (const auto& lage : var->GetRahmenLagen()) {
            if (lage.GetProfil() == profil) return true;
            for (const auto& d : lage.GetAufdopplungen())
                if (d.GetProfil() == profil) return true;
        }
        for (const auto& pr : var->GetPfostenRiegel())
            if (pr.GetProfil() == profil) return true;
    }
    auto& zus = m.Zusatzprofile();
    for (int i = 0; i < zus.Count(); ++i)
        if (zus.At(i)->GetProfil() == profil) return true;
    return false;
}

// Made for a run of calls over several profiles: each call changes the part in memory, and the one
// with letzte set writes all the changes together. Unlike the other switches it does not clear the
// model's errors, and it only ever sets abgelehnt to true, so the caller initialises both before
// the run.
bool SysZulProfSwitchAktiv(M& m, const T_LStringW& kurzbez, const T_ID& profil, int modus, T_ALU_SchaltBericht& bericht,
                           bool& abgelehnt, bool letzte) {
    if (!ALU_CheckWriteAccess(m.GetErrors()) || m.GibIDSerBld().IsNull() || profil.IsNull()) return false;
    auto& part = m.ZulProfile();
    T_Velmar_SerBldZulProf* row = nullptr;
    for (int i = 0; i < part.Count(); ++i)
        if (part.At(i)->GetProfil() == profil) row = part.At(i);
    const int jetzt = row && row->GetAktiv() == 1 ? 1 : 0;
    const int neu = NeuerZustand(jetzt, modus);
    bool ok = true;
    // Only a real change from 1 to 0 can be refused. Example: an active profile used in a variant,
    // toggled, gives jetzt 1 and neu 0, so it goes into the report and its row stays at 1. Setting
    // an inactive profile to passive gives 0 and 0 and passes without the usage check.
    if (neu == 0 && jetzt == 1 && IstProfilVerwendet(m, profil)) {
        abgelehnt = true;
        bericht.Ablehnen({kurzbez});
        ok = false;
    } else if (neu != jetzt) {
        // A missing row counts as 0, so this is reached only when activating; passive never
        // creates a row.
        if (!row) {
            T_Velmar_SerBldZulProf frisch;
            frisch.SetSerBld(m.GibIDSerBld());
            frisch.SetProfil(profil);
            row = &part.Add(std::move(frisch));
        }
        row->SetAktiv(neu);
    }
    // Before the last call, the result speaks for this profile alone and nothing has been written.
    // On the last call the part is written even if this profile was refused, because earlier calls
    // may have left changes in it; the result is still false then.
    if (!letzte) return ok;
    bericht.abgelehnt = bericht.abgelehnt || abgelehnt;
    return Schreibe(m, part) && ok;
}

// ---- permitted window-coupling systems

T_VelmarBO_SystemeAllgListe GibListeFensterKoppSystem(M& m) {
    IWorkSpace* ws = m.GetWorkSpace();
    if (!ws || m.GibIDProfilgruppe().IsNull()) return {};
    T_Error err;
    return T_VelmarBO_SystemeAllg::Select(*ws, {{"Profilgruppe", m.GibIDProfilgruppe()}, {"Art", 3}}, {{"Kurzbezeichnung"}}, err);
}

int GibAktivSysZulKoppsystem(M& m, const T_ID& system) {
    auto& part = m.ZulKopplungen();
    for (int i = 0; i < part.Count(); ++i)
        if (part.At(i)->GetSystem() == system) return part.At(i)->GetAktiv() == 1 ? 1 : 0;
    return 0;
}

// Takes the key of the coupling system, not of the permission row, and creates the row on first
// activation. There is no usage check here, and each call writes at once.
bool SysZulKoppsystemSwitchAktiv(M& m, const T_ID& system, int modus) {
    m.GetErrors().Clear();
    if (!ALU_CheckWriteAccess(m.GetErrors()) || m.GibIDSerBld().IsNull() || system.IsNull()) return false;
    auto& part = m.ZulKopplungen();
    T_Velmar_SerBldZulKopp* row = nullptr;
    for (int i = 0; i < part.Count(); ++i)
        if (part.At(i)->GetSystem() == system) row = part.At(i);
    const int jetzt = row && row->GetAktiv() == 1 ? 1 : 0;
    const int neu = NeuerZustand(jetzt, modus);
    // Nothing to change counts as success and saves the write. It also means that a missing row is
    // created only for activation.
    if (neu == jetzt) return true;
    if (!row) {
        T_Velmar_SerBldZulKopp frisch;
        frisch.SetSerBld(m.GibIDSerBld());
        frisch.SetSystem(system);
        row = &part.Add(std::move(frisch));
    }
    row->SetAktiv(neu);
    return Schreibe(m, part);
}

// ---- permitted roller-shutter systems

T_ChildPart<T_Velmar_SerBldZulRolladensysteme>& GibListeSerBlendrahmenZulRolladensysteme(M& m) { return m.ZulRolladensysteme(); }

// Here id is the key of the permission row itself. The lookup relies on At giving null for an
// index that IndexOf did not find.
int GibAktivSysZulRoll(M& m, const T_ID& id) {
    const auto* row = m.ZulRolladensysteme().At(m.ZulRolladensysteme().IndexOf(id));
    return row && row->GetAktiv() == 1 ? 1 : 0;
}

// An unknown id is a failure, not a reason to create a row: shutter rows come only from
// SerBldZulRolladensysteme_Anlegen, since they need manufacturer, system and description.
bool SysZulRolladenSwitchAktiv(M& m, const T_ID& id, int modus) {
    m.GetErrors().Clear();
    if (!ALU_CheckWriteAccess(m.GetErrors())) return false;
    auto& part = m.ZulRolladensysteme();
    auto* row = part.At(part.IndexOf(id));
    if (!row) return false;
    const int jetzt = row->GetAktiv() == 1 ? 1 : 0;
    const int neu = NeuerZustand(jetzt, modus);
    if (neu == jetzt) return true;
    row->SetAktiv(neu);
    return Schreibe(m, part);
}

// Removes the row from the part and writes the part; if the write fails, Schreibe restores the
// part.
bool LoescheRolladensystem(M& m, const T_ID& id) {
    m.GetErrors().Clear();
    if (!ALU_CheckWriteAccess(m.GetErrors())) return false;
    auto& part = m.ZulRolladensysteme();
    const int i = part.IndexOf(id);
    if (i < 0 || !part.Delete(i)) return false;
    return Schreibe(m, part);
}

void SetzeRolladenChooser(T_RolladenChooser chooser) {
    std::lock_guard lock(g_rollMutex);
    RollChooser() = std::move(chooser);
}

bool HatRolladenChooser() {
    std::lock_guard lock(g_rollMutex);
    return RollChooser() != nullptr;
}

// Lets the registered chooser pick shutter systems, with the present rows as its input, and adds
// the picks as active rows. False also covers a missing chooser, a cancelled or empty choice, and
// a choice that held nothing new.
bool SerBldZulRolladensysteme_Anlegen(M& m) {
    m.GetErrors().Clear();
    if (!ALU_CheckWriteAccess(m.GetErrors()) || m.GibIDSerBld().IsNull()) return false;
    T_RolladenChooser chooser;
    {
        // Copied under the lock but called after its release. The mutex is not recursive, so a
        // chooser that registers another one would otherwise block itself, and a long choice would
        // hold up other threads.
        std::lock_guard lock(g_rollMutex);
        chooser = RollChooser();
    }
    auto& part = m.ZulRolladensysteme();
    std::vector<T_RolladenWahl> vorhanden, wahl;
    for (int i = 0; i < part.Count(); ++i)
        vorhanden.push_back({part.At(i)->GetRollHersteller(), part.At(i)->GetRolladensystem(), part.At(i)->GetBezeichnung()});
    if (!chooser || !chooser(vorhanden, wahl) || wahl.empty()) return false;
    bool neu = false;
    for (const auto& w : wahl) {
        bool da = false;
        // Compares with the growing part rather than with vorhanden, so a pair of manufacturer and
        // system chosen twice is added once: the second pass finds the row the first one added.
        for (int i = 0; i < part.Count(); ++i)
            da = da || (part.At(i)->GetRollHersteller() == w.hersteller && part.At(i)->GetRolladensystem() == w.system);
        if (da) continue;
        T_Velmar_SerBldZulRolladensysteme r;
        r.SetSerBld(m.GibIDSerBld());
        r.SetRollHersteller(w.hersteller);
        r.SetRolladensystem(w.system);
        r.SetBezeichnung(w.bezeichnung);
        r.SetAktiv(1);
        part.Add(std::move(r));
        neu = true;
    }
    return neu && Schreibe(m, part);
}

// ---- permitted sash variants

T_VelmarBO_SerFlgListe GibListeFluegelSysteme_Serie(M& m) {
    IWorkSpace* ws = m.GetWorkSpace();
    if (!ws || m.GibIDSerie().IsNull()) return {};
    T_Error err;
    return T_VelmarBO_SerFlg::Select(*ws, {{"Serie", m.GibIDSerie()}}, {{"Kurzbezeichnung"}}, err);
}

std::vector<T_Velmar_FluegelrahmenVariante> GibFlgVarianten(M& m, const T_ID& serFlg) {
    std::vector<T_Velmar_FluegelrahmenVariante> out;
    IWorkSpace* ws = m.GetWorkSpace();
    if (!ws) return out;
    T_Error err;
    for (auto& v : T_RecordStore::SelectAs<T_Velmar_FluegelrahmenVariante>(*ws, {{T_Velmar_FluegelrahmenVariante::F_SerFlg, serFlg}},
                                                                          {{T_Velmar_FluegelrahmenVariante::F_Reihenfolge}}, err))
        out.push_back(std::move(*v));
    return out;
}

// Writes the sash permissions of all variants in one transaction; the first failure ends the loop
// and returns false to it.
bool UpdateZulFlgsysteme(M& m) {
    m.GetErrors().Clear();
    IWorkSpace* ws = m.GetWorkSpace();
    if (!ws || !ALU_CheckWriteAccess(m.GetErrors()) || m.GibIDSerBld().IsNull()) return false;
    auto& varianten = m.GetRahmenVariantenListe();
    return ALU_InTransaction(*ws, m.GetErrors(), [&](IWorkSpace& w, T_Error& err) {
        for (int i = 0; i < varianten.GetCount(); ++i) {
            T_Velmar_RahmenVariante* v = varianten.pElement(i);
            auto stored = T_RecordStore::LoadAs<T_Velmar_SerBldVariante>(w, v->GetID(), err);
            // Has to come before the test for a missing record, or a failed read would pass for a
            // variant that is not stored yet and be skipped silently.
            if (err.HasErrors()) return false;
            // A variant not stored yet takes its permissions along when the general tab saves it.
            if (!stored) continue;
            // In place: a permission as stored keeps its key and is not written.
            for (auto& z : v->GetZulFlgsysteme()) z.SetSerBld(m.GibIDSerBld());
            if (!ALU_Parts::StoreOwnedRows<T_Velmar_SerBldZulFlgsys>(w, v->GetZulFlgsysteme(), T_Velmar_SerBldZulFlgsys::F_Variante,
                                                                      std::nullopt, v->GetID(), err))
                return false;
        }
        return true;
    });
}

// ---- create

void SetBasisBlendrahmenVariante(M& m, const T_LStringW& kurzbez, const T_LStringW& bezeichnung) {
    // The base variant is the first in the list; with an empty list the call does nothing. Only
    // memory is changed here, and only the short name is trimmed.
    T_Velmar_RahmenVariante* basis = m.GetRahmenVariantenListe().pElement(0);
    if (!basis) return;
    basis->SetKurzBez(kurzbez.Trimmed());
    basis->SetBezeichnung(bezeichnung);
}

// ---- save as

bool SerBlendrKurzbezVorhanden(M& m, const T_LStringW& kurzbez) { return m.GibIDSerBlendr(kurzbez.Trimmed()).IsValid(); }

// Every row a system owns carries the system's key itself (its variants, their edges,
// positions and doublings, its permissions and additional profiles): one read per table, in the
// order of the declarations, instead of a read per owned row.
bool SammleSystem(IWorkSpace& ws, const T_ID& quelle, T_RecordList& rows, T_Error& err) {
    const T_TableDef& root = T_Velmar_SerBld::StaticDef();
    auto rec = T_RecordStore::Load(ws, root, quelle, err);
    if (!rec) {
        // A record that is simply absent leaves no error behind, so one is added to give the
        // caller a reason for the false.
        if (!err.HasErrors()) err.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    // The root must go in first: KopiereSystem takes rows.front() as the system to rename.
    rows.push_back(std::move(rec));
    for (const T_TableDef* d : AllTableDefs())
        for (const T_FieldDef& f : d->fields) {
            // Follows the owner fields that refer to the system table, so a newly declared table
            // with such a field is copied without a change here. Plain references to a system are
            // passed over.
            if (f.role != PX_OWNER || std::string_view(f.refTable) != root.name) continue;
            for (auto& r : T_RecordStore::Select(ws, *d, {{f.name, quelle}}, {}, err)) rows.push_back(std::move(r));
            if (err.HasErrors()) return false;
        }
    return true;
}

bool KopiereSystem(IWorkSpace& ws, const T_ID& quelle, const T_LStringW& neu, T_ID& newId, T_Error& err) {
    T_RecordList rows;
    if (!SammleSystem(ws, quelle, rows, err)) return false;
    T_Record* root = rows.front().get();
    // The rows are read by their table alone, so the root is a plain record: set by field.
    root->Set(T_Velmar_SerBld::F_Kurzbezeichnung, T_Value(neu));
    if (!ALU_InsertAsCopies(ws, rows, err)) return false;
    // Read only after the insert, when the root carries the key of the copy instead of that of the
    // source.
    newId = root->GetID();
    return true;
}

// Copies the system the use case names, from its stored rows; edits in the model that are not yet
// saved do not get into the copy.
bool SpeichernUnter(M& m, const T_LStringW& neu, bool, const T_LStringW&) {
    m.GetErrors().Clear();
    IWorkSpace* ws = m.GetWorkSpace();
    T_Uc_ALU_SerBlendrahmenSystem* uc = m.GetUseCase();
    const T_ID quelle = uc ? uc->GibIDSerBld() : T_ID();
    const T_LStringW kurz = neu.Trimmed();
    if (!ws || quelle.IsNull()) {
        m.GetErrors().AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    auto neueId = std::make_shared<T_ID>();
    T_BackgroundJob job;
    job.titleKey = L"TST_Speichernunter";
    job.prepare = [](T_JobStep& step) { return ALU_CheckWriteAccess(step.Errors()); };
    // The values are captured by copy, so the step does not depend on this function's locals.
    job.items.push_back({kurz, [quelle, kurz, neueId](T_JobStep& step) {
                             return KopiereSystem(step.WorkSpace(), quelle, kurz, *neueId, step.Errors());
                         }});
    T_JobResult res;
    if (!T_BackgroundJobRunner::Run(job, ws, &res)) {
        m.GetErrors() = res.errors;
        // A run can end without an error of its own, by cancelling for instance; a message is then
        // added so that a false result always comes with one.
        if (!m.GetErrors().HasErrors()) m.GetErrors().AddTailErrKey(res.cancelled ? L"TST_JOB_ABGEBROCHEN" : L"TST_JOB_ZURUECKGESETZT");
        return false;
    }
    m.SetzeNeueKurzbezeichnung(kurz);
    return true;
}
}  // namespace ALU_SerBld
