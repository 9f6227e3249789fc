// Record entry and saving on the real window: the entry aids of the record boxes, clearing, the ICAO
// check and the save, with the record checked byte by byte.
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTest>
#include <memory>

#include "app/Module1.h"
#include "mainwindowfixture.h"
#include "support/fulldisk.h"
#include "support/readonlyfolder.h"

namespace {

// Code typed into the search box for a new airport. It names the airport folder and the record
// file, while the ICAO code typed into box 38 names the assistant's text file. The two may differ:
// with "LIMC" here and two blanks in box 38, the save writes the LIMC record and a text file
// called "  _Agent.txt".
const QString kCode = QStringLiteral("LIMC");

// One record line as the file holds it.
QByteArray line(const QByteArray& value) {
    // The value goes in as it stands, without escaping, and comes to its length plus four bytes:
    // two quotes, CR and LF. "---" thus takes 7 bytes.
    return '"' + value + "\"\r\n";
}

// A box left empty is stored as three dashes, so this gives the record lines of that many empty
// boxes in a row.
QByteArray dashes(int count) {
    QByteArray bytes;
    for (int i = 0; i < count; ++i) bytes += line("---");
    return bytes;
}

}  // namespace

// The tests address the boxes by index, which is also the line order of the record. Boxes 0 to 2
// are the top row. Runway r starts at 3 + 10 * (r - 1), with five boxes for its first end and then
// the same five for its second end. Boxes 33 to 37 hold the VOR, the NDB and the transition
// altitude, and box 38 the ICAO code.
class TestFrmMainRecord : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();

    void typedTextIsUpperCasedAndLimited_data();
    void typedTextIsUpperCasedAndLimited();
    void pasteEntersWhatFits();
    void overLongStoredValuesAreShownAndSavedWhole();
    void reciprocalDesignator_data();
    void reciprocalDesignator();
    void designatorAbove18IsRefused_data();
    void designatorAbove18IsRefused();
    void lengthIsCopiedToSecondEnd_data();
    void lengthIsCopiedToSecondEnd();
    void shownAirportDashGivesEighteenOnScreenOnly();
    void clearingEmptiesEveryBox();
    void saveWritesTypedValues();
    void saveOfEmptyFormWritesDashes_data();
    void saveOfEmptyFormWritesDashes();
    void emptyIcaoCodeIsRefused();
    void cancelAtConfirmationKeepsEntry();
    void codeThatCannotNameFileIsRefused_data();
    void codeThatCannotNameFileIsRefused();
    void failedSaveKeepsEntryAndOldRecord_data();
    void failedSaveKeepsEntryAndOldRecord();
    void existingAgentTextIsKept();

  private:
    // New-airport mode for kCode, in a shown window.
    void startNewAirport();
    void clickSave() { m_fx->click(QStringLiteral("cmdSave")); }
    // Every record box editable and holding what it held before saving.
    void verifyEntryKept(const QStringList& texts);
    // In box index order, so the list can be compared directly with the values of a record.
    QStringList boxTexts();

    std::unique_ptr<MainWindowFixture> m_fx;
};

// Runs before every data row, so no row sees the window or folder of another. The global ICAO code
// outlives the fixture and is emptied here; otherwise the checks that a refused save leaves it
// empty could fail on a value from an earlier test.
void TestFrmMainRecord::init() {
    m_fx = std::make_unique<MainWindowFixture>();
    gCodiceICAO.clear();
}

// Checks for every test that no box came up unannounced and that each announced answer was used. A
// test that calls expect() once too often fails here, not in its own body.
void TestFrmMainRecord::cleanup() {
    QCOMPARE(m_fx->boxes().unexpected(), 0);
    QCOMPARE(m_fx->boxes().pending(), 0);
    m_fx.reset();
}

// Entering the mode raises the creation question, which is why the expected prompts of the tests
// that call this begin with M0013.
void TestFrmMainRecord::startNewAirport() {
    m_fx->show();
    m_fx->enterNewAirportMode(kCode);
}

QStringList TestFrmMainRecord::boxTexts() {
    QStringList texts;
    for (int i = 0; i < frmMain::kRecordBoxes; ++i) texts.append(m_fx->box(i)->text());
    return texts;
}

