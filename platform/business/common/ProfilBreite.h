#pragma once
#include "platform/data/Records.h"

class IWorkSpace;

// A profile's width as every list and dialog shows it: the width of its dimension record, the
// general record's width where the profile has no dimensions (or their width is not set).
double ALU_ProfilBreite(IWorkSpace& ws, const T_ID& profil);
