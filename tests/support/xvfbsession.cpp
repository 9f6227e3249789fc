/*
 * Runs a desktop of its own for tests: an Xvfb server, the openbox window manager and the trayer
 * panel, each a child process. start() brings them up in that order, since each needs the one
 * before, and stop() ends them in reverse. Most questions and input go through run(), which starts
 * a command-line tool on the session's display and returns its output for the caller to parse.
 * Screenshots call capture() directly, and closing a window uses an X connection of its own. An
 * empty m_display means that no session is up.
 */
#include "support/xvfbsession.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QStandardPaths>
#include <csignal>
#include <vector>

#include "platform/xcbconnection.h"

extern char** environ;

namespace {

// readDisplayNumber allows this long for each byte, waitForWindowManager for its whole run.
constexpr int kStartTimeoutMs = 10000;

// Starts a program found on PATH with the environment plus the extra entries; its standard output goes to
// the descriptor given, else with its standard error to /dev/null. It inherits every descriptor made
// without close-on-exec. -1 when it could not be started.
pid_t spawn(const QStringList& arguments, const std::vector<QByteArray>& extraEnvironment = {},
            int outputFd = -1) {
    // args and env own the characters that argv and envp point to, so both must live until
    // posix_spawnp has returned.
    std::vector<QByteArray> args;
    for (const QString& a : arguments) args.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    std::vector<QByteArray> env(extraEnvironment);
    for (char** e = environ; *e; ++e) {
        const QByteArray entry(*e);
        bool replaced = false;
        // Compares up to and including the "=": an extra "DISPLAY=:5" displaces the inherited
        // DISPLAY, but not a variable whose name merely starts that way.
        for (const QByteArray& extra : extraEnvironment)
            replaced = replaced || entry.startsWith(extra.left(extra.indexOf('=') + 1));
        if (!replaced) env.push_back(entry);
    }
    std::vector<char*> envp;
    for (QByteArray& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The duplicate on standard output does not carry close-on-exec, so the child keeps it while
    // the original descriptor closes.
    if (outputFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, outputFd, STDOUT_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return failed ? -1 : pid;
}

// Asks with SIGTERM, looks every 100 ms for up to 5 seconds whether the child has gone, then kills
// it. Each way out has collected the child, and sets the pid to -1 so that a second call does
// nothing and cannot hit another process that has been given the same number.
void terminate(pid_t& pid) {
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    for (int waited = 0; waited < 50; ++waited) {
        if (::waitpid(pid, nullptr, WNOHANG) == pid) {
            pid = -1;
            return;
        }
        ::usleep(100 * 1000);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    pid = -1;
}

// Reads the descriptor to its end; false when the time ran out first.
bool readAll(int fd, QByteArray& out, const QElapsedTimer& clock, int timeoutMs) {
    pollfd watch{fd, POLLIN, 0};
    char buffer[65536];
    for (;;) {
        // The limit covers the whole output, not each piece: with 5000 ms allowed and 1200 gone,
        // the next poll waits 3800 at most.
        const int left = int(timeoutMs - clock.elapsed());
        if (left <= 0 || ::poll(&watch, 1, left) <= 0) return false;
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // The end comes once every copy of the writing end is closed, normally when the program
        // exits.
        if (n == 0) return true;
        if (n < 0) return false;
        out.append(buffer, n);
    }
}

// Runs a program to its end: its standard output when it exits with 0 in time, else nullopt.
std::optional<QByteArray> capture(const QStringList& arguments, const std::vector<QByteArray>& environment,
                                  int timeoutMs) {
    int fds[2];
    // Close-on-exec keeps both ends out of other programs started meanwhile; a stray copy of the
    // writing end would hold back the end of the output.
    if (::pipe2(fds, O_CLOEXEC) != 0) return std::nullopt;
    // Our own writing end is closed right after this, or the reading below would never see an end.
    const pid_t pid = spawn(arguments, environment, fds[1]);
    ::close(fds[1]);
    QElapsedTimer clock;
    clock.start();
    QByteArray out;
    const bool complete = pid > 0 && readAll(fds[0], out, clock, timeoutMs);
    ::close(fds[0]);
    if (pid <= 0) return std::nullopt;
    // A program that ran out of time is killed first, so that the wait below, which collects it,
    // does not hang.
    if (!complete) ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Output read in full still counts for nothing when the program failed or was ended by a
    // signal.
    if (!complete || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return out;
}

// The display number that the server writes to the pipe once it accepts connections.
QString readDisplayNumber(int fd) {
    // Read a byte at a time up to the line break. A server that exits early closes the pipe, which
    // ends the wait with an empty answer.
    QByteArray line;
    pollfd watch{fd, POLLIN, 0};
    while (!line.endsWith('\n')) {
        if (::poll(&watch, 1, kStartTimeoutMs) <= 0) return {};
        char c = 0;
        const ssize_t n = ::read(fd, &c, 1);
        if (n <= 0) return {};
        line.append(c);
    }
    return QString::fromLatin1(line).trimmed();
}

QString windowId(WId window) {
    return QString::number(window);
}

std::optional<int> matchNumber(const QString& text, const QString& label) {
    // The label is taken literally, and the number may be negative, as for a window partly left of
    // the screen.
    const auto match =
        QRegularExpression(QRegularExpression::escape(label) + QStringLiteral(":\\s+(-?\\d+)")).match(text);
    if (!match.hasMatch()) return std::nullopt;
    return match.captured(1).toInt();
}

}  // namespace

XvfbSession::~XvfbSession() {
    stop();
}

// Empty on success, else what went wrong; after a failed step, whatever was already running is
// stopped.
QString XvfbSession::start(QSize screen) {
    // A session still running from an earlier start is replaced.
    stop();
    int fds[2];
    // Plain pipe, without close-on-exec: Xvfb must inherit the writing end under the very number
    // that -displayfd names.
    if (::pipe(fds) != 0) return QStringLiteral("no pipe for Xvfb");
    ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);  // the server gets the writing end only
    // Size and colour depth: 1280 by 800 gives "1280x800x24".
    const QString geometry = QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height());
    // -displayfd: the server picks a free display and writes its number to the descriptor.
    m_server = spawn({QStringLiteral("Xvfb"), QStringLiteral("-displayfd"), QString::number(fds[1]),
                      QStringLiteral("-screen"), QStringLiteral("0"), geometry, QStringLiteral("-nolisten"),
                      QStringLiteral("tcp")});
    ::close(fds[1]);
    // A server that could not be spawned and one that never reported a number both end up as an
    // empty string.
    const QString number = m_server > 0 ? readDisplayNumber(fds[0]) : QString();
    ::close(fds[0]);
    if (number.isEmpty()) {
        stop();
        return QStringLiteral("Xvfb did not start");
    }
    // From here on run() works, which waitForWindowManager relies on.
    m_display = QLatin1Char(':') + number;
    const QByteArray display = "DISPLAY=" + m_display.toLocal8Bit();

    // openbox gets empty folders for its settings, cache and data, so that those of the user
    // running the tests have no effect on the desktop.
    m_home.emplace();
    const QByteArray home = m_home->path().toLocal8Bit();
    m_windowManager = spawn({QStringLiteral("openbox"), QStringLiteral("--sm-disable")},
                            {display, "XDG_CONFIG_HOME=" + home + "/config",
                             "XDG_CACHE_HOME=" + home + "/cache", "XDG_DATA_HOME=" + home + "/data"});
    // Must succeed before the tray starts, whose window could otherwise be among the dropped ones.
    if (!waitForWindowManager()) {
        stop();
        return QStringLiteral("openbox did not take over the screen");
    }

    if (!startTray()) {
        stop();
        return QStringLiteral("trayer did not start");
    }
    return {};
}

void XvfbSession::stopTray() {
    terminate(m_tray);
}

// Also replaces a tray that is running. True says only that trayer was spawned; whether its panel
// has come up is for trayWindow() to tell.
bool XvfbSession::startTray() {
    stopTray();
    m_tray = spawn({QStringLiteral("trayer"), QStringLiteral("--edge"), QStringLiteral("top"),
                    QStringLiteral("--align"), QStringLiteral("right"), QStringLiteral("--widthtype"),
                    QStringLiteral("request"), QStringLiteral("--height"), QStringLiteral("24")},
                   {"DISPLAY=" + m_display.toLocal8Bit()});
    return m_tray > 0;
}

// A window manager marks the screen as its own with _NET_SUPPORTING_WM_CHECK once it holds the screen's
// manager selection, but it may go on starting up for a while, and openbox drops the map requests that come
// meanwhile: such a window never comes up. The desktop is ready once the manager has taken a window of its
// own, a small probe window: one that comes too early is closed and another one is shown, until one is
// managed.
bool XvfbSession::waitForWindowManager() const {
    QElapsedTimer clock;
    clock.start();
    const auto running = [&] {
        // waitpid answers 0 only while openbox is running, so its exit ends the loops early
        // instead of using up the time.
        return clock.elapsed() < kStartTimeoutMs && ::waitpid(m_windowManager, nullptr, WNOHANG) == 0;
    };
    // First stage: wait for the mark on the root window. If the time runs out here, the second
    // loop does not start either and the answer is false.
    while (running()) {
        const std::optional<QString> check = run(
            QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
        if (check && check->contains(QLatin1String("window id #"))) break;
        ::usleep(20 * 1000);
    }
    // Serves as the window's name, by which xdotool finds it, and as the text it shows.
    const QString probeName = QStringLiteral("veltrano-desktop-probe");
    while (running()) {
        pid_t probe = spawn({QStringLiteral("xmessage"), QStringLiteral("-name"), probeName,
                             QStringLiteral("-geometry"), QStringLiteral("+0+0"), probeName},
                            {"DISPLAY=" + m_display.toLocal8Bit()});
        bool managed = false;
        QElapsedTimer waited;
        waited.start();
        // Each probe gets a second to be managed before the next one is tried.
        while (!managed && waited.elapsed() < 1000 && running()) {
            ::usleep(20 * 1000);
            const QString ids = run(QStringLiteral("xdotool"),
                                    {QStringLiteral("search"), QStringLiteral("--classname"), probeName})
                                    .value_or(QString());
            // One window found in the state Normal is enough; the window manager sets WM_STATE
            // when it takes a window on.
            for (const QString& id : ids.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                managed = managed || run(QStringLiteral("xprop"),
                                         {QStringLiteral("-id"), id, QStringLiteral("WM_STATE")})
                                         .value_or(QString())
                                         .contains(QLatin1String("window state: Normal"));
        }
        // Closed whether it was managed or not, so that no probe is left on the desktop the test
        // sees.
        terminate(probe);
        if (managed) return true;
    }
    return false;
}

// The clients go before the server they are connected to, and the temporary home only after
// openbox, which uses it. Can be called at any time, also twice or before start().
void XvfbSession::stop() {
    terminate(m_tray);
    terminate(m_windowManager);
    terminate(m_server);
    m_display.clear();
    m_home.reset();
}

// The first program not found on PATH, or empty when all are there. It needs no session, so a test
// can ask before start().
QString XvfbSession::missingProgram(const QStringList& alsoNeeded) {
    QStringList programs{QStringLiteral("Xvfb"),     QStringLiteral("openbox"), QStringLiteral("trayer"),
                         QStringLiteral("xdotool"),  QStringLiteral("xprop"),   QStringLiteral("xwininfo"),
                         QStringLiteral("xmessage"), QStringLiteral("import")};
    programs += alsoNeeded;
    for (const QString& program : programs)
        if (QStandardPaths::findExecutable(program).isEmpty()) return program;
    return {};
}

std::optional<QString> XvfbSession::run(const QString& program, const QStringList& arguments,
                                        int timeoutMs) const {
    // Without a session no tool is started at all.
    if (m_display.isEmpty()) return std::nullopt;
    const std::optional<QByteArray> out =
        capture(QStringList{program} + arguments, {"DISPLAY=" + m_display.toLocal8Bit(), "LC_ALL=C.UTF-8"},
                timeoutMs);
    if (!out) return std::nullopt;
    return QString::fromUtf8(*out);
}

QProcessEnvironment XvfbSession::programEnvironment() const {
    // The test's own environment, with the display and the Qt platform replaced, so the program
    // opens real X windows even when the test itself runs on another platform plugin.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return env;
}

QList<WId> XvfbSession::visibleWindowsOf(qint64 pid, int timeoutMs) const {
    // With --sync xdotool itself waits until a window matches. When the time is up, capture kills
    // it and the list stays empty.
    const QString ids = run(QStringLiteral("xdotool"),
                            {QStringLiteral("search"), QStringLiteral("--sync"),
                             QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), QString::number(pid)},
                            timeoutMs)
                            .value_or(QString());
    QList<WId> windows;
    for (const QString& id : ids.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        windows.append(id.toULongLong());
    return windows;
}

// Returns the title last seen, whether it matches or not, so that a failing comparison shows what
// was there. The title is read at least once, even with a timeout of 0.
QString XvfbSession::waitForTitle(WId window, const QString& title, int timeoutMs) const {
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        // _NET_WM_NAME = "title"
        QString seen =
            run(QStringLiteral("xprop"), {QStringLiteral("-id"), windowId(window), QStringLiteral("-notype"),
                                          QStringLiteral("_NET_WM_NAME")})
                .value_or(QString())
                .trimmed();
        // Takes what stands between the first quote and the one at the end: _NET_WM_NAME = "LIRF"
        // gives LIRF. Without a quote the property is missing and the title counts as empty.
        const qsizetype open = seen.indexOf(QLatin1Char('"'));
        seen = open < 0 ? QString() : seen.mid(open + 1);
        if (seen.endsWith(QLatin1Char('"'))) seen.chop(1);
        if (seen == title || clock.elapsed() >= timeoutMs) return seen;
        ::usleep(100 * 1000);
    }
}

QList<WId> XvfbSession::viewableWindowsTitled(const QString& title, WId inside) const {
    // Every window of the screen, or of the window, one a line: "0x400010 "title": (...) geometry".
    const QStringList where =
        inside ? QStringList{QStringLiteral("-id"), windowId(inside)} : QStringList{QStringLiteral("-root")};
    const QString tree =
        run(QStringLiteral("xwininfo"), where + QStringList{QStringLiteral("-tree")}).value_or(QString());
    const QString named = QStringLiteral(" \"%1\": ").arg(title);
    QList<WId> windows;
    for (const QString& line : tree.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        const qsizetype space = trimmed.indexOf(QLatin1Char(' '));
        // The rest of the line, from the blank on, must begin with the quoted title and its colon,
        // so a longer title that only contains the wanted one does not match.
        if (!trimmed.startsWith(QLatin1String("0x")) || trimmed.mid(space).indexOf(named) != 0) continue;
        const WId window = trimmed.left(space).toULongLong(nullptr, 16);
        // The tree also lists windows that are not mapped, so each match is asked for its own
        // state.
        if (mapState(window) == QLatin1String("IsViewable")) windows.append(window);
    }
    return windows;
}

// 0 when no panel is found, for instance while trayer is still starting.
WId XvfbSession::trayWindow() const {
    const QString tree = run(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")})
                             .value_or(QString());
    // The panel is the window of class "trayer" named "panel", inside the window manager's frame.
    const auto match = QRegularExpression(QStringLiteral("^\\s*(0x[0-9a-f]+) .*\\(\"panel\" \"trayer\"\\)"),
                                          QRegularExpression::MultilineOption)
                           .match(tree);
    return match.hasMatch() ? match.captured(1).toULongLong(nullptr, 16) : 0;
}

WId XvfbSession::trayIcon(const QString& title) const {
    const WId tray = trayWindow();
    const QList<WId> icons = tray ? viewableWindowsTitled(title, tray) : QList<WId>();
    // Counts only when exactly one such window is in the tray and the whole screen shows no other:
    // an icon that also appears outside the panel, or twice within it, gives 0.
    return icons.size() == 1 && viewableWindowsTitled(title) == icons ? icons.first() : 0;
}

// The word xwininfo prints, such as IsViewable or IsUnMapped; empty when the window no longer
// exists.
QString XvfbSession::mapState(WId window) const {
    const QString info =
        run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), windowId(window)}).value_or(QString());
    return QRegularExpression(QStringLiteral("Map State: (\\w+)")).match(info).captured(1);
}

// The window's own area in screen coordinates, without the frame; a null rectangle when any of the
// four numbers is missing.
QRect XvfbSession::geometry(WId window) const {
    const QString info =
        run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), windowId(window)}).value_or(QString());
    const auto left = matchNumber(info, QStringLiteral("Absolute upper-left X"));
    const auto top = matchNumber(info, QStringLiteral("Absolute upper-left Y"));
    // Case matters in the match, so the line "Border width:" is not taken for this one.
    const auto width = matchNumber(info, QStringLiteral("Width"));
    const auto height = matchNumber(info, QStringLiteral("Height"));
    if (!left || !top || !width || !height) return {};
    return QRect(*left, *top, *width, *height);
}

