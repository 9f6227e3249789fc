#pragma once

#include <sys/types.h>

#include <QImage>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWindow>
#include <optional>

// A desktop of the test's own on a free display: an X server (Xvfb), a window manager (openbox) and a
// notification area (the trayer panel), as a user's desktop has them. It starts without a Qt application
// object, so a test can start it before its QApplication connects to the display. Stops what it started
// when it goes.
//
// What the server shows is read from outside the program, with the X clients a user has (xwininfo, xprop,
// import), and input goes in through the server's test extension (xdotool), so that it travels the path of
// a real keyboard and mouse. Positions are in screen pixels.
class XvfbSession {
  public:
    XvfbSession() = default;
    ~XvfbSession();
    XvfbSession(const XvfbSession&) = delete;
    XvfbSession& operator=(const XvfbSession&) = delete;

    // Starts the server, then the window manager, waiting until it manages new windows, then the tray
    // panel; empty on success, else what went wrong. The panel takes the tray a moment later: tests of the
    // tray wait for it.
    QString start(QSize screen = QSize(1280, 1024));
    void stop();
    // ":N", empty until started.
    QString display() const { return m_display; }

    // The first program that is not installed, of those the session and its checks use and those the test
    // also needs; empty when all are there. A test skips when one is missing.
    static QString missingProgram(const QStringList& alsoNeeded = {});

    // Runs an X client against the display: its standard output; nullopt after a failure or a timeout.
    std::optional<QString> run(const QString& program, const QStringList& arguments,
                               int timeoutMs = 10000) const;

    // The environment of a program started on the display: the test's own, with the display and Qt's X11
    // platform.
    QProcessEnvironment programEnvironment() const;
    // The windows that the process shows, once it shows one; empty when none comes in time.
    QList<WId> visibleWindowsOf(qint64 pid, int timeoutMs = 20000) const;
    // The window's title once it reads the text, or the last title seen when time runs out.
    QString waitForTitle(WId window, const QString& title, int timeoutMs = 20000) const;
    // The viewable windows whose title is exactly the text, top-level windows and their frames apart; with
    // a window given, only those inside it.
    QList<WId> viewableWindowsTitled(const QString& title, WId inside = 0) const;
    // The tray panel's own top-level window; 0 while there is none.
    WId trayWindow() const;
    // The icon of that title in the tray panel, when it is the one viewable window of that title on the
    // screen; else 0.
    WId trayIcon(const QString& title) const;
    // Ends the tray panel at once, as when it crashes; starts a new one, false when it did not start.
    void stopTray();
    bool startTray();
    // How the server has the window: "IsViewable", "IsUnviewable" or "IsUnMapped"; empty on failure.
    QString mapState(WId window) const;
    // The window manager's frame around the window, title bar included, on the screen; the window's own
    // rectangle when it has no frame; empty on failure.
    QRect frameGeometry(WId window) const;
    // The window's own rectangle on the screen, its frame apart; empty on failure.
    QRect geometry(WId window) const;
    // The atoms of the window's _NET_WM_STATE ("_NET_WM_STATE_ABOVE" ...).
    QStringList netWmState(WId window) const;
    // The window manager's active window (_NET_ACTIVE_WINDOW), 0 when none; and its managed windows from
    // bottom to top (_NET_CLIENT_LIST_STACKING).
    WId activeWindow() const;
    QList<WId> stackingOrder() const;
    // The extents of the window's own shape, relative to the window; nullopt when it has none (it is a
    // rectangle) or on failure.
    std::optional<QRect> shapeExtents(WId window) const;
    // The screen, or a rectangle of it, as the server shows it.
    QImage screenshot(const QRect& area = QRect()) const;

    // Real input: a mouse click (1 left, 3 right) at a screen point, repeated for a double click; the keys
    // named as xdotool names them ("Tab", "Return"); text typed key by key. False when xdotool failed.
    bool click(QPoint at, int button = 1, int repeat = 1) const;
    // Asks the window manager to close a window it manages, as a task bar's close item does
    // (_NET_CLOSE_WINDOW): the manager sends the window what its title bar's close button sends. Unlike the
    // manager's close key, this does not depend on which window has the keyboard. False when not sent.
    bool closeWindow(WId window) const;
    // Asks the window manager to minimise a window, as its title bar's button does. False when not sent.
    bool minimise(WId window) const;
    // A left click at a point of a window, in the window's own pixels.
    bool clickInWindow(WId window, QPoint at) const;
    bool key(const QString& keys) const;
    bool type(const QString& text) const;
    // Moves the pointer without clicking.
    bool movePointer(QPoint to) const;
    // Presses or releases a mouse button where the pointer is, or clicks it there (repeated for a double
    // click).
    bool pressButton(int button) const;
    bool releaseButton(int button) const;
    bool clickHere(int button, int repeat = 1) const;

  private:
    bool waitForWindowManager() const;

    pid_t m_server = -1;
    pid_t m_windowManager = -1;
    pid_t m_tray = -1;
    QString m_display;
    // The window manager's own configuration and cache folders, so that no user setting changes the desktop.
    std::optional<QTemporaryDir> m_home;
};
