// A write past the process's file-size limit: each case runs in a child process of its own, since the
// limit and the signal's handling belong to the whole process.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QTest>
#include <csignal>

#include "platform/filesizelimit.h"
#include "platform/filewrite.h"
#include "platform/paths.h"
#include "support/programfolder.h"

namespace {

constexpr rlim_t kLimit = 64;  // bytes
const QByteArray kOld = "the data saved before\r\n";
constexpr int kWriteSucceeded = 10;
constexpr int kWriteFailed = 11;

// Replaces the file with more bytes than the limit allows, in a child process under that limit, and
// returns the child's wait status.
int writeInChild(const QString& windowsPath, bool prepared) {
    const pid_t child = fork();
    if (child == 0) {
        // No core file from the child, and the signal as a fresh process has it, whatever the test's is.
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit limit{kLimit, kLimit};
        setrlimit(RLIMIT_FSIZE, &limit);
        if (prepared) platform::ignoreFileSizeLimitSignal();
        const bool written = platform::writeFileAtomically(windowsPath, QByteArray(4096, 'x'));
        _exit(written ? kWriteSucceeded : kWriteFailed);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return -1;
    return status;
}

}  // namespace

class TestFileSizeLimit : public QObject {
    Q_OBJECT
  private slots:
    void writePastTheLimit_data();
    void writePastTheLimit();
};

void TestFileSizeLimit::writePastTheLimit_data() {
    QTest::addColumn<bool>("prepared");
    QTest::newRow("signal ignored at start-up") << true;
    QTest::newRow("signal as the system leaves it") << false;
}

void TestFileSizeLimit::writePastTheLimit() {
    QFETCH(bool, prepared);
    ProgramFolder folder;
    folder.write(QStringLiteral("notes.txt"), kOld);
    const int status = writeInChild(platform::joinPath(folder.path(), QStringLiteral("notes.txt")), prepared);
    QVERIFY(status != -1);
    if (prepared) {
        // The process lives on and hears of the failure, as of a full disk.
        QVERIFY2(WIFEXITED(status), qPrintable(QStringLiteral("killed by signal %1").arg(WTERMSIG(status))));
        QCOMPARE(WEXITSTATUS(status), kWriteFailed);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("notes.txt")});
    } else {
        // What the program is kept from: the signal ends the process in the middle of the save.
        QVERIFY(WIFSIGNALED(status));
        QCOMPARE(WTERMSIG(status), SIGXFSZ);
    }
    QCOMPARE(folder.read(QStringLiteral("notes.txt")), kOld);
}

QTEST_GUILESS_MAIN(TestFileSizeLimit)
#include "tst_filesizelimit.moc"