QRect XvfbSession::frameGeometry(WId window) const {
    QRect frame = geometry(window);
    if (frame.isEmpty()) return {};
    // _NET_FRAME_EXTENTS: left, right, top, bottom.
    const QString extents = run(QStringLiteral("xprop"), {QStringLiteral("-id"), windowId(window),
                                                          QStringLiteral("_NET_FRAME_EXTENTS")})
                                .value_or(QString());
    const auto sides = QRegularExpression(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)")).match(extents);
    // The property's order differs from that of adjust(), hence 1, 3, 2, 4. Extents of 1, 1, 20, 5
    // around a window at (100, 100) of 200 x 50 give (99, 80) and 202 x 75. A window without the
    // property keeps its plain geometry.
    if (sides.hasMatch())
        frame.adjust(-sides.captured(1).toInt(), -sides.captured(3).toInt(), sides.captured(2).toInt(),
                     sides.captured(4).toInt());
    return frame;
}

QStringList XvfbSession::netWmState(WId window) const {
    const QString state = run(QStringLiteral("xprop"),
                              {QStringLiteral("-id"), windowId(window), QStringLiteral("_NET_WM_STATE")})
                              .value_or(QString());
    // xprop prints the name, " = " and then the atoms separated by commas. A window without the
    // property has no such sign and yields an empty list.
    const qsizetype equals = state.indexOf(QLatin1String(" = "));
    if (equals < 0) return {};
    QStringList atoms = state.mid(equals + 3).trimmed().split(QStringLiteral(", "), Qt::SkipEmptyParts);
    return atoms;
}

