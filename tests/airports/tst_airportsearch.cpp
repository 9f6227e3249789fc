/*
 * Tests the airport search, first by calling ListAirports on a bare list and then by typing into
 * the search box of the main window. Both work on the folder tree that makeDatabase lays out,
 * where neighbours of the database folder would match the same prefixes if a listing got out. The
 * typed text is a path whose last part is a name pattern, matched as a prefix with wildcards and
 * without regard to case. The expected lists are compared in order, so they test sorting as well.
 * In the window tests MainWindowOnDatabase sets up the files before it shows the window, and
 * unloads it at the end.
 */
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "airports/airportsearch.h"
#include "airports/frmMain.h"
#include "language/modLanguageSupport.h"
#include "support/msgboxscript.h"
#include "support/programfolder.h"

namespace {

// Keeps the order of the list, so a comparison also fails on wrong sorting.
QStringList entries(const QListWidget& list) {
    QStringList texts;
    for (int i = 0; i < list.count(); ++i) texts.append(list.item(i)->text());
    return texts;
}

// A database folder with airports, one stored in lower case and one with its sub-folders and text file,
// a plain file and a hidden entry; an airport-like folder and a file lie beside it in the program folder,
// where no listing may reach.
void makeDatabase(const ProgramFolder& folder, const QString& database = QStringLiteral("aeroporti")) {
    // The name in lower case tests matching and sorting without regard to case; the hidden entry
    // must not turn up in a listing.
    for (const char* airport : {"LIRF", "LIRA", "lirq", "LIME", "EDDF", ".hidden"})
        QVERIFY(QDir().mkpath(folder.file(database + "/" + airport)));
    for (const char* sub : {"Sid", "Star", "Approach", "Aeroporto"})
        QVERIFY(QDir().mkpath(folder.file(database + "/LIRF/" + sub)));
    folder.write(database + "/LIRF/LIRF_Agent.txt", "text");
    folder.write(database + "/LIRnotes.txt", "notes");
    folder.write(database + "/readme.txt", "readme");
    // LIRX and LIRY.txt begin with LIR on purpose: a search that reached the program folder would
    // list them.
    QVERIFY(QDir().mkpath(folder.file("LIRX")));
    folder.write("LIRY.txt", "outside");
}

// Types each character as a key press and release, accented letters included.
void type(QWidget* box, const QString& text) {
    // For these letters the key code equals the code of the capital, so "l" is sent as Key_L. The
    // text of the event keeps the letter as typed, which leaves the change to capitals to the
    // search box.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
}

// Sorted by name without brackets or case: LIRnotes.txt stands before lirq because n comes before
// q. Folders are in brackets, files are not, and the parent entry leads.
const QStringList kEverything{"[..]",   "[EDDF]",       "[LIME]", "[LIRA]",
                              "[LIRF]", "LIRnotes.txt", "[lirq]", "readme.txt"};
// The entries of the airport folder LIRF.
const QStringList kInsideLirf{"[..]", "[Aeroporto]", "[Approach]", "LIRF_Agent.txt", "[Sid]", "[Star]"};

// The main window shown on a database, with a language file so that it loads without a message.
class MainWindowOnDatabase {
  public:
    // The files must be there before Show. The language is cleared because it is a global that
    // outlives the window.
    MainWindowOnDatabase() {
        gLanguage.clear();
        m_folder.write("Italiano.lng", "[frmMain]\r\n");
        makeDatabase(m_folder);
        frmMain::instance().Show();
        QVERIFY(QTest::qWaitForWindowExposed(frmMain::instance().window()));
    }
    // The window is unloaded while the folder and the message script, both members, still exist.
    // Deferred deletions are then run at once, so nothing of this window reaches the next test,
    // and message boxes are counted last.
    ~MainWindowOnDatabase() {
        frmMain::instance().Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(m_boxes.unexpected(), 0);
    }

    const ProgramFolder& folder() const { return m_folder; }
    // An index of -1 asks for a control that is not part of a control array.
    QWidget* widget(const QString& name, int index = -1) const {
        return frmMain::instance().controlAs<QWidget>(name, index);
    }
    QLineEdit* searchBox() const { return frmMain::instance().controlAs<QLineEdit>("txtNomeAeroporto"); }
    QStringList listed() const { return entries(*frmMain::instance().controlAs<QListWidget>("lstWords")); }

