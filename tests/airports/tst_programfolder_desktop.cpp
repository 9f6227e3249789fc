// Starts the real program from a program folder whose own name holds a backslash or wildcards, under its
// own X server, and looks from outside at the one window it shows: the main window with the caption of the
// stored language, not the message that no language file is there.

#include <QDir>
#include <QTest>

#include "support/desktoptest.h"
#include "support/programfolder.h"
#include "support/programprocess.h"

class TestProgramFolderDesktop : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void startsTranslated_data() { addOddProgramFolderNames(); }
    void startsTranslated();

  private:
    XvfbSession m_x;
};

void TestProgramFolderDesktop::initTestCase() {
    VELTRANO_START_DESKTOP(m_x);
}

void TestProgramFolderDesktop::startsTranslated() {
    QFETCH(QString, name);
    ProgramFolder folder(name);
    const QString executable = folder.installProgram(QStringLiteral(VELTRANO_EXECUTABLE));
    QVERIFY(!executable.isEmpty());
    // Read from the sample data, not through the folder under test.
    const QDir data(QStringLiteral(VELTRANO_DATA_DIR));
    const QString caption =
        languageText(data.path(), QStringLiteral("frmMain"), QStringLiteral("frmMain.Caption"));
    QVERIFY(!caption.isEmpty());

    ProgramProcess program(m_x);
    QVERIFY(program.start(executable));
    const QList<WId> windows = program.visibleWindows();
    QCOMPARE(windows.size(), 1);
    QCOMPARE(m_x.waitForTitle(windows.first(), caption), caption);

    const QString end = program.closeAndWaitForEnd(windows.first());
    QVERIFY2(end.isEmpty(), qPrintable(end));
}

QTEST_GUILESS_MAIN(TestProgramFolderDesktop)
#include "tst_programfolder_desktop.moc"
