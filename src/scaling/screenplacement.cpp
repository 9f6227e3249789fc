/*
 * Works out a window's size first and then its corner, half of what the size leaves: 75 per cent
 * of 15360 by 11520 gives 11520 by 8640 at 1920, 1440.
 */
#include "scaling/screenplacement.h"

#include <cmath>

ScreenPlacement screenPlacement(int percent, QSizeF screenTwips) {
    ScreenPlacement placement{};
    placement.height = std::floor(percent / 100.0 * screenTwips.height());
    placement.width = std::floor(percent / 100.0 * screenTwips.width());
    placement.top = static_cast<float>((screenTwips.height() - placement.height) / 2);
    placement.left = static_cast<float>((screenTwips.width() - placement.width) / 2);
    return placement;
}
