#include <QPlainTextEdit>
#include <QTest>

#include "platform/textboxtext.h"

using namespace platform;

class TstTextBoxText : public QObject {
    Q_OBJECT

  private slots:
    void keepsTheExactText_data();
    void keepsTheExactText();
    void editedBoxJoinsItsLinesWithCrLf();
};

void TstTextBoxText::keepsTheExactText_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("CR LF") << QStringLiteral("a\r\nb");
    QTest::newRow("LF alone") << QStringLiteral("a\nb\n");
    QTest::newRow("CR alone") << QStringLiteral("a\rb");
    QTest::newRow("mixed") << QStringLiteral("\r\n\r\na\n\rb\r\n");
}

void TstTextBoxText::keepsTheExactText() {
    QFETCH(QString, text);
    QPlainTextEdit box;
    setTextBoxText(&box, text);
    QCOMPARE(textBoxText(&box), text);
}

void TstTextBoxText::editedBoxJoinsItsLinesWithCrLf() {
    QPlainTextEdit box;
    QCOMPARE(textBoxText(&box), QString());
    setTextBoxText(&box, QStringLiteral("a\nb"));
    box.show();
    box.setFocus();
    box.moveCursor(QTextCursor::End);
    QTest::keyClicks(&box, QStringLiteral("c"));
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClicks(&box, QStringLiteral("d"));
    QCOMPARE(textBoxText(&box), QStringLiteral("a\r\nbc\r\nd"));
}

QTEST_MAIN(TstTextBoxText)
#include "tst_textboxtext.moc"
