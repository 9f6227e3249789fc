/*
 * Drives the chart browser window with simulated clicks, key presses and clipboard pastes, then
 * compares the note files on disk, the three text boxes, the shown chart and the message boxes
 * with what is expected. A test writes its charts and notes into a temporary program folder, shows
 * the form, chooses a type, opens a procedure, edits and perhaps saves. The form is one shared
 * instance steered by global variables for airport, language and chart file, so the setup before a
 * test and the cleanup after it bracket that state. Message boxes are answered from a script, and
 * an answer has to be queued before the action that raises its box.
 */
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QListWidget>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "app/Module1.h"
#include "charts/chartpicture.h"
#include "charts/frmView.h"
#include "language/modLanguageSupport.h"
#include "platform/codepage.h"
#include "platform/textboxtext.h"
#include "support/fulldisk.h"
#include "support/msgboxscript.h"
#include "support/pictures.h"
#include "support/programfolder.h"
#include "support/readonlyfolder.h"

namespace {

// The three folder paths below contain the same code, and init() copies it into gAeroportoScelto,
// so the four constants have to change together.
const QString kCode = QStringLiteral("LIRF");
const QString kSid = QStringLiteral("aeroporti/LIRF/Sid/");
const QString kStar = QStringLiteral("aeroporti/LIRF/Star/");
const QString kApproach = QStringLiteral("aeroporti/LIRF/Approach/");

// Two small GIF pictures of different sizes: 3 x 2 and 5 x 4 pixels.
const QByteArray kSmallGif = QByteArray::fromHex(
    "47494638396103000200f00100000000ffffff21f90400000000002c0000000003000200000203447e05003b");
// The different size lets a test tell from the size of Image1 which of the two files is on show,
// without comparing pixels.
const QByteArray kOtherGif = QByteArray::fromHex(
    "47494638396105000400f00000ffffff00000021f90400000000002c0000000005000400000204848f9905003b");

// init() writes these six texts into Test.lng and expectBox() compares the shown boxes with them.
// They go through toLatin1(), so a character outside Latin-1 would be lost on the way and the
// comparison would fail.
const QString kSaveQuestion = QStringLiteral("Save the notes?");
const QString kSaveTitle = QStringLiteral("Save");
const QString kWriteError = QStringLiteral("Not written, nothing lost.");
const QString kWriteTitle = QStringLiteral("Write error");
const QString kReadError = QStringLiteral("Not readable.");
const QString kReadTitle = QStringLiteral("Read error");

}  // namespace

// Qt Test runs the private slots in the order declared here, with init() and cleanup() around each
// data row as well as each plain test. A slot ending in _data fills the table for the test of the
// same name, and QFETCH there must use the same column names and types.
class TestFrmViewNotes : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();

    // Runs first: the procedure name is a member of the one window and survives every unload.
    void saveBeforeAnyOpeningUsesEmptyName();
    void openingReadsTheNotesOfTheType_data();
    void openingReadsTheNotesOfTheType();
    void noteWithoutValueLeavesBoxEmpty_data();
    void noteWithoutValueLeavesBoxEmpty();
    void twoLinesRoundTrip();
    void savedBytesByBox_data();
    void savedBytesByBox();
    void lowerCaseRouteFileIsNeverRead();
    void overLongNoteIsShownAndSavedWhole();
    void noteBesideCaseTwinsIsRead();
    void starReadsAndWritesNothing();
    void approachChosenAfterSidSavesUnderSidName();
    void leadingBlankKeptInNotesNotInChart();
    void cancelWritesNothing();
    void typedDoubleQuoteIsNotEntered();
    void unstorablePasteIsRefused_data();
    void unstorablePasteIsRefused();
    void brokenChartIsToldAndNotesStay_data();
    void brokenChartIsToldAndNotesStay();
    void unwritableNoteIsToldAndBoxesKeepText_data();
    void unwritableNoteIsToldAndBoxesKeepText();
    void failedSaveLeavesEveryNoteAsItWas_data();
    void failedSaveLeavesEveryNoteAsItWas();
    void sampleChartsOpen_data();
    void sampleChartsOpen();

  private:
    frmView& form() { return frmView::instance(); }
    template <class T = QWidget>
    T* widget(const QString& name, int index = -1) {
        // The index selects one button of the Option1 group, 0 to 2. Controls that are looked up
        // by name alone leave it at -1.
        return form().controlAs<T>(name, index);
    }
    QPlainTextEdit* box(const QString& name) { return widget<QPlainTextEdit>(name); }
    // Read through textBoxText() because the tests compare line breaks as CR LF, as in the note
    // files, whereas toPlainText() would give a bare LF.
    QString text(const QString& name) { return platform::textBoxText(box(name)); }
    QListWidget* list() { return widget<QListWidget>(QStringLiteral("List1")); }
    void showForm();
    void choose(int index);
    void open(const QString& procedure);
    void paste(const QString& boxName, const QString& text);
    // Clicks "Salva Dati" and answers its question.
    void save(int answer = platform::vbOK);
    void expectBox(int shown, const QString& prompt, const QString& title, int style);
    QStringList filesIn(const QString& folder) const;

    // Both are made anew in init() and released in cleanup(), so files and scripted answers of one
    // data row cannot reach the next.
    std::unique_ptr<ProgramFolder> m_folder;
    std::unique_ptr<MsgBoxScript> m_boxes;
};