// A failed check returns from this helper only: the test is marked as failed, but its caller
// carries on with the next statement.
void TestFrmMainRecord::verifyEntryKept(const QStringList& texts) {
    QCOMPARE(boxTexts(), texts);
    for (int i = 0; i < frmMain::kRecordBoxes; ++i) QVERIFY(!m_fx->box(i)->isReadOnly());
    // After a save that was refused, cancelled or failed, the focus is back on the ICAO code box.
    QVERIFY(m_fx->box(38)->hasFocus());
    QVERIFY(m_fx->widget(QStringLiteral("Frame3"))->isVisible());
    QCOMPARE(m_fx->endProgramCalls(), 0);
    QVERIFY(m_fx->form().isLoaded());
}

void TestFrmMainRecord::typedTextIsUpperCasedAndLimited_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("LONG") << 0 << "abc"
                          << "ABC";
    // Upper-casing goes beyond ASCII: U+00E9 becomes U+00C9.
    QTest::newRow("accented letter") << 0 << QStringLiteral("a\u00e9z") << QStringLiteral("A\u00e9Z");
    QTest::newRow("RWY") << 3 << "abc"
                         << "ABC";
    QTest::newRow("ID VOR") << 33 << "abc"
                            << "ABC";
    QTest::newRow("COD. ICAO") << 38 << "limc"
                               << "LIMC";
    // The record stores each value between double quotes without escaping, so a quote cannot be kept.
    QTest::newRow("double quote") << 0 << "1\"2"
                                  << "12";
    // MaxLength: what the user types stops at the box's limit.
    QTest::newRow("COD. ICAO, limit") << 38 << "limcx"
                                      << "LIMC";
    QTest::newRow("TRANS. ALT") << 37 << "123456"
                                << "12345";
    QTest::newRow("LONG, no limit") << 0 << "e009 16.8 and more"
                                    << "E009 16.8 AND MORE";
    QTest::newRow("LAT, no limit") << 1 << "n45 37.5 and more"
                                   << "N45 37.5 AND MORE";
    QTest::newRow("HEIGHT") << 2 << "123456"
                            << "12345";
    QTest::newRow("ID VOR, limit") << 33 << "catx"
                                   << "CAT";
    QTest::newRow("FREQ VOR") << 34 << "115.7000"
                              << "115.70";
    QTest::newRow("ID NDB") << 35 << "abcd"
                            << "ABC";
    QTest::newRow("FREQ NDB") << 36 << "1234567"
                              << "123456";
    // Each entry is a label, the typed text and the text shown. The order matches the five boxes
    // of a runway end, because the position in this table is added to the box index.
    const char* columns[][3] = {{"RWY", "17lx", "17L"},
                                {"LENGHT", "392000", "39200"},
                                {"ID ILS", "impx", "IMP"},
                                {"FREQ ILS", "110.300", "110.30"},
                                {"PRUA ILS", "1723", "172"}};
    // A row here is one runway end, numbered 0 to 5 over the three runways, so 0 and 5 are the
    // first and the last. Row 5 with column 1 gives 3 + 25 + 1 = 29, the length at the second end
    // of runway 3.
    for (int row : {0, 5})
        for (int column = 0; column < 5; ++column)
            QTest::addRow("row %d %s", row, columns[column][0])
                << 3 + 5 * row + column << columns[column][1] << columns[column][2];
}

// The text is compared while the box still has the focus, so the aids that run on leaving a box
// play no part.
void TestFrmMainRecord::typedTextIsUpperCasedAndLimited() {
    QFETCH(int, index);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    startNewAirport();
    m_fx->box(index)->setFocus();
    MainWindowFixture::typeText(m_fx->box(index), typed);
    QCOMPARE(m_fx->box(index)->text(), shown);
}

void TestFrmMainRecord::pasteEntersWhatFits() {
    startNewAirport();
    m_fx->box(34)->setFocus();
    MainWindowFixture::typeText(m_fx->box(34), QStringLiteral("11"));
    // The box takes six characters and already holds two, so only "5.70" of the pasted text goes
    // in. A paste that is too long is cut, not rejected.
    QGuiApplication::clipboard()->setText(QStringLiteral("5.7000"));
    QTest::keyClick(m_fx->box(34), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_fx->box(34)->text(), QStringLiteral("115.70"));
}

