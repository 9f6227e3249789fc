#pragma once

#include <QIcon>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <QtGlobal>
#include <functional>

#include "platform/mousemessages.h"

// Icons in the desktop's notification area, added and removed by a record that names the icon by its window
// and a number, as the shell takes them. The icon's mouse messages reach its window one at a time, each as
// a queued mouse move over the window's client area (a main window's central widget) whose x, in pixels, is
// the message's number (mouseevents.h: the handler gets it in the window's scale units).
//
// Which messages come depends on the desktop. On X11 with a notification area of the freedesktop system
// tray protocol (XEmbed) the icon is a window of our own docked there, and every message comes, each once
// and in the order the hand makes them: 512 the mouse moved; 513, 514, 515 left button pressed, released,
// double click; 516, 517, 518 the right button's; 519, 520, 521 the middle button's. Where only Qt's own
// icon works (a desktop with the StatusNotifierItem service alone) the desktop reports clicks, not the
// buttons: 514 left click, 515 double click (where the desktop reports one), 517 the context-menu request
// (at the press or the release, as the desktop chooses), 520 middle click, and no moves. Where neither
// exists there is no icon and no message.
namespace platform {

inline constexpr qint32 NIM_ADD = 0;
inline constexpr qint32 NIM_DELETE = 2;
inline constexpr qint32 NIF_MESSAGE = 1;
inline constexpr qint32 NIF_ICON = 2;
inline constexpr qint32 NIF_TIP = 4;

// The record's size as the shell takes it (cbSize), and the characters of its tip field.
inline constexpr qint32 kNotifyIconDataSize = 88;
inline constexpr int kNotifyIconTipLength = 64;

// One icon's record, in the form the program keeps it: the numbers as the shell takes them, the window and
// the icon as references, the tip as a fixed text of kNotifyIconTipLength characters.
struct NOTIFYICONDATA {
    qint32 cbSize = 0;
    QPointer<QWidget> hWnd;       // the window that receives the icon's messages
    qint32 uID = 0;               // the icon's number for that window
    qint32 uFlags = 0;            // which of uCallbackMessage, hIcon and szTip are valid: NIF_ flags, added
    qint32 uCallbackMessage = 0;  // the only one a window here can receive is WM_MOUSEMOVE
    QIcon hIcon;
    QString szTip;
};

// NIM_ADD adds the icon that the record names by hWnd and uID, NIM_DELETE removes it; false when there is
// no window, NIM_ADD finds the icon there already, or NIM_DELETE does not find it. Like the ANSI call, it
// hands the shell the tip as kNotifyIconTipLength bytes of the ANSI code page (cut or filled with NUL
// bytes) and copies them back into the record, so a character the code page lacks comes back as '?'.
// The tip shows up to its first NUL, or whole when it has none. An icon lasts until it is removed or its
// window is destroyed.
bool Shell_NotifyIcon(qint32 dwMessage, NOTIFYICONDATA& data);

// Whether the desktop shows a notification area now.
bool isSystemTrayAvailable();
// Tests answer in place of the desktop; an empty function asks the desktop again.
void setSystemTrayAvailability(std::function<bool()> answer);

}  // namespace platform
