#pragma once
#include "host/qt/Desktop.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <chrono>
#include <functional>
#include <string>

// What the desktop benchmarks share: the offscreen application made as the program makes it,
// and the wait until Qt has nothing left to do.
namespace pexum_bench {

inline void Settle() {
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Handles events until done() or the limit, asleep while none come: processEvents with a time
// drops WaitForMoreEvents and spins, taking a core from the threads the step waits for.
inline bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    QElapsedTimer t;
    t.start();
    // Wakes the wait to look at the limit.
    QTimer wecker;
    wecker.start(50);
    while (!done()) {
        if (t.elapsed() > limit.count()) return false;
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

class T_QtBench {
public:
    explicit T_QtBench(const char* name) : m_name(name), m_app((Offscreen(), m_argc), m_argv) { T_Desktop::PrepareApplication(); }

private:
    static void Offscreen() {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    std::string m_name;
    int m_argc = 1;
    char* m_argv[2] = {m_name.data(), nullptr};
    QApplication m_app;
};

}  // namespace pexum_bench
