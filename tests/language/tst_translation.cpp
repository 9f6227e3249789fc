/*
 * Applies language files to a SampleForm and checks which texts are replaced, which are kept and
 * which are cleared. The usual path is to write Test.lng into a ProgramFolder, load the form, call
 * MLSApplyFormLanguage() and read the properties back before unloading. The form's name selects
 * the section, gLanguage selects the file, and the file's size selects the reader, which changes
 * the outcome when sections share a key. Through DoEventsHook a test can watch or disturb the form
 * between one control and the next.
 */
#include <QTest>

#include "language/inivalue.h"
#include "language/modLanguageSupport.h"
#include "platform/controls.h"
#include "platform/system.h"
#include "sampleform.h"
#include "support/controlproperties.h"
#include "support/programfolder.h"

namespace {

// An index of -1 means a control that is not a member of a control array; the members of Option1
// are 0 and 1.
QString text(const platform::Form& form, const QString& name, int index, const QString& property) {
    return textProperty(form.control(name, index), property);
}

// Qt returns an empty string for a tab that does not exist, just as it does for a blank caption.
QString tabText(const platform::Form& form, int tab) {
    return form.controlAs<QTabWidget>(QStringLiteral("tabs"))->tabText(tab);
}

// Installs a DoEvents hook for the life of the object.
class DoEventsHook {
  public:
    // setSystemHooks() hands back the hooks in force until now, which are kept for the destructor.
    explicit DoEventsHook(std::function<void()> hook) {
        platform::SystemHooks hooks;
        hooks.doEvents = std::move(hook);
        m_previous = platform::setSystemHooks(std::move(hooks));
    }
    // Runs also when a failed QCOMPARE leaves the test early. The hooks below capture locals by
    // reference, so the object must be declared after those locals to be destroyed before them.
    ~DoEventsHook() { platform::setSystemHooks(m_previous); }

  private:
    platform::SystemHooks m_previous;
};

// Besides plain translations this holds entries that must have no effect: Label1 under a foreign
// section, a caption for a text box and a tooltip for a menu item. Option1(0) and the second tab
// deliberately have no keys, to show what a missing key does to each.
const QByteArray kFullSection =
    "[Other]\r\nLabel1.Caption=\"wrong section\"\r\n"
    "[frmSample]\r\n"
    "frmSample.Caption=\"New title\"\r\n"
    "frmSample.Tag=\"window tag\"\r\n"
    "cmdGo.Caption=\"&Run\"\r\n"
    "cmdGo.ToolTipText=\"Run tip\"\r\n"
    "cmdGo.Tag=\"@L\"\r\n"
    "Label1.Caption=\"Label new\"\r\n"
    "txtCode.Caption=\"a text box has no caption\"\r\n"
    "txtCode.ToolTipText=\"Code tip\"\r\n"
    "txtCode.Tag=\"code tag\"\r\n"
    "Frame1.Caption=\"Frame new\"\r\n"
    "Option1(1).Caption=\"indexed one\"\r\n"
    "Option1(1).ToolTipText=\"one tip\"\r\n"
    "tabs.TabCaption(0)=\"Tab zero\"\r\n"
    "mnuFile.Caption=\"&Archive\"\r\n"
    "mnuOpen.Caption=\"&Load\"\r\n"
    "mnuOpen.ToolTipText=\"a menu item has no tooltip\"\r\n"
    "mnuOpen.Tag=\"menu tag\"\r\n";

}  // namespace

class TestTranslation : public QObject {
    Q_OBJECT
  private slots:
    // Set directly, so the tests need no settings file. Tests that want another language, or none,
    // change it before applying.
    void init() { gLanguage = QStringLiteral("Test"); }
    void translatesWindowAndControls_data();
    void translatesWindowAndControls();
    void emptyWindowCaptionStaysEmpty();
    void emptyOrMissingValuesKeepControlTextsButNotWindowTexts();
    void indexedControlIsReadOnlyUnderIndexedKeys();
    void missingLanguageFileKeepsEveryDesignText();
    void emptyLanguageIsNotFilled();
    void failedReadsAreSkippedAndThePassGoesOn();
    void keyInTwoSectionsOfLargeFileGivesFirstLineToBoth();
    void pendingEventsRunAfterEveryControl();
    void controlDestroyedDuringThePassIsPassedOver();
};

