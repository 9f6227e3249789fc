// The compact chart window on a desktop with a window manager and a notification area, seen as the X server
// shows it: the icon is embedded in the tray and answers the pointer as the window's decoding says (a move
// or a press brings a shown window to the front, a hidden one stays hidden, the right button's release opens
// the popup and nothing more), it comes back when the tray restarts; the window stays on top, also after the
// flag is set on a shown window, hides in the tray and comes back only from the menu, and it is centred with
// its frame.

#include <QAction>
#include <QApplication>
#include <QDebug>
#include <QMainWindow>
#include <QMenu>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <functional>

#include "airports/airportfolders.h"
#include "app/Module1.h"
#include "charts/frmFS9.h"
#include "language/modLanguageSupport.h"
#include "platform/windoworder.h"
#include "support/desktoptest.h"
#include "support/pictures.h"
#include "support/programfolder.h"

namespace {

const QString kTip = QStringLiteral("Veltrano charts");

}  // namespace

class TestFrmFS9Desktop : public QObject {
    Q_OBJECT
  public:
    TestFrmFS9Desktop(XvfbSession& x, QString failure) : m_x(x), m_failure(std::move(failure)) {}

  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void iconInTrayAndWindowOnTop();
    void moveOverIconBringsShownWindowToFront();
    void moveOverIconLeavesHiddenWindowHidden();
    void rightClickRaisesAtPressAndOpensPopupAtRelease();
    void minimisedIntoTrayAndBack_data();
    void minimisedIntoTrayAndBack();
    void iconComesBackWhenTrayRestarts();
    void centredWithItsFrame();
    void topmostFlagOnShownWindowShowsItAgain();

  private:
    frmFS9& form() { return frmFS9::instance(); }
    QAction* item(const char* name) { return form().controlAs<QAction>(QLatin1String(name)); }
    QMenu* popup() { return item("mApps")->menu(); }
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
    // The icon's window in the tray, where it is the only one of its title.
    WId dockedIcon() { return m_x.trayIcon(kTip); }
    QPoint iconCentre() { return m_x.frameGeometry(dockedIcon()).center(); }
    // Clicks a mouse button on the icon as the user does, through the X server.
    void clickIcon(int button, int repeat = 1);
    void showForm();
    // Another window on top of the chart window, holding the focus, as when the user works elsewhere.
    void coverWithOtherWindow();
    bool inFront(const QWidget* window);
    // Runs the step once the popup is open and shown, from within the event loop that its handler waits in.
    void whenPopupOpens(std::function<void()> step);

    XvfbSession& m_x;
    QString m_failure;
    std::unique_ptr<ProgramFolder> m_folder;
    std::unique_ptr<QWidget> m_other;
};

void TestFrmFS9Desktop::initTestCase() {
    if (!m_failure.isEmpty()) QSKIP(qPrintable(m_failure));
    QTRY_VERIFY_WITH_TIMEOUT(m_x.trayWindow() != 0, 10000);
}

void TestFrmFS9Desktop::init() {
    m_folder = std::make_unique<ProgramFolder>();
    gLanguage = QStringLiteral("Test");
    // The window's title tells it from the other windows on the screen.
    m_folder->write(QStringLiteral("Test.lng"),
                    "[frmFS9]\r\nfrmFS9.Caption=\"Veltrano compact\"\r\n[Strings]\r\n0023=\"" +
                        kTip.toLatin1() + "\"\r\n");
    m_folder->write(QStringLiteral("aeroporti/LIRF/Sid/LIRF_SID1.gif"), gifPicture(QSize(600, 800)));
    m_folder->write(QStringLiteral("aeroporti/LIRF/Aeroporto/LIRF.gif"), gifPicture(QSize(200, 150)));
    gAeroportoScelto = gCodiceICAO = QStringLiteral("LIRF");
    gCartellaProcedure = airports::chartFolderPath(gAeroportoScelto, airports::kSidFolder);
    gFileProcedura = QStringLiteral("LIRF_SID1.gif");
}

void TestFrmFS9Desktop::cleanup() {
    // A popup a case waited for in vain is waited for no longer.
    qDeleteAll(findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly));
    form().Unload();
    m_other.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_folder.reset();
    gTrayIcon = {};
    gLanguage.clear();
    // Away from the tray, so that the next case starts with the pointer outside the icon.
    m_x.movePointer(QPoint(300, 900));
}

void TestFrmFS9Desktop::showForm() {
    form().Show();
    QVERIFY(QTest::qWaitForWindowExposed(form().window()));
    QTRY_VERIFY_WITH_TIMEOUT(dockedIcon() != 0, 10000);
}

