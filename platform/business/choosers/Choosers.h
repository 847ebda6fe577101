#pragma once
// The use cases of the choosers area, for the module's registration list.
#include "platform/business/choosers/Arbeitsplatz.h"
#include "platform/business/choosers/BedingungAttribut.h"
#include "platform/business/choosers/Hersteller.h"
#include "platform/business/choosers/Listen.h"
#include "platform/business/choosers/Standardtexte.h"
#include "platform/business/choosers/VerwaltungID.h"
#include "platform/business/profiles/ProfileAllg.h"