namespace {

// Reads the hexadecimal ids after the "#" of an xprop line: "window id # 0x1400003, 0x1600007"
// gives two windows. No "#" means the property is not set, and the list is empty.
QList<WId> windowsOf(const QString& property) {
    QList<WId> windows;
    const qsizetype hash = property.indexOf(QLatin1Char('#'));
    if (hash < 0) return windows;
    for (const QString& id : property.mid(hash + 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
        windows.append(id.trimmed().toULongLong(nullptr, 16));
    return windows;
}

}  // namespace

// 0 both when the property is missing and when it names window 0x0, that is, when no window is
// active.
WId XvfbSession::activeWindow() const {
    const QList<WId> active = windowsOf(
        run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")})
            .value_or(QString()));
    return active.isEmpty() ? 0 : active.first();
}

// The managed windows from the bottom to the top, so the last one is the uppermost.
QList<WId> XvfbSession::stackingOrder() const {
    return windowsOf(
        run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")})
            .value_or(QString()));
}

std::optional<QRect> XvfbSession::shapeExtents(WId window) const {
    const QString info =
        run(QStringLiteral("xwininfo"), {QStringLiteral("-shape"), QStringLiteral("-id"), windowId(window)})
            .value_or(QString());
    const auto match =
        QRegularExpression(QStringLiteral("Window shape extents:\\s+(\\d+)x(\\d+)\\+(-?\\d+)\\+(-?\\d+)"))
            .match(info);
    if (!match.hasMatch()) return std::nullopt;
    // xwininfo prints the size before the position, QRect takes the position first: "64x48+2+3"
    // becomes QRect(2, 3, 64, 48).
    return QRect(match.captured(3).toInt(), match.captured(4).toInt(), match.captured(1).toInt(),
                 match.captured(2).toInt());
}

// Goes past run(), which would decode the picture's bytes as UTF-8 and spoil them. The image is
// null when there is no session or import fails.
QImage XvfbSession::screenshot(const QRect& area) const {
    if (m_display.isEmpty()) return {};
    QStringList arguments{QStringLiteral("import"), QStringLiteral("-window"), QStringLiteral("root")};
    // An area that is not valid, such as a default QRect, means the whole screen.
    if (area.isValid())
        arguments
            << QStringLiteral("-crop")
            << QStringLiteral("%1x%2+%3+%4").arg(area.width()).arg(area.height()).arg(area.x()).arg(area.y())
            << QStringLiteral("+repage");
    // An uncompressed picture: screenshots are taken again and again while a test waits for the screen.
    arguments << QStringLiteral("ppm:-");
    const std::optional<QByteArray> picture =
        capture(arguments, {"DISPLAY=" + m_display.toLocal8Bit()}, 20000);
    // One fixed pixel format, so that images can be compared whatever the decoder chose.
    return picture ? QImage::fromData(*picture, "PPM").convertToFormat(QImage::Format_RGB32) : QImage();
}

// Moves and clicks within one xdotool call. As in the other input methods, true means that xdotool
// succeeded, not that a program has already reacted.
bool XvfbSession::click(QPoint at, int button, int repeat) const {
    return run(QStringLiteral("xdotool"),
               {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(repeat),
                QString::number(button)})
        .has_value();
}

// True once the request is sent; the window may still be open then, and its program may yet
// refuse.
bool XvfbSession::closeWindow(WId window) const {
    xcb_connection_t* connection = xcb_connect(m_display.toLocal8Bit().constData(), nullptr);
    bool sent = false;
    // xcb_connect returns an object even when it fails, so the error has to be asked for, and the
    // object is released below in either case.
    if (!xcb_connection_has_error(connection)) {
        const xcb_atom_t close = platform::internAtom(connection, "_NET_CLOSE_WINDOW");
        // The first screen, the only one that start() asks Xvfb for.
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        // Source 2: a pager or task bar, which the manager obeys at once.
        sent =
            close != XCB_ATOM_NONE &&
            platform::sendClientMessage(
                connection, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                xcb_window_t(window), close, {XCB_CURRENT_TIME, 2});
    }
    xcb_disconnect(connection);
    return sent;
}

bool XvfbSession::minimise(WId window) const {
    return run(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), QString::number(window)})
        .has_value();
}

