/*
 * Checks the choice of the interface language, from the menu to the windows' texts and the
 * settings file. fillLanguageMenu turns the .lng files of the program folder into menu items and
 * ticks the current language; switchLanguage takes an item by its index, puts its caption into
 * gLanguage, translates the loaded windows and stores the choice in LangSetting.ini. The tests
 * load a ChooserForm before filling the menu, since the items are added to that window. gLanguage
 * outlives a test, so init empties it before each test and each row.
 */
#include <QMenu>
#include <QTest>

#include "language/languagechoice.h"
#include "language/modLanguageSupport.h"
#include "platform/controls.h"
#include "platform/system.h"
#include "sampleform.h"
#include "support/controlproperties.h"
#include "support/msgboxscript.h"
#include "support/programfolder.h"

namespace {

// The main window's part of the language choice: the hidden menu with its design item, and a label.
class ChooserForm : public platform::Form {
  public:
    ChooserForm() : Form(QStringLiteral("frmChooser")) {}

    // The loops in captions and checkedItem stop at the first index that gives null, so the items
    // must be numbered from 0 without a gap.
    QAction* item(int index) const { return controlAs<QAction>(QStringLiteral("mnuLanguage"), index); }
    QMenu* menu() const { return controlAs<QAction>(QStringLiteral("mnuLanguages"))->menu(); }
    QStringList captions() const {
        QStringList result;
        for (int k = 0; item(k); ++k) result << item(k)->text();
        return result;
    }
    // Gives the index of the ticked item, -1 if none is ticked and -2 if several are, so a switch
    // that leaves the old tick in place cannot pass as a valid index.
    int checkedItem() const {
        int checked = -1;
        for (int k = 0; item(k); ++k)
            if (item(k)->isChecked()) {
                if (checked >= 0) return -2;  // more than one
                checked = k;
            }
        return checked;
    }
    QString label() const { return textProperty(control(QStringLiteral("Label1")), "Caption"); }

  protected:
    void buildWindow() override {
        QMenu* languages = menuBar()->addMenu(QStringLiteral("Lingua"));
        languages->menuAction()->setVisible(false);
        addControl(languages->menuAction(), QStringLiteral("mnuLanguages"));
        // The one item there by design; filling gives it the first language's name and adds
        // further items from index 1.
        QAction* first = languages->addAction(QStringLiteral("mnuLanguage 0"));
        first->setCheckable(true);
        addControl(first, QStringLiteral("mnuLanguage"), 0);
        addControl(new QLabel(QStringLiteral("design"), client()), QStringLiteral("Label1"));
    }
};

// Gives both windows a section with the same label text, so one file shows whether each of them
// was translated. The text may differ from the file name, which tells an item's caption from the
// content of its file.
QByteArray languageFile(const QByteArray& label) {
    return "[frmChooser]\r\nLabel1.Caption=\"" + label + "\"\r\n[frmSample]\r\nLabel1.Caption=\"" + label +
           "\"\r\n";
}

const QByteArray kStoredItaliano = "[Language]\r\nCurrentLanguage=Italiano\r\n";

}  // namespace

class TestLanguageChoice : public QObject {
    Q_OBJECT
  private slots:
    void init() { gLanguage.clear(); }
    void noLanguageFileShowsTheFixedMessage();
    void itemsFollowTheListingOrder();
    void storedLanguageTicksItsItem_data();
    void storedLanguageTicksItsItem();
    void switchTranslatesEveryLoadedWindowAndStoresTheChoice();
    void firstStartWithoutSettingsUntilAFlagIsClicked();
    void choosingTheCurrentLanguageAgainTranslatesAgain();
    void rewriteKeepsOtherLinesOfTheSettings();
    void flagWithoutItemDoesNothing();
    void renamedItemIsStoredUnderItsNewCaption();
    void clickDuringASwitchRunsAfterIt();
};

void TestLanguageChoice::noLanguageFileShowsTheFixedMessage() {
    ProgramFolder folder;
    folder.write(QStringLiteral("LangSetting.ini"), kStoredItaliano);
    folder.write(QStringLiteral("lng/English.lng"),
                 languageFile("in a folder"));  // not in the program folder
    ChooserForm form;
    form.Load();
    MsgBoxScript boxes;
    boxes.expect(platform::vbOK);
    fillLanguageMenu(form);
    QCOMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxes.shown()[0].prompt, QStringLiteral("Non è presente alcun file di linguaggio!"));
    QCOMPARE(boxes.shown()[0].style, 0);
    QVERIFY(!boxes.shown()[0].title.has_value());  // the program's title
    QCOMPARE(form.captions(), QStringList{"mnuLanguage 0"});
    QVERIFY(gLanguage.isEmpty());  // the stored language is not read
    form.Unload();
}

