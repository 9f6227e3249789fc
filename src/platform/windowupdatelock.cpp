/*
 * Switches a window's updates off and on around one record shared by the whole program, which the
 * guard class uses through the same two functions.
 */
#include "platform/windowupdatelock.h"

#include <QPointer>
#include <QWidget>

namespace platform {

namespace {
struct LockedWindow {
    QPointer<QWidget> window;
    // A window whose repainting was off already stays that way after the unlock.
    bool repaintedBefore = true;
};
LockedWindow& lockedWindow() {
    static LockedWindow locked;
    return locked;
}
}  // namespace

bool lockWindowUpdate(QWidget* window) {
    LockedWindow& locked = lockedWindow();
    // The QPointer turns null when the locked window is deleted, so a window that is gone does not
    // block the next lock.
    if (!window || locked.window) return false;
    locked.window = window;
    // Must be read before updates go off, or the unlock would leave them off.
    locked.repaintedBefore = window->updatesEnabled();
    window->setUpdatesEnabled(false);
    return true;
}

void unlockWindowUpdate() {
    LockedWindow& locked = lockedWindow();
    if (locked.window && locked.repaintedBefore) locked.window->setUpdatesEnabled(true);
    locked.window = nullptr;
}

WindowUpdateLock::WindowUpdateLock(QWidget* window) : m_locked(lockWindowUpdate(window)) {}

WindowUpdateLock::~WindowUpdateLock() {
    if (m_locked) unlockWindowUpdate();
}

}  // namespace platform
