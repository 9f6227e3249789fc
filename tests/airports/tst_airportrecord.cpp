/*
 * Checks an airport's record file, from the bytes of one line up to saving and reading it in the
 * program folder. Encoding and decoding are tested on plain byte arrays, without a disk. The
 * airport functions take a code but no path, so a ProgramFolder has to exist before saveAirport or
 * readAirportRecord is called, and makeAirport then supplies the folders that saving expects. A
 * record is 39 quoted lines, and record() puts the ICAO code on the last one.
 */
#include <QDir>
#include <QFile>
#include <QTest>

#include "airports/airportfolders.h"
#include "airports/airportrecord.h"
#include "support/programfolder.h"
#include "support/readonlyfolder.h"

namespace {

// Relative to the program folder. It pins the place that saveAirport and readAirportRecord must
// work out from the code LIRF.
const QString kRecord = QStringLiteral("aeroporti/LIRF/Aeroporto/LIRF.txt");

// Gives 38 equal values and the code as the 39th, so a value written to the wrong line shows up in
// a byte comparison.
QStringList record(const QString& fill, const QString& icao = QStringLiteral("LIRF")) {
    QStringList values(airports::kRecordFieldCount - 1, fill);
    values.append(icao);
    return values;
}

QByteArray lines(const QByteArray& line, int count) {
    QByteArray bytes;
    for (int i = 0; i < count; ++i) bytes += line;
    return bytes;
}

// The database folder comes first, then createAirportFolders adds those of LIRF. Saving does not
// make up for missing folders, as failedWriteIsReported shows.
void makeAirport(const ProgramFolder& folder) {
    QVERIFY(QDir().mkpath(folder.file("aeroporti")));
    QCOMPARE(airports::createAirportFolders("LIRF").outcome, airports::FolderCreation::Created);
}

}  // namespace

class TestAirportRecord : public QObject {
    Q_OBJECT

  private slots:

