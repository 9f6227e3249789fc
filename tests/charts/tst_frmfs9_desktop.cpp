// The compact chart window on a desktop with a window manager and a notification area, seen as the X server
// shows it: the icon shows in the tray and answers clicks, the window stays on top, also after the flag is
// set on a shown window, hides in the tray and comes back only from the menu, and it is centred with its
// frame.

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDebug>
#include <QMainWindow>
#include <QMenu>
#include <QRegularExpression>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTest>
#include <QWindow>

#include "airports/airportfolders.h"
#include "app/Module1.h"
#include "charts/frmFS9.h"
#include "language/modLanguageSupport.h"
#include "platform/windoworder.h"
#include "support/desktoptest.h"
#include "support/pictures.h"
#include "support/programfolder.h"

class TestFrmFS9Desktop : public QObject {
    Q_OBJECT
  public:
    TestFrmFS9Desktop(XvfbSession& x, QString failure) : m_x(x), m_failure(std::move(failure)) {}

  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void iconInTrayAndWindowOnTop();
    void iconClicksReachTheWindow();
    void minimisedIntoTrayAndBack_data();
    void minimisedIntoTrayAndBack();
    void centredWithItsFrame();
    void topmostFlagOnShownWindowShowsItAgain();

  private:
    frmFS9& form() { return frmFS9::instance(); }
    QSystemTrayIcon* trayIcon() { return form().window()->findChild<QSystemTrayIcon*>(); }
    // The X window now: Qt makes a new one when a shown window's flags change.
    static WId nativeId(const QWidget* window) { return window->windowHandle()->winId(); }
    bool mapped(const QWidget* window) {
        return m_x.mapState(nativeId(window)) == QLatin1String("IsViewable");
    }
    // What the screen shows of the window, whichever native window Qt has for it now.
    QList<WId> shownWindows(const QWidget* window) {
        return m_x.viewableWindowsTitled(window->windowTitle());
    }
    bool above(const QWidget* window) {
        return m_x.netWmState(nativeId(window)).contains(QLatin1String("_NET_WM_STATE_ABOVE"));
    }
    // Clicks a mouse button on the icon as the user does, through the X server.
    void clickIcon(int button, int repeat = 1);
    void showForm();

    XvfbSession& m_x;
    QString m_failure;
    std::unique_ptr<ProgramFolder> m_folder;
};

void TestFrmFS9Desktop::initTestCase() {
    if (!m_failure.isEmpty()) QSKIP(qPrintable(m_failure));
    QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 10000);
}

void TestFrmFS9Desktop::init() {
    m_folder = std::make_unique<ProgramFolder>();
    gLanguage = QStringLiteral("Test");
    // The window's title tells it from the other windows on the screen.
    m_folder->write(
        QStringLiteral("Test.lng"),
        "[frmFS9]\r\nfrmFS9.Caption=\"Veltrano compact\"\r\n[Strings]\r\n0023=\"Veltrano charts\"\r\n");
    m_folder->write(QStringLiteral("aeroporti/LIRF/Sid/LIRF_SID1.gif"), gifPicture(QSize(600, 800)));
    m_folder->write(QStringLiteral("aeroporti/LIRF/Aeroporto/LIRF.gif"), gifPicture(QSize(200, 150)));
    gAeroportoScelto = gCodiceICAO = QStringLiteral("LIRF");
    gCartellaProcedure = airports::chartFolderPath(gAeroportoScelto, airports::kSidFolder);
    gFileProcedura = QStringLiteral("LIRF_SID1.gif");
}

void TestFrmFS9Desktop::cleanup() {
    form().Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_folder.reset();
    gTrayIcon = {};
    gLanguage.clear();
}

void TestFrmFS9Desktop::showForm() {
    form().Show();
    QVERIFY(QTest::qWaitForWindowExposed(form().window()));
    QVERIFY(trayIcon());
    QTRY_VERIFY_WITH_TIMEOUT(!trayIcon()->geometry().isEmpty(), 10000);
}

void TestFrmFS9Desktop::clickIcon(int button, int repeat) {
    QVERIFY(m_x.click(trayIcon()->geometry().center(), button, repeat));
}

