#include "platform/xembedtrayicon.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QToolTip>
#include <algorithm>
#include <cstring>

#include "platform/xcbconnection.h"

namespace platform {

namespace {

// The protocol's opcode that asks the tray to embed a window, and the flag of _XEMBED_INFO that lets the
// embedder map it.
constexpr uint32_t kSystemTrayRequestDock = 0;
constexpr uint32_t kXEmbedMapped = 1;
// The size the icon asks for, one that panels commonly give; the tray sets the size it wants.
constexpr uint16_t kFirstSide = 22;
// Fields of WM_NORMAL_HINTS that hold a size.
constexpr uint32_t kMinimumSize = 1 << 4;
constexpr uint32_t kBaseSize = 1 << 8;

struct Atoms {
    xcb_atom_t selection;  // _NET_SYSTEM_TRAY_S<screen>
    xcb_atom_t opcode;
    xcb_atom_t manager;
    xcb_atom_t xembedInfo;
    xcb_atom_t netWmName;
    xcb_atom_t utf8String;
};

// The screen that Qt connected to: the number of the display name it was given, as the X library reads it.
int screenNumber() {
    int display = 0;
    int screen = 0;
    char* host = nullptr;
    if (!xcb_parse_display(qgetenv("DISPLAY").constData(), &host, &display, &screen)) screen = 0;
    std::free(host);
    return screen;
}

xcb_screen_t* screenOf(xcb_connection_t* connection) {
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = screenNumber(); i > 0 && it.rem; --i) xcb_screen_next(&it);
    return it.rem ? it.data : nullptr;
}

const Atoms& atoms(xcb_connection_t* connection) {
    static const Atoms known = [connection] {
        const QByteArray selection = "_NET_SYSTEM_TRAY_S" + QByteArray::number(screenNumber());
        return Atoms{internAtom(connection, selection.constData()),
                     internAtom(connection, "_NET_SYSTEM_TRAY_OPCODE"),
                     internAtom(connection, "MANAGER"),
                     internAtom(connection, "_XEMBED_INFO"),
                     internAtom(connection, "_NET_WM_NAME"),
                     internAtom(connection, "UTF8_STRING")};
    }();
    return known;
}

xcb_window_t trayOwner(xcb_connection_t* connection) {
    const auto reply = xcbReply(xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, atoms(connection).selection), nullptr));
    return reply ? reply->owner : xcb_window_t(XCB_WINDOW_NONE);
}

// The icon is drawn as 32-bit pixels 0xffRRGGBB in the host's byte order, over the background read back
// from the window: the screen's own visual must take them as they are.
bool drawablePixels(xcb_connection_t* connection, const xcb_screen_t* screen) {
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const bool hostLittleEndian = QSysInfo::ByteOrder == QSysInfo::LittleEndian;
    if ((setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST) != hostLittleEndian) return false;
    bool wholeWords = false;
    for (auto it = xcb_setup_pixmap_formats_iterator(setup); it.rem; xcb_format_next(&it))
        if (it.data->depth == screen->root_depth)
            wholeWords = it.data->bits_per_pixel == 32 && it.data->scanline_pad == 32;
    if (!wholeWords) return false;
    for (auto depths = xcb_screen_allowed_depths_iterator(screen); depths.rem; xcb_depth_next(&depths))
        for (auto v = xcb_depth_visuals_iterator(depths.data); v.rem; xcb_visualtype_next(&v))
            if (v.data->visual_id == screen->root_visual)
                return v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR && v.data->red_mask == 0xff0000 &&
                       v.data->green_mask == 0xff00 && v.data->blue_mask == 0xff;
    return false;
}

// Adds events to those this program takes from a window another client owns; false when the window is
// gone.
bool selectEvents(xcb_connection_t* connection, xcb_window_t window, uint32_t events) {
    const auto attributes = xcbReply(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr));
    if (!attributes) return false;
    const uint32_t mask = attributes->your_event_mask | events;
    xcb_generic_error_t* error = xcb_request_check(
        connection, xcb_change_window_attributes_checked(connection, window, XCB_CW_EVENT_MASK, &mask));
    std::free(error);
    return !error;
}

