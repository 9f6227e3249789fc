#pragma once

#include <functional>

class QWidget;

// The mouse moves a window's handlers receive from the window's own surface.
namespace platform {

// Button: the buttons held, 1 left, 2 right, 4 middle, added; Shift: 1 Shift, 2 Ctrl, 4 Alt, added; X and Y
// in the scale units of the surface's window (pixels or twips), from the surface's top-left corner.
using MouseMoveHandler = std::function<void(int Button, int Shift, float X, float Y)>;

// Calls the handler for every move of the mouse over the surface itself, buttons held or not. A move over a
// child control belongs to the control and does not reach the handler; a move that the program sends to
// the surface, as the notification area sends its icon's messages, reaches it wherever it lies.
void connectMouseMove(QWidget* surface, MouseMoveHandler handler);

}  // namespace platform
