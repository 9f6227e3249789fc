/*
 * Checks how notes on flight procedures are kept, one text file per note, in an airport's chart
 * folder. The first tests cover the text steps alone: encoding to quoted Windows-1252 bytes,
 * decoding, upper-casing and the check for storable text. The later ones fill a ProgramFolder,
 * call writeProcedureNotes and readProcedureNote and compare the files byte for byte. A slot
 * ending in _data supplies the rows of the slot it is named after. Reading wants the exact file
 * name while writing also finds one in another letter case, and several tests pin down that
 * difference.
 */
#include <QDir>
#include <QFile>
#include <QTest>

#include "charts/procedurenotes.h"
#include "support/programfolder.h"

using charts::NoteWrite;

namespace {

// The folder of sidFolder again, but relative to the program folder and with forward slashes, as
// ProgramFolder and QDir take it here. The trailing slash lets a file name be appended directly.
const QString kSid = QStringLiteral("aeroporti/LIRF/Sid/");

// The Sid folder as the chart browser forms it.
QString sidFolder(const ProgramFolder& folder) {
    return folder.path() + QStringLiteral("\\aeroporti\\LIRF\\Sid");
}

// Hidden files are listed too, so a leftover file beginning with a dot would break a comparison
// with a one-element list. Subfolders are left out.
QStringList sidFiles(const ProgramFolder& folder) {
    return QDir(folder.file(kSid)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

}  // namespace

class TestProcedureNotes : public QObject {
    Q_OBJECT

  private slots:
    void fileBytes_data() {
        QTest::addColumn<QString>("note");
        QTest::addColumn<QByteArray>("bytes");
        // An empty note still makes a file: two quotes (22 22) and the line end (0d 0a). Decoding
        // has to give an empty string back, which is not the same as no note.
        QTest::newRow("empty") << "" << QByteArray::fromHex("22220d0a");
        QTest::newRow("comma") << "NOTE, SEE MAP" << QByteArray("\"NOTE, SEE MAP\"\r\n");
        QTest::newRow("two lines") << "FL70\r\nFL120" << QByteArray("\"FL70\r\nFL120\"\r\n");
        QTest::newRow("blanks kept") << "  A  " << QByteArray("\"  A  \"\r\n");
        // Three characters become the three bytes e9 80 9f of Windows-1252. In UTF-8 they would
        // take seven, and Latin-1 lacks the last two.
        QTest::newRow("one byte per character")
            << QString::fromUtf8("é€Ÿ") << QByteArray::fromHex("22e9809f220d0a");
    }
    void fileBytes() {
        QFETCH(QString, note);
        QFETCH(QByteArray, bytes);
        QCOMPARE(charts::encodeNote(note), bytes);
        QCOMPARE(charts::decodeNote(bytes), std::optional<QString>(note));
    }

    // Decoding takes what stands between the first quote and the next one and ignores the rest.
    // Without such a pair the result is nullopt, even if text follows a lone opening quote, so a
    // note cut short is not mistaken for a whole one.
    void readsFromFirstQuoteToNext_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<std::optional<QString>>("note");
        QTest::newRow("comma belongs to the note")
            << QByteArray("\"NOTE, SEE MAP\"\r\n") << std::optional<QString>("NOTE, SEE MAP");
        QTest::newRow("what follows is not read")
            << QByteArray("\"A\"\r\n\"B\"\r\n") << std::optional<QString>("A");
        QTest::newRow("no line end") << QByteArray("\"A\"") << std::optional<QString>("A");
        QTest::newRow("lone line feed kept") << QByteArray("\"A\nB\"") << std::optional<QString>("A\nB");
        QTest::newRow("empty file") << QByteArray() << std::optional<QString>();
        QTest::newRow("no quote") << QByteArray("NOTE\r\n") << std::optional<QString>();
        QTest::newRow("never closed") << QByteArray("\"NOTE\r\n") << std::optional<QString>();
    }
    void readsFromFirstQuoteToNext() {
        QFETCH(QByteArray, bytes);
        QFETCH(std::optional<QString>, note);
        QCOMPARE(charts::decodeNote(bytes), note);
    }

    void upperCasesWithinTheCodePage_data() {
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("stored");
        QTest::newRow("plain letters") << "abc 12"
                                       << "ABC 12";
        QTest::newRow("accented letters") << QString::fromUtf8("àèéìòùç") << QString::fromUtf8("ÀÈÉÌÒÙÇ");
        QTest::newRow("beyond Latin-1") << QString::fromUtf8("ÿšœž") << QString::fromUtf8("ŸŠŒŽ");
        // The upper case of ß is the two letters SS, and that of µ is a Greek capital outside
        // Windows-1252, so both stay as they are. Otherwise upper-casing could lengthen a note or
        // make it unstorable.
        QTest::newRow("no upper case in the code page") << QString::fromUtf8("ßµ") << QString::fromUtf8("ßµ");
        QTest::newRow("line breaks kept") << "a\r\nb"
                                          << "A\r\nB";
    }
    void upperCasesWithinTheCodePage() {
        QFETCH(QString, note);
        QFETCH(QString, stored);
        QCOMPARE(charts::upperCaseNote(note), stored);
    }

    void storableNotes_data() {
        QTest::addColumn<QString>("note");
        QTest::addColumn<bool>("storable");
        QTest::newRow("plain") << "RWY 16L, 3000 FT\r\nTHEN" << true;
        QTest::newRow("code page letters") << QString::fromUtf8("€ é Ÿ") << true;
        // A quote inside the note would end it early on reading: this one would come back as SEE
        // and a blank.
        QTest::newRow("double quote") << "SEE \"MAP\"" << false;
        // Ł and ź have no byte in Windows-1252, though ó and d do; the note is refused as a whole
        // rather than stored with gaps.
        QTest::newRow("outside the code page") << QString::fromUtf8("Łódź") << false;
    }
    void storableNotes() {
        QFETCH(QString, note);
        QFETCH(bool, storable);
        QCOMPARE(charts::isStorableNote(note), storable);
    }

    void writesOneFilePerNote_data() {
        // Index into the kinds array of the test, which must keep the order route, altitude,
        // take-off, missed approach.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("procedure");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("bytes");
        // The note typed is abcé in all rows. The route kind stores it as 41 42 43 c9 (ABCÉ),
        // while the other three keep 61 62 63 e9.
        QTest::newRow("route upper-cased") << 0 << "DEP1A"
                                           << "ROTTA_DEP1A.txt" << QByteArray::fromHex("22414243c9220d0a");
        QTest::newRow("altitude as typed")
            << 1 << "DEP1A"
            << "ALTITUDINE_DEP1A.txt" << QByteArray::fromHex("22616263e9220d0a");
        QTest::newRow("take-off") << 2 << "DEP1A"
                                  << "DECOLLO_DEP1A.txt" << QByteArray::fromHex("22616263e9220d0a");
        QTest::newRow("missed approach") << 3 << "ILS16L"
                                         << "MISSED_ILS16L.txt" << QByteArray::fromHex("22616263e9220d0a");
        QTest::newRow("empty procedure name") << 0 << ""
                                              << "ROTTA_.txt" << QByteArray::fromHex("22414243c9220d0a");
        // The blank is part of the procedure name and stays in the file name; trimming it would
        // lead to the file of another procedure, DEP1A.
        QTest::newRow("leading blank kept")
            << 1 << " DEP1A"
            << "ALTITUDINE_ DEP1A.txt" << QByteArray::fromHex("22616263e9220d0a");
    }
    void writesOneFilePerNote() {
        QFETCH(int, kind);
        QFETCH(QString, procedure);
        QFETCH(QString, fileName);
        QFETCH(QByteArray, bytes);
        const charts::NoteKind kinds[] = {charts::kRouteNote, charts::kAltitudeNote, charts::kTakeOffNote,
                                          charts::kMissedApproachNote};
        ProgramFolder folder;
        // The folder has to exist beforehand, because writing does not create it;
        // reportsFilesItCannotWrite covers that failure.
        QVERIFY(QDir().mkpath(folder.file(kSid)));
        const QString note = QString::fromUtf8("abcé");
        QCOMPARE(charts::writeProcedureNotes(sidFolder(folder), procedure, {{kinds[kind], note}}).outcome,
                 NoteWrite::Written);
        QCOMPARE(sidFiles(folder), QStringList{fileName});
        QCOMPARE(folder.read(kSid + fileName), bytes);
        QCOMPARE(charts::readProcedureNote(sidFolder(folder), kinds[kind], procedure),
                 std::optional<QString>(kinds[kind].upperCased ? QString::fromUtf8("ABCÉ") : note));
    }

    // Each row stores a single file. The variants differ from ROTTA_DEP1A.txt in the letter case
    // of one part, and reading must treat them as no note at all instead of falling back on the
    // nearest name.
    void readsOnlyTheExactName_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("read");
        QTest::newRow("exact") << "ROTTA_DEP1A.txt" << true;
        QTest::newRow("prefix in lower case") << "rotta_DEP1A.txt" << false;
        QTest::newRow("procedure in lower case") << "ROTTA_dep1a.txt" << false;
        QTest::newRow("extension in upper case") << "ROTTA_DEP1A.TXT" << false;
    }
    void readsOnlyTheExactName() {
        QFETCH(QString, stored);
        QFETCH(bool, read);
        ProgramFolder folder;
        folder.write(kSid + stored, "\"OLD\"\r\n");
        QCOMPARE(charts::readProcedureNote(sidFolder(folder), charts::kRouteNote, "DEP1A"),
                 read ? std::optional<QString>("OLD") : std::nullopt);
    }

