/*
 * Drives the procedure chart browser frmView with real mouse, key and window events, and compares
 * its controls, texts and shared globals with fixed expectations. init() prepares a program
 * folder, a small language file and the globals; a test then writes its chart files, calls
 * showForm() and usually choose(), and looks at the result. The form is a single instance that
 * outlives the tests, so cleanup() unloads it to get rid of its controls. Its member
 * m_ProcedureType is not reset by an unload, so no test may rely on its starting value.
 */
#include <QClipboard>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMap>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <memory>

#include "airports/frmMain.h"
#include "app/Module1.h"
#include "charts/chartpicture.h"
#include "charts/frmView.h"
#include "language/modLanguageSupport.h"
#include "platform/filelistbox.h"
#include "platform/formregistry.h"
#include "platform/multilinetextbox.h"
#include "platform/paths.h"
#include "platform/printform.h"
#include "platform/textboxtext.h"
#include "platform/twips.h"
#include "support/controlproperties.h"
#include "support/msgboxscript.h"
#include "support/pdfpage.h"
#include "support/programfolder.h"

namespace {

// Serves both as the chosen airport in gAeroportoScelto and as the folder name in writeChart();
// the two must agree or the form would look in another folder than the one the charts are written
// to.
const QString kCode = QStringLiteral("LIRF");

// Message texts of the test language; message 0002 begins with blanks of its own.
const QString kCaptionStart = QStringLiteral("CHARTS OF");
// The leading blanks have to survive the reading of the language file, because the caption tests
// expect exactly "CHARTS OF LIRF   -   ZOOM".
const QString kCaptionEnd = QStringLiteral("   -   ZOOM");
const QString kTakeOff = QStringLiteral("TAKE-OFF NOTES");
const QString kSidCount = QStringLiteral("SID charts found:");
const QString kRoute = QStringLiteral("ROUTE");
const QString kAltitudes = QStringLiteral("ALTITUDES");
const QString kStar = QStringLiteral("STANDARD ARRIVAL");
const QString kStarCount = QStringLiteral("STAR charts found:");
const QString kMissed = QStringLiteral("MISSED APPROACH");
const QString kApproachCount = QStringLiteral("Approach charts found:");

// Content of every file written for a listing, text files included: which files appear is expected
// to depend on their names, so a bare signature is enough.
const QByteArray kGif = QByteArrayLiteral("GIF89a");

// Another window of the program, to take the activation away from the browser.
class OtherWindow : public platform::Form {
  public:
    OtherWindow() : Form(QStringLiteral("frmOther")) {}

  protected:
    // Left empty because the window needs no controls to become the active one.
    void buildWindow() override {}
};

}  // namespace

// Qt Test runs the private slots in the order of their declaration. A slot ending in _data
// supplies rows to the slot of the same name, and init() and cleanup() run around each row, so no
// row sees the window of the row before.
class TestFrmView : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();

    void designState_data();
    void designState();
    void geometry_data();
    void geometry();
    void designCaptionWithoutLanguageFile();
    void windowIsFixedAndCentred();
    void tabOrderFollowsTabIndex();
    void fonts_data();
    void fonts();
    void loadAppliesLanguage();
    void captionNamesTrimmedCodeWhileFolderKeepsBlanks();
    void listing_data();
    void listing();
    void typeChoice_data();
    void typeChoice();
    void typeChoiceByArrowKeys();
    void typeChoiceKeepsNotesAndLocks();
    void showingAgainClearsOptionsAndKeepsList();
    void titleBarCloseIsRefusedProgramUnloadGoesThrough();
    void unloadRestoresDesignStateAndKeepsMembers();
    void typedNotesAreUpperCased_data();
    void typedNotesAreUpperCased();
    void printImagesTheWindow();
    void printingFailureIsToldAndWindowStaysUsable();
    void exitUnloadsAndShowsMainWindow();

  private:
    // Fetched anew on each use. Pointers to controls must not be kept across an Unload(), which
    // destroys them.
    frmView& form() { return frmView::instance(); }
    // An index of -1 means a control that is not part of an array; of the names used here, Option1
    // is the one that needs an index, 0 to 2.
    template <class T = QWidget>
    T* widget(const QString& name, int index = -1) {
        return form().controlAs<T>(name, index);
    }
    QRadioButton* option(int index) { return widget<QRadioButton>(QStringLiteral("Option1"), index); }
    // Returns the entries from top to bottom, so comparing the result checks the order of the list
    // as well as its content.
    QStringList listed() {
        QStringList names;
        auto* list = widget<QListWidget>(QStringLiteral("List1"));
        for (int i = 0; i < list->count(); ++i) names << list->item(i)->text();
        return names;
    }
    QString caption(const QString& name) { return widget<QGroupBox>(name)->title(); }
    QString countLine() { return widget<QLabel>(QStringLiteral("lblTotProc"))->text(); }
    void showForm();
    void choose(int index);
    void writeChart(const QString& folder, const QString& name);

    // Both helpers are built again in init(), so files and recorded message boxes do not pass from
    // one test to the next.
    std::unique_ptr<ProgramFolder> m_folder;
    std::unique_ptr<MsgBoxScript> m_boxes;
};