void TestTranslation::translatesWindowAndControls_data() {
    QTest::addColumn<QString>("name");  // empty for the window itself
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("expected");

    QTest::newRow("window caption") << "" << -1 << "Caption"
                                    << "New title";
    QTest::newRow("window tag") << "" << -1 << "Tag"
                                << "window tag";
    QTest::newRow("button caption") << "cmdGo" << -1 << "Caption"
                                    << "&Run";
    QTest::newRow("button tooltip") << "cmdGo" << -1 << "ToolTipText"
                                    << "Run tip";
    QTest::newRow("button tag") << "cmdGo" << -1 << "Tag"
                                << "@L";
    // The [Other] section comes first in the file, so a reader that ignored sections would give
    // "wrong section" here.
    QTest::newRow("label caption, own section only") << "Label1" << -1 << "Caption"
                                                     << "Label new";
    QTest::newRow("text box tooltip") << "txtCode" << -1 << "ToolTipText"
                                      << "Code tip";
    QTest::newRow("text box tag") << "txtCode" << -1 << "Tag"
                                  << "code tag";
    // The file does hold txtCode.Caption, and its value must not end up as the content of the text
    // box.
    QTest::newRow("text box text untouched") << "txtCode" << -1 << "Text"
                                             << "";
    QTest::newRow("frame caption") << "Frame1" << -1 << "Caption"
                                   << "Frame new";
    // The design caption "zero" stays although the other member of the same array is translated.
    QTest::newRow("array member without keys") << "Option1" << 0 << "Caption"
                                               << "zero";
    QTest::newRow("array member caption") << "Option1" << 1 << "Caption"
                                          << "indexed one";
    QTest::newRow("array member tooltip") << "Option1" << 1 << "ToolTipText"
                                          << "one tip";
    QTest::newRow("menu caption") << "mnuFile" << -1 << "Caption"
                                  << "&Archive";
    QTest::newRow("menu item caption") << "mnuOpen" << -1 << "Caption"
                                       << "&Load";
    QTest::newRow("menu item tag") << "mnuOpen" << -1 << "Tag"
                                   << "menu tag";
}

void TestTranslation::translatesWindowAndControls() {
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(QString, property);
    QFETCH(QString, expected);
    ProgramFolder folder;
    folder.write(QStringLiteral("Test.lng"), kFullSection);
    SampleForm form;
    form.Load();
    MLSApplyFormLanguage(form);
    // The window is not found by name among the controls here, so an empty name in the row stands
    // for it.
    QObject* target = name.isEmpty() ? form.window() : form.control(name, index);
    QVERIFY(target);
    // The content of a text box is read from the QLineEdit itself; the other properties go through
    // textProperty().
    if (property == QLatin1String("Text"))
        QCOMPARE(qobject_cast<QLineEdit*>(target)->text(), expected);
    else
        QCOMPARE(textProperty(target, property), expected);
    QCOMPARE(tabText(form, 0), QStringLiteral("Tab zero"));
    QCOMPARE(tabText(form, 1), QString());  // a tab caption is set also from a missing key
    form.Unload();
}

void TestTranslation::emptyWindowCaptionStaysEmpty() {
    ProgramFolder folder;
    folder.write(QStringLiteral("Test.lng"), kFullSection);
    SampleForm form;
    form.Load();
    // An empty title at the time of the call means the caption is not translated, even though the
    // file has "New title". The tag is still set, so the window as a whole is not skipped.
    form.window()->setWindowTitle(QString());
    MLSApplyFormLanguage(form);
    QCOMPARE(form.window()->windowTitle(), QString());
    QCOMPARE(textProperty(form.window(), "Tag"), QStringLiteral("window tag"));
    form.Unload();
}

void TestTranslation::emptyOrMissingValuesKeepControlTextsButNotWindowTexts() {
    ProgramFolder folder;
    // Two cases are mixed on purpose: the cmdGo keys are present but empty, while those of Label1,
    // the menus and the window are missing. Controls keep their texts in both cases, whereas the
    // window's caption and tag take the empty result.
    folder.write(QStringLiteral("Test.lng"),
                 "[frmSample]\r\ncmdGo.Caption=\"\"\r\ncmdGo.ToolTipText=\"\"\r\ncmdGo.Tag=\"\"\r\n"
                 "tabs.TabCaption(1)=\"\"\r\n");
    SampleForm form;
    form.Load();
    // The tags need a value beforehand, since otherwise kept and cleared would look the same.
    platform::setProperty(form.window(), "Tag", "old");
    platform::setProperty(form.control("cmdGo"), "Tag", "keep");
    platform::setProperty(form.control("Label1"), "Tag", "keep too");
    MLSApplyFormLanguage(form);
    QCOMPARE(form.window()->windowTitle(), QString());  // missing caption key clears it
    QCOMPARE(textProperty(form.window(), "Tag"), QString());
    QCOMPARE(text(form, "cmdGo", -1, "Caption"), QStringLiteral("&Go"));
    QCOMPARE(text(form, "cmdGo", -1, "ToolTipText"), QStringLiteral("Go tip"));
    QCOMPARE(text(form, "cmdGo", -1, "Tag"), QStringLiteral("keep"));
    QCOMPARE(text(form, "Label1", -1, "Caption"), QStringLiteral("Label design"));
    QCOMPARE(text(form, "Label1", -1, "Tag"), QStringLiteral("keep too"));
    QCOMPARE(text(form, "mnuOpen", -1, "Caption"), QStringLiteral("&Open"));
    // Tab 0 has no key and tab 1 an empty one; both end up blank, so tabs follow the window's rule
    // and not that of the other controls.
    QCOMPARE(tabText(form, 0), QString());
    QCOMPARE(tabText(form, 1), QString());
    form.Unload();
}

