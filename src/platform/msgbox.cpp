#include "platform/msgbox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace platform {

namespace {
MsgBoxHandler& handler() {
    static MsgBoxHandler h;
    return h;
}

QMessageBox::Icon iconFor(int style) {
    switch (style & 0x70) {
        case vbCritical:
            return QMessageBox::Critical;
        case vbQuestion:
            return QMessageBox::Question;
        case vbExclamation:
            return QMessageBox::Warning;
        case vbInformation:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

// Keeps one mouse press from the widget it is on its way to.
class InterruptedPress : public QObject {
  public:
    explicit InterruptedPress(QWidget* target) : m_target(target) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (watched != m_target || (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick))
            return false;
        deleteLater();
        return true;
    }

  private:
    QPointer<QWidget> m_target;
};

// A modal box takes the mouse away from whatever had it, as the platform's box takes the mouse capture: a
// button held down goes up without a click. A press whose focus change opened the box (leaving a box ran a
// handler that opened it) reaches the control it gave the focus to only after the box, when the mouse is
// long released: it does not arrive at all, so that button neither stays down nor clicks.
class MouseTakenAway {
  public:
    MouseTakenAway() {
        if (QGuiApplication::mouseButtons() != Qt::NoButton) m_pressTarget = QApplication::focusWidget();
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* button = qobject_cast<QAbstractButton*>(widget); button && button->isDown())
                button->setDown(false);
    }
    ~MouseTakenAway() {
        if (!m_pressTarget) return;
        // That press comes, if at all, before control is back in the event loop.
        auto* filter = new InterruptedPress(m_pressTarget);
        QCoreApplication::instance()->installEventFilter(filter);
        filter->deleteLater();
    }
    MouseTakenAway(const MouseTakenAway&) = delete;
    MouseTakenAway& operator=(const MouseTakenAway&) = delete;

  private:
    QPointer<QWidget> m_pressTarget;
};

int showRealBox(const MsgBoxCall& call) {
    QMessageBox box(iconFor(call.style), call.title.value_or(programTitle()), call.prompt);
    switch (call.style & 0x7) {
        case vbOKCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            box.setEscapeButton(QMessageBox::Cancel);
            break;
        case vbYesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            break;
        default:
            box.setStandardButtons(QMessageBox::Ok);
            break;
    }
    switch (box.exec()) {
        case QMessageBox::Cancel:
            return vbCancel;
        case QMessageBox::Yes:
            return vbYes;
        case QMessageBox::No:
            return vbNo;
        default:
            return vbOK;
    }
}
}  // namespace

int MsgBox(const QString& prompt, int style, std::optional<QString> title) {
    const MsgBoxCall call{prompt, style, std::move(title)};
    const MouseTakenAway mouse;
    return handler() ? handler()(call) : showRealBox(call);
}

void setMsgBoxHandler(MsgBoxHandler h) {
    handler() = std::move(h);
}

QString programTitle() {
    return QApplication::applicationName();
}

}  // namespace platform
