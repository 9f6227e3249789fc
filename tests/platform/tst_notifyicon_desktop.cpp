// The notification-area icon in a tray of the freedesktop system tray protocol, seen as the X server shows
// it: a window of our own embedded in the tray, the icon drawn at the tray's size, the tip, every mouse
// message once and in the order of the hand, the icon back after the tray restarts, and gone once deleted.

#include <QMainWindow>
#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <QToolTip>
#include <QWindow>

#include "platform/mouseevents.h"
#include "platform/notifyicon.h"
#include "platform/scalemode.h"
#include "support/desktoptest.h"

namespace {

const QString kTip = QStringLiteral("Veltrano tray test");

// Left half red, right half blue: a scaled copy shows where it was stretched.
QIcon twoColourIcon() {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::blue);
    QPainter(&pixmap).fillRect(0, 0, 8, 16, Qt::red);
    return QIcon(pixmap);
}

bool near(QRgb pixel, QColor colour) {
    return qAbs(qRed(pixel) - colour.red()) < 40 && qAbs(qGreen(pixel) - colour.green()) < 40 &&
           qAbs(qBlue(pixel) - colour.blue()) < 40;
}

}  // namespace

class TestNotifyIconDesktop : public QObject {
    Q_OBJECT
  public:
    TestNotifyIconDesktop(XvfbSession& x, QString failure) : m_x(x), m_failure(std::move(failure)) {}

  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void embeddedInTheTrayAtItsSize();
    void tipShowsWhileThePointerRests();
    void messagesInTheOrderOfTheHand_data();
    void messagesInTheOrderOfTheHand();
    void followsTheTrayWhenItRestarts();
    void deleteTakesItOutOfTheTray();

  private:
    // The icon's window in the tray, where it is the only one of its title.
    WId dockedIcon() { return m_x.trayIcon(kTip); }
    QPoint iconCentre();

    XvfbSession& m_x;
    QString m_failure;
    std::unique_ptr<QMainWindow> m_window;
    platform::NOTIFYICONDATA m_record;
    QList<int> m_messages;
};

void TestNotifyIconDesktop::initTestCase() {
    if (!m_failure.isEmpty()) QSKIP(qPrintable(m_failure));
    QTRY_VERIFY_WITH_TIMEOUT(m_x.trayWindow() != 0, 10000);
}

void TestNotifyIconDesktop::init() {
    m_window = std::make_unique<QMainWindow>();
    m_window->setCentralWidget(new QWidget);
    platform::setWindowScaleMode(m_window.get(), platform::ScalePixels);
    m_messages.clear();
    platform::connectMouseMove(m_window->centralWidget(),
                               [this](int, int, float X, float) { m_messages.append(qRound(X)); });
    m_record = {};
    m_record.cbSize = platform::kNotifyIconDataSize;
    m_record.hWnd = m_window.get();
    m_record.uID = 1;
    m_record.uFlags = platform::NIF_MESSAGE | platform::NIF_ICON | platform::NIF_TIP;
    m_record.uCallbackMessage = platform::WM_MOUSEMOVE;
    m_record.hIcon = twoColourIcon();
    m_record.szTip = kTip;
    QVERIFY(platform::Shell_NotifyIcon(platform::NIM_ADD, m_record));
    QTRY_VERIFY_WITH_TIMEOUT(dockedIcon() != 0, 10000);
}

void TestNotifyIconDesktop::cleanup() {
    platform::Shell_NotifyIcon(platform::NIM_DELETE, m_record);
    m_window.reset();
    // Away from the tray, so that the next case starts with the pointer outside the icon.
    m_x.movePointer(QPoint(300, 500));
}

QPoint TestNotifyIconDesktop::iconCentre() {
    return m_x.frameGeometry(dockedIcon()).center();
}

