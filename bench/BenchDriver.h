#pragma once
// The modal driver of the benchmarks that run jobs: the progress work runs on its own thread, as
// the desktop runs it; every question is answered with its first button, no dialog is confirmed.
#include "platform/widgets/Modal.h"
#include <thread>

namespace pexum_bench {
class T_BenchDriver : public T_ModalDriver {
public:
    int RunMessageBox(const T_MessageBoxData&) override { return 1; }
    bool RunDialog(T_DialogWindow&) override { return false; }
    int RunPopupMenu(const T_PopupMenu&, const std::function<bool(int)>&) override { return 0; }
    bool RunFileDialog(T_FileDialogData&) override { return false; }
    bool RunColorDialog(T_ColorDialogData&) override { return false; }
    void RunProgress(T_ProgressData& p) override {
        std::thread t([&] { if (p.work) p.work(); });
        t.join();
    }
    bool OpenDocument(const T_LStringW&, const T_LStringW&) override { return true; }
};
}  // namespace pexum_bench
