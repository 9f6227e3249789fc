/*
 * Looks message texts up by id in the language file that gLanguage names, and checks what happens
 * when the language, the settings file or the text is absent. Each test creates its own
 * ProgramFolder, and the language functions resolve their paths against it, so files written there
 * are the ones read. The state shared between tests is the global gLanguage, which a lookup may
 * fill from LangSetting.ini. Message boxes are answered by MsgBoxScript, which also records what
 * was shown.
 */
#include <QTest>

#include "language/modLanguageSupport.h"
#include "platform/msgbox.h"
#include "support/msgboxscript.h"
#include "support/programfolder.h"

class TestMessages : public QObject {
    Q_OBJECT
  private slots:
    // A language left over from an earlier test would keep the next one from consulting its own
    // settings file.
    void init() { gLanguage.clear(); }
    void pathsFollowTheProgramFolder();
    void lookupReadsTheFileAfreshEveryTime();
    void emptyLanguageIsFilledFromTheSettings();
    void missingSettingsLeaveLanguageEmptyAndAreTriedAgain();
    void valueComesBackExactlyAsRead();
    void messageBoxTakesPromptAndTitleFromConsecutiveIds();
    void missingLanguageFileGivesEmptyTexts();
    void writingKeepsEveryOtherLineByteForByte();
};

void TestMessages::pathsFollowTheProgramFolder() {
    ProgramFolder folder;
    gLanguage = QStringLiteral("English");
    QCOMPARE(languageFilePath(), folder.path() + QStringLiteral("\\English.lng"));
    QCOMPARE(languageSettingsPath(), folder.path() + QStringLiteral("\\LangSetting.ini"));
    gLanguage.clear();
    QCOMPARE(languageFilePath(), folder.path() + QStringLiteral("\\.lng"));
}

void TestMessages::lookupReadsTheFileAfreshEveryTime() {
    ProgramFolder folder;
    folder.write(QStringLiteral("A.lng"), "[Strings]\r\n0001=\"from A\"\r\n");
    folder.write(QStringLiteral("B.lng"), "[Strings]\r\n0001=\"from B\"\r\n");
    gLanguage = QStringLiteral("A");
    QCOMPARE(MLSGetString(QStringLiteral("0001")), QStringLiteral("from A"));
    gLanguage = QStringLiteral("B");
    QCOMPARE(MLSGetString(QStringLiteral("0001")), QStringLiteral("from B"));
    // Language and id stay the same and only the content changes, so a value cached by path or id
    // would still give "from B".
    folder.write(QStringLiteral("B.lng"), "[Strings]\r\n0001=\"changed\"\r\n");
    QCOMPARE(MLSGetString(QStringLiteral("0001")), QStringLiteral("changed"));
}

void TestMessages::emptyLanguageIsFilledFromTheSettings() {
    ProgramFolder folder;
    folder.write(QStringLiteral("LangSetting.ini"), "[Language]\r\nCurrentLanguage=English\r\n");
    folder.write(QStringLiteral("English.lng"), "[Strings]\r\n0011=\"Quit?\"\r\n");
    // init() left the language empty, so this lookup first takes English from the settings and
    // then reads 0011 from English.lng.
    QCOMPARE(MLSGetString(QStringLiteral("0011")), QStringLiteral("Quit?"));
    QCOMPARE(gLanguage, QStringLiteral("English"));
    // Once set, the settings are not read again.
    folder.write(QStringLiteral("LangSetting.ini"), "[Language]\r\nCurrentLanguage=Other\r\n");
    // There is no Other.lng, so reading the settings again would show here as an empty text.
    QCOMPARE(MLSGetString(QStringLiteral("0011")), QStringLiteral("Quit?"));
    QCOMPARE(gLanguage, QStringLiteral("English"));
}

