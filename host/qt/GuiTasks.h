#pragma once
#include <functional>

// Work handed to the user-interface thread from another thread. The work itself goes through a
// queue under a lock of the program's own: what the sending thread wrote before is seen by the
// task, and what the task wrote is seen by a sender that waited for it, also by the thread
// checker, which sees none of Qt's own locks (Qt is not built with it). Qt only carries the
// wake-up, an event that holds nothing of the work.
namespace ALU_GuiTasks {
// Runs task on the user-interface thread after the events posted before it; false without qApp.
bool Post(std::function<void()> task);
// Runs task there and returns once it has run; on that thread itself (or without qApp) at once.
void RunAndWait(const std::function<void()>& task);
}  // namespace ALU_GuiTasks
