#pragma once
#include "platform/business/prices/Preisliste.h"
#include "platform/data/Records.h"
#include "platform/framework/BackgroundJob.h"
#include "platform/runtime/FileName.h"
#include <memory>
#include <optional>

// The price list of one profile kind of a profile group, moved into a file and back.
namespace ALU_ProfilPreise {

// The rows to export: by profile, its variants in their order, then price group.
std::vector<ALU_Preisliste::Eintrag> Eintraege(IWorkSpace& ws, const T_ID& profilgruppe, int profilArt);

// Writes the rows into the file (replaced as a whole). False with the reason in err.
bool Exportieren(IWorkSpace& ws, const T_ID& profilgruppe, int profilArt, const T_FileName& datei, int trennzeichen,
                 T_Error& err);

// Reads the file and writes its prices in one transaction, or nothing: any refused line refuses
// the file, each named in err with its line number. A row names the profile (or one of its
// variants) by short name, and a price group of the profile group's manufacturer; a row not yet
// stored is added. geschrieben: the rows inserted or changed.
// The write runs as a background job (one transaction, progress, cancel); a cancel writes
// nothing and adds no reason.
bool Importieren(IWorkSpace* ws, const T_ID& profilgruppe, int profilArt, const T_FileName& datei,
                 const ALU_Preisliste::Aufbau& aufbau, T_Error& err, int* geschrieben = nullptr);
// The same checks, then the write as a job for the caller to run; none when the file is refused
// (the reasons in err). geschrieben counts the rows the run writes.
std::optional<T_BackgroundJob> ImportJob(IWorkSpace* ws, const T_ID& profilgruppe, int profilArt, const T_FileName& datei,
                                         const ALU_Preisliste::Aufbau& aufbau, T_Error& err,
                                         std::shared_ptr<int> geschrieben = nullptr);

}  // namespace ALU_ProfilPreise
