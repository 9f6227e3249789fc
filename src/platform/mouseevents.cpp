#include "platform/mouseevents.h"

#include <QMouseEvent>
#include <QPointer>
#include <QQueue>
#include <QWidget>
#include <utility>

#include "platform/scalemode.h"

namespace platform {

namespace {

class MouseMoveFilter : public QObject {
    Q_OBJECT
  public:
    MouseMoveFilter(QWidget* surface, MouseMoveHandler handler)
        : QObject(surface), m_surface(surface), m_handler(std::move(handler)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_surface || event->type() != QEvent::MouseMove) return false;
        auto* move = static_cast<QMouseEvent*>(event);
        const QPointF position = move->position();
        // Qt hands a move that a child control ignores on to the parent: it is the control's, not ours.
        if (m_surface->childAt(position.toPoint())) return false;
        const Qt::MouseButtons held = move->buttons();
        const int button = (held & Qt::LeftButton ? 1 : 0) | (held & Qt::RightButton ? 2 : 0) |
                           (held & Qt::MiddleButton ? 4 : 0);
        const Qt::KeyboardModifiers m = move->modifiers();
        const int shift = (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
                          (m & Qt::AltModifier ? 4 : 0);
        call(button, shift, position);
        return false;
    }

    void post(QPointF position) {
        m_queued.enqueue(position);
        scheduleNext();
    }

  private:
    void scheduleNext() {
        if (m_scheduled || m_running || m_queued.isEmpty()) return;
        m_scheduled = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_scheduled = false;
                if (!m_running && !m_queued.isEmpty()) call(0, 0, m_queued.dequeue());
            },
            Qt::QueuedConnection);
    }

    void call(int button, int shift, QPointF position) {
        const double x = position.x() * unitsPerPixel(m_surface, Qt::Horizontal);
        const double y = position.y() * unitsPerPixel(m_surface, Qt::Vertical);
        // The handler may take the window down with this filter.
        QPointer<MouseMoveFilter> alive(this);
        // A real move can come while a handler waits in a loop of its own: only the outer call ends the wait
        // of the posted moves.
        const bool nested = std::exchange(m_running, true);
        m_handler(button, shift, float(x), float(y));
        if (!alive) return;
        m_running = nested;
        scheduleNext();
    }

    QWidget* m_surface;
    MouseMoveHandler m_handler;
    QQueue<QPointF> m_queued;
    bool m_scheduled = false;
    bool m_running = false;
};

}  // namespace

void connectMouseMove(QWidget* surface, MouseMoveHandler handler) {
    surface->setMouseTracking(true);
    surface->installEventFilter(new MouseMoveFilter(surface, std::move(handler)));
}

void postMouseMove(QWidget* surface, QPointF position) {
    if (!surface) return;
    if (auto* filter = surface->findChild<MouseMoveFilter*>(QString(), Qt::FindDirectChildrenOnly))
        filter->post(position);
}

}  // namespace platform

#include "mouseevents.moc"