// Sets up a language file, an airport and three empty chart folders. Nothing is shown yet: a test
// writes its own files first and then calls showForm().
void TestFrmViewNotes::init() {
    m_folder = std::make_unique<ProgramFolder>();
    m_boxes = std::make_unique<MsgBoxScript>();
    gLanguage = QStringLiteral("Test");
    gAeroportoScelto = kCode;
    // Entries 0017 and 0018 are the text and title of the write error, 0019 and 0020 those of the
    // read error, 0027 and 0028 those of the save question.
    m_folder->write(QStringLiteral("Test.lng"),
                    "[Strings]\r\n0017=\"" + kWriteError.toLatin1() + "\"\r\n0018=\"" +
                        kWriteTitle.toLatin1() + "\"\r\n0019=\"" + kReadError.toLatin1() + "\"\r\n0020=\"" +
                        kReadTitle.toLatin1() + "\"\r\n0027=\"" + kSaveQuestion.toLatin1() + "\"\r\n0028=\"" +
                        kSaveTitle.toLatin1() + "\"\r\n");
    // The folders exist even where a test puts nothing in them, since some tests save under a type
    // whose folder they never filled, such as the APPROACH save after a SID was opened.
    for (const QString& folder : {kSid, kStar, kApproach}) QVERIFY(QDir().mkpath(m_folder->file(folder)));
}

// Unloads the form while the folder and the message script still exist, and only then lets go of
// them and clears the globals.
void TestFrmViewNotes::cleanup() {
    form().Unload();
    // Objects given to deleteLater() are destroyed here, before the next test starts. Ordinary
    // event processing outside a running event loop would leave them waiting.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The two counts catch both mistakes: a box that no test asked for, and a queued answer that
    // no box used up. They have to be read before m_boxes is reset.
    QCOMPARE(m_boxes->unexpected(), 0);
    QCOMPARE(m_boxes->pending(), 0);
    m_boxes.reset();
    m_folder.reset();
    gAeroportoScelto.clear();
    gFileProcedura.clear();
    gLanguage.clear();
}

void TestFrmViewNotes::showForm() {
    form().Show();
    // Focus and key presses need an active window, so a test may not type before this wait has
    // succeeded.
    QVERIFY(QTest::qWaitForWindowActive(form().window()));
}

// Index 0 is SID, 1 is STAR and 2 is APPROACH. The click goes through the real button, and the
// check that follows catches a click that did not take effect.
void TestFrmViewNotes::choose(int index) {
    QTest::mouseClick(widget(QStringLiteral("Option1"), index), Qt::LeftButton);
    QVERIFY(widget<QRadioButton>(QStringLiteral("Option1"), index)->isChecked());
}

// Clicks the procedure's entry in the list, as the user does.
void TestFrmViewNotes::open(const QString& procedure) {
    // The match has to be exact and unique, because \" DEP1A\" with a leading blank and \"DEP1A\"
    // can stand in the list side by side.
    const QList<QListWidgetItem*> found = list()->findItems(procedure, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    // visualItemRect() gives coordinates of the viewport, so the click is sent to the viewport and
    // not to the list widget around it.
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->visualItemRect(found.first()).center());
    QVERIFY(found.first()->isSelected());
}

// Text that reaches a box without key presses.
void TestFrmViewNotes::paste(const QString& boxName, const QString& text) {
    // Pasting goes past the key handling that turns typed letters into capitals and drops double
    // quotes. Typing \"fl70\" gives \"FL70\", while pasting \"abc\" leaves \"abc\".
    QGuiApplication::clipboard()->setText(text);
    box(boxName)->paste();
}

void TestFrmViewNotes::save(int answer) {
    // The number of boxes shown so far is also the index the save question will get, so save()
    // works whether or not other boxes came before it.
    const qsizetype before = m_boxes->shown().size();
    // The question opens and is answered within the click, so its answer must already be queued.
    m_boxes->expect(answer);
    QTest::mouseClick(widget(QStringLiteral("cmdSave")), Qt::LeftButton);
    expectBox(int(before), kSaveQuestion, kSaveTitle, platform::vbOKCancel);
}

// The index counts from 0 over the boxes shown since init(). After one save(), the question is box
// 0 and an error that follows it is box 1.
void TestFrmViewNotes::expectBox(int shown, const QString& prompt, const QString& title, int style) {
    // Checked first because at() must not be called with an index past the end.
    QVERIFY(m_boxes->shown().size() > shown);
    const platform::MsgBoxCall& call = m_boxes->shown().at(shown);
    QCOMPARE(call.prompt, prompt);
    QCOMPARE(call.title, std::optional<QString>(title));
    QCOMPARE(call.style, style);
}

