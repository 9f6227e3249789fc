/*
 * Checks the parser for character files and the mapping from Windows character paths to files in
 * the program folder. Parsing gives back either a definition or an error text; the tests feed it a
 * good sample, the shipped character and a table of inputs that must be refused. The mapping is
 * tested apart from parsing and yields an empty string for a path it does not accept.
 */
#include <QDir>
#include <QFile>
#include <QTest>

#include "platform/agent/characterfile.h"
#include "platform/paths.h"
#include "support/programfolder.h"

using namespace platform;

namespace {

// Besides the required sections this sample has a comment before the header, CRLF line ends,
// spaces around the equals signs and READING in capitals, so one parse covers all these liberties.
// A pose lists two arm values, the head tilt, the book and the eyes.
const QByteArray kGoodFile =
    "; a comment\r\n"
    "[Veltrano Character]\r\n"
    "Version = 1\r\n"
    "Name = Tester\r\n"
    "[Poses]\r\n"
    "stand = 8, 8, 0, none, open\r\n"
    "reading = 0, 0, 10, open, closed\r\n"
    "[Animations]\r\n"
    "Greet = stand 100, READING 250\r\n";

}  // namespace

class TstCharacterFile : public QObject {
    Q_OBJECT

  private slots:
    void readsOurFormat();
    void shippedMerlinHasEveryAnimation_data();
    void shippedMerlinHasEveryAnimation();
    void refusesWhatIsNotOurFormat_data();
    void refusesWhatIsNotOurFormat();
    void refusesAnOversizedFile();
    void windowsCharacterFoldersMapIntoTheProgramFolder_data();
    void windowsCharacterFoldersMapIntoTheProgramFolder();
};

void TstCharacterFile::readsOurFormat() {
    const CharacterFileResult r = parseCharacterFile(kGoodFile);
    QVERIFY2(r.character, qPrintable(r.error));
    const CharacterDefinition& c = *r.character;
    QCOMPARE(c.name, QStringLiteral("Tester"));
    QCOMPARE(c.poses.size(), 2);
    QCOMPARE(c.poses[1].book, CharacterPose::Book::Open);
    QCOMPARE(c.poses[1].headTilt, 10);
    QVERIFY(!c.poses[1].eyesOpen);
    // Names match without regard to case, in the file and in lookups.
    const CharacterAnimation* greet = c.animation(QStringLiteral("greet"));
    QVERIFY(greet);
    QCOMPARE(greet->frames.size(), 2);
    // Frames refer to poses by index, in file order: READING is the second pose, hence 1.
    QCOMPARE(greet->frames[1].pose, 1);
    QCOMPARE(greet->frames[1].durationMs, 250);
    QVERIFY(!c.animation(QStringLiteral("Wave")));
}