// A record edited by hand may hold values longer than their boxes take from the keyboard. Opened out of
// new-airport mode they show whole, a reciprocal designator longer than its box too, and the save writes
// them back whole.
void TestFrmMainRecord::overLongStoredValuesAreShownAndSavedWhole() {
    // The folder code LIRF and the ICAO code LIRFX differ here, so the checks at the end can tell
    // which name went where: the record stays under LIRF and the text file becomes
    // LIRFX_Agent.txt.
    const QString airport = QStringLiteral("LIRF");
    QStringList values = sampleValues(QStringLiteral("LIRFX"));
    // Each value replaced here exceeds what its box takes from the keyboard, for example seven
    // characters where typing stops at five, or "CATX" where it stops at three.
    values[2] = QStringLiteral("1234567");
    values[3] = QStringLiteral("-1000");
    values[33] = QStringLiteral("CATX");
    values[34] = QStringLiteral("115.7000");
    values[37] = QStringLiteral("TA 5000 FT");
    m_fx->writeRecord(airport, values);
    m_fx->writePicture(airport, QStringLiteral("LIRFX"));
    // The existing airport is opened from new-airport mode, which leaves its boxes editable.
    // Opened straight from the search they would be read-only.
    startNewAirport();
    m_fx->searchBox()->clear();
    m_fx->typeIntoSearch(airport);
    m_fx->click(QStringLiteral("cmdElabora"));
    QCOMPARE(boxTexts(), values);

    m_fx->typeAndLeave(3, QString());
    // -1000 + 18 = -982. The result has four characters and is put in whole, although typing into
    // a designator box stops at three.
    values[8] = QStringLiteral("-982");
    QCOMPARE(boxTexts(), values);
    m_fx->boxes().expect(platform::vbOK);
    m_fx->boxes().expect(platform::vbOK);
    // The click takes the focus out of the length box that the Tab key moved it to.
    clickSave();
    // Leaving the first end's length box copies its value to the second end, so the saved record
    // holds the same length on both lines.
    values[9] = values[4];

    QCOMPARE(m_fx->prompts(),
             (QStringList{QStringLiteral("M0013"), QStringLiteral("M0027"), QStringLiteral("M0029")}));
    QByteArray expected;
    for (const QString& value : values) expected += line(value.toLatin1());
    QCOMPARE(m_fx->folder().read(m_fx->recordFile(airport)), expected);
    QCOMPARE(gCodiceICAO, QStringLiteral("LIRFX"));
    QVERIFY(QFileInfo::exists(m_fx->folder().file(QStringLiteral("aeroporti/LIRF/LIRFX_Agent.txt"))));
}

void TestFrmMainRecord::reciprocalDesignator_data() {
    QTest::addColumn<int>("runway");
    QTest::addColumn<QString>("firstEnd");
    QTest::addColumn<QString>("secondEnd");
    // The second end is the number at the start of the first end plus 18, written with a leading
    // blank. Blanks inside the number are skipped, so "1 8" counts as 18 and gives 36. A side
    // letter is dropped, and text without a number counts as 0. Halves round to the even number:
    // 0.5 gives 18.5 and then 18, while 1.5 gives 19.5 and then 20.
    const struct {
        const char* firstEnd;
        const char* secondEnd;
    } table[] = {
        {"09", " 27"},  {"9", " 27"},   {"01", " 19"},  {"18", " 36"},
        {"09L", " 27"}, {"9 L", " 27"}, {"1 8", " 36"}, {"L", " 18"},
        {"-5", " 13"},  {"0.5", " 18"}, {"1.5", " 20"}, {"", "XX"},  // an empty first end changes nothing
    };
    for (int runway = 1; runway <= 3; ++runway)
        for (const auto& row : table)
            QTest::addRow("runway %d, \"%s\"", runway, row.firstEnd)
                << runway << QString::fromLatin1(row.firstEnd) << QString::fromLatin1(row.secondEnd);
}

