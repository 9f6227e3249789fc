#pragma once

class QWidget;

// A window's place among the desktop's windows.
namespace platform {

// Keeps a top-level window above all ordinary windows. Qt applies the flag by creating the native window
// anew, which hides a shown window: such a window is shown again, where it was. Wayland compositors may
// ignore it.
void SetWindowTopmost(QWidget* window);

// Brings the shown window that holds the widget to the front and gives it the focus; a hidden window
// stays hidden.
void SetForegroundWindow(QWidget* window);

}  // namespace platform