QImage iconImage(const QIcon& icon, QSize size) {
    QImage image = icon.pixmap(size, 1.0).toImage();
    if (!image.isNull() && image.size() != size)
        image = image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

void replaceProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                     uint8_t format, uint32_t count, const void* data) {
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property, type, format, count, data);
}

}  // namespace

bool XEmbedTrayIcon::supported() {
    xcb_connection_t* connection = xcbConnection();
    const xcb_screen_t* screen = connection ? screenOf(connection) : nullptr;
    return screen && drawablePixels(connection, screen);
}

bool XEmbedTrayIcon::trayPresent() {
    xcb_connection_t* connection = xcbConnection();
    return connection && trayOwner(connection) != XCB_WINDOW_NONE;
}

XEmbedTrayIcon::XEmbedTrayIcon(QObject* parent, QIcon icon, QString tip, MessageHandler onMessage)
    : QObject(parent),
      m_connection(xcbConnection()),
      m_root(screenOf(m_connection)->root),
      m_depth(screenOf(m_connection)->root_depth),
      m_icon(std::move(icon)),
      m_tip(std::move(tip)),
      m_onMessage(std::move(onMessage)),
      m_mouse(QGuiApplication::styleHints()->mouseDoubleClickInterval(),
              QGuiApplication::styleHints()->mouseDoubleClickDistance()) {
    m_tipTimer.setSingleShot(true);
    m_tipTimer.setInterval(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay));
    QObject::connect(&m_tipTimer, &QTimer::timeout, this, &XEmbedTrayIcon::showTip);
    // A tray that starts announces itself to the root window (the MANAGER message).
    selectEvents(m_connection, m_root, XCB_EVENT_MASK_STRUCTURE_NOTIFY);
    QAbstractEventDispatcher::instance()->installNativeEventFilter(this);
    dockInCurrentTray();
}

XEmbedTrayIcon::~XEmbedTrayIcon() {
    if (auto* dispatcher = QAbstractEventDispatcher::instance()) dispatcher->removeNativeEventFilter(this);
    hideTip();
    dropWindow();
}

void XEmbedTrayIcon::dockInCurrentTray() {
    const xcb_window_t owner = trayOwner(m_connection);
    // Watching the tray tells when it goes; one that has gone already is waited for anew.
    if (owner == XCB_WINDOW_NONE || !selectEvents(m_connection, owner, XCB_EVENT_MASK_STRUCTURE_NOTIFY))
        return;
    m_tray = owner;
    createWindow();
    requestDock();
}

void XEmbedTrayIcon::createWindow() {
    m_window = xcb_generate_id(m_connection);
    m_size = QSize(kFirstSide, kFirstSide);
    // The tray's background shows through where the icon is transparent. Until the tray embeds it the
    // window is a top-level one, which the window manager must leave alone should it ever be mapped there.
    const uint32_t values[] = {XCB_BACK_PIXMAP_PARENT_RELATIVE, 1,
                               XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_STRUCTURE_NOTIFY |
                                   XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE |
                                   XCB_EVENT_MASK_POINTER_MOTION | XCB_EVENT_MASK_ENTER_WINDOW |
                                   XCB_EVENT_MASK_LEAVE_WINDOW};
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, m_root, 0, 0, kFirstSide, kFirstSide, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                      XCB_CW_BACK_PIXMAP | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
    m_gc = xcb_generate_id(m_connection);
    xcb_create_gc(m_connection, m_gc, m_window, 0, nullptr);
    setProperties();
}