void TestFrmMainRecord::reciprocalDesignator() {
    QFETCH(int, runway);
    QFETCH(QString, firstEnd);
    QFETCH(QString, secondEnd);
    // Runways 1, 2 and 3 give boxes 3, 13 and 23, with their second ends in 8, 18 and 28.
    const int first = 3 + 10 * (runway - 1);
    const int second = first + 5;
    startNewAirport();
    // The marker must be in place before the first end is left. It shows that an empty first end
    // leaves the other box alone instead of clearing it.
    m_fx->typeAndLeave(second, QStringLiteral("XX"));
    m_fx->typeAndLeave(first, firstEnd);
    QCOMPARE(m_fx->box(second)->text(), secondEnd);
    QCOMPARE(m_fx->box(first)->text(), firstEnd);
    QCOMPARE(m_fx->prompts(), QStringList{QStringLiteral("M0013")});
}

// 19 is the lowest refused number; 18 is still accepted, as the reciprocal table shows. 27 and 36
// are refused as well, since they can only stand at the second end.
void TestFrmMainRecord::designatorAbove18IsRefused_data() {
    QTest::addColumn<int>("runway");
    QTest::addColumn<QString>("firstEnd");
    for (int runway = 1; runway <= 3; ++runway)
        for (const char* refused : {"19", "27", "36"})
            QTest::addRow("runway %d, %s", runway, refused) << runway << QString::fromLatin1(refused);
}

void TestFrmMainRecord::designatorAbove18IsRefused() {
    QFETCH(int, runway);
    QFETCH(QString, firstEnd);
    const int first = 3 + 10 * (runway - 1);
    const int second = first + 5;
    startNewAirport();
    m_fx->typeAndLeave(second, QStringLiteral("XX"));
    // The answer has to be queued first, because the refusal comes up while typeAndLeave is still
    // moving the focus.
    m_fx->boxes().expect(platform::vbOK);
    m_fx->typeAndLeave(first, firstEnd);

    QCOMPARE(m_fx->prompts(), (QStringList{QStringLiteral("M0013"), QStringLiteral("M0033")}));
    QCOMPARE(m_fx->boxes().shown().last().title, QStringLiteral("M0034"));
    QCOMPARE(m_fx->boxes().shown().last().style, int(platform::vbInformation));
    // A refusal empties the box and brings the focus back to it. The second end is not
    // recalculated and keeps its marker.
    QVERIFY(m_fx->box(first)->text().isEmpty());
    QVERIFY(m_fx->box(first)->hasFocus());
    QCOMPARE(m_fx->box(second)->text(), QStringLiteral("XX"));
}

void TestFrmMainRecord::lengthIsCopiedToSecondEnd_data() {
    QTest::addColumn<int>("runway");
    for (int runway = 1; runway <= 3; ++runway) QTest::addRow("runway %d", runway) << runway;
}

void TestFrmMainRecord::lengthIsCopiedToSecondEnd() {
    QFETCH(int, runway);
    // The length boxes are 4, 14 and 24, copied to 9, 19 and 29.
    const int first = 4 + 10 * (runway - 1);
    const int second = first + 5;
    startNewAirport();
    m_fx->typeAndLeave(first, QStringLiteral("3902"));
    QCOMPARE(m_fx->box(second)->text(), QStringLiteral("3902"));
    // Typed over, it is overwritten again by the next leave, even of an empty first end.
    m_fx->typeAndLeave(second, QStringLiteral("1"));
    // An empty length is copied too and clears the second end, unlike an empty designator, which
    // changes nothing.
    m_fx->box(first)->clear();
    m_fx->typeAndLeave(first, QString());
    QVERIFY(m_fx->box(second)->text().isEmpty());
}

