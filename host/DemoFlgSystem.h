#pragma once
#include "platform/data/Records.h"
#include <map>
#include <string>

// A sash system of the demo's series "AT 65" with its two variants, and what each of their four
// edges holds: the sash position where it has a profile (inside and outside, the edge value in
// the second variant), the frame insert (with its profile where one is named) and, where a web
// is named, the web as the insert's row at the bottom edge and at every edge of the second
// variant. Profiles by their short names.
struct T_DemoFlgSystem {
    int art;
    const wchar_t* kurz;
    const wchar_t* name;
    double maxBreite, maxHoehe, maxFlaeche, ufWert;
    const wchar_t* varianten[2][2];  // short name, name
    const wchar_t* lageProfil;
    double randwert;  // of the second variant's sash positions
    const wchar_t* einlegerProfil;
    const wchar_t* steg;
};
// Writes it in the caller's transaction: false when a row could not be written; system stays
// null when the series is not there.
bool CreateDemoFlgSystem(IWorkSpace& ws, const T_DemoFlgSystem& s, const std::map<std::wstring, T_ID>& profile, T_ID& system, T_Error& err);
