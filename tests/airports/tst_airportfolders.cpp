/*
 * Checks how airport codes turn into paths, how records and pictures are found whatever the case
 * of their folders, and when airport folders are created or refused. The functions under test take
 * no folder argument, so each test that touches the disk first declares a ProgramFolder and plants
 * files in it through relative paths. Calls that must change nothing are checked by comparing
 * tree() before and after. The tests with a _data partner run once for each of its rows, with a
 * new folder each time.
 */
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTest>

#include "airports/airportfolders.h"
#include "airports/airportrecord.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "support/msgboxscript.h"
#include "support/programfolder.h"

namespace {

// Every entry below the program folder, hidden ones included, so that tests see anything created.
QStringList tree(const ProgramFolder& folder) {
    QStringList entries;
    QDirIterator it(folder.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) entries.append(QDir(folder.path()).relativeFilePath(it.next()));
    // The iterator promises no order; sorted, two listings can be compared directly.
    entries.sort();
    return entries;
}

void makeFolder(const ProgramFolder& folder, const QString& relative) {
    // mkpath also makes the missing parents, so one call plants a whole branch.
    QVERIFY(QDir().mkpath(folder.file(relative)));
}

// A language whose messages 0015 and 0016 the refusal must show.
void writeLanguage(const ProgramFolder& folder) {
    // CurrentLanguage names the .lng file written next, without its extension; the two must agree
    // for the messages to be found.
    folder.write(QStringLiteral("LangSetting.ini"), "[Language]\r\nCurrentLanguage=Italiano\r\n");
    folder.write(QStringLiteral("Italiano.lng"),
                 "[Strings]\r\n0015=\"Codice aeroporto non valido\"\r\n0016=\"Archivio\"\r\n");
}

}  // namespace

class TestAirportFolders : public QObject {
    Q_OBJECT

  private slots:
    // The expected strings fix the exact spelling of each path, backslashes and "aeroporto" in
    // small letters included. On disk the folder is created as "Aeroporto"; the presence and
    // creation tests below show that this difference is bridged.
    void paths() {
        ProgramFolder folder;
        using namespace airports;
        const QString p = platform::programFolder();
        QCOMPARE(airportFolderPath("LIRF"), p + "\\aeroporti\\LIRF");
        QCOMPARE(airportRecordPath("LIRF"), p + "\\aeroporti\\LIRF\\aeroporto\\LIRF.txt");
        // The presence tests keep the ICAO code's blanks; the main window's load trims blanks only.
        QCOMPARE(pictureTestPath("LIRF", " Lirf "), p + "\\aeroporti\\LIRF\\aeroporto\\ Lirf .gif");
        // Lower case applies to the ICAO code alone; the folder code LIRF keeps its capitals.
        QCOMPARE(pictureLowerCaseTestPath("LIRF", " Lirf "), p + "\\aeroporti\\LIRF\\aeroporto\\ lirf .gif");
        QCOMPARE(mainWindowPicturePath("XYZ", "  LIRF "), p + "\\Aeroporti\\XYZ\\aeroporto\\LIRF.gif");
        QCOMPARE(mainWindowPicturePath("XYZ", "\tLIRF"), p + "\\Aeroporti\\XYZ\\aeroporto\\\tLIRF.gif");
        // Unlike the main window's path, this one keeps the leading blank.
        QCOMPARE(compactWindowPicturePath("XYZ", " LIRF"), p + "\\Aeroporti\\XYZ\\aeroporto\\ LIRF.gif");
        QCOMPARE(agentTextFilePath("XYZ", "LIRF"), p + "\\aeroporti\\XYZ\\LIRF_Agent.txt");
        // Chart folders end in a backslash, so a file name can be appended as it is;
        // airportFolderPath has none.
        QCOMPARE(chartFolderPath("LIRF", kSidFolder), p + "\\aeroporti\\LIRF\\Sid\\");
        QCOMPARE(chartFolderPath("LIRF", kStarFolder), p + "\\aeroporti\\LIRF\\Star\\");
        QCOMPARE(chartFolderPath("LIRF", kApproachFolder), p + "\\aeroporti\\LIRF\\Approach\\");
    }