// The dashes of an empty field hold no number and count as 0, so the second end becomes " 18". The
// focus handler runs even on a read-only box, but the change stays on the screen and the record
// keeps its bytes.
void TestFrmMainRecord::shownAirportDashGivesEighteenOnScreenOnly() {
    QStringList values = sampleValues(QStringLiteral("LIRF"));
    values[3] = QStringLiteral("---");
    m_fx->writeRecord(QStringLiteral("LIRF"), values);
    m_fx->writePicture(QStringLiteral("LIRF"), QStringLiteral("LIRF"));
    const QByteArray stored = m_fx->folder().read(m_fx->recordFile(QStringLiteral("LIRF")));
    m_fx->show();
    m_fx->typeIntoSearch(QStringLiteral("LIRF"));
    m_fx->click(QStringLiteral("cmdElabora"));
    QVERIFY(m_fx->box(3)->isReadOnly());

    m_fx->typeAndLeave(3, QString());
    QCOMPARE(m_fx->box(8)->text(), QStringLiteral(" 18"));
    QCOMPARE(m_fx->folder().read(m_fx->recordFile(QStringLiteral("LIRF"))), stored);
}

void TestFrmMainRecord::clearingEmptiesEveryBox() {
    startNewAirport();
    m_fx->typeAndLeave(38, QStringLiteral("LIMC"));
    // Leaving this box also fills box 9, so clearing has a copied value to remove as well as the
    // typed ones.
    m_fx->typeAndLeave(4, QStringLiteral("3000"));
    m_fx->typeAndLeave(36, QStringLiteral("342"));
    m_fx->click(QStringLiteral("cmdReset"));

    QCOMPARE(boxTexts(), QStringList(frmMain::kRecordBoxes, QString()));
    QVERIFY(m_fx->box(38)->hasFocus());
    for (int i = 0; i < frmMain::kRecordBoxes; ++i) QVERIFY(!m_fx->box(i)->isReadOnly());
    // Only the record boxes are cleared. The airport code stays in the search box and entry can go
    // on.
    QCOMPARE(m_fx->searchBox()->text(), kCode);
    QVERIFY(m_fx->widget(QStringLiteral("Frame3"))->isVisible());
}

void TestFrmMainRecord::saveWritesTypedValues() {
    startNewAirport();
    // An older record of the same code, longer than the new one: none of it may survive.
    QByteArray old;
    // 45 lines against the 39 of a record, so a save that wrote over the start of the file without
    // shortening it would leave six old lines at the end.
    for (int i = 0; i < 45; ++i) old += line("OLD VALUE " + QByteArray::number(i));
    m_fx->writeRecordBytes(kCode, old);

    m_fx->typeAndLeave(38, QStringLiteral("limc"));
    m_fx->typeAndLeave(37, QStringLiteral("5000"));
    // The degree sign is typed as U+00B0 and must reach the file as the single byte B0, since
    // records hold Latin-1 text.
    m_fx->typeAndLeave(0, QStringLiteral("e009\u00b0 16.8'"));
    m_fx->typeAndLeave(1, QStringLiteral("n45, 37"));
    m_fx->typeAndLeave(2, QStringLiteral("234"));
    m_fx->typeAndLeave(33, QStringLiteral("mmp"));
    m_fx->typeAndLeave(34, QStringLiteral("116.00"));
    m_fx->typeAndLeave(3, QStringLiteral("17l"));
    m_fx->typeAndLeave(4, QStringLiteral("3920"));
    m_fx->typeAndLeave(5, QStringLiteral("imp"));
    m_fx->typeAndLeave(6, QStringLiteral("110.30"));
    m_fx->typeAndLeave(7, QStringLiteral("172"));
    m_fx->typeAndLeave(13, QStringLiteral("17r"));
    m_fx->typeAndLeave(14, QStringLiteral("3920"));
    // A side letter typed over the filled second end.
    m_fx->box(18)->clear();
    // This must come after box 13 has been left: that leave writes " 35" here and would overwrite
    // a side letter typed earlier.
    m_fx->typeAndLeave(18, QStringLiteral("35l"));
    m_fx->boxes().expect(platform::vbOK);
    // Cancel answers the last question, after the record has been written. The program ends either
    // way; other tests answer OK and see the same single end call.
    m_fx->boxes().expect(platform::vbCancel);
    clickSave();

    QCOMPARE(m_fx->prompts(),
             (QStringList{QStringLiteral("M0013"), QStringLiteral("M0027"), QStringLiteral("M0029")}));
    QCOMPARE(m_fx->boxes().shown().at(1).style, int(platform::vbOKCancel));
    QCOMPARE(m_fx->boxes().shown().at(2).style, int(platform::vbOKCancel));
    QCOMPARE(m_fx->boxes().shown().at(2).title, QStringLiteral("M0030"));
    // The " 35" and the second-end lengths were never typed; the window filled them in when the
    // first ends were left. Every box that was neither typed nor filled appears as dashes, which
    // makes 39 lines in all.
    const QByteArray expected = line("E009\xb0 16.8'") + line("N45, 37") + line("234") +  // top row
                                line("17L") + line("3920") + line("IMP") + line("110.30") + line("172") +
                                line(" 35") + line("3920") + dashes(3) +  // second end of runway 1
                                line("17R") + line("3920") + dashes(3) +  //
                                line("35L") + line("3920") + dashes(3) +  //
                                dashes(10) +                              // runway 3
                                line("MMP") + line("116.00") + dashes(2) + line("5000") + line("LIMC");
    QCOMPARE(m_fx->folder().read(m_fx->recordFile(kCode)), expected);
    QVERIFY(QFileInfo(m_fx->folder().file(QStringLiteral("aeroporti/LIMC/LIMC_Agent.txt"))).isFile());
    QCOMPARE(QFileInfo(m_fx->folder().file(QStringLiteral("aeroporti/LIMC/LIMC_Agent.txt"))).size(), 0);
    QCOMPARE(gCodiceICAO, QStringLiteral("LIMC"));
    QCOMPARE(m_fx->endProgramCalls(), 1);
    QVERIFY(!m_fx->form().isLoaded());
}