// Hidden files are included so that a leftover temporary file would show up. Folders are left out,
// so a folder that occupies a note's name does not appear, and the result is sorted by name, which
// the expected lists rely on.
QStringList TestFrmViewNotes::filesIn(const QString& folder) const {
    return QDir(m_folder->file(folder)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

void TestFrmViewNotes::saveBeforeAnyOpeningUsesEmptyName() {
    showForm();
    choose(0);
    save();
    // With no procedure opened the name part is empty, so each file name is just its prefix
    // followed by \".txt\".
    QCOMPARE(filesIn(kSid), (QStringList{"ALTITUDINE_.txt", "DECOLLO_.txt", "ROTTA_.txt"}));
    // An empty box is stored as a pair of quotes and a line end, four bytes, and not as an empty
    // file.
    for (const QString& name : filesIn(kSid)) QCOMPARE(m_folder->read(kSid + name), QByteArray("\"\"\r\n"));
}

void TestFrmViewNotes::openingReadsTheNotesOfTheType_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("boxTexts");  // Text1, Text2, Text3
    QTest::addColumn<QStringList>("unlocked");
    // The route note belongs to Text2, the altitude note to Text3 and the take-off note to Text1,
    // so the texts are listed in another order than the files. The comma must not split the value,
    // because it stands between quotes.
    QTest::newRow("SID, comma in the route note")
        << 0 << kSid << QStringList{"ROTTA_DEP1A.txt", "ALTITUDINE_DEP1A.txt", "DECOLLO_DEP1A.txt"}
        << QStringList{"RWY 16L", "NOTE, SEE MAP", "FL70"} << QStringList{"Text1", "Text2", "Text3"};
    // An APPROACH has a single editable box, Text2, whose note carries the prefix MISSED_. Text1
    // and Text3 stay empty and read-only.
    QTest::newRow("APPROACH") << 2 << kApproach << QStringList{"MISSED_DEP1A.txt", "ROTTA_DEP1A.txt"}
                              << QStringList{"", "NOTE, SEE MAP", ""} << QStringList{"Text2"};
}

// Each note goes into its box; the boxes of the type are unlocked, the link button enabled and the chart
// shown at its own size.
void TestFrmViewNotes::openingReadsTheNotesOfTheType() {
    QFETCH(int, type);
    QFETCH(QString, folder);
    QFETCH(QStringList, files);
    QFETCH(QStringList, boxTexts);
    QFETCH(QStringList, unlocked);
    const QMap<QString, QByteArray> notes = {{"ROTTA_DEP1A.txt", "\"NOTE, SEE MAP\"\r\n"},
                                             {"MISSED_DEP1A.txt", "\"NOTE, SEE MAP\"\r\n"},
                                             {"ALTITUDINE_DEP1A.txt", "\"FL70\"\r\n"},
                                             {"DECOLLO_DEP1A.txt", "\"RWY 16L\"\r\n"}};
    // The stored name is in mixed case on purpose. The list shows it as DEP1A, gFileProcedura
    // becomes \"DEP1A.gif\", and the chart must still be found on disk.
    m_folder->write(folder + "dep1a.GIF", kSmallGif);
    for (const QString& file : files) m_folder->write(folder + file, notes.value(file));
    showForm();
    choose(type);
    open("DEP1A");
    const QStringList names = {"Text1", "Text2", "Text3"};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(text(names[i]), boxTexts[i]);
        QCOMPARE(box(names[i])->isReadOnly(), !unlocked.contains(names[i]));
    }
    QVERIFY(widget(QStringLiteral("Command4"))->isEnabled());
    QCOMPARE(gFileProcedura, QStringLiteral("DEP1A.gif"));
    auto* image = widget<ChartPicture>(QStringLiteral("Image1"));
    QVERIFY(image->hasPicture());
    QVERIFY(image->isEnabled());
    QCOMPARE(image->size(), QSize(3, 2));
}

// None of these files holds a complete value between two quotes. Such a note counts as empty, with
// no part of it shown and no message, since cleanup() would report an unexpected box.
void TestFrmViewNotes::noteWithoutValueLeavesBoxEmpty_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("no quotes") << QByteArray("NOTE, SEE MAP\r\n");
    QTest::newRow("quote never closed") << QByteArray("\"NOTE\r\n");
    QTest::newRow("binary") << QByteArray::fromHex("00ff00fe");
}

void TestFrmViewNotes::noteWithoutValueLeavesBoxEmpty() {
    QFETCH(QByteArray, bytes);
    m_folder->write(kSid + "DEP1A.gif", kSmallGif);
    m_folder->write(kSid + "ROTTA_DEP1A.txt", bytes);
    // An intact altitude note beside the bad route note shows that one unreadable value does not
    // keep the others from being read.
    m_folder->write(kSid + "ALTITUDINE_DEP1A.txt", "\"FL70\"\r\n");
    showForm();
    choose(0);
    open("DEP1A");
    QCOMPARE(text("Text2"), QString());
    QCOMPARE(text("Text3"), QStringLiteral("FL70"));
    QVERIFY(!box("Text2")->isReadOnly());
}