    // Beside twins that differ from it only in letter case, the note file named exactly is the one read
    // and written; the twins stay as they were.
    void readsAndWritesTheExactNameAmongCaseTwins() {
        // The three names can stand side by side only where the file system tells letter case
        // apart. In byte order one twin sorts before the exact name and one after it, so taking
        // the first or the last match regardless of case would pick a wrong file.
        ProgramFolder folder;
        folder.write(kSid + "ROTTA_DEP1A.TXT", "\"CAPITAL\"\r\n");
        folder.write(kSid + "ROTTA_DEP1A.txt", "\"EXACT\"\r\n");
        folder.write(kSid + "rotta_DEP1A.txt", "\"LOWER\"\r\n");
        QCOMPARE(charts::readProcedureNote(sidFolder(folder), charts::kRouteNote, "DEP1A"),
                 std::optional<QString>("EXACT"));
        QCOMPARE(
            charts::writeProcedureNotes(sidFolder(folder), "DEP1A", {{charts::kRouteNote, "new"}}).outcome,
            NoteWrite::Written);
        QCOMPARE(folder.read(kSid + "ROTTA_DEP1A.txt"), QByteArray("\"NEW\"\r\n"));
        QCOMPARE(folder.read(kSid + "ROTTA_DEP1A.TXT"), QByteArray("\"CAPITAL\"\r\n"));
        QCOMPARE(folder.read(kSid + "rotta_DEP1A.txt"), QByteArray("\"LOWER\"\r\n"));
    }