void TestFrmMainRecord::saveOfEmptyFormWritesDashes_data() {
    QTest::addColumn<QString>("icao");
    QTest::newRow("code") << "LIMC";
    // Blanks do not count as an empty code: they pass the check, are stored unchanged and become
    // part of the text file's name.
    QTest::newRow("blanks") << "  ";
}

void TestFrmMainRecord::saveOfEmptyFormWritesDashes() {
    QFETCH(QString, icao);
    startNewAirport();
    m_fx->typeAndLeave(38, icao);
    m_fx->boxes().expect(platform::vbOK);
    m_fx->boxes().expect(platform::vbOK);
    clickSave();

    const QByteArray bytes = m_fx->folder().read(m_fx->recordFile(kCode));
    QCOMPARE(bytes, dashes(38) + line(icao.toLatin1()));
    // For "LIMC" this is 266 + 4 + 4 = 274 bytes, for the two blanks 272.
    QCOMPARE(bytes.size(), 38 * 7 + icao.size() + 4);
    QVERIFY(QFileInfo(
                m_fx->folder().file(QStringLiteral("aeroporti/LIMC/") + icao + QStringLiteral("_Agent.txt")))
                .isFile());
    QCOMPARE(m_fx->endProgramCalls(), 1);
}

void TestFrmMainRecord::emptyIcaoCodeIsRefused() {
    startNewAirport();
    m_fx->typeAndLeave(37, QStringLiteral("5000"));
    const QStringList texts = boxTexts();
    m_fx->boxes().expect(platform::vbOK);
    clickSave();

    // The missing code is reported before the confirmation question, so M0027 does not appear.
    QCOMPARE(m_fx->prompts(), (QStringList{QStringLiteral("M0013"), QStringLiteral("M0035")}));
    QCOMPARE(m_fx->boxes().shown().last().style, int(platform::vbExclamation));
    QCOMPARE(m_fx->boxes().shown().last().title, QStringLiteral("M0036"));
    QVERIFY(!QFileInfo::exists(m_fx->folder().file(m_fx->recordFile(kCode))));
    verifyEntryKept(texts);
}

