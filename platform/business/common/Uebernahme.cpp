/*
 * Replaces the rows a target system owns with copies of a source system's rows, kind by kind, and
 * wraps this as a background job with one item per target. Rows are gathered with one select per
 * table where the table definitions allow it, otherwise through the owner walk. For each kind the
 * target's old rows are deleted before the source's are read, and the new rows get the target's
 * key before they are inserted.
 */
#include "platform/business/common/Uebernahme.h"
#include "platform/business/common/ModelParts.h"
#include <algorithm>
#include <string_view>

namespace {
// The rows of a kind a system owns, read one table at a time by the system's key, which every
// row of the kind carries beside its direct owner (the kind's table and every table below it,
// owned only from within). False when the kind's tables are not all so declared: the caller then
// walks the rows one by one.
bool SammleNachSystem(IWorkSpace& ws, const T_ALU_UebernahmeTeil& teil, const T_ID& system, T_RecordList& out, T_Error& err, bool& geht) {
    const char* systemTabelle = teil.def->fields.at(static_cast<size_t>(teil.ownerField)).refTable;
    std::vector<const T_TableDef*> tabellen{teil.def};
    // Goes by index because tabellen grows inside the loop, which would invalidate iterators. The
    // find keeps a table from entering twice, so owner cycles end too.
    for (size_t i = 0; i < tabellen.size(); ++i)
        for (const T_TableDef* other : AllTableDefs())
            for (const T_FieldDef& f : other->fields)
                if (f.role == PX_OWNER && std::string_view(f.refTable) == tabellen[i]->name &&
                    std::find(tabellen.begin(), tabellen.end(), other) == tabellen.end())
                    tabellen.push_back(other);
    // Runs parallel to tabellen: felder[i] is the column of tabellen[i] that holds the system's
    // key.
    std::vector<const char*> felder;
    for (const T_TableDef* t : tabellen) {
        const char* systemFeld = nullptr;
        for (const T_FieldDef& f : t->fields) {
            if (f.role != PX_OWNER) continue;
            if (std::string_view(f.refTable) == systemTabelle) systemFeld = f.name;
            else if (t != teil.def && std::none_of(tabellen.begin(), tabellen.end(), [&](const T_TableDef* x) { return std::string_view(x->name) == f.refTable; })) {
                // Not an error, so the result stays true and only geht reports it. Nothing is in
                // out yet, so the fallback walk cannot add rows twice.
                geht = false;
                return true;
            }
        }
        if (!systemFeld) {
            geht = false;
            return true;
        }
        felder.push_back(systemFeld);
    }
    geht = true;
    for (size_t i = 0; i < tabellen.size(); ++i) {
        for (auto& r : T_RecordStore::Select(ws, *tabellen[i], {{felder[i], system}}, {}, err)) out.push_back(std::move(r));
        if (err.HasErrors()) return false;
    }
    return true;
}

bool Sammle(IWorkSpace& ws, const T_ALU_UebernahmeTeil& teil, const T_ID& system, T_RecordList& out, T_Error& err) {
    bool geht = false;
    if (!SammleNachSystem(ws, teil, system, out, err, geht)) return false;
    return geht || ALU_Parts::CollectOwned(ws, *teil.def, teil.ownerField, system, out, err);
}
}  // namespace

namespace ALU_Uebernahme {
bool ErsetzeZeilen(IWorkSpace& ws, const T_ALU_UebernahmeTeil& teil, const T_ID& quelle, const T_ID& ziel, T_Error& err) {
    // Without this, the delete below would remove the very rows that are to be copied.
    if (quelle == ziel) return true;
    T_RecordList alt;
    if (!Sammle(ws, teil, ziel, alt, err)) return false;
    if (!alt.empty() && !ALU_DeleteCollected(ws, alt, err)) return false;
    T_RecordList neu;
    if (!Sammle(ws, teil, quelle, neu, err)) return false;
    // Rows further down carry the system's key beside their direct owner: they belong to the
    // target too, not to the source.
    const char* systemTabelle = teil.def->fields.at(static_cast<size_t>(teil.ownerField)).refTable;
    // Only an owner field that refers to the system's table and holds quelle changes: copying from
    // system 5 to 9 turns that 5 into 9, while the key of a direct owner in another table stays.
    for (auto& r : neu) {
        const auto& felder = r->Def().fields;
        for (size_t f = 0; f < felder.size(); ++f)
            if (felder[f].role == PX_OWNER && std::string_view(felder[f].refTable) == systemTabelle &&
                r->Get(static_cast<int>(f)) == T_Value(quelle))
                r->Set(static_cast<int>(f), T_Value(ziel));
    }
    return neu.empty() || ALU_InsertAsCopies(ws, neu, err);
}

T_BackgroundJob Job(const T_LStringW& titelKey, const T_LStringW& logName, const T_ID& quelle, const T_LStringW& quellName,
                    std::vector<Ziel> ziele, std::vector<T_ALU_UebernahmeTeil> teile) {
    T_BackgroundJob job;
    job.titleKey = titelKey;
    job.logName = logName;
    job.parameterLines.push_back(T_JobStep::Parameter(L"TST_QUELLE", quellName));
    for (const auto& t : teile) job.parameterLines.push_back(T_JobStep::Text(t.textKey));
    job.prepare = [quelle](T_JobStep& step) {
        if (!ALU_CheckWriteAccess(step.Errors())) return false;
        if (quelle.IsNull()) {
            step.Errors().AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
            return false;
        }
        return true;
    };
    for (const Ziel& z : ziele) {
        const T_ID ziel = z.id;
        const T_LStringW name = z.name;
        // The lambda copies what it needs, since it runs after Job has returned; the definitions
        // and text keys that teile points to must live as long. It stops at the first kind that
        // fails, leaving earlier replacements to the transaction's rollback.
        job.items.push_back({name, [quelle, ziel, name, teile](T_JobStep& step) {
                                 for (const auto& t : teile)
                                     if (!ErsetzeZeilen(step.WorkSpace(), t, quelle, ziel, step.Errors())) return false;
                                 step.Message(T_JobStep::Text(L"TST_UEBERNOMMEN_IN", name));
                                 return true;
                             }});
    }
    return job;
}
}  // namespace ALU_Uebernahme
