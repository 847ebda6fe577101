#pragma once
#include "platform/data/Records.h"
#include <functional>

// One edge of a variant being written: every row it holds carries the system, the variant and
// the edge.
struct T_DemoKante {
    T_ID system, variante;
    int nummer, lage;  // the variant's number from 1, the edge 1..4
    template <class BO> void Setze(BO& bo) const {
        bo.Rec().SetSerFlg(system);
        bo.Rec().SetVariante(variante);
        bo.Rec().SetLage(lage);
    }
};

// A sash system of the demo's series "AT 65" with its two variants; what each of their four
// edges holds is the caller's.
struct T_DemoFlgSystem {
    int art;
    const wchar_t* kurz;
    const wchar_t* name;
    double maxBreite, maxHoehe, maxFlaeche, ufWert;
    const wchar_t* varianten[2][2];  // short name, name
    std::function<bool(const T_DemoKante&)> kante;
};
// Writes it in the caller's transaction: false when a row could not be written; system stays
// null when the series is not there.
bool CreateDemoFlgSystem(IWorkSpace& ws, const T_DemoFlgSystem& s, T_ID& system, T_Error& err);
