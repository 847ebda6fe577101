#pragma once
#include <cstdint>

// The text keys by which the editors name a coded value, shared by the editors and by whatever
// shows a stored code to the user (the comparison's detail). Null where the code has no name.
namespace ALU_CodeTexts {

// A profile kind, 1 to 8 (main profile, glazing bead, seal, assembly, additional profile,
// compound component, connector, roller-shutter profile).
const wchar_t* ProfilartKey(int art);
// A profile's or price's colour code (anything else: "TST_Farbkennzeichen_Farbneutral").
const wchar_t* FarbkennzeichenKey(int farbkz);
// A finish group's technical code.
const wchar_t* TechnKennungKey(int code);
// An active flag, as the lists show it (0 inactive, 1 active).
const wchar_t* AktivKey(int aktiv);
// A profile's optimised calculation (0 none, 1 bar optimisation).
const wchar_t* OptimierteKalkulationKey(int code);
// A profile's colour assignment (0 outside, 1 inside, 2 rebate area).
const wchar_t* FarbZuordnungKey(int code);
// A profile's unit of quantity (0 metre, 1 piece).
const wchar_t* MengeneinheitKey(int code);
// An assembly member's colour assignment as the member profile's colour code offers it (0
// colour-neutral, 1 outer, 2 inner, 3 outer plus inner colour, 4 rebate area); null where that
// code does not offer it.
const wchar_t* BaugruppenFarbzuordnungKey(int zuordnung, int farbkz);
// An assembly member's insertion reference point (0 outer, 1 inner corner point).
const wchar_t* EinfuegepunktKey(int punkt);
// An assembly member's profile identification (0 group, 1 shell profile, 2 other).
const wchar_t* ProfilkennungKey(int kennung);

// The key of a coded field of a table declaration ("ProfileAllg", "ProfilArt") for the value;
// null when the field is not coded or the value has no name. The active flags of every table
// ("Aktiv", a permitted profile's per usage) are such fields.
const wchar_t* KeyOf(const char* table, const char* field, int64_t value);

}  // namespace ALU_CodeTexts
