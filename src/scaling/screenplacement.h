#pragma once

#include <QSizeF>

// Where a window goes when it is sized to a share of the screen and centred, in twips of the screen.
struct ScreenPlacement {
    double height;  // whole twips, the share taken down
    double width;
    float top;  // centred; may end in a half
    float left;
};

ScreenPlacement screenPlacement(int percent, QSizeF screenTwips);
