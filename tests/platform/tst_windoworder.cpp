// Keeping a window on top and bringing it to the front.

#include <QApplication>
#include <QTest>
#include <QWidget>

#include "platform/windoworder.h"

class TestWindowOrder : public QObject {
    Q_OBJECT
  private slots:
    void topmostWindowIsShownAgain_data();
    void topmostWindowIsShownAgain();
    void foregroundActivatesShownWindowOnly();
};

void TestWindowOrder::topmostWindowIsShownAgain_data() {
    QTest::addColumn<bool>("shown");
    QTest::newRow("shown") << true;
    QTest::newRow("hidden") << false;
}

// Setting the flag hides a shown window; it comes back, and a hidden one stays hidden.
void TestWindowOrder::topmostWindowIsShownAgain() {
    QFETCH(bool, shown);
    QWidget window;
    if (shown) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    QWidget* child = new QWidget(&window);
    platform::SetWindowTopmost(child);
    QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(window.isVisible(), shown);
}

void TestWindowOrder::foregroundActivatesShownWindowOnly() {
    QWidget first;
    QWidget second;
    first.show();
    second.show();
    QVERIFY(QTest::qWaitForWindowActive(&second));
    platform::SetForegroundWindow(&first);
    QTRY_COMPARE(QApplication::activeWindow(), &first);
    second.hide();
    platform::SetForegroundWindow(&second);
    QVERIFY(!second.isVisible());
    QCOMPARE(QApplication::activeWindow(), &first);
}

QTEST_MAIN(TestWindowOrder)
#include "tst_windoworder.moc"