void XEmbedTrayIcon::setProperties() {
    const Atoms& a = atoms(m_connection);
    // XEmbed version 0; the embedder maps the window.
    const uint32_t info[] = {0, kXEmbedMapped};
    replaceProperty(m_connection, m_window, a.xembedInfo, a.xembedInfo, 32, 2, info);
    // The tray's name for the icon, and the program's class, as a top-level window has them.
    const QByteArray name = m_tip.toUtf8();
    replaceProperty(m_connection, m_window, a.netWmName, a.utf8String, 8, uint32_t(name.size()),
                    name.constData());
    // The size the icon asks the tray for, as a top-level window asks the window manager.
    uint32_t sizeHints[18] = {};
    sizeHints[0] = kMinimumSize | kBaseSize;
    sizeHints[5] = sizeHints[6] = sizeHints[15] = sizeHints[16] = kFirstSide;
    replaceProperty(m_connection, m_window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32, 18,
                    sizeHints);
    const QByteArray program = QCoreApplication::applicationName().toLocal8Bit();
    const QByteArray windowClass = program + '\0' + program + '\0';
    replaceProperty(m_connection, m_window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                    uint32_t(windowClass.size()), windowClass.constData());
}

void XEmbedTrayIcon::requestDock() {
    sendClientMessage(m_connection, m_tray, XCB_EVENT_MASK_NO_EVENT, m_tray, atoms(m_connection).opcode,
                      {XCB_CURRENT_TIME, kSystemTrayRequestDock, m_window});
}

void XEmbedTrayIcon::dropWindow() {
    if (m_window != XCB_WINDOW_NONE) {
        // The server may have destroyed it with the tray already: that error is no news.
        std::free(xcb_request_check(m_connection, xcb_destroy_window_checked(m_connection, m_window)));
        xcb_free_gc(m_connection, m_gc);
        xcb_flush(m_connection);
    }
    m_window = XCB_WINDOW_NONE;
    m_tray = XCB_WINDOW_NONE;
}

void XEmbedTrayIcon::windowDestroyed() {
    xcb_free_gc(m_connection, m_gc);
    xcb_flush(m_connection);
    m_window = XCB_WINDOW_NONE;
    m_tray = XCB_WINDOW_NONE;
}

void XEmbedTrayIcon::paint() {
    if (m_window == XCB_WINDOW_NONE || m_size.isEmpty()) return;
    const int width = m_size.width();
    const int height = m_size.height();
    // The tray's background, as the window shows it when cleared, with the icon drawn over it.
    xcb_clear_area(m_connection, 0, m_window, 0, 0, 0, 0);
    xcb_generic_error_t* error = nullptr;
    const auto background =
        xcbReply(xcb_get_image_reply(m_connection,
                                     xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_window, 0, 0,
                                                   uint16_t(width), uint16_t(height), ~0u),
                                     &error));
    std::free(error);
    const int stride = width * 4;
    if (!background || xcb_get_image_data_length(background.get()) < stride * height) return;
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        std::memcpy(picture.scanLine(y), xcb_get_image_data(background.get()) + y * stride, size_t(stride));
    {
        QPainter painter(&picture);
        const QImage icon = iconImage(m_icon, m_size);
        painter.drawImage(QPoint((width - icon.width()) / 2, (height - icon.height()) / 2), icon);
    }
    // In bands of rows that each fit into one request.
    const uint32_t room = xcb_get_maximum_request_length(m_connection) * 4 - sizeof(xcb_put_image_request_t);
    const int band = std::max(1, int(room / uint32_t(stride)));
    for (int top = 0; top < height; top += band) {
        const int rows = std::min(band, height - top);
        xcb_put_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_window, m_gc, uint16_t(width),
                      uint16_t(rows), 0, int16_t(top), 0, m_depth, uint32_t(rows * stride),
                      picture.constScanLine(top));
    }
    xcb_flush(m_connection);
}

