// Opening an airport from the search list or with "&CREA", and creating a new one, on the real window.
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <memory>

#include "airports/airportrecord.h"
#include "app/Module1.h"
#include "language/modLanguageSupport.h"
#include "mainwindowfixture.h"
#include "platform/imagecontrol.h"
#include "support/pictures.h"
#include "support/readonlyfolder.h"

namespace {

// How the airport is opened: a click on its entry in the search list, or its code typed and "&CREA".
enum class Way { ListEntry, Crea };

// The entries of a folder, relative to it, folders ending in "/".
QStringList treeOf(const QString& folder) {
    // A folder that is not there gives an empty list, the same as an empty one, so callers that
    // care about the difference check for the folder themselves.
    QStringList entries;
    // Hidden entries and all levels below are taken in, so that a stray file anywhere in the tree
    // makes a before-and-after comparison fail.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        entries.append(QDir(folder).relativeFilePath(path) +
                       (it.fileInfo().isDir() ? QStringLiteral("/") : QString()));
    }
    // QDirIterator promises no order. Sorting lets two lists be compared with QCOMPARE, and puts
    // "LIMC/" ahead of "LIMC/Aeroporto/", the order the expected lists are written in.
    entries.sort();
    return entries;
}

}  // namespace

// QTest::addColumn and QFETCH carry the value through the meta-type system, so Way has to be
// declared to it before its first use below. The macro specialises a Qt template and therefore
// stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Way)

class TestFrmMainOpen : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();

    // Shared by the tests whose own _data slot forwards here, which makes them run once per way.
    // Qt Test does not run a slot ending in "_data" as a test, so this one may sit among the
    // private slots.
    void ways_data();
    void storedAirportIsShown_data() { ways_data(); }
    void storedAirportIsShown();
    void missingPictureEndsProgram_data() { ways_data(); }
    void missingPictureEndsProgram();
    void undecodablePictureCountsAsMissing_data();
    void undecodablePictureCountsAsMissing();
    void caseTwinsOpenTheAirport_data();
    void caseTwinsOpenTheAirport();
    void okOnCreationEntersNewAirportMode_data() { ways_data(); }
    void okOnCreationEntersNewAirportMode();
    void cancelOnCreationGoesBackToSearch_data() { ways_data(); }
    void cancelOnCreationGoesBackToSearch();
    void folderThatCannotBeMadeIsTold_data();
    void folderThatCannotBeMadeIsTold();
    void codeThatCannotNameFolderIsRefused_data();
    void codeThatCannotNameFolderIsRefused();
    void listEntryOfOtherFormLosesFirstAndLastCharacter();
    void damagedRecordShowsWhatCouldBeRead_data();
    void damagedRecordShowsWhatCouldBeRead();
    void shortRecordIsToldAndNeverCrashes();
    void airportOpenedOutOfNewAirportMode();
    void airportWithoutTextIsNotReadTheTextBefore();
    void everySampleAirportOpens_data();
    void everySampleAirportOpens();

  private:
    // Opens the airport CODE the given way; the question whether to create it is answered by the caller.
    void open(Way way, const QString& code);

    // Made anew by init() and destroyed by cleanup(), which Qt Test calls around every data row,
    // so no window or program folder is carried from one row to the next.
    std::unique_ptr<MainWindowFixture> m_fx;
};

// The two globals outlive the fixture. They are cleared so that a code left by an earlier case
// cannot satisfy a comparison in the next one.
void TestFrmMainOpen::init() {
    m_fx = std::make_unique<MainWindowFixture>();
    gAeroportoScelto.clear();
    gCodiceICAO.clear();
}

void TestFrmMainOpen::cleanup() {
    // The fixture goes first, so that a failure leaves no box handler behind for the next case.
    const int unexpected = m_fx->boxes().unexpected();
    // Both counts are copied out before the reset, because boxes() is reached through the fixture
    // and is gone after it.
    const int pending = m_fx->boxes().pending();
    m_fx.reset();
    // QCOMPARE returns from the function when it fails, so the comparisons stand last. The second
    // one catches a test that queued an answer with expect() for a box that did not come up.
    QCOMPARE(unexpected, 0);
    QCOMPARE(pending, 0);
}

