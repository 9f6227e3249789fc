// The compact chart window: load, the refusal to close from the title bar, minimising into the
// notification area, the picture switches, the icon's record and messages, and the way back.

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

#include "airports/airportfolders.h"
#include "app/Module1.h"
#include "charts/chartpicture.h"
#include "charts/frmFS9.h"
#include "charts/frmView.h"
#include "language/modLanguageSupport.h"
#include "platform/codepage.h"
#include "platform/formregistry.h"
#include "platform/mouseevents.h"
#include "platform/notifyicon.h"
#include "platform/scalemode.h"
#include "platform/system.h"
#include "platform/twips.h"
#include "support/controlproperties.h"
#include "support/msgboxscript.h"
#include "support/pictures.h"
#include "support/programfolder.h"

namespace {

// Names the airport's folder and its picture in the test folder and begins the chart's file name,
// so init() sets both gAeroportoScelto and gCodiceICAO to it.
const QString kCode = QStringLiteral("LIRF");
const QString kChart = QStringLiteral("LIRF_SID1.gif");
// The chart is larger than the viewport on both axes, the airport picture smaller.
constexpr QSize kChartSize(600, 800);
// The chart needs both scroll bars and the airport picture neither, so a switch between them also
// shows whether the bars are turned on and off.
constexpr QSize kAirportSize(200, 150);
const QString kCaption = QStringLiteral("LEFT CLICK ZOOM IN");
const QString kTip = QStringLiteral("Charts beside the simulator");
const QString kExitPrompt = QStringLiteral("Quit?");
const QString kExitTitle = QStringLiteral("Exit");
const QString kReadPrompt = QStringLiteral("The file could not be read.");
const QString kReadTitle = QStringLiteral("Read error");

// Another window of the program, to take the activation away from the chart window.
class OtherWindow : public platform::Form {
  public:
    OtherWindow() : Form(QStringLiteral("frmOther")) {}

  protected:
    void buildWindow() override { window()->resize(200, 100); }
};

}  // namespace

// The tests drive the single frmFS9 instance through menu actions, mouse events, window states and
// posted messages. The form takes its input from globals and from files in m_folder, which init()
// prepares and cleanup() takes back, so a test that needs other input for the load must change it
// before showForm().
class TestFrmFS9 : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();

    void loadShowsChartOnTopWithIcon();
    void designLayout_data();
    void designLayout();
    void languageFileSetsCaptions();
    void menuSeparatorsArePlainLines_data();
    void menuSeparatorsArePlainLines();
    void titleBarCloseIsRefusedProgramUnloadGoesThrough();
    void minimiseHidesIntoTrayAndRestoreReloads();
    void minimiseWithoutTrayStaysOnTaskBar();
    void switchesWhileHiddenShowTheWindow();
    void pictureSwitchesResetZoomAndScroll();
    void resizeScalesToRecordedLayout();
    void unreadablePictureIsReported_data();
    void unreadablePictureIsReported();
    void tipField_data();
    void tipField();
    void messageNumbers_data();
    void messageNumbers();
    void iconClicksReachTheWindow_data();
    void iconClicksReachTheWindow();
    void popupRunsTheMenuCommands();
    void popupItemsThatLeaveTheWindow_data();
    void popupItemsThatLeaveTheWindow();
    void newProcedureRemovesIconAndShowsBrowser();
    void linkFromBrowserAndBack();
    void exitAsks_data();
    void exitAsks();

  private:
    frmFS9& form() { return frmFS9::instance(); }
    template <class T = QWidget>
    T* widget(const QString& name) {
        return form().controlAs<T>(name);
    }
    ChartPicture* image1() { return widget<ChartPicture>(QStringLiteral("Image1")); }
    QScrollBar* scroll(const char* name) { return widget<QScrollBar>(QLatin1String(name)); }
    QAction* item(const char* name) { return form().controlAs<QAction>(QLatin1String(name)); }
    // The menu is reached through its action at each call, so the form must be loaded.
    QMenu* mApps() { return item("mApps")->menu(); }
    // The icon is a child of the form's window and is found by type; the result is null before a
    // load and once the icon is removed.
    QSystemTrayIcon* trayIcon() {
        return form().window() ? form().window()->findChild<QSystemTrayIcon*>() : nullptr;
    }
    // A caller that passes its own section must end it with a line break, since the [Strings]
    // header follows directly; an empty section is fine.
    void writeLanguage(const QString& tip, const QByteArray& frmFS9Section = "frmFS9.Caption=\"" +
                                                                             kCaption.toLatin1() + "\"\r\n");
    void showForm();
    // Runs the step once the popup is open, from within the event loop that the handler waits in.
    void whenPopupOpens(std::function<void(QMenu*)> step);
    void zoomAndScroll();
    void verifyStartState(QSize pictureSize);

    std::unique_ptr<ProgramFolder> m_folder;
    std::unique_ptr<MsgBoxScript> m_boxes;
    // A member shared by the tests, so cleanup() unloads it too; otherwise it would still be on
    // screen in the next one.
    OtherWindow m_other;
    int m_ends = 0;
    int m_beeps = 0;
};