// Everything here must be in place before the form is loaded, since loading reads the language
// file and activation reads the airport code.
void TestFrmView::init() {
    m_folder = std::make_unique<ProgramFolder>();
    m_boxes = std::make_unique<MsgBoxScript>();
    // Has to match the name of the file written below, Test.lng, without its extension.
    gLanguage = QStringLiteral("Test");
    gAeroportoScelto = kCode;
    gCartellaProcedure.clear();
    // The quotation marks enclose the value, so the blanks at the start of message 0002 lie
    // visibly inside it.
    auto quoted = [](const QString& text) { return "\"" + text.toLatin1() + "\""; };
    m_folder->write(QStringLiteral("Test.lng"),
                    "[frmView]\r\nCommand3.Caption=\"&Exit\"\r\n"
                    "Command3.ToolTipText=\"Back to the main window\"\r\n"
                    "[Strings]\r\n0001=" +
                        quoted(kCaptionStart) + "\r\n0002=" + quoted(kCaptionEnd) +
                        "\r\n0003=" + quoted(kTakeOff) + "\r\n0004=" + quoted(kSidCount) +
                        "\r\n0005=" + quoted(kRoute) + "\r\n0006=" + quoted(kAltitudes) +
                        "\r\n0007=" + quoted(kStar) + "\r\n0008=" + quoted(kStarCount) +
                        "\r\n0009=" + quoted(kMissed) + "\r\n0010=" + quoted(kApproachCount) + "\r\n");
    // The Exit button is expected to bring up the main window, so frmMain is registered under its
    // name before any test can press it.
    platform::registerForm(QStringLiteral("frmMain"), &frmMain::instance);
}

// The forms are unloaded first, while the folder, the message box script and the globals they may
// use still exist.
void TestFrmView::cleanup() {
    form().Unload();
    frmMain::instance().Unload();
    // Objects queued with deleteLater() are destroyed here at once instead of at some point during
    // the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Fails a test that raised a message box it had not announced with expect().
    QCOMPARE(m_boxes->unexpected(), 0);
    m_boxes.reset();
    m_folder.reset();
    gAeroportoScelto.clear();
    gLanguage.clear();
}

// Waits for activation rather than mere visibility, because the airport caption is set on
// activation. A failed QVERIFY returns from this helper alone: the test is marked as failed, but
// its caller goes on.
void TestFrmView::showForm() {
    form().Show();
    QVERIFY(QTest::qWaitForWindowActive(form().window()));
}

// Selects a procedure type with the mouse, as the user does.
void TestFrmView::choose(int index) {
    // Callers compare the list straight after this call without waiting, so the form has to fill
    // it while it handles the click.
    QTest::mouseClick(option(index), Qt::LeftButton);
    QVERIFY(option(index)->isChecked());
}

// For example, folder "Sid" and name "DEP1A.gif" give aeroporti/LIRF/Sid/DEP1A.gif below the
// program folder.
void TestFrmView::writeChart(const QString& folder, const QString& name) {
    m_folder->write(QStringLiteral("aeroporti/%1/%2/%3").arg(kCode, folder, name), kGif);
}

// The expected texts are the Italian design texts although Test.lng is loaded, because that file
// names no control but Command3. For that reason Command3 has no row here; loadAppliesLanguage()
// covers it.
void TestFrmView::designState_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("text");
    QTest::newRow("Frame2") << "Frame2" << -1 << "Caption"
                            << "SCELTA PROCEDURE";
    QTest::newRow("Option1(0)") << "Option1" << 0 << "Caption"
                                << "SID";
    QTest::newRow("Option1(1)") << "Option1" << 1 << "Caption"
                                << "STAR";
    QTest::newRow("Option1(2)") << "Option1" << 2 << "Caption"
                                << "APPROACH";
    // One blank and an empty text are different results: the count line starts with a blank, while
    // the three note frames below start with no caption at all.
    QTest::newRow("lblTotProc one blank") << "lblTotProc" << -1 << "Caption"
                                          << " ";
    QTest::newRow("Frame1") << "Frame1" << -1 << "Caption"
                            << "";
    QTest::newRow("Frame3") << "Frame3" << -1 << "Caption"
                            << "";
    QTest::newRow("Frame4") << "Frame4" << -1 << "Caption"
                            << "";
    QTest::newRow("frame6") << "frame6" << -1 << "Caption"
                            << "GESTIONE ATTIVITA'";
    QTest::newRow("Command2") << "Command2" << -1 << "Caption"
                              << "Zoom Out";
    QTest::newRow("Command2 tip") << "Command2" << -1 << "ToolTipText"
                                  << "Zoom Out";
    QTest::newRow("Command1") << "Command1" << -1 << "Caption"
                              << "Zoom IN";
    QTest::newRow("Command1 tip") << "Command1" << -1 << "ToolTipText"
                                  << "Zoom In";
    QTest::newRow("cmdStampa") << "cmdStampa" << -1 << "Caption"
                               << "&Stampa";
    QTest::newRow("cmdStampa tip ends in a blank") << "cmdStampa" << -1 << "ToolTipText"
                                                   << "Stampa il prospetto ";
    QTest::newRow("cmdSave") << "cmdSave" << -1 << "Caption"
                             << "&Salva Dati";
    QTest::newRow("cmdSave tip") << "cmdSave" << -1 << "ToolTipText"
                                 << "Salva i dati della procedura che hai inserito sopra";
    QTest::newRow("Command4") << "Command4" << -1 << "Caption"
                              << "&Link FS";
    QTest::newRow("Command4 tip") << "Command4" << -1 << "ToolTipText"
                                  << "Link a Flight Simulator";
}

