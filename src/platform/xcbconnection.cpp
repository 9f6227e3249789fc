/*
 * Finds Qt's X connection and wraps two requests on it, each of which waits for the server's
 * answer.
 */
#include "platform/xcbconnection.h"

#include <QGuiApplication>
#include <algorithm>
#include <cstring>

namespace platform {

xcb_connection_t* xcbConnection() {
    // qGuiApp is null until the application object exists, and nativeInterface gives null when Qt
    // runs on another platform.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
    const auto reply = xcbReply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

bool sendClientMessage(xcb_connection_t* connection, xcb_window_t destination, uint32_t eventMask,
                       xcb_window_t window, xcb_atom_t type, const std::array<uint32_t, 5>& data) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = type;
    std::copy(data.begin(), data.end(), message.data.data32);
    const xcb_void_cookie_t cookie = xcb_send_event_checked(connection, 0, destination, eventMask,
                                                            reinterpret_cast<const char*>(&message));
    // xcb_request_check returns null on success and otherwise an error the caller must free, so an
    // empty XcbReply means the server took the message; it does not show that a client has handled
    // it.
    return !xcbReply(xcb_request_check(connection, cookie));
}

}  // namespace platform
