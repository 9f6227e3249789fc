/*
 * Checks four small text helpers against tables of input and expected result: upper-casing a key
 * code, cutting a file extension off, taking it, and reversing a string. QTest runs each slot once
 * for every row that its "_data" partner adds, and no state passes between rows. The two extension
 * helpers go by character count and do not look for a dot, which the rows with odd lengths pin
 * down.
 */
#include <QTest>

#include "app/Module1.h"

class TestModule1 : public QObject {
    Q_OBJECT

  private slots:
    // Only codes 97 to 122 change, each by -32, so 97 becomes 65. The neighbours 96 and 123 guard
    // both edges of that range, and accented letters such as 0xE9 pass through unchanged.
    void upperCaseKey_data() {
        QTest::addColumn<int>("typed");
        QTest::addColumn<int>("entered");
        QTest::newRow("a") << 97 << 65;
        QTest::newRow("z") << 122 << 90;
        QTest::newRow("m") << int('m') << int('M');
        QTest::newRow("backquote before a") << 96 << 96;
        QTest::newRow("brace after z") << 123 << 123;
        QTest::newRow("A") << 65 << 65;
        QTest::newRow("Z") << 90 << 90;
        QTest::newRow("digit") << int('7') << int('7');
        QTest::newRow("backspace") << 8 << 8;
        QTest::newRow("return") << 13 << 13;
        QTest::newRow("e acute") << 0xE9 << 0xE9;
        QTest::newRow("a grave") << 0xE0 << 0xE0;
        QTest::newRow("negative") << -1 << -1;
    }
    void upperCaseKey() {
        QFETCH(int, typed);
        QFETCH(int, entered);
        // The int columns are narrowed here, so a new row's codes must fit in 16 bits.
        QCOMPARE(UpperCaseKey(qint16(typed)), qint16(entered));
    }

    // The last four characters go, whatever they are: "abcdefg" leaves "abc". Text of four
    // characters or fewer leaves an empty string.
    void stripExtension_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        QTest::newRow("chart file") << "LIRF_ILS16L.GIF"
                                    << "LIRF_ILS16L";
        QTest::newRow("five characters") << "A.GIF"
                                         << "A";
        QTest::newRow("four characters") << ".GIF"
                                         << "";
        QTest::newRow("three characters") << "GIF"
                                          << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("no dot, case kept") << "abcdefg"
                                           << "abc";
    }
    void stripExtension() {
        QFETCH(QString, text);
        QFETCH(QString, result);
        QCOMPARE(StripExtension(text), result);
    }

    // The last three characters are the result, in their own case, so a four-letter extension
    // loses its first letter: "CHART.JPEG" gives "PEG". Shorter text comes back whole.
    void getFileExtension_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        QTest::newRow("chart file") << "CHART.GIF"
                                    << "GIF";
        QTest::newRow("lower case kept") << "chart.gif"
                                         << "gif";
        QTest::newRow("three characters") << "GIF"
                                          << "GIF";
        QTest::newRow("two characters") << "IF"
                                        << "IF";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("long extension") << "CHART.JPEG"
                                        << "PEG";
    }
    void getFileExtension() {
        QFETCH(QString, text);
        QFETCH(QString, result);
        QCOMPARE(GetFileExtension(text), result);
    }

    void reverseString_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        QTest::newRow("list entry") << "[LIRF]"
                                    << "]FRIL[";
        QTest::newRow("one character") << "X"
                                       << "X";
        QTest::newRow("empty") << ""
                               << "";
        // Outer blanks are not trimmed: the leading one must come out last.
        QTest::newRow("blanks and accents") << QString::fromUtf8(" é1a") << QString::fromUtf8("a1é ");
    }
    void reverseString() {
        QFETCH(QString, text);
        QFETCH(QString, result);
        QCOMPARE(ReverseString(text), result);
        // Reversing twice must restore the text, so no character may be lost or altered on the
        // way.
        QCOMPARE(ReverseString(ReverseString(text)), text);
    }
};

QTEST_GUILESS_MAIN(TestModule1)
#include "tst_module1.moc"
