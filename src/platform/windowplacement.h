#pragma once

class QWidget;

namespace platform {

// Moves and sizes a top-level window by its outer rectangle, frame included, given in twips of the
// screen as a window's Left, Top, Width and Height are measured. The window takes the nearest whole pixels.
void placeWindow(QWidget* window, double left, double top, double width, double height);

// Centres a top-level window on the screen as the windows' load steps do: Left = (screen width - Width) / 2
// and Top likewise, in twips and single precision, not rounded before the window takes whole pixels.
void centreOnScreen(QWidget* window);

}  // namespace platform