    // The save finds the file whatever its letter case and keeps its name, so it stays unread.
    void writesIntoTheStoredName() {
        ProgramFolder folder;
        folder.write(kSid + "rotta_DEP1A.txt", "\"OLD\"\r\n");
        QCOMPARE(
            charts::writeProcedureNotes(sidFolder(folder), "DEP1A", {{charts::kRouteNote, "new"}}).outcome,
            NoteWrite::Written);
        QCOMPARE(sidFiles(folder), QStringList{"rotta_DEP1A.txt"});
        QCOMPARE(folder.read(kSid + "rotta_DEP1A.txt"), QByteArray("\"NEW\"\r\n"));
        QCOMPARE(charts::readProcedureNote(sidFolder(folder), charts::kRouteNote, "DEP1A"), std::nullopt);
    }

    void refusesWhatTheFileCannotHold_data() {
        QTest::addColumn<QString>("procedure");
        QTest::addColumn<QString>("note");
        QTest::newRow("double quote") << "DEP1A"
                                      << "SEE \"MAP\"";
        QTest::newRow("outside the code page") << "DEP1A" << QString::fromUtf8("Łódź");
        // The note itself is storable in this row and the next, so the separator in the name alone
        // must cause the refusal.
        QTest::newRow("backslash in the name") << "..\\DEP1A"
                                               << "NOTE";
        QTest::newRow("slash in the name") << "../DEP1A"
                                           << "NOTE";
    }
    void refusesWhatTheFileCannotHold() {
        QFETCH(QString, procedure);
        QFETCH(QString, note);
        ProgramFolder folder;
        // An older note lies in the folder to show that a refusal touches no file: its bytes stay,
        // no file is added beside it, and none appears one level up in LIRF.
        folder.write(kSid + "ALTITUDINE_DEP1A.txt", "\"OLD\"\r\n");
        QCOMPARE(charts::writeProcedureNotes(sidFolder(folder), procedure, {{charts::kAltitudeNote, note}})
                     .outcome,
                 NoteWrite::Refused);
        QCOMPARE(sidFiles(folder), QStringList{"ALTITUDINE_DEP1A.txt"});
        QCOMPARE(folder.read(kSid + "ALTITUDINE_DEP1A.txt"), QByteArray("\"OLD\"\r\n"));
        QCOMPARE(QDir(folder.file("aeroporti/LIRF")).entryList(QDir::Files), QStringList());
    }

