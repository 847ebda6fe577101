#include "host/qt/GuiTasks.h"
#include <QApplication>
#include <QEvent>
#include <QThread>
#include <condition_variable>
#include <deque>
#include <mutex>

namespace {
std::mutex g_mutex;
std::condition_variable g_ran;
std::deque<std::function<void()>> g_tasks;

// Runs what waits at every event it gets: it reads nothing of the event, which Qt made.
class T_TaskPump : public QObject {
protected:
    bool event(QEvent* e) override {
        for (;;) {
            std::function<void()> task;
            {
                std::lock_guard<std::mutex> l(g_mutex);
                if (g_tasks.empty()) break;
                task = std::move(g_tasks.front());
                g_tasks.pop_front();
            }
            task();
        }
        return QObject::event(e);
    }
};

// Made by the first thread that posts, handed to the user-interface thread; it lasts as long as
// the process, as qApp does.
T_TaskPump* Pump() {
    static T_TaskPump* pump = [] {
        auto* p = new T_TaskPump;
        p->moveToThread(qApp->thread());
        return p;
    }();
    return pump;
}
}  // namespace

bool ALU_GuiTasks::Post(std::function<void()> task) {
    if (!qApp) return false;
    T_TaskPump* pump = Pump();
    {
        std::lock_guard<std::mutex> l(g_mutex);
        g_tasks.push_back(std::move(task));
    }
    QCoreApplication::postEvent(pump, new QEvent(QEvent::User));
    return true;
}

void ALU_GuiTasks::RunAndWait(const std::function<void()>& task) {
    if (!qApp || QThread::currentThread() == qApp->thread()) {
        task();
        return;
    }
    bool done = false;
    // Whatever the task throws is the task's to catch; the waiter is told in any case.
    Post([&] {
        struct Tell {
            bool& done;
            ~Tell() {
                {
                    std::lock_guard<std::mutex> l(g_mutex);
                    done = true;
                }
                g_ran.notify_all();
            }
        } tell{done};
        task();
    });
    std::unique_lock<std::mutex> l(g_mutex);
    g_ran.wait(l, [&] { return done; });
}
