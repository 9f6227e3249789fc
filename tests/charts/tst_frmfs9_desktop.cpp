// The compact chart window on a real X desktop with a notification area: the icon shows in the tray and
// answers clicks, and the window stays on top, also after the flag is set on a shown window.

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMainWindow>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTest>
#include <QWindow>

#include "airports/airportfolders.h"
#include "app/Module1.h"
#include "charts/frmFS9.h"
#include "language/modLanguageSupport.h"
#include "platform/windoworder.h"
#include "support/pictures.h"
#include "support/programfolder.h"
#include "support/xvfbsession.h"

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
    void minimisedIntoTrayAndBack();
    void topmostFlagOnShownWindowShowsItAgain();

  private:
    frmFS9& form() { return frmFS9::instance(); }
    QSystemTrayIcon* trayIcon() { return form().window()->findChild<QSystemTrayIcon*>(); }
    QString windowInfo(const QWidget* window) {
        return m_x.run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), nativeId(window)})
            .value_or(QString());
    }
    QString netWmState(const QWidget* window) {
        return m_x
            .run(QStringLiteral("xprop"),
                 {QStringLiteral("-id"), nativeId(window), QStringLiteral("_NET_WM_STATE")})
            .value_or(QString());
    }
    // The X window now: Qt makes a new one when a shown window's flags change.
    static QString nativeId(const QWidget* window) {
        return QString::number(window->windowHandle()->winId());
    }
    bool mapped(const QWidget* window) { return windowInfo(window).contains(QLatin1String("IsViewable")); }
    // Clicks a mouse button on the icon as the user does, through the X server.
    void clickIcon(int button);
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
    m_folder->write(QStringLiteral("Test.lng"), "[Strings]\r\n0023=\"Veltrano charts\"\r\n");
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

void TestFrmFS9Desktop::clickIcon(int button) {
    const QPoint centre = trayIcon()->geometry().center();
    QVERIFY(m_x.run(QStringLiteral("xdotool"),
                    {QStringLiteral("mousemove"), QString::number(centre.x()), QString::number(centre.y()),
                     QStringLiteral("click"), QString::number(button)}));
}

void TestFrmFS9Desktop::iconInTrayAndWindowOnTop() {
    showForm();
    QVERIFY(trayIcon()->isVisible());
    QCOMPARE(trayIcon()->toolTip(), QStringLiteral("Veltrano charts"));
    QVERIFY(form().window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(netWmState(form().window()).contains(QLatin1String("_NET_WM_STATE_ABOVE")));
    QVERIFY(mapped(form().window()));
}

void TestFrmFS9Desktop::iconClicksReachTheWindow() {
    showForm();
    QMenu* menu = form().mApps();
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

void TestFrmFS9Desktop::minimisedIntoTrayAndBack() {
    showForm();
    form().window()->setWindowState(Qt::WindowMinimized);
    QTRY_VERIFY(!mapped(form().window()));
    QVERIFY(trayIcon()->isVisible());
    // A left click does not bring the window back; the popup's "Ripristina" does.
    clickIcon(1);
    QTest::qWait(200);
    QVERIFY(!form().window()->isVisible());
    clickIcon(3);
    QMenu* menu = form().mApps();
    QTRY_VERIFY_WITH_TIMEOUT(menu->isVisible(), 5000);
    QAction* restore = form().menuItem("mnuRipris");
    QVERIFY(restore->isEnabled());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(restore).center());
    QTRY_VERIFY(mapped(form().window()));
    QVERIFY(netWmState(form().window()).contains(QLatin1String("_NET_WM_STATE_ABOVE")));
}

void TestFrmFS9Desktop::topmostFlagOnShownWindowShowsItAgain() {
    QWidget window;
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!netWmState(&window).contains(QLatin1String("_NET_WM_STATE_ABOVE")));
    platform::SetWindowTopmost(&window);
    QVERIFY(window.isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(mapped(&window));
    QVERIFY(netWmState(&window).contains(QLatin1String("_NET_WM_STATE_ABOVE")));
}

// The X server and its tray come first: the application connects to the display when it is made.
int main(int argc, char* argv[]) {
    XvfbSession x;
    QString failure = XvfbSession::missingProgram({QStringLiteral("Xvfb"), QStringLiteral("trayer"),
                                                   QStringLiteral("xdotool"), QStringLiteral("xprop"),
                                                   QStringLiteral("xwininfo")});
    if (!failure.isEmpty())
        failure += QStringLiteral(" is not installed");
    else
        failure = x.start(true);
    if (failure.isEmpty()) {
        qputenv("DISPLAY", x.display().toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");  // only to report the skip
    }
    QApplication app(argc, argv);
    TestFrmFS9Desktop test(x, failure);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_frmfs9_desktop.moc"
