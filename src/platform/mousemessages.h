#pragma once

#include <QPoint>
#include <QtGlobal>

// The platform's mouse messages, by number, and the rule that turns a pointer's button presses and releases
// into them.
namespace platform {

inline constexpr int WM_MOUSEMOVE = 0x200;
inline constexpr int WM_LBUTTONDOWN = 0x201;
inline constexpr int WM_LBUTTONUP = 0x202;
inline constexpr int WM_LBUTTONDBLCLK = 0x203;
inline constexpr int WM_RBUTTONDOWN = 0x204;
inline constexpr int WM_RBUTTONUP = 0x205;
inline constexpr int WM_RBUTTONDBLCLK = 0x206;
inline constexpr int WM_MBUTTONDOWN = 0x207;
inline constexpr int WM_MBUTTONUP = 0x208;
inline constexpr int WM_MBUTTONDBLCLK = 0x209;

// One pointer's buttons as messages: a press is the button's down message, a release its up message, and a
// press of the same button that follows a press within the double-click time and distance is its double-click
// message in place of the down message. A double click ends the pair: the next press starts a new one.
class MouseMessages {
  public:
    enum Button { Left, Right, Middle };

    // The double-click time in milliseconds and distance in pixels, on either axis.
    MouseMessages(int doubleClickMs, int doubleClickDistance)
        : m_doubleClickMs(doubleClickMs), m_doubleClickDistance(doubleClickDistance) {}

    // timeMs: the press's time on a clock that wraps around at 2^32 milliseconds, as the X server counts.
    int pressed(Button button, quint32 timeMs, QPoint position);
    int released(Button button) const;

  private:
    int m_doubleClickMs;
    int m_doubleClickDistance;
    // The press that a press of the same button soon after turns into a double click.
    bool m_armed = false;
    Button m_button = Left;
    quint32 m_timeMs = 0;
    QPoint m_position;
};

}  // namespace platform
