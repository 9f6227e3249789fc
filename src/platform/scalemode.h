#pragma once

#include <QtCore/qnamespace.h>

class QWidget;

// The units a window measures its controls in: twips unless it switches to pixels. Positions, sizes, line
// ends and mouse positions are read and set in the units of the window that holds the control.
namespace platform {

enum ScaleMode { ScaleTwips = 1, ScalePixels = 3 };
void setWindowScaleMode(QWidget* window, ScaleMode mode);
ScaleMode windowScaleMode(const QWidget* window);

// Units per pixel along one axis of the window that holds the widget: 1 in pixels, the screen's twips per
// pixel in twips.
double unitsPerPixel(const QWidget* widget, Qt::Orientation axis);

}  // namespace platform
