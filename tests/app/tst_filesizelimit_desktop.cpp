// The real program under a file-size limit (ulimit -f), on its own X server: a language switch writes
// "LangSetting.ini", a write the limit refuses. The program must live on and leave the file as it was.

#include <sys/resource.h>

#include <QDir>
#include <QProcess>
#include <QTest>
#include <csignal>

#include "support/desktoptest.h"
#include "support/programfolder.h"
#include "support/programprocess.h"

namespace {

// Smaller than any "LangSetting.ini" the switch could write.
constexpr rlim_t kLimit = 16;  // bytes

// The flags' centres in the main window, in pixels: the frame "SCELTA LINGUA" at (360, 184), the flags at
// (32, 8) and (32, 48) inside it, each 64 x 48.
constexpr int kFlagX = 424;
constexpr int kEnglishFlagY = 256;
constexpr int kItalianFlagY = 216;

}  // namespace

class TestFileSizeLimitDesktop : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void languageSwitchPastTheLimitKeepsTheProgramAndTheFile();

  private:
    XvfbSession m_x;
};

void TestFileSizeLimitDesktop::initTestCase() {
    VELTRANO_START_DESKTOP(m_x);
}

void TestFileSizeLimitDesktop::languageSwitchPastTheLimitKeepsTheProgramAndTheFile() {
    ProgramFolder folder;
    const QString executable = folder.installProgram(QStringLiteral(VELTRANO_EXECUTABLE));
    QVERIFY(!executable.isEmpty());
    folder.write(QStringLiteral("LangSetting.ini"), "[Language]\r\nCurrentLanguage=Italiano\r\n");
    const QByteArray settings = folder.read(QStringLiteral("LangSetting.ini"));
    const auto caption = [&](const QString& language) {
        return languageText(folder.path(), QStringLiteral("frmMain"), QStringLiteral("frmMain.Caption"),
                            language);
    };

    ProgramProcess program(m_x);
    // The limit as a shell's ulimit -f sets it; the signal as a fresh process has it; no core file.
    program.process().setChildProcessModifier([] {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        const rlimit limit{kLimit, kLimit};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    QVERIFY(program.start(executable));

    const QList<WId> windows = program.visibleWindows();
    QCOMPARE(windows.size(), 1);
    const WId window = windows.first();
    QCOMPARE(m_x.waitForTitle(window, caption(QStringLiteral("Italiano"))),
             caption(QStringLiteral("Italiano")));

    // The English flag: the window is translated, then the choice is written, past the limit.
    const auto clickFlag = [&](int y) { return m_x.clickInWindow(window, QPoint(kFlagX, y)); };
    const auto expectTitle = [&](const QString& language) {
        const QString seen = m_x.waitForTitle(window, caption(language));
        if (program.process().state() != QProcess::Running)
            return QStringLiteral("the program ended: %1 %2")
                .arg(program.process().exitStatus() == QProcess::CrashExit ? QStringLiteral("killed, signal")
                                                                           : QStringLiteral("exit code"))
                .arg(program.process().exitCode());
        return seen;
    };
    QVERIFY(clickFlag(kEnglishFlagY));
    QCOMPARE(expectTitle(QStringLiteral("English")), caption(QStringLiteral("English")));
    // Still there to answer the Italian flag.
    QVERIFY(clickFlag(kItalianFlagY));
    QCOMPARE(expectTitle(QStringLiteral("Italiano")), caption(QStringLiteral("Italiano")));

    // Neither write got through, and neither left a part-written file behind.
    QCOMPARE(folder.read(QStringLiteral("LangSetting.ini")), settings);
    QCOMPARE(QDir(folder.path()).entryList({QStringLiteral("LangSetting*")}, QDir::Files),
             QStringList{QStringLiteral("LangSetting.ini")});

    const QString end = program.closeAndWaitForEnd(window);
    QVERIFY2(end.isEmpty(), qPrintable(end));
}

QTEST_GUILESS_MAIN(TestFileSizeLimitDesktop)
#include "tst_filesizelimit_desktop.moc"