// The point counts from the window's upper-left corner, unlike in click(), which takes screen
// coordinates.
bool XvfbSession::clickInWindow(WId window, QPoint at) const {
    return run(QStringLiteral("xdotool"),
               {QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(window),
                QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
                QStringLiteral("1")})
        .has_value();
}

// Blanks separate keys pressed one after another: "ctrl+a Delete" sends two strokes.
bool XvfbSession::key(const QString& keys) const {
    return run(QStringLiteral("xdotool"), QStringList{QStringLiteral("key")} + keys.split(QLatin1Char(' ')))
        .has_value();
}

bool XvfbSession::type(const QString& text) const {
    // 20 ms between the characters give the program time to take each one in.
    return run(QStringLiteral("xdotool"),
               {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text})
        .has_value();
}

// The button stays down until releaseButton(); with movePointer() in between, the two make a drag.
bool XvfbSession::pressButton(int button) const {
    return run(QStringLiteral("xdotool"), {QStringLiteral("mousedown"), QString::number(button)}).has_value();
}

bool XvfbSession::releaseButton(int button) const {
    return run(QStringLiteral("xdotool"), {QStringLiteral("mouseup"), QString::number(button)}).has_value();
}

// Does not move the pointer first, so a test can click without causing another motion event.
bool XvfbSession::clickHere(int button, int repeat) const {
    return run(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("--repeat"),
                                           QString::number(repeat), QString::number(button)})
        .has_value();
}

bool XvfbSession::movePointer(QPoint to) const {
    return run(QStringLiteral("xdotool"),
               {QStringLiteral("mousemove"), QString::number(to.x()), QString::number(to.y())})
        .has_value();
}
