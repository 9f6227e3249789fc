#include <QDir>
#include <QListWidget>
#include <QTest>

#include "airports/airportsearch.h"
#include "support/programfolder.h"

namespace {

QStringList entries(const QListWidget& list) {
    QStringList texts;
    for (int i = 0; i < list.count(); ++i) texts.append(list.item(i)->text());
    return texts;
}

// A database folder with airports, one stored in lower case, a plain file and a hidden entry; an
// airport-like folder and a file lie beside it in the program folder, where no listing may reach.
void makeDatabase(const ProgramFolder& folder, const QString& database = QStringLiteral("aeroporti")) {
    for (const char* airport : {"LIRF", "LIRA", "lirq", "LIME", "EDDF", ".hidden"})
        QVERIFY(QDir().mkpath(folder.file(database + "/" + airport)));
    folder.write(database + "/LIRnotes.txt", "notes");
    folder.write(database + "/readme.txt", "readme");
    QVERIFY(QDir().mkpath(folder.file("LIRX")));
    folder.write("LIRY.txt", "outside");
}

}  // namespace

class TestAirportSearch : public QObject {
    Q_OBJECT

  private slots:
    void listing_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("prefix") << "LIR" << QStringList{"[LIRA]", "[LIRF]", "LIRnotes.txt", "[lirq]"};
        QTest::newRow("case ignored") << "lir" << QStringList{"[LIRA]", "[LIRF]", "LIRnotes.txt", "[lirq]"};
        QTest::newRow("whole name") << "LIRF" << QStringList{"[LIRF]"};
        QTest::newRow("empty box") << "" << QStringList{"[..]",   "[EDDF]",       "[LIME]", "[LIRA]",
                                                        "[LIRF]", "LIRnotes.txt", "[lirq]", "readme.txt"};
        QTest::newRow("a single dot") << "." << QStringList{"[..]"};
        QTest::newRow("two dots") << ".." << QStringList{"[..]"};
        QTest::newRow("asterisk") << "L*F" << QStringList{"[LIRF]"};
        QTest::newRow("question mark") << "LI?A" << QStringList{"[LIRA]"};
        QTest::newRow("trailing blank kept") << "LIR " << QStringList{};
        QTest::newRow("no match") << "XYZ" << QStringList{};
        QTest::newRow("parent folder, backslash") << "..\\LIR" << QStringList{};
        QTest::newRow("parent folder, slash") << "../" << QStringList{};
        QTest::newRow("a backslash alone") << "\\" << QStringList{};
        QTest::newRow("a sub-folder") << "LIRF/" << QStringList{};
    }
    void listing() {
        ProgramFolder folder;
        makeDatabase(folder);
        QFETCH(QString, typed);
        QFETCH(QStringList, listed);
        QListWidget list;
        list.addItem("[OLD]");
        airports::ListAirports(&list, typed);
        QCOMPARE(entries(list), listed);
    }

    void databaseFolderInOtherCase() {
        ProgramFolder folder;
        makeDatabase(folder, "AEROPORTI");
        QListWidget list;
        airports::ListAirports(&list, "LIRF");
        QCOMPARE(entries(list), QStringList{"[LIRF]"});
    }

    void missingDatabaseFolderListsNothing() {
        ProgramFolder folder;
        QListWidget list;
        list.addItem("[OLD]");
        airports::ListAirports(&list, "");
        QCOMPARE(list.count(), 0);
    }
};

QTEST_MAIN(TestAirportSearch)
#include "tst_airportsearch.moc"