void TestFrmMainOpen::ways_data() {
    QTest::addColumn<Way>("way");
    QTest::newRow("list entry") << Way::ListEntry;
    QTest::newRow("CREA") << Way::Crea;
}

// For "LIRF" the list way types "LI" and clicks the entry "[LIRF]", so the airport's folder must
// exist before the call. The other way types the whole code and presses the button, and works for
// a code without a folder as well. Answers to message boxes have to be queued beforehand, since
// the boxes come up while this call is running.
void TestFrmMainOpen::open(Way way, const QString& code) {
    m_fx->show();
    if (way == Way::ListEntry) {
        m_fx->typeIntoSearch(code.left(2));
        m_fx->clickEntry(QLatin1Char('[') + code + QLatin1Char(']'));
    } else {
        m_fx->typeIntoSearch(code);
        m_fx->click(QStringLiteral("cmdElabora"));
    }
}

void TestFrmMainOpen::storedAirportIsShown() {
    QFETCH(Way, way);
    QStringList values = sampleValues(QStringLiteral("LIRF"));
    // Dashes in place of one sample value: box 3 must show them just as they are stored, which the
    // loop over the boxes checks against this changed list.
    values[3] = QStringLiteral("---");
    m_fx->writeRecord(QStringLiteral("LIRF"), values);
    m_fx->writePicture(QStringLiteral("LIRF"), QStringLiteral("LIRF"));
    open(way, QStringLiteral("LIRF"));

    QCOMPARE(m_fx->prompts(), QStringList());
    QCOMPARE(m_fx->endProgramCalls(), 0);
    QCOMPARE(gAeroportoScelto, QStringLiteral("LIRF"));
    QCOMPARE(gCodiceICAO, QStringLiteral("LIRF"));
    QCOMPARE(m_fx->searchBox()->text(), QStringLiteral("LIRF"));
    // Value i of the record belongs in box i. Opened from the search, the boxes are for reading
    // only; new-airport mode is where they can be written in.
    for (int i = 0; i < frmMain::kRecordBoxes; ++i) {
        QCOMPARE(m_fx->box(i)->text(), values.at(i));
        QVERIFY(m_fx->box(i)->isVisible());
        QVERIFY(m_fx->box(i)->isReadOnly());
    }
    for (const char* shown :
         {"Frame4", "Frame5", "imgAeroporto", "Label2", "Label11", "Label3", "Label4", "Label5"})
        QVERIFY2(m_fx->widget(QLatin1String(shown))->isVisible(), shown);
    QVERIFY(!m_fx->widget(QStringLiteral("Frame2"))->isVisible());
    QVERIFY(!m_fx->widget(QStringLiteral("Frame3"))->isVisible());
    for (int i = 0; i <= 8; ++i) QVERIFY(!m_fx->widget(QStringLiteral("Image1"), i)->isVisible());
    QVERIFY(m_fx->form().controlAs<platform::ImageControl>(QStringLiteral("imgAeroporto"))->hasPicture());
    // With an airport open, neither way of opening another is at hand until the search is reset,
    // as airportWithoutTextIsNotReadTheTextBefore() does with cmdAzzera.
    QVERIFY(!m_fx->searchBox()->isEnabled());
    QVERIFY(!m_fx->widget(QStringLiteral("cmdElabora"))->isEnabled());
    // The list click hides the search list; "&CREA" leaves it as it was.
    QCOMPARE(m_fx->widget(QStringLiteral("fraRicerca"))->isVisible(), way == Way::Crea);
    // Only in Italian does the assistant read the airport's text.
    QVERIFY(m_fx->form().controlAs<QPlainTextEdit>(QStringLiteral("TxtFile"))->toPlainText().isEmpty());
}

