// A message box takes the mouse away from whatever had it: a button held down goes up without a click, and
// a press whose focus change opened the box does not press its button once the box is answered.

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "platform/msgbox.h"
#include "support/msgboxscript.h"

namespace {

// Runs a handler when the focus leaves the box for another control of its window.
class FocusOutHandler : public QObject {
  public:
    FocusOutHandler(QLineEdit* box, std::function<void()> handler)
        : QObject(box), m_handler(std::move(handler)) {
        box->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusOut &&
            static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
            m_handler();
        return false;
    }

  private:
    std::function<void()> m_handler;
};

}  // namespace

class TestMsgBox : public QObject {
    Q_OBJECT
  private slots:
    void heldButtonGoesUpWithoutClick();
    void pressThatOpensBoxLeavesButtonUp();
};

void TestMsgBox::heldButtonGoesUpWithoutClick() {
    MsgBoxScript boxes;
    QPushButton button(QStringLiteral("Save"));
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QSignalSpy clicked(&button, &QPushButton::clicked);
    QTest::mousePress(&button, Qt::LeftButton);
    QVERIFY(button.isDown());
    boxes.expect(platform::vbOK);
    platform::MsgBox(QStringLiteral("Refused"), platform::vbInformation);
    QVERIFY(!button.isDown());
    QTest::mouseRelease(&button, Qt::LeftButton);
    QCOMPARE(clicked.count(), 0);
    QVERIFY(!button.isDown());
}

void TestMsgBox::pressThatOpensBoxLeavesButtonUp() {
    MsgBoxScript boxes;
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* box = new QLineEdit;
    auto* button = new QPushButton(QStringLiteral("Save"));
    layout->addWidget(box);
    layout->addWidget(button);
    new FocusOutHandler(box, [box] {
        platform::MsgBox(QStringLiteral("Refused"), platform::vbInformation);
        box->setFocus();
    });
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    QSignalSpy clicked(button, &QPushButton::clicked);

    boxes.expect(platform::vbOK);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(boxes.shown().size(), 1);
    QVERIFY(!button->isDown());
    QCOMPARE(clicked.count(), 0);
    QVERIFY(box->hasFocus());

    // Only that press is kept back: once the program is back in its event loop, the button works.
    QTest::qWait(0);
    box->clearFocus();
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(boxes.shown().size(), 1);
}

QTEST_MAIN(TestMsgBox)
#include "tst_msgbox.moc"
