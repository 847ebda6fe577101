#include "platform/business/common/Uebernahme.h"
#include "platform/business/common/ModelParts.h"
#include <string_view>

namespace ALU_Uebernahme {
bool ErsetzeZeilen(IWorkSpace& ws, const T_ALU_UebernahmeTeil& teil, const T_ID& quelle, const T_ID& ziel, T_Error& err) {
    if (quelle == ziel) return true;
    T_RecordList alt;
    if (!ALU_Parts::CollectOwned(ws, *teil.def, teil.ownerField, ziel, alt, err)) return false;
    if (!alt.empty() && !ALU_DeleteCollected(ws, alt, err)) return false;
    T_RecordList neu;
    if (!ALU_Parts::CollectOwned(ws, *teil.def, teil.ownerField, quelle, neu, err)) return false;
    // Rows further down carry the system's key beside their direct owner: they belong to the
    // target too, not to the source.
    const char* systemTabelle = teil.def->fields.at(static_cast<size_t>(teil.ownerField)).refTable;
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
