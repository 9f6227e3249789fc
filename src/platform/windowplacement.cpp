#include "platform/windowplacement.h"

#include <QWidget>
#include <algorithm>

#include "platform/twips.h"
#include "platform/windowframe.h"

namespace platform {

void placeWindow(QWidget* window, double left, double top, double width, double height) {
    // The frame is what the outer rectangle adds to the window's own geometry; 0 before it is shown.
    const int frameWidth = window->frameGeometry().width() - window->geometry().width();
    const int frameHeight = window->frameGeometry().height() - window->geometry().height();
    window->move(twipsToPixelsX(left), twipsToPixelsY(top));  // a top-level window's position is its frame's
    window->resize(std::max(0, twipsToPixelsX(width) - frameWidth),
                   std::max(0, twipsToPixelsY(height) - frameHeight));
}

void centreOnScreen(QWidget* window) {
    // The window's Width and Height are its outer size: the frame and the title bar count, even before
    // the window is shown.
    const QMargins frame = windowFrameMargins(window);
    const QSize outer = window->size().grownBy(frame);
    const float width = float(outer.width() * twipsPerPixelX());
    const float height = float(outer.height() * twipsPerPixelY());
    const float left = (float(screenWidthTwips()) - width) / 2;
    const float top = (float(screenHeightTwips()) - height) / 2;
    // The frame's corner goes there, the window itself inside the frame.
    const QPoint inside(twipsToPixelsX(left) + frame.left(), twipsToPixelsY(top) + frame.top());
    window->setGeometry(QRect(inside, window->size()));
}

}  // namespace platform