// Typed with the Return key, saved, and read back on the next opening.
void TestFrmViewNotes::twoLinesRoundTrip() {
    m_folder->write(kSid + "DEP1A.gif", kSmallGif);
    // The second procedure gives the test somewhere to go between two openings of DEP1A, so the
    // text seen at the end comes from the file and is not left over in the box.
    m_folder->write(kSid + "DEP2B.gif", kOtherGif);
    showForm();
    choose(0);
    open("DEP1A");
    box("Text3")->setFocus();
    QTest::keyClicks(box("Text3"), "fl70");
    QTest::keyClick(box("Text3"), Qt::Key_Return);
    QTest::keyClicks(box("Text3"), "fl120");
    save();
    // The typed letters arrive as capitals, and the Return key is stored as CR LF inside the
    // quotes, so one value spans two lines of the file.
    QCOMPARE(m_folder->read(kSid + "ALTITUDINE_DEP1A.txt"), QByteArray("\"FL70\r\nFL120\"\r\n"));
    open("DEP2B");
    QCOMPARE(text("Text3"), QString());
    open("DEP1A");
    QCOMPARE(text("Text3"), QStringLiteral("FL70\r\nFL120"));
    // The stored CR LF has to become one paragraph break. Taken as two breaks it would give three
    // blocks.
    QCOMPARE(box("Text3")->document()->blockCount(), 2);
}

void TestFrmViewNotes::savedBytesByBox_data() {
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    // Pasted text keeps its lower case; only the route note is stored upper-cased, accents included.
    QTest::newRow("route") << "Text2"
                           << "ROTTA_DEP1A.txt" << QByteArray::fromHex("224142432c20c9c0220d0a");
    QTest::newRow("altitude") << "Text3"
                              << "ALTITUDINE_DEP1A.txt" << QByteArray::fromHex("226162632c20e9e0220d0a");
    QTest::newRow("take-off") << "Text1"
                              << "DECOLLO_DEP1A.txt" << QByteArray::fromHex("226162632c20e9e0220d0a");
}

void TestFrmViewNotes::savedBytesByBox() {
    QFETCH(QString, boxName);
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    m_folder->write(kSid + "DEP1A.gif", kSmallGif);
    showForm();
    choose(0);
    open("DEP1A");
    // The seven characters are stored as seven bytes between the quotes. With two quotes and CR LF
    // the file is 11 bytes long, where UTF-8 would need two more for the accented letters.
    const QString pasted = QString::fromUtf8("abc, éà");
    paste(boxName, pasted);
    save();
    QCOMPARE(m_folder->read(kSid + file), bytes);
    // The boxes show what the user entered; the other notes are stored empty.
    QCOMPARE(text(boxName), pasted);
    for (const QString& other : filesIn(kSid))
        if (other != file && other.endsWith(".txt"))
            QCOMPARE(m_folder->read(kSid + other), QByteArray("\"\"\r\n"));
    // The three notes of a SID and the chart itself: one save writes all three files, even for
    // boxes left empty.
    QCOMPARE(filesIn(kSid).size(), 4);
}

// A note file edited elsewhere may hold more than a box takes from the keyboard: it shows whole, takes no
// more typing, and is saved whole.
void TestFrmViewNotes::overLongNoteIsShownAndSavedWhole() {
    // The repeated line is 15 bytes long, so the loop stops after 1001 rounds with 15015 bytes,
    // the first multiple of 15 that is not below 15010.
    QByteArray note;
    while (note.size() < 15010) note += "CLIMB TO FL70\r\n";
    // The note ends with a line break, so the closing quote stands on a line of its own. That last
    // break must survive both reading and saving.
    const QByteArray bytes = '"' + note + "\"\r\n";
    m_folder->write(kSid + "DEP1A.gif", kSmallGif);
    m_folder->write(kSid + "ALTITUDINE_DEP1A.txt", bytes);
    showForm();
    choose(0);
    open("DEP1A");
    QCOMPARE(text("Text3"), QString::fromLatin1(note));
    box("Text3")->setFocus();
    // With the cursor at the end a letter that was accepted would be appended, and the comparison
    // below would see it.
    box("Text3")->moveCursor(QTextCursor::End);
    QTest::keyClicks(box("Text3"), "x");
    QCOMPARE(text("Text3"), QString::fromLatin1(note));
    save();
    QCOMPARE(m_folder->read(kSid + "ALTITUDINE_DEP1A.txt"), bytes);
}

