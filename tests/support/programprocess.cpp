/*
 * Runs the program under test as a child process on an XvfbSession, which must outlive this object
 * because only a reference to it is kept. The session supplies the environment, finds the windows
 * and sends the close request; QProcess reports how the program ended.
 */
#include "support/programprocess.h"

#include <QDir>

#include "support/xvfbsession.h"

namespace {

// Long enough for a sanitizer build to check for leaks on its way out.
constexpr int kEndTimeoutMs = 30000;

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
    // Five seconds to react to the polite request, then the process is killed and waited for, so
    // that none is left behind.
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
    if (!m_session.closeWindow(window))
        return QStringLiteral("the window manager could not be asked to close the window");
    if (!m_process.waitForFinished(kEndTimeoutMs)) return QStringLiteral("the program did not end");
    // Asked before the exit code, which means nothing after a crash.
    if (m_process.exitStatus() == QProcess::CrashExit)
        return QStringLiteral("the program was ended by a signal");
    if (m_process.exitCode() != 0)
        return QStringLiteral("the program ended with exit code %1").arg(m_process.exitCode());
    return {};
}