// Texts the language file does not name keep their design values; the controls start as designed.
void TestFrmView::designState() {
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(QString, property);
    QFETCH(QString, text);
    showForm();
    // This comparison alone depends on the row; the checks below it are the same for all rows.
    QCOMPARE(textProperty(form().control(name, index), property), text);

    // The button frame is locked until a procedure type is chosen; typeChoice() checks that the
    // choice unlocks it.
    QVERIFY(!widget(QStringLiteral("frame6"))->isEnabled());
    QVERIFY(!widget(QStringLiteral("Command4"))->isEnabled());
    QVERIFY(!widget(QStringLiteral("Image1"))->isEnabled());
    QVERIFY(widget<ChartPicture>(QStringLiteral("Image1"))->stretch());
    QVERIFY(widget(QStringLiteral("Image2"))->isHidden());
    QVERIFY(widget(QStringLiteral("File1"))->isHidden());
    QVERIFY(listed().isEmpty());
    for (int i : {0, 1, 2}) QVERIFY(!option(i)->isChecked());
    // The loop variable hides the name fetched from the row. The boxes start locked, so tests that
    // type into them must first call setReadOnly(false).
    for (const char* name : {"Text1", "Text2", "Text3"}) {
        auto* box = widget<platform::MultiLineTextBox>(QLatin1String(name));
        QVERIFY(box->toPlainText().isEmpty());
        QVERIFY(box->isReadOnly());
        QCOMPARE(box->maxLength(), 15000);
        QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }
    for (const char* name : {"HScroll1", "VScroll1"}) {
        auto* bar = widget<QScrollBar>(QLatin1String(name));
        QCOMPARE(bar->minimum(), 0);
        QCOMPARE(bar->maximum(), 32767);
        QCOMPARE(bar->value(), 0);
        QCOMPARE(bar->singleStep(), 10);
        QCOMPARE(bar->pageStep(), 100);
    }
    // The button name is passed as the message, so a failure tells which of the six lacks its
    // icon.
    for (const char* name : {"Command2", "Command1", "cmdStampa", "cmdSave", "Command3", "Command4"})
        QVERIFY2(!widget<QToolButton>(QLatin1String(name))->icon().isNull(), name);
}

// Rectangles are x, y, width and height in twips, measured from the container. A twip is 1/1440
// inch, so at 96 dots per inch 15 twips make a pixel and Frame2, 5415 by 975, would be 361 by 65
// pixels.
void TestFrmView::geometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("twips");
    // Builds the row label from name and index: Option1 with index 2 becomes "Option1(2)", while
    // an index of -1 leaves the bare name.
    auto row = [](const char* name, int index, const char* container, QRect twips) {
        const QString label = index < 0 ? QLatin1String(name) : QStringLiteral("%1(%2)").arg(name).arg(index);
        QTest::newRow(qPrintable(label))
            << QString::fromLatin1(name) << index << QString::fromLatin1(container) << twips;
    };
    row("Frame2", -1, "client", {0, 0, 5415, 975});
    row("Option1", 0, "Frame2", {240, 480, 1095, 240});
    row("Option1", 1, "Frame2", {1440, 480, 1335, 240});
    row("Option1", 2, "Frame2", {2760, 480, 1935, 240});
    // Begins at 960, above the lower edge of Frame2 at 975, and ends at 3180, below the start of
    // lblTotProc at 3120. The small overlaps belong to the expected layout.
    row("List1", -1, "client", {0, 960, 5415, 2220});
    row("lblTotProc", -1, "client", {0, 3120, 5415, 450});
    row("Frame1", -1, "client", {0, 3600, 5415, 1215});
    row("Text2", -1, "Frame1", {0, 240, 5295, 915});
    row("Frame3", -1, "client", {0, 4800, 5415, 1455});
    row("Text1", -1, "Frame3", {0, 240, 5295, 1125});
    // The frame starts 120 twips left of the client area and Text3 sits 120 twips inside it, so
    // the box begins at client position 0, in line with Text1 and Text2. The right edge, -120 +
    // 5535 = 5415, also matches the other frames.
    row("Frame4", -1, "client", {-120, 6240, 5535, 1455});
    row("Text3", -1, "Frame4", {120, 240, 5295, 1005});
    row("frame6", -1, "client", {0, 7680, 5415, 1215});
    row("Command2", -1, "frame6", {120, 360, 615, 735});
    row("Command1", -1, "frame6", {840, 360, 615, 735});
    row("cmdStampa", -1, "frame6", {1560, 360, 735, 735});
    row("cmdSave", -1, "frame6", {2400, 360, 855, 735});
    row("Command3", -1, "frame6", {3360, 360, 735, 735});
    row("Command4", -1, "frame6", {4200, 360, 975, 735});
    // Reaches from -240 to 8925 in height and to 5400 + 5955 = 11355 in width, beyond the client
    // area of 11280 by 8880. windowIsFixedAndCentred() checks the same overhang.
    row("Picture1", -1, "client", {5400, -240, 5955, 9165});
    row("HScroll1", -1, "Picture1", {0, 8880, 5895, 255});
    row("VScroll1", -1, "Picture1", {5640, 0, 255, 8895});
    row("Image1", -1, "Picture1", {120, 0, 1260, 1410});
    row("Image2", -1, "Picture1", {2880, 2520, 615, 735});
    row("File1", -1, "client", {3600, 2160, 1215, 480});
}

