#include "platform/mouseevents.h"

#include <QMouseEvent>
#include <QWidget>

#include "platform/scalemode.h"

namespace platform {

namespace {

class MouseMoveFilter : public QObject {
  public:
    MouseMoveFilter(QWidget* surface, MouseMoveHandler handler)
        : QObject(surface), m_surface(surface), m_handler(std::move(handler)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_surface || event->type() != QEvent::MouseMove) return false;
        auto* move = static_cast<QMouseEvent*>(event);
        const QPointF position = move->position();
        // Qt hands a move that a child control ignores on to the parent: it is the control's, not ours.
        if (move->spontaneous() && m_surface->childAt(position.toPoint())) return false;
        const Qt::MouseButtons held = move->buttons();
        const int button = (held & Qt::LeftButton ? 1 : 0) | (held & Qt::RightButton ? 2 : 0) |
                           (held & Qt::MiddleButton ? 4 : 0);
        const Qt::KeyboardModifiers m = move->modifiers();
        const int shift = (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
                          (m & Qt::AltModifier ? 4 : 0);
        const double x = position.x() * unitsPerPixel(m_surface, Qt::Horizontal);
        const double y = position.y() * unitsPerPixel(m_surface, Qt::Vertical);
        m_handler(button, shift, float(x), float(y));
        return false;
    }

  private:
    QWidget* m_surface;
    MouseMoveHandler m_handler;
};

}  // namespace

void connectMouseMove(QWidget* surface, MouseMoveHandler handler) {
    surface->setMouseTracking(true);
    surface->installEventFilter(new MouseMoveFilter(surface, std::move(handler)));
}

}  // namespace platform
