#pragma once

#include <QMargins>

class QWidget;

namespace platform {

// The frame that the desktop's window manager puts around a top-level window, title bar included, in
// pixels. It is known before the window is first shown: on X11 the window manager is asked for it
// (_NET_REQUEST_FRAME_EXTENTS), as a window's outer size must be known where it is placed. Empty where
// there is no frame (no window manager, an offscreen platform) or the manager does not say.
QMargins windowFrameMargins(QWidget* window);

}  // namespace platform
