/*
 * Converts between twips and pixels with the primary screen's logical DPI, asked for anew on each
 * call, so pixel values computed earlier do not follow a change of DPI.
 */
#include "platform/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace platform {

namespace {
double logicalDpi(bool horizontal) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // 96 stands in when there is no screen, and below for a DPI of 0, which the callers would
    // divide by.
    if (!screen) return 96.0;
    const double dpi = horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
    return dpi > 0 ? dpi : 96.0;
}
}  // namespace

double twipsPerPixelX() {
    return 1440.0 / logicalDpi(true);
}
double twipsPerPixelY() {
    return 1440.0 / logicalDpi(false);
}

int twipsToPixelsX(double twips) {
    return static_cast<int>(std::lround(twips / twipsPerPixelX()));
}
int twipsToPixelsY(double twips) {
    return static_cast<int>(std::lround(twips / twipsPerPixelY()));
}

QRect twipsRect(double left, double top, double width, double height) {
    // Width and height are rounded apart from the position: at 96 DPI, left 7 and width 7 both
    // give 0 pixels, though the right edge at 14 twips would round to 1.
    return QRect(twipsToPixelsX(left), twipsToPixelsY(top), twipsToPixelsX(width), twipsToPixelsY(height));
}

double screenWidthTwips() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() * twipsPerPixelX() : 0.0;
}

double screenHeightTwips() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() * twipsPerPixelY() : 0.0;
}

}  // namespace platform
