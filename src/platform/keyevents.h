#pragma once

#include <QtGlobal>
#include <functional>

class QWidget;

// The key events a window's handlers receive from a control: KeyPress for each typed character, with its
// character code that the handler may change, and KeyUp for every key released, Shift and arrows included.
namespace platform {

// KeyAscii: the typed character's code (one UTF-16 unit; 8 Backspace, 13 Return). The control receives the
// character the handler leaves in it; 0 drops the key. Keys that type no character raise no KeyPress.
using KeyPressHandler = std::function<void(qint16& KeyAscii)>;
// KeyCode: Qt's key code (for letters and digits the same number as the window library's); Shift: 1 Shift,
// 2 Ctrl, 4 Alt, added. Raised once per release: auto-repeat raises no KeyUp until the key is let go.
using KeyUpHandler = std::function<void(int KeyCode, int Shift)>;

// Installs the handlers on a control for the control's lifetime.
void connectKeyPress(QWidget* control, KeyPressHandler handler);
void connectKeyUp(QWidget* control, KeyUpHandler handler);

}  // namespace platform