// The tray holds our window and gives it its size; the icon fills it, scaled, not left at its own 16 pixels.
void TestNotifyIconDesktop::embeddedInTheTrayAtItsSize() {
    const WId icon = dockedIcon();
    QVERIFY(icon);
    const QRect area = m_x.frameGeometry(icon);
    QVERIFY2(area.width() > 16 && area.height() > 16, qPrintable(QDebug::toString(area)));
    QImage shown;
    QTRY_VERIFY((shown = m_x.screenshot(area), near(shown.pixel(1, area.height() / 2), Qt::red)));
    const int middle = area.height() / 2;
    QVERIFY(near(shown.pixel(area.width() / 2 - 2, middle), Qt::red));
    QVERIFY(near(shown.pixel(area.width() / 2 + 1, middle), Qt::blue));
    QVERIFY(near(shown.pixel(area.width() - 2, middle), Qt::blue));
    QVERIFY(near(shown.pixel(area.width() - 2, 1), Qt::blue));
    QVERIFY(near(shown.pixel(1, area.height() - 2), Qt::red));
}

void TestNotifyIconDesktop::tipShowsWhileThePointerRests() {
    QVERIFY(m_x.movePointer(iconCentre()));
    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 5000);
    QCOMPARE(QToolTip::text(), kTip);
    const WId tip = toolTipWindow()->windowHandle()->winId();
    QTRY_COMPARE(m_x.mapState(tip), QStringLiteral("IsViewable"));
    QVERIFY(m_x.frameGeometry(tip).adjusted(-40, -40, 40, 40).contains(iconCentre()));
    QVERIFY(m_x.movePointer(QPoint(300, 500)));
    QTRY_VERIFY(!QToolTip::isVisible());
    QTRY_VERIFY(m_x.mapState(tip) != QLatin1String("IsViewable"));
}

void TestNotifyIconDesktop::messagesInTheOrderOfTheHand_data() {
    QTest::addColumn<int>("button");  // 0: the pointer only moves onto the icon
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QList<int>>("messages");
    QTest::newRow("move") << 0 << 0 << QList<int>{};
    QTest::newRow("left click") << 1 << 1 << QList<int>{513, 514};
    QTest::newRow("left double click") << 1 << 2 << QList<int>{513, 514, 515, 514};
    QTest::newRow("right click") << 3 << 1 << QList<int>{516, 517};
    QTest::newRow("right double click") << 3 << 2 << QList<int>{516, 517, 518, 517};
    QTest::newRow("middle click") << 2 << 1 << QList<int>{519, 520};
    QTest::newRow("middle double click") << 2 << 2 << QList<int>{519, 520, 521, 520};
}

// Real input through the X server: the pointer's move onto the icon, then each press, release and double
// click, arrives once and in its order.
void TestNotifyIconDesktop::messagesInTheOrderOfTheHand() {
    QFETCH(int, button);
    QFETCH(int, clicks);
    QFETCH(QList<int>, messages);
    QVERIFY(m_x.movePointer(iconCentre()));
    QTRY_VERIFY(!m_messages.isEmpty());
    QTest::qWait(200);
    QCOMPARE(m_messages, QList<int>{platform::WM_MOUSEMOVE});
    if (!button) return;
    m_messages.clear();
    QVERIFY(m_x.clickHere(button, clicks));
    QTRY_COMPARE(m_messages.size(), messages.size());
    QTest::qWait(200);
    QCOMPARE(m_messages, messages);
}

// The tray panel crashes and a new one starts: the icon shows in the new one, and never meanwhile on the
// desktop by itself.
void TestNotifyIconDesktop::followsTheTrayWhenItRestarts() {
    m_x.stopTray();
    QTest::qWait(300);
    QVERIFY(m_x.viewableWindowsTitled(kTip).isEmpty());
    QVERIFY(m_x.startTray());
    QTRY_VERIFY_WITH_TIMEOUT(dockedIcon() != 0, 10000);

    QVERIFY(m_x.movePointer(iconCentre()));
    QVERIFY(m_x.clickHere(3));
    QTRY_COMPARE(m_messages.mid(m_messages.indexOf(516)), (QList<int>{516, 517}));
}

void TestNotifyIconDesktop::deleteTakesItOutOfTheTray() {
    QVERIFY(platform::Shell_NotifyIcon(platform::NIM_DELETE, m_record));
    QTRY_VERIFY(m_x.viewableWindowsTitled(kTip).isEmpty());
    QVERIFY(!platform::Shell_NotifyIcon(platform::NIM_DELETE, m_record));
}

VELTRANO_DESKTOP_TEST_MAIN(TestNotifyIconDesktop)
#include "tst_notifyicon_desktop.moc"