bool XEmbedTrayIcon::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) {
    (void)result;
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & 0x7f) {
        case XCB_CLIENT_MESSAGE: {
            const auto* e = reinterpret_cast<const xcb_client_message_event_t*>(event);
            const Atoms& a = atoms(m_connection);
            // A tray took the selection: the icon moves there.
            if (e->window == m_root && e->type == a.manager && e->data.data32[1] == a.selection &&
                e->data.data32[2] != m_tray) {
                dropWindow();
                dockInCurrentTray();
            }
            return e->window == m_window && m_window != XCB_WINDOW_NONE;
        }
        case XCB_DESTROY_NOTIFY: {
            const auto* e = reinterpret_cast<const xcb_destroy_notify_event_t*>(event);
            if (e->window == m_window && m_window != XCB_WINDOW_NONE) {
                windowDestroyed();
                dockInCurrentTray();
                return true;
            }
            if (e->window == m_tray && m_tray != XCB_WINDOW_NONE) {
                dropWindow();
                dockInCurrentTray();
            }
            return false;
        }
        case XCB_REPARENT_NOTIFY: {
            const auto* e = reinterpret_cast<const xcb_reparent_notify_event_t*>(event);
            if (e->window != m_window || m_window == XCB_WINDOW_NONE) return false;
            // Back on the root window: the tray let the icon go, or went itself and the server saved the
            // window. The icon docks again only in another tray.
            if (e->parent == m_root) {
                const xcb_window_t left = m_tray;
                dropWindow();
                if (trayOwner(m_connection) != left) dockInCurrentTray();
            }
            return true;
        }
        case XCB_CONFIGURE_NOTIFY: {
            const auto* e = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
            if (e->window != m_window || m_window == XCB_WINDOW_NONE) return false;
            // A new size discards the window's content: an expose follows, which draws the icon anew.
            m_size = QSize(e->width, e->height);
            return true;
        }
        case XCB_EXPOSE: {
            const auto* e = reinterpret_cast<const xcb_expose_event_t*>(event);
            if (e->window != m_window || m_window == XCB_WINDOW_NONE) return false;
            if (e->count == 0) paint();
            return true;
        }
        case XCB_MOTION_NOTIFY:
        case XCB_BUTTON_PRESS:
        case XCB_BUTTON_RELEASE:
        case XCB_ENTER_NOTIFY:
        case XCB_LEAVE_NOTIFY: {
            // The window the event is reported on lies at the same place in all five.
            const auto* e = reinterpret_cast<const xcb_button_press_event_t*>(event);
            if (e->event != m_window || m_window == XCB_WINDOW_NONE) return false;
            handlePointer(event);
            return true;
        }
        default:
            return false;
    }
}

void XEmbedTrayIcon::handlePointer(const xcb_generic_event_t* event) {
    const uint8_t type = event->response_type & 0x7f;
    if (type == XCB_ENTER_NOTIFY) {
        m_tipTimer.start();
        return;
    }
    if (type == XCB_LEAVE_NOTIFY) {
        hideTip();
        return;
    }
    if (type == XCB_MOTION_NOTIFY) {
        if (!m_tipShown) m_tipTimer.start();
        deliver(WM_MOUSEMOVE);
        return;
    }
    const auto* e = reinterpret_cast<const xcb_button_press_event_t*>(event);
    MouseMessages::Button button;
    switch (e->detail) {
        case XCB_BUTTON_INDEX_1:
            button = MouseMessages::Left;
            break;
        case XCB_BUTTON_INDEX_2:
            button = MouseMessages::Middle;
            break;
        case XCB_BUTTON_INDEX_3:
            button = MouseMessages::Right;
            break;
        default:
            return;  // the wheel and further buttons have no message here
    }
    if (type == XCB_BUTTON_PRESS) {
        hideTip();
        deliver(m_mouse.pressed(button, e->time, QPoint(e->root_x, e->root_y)));
    } else {
        deliver(m_mouse.released(button));
    }
}

void XEmbedTrayIcon::showTip() {
    if (m_tip.isEmpty() || m_window == XCB_WINDOW_NONE) return;
    QToolTip::showText(QCursor::pos(), m_tip);
    m_tipShown = true;
}

void XEmbedTrayIcon::hideTip() {
    m_tipTimer.stop();
    if (!m_tipShown) return;
    m_tipShown = false;
    if (QToolTip::text() == m_tip) QToolTip::hideText();
}

void XEmbedTrayIcon::deliver(int message) const {
    if (m_onMessage) m_onMessage(message);
}

}  // namespace platform
