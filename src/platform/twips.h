#pragma once

#include <QRect>

// Layout tables are written in twips (1/1440 inch). On screen a twip is 1440 / logical DPI pixels wide,
// 15 at 96 DPI; the chart windows read these figures when they load.
namespace platform {

double twipsPerPixelX();
double twipsPerPixelY();

// Twips to whole pixels, rounded to the nearest pixel.
int twipsToPixelsX(double twips);
int twipsToPixelsY(double twips);
QRect twipsRect(double left, double top, double width, double height);

// The primary screen's size in twips.
double screenWidthTwips();
double screenHeightTwips();

}  // namespace platform
