#pragma once
#include "platform/framework/BackgroundJob.h"
#include "platform/data/Record.h"
#include <vector>

// One kind of rows a system owns that a take-over carries from a source system to targets (its
// permitted profiles, coupling systems, roller-shutter systems): the table and its owner field.
struct T_ALU_UebernahmeTeil {
    const wchar_t* textKey;  // what the log names it by
    const T_TableDef* def;
    int ownerField;
};

namespace ALU_Uebernahme {
// In the caller's transaction: the target's rows of the kind (with what they own) are replaced
// by copies of the source's. The source's choice replaces the target's, it is not merged.
bool ErsetzeZeilen(IWorkSpace& ws, const T_ALU_UebernahmeTeil& teil, const T_ID& quelle, const T_ID& ziel, T_Error& err);

struct Ziel {
    T_ID id;
    T_LStringW name;
};
// The take-over as one job: behind the write-access check, one item per target, every kind
// chosen replaced in one transaction; a failure or a cancel leaves every target as it was.
T_BackgroundJob Job(const T_LStringW& titelKey, const T_LStringW& logName, const T_ID& quelle, const T_LStringW& quellName,
                    std::vector<Ziel> ziele, std::vector<T_ALU_UebernahmeTeil> teile);
}  // namespace ALU_Uebernahme
