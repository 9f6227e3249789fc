// The chart browser on a desktop with a window manager, seen as the X server shows it: the whole window,
// its frame and title bar included, comes up centred on the screen.

#include <QDebug>
#include <QMainWindow>
#include <QScreen>
#include <QWindow>

#include "airports/frmMain.h"
#include "app/Module1.h"
#include "charts/frmView.h"
#include "language/modLanguageSupport.h"
#include "support/desktoptest.h"
#include "support/msgboxscript.h"
#include "support/programfolder.h"

class TestFrmViewDesktop : public QObject {
    Q_OBJECT
  public:
    TestFrmViewDesktop(XvfbSession& x, QString failure) : m_x(x), m_failure(std::move(failure)) {}

  private slots:
    void initTestCase();
    void cleanup();
    void centredWithItsFrame();

  private:
    XvfbSession& m_x;
    QString m_failure;
};

void TestFrmViewDesktop::initTestCase() {
    if (!m_failure.isEmpty()) QSKIP(qPrintable(m_failure));
}

void TestFrmViewDesktop::cleanup() {
    frmView::instance().Unload();
    frmMain::instance().Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    gAeroportoScelto.clear();
    gLanguage.clear();
}

void TestFrmViewDesktop::centredWithItsFrame() {
    ProgramFolder folder;
    MsgBoxScript boxes;
    gLanguage = QStringLiteral("Test");
    gAeroportoScelto = QStringLiteral("LIRF");
    folder.write(QStringLiteral("Test.lng"), "[Strings]\r\n0001=\"Charts of\"\r\n0002=\" - zoom\"\r\n");
    folder.write(QStringLiteral("aeroporti/LIRF/Sid/LIRF_SID1.gif"), "GIF89a");

    frmView::instance().Show();
    QMainWindow* w = frmView::instance().window();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const WId id = w->windowHandle()->winId();
    QTRY_COMPARE(m_x.mapState(id), QStringLiteral("IsViewable"));
    const QRect screen = w->screen()->geometry();
    QRect frame;
    QTRY_VERIFY((frame = m_x.frameGeometry(id)).height() > w->height());
    QVERIFY2(qAbs(frame.left() - (screen.width() - frame.width()) / 2.0) <= 1,
             qPrintable(QDebug::toString(frame)));
    QVERIFY2(qAbs(frame.top() - (screen.height() - frame.height()) / 2.0) <= 1,
             qPrintable(QDebug::toString(frame)));
    QCOMPARE(boxes.unexpected(), 0);
}

VELTRANO_DESKTOP_TEST_MAIN(TestFrmViewDesktop)
#include "tst_frmview_desktop.moc"