void TestFrmFS9Desktop::iconInTrayAndWindowOnTop() {
    showForm();
    QVERIFY(trayIcon()->isVisible());
    QCOMPARE(trayIcon()->toolTip(), QStringLiteral("Veltrano charts"));
    QVERIFY(form().window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(above(form().window()));
    QVERIFY(mapped(form().window()));
}

void TestFrmFS9Desktop::iconClicksReachTheWindow() {
    showForm();
    QMenu* menu = form().controlAs<QAction>(QStringLiteral("mApps"))->menu();
    clickIcon(3);
    QTRY_VERIFY_WITH_TIMEOUT(menu->isVisible(), 5000);
    // The menu opens at the pointer, over the icon.
    QCOMPARE(QCursor::pos(), trayIcon()->geometry().center());
    QVERIFY(menu->geometry().adjusted(-2, -2, 2, 2).contains(QCursor::pos()));
    menu->close();
    QTRY_VERIFY(!menu->isVisible());
    clickIcon(1);
    QTest::qWait(200);
    QVERIFY(!menu->isVisible());
    QVERIFY(mapped(form().window()));
}

void TestFrmFS9Desktop::minimisedIntoTrayAndBack_data() {
    QTest::addColumn<int>("clicks");
    QTest::newRow("left click") << 1;
    QTest::newRow("left double click") << 2;
}

void TestFrmFS9Desktop::minimisedIntoTrayAndBack() {
    QFETCH(int, clicks);
    // Qt must not map the hidden window behind its own back.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("called on mapped window")));
    showForm();
    QWidget* w = form().window();
    QCOMPARE(w->windowTitle(), QStringLiteral("Veltrano compact"));
    QTRY_COMPARE(shownWindows(w), QList<WId>{nativeId(w)});
    const QRect placed = m_x.frameGeometry(nativeId(w));
    w->setWindowState(Qt::WindowMinimized);
    QTRY_VERIFY(shownWindows(w).isEmpty());
    QVERIFY(!w->isVisible());
    QVERIFY(trayIcon()->isVisible());
    QVERIFY(form().controlAs<QAction>(QStringLiteral("mnuRipris"))->isEnabled());

    // The icon's left button makes the state normal for the next showing, and shows nothing.
    clickIcon(1, clicks);
    QTRY_COMPARE(form().windowState(), int(platform::Form::StateNormal));
    QTest::qWait(500);
    QVERIFY(shownWindows(w).isEmpty());
    QVERIFY(!w->isVisible());

    // The popup's "Ripristina" does, in the normal state, on top and where the window was.
    clickIcon(3);
    QMenu* menu = form().controlAs<QAction>(QStringLiteral("mApps"))->menu();
    QTRY_VERIFY_WITH_TIMEOUT(menu->isVisible(), 5000);
    QAction* restore = form().controlAs<QAction>(QStringLiteral("mnuRipris"));
    QVERIFY(restore->isEnabled());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(restore).center());
    QTRY_VERIFY(mapped(w));
    QCOMPARE(shownWindows(w), QList<WId>{nativeId(w)});
    QTRY_VERIFY(above(w));
    QVERIFY(!m_x.netWmState(nativeId(w)).contains(QLatin1String("_NET_WM_STATE_HIDDEN")));
    QTRY_COMPARE(m_x.frameGeometry(nativeId(w)), placed);
    QVERIFY(w->isVisible());
    QCOMPARE(form().windowState(), int(platform::Form::StateNormal));
    QVERIFY(!restore->isEnabled());
}

// The whole window, the frame and the title bar included, is centred on the screen.
void TestFrmFS9Desktop::centredWithItsFrame() {
    showForm();
    QWidget* w = form().window();
    QTRY_VERIFY(mapped(w));
    const QRect screen = w->screen()->geometry();
    QRect frame;
    QTRY_VERIFY((frame = m_x.frameGeometry(nativeId(w))).height() > w->height());
    QVERIFY2(qAbs(frame.left() - (screen.width() - frame.width()) / 2.0) <= 1,
             qPrintable(QDebug::toString(frame)));
    QVERIFY2(qAbs(frame.top() - (screen.height() - frame.height()) / 2.0) <= 1,
             qPrintable(QDebug::toString(frame)));
}

void TestFrmFS9Desktop::topmostFlagOnShownWindowShowsItAgain() {
    QWidget window;
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!above(&window));
    platform::SetWindowTopmost(&window);
    QVERIFY(window.isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(mapped(&window));
    QVERIFY(above(&window));
}

VELTRANO_DESKTOP_TEST_MAIN(TestFrmFS9Desktop)
#include "tst_frmfs9_desktop.moc"
