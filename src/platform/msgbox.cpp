#include "platform/msgbox.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {

namespace {
MsgBoxHandler& handler() {
    static MsgBoxHandler h;
    return h;
}

QMessageBox::Icon iconFor(int style) {
    switch (style & 0x70) {
        case vbCritical: return QMessageBox::Critical;
        case vbQuestion: return QMessageBox::Question;
        case vbExclamation: return QMessageBox::Warning;
        case vbInformation: return QMessageBox::Information;
        default: return QMessageBox::NoIcon;
    }
}

int showRealBox(const MsgBoxCall& call) {
    QMessageBox box(iconFor(call.style), call.title.value_or(programTitle()), call.prompt);
    switch (call.style & 0x7) {
        case vbOKCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            box.setEscapeButton(QMessageBox::Cancel);
            break;
        case vbYesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        default: box.setStandardButtons(QMessageBox::Ok); break;
    }
    switch (box.exec()) {
        case QMessageBox::Cancel: return vbCancel;
        case QMessageBox::Yes: return vbYes;
        case QMessageBox::No: return vbNo;
        default: return vbOK;
    }
}
}  // namespace

int MsgBox(const QString& prompt, int style, std::optional<QString> title) {
    const MsgBoxCall call{prompt, style, std::move(title)};
    return handler() ? handler()(call) : showRealBox(call);
}

void setMsgBoxHandler(MsgBoxHandler h) { handler() = std::move(h); }

QString programTitle() { return QApplication::applicationName(); }

}  // namespace platform
