#include "support/xvfbsession.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QProcess>
#include <QStandardPaths>
#include <csignal>
#include <vector>

extern char** environ;

namespace {

constexpr int kStartTimeoutMs = 10000;

// Starts a program found on PATH with its output thrown away and the environment plus the extra entries;
// it inherits every descriptor made without close-on-exec. -1 when it could not be started.
pid_t spawn(const QStringList& arguments, const std::vector<QByteArray>& extraEnvironment = {}) {
    std::vector<QByteArray> args;
    for (const QString& a : arguments) args.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    std::vector<QByteArray> env(extraEnvironment);
    for (char** e = environ; *e; ++e) {
        const QByteArray entry(*e);
        bool replaced = false;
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
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return failed ? -1 : pid;
}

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

// The display number that the server writes to the pipe once it accepts connections.
QString readDisplayNumber(int fd) {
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

}  // namespace

XvfbSession::~XvfbSession() {
    stop();
}

QString XvfbSession::start(bool withTray, QSize screen) {
    stop();
    int fds[2];
    if (::pipe(fds) != 0) return QStringLiteral("no pipe for Xvfb");
    ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);  // the server gets the writing end only
    const QString geometry = QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height());
    // -displayfd: the server picks a free display and writes its number to the descriptor.
    m_server = spawn({QStringLiteral("Xvfb"), QStringLiteral("-displayfd"), QString::number(fds[1]),
                      QStringLiteral("-screen"), QStringLiteral("0"), geometry, QStringLiteral("-nolisten"),
                      QStringLiteral("tcp")});
    ::close(fds[1]);
    const QString number = m_server > 0 ? readDisplayNumber(fds[0]) : QString();
    ::close(fds[0]);
    if (number.isEmpty()) {
        stop();
        return QStringLiteral("Xvfb did not start");
    }
    m_display = QLatin1Char(':') + number;
    if (withTray) {
        m_tray = spawn({QStringLiteral("trayer"), QStringLiteral("--edge"), QStringLiteral("top"),
                        QStringLiteral("--align"), QStringLiteral("right"), QStringLiteral("--widthtype"),
                        QStringLiteral("request"), QStringLiteral("--height"), QStringLiteral("24")},
                       {"DISPLAY=" + m_display.toLocal8Bit()});
        if (m_tray <= 0) {
            stop();
            return QStringLiteral("trayer did not start");
        }
    }
    return {};
}

void XvfbSession::stop() {
    terminate(m_tray);
    terminate(m_server);
    m_display.clear();
}

std::optional<QString> XvfbSession::run(const QString& program, const QStringList& arguments,
                                        int timeoutMs) const {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_display);
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString XvfbSession::missingProgram(const QStringList& programs) {
    for (const QString& program : programs)
        if (QStandardPaths::findExecutable(program).isEmpty()) return program;
    return {};
}
