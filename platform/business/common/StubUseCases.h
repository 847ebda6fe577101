#pragma once
#include "platform/business/common/StubUseCase.h"
// The use cases of the areas that have landed.
#include "platform/business/choosers/Choosers.h"
#include "platform/business/formulas/Formulas.h"
#include "platform/business/profiles/Profiles.h"
#include "platform/business/tools/Tools.h"
#include "platform/business/prices/Preise.h"
#include "platform/business/prices/Rabattgruppe.h"
#include "platform/business/prices/KomponentenPreisgruppe.h"
#include "platform/business/prices/Stammsatz.h"
#include "platform/business/series/SerienAllg.h"
#include "platform/business/series/SerieZulProfile.h"
#include "platform/business/series/SerVerweisTabelle.h"
#include "platform/business/systems/SerBlendrahmenSystem.h"
#include "platform/business/series/SystemUseCases.h"
#include "platform/business/finishes/AusfTabelle.h"
#include "platform/business/glazing/Verglasung.h"
#include "platform/business/muntins/Sprossenvariante.h"
#include "platform/business/coaters/BeschichterGruppen.h"
#include "platform/business/connectors/Verbinder.h"
#include "platform/business/thermal/UfProfilkombination.h"
#include "platform/business/presets/Vorbelegung.h"
#include "platform/business/thermal/BtBDiagramm.h"

// Use cases whose areas are still to come; each moves to its own header when its area lands.
PX_STUB_USECASE(T_Uc_ALU_Bestellnummer)
PX_STUB_USECASE(T_Uc_ALU_VerglVarianten)
PX_STUB_USECASE(T_Uc_ALU_3DObjekte)
PX_STUB_USECASE(T_Uc_ALU_Art2Mawi)
PX_STUB_USECASE(T_Uc_ALU_SQLDirect)
PX_STUB_USECASE(T_Uc_ALU_Konstruktion)