// The record is sound and only the picture is lacking, so the single message and the end of the
// program can be put down to the picture.
void TestFrmMainOpen::missingPictureEndsProgram() {
    QFETCH(Way, way);
    m_fx->writeRecord(QStringLiteral("LIRF"), sampleValues(QStringLiteral("LIRF")));
    // The extension in capitals does not count as the picture.
    m_fx->folder().write(QStringLiteral("aeroporti/LIRF/Aeroporto/LIRF.GIF"), "GIF89a");
    m_fx->boxes().expect(platform::vbOK);
    open(way, QStringLiteral("LIRF"));

    QCOMPARE(m_fx->prompts(), QStringList{QStringLiteral("M0031")});
    QCOMPARE(m_fx->boxes().shown().first().title, QStringLiteral("M0032"));
    QCOMPARE(m_fx->boxes().shown().first().style, int(platform::vbInformation));
    QCOMPARE(m_fx->endProgramCalls(), 1);
    QVERIFY(!m_fx->form().isLoaded());
    // The form is unloaded by now, so only globals and the fixture's own records can be looked at.
    // The code is set although the program ended: the record had been read before the picture was
    // missed.
    QCOMPARE(gCodiceICAO, QStringLiteral("LIRF"));
}

void TestFrmMainOpen::undecodablePictureCountsAsMissing_data() {
    QTest::addColumn<QByteArray>("picture");
    // Begins with a GIF signature, so a check of the first bytes alone would take it for a
    // picture; the decoding itself has to fail.
    QTest::newRow("not decodable") << QByteArray("GIF89a broken beyond repair");
    QTest::newRow("cut off") << cutOffGifPicture(QSize(64, 48));
}

// Never part of a picture: the airport picture is shown whole or counts as missing.
void TestFrmMainOpen::undecodablePictureCountsAsMissing() {
    QFETCH(QByteArray, picture);
    m_fx->writeRecord(QStringLiteral("LIRF"), sampleValues(QStringLiteral("LIRF")));
    m_fx->folder().write(QStringLiteral("aeroporti/LIRF/Aeroporto/LIRF.gif"), picture);
    m_fx->boxes().expect(platform::vbOK);
    // One way is enough here, as missingPictureEndsProgram() already takes both ways to the same
    // message.
    open(Way::ListEntry, QStringLiteral("LIRF"));

    QCOMPARE(m_fx->prompts(), QStringList{QStringLiteral("M0031")});
    QCOMPARE(m_fx->endProgramCalls(), 1);
    QVERIFY(!m_fx->form().isLoaded());
}

void TestFrmMainOpen::caseTwinsOpenTheAirport_data() {
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("twin");
    // Two ways times two twins give four rows. addRow() formats the name like printf, so each row
    // can be told apart in the output.
    for (const auto& [name, way] : {std::pair{"list entry", Way::ListEntry}, std::pair{"CREA", Way::Crea}}) {
        QTest::addRow("picture twin, %s", name) << way << QStringLiteral("LIRF.GIF");
        QTest::addRow("record twin, %s", name) << way << QStringLiteral("LIRF.TXT");
    }
}

// A folder that tells letter case apart can hold a twin beside the picture or the record; the twin sorts
// first, yet the file named as the program names it is the one found.
void TestFrmMainOpen::caseTwinsOpenTheAirport() {
    QFETCH(Way, way);
    QFETCH(QString, twin);
    const QStringList values = sampleValues(QStringLiteral("LIRF"));
    m_fx->writeRecord(QStringLiteral("LIRF"), values);
    m_fx->writePicture(QStringLiteral("LIRF"), QStringLiteral("LIRF"));
    // The twin holds one quoted line, which is neither a picture nor a full record. Had the
    // program picked it up, a message would have come, so the empty prompt list below shows that
    // the right file was read. Capitals sort before small letters, which puts "LIRF.GIF" ahead of
    // "LIRF.gif".
    m_fx->folder().write(QStringLiteral("aeroporti/LIRF/Aeroporto/") + twin, "\"TWIN\"\r\n");
    open(way, QStringLiteral("LIRF"));

    QCOMPARE(m_fx->prompts(), QStringList());
    QCOMPARE(m_fx->endProgramCalls(), 0);
    for (int i = 0; i < frmMain::kRecordBoxes; ++i) QCOMPARE(m_fx->box(i)->text(), values.at(i));
    QVERIFY(m_fx->form().controlAs<platform::ImageControl>(QStringLiteral("imgAeroporto"))->hasPicture());
    QVERIFY(!m_fx->widget(QStringLiteral("Frame3"))->isVisible());
}

