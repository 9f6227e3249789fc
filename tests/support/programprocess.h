#pragma once

#include <QList>
#include <QProcess>
#include <QString>
#include <QWindow>

class XvfbSession;

// The real program on a desktop session, started from its program folder as a user starts it (from another
// working folder) and ended as a user ends it, by closing its window. What it writes to its error output
// goes to the test's own, so that what it reports on its way out (a sanitizer build's leak report among it)
// is in the test's log, and an end other than a clean one fails the test. A program still running when the
// object goes is terminated.
class ProgramProcess {
  public:
    explicit ProgramProcess(const XvfbSession& session);
    ~ProgramProcess();
    ProgramProcess(const ProgramProcess&) = delete;
    ProgramProcess& operator=(const ProgramProcess&) = delete;

    // The process itself, to be set up further before start() or asked how it runs.
    QProcess& process() { return m_process; }
    // False when the executable could not be started.
    bool start(const QString& executable);
    // The program's visible windows once it shows one; empty when it shows none within the time.
    QList<WId> visibleWindows(int timeoutMs = 20000) const;
    // Closes the window as its title bar's close button does, through the window manager, and waits for
    // the program to end: empty when it ended by itself with exit code 0, else how it ended.
    QString closeAndWaitForEnd(WId window);

  private:
    const XvfbSession& m_session;
    QProcess m_process;
};
