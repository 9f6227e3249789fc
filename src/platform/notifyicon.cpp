#include "platform/notifyicon.h"

#include <QCoreApplication>
#include <QList>
#include <QMainWindow>
#include <QMouseEvent>
#include <QSystemTrayIcon>

#include "platform/codepage.h"

namespace platform {

namespace {

struct ShellIcon {
    QPointer<QWidget> hWnd;
    qint32 uID;
    // A child of its window, so it goes when the window goes.
    QPointer<QSystemTrayIcon> icon;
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

// The message arrives as a mouse move over the window's client area, at x = the message's number.
void deliver(QWidget* hWnd, int message) {
    if (!hWnd) return;
    QWidget* surface = hWnd;
    if (auto* main = qobject_cast<QMainWindow*>(hWnd); main && main->centralWidget())
        surface = main->centralWidget();
    const QPointF position(message, 0);
    QMouseEvent move(QEvent::MouseMove, position, surface->mapToGlobal(position), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(surface, &move);
}

bool addIcon(const NOTIFYICONDATA& data, const QByteArray& tip) {
    QList<ShellIcon>& icons = shellIcons();
    for (const ShellIcon& entry : icons)
        if (entry.hWnd == data.hWnd && entry.uID == data.uID) return false;

    auto* icon = new QSystemTrayIcon(data.hWnd);
    if (data.uFlags & NIF_ICON) icon->setIcon(data.hIcon);
    if (data.uFlags & NIF_TIP) {
        const qsizetype end = tip.indexOf('\0');
        icon->setToolTip(decodeAnsi(end < 0 ? tip : tip.first(end)));
    }
    if ((data.uFlags & NIF_MESSAGE) && data.uCallbackMessage == WM_MOUSEMOVE) {
        QPointer<QWidget> window = data.hWnd;
        QObject::connect(
            icon, &QSystemTrayIcon::activated, icon,
            [window](QSystemTrayIcon::ActivationReason reason) { deliver(window, messageFor(reason)); });
    }
    icon->show();
    icons.append({data.hWnd, data.uID, icon});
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
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void setSystemTrayAvailability(std::function<bool()> answer) {
    availabilityAnswer() = std::move(answer);
}

}  // namespace platform
