// The notification-area icon: added and removed by window and number, the tip as the ANSI call hands it
// over, and the icon's clicks delivered to the window as queued mouse moves whose x is the message's number.

#include <QMainWindow>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QTest>

#include "platform/mouseevents.h"
#include "platform/notifyicon.h"
#include "platform/scalemode.h"
#include "platform/twips.h"

namespace {

// Each call makes a new icon with a cache key of its own, so equal keys later prove that the tray
// shows the very icon of the record.
QIcon redIcon() {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    return QIcon(pixmap);
}

// A complete record with all three flags set. A case that needs less changes the field afterwards,
// as noMessagesWithoutTheMessageFlag() does with uFlags.
platform::NOTIFYICONDATA record(QWidget* window, qint32 id, const QString& tip) {
    platform::NOTIFYICONDATA data;
    data.cbSize = platform::kNotifyIconDataSize;
    data.hWnd = window;
    data.uID = id;
    data.uFlags = platform::NIF_MESSAGE | platform::NIF_ICON | platform::NIF_TIP;
    data.uCallbackMessage = platform::WM_MOUSEMOVE;
    data.hIcon = redIcon();
    data.szTip = tip;
    return data;
}

}  // namespace

// Each case makes its own window, and the tray icons are found as that window's children. This
// lets the cases look at an icon and trigger it without a visible tray.
class TestNotifyIcon : public QObject {
    Q_OBJECT
  private slots:
    void addAndDeleteByWindowAndNumber();
    void iconGoesWithItsWindow();
    void tipGoesThroughTheCodePage_data();
    void tipGoesThroughTheCodePage();
    void clicksArriveAsMessageNumbers_data();
    void clicksArriveAsMessageNumbers();
    void noMessagesWithoutTheMessageFlag();
    void availabilityCanBeAnswered();
};

void TestNotifyIcon::addAndDeleteByWindowAndNumber() {
    QMainWindow window;
    // Same window, different numbers: the two records name two separate icons.
    platform::NOTIFYICONDATA first = record(&window, 1, QStringLiteral("one"));
    platform::NOTIFYICONDATA second = record(&window, 2, QStringLiteral("two"));
    QVERIFY(platform::Shell_NotifyIcon(platform::NIM_ADD, first));
    // Adding the same window and number again fails and leaves no extra icon behind: three calls,
    // but only two children below.
    QVERIFY(!platform::Shell_NotifyIcon(platform::NIM_ADD, first));
    QVERIFY(platform::Shell_NotifyIcon(platform::NIM_ADD, second));
    QList<QSystemTrayIcon*> icons = window.findChildren<QSystemTrayIcon*>();
    QCOMPARE(icons.size(), 2);
    QVERIFY(icons.first()->isVisible());
    QCOMPARE(icons.first()->toolTip(), QStringLiteral("one"));
    QCOMPARE(icons.first()->icon().cacheKey(), first.hIcon.cacheKey());

    QVERIFY(platform::Shell_NotifyIcon(platform::NIM_DELETE, first));
    // The first delete removed the entry, so the second reports failure. The other icon of the
    // window stays.
    QVERIFY(!platform::Shell_NotifyIcon(platform::NIM_DELETE, first));
    icons = window.findChildren<QSystemTrayIcon*>();
    QCOMPARE(icons.size(), 1);
    QCOMPARE(icons.first()->toolTip(), QStringLiteral("two"));

    // A record without a window is refused, since there is nothing for the icon to belong to.
    platform::NOTIFYICONDATA none = record(nullptr, 1, QString());
    QVERIFY(!platform::Shell_NotifyIcon(platform::NIM_ADD, none));
}

void TestNotifyIcon::iconGoesWithItsWindow() {
    // On the heap, so that the case can delete the window while the record and the guarded pointer
    // live on.
    auto* window = new QMainWindow;
    platform::NOTIFYICONDATA data = record(window, 1, QStringLiteral("tip"));
    QVERIFY(platform::Shell_NotifyIcon(platform::NIM_ADD, data));
    QPointer<QSystemTrayIcon> icon = window->findChild<QSystemTrayIcon*>();
    QVERIFY(icon);
    delete window;
    QVERIFY(!icon);
    // The entry for this window and number went together with the window, so the delete finds
    // nothing and fails.
    QVERIFY(!platform::Shell_NotifyIcon(platform::NIM_DELETE, data));
}

// The columns are the tip as the program fills it in, the record's field after the call, and the
// tool tip on the icon. The field always comes back 64 characters long, and the tool tip ends
// before the first NUL.
void TestNotifyIcon::tipGoesThroughTheCodePage_data() {
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    // A text, one NUL and blanks up to the field's length.
    const auto field = [](const QString& text) { return (text + QChar(u'\0')).leftJustified(64, u' '); };
    const QString accents = QStringLiteral("Citt\u00e0 \u20ac");
    QTest::newRow("code page characters kept") << field(accents) << field(accents) << accents;
    // Three characters outside the code page each become one question mark, while the accented o
    // stays. The replacement is one for one, so the field keeps its length.
    QTest::newRow("others become question marks")
        << field(QStringLiteral("\u0141\u00f3d\u017a \u2708")) << field(QStringLiteral("?\u00f3d? ?"))
        << QStringLiteral("?\u00f3d? ?");
    QTest::newRow("no NUL: all 64 shown") << QString(64, u'A') << QString(64, u'A') << QString(64, u'A');
    QTest::newRow("longer: cut to the field") << QString(70, u'B') << QString(64, u'B') << QString(64, u'B');
    // Two letters and 62 NULs make up the 64 characters.
    QTest::newRow("shorter: filled with NUL")
        << QStringLiteral("ab") << QStringLiteral("ab") + QString(62, u'\0') << QStringLiteral("ab");
}