// Covers which files count and in what order. Names are sorted without regard to letter case, so
// deutsch comes before English, which plain byte order would reverse. The extension may be in
// capitals; hidden files, folders and other extensions are left out.
void TestLanguageChoice::itemsFollowTheListingOrder() {
    ProgramFolder folder;
    folder.write(QStringLiteral("Italiano.lng"), languageFile("Italiano"));
    folder.write(QStringLiteral("English.lng"), languageFile("English"));
    folder.write(QStringLiteral("deutsch.LNG"), languageFile("Deutsch"));
    folder.write(QStringLiteral("notes.txt"), "x");
    folder.write(QStringLiteral(".hidden.lng"), "x");
    folder.write(QStringLiteral("folder.lng/inner"), "x");
    ChooserForm form;
    form.Load();
    fillLanguageMenu(form);
    QCOMPARE(form.captions(), QStringList({"deutsch", "English", "Italiano"}));
    QCOMPARE(form.menu()->actions().size(), 3);
    // Starts at 1 because item 0 comes from buildWindow; the others are made while filling and
    // must be visible, checkable and placed in index order.
    for (int k = 1; k < 3; ++k) {
        QVERIFY(form.item(k)->isVisible());
        QVERIFY(form.item(k)->isCheckable());
        QCOMPARE(form.menu()->actions()[k], form.item(k));
    }
    // Flag k stands for item k, whatever language that is.
    switchLanguage(form, 1);
    QCOMPARE(gLanguage, QStringLiteral("English"));
    QCOMPARE(form.label(), QStringLiteral("English"));
    switchLanguage(form, 0);
    // The language is the file's base name in its own letter case, deutsch, while the label shows
    // the text inside the file, Deutsch.
    QCOMPARE(gLanguage, QStringLiteral("deutsch"));
    QCOMPARE(form.label(), QStringLiteral("Deutsch"));
    form.Unload();
}

void TestLanguageChoice::storedLanguageTicksItsItem_data() {
    QTest::addColumn<QVariant>("settings");  // invalid: no settings file
    QTest::addColumn<QString>("languageBefore");
    QTest::addColumn<QString>("languageAfter");
    QTest::addColumn<int>("checked");

    QTest::newRow("stored language with a file") << QVariant(kStoredItaliano) << ""
                                                 << "Italiano" << 1;
    // Without a settings file gLanguage keeps its value, which still ticks an item: English sorts
    // before Italiano, hence index 0.
    QTest::newRow("no settings file keeps the language") << QVariant() << "English"
                                                         << "English" << 0;
    QTest::newRow("no settings file at first start") << QVariant() << ""
                                                     << "" << -1;
    // The stored name is taken over even though no item bears it; the menu then shows no tick.
    QTest::newRow("stored language without a file")
        << QVariant(QByteArray("[Language]\r\nCurrentLanguage=Klingon\r\n")) << ""
        << "Klingon" << -1;
    // Captions are compared with their letter case, so italiano does not tick Italiano.
    QTest::newRow("stored language differs in case")
        << QVariant(QByteArray("[Language]\r\nCurrentLanguage=italiano\r\n")) << ""
        << "italiano" << -1;
    // A file without the key differs from no file: the missing key reads as empty text, which
    // replaces English.
    QTest::newRow("key absent") << QVariant(QByteArray("[Language]\r\n")) << "English"
                                << "" << -1;
}

void TestLanguageChoice::storedLanguageTicksItsItem() {
    QFETCH(QVariant, settings);
    QFETCH(QString, languageBefore);
    QFETCH(QString, languageAfter);
    QFETCH(int, checked);
    ProgramFolder folder;
    folder.write(QStringLiteral("English.lng"), languageFile("English"));
    folder.write(QStringLiteral("Italiano.lng"), languageFile("Italiano"));
    if (settings.isValid()) folder.write(QStringLiteral("LangSetting.ini"), settings.toByteArray());
    gLanguage = languageBefore;
    ChooserForm form;
    form.Load();
    fillLanguageMenu(form);
    QCOMPARE(gLanguage, languageAfter);
    QCOMPARE(form.checkedItem(), checked);
    QCOMPARE(form.label(), QStringLiteral("design"));  // filling translates nothing
    form.Unload();
}

