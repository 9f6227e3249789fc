#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "platform/filewrite.h"
#include "support/fulldisk.h"
#include "support/programfolder.h"
#include "support/readonlyfolder.h"

using platform::FileContents;

namespace {

// Every entry of the folder, hidden ones included, with the bytes of each file (a folder reads as "/").
QMap<QString, QByteArray> contentsOf(const ProgramFolder& folder, const QString& relative) {
    QMap<QString, QByteArray> contents;
    const QDir dir(folder.file(relative));
    for (const QFileInfo& entry : dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        contents[entry.fileName()] =
            entry.isDir() ? QByteArray("/") : folder.read(relative + "/" + entry.fileName());
    return contents;
}

QString windowsPath(const ProgramFolder& folder, const QString& relative) {
    return folder.path() + "\\" + QString(relative).replace('/', '\\');
}

}  // namespace

// Several files saved as one: all get their new contents, or every one keeps what it held.
class TestFileWrite : public QObject {
    Q_OBJECT
  private slots:
    void replacesAndCreatesTogether();
    void failureLeavesEveryFileAsItWas_data();
    void failureLeavesEveryFileAsItWas();
    void readOnlyFileIsNotReplaced();
    void replacementKeepsPermissions();
    void oneFileFailsAndKeepsTheOldFile_data();
    void oneFileFailsAndKeepsTheOldFile();
};

void TestFileWrite::replacesAndCreatesTogether() {
    ProgramFolder folder;
    folder.write("Notes/A.txt", "old a, longer than the new");
    const platform::WriteResult result = platform::writeFilesTogether(
        {{windowsPath(folder, "notes/a.txt"), "new a"}, {windowsPath(folder, "notes/B.txt"), QByteArray()}});
    QVERIFY(result.written);
    QVERIFY(result.failedFolder.isEmpty());
    // The existing file keeps its stored name; nothing is left beside the two.
    QCOMPARE(contentsOf(folder, "Notes"), (QMap<QString, QByteArray>{{"A.txt", "new a"}, {"B.txt", ""}}));
}

void TestFileWrite::failureLeavesEveryFileAsItWas_data() {
    QTest::addColumn<QString>("fault");
    QTest::newRow("last name taken by a folder") << "folder last";
    QTest::newRow("middle name taken by a folder") << "folder middle";
    QTest::newRow("disk full at the last file") << "full";
    QTest::newRow("folder of the last file missing") << "missing";
}

// Whether a file fails before any is replaced (a full disk) or only as the files take their places (a
// folder of the name), the files already replaced get their old contents back and new ones go again.
void TestFileWrite::failureLeavesEveryFileAsItWas() {
    QFETCH(QString, fault);
    ProgramFolder folder;
    folder.write("Sid/ROTTA_X.txt", "\"OLD ROUTE\"\r\n");
    folder.write("Sid/DECOLLO_X.txt", "\"OLD TAKE-OFF\"\r\n");
    if (fault == "folder last") QVERIFY(QDir().mkpath(folder.file("Sid/MISSED_X.txt")));
    if (fault == "folder middle") QVERIFY(QDir().mkpath(folder.file("Sid/ALTITUDINE_X.txt")));
    const QMap<QString, QByteArray> before = contentsOf(folder, "Sid");
    const QString last = fault == "missing" ? "Gone/MISSED_X.txt" : "Sid/MISSED_X.txt";
    const QList<FileContents> files = {
        {windowsPath(folder, "Sid/ROTTA_X.txt"), "\"R\"\r\n"},
        {windowsPath(folder, "Sid/ALTITUDINE_X.txt"), "\"A\"\r\n"},
        {windowsPath(folder, "Sid/DECOLLO_X.txt"), "\"T\"\r\n"},
        {windowsPath(folder, last), QByteArray(int(FullDisk::kRoom) + 1, 'M')},
    };
    platform::WriteResult result;
    {
        std::unique_ptr<FullDisk> full;
        if (fault == "full") full = std::make_unique<FullDisk>();
        result = platform::writeFilesTogether(files);
    }
    QVERIFY(!result.written);
    QCOMPARE(result.failedFolder, QDir::toNativeSeparators(folder.file(fault == "missing" ? "Gone" : "Sid")));
    QCOMPARE(contentsOf(folder, "Sid"), before);
    QVERIFY(!QFileInfo::exists(folder.file("Gone")));
}

void TestFileWrite::readOnlyFileIsNotReplaced() {
    ProgramFolder folder;
    folder.write("Sid/ROTTA_X.txt", "\"OLD\"\r\n");
    folder.write("Sid/DECOLLO_X.txt", "\"OLD\"\r\n");
    const ReadOnlyFolder locked(folder.file("Sid/DECOLLO_X.txt"));
    const platform::WriteResult result =
        platform::writeFilesTogether({{windowsPath(folder, "Sid/ROTTA_X.txt"), "\"R\"\r\n"},
                                      {windowsPath(folder, "Sid/DECOLLO_X.txt"), "\"T\"\r\n"}});
    QVERIFY(!result.written);
    QCOMPARE(folder.read("Sid/ROTTA_X.txt"), QByteArray("\"OLD\"\r\n"));
    QCOMPARE(folder.read("Sid/DECOLLO_X.txt"), QByteArray("\"OLD\"\r\n"));
}

void TestFileWrite::replacementKeepsPermissions() {
    ProgramFolder folder;
    folder.write("Sid/ROTTA_X.txt", "\"OLD\"\r\n");
    const auto permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    QVERIFY(QFile::setPermissions(folder.file("Sid/ROTTA_X.txt"), permissions));
    QVERIFY(platform::writeFilesTogether({{windowsPath(folder, "Sid/ROTTA_X.txt"), "\"R\"\r\n"}}).written);
    // The owner's, the group's and the others' permissions; the "user" ones repeat those of whoever runs.
    QCOMPARE(QFile::permissions(folder.file("Sid/ROTTA_X.txt")) & 0xF0FF, permissions);
}

void TestFileWrite::oneFileFailsAndKeepsTheOldFile_data() {
    QTest::addColumn<QString>("target");
    QTest::newRow("missing folder") << "nofolder/x.txt";
    QTest::newRow("parent is a file") << "plain.txt/x.txt";
    QTest::newRow("target is a folder") << "sub";
    QTest::newRow("read-only folder") << "ro/plain.txt";
}

// One file written alone fails as a whole, and what was there stays.
void TestFileWrite::oneFileFailsAndKeepsTheOldFile() {
    QFETCH(QString, target);
    ProgramFolder folder;
    folder.write("plain.txt", "keep me");
    folder.write("ro/plain.txt", "keep me");
    QDir(folder.path()).mkdir("sub");
    bool written = false;
    {
        const ReadOnlyFolder locked(folder.file("ro"));
        written = platform::writeFileAtomically(windowsPath(folder, target), "x");
    }
    QVERIFY(!written);
    QCOMPARE(folder.read("plain.txt"), QByteArray("keep me"));
    QCOMPARE(folder.read("ro/plain.txt"), QByteArray("keep me"));
    QVERIFY(QFileInfo(folder.file("sub")).isDir());
}

QTEST_GUILESS_MAIN(TestFileWrite)
#include "tst_filewrite.moc"
