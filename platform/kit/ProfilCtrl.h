#pragma once
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/kit/Agent.h"

// The controller of the dialogs and tabs on the shared profile model (the price tab and its
// dialogs, the bulk price changes, the bar lengths of a finish group).
using T_ALU_PreisCtrl = T_ALU_ModelCtrl<T_Pac_Model_ALU_ProfAllg, T_Uc_ALU_ProfileAllg>;
