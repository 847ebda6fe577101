#pragma once
// Cancelling a progress dialog and timing how long it stands after the press.
#include <QElapsedTimer>
#include <QObject>
#include <QPushButton>
#include <QWidget>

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