void TestFrmMainOpen::okOnCreationEntersNewAirportMode() {
    QFETCH(Way, way);
    // A list entry is a folder that is there already; a typed code is new.
    if (way == Way::ListEntry) QDir().mkpath(m_fx->folder().file(QStringLiteral("aeroporti/LIMC")));
    m_fx->boxes().expect(platform::vbOK);
    open(way, QStringLiteral("LIMC"));

    QCOMPARE(m_fx->prompts(), QStringList{QStringLiteral("M0013")});
    QCOMPARE(m_fx->boxes().shown().first().title, QStringLiteral("M0014"));
    // As in MsgBox, the buttons and the icon are added into one number, so this one comparison
    // covers both.
    QCOMPARE(m_fx->boxes().shown().first().style, int(platform::vbOKCancel + platform::vbCritical));
    QCOMPARE(gAeroportoScelto, QStringLiteral("LIMC"));
    // OK on an existing folder adds nothing to it, so LIMC stays empty. For a typed code the
    // folder is made together with its four subfolders. The list follows the sorted order of
    // treeOf().
    const QStringList expectedTree =
        way == Way::ListEntry ? QStringList{QStringLiteral("LIMC/")}
                              : QStringList{QStringLiteral("LIMC/"), QStringLiteral("LIMC/Aeroporto/"),
                                            QStringLiteral("LIMC/Approach/"), QStringLiteral("LIMC/Sid/"),
                                            QStringLiteral("LIMC/Star/")};
    QCOMPARE(treeOf(m_fx->folder().file(QStringLiteral("aeroporti"))), expectedTree);

    for (const char* shown : {"Frame3", "Frame4", "imgAeroporto", "Label2", "Label5"})
        QVERIFY2(m_fx->widget(QLatin1String(shown))->isVisible(), shown);
    QVERIFY(!m_fx->widget(QStringLiteral("Frame5"))->isVisible());
    // The decorative pictures stay.
    QVERIFY(m_fx->widget(QStringLiteral("Frame2"))->isVisible());
    QVERIFY(m_fx->widget(QStringLiteral("Image1"), 0)->isVisible());
    // The counterpart of a stored airport: the boxes are empty and can be written in.
    for (int i = 0; i < frmMain::kRecordBoxes; ++i) {
        QVERIFY(!m_fx->box(i)->isReadOnly());
        QVERIFY(m_fx->box(i)->text().isEmpty());
    }
    QVERIFY(m_fx->box(38)->hasFocus());
    // The search box stays usable in this mode, which is what lets another code be typed and
    // opened from here; see airportOpenedOutOfNewAirportMode().
    QVERIFY(m_fx->searchBox()->isEnabled());
    QCOMPARE(m_fx->searchBox()->text(), QStringLiteral("LIMC"));
    QVERIFY(!m_fx->widget(QStringLiteral("cmdElabora"))->isEnabled());
    QCOMPARE(m_fx->endProgramCalls(), 0);
}

