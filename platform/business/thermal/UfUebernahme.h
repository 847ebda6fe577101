#pragma once
#include "platform/data/TableDef.h"
#include "platform/framework/BackgroundJob.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Id.h"
#include "platform/runtime/String.h"

class IWorkSpace;

// Taking the Uf profile combinations of one series over into another series of the same profile
// group: every combination of the kind chosen (-1: of every kind), with the slot rows it owns,
// copied under new keys into the target series. A combination whose short name the target
// series already has in that kind is replaced (the log names it). One job: behind
// the write-access check, one item per combination, one transaction; a failure or a cancel
// leaves the target series as it was.
namespace ALU_UfUebernahme {

T_BackgroundJob Job(IWorkSpace& ws, const T_TableDef& def, const T_ID& zielGruppe, const T_ID& zielSerie, const T_LStringW& quellKurz,
                    const T_ID& quelle, int art, T_Error& err);
// Runs the job under the progress dialog; false with the reasons in err (nothing taken over).
bool Uebernehmen(IWorkSpace* ws, const T_TableDef& def, const T_ID& zielGruppe, const T_ID& zielSerie, const T_LStringW& quellKurz,
                 const T_ID& quelle, int art, T_Error& err);
}  // namespace ALU_UfUebernahme