// The order matters: the folder exists before files are written, and hooks, tray availability and
// globals are set before a form can load. The first hook counts requests to end the program, so an
// exit leaves the test process running.
void TestFrmFS9::init() {
    m_folder = std::make_unique<ProgramFolder>();
    m_boxes = std::make_unique<MsgBoxScript>();
    m_ends = m_beeps = 0;
    platform::setSystemHooks({[this] { ++m_ends; }, [this] { ++m_beeps; }, {}});
    // Makes the notification area count as present whatever desktop the tests run on; a test of
    // the other case overrides this before showForm().
    platform::setSystemTrayAvailability([] { return true; });
    gLanguage = QStringLiteral("Test");
    writeLanguage(kTip);
    m_folder->write(QStringLiteral("aeroporti/LIRF/Sid/") + kChart, gifPicture(kChartSize));
    m_folder->write(QStringLiteral("aeroporti/LIRF/Aeroporto/LIRF.gif"), gifPicture(kAirportSize));
    gAeroportoScelto = kCode;
    gCodiceICAO = kCode;
    gCartellaProcedure = airports::chartFolderPath(kCode, airports::kSidFolder);
    gFileProcedura = kChart;
    // Registers both windows by name, as each leads to the other: the browser's link opens this
    // one and the new-procedure command goes back.
    platform::registerForm(QStringLiteral("frmView"), &frmView::instance);
    platform::registerForm(QStringLiteral("frmFS9"), &frmFS9::instance);
}

void TestFrmFS9::cleanup() {
    // A popup a case waited for in vain is waited for no longer.
    qDeleteAll(findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly));
    // Unloads the forms while folder, message script and hooks are still in place, then runs the
    // pending deletions, so windows and tray icons are gone before the next test.
    form().Unload();
    frmView::instance().Unload();
    m_other.Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A box that no test expected counts as a failure here, after the unloads, so boxes shown
    // while closing are caught as well.
    QCOMPARE(m_boxes->unexpected(), 0);
    m_boxes.reset();
    m_folder.reset();
    platform::setSystemHooks({});
    platform::setSystemTrayAvailability({});
    gTrayIcon = {};
    gAeroportoScelto.clear();
    gCodiceICAO.clear();
    gCartellaProcedure.clear();
    gFileProcedura.clear();
    gLanguage.clear();
}

// Writes the file that matches gLanguage, with the window's captions first and the numbered
// strings after them. The tip goes through encodeAnsi because tipField() puts characters such as
// the euro sign in it, which toLatin1 cannot represent; the other texts are plain ASCII.
void TestFrmFS9::writeLanguage(const QString& tip, const QByteArray& frmFS9Section) {
    m_folder->write(QStringLiteral("Test.lng"),
                    "[frmFS9]\r\n" + frmFS9Section + "[Strings]\r\n0019=\"" + kReadPrompt.toLatin1() +
                        "\"\r\n0020=\"" + kReadTitle.toLatin1() + "\"\r\n0023=\"" +
                        platform::encodeAnsi(tip) + "\"\r\n0025=\"" + kExitPrompt.toLatin1() +
                        "\"\r\n0026=\"" + kExitTitle.toLatin1() + "\"\r\n");
}

void TestFrmFS9::showForm() {
    form().Show();
    QVERIFY(QTest::qWaitForWindowExposed(form().window()));
}

// Call this before the click or message that opens the popup, since the handler does not go on
// until the menu closes. A timer polls every 10 ms and also fires inside the popup's own event
// loop. It is a child of the test object, so cleanup() can delete it if no popup came, before the
// step could touch locals of a finished test.
void TestFrmFS9::whenPopupOpens(std::function<void(QMenu*)> step) {
    auto* watch = new QTimer(this);
    watch->setInterval(10);
    connect(watch, &QTimer::timeout, this, [this, watch, step] {
        QMenu* menu = mApps();
        if (!menu || QApplication::activePopupWidget() != menu) return;
        // Stopped before the step runs: the step may enter an event loop or unload the form, and
        // another tick would then run it twice or look for a menu that is gone.
        watch->stop();
        watch->deleteLater();
        step(menu);
    });
    watch->start();
}

