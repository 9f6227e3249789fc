/*
 * Checks how paths written with Windows separators and in any letter case are mapped to the files
 * and folders on disk. Most cases set up a temporary program folder through ProgramFolder, put a
 * few files in it, and compare what resolvePath and the functions for joining, creating and
 * measuring return. The program folder is a setting shared by the whole process, so a case that
 * changes it has to put it back. Matching applies only below that folder; its own name is used
 * unchanged.
 */
#include <QDir>
#include <QFile>
#include <QTest>

#include "platform/paths.h"
#include "support/programfolder.h"

using namespace platform;

class TstPaths : public QObject {
    Q_OBJECT

  private slots:
    void programFolderIsTheFolderSet();
    void resolvesWithoutRegardToCase_data();
    void resolvesWithoutRegardToCase();
    void folderTwinsResolveToTheNameAsWritten_data();
    void folderTwinsResolveToTheNameAsWritten();
    void programFolderIsTakenAsItIs_data();
    void programFolderIsTakenAsItIs();
    void joinPathAddsOneBackslash_data();
    void joinPathAddsOneBackslash();
    void mkDirCreatesOneLevel();
    void fileLenAndPresence();
};

void TstPaths::programFolderIsTheFolderSet() {
    const QString before = programFolder();
    {
        // The helper sets the program folder for as long as it lives. The inner block ends its
        // life early, so that the check after it can see the former folder back.
        ProgramFolder folder;
        QCOMPARE(programFolder(), folder.path());
    }
    QCOMPARE(programFolder(), before);
    // An empty setting is not an empty path: programFolder() then falls back to the folder of the
    // executable.
    setProgramFolder(QString());
    QCOMPARE(programFolder(), QCoreApplication::applicationDirPath());
    setProgramFolder(before);
}

// Both columns are appended to the program folder's path, so each begins with its own separator.
// The second shows the names as they are on disk, with forward slashes.
void TstPaths::resolvesWithoutRegardToCase_data() {
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("stored");
    QTest::newRow("database folder") << "\\aeroporti"
                                     << "/AEROPORTI";
    QTest::newRow("mixed separators and case") << "/Aeroporti\\lirf/aeroporto\\lirf.TXT"
                                               << "/AEROPORTI/LIRF/Aeroporto/LIRF.txt";
    QTest::newRow("trailing separator names a folder") << "\\aeroporti\\LIRF\\sid\\"
                                                       << "/AEROPORTI/LIRF/Sid/";
    // New does not exist, so from there on nothing can be matched. The remaining names keep their
    // letters and only the separators change, which lets a caller create the path afterwards.
    QTest::newRow("missing parts kept as written") << "\\aeroporti\\New\\Sid"
                                                   << "/AEROPORTI/New/Sid";
    QTest::newRow("missing file in existing folder") << "\\aeroporti\\lirf\\x.TXT"
                                                     << "/AEROPORTI/LIRF/x.TXT";
    // Two separators in a row count as one, and the name after them is still matched.
    QTest::newRow("doubled separator") << "\\\\LangSetting.ini"
                                       << "/langsetting.INI";
    // The dots are passed through and not worked out, yet the name after them is matched again in
    // the folder they lead to.
    QTest::newRow("dot components kept") << "\\aeroporti\\.\\..\\aeroporti"
                                         << "/AEROPORTI/./../AEROPORTI";
}

void TstPaths::resolvesWithoutRegardToCase() {
    QFETCH(QString, written);
    QFETCH(QString, stored);
    ProgramFolder folder;
    folder.write("AEROPORTI/LIRF/Aeroporto/LIRF.txt", "x");
    // Sid is made as an empty folder, so the row with the trailing separator has a real folder to
    // match.
    QDir(folder.path()).mkpath("AEROPORTI/LIRF/Sid");
    folder.write("langsetting.INI", "x");
    QCOMPARE(resolvePath(folder.path() + written), folder.path() + stored);
}

// An exact name wins over its twins. Only when none is exact does the order decide, and capitals
// come before small letters: SID before Sid, and LIRF.TXT before Lirf.txt and lirf.txt.
void TstPaths::folderTwinsResolveToTheNameAsWritten_data() {
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("stored");
    QTest::newRow("Sid") << "LIRF\\Sid\\DEP1A.gif"
                         << "LIRF/Sid/DEP1A.gif";
    QTest::newRow("SID") << "LIRF\\SID\\DEP1A.gif"
                         << "LIRF/SID/DEP1A.gif";
    QTest::newRow("neither: the first in code-unit order") << "LIRF\\sid\\DEP1A.gif"
                                                           << "LIRF/SID/DEP1A.gif";
    QTest::newRow("aeroporto") << "LIRF\\aeroporto\\LIRF.txt"
                               << "LIRF/aeroporto/LIRF.txt";
    QTest::newRow("Aeroporto") << "LIRF\\Aeroporto\\LIRF.txt"
                               << "LIRF/Aeroporto/LIRF.txt";
    // LIRF.gif exists only under Aeroporto, but the folder as written exists too and is kept. The
    // search does not go on to the twin that holds the file.
    QTest::newRow("a file missing from the folder written") << "LIRF\\aeroporto\\LIRF.gif"
                                                            << "LIRF/aeroporto/LIRF.gif";
    QTest::newRow("file twins, exact") << "db\\lirf.txt"
                                       << "db/lirf.txt";
    QTest::newRow("file twins, neither: the first in code-unit order") << "db\\liRF.txt"
                                                                       << "db/LIRF.TXT";
}

