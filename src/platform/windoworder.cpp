#include "platform/windoworder.h"

#include <QWidget>

namespace platform {

void SetWindowTopmost(QWidget* window) {
    if (!window) return;
    QWidget* top = window->window();
    if (top->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) return;
    const bool shown = top->isVisible();
    top->setWindowFlag(Qt::WindowStaysOnTopHint, true);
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
