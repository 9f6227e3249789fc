/*
 * Checks how a multi-line text box applies its length limit to what the user enters and to what
 * the program sets. Most cases set a limit, fill the box through setTextBoxText, place the cursor
 * or a selection, then enter text by key, clipboard or input method and read the result with
 * textBoxText. Entered text is cut to the room left, and a selection's room is free for what
 * replaces it. Text set by the program is never cut, and a limit of zero lifts the restriction.
 * Each case builds its own box, so none depends on another.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QTest>

#include "platform/multilinetextbox.h"
#include "platform/textboxtext.h"

// MaxLength counts what the box's text holds: a line break is CR LF, two characters.
class TestMultiLineTextBox : public QObject {
    Q_OBJECT
  private slots:
    void typingStopsAtMaxLength_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("letters up to the limit") << "ABCDEFG"
                                                 << "XYZ"
                                                 << "ABCDEFGXY";
        // AB, CR LF and CDE make 7 of the 9 characters, so X and Y fit and Z is dropped. Counting
        // the break as one would let Z in as well.
        QTest::newRow("line break counts two") << "AB\r\nCDE"
                                               << "XYZ"
                                               << "AB\r\nCDEXY";
        QTest::newRow("no room left") << "ABCDEFGHI"
                                      << "X"
                                      << "ABCDEFGHI";
    }
    void typingStopsAtMaxLength() {
        QFETCH(QString, start);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        platform::MultiLineTextBox box;
        box.setMaxLength(9);
        platform::setTextBoxText(&box, start);
        // The keys go in at the cursor, so it has to stand at the end for the typed letters to
        // follow the start text.
        box.moveCursor(QTextCursor::End);
        QTest::keyClicks(&box, typed);
        QCOMPARE(platform::textBoxText(&box), expected);
    }

    // With ABC in a box of 4 one place is free, and Return is refused whole, not entered by half.
    // Backspace frees a second place, and the same key then fills the box to exactly 4.
    void returnNeedsRoomForTwo() {
        platform::MultiLineTextBox box;
        box.setMaxLength(4);
        platform::setTextBoxText(&box, QStringLiteral("ABC"));
        box.moveCursor(QTextCursor::End);
        QTest::keyClick(&box, Qt::Key_Return);
        QCOMPARE(platform::textBoxText(&box), QStringLiteral("ABC"));
        QTest::keyClick(&box, Qt::Key_Backspace);
        QTest::keyClick(&box, Qt::Key_Return);
        QCOMPARE(platform::textBoxText(&box), QStringLiteral("AB\r\n"));
    }

    void typingOverASelectionUsesItsRoom() {
        platform::MultiLineTextBox box;
        box.setMaxLength(3);
        platform::setTextBoxText(&box, QStringLiteral("ABC"));
        // The box is full, but the whole text is selected: X replaces it and leaves room for Y and
        // Z, and W finds the box full again.
        box.selectAll();
        QTest::keyClicks(&box, QStringLiteral("XYZW"));
        QCOMPARE(platform::textBoxText(&box), QStringLiteral("XYZ"));
    }

    void pasteEntersWhatFits() {
        platform::MultiLineTextBox box;
        box.setMaxLength(6);
        platform::setTextBoxText(&box, QStringLiteral("AB"));
        box.moveCursor(QTextCursor::End);
        // AB takes 2 of 6; C, the line break and D take the other 4, so the paste is cut before E
        // and not refused as a whole.
        QGuiApplication::clipboard()->setText(QStringLiteral("C\r\nDEF"));
        box.paste();
        QCOMPARE(platform::textBoxText(&box), QStringLiteral("ABC\r\nD"));
        // A line break that would fit only by half is left out with all that follows it.
        box.setMaxLength(4);
        // AB and C leave one place of 4. The clipboard's break is a lone LF but still needs two,
        // and D is not moved up into the free place.
        platform::setTextBoxText(&box, QStringLiteral("AB"));
        box.moveCursor(QTextCursor::End);
        QGuiApplication::clipboard()->setText(QStringLiteral("C\nD"));
        box.paste();
        QCOMPARE(platform::textBoxText(&box), QStringLiteral("ABC"));
    }

    void inputMethodEntersWhatFits() {
        platform::MultiLineTextBox box;
        box.setMaxLength(6);
        platform::setTextBoxText(&box, QStringLiteral("A\r\nB"));
        box.moveCursor(QTextCursor::End);
        // An input method's commit arrives as one event with several characters, not as key
        // presses, so the limit has to be applied to it separately. A, CR LF and B use 4 of 6,
        // which leaves room for C and D.
        QInputMethodEvent event;
        event.setCommitString(QStringLiteral("CDEF"));
        QCoreApplication::sendEvent(&box, &event);
        QCOMPARE(platform::textBoxText(&box), QStringLiteral("A\r\nBCD"));
    }

    // The commit takes the selection's place, then replaces the character after it (D, not the line break
    // the selection began with): room for four of the five.
    void inputMethodReplacingBesideASelection() {
        platform::MultiLineTextBox box;
        box.setMaxLength(6);
        platform::setTextBoxText(&box, QStringLiteral("AB\r\nCD"));
        QTextCursor selection = box.textCursor();
        // The anchor stands after C and the cursor before the line break, so the selection holds
        // the break and C. Document positions count the break as one, although the box's text
        // holds two characters for it.
        selection.setPosition(4);
        selection.setPosition(2, QTextCursor::KeepAnchor);
        box.setTextCursor(selection);
        QInputMethodEvent event;
        // The replacement is one character long and starts at the cursor. Once the selection is
        // gone that character is D, so only AB stays and VWXY fills the box to 6.
        event.setCommitString(QStringLiteral("VWXYZ"), 0, 1);
        QCoreApplication::sendEvent(&box, &event);
        QCOMPARE(platform::textBoxText(&box), QStringLiteral("ABVWXY"));
    }

    void programTextIsNotCutAndZeroMeansNoLimit() {
        platform::MultiLineTextBox box;
        box.setMaxLength(3);
        platform::setTextBoxText(&box, QStringLiteral("ABCDEF"));
        QCOMPARE(platform::textBoxText(&box), QStringLiteral("ABCDEF"));
        // After Backspace the text is ABCDE, still over the limit of 3. Deleting and moving work
        // all the same, but X is refused.
        box.moveCursor(QTextCursor::End);
        QTest::keyClick(&box, Qt::Key_Backspace);
        QTest::keyClick(&box, Qt::Key_Left);
        QTest::keyClicks(&box, QStringLiteral("X"));
        QCOMPARE(platform::textBoxText(&box), QStringLiteral("ABCDE"));
        box.setMaxLength(0);
        // The cursor still stands before E, where Left put it, so XY goes in there and not at the
        // end.
        QTest::keyClicks(&box, QStringLiteral("XY"));
        QCOMPARE(platform::textBoxText(&box), QStringLiteral("ABCDXYE"));
    }
};

QTEST_MAIN(TestMultiLineTextBox)
#include "tst_multilinetextbox.moc"
