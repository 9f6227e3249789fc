// A pointer's buttons as the platform's mouse messages: a press and a release each, and a double click in
// place of the second press when it comes soon enough and near enough, for each of the three buttons.

#include <QTest>

#include "platform/mousemessages.h"

namespace {

// Both limits count as still within reach: a second press 400 ms later, or 4 away along an axis,
// makes a double click, while 401 ms or 5 away does not. The rows below rest on these two values,
// so changing one means changing their times and places too.
constexpr int kDoubleClickMs = 400;
constexpr int kDoubleClickDistance = 4;

// One step of the hand: a press of the button at the time and place, or its release.
struct Step {
    bool press;
    platform::MouseMessages::Button button;
    quint32 timeMs;
    QPoint position;
};

Step press(platform::MouseMessages::Button button, quint32 timeMs, QPoint position = QPoint(10, 10)) {
    return {true, button, timeMs, position};
}
// Time and place stay empty because messages() hands released() the button alone.
Step release(platform::MouseMessages::Button button) {
    return {false, button, 0, {}};
}

}  // namespace

// QTest can carry a type of our own in a data column only as a metatype. The macro must stand at
// global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(QList<Step>)

class TestMouseMessages : public QObject {
    Q_OBJECT
  private slots:
    void messages_data();
    void messages();
};

// The numbers run in threes, press, release and double click: 513 to 515 left, 516 to 518 right,
// 519 to 521 middle. A double click replaces only the second press; the release after it keeps its
// usual number.
void TestMouseMessages::messages_data() {
    using B = platform::MouseMessages;
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<QList<int>>("messages");
    QTest::newRow("left click") << QList<Step>{press(B::Left, 1000), release(B::Left)}
                                << QList<int>{513, 514};
    QTest::newRow("right click") << QList<Step>{press(B::Right, 1000), release(B::Right)}
                                 << QList<int>{516, 517};
    QTest::newRow("middle click") << QList<Step>{press(B::Middle, 1000), release(B::Middle)}
                                  << QList<int>{519, 520};
    QTest::newRow("left double click")
        << QList<Step>{press(B::Left, 1000), release(B::Left), press(B::Left, 1200), release(B::Left)}
        << QList<int>{513, 514, 515, 514};
    // 1400 - 1000 is exactly the limit of 400 ms, which still counts as soon enough.
    QTest::newRow("right double click")
        << QList<Step>{press(B::Right, 1000), release(B::Right), press(B::Right, 1400), release(B::Right)}
        << QList<int>{516, 517, 518, 517};
    QTest::newRow("middle double click")
        << QList<Step>{press(B::Middle, 1000), release(B::Middle), press(B::Middle, 1100), release(B::Middle)}
        << QList<int>{519, 520, 521, 520};
    QTest::newRow("too slow: two clicks")
        << QList<Step>{press(B::Left, 1000), release(B::Left), press(B::Left, 1401), release(B::Left)}
        << QList<int>{513, 514, 513, 514};
    QTest::newRow("too far: two clicks")
        << QList<Step>{press(B::Left, 1000, QPoint(10, 10)), release(B::Left),
                       press(B::Left, 1100, QPoint(15, 10)), release(B::Left)}
        << QList<int>{513, 514, 513, 514};
    // The place differs by 4 on both axes, about 5.7 in a straight line, so each axis is held to
    // the limit by itself.
    QTest::newRow("near enough") << QList<Step>{press(B::Left, 1000, QPoint(10, 10)), release(B::Left),
                                                press(B::Left, 1100, QPoint(14, 6)), release(B::Left)}
                                 << QList<int>{513, 514, 515, 514};
    // The left presses are only 100 ms apart, but the right press between them breaks the pair.
    QTest::newRow("another button between: no double click")
        << QList<Step>{press(B::Left, 1000), release(B::Left),     press(B::Right, 1050),
                       release(B::Right),    press(B::Left, 1100), release(B::Left)}
        << QList<int>{513, 514, 516, 517, 513, 514};
    // The third press comes 100 ms after the second, yet gives 513: a press that completed a
    // double click cannot begin another.
    QTest::newRow("third click starts a new pair")
        << QList<Step>{press(B::Left, 1000), release(B::Left), press(B::Left, 1100), release(B::Left),
                       press(B::Left, 1200), release(B::Left), press(B::Left, 1300), release(B::Left)}
        << QList<int>{513, 514, 515, 514, 513, 514, 515, 514};
    // In unsigned 32-bit arithmetic 0x40 - 0xffffff00 is 0x140, or 320 ms, which is below 400.
    // Comparing the two times directly would put the second press before the first.
    QTest::newRow("across the clock's wrap-around")
        << QList<Step>{press(B::Left, 0xffffff00u), release(B::Left), press(B::Left, 0x40), release(B::Left)}
        << QList<int>{513, 514, 515, 514};
    // Time 10 is less than 400 ms from zero, but no press came before it, so it must be a plain
    // 513.
    QTest::newRow("first press just after the clock starts")
        << QList<Step>{press(B::Left, 10), release(B::Left)} << QList<int>{513, 514};
}

void TestMouseMessages::messages() {
    QFETCH(QList<Step>, steps);
    QFETCH(QList<int>, messages);
    // A new object for each row, so that the last press of one row cannot pair with the first of
    // the next.
    platform::MouseMessages mouse(kDoubleClickMs, kDoubleClickDistance);
    QList<int> received;
    for (const Step& step : steps)
        received.append(step.press ? mouse.pressed(step.button, step.timeMs, step.position)
                                   : mouse.released(step.button));
    QCOMPARE(received, messages);
}

QTEST_APPLESS_MAIN(TestMouseMessages)
#include "tst_mousemessages.moc"
