/*
 * Pins down what reading one key of an INI-style file gives, and how that depends on the file's
 * size. Up to kProfileReaderLimit bytes a profile-string reader answers, above it a line scan, and
 * the two disagree on letter case, blanks, quotes, sections and long values. The tests write a
 * text at sizes on either side of the limit, call MLSReadIniValue and pass the result through
 * outcome, which keeps empty text and a failed read apart. The last test feeds in damaged or
 * random content.
 */
#include <QRandomGenerator>
#include <QTest>

#include "language/inivalue.h"
#include "language/modLanguageSupport.h"
#include "support/programfolder.h"

using language::kProfileReaderLimit;

namespace {

// What a read gives: a value, or an invalid QVariant for a failed read.
QVariant outcome(const std::optional<QString>& value) {
    return value ? QVariant(*value) : QVariant();
}

// Pads the text with comment lines to exactly size bytes; the padding matches no key of the tests.
QByteArray padded(QByteArray text, qint64 size) {
    // Fills up with whole lines of 8 bytes, then with at most 7 semicolons. A 17-byte text grown
    // to 64000 gets 7997 lines and 7 semicolons; grown to 64001 it gets 7998 lines. The text
    // should end with a line end, or the padding joins its last line. A size of zero, or one below
    // the text's length, leaves it unchanged.
    if (size <= 0) return text;
    while (text.size() + 8 <= size) text += ";pad..\r\n";
    while (text.size() < size) text += ';';
    return text;
}

}  // namespace

class TestIniValue : public QObject {
    Q_OBJECT
  private slots:
    void bothMethodsAtTheSizeSwitch_data();
    void bothMethodsAtTheSizeSwitch();
    void longValueIsCutTo511CharactersBySmallFileReaderOnly();
    void missingFileFails();
    void badInputNeverCrashes_data();
    void badInputNeverCrashes();
};

// The rows show how the scan works. It takes the first line that begins with the key in the same
// letter case, whatever the section, and drops the key, two more characters and the last one
// without looking at them. So Key1=value gives alu, and a line of six characters or fewer fails.
// The profile-string reader respects the section, ignores letter case, trims blanks around = and
// removes a pair of quotes.
void TestIniValue::bothMethodsAtTheSizeSwitch_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QVariant>("atLimit");     // file of exactly 64000 bytes: the profile-string reader
    QTest::addColumn<QVariant>("aboveLimit");  // 64001 bytes: the line scan

    const QString s = QStringLiteral("S");
    QTest::newRow("well-formed entry")
        << QByteArray("[S]\r\nKey1=\"v 1\"\r\n") << s << QVariant("v 1") << QVariant("v 1");
    QTest::newRow("key in other case")
        << QByteArray("[S]\r\nKEY1=\"v\"\r\n") << s << QVariant("v") << QVariant("");
    QTest::newRow("blanks around =") << QByteArray("[S]\r\nKey1 = \"v\"\r\n") << s << QVariant("v")
                                     << QVariant(" \"v");
    QTest::newRow("no quotes") << QByteArray("[S]\r\nKey1=value\r\n") << s << QVariant("value")
                               << QVariant("alu");
    QTest::newRow("no quotes, one character")
        << QByteArray("[S]\r\nKey1=v\r\n") << s << QVariant("v") << QVariant();
    QTest::newRow("line merely beginning with the key")
        << QByteArray("[S]\r\nKey1:\"v\"\r\n") << s << QVariant("") << QVariant("v");
    // Key12 begins with Key1, so the scan stops at this line: dropping six characters leaves the v
    // in both quotes, and cutting the last one leaves the opening quote and v.
    QTest::newRow("longer key beginning with the key")
        << QByteArray("[S]\r\nKey12=\"v\"\r\nKey1=\"w\"\r\n") << s << QVariant("w") << QVariant("\"v");
    QTest::newRow("empty quoted value")
        << QByteArray("[S]\r\nKey1=\"\"\r\n") << s << QVariant("") << QVariant("");
    // A lone quote is no pair, so the profile-string reader keeps it. For the scan nothing is left
    // after the first six characters, which counts as a failure and not as empty text.
    QTest::newRow("one character behind =")
        << QByteArray("[S]\r\nKey1=\"\r\n") << s << QVariant("\"") << QVariant();
    QTest::newRow("nothing behind =") << QByteArray("[S]\r\nKey1=\r\n") << s << QVariant("") << QVariant();
    QTest::newRow("same key in two sections, first line wins")
        << QByteArray("[A]\r\nKey1=\"first\"\r\n[B]\r\nKey1=\"second\"\r\n") << QStringLiteral("B")
        << QVariant("second") << QVariant("first");
    QTest::newRow("section of another case")
        << QByteArray("[s]\r\nkey1=\"v\"\r\n") << s << QVariant("v") << QVariant("");
    QTest::newRow("absent section") << QByteArray("[Other]\r\nKey1=\"v\"\r\n") << s << QVariant("")
                                    << QVariant("v");
    QTest::newRow("absent key") << QByteArray("[S]\r\nKey2=\"v\"\r\n") << s << QVariant("") << QVariant("");
    QTest::newRow("nothing trimmed inside quotes")
        << QByteArray("[S]\r\nKey1=\"  v  \"\r\n") << s << QVariant("  v  ") << QVariant("  v  ");
    // In Windows-1252 byte f9 is ù and 80 is €; both readers must decode them alike.
    QTest::newRow("Windows-1252 text")
        << QByteArray("[S]\r\nKey1=\"men\xF9 \x80\"\r\n") << s << QVariant(QStringLiteral("menù €"))
        << QVariant(QStringLiteral("menù €"));
}

