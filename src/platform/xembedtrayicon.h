#pragma once

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QIcon>
#include <QObject>
#include <QSize>
#include <QString>
#include <QTimer>
#include <functional>

#include "platform/mousemessages.h"

namespace platform {

// An icon in an X11 notification area that keeps the freedesktop system tray protocol: a small window of our
// own, on Qt's X connection, that the tray embeds (XEmbed). It draws the icon over the tray's background at
// the size the tray gives it, shows its tip while the pointer rests on it, and reports every mouse message
// the pointer makes on it, once each and in the order they happen. When the tray goes away the window goes
// with it; the icon docks again in the next tray that takes the screen's tray selection. The icon leaves the
// tray when the object goes.
class XEmbedTrayIcon : public QObject, public QAbstractNativeEventFilter {
  public:
    // Receives the message numbers (WM_MOUSEMOVE ...) as they happen.
    using MessageHandler = std::function<void(int message)>;

    // Whether the program runs on X11 with a screen the icon can draw on.
    static bool supported();
    // Whether a tray owns the screen's tray selection now.
    static bool trayPresent();

    // Needs supported(). Docks at once when a tray is present, else when one comes. An empty tip shows
    // none; an empty handler hears no messages.
    XEmbedTrayIcon(QObject* parent, QIcon icon, QString tip, MessageHandler onMessage);
    ~XEmbedTrayIcon() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    // Docks a new window in the tray that owns the selection now, if any.
    void dockInCurrentTray();
    // Takes the window out of the tray, if it has one, and forgets the tray.
    void dropWindow();
    // The window was destroyed by the server: only what is left of ours goes.
    void windowDestroyed();
    void createWindow();
    void requestDock();
    void setProperties();
    void paint();
    void handlePointer(const xcb_generic_event_t* event);
    void showTip();
    void hideTip();
    void deliver(int message) const;

    xcb_connection_t* m_connection;
    xcb_window_t m_root;
    uint8_t m_depth;  // of the root window, which the icon's window and its pixels share
    QIcon m_icon;
    QString m_tip;
    MessageHandler m_onMessage;
    MouseMessages m_mouse;
    // Shows the tip once the pointer has rested on the icon a while.
    QTimer m_tipTimer;
    bool m_tipShown = false;

    // The tray's selection owner that the window docked with, and the window; XCB_WINDOW_NONE while the
    // icon waits for a tray.
    xcb_window_t m_tray = XCB_WINDOW_NONE;
    xcb_window_t m_window = XCB_WINDOW_NONE;
    xcb_gcontext_t m_gc = 0;
    QSize m_size;
};

}  // namespace platform