void TestFrmView::geometry() {
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(QString, container);
    QFETCH(QRect, twips);
    showForm();
    QWidget* w = widget(name, index);
    QVERIFY(w);
    // The container is checked first because a position counts from the parent: equal numbers
    // under another parent would put the control elsewhere.
    QCOMPARE(w->parentWidget()->objectName(), container);
    QCOMPARE(w->geometry(), platform::twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
}

// The client area keeps its design size; the viewport reaches past its top, right and bottom edges.
// Without a language file the window keeps its design texts until activation names the airport.
void TestFrmView::designCaptionWithoutLanguageFile() {
    // No file Missing.lng is written, so the load finds no texts to apply. The name has to change
    // before Load(), as init() has already set "Test".
    gLanguage = QStringLiteral("Missing");
    // Load() instead of showForm(): an activation would replace the design title with the airport
    // caption.
    form().Load();
    QCOMPARE(form().window()->windowTitle(),
             QStringLiteral("Veltrano - LE CARTINE PROCEDURALI SEMPRE A PORTATA DI MANO           "
                            "TASTO SX ZOOM IN - TASTO DX ZOOM OUT"));
    QCOMPARE(textProperty(widget(QStringLiteral("Command3")), QStringLiteral("Caption")),
             QStringLiteral("&Uscita"));
}

void TestFrmView::windowIsFixedAndCentred() {
    showForm();
    QMainWindow* w = form().window();
    QCOMPARE(form().client()->size(), platform::twipsRect(0, 0, 11280, 8880).size());
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QVERIFY(!w->windowIcon().isNull());
    const QRect viewport = widget(QStringLiteral("Picture1"))->geometry();
    QVERIFY(viewport.top() < 0);
    // right() and bottom() of a QRect give the last pixel inside it; with the same convention on
    // both sides the comparison stays fair.
    QVERIFY(viewport.right() > form().client()->rect().right());
    QVERIFY(viewport.bottom() > form().client()->rect().bottom());
    const QRect screen = w->screen()->geometry();
    // The whole window, its frame included, is centred.
    const QRect frame = w->frameGeometry();
    // The tolerance of one pixel allows for the halving of an odd difference: 401 / 2 gives 200,
    // and a window system may round the other way.
    QVERIFY(qAbs(frame.x() - (screen.width() - frame.width()) / 2) <= 1);
    QVERIFY(qAbs(frame.y() - (screen.height() - frame.height()) / 2) <= 1);
}

// The option buttons are one tab stop, as an exclusive group: Tab enters it, the arrow keys move inside.
void TestFrmView::tabOrderFollowsTabIndex() {
    showForm();
    // Hidden and disabled controls appear too, such as File1 and the buttons in frame6, because
    // the focus chain ignores both states.
    const QStringList expected = {"Option1(2)", "Option1(1)", "Option1(0)", "List1",     "Text2",
                                  "Text1",      "Text3",      "Picture1",   "cmdStampa", "VScroll1",
                                  "HScroll1",   "Command4",   "Command2",   "Command1",  "Command3",
                                  "File1",      "cmdSave"};
    QStringList chain;
    // The chain is a ring, so the walk may start anywhere; it starts at the first expected name
    // and stops on coming back to it.
    QWidget* start = option(2);
    QWidget* w = start;
    do {
        // The ring also passes through widgets that are not controls of the form, and through
        // controls that take no focus, such as labels. Both kinds are skipped.
        if (form().controls().contains(w) && w->focusPolicy() != Qt::NoFocus) chain << qualifiedName(w);
        w = w->nextInFocusChain();
    } while (w != start);
    // Joined into single strings so that a failure message shows the two orders as text.
    QCOMPARE(chain.join(' '), expected.join(' '));
    // The list type is spelled out because a bare brace list cannot be passed as a range. The
    // count does not say which button takes the Tab key, just that one of them does.
    const int optionStops = int(std::ranges::count_if(std::initializer_list<int>{0, 1, 2}, [this](int i) {
        return bool(option(i)->focusPolicy() & Qt::TabFocus);
    }));
    QCOMPARE(optionStops, 1);
}

// Sizes come in quarter points, so they are read with pointSizeF(); a whole-number size would turn
// 8.25 into 8.
void TestFrmView::fonts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::newRow("Frame2") << "Frame2" << 8.25 << true;
    QTest::newRow("frame6") << "frame6" << 8.25 << true;
    QTest::newRow("Option1(0)") << "Option1" << 14.25 << true;
    QTest::newRow("List1") << "List1" << 11.25 << true;
    QTest::newRow("lblTotProc") << "lblTotProc" << 9.75 << true;
    QTest::newRow("Text2") << "Text2" << 9.75 << true;
    // Command3 lies inside the bold frame6, and Qt widgets inherit font attributes from their
    // parent. The plain font expected here shows that the button needs a font of its own.
    QTest::newRow("Command3") << "Command3" << 8.25 << false;
}