// The file is found under another letter case when written, keeps its stored name, and so stays unread.
void TestFrmViewNotes::lowerCaseRouteFileIsNeverRead() {
    m_folder->write(kSid + "DEP1A.gif", kSmallGif);
    m_folder->write(kSid + "DEP2B.gif", kOtherGif);
    // This needs a file system that tells letter cases apart. Reading looks for the exact name and
    // misses this file, while writing finds it without regard to case.
    m_folder->write(kSid + "rotta_DEP1A.txt", "\"OLD\"\r\n");
    showForm();
    choose(0);
    open("DEP1A");
    QCOMPARE(text("Text2"), QString());
    paste("Text2", "new");
    save();
    QCOMPARE(filesIn(kSid), (QStringList{"ALTITUDINE_DEP1A.txt", "DECOLLO_DEP1A.txt", "DEP1A.gif",
                                         "DEP2B.gif", "rotta_DEP1A.txt"}));
    // The save replaced the content of the existing file and made no second one with a capital
    // prefix. The text is in capitals because it is a route note.
    QCOMPARE(m_folder->read(kSid + "rotta_DEP1A.txt"), QByteArray("\"NEW\"\r\n"));
    // Going to the other procedure and back opens DEP1A afresh after the save, so the empty box
    // shows that the file is still not read.
    open("DEP2B");
    open("DEP1A");
    QCOMPARE(text("Text2"), QString());
}

// Twins that differ from a note's name only in letter case sort before it; the note is read all the same.
void TestFrmViewNotes::noteBesideCaseTwinsIsRead() {
    m_folder->write(kSid + "DEP1A.gif", kSmallGif);
    // A search that ignored case and took the first hit would pick this file, because capitals
    // sort before small letters, and the box would show CAPITAL.
    m_folder->write(kSid + "ROTTA_DEP1A.TXT", "\"CAPITAL\"\r\n");
    m_folder->write(kSid + "ROTTA_DEP1A.txt", "\"NOTE, SEE MAP\"\r\n");
    m_folder->write(kSid + "ALTITUDINE_DEP1A.TXT", "\"CAPITAL\"\r\n");
    m_folder->write(kSid + "ALTITUDINE_DEP1A.txt", "\"FL70\"\r\n");
    showForm();
    choose(0);
    open("DEP1A");
    QCOMPARE(text("Text2"), QStringLiteral("NOTE, SEE MAP"));
    QCOMPARE(text("Text3"), QStringLiteral("FL70"));
    QCOMPARE(text("Text1"), QString());
}

void TestFrmViewNotes::starReadsAndWritesNothing() {
    m_folder->write(kSid + "DEP1A.gif", kSmallGif);
    m_folder->write(kStar + "ARR1.gif", kOtherGif);
    m_folder->write(kStar + "ROTTA_ARR1.txt", "\"STAR NOTE\"\r\n");
    showForm();
    choose(0);
    open("DEP1A");
    paste("Text2", "route");
    paste("Text3", "altitude");
    // Choosing a type leaves the boxes alone. Only the opening of a procedure, two steps further
    // on, empties them.
    choose(1);
    QCOMPARE(text("Text2"), QStringLiteral("route"));
    // The STAR folder does hold a note with a matching name, so empty boxes show that it was
    // passed over and not merely absent.
    open("ARR1");
    for (const QString& name : QStringList{"Text1", "Text2", "Text3"}) QCOMPARE(text(name), QString());
    QCOMPARE(widget<ChartPicture>(QStringLiteral("Image1"))->size(), QSize(5, 4));
    paste("Text2", "typed under STAR");
    // The question is asked under STAR as well, but answering OK writes no file, neither in the
    // STAR folder nor for the SID opened earlier.
    save();
    QCOMPARE(filesIn(kStar), (QStringList{"ARR1.gif", "ROTTA_ARR1.txt"}));
    QCOMPARE(filesIn(kSid), QStringList{"DEP1A.gif"});
    QCOMPARE(m_folder->read(kStar + "ROTTA_ARR1.txt"), QByteArray("\"STAR NOTE\"\r\n"));
}

// The save writes the boxes of the type chosen now under the procedure opened last.
void TestFrmViewNotes::approachChosenAfterSidSavesUnderSidName() {
    m_folder->write(kSid + "DEP1A.gif", kSmallGif);
    showForm();
    choose(0);
    open("DEP1A");
    paste("Text2", "climb");
    // The type chosen last decides folder, prefix and which boxes are saved, while the name stays
    // that of DEP1A. Text2 therefore goes to MISSED_DEP1A.txt, keeps its small letters unlike a
    // SID route note, and is the only file written.
    choose(2);
    save();
    QCOMPARE(filesIn(kApproach), QStringList{"MISSED_DEP1A.txt"});
    QCOMPARE(m_folder->read(kApproach + "MISSED_DEP1A.txt"), QByteArray("\"climb\"\r\n"));
    QCOMPARE(filesIn(kSid), QStringList{"DEP1A.gif"});
}

