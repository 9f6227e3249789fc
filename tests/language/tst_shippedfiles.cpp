/*
 * Checks the shipped language files for strict form, matching keys and a text for the required
 * messages, and compares the two ways the program reads a value. entries() parses the bytes
 * without the program's INI reader, so its result can serve as the expected value. Tests that go
 * through the program's own functions first copy the bytes into a ProgramFolder, because those
 * functions read from files.
 */
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include "language/inivalue.h"
#include "language/modLanguageSupport.h"
#include "platform/codepage.h"
#include "platform/inputlines.h"
#include "support/messageids.h"
#include "support/programfolder.h"

namespace {

struct Entry {
    QString section;
    QString key;
    QString value;
};

// A file that cannot be opened gives the same empty result as an empty file;
// languageFilesAreWellFormed() rejects both.
QByteArray shipped(const QString& name) {
    QFile file(QStringLiteral(VELTRANO_DATA_DIR "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The entries of a language file as written: every line a section header or key="value".
QList<Entry> entries(const QByteArray& bytes) {
    static const QRegularExpression section(QStringLiteral("^\\[([^\\]]+)\\]$"));
    // The key may hold no blank, quote or equals sign, and the value no quote, but the value may
    // be empty: Label1.Caption="" is accepted.
    static const QRegularExpression entry(QStringLiteral("^([^=\" ]+)=\"([^\"]*)\"$"));
    QList<Entry> result;
    QString current;
    for (const QString& line : platform::splitInputLines(platform::decodeAnsi(bytes))) {
        if (const auto m = section.match(line); m.hasMatch()) {
            current = m.captured(1);
        } else if (const auto m = entry.match(line); m.hasMatch() && !current.isEmpty()) {
            // An entry before the first header has no section and counts as malformed, as do
            // comments and blank lines, which match neither pattern.
            result.append({current, m.captured(1), m.captured(2)});
        } else {
            // qFail() records the failure but does not leave this function, so the return is
            // needed to stop parsing.
            QTest::qFail(qPrintable(QStringLiteral("malformed line: ") + line), __FILE__, __LINE__);
            return {};
        }
    }
    return result;
}

// Ids are zero-padded to four digits as the files write them, so 7 becomes "0007". No text is
// demanded for 24.
const QStringList kMessageIds = [] {
    QStringList ids;
    for (int id = 1; id <= kLastMessageId; ++id)
        if (id != 24) ids << QStringLiteral("%1").arg(id, 4, 10, QLatin1Char('0'));
    return ids;
}();

}  // namespace

class TestShippedFiles : public QObject {
    Q_OBJECT
  private slots:
    void languageFilesAreWellFormed_data();
    void languageFilesAreWellFormed();
    void bothFilesHoldTheSameKeys();
    void bothReadingMethodsGiveTheSameValues_data();
    void bothReadingMethodsGiveTheSameValues();
    void settingsNameItaliano();
};

void TestShippedFiles::languageFilesAreWellFormed_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("English") << "English.lng";
    QTest::newRow("Italiano") << "Italiano.lng";
}

void TestShippedFiles::languageFilesAreWellFormed() {
    QFETCH(QString, name);
    const QByteArray bytes = shipped(name);
    QVERIFY(!bytes.isEmpty());
    // Above this size the line scan takes over. It ignores sections, so a key that several windows
    // share would give the first window's text to all of them.
    QVERIFY(bytes.size() <= language::kProfileReaderLimit);
    QVERIFY(bytes.endsWith("\r\n"));
    // Equal counts mean that no line feed or carriage return stands alone: "a\r\nb\n" has two line
    // feeds but one pair and fails.
    QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
    QCOMPARE(bytes.count('\r'), bytes.count("\r\n"));
    // A byte that does not survive decoding and encoding would reach the screen as a different
    // character.
    QCOMPARE(platform::encodeAnsi(platform::decodeAnsi(bytes)), bytes);
    const QList<Entry> all = entries(bytes);
    QVERIFY(!all.isEmpty());

    QSet<QString> sections;
    for (const Entry& e : all) sections.insert(e.section);
    QCOMPARE(sections, QSet<QString>({"frmMain", "frmView", "frmFS9", "Strings"}));
    // Applying a language also writes Tag values into controls, so such a key would change more
    // than visible texts.
    for (const Entry& e : all) QVERIFY2(!e.key.endsWith(QLatin1String(".Tag")), qPrintable(e.key));

    ProgramFolder folder;
    folder.write(name, bytes);
    // Dropping the four characters of ".lng" leaves the language name, from which
    // languageFilePath() builds the path used below.
    gLanguage = name.chopped(4);
    for (const QString& id : kMessageIds)
        QVERIFY2(!MLSGetString(id).isEmpty(), qPrintable(name + QLatin1Char(' ') + id));
    // A window's title is set even from a missing caption key, which would blank it.
    for (const QString& window : QStringList{"frmMain", "frmView", "frmFS9"})
        QVERIFY(!MLSReadIniValue(languageFilePath(), window, window + QStringLiteral(".Caption"))->isEmpty());
}

void TestShippedFiles::bothFilesHoldTheSameKeys() {
    QStringList english, italiano;
    for (const Entry& e : entries(shipped(QStringLiteral("English.lng")))) english << e.section + "/" + e.key;
    for (const Entry& e : entries(shipped(QStringLiteral("Italiano.lng"))))
        italiano << e.section + "/" + e.key;
    // Lists are compared, not sets, so the order of the keys and any repeats must agree too.
    QCOMPARE(english, italiano);
}

void TestShippedFiles::bothReadingMethodsGiveTheSameValues_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("English") << "English.lng";
    QTest::newRow("Italiano") << "Italiano.lng";
}

// Each section alone, padded above the size switch, is read by the line scan; the same keys of the
// shipped file are read by the profile-string reader. The line scan ignores sections, so it is given one
// section at a time: keys that several windows share (cmdSave) would otherwise give the first window's.
void TestShippedFiles::bothReadingMethodsGiveTheSameValues() {
    QFETCH(QString, name);
    ProgramFolder folder;
    const QByteArray bytes = shipped(name);
    folder.write(name, bytes);
    const QList<Entry> all = entries(bytes);
    QStringList sectionNames;
    for (const Entry& e : all)
        if (!sectionNames.contains(e.section)) sectionNames << e.section;
    for (const QString& section : sectionNames) {
        QByteArray alone = "[" + section.toLatin1() + "]\r\n";
        for (const Entry& e : all)
            if (e.section == section)
                alone +=
                    platform::encodeAnsi(e.key + QStringLiteral("=\"") + e.value + QStringLiteral("\"\r\n"));
        // The padding alone is as long as the limit, so header and entries push the file over it.
        // It holds no equals sign and adds no key.
        alone += QByteArray(int(language::kProfileReaderLimit), ';');
        folder.write(QStringLiteral("alone.lng"), alone);
        for (const Entry& e : all) {
            if (e.section != section) continue;
            const auto small = MLSReadIniValue(folder.path() + "\\" + name, section, e.key);
            const auto scanned =
                MLSReadIniValue(folder.path() + QStringLiteral("\\alone.lng"), section, e.key);
            QVERIFY2(small && scanned, qPrintable(e.key));
            QCOMPARE(*scanned, *small);
            // Comparing with the parsed value as well catches both readers being wrong in the same
            // way.
            QCOMPARE(*small, e.value);
        }
    }
}

void TestShippedFiles::settingsNameItaliano() {
    // The bytes are compared whole, so an added comment or a lost final line end fails too.
    QCOMPARE(shipped(QStringLiteral("LangSetting.ini")),
             QByteArray("[Language]\r\nCurrentLanguage=Italiano\r\n"));
}

QTEST_GUILESS_MAIN(TestShippedFiles)
#include "tst_shippedfiles.moc"