// Two zoom steps on the picture and the view scrolled away from its start.
void TestFrmFS9::zoomAndScroll() {
    QTest::mouseClick(image1(), Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseClick(image1(), Qt::LeftButton, {}, QPoint(20, 20));
    // 600 by 800 is now 937.5 by 1250, large enough for the scroll values 40 and 30 to be in
    // range.
    QCOMPARE(form().m_View.zoomLevel(), 2);
    scroll("HScroll1")->setValue(40);
    scroll("VScroll1")->setValue(30);
    QCOMPARE(image1()->exactLeft(), -40.0f);
}

// The state right after a picture is loaded: shown at its own size, unzoomed, with both bars at 1.
// Tests call it after zoomAndScroll() or a switch to prove that nothing of the old view remains.
void TestFrmFS9::verifyStartState(QSize pictureSize) {
    QVERIFY(image1()->hasPicture());
    QCOMPARE(image1()->picture().size(), pictureSize);
    QCOMPARE(image1()->exactWidth(), float(pictureSize.width()));
    QCOMPARE(image1()->exactHeight(), float(pictureSize.height()));
    QVERIFY(image1()->isEnabled());
    QCOMPARE(form().m_View.zoomLevel(), 0);
    QCOMPARE(scroll("HScroll1")->value(), 1);
    QCOMPARE(scroll("VScroll1")->value(), 1);
}

void TestFrmFS9::loadShowsChartOnTopWithIcon() {
    showForm();
    QMainWindow* w = form().window();
    QCOMPARE(w->windowTitle(), kCaption);
    QVERIFY(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(w->isVisible());
    QCOMPARE(platform::windowScaleMode(w), platform::ScalePixels);
    QCOMPARE(form().client()->size(), platform::twipsRect(0, 0, 5760, 6465).size());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The whole window, its frame included, is centred.
    const QRect frame = w->frameGeometry();
    // One pixel of play, because halving an odd difference drops half a pixel.
    QVERIFY(qAbs(frame.x() - (screen.width() - frame.width()) / 2) <= 1);
    QVERIFY(qAbs(frame.y() - (screen.height() - frame.height()) / 2) <= 1);

    QCOMPARE(gModoFS9, qint16(1));
    verifyStartState(kChartSize);
    // The scroll values moved from 0 to 1, and the picture with them.
    QCOMPARE(image1()->exactLeft(), -1.0f);
    QCOMPARE(image1()->exactTop(), -1.0f);
    QVERIFY(scroll("HScroll1")->isEnabled());
    // With 15 twips to the pixel the viewport's 5655 twips are 377 pixels, which leaves 600 - 377
    // = 223.
    QCOMPARE(scroll("HScroll1")->maximum(), kChartSize.width() - widget(QStringLiteral("Picture1"))->width());
    const QCursor pointer = widget(QStringLiteral("Picture1"))->cursor();
    QCOMPARE(pointer.shape(), Qt::BitmapCursor);
    QCOMPARE(pointer.hotSpot(), QPoint(9, 8));

    QVERIFY(item("mApps")->isVisible());
    QVERIFY(item("mnuAeroporto")->isEnabled());
    QVERIFY(item("mnuNuovaproc")->isEnabled());
    QVERIFY(!item("mnuProcScelta")->isEnabled());
    QVERIFY(item("mSpazio")->isSeparator());
    QVERIFY(!item("mnuRipris")->isEnabled());
    QVERIFY(item("mSpazio2")->isSeparator());
    QVERIFY(item("mPopExit")->isEnabled());
    QVERIFY(!item("mPopupSys")->isVisible());

    QVERIFY(!gTrayIcon.hIcon.isNull());
    // Equal cache keys show that the tray record, the window and the tray icon share one icon and
    // not look-alike copies.
    QCOMPARE(gTrayIcon.hIcon.cacheKey(), w->windowIcon().cacheKey());
    QSystemTrayIcon* icon = trayIcon();
    QVERIFY(icon);
    QVERIFY(icon->isVisible());
    QCOMPARE(icon->toolTip(), kTip);
    QCOMPARE(icon->icon().cacheKey(), w->windowIcon().cacheKey());
}

void TestFrmFS9::designLayout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    QTest::newRow("HScroll1") << "HScroll1" << QRect(0, 6240, 5775, 255);
    QTest::newRow("VScroll1") << "VScroll1" << QRect(5520, 0, 255, 6255);
    // At 15 twips per pixel this starts 8 pixels left of the client area and is 377 wide; the
    // expected rectangle goes through twipsRect, so no pixel count is fixed in the row.
    QTest::newRow("Picture1") << "Picture1" << QRect(-120, 0, 5655, 6495);
    QTest::newRow("Image2") << "Image2" << QRect(2880, 2520, 615, 735);
}

void TestFrmFS9::designLayout() {
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    showForm();
    QCOMPARE(widget(name)->geometry(),
             platform::twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    // isHidden() is true for a widget hidden by its own flag, whereas !isVisible() would also hold
    // if just a parent were hidden.
    QVERIFY(widget(QStringLiteral("Image2"))->isHidden());
    // The scroll bars lie above the viewport.
    QCOMPARE(form().client()->childAt(widget(QStringLiteral("HScroll1"))->geometry().center()),
             widget(QStringLiteral("HScroll1")));
    QCOMPARE(form().client()->childAt(widget(QStringLiteral("VScroll1"))->geometry().center()),
             widget(QStringLiteral("VScroll1")));
}

void TestFrmFS9::languageFileSetsCaptions() {
    writeLanguage(kTip,
                  "frmFS9.Caption=\"CHARTS\"\r\nmApps.Caption=\"&Applications\"\r\n"
                  "mnuRipris.Caption=\"&Restore\"\r\n");
    showForm();
    QCOMPARE(form().window()->windowTitle(), QStringLiteral("CHARTS"));
    QCOMPARE(item("mApps")->text(), QStringLiteral("&Applications"));
    QCOMPARE(item("mnuRipris")->text(), QStringLiteral("&Restore"));
    // The file has no key for this item, so it keeps its design caption.
    QCOMPARE(item("mnuAeroporto")->text(), QStringLiteral("&Aeroporto Scelto"));
}

void TestFrmFS9::menuSeparatorsArePlainLines_data() {
    QTest::addColumn<QByteArray>("section");  // the language file's section of the window
    QTest::addColumn<QString>("caption");     // what the separators' Caption reads
    QTest::newRow("design") << QByteArray() << "-";
    QTest::newRow("captions in the language file")
        << QByteArray("mSpazio.Caption=\"-\"\r\nmSpazio2.Caption=\"-\"\r\n") << "-";
    QTest::newRow("a text for a separator")
        << QByteArray("mSpazio.Caption=\"Line\"\r\nmSpazio2.Caption=\"Line\"\r\n") << "Line";
}

// The "-" items are separators, drawn as a plain line with no label beside it, whatever a language file
// gives as their caption.
void TestFrmFS9::menuSeparatorsArePlainLines() {
    QFETCH(QByteArray, section);
    QFETCH(QString, caption);
    writeLanguage(kTip, section);
    showForm();
    QMenu* menu = mApps();
    menu->ensurePolished();
    menu->adjustSize();
    const QImage drawn = menu->grab().toImage();
    QMenu plain;
    // The same width makes the two separator rows the same size, as the images are compared pixel
    // by pixel.
    plain.setFixedWidth(menu->width());
    plain.addAction(QStringLiteral("&Aeroporto Scelto"));
    QAction* line = plain.addSeparator();
    // The separator needs an item on each side, because QMenu collapses separators at the start or
    // end of a menu.
    plain.addAction(QStringLiteral("&Exit"));
    plain.ensurePolished();
    plain.adjustSize();
    const QImage plainLine = plain.grab(plain.actionGeometry(line)).toImage();
    for (const char* name : {"mSpazio", "mSpazio2"}) {
        QAction* separator = item(name);
        QVERIFY(separator->isSeparator());
        // The caption is still stored and readable; it is just not drawn.
        QCOMPARE(textProperty(separator, QStringLiteral("Caption")), caption);
        const QRect row = menu->actionGeometry(separator);
        QCOMPARE(drawn.copy(row), plainLine);
    }
}

void TestFrmFS9::titleBarCloseIsRefusedProgramUnloadGoesThrough() {
    showForm();
    QPointer<QSystemTrayIcon> icon = trayIcon();
    // close() returns false when the close event is ignored, which is how the form refuses the
    // title bar; Unload() below takes the program's own way and succeeds.
    QVERIFY(!form().window()->close());
    QVERIFY(form().isLoaded());
    QVERIFY(form().window()->isVisible());
    QVERIFY(form().Unload());
    QVERIFY(!form().isLoaded());
    // The unload leaves the icon alone; it goes with its window.
    QVERIFY(icon);
    // The window dies through a deferred deletion, and the QPointer turns null when the icon, its
    // child, is destroyed with it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!icon);
}

void TestFrmFS9::minimiseHidesIntoTrayAndRestoreReloads() {
    showForm();
    zoomAndScroll();
    // Minimising hides the window but does not unload the form, so the tray icon and the menu keep
    // working.
    form().window()->setWindowState(Qt::WindowMinimized);
    QVERIFY(form().isLoaded());
    QVERIFY(!form().window()->isVisible());
    QVERIFY(item("mnuRipris")->isEnabled());
    QVERIFY(trayIcon());

    item("mnuRipris")->trigger();
    QVERIFY(form().window()->isVisible());
    QCOMPARE(form().windowState(), int(platform::Form::StateNormal));
    QVERIFY(!item("mnuRipris")->isEnabled());
    // The zoom of two steps and the scrolled position are gone, so restoring loads the picture
    // again and does not merely show the window.
    verifyStartState(kChartSize);
}

// With no notification area to come back from, the window stays minimised on the task bar.
void TestFrmFS9::minimiseWithoutTrayStaysOnTaskBar() {
    // Set before the form loads and before it is minimised, so the window finds no notification
    // area at either point.
    platform::setSystemTrayAvailability([] { return false; });
    showForm();
    form().window()->setWindowState(Qt::WindowMinimized);
    QVERIFY(form().window()->isVisible());
    QCOMPARE(form().windowState(), int(platform::Form::StateMinimized));
    QVERIFY(item("mnuRipris")->isEnabled());
    form().window()->setWindowState(Qt::WindowNoState);
    QVERIFY(form().window()->isVisible());
    QCOMPARE(form().windowState(), int(platform::Form::StateNormal));
}

void TestFrmFS9::switchesWhileHiddenShowTheWindow() {
    showForm();
    form().window()->setWindowState(Qt::WindowMinimized);
    QVERIFY(!form().window()->isVisible());
    item("mnuAeroporto")->trigger();
    QVERIFY(form().window()->isVisible());
    QCOMPARE(form().windowState(), int(platform::Form::StateNormal));
    // Switching shows the window without the restore command, and the restore item stays enabled.
    QVERIFY(item("mnuRipris")->isEnabled());
    QCOMPARE(gModoFS9, qint16(2));
    // The image is the 200 by 150 airport picture, though the control is stretched to 600 by 800
    // below.
    QCOMPARE(image1()->picture().size(), kAirportSize);
    QCOMPARE(form().m_View.zoomLevel(), 0);
    // Restoring is a resize: the scaler stretches the new picture to the size recorded for the chart.
    QCOMPARE(image1()->exactWidth(), float(kChartSize.width()));
    QCOMPARE(image1()->exactHeight(), float(kChartSize.height()));
}

void TestFrmFS9::pictureSwitchesResetZoomAndScroll() {
    showForm();
    zoomAndScroll();
    item("mnuAeroporto")->trigger();
    QCOMPARE(gModoFS9, qint16(2));
    QVERIFY(!item("mnuAeroporto")->isEnabled());
    QVERIFY(item("mnuProcScelta")->isEnabled());
    verifyStartState(kAirportSize);
    QVERIFY(!scroll("HScroll1")->isEnabled());
    QVERIFY(!scroll("VScroll1")->isEnabled());

    // One step out takes the airport picture to level -1, so the level 0 checked after the switch
    // back is a real reset.
    QTest::mouseClick(image1(), Qt::RightButton, {}, QPoint(5, 5));
    QCOMPARE(form().m_View.zoomLevel(), -1);
    item("mnuProcScelta")->trigger();
    QCOMPARE(gModoFS9, qint16(1));
    QVERIFY(item("mnuAeroporto")->isEnabled());
    QVERIFY(!item("mnuProcScelta")->isEnabled());
    verifyStartState(kChartSize);
    QVERIFY(scroll("HScroll1")->isEnabled());
    QVERIFY(scroll("VScroll1")->isEnabled());
}

// Every resize sets the controls, the picture included, to the layout recorded at the first display,
// scaled to the window's inner size.
void TestFrmFS9::resizeScalesToRecordedLayout() {
    showForm();
    QMainWindow* w = form().window();
    const QSize inner = form().client()->size();
    const QRect hscroll = widget(QStringLiteral("HScroll1"))->geometry();
    const QRect picture1 = widget(QStringLiteral("Picture1"))->geometry();
    zoomAndScroll();

    // The window grows by the client's size and not to twice its own, because the menu bar does
    // not scale with it; the client area then is twice as large.
    w->resize(w->size() + inner);
    QTRY_COMPARE(form().client()->size(), inner * 2);
    QCOMPARE(widget(QStringLiteral("HScroll1"))->geometry(),
             QRect(hscroll.topLeft() * 2, hscroll.size() * 2));
    QCOMPARE(widget(QStringLiteral("Picture1"))->geometry(),
             QRect(picture1.topLeft() * 2, picture1.size() * 2));
    // 1200 and 1600 come from the recorded 600 by 800; the zoomed size of 937.5 by 1250 plays no
    // part.
    QCOMPARE(image1()->exactWidth(), float(kChartSize.width() * 2));
    QCOMPARE(image1()->exactHeight(), float(kChartSize.height() * 2));

    w->resize(w->size() - inner);
    QTRY_COMPARE(form().client()->size(), inner);
    QCOMPARE(widget(QStringLiteral("HScroll1"))->geometry(), hscroll);
    QCOMPARE(widget(QStringLiteral("Picture1"))->geometry(), picture1);
    QCOMPARE(image1()->exactWidth(), float(kChartSize.width()));
    QCOMPARE(image1()->exactLeft(), -1.0f);
}

void TestFrmFS9::unreadablePictureIsReported_data() {
    QTest::addColumn<bool>("airportPicture");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("code");
    QTest::newRow("chart missing") << false << QByteArray() << false << kCode;
    QTest::newRow("chart not a picture") << false << QByteArrayLiteral("GIF89a") << true << kCode;
    QTest::newRow("chart too large") << false << hugeGifPicture() << true << kCode;
    QTest::newRow("chart cut off") << false << cutOffGifPicture(kChartSize) << true << kCode;
    QTest::newRow("airport picture missing") << true << QByteArray() << false << kCode;
    QTest::newRow("airport picture not a picture") << true << QByteArrayLiteral("text") << true << kCode;
    QTest::newRow("airport picture cut off") << true << cutOffGifPicture(kAirportSize) << true << kCode;
    // The picture file itself is good here; with an empty code there is no airport to find it by.
    QTest::newRow("empty airport code") << true << gifPicture(kAirportSize) << true << QString();
}

// The window reports the picture it cannot show and stays usable.
void TestFrmFS9::unreadablePictureIsReported() {
    QFETCH(bool, airportPicture);
    QFETCH(QByteArray, content);
    QFETCH(bool, present);
    QFETCH(QString, code);
    const QString file = airportPicture ? QStringLiteral("aeroporti/LIRF/Aeroporto/LIRF.gif")
                                        : QStringLiteral("aeroporti/LIRF/Sid/") + kChart;
    QFile::remove(m_folder->file(file));
    if (present) m_folder->write(file, content);
    gAeroportoScelto = code;

    // Registered before the form is shown, because a bad chart is already reported during the
    // load.
    m_boxes->expect(platform::vbOK);
    if (airportPicture) {
        showForm();
        // The chart loads well first, so the one box counted below belongs to the airport picture.
        item("mnuAeroporto")->trigger();
    } else {
        showForm();
    }
    QCOMPARE(m_boxes->shown().size(), 1);
    QCOMPARE(m_boxes->shown().first().prompt, kReadPrompt);
    QCOMPARE(m_boxes->shown().first().title, kReadTitle);
    QCOMPARE(m_boxes->shown().first().style, int(platform::vbExclamation));
    QVERIFY(form().window()->isVisible());
    // The control is left empty, so a failed switch does not go on showing the former picture.
    QVERIFY(!image1()->hasPicture());

    // The other picture still shows.
    gAeroportoScelto = kCode;
    if (airportPicture) {
        item("mnuProcScelta")->trigger();
        verifyStartState(kChartSize);
    } else {
        item("mnuAeroporto")->trigger();
        verifyStartState(kAirportSize);
    }
}

// The field is 64 characters wide: the text, a NUL, then spaces. The 27 characters of kTip are
// followed by the NUL and 36 spaces; 63 characters leave room for just the NUL, and at 64 there is
// none. The shown tip ends at the NUL or at the field's end.
void TestFrmFS9::tipField_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("shown");
    const QString nul(QChar(u'\0'));
    // Nine characters seven times make 63.
    const QString t63 = QStringLiteral("Veltrano-").repeated(7);
    const QString t64 = t63 + QLatin1Char('X');
    const QString t65 = t64 + QLatin1Char('Y');
    QTest::newRow("short") << kTip << kTip + nul + QString(64 - kTip.size() - 1, u' ') << kTip;
    QTest::newRow("63 characters") << t63 << t63 + nul << t63;
    QTest::newRow("64 characters: no NUL") << t64 << t64 << t64;
    QTest::newRow("65 characters: cut") << t65 << t64 << t64;
    QTest::newRow("empty") << QString() << nul + QString(63, u' ') << QString();
    const QString accents = QStringLiteral("Citt\u00e0 \u2013 carte \u20ac \u00e9");
    QTest::newRow("code page characters")
        << accents << accents + nul + QString(64 - accents.size() - 1, u' ') << accents;
}

void TestFrmFS9::tipField() {
    QFETCH(QString, text);
    QFETCH(QString, field);
    QFETCH(QString, shown);
    writeLanguage(text);
    showForm();
    QCOMPARE(gTrayIcon.szTip.size(), 64);
    QCOMPARE(gTrayIcon.szTip, field);
    QCOMPARE(trayIcon()->toolTip(), shown);
}

// Each number is tried with the window shown, and 512 to 517 again with the window in the tray;
// popup is true for 517 alone.
void TestFrmFS9::messageNumbers_data() {
    QTest::addColumn<int>("message");
    QTest::addColumn<bool>("inTray");
    QTest::addColumn<bool>("popup");
    QTest::newRow("512 mouse moved") << 512 << false << false;
    QTest::newRow("513 left pressed") << 513 << false << false;
    QTest::newRow("514 left released") << 514 << false << false;
    QTest::newRow("515 left double click") << 515 << false << false;
    QTest::newRow("516 right pressed") << 516 << false << false;
    QTest::newRow("517 right released") << 517 << false << true;
    QTest::newRow("518 right double click") << 518 << false << false;
    QTest::newRow("519 middle pressed") << 519 << false << false;
    QTest::newRow("520 middle released") << 520 << false << false;
    QTest::newRow("521 middle double click") << 521 << false << false;
    QTest::newRow("512 while in the tray") << 512 << true << false;
    QTest::newRow("513 while in the tray") << 513 << true << false;
    QTest::newRow("514 while in the tray") << 514 << true << false;
    QTest::newRow("515 while in the tray") << 515 << true << false;
    QTest::newRow("516 while in the tray") << 516 << true << false;
    QTest::newRow("517 while in the tray") << 517 << true << true;
}

// A message arrives as a queued mouse move over the window whose x is its number: 517 opens the menu at the
// pointer and waits in it, so that the message after it comes only once the menu is closed; every other
// brings a shown window to the front and leaves a hidden one hidden.
void TestFrmFS9::messageNumbers() {
    QFETCH(int, message);
    QFETCH(bool, inTray);
    QFETCH(bool, popup);
    showForm();
    // Another window takes the activation first, otherwise coming to the front could not be told
    // from having been there.
    m_other.Show();
    QTRY_COMPARE(QApplication::activeWindow(), m_other.window());
    if (inTray) form().window()->setWindowState(Qt::WindowMinimized);
    QCursor::setPos(200, 150);

    bool opened = false;
    QWidget* activeInPopup = nullptr;
    QRect popupAt;
    if (popup)
        whenPopupOpens([&](QMenu* menu) {
            opened = true;
            // If the queued move were handled while the menu is open, a shown chart window would
            // be active by now; the other window must still be.
            activeInPopup = QApplication::activeWindow();
            popupAt = menu->geometry();
            // Escape closes the menu without choosing an item, which ends the handler's wait.
            QTest::keyClick(menu, Qt::Key_Escape);
        });
    platform::postMouseMove(form().client(), QPointF(message, 0));
    // What the icon sends next, a move, waits while the menu is open.
    if (popup) platform::postMouseMove(form().client(), QPointF(platform::WM_MOUSEMOVE, 0));

    if (popup) {
        QTRY_VERIFY(opened && !mApps()->isVisible());
        QCOMPARE(activeInPopup, m_other.window());
        QCOMPARE(popupAt.topLeft(), QPoint(200, 150));
    } else {
        // Gives the queued message time to be handled, after which no menu may be open.
        QTest::qWait(50);
        QVERIFY(!mApps()->isVisible());
    }
    QCOMPARE(form().window()->isVisible(), !inTray);
    if (inTray) {
        // The message sets a hidden window back to the normal state without showing it; the second
        // wait catches a window that appears late.
        QTRY_COMPARE(form().windowState(), int(platform::Form::StateNormal));
        QTest::qWait(50);
        QVERIFY(!form().window()->isVisible());
    } else {
        QTRY_COMPARE(QApplication::activeWindow(), form().window());
    }
    // No command ran.
    QCOMPARE(gModoFS9, qint16(1));
    QVERIFY(item("mnuAeroporto")->isEnabled());
    QCOMPARE(item("mnuRipris")->isEnabled(), inTray);
}

void TestFrmFS9::iconClicksReachTheWindow_data() {
    QTest::addColumn<int>("reason");
    QTest::addColumn<bool>("popup");
    QTest::newRow("right click") << int(QSystemTrayIcon::Context) << true;
    QTest::newRow("left click") << int(QSystemTrayIcon::Trigger) << false;
    QTest::newRow("double click") << int(QSystemTrayIcon::DoubleClick) << false;
    QTest::newRow("middle click") << int(QSystemTrayIcon::MiddleClick) << false;
}

// Where only Qt's icon works, its clicks come as the messages it can tell.
void TestFrmFS9::iconClicksReachTheWindow() {
    QFETCH(int, reason);
    QFETCH(bool, popup);
    showForm();
    m_other.Show();
    QTRY_COMPARE(QApplication::activeWindow(), m_other.window());
    bool opened = false;
    if (popup)
        whenPopupOpens([&](QMenu* menu) {
            opened = true;
            menu->close();
        });
    // The signal may return before the message it causes is handled, so the results are awaited.
    emit trayIcon()->activated(QSystemTrayIcon::ActivationReason(reason));
    if (popup) {
        QTRY_VERIFY(opened && !mApps()->isVisible());
    } else {
        QTRY_COMPARE(QApplication::activeWindow(), form().window());
        QVERIFY(!mApps()->isVisible());
    }
}

// The icon's popup is the window's menu: its items run the same commands.
void TestFrmFS9::popupRunsTheMenuCommands() {
    showForm();
    whenPopupOpens([this](QMenu* menu) {
        // Clicking the item's rectangle in the menu runs the action as a user would, through the
        // popup and not through trigger().
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item("mnuAeroporto")).center());
    });
    emit trayIcon()->activated(QSystemTrayIcon::Context);
    QTRY_COMPARE(gModoFS9, qint16(2));
    QVERIFY(!mApps()->isVisible());
    verifyStartState(kAirportSize);
}