void TestFrmMainOpen::cancelOnCreationGoesBackToSearch() {
    QFETCH(Way, way);
    if (way == Way::ListEntry) QDir().mkpath(m_fx->folder().file(QStringLiteral("aeroporti/LIMC")));
    // Taken after the list entry's folder is made, so that the comparison below shows only what
    // the program did: Cancel must leave no folder behind.
    const QStringList before = treeOf(m_fx->folder().file(QStringLiteral("aeroporti")));
    m_fx->boxes().expect(platform::vbCancel);
    open(way, QStringLiteral("LIMC"));

    QCOMPARE(m_fx->prompts(), QStringList{QStringLiteral("M0013")});
    QCOMPARE(treeOf(m_fx->folder().file(QStringLiteral("aeroporti"))), before);
    QVERIFY(m_fx->searchBox()->text().isEmpty());
    QVERIFY(m_fx->searchBox()->hasFocus());
    QVERIFY(m_fx->box(38)->text().isEmpty());
    QVERIFY(!m_fx->widget(QStringLiteral("cmdElabora"))->isEnabled());
    QVERIFY(m_fx->widget(QStringLiteral("Frame2"))->isVisible());
    // isHidden() asks about the box itself. isVisible() would be false as well when merely a
    // parent is hidden, and so would prove less.
    for (int i : {0, 1, 2}) QVERIFY(m_fx->box(i)->isHidden());
    // After Cancel the boxes are left writable, unlike after a refused code, where they are still
    // read-only.
    for (int i = 0; i < frmMain::kRecordBoxes; ++i) QVERIFY(!m_fx->box(i)->isReadOnly());
    QVERIFY(!m_fx->widget(QStringLiteral("Frame3"))->isVisible());
    // The next key in the search box enables "&CREA" again.
    QTest::keyClicks(m_fx->searchBox(), QStringLiteral("L"));
    QVERIFY(m_fx->widget(QStringLiteral("cmdElabora"))->isEnabled());
}

void TestFrmMainOpen::folderThatCannotBeMadeIsTold_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("withDatabase");
    QTest::addColumn<bool>("readOnly");  // the program folder may not be written
    QTest::newRow("no database folder") << "LIMC" << false << false;
    // 300 characters are more than the 255 that common file systems allow for one name, so making
    // the folder fails although the database folder is there and can be written.
    QTest::newRow("code too long for a folder name") << QString(300, QLatin1Char('L')) << true << false;
    QTest::newRow("program folder read-only") << "LIMC" << true << true;
}

// The message says that a folder could not be made, and which; new-airport mode begins all the same.
void TestFrmMainOpen::folderThatCannotBeMadeIsTold() {
    QFETCH(QString, code);
    QFETCH(bool, withDatabase);
    QFETCH(bool, readOnly);
    if (!withDatabase) QVERIFY(QDir(m_fx->folder().file(QStringLiteral("aeroporti"))).removeRecursively());
    // Two answers, used in this order: OK to the question whether to create the airport, then OK
    // to the message that its folder could not be made.
    m_fx->boxes().expect(platform::vbOK);
    m_fx->boxes().expect(platform::vbOK);
    {
        // The lock is held for the opening alone. It ends with this block, before the checks and
        // before the fixture is destroyed in cleanup().
        std::unique_ptr<ReadOnlyFolder> locked;
        if (readOnly) locked = std::make_unique<ReadOnlyFolder>(m_fx->folder().path());
        open(Way::Crea, code);
    }

    // The second prompt is the message, an empty line and the full path, for example "M0037", then
    // ".../aeroporti/LIMC". There is just one such message: once the airport's own folder fails,
    // its subfolders bring no further boxes.
    QCOMPARE(m_fx->prompts(), (QStringList{QStringLiteral("M0013"),
                                           QStringLiteral("M0037\n\n") +
                                               m_fx->folder().file(QStringLiteral("aeroporti/") + code)}));
    QCOMPARE(m_fx->boxes().shown().last().title, QStringLiteral("M0038"));
    QCOMPARE(m_fx->boxes().shown().last().style, int(platform::vbExclamation));
    // A database folder that is missing is not made along the way, and one that is there stays as
    // it was.
    QCOMPARE(QFileInfo::exists(m_fx->folder().file(QStringLiteral("aeroporti"))), withDatabase);
    if (withDatabase)
        QCOMPARE(QDir(m_fx->folder().file(QStringLiteral("aeroporti")))
                     .entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
    QVERIFY(m_fx->widget(QStringLiteral("Frame3"))->isVisible());
    QVERIFY(m_fx->box(38)->hasFocus());
}

void TestFrmMainOpen::codeThatCannotNameFolderIsRefused_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("backspaces");
    // A key typed into the search box is what enables "&CREA", so the empty code is reached by
    // typing a letter and deleting it again.
    QTest::newRow("empty") << "L" << 1;
    // Inside the database folder this would name the program folder itself, which exists, so a
    // plain test for existence would let it through.
    QTest::newRow("parent folder") << ".." << 0;
    QTest::newRow("wildcard") << "LI*" << 0;
    QTest::newRow("path") << "A/B" << 0;
}

