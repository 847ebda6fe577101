#pragma once
// Cancelling a long run in the tests: the press on its progress dialog's Cancel, timed, and the
// count of what the run left in a folder.
#include <QElapsedTimer>
#include <QObject>
#include <QPushButton>
#include <QWidget>
#include <filesystem>
#include <string>
#include <system_error>

// Presses the button the dialog offers (its Cancel); once the dialog is gone, `closedAfter` holds
// the milliseconds since the press (it stays -1 while the dialog stands, and `pressed` stays
// invalid when no button was offered).
inline void PressCancelTimed(QWidget* dialog, QElapsedTimer& pressed, qint64& closedAfter) {
    QElapsedTimer* timer = &pressed;
    qint64* closed = &closedAfter;
    QObject::connect(dialog, &QObject::destroyed, [timer, closed] { *closed = timer->elapsed(); });
    for (QPushButton* b : dialog->findChildren<QPushButton*>())
        if (b->isVisible() && b->isEnabled()) {
            pressed.start();
            b->click();
        }
}

// How many files of the folder begin so (the private copies a run leaves while it runs).
inline int FilesStartingWith(const std::filesystem::path& folder, const std::string& start) {
    int n = 0;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        n += it->path().filename().string().rfind(start, 0) == 0;
    return n;
}