void TestFrmViewNotes::leadingBlankKeptInNotesNotInChart() {
    // The two charts differ only in the leading blank and in size. Opening \" DEP1A\" takes the
    // note with the blank but the chart without it, hence 5 x 4 pixels instead of 3 x 2.
    m_folder->write(kSid + " DEP1A.gif", kSmallGif);
    m_folder->write(kSid + "DEP1A.gif", kOtherGif);
    m_folder->write(kSid + "ROTTA_ DEP1A.txt", "\"WITH BLANK\"\r\n");
    m_folder->write(kSid + "ROTTA_DEP1A.txt", "\"WITHOUT\"\r\n");
    showForm();
    choose(0);
    QCOMPARE(list()->item(0)->text(), QStringLiteral(" DEP1A"));
    open(" DEP1A");
    QCOMPARE(text("Text2"), QStringLiteral("WITH BLANK"));
    QCOMPARE(gFileProcedura, QStringLiteral("DEP1A.gif"));
    QCOMPARE(widget<ChartPicture>(QStringLiteral("Image1"))->size(), QSize(5, 4));
    save();
    QCOMPARE(m_folder->read(kSid + "ALTITUDINE_ DEP1A.txt"), QByteArray("\"\"\r\n"));
    QVERIFY(!filesIn(kSid).contains("ALTITUDINE_DEP1A.txt"));
}

void TestFrmViewNotes::cancelWritesNothing() {
    m_folder->write(kSid + "DEP1A.gif", kSmallGif);
    showForm();
    choose(0);
    open("DEP1A");
    paste("Text2", "route");
    // The cancelled question is the only box. No note file appears, and the text stays in the box
    // for another try.
    save(platform::vbCancel);
    QCOMPARE(filesIn(kSid), QStringList{"DEP1A.gif"});
    QCOMPARE(text("Text2"), QStringLiteral("route"));
}

void TestFrmViewNotes::typedDoubleQuoteIsNotEntered() {
    m_folder->write(kSid + "DEP1A.gif", kSmallGif);
    showForm();
    choose(0);
    open("DEP1A");
    for (const QString& name : QStringList{"Text1", "Text2", "Text3"}) {
        box(name)->setFocus();
        // A note is stored between double quotes, so a quote within the text would end the value
        // early when it is read back. The key is dropped and the rest of the typing goes on.
        QTest::keyClicks(box(name), "see \"map\"");
        QCOMPARE(text(name), QStringLiteral("SEE MAP"));
    }
}

void TestFrmViewNotes::unstorablePasteIsRefused_data() {
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QString>("pasted");
    // Text1 is saved last of the three notes, so this row shows that all texts are checked before
    // the first file is replaced.
    QTest::newRow("double quote in the last note") << "Text1"
                                                   << "SEE \"MAP\"";
    QTest::newRow("letter outside the code page") << "Text3" << QString::fromUtf8("Łódź");
}

// Nothing is written, not even the notes before the one refused; the boxes keep their text.
void TestFrmViewNotes::unstorablePasteIsRefused() {
    QFETCH(QString, boxName);
    QFETCH(QString, pasted);
    m_folder->write(kSid + "DEP1A.gif", kSmallGif);
    for (const QString& file : QStringList{"ROTTA_DEP1A.txt", "ALTITUDINE_DEP1A.txt", "DECOLLO_DEP1A.txt"})
        m_folder->write(kSid + file, "\"OLD\"\r\n");
    showForm();
    choose(0);
    open("DEP1A");
    // The boxes hold OLD after the opening. Clearing them makes the pasted text the whole content,
    // as the comparisons at the end expect.
    for (const QString& name : QStringList{"Text1", "Text2", "Text3"}) box(name)->clear();
    paste("Text2", "new route");
    paste(boxName, pasted);
    // Meant for the error box, though save() queues its own answer after this one. The order does
    // not matter as long as both are vbOK; a different answer to either box would need care here.
    m_boxes->expect(platform::vbOK);
    save();
    // This message has no folder added to it, unlike the one for a file that cannot be written,
    // because the text itself is refused.
    expectBox(1, kWriteError, kWriteTitle, platform::vbExclamation);
    for (const QString& file : QStringList{"ROTTA_DEP1A.txt", "ALTITUDINE_DEP1A.txt", "DECOLLO_DEP1A.txt"})
        QCOMPARE(m_folder->read(kSid + file), QByteArray("\"OLD\"\r\n"));
    QCOMPARE(text(boxName), pasted);
    QCOMPARE(text("Text2"), QStringLiteral("new route"));
}

// The rows fail at different stages: no file to open, no known picture format, a size the decoder
// refuses and a picture that ends too early. All must lead to the same message.
void TestFrmViewNotes::brokenChartIsToldAndNotesStay_data() {
    QTest::addColumn<QByteArray>("chart");  // empty: no chart file at all
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("not a picture") << QByteArray("this is a note, not a picture");
    QTest::newRow("beyond the allocation limit") << hugeGifPicture();
    QTest::newRow("cut off") << cutOffGifPicture(QSize(64, 48));
}

