#pragma once
#include "platform/widgets/Event.h"
#include "platform/widgets/Widgets.h"
#include <chrono>
#include <cstdint>
#include <vector>

// The selection a list's double click switches. The first click of a double click on a row of a
// selection of several takes it down to that row before the double click comes (a list chooses on
// the click); the rows chosen before are given back when the double click follows on that row at
// once, so a mixed selection is inverted row by row, not in its clicked row alone.
class T_ALU_UmschaltAuswahl {
public:
    // Every list notification (EVC_LIST) of the list, before the view acts on it.
    void Melde(const T_Event& e, T_ListView& liste);
    // After a switch rewrote the rows: the selection they kept is the one known.
    void Merke(const T_ListView& liste);

private:
    std::vector<int> m_auswahl;  // the selection known, of the rows of m_revision
    uint64_t m_revision = ~uint64_t(0);
    std::vector<int> m_vorher;  // the selection a click took down to one of its rows, and when
    uint64_t m_vorherRevision = 0;
    std::chrono::steady_clock::time_point m_wann;
};