void TestFrmView::fonts() {
    QFETCH(QString, name);
    QFETCH(double, points);
    QFETCH(bool, bold);
    showForm();
    // Option1 is an array, so its first element stands for it; the other names take no index.
    const QFont font = widget(name, name == QLatin1String("Option1") ? 0 : -1)->font();
    QCOMPARE(font.pointSizeF(), points);
    QCOMPARE(font.bold(), bold);
}

// "&Exit" comes from the [frmView] section written in init() and replaces the design text
// "&Uscita", which designCaptionWithoutLanguageFile() finds when there is no file.
void TestFrmView::loadAppliesLanguage() {
    showForm();
    QCOMPARE(textProperty(widget(QStringLiteral("Command3")), QStringLiteral("Caption")),
             QStringLiteral("&Exit"));
    QCOMPARE(textProperty(widget(QStringLiteral("Command3")), QStringLiteral("ToolTipText")),
             QStringLiteral("Back to the main window"));
}

// Activation names the airport without its blanks; the chart folder keeps the code as it is.
void TestFrmView::captionNamesTrimmedCodeWhileFolderKeepsBlanks() {
    gAeroportoScelto = QStringLiteral("  LIRF  ");
    // Written by hand since writeChart() would use kCode, which has no blanks.
    m_folder->write(QStringLiteral("aeroporti/  LIRF  /Sid/DEP1A.gif"), kGif);
    showForm();
    QCOMPARE(form().window()->windowTitle(), kCaptionStart + QStringLiteral(" LIRF") + kCaptionEnd);
    choose(0);
    // The shared path has backslashes and ends in one, while the chart was written with forward
    // slashes; finding DEP1A below shows that both spellings lead to the same folder.
    QCOMPARE(gCartellaProcedure, platform::programFolder() + QStringLiteral("\\aeroporti\\  LIRF  \\Sid\\"));
    QCOMPARE(listed(), QStringList{QStringLiteral("DEP1A")});
}

void TestFrmView::listing_data() {
    QTest::addColumn<QStringList>("files");  // below the airport folder; a name ending in "/" is a folder
    QTest::addColumn<QStringList>("expected");
    // An entry is the upper-cased file name without its last four characters: "a.GIF" becomes "A".
    QTest::newRow("charts in any case, notes left out")
        << QStringList{"Sid/B.gif", "Sid/a.GIF", "Sid/notes.txt", "Sid/ROTTA_A.txt"} << QStringList{"A", "B"};
    QTest::newRow("sorted without regard to case")
        << QStringList{"Sid/c.Gif", "Sid/B.gif", "Sid/a.gif"} << QStringList{"A", "B", "C"};
    // XGIF ends in the three letters and has four characters in all, so nothing remains after the
    // cut. The empty entry still counts as a chart.
    QTest::newRow("no dot gives an empty entry") << QStringList{"Sid/XGIF"} << QStringList{""};
    // LOGO.JPGIF has ten characters; cutting four leaves the first six, "LOGO.J". The cut goes by
    // length and does not look for the dot.
    QTest::newRow("any name ending in the letters, less its last four")
        << QStringList{"Sid/LOGO.JPGIF"} << QStringList{"LOGO.J"};
    // Upper-casing a whole string would turn the sharp s into "SS". Letter by letter it has no
    // single capital and stays, while the accented e gets its capital.
    QTest::newRow("upper-cased letter by letter")
        << QStringList{QStringLiteral("Sid/stra\u00DFe_\u00E91.gif")}
        << QStringList{QStringLiteral("STRA\u00DFE_\u00C91")};
    QTest::newRow("hidden files left out") << QStringList{"Sid/.hidden.gif", "Sid/D.gif"} << QStringList{"D"};
    QTest::newRow("folders left out") << QStringList{"Sid/E.gif/", "Sid/F.gif"} << QStringList{"F"};
    QTest::newRow("empty folder") << QStringList{"Sid/"} << QStringList{};
    // The airport folder exists but holds Star alone, while the test chooses SID.
    QTest::newRow("missing folder") << QStringList{"Star/"} << QStringList{};
    // Without the closing slash "Sid" is written as a plain file, so the path exists but cannot be
    // listed.
    QTest::newRow("chart folder is a file") << QStringList{"Sid"} << QStringList{};
    QTest::newRow("missing airport") << QStringList{} << QStringList{};
}

