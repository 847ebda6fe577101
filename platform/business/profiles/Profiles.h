#pragma once
// The use cases of the profiles area, for the module's registration list.
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/business/profiles/Profilgruppe.h"
