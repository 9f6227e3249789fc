#include "platform/notifyicon.h"

#include <QList>
#include <QMainWindow>
#include <QSystemTrayIcon>

#include "platform/codepage.h"
#include "platform/mouseevents.h"
#include "platform/xembedtrayicon.h"

namespace platform {

namespace {

struct ShellIcon {
    QPointer<QWidget> hWnd;
    qint32 uID;
    // A child of its window, so it goes when the window goes: an XEmbedTrayIcon or a QSystemTrayIcon.
    QPointer<QObject> icon;
};

QList<ShellIcon>& shellIcons() {
    static QList<ShellIcon> icons;
    icons.removeIf([](const ShellIcon& entry) { return !entry.icon || !entry.hWnd; });
    return icons;
}

std::function<bool()>& availabilityAnswer() {
    static std::function<bool()> answer;
    return answer;
}

// The tip field as the ANSI call hands it over: exactly kNotifyIconTipLength bytes.
QByteArray tipBytes(const QString& tip) {
    QByteArray bytes = encodeAnsi(tip.left(kNotifyIconTipLength));
    bytes.resize(kNotifyIconTipLength, '\0');
    return bytes;
}

int messageFor(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
        case QSystemTrayIcon::Context:
            return WM_RBUTTONUP;
        case QSystemTrayIcon::Trigger:
            return WM_LBUTTONUP;
        case QSystemTrayIcon::DoubleClick:
            return WM_LBUTTONDBLCLK;
        case QSystemTrayIcon::MiddleClick:
            return WM_MBUTTONUP;
        case QSystemTrayIcon::Unknown:
            break;
    }
    return WM_MOUSEMOVE;
}

// The message goes to the window's client area as a queued mouse move, at x = the message's number.
void deliver(QWidget* hWnd, int message) {
    if (!hWnd) return;
    QWidget* surface = hWnd;
    if (auto* main = qobject_cast<QMainWindow*>(hWnd); main && main->centralWidget())
        surface = main->centralWidget();
    postMouseMove(surface, QPointF(message, 0));
}

// Our own icon where the desktop has an XEmbed tray, so that every message comes; also on an X11 desktop
// with no notification area at all, where it waits for a tray. Qt's icon where only that works.
bool useXEmbedIcon() {
    if (!XEmbedTrayIcon::supported()) return false;
    return XEmbedTrayIcon::trayPresent() || !QSystemTrayIcon::isSystemTrayAvailable();
}

QObject* makeIcon(const NOTIFYICONDATA& data, const QString& tip) {
    const QIcon picture = data.uFlags & NIF_ICON ? data.hIcon : QIcon();
    std::function<void(int)> onMessage;
    if ((data.uFlags & NIF_MESSAGE) && data.uCallbackMessage == WM_MOUSEMOVE)
        onMessage = [window = data.hWnd](int message) { deliver(window, message); };
    if (useXEmbedIcon()) return new XEmbedTrayIcon(data.hWnd, picture, tip, std::move(onMessage));

    auto* icon = new QSystemTrayIcon(data.hWnd);
    icon->setIcon(picture);
    icon->setToolTip(tip);
    if (onMessage)
        QObject::connect(
            icon, &QSystemTrayIcon::activated, icon,
            [onMessage](QSystemTrayIcon::ActivationReason reason) { onMessage(messageFor(reason)); });
    icon->show();
    return icon;
}

bool addIcon(const NOTIFYICONDATA& data, const QByteArray& tip) {
    QList<ShellIcon>& icons = shellIcons();
    for (const ShellIcon& entry : icons)
        if (entry.hWnd == data.hWnd && entry.uID == data.uID) return false;
    QString shownTip;
    if (data.uFlags & NIF_TIP) {
        const qsizetype end = tip.indexOf('\0');
        shownTip = decodeAnsi(end < 0 ? tip : tip.first(end));
    }
    icons.append({data.hWnd, data.uID, makeIcon(data, shownTip)});
    return true;
}

bool deleteIcon(const NOTIFYICONDATA& data) {
    QList<ShellIcon>& icons = shellIcons();
    for (qsizetype i = 0; i < icons.size(); ++i) {
        if (icons[i].hWnd != data.hWnd || icons[i].uID != data.uID) continue;
        delete icons[i].icon.data();
        icons.removeAt(i);
        return true;
    }
    return false;
}

}  // namespace

bool Shell_NotifyIcon(qint32 dwMessage, NOTIFYICONDATA& data) {
    const QByteArray tip = tipBytes(data.szTip);
    bool done = false;
    if (data.hWnd) {
        if (dwMessage == NIM_ADD) done = addIcon(data, tip);
        if (dwMessage == NIM_DELETE) done = deleteIcon(data);
    }
    data.szTip = decodeAnsi(tip);
    return done;
}

bool isSystemTrayAvailable() {
    if (availabilityAnswer()) return availabilityAnswer()();
    return (XEmbedTrayIcon::supported() && XEmbedTrayIcon::trayPresent()) ||
           QSystemTrayIcon::isSystemTrayAvailable();
}

void setSystemTrayAvailability(std::function<bool()> answer) {
    availabilityAnswer() = std::move(answer);
}

}  // namespace platform