    // The rows fix one rule: folder names match in any case, but the file name must equal the code
    // plus ".txt" letter for letter. So AEROPORTI/lirf is accepted for LIRF, while lirf.txt and
    // LIRF.TXT are not.
    void recordPresence_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("present");
        QTest::newRow("as created") << "aeroporti/LIRF/Aeroporto/LIRF.txt"
                                    << "LIRF" << true;
        QTest::newRow("folders in other case") << "AEROPORTI/lirf/AEROPORTO/LIRF.txt"
                                               << "LIRF" << true;
        QTest::newRow("code in other case") << "aeroporti/LIRF/Aeroporto/lirf.txt"
                                            << "LIRF" << false;
        QTest::newRow("extension in capitals") << "aeroporti/LIRF/Aeroporto/LIRF.TXT"
                                               << "LIRF" << false;
        // Present because the code itself is in small letters, which makes lirf.txt the exact
        // name.
        QTest::newRow("typed in lower case") << "aeroporti/lirf/aeroporto/lirf.txt"
                                             << "lirf" << true;
        QTest::newRow("blank in the code") << "aeroporti/LI F/Aeroporto/LI F.txt"
                                           << "LI F" << true;
        QTest::newRow("another airport's record") << "aeroporti/LIRF/Aeroporto/LIRA.txt"
                                                  << "LIRF" << false;
    }
    void recordPresence() {
        ProgramFolder folder;
        QFETCH(QString, stored);
        QFETCH(QString, code);
        QFETCH(bool, present);
        // One line is enough: presence depends on the name, not on a full record.
        folder.write(stored, "\"x\"\r\n");
        QCOMPARE(airports::isRecordPresent(code), present);
    }

    void recordPresenceIgnoresFolders() {
        ProgramFolder folder;
        // The last part is made as a folder, so an entry with the right name but the wrong kind
        // must not count.
        makeFolder(folder, "aeroporti/LIRF/Aeroporto/LIRF.txt");
        QVERIFY(!airports::isRecordPresent("LIRF"));
        // Here even the airport's folder is missing; the answer is still a plain false.
        QVERIFY(!airports::isRecordPresent("MISSING"));
    }

    // A picture is accepted under two names: the ICAO code as given and its lower-case form, each
    // with ".gif" in small letters. For LIRF these are LIRF.gif and lirf.gif, so Lirf.gif and
    // LIRF.GIF both fail.
    void picturePresence_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("icao");
        QTest::addColumn<bool>("present");
        QTest::newRow("as the record holds it") << "LIRF.gif"
                                                << "LIRF" << true;
        QTest::newRow("in lower case") << "lirf.gif"
                                       << "LIRF" << true;
        QTest::newRow("extension in capitals") << "LIRF.GIF"
                                               << "LIRF" << false;
        QTest::newRow("mixed case") << "Lirf.gif"
                                    << "LIRF" << false;
        // The exact name would be LiRf.gif; the lower-case form finds the file.
        QTest::newRow("mixed case in the record") << "lirf.gif"
                                                  << "LiRf" << true;
        QTest::newRow("blank kept in the test") << " LIRF.gif"
                                                << " LIRF" << true;
        // The blank belongs to the name, so " LIRF.gif" is looked for and LIRF.gif does not
        // answer.
        QTest::newRow("blank missing on disk") << "LIRF.gif"
                                               << " LIRF" << false;
        QTest::newRow("none") << "LIRA.gif"
                              << "LIRF" << false;
    }
    void picturePresence() {
        ProgramFolder folder;
        QFETCH(QString, stored);
        QFETCH(QString, icao);
        QFETCH(bool, present);
        // The folder code differs from the ICAO code: the picture lies in the folder code's folder.
        folder.write("aeroporti/XYZ/Aeroporto/" + stored, "GIF89a");
        // The planted file holds six bytes of a GIF header and no image, so presence cannot depend
        // on decoding it.
        QCOMPARE(airports::isPicturePresent("XYZ", icao), present);
    }

    // On a file system that tells letter case apart a folder can hold names that differ only in case. The
    // name exactly as the tests form it is the one found; among the others the first listed is compared.
    void presenceAmongCaseTwins_data() {
        // These rows need a file system that tells case apart; elsewhere the twins would fall
        // together into one entry.
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<bool>("record");
        QTest::addColumn<bool>("picture");
        QTest::newRow("record beside its capital twin")
            << QStringList{"Aeroporto/XYZ.txt", "Aeroporto/XYZ.TXT"} << true << false;
        // Neither name equals XYZ.txt, so the answer is false whichever twin is listed first.
        QTest::newRow("record twins, neither exact")
            << QStringList{"Aeroporto/xyz.txt", "Aeroporto/XYZ.TXT"} << false << false;
        QTest::newRow("picture beside its capital twin")
            << QStringList{"Aeroporto/LIRF.gif", "Aeroporto/LIRF.GIF"} << false << true;
        QTest::newRow("lower-case picture beside a capital twin")
            << QStringList{"Aeroporto/lirf.gif", "Aeroporto/LIRF.GIF"} << false << true;
        QTest::newRow("picture twins, neither accepted")
            << QStringList{"Aeroporto/Lirf.gif", "Aeroporto/LIRF.GIF"} << false << false;
        // The paths are built with "aeroporto", so the folder of exactly that name is taken and
        // its twin is not searched.
        QTest::newRow("sub-folder twins, the one written holds the files")
            << QStringList{"aeroporto/XYZ.txt", "aeroporto/LIRF.gif", "Aeroporto/other"} << true << true;
        // The exact folder exists but holds only "other", so both answers are false although the
        // twin has the files.
        QTest::newRow("sub-folder twins, the other holds the files")
            << QStringList{"Aeroporto/XYZ.txt", "Aeroporto/LIRF.gif", "aeroporto/other"} << false << false;
    }
    void presenceAmongCaseTwins() {
        ProgramFolder folder;
        QFETCH(QStringList, stored);
        QFETCH(bool, record);
        QFETCH(bool, picture);
        // Record and picture are tested against the same set of files, so a row with no .txt file
        // expects false for the record.
        for (const QString& file : stored) folder.write("aeroporti/XYZ/" + file, "\"x\"\r\n");
        QCOMPARE(airports::isRecordPresent("XYZ"), record);
        QCOMPARE(airports::isPicturePresent("XYZ", "LIRF"), picture);
    }

    // Each row spells the database folder differently; creation must go into the folder that
    // exists instead of adding a second one beside it.
    void createsTheFourSubFolders_data() {
        QTest::addColumn<QString>("database");
        QTest::newRow("aeroporti") << "aeroporti";
        QTest::newRow("Aeroporti") << "Aeroporti";
        QTest::newRow("a user's AEROPORTI") << "AEROPORTI";
    }
    void createsTheFourSubFolders() {
        ProgramFolder folder;
        QFETCH(QString, database);
        makeFolder(folder, database);
        QCOMPARE(airports::createAirportFolders("LIRF").outcome, airports::FolderCreation::Created);
        const QString airport = database + "/LIRF";
        // The whole tree is compared, so an extra folder fails the test as surely as a missing
        // one. The list is in the sorted order that tree() returns.
        QCOMPARE(tree(folder), QStringList({database, airport, airport + "/Aeroporto", airport + "/Approach",
                                            airport + "/Sid", airport + "/Star"}));
        // The record, written through the "aeroporto" spelling, lands in the folder created as "Aeroporto".
        QStringList values(airports::kRecordFieldCount - 1);
        // The other fields are empty strings; with the code in last place the list has the full
        // field count.
        values.append("LIRF");
        QCOMPARE(airports::saveAirport("LIRF", values).outcome, airports::RecordWrite::Written);
        QVERIFY(QFile::exists(folder.file(airport + "/Aeroporto/LIRF.txt")));
        QVERIFY(airports::isRecordPresent("LIRF"));
    }

    // Any entry with the airport's name blocks creation: "lirf" in another case does, and so does
    // a plain file.
    void entryAlreadyPresent_data() {
        QTest::addColumn<bool>("asFile");
        QTest::addColumn<QString>("stored");
        QTest::newRow("folder without Sid") << false << "lirf";
        QTest::newRow("plain file") << true << "LIRF";
    }
    void entryAlreadyPresent() {
        ProgramFolder folder;
        QFETCH(bool, asFile);
        QFETCH(QString, stored);
        if (asFile) {
            folder.write("aeroporti/" + stored, "not an airport");
        } else {
            // Only Star is made, which leaves the airport incomplete; the test shows that the
            // lacking sub-folders are not filled in.
            makeFolder(folder, "aeroporti/" + stored + "/Star");
        }
        const QStringList before = tree(folder);
        QCOMPARE(airports::createAirportFolders("LIRF").outcome, airports::FolderCreation::AlreadyPresent);
        QCOMPARE(tree(folder), before);
    }

    void missingDatabaseFolderIsNotMade() {
        ProgramFolder folder;
        // The code is valid, so the outcome is Failed, not Refused: the parent folder is what is
        // lacking.
        QCOMPARE(airports::createAirportFolders("LIRF").outcome, airports::FolderCreation::Failed);
        QVERIFY(tree(folder).isEmpty());
    }

    // Dots are allowed anywhere but at the start, and blanks even at the ends. "A..B" is one
    // ordinary name, since two dots mean the parent folder only when they stand alone between
    // separators.
    void validCodes_data() {
        QTest::addColumn<QString>("code");
        QTest::newRow("ICAO") << "LIRF";
        QTest::newRow("blanks") << " LI F ";
        QTest::newRow("dot inside") << "LIR.F";
        QTest::newRow("two dots inside") << "A..B";
        QTest::newRow("accented") << QString::fromUtf8("ÉÀ1");
    }
    void validCodes() {
        QFETCH(QString, code);
        QVERIFY(airports::isValidAirportCode(code));
    }

    // Refused are the empty code, a leading dot, either slash, control characters and the
    // wildcards * and ?. A code becomes both a folder name and a file name, so a separator or ".."
    // would lead to another folder.
    void refusedCodes_data() {
        QTest::addColumn<QString>("code");
        QTest::newRow("empty") << "";
        QTest::newRow("dot") << ".";
        QTest::newRow("two dots") << "..";
        QTest::newRow("hidden name") << ".LIRF";
        QTest::newRow("parent with slash") << "../LIRF";
        QTest::newRow("parent with backslash") << "..\\LIRF";
        QTest::newRow("slash") << "LI/RF";
        QTest::newRow("backslash") << "LI\\RF";
        QTest::newRow("trailing backslash") << "LIRF\\";
        QTest::newRow("tab") << "LI\tRF";
        QTest::newRow("line feed") << "LIRF\n";
        // Put together from pieces because a C string literal converted to QString would end at
        // the NUL.
        QTest::newRow("NUL") << QString("LI") + QChar(0) + "RF";
        QTest::newRow("DEL") << QString("LIRF") + QChar(0x7F);
        QTest::newRow("asterisk") << "LI*";
        QTest::newRow("question mark") << "LI?F";
    }
    void refusedCodes() {
        ProgramFolder folder;
        MsgBoxScript boxes;
        writeLanguage(folder);
        // A real LIRF folder gives codes such as "LIRF\" something to reach if they were let
        // through.
        makeFolder(folder, "aeroporti/LIRF/Aeroporto");
        QFETCH(QString, code);
        const QStringList before = tree(folder);

        QVERIFY(!airports::isValidAirportCode(code));
        QVERIFY(!airports::isRecordPresent(code));
        // Creating and saving each show one box, so each gets its own queued answer. The validity
        // test, the presence test and the read have none queued.
        boxes.expect(platform::vbOK);
        QCOMPARE(airports::createAirportFolders(code).outcome, airports::FolderCreation::Refused);
        boxes.expect(platform::vbOK);
        // The list has the full 39 values, so the refusal comes from the code and not from the
        // record's length.
        QCOMPARE(airports::saveAirport(code, QStringList(39, "X")).outcome, airports::RecordWrite::Refused);
        QVERIFY(!airports::readAirportRecord(code));

        QCOMPARE(tree(folder), before);
        // Two boxes in all, one from each writing call; a box from any of the other calls would
        // raise the count.
        QCOMPARE(boxes.shown().size(), 2);
        for (const platform::MsgBoxCall& call : boxes.shown()) {
            QCOMPARE(call.prompt, QStringLiteral("Codice aeroporto non valido"));
            // The recorded title is optional, and QCOMPARE wants both sides of one type, hence the
            // wrapped value.
            QCOMPARE(call.title, std::optional<QString>(QStringLiteral("Archivio")));
            QCOMPARE(call.style, int(platform::vbExclamation));
        }
    }
};

// Runs without a GUI application, so the code tested here must not create widgets; the boxes are
// answered by script.
QTEST_GUILESS_MAIN(TestAirportFolders)
#include "tst_airportfolders.moc"