void TestFrmFS9::popupItemsThatLeaveTheWindow_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("Nuova Procedura") << "mnuNuovaproc";
    QTest::newRow("Exit") << "mPopExit";
}

// The handler waits in the popup while the chosen item takes the icon away and leaves the window.
void TestFrmFS9::popupItemsThatLeaveTheWindow() {
    QFETCH(QString, name);
    const bool exit = name == QLatin1String("mPopExit");
    // The exit item asks first, so the answer has to be ready before the popup opens.
    if (exit) m_boxes->expect(platform::vbYes);
    frmView::instance().Hide();  // as its link button leaves it
    showForm();
    QPointer<QSystemTrayIcon> icon = trayIcon();
    whenPopupOpens([this, name](QMenu* menu) {
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item(qPrintable(name))).center());
    });
    emit icon->activated(QSystemTrayIcon::Context);
    // The icon is destroyed by the command it started, so it is watched through a QPointer and
    // awaited.
    QTRY_VERIFY(!icon);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (exit) {
        // The hook counts the end and returns, so the test goes on where the program would stop.
        QCOMPARE(m_ends, 1);
    } else {
        QVERIFY(!form().isLoaded());
        QVERIFY(frmView::instance().window()->isVisible());
    }
}

void TestFrmFS9::newProcedureRemovesIconAndShowsBrowser() {
    frmView::instance().Hide();  // as its link button leaves it
    showForm();
    QPointer<QSystemTrayIcon> icon = trayIcon();
    QVERIFY(icon);
    // Moves to mode 2 first, so that the mode 1 checked after the next load is seen to be set
    // afresh.
    item("mnuAeroporto")->trigger();

    item("mnuNuovaproc")->trigger();
    // The icon is gone at once, without the deferred deletions being run: the command removes it
    // itself, unlike a plain Unload(), which leaves it to the window.
    QVERIFY(!icon);
    QVERIFY(!form().isLoaded());
    QVERIFY(frmView::instance().window()->isVisible());

    // The next link loads the window afresh: chart mode, menus as designed, a new icon.
    frmView::instance().Hide();
    showForm();
    QCOMPARE(gModoFS9, qint16(1));
    QVERIFY(item("mnuAeroporto")->isEnabled());
    QVERIFY(!item("mnuProcScelta")->isEnabled());
    QVERIFY(!item("mnuRipris")->isEnabled());
    QVERIFY(trayIcon());
    verifyStartState(kChartSize);
}