  private:
    ProgramFolder m_folder;
    MsgBoxScript m_boxes;
};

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
        QTest::newRow("empty box") << "" << kEverything;
        // The dot matches the parent entry, while .hidden stays out although its name also begins
        // with a dot.
        QTest::newRow("a single dot") << "." << QStringList{"[..]"};
        QTest::newRow("two dots") << ".." << QStringList{"[..]"};
        QTest::newRow("asterisk") << "L*F" << QStringList{"[LIRF]"};
        QTest::newRow("question mark") << "LI?A" << QStringList{"[LIRA]"};
        // If the blank were trimmed, this would list the same four entries as LIR.
        QTest::newRow("trailing blank kept") << "LIR " << QStringList{};
        QTest::newRow("no match") << "XYZ" << QStringList{};
        // A separator leads into a folder of the database, "/" as well as "\\".
        QTest::newRow("into an airport folder") << "LIRF\\" << kInsideLirf;
        QTest::newRow("into an airport folder, slash") << "LIRF/" << kInsideLirf;
        QTest::newRow("folder in other case") << "lirf\\s" << QStringList{"[Sid]", "[Star]"};
        QTest::newRow("parent entry inside") << "LIRF\\." << QStringList{"[..]"};
        QTest::newRow("into a sub-folder") << "LIRF\\Sid\\" << QStringList{"[..]"};
        // Going up is allowed as long as the path stays in the database: LIRF and then back gives
        // the database folder, where LIR is matched.
        QTest::newRow("back up, still inside")
            << "LIRF\\..\\LIR" << QStringList{"[LIRA]", "[LIRF]", "LIRnotes.txt", "[lirq]"};
        QTest::newRow("the database folder itself") << ".\\LIRF" << QStringList{"[LIRF]"};
        QTest::newRow("into a missing folder") << "LIRZ\\" << QStringList{};
        // Nothing outside the database folder is ever listed.
        QTest::newRow("parent folder, backslash") << "..\\LIR" << QStringList{};
        QTest::newRow("parent folder, slash") << "../" << QStringList{};
        QTest::newRow("parent folder alone") << "..\\" << QStringList{};
        QTest::newRow("out through an airport folder") << "LIRF\\..\\.." << QStringList{};
        // The path would end in the database again, but it leaves it on the way, and that alone is
        // enough to list nothing.
        QTest::newRow("out and back") << "LIRF\\..\\..\\aeroporti\\" << QStringList{};
        QTest::newRow("a backslash alone") << "\\" << QStringList{};
        QTest::newRow("from the root") << "\\.." << QStringList{};
        QTest::newRow("an absolute path") << "/tmp/" << QStringList{};
    }
    void listing() {
        ProgramFolder folder;
        makeDatabase(folder);
        QFETCH(QString, typed);
        QFETCH(QStringList, listed);
        QListWidget list;
        // The old entry must vanish in each row, also where nothing matches.
        list.addItem("[OLD]");
        airports::ListAirports(&list, typed);
        QCOMPARE(entries(list), listed);
    }

    void databaseFolderInOtherCase() {
        ProgramFolder folder;
        // Matters where the file system tells capitals from small letters: the folder has to be
        // found under its other spelling.
        makeDatabase(folder, "AEROPORTI");
        QListWidget list;
        airports::ListAirports(&list, "LIRF");
        QCOMPARE(entries(list), QStringList{"[LIRF]"});
    }

    void missingDatabaseFolderListsNothing() {
        ProgramFolder folder;
        QListWidget list;
        list.addItem("[OLD]");
        // An empty text would list everything, so the empty result, without even the parent entry,
        // comes from the missing folder.
        airports::ListAirports(&list, "");
        QCOMPARE(list.count(), 0);
    }

    void typingInTheSearchBox_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("letters enter in upper case")
            << "lir"
            << "LIR" << QStringList{"[LIRA]", "[LIRF]", "LIRnotes.txt", "[lirq]"};
        QTest::newRow("capitals stay") << "LIRF"
                                       << "LIRF" << QStringList{"[LIRF]"};
        // Only the l changes. The accented letter stays small, which a plain QString::toUpper
        // would not leave so.
        QTest::newRow("digits, signs and accents unchanged")
            << QString::fromUtf8("l1-é") << QString::fromUtf8("L1-é") << QStringList{};
        QTest::newRow("a wildcard") << "l?r"
                                    << "L?R" << QStringList{"[LIRA]", "[LIRF]", "LIRnotes.txt", "[lirq]"};
        QTest::newRow("a way out of the database") << "../l"
                                                   << "../L" << QStringList{};
        QTest::newRow("into an airport folder") << "lirf\\"
                                                << "LIRF\\" << kInsideLirf;
        QTest::newRow("into an airport folder, slash") << "lirf/s"
                                                       << "LIRF/S" << QStringList{"[Sid]", "[Star]"};
        QTest::newRow("out through an airport folder") << "lirf\\..\\.."
                                                       << "LIRF\\..\\.." << QStringList{};
    }
    void typingInTheSearchBox() {
        MainWindowOnDatabase main;
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QStringList, listed);
        // The starting state is checked first, so that the opposite checks after typing prove a
        // change.
        QVERIFY(main.widget("fraRicerca")->isHidden());
        QVERIFY(!main.widget("cmdElabora")->isEnabled());
        QVERIFY(main.widget("Image1", 1)->isVisible());

        type(main.searchBox(), typed);
        QCOMPARE(main.searchBox()->text(), shown);
        QCOMPARE(main.listed(), listed);
        QVERIFY(main.widget("fraRicerca")->isVisible());
        QVERIFY(main.widget("Image1", 1)->isHidden());
        // The button is enabled by typing itself, also in the rows where the list stays empty.
        QVERIFY(main.widget("cmdElabora")->isEnabled());
    }

    void everyKeyListsAgain_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Shift") << int(Qt::Key_Shift);
        QTest::newRow("left arrow") << int(Qt::Key_Left);
        QTest::newRow("right arrow") << int(Qt::Key_Right);
        QTest::newRow("Home") << int(Qt::Key_Home);
    }
    void everyKeyListsAgain() {
        MainWindowOnDatabase main;
        QFETCH(int, key);
        type(main.searchBox(), "lir");
        // Created after the typing, so LIRZ can appear only if the next key reads the folder
        // again; the text in the box does not change.
        QVERIFY(QDir().mkpath(main.folder().file("aeroporti/LIRZ")));
        QTest::keyClick(main.searchBox(), Qt::Key(key));
        QCOMPARE(main.searchBox()->text(), QStringLiteral("LIR"));
        QCOMPARE(main.listed(), QStringList({"[LIRA]", "[LIRF]", "LIRnotes.txt", "[lirq]", "[LIRZ]"}));
    }

    void backspaceToAnEmptyBoxListsEverything() {
        MainWindowOnDatabase main;
        type(main.searchBox(), "li");
        QTest::keyClick(main.searchBox(), Qt::Key_Backspace);
        // One L is left, which drops EDDF and readme.txt but keeps LIME.
        QCOMPARE(main.listed(), QStringList({"[LIME]", "[LIRA]", "[LIRF]", "LIRnotes.txt", "[lirq]"}));
        QTest::keyClick(main.searchBox(), Qt::Key_Backspace);
        QVERIFY(main.searchBox()->text().isEmpty());
        QCOMPARE(main.listed(), kEverything);
        // Emptying the box by key does not disable the button again.
        QVERIFY(main.widget("cmdElabora")->isEnabled());
    }

    void emptyingTheBoxByProgramDoesNotList() {
        MainWindowOnDatabase main;
        type(main.searchBox(), "lirf");
        // Changes the text without a key event. The list keeps its single entry, so listing hangs
        // on keys and not on the text changing.
        main.searchBox()->clear();
        QCOMPARE(main.listed(), QStringList{"[LIRF]"});
    }
};

// Widgets need a full application, unlike the record tests.
QTEST_MAIN(TestAirportSearch)
#include "tst_airportsearch.moc"
