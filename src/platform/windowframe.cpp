#include "platform/windowframe.h"

#include <QElapsedTimer>
#include <QThread>
#include <QWidget>
#include <algorithm>
#include <optional>

#include "platform/xcbconnection.h"

namespace platform {

namespace {

// A window manager answers the request at once; one that takes longer is not waited for.
constexpr int kAnswerTimeoutMs = 500;

// The window's _NET_FRAME_EXTENTS (left, right, top, bottom), set by the window manager.
std::optional<QMargins> frameExtents(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t extents) {
    const auto reply = xcbReply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    const auto* sides = static_cast<const quint32*>(xcb_get_property_value(reply.get()));
    return QMargins(int(sides[0]), int(sides[2]), int(sides[1]), int(sides[3]));
}

// Whether the root window's _NET_SUPPORTED lists the atom: the window manager's own word on what it does.
bool managerSupports(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t feature) {
    const xcb_atom_t supported = internAtom(connection, "_NET_SUPPORTED");
    const auto reply = xcbReply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, supported, XCB_ATOM_ATOM, 0, 4096), nullptr));
    if (!reply || reply->format != 32) return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, atoms + count, feature) != atoms + count;
}

xcb_window_t rootOf(xcb_connection_t* connection, xcb_window_t window) {
    const auto reply =
        xcbReply(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    return reply ? reply->root : xcb_window_t(XCB_WINDOW_NONE);
}

QMargins knownMargins(const QWidget* window) {
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}

}  // namespace

QMargins windowFrameMargins(QWidget* window) {
    xcb_connection_t* connection = xcbConnection();  // none on other platforms
    if (!connection) return knownMargins(window);
    const auto id = xcb_window_t(window->winId());  // the X window, made now when the window has none yet
    const xcb_atom_t extents = internAtom(connection, "_NET_FRAME_EXTENTS");
    if (const auto margins = frameExtents(connection, id, extents)) return *margins;

    const xcb_window_t root = rootOf(connection, id);
    const xcb_atom_t request = internAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    if (root == XCB_WINDOW_NONE || !managerSupports(connection, root, request)) return {};
    if (!sendClientMessage(connection, root,
                           XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT, id,
                           request))
        return {};
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < kAnswerTimeoutMs) {
        if (const auto margins = frameExtents(connection, id, extents)) return *margins;
        QThread::msleep(2);
    }
    return {};
}

}  // namespace platform