void TestIniValue::bothMethodsAtTheSizeSwitch() {
    QFETCH(QByteArray, text);
    QFETCH(QString, section);
    QFETCH(QVariant, atLimit);
    QFETCH(QVariant, aboveLimit);
    ProgramFolder folder;
    folder.write(QStringLiteral("a.lng"), padded(text, kProfileReaderLimit));
    folder.write(QStringLiteral("b.lng"), padded(text, kProfileReaderLimit + 1));
    // Makes sure the files lie exactly on either side of the switch; one byte off, and both could
    // go to the same reader.
    QCOMPARE(folder.read(QStringLiteral("a.lng")).size(), kProfileReaderLimit);
    QCOMPARE(folder.read(QStringLiteral("b.lng")).size(), kProfileReaderLimit + 1);
    const QString key = QStringLiteral("Key1");
    QCOMPARE(outcome(MLSReadIniValue(folder.path() + QStringLiteral("\\a.lng"), section, key)), atLimit);
    QCOMPARE(outcome(MLSReadIniValue(folder.path() + QStringLiteral("\\b.lng"), section, key)), aboveLimit);
}

void TestIniValue::longValueIsCutTo511CharactersBySmallFileReaderOnly() {
    ProgramFolder folder;
    // The 511 characters are counted without the opening quote. The small file has just 614 bytes,
    // so it goes to the profile-string reader unpadded.
    const QByteArray value(600, 'x');
    const QByteArray text = "[S]\r\nKey1=\"" + value + "\"\r\n";
    folder.write(QStringLiteral("small.lng"), text);
    folder.write(QStringLiteral("large.lng"), padded(text, kProfileReaderLimit + 1));
    const auto small = MLSReadIniValue(folder.path() + QStringLiteral("\\small.lng"), "S", "Key1");
    const auto large = MLSReadIniValue(folder.path() + QStringLiteral("\\large.lng"), "S", "Key1");
    QCOMPARE(outcome(small), QVariant(QString(value.left(511))));
    QCOMPARE(outcome(large), QVariant(QString(value)));
}

