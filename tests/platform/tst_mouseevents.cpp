// Mouse moves over a window's own surface: the moves over its controls stay theirs, a move sent to the
// surface counts wherever it lies, and X and Y come in the window's scale units.

#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include "platform/mouseevents.h"
#include "platform/scalemode.h"
#include "platform/twips.h"

class TestMouseEvents : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void movesOverTheSurfaceOnly();
    void sentMoveCountsOverAControl();
    void unitsFollowTheWindowScale();

  private:
    void send(QPoint position);

    QWidget* m_window = nullptr;
    QWidget* m_control = nullptr;
    struct Move {
        int button, shift;
        float x, y;
    };
    QList<Move> m_moves;
};

void TestMouseEvents::init() {
    m_window = new QWidget;
    m_window->resize(300, 200);
    m_control = new QWidget(m_window);
    m_control->setGeometry(100, 0, 100, 100);
    m_moves.clear();
    platform::connectMouseMove(m_window, [this](int Button, int Shift, float X, float Y) {
        m_moves.append({Button, Shift, X, Y});
    });
    platform::setWindowScaleMode(m_window, platform::ScalePixels);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestMouseEvents::cleanup() {
    delete m_window;
    m_window = nullptr;
}

void TestMouseEvents::send(QPoint position) {
    QMouseEvent move(QEvent::MouseMove, QPointF(position), m_window->mapToGlobal(QPointF(position)),
                     Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
    QCoreApplication::sendEvent(m_window, &move);
}

void TestMouseEvents::movesOverTheSurfaceOnly() {
    QTest::mouseMove(m_window, QPoint(40, 150));
    QTRY_COMPARE(m_moves.size(), 1);
    QCOMPARE(m_moves.first().x, 40.0f);
    QCOMPARE(m_moves.first().y, 150.0f);
    QTest::mouseMove(m_control, QPoint(20, 20));
    QTest::mouseMove(m_window, QPoint(250, 150));
    QTRY_COMPARE(m_moves.size(), 2);
    QCOMPARE(m_moves.last().x, 250.0f);
}

void TestMouseEvents::sentMoveCountsOverAControl() {
    send(QPoint(150, 10));
    QCOMPARE(m_moves.size(), 1);
    QCOMPARE(m_moves.first().x, 150.0f);
    QCOMPARE(m_moves.first().button, 1);
    QCOMPARE(m_moves.first().shift, 1);
}

void TestMouseEvents::unitsFollowTheWindowScale() {
    platform::setWindowScaleMode(m_window, platform::ScaleTwips);
    send(QPoint(10, 20));
    QCOMPARE(m_moves.size(), 1);
    QCOMPARE(m_moves.first().x, float(10 * platform::twipsPerPixelX()));
    QCOMPARE(m_moves.first().y, float(20 * platform::twipsPerPixelY()));
}

QTEST_MAIN(TestMouseEvents)
#include "tst_mouseevents.moc"