void TestFrmViewNotes::brokenChartIsToldAndNotesStay() {
    QFETCH(QByteArray, chart);
    m_folder->write(kSid + "GOOD.gif", kOtherGif);
    // The list takes any name ending in GIF, so "DEP1AXGIF" lists DEP1A without a DEP1A.gif beside it.
    m_folder->write(kSid + (chart.isEmpty() ? "DEP1AXGIF" : "DEP1A.gif"), chart);
    m_folder->write(kSid + "ROTTA_DEP1A.txt", "\"READ\"\r\n");
    showForm();
    choose(0);
    // A good chart is opened first, so that there is a picture to keep when the next one fails.
    open("GOOD");
    m_boxes->expect(platform::vbOK);
    open("DEP1A");
    // One failed chart gives exactly one message, and the good chart before it gave none.
    QCOMPARE(m_boxes->shown().size(), 1);
    expectBox(0, kReadError, kReadTitle, platform::vbExclamation);
    QCOMPARE(text("Text2"), QStringLiteral("READ"));
    QVERIFY(!box("Text2")->isReadOnly());
    QVERIFY(widget(QStringLiteral("Command4"))->isEnabled());
    // The chart shown before stays, and the window goes on working.
    QCOMPARE(widget<ChartPicture>(QStringLiteral("Image1"))->size(), QSize(5, 4));
    QTest::mouseClick(widget(QStringLiteral("Command1")), Qt::LeftButton);
    open("GOOD");
    QCOMPARE(widget<ChartPicture>(QStringLiteral("Image1"))->size(), QSize(5, 4));
    QVERIFY(form().isLoaded());
}

void TestFrmViewNotes::unwritableNoteIsToldAndBoxesKeepText_data() {
    QTest::addColumn<QString>("obstacle");
    QTest::newRow("chart folder removed") << "removed";
    QTest::newRow("chart folder became a file") << "file";
    QTest::newRow("note name taken by a folder") << "folder";
    QTest::newRow("program folder read-only") << "read-only";
}

// Each obstacle is put in place only after the chart has been opened and the boxes filled, so that
// the save alone meets it.
void TestFrmViewNotes::unwritableNoteIsToldAndBoxesKeepText() {
    QFETCH(QString, obstacle);
    m_folder->write(kSid + "DEP1A.gif", kSmallGif);
    showForm();
    choose(0);
    open("DEP1A");
    paste("Text1", "take-off");
    paste("Text2", "route");
    paste("Text3", "altitude");
    if (obstacle == "folder") {
        // A folder with the note's own name cannot be replaced by a file, so the write fails
        // although the chart folder itself can be written.
        QVERIFY(QDir().mkpath(m_folder->file(kSid + "ROTTA_DEP1A.txt")));
    } else if (obstacle != "read-only") {
        QVERIFY(QDir(m_folder->file(kSid)).removeRecursively());
        if (obstacle == "file") m_folder->write("aeroporti/LIRF/Sid", "a file");
    }
    m_boxes->expect(platform::vbOK);
    {
        // Stays empty for the other rows. For the read-only row the object lives just as long as
        // this block, so the save alone runs under it and not the checks that follow.
        std::unique_ptr<ReadOnlyFolder> locked;
        if (obstacle == "read-only") locked = std::make_unique<ReadOnlyFolder>(m_folder->path());
        save();
    }
    // The question and a single error: the save does not report once for each note.
    QCOMPARE(m_boxes->shown().size(), 2);
    // A failed write adds a blank line and the path of the chart folder to the message, not the
    // name of the single file.
    expectBox(1, kWriteError + "\n\n" + m_folder->file("aeroporti/LIRF/Sid"), kWriteTitle,
              platform::vbExclamation);
    QCOMPARE(text("Text1"), QStringLiteral("take-off"));
    QCOMPARE(text("Text2"), QStringLiteral("route"));
    QCOMPARE(text("Text3"), QStringLiteral("altitude"));
    // The save stopped at the route note, the first it writes.
    if (obstacle == "folder" || obstacle == "read-only") QCOMPARE(filesIn(kSid), QStringList{"DEP1A.gif"});
    QVERIFY(form().isLoaded());
}

void TestFrmViewNotes::failedSaveLeavesEveryNoteAsItWas_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("blocked");  // the note file that cannot be written
    QTest::newRow("take-off note name taken by a folder") << "folder"
                                                          << "DECOLLO_DEP1A.txt";
    QTest::newRow("altitude note name taken by a folder") << "folder"
                                                          << "ALTITUDINE_DEP1A.txt";
    QTest::newRow("disk full at the take-off note") << "full"
                                                    << "DECOLLO_DEP1A.txt";
}

