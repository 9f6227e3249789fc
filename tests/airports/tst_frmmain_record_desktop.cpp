// Record entry on a desktop with a window manager, driven through the X server as a user drives it: real
// keys leave a first-end runway designator box, so its focus handler runs as it does for a user, the
// refusal comes up as a real message box answered from the keyboard, and a click on "&Salva Dati" that
// sets the refusal off leaves the button up.

#include <QAbstractButton>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <memory>

#include "mainwindowfixture.h"
#include "support/desktoptest.h"

namespace {

// Answers each real message box with the Return key as it comes up, through the X server, and keeps its
// text. The boxes are modal: they run inside whatever the test waits on.
class BoxAnswerer {
  public:
    explicit BoxAnswerer(const XvfbSession& x) : m_x(x) {
        m_poll.setInterval(50);
        QObject::connect(&m_poll, &QTimer::timeout, [this] { answerShownBox(); });
        m_poll.start();
    }

    const QStringList& answered() const { return m_answered; }

  private:
    void answerShownBox() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box == m_last || !box->isActiveWindow()) return;
        m_last = box;
        m_answered.append(box->text());
        m_x.key(QStringLiteral("Return"));
    }

    const XvfbSession& m_x;
    QTimer m_poll;
    QPointer<QMessageBox> m_last;
    QStringList m_answered;
};

QPoint centreOnScreen(const QWidget* widget) {
    return widget->mapToGlobal(widget->rect().center());
}

}  // namespace

class TestFrmMainRecordDesktop : public QObject {
    Q_OBJECT
  public:
    TestFrmMainRecordDesktop(XvfbSession& x, QString failure) : m_x(x), m_failure(std::move(failure)) {}

  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void leavingDesignatorWithTab_data();
    void leavingDesignatorWithTab();
    void saveButtonComesUpAfterRefusal();

  private:
    // New-airport mode in a shown, active window; from then on message boxes are real ones.
    void startNewAirport();
    // Clicks into the box and types the text with the keyboard.
    void typeInto(int index, const QString& text);
    // The button as the screen shows it.
    QImage onScreen(const QWidget* widget);

    XvfbSession& m_x;
    QString m_failure;
    std::unique_ptr<MainWindowFixture> m_fx;
};

void TestFrmMainRecordDesktop::initTestCase() {
    if (!m_failure.isEmpty()) QSKIP(qPrintable(m_failure));
}

void TestFrmMainRecordDesktop::init() {
    m_fx = std::make_unique<MainWindowFixture>();
}

void TestFrmMainRecordDesktop::cleanup() {
    m_fx.reset();
}

void TestFrmMainRecordDesktop::startNewAirport() {
    m_fx->show();
    m_fx->enterNewAirportMode(QStringLiteral("LIMC"));
    platform::setMsgBoxHandler({});
}

void TestFrmMainRecordDesktop::typeInto(int index, const QString& text) {
    QVERIFY(m_x.click(centreOnScreen(m_fx->box(index))));
    QTRY_VERIFY(m_fx->box(index)->hasFocus());
    QVERIFY(m_x.type(text));
    QTRY_COMPARE(m_fx->box(index)->text(), text);
}

QImage TestFrmMainRecordDesktop::onScreen(const QWidget* widget) {
    return m_x.screenshot(QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()));
}

void TestFrmMainRecordDesktop::leavingDesignatorWithTab_data() {
    QTest::addColumn<int>("runway");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("secondEnd");  // what the opposite end's box shows afterwards
    QTest::addColumn<QStringList>("boxes");  // the message boxes that came up
    QTest::newRow("runway 1, 09") << 1 << "09"
                                  << " 27" << QStringList();
    QTest::newRow("runway 2, 18") << 2 << "18"
                                  << " 36" << QStringList();
    QTest::newRow("runway 3, 19 refused") << 3 << "19"
                                          << "" << QStringList{QStringLiteral("M0033")};
}

void TestFrmMainRecordDesktop::leavingDesignatorWithTab() {
    QFETCH(int, runway);
    QFETCH(QString, typed);
    QFETCH(QString, secondEnd);
    QFETCH(QStringList, boxes);
    const int first = 3 + 10 * (runway - 1);
    startNewAirport();
    BoxAnswerer answerer(m_x);
    typeInto(first, typed);
    QVERIFY(m_x.key(QStringLiteral("Tab")));
    QTRY_COMPARE(m_fx->box(first + 5)->text(), secondEnd);
    QTRY_COMPARE(answerer.answered(), boxes);
    if (boxes.isEmpty()) {
        QTRY_VERIFY(m_fx->box(first + 1)->hasFocus());
        QCOMPARE(m_fx->box(first)->text(), typed);
    } else {
        // Refused: the box is emptied and has the focus again.
        QTRY_VERIFY(m_fx->box(first)->hasFocus());
        QVERIFY(m_fx->box(first)->text().isEmpty());
    }
}

// The press on the button moves the focus, and the refusal opens while the button has the mouse. Once the
// box is answered the button is drawn up again, and its click has not happened: nothing is saved.
void TestFrmMainRecordDesktop::saveButtonComesUpAfterRefusal() {
    startNewAirport();
    auto* save = qobject_cast<QAbstractButton*>(m_fx->widget(QStringLiteral("cmdSave")));
    QVERIFY(save);
    typeInto(3, QStringLiteral("19"));
    QTest::qWait(200);
    const QImage up = onScreen(save);

    BoxAnswerer answerer(m_x);
    QVERIFY(m_x.click(centreOnScreen(save)));
    QTRY_COMPARE(answerer.answered(), QStringList{QStringLiteral("M0033")});
    QTRY_VERIFY(!QApplication::activeModalWidget());
    // The pointer goes away from the button, so that nothing but its state changes how it looks.
    QVERIFY(m_x.movePointer(centreOnScreen(m_fx->widget(QStringLiteral("Label14")))));
    QTRY_VERIFY(m_fx->box(3)->hasFocus());
    QTRY_COMPARE(onScreen(save), up);
    QVERIFY(!save->isDown());
    QTest::qWait(500);
    QCOMPARE(answerer.answered(), QStringList{QStringLiteral("M0033")});
    QVERIFY(!QFileInfo::exists(m_fx->folder().file(m_fx->recordFile(QStringLiteral("LIMC")))));
    QVERIFY(!m_fx->box(38)->isReadOnly());
}

VELTRANO_DESKTOP_TEST_MAIN(TestFrmMainRecordDesktop)
#include "tst_frmmain_record_desktop.moc"