    // The expected bytes come in two pieces, the quoted value and then the line end, so the rows
    // differ only in the first piece.
    void lineBytes_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("09") << "09"
                            << QByteArray::fromHex(
                                   "22303922"
                                   "0d0a");
        QTest::newRow("a blank, then 27") << " 27"
                                          << QByteArray::fromHex(
                                                 "2220323722"
                                                 "0d0a");
        QTest::newRow("empty") << ""
                               << QByteArray::fromHex(
                                      "222d2d2d22"
                                      "0d0a");
        // Only a value of length zero becomes dashes; two blanks are written as they stand.
        QTest::newRow("blanks are not empty") << "  "
                                              << QByteArray::fromHex(
                                                     "22202022"
                                                     "0d0a");
        // The letter takes two bytes in UTF-8 but must be written as one.
        QTest::newRow("one byte per accented letter") << QString::fromUtf8("É")
                                                      << QByteArray::fromHex(
                                                             "22c922"
                                                             "0d0a");
    }
    void lineBytes() {
        QFETCH(QString, value);
        QFETCH(QByteArray, line);
        // The same value goes into all 39 fields, the last included, so the result must be one
        // line repeated 39 times.
        QCOMPARE(airports::encodeAirportRecord(QStringList(airports::kRecordFieldCount, value)),
                 lines(line, 39));
    }

    void emptyFormSavesDashes() {
        ProgramFolder folder;
        makeAirport(folder);
        QCOMPARE(airports::saveAirport("LIRF", record("")).outcome, airports::RecordWrite::Written);
        const QByteArray bytes = folder.read(kRecord);
        QCOMPARE(bytes, lines("\"---\"\r\n", 38) + "\"LIRF\"\r\n");
        // A dash line has 5 bytes with its quotes and 2 for the line end, so 38 lines make 266.
        // The last line has 4 letters plus 4 bytes of quotes and line end, which gives 274.
        QCOMPARE(bytes.size(), 38 * 7 + 4 + 4);
    }

    void roundTrip_data() {
        QTest::addColumn<QStringList>("values");
        QStringList typed = record("");
        typed[0] = "12 14 E";
        typed[1] = " 41,48 N ";
        typed[2] = "   ";
        typed[3] = "16L";
        typed[8] = " 34";
        typed[33] = "OST, VOR";
        typed[36] = QString::fromUtf8("ÀÈÌÒÙ");
        // Typed dashes equal what an empty value is saved as, so after reading the two cannot be
        // told apart.
        typed[37] = "---";
        QTest::newRow("blanks, commas and dashes") << typed;
        // Only the outer pair of quotes delimits a value; a quote between them has to come back as
        // part of it.
        QTest::newRow("a quote inside a value") << record("A\"B", "\"X\"");
        QTest::newRow("all filled") << record("9999", "LIRF");
    }
    void roundTrip() {
        ProgramFolder folder;
        makeAirport(folder);
        QFETCH(QStringList, values);
        QCOMPARE(airports::saveAirport("LIRF", values).outcome, airports::RecordWrite::Written);
        const std::optional<airports::AirportRecordContent> read = airports::readAirportRecord("LIRF");
        QVERIFY(read);
        QVERIFY(!read->damaged);
        // Decoding does not turn the dashes back into an empty value, so the expectation replaces
        // empty values. Values made of blanks stay as typed.
        QStringList shown = values;
        for (QString& value : shown) {
            if (value.isEmpty()) value = airports::kEmptyFieldText;
        }
        QCOMPARE(read->values, shown);
    }

    void savingReplacesTheWholeRecord() {
        ProgramFolder folder;
        makeAirport(folder);
        // The old file has more lines (60 against 39) and longer ones, so leftover bytes would
        // spoil the comparison below.
        folder.write(kRecord, lines("\"a much longer old value than the new one\"\r\n", 60));
        QCOMPARE(airports::saveAirport("LIRF", record("1")).outcome, airports::RecordWrite::Written);
        QCOMPARE(folder.read(kRecord), lines("\"1\"\r\n", 38) + "\"LIRF\"\r\n");
        // Nothing is left beside the record from the replacement.
        QCOMPARE(QDir(folder.file("aeroporti/LIRF/Aeroporto"))
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"LIRF.txt"});
    }

    void failedWriteIsReported_data() {
        QTest::addColumn<QString>("existing");
        QTest::newRow("no airport folder") << "aeroporti";
        QTest::newRow("no airport sub-folder") << "aeroporti/LIRF/Sid";
    }
    void failedWriteIsReported() {
        ProgramFolder folder;
        QFETCH(QString, existing);
        QVERIFY(QDir().mkpath(folder.file(existing)));
        QCOMPARE(airports::saveAirport("LIRF", record("1")).outcome, airports::RecordWrite::Failed);
        QVERIFY(!QFile::exists(folder.file(kRecord)));
        // A failed save must not leave the missing folder behind, half created.
        QVERIFY(!QDir(folder.file("aeroporti/LIRF/Aeroporto")).exists());
    }

    void readOnlyFolderKeepsTheOldRecord() {
        ProgramFolder folder;
        makeAirport(folder);
        const QByteArray old = airports::encodeAirportRecord(record("OLD"));
        folder.write(kRecord, old);
        // Starts as the opposite of the expected outcome, so the check passes only on what
        // saveAirport returned.
        airports::RecordWrite result = airports::RecordWrite::Written;
        {
            // Lives until the end of the block, so the lock object is gone before the old record
            // is read back.
            const ReadOnlyFolder locked(folder.file("aeroporti/LIRF/Aeroporto"));
            result = airports::saveAirport("LIRF", record("NEW")).outcome;
        }
        QCOMPARE(result, airports::RecordWrite::Failed);
        QCOMPARE(folder.read(kRecord), old);
    }

    void damagedRecords_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("start");  // the first values read
        QTest::addColumn<bool>("damaged");
        const QByteArray good = airports::encodeAirportRecord(record("7"));
        QTest::newRow("empty file") << QByteArray() << QStringList{"", ""} << true;
        QTest::newRow("three lines") << QByteArray("\"1\"\r\n\"2\"\r\n\"3\"\r\n")
                                     << QStringList{"1", "2", "3", ""} << true;
        // One good line, one bare line and 37 more make 39, so the count is right and only the
        // missing quotes can set the flag. The bad line loses its own value, and the third is
        // still read as 3.
        QTest::newRow("a line without quotes") << QByteArray("\"1\"\r\n2\r\n").append(lines("\"3\"\r\n", 37))
                                               << QStringList{"1", "", "3"} << true;
        QTest::newRow("an opening quote alone")
            << QByteArray("\"1\r\n").append(lines("\"3\"\r\n", 38)) << QStringList{"", "3"} << true;
        // The one quote is both the first and the last character of its line and must not pass as
        // a pair.
        QTest::newRow("a lone quote")
            << QByteArray("\"\r\n").append(lines("\"3\"\r\n", 38)) << QStringList{"", "3"} << true;
        QTest::newRow("an empty line") << QByteArray("\"1\"\r\n\r\n").append(lines("\"3\"\r\n", 37))
                                       << QStringList{"1", "", "3"} << true;
        QTest::newRow("binary") << QByteArray::fromHex("00ff22fe0d0a22") << QStringList{"", ""} << true;
        QTest::newRow("lines ending in LF") << lines("\"7\"\n", 39) << QStringList{"7", "7"} << false;
        // Cuts the CR LF of the last line; the closing quote is still there, so the record is
        // whole.
        QTest::newRow("no line end at the end") << good.chopped(2) << QStringList{"7", "7"} << false;
        QTest::newRow("lines after the 39th") << good + "\"extra\"\r\nno quotes\r\n"
                                              << QStringList{"7"} << false;
    }
    void damagedRecords() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, start);
        QFETCH(bool, damaged);
        const airports::AirportRecordContent content = airports::decodeAirportRecord(bytes);
        // Holds even for empty input: missing lines are made up with empty values, so a caller can
        // index all the fields.
        QCOMPARE(content.values.size(), airports::kRecordFieldCount);
        QCOMPARE(content.values.mid(0, start.size()), start);
        QCOMPARE(content.damaged, damaged);
    }

    void unreadableRecord() {
        ProgramFolder folder;
        // Without a file there is no content at all, unlike an empty file, which decodes to a
        // damaged record.
        QVERIFY(!airports::readAirportRecord("LIRF"));
    }
};

// No widgets are used, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TestAirportRecord)
#include "tst_airportrecord.moc"
