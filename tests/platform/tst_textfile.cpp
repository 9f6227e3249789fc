#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "platform/codepage.h"
#include "platform/inputlines.h"
#include "platform/paths.h"
#include "platform/textfile.h"
#include "support/programfolder.h"

using namespace platform;

class TstTextFile : public QObject {
    Q_OBJECT

  private slots:
    void decodesWindows1252HighBytes();
    void encodesAndReplacesWhatTheCodePageLacks();
    void splitInputLines_data();
    void splitInputLines();
    void readsMissingFileAsNothing();
};

void TstTextFile::decodesWindows1252HighBytes() {
    // The 0x80-0x9F range is where Windows-1252 differs from Latin-1; the five undefined bytes become the
    // C1 controls of the same value, so every byte survives a round trip.
    QByteArray all;
    for (int b = 0; b < 256; ++b) all.append(char(b));
    const QString text = decodeAnsi(all);
    QCOMPARE(text.size(), 256);
    QCOMPARE(text.at(0x80), QChar(0x20AC));
    QCOMPARE(text.at(0x81), QChar(0x0081));
    QCOMPARE(text.at(0x8A), QChar(0x0160));
    QCOMPARE(text.at(0x93), QChar(0x201C));
    QCOMPARE(text.at(0x9F), QChar(0x0178));
    QCOMPARE(text.at(0xE8), QChar(0x00E8));
    QCOMPARE(encodeAnsi(text), all);
    QVERIFY(isAnsiEncodable(text));
}

void TstTextFile::encodesAndReplacesWhatTheCodePageLacks() {
    QCOMPARE(encodeAnsi(QString::fromUtf8("è€")), QByteArray("\xE8\x80"));
    const QString foreign = QString::fromUtf8("a\u0141b\U0001F600c");
    QVERIFY(!isAnsiEncodable(foreign));
    QCOMPARE(encodeAnsi(foreign), QByteArray("a?b?c"));
}

void TstTextFile::splitInputLines_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("no line end") << "abc" << QStringList{"abc"};
    QTest::newRow("final CR LF adds no empty line") << "a\r\nb\r\n" << QStringList{"a", "b"};
    QTest::newRow("CR alone ends a line") << "a\rb" << QStringList{"a", "b"};
    QTest::newRow("lone LF stays in the line") << "a\nb\r\nc\n" << QStringList{"a\nb", "c\n"};
    QTest::newRow("blank lines") << "\r\n\r\nx" << QStringList{"", "", "x"};
    QTest::newRow("CR CR LF") << "a\r\r\nb" << QStringList{"a", "", "b"};
}

void TstTextFile::splitInputLines() {
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(platform::splitInputLines(text), lines);
}

void TstTextFile::readsMissingFileAsNothing() {
    ProgramFolder folder;
    QVERIFY(!readFileBytes(joinPath(folder.path(), "missing.txt")));
    QVERIFY(!readTextFile(joinPath(folder.path(), "missing.txt")));
    QDir(folder.path()).mkdir("sub");
    QVERIFY(!readFileBytes(joinPath(folder.path(), "sub")));
    folder.write("Note.TXT", "caf\xE9\r\n");
    QCOMPARE(*readTextFile(folder.path() + "\\note.txt"), QString::fromUtf8("café\r\n"));
}

QTEST_GUILESS_MAIN(TstTextFile)
#include "tst_textfile.moc"
