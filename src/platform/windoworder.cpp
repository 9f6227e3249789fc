#include "platform/windoworder.h"

#include <QWidget>

namespace platform {

void SetWindowTopmost(QWidget* window) {
    if (!window) return;
    QWidget* top = window->window();
    if (top->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) return;
    const bool shown = top->isVisible();
    // The new native window would take the old one's corner for its frame's: it keeps the window's own
    // rectangle instead, so a window placed with its frame in mind stays where it was put.
    const QRect placed = top->geometry();
    top->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    top->setGeometry(placed);
    if (shown) top->show();
}

void SetForegroundWindow(QWidget* window) {
    if (!window) return;
    QWidget* top = window->window();
    if (!top->isVisible()) return;
    top->raise();
    top->activateWindow();
}

}  // namespace platform