void TestTranslation::indexedControlIsReadOnlyUnderIndexedKeys() {
    ProgramFolder folder;
    // Member 1 is looked up as Option1(1) exactly. Neither the name without an index nor the form
    // with a leading zero, Option1(01), may reach it.
    folder.write(QStringLiteral("Test.lng"),
                 "[frmSample]\r\nOption1.Caption=\"plain\"\r\nOption1.ToolTipText=\"plain tip\"\r\n"
                 "Option1.Tag=\"plain tag\"\r\nOption1(01).Caption=\"leading zero\"\r\n");
    SampleForm form;
    form.Load();
    MLSApplyFormLanguage(form);
    for (int index : {0, 1}) {
        QCOMPARE(text(form, "Option1", index, "Caption"),
                 index == 0 ? QStringLiteral("zero") : QStringLiteral("one"));
        QCOMPARE(text(form, "Option1", index, "ToolTipText"), QString());
        QCOMPARE(text(form, "Option1", index, "Tag"), QString());
    }
    form.Unload();
}

void TestTranslation::missingLanguageFileKeepsEveryDesignText() {
    ProgramFolder folder;
    folder.write(QStringLiteral("Test.lng"), kFullSection);
    // Test.lng exists with a full section but is not the file named, so any fallback to it would
    // show.
    gLanguage = QStringLiteral("Nowhere");
    SampleForm form;
    form.Load();
    platform::setProperty(form.window(), "Tag", "old");
    MLSApplyFormLanguage(form);
    // A missing file is not the same as a missing key: the read fails, and the title and tag stay,
    // where a missing key would have cleared them.
    QCOMPARE(form.window()->windowTitle(), QStringLiteral("Design title"));
    QCOMPARE(textProperty(form.window(), "Tag"), QStringLiteral("old"));
    QCOMPARE(text(form, "cmdGo", -1, "Caption"), QStringLiteral("&Go"));
    QCOMPARE(text(form, "Option1", 1, "Caption"), QStringLiteral("one"));
    QCOMPARE(text(form, "mnuFile", -1, "Caption"), QStringLiteral("&File"));
    QCOMPARE(tabText(form, 0), QStringLiteral("A"));
    form.Unload();
}

void TestTranslation::emptyLanguageIsNotFilled() {
    ProgramFolder folder;
    // The settings name a language whose file exists, so filling gLanguage from them would give
    // "New title". Unlike MLSGetString(), applying a language to a form leaves an empty gLanguage
    // as it is.
    folder.write(QStringLiteral("LangSetting.ini"), "[Language]\r\nCurrentLanguage=Test\r\n");
    folder.write(QStringLiteral("Test.lng"), kFullSection);
    gLanguage.clear();
    SampleForm form;
    form.Load();
    MLSApplyFormLanguage(form);
    QVERIFY(gLanguage.isEmpty());
    QCOMPARE(form.window()->windowTitle(), QStringLiteral("Design title"));
    QCOMPARE(text(form, "cmdGo", -1, "Caption"), QStringLiteral("&Go"));
    form.Unload();
}

