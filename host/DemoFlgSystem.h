#pragma once
#include "platform/data/Records.h"
#include <functional>

// A sash system of the demo's series "AT 65" with its two variants; what each of their four
// edges holds is the caller's (edge: the system, the variant, its number from 1, the edge 1..4).
struct T_DemoFlgSystem {
    int art;
    const wchar_t* kurz;
    const wchar_t* name;
    double maxBreite, maxHoehe, maxFlaeche, ufWert;
    const wchar_t* varianten[2][2];  // short name, name
    std::function<bool(const T_ID& system, const T_ID& variante, int nummer, int lage)> kante;
};
// Writes it in the caller's transaction: false when a row could not be written; system stays
// null when the series is not there.
bool CreateDemoFlgSystem(IWorkSpace& ws, const T_DemoFlgSystem& s, T_ID& system, T_Error& err);
