#pragma once
#include "host/qt/Desktop.h"
#include <QApplication>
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