void TestFrmMainOpen::codeThatCannotNameFolderIsRefused() {
    QFETCH(QString, typed);
    QFETCH(int, backspaces);
    // The whole program folder is compared, not just the database, because a code such as ".."
    // leads out of the database folder.
    const QStringList before = treeOf(m_fx->folder().path());
    m_fx->boxes().expect(platform::vbOK);
    m_fx->show();
    // Typed here and not through open(), since the backspaces have to come between the typing and
    // the click.
    m_fx->typeIntoSearch(typed);
    for (int i = 0; i < backspaces; ++i) QTest::keyClick(m_fx->searchBox(), Qt::Key_Backspace);
    m_fx->click(QStringLiteral("cmdElabora"));

    QCOMPARE(m_fx->prompts(), QStringList{QStringLiteral("M0015")});
    QCOMPARE(m_fx->boxes().shown().first().title, QStringLiteral("M0016"));
    QCOMPARE(treeOf(m_fx->folder().path()), before);
    QVERIFY(!m_fx->widget(QStringLiteral("Frame3"))->isVisible());
    QVERIFY(!m_fx->widget(QStringLiteral("Frame4"))->isVisible());
    // The refusal comes ahead of the question whether to create the airport, so new-airport mode
    // is not entered and the boxes stay read-only.
    for (int i = 0; i < frmMain::kRecordBoxes; ++i) QVERIFY(m_fx->box(i)->isReadOnly());
    QVERIFY(m_fx->searchBox()->hasFocus());
    QCOMPARE(m_fx->endProgramCalls(), 0);
}

void TestFrmMainOpen::listEntryOfOtherFormLosesFirstAndLastCharacter() {
    // A plain file in the database folder is listed by its bare name.
    m_fx->folder().write(QStringLiteral("aeroporti/XLIPZY"), "not an airport");
    // The name left after the cut, LIPZ, has no folder, so the question whether to create it comes
    // up and is cancelled.
    m_fx->boxes().expect(platform::vbCancel);
    m_fx->show();
    m_fx->typeIntoSearch(QStringLiteral("X"));
    m_fx->clickEntry(QStringLiteral("XLIPZY"));

    // The program takes off the first and last character whatever they are: "[LIRF]" gives "LIRF",
    // and "XLIPZY" gives "LIPZ".
    QCOMPARE(gAeroportoScelto, QStringLiteral("LIPZ"));
    QCOMPARE(m_fx->prompts(), QStringList{QStringLiteral("M0013")});
    QVERIFY(!m_fx->widget(QStringLiteral("fraRicerca"))->isVisible());
    QVERIFY(m_fx->widget(QStringLiteral("Image1"), 1)->isVisible());
}

// Each row spoils one line of the record in its own way: the quotes are lacking, there is nothing
// at all, or a quote is opened and not closed.
void TestFrmMainOpen::damagedRecordShowsWhatCouldBeRead_data() {
    QTest::addColumn<QByteArray>("badLine");
    QTest::newRow("no quotes") << QByteArray("V5");
    QTest::newRow("empty line") << QByteArray();
    QTest::newRow("one quote") << QByteArray("\"");
}