void TestFrmMainRecord::cancelAtConfirmationKeepsEntry() {
    startNewAirport();
    m_fx->typeAndLeave(38, QStringLiteral("LIMC"));
    m_fx->typeAndLeave(3, QStringLiteral("17"));
    // Taken after the designator box has been left, so the list includes the " 35" that this put
    // into box 8.
    const QStringList texts = boxTexts();
    m_fx->boxes().expect(platform::vbCancel);
    clickSave();

    QCOMPARE(m_fx->prompts(), (QStringList{QStringLiteral("M0013"), QStringLiteral("M0027")}));
    QVERIFY(!QFileInfo::exists(m_fx->folder().file(m_fx->recordFile(kCode))));
    QVERIFY(!QFileInfo::exists(m_fx->folder().file(QStringLiteral("aeroporti/LIMC/LIMC_Agent.txt"))));
    verifyEntryKept(texts);
}

void TestFrmMainRecord::codeThatCannotNameFileIsRefused_data() {
    QTest::addColumn<QString>("icao");
    QTest::addColumn<bool>("clearFolderCode");
    QTest::newRow("ICAO with a slash") << "A/B" << false;
    QTest::newRow("ICAO with a backslash") << "A\\B" << false;
    QTest::newRow("ICAO with a wildcard") << "LI*" << false;
    QTest::newRow("ICAO of dots") << ".." << false;
    // Here the ICAO code is good, but the emptied search box no longer names an airport folder.
    // The refusal is the same as for a bad ICAO code.
    QTest::newRow("folder code emptied") << "LIMC" << true;
}

void TestFrmMainRecord::codeThatCannotNameFileIsRefused() {
    QFETCH(QString, icao);
    QFETCH(bool, clearFolderCode);
    startNewAirport();
    if (clearFolderCode) {
        m_fx->searchBox()->setFocus();
        for (int i = 0; i < kCode.size(); ++i) QTest::keyClick(m_fx->searchBox(), Qt::Key_Backspace);
    }
    m_fx->typeAndLeave(38, icao);
    const QStringList texts = boxTexts();
    const QStringList before =
        QDir(m_fx->folder().file(QStringLiteral("aeroporti/LIMC"))).entryList(QDir::AllEntries);
    // One answer is enough: the codes are checked before the confirmation question, and the
    // refusal is the only box of this save.
    m_fx->boxes().expect(platform::vbOK);
    clickSave();

    QCOMPARE(m_fx->prompts(), (QStringList{QStringLiteral("M0013"), QStringLiteral("M0015")}));
    QCOMPARE(m_fx->boxes().shown().last().title, QStringLiteral("M0016"));
    QCOMPARE(QDir(m_fx->folder().file(QStringLiteral("aeroporti/LIMC"))).entryList(QDir::AllEntries), before);
    QCOMPARE(QDir(m_fx->folder().file(QStringLiteral("aeroporti/LIMC/Aeroporto"))).entryList(QDir::Files),
             QStringList());
    QVERIFY(gCodiceICAO.isEmpty());
    verifyEntryKept(texts);
}

void TestFrmMainRecord::failedSaveKeepsEntryAndOldRecord_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("folder");  // the folder the message names, below the program folder
    // With the whole airport folder gone, the message shows the sub-folder in lower case. In the
    // other rows an entry of that name exists, and the message uses its spelling, "Aeroporto".
    QTest::newRow("airport folder removed") << "removed"
                                            << "aeroporti/LIMC/aeroporto";
    QTest::newRow("airport sub-folder is a file") << "file"
                                                  << "aeroporti/LIMC/Aeroporto";
    QTest::newRow("record name taken by a folder") << "folder"
                                                   << "aeroporti/LIMC/Aeroporto";
    QTest::newRow("disk full over an old record") << "full"
                                                  << "aeroporti/LIMC/Aeroporto";
    QTest::newRow("program folder read-only over an old record") << "read-only"
                                                                 << "aeroporti/LIMC/Aeroporto";
}

