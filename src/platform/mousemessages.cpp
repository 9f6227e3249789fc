/*
 * Turns button presses and releases into message numbers, keeping only the latest press to
 * recognise a double click.
 */
#include "platform/mousemessages.h"

#include <cstdlib>

namespace platform {

namespace {

struct ButtonMessages {
    int down, up, doubleClick;
};

ButtonMessages messagesOf(MouseMessages::Button button) {
    switch (button) {
        case MouseMessages::Right:
            return {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK};
        case MouseMessages::Middle:
            return {WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK};
        case MouseMessages::Left:
            break;
    }
    return {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK};
}

}  // namespace

int MouseMessages::pressed(Button button, quint32 timeMs, QPoint position) {
    // Unsigned difference: right across the clock's wrap-around.
    const bool soon = timeMs - m_timeMs <= quint32(m_doubleClickMs);
    const bool near = std::abs(position.x() - m_position.x()) <= m_doubleClickDistance &&
                      std::abs(position.y() - m_position.y()) <= m_doubleClickDistance;
    // With a 400 ms limit, left presses at 0, 300 and 600 ms on one spot give 513, 515, 513: the
    // second disarms the pair.
    const bool doubleClick = m_armed && button == m_button && soon && near;
    m_armed = !doubleClick;
    // Another button's press replaces the remembered one, so a quick left, right, left gives three
    // down messages.
    m_button = button;
    m_timeMs = timeMs;
    m_position = position;
    return doubleClick ? messagesOf(button).doubleClick : messagesOf(button).down;
}

int MouseMessages::released(Button button) const {
    return messagesOf(button).up;
}

}  // namespace platform
