#pragma once

class QWidget;

namespace platform {

// Moves and sizes a top-level window by its outer rectangle, frame included, given in twips of the
// screen as a window's Left, Top, Width and Height are measured. The window takes the nearest whole pixels.
void placeWindow(QWidget* window, double left, double top, double width, double height);

}  // namespace platform
