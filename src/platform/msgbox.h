#pragma once

#include <QString>
#include <functional>
#include <optional>

// Modal message boxes with the platform's styles and answer codes. Tests install a handler that answers
// in place of the user and sees every box.
namespace platform {

enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbYesNo = 4,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
};

enum MsgBoxAnswer : int { vbOK = 1, vbCancel = 2, vbYes = 6, vbNo = 7 };

struct MsgBoxCall {
    QString prompt;
    int style = 0;
    // No title of its own: the box shows the program's title.
    std::optional<QString> title;
};

// Shows a box and returns the answer code.
int MsgBox(const QString& prompt, int style = vbOKOnly, std::optional<QString> title = std::nullopt);

using MsgBoxHandler = std::function<int(const MsgBoxCall&)>;
// Replaces the real box; an empty handler brings the real box back.
void setMsgBoxHandler(MsgBoxHandler handler);

// The title a box shows when it has none of its own.
QString programTitle();

}  // namespace platform