void TestFrmView::listing() {
    QFETCH(QStringList, files);
    QFETCH(QStringList, expected);
    for (const QString& file : files) {
        const QString path = QStringLiteral("aeroporti/") + kCode + QLatin1Char('/') + file;
        if (file.endsWith(QLatin1Char('/')))
            QVERIFY(QDir().mkpath(m_folder->file(path)));
        else
            m_folder->write(path, kGif);
    }
    showForm();
    choose(0);
    QCOMPARE(listed(), expected);
    // The count follows the number of entries, so a missing or empty folder must give 0 rather
    // than leave the line blank.
    QCOMPARE(countLine(), kSidCount + QStringLiteral(" ") + QString::number(expected.size()));
    // The file list holds the folder without its closing separator, the shared state with it.
    const QString folder = platform::programFolder() + QStringLiteral("\\aeroporti\\LIRF\\Sid");
    QCOMPARE(widget<platform::FileListBox>(QStringLiteral("File1"))->Path(), folder);
    QCOMPARE(gCartellaProcedure, folder + QLatin1Char('\\'));
}

void TestFrmView::typeChoice_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("before");  // the type chosen first, so that every caption of the row is set
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("frame1");
    QTest::addColumn<QString>("frame3");
    QTest::addColumn<QString>("frame4");
    QTest::addColumn<QString>("count");
    QTest::newRow("SID") << 0 << 2 << "Sid" << kRoute << kTakeOff << kAltitudes << kSidCount;
    // Choosing SID first puts texts into Frame3 and Frame4. The empty captions expected here
    // therefore prove that STAR clears them, not that they were never set.
    QTest::newRow("STAR") << 1 << 0 << "Star" << kStar << ""
                          << "" << kStarCount;
    QTest::newRow("APPROACH") << 2 << 0 << "Approach" << kMissed << ""
                              << "" << kApproachCount;
}

void TestFrmView::typeChoice() {
    QFETCH(int, index);
    QFETCH(int, before);
    QFETCH(QString, folder);
    QFETCH(QString, frame1);
    QFETCH(QString, frame3);
    QFETCH(QString, frame4);
    QFETCH(QString, count);
    // The folders hold different numbers of charts, 2, 1 and 3, so a listing of the wrong folder
    // also shows in the count.
    writeChart(QStringLiteral("Sid"), QStringLiteral("DEP1A.gif"));
    writeChart(QStringLiteral("Sid"), QStringLiteral("DEP2B.gif"));
    writeChart(QStringLiteral("Star"), QStringLiteral("ARR1.gif"));
    writeChart(QStringLiteral("Approach"), QStringLiteral("ILS16L.gif"));
    writeChart(QStringLiteral("Approach"), QStringLiteral("VOR34.gif"));
    writeChart(QStringLiteral("Approach"), QStringLiteral("NDB.gif"));
    // The expected names are sorted; VOR34 was written before NDB but comes after it here.
    const QMap<QString, QStringList> charts = {
        {"Sid", {"DEP1A", "DEP2B"}}, {"Star", {"ARR1"}}, {"Approach", {"ILS16L", "NDB", "VOR34"}}};
    showForm();
    choose(before);
    choose(index);
    QVERIFY(widget(QStringLiteral("frame6"))->isEnabled());
    QCOMPARE(listed(), charts[folder]);
    QCOMPARE(countLine(), count + QStringLiteral(" ") + QString::number(charts[folder].size()));
    QCOMPARE(caption(QStringLiteral("Frame1")), frame1);
    QCOMPARE(caption(QStringLiteral("Frame3")), frame3);
    QCOMPARE(caption(QStringLiteral("Frame4")), frame4);
    QCOMPARE(caption(QStringLiteral("Frame2")), QStringLiteral("SCELTA PROCEDURE"));
    QCOMPARE(gCartellaProcedure,
             platform::programFolder() + QStringLiteral("\\aeroporti\\LIRF\\") + folder + QLatin1Char('\\'));
    // The member counts from 1 while the option index counts from 0, so APPROACH, index 2, is
    // stored as 3. The cast gives QCOMPARE two operands of the same type.
    QCOMPARE(form().m_ProcedureType, qint16(index + 1));
    // The link waits for a chart to be opened.
    QVERIFY(!widget(QStringLiteral("Command4"))->isEnabled());
}

