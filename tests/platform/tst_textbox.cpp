#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include "platform/textbox.h"

// MaxLength limits what the user enters, by every way a line edit takes text; what the program sets is
// shown and kept whole.
class TestTextBox : public QObject {
    Q_OBJECT
  private slots:
    void typingStopsAtMaxLength_data();
    void typingStopsAtMaxLength();
    void typingOverASelectionUsesItsRoom();
    void overLongProgramTextCanBeShortenedNotLengthened();
    void programTextIsNeverCut();
    void pasteEntersWhatFits_data();
    void pasteEntersWhatFits();
};

void TestTextBox::typingStopsAtMaxLength_data() {
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("letters up to the limit") << 5 << "ABC"
                                             << "XYZ"
                                             << "ABCXY";
    QTest::newRow("no room left") << 3 << "ABC"
                                  << "X"
                                  << "ABC";
    QTest::newRow("program text over the limit") << 3 << "ABCDEF"
                                                 << "X"
                                                 << "ABCDEF";
    QTest::newRow("no limit") << 0 << QString(40, QLatin1Char('A')) << "XY"
                              << QString(40, QLatin1Char('A')) + "XY";
}

void TestTextBox::typingStopsAtMaxLength() {
    QFETCH(int, maxLength);
    QFETCH(QString, start);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    platform::TextBox box;
    box.setMaxLength(maxLength);
    box.setText(start);
    box.end(false);
    QTest::keyClicks(&box, typed);
    QCOMPARE(box.text(), expected);
}

void TestTextBox::typingOverASelectionUsesItsRoom() {
    platform::TextBox box;
    box.setMaxLength(3);
    box.setText(QStringLiteral("ABC"));
    box.selectAll();
    QTest::keyClicks(&box, QStringLiteral("XYZW"));
    QCOMPARE(box.text(), QStringLiteral("XYZ"));
}

// A value longer than the limit, such as a stored record value, stays editable: characters can be taken
// out, and once it is short enough the user can type up to the limit again.
void TestTextBox::overLongProgramTextCanBeShortenedNotLengthened() {
    platform::TextBox box;
    box.setMaxLength(3);
    box.setText(QStringLiteral("ABCDEF"));
    box.end(false);
    QTest::keyClick(&box, Qt::Key_Backspace);
    QCOMPARE(box.text(), QStringLiteral("ABCDE"));
    // Two characters replaced by one would still leave more than three.
    box.setSelection(0, 2);
    QTest::keyClicks(&box, QStringLiteral("X"));
    QCOMPARE(box.text(), QStringLiteral("ABCDE"));
    box.end(false);
    for (int i = 0; i < 4; ++i) QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClicks(&box, QStringLiteral("XYZ"));
    QCOMPARE(box.text(), QStringLiteral("AXY"));
}

// Shown from its start, so that a box narrower than the value shows "115.70", not "5.7000"; what the
// user types stays where the cursor is.
void TestTextBox::programTextIsNeverCut() {
    platform::TextBox box;
    box.setMaxLength(4);
    box.setText(QStringLiteral("115.7000"));
    QCOMPARE(box.text(), QStringLiteral("115.7000"));
    QCOMPARE(box.cursorPosition(), 0);
    box.setText(QStringLiteral("AB"));
    box.end(false);
    QTest::keyClicks(&box, QStringLiteral("C"));
    QCOMPARE(box.cursorPosition(), 3);
    // Longer than any limit a line edit has of its own.
    const QString huge(40000, QLatin1Char('9'));
    box.setText(huge);
    QCOMPARE(box.text(), huge);
}

void TestTextBox::pasteEntersWhatFits_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("Ctrl+V") << "ctrl+v";
    QTest::newRow("Shift+Insert") << "shift+insert";
    QTest::newRow("context menu") << "menu";
    QTest::newRow("drop") << "drop";
    QTest::newRow("input method") << "input method";
    QTest::newRow("middle button") << "middle";
}

// Each way in enters the first characters that fit, and nothing once the box is full.
void TestTextBox::pasteEntersWhatFits() {
    QFETCH(QString, way);
    if (way == "middle" && !QGuiApplication::clipboard()->supportsSelection())
        QSKIP("this platform has no selection to paste");
    platform::TextBox box;
    box.setMaxLength(5);
    box.resize(200, 30);
    box.show();
    box.setText(QStringLiteral("ABC"));
    box.end(false);
    const QString pasted = QStringLiteral("DEFGH");
    QGuiApplication::clipboard()->setText(pasted);
    if (QGuiApplication::clipboard()->supportsSelection())
        QGuiApplication::clipboard()->setText(pasted, QClipboard::Selection);
    const QPoint end(box.width() - 4, box.height() / 2);
    const auto enter = [&] {
        if (way == "ctrl+v") {
            QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        } else if (way == "shift+insert") {
            QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier);
        } else if (way == "menu") {
            QContextMenuEvent event(QContextMenuEvent::Mouse, end, box.mapToGlobal(end));
            QCoreApplication::sendEvent(&box, &event);
            QMenu* menu = nullptr;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* m = qobject_cast<QMenu*>(top); m && m->isVisible()) menu = m;
            QVERIFY(menu);
            QAction* paste = nullptr;
            for (QAction* item : menu->actions())
                if (item->text().startsWith(QLineEdit::tr("&Paste"))) paste = item;
            QVERIFY(paste);
            paste->trigger();
            menu->close();
        } else if (way == "drop") {
            QMimeData data;
            data.setText(pasted);
            QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&box, &enter);
            QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&box, &drop);
        } else if (way == "input method") {
            QInputMethodEvent event;
            event.setCommitString(pasted);
            QCoreApplication::sendEvent(&box, &event);
        } else {
            QTest::mouseClick(&box, Qt::MiddleButton, {}, end);
        }
    };
    enter();
    QCOMPARE(box.text(), QStringLiteral("ABCDE"));
    enter();
    QCOMPARE(box.text(), QStringLiteral("ABCDE"));
}

QTEST_MAIN(TestTextBox)
#include "tst_textbox.moc"