void TestIniValue::missingFileFails() {
    ProgramFolder folder;
    QCOMPARE(outcome(MLSReadIniValue(folder.path() + QStringLiteral("\\none.lng"), "S", "Key1")), QVariant());
    folder.write(QStringLiteral("dir.lng/inner"), "x");  // a folder is no file either
    QCOMPARE(outcome(MLSReadIniValue(folder.path() + QStringLiteral("\\dir.lng"), "S", "Key1")), QVariant());
}

void TestIniValue::badInputNeverCrashes_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<qint64>("size");  // padded to this size; 0 leaves the text as it is
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<bool>("checked");  // whether expected is checked

    // With 70000 bytes the noise is above the limit as it stands, and its first 63999 bytes serve
    // for the other reader. The fixed seed gives the same bytes in each run.
    QByteArray noise(70000, '\0');
    QRandomGenerator random(1234);
    for (char& byte : noise) byte = char(random.bounded(256));

    const qint64 below = kProfileReaderLimit - 1;
    const qint64 above = kProfileReaderLimit + 1;
    QTest::newRow("empty file") << QByteArray() << qint64(0) << QVariant("") << true;
    QTest::newRow("no sections, small") << QByteArray("Key1=\"v\"\r\n") << qint64(0) << QVariant("") << true;
    QTest::newRow("no sections, large") << QByteArray("Key1=\"v\"\r\n") << above << QVariant("v") << true;
    QTest::newRow("lines without =, small")
        << QByteArray("[S]\r\nKey1\r\nxyz\r\n") << below << QVariant("") << true;
    // The bare line Key1 matches the scan but is too short to cut, so the read fails; the
    // profile-string reader sees no such key and gives empty text.
    QTest::newRow("lines without =, large")
        << QByteArray("[S]\r\nKey1\r\nxyz\r\n") << above << QVariant() << true;
    QTest::newRow("single quotes, small")
        << QByteArray("[S]\r\nKey1='v'\r\n") << below << QVariant("v") << true;
    QTest::newRow("single quotes, large")
        << QByteArray("[S]\r\nKey1='v'\r\n") << above << QVariant("v") << true;
    QTest::newRow("CR-only line ends, small")
        << QByteArray("[S]\rKey1=\"v\"\r") << below << QVariant("v") << true;
    QTest::newRow("CR-only line ends, large")
        << QByteArray("[S]\rKey1=\"v\"\r") << above << QVariant("v") << true;
    // The scan does not end a line at a lone LF. Everything up to the first CR LF of the padding
    // is one line beginning with [S], so the key is not found.
    QTest::newRow("LF-only line ends, large: one long line")
        << QByteArray("[S]\nKey1=\"v\"\n") << above << QVariant("") << true;
    QTest::newRow("unclosed section")
        << QByteArray("[S\r\nKey1=\"v\"\r\n") << qint64(0) << QVariant() << false;
    QByteArray control("[S]\r\n");
    // The NUL is appended by itself, because a QByteArray made from a string literal would end at
    // it.
    control += '\0';
    control += "\x1a\x7f\xff\r\nKey1=\"a";
    control += '\0';
    control += "b\"\r\n";
    QTest::newRow("control bytes and NULs, small") << control << below << QVariant() << false;
    QTest::newRow("control bytes and NULs, large") << control << above << QVariant() << false;
    QTest::newRow("random bytes, small") << noise.left(int(below)) << qint64(0) << QVariant() << false;
    QTest::newRow("random bytes, large") << noise << qint64(0) << QVariant() << false;
}

void TestIniValue::badInputNeverCrashes() {
    QFETCH(QByteArray, text);
    QFETCH(qint64, size);
    QFETCH(QVariant, expected);
    QFETCH(bool, checked);
    ProgramFolder folder;
    folder.write(QStringLiteral("bad.lng"), padded(text, size));
    const auto value = MLSReadIniValue(folder.path() + QStringLiteral("\\bad.lng"), "S", "Key1");
    // Where no result is laid down, it is enough that the call returns.
    if (checked) QCOMPARE(outcome(value), expected);
}

QTEST_GUILESS_MAIN(TestIniValue)
#include "tst_inivalue.moc"