void TestTranslation::failedReadsAreSkippedAndThePassGoesOn() {
    ProgramFolder folder;
    // Above the size switch the line scan reads; an entry with one character behind "=" fails to read.
    QByteArray large =
        "[frmSample]\r\nfrmSample.Caption=x\r\nfrmSample.Tag=x\r\ncmdGo.Caption=x\r\nLabel1.Caption="
        "\"ok\"\r\n"
        "mnuOpen.Caption=\"&Load\"\r\n";
    // The padding alone reaches the limit, so together with the entries the file is larger and
    // goes to the line scan.
    large += QByteArray(int(language::kProfileReaderLimit), ';');
    folder.write(QStringLiteral("Test.lng"), large);
    SampleForm form;
    form.Load();
    platform::setProperty(form.window(), "Tag", "old");
    MLSApplyFormLanguage(form);
    // The entry is there but cannot be read, so the title is kept, not cleared as it would be for
    // a missing key in a small file.
    QCOMPARE(form.window()->windowTitle(), QStringLiteral("Design title"));
    QCOMPARE(textProperty(form.window(), "Tag"), QStringLiteral("old"));
    QCOMPARE(text(form, "cmdGo", -1, "Caption"), QStringLiteral("&Go"));
    // Label1 comes after cmdGo in the pass, so its new text shows that the failed read before it
    // did not end the pass.
    QCOMPARE(text(form, "Label1", -1, "Caption"), QStringLiteral("ok"));
    QCOMPARE(text(form, "mnuOpen", -1, "Caption"), QStringLiteral("&Load"));
    form.Unload();
}

void TestTranslation::keyInTwoSectionsOfLargeFileGivesFirstLineToBoth() {
    ProgramFolder folder;
    const QByteArray sections =
        "[frmOne]\r\nFrame1.Caption=\"first\"\r\n[frmTwo]\r\nFrame1.Caption=\"second\"\r\n";
    // Both windows have the same controls and differ in the name passed, which decides the section
    // they are read from.
    SampleForm one(QStringLiteral("frmOne"));
    SampleForm two(QStringLiteral("frmTwo"));
    one.Load();
    two.Load();
    folder.write(QStringLiteral("Test.lng"), sections);
    MLSApplyFormLanguage(one);
    MLSApplyFormLanguage(two);
    QCOMPARE(text(one, "Frame1", -1, "Caption"), QStringLiteral("first"));
    QCOMPARE(text(two, "Frame1", -1, "Caption"), QStringLiteral("second"));
    // Only the padding is new, but it switches the reader. The line scan takes the first
    // Frame1.Caption it meets, whatever section it is under, so frmTwo now gets "first" in place
    // of "second".
    folder.write(QStringLiteral("Test.lng"), sections + QByteArray(int(language::kProfileReaderLimit), ';'));
    MLSApplyFormLanguage(two);
    QCOMPARE(text(two, "Frame1", -1, "Caption"), QStringLiteral("first"));
    one.Unload();
    two.Unload();
}

void TestTranslation::pendingEventsRunAfterEveryControl() {
    ProgramFolder folder;
    folder.write(QStringLiteral("Test.lng"), kFullSection);
    SampleForm form;
    form.Load();
    QStringList labelAtEachCall;
    // Installed after Load(), so that events run while loading are not counted.
    DoEventsHook hook([&] { labelAtEachCall << text(form, "Label1", -1, "Caption"); });
    MLSApplyFormLanguage(form);
    // Events run once per control and not for the window itself, which would make one call more.
    QCOMPARE(labelAtEachCall.size(), form.controls().size());
    QCOMPARE(labelAtEachCall[0], QStringLiteral("Label design"));  // after cmdGo, before Label1
    QCOMPARE(labelAtEachCall[1], QStringLiteral("Label new"));
    form.Unload();
}

void TestTranslation::controlDestroyedDuringThePassIsPassedOver() {
    ProgramFolder folder;
    folder.write(QStringLiteral("Test.lng"), kFullSection);
    SampleForm form;
    form.Load();
    int calls = 0;
    DoEventsHook hook([&] {
        // The first call comes after cmdGo, so Label1 is destroyed just before its turn. The pass
        // must notice that a control it was about to visit is gone and not touch it.
        if (++calls == 1) delete form.control("Label1");
    });
    MLSApplyFormLanguage(form);
    // The number depends on how many controls SampleForm has, so adding one there changes it.
    QCOMPARE(calls, 9);
    // Frame1 and mnuOpen still get their texts, so the pass went on beyond the destroyed label.
    QCOMPARE(text(form, "Frame1", -1, "Caption"), QStringLiteral("Frame new"));
    QCOMPARE(text(form, "mnuOpen", -1, "Caption"), QStringLiteral("&Load"));
    form.Unload();
}

// The form is made of real widgets, which need the QApplication that this macro creates; the
// guiless variant provides only a QCoreApplication.
QTEST_MAIN(TestTranslation)
#include "tst_translation.moc"
