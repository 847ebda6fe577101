#pragma once
#include "platform/business/prices/Preisliste.h"
#include "platform/data/Records.h"
#include "platform/runtime/FileName.h"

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
bool Importieren(IWorkSpace* ws, const T_ID& profilgruppe, int profilArt, const T_FileName& datei,
                 const ALU_Preisliste::Aufbau& aufbau, T_Error& err, int* geschrieben = nullptr);

}  // namespace ALU_ProfilPreise
