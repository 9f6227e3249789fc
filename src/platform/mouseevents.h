#pragma once

#include <QPointF>
#include <functional>

class QWidget;

// The mouse moves a window's handlers receive from the window's own surface.
namespace platform {

// Button: the buttons held, 1 left, 2 right, 4 middle, added; Shift: 1 Shift, 2 Ctrl, 4 Alt, added; X and Y
// in the scale units of the surface's window (pixels or twips), from the surface's top-left corner.
using MouseMoveHandler = std::function<void(int Button, int Shift, float X, float Y)>;

// Calls the handler for every move of the mouse over the surface itself, buttons held or not. A move over a
// child control belongs to the control and does not reach the handler.
void connectMouseMove(QWidget* surface, MouseMoveHandler handler);

// Queues a move to the surface's handler, as if the mouse stood at the position (in pixels from the
// surface's top-left corner, wherever that lies) with no button or key held: the handler gets it from the
// event loop, after the moves queued before it, and never while another call of it is still running (a
// handler that waits in a popup menu gets the next move once it returns). Nothing happens when the surface
// has no handler, or is gone by then. The notification area sends its icon's messages this way.
void postMouseMove(QWidget* surface, QPointF position);

}  // namespace platform
