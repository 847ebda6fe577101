#include "host/qt/BusyCursor.h"
#include <QApplication>
#include <QCursor>
#include <vector>

namespace {
// The steps running, one count per window that waits for the user (the main window's first).
std::vector<int>& Levels() {
    static std::vector<int> levels{0};
    return levels;
}
bool g_shown = false;
}  // namespace

void T_BusyCursor::Enter() {
    ++Levels().back();
    Apply();
}

void T_BusyCursor::Leave() {
    // A step that began before the window now waiting does not end inside it.
    if (Levels().back() > 0) --Levels().back();
    Apply();
}

T_BusyCursor::UserWait::UserWait() {
    Levels().push_back(0);
    Apply();
}

T_BusyCursor::UserWait::~UserWait() {
    if (Levels().size() > 1) Levels().pop_back();
    Apply();
}

bool T_BusyCursor::Shown() { return g_shown; }

void T_BusyCursor::Apply() {
    if (!qApp) return;
    const bool want = Levels().back() > 0;
    if (want == g_shown) return;
    g_shown = want;
    // One entry of Qt's cursor stack is ours; it goes out with the last step.
    if (want) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
}