void TestNotifyIcon::tipGoesThroughTheCodePage() {
    QFETCH(QString, tip);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QMainWindow window;
    platform::NOTIFYICONDATA data = record(&window, 1, tip);
    QVERIFY(platform::Shell_NotifyIcon(platform::NIM_ADD, data));
    // The call writes the converted tip back into the caller's record, so the record is checked as
    // well as the icon.
    QCOMPARE(data.szTip, stored);
    QCOMPARE(window.findChild<QSystemTrayIcon*>()->toolTip(), shown);
    QVERIFY(platform::Shell_NotifyIcon(platform::NIM_DELETE, data));
    // The record has now gone through a second call, and the text converted by the first must come
    // out unchanged.
    QCOMPARE(data.szTip, stored);
}

// A right, left or middle click arrives as the button's release (517, 514, 520), a double click as
// 515, and a reason that is none of these as the plain move, 512.
void TestNotifyIcon::clicksArriveAsMessageNumbers_data() {
    QTest::addColumn<int>("reason");
    QTest::addColumn<int>("message");
    QTest::addColumn<bool>("twips");
    QTest::newRow("right click") << int(QSystemTrayIcon::Context) << 517 << false;
    QTest::newRow("left click") << int(QSystemTrayIcon::Trigger) << 514 << false;
    QTest::newRow("double click") << int(QSystemTrayIcon::DoubleClick) << 515 << false;
    QTest::newRow("middle click") << int(QSystemTrayIcon::MiddleClick) << 520 << false;
    QTest::newRow("unknown") << int(QSystemTrayIcon::Unknown) << 512 << false;
    QTest::newRow("right click, twips window") << int(QSystemTrayIcon::Context) << 517 << true;
}

// The window's client area gets the message from the event loop, shown or hidden, as a move whose x is the
// number in the window's scale units.
void TestNotifyIcon::clicksArriveAsMessageNumbers() {
    QFETCH(int, reason);
    QFETCH(int, message);
    QFETCH(bool, twips);
    QMainWindow window;
    // The mouse moves are received on the central widget, so the window needs one before the
    // handler is connected.
    window.setCentralWidget(new QWidget);
    QList<float> received;
    platform::connectMouseMove(window.centralWidget(),
                               [&received](int, int, float X, float) { received.append(X); });
    platform::setWindowScaleMode(&window, twips ? platform::ScaleTwips : platform::ScalePixels);
    platform::NOTIFYICONDATA data = record(&window, 1, QStringLiteral("tip"));
    QVERIFY(platform::Shell_NotifyIcon(platform::NIM_ADD, data));
    // Emitting the icon's signal stands in for a real click, so the case needs no hand and no
    // tray.
    emit window.findChild<QSystemTrayIcon*>()->activated(QSystemTrayIcon::ActivationReason(reason));
    // Nothing may arrive during the emit itself, because the message is queued. QTRY_COMPARE then
    // runs the event loop until it is delivered.
    QVERIFY(received.isEmpty());
    QTRY_COMPARE(received.size(), 1);
    // In a twips window the number is scaled like any x: at 15 twips to the pixel, 517 would
    // arrive as 7755. A handler divides by the same factor to get the number back.
    QCOMPARE(received.first(), float(message * (twips ? platform::twipsPerPixelX() : 1.0)));
}

void TestNotifyIcon::noMessagesWithoutTheMessageFlag() {
    QMainWindow window;
    window.setCentralWidget(new QWidget);
    int received = 0;
    platform::connectMouseMove(window.centralWidget(), [&received](int, int, float, float) { ++received; });
    platform::NOTIFYICONDATA data = record(&window, 1, QStringLiteral("tip"));
    // The callback message stays filled in; only its flag is missing, and that alone must silence
    // the icon.
    data.uFlags = platform::NIF_ICON | platform::NIF_TIP;
    QVERIFY(platform::Shell_NotifyIcon(platform::NIM_ADD, data));
    emit window.findChild<QSystemTrayIcon*>()->activated(QSystemTrayIcon::Trigger);
    // Delivery is queued, so a check straight after the emit would pass even if a message were on
    // its way. The wait gives it time to arrive.
    QTest::qWait(50);
    QCOMPARE(received, 0);
}

void TestNotifyIcon::availabilityCanBeAnswered() {
    const bool desktop = QSystemTrayIcon::isSystemTrayAvailable();
    QCOMPARE(platform::isSystemTrayAvailable(), desktop);
    // The answer given is the opposite of the real one, so the case proves something on a machine
    // with a tray and on one without.
    platform::setSystemTrayAvailability([desktop] { return !desktop; });
    QCOMPARE(platform::isSystemTrayAvailable(), !desktop);
    // An empty function brings back the desktop's own answer.
    platform::setSystemTrayAvailability({});
    QCOMPARE(platform::isSystemTrayAvailable(), desktop);
}

QTEST_MAIN(TestNotifyIcon)
#include "tst_notifyicon.moc"
