/*
 * Checks DOS-style wildcard matching by itself, then folder listings, list-box fills and
 * single-name lookups against real files. The _data slots supply rows, which Qt Test feeds one at
 * a time to the slot of the same base name. Each case that reads files builds a ProgramFolder of
 * its own and queries it through backslash paths, often in another case than the stored names.
 * Lists are compared whole, so a wrong order or an extra entry fails as surely as a missing one.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QTest>

#include "platform/dirlist.h"
#include "platform/dospattern.h"
#include "platform/paths.h"
#include "support/programfolder.h"

using namespace platform;

class TstDirList : public QObject {
    Q_OBJECT

  private slots:
    void matchesDosPattern_data();
    void matchesDosPattern();
    void listsInCaseInsensitiveOrder();
    void listsOnlyTheKindsAsked();
    void listBoxFill_data();
    void listBoxFill();
    void listBoxFillAppendsToTheList();
    void dirGivesTheStoredNameOfTheFirstMatch();
    void dirPrefersTheNameAsWritten_data();
    void dirPrefersTheNameAsWritten();
    void missingFolderGivesNothing();
    void listsInAnOddlyNamedProgramFolder_data();
    void listsInAnOddlyNamedProgramFolder();
};

void TstDirList::matchesDosPattern_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("matches");

    QTest::newRow("* any name") << "*"
                                << "LIRF" << true;
    QTest::newRow("* dotted name") << "*"
                                   << "a.b.c" << true;
    // A final .* also accepts a name without any extension, so *.* takes LIRF although it holds no
    // dot; LIRF.* below does the same.
    QTest::newRow("*.* without dot") << "*.*"
                                     << "LIRF" << true;
    QTest::newRow("*.* with dot") << "*.*"
                                  << "LIRF.txt" << true;
    QTest::newRow("case ignored") << "lirf.TXT"
                                  << "LIRF.txt" << true;
    QTest::newRow("literal differs") << "LIRF.txt"
                                     << "LIRF.txt2" << false;
    QTest::newRow("prefix*.* begins with") << "LIR*.*"
                                           << "LIRF" << true;
    QTest::newRow("prefix*.* dotted") << "lir*.*"
                                      << "LIRQ.gif" << true;
    QTest::newRow("prefix*.* other") << "LIR*.*"
                                     << "LIMC" << false;
    // The asterisk may stand for nothing, so the bare prefix matches too.
    QTest::newRow("prefix*.* exact prefix") << "LIR*.*"
                                            << "LIR" << true;
    QTest::newRow("name.* matches name") << "LIRF.*"
                                         << "LIRF" << true;
    QTest::newRow("name.* matches name.ext") << "LIRF.*"
                                             << "lirf.txt" << true;
    QTest::newRow("name.* longer name") << "LIRF.*"
                                        << "LIRFX" << false;
    QTest::newRow("? one char") << "LI?F"
                                << "LIRF" << true;
    QTest::newRow("? not two") << "LI?F"
                               << "LIRRF" << false;
    // A question mark may stand for nothing only at the end of the name or just before its dot. In
    // LI?RF it has to take a character: it takes the R of LIRF, and the pattern's own R then meets
    // F, so the match fails.
    QTest::newRow("? nothing at end") << "LIRF?"
                                      << "LIRF" << true;
    QTest::newRow("? nothing at dot") << "LIRF?.txt"
                                      << "LIRF.txt" << true;
    QTest::newRow("? not nothing mid-name") << "LI?RF"
                                            << "LIRF" << false;
    QTest::newRow("? does not take a dot") << "a?b"
                                           << "a.b" << false;
    QTest::newRow("?*.* any nonempty") << "?*.*"
                                       << "X" << true;
    // A pattern ending in a dot asks for names without an extension.
    QTest::newRow("*. no extension") << "*."
                                     << "LIRF" << true;
    QTest::newRow("*. with extension") << "*."
                                       << "LIRF.txt" << false;
    // The asterisk may run across dots: here it takes "a.b", and .txt has to be the end of the
    // name, which rules out a.txt.bak.
    QTest::newRow("*.txt") << "*.txt"
                           << "a.b.TXT" << true;
    QTest::newRow("*.txt other ext") << "*.txt"
                                     << "a.txt.bak" << false;
    QTest::newRow(".* dot name") << ".*"
                                 << ".hidden" << true;
    QTest::newRow(".* plain name") << ".*"
                                   << "plain" << false;
    QTest::newRow("empty pattern") << ""
                                   << "x" << false;
    // The blank is neither trimmed nor skipped: after LIR the name must have a blank of its own.
    QTest::newRow("blank is literal") << "LIR *.*"
                                      << "LIRF" << false;
    QTest::newRow("blank matches blank") << "LIR *.*"
                                         << "LIR F" << true;
    // Case is ignored beyond ASCII as well.
    QTest::newRow("accented case") << QString::fromUtf8("caf\u00E9") << QString::fromUtf8("CAF\u00C9")
                                   << true;
    // The folder's own entries "." and ".." follow a rule apart: even a lone ? takes "..", though
    // elsewhere it takes one character at most and no dot. Patterns with literal letters, such as
    // LIR*.* and *.txt below, still leave ".." out.
    for (const char* p : {"*", "*.*", "*.", "?", ".*", ".*.*"}) {
        QTest::addRow("%s matches .", p) << p << "." << true;
        QTest::addRow("%s matches ..", p) << p << ".." << true;
    }
    QTest::newRow(". matches .") << "."
                                 << "." << true;
    QTest::newRow(". not ..") << "."
                              << ".." << false;
    QTest::newRow("LIR*.* not ..") << "LIR*.*"
                                   << ".." << false;
    QTest::newRow("*.txt not ..") << "*.txt"
                                  << ".." << false;
}

void TstDirList::matchesDosPattern() {
    QFETCH(QString, pattern);
    QFETCH(QString, name);
    QFETCH(bool, matches);
    QCOMPARE(platform::DosPattern(pattern).matches(name), matches);
}

namespace {
// Fills the folder that several cases list. The names mix upper and lower case to test order and
// matching, and the two that begin with a dot must stay out of every listing.
void makeDatabase(const ProgramFolder& folder) {
    QDir root(folder.path());
    for (const char* d :
         {"aeroporti/LIRF", "aeroporti/lirq", "aeroporti/LIMC", "aeroporti/Lir_X", "aeroporti/.git"})
        root.mkpath(d);
    folder.write("aeroporti/leggimi.txt", "x");
    folder.write("aeroporti/LIRN.bak", "x");
    folder.write("aeroporti/.hidden", "x");
}
}  // namespace

// Needs a file system that tells case apart, since A.txt and a.TXT must exist side by side. Both
// become A.TXT in upper case, so their exact names decide: 'A' (0x41) comes before 'a' (0x61).
// C1.txt precedes C_1.txt because '1' (0x31) is below '_' (0x5F).
void TstDirList::listsInCaseInsensitiveOrder() {
    ProgramFolder folder;
    folder.write("db/b.txt", "x");
    folder.write("db/A.txt", "x");
    folder.write("db/a.TXT", "x");
    folder.write("db/C_1.txt", "x");
    folder.write("db/C1.txt", "x");
    folder.write("db/c.txt", "x");
    // Upper-cased names in code-unit order, equal ones by their exact names.
    QCOMPARE(listByPattern(folder.path() + "\\DB\\*.txt"),
             (QStringList{"A.txt", "a.TXT", "b.txt", "c.txt", "C1.txt", "C_1.txt"}));
}

void TstDirList::listsOnlyTheKindsAsked() {
    ProgramFolder folder;
    makeDatabase(folder);
    const QString pattern = folder.path() + "\\aeroporti\\L*";
    // Without a second argument only files are listed.
    QCOMPARE(listByPattern(pattern), (QStringList{"leggimi.txt", "LIRN.bak"}));
    // The underscore shows which case is compared: 'Q' (0x51) is below '_' (0x5F), so lirq comes
    // before Lir_X, whereas lower-cased names would give the reverse.
    QCOMPARE(listByPattern(pattern, ListFolders), (QStringList{"LIMC", "LIRF", "lirq", "Lir_X"}));
    // Files and folders share one order; neither kind is grouped ahead of the other.
    QCOMPARE(listByPattern(pattern, ListFilesAndFolders),
             (QStringList{"leggimi.txt", "LIMC", "LIRF", "LIRN.bak", "lirq", "Lir_X"}));
    // The pattern fits .git, .hidden, "." and "..", yet none of them is listed, even with both
    // kinds asked for.
    QVERIFY(listByPattern(folder.path() + "\\aeroporti\\.*", ListFilesAndFolders).isEmpty());
}

// Each typed text gets *.* appended before the listing, so LIR becomes LIR*.* and acts as a
// prefix. Folders are shown in brackets, which take no part in the order: [LIMC] stands between
// leggimi.txt and LIRN.bak.
void TstDirList::listBoxFill_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("empty box") << "" << QStringList{"[..]",     "leggimi.txt", "[LIMC]", "[LIRF]",
                                                    "LIRN.bak", "[lirq]",      "[Lir_X]"};
    // The pattern becomes .*.*, which matches the parent entry; .git and .hidden remain left out,
    // and so does the folder itself.
    QTest::newRow("single dot") << "." << QStringList{"[..]"};
    QTest::newRow("LIR") << "LIR" << QStringList{"[LIRF]", "LIRN.bak", "[lirq]", "[Lir_X]"};
    QTest::newRow("lower case typed") << "lirf" << QStringList{"[LIRF]"};
    // Wildcards typed by the user keep their meaning: LI*F*.* needs an F somewhere after LI, which
    // only LIRF has.
    QTest::newRow("asterisk") << "LI*F" << QStringList{"[LIRF]"};
    QTest::newRow("question mark") << "LI?Q" << QStringList{"[lirq]"};
    QTest::newRow("no match") << "ZZZ" << QStringList{};
}

void TstDirList::listBoxFill() {
    QFETCH(QString, typed);
    QFETCH(QStringList, entries);
    ProgramFolder folder;
    makeDatabase(folder);
    QCOMPARE(listBoxDirectoryEntries(folder.path() + "\\aeroporti\\" + typed + "*.*"), entries);
}

// Filling adds after the items already there and does not clear them. The parent entry is absent
// because LIR*.* does not match "..".
void TstDirList::listBoxFillAppendsToTheList() {
    ProgramFolder folder;
    makeDatabase(folder);
    QListWidget list;
    list.addItem("kept");
    fillListBoxDirectory(&list, folder.path() + "\\aeroporti\\LIR*.*");
    QStringList shown;
    for (int i = 0; i < list.count(); ++i) shown << list.item(i)->text();
    QCOMPARE(shown, (QStringList{"kept", "[LIRF]", "LIRN.bak", "[lirq]", "[Lir_X]"}));
}

void TstDirList::dirGivesTheStoredNameOfTheFirstMatch() {
    ProgramFolder folder;
    folder.write("aeroporti/LIRF/Aeroporto/LIRF.TXT", "x");
    folder.write("aeroporti/LIRF/Aeroporto/lirf.gif", "x");
    const QString airport = folder.path() + "\\aeroporti\\LIRF";
    // The folder part is found whatever its case, and the result is the bare stored name without
    // its path. The comparison is case-sensitive, so echoing the name asked for would fail.
    QCOMPARE(Dir(airport + "\\aeroporto\\LIRF.txt"), QString("LIRF.TXT"));
    QCOMPARE(Dir(airport + "\\aeroporto\\LIRF.gif"), QString("lirf.gif"));
    QCOMPARE(Dir(airport + "\\aeroporto\\LIMC.txt"), QString());
    QCOMPARE(Dir(folder.path() + "\\aeroporti\\lirf"), QString());  // a folder, and only files were asked
    QCOMPARE(Dir(folder.path() + "\\aeroporti\\lirf", ListFilesAndFolders), QString("LIRF"));
    QCOMPARE(Dir(folder.path() + "\\aeroporti\\", ListFilesAndFolders), QString());  // no name, nothing named
}

// Several stored names differ only in case, so the file system must keep them apart. An exact
// spelling wins over the listing order.
void TstDirList::dirPrefersTheNameAsWritten_data() {
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("found");
    const QStringList twins{"DUPR.txt", "DUPR.TXT"};
    QTest::newRow("the lower-case extension") << twins << "DUPR.txt"
                                              << "DUPR.txt";
    QTest::newRow("the capital extension") << twins << "DUPR.TXT"
                                           << "DUPR.TXT";
    // With no exact spelling the listing order decides: 'T' (0x54) is below 't' (0x74), so
    // DUPR.TXT comes first.
    QTest::newRow("neither: the first listed") << twins << "dupr.txt"
                                               << "DUPR.TXT";
    // The name asked for would be listed last of the three, so taking the first match would fail
    // here.
    QTest::newRow("three spellings") << QStringList{"DUPP.GIF", "dupp.gif", "Dupp.gif"} << "dupp.gif"
                                     << "dupp.gif";
    QTest::newRow("folders") << QStringList{"Aeroporto/", "aeroporto/"} << "aeroporto"
                             << "aeroporto";
}

void TstDirList::dirPrefersTheNameAsWritten() {
    QFETCH(QStringList, stored);
    QFETCH(QString, asked);
    QFETCH(QString, found);
    ProgramFolder folder;
    for (const QString& name : stored) {
        // A trailing slash in the test data marks an entry to be made as a folder.
        if (name.endsWith('/'))
            QVERIFY(QDir().mkpath(folder.file("db/" + name)));
        else
            folder.write("db/" + name, "x");
    }
    QCOMPARE(Dir(folder.path() + "\\DB\\" + asked, ListFilesAndFolders), found);
}

// A path that leads to no folder gives an empty list, without even the [..] that *.* brings in an
// existing one. The second check uses a plain file where a folder is expected.
void TstDirList::missingFolderGivesNothing() {
    ProgramFolder folder;
    folder.write("file", "x");
    QVERIFY(listBoxDirectoryEntries(folder.path() + "\\aeroporti\\*.*").isEmpty());
    QVERIFY(listBoxDirectoryEntries(folder.path() + "\\file\\*.*").isEmpty());
    QVERIFY(listByPattern(folder.path() + "\\missing\\x\\*", ListFilesAndFolders).isEmpty());
    QCOMPARE(Dir(folder.path() + "\\missing\\x"), QString());
}

void TstDirList::listsInAnOddlyNamedProgramFolder_data() {
    // The shared helper has to supply the name column that the test fetches.
    addOddProgramFolderNames();
}

// The program folder is taken as the system reports it: its own backslashes separate nothing, and its
// wildcards match nothing. The folders that a misreading of the name would reach hold other files, which no
// listing may reach.
void TstDirList::listsInAnOddlyNamedProgramFolder() {
    QFETCH(QString, name);
    ProgramFolder folder(name);
    folder.write("English.lng", "x");
    folder.write("Italiano.lng", "x");
    QVERIFY(QDir().mkpath(folder.file("aeroporti/LIRF")));
    folder.makeDecoys();

    const QString program = programFolder();
    // The queries below start from programFolder(), so this makes sure that they look in the
    // folder just filled.
    QCOMPARE(program, folder.path());
    QCOMPARE(listByPattern(program + "\\*.lng"), (QStringList{"English.lng", "Italiano.lng"}));
    QCOMPARE(listBoxDirectoryEntries(program + "\\aeroporti\\*.*"), (QStringList{"[..]", "[LIRF]"}));
    // Below the program folder the usual rules hold again: backslashes separate, and case is
    // ignored.
    QCOMPARE(listBoxDirectoryEntries(program + "\\AEROPORTI\\lir*.*"), QStringList{"[LIRF]"});
    QCOMPARE(Dir(program + "\\aeroporti\\lirf", ListFilesAndFolders), QString("LIRF"));
    QCOMPARE(Dir(program + "\\English.lng"), QString("English.lng"));
}

QTEST_MAIN(TstDirList)
#include "tst_dirlist.moc"