void TestFrmMainOpen::damagedRecordShowsWhatCouldBeRead() {
    QFETCH(QByteArray, badLine);
    const QStringList values = sampleValues(QStringLiteral("LIRF"));
    QByteArray bytes;
    for (int i = 0; i < values.size(); ++i)
        bytes += (i == 4 ? badLine : '"' + values.at(i).toLatin1() + '"') + "\r\n";
    m_fx->writeRecordBytes(QStringLiteral("LIRF"), bytes);
    m_fx->writePicture(QStringLiteral("LIRF"), QStringLiteral("LIRF"));
    m_fx->boxes().expect(platform::vbOK);
    open(Way::ListEntry, QStringLiteral("LIRF"));

    // One message and no M0031: the code is read from an undamaged line, so the picture is found
    // and the program goes on.
    QCOMPARE(m_fx->prompts(), QStringList{QStringLiteral("M0019")});
    QCOMPARE(m_fx->boxes().shown().first().title, QStringLiteral("M0020"));
    // The bad line leaves its own box empty, and the values after it do not move up.
    for (int i = 0; i < frmMain::kRecordBoxes; ++i)
        QCOMPARE(m_fx->box(i)->text(), i == 4 ? QString() : values.at(i));
    QVERIFY(m_fx->form().controlAs<platform::ImageControl>(QStringLiteral("imgAeroporto"))->hasPicture());
    QCOMPARE(m_fx->endProgramCalls(), 0);
}

// A record that ends early has no ICAO code, so no picture can be found: the user is told of both.
void TestFrmMainOpen::shortRecordIsToldAndNeverCrashes() {
    // Values 0 to 9 are kept and the rest of the record is cut off.
    m_fx->writeRecord(QStringLiteral("LIRF"), sampleValues(QStringLiteral("LIRF")).mid(0, 10));
    // The boxes are looked at while the message is up: the window is gone once the program has ended.
    QStringList prompts;
    QStringList shownWhenTold;
    // This handler takes the place of the fixture's, so the prompts are gathered here and
    // m_fx->prompts() is not used. It runs inside open(), while the form still exists, and answers
    // OK to both messages.
    platform::setMsgBoxHandler([&](const platform::MsgBoxCall& call) {
        prompts.append(call.prompt);
        if (call.prompt == QLatin1String("M0019"))
            for (int i = 0; i < frmMain::kRecordBoxes; ++i) shownWhenTold.append(m_fx->box(i)->text());
        return int(platform::vbOK);
    });
    open(Way::ListEntry, QStringLiteral("LIRF"));

    // The order matters: the damaged record is told first, with the window still up, and the
    // missing picture then ends the program.
    QCOMPARE(prompts, (QStringList{QStringLiteral("M0019"), QStringLiteral("M0031")}));
    // The ten values that were read, followed by empty texts up to the number of boxes: what is
    // missing shows as empty.
    QStringList expected = sampleValues(QStringLiteral("LIRF")).mid(0, 10);
    while (expected.size() < frmMain::kRecordBoxes) expected.append(QString());
    QCOMPARE(shownWhenTold, expected);
    QCOMPARE(m_fx->endProgramCalls(), 1);
    QVERIFY(!m_fx->form().isLoaded());
}

// Another code typed in new-airport mode, then "&CREA": the record shows, and the entry frame stays in
// front of the command frame.
void TestFrmMainOpen::airportOpenedOutOfNewAirportMode() {
    m_fx->writeRecord(QStringLiteral("LIRF"), sampleValues(QStringLiteral("LIRF")));
    m_fx->writePicture(QStringLiteral("LIRF"), QStringLiteral("LIRF"));
    m_fx->show();
    // Answers the question whether to create LIMC, which is the one prompt expected below; opening
    // LIRF afterwards must add none.
    m_fx->enterNewAirportMode(QStringLiteral("LIMC"));
    // Without this the new code would be added to the old one, giving "LIMCLIRF".
    m_fx->searchBox()->clear();
    m_fx->typeIntoSearch(QStringLiteral("LIRF"));
    m_fx->click(QStringLiteral("cmdElabora"));

    QCOMPARE(m_fx->prompts(), QStringList{QStringLiteral("M0013")});
    QCOMPARE(m_fx->box(3)->text(), QStringLiteral("V4"));
    // Opened from new-airport mode, the record stays writable, whereas one opened from the search
    // is read-only.
    QVERIFY(!m_fx->box(3)->isReadOnly());
    QVERIFY(m_fx->widget(QStringLiteral("Frame3"))->isVisible());
    QVERIFY(m_fx->widget(QStringLiteral("Frame5"))->isVisible());
    QVERIFY(!m_fx->searchBox()->isEnabled());
}