void TestFrmFS9Desktop::clickIcon(int button, int repeat) {
    QVERIFY(m_x.click(iconCentre(), button, repeat));
}

void TestFrmFS9Desktop::coverWithOtherWindow() {
    if (!m_other) {
        m_other = std::make_unique<QWidget>(nullptr, Qt::WindowStaysOnTopHint);
        m_other->setWindowTitle(QStringLiteral("Veltrano other"));
        m_other->setGeometry(form().window()->geometry());
    }
    m_other->show();
    m_other->raise();
    QVERIFY(QTest::qWaitForWindowExposed(m_other.get()));
    // Activated through the window manager, as a task bar activates it: the manager may refuse a program's
    // own request. The pointer stays where the test put it.
    QTRY_VERIFY(mapped(m_other.get()));
    QVERIFY(m_x.run(QStringLiteral("xdotool"),
                    {QStringLiteral("windowactivate"), QString::number(nativeId(m_other.get()))}));
    QTRY_COMPARE(m_x.activeWindow(), nativeId(m_other.get()));
    QTRY_VERIFY(inFront(m_other.get()));
}

bool TestFrmFS9Desktop::inFront(const QWidget* window) {
    const QList<WId> order = m_x.stackingOrder();
    const WId id = nativeId(window);
    const WId other = nativeId(window == m_other.get() ? form().window() : m_other.get());
    return order.contains(id) && order.indexOf(id) > order.indexOf(other);
}

void TestFrmFS9Desktop::whenPopupOpens(std::function<void()> step) {
    auto* watch = new QTimer(this);
    watch->setInterval(50);
    connect(watch, &QTimer::timeout, this, [this, watch, step] {
        if (QApplication::activePopupWidget() != popup() || !mapped(popup())) return;
        watch->stop();
        watch->deleteLater();
        step();
    });
    watch->start();
}

void TestFrmFS9Desktop::iconInTrayAndWindowOnTop() {
    showForm();
    QVERIFY(form().window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(above(form().window()));
    QVERIFY(mapped(form().window()));
    QVERIFY(m_x.movePointer(iconCentre()));
    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 5000);
    QCOMPARE(QToolTip::text(), kTip);
    // On the screen, beside the icon.
    QTRY_COMPARE(m_x.mapState(toolTipWindow()->windowHandle()->winId()), QStringLiteral("IsViewable"));
    const QRect tip = m_x.frameGeometry(toolTipWindow()->windowHandle()->winId());
    QVERIFY2(tip.adjusted(-40, -40, 40, 40).contains(iconCentre()), qPrintable(QDebug::toString(tip)));
}

// The pointer moving onto the icon (512) brings the shown window in front of the one that covers it.
void TestFrmFS9Desktop::moveOverIconBringsShownWindowToFront() {
    showForm();
    QWidget* w = form().window();
    coverWithOtherWindow();
    QVERIFY(m_x.movePointer(iconCentre()));
    QTRY_COMPARE(m_x.activeWindow(), nativeId(w));
    QTRY_VERIFY(inFront(w));
    QVERIFY(!popup()->isVisible());
}

// A window hidden in the tray stays hidden whatever the pointer does over the icon.
void TestFrmFS9Desktop::moveOverIconLeavesHiddenWindowHidden() {
    showForm();
    QWidget* w = form().window();
    QTRY_COMPARE(shownWindows(w), QList<WId>{nativeId(w)});
    QVERIFY(m_x.minimise(nativeId(w)));
    QTRY_VERIFY(shownWindows(w).isEmpty());
    QVERIFY(m_x.movePointer(iconCentre()));
    QTRY_COMPARE(form().windowState(), int(platform::Form::StateNormal));
    QTest::qWait(500);
    QVERIFY(shownWindows(w).isEmpty());
    QVERIFY(!w->isVisible());
}

