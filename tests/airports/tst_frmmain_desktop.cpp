// Starts the real program on a copy of the sample program folder on a desktop of its own (X server, window
// manager, tray) and looks at the main window from outside, as the desktop sees it.

#include <QDebug>
#include <QTest>

#include "platform/paths.h"
#include "support/desktoptest.h"
#include "support/programfolder.h"
#include "support/programprocess.h"

class TestFrmMainDesktop : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void mainWindowStartsTranslatedAndCentred();

  private:
    XvfbSession m_x;
};

void TestFrmMainDesktop::initTestCase() {
    VELTRANO_START_DESKTOP(m_x);
}

void TestFrmMainDesktop::mainWindowStartsTranslatedAndCentred() {
    ProgramFolder folder;
    const QString executable = folder.installProgram(QStringLiteral(VELTRANO_EXECUTABLE));
    QVERIFY(!executable.isEmpty());

    const QString expected =
        languageText(folder.path(), QStringLiteral("frmMain"), QStringLiteral("frmMain.Caption"));
    QVERIFY(!expected.isEmpty());

    ProgramProcess program(m_x);
    QVERIFY(program.start(executable));
    const QList<WId> windows = program.visibleWindows();
    QCOMPARE(windows.size(), 1);  // the main window alone
    const WId window = windows.first();
    QCOMPARE(m_x.waitForTitle(window, expected), expected);

    // Its client area has the design size.
    QCOMPARE(m_x.geometry(window).size(), QSize(687, 595));

    // The whole window, the window manager's frame and title bar included, is centred on the 1280 x 1024
    // screen, to the pixel the twips land on.
    QRect frame;
    QTRY_VERIFY((frame = m_x.frameGeometry(window)).height() > 595);
    QVERIFY2(centredOn(frame, QSize(1280, 1024)), qPrintable(QDebug::toString(frame)));

    // Closed from its title bar, the main window ends the program.
    const QString end = program.closeAndWaitForEnd(window);
    QVERIFY2(end.isEmpty(), qPrintable(end));
}

QTEST_GUILESS_MAIN(TestFrmMainDesktop)
#include "tst_frmmain_desktop.moc"
