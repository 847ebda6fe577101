#pragma once
#include "platform/widgets/MainWindow.h"

// The host's main window, one per process. The host renders it; tests drive it headless.
T_MainWindow& TGetMainWindow();
inline T_WidgetContainer* TGetMainPanel() { return &TGetMainWindow(); }
// A fresh window (tests start every case on a clean one).
void TResetMainWindow();

// The host application as the module sees it: it ends by closing the main window, the host
// then leaves its event loop.
class T_Application {
public:
    void Exit(int code) {
        (void)code;
        TGetMainWindow().RequestClose();
    }
};
T_Application& TGetApplication();