// In Italian, an airport without a text file of its own must not be presented with the text of the airport
// opened before it.
void TestFrmMainOpen::airportWithoutTextIsNotReadTheTextBefore() {
    m_fx->show();
    // The airport's text is loaded in Italian only; storedAirportIsShown() leaves the language
    // alone and finds TxtFile empty.
    gLanguage = QStringLiteral("Italiano");
    for (const char* icao : {"LIRF", "LIML"}) {
        const QString code = QLatin1String(icao);
        m_fx->writeRecord(code, sampleValues(code));
        m_fx->writePicture(code, code);
    }
    // Only the first airport gets a text. The second has a record and a picture, so it opens
    // without a message and differs in nothing but the missing text.
    m_fx->folder().write(QStringLiteral("aeroporti/LIRF/LIRF_Agent.txt"), "Benvenuti a Fiumicino.");
    open(Way::ListEntry, QStringLiteral("LIRF"));
    auto* text = m_fx->form().controlAs<QPlainTextEdit>(QStringLiteral("TxtFile"));
    QCOMPARE(text->toPlainText(), QStringLiteral("Benvenuti a Fiumicino."));

    // Opening LIRF disabled the search box, so the search has to be reset before the next code can
    // be typed.
    m_fx->click(QStringLiteral("cmdAzzera"));
    open(Way::ListEntry, QStringLiteral("LIML"));
    QCOMPARE(m_fx->prompts(), QStringList());
    QVERIFY(text->toPlainText().isEmpty());
}

// The rows come from the folders found in the sample database at run time, so an airport added
// there is tested without a change here. QSKIP in a data function skips the whole test.
void TestFrmMainOpen::everySampleAirportOpens_data() {
    QTest::addColumn<QString>("code");
    const QStringList codes =
        QDir(QStringLiteral(VELTRANO_DATA_DIR "/aeroporti")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (codes.isEmpty()) QSKIP("the sample database is not there");
    for (const QString& code : codes) QTest::newRow(qPrintable(code)) << code;
}

void TestFrmMainOpen::everySampleAirportOpens() {
    QFETCH(QString, code);
    // The airport is copied into the fixture's program folder, so the program works on the copy
    // and the sample data stay as they are.
    m_fx->folder().copyFromData(QStringLiteral("aeroporti/") + code);
    open(Way::ListEntry, code);

    QCOMPARE(m_fx->prompts(), QStringList());
    QCOMPARE(m_fx->endProgramCalls(), 0);
    // The expected values come from the program's own decoder, so this checks that the window
    // shows what was decoded and that the sample record is undamaged, not that the decoder itself
    // is right.
    const airports::AirportRecordContent record =
        airports::decodeAirportRecord(m_fx->folder().read(m_fx->recordFile(code)));
    QVERIFY(!record.damaged);
    for (int i = 0; i < frmMain::kRecordBoxes; ++i) QCOMPARE(m_fx->box(i)->text(), record.values.at(i));
    QVERIFY(m_fx->form().controlAs<platform::ImageControl>(QStringLiteral("imgAeroporto"))->hasPicture());
}

// The form's widgets live in this process and need a QApplication, which this macro creates. The
// desktop test watches a separate process and does with the guiless one.
QTEST_MAIN(TestFrmMainOpen)
#include "tst_frmmain_open.moc"