void TestFrmView::typeChoiceByArrowKeys() {
    writeChart(QStringLiteral("Star"), QStringLiteral("ARR1.gif"));
    showForm();
    choose(0);
    // The arrow key moves the check mark without a mouse click, and the list and the stored type
    // have to follow just as they do after a click.
    QTest::keyClick(option(0), Qt::Key_Right);
    QVERIFY(option(1)->isChecked());
    QCOMPARE(listed(), QStringList{QStringLiteral("ARR1")});
    QCOMPARE(form().m_ProcedureType, qint16(2));
}

// A new type leaves the notes shown before, and their locks, until a procedure is opened.
void TestFrmView::typeChoiceKeepsNotesAndLocks() {
    showForm();
    choose(0);
    auto* route = widget<QPlainTextEdit>(QStringLiteral("Text2"));
    auto* altitude = widget<QPlainTextEdit>(QStringLiteral("Text3"));
    // Written and read back through the platform helpers, which keep the CR LF pairs;
    // toPlainText() would return bare line feeds.
    platform::setTextBoxText(route, QStringLiteral("LINE 1\r\nLINE 2"));
    // One box is unlocked and the other left locked, so the test would notice a type change that
    // locks or unlocks them all.
    route->setReadOnly(false);
    platform::setTextBoxText(altitude, QStringLiteral("FL100"));
    choose(1);
    QCOMPARE(platform::textBoxText(route), QStringLiteral("LINE 1\r\nLINE 2"));
    QVERIFY(!route->isReadOnly());
    QCOMPARE(platform::textBoxText(altitude), QStringLiteral("FL100"));
    QVERIFY(altitude->isReadOnly());
}

// Coming back from another window clears the options but keeps the list; the same type lists afresh.
void TestFrmView::showingAgainClearsOptionsAndKeepsList() {
    writeChart(QStringLiteral("Sid"), QStringLiteral("DEP1A.gif"));
    showForm();
    choose(0);
    OtherWindow other;
    form().Hide();
    other.Show();
    QVERIFY(QTest::qWaitForWindowActive(other.window()));
    // The title is emptied so that the caption found later can come from the new activation alone.
    form().window()->setWindowTitle(QString());
    // Added while the browser is hidden: the list must still show one chart after the return and
    // two after SID is chosen again.
    writeChart(QStringLiteral("Sid"), QStringLiteral("DEP2B.gif"));
    showForm();
    QCOMPARE(form().window()->windowTitle(), kCaptionStart + QStringLiteral(" LIRF") + kCaptionEnd);
    for (int i : {0, 1, 2}) QVERIFY(!option(i)->isChecked());
    QCOMPARE(listed(), QStringList{QStringLiteral("DEP1A")});
    QCOMPARE(countLine(), kSidCount + QStringLiteral(" 1"));
    QCOMPARE(caption(QStringLiteral("Frame1")), kRoute);
    // The options were cleared, so this click checks SID anew although it was also the last type
    // chosen.
    choose(0);
    QCOMPARE(listed(), (QStringList{QStringLiteral("DEP1A"), QStringLiteral("DEP2B")}));
    other.Unload();
}

void TestFrmView::titleBarCloseIsRefusedProgramUnloadGoesThrough() {
    writeChart(QStringLiteral("Sid"), QStringLiteral("DEP1A.gif"));
    showForm();
    choose(0);
    // close() returns false when the window refuses its close event, which is how the title bar
    // button would be turned down.
    QVERIFY(!form().window()->close());
    // Gives a delayed unload the chance to happen before the state is checked.
    QCoreApplication::processEvents();
    QVERIFY(form().isLoaded());
    QVERIFY(form().window()->isVisible());
    QCOMPARE(listed(), QStringList{QStringLiteral("DEP1A")});
    // The same window must give way when the program itself unloads it; refusing here too would
    // leave it open for good.
    QVERIFY(form().Unload());
    QVERIFY(!form().isLoaded());
}

// An unload destroys the controls, so the next show starts from the design; the members survive it.
void TestFrmView::unloadRestoresDesignStateAndKeepsMembers() {
    writeChart(QStringLiteral("Approach"), QStringLiteral("ILS16L.gif"));
    showForm();
    choose(2);
    QVERIFY(form().Unload());
    // Destroys the old controls before the next show, so the lookups below cannot meet widgets
    // that are waiting for deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    showForm();
    QVERIFY(listed().isEmpty());
    QCOMPARE(countLine(), QStringLiteral(" "));
    QVERIFY(caption(QStringLiteral("Frame1")).isEmpty());
    QVERIFY(!widget(QStringLiteral("frame6"))->isEnabled());
    // The value 3 from the earlier APPROACH choice is still there although no option is checked in
    // the new window.
    QCOMPARE(form().m_ProcedureType, qint16(3));
}