    void reportsFilesItCannotWrite_data() {
        QTest::addColumn<QString>("obstacle");
        QTest::newRow("chart folder is a file") << "file";
        QTest::newRow("chart folder removed") << "removed";
        QTest::newRow("note name taken by a folder") << "folder";
    }
    void reportsFilesItCannotWrite() {
        QFETCH(QString, obstacle);
        ProgramFolder folder;
        // The folder is made first and then spoilt in the way the row names. The outcome must be
        // Failed, not Refused, since name and text are acceptable and only the disk stands in the
        // way.
        QVERIFY(QDir().mkpath(folder.file(kSid)));
        if (obstacle == "file") {
            QVERIFY(QDir(folder.file(kSid)).removeRecursively());
            folder.write("aeroporti/LIRF/Sid", "not a folder");
        } else if (obstacle == "removed") {
            QVERIFY(QDir(folder.file(kSid)).removeRecursively());
        } else {
            QVERIFY(QDir().mkpath(folder.file(kSid + "ROTTA_DEP1A.txt")));
        }
        QCOMPARE(
            charts::writeProcedureNotes(sidFolder(folder), "DEP1A", {{charts::kRouteNote, "NOTE"}}).outcome,
            NoteWrite::Failed);
        // The same obstacles must make a read end in nullopt.
        QCOMPARE(charts::readProcedureNote(sidFolder(folder), charts::kRouteNote, "DEP1A"), std::nullopt);
    }

    void readAndWrittenInAnOddlyNamedProgramFolder_data() { addOddProgramFolderNames(); }
    void readAndWrittenInAnOddlyNamedProgramFolder() {
        QFETCH(QString, name);
        ProgramFolder folder(name);
        folder.makeDecoys();
        folder.write(kSid + "ROTTA_DEP1A.txt", "\"NOTE, SEE MAP\"\r\n");
        QCOMPARE(charts::readProcedureNote(sidFolder(folder), charts::kRouteNote, "DEP1A"),
                 std::optional<QString>("NOTE, SEE MAP"));
        // The row reads a route note and writes an altitude note, so both directions have to cope
        // with the odd folder name.
        QCOMPARE(charts::writeProcedureNotes(sidFolder(folder), "DEP1A", {{charts::kAltitudeNote, "FL70"}})
                     .outcome,
                 NoteWrite::Written);
        QCOMPARE(folder.read(kSid + "ALTITUDINE_DEP1A.txt"), QByteArray("\"FL70\"\r\n"));
    }
};

QTEST_GUILESS_MAIN(TestProcedureNotes)
#include "tst_procedurenotes.moc"
