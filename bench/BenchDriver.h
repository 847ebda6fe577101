#pragma once
// The modal driver of the benchmarks that run jobs: the progress work runs on its own thread, as
// the desktop runs it; every question is answered with its first button, no dialog is confirmed.
#include "platform/widgets/Modal.h"
#include <chrono>
#include <thread>
#include <utility>
#include <vector>

namespace pexum_bench {
class T_BenchDriver : public T_ModalDriver {
public:
    int RunMessageBox(const T_MessageBoxData&) override { return 1; }
    bool RunDialog(T_DialogWindow&) override { return false; }
    int RunPopupMenu(const T_PopupMenu&, const std::function<bool(int)>&) override { return 0; }
    bool RunFileDialog(T_FileDialogData&) override { return false; }
    bool RunColorDialog(T_ColorDialogData&) override { return false; }
    void RunProgress(T_ProgressData& p) override {
        const auto start = Clock::now();
        std::thread t([&] { if (p.work) p.work(); });
        t.join();
        runs.push_back({start, Clock::now()});
    }
    bool OpenDocument(const T_LStringW&, const T_LStringW&) override { return true; }

    using Clock = std::chrono::steady_clock;
    // Each piece of work handed to a thread, from its start to its end: there the desktop's
    // window turns its events; outside them its thread works itself.
    std::vector<std::pair<Clock::time_point, Clock::time_point>> runs;
    // The calling thread's own time from the start of the first piece of work until end, in ms:
    // what it did outside the work it handed over, once the job began (0 without any).
    double OwnTimeAfterWorkBegan(Clock::time_point end) const {
        if (runs.empty()) return 0;
        auto own = end - runs.front().first;
        for (const auto& [from, to] : runs) own -= to - from;
        return std::chrono::duration<double, std::milli>(own).count();
    }
};
}  // namespace pexum_bench