void TestFrmView::typedNotesAreUpperCased_data() {
    QTest::addColumn<QString>("box");
    QTest::newRow("take-off note") << "Text1";
    QTest::newRow("route note") << "Text2";
    QTest::newRow("altitude note") << "Text3";
}

// Typed a to z arrive in upper case, every other character as typed; pasted text is not changed.
void TestFrmView::typedNotesAreUpperCased() {
    QFETCH(QString, box);
    showForm();
    auto* note = widget<QPlainTextEdit>(box);
    // The boxes are locked by design and would ignore the keys.
    note->setReadOnly(false);
    note->setFocus();
    // Covers both ends of the range, a and z, together with a blank and a digit that must pass
    // unchanged.
    QTest::keyClicks(note, QStringLiteral("qa z1"));
    // The accented letter is sent with its own key code and text. It lies outside a to z, so it
    // must stay in lower case.
    QTest::sendKeyEvent(QTest::Click, note, Qt::Key_Eacute, QString(QChar(0xE9)), Qt::NoModifier);
    QTest::keyClicks(note, QStringLiteral("."));
    QCOMPARE(note->toPlainText(), QStringLiteral("QA Z1") + QChar(0xE9) + QStringLiteral("."));
    // Paste brings in text without key presses, so "abc" has to arrive as it is, behind the typed
    // characters.
    QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
    note->paste();
    QCOMPARE(note->toPlainText(), QStringLiteral("QA Z1") + QChar(0xE9) + QStringLiteral(".abc"));
}

void TestFrmView::printImagesTheWindow() {
    QImage printed;
    const QString pdf = m_folder->file(QStringLiteral("print.pdf"));
    // The hooks name a PDF as the target and hand the printed image to the test; the previous
    // hooks are kept to be put back.
    const platform::PrintHooks before =
        platform::setPrintHooks({pdf, [&printed](const QImage& image) { printed = image; }});
    showForm();
    // The print button sits in frame6, which is disabled until a type is chosen.
    choose(0);
    QTest::mouseClick(widget(QStringLiteral("cmdStampa")), Qt::LeftButton);
    // Put back before the first comparison, because a failing one leaves the function at once and
    // the hook refers to the local variable printed.
    platform::setPrintHooks(before);
    // Widget sizes are in logical pixels and the image in device pixels: with a ratio of 2 the
    // image is twice as wide and twice as high.
    QCOMPARE(printed.size(), form().client()->size() * form().client()->devicePixelRatio());
    // Returns a description of what is wrong with the page, or an empty text when it holds the
    // picture as expected.
    const QString problem = onePagePictureProblem(pdf, printed.size());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(form().isLoaded());
}

void TestFrmView::printingFailureIsToldAndWindowStaysUsable() {
    // A PDF in a folder that does not exist cannot be opened, as a printer that is off line.
    const platform::PrintHooks before =
        platform::setPrintHooks({m_folder->file(QStringLiteral("no such folder/print.pdf")), {}});
    showForm();
    choose(0);
    // The answer must be queued before the click, since the message box appears while the click is
    // being handled. Announced in this way, it is not counted as unexpected in cleanup().
    m_boxes->expect(platform::vbOK);
    QTest::mouseClick(widget(QStringLiteral("cmdStampa")), Qt::LeftButton);
    platform::setPrintHooks(before);
    QCOMPARE(m_boxes->shown().size(), 1);
    QCOMPARE(m_boxes->shown().first().style, platform::vbOKOnly + platform::vbExclamation);
    QVERIFY(form().isLoaded());
    // After the failure the window must still be loaded and let the user choose another type.
    QVERIFY(widget(QStringLiteral("Option1"), 1)->isEnabled());
}

void TestFrmView::exitUnloadsAndShowsMainWindow() {
    showForm();
    // The Exit button also lies in frame6, so a type has to be chosen before it can be pressed.
    choose(1);
    QTest::mouseClick(widget(QStringLiteral("Command3")), Qt::LeftButton);
    // The form is already unloaded when the click returns; option() or widget() must not be used
    // from here on, but members such as m_ProcedureType can still be read.
    QVERIFY(!form().isLoaded());
    QVERIFY(frmMain::instance().isLoaded());
    QVERIFY(frmMain::instance().window()->isVisible());
    QCOMPARE(form().m_ProcedureType, qint16(2));
}

// Supplies main() with an application object and runs the slots. The moc output is included below
// because a class with Q_OBJECT is defined in this source file rather than in a header.
QTEST_MAIN(TestFrmView)
#include "tst_frmview.moc"