// The record and the assistant's text file are saved both or neither; the message names the folder that
// could not be written, and the entry stays for another try.
void TestFrmMainRecord::failedSaveKeepsEntryAndOldRecord() {
    QFETCH(QString, fault);
    QFETCH(QString, folder);
    startNewAirport();
    const QString airport = m_fx->folder().file(QStringLiteral("aeroporti/LIMC"));
    const QByteArray old = dashes(38) + line("OLD");
    // The faults are set up after new-airport mode has been entered, so that it is the save which
    // meets them.
    if (fault == QLatin1String("removed")) {
        QVERIFY(QDir(airport).removeRecursively());
    } else if (fault == QLatin1String("file")) {
        QVERIFY(QDir(airport + QStringLiteral("/Aeroporto")).removeRecursively());
        m_fx->folder().write(QStringLiteral("aeroporti/LIMC/Aeroporto"), "a file in the way");
    } else if (fault == QLatin1String("folder")) {
        // A folder with the record's own file name, so the sub-folder can be reached but the
        // record cannot be put there.
        QVERIFY(QDir().mkpath(m_fx->folder().file(m_fx->recordFile(kCode))));
    } else {
        // The full-disk and read-only cases start with a valid old record, which must come through
        // the failed save unchanged.
        m_fx->writeRecordBytes(kCode, old);
    }
    // Taken after the fault is in place and before the save. Hidden entries are included so that a
    // leftover temporary file would show up too.
    const QStringList airportEntries = QDir(airport).entryList(QDir::AllEntries | QDir::Hidden);
    m_fx->typeAndLeave(38, QStringLiteral("LIMC"));
    m_fx->typeAndLeave(3, QStringLiteral("17L"));
    m_fx->typeAndLeave(4, QStringLiteral("3920"));
    const QStringList texts = boxTexts();
    // The first OK confirms the save and the second answers the failure message, which comes in
    // place of the closing question M0029.
    m_fx->boxes().expect(platform::vbOK);
    m_fx->boxes().expect(platform::vbOK);
    {
        // Both faults last only for this block, around the click. They are lifted before the
        // checks below read the folder again.
        std::unique_ptr<FullDisk> full;
        if (fault == QLatin1String("full")) full = std::make_unique<FullDisk>();
        std::unique_ptr<ReadOnlyFolder> locked;
        if (fault == QLatin1String("read-only"))
            locked = std::make_unique<ReadOnlyFolder>(m_fx->folder().path());
        clickSave();
    }

    QCOMPARE(m_fx->prompts(), (QStringList{QStringLiteral("M0013"), QStringLiteral("M0027"),
                                           QStringLiteral("M0017\n\n") + m_fx->folder().file(folder)}));
    QCOMPARE(m_fx->boxes().shown().last().title, QStringLiteral("M0018"));
    verifyEntryKept(texts);
    QVERIFY(gCodiceICAO.isEmpty());
    QVERIFY(!m_fx->widget(QStringLiteral("Frame5"))->isVisible());
    // No text file was added beside a record that could not be written.
    QCOMPARE(QDir(airport).entryList(QDir::AllEntries | QDir::Hidden), airportEntries);
    if (fault == QLatin1String("full") || fault == QLatin1String("read-only")) {
        QCOMPARE(m_fx->folder().read(m_fx->recordFile(kCode)), old);
        // LIMC.txt must be the only file, hidden ones included, so the failed attempt leaves
        // nothing half-written beside the old record.
        QCOMPARE(QDir(airport + QStringLiteral("/Aeroporto")).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("LIMC.txt")});
    } else if (fault != QLatin1String("folder")) {
        // The folder case is left out because a folder of that name does exist there, put in place
        // by the test itself.
        QVERIFY(!QFileInfo::exists(m_fx->folder().file(m_fx->recordFile(kCode))));
    }
}

// The save creates an empty text file only where there is none. A text already written for the
// airport must not be emptied by saving its record again.
void TestFrmMainRecord::existingAgentTextIsKept() {
    startNewAirport();
    m_fx->folder().write(QStringLiteral("aeroporti/LIMC/LIMC_Agent.txt"), "Benvenuti a Milano.\r\n");
    m_fx->typeAndLeave(38, QStringLiteral("LIMC"));
    m_fx->boxes().expect(platform::vbOK);
    m_fx->boxes().expect(platform::vbOK);
    clickSave();

    QCOMPARE(m_fx->folder().read(QStringLiteral("aeroporti/LIMC/LIMC_Agent.txt")),
             QByteArray("Benvenuti a Milano.\r\n"));
    QCOMPARE(m_fx->endProgramCalls(), 1);
}

QTEST_MAIN(TestFrmMainRecord)
#include "tst_frmmain_record.moc"
