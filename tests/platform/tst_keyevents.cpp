/*
 * Sends synthetic key events to a QLineEdit and records what the handlers hooked on with
 * connectKeyPress and connectKeyUp receive. A press handler gets the character by reference, so
 * the value it leaves there decides what the box takes in, while a release handler gets the key
 * and modifier state by value. Each test builds its own box, and its handlers write to locals of
 * that test.
 */
#include <QLineEdit>
#include <QTest>

#include "platform/keyevents.h"

class TestKeyEvents : public QObject {
    Q_OBJECT

  private slots:
    void keyPressChangesTheTypedCharacter() {
        QLineEdit box;
        QList<int> seen;
        // Typing "ax#b" lets a and b through, turns x into Y and drops #, since a character set to
        // 0 is cancelled.
        platform::connectKeyPress(&box, [&](qint16& KeyAscii) {
            seen.append(KeyAscii);
            if (KeyAscii == 'x') KeyAscii = 'Y';
            if (KeyAscii == '#') KeyAscii = 0;
        });
        QTest::keyClicks(&box, "ax#b");
        QCOMPARE(box.text(), QStringLiteral("aYb"));
        QCOMPARE(seen, QList<int>({'a', 'x', '#', 'b'}));
        QTest::keyClick(&box, Qt::Key_Backspace);
        QCOMPARE(box.text(), QStringLiteral("aY"));
        QCOMPARE(seen.last(), 8);
    }

    void keysWithoutCharacterRaiseNoKeyPress() {
        QLineEdit box;
        int presses = 0;
        platform::connectKeyPress(&box, [&](qint16&) { ++presses; });
        QTest::keyClick(&box, Qt::Key_Shift);
        QTest::keyClick(&box, Qt::Key_Left);
        QCOMPARE(presses, 0);
    }

    void keyUpForEveryRelease() {
        QLineEdit box;
        QList<int> keys;
        // Starts at -1 so that the 0 checked below can only come from the handler.
        int shift = -1;
        platform::connectKeyUp(&box, [&](int KeyCode, int Shift) {
            keys.append(KeyCode);
            shift = Shift;
        });
        QTest::keyClick(&box, Qt::Key_A);
        QTest::keyClick(&box, Qt::Key_Shift);
        QTest::keyClick(&box, Qt::Key_Left);
        QCOMPARE(keys, QList<int>({Qt::Key_A, Qt::Key_Shift, Qt::Key_Left}));
        QCOMPARE(shift, 0);
        // One hand-built release carries all three modifiers at once, which must arrive as 7.
        QKeyEvent left(QEvent::KeyRelease, Qt::Key_Left,
                       Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        QCoreApplication::sendEvent(&box, &left);
        QCOMPARE(shift, 7);
    }

    void autoRepeatRaisesNoKeyUp() {
        QLineEdit box;
        int releases = 0;
        platform::connectKeyUp(&box, [&](int, int) { ++releases; });
        // The last argument marks the release as auto-repeat, as sent while a key is held down.
        QKeyEvent repeated(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a", true);
        QCoreApplication::sendEvent(&box, &repeated);
        QCOMPARE(releases, 0);
    }
};

QTEST_MAIN(TestKeyEvents)
#include "tst_keyevents.moc"
