#pragma once

class QWidget;

// Suspends the repainting of a window while many of its controls change, so that it repaints once when
// unlocked instead of once per change. One window at a time is locked: locking fails while another lock
// is held.
namespace platform {

// Returns false, changing nothing, when window is null or a window is locked already.
bool lockWindowUpdate(QWidget* window);
// Unlocks the locked window, if any, and lets it repaint.
void unlockWindowUpdate();

// Holds the lock for its own lifetime, so no return path can leave a window locked. When the lock could
// not be taken it does nothing, and leaves the other holder's lock alone.
class WindowUpdateLock {
  public:
    explicit WindowUpdateLock(QWidget* window);
    ~WindowUpdateLock();
    WindowUpdateLock(const WindowUpdateLock&) = delete;
    WindowUpdateLock& operator=(const WindowUpdateLock&) = delete;

  private:
    bool m_locked;
};

}  // namespace platform
