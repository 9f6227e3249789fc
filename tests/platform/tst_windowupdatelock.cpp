#include <QTest>

#include "platform/windowupdatelock.h"

class TestWindowUpdateLock : public QObject {
    Q_OBJECT
  private slots:
    void oneWindowAtATime();
    void guardReleasesOnlyItsOwnLock();
    void windowThatWasNotRepaintingStaysSo();
};

void TestWindowUpdateLock::oneWindowAtATime() {
    QWidget first;
    auto* child = new QWidget(&first);
    QWidget second;
    QVERIFY(platform::lockWindowUpdate(&first));
    QVERIFY(!first.updatesEnabled());
    QVERIFY(!child->updatesEnabled());
    QVERIFY(!platform::lockWindowUpdate(&second));
    QVERIFY(second.updatesEnabled());
    platform::unlockWindowUpdate();
    QVERIFY(first.updatesEnabled());
    QVERIFY(child->updatesEnabled());
    QVERIFY(platform::lockWindowUpdate(&second));
    platform::unlockWindowUpdate();
    QVERIFY(!platform::lockWindowUpdate(nullptr));
}

void TestWindowUpdateLock::guardReleasesOnlyItsOwnLock() {
    QWidget window;
    {
        const platform::WindowUpdateLock outer(&window);
        {
            const platform::WindowUpdateLock inner(&window);  // cannot lock: the outer one holds it
        }
        QVERIFY(!window.updatesEnabled());
    }
    QVERIFY(window.updatesEnabled());
}

void TestWindowUpdateLock::windowThatWasNotRepaintingStaysSo() {
    QWidget window;
    window.setUpdatesEnabled(false);
    { const platform::WindowUpdateLock lock(&window); }
    QVERIFY(!window.updatesEnabled());
}

QTEST_MAIN(TestWindowUpdateLock)
#include "tst_windowupdatelock.moc"
