/*
 * Holds the fill threads of long lists at a gate until a test opens it. The gate is one static
 * state, so all T_LangeListeSchranke objects share it. The constructor closes it before installing
 * Warten, and the destructor opens it before removing the callback, so no fill stays held.
 */
#include "platform/testsupport/LangeListeSchranke.h"
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {
struct T_Zustand {
    std::mutex mutex;
    std::condition_variable cv;
    bool offen = false;
    int wartend = 0;
};
T_Zustand& Zustand() {
    static T_Zustand z;
    return z;
}

void Warten(const std::atomic<bool>& halt) {
    T_Zustand& z = Zustand();
    std::unique_lock<std::mutex> lock(z.mutex);
    ++z.wartend;
    // halt is no condition the gate is told of: looked at now and then.
    while (!z.offen && !halt) z.cv.wait_for(lock, std::chrono::milliseconds(5));
    --z.wartend;
}
}  // namespace

T_LangeListeSchranke::T_LangeListeSchranke() {
    Schliessen();
    T_ALU_LangeListe::SetzeSchranke(&Warten);
}

T_LangeListeSchranke::~T_LangeListeSchranke() {
    Oeffnen();
    T_ALU_LangeListe::SetzeSchranke(nullptr);
}

void T_LangeListeSchranke::Oeffnen() {
    T_Zustand& z = Zustand();
    {
        std::lock_guard<std::mutex> lock(z.mutex);
        z.offen = true;
    }
    z.cv.notify_all();
}

void T_LangeListeSchranke::Schliessen() {
    std::lock_guard<std::mutex> lock(Zustand().mutex);
    Zustand().offen = false;
}

bool T_LangeListeSchranke::Wartet() const {
    std::lock_guard<std::mutex> lock(Zustand().mutex);
    return Zustand().wartend > 0;
}
