#include "support/programprocess.h"

#include <xcb/xcb.h>

#include <QDir>
#include <cstdlib>
#include <cstring>

#include "support/xvfbsession.h"

namespace {

// Long enough for a sanitizer build to check for leaks on its way out.
constexpr int kEndTimeoutMs = 30000;

// Asks the window manager to close a window it manages, as a task bar's close item does
// (_NET_CLOSE_WINDOW); the manager sends the window the request its title bar's close button sends. Unlike
// the manager's close key, the request does not depend on which window has the keyboard at that moment.
bool askWindowManagerToClose(const QString& display, quint32 window) {
    xcb_connection_t* connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    bool sent = false;
    if (!xcb_connection_has_error(connection)) {
        const char name[] = "_NET_CLOSE_WINDOW";
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
        if (atom) {
            xcb_client_message_event_t request{};
            request.response_type = XCB_CLIENT_MESSAGE;
            request.format = 32;
            request.window = window;
            request.type = atom->atom;
            request.data.data32[0] = XCB_CURRENT_TIME;
            request.data.data32[1] = 2;  // from a pager or task bar, which the manager obeys at once
            const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
            const xcb_void_cookie_t cookie = xcb_send_event_checked(
                connection, 0, root,
                XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                reinterpret_cast<const char*>(&request));
            xcb_generic_error_t* error = xcb_request_check(connection, cookie);
            sent = !error;
            std::free(error);
            std::free(atom);
        }
    }
    xcb_disconnect(connection);
    return sent;
}

}  // namespace

ProgramProcess::ProgramProcess(const XvfbSession& session) : m_session(session) {
    m_process.setProcessEnvironment(session.programEnvironment());
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Not the program folder: the program must find it itself.
    m_process.setWorkingDirectory(QDir::tempPath());
}

ProgramProcess::~ProgramProcess() {
    if (m_process.state() == QProcess::NotRunning) return;
    m_process.terminate();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

bool ProgramProcess::start(const QString& executable) {
    m_process.start(executable, {});
    return m_process.waitForStarted();
}

QList<WId> ProgramProcess::visibleWindows(int timeoutMs) const {
    return m_session.visibleWindowsOf(m_process.processId(), timeoutMs);
}

QString ProgramProcess::closeAndWaitForEnd(WId window) {
    if (!askWindowManagerToClose(m_session.display(), quint32(window)))
        return QStringLiteral("the window manager could not be asked to close the window");
    if (!m_process.waitForFinished(kEndTimeoutMs)) return QStringLiteral("the program did not end");
    if (m_process.exitStatus() == QProcess::CrashExit)
        return QStringLiteral("the program was ended by a signal");
    if (m_process.exitCode() != 0)
        return QStringLiteral("the program ended with exit code %1").arg(m_process.exitCode());
    return {};
}
