/*
 * Keeps a window's scale mode as a dynamic property on the widget itself, so it goes when the
 * window does.
 */
#include "platform/scalemode.h"

#include <QVariant>
#include <QWidget>

#include "platform/twips.h"

namespace platform {

namespace {
constexpr const char* kScaleModeProperty = "vbScaleMode";
}  // namespace

void setWindowScaleMode(QWidget* window, ScaleMode mode) {
    window->setProperty(kScaleModeProperty, static_cast<int>(mode));
}

ScaleMode windowScaleMode(const QWidget* window) {
    const QVariant v = window ? window->property(kScaleModeProperty) : QVariant();
    // A null window, an unset property or a value other than 3 counts as twips.
    return v.isValid() && v.toInt() == ScalePixels ? ScalePixels : ScaleTwips;
}

double unitsPerPixel(const QWidget* widget, Qt::Orientation axis) {
    if (windowScaleMode(widget->window()) == ScalePixels) return 1.0;
    return axis == Qt::Horizontal ? twipsPerPixelX() : twipsPerPixelY();
}

}  // namespace platform
