// Mouse moves over a window's own surface: the moves over its controls stay theirs, a move posted to the
// surface comes from the event loop, one at a time, wherever it lies, and X and Y come in the window's scale
// units.

#include <QEventLoop>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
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
    void postedMoveComesFromTheEventLoop();
    void unitsFollowTheWindowScale_data();
    void unitsFollowTheWindowScale();
    void postedMovesComeOneAtATime_data();
    void postedMovesComeOneAtATime();
    void postedMoveToAGoneSurface();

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

// Not handed over at once: the handler gets it from the event loop, over a control or not, with no button
// or key held.
void TestMouseEvents::postedMoveComesFromTheEventLoop() {
    platform::postMouseMove(m_window, QPointF(150, 10));
    QVERIFY(m_moves.isEmpty());
    QTRY_COMPARE(m_moves.size(), 1);
    QCOMPARE(m_moves.first().x, 150.0f);
    QCOMPARE(m_moves.first().y, 10.0f);
    QCOMPARE(m_moves.first().button, 0);
    QCOMPARE(m_moves.first().shift, 0);
}

void TestMouseEvents::unitsFollowTheWindowScale_data() {
    QTest::addColumn<bool>("posted");
    QTest::newRow("mouse") << false;
    QTest::newRow("posted") << true;
}

void TestMouseEvents::unitsFollowTheWindowScale() {
    QFETCH(bool, posted);
    platform::setWindowScaleMode(m_window, platform::ScaleTwips);
    if (posted)
        platform::postMouseMove(m_window, QPointF(10, 20));
    else
        send(QPoint(10, 20));
    QTRY_COMPARE(m_moves.size(), 1);
    QCOMPARE(m_moves.first().x, float(10 * platform::twipsPerPixelX()));
    QCOMPARE(m_moves.first().y, float(20 * platform::twipsPerPixelY()));
}

void TestMouseEvents::postedMovesComeOneAtATime_data() {
    QTest::addColumn<bool>("realMoveMeanwhile");
    QTest::addColumn<QList<int>>("finished");
    QTest::newRow("posted moves only") << false << QList<int>{1, 2, 3};
    // The real move is handled at once, inside the waiting handler; the posted ones still wait for it.
    QTest::newRow("a real move while the handler waits") << true << QList<int>{50, 1, 2, 3};
}

// A handler that waits in a loop of its own, as one that opens a popup menu does, gets the next posted move
// once it has returned, and the moves keep their order.
void TestMouseEvents::postedMovesComeOneAtATime() {
    QFETCH(bool, realMoveMeanwhile);
    QFETCH(QList<int>, finished);
    delete m_window;
    m_window = new QWidget;
    QList<int> started;
    QList<int> ended;
    platform::connectMouseMove(m_window, [&](int, int, float X, float) {
        started.append(int(X));
        if (X == 1) {
            if (realMoveMeanwhile) send(QPoint(50, 0));
            QEventLoop popup;
            QTimer::singleShot(200, &popup, &QEventLoop::quit);
            popup.exec();
        }
        ended.append(int(X));
    });
    platform::setWindowScaleMode(m_window, platform::ScalePixels);
    platform::postMouseMove(m_window, QPointF(1, 0));
    platform::postMouseMove(m_window, QPointF(2, 0));
    platform::postMouseMove(m_window, QPointF(3, 0));
    QTRY_COMPARE(ended.size(), finished.size());
    QCOMPARE(ended, finished);
    QCOMPARE(started.first(), 1);
}

void TestMouseEvents::postedMoveToAGoneSurface() {
    platform::postMouseMove(m_window, QPointF(5, 5));
    delete m_window;
    m_window = nullptr;
    QTest::qWait(50);
    QVERIFY(m_moves.isEmpty());
    platform::postMouseMove(nullptr, QPointF(5, 5));
}

QTEST_MAIN(TestMouseEvents)
#include "tst_mouseevents.moc"
