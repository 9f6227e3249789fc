/*
 * Sends each call to its hook when one is set and to Qt otherwise.
 */
#include "platform/system.h"

#include <QApplication>
#include <QWidget>

namespace platform {

namespace {
SystemHooks& hooks() {
    static SystemHooks h;
    return h;
}
}  // namespace

void EndProgram() {
    if (hooks().endProgram) {
        hooks().endProgram();
        return;
    }
    // hide() sends no close event, unlike close(); exit() only tells the event loop to return, so
    // control still comes back to the caller.
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    QCoreApplication::exit(0);
}

void Beep() {
    if (hooks().beep)
        hooks().beep();
    else
        QApplication::beep();
}

void DoEvents() {
    if (hooks().doEvents)
        hooks().doEvents();
    else
        QCoreApplication::processEvents();
}

SystemHooks setSystemHooks(SystemHooks h) {
    SystemHooks old = hooks();
    hooks() = std::move(h);
    return old;
}

}  // namespace platform
