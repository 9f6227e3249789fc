#include "support/programprocess.h"

#include <QDir>
#include <QProcessEnvironment>

#include "support/xvfbsession.h"

namespace {

// Long enough for a sanitizer build to check for leaks on its way out.
constexpr int kEndTimeoutMs = 30000;

}  // namespace

ProgramProcess::ProgramProcess(const XvfbSession& session) : m_session(session) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), session.display());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    m_process.setProcessEnvironment(env);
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

QStringList ProgramProcess::visibleWindows(int timeoutMs) const {
    return m_session
        .run(QStringLiteral("xdotool"),
             {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
              QStringLiteral("--pid"), QString::number(m_process.processId())},
             timeoutMs)
        .value_or(QString())
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString ProgramProcess::closeAndWaitForEnd(const QString& window) {
    // Alt+F4 is the window manager's close key: the window gets the request that its close button sends.
    if (!m_session.run(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                                                   window, QStringLiteral("key"), QStringLiteral("alt+F4")}))
        return QStringLiteral("xdotool could not close the window");
    if (!m_process.waitForFinished(kEndTimeoutMs)) return QStringLiteral("the program did not end");
    if (m_process.exitStatus() == QProcess::CrashExit)
        return QStringLiteral("the program was ended by a signal");
    if (m_process.exitCode() != 0)
        return QStringLiteral("the program ended with exit code %1").arg(m_process.exitCode());
    return {};
}
