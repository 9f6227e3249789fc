/*
 * Passes a control's key events to handler functions through event filters. Each filter is a child
 * of the control it watches, so it is deleted with it. A filter returning false lets the control
 * handle the event as usual; true withholds it.
 */
#include "platform/keyevents.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace platform {

namespace {

class KeyPressFilter : public QObject {
  public:
    KeyPressFilter(QWidget* control, KeyPressHandler handler)
        : QObject(control), m_handler(std::move(handler)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || m_forwarding) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // Arrows and other keys without text go straight to the control, as does text of two or
        // more UTF-16 units.
        if (key->text().size() != 1) return false;
        const char16_t typed = key->text().at(0).unicode();
        qint16 KeyAscii = qint16(typed);
        m_handler(KeyAscii);
        // Both sides are cast alike, so codes above 32767, negative as qint16, still compare equal
        // when unchanged.
        if (KeyAscii == qint16(typed)) return false;
        if (KeyAscii != 0) {
            // The control sees the handler's character in place of the typed one.
            QKeyEvent changed(QEvent::KeyPress, key->key(), key->modifiers(),
                              QString(QChar(char16_t(KeyAscii))), key->isAutoRepeat(), key->count());
            // sendEvent runs this filter again before it returns; the flag keeps the handler from
            // being called for its own replacement.
            m_forwarding = true;
            QCoreApplication::sendEvent(watched, &changed);
            m_forwarding = false;
        }
        return true;
    }

  private:
    KeyPressHandler m_handler;
    bool m_forwarding = false;
};

class KeyUpFilter : public QObject {
  public:
    KeyUpFilter(QWidget* control, KeyUpHandler handler) : QObject(control), m_handler(std::move(handler)) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyRelease) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->isAutoRepeat()) return false;
        const Qt::KeyboardModifiers m = key->modifiers();
        // Ctrl and Alt held together give 2 + 4 = 6.
        const int shift = (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
                          (m & Qt::AltModifier ? 4 : 0);
        m_handler(key->key(), shift);
        return false;
    }

  private:
    KeyUpHandler m_handler;
};

}  // namespace

void connectKeyPress(QWidget* control, KeyPressHandler handler) {
    control->installEventFilter(new KeyPressFilter(control, std::move(handler)));
}

void connectKeyUp(QWidget* control, KeyUpHandler handler) {
    control->installEventFilter(new KeyUpFilter(control, std::move(handler)));
}

}  // namespace platform