// The browser's link button leads here with the chart opened there; "Nuova Procedura" leads back.
void TestFrmFS9::linkFromBrowserAndBack() {
    // Cleared so that the chart shown later must come from the click in the browser's list and not
    // from init().
    gFileProcedura.clear();
    frmView& browser = frmView::instance();
    browser.Show();
    QVERIFY(QTest::qWaitForWindowExposed(browser.window()));
    // Index 0 of Option1 fills the list from the Sid folder, where init() wrote one chart.
    QTest::mouseClick(browser.controlAs<QWidget>(QStringLiteral("Option1"), 0), Qt::LeftButton);
    auto* list = browser.controlAs<QListWidget>(QStringLiteral("List1"));
    QCOMPARE(list->count(), 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    auto* link = browser.controlAs<QToolButton>(QStringLiteral("Command4"));
    QVERIFY(link->isEnabled());

    QTest::mouseClick(link, Qt::LeftButton);
    QVERIFY(browser.isLoaded());
    // Hidden but still loaded, so the same browser window can be shown again on the way back.
    QVERIFY(!browser.window()->isVisible());
    QVERIFY(form().window()->isVisible());
    QCOMPARE(image1()->picture().size(), kChartSize);

    item("mnuNuovaproc")->trigger();
    QVERIFY(!form().isLoaded());
    QVERIFY(browser.window()->isVisible());
}

void TestFrmFS9::exitAsks_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("yes") << int(platform::vbYes);
    QTest::newRow("no") << int(platform::vbNo);
}

void TestFrmFS9::exitAsks() {
    QFETCH(int, answer);
    showForm();
    QPointer<QSystemTrayIcon> icon = trayIcon();
    m_boxes->expect(answer);
    item("mPopExit")->trigger();
    QCOMPARE(m_boxes->shown().size(), 1);
    QCOMPARE(m_boxes->shown().first().prompt, kExitPrompt);
    QCOMPARE(m_boxes->shown().first().title, kExitTitle);
    QCOMPARE(m_boxes->shown().first().style, 36);
    // A yes removes the tray icon and asks for the end once; a no does neither. The form stays
    // loaded in both cases, as the counting hook returns.
    const bool yes = answer == platform::vbYes;
    QCOMPARE(m_ends, yes ? 1 : 0);
    QCOMPARE(bool(icon), !yes);
    QVERIFY(form().isLoaded());
}

QTEST_MAIN(TestFrmFS9)
#include "tst_frmfs9.moc"
