// The chart browser on a desktop with a window manager, seen as the X server shows it: the whole window,
// its frame and title bar included, comes up centred on the screen, and a chart chosen with the mouse shows
// the pixels that Qt's own decode of the file would show.

#include <QDebug>
#include <QFile>
#include <QImageReader>
#include <QListWidget>
#include <QMainWindow>
#include <QRadioButton>
#include <QScreen>
#include <QWindow>
#include <memory>

#include "airports/frmMain.h"
#include "app/Module1.h"
#include "charts/chartpicture.h"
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
    void init();
    void cleanup();
    void centredWithItsFrame();
    void chosenChartShownAsQtDecodesIt();

  private:
    // Shows the browser of LIRF, once the server shows it.
    QMainWindow* showBrowser();
    // What the server shows of the part of the chart picture that the window shows.
    QImage shownPicture(ChartPicture* picture) const;

    XvfbSession& m_x;
    QString m_failure;
    std::unique_ptr<ProgramFolder> m_folder;
    std::unique_ptr<MsgBoxScript> m_boxes;
};

void TestFrmViewDesktop::initTestCase() {
    if (!m_failure.isEmpty()) QSKIP(qPrintable(m_failure));
}

void TestFrmViewDesktop::init() {
    m_folder = std::make_unique<ProgramFolder>();
    m_boxes = std::make_unique<MsgBoxScript>();
    gLanguage = QStringLiteral("Test");
    gAeroportoScelto = QStringLiteral("LIRF");
    m_folder->write(QStringLiteral("Test.lng"), "[Strings]\r\n0001=\"Charts of\"\r\n0002=\" - zoom\"\r\n");
}

void TestFrmViewDesktop::cleanup() {
    frmView::instance().Unload();
    frmMain::instance().Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    gAeroportoScelto.clear();
    gLanguage.clear();
    const int unexpected = m_boxes->unexpected();
    m_boxes.reset();
    m_folder.reset();
    QCOMPARE(unexpected, 0);
}

QMainWindow* TestFrmViewDesktop::showBrowser() {
    frmView::instance().Show();
    QMainWindow* w = frmView::instance().window();
    [&] {
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTRY_COMPARE(m_x.mapState(w->windowHandle()->winId()), QStringLiteral("IsViewable"));
    }();
    return w;
}

void TestFrmViewDesktop::centredWithItsFrame() {
    m_folder->write(QStringLiteral("aeroporti/LIRF/Sid/LIRF_SID1.gif"), "GIF89a");
    QMainWindow* w = showBrowser();
    const WId id = w->windowHandle()->winId();
    const QRect screen = w->screen()->geometry();
    QRect frame;
    QTRY_VERIFY((frame = m_x.frameGeometry(id)).height() > w->height());
    QVERIFY2(centredOn(frame, screen.size()), qPrintable(QDebug::toString(frame)));
}

QImage TestFrmViewDesktop::shownPicture(ChartPicture* picture) const {
    const QRect visible = picture->visibleRegion().boundingRect();
    return m_x.screenshot(QRect(picture->mapToGlobal(visible.topLeft()), visible.size()));
}

void TestFrmViewDesktop::chosenChartShownAsQtDecodesIt() {
    // A chart of the sample database, made by another encoder and large enough to be decoded on several
    // cores.
    QFile sample(QStringLiteral(VELTRANO_DATA_DIR "/aeroporti/LIRF/Sid/LIRF_BOL5A.gif"));
    QVERIFY(sample.open(QIODevice::ReadOnly));
    const QString chart = QStringLiteral("aeroporti/LIRF/Sid/LIRF_BOL5A.gif");
    m_folder->write(chart, sample.readAll());

    showBrowser();
    frmView& view = frmView::instance();
    auto* sid = view.controlAs<QRadioButton>(QStringLiteral("Option1"), 0);
    auto* list = view.controlAs<QListWidget>(QStringLiteral("List1"));
    auto* picture = view.controlAs<ChartPicture>(QStringLiteral("Image1"));
    QVERIFY(m_x.click(sid->mapToGlobal(sid->rect().center())));
    QTRY_COMPARE(list->count(), 1);
    QVERIFY(m_x.click(list->viewport()->mapToGlobal(list->visualItemRect(list->item(0)).center())));
    QTRY_VERIFY(!picture->picture().isNull());
    QTest::qWait(300);
    const QImage ours = shownPicture(picture);

    QImageReader reader(m_folder->file(chart));
    picture->setPicture(reader.read());
    picture->repaint();
    QTest::qWait(300);
    const QImage qts = shownPicture(picture);
    QVERIFY(!ours.isNull());
    // The chart is on the screen: more than paper.
    QVERIFY(ours.convertToFormat(QImage::Format_Indexed8).colorCount() > 2);
    QCOMPARE(ours, qts);
}

VELTRANO_DESKTOP_TEST_MAIN(TestFrmViewDesktop)
#include "tst_frmview_desktop.moc"
