/*
 * Takes the combinations of one series over into another by building a background job and, on
 * request, running it. Job lists the source combinations up front, and each item holds little more
 * than a record key and the target keys. Kopiere does the work for one item when its turn comes:
 * it collects the rows, deletes matches in the target and inserts the copies. The field positions
 * are resolved once and copied into the items, while the table definition is held by pointer and
 * must outlive the job.
 */
#include "platform/business/thermal/UfUebernahme.h"
#include "platform/business/common/WriteAccess.h"
#include "platform/data/DataTools.h"
#include "platform/data/RecordStore.h"
#include "platform/business/common/ModelParts.h"

namespace ALU_UfUebernahme {
namespace {
// Positions of the needed fields in the table definition, negative where one was not found. Da()
// must hold before a position is cast to size_t, or -1 would become a huge index.
struct Felder {
    int serie, gruppe, art, kurz;
    bool Da() const { return serie >= 0 && gruppe >= 0 && art >= 0 && kurz >= 0; }
};
// A field that holds something other than a string gives an empty short name instead of an
// exception.
T_LStringW Kurz(const T_Record& r, const Felder& f) {
    const T_LStringW* s = std::get_if<T_LStringW>(&r.Get(f.kurz));
    return s ? *s : T_LStringW();
}
// The order must match the members of Felder; all are int, so a swap would compile unnoticed.
Felder FelderVon(const T_TableDef& def) {
    return {def.Resolve("Serie"), def.Resolve("Profilgruppe"), def.Resolve("Kennung"), def.Resolve("Kurzbezeichnung")};
}

// Copies one combination with what it owns into the target series; one of its kind and short name
// there is replaced.
bool Kopiere(T_JobStep& step, const T_TableDef& def, const Felder& f, const T_ID& id, const T_ID& zielGruppe, const T_ID& zielSerie) {
    IWorkSpace& ws = step.WorkSpace();
    T_RecordList rows;
    if (!ALU_CollectWithOwned(ws, def, {id}, rows, step.Errors())) return false;
    T_Record* wurzel = nullptr;
    // Table and key are both compared, because the list also carries owned rows and only the root
    // gets the new series and group.
    for (auto& r : rows)
        if (&r->Def() == &def && r->GetID() == id) wurzel = r.get();
    // The items are listed when the job is built, so a combination may be gone by the time its
    // turn comes.
    if (!wurzel) {
        step.Errors().AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    const T_LStringW kurz = Kurz(*wurzel, f);
    // A combination of the same kind and short name in the target gives way to the one taken over.
    auto alt = T_RecordStore::Select(ws, def,
                                     {{def.fields[static_cast<size_t>(f.serie)].name, zielSerie},
                                      {def.fields[static_cast<size_t>(f.art)].name, wurzel->Get(f.art)},
                                      {def.fields[static_cast<size_t>(f.kurz)].name, T_Value(kurz.Trimmed()), T_Filter::SameShortName}},
                                     {}, step.Errors());
    if (step.Errors().HasErrors()) return false;
    // Deleting comes before inserting, so the lookup cannot catch the new copy. Without a match
    // the loop does nothing and the combination is simply added.
    for (const auto& a : alt) {
        if (!ALU_DeleteWithOwned(ws, def, a->GetID(), step.Errors())) return false;
        step.Message(T_JobStep::Text(L"ALU_UFUEBERNAHME_ERSETZT", kurz));
    }
    // Only the collected row in memory changes before the insert; no update of the source record
    // is issued.
    wurzel->Set(f.serie, T_Value(zielSerie));
    wurzel->Set(f.gruppe, T_Value(zielGruppe));
    if (!ALU_InsertAsCopies(ws, rows, step.Errors())) return false;
    step.Message(T_JobStep::Text(L"ALU_UFUEBERNAHME_KOMBINATION", kurz));
    return true;
}
}  // namespace

T_BackgroundJob Job(IWorkSpace& ws, const T_TableDef& def, const T_ID& zielGruppe, const T_ID& zielSerie, const T_LStringW& quellKurz,
                    const T_ID& quelle, int art, T_Error& err) {
    T_BackgroundJob job;
    job.titleKey = L"TST_OVERTAKE_UFPROFILKOMBINATIONEN";
    job.logName = L"VELMAR_ufprofilkombinationen_uebernehmen";
    job.parameterLines = {T_JobStep::Parameter(L"ALU_UFUEBERNAHME_VON_SERIE", quellKurz),
                          T_JobStep::Parameter(L"ALU_UFUEBERNAHME_ART", art < 0 ? T_JobStep::Text(L"ALU_UFUEBERNAHME_ALLE_ARTEN")
                                                                                  : T_LStringW::Number(static_cast<long long>(art)))};
    const Felder f = FelderVon(def);
    // Source and target must differ: within one series a combination would match itself in Kopiere
    // and be deleted.
    const bool geht = f.Da() && quelle.IsValid() && zielSerie.IsValid() && quelle != zielSerie;
    job.prepare = [geht](T_JobStep& step) {
        if (!ALU_CheckWriteAccess(step.Errors())) return false;
        if (!geht) {
            step.Errors().AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
            return false;
        }
        return true;
    };
    // The job goes back without items and its prepare step reports the reason. Leaving here also
    // keeps negative field positions from being used as indexes below.
    if (!geht) return job;
    std::vector<T_Filter> where{{def.fields[static_cast<size_t>(f.serie)].name, quelle}};
    // Kind 0 is a filter like any other: 0 or 2 adds a second condition, -1 leaves only the
    // series.
    if (art >= 0) where.push_back({def.fields[static_cast<size_t>(f.art)].name, T_Value(static_cast<int32_t>(art))});
    const T_TableDef* d = &def;
    for (auto& r : T_RecordStore::Select(ws, def, where,
                                         {{def.fields[static_cast<size_t>(f.art)].name}, {def.fields[static_cast<size_t>(f.kurz)].name}}, err)) {
        const T_ID id = r->GetID();
        // Everything is captured by value because the item runs after this loop and its records
        // are gone.
        job.items.push_back({Kurz(*r, f),
                             [d, f, id, zielGruppe, zielSerie](T_JobStep& step) { return Kopiere(step, *d, f, id, zielGruppe, zielSerie); }});
    }
    return job;
}

bool Uebernehmen(IWorkSpace* ws, const T_TableDef& def, const T_ID& zielGruppe, const T_ID& zielSerie, const T_LStringW& quellKurz,
                 const T_ID& quelle, int art, T_Error& err) {
    if (!ws) return false;
    T_BackgroundJob job = Job(*ws, def, zielGruppe, zielSerie, quellKurz, quelle, art, err);
    // An error while listing the combinations stops here, before anything is run.
    if (err.HasErrors()) return false;
    T_JobResult result;
    const bool ok = T_BackgroundJobRunner::Run(job, ws, &result);
    if (!ok) {
        err.Append(result.errors);
        // A cancel returns false without an error text; the general key is added only when the
        // runner gave no reason at all.
        if (!err.HasErrors() && !result.cancelled) err.AddTailErrKey(L"TDI32_DB_FEHLER");
    }
    return ok;
}
}  // namespace ALU_UfUebernahme
