#pragma once

#include <sys/types.h>

#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

// An X server of the test's own on a free display (Xvfb), with a notification area on it when asked (the
// trayer panel). It starts without a Qt application object, so a test can start it before its
// QApplication connects to the display. Stops what it started when it goes.
class XvfbSession {
  public:
    XvfbSession() = default;
    ~XvfbSession();
    XvfbSession(const XvfbSession&) = delete;
    XvfbSession& operator=(const XvfbSession&) = delete;

    // Starts the server, then the tray panel when withTray; empty on success, else what went wrong.
    QString start(bool withTray = false, QSize screen = QSize(1280, 1024));
    void stop();
    // ":N", empty until started.
    QString display() const { return m_display; }

    // Runs an X client against the display: its standard output; nullopt after a failure or a timeout.
    std::optional<QString> run(const QString& program, const QStringList& arguments,
                               int timeoutMs = 10000) const;

    // The first program of the list that is not installed, or empty.
    static QString missingProgram(const QStringList& programs);

  private:
    pid_t m_server = -1;
    pid_t m_tray = -1;
    QString m_display;
};