void TestLanguageChoice::switchTranslatesEveryLoadedWindowAndStoresTheChoice() {
    ProgramFolder folder;
    folder.write(QStringLiteral("English.lng"), languageFile("English"));
    folder.write(QStringLiteral("Italiano.lng"), languageFile("Italiano"));
    folder.write(QStringLiteral("LangSetting.ini"), "[Language]\r\nCurrentLanguage=English\r\n");
    ChooserForm form;
    SampleForm other;
    // Stays unloaded throughout; the switch must not load it just by going through the windows.
    SampleForm notLoaded(QStringLiteral("frmNotLoaded"));
    form.Load();
    other.Load();
    fillLanguageMenu(form);
    QCOMPARE(form.checkedItem(), 0);
    switchLanguage(form, 1);
    QCOMPARE(form.checkedItem(), 1);
    QCOMPARE(gLanguage, QStringLiteral("Italiano"));
    QCOMPARE(form.label(), QStringLiteral("Italiano"));
    QCOMPARE(textProperty(other.control("Label1"), "Caption"), QStringLiteral("Italiano"));
    QVERIFY(!notLoaded.isLoaded());
    QCOMPARE(folder.read(QStringLiteral("LangSetting.ini")), kStoredItaliano);
    form.Unload();
    other.Unload();
}

void TestLanguageChoice::firstStartWithoutSettingsUntilAFlagIsClicked() {
    ProgramFolder folder;
    folder.write(QStringLiteral("English.lng"), languageFile("English") + "[Strings]\r\n0011=\"Quit?\"\r\n");
    folder.write(QStringLiteral("Italiano.lng"),
                 languageFile("Italiano") + "[Strings]\r\n0011=\"Esci?\"\r\n");
    ChooserForm form;
    form.Load();
    fillLanguageMenu(form);
    // With no language chosen, this call leaves the design texts and MLSGetString gives an empty
    // string. The first switch sets gLanguage and creates the settings file.
    MLSApplyFormLanguage(form);
    QCOMPARE(form.checkedItem(), -1);
    QCOMPARE(form.label(), QStringLiteral("design"));
    QCOMPARE(MLSGetString(QStringLiteral("0011")), QString());
    switchLanguage(form, 0);
    QCOMPARE(form.label(), QStringLiteral("English"));
    QCOMPARE(MLSGetString(QStringLiteral("0011")), QStringLiteral("Quit?"));
    QCOMPARE(folder.read(QStringLiteral("LangSetting.ini")),
             QByteArray("[Language]\r\nCurrentLanguage=English\r\n"));
    form.Unload();
}

void TestLanguageChoice::choosingTheCurrentLanguageAgainTranslatesAgain() {
    ProgramFolder folder;
    folder.write(QStringLiteral("English.lng"), languageFile("English"));
    ChooserForm form;
    form.Load();
    fillLanguageMenu(form);
    QCOMPARE(form.captions(), QStringList{"English"});
    switchLanguage(form, 0);
    // Label and settings file are changed between two switches to the same language. If the second
    // stopped early because English is already current, both changes would survive.
    platform::setProperty(form.control("Label1"), "Caption", "changed meanwhile");
    folder.write(QStringLiteral("LangSetting.ini"), "[Language]\r\nCurrentLanguage=Other\r\n");
    switchLanguage(form, 0);
    QCOMPARE(form.label(), QStringLiteral("English"));
    QCOMPARE(form.checkedItem(), 0);
    QCOMPARE(folder.read(QStringLiteral("LangSetting.ini")),
             QByteArray("[Language]\r\nCurrentLanguage=English\r\n"));
    form.Unload();
}

void TestLanguageChoice::rewriteKeepsOtherLinesOfTheSettings() {
    ProgramFolder folder;
    folder.write(QStringLiteral("English.lng"), languageFile("English"));
    folder.write(QStringLiteral("Italiano.lng"), languageFile("Italiano"));
    // Only the value of CurrentLanguage may change. The comment, the other key, the blank line and
    // the blanks in x = 1 show that the rest is carried over as it stands.
    folder.write(QStringLiteral("LangSetting.ini"),
                 "; kept\r\n[Language]\r\nWindow=big\r\nCurrentLanguage=English\r\n\r\n[More]\r\nx = 1\r\n");
    ChooserForm form;
    form.Load();
    fillLanguageMenu(form);
    switchLanguage(form, 1);
    QCOMPARE(
        folder.read(QStringLiteral("LangSetting.ini")),
        QByteArray(
            "; kept\r\n[Language]\r\nWindow=big\r\nCurrentLanguage=Italiano\r\n\r\n[More]\r\nx = 1\r\n"));
    form.Unload();
}