// The press (516) brings the window forward with no popup yet; the release (517) opens the popup at the
// pointer, and with the pointer resting there no item runs until the user picks one.
void TestFrmFS9Desktop::rightClickRaisesAtPressAndOpensPopupAtRelease() {
    showForm();
    QWidget* w = form().window();
    QVERIFY(m_x.movePointer(iconCentre()));
    QTRY_COMPARE(m_x.activeWindow(), nativeId(w));
    coverWithOtherWindow();

    QVERIFY(m_x.pressButton(3));
    QTRY_COMPARE(m_x.activeWindow(), nativeId(w));
    QTRY_VERIFY(inFront(w));
    QTest::qWait(300);
    QVERIFY(!popup()->isVisible());

    bool opened = false;
    QRect shownAt;
    QPoint pointer;
    int modeWhileOpen = 0;
    whenPopupOpens([&] {
        opened = true;
        shownAt = m_x.frameGeometry(nativeId(popup()));
        pointer = QCursor::pos();
        QTest::qWait(500);
        modeWhileOpen = gModoFS9;
        m_x.key(QStringLiteral("Escape"));
    });
    QVERIFY(m_x.releaseButton(3));
    QTRY_VERIFY_WITH_TIMEOUT(opened && !popup()->isVisible(), 10000);
    QCOMPARE(pointer, iconCentre());
    // At the pointer: the popup's top edge is there, and, pushed left by the screen's edge, the popup lies
    // under the pointer, where a release would have chosen its first item.
    QVERIFY2(qAbs(shownAt.top() - pointer.y()) <= 1 && shownAt.adjusted(-1, -1, 1, 1).contains(pointer),
             qPrintable(QDebug::toString(shownAt)));
    // No command ran: the chart still shows, the menu items are as they were, the window as it was.
    QCOMPARE(modeWhileOpen, 1);
    QCOMPARE(gModoFS9, qint16(1));
    QVERIFY(item("mnuAeroporto")->isEnabled());
    QVERIFY(!item("mnuProcScelta")->isEnabled());
    QVERIFY(!item("mnuRipris")->isEnabled());
    QVERIFY(form().isLoaded());
    QVERIFY(mapped(w));
    QTRY_VERIFY(m_x.mapState(nativeId(popup())) != QLatin1String("IsViewable"));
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
    QVERIFY(m_x.minimise(nativeId(w)));
    QTRY_VERIFY(shownWindows(w).isEmpty());
    // Not only iconified by the window manager (a task bar would still list it): the program has withdrawn
    // it into the tray.
    QTRY_VERIFY(!w->isVisible());
    QTRY_VERIFY(!m_x.run(QStringLiteral("xprop"),
                         {QStringLiteral("-id"), QString::number(nativeId(w)), QStringLiteral("WM_STATE")})
                     .value_or(QStringLiteral("Iconic"))
                     .contains(QLatin1String("Iconic")));
    QVERIFY(dockedIcon() != 0);
    QVERIFY(item("mnuRipris")->isEnabled());

    // The icon's left button makes the state normal for the next showing, and shows nothing.
    clickIcon(1, clicks);
    QTRY_COMPARE(form().windowState(), int(platform::Form::StateNormal));
    QTest::qWait(500);
    QVERIFY(shownWindows(w).isEmpty());
    QVERIFY(!w->isVisible());

    // The popup's "Ripristina" does, in the normal state, on top and where the window was.
    QAction* restore = item("mnuRipris");
    bool enabledInPopup = false;
    whenPopupOpens([&] {
        enabledInPopup = restore->isEnabled();
        m_x.click(popup()->mapToGlobal(popup()->actionGeometry(restore).center()));
    });
    clickIcon(3);
    QTRY_VERIFY_WITH_TIMEOUT(w->isVisible() && mapped(w), 10000);
    QVERIFY(enabledInPopup);
    QCOMPARE(shownWindows(w), QList<WId>{nativeId(w)});
    QTRY_VERIFY(above(w));
    QVERIFY(!m_x.netWmState(nativeId(w)).contains(QLatin1String("_NET_WM_STATE_HIDDEN")));
    QTRY_COMPARE(m_x.frameGeometry(nativeId(w)), placed);
    QVERIFY(w->isVisible());
    QCOMPARE(form().windowState(), int(platform::Form::StateNormal));
    QVERIFY(!restore->isEnabled());
}

// The tray panel crashes and a new one starts: the icon is back in it, and minimising hides into it again.
void TestFrmFS9Desktop::iconComesBackWhenTrayRestarts() {
    showForm();
    m_x.stopTray();
    QVERIFY(m_x.startTray());
    QTRY_VERIFY_WITH_TIMEOUT(dockedIcon() != 0, 10000);

    QWidget* w = form().window();
    QVERIFY(m_x.minimise(nativeId(w)));
    QTRY_VERIFY(shownWindows(w).isEmpty());
    bool opened = false;
    whenPopupOpens([&] {
        opened = true;
        m_x.key(QStringLiteral("Escape"));
    });
    clickIcon(3);
    QTRY_VERIFY_WITH_TIMEOUT(opened && !popup()->isVisible(), 10000);
}

// The whole window, the frame and the title bar included, is centred on the screen.
void TestFrmFS9Desktop::centredWithItsFrame() {
    showForm();
    QWidget* w = form().window();
    QTRY_VERIFY(mapped(w));
    const QRect screen = w->screen()->geometry();
    QRect frame;
    QTRY_VERIFY((frame = m_x.frameGeometry(nativeId(w))).height() > w->height());
    QVERIFY2(centredOn(frame, screen.size()), qPrintable(QDebug::toString(frame)));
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