void TestMessages::missingSettingsLeaveLanguageEmptyAndAreTriedAgain() {
    ProgramFolder folder;
    folder.write(QStringLiteral("English.lng"), "[Strings]\r\n0011=\"Quit?\"\r\n");
    QCOMPARE(MLSGetString(QStringLiteral("0011")), QString());
    QVERIFY(gLanguage.isEmpty());
    folder.write(QStringLiteral("LangSetting.ini"), "[Language]\r\n");  // present, key absent
    QCOMPARE(MLSGetString(QStringLiteral("0011")), QString());
    QVERIFY(gLanguage.isEmpty());
    // Nothing is reset before this third lookup: a failed attempt must leave no mark that stops
    // the next one from trying.
    folder.write(QStringLiteral("LangSetting.ini"), "[Language]\r\nCurrentLanguage=English\r\n");
    QCOMPARE(MLSGetString(QStringLiteral("0011")), QStringLiteral("Quit?"));
}

void TestMessages::valueComesBackExactlyAsRead() {
    ProgramFolder folder;
    // Blanks inside the quotes belong to the value, while the quotes do not. An empty entry (0005)
    // and an absent one (0099) look the same to the caller.
    folder.write(QStringLiteral("X.lng"), "[Strings]\r\n0004=\"  found: \"\r\n0005=\"\"\r\n");
    gLanguage = QStringLiteral("X");
    QCOMPARE(MLSGetString(QStringLiteral("0004")), QStringLiteral("  found: "));
    QCOMPARE(MLSGetString(QStringLiteral("0005")), QString());
    QCOMPARE(MLSGetString(QStringLiteral("0099")), QString());
}

void TestMessages::messageBoxTakesPromptAndTitleFromConsecutiveIds() {
    ProgramFolder folder;
    folder.write(QStringLiteral("X.lng"),
                 "[Strings]\r\n0035=\"Enter the code\"\r\n0036=\"Code missing\"\r\n");
    gLanguage = QStringLiteral("X");
    MsgBoxScript boxes;
    boxes.expect(platform::vbOK);
    // Id 35 is padded to key 0035 for the prompt, and the next id, 0036, supplies the title. The
    // style passes through unchanged: 0 + 48 = 48.
    QCOMPARE(MLSMsgBox(35, platform::vbOKOnly + platform::vbExclamation), int(platform::vbOK));
    QCOMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxes.shown()[0].prompt, QStringLiteral("Enter the code"));
    QCOMPARE(boxes.shown()[0].title, std::optional<QString>(QStringLiteral("Code missing")));
    QCOMPARE(boxes.shown()[0].style, 48);
}

void TestMessages::missingLanguageFileGivesEmptyTexts() {
    ProgramFolder folder;
    gLanguage = QStringLiteral("Nowhere");
    MsgBoxScript boxes;
    boxes.expect(platform::vbNo);
    // The box is still shown and its answer returned when no text can be read. The style is 4 + 32
    // = 36.
    QCOMPARE(MLSMsgBox(11, platform::vbYesNo + platform::vbQuestion), int(platform::vbNo));
    QCOMPARE(boxes.shown()[0].prompt, QString());
    // An empty title of its own, not the program's title.
    QCOMPARE(boxes.shown()[0].title, std::optional<QString>(QString()));
    QCOMPARE(boxes.shown()[0].style, 36);
}

void TestMessages::writingKeepsEveryOtherLineByteForByte() {
    ProgramFolder folder;
    const QByteArray before =
        "; choice of language\r\n[Other]\r\nCurrentLanguage=keep me\r\n\r\n[language]\r\n"
        "  currentlanguage = English  \r\nExtra=1\r\n[Last]\r\nx=y";
    folder.write(QStringLiteral("LangSetting.ini"), before);
    // Section and key are passed in a different case from the file's, so matching must ignore
    // case, and the same key under [Other] must be left alone. A nonzero result means success.
    QVERIFY(MLSWriteIniValue(languageSettingsPath(), "Language", "CurrentLanguage", "Italiano") != 0);
    // The matched line is replaced whole, so its indent, blanks and lower-case key give way to the
    // spelling passed in. The section header keeps its case, and the last line gains no line end.
    const QByteArray after =
        "; choice of language\r\n[Other]\r\nCurrentLanguage=keep me\r\n\r\n[language]\r\n"
        "currentlanguage=Italiano\r\nExtra=1\r\n[Last]\r\nx=y";
    QCOMPARE(folder.read(QStringLiteral("LangSetting.ini")), after);
}

QTEST_GUILESS_MAIN(TestMessages)
#include "tst_messages.moc"