// The three notes of a SID are saved together: when the last or a middle one cannot be written, those
// before it are not replaced either, so the message's word that nothing was lost holds.
void TestFrmViewNotes::failedSaveLeavesEveryNoteAsItWas() {
    QFETCH(QString, fault);
    QFETCH(QString, blocked);
    m_folder->write(kSid + "DEP1A.gif", kSmallGif);
    const QStringList notes = {"ROTTA_DEP1A.txt", "ALTITUDINE_DEP1A.txt", "DECOLLO_DEP1A.txt"};
    // The blocked name is skipped in the folder rows because a folder is about to take it. In the
    // disk-full row all three old notes exist.
    for (const QString& file : notes)
        if (fault != "folder" || file != blocked)
            m_folder->write(kSid + file, "\"OLD " + file.toLatin1() + "\"\r\n");
    if (fault == "folder") QVERIFY(QDir().mkpath(m_folder->file(kSid + blocked)));
    // The state before the save, name to bytes. QMap keeps its keys sorted, so they can be
    // compared directly with the sorted result of filesIn().
    QMap<QString, QByteArray> before;
    for (const QString& file : filesIn(kSid))
        if (QFileInfo(m_folder->file(kSid + file)).isFile()) before[file] = m_folder->read(kSid + file);
    showForm();
    choose(0);
    open("DEP1A");
    for (const QString& name : QStringList{"Text1", "Text2", "Text3"}) box(name)->clear();
    // The new texts differ from the OLD ones, so a note that had been replaced before the failure
    // would be noticed.
    paste("Text2", "R");
    paste("Text3", "A");
    // Only the take-off note is longer than a full disk takes.
    paste("Text1", "TAKE-OFF NOTE LONGER THAN THE ROOM LEFT");
    m_boxes->expect(platform::vbOK);
    {
        // The shortage lasts only for the save. The notes are read back once the object is gone.
        std::unique_ptr<FullDisk> full;
        if (fault == "full") full = std::make_unique<FullDisk>();
        save();
    }
    expectBox(1, kWriteError + "\n\n" + m_folder->file("aeroporti/LIRF/Sid"), kWriteTitle,
              platform::vbExclamation);
    // Nothing is left beside the notes from the attempt.
    QCOMPARE(filesIn(kSid), QStringList(before.keys()));
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QCOMPARE(m_folder->read(kSid + it.key()), it.value());
    // The attempt must not have cleared the folder out of its way either.
    if (fault == "folder") QVERIFY(QFileInfo(m_folder->file(kSid + blocked)).isDir());
    QCOMPARE(text("Text2"), QStringLiteral("R"));
}

void TestFrmViewNotes::sampleChartsOpen_data() {
    QTest::addColumn<QString>("airport");
    QTest::newRow("LIRF") << "LIRF";
    QTest::newRow("EGLL") << "EGLL";
}

// Every chart of the sample airports opens by mouse or arrow key, at its own size, with the sample notes.
void TestFrmViewNotes::sampleChartsOpen() {
    QFETCH(QString, airport);
    m_folder->copyFromData("aeroporti/" + airport);
    // Replaces the airport set by init(), and has to come before the form is shown.
    gAeroportoScelto = airport;
    showForm();
    int opened = 0;
    for (int type : {0, 1, 2}) {
        const QString folder = QStringList{"Sid", "Star", "Approach"}.at(type);
        choose(type);
        QVERIFY(list()->count() > 0);
        for (int row = 0; row < list()->count(); ++row) {
            const QString procedure = list()->item(row)->text();
            // The first row is clicked, which also makes it the current one. Each later row is
            // reached by one press of the Down key from the row before, so no row may be skipped
            // in this loop.
            if (row == 0) {
                open(procedure);
            } else {
                QTest::keyClick(list(), Qt::Key_Down);
                QVERIFY(list()->item(row)->isSelected());
            }
            QCOMPARE(gFileProcedura, procedure + ".gif");
            const QString chart =
                m_folder->file(QStringLiteral("aeroporti/%1/%2/%3.gif").arg(airport, folder, procedure));
            // The picture and the widget are both compared with the size in the file: the first
            // shows that the right chart was decoded, the second that it is shown unscaled.
            QCOMPARE(widget<ChartPicture>(QStringLiteral("Image1"))->picture().size(),
                     QImageReader(chart).size());
            QCOMPARE(widget<ChartPicture>(QStringLiteral("Image1"))->size(), QImageReader(chart).size());
            // The prefix is MISSED_ for type 2 and ROTTA_ for the others. For STAR the path is
            // built too, but the box is expected to be empty whatever the file holds.
            const QString notePath = QStringLiteral("aeroporti/%1/%2/%3%4.txt")
                                         .arg(airport, folder, type == 2 ? "MISSED_" : "ROTTA_", procedure);
            // The comparison takes off the opening quote and the last three bytes, the closing
            // quote with CR LF. A stored \"FL70\" has 8 bytes, so mid(1, 4) leaves FL70; a sample
            // note without that exact ending would not fit.
            const QByteArray stored = m_folder->read(notePath);
            if (type != 1 && !stored.isEmpty())
                QCOMPARE(text("Text2"), platform::decodeAnsi(stored.mid(1, stored.size() - 4)));
            else
                QCOMPARE(text("Text2"), QString());
            ++opened;
        }
    }
    // Three lists that are not empty guarantee only 3 openings, so this asks for more sample
    // charts than the checks inside the loop do.
    QVERIFY(opened >= 6);
    QVERIFY(widget(QStringLiteral("Command4"))->isEnabled());
    QCOMPARE(m_boxes->shown().size(), 0);
}

// The test class is declared in a .cpp file, so the moc output has to be included at the end,
// after the class definition it refers to.
QTEST_MAIN(TestFrmViewNotes)
#include "tst_frmview_notes.moc"