void TstCharacterFile::shippedMerlinHasEveryAnimation_data() {
    QTest::addColumn<QString>("animation");
    for (const char* name : {"Greet", "RestPose", "Decline", "Read", "ReadReturn", "Wave"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TstCharacterFile::shippedMerlinHasEveryAnimation() {
    QFETCH(QString, animation);
    const CharacterFileResult r =
        readCharacterFile(QStringLiteral(VELTRANO_DATA_DIR "/msagent/windows/chars/merlin.acs"));
    QVERIFY2(r.character, qPrintable(r.error));
    QCOMPARE(r.character->name, QStringLiteral("Merlin"));
    const CharacterAnimation* a = r.character->animation(animation);
    QVERIFY(a);
    // Checked before the loop, which would pass without looking at anything if there were no
    // frames.
    QVERIFY(!a->frames.isEmpty());
    // Every pose change takes a few hundred milliseconds at most.
    for (const CharacterFrame& f : a->frames) QVERIFY(f.durationMs <= 500);
}

void TstCharacterFile::refusesWhatIsNotOurFormat_data() {
    QTest::addColumn<QByteArray>("bytes");
    // Joined in this order the three parts make a valid file, from which the rows below depart by
    // leaving out, moving, adding or spoiling something.
    const QByteArray header = "[Veltrano Character]\nVersion=1\nName=X\n";
    const QByteArray poses = "[Poses]\nstand=0,0,0,none,open\n";
    const QByteArray animations = "[Animations]\nGreet=stand 100\n";
    QTest::newRow("empty") << QByteArray();
    // The literal is split because a hex escape takes in all hex digits that follow it, and the A
    // and C of ACS are such digits. The length, 4 + 3 = 7, is needed because the first byte is
    // zero and would otherwise end the array at once.
    QTest::newRow("another program's binary file") << QByteArray(
        "\x00\x01\x02\x03"
        "ACS",
        7);
    QTest::newRow("header not first") << poses + header + animations;
    QTest::newRow("unknown section") << header + poses + animations + "[Sounds]\n";
    QTest::newRow("unknown key") << header + "Colour=red\n" + poses + animations;
    QTest::newRow("no version") << QByteArray("[Veltrano Character]\nName=X\n") + poses + animations;
    QTest::newRow("other version") << QByteArray("[Veltrano Character]\nVersion=2\nName=X\n") + poses +
                                          animations;
    QTest::newRow("no name") << QByteArray("[Veltrano Character]\nVersion=1\n") + poses + animations;
    QTest::newRow("no poses") << header + animations;
    QTest::newRow("no animations") << header + poses;
    // Pose names match without regard to case, so STAND is a duplicate of stand.
    QTest::newRow("pose twice") << header + poses + "STAND=0,0,0,none,open\n" + animations;
    QTest::newRow("pose with four values") << header + "[Poses]\nstand=0,0,0,none\n" + animations;
    QTest::newRow("arm out of range") << header + "[Poses]\nstand=181,0,0,none,open\n" + animations;
    QTest::newRow("book unknown") << header + "[Poses]\nstand=0,0,0,scroll,open\n" + animations;
    QTest::newRow("unknown pose in frame") << header + poses + "[Animations]\nGreet=sit 100\n";
    // The lower bound for a frame's time lies above 5 ms; 30 ms must stay allowed, as the quick
    // character in tst_agentcontrol.cpp uses it.
    QTest::newRow("frame too short") << header + poses + "[Animations]\nGreet=stand 5\n";
    QTest::newRow("frame without time") << header + poses + "[Animations]\nGreet=stand\n";
    // 0xE8 announces a multi-byte character, but a line end follows. It stands in a comment, so
    // the encoding rule holds for the whole file and not only for the parts that are used.
    QTest::newRow("not UTF-8") << header + poses + "[Animations]\nGreet=stand 100\n; \xE8\n";
}

void TstCharacterFile::refusesWhatIsNotOurFormat() {
    QFETCH(QByteArray, bytes);
    const CharacterFileResult r = parseCharacterFile(bytes);
    QVERIFY(!r.character);
    QVERIFY(!r.error.isEmpty());
}

void TstCharacterFile::refusesAnOversizedFile() {
    ProgramFolder folder;
    // Growing a good file by comment lines alone leaves its size, just over 64 KiB, as the only
    // ground for refusal.
    QByteArray big = kGoodFile;
    while (big.size() <= 64 * 1024) big += "; padding padding padding padding padding padding padding\n";
    folder.write(QStringLiteral("big.acs"), big);
    const CharacterFileResult r = readCharacterFile(folder.file(QStringLiteral("big.acs")));
    QVERIFY(!r.character);
    QVERIFY(
        readCharacterFile(folder.file(QStringLiteral("missing.acs"))).error.contains(QLatin1String("read")));
}

void TstCharacterFile::windowsCharacterFoldersMapIntoTheProgramFolder_data() {
    QTest::addColumn<QString>("windowsPath");
    QTest::addColumn<QString>("expected");  // below the program folder; empty: no character file here
    QTest::newRow("WINNT") << "C:\\WINNT\\MSAGENT\\CHARS\\merlin.acs"
                           << "MSAgent/WinNT/Chars/Merlin.ACS";
    QTest::newRow("WINDOWS") << "C:\\WINDOWS\\MSAGENT\\CHARS\\merlin.acs"
                             << "MSAgent/windows/chars/merlin.acs";
    QTest::newRow("other letters' case") << "c:\\windows\\msagent\\chars\\MERLIN.acs"
                                         << "MSAgent/windows/chars/merlin.acs";
    QTest::newRow("file not there yet") << "C:\\WINDOWS\\MSAGENT\\CHARS\\genie.acs"
                                        << "MSAgent/windows/chars/genie.acs";
    // Dots in either variable part of the path are refused, as they would lead out of the
    // character folders.
    QTest::newRow("parent folder as system folder") << "C:\\..\\MSAGENT\\CHARS\\merlin.acs" << QString();
    QTest::newRow("parent folder as file") << "C:\\WINDOWS\\MSAGENT\\CHARS\\.." << QString();
    QTest::newRow("file below the folder") << "C:\\WINDOWS\\MSAGENT\\CHARS\\x\\merlin.acs" << QString();
    QTest::newRow("other Windows folder") << "C:\\WINDOWS\\SYSTEM32\\merlin.acs" << QString();
    QTest::newRow("path of this system") << "/etc/passwd" << QString();
    QTest::newRow("bare name") << "merlin.acs" << QString();
}

void TstCharacterFile::windowsCharacterFoldersMapIntoTheProgramFolder() {
    QFETCH(QString, windowsPath);
    QFETCH(QString, expected);
    ProgramFolder folder;
    // The folders on disk are spelled differently from the Windows paths and from each other, so
    // on a file system that tells case apart, a mapping that merely lowered the letters would
    // fail.
    folder.write(QStringLiteral("MSAgent/WinNT/Chars/Merlin.ACS"), kGoodFile);
    folder.write(QStringLiteral("MSAgent/windows/chars/merlin.acs"), kGoodFile);
    QCOMPARE(characterFilePath(windowsPath), expected.isEmpty() ? QString() : folder.file(expected));
}

// Nothing here opens a window, so a core application is enough.
QTEST_GUILESS_MAIN(TstCharacterFile)
#include "tst_characterfile.moc"
