#pragma once
#include "platform/kit/LangeListe.h"

// Holds every long list's fill, for as long as it lives, once its thread has read every row and
// before it hands them in, until the test opens the gate: what the window shows meanwhile is
// then known, however fast or slow the machine. A fill stopped meanwhile goes at once.
class T_LangeListeSchranke {
public:
    T_LangeListeSchranke();
    ~T_LangeListeSchranke();
    T_LangeListeSchranke(const T_LangeListeSchranke&) = delete;
    T_LangeListeSchranke& operator=(const T_LangeListeSchranke&) = delete;
    // Lets the fills through (those held and those to come), or holds them again.
    void Oeffnen();
    void Schliessen();
    // True once a fill waits at the gate.
    bool Wartet() const;
};