void TestLanguageChoice::flagWithoutItemDoesNothing() {
    ProgramFolder folder;
    folder.write(QStringLiteral("English.lng"), languageFile("English"));
    folder.write(QStringLiteral("LangSetting.ini"), "[Language]\r\nCurrentLanguage=English\r\n");
    ChooserForm form;
    form.Load();
    fillLanguageMenu(form);
    int events = 0;
    platform::SystemHooks hooks;
    // Translating calls doEvents once per control, so a count of zero shows that no window was
    // gone through.
    hooks.doEvents = [&] { ++events; };
    const platform::SystemHooks previous = platform::setSystemHooks(hooks);
    switchLanguage(form, 1);
    // The hook refers to a local variable, so the previous hooks must be back before a failing
    // QCOMPARE can leave the function.
    platform::setSystemHooks(previous);
    QCOMPARE(events, 0);  // nothing translated
    QCOMPARE(form.checkedItem(), 0);
    QCOMPARE(gLanguage, QStringLiteral("English"));
    QCOMPARE(form.label(), QStringLiteral("design"));
    QCOMPARE(folder.read(QStringLiteral("LangSetting.ini")),
             QByteArray("[Language]\r\nCurrentLanguage=English\r\n"));
    form.Unload();
}

void TestLanguageChoice::renamedItemIsStoredUnderItsNewCaption() {
    ProgramFolder folder;
    // Menu items are translated like other controls, so the switch to English renames the second
    // item. As the language name is taken from the caption, the next switch stores Italian
    // although the file is Italiano.lng.
    folder.write(QStringLiteral("English.lng"), "[frmChooser]\r\nmnuLanguage(1).Caption=\"Italian\"\r\n");
    folder.write(QStringLiteral("Italiano.lng"), languageFile("Italiano"));
    ChooserForm form;
    form.Load();
    fillLanguageMenu(form);
    switchLanguage(form, 0);
    QCOMPARE(form.captions(), QStringList({"English", "Italian"}));
    switchLanguage(form, 1);
    QCOMPARE(gLanguage, QStringLiteral("Italian"));  // no such file: the windows keep their texts
    // This English.lng has no entry for Label1, so the design text survived the first switch as
    // well.
    QCOMPARE(form.label(), QStringLiteral("design"));
    QCOMPARE(folder.read(QStringLiteral("LangSetting.ini")),
             QByteArray("[Language]\r\nCurrentLanguage=Italian\r\n"));
    form.Unload();
}

void TestLanguageChoice::clickDuringASwitchRunsAfterIt() {
    ProgramFolder folder;
    folder.write(QStringLiteral("English.lng"), languageFile("English"));
    folder.write(QStringLiteral("Italiano.lng"), languageFile("Italiano"));
    ChooserForm form;
    SampleForm other;
    form.Load();
    other.Load();
    fillLanguageMenu(form);
    QStringList seen;  // the label of the other window while pending events run
    platform::SystemHooks hooks;
    // The first call comes in the middle of the switch to English and asks for Italiano; the size
    // check keeps later calls from asking again. The inner request has to wait, since running it
    // at once could leave a mix of both languages or let English win.
    hooks.doEvents = [&] {
        seen << textProperty(other.control("Label1"), "Caption");
        if (seen.size() == 1) switchLanguage(form, 1);  // a click on the other flag
    };
    const platform::SystemHooks previous = platform::setSystemHooks(hooks);
    switchLanguage(form, 0);
    platform::setSystemHooks(previous);
    // The first switch finished with English before the second one began, and the last click won.
    const int perPass = int(form.controls().size() + other.controls().size());
    // Each pass calls doEvents once for each control of the two loaded windows. Exactly two full
    // passes show that the first was not cut short and that the waiting switch ran once.
    QCOMPARE(seen.size(), 2 * perPass);
    // Index perPass - 1 is the last call of the first pass, when the other window must already be
    // in English; the last call of the second pass finds it in Italiano.
    QCOMPARE(seen[perPass - 1], QStringLiteral("English"));
    QCOMPARE(seen[2 * perPass - 1], QStringLiteral("Italiano"));
    QCOMPARE(gLanguage, QStringLiteral("Italiano"));
    QCOMPARE(form.checkedItem(), 1);
    QCOMPARE(form.label(), QStringLiteral("Italiano"));
    QCOMPARE(textProperty(other.control("Label1"), "Caption"), QStringLiteral("Italiano"));
    QCOMPARE(folder.read(QStringLiteral("LangSetting.ini")), kStoredItaliano);
    form.Unload();
    other.Unload();
}

QTEST_MAIN(TestLanguageChoice)
#include "tst_languagechoice.moc"
