/*
 * Drives the main window's commands with simulated mouse input: the exit question, the switch to
 * the chart browser, the info panel with its mail address, and printing. Hooks stand between the
 * program and the outside, so ending the program, playing a sound, opening a link or printing can
 * be recorded instead of carried out. init sets up a program folder with its own language texts, a
 * script of message box answers and a counter for program ends; cleanup unloads both windows and
 * checks that the script was used up. The form instance is shared, so each test depends on that
 * unload to begin with a newly loaded window.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <memory>

#include "airports/frmMain.h"
#include "airports/infopanel.h"
#include "app/Module1.h"
#include "charts/frmView.h"
#include "language/modLanguageSupport.h"
#include "platform/formregistry.h"
#include "platform/maillink.h"
#include "platform/paths.h"
#include "platform/printform.h"
#include "platform/sound.h"
#include "platform/system.h"
#include "support/controlproperties.h"
#include "support/msgboxscript.h"
#include "support/pdfpage.h"
#include "support/programfolder.h"

namespace {

// The address label has the first colour after a load and takes the second once the pointer has
// passed over it. It keeps that until the next load, which makes the colour a sign of whether the
// window was reloaded.
const QColor kDesignAddressColour(0, 0, 255);
const QColor kTouchedAddressColour(255, 0, 0);
const QColor kInfoPanelBack(255, 255, 128);

// What a user could see change on one control.
struct ControlState {
    // Taken from isHidden, the control's own flag, so a control inside a hidden frame does not
    // count as hidden itself.
    bool hidden;
    bool enabled;
    QString text;
    QRect geometry;
    QColor textColour;
    // The defaulted comparison covers each field, so a field added here is compared by
    // exitQuestion without further code.
    bool operator==(const ControlState&) const = default;
};

}  // namespace

class TestFrmMainCommands : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();

    void exitQuestion_data();
    void exitQuestion();
    void procedureButtonReloadsWindowInStartState();
    void procedureButtonKeepsProgramRunning();
    void procedureSoundWithoutDeviceDoesNotFail();
    void infoPanelOpensClosesAndKeepsAddressColour();
    void addressClickOpensMailLink();
    void printingPutsTheWindowImageOnOnePage();
    void printingFailureIsToldAndWindowStaysUsable_data();
    void printingFailureIsToldAndWindowStaysUsable();

  private:
    frmMain& form() { return frmMain::instance(); }
    // Leave the index out for a control addressed by name alone; txtRwy and Image1 are addressed
    // with one.
    QWidget* widget(const QString& name, int index = -1) { return form().controlAs<QWidget>(name, index); }
    QLabel* address() { return form().controlAs<QLabel>(QStringLiteral("Label15")); }
    void click(const char* name) { QTest::mouseClick(widget(QLatin1String(name)), Qt::LeftButton); }
    void showForm();
    // The screen of an opened airport, as opening one leaves it, with the info panel open over it.
    void showAirportWithInfoPanel();
    void touchAddress();
    QMap<QString, ControlState> snapshot();

    std::unique_ptr<ProgramFolder> m_folder;
    std::unique_ptr<MsgBoxScript> m_boxes;
    // Raised by the hook that init installs, in place of really ending the program.
    int m_endProgramCalls = 0;
    platform::SystemHooks m_previousHooks;
};

// Builds the folder first, because the language files and the sound are written into it, and then
// empties the shared language data so that no texts from an earlier test remain.
void TestFrmMainCommands::init() {
    m_folder = std::make_unique<ProgramFolder>();
    m_boxes = std::make_unique<MsgBoxScript>();
    // CurrentLanguage names the .lng file written next. Its texts differ from row to row so the
    // tests can tell them apart: 0011 and 0012 come back as prompt and title of the exit question,
    // 0021 and 0022 as those of the printing failure.
    m_folder->write(QStringLiteral("LangSetting.ini"), "[Language]\r\nCurrentLanguage=English\r\n");
    m_folder->write(QStringLiteral("English.lng"),
                    "[Strings]\r\n0011=\"Leave Veltrano now?\"\r\n0012=\"Leaving\"\r\n"
                    "0021=\"The window could not be printed.\"\r\n"
                    "0022=\"Printer trouble\"\r\n");
    m_folder->copyFromData(QStringLiteral("dallas9.wav"));
    gLanguage.clear();
    m_endProgramCalls = 0;
    // The first hook counts program ends and the second, left empty here, is the beep. The hooks
    // replaced are kept for cleanup, since the lambda refers to this object.
    m_previousHooks = platform::setSystemHooks({[this] { ++m_endProgramCalls; }, {}, {}});
    platform::registerForm(QStringLiteral("frmMain"), &frmMain::instance);
    platform::registerForm(QStringLiteral("frmView"), &frmView::instance);
}

// Unloads the windows while the hooks and the folder are still there, then puts the hooks back
// before the checks, because a failed QCOMPARE returns at once and would skip the lines after it.
void TestFrmMainCommands::cleanup() {
    frmView::instance().Unload();
    form().Unload();
    // Deferred deletions normally wait for the event loop; sending them here removes the old
    // widgets before the next test loads the window again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::setSystemHooks(m_previousHooks);
    QCOMPARE(m_boxes->unexpected(), 0);
    // An answer still pending means that an expected message box never came up.
    QCOMPARE(m_boxes->pending(), 0);
    m_boxes.reset();
    m_folder.reset();
}

void TestFrmMainCommands::showForm() {
    form().Show();
    QVERIFY(QTest::qWaitForWindowActive(form().window()));
}

// Sets the controls directly, so no airport data is needed. The state differs from the start
// screen in many places, which lets the tests notice both an unwanted reset and a missing one.
void TestFrmMainCommands::showAirportWithInfoPanel() {
    showForm();
    for (const char* name :
         {"Frame4", "Frame5", "imgAeroporto", "Label2", "Label11", "Label3", "Label4", "Label5"})
        widget(QLatin1String(name))->show();
    for (int i = 0; i < frmMain::kRecordBoxes; ++i) {
        widget(QStringLiteral("txtRwy"), i)->show();
        // Each box gets its own index as text, so box 3 holds "3"; emptied or swapped boxes show
        // up in a comparison.
        form().controlAs<QLineEdit>(QStringLiteral("txtRwy"), i)->setText(QStringLiteral("%1").arg(i));
    }
    for (int i = 0; i <= 8; ++i) widget(QStringLiteral("Image1"), i)->hide();
    widget(QStringLiteral("Frame2"))->hide();
    auto* search = form().controlAs<QLineEdit>(QStringLiteral("txtNomeAeroporto"));
    search->setText(QStringLiteral("LIRF"));
    search->setEnabled(false);
    // The panel is opened by its real button once the airport controls are showing, so it lies
    // over them.
    click("cmdInfo");
    QVERIFY(widget(QStringLiteral("fraMail"))->isVisible());
}

void TestFrmMainCommands::touchAddress() {
    // A move to where the pointer already is moves nothing: come from elsewhere.
    QTest::mouseMove(form().client(), QPoint(1, 1));
    QTest::mouseMove(address(), address()->rect().center());
    // Retries because the move may be handled only after mouseMove has returned.
    QTRY_COMPARE(address()->palette().color(QPalette::WindowText), kTouchedAddressColour);
}

// Records the state of each control that is a widget, keyed by its qualified name, so two
// snapshots can be compared control by control. Controls that are not widgets are skipped.
QMap<QString, ControlState> TestFrmMainCommands::snapshot() {
    QMap<QString, ControlState> states;
    for (QObject* control : form().controls()) {
        auto* w = qobject_cast<QWidget*>(control);
        if (!w) continue;
        // Filled for line edits and labels only; for other widgets it stays empty, so a changed
        // button caption goes unnoticed.
        QString text;
        if (auto* box = qobject_cast<QLineEdit*>(w)) text = box->text();
        if (auto* label = qobject_cast<QLabel*>(w)) text = label->text();
        states.insert(qualifiedName(w), {w->isHidden(), w->isEnabled(), text, w->geometry(),
                                         w->palette().color(QPalette::WindowText)});
    }
    return states;
}

// Pairs each answer with the number of program ends it must cause: 0 for No, 1 for Yes.
void TestFrmMainCommands::exitQuestion_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("endsProgram");
    QTest::newRow("No") << int(platform::vbNo) << 0;
    QTest::newRow("Yes") << int(platform::vbYes) << 1;
}

void TestFrmMainCommands::exitQuestion() {
    QFETCH(int, answer);
    QFETCH(int, endsProgram);
    showAirportWithInfoPanel();
    // The touched colour goes into the snapshot, so a window that was reloaded behind the question
    // would be noticed.
    touchAddress();
    const QMap<QString, ControlState> before = snapshot();
    // The answer has to be queued before the click, because the box is shown and answered while
    // the click is being handled.
    m_boxes->expect(answer);

    click("cmdEsci");

    QCOMPARE(m_boxes->shown().size(), 1);
    const platform::MsgBoxCall& box = m_boxes->shown().first();
    QCOMPARE(box.prompt, QStringLiteral("Leave Veltrano now?"));
    QCOMPARE(box.title, std::optional<QString>(QStringLiteral("Leaving")));
    QCOMPARE(box.style, platform::vbYesNo + platform::vbQuestion);
    // The hook only counts, so the test goes on after Yes too and can inspect the window.
    QCOMPARE(m_endProgramCalls, endsProgram);
    // The program ends at once or not at all: the window itself is left exactly as it was.
    QVERIFY(form().isLoaded());
    const QMap<QString, ControlState> after = snapshot();
    // With equal key lists, the lookup below finds an entry for each name; a vanished control is
    // reported here rather than compared with a default state.
    QCOMPARE(after.keys(), before.keys());
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QVERIFY2(after[it.key()] == *it, qPrintable(it.key()));
}

// Follows the way from the airport screen to the chart browser and back, and shows that the main
// window is really rebuilt in between while the chosen airport is kept.
void TestFrmMainCommands::procedureButtonReloadsWindowInStartState() {
    QStringList sounds;
    const platform::SoundHook previousSound =
        platform::setSoundHook([&sounds](const QString& path, int flags) {
            // Path and flags are joined into one string, so a single comparison checks the file,
            // the flag value 1 and that just one sound was played.
            sounds << QStringLiteral("%1 %2").arg(path).arg(flags);
        });
    showAirportWithInfoPanel();
    touchAddress();
    // These globals live outside the window, so they must still hold LIRF after it has been
    // replaced.
    gAeroportoScelto = QStringLiteral("LIRF");
    gCodiceICAO = QStringLiteral("LIRF");
    // A QPointer becomes null when its object is deleted, which a plain pointer could not show.
    const QPointer<QMainWindow> oldWindow = form().window();

    click("cmdGrafica");
    // Carries out the pending deletion of the old window; otherwise the null check below could run
    // too early.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Put back before the first check, since a failed check leaves the function and the hook
    // writes to a local list.
    platform::setSoundHook(previousSound);

    QCOMPARE(sounds, QStringList{platform::programFolder() + QStringLiteral("\\dallas9.wav 1")});
    QVERIFY(!oldWindow);  // the old window and its controls are gone
    QVERIFY(form().isLoaded());
    // The new window is loaded but stays hidden while the chart browser is on screen.
    QVERIFY(!form().window()->isVisible());
    QCOMPARE(gAeroportoScelto, QStringLiteral("LIRF"));
    QCOMPARE(gCodiceICAO, QStringLiteral("LIRF"));
    QVERIFY(frmView::instance().isLoaded());
    QVERIFY(frmView::instance().window()->isVisible());

    // The chart browser's exit (usable once a procedure type is chosen) leads back: the start screen,
    // focus in the search box.
    QTest::mouseClick(frmView::instance().controlAs<QWidget>(QStringLiteral("Option1"), 0), Qt::LeftButton);
    QTest::mouseClick(frmView::instance().controlAs<QWidget>(QStringLiteral("Command3")), Qt::LeftButton);
    QVERIFY(!frmView::instance().isLoaded());
    QVERIFY(QTest::qWaitForWindowActive(form().window()));
    auto* search = form().controlAs<QLineEdit>(QStringLiteral("txtNomeAeroporto"));
    QVERIFY(search->text().isEmpty());
    QVERIFY(search->isEnabled());
    QCOMPARE(QApplication::focusWidget(), search);
    for (const char* hidden : {"Frame4", "Frame5", "Frame3", "imgAeroporto", "fraMail", "fraRicerca"})
        QVERIFY2(!widget(QLatin1String(hidden))->isVisible(), hidden);
    for (int i = 0; i < frmMain::kRecordBoxes; ++i)
        QVERIFY(form().controlAs<QLineEdit>(QStringLiteral("txtRwy"), i)->text().isEmpty());
    for (int i = 0; i <= 8; ++i) QVERIFY(widget(QStringLiteral("Image1"), i)->isVisible());
    // The design colour confirms that the label belongs to the new load, as it was touched before
    // the click.
    QCOMPARE(address()->palette().color(QPalette::WindowText), kDesignAddressColour);
}

// In the running program, unloading the only loaded window would end it: the window loads again at once.
void TestFrmMainCommands::procedureButtonKeepsProgramRunning() {
    // An empty hook keeps the test silent; the sound itself is checked in the test above.
    const platform::SoundHook previousSound = platform::setSoundHook([](const QString&, int) {});
    showForm();
    // The click has to happen inside exec, because quitting when the last window closes takes
    // effect only in a running event loop.
    QTimer::singleShot(0, this, [this] { click("cmdGrafica"); });
    // The exit code tells the two endings apart: if the program quits by itself, exec returns 0
    // before the 300 ms are over; if it keeps running, this timer ends it with 42.
    QTimer::singleShot(300, this, [] { QCoreApplication::exit(42); });
    const int result = QCoreApplication::exec();
    platform::setSoundHook(previousSound);
    QCOMPARE(result, 42);
    QVERIFY(form().isLoaded());
}

void TestFrmMainCommands::procedureSoundWithoutDeviceDoesNotFail() {
    int beeps = 0;
    // Replaces the hooks from init to add a beep counter. m_previousHooks is left alone, as it
    // already holds the hooks that cleanup must bring back.
    platform::setSystemHooks({[this] { ++m_endProgramCalls; }, [&beeps] { ++beeps; }, {}});
    showForm();

    click("cmdGrafica");
    // No sound hook is set here, so the real sound path runs; the wait leaves time for a late
    // effect of it to show.
    QTest::qWait(200);

    QVERIFY(form().isLoaded());
    QCOMPARE(beeps, 0);
    QCOMPARE(m_endProgramCalls, 0);
}

void TestFrmMainCommands::infoPanelOpensClosesAndKeepsAddressColour() {
    showForm();
    QWidget* panel = widget(QStringLiteral("fraMail"));
    QVERIFY(!panel->isVisible());
    QCOMPARE(address()->text(), airports::contactAddress());
    QCOMPARE(address()->palette().color(QPalette::WindowText), kDesignAddressColour);
    // Without this attribute the label has no cursor of its own and uses its parent's; the
    // pointer's first pass gives it one.
    QVERIFY(!address()->testAttribute(Qt::WA_SetCursor));

    click("cmdInfo");
    QVERIFY(panel->isVisible());
    touchAddress();
    QCOMPARE(address()->cursor().shape(), Qt::BitmapCursor);
    QTest::mouseMove(widget(QStringLiteral("Label6"), 4));  // moving away sets nothing back
    QCOMPARE(address()->palette().color(QPalette::WindowText), kTouchedAddressColour);

    // Closing the panel only hides it. The label is not rebuilt, so colour and cursor are still
    // the touched ones when the panel opens again.
    QTest::mouseClick(widget(QStringLiteral("cmdEsciMail")), Qt::LeftButton);
    QVERIFY(!panel->isVisible());
    click("cmdInfo");
    QVERIFY(panel->isVisible());
    QCOMPARE(address()->palette().color(QPalette::WindowText), kTouchedAddressColour);
    QCOMPARE(address()->cursor().shape(), Qt::BitmapCursor);

    // A new load of the window hides the panel and brings the design colour back.
    form().Unload();
    showForm();
    QVERIFY(!widget(QStringLiteral("fraMail"))->isVisible());
    QCOMPARE(address()->palette().color(QPalette::WindowText), kDesignAddressColour);
}

void TestFrmMainCommands::addressClickOpensMailLink() {
    QList<QUrl> opened;
    // Collects the links instead of handing them to the desktop's mail program.
    const platform::OpenUrlHook previous =
        platform::setOpenUrlHook([&opened](const QUrl& url) { opened << url; });
    showForm();
    click("cmdInfo");

    QTest::mouseClick(address(), Qt::LeftButton);
    // The second click shows that the label stays active: two clicks give two links.
    QTest::mouseClick(address(), Qt::LeftButton);
    platform::setOpenUrlHook(previous);

    QCOMPARE(opened.size(), 2);
    QCOMPARE(opened.first().toString(), QStringLiteral("mailto:") + airports::contactAddress());
    QCOMPARE(opened.first().scheme(), QStringLiteral("mailto"));
    // In a mailto link the address is the path, with no slashes before it, so it is also compared
    // on its own.
    QCOMPARE(opened.first().path(), airports::contactAddress());
    QVERIFY(widget(QStringLiteral("fraMail"))->isVisible());
}

// With the info panel open the printout shows it over the airport data, exactly as on screen.
void TestFrmMainCommands::printingPutsTheWindowImageOnOnePage() {
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("frmMain.pdf"));
    QList<QImage> printed;
    // The first hook value sends the output to a PDF file, the second receives the image that is
    // printed.
    const platform::PrintHooks previous =
        platform::setPrintHooks({pdf, [&printed](const QImage& image) { printed << image; }});
    showAirportWithInfoPanel();
    // Grabbed before the click, so it shows the window as the user saw it when asking for the
    // printout.
    const QImage onScreen = form().client()->grab().toImage();

    click("cmdStampa");
    platform::setPrintHooks(previous);

    QVERIFY(m_boxes->shown().isEmpty());
    QCOMPARE(printed.size(), 1);
    const QImage image = printed.first();
    // The image is measured in device pixels: a client area of 800 by 600 at a ratio of 1.5 gives
    // 1200 by 900.
    QCOMPARE(image.size(), form().client()->size() * form().client()->devicePixelRatio());
    QCOMPARE(image, onScreen);
    // Two sample points guard against an image that matches but shows the wrong thing: one in the
    // address label must have the panel's background, one in Frame4 must not.
    const QPoint inPanel = address()->mapTo(form().client(), QPoint(4, 4));
    QCOMPARE(QColor(image.pixel(inPanel)), kInfoPanelBack);
    const QPoint inRecordGrid = widget(QStringLiteral("Frame4"))->mapTo(form().client(), QPoint(4, 30));
    QVERIFY(QColor(image.pixel(inRecordGrid)) != kInfoPanelBack);

    // An empty string means that the file passed; otherwise it describes the problem and becomes
    // the failure message.
    const QString problem = onePagePictureProblem(pdf, image.size());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// Both rows lead to the same message box but fail at different points: one with an output file
// that cannot be created, the other with no output file and no printer.
void TestFrmMainCommands::printingFailureIsToldAndWindowStaysUsable_data() {
    QTest::addColumn<bool>("printerInstalled");
    QTest::newRow("printer cannot be opened") << true;
    QTest::newRow("no printer installed") << false;
}

void TestFrmMainCommands::printingFailureIsToldAndWindowStaysUsable() {
    QFETCH(bool, printerInstalled);
    // Never print on a real printer from a test.
    if (!printerInstalled && !QPrinterInfo::defaultPrinter().isNull()) QSKIP("this machine has a printer");
    QTemporaryDir out;
    // The subfolder is never created, so the PDF cannot be opened for writing. An empty path names
    // no file and leaves the printout to the default printer.
    const QString pdf =
        printerInstalled ? out.filePath(QStringLiteral("no such folder/frmMain.pdf")) : QString();
    const platform::PrintHooks previous = platform::setPrintHooks({pdf, {}});
    showAirportWithInfoPanel();
    // The failure box waits for an answer, so OK is queued before the click.
    m_boxes->expect(platform::vbOK);

    click("cmdStampa");
    platform::setPrintHooks(previous);

    QCOMPARE(m_boxes->shown().size(), 1);
    const platform::MsgBoxCall& box = m_boxes->shown().first();
    QCOMPARE(box.prompt, QStringLiteral("The window could not be printed."));
    QCOMPARE(box.title, std::optional<QString>(QStringLiteral("Printer trouble")));
    QCOMPARE(box.style, platform::vbOKOnly + platform::vbExclamation);
    QVERIFY(form().window()->isVisible());
    // Closing the panel with its own button shows that the window still reacts to input after the
    // failure.
    QTest::mouseClick(widget(QStringLiteral("cmdEsciMail")), Qt::LeftButton);
    QVERIFY(!widget(QStringLiteral("fraMail"))->isVisible());
    QCOMPARE(m_endProgramCalls, 0);
}

QTEST_MAIN(TestFrmMainCommands)
#include "tst_frmmain_commands.moc"