// Folders and files that differ only in case are each reached by their own name, whatever they hold.
void TstPaths::folderTwinsResolveToTheNameAsWritten() {
    QFETCH(QString, written);
    QFETCH(QString, stored);
    ProgramFolder folder;
    // The names differ only in case, so the case needs a file system that keeps them apart;
    // elsewhere the twins would fall together.
    for (const char* file :
         {"LIRF/Sid/DEP1A.gif", "LIRF/SID/DEP1A.gif", "LIRF/aeroporto/LIRF.txt", "LIRF/Aeroporto/LIRF.txt",
          "LIRF/Aeroporto/LIRF.gif", "db/lirf.txt", "db/Lirf.txt", "db/LIRF.TXT"})
        folder.write(file, "x");
    QCOMPARE(resolvePath(folder.path() + "\\" + written), folder.file(stored));
}

// The rows come from the shared test support, which also has to provide the "name" column fetched
// below.
void TstPaths::programFolderIsTakenAsItIs_data() {
    addOddProgramFolderNames();
}

// Only the part below the program folder is written with Windows separators and matched without regard
// to case; the folder itself is the one the system reports, even where a real folder would match the
// name read with its backslashes as separators.
void TstPaths::programFolderIsTakenAsItIs() {
    QFETCH(QString, name);
    ProgramFolder folder(name);
    const QString program = programFolder();
    QCOMPARE(program, folder.path());
    folder.write("AEROPORTI/LIRF/Aeroporto/LIRF.txt", "x");
    folder.makeDecoys();

    QCOMPARE(resolvePath(program + "\\aeroporti\\lirf\\aeroporto\\LIRF.txt"),
             program + "/AEROPORTI/LIRF/Aeroporto/LIRF.txt");
    // The folders exist and take their names from disk; the missing file keeps the name as
    // written.
    QCOMPARE(resolvePath(program + "\\aeroporti\\LIRF\\aeroporto\\new.txt"),
             program + "/AEROPORTI/LIRF/Aeroporto/new.txt");
    QCOMPARE(resolvePath(program + "\\LangSetting.ini"), program + "/LangSetting.ini");
    QCOMPARE(resolvePath(program), program);
    // Joining only adds the separator. It neither looks at the disk nor turns the backslash round,
    // which is left to resolvePath.
    QCOMPARE(joinPath(program, "English.lng"), program + "\\English.lng");
    QVERIFY(fileExists(program + "\\aeroporti\\LIRF\\aeroporto\\lirf.txt"));
    QVERIFY(MkDir(program + "\\aeroporti\\NEW"));
    QVERIFY(QFileInfo(folder.file("AEROPORTI/NEW")).isDir());
    // The result is an index. The backslash before x comes right after the folder's path, so its
    // index equals the path's length.
    QCOMPARE(lastSeparator(program + "\\x"), program.size());
    // Within the folder's own path only the slash before its last name counts, and its index is
    // the length of the parent's path. A backslash inside the name is no separator.
    QCOMPARE(lastSeparator(program), QFileInfo(program).path().size());
}

void TstPaths::joinPathAddsOneBackslash_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("joined");
    QTest::newRow("plain") << "C:\\prog"
                           << "C:\\prog\\x.lng";
    QTest::newRow("ends with backslash") << "C:\\"
                                         << "C:\\x.lng";
    // A forward slash at the end counts as a separator too, so no backslash is added after it.
    QTest::newRow("ends with slash") << "/tmp/"
                                     << "/tmp/x.lng";
}

void TstPaths::joinPathAddsOneBackslash() {
    QFETCH(QString, folder);
    QFETCH(QString, joined);
    QCOMPARE(joinPath(folder, "x.lng"), joined);
}

void TstPaths::mkDirCreatesOneLevel() {
    ProgramFolder folder;
    QDir(folder.path()).mkdir("AEROPORTI");
    // The parent is found in spite of its letter case, and the new folder takes its name exactly
    // as written.
    QVERIFY(MkDir(folder.path() + "\\aeroporti\\NEW"));
    QVERIFY(QFileInfo(folder.file("AEROPORTI/NEW")).isDir());
    QVERIFY(!MkDir(folder.path() + "\\aeroporti\\new"));   // exists, in other letters' case
    QVERIFY(!MkDir(folder.path() + "\\aeroporti\\A\\B"));  // parent missing
    // The failed call must not leave the missing parent behind as a half-made path.
    QVERIFY(!QFileInfo::exists(folder.file("AEROPORTI/A")));
    folder.write("AEROPORTI/file", "x");
    // A file of that name in other letter case blocks the new folder just as a folder does.
    QVERIFY(!MkDir(folder.path() + "\\aeroporti\\FILE"));
}

void TstPaths::fileLenAndPresence() {
    ProgramFolder folder;
    // 64001 bytes is more than a signed 16-bit number can hold, so a length squeezed into one
    // would show up here.
    folder.write("Italiano.lng", QByteArray(64001, 'x'));
    QDir(folder.path()).mkdir("Sub");
    QCOMPARE(FileLen(folder.path() + "\\italiano.LNG"), 64001);
    QCOMPARE(FileLen(folder.path() + "\\missing.lng"), -1);
    // A folder gives -1 just like a missing file, although the name is found. fileExists below
    // likewise answers only for files.
    QCOMPARE(FileLen(folder.path() + "\\sub"), -1);
    QVERIFY(fileExists(folder.path() + "\\ITALIANO.lng"));
    QVERIFY(!fileExists(folder.path() + "\\sub"));
}

// No window is needed, but the application object is: applicationDirPath() in the first case
// depends on it.
QTEST_GUILESS_MAIN(TstPaths)
#include "tst_paths.moc"
