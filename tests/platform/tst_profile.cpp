/*
 * Pins down how GetPrivateProfileString and WritePrivateProfileString treat INI-style files, down
 * to single bytes. Each test creates its own ProgramFolder, calls the functions with a path below
 * it, and compares the returned value or the bytes left on disk. The read rows settle which line
 * answers a lookup and how its value is trimmed. The write rows settle which bytes may change and
 * which must survive. The last test joins both directions by reading back what it wrote.
 */
#include <QDir>
#include <QTest>

#include "platform/paths.h"
#include "platform/profile.h"
#include "support/programfolder.h"

using namespace platform;

namespace {
// Bytes of a literal, embedded NULs included.
template <std::size_t N>
QByteArray bytes(const char (&literal)[N]) {
    // N counts the NUL that ends the literal, hence N - 1. Passing the length keeps embedded NULs,
    // at which a plain conversion from const char* would stop: "ab\0cd" gives five bytes, not two.
    return QByteArray(literal, N - 1);
}
}  // namespace

class TstProfile : public QObject {
    Q_OBJECT

  private slots:
    void reads_data();
    void reads();
    void readsMissingFileAsEmpty();
    void cutsLongValues();
    void writes_data();
    void writes();
    void writeFailsWhereTheFileCannotBeWritten_data();
    void writeFailsWhereTheFileCannotBeWritten();
    void writtenValueReadsBack();
};

// An absent key, an absent section and an empty value all give an empty string, so a caller cannot
// tell them apart from the result.
void TstProfile::reads_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    const QByteArray lang = "[Language]\r\nCurrentLanguage=Italiano\r\n";
    QTest::newRow("plain") << lang << "Language"
                           << "CurrentLanguage"
                           << "Italiano";
    QTest::newRow("names ignore case") << lang << "LANGUAGE"
                                       << "currentlanguage"
                                       << "Italiano";
    QTest::newRow("blanks around names in call") << lang << " Language "
                                                 << " CurrentLanguage"
                                                 << "Italiano";
    // Blanks and tabs are dropped around the header, inside its brackets, and around key and
    // value. The quotes go after that, so the blanks outside them do not protect them.
    QTest::newRow("blanks in file") << QByteArray("  [ Strings ]  \r\n\t0001 =  \"Ciao\"  \r\n") << "strings"
                                    << "0001"
                                    << "Ciao";
    QTest::newRow("absent key") << lang << "Language"
                                << "Other"
                                << "";
    QTest::newRow("absent section") << lang << "Strings"
                                    << "CurrentLanguage"
                                    << "";
    QTest::newRow("empty file") << QByteArray() << "Language"
                                << "CurrentLanguage"
                                << "";
    QTest::newRow("LF line ends") << QByteArray("[a]\nk=1\n[b]\nk=2\n") << "b"
                                  << "k"
                                  << "2";
    // A CR alone ends a line, and the last line counts although nothing ends it.
    QTest::newRow("CR-only line ends") << QByteArray("[a]\rk=1\r[b]\rk=2") << "b"
                                       << "k"
                                       << "2";
    // The search stays in the first section whose name matches, ignoring case. Here that is [s],
    // which has no k, so the k=2 under [S] is not found.
    QTest::newRow("first section wins") << QByteArray("[s]\r\nx=1\r\n[S]\r\nk=2\r\n") << "s"
                                        << "k"
                                        << "";
    QTest::newRow("first key wins") << QByteArray("[s]\r\nK=1\r\nk=2\r\n") << "s"
                                    << "k"
                                    << "1";
    // A line without = still counts as the key k. It ends the search with an empty value, and the
    // k=2 below it is not reached.
    QTest::newRow("key without = has no value") << QByteArray("[s]\r\nk\r\nk=2\r\n") << "s"
                                                << "k"
                                                << "";
    // An empty section name does not stand for the lines above the first header; as the next row
    // shows, it matches a header written as [].
    QTest::newRow("lines before first section unreachable") << QByteArray("k=0\r\n[s]\r\nk=1\r\n") << ""
                                                            << "k"
                                                            << "";
    QTest::newRow("empty section name") << QByteArray("[]\r\nk=1\r\n") << ""
                                        << "k"
                                        << "1";
    QTest::newRow("section name runs to last ]") << QByteArray("[a]b]\r\nk=1\r\n") << "a]b"
                                                 << "k"
                                                 << "1";
    QTest::newRow("value splits at first =") << QByteArray("[s]\r\nk=a=b\r\n") << "s"
                                             << "k"
                                             << "a=b";
    QTest::newRow("no comment after value") << QByteArray("[s]\r\nk=v ;x\r\n") << "s"
                                            << "k"
                                            << "v ;x";
    // A leading semicolon has no special meaning when reading: the line is an ordinary entry whose
    // key is ";k".
    QTest::newRow("comment line is its own key") << QByteArray("[s]\r\n;k=1\r\nk=2\r\n") << "s"
                                                 << ";k"
                                                 << "1";
    QTest::newRow("double quotes stripped") << QByteArray("[s]\r\nk=\"a b\"\r\n") << "s"
                                            << "k"
                                            << "a b";
    QTest::newRow("single quotes stripped") << QByteArray("[s]\r\nk='a'\r\n") << "s"
                                            << "k"
                                            << "a";
    QTest::newRow("two quotes give empty") << QByteArray("[s]\r\nk=\"\"\r\n") << "s"
                                           << "k"
                                           << "";
    // Stripping needs a pair of quotes. A single quote character is both first and last in the
    // value, so a check of the two ends alone would wrongly remove it.
    QTest::newRow("lone quote stays") << QByteArray("[s]\r\nk=\"\r\n") << "s"
                                      << "k"
                                      << "\"";
    QTest::newRow("unmatched quotes stay") << QByteArray("[s]\r\nk=\"a'\r\n") << "s"
                                           << "k"
                                           << "\"a'";
    QTest::newRow("quote inside stays") << QByteArray("[s]\r\nk=\"a\"b\r\n") << "s"
                                        << "k"
                                        << "\"a\"b";
    // In Windows-1252 the byte E8 is è and 80 is €. Reading the file as UTF-8 or Latin-1 would
    // fail this row.
    QTest::newRow("Windows-1252 text") << QByteArray("[s]\r\nk=\"perch\xE8 \x80\"\r\n") << "s"
                                       << "k" << QString::fromUtf8("perch\u00E8 \u20AC");
    QTest::newRow("NUL ends the value") << bytes("[s]\r\nk=ab\0cd\r\n") << "s"
                                        << "k"
                                        << "ab";
    // The NUL and the stray bracket in the first line must not hide the section after it.
    // Windows-1252 assigns no character to 9D and 8F, and they are expected to come back as the
    // code points of the same number.
    QTest::newRow("binary junk") << bytes("\x00\xFF[\x81\r\n[s]\r\nk=\x9D\x8F\r\n") << "s"
                                 << "k" << QString(QChar(0x9D)) + QChar(0x8F);
}

void TstProfile::reads() {
    QFETCH(QByteArray, file);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    ProgramFolder folder;
    folder.write("LangSetting.ini", file);
    // The file is stored as LangSetting.ini but asked for in another letter case and with two
    // backslashes, so each row also depends on the path being resolved leniently.
    QCOMPARE(GetPrivateProfileString(section, key, folder.path() + "\\\\langsetting.INI"), value);
}

void TstProfile::readsMissingFileAsEmpty() {
    ProgramFolder folder;
    QCOMPARE(GetPrivateProfileString("Language", "CurrentLanguage", folder.path() + "\\LangSetting.ini"),
             QString());
}

void TstProfile::cutsLongValues() {
    ProgramFolder folder;
    const QByteArray value(600, 'v');
    // Both values exceed the limit, and 511 characters are expected from each. For the quoted one,
    // the quotes must go before the cut: cutting first would lose the closing quote and leave the
    // opening one in the result.
    folder.write("a.lng", "[Strings]\r\n0001=" + value + "\r\n0002=\"" + value + "\"\r\n");
    const QString path = folder.path() + "\\a.lng";
    QCOMPARE(GetPrivateProfileString("Strings", "0001", path), QString(511, 'v'));
    QCOMPARE(GetPrivateProfileString("Strings", "0002", path), QString(511, 'v'));
}

// The rows all write the value Deutsch. The whole file is compared afterwards, so a change to any
// line outside the written entry fails the row.
void TstProfile::writes_data() {
    QTest::addColumn<QByteArray>("before");  // "<missing>" for no file
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("after");

    QTest::newRow("missing file") << QByteArray("<missing>") << "Language"
                                  << "CurrentLanguage"
                                  << QByteArray("[Language]\r\nCurrentLanguage=Deutsch\r\n");
    QTest::newRow("empty file") << QByteArray() << "Language"
                                << "CurrentLanguage"
                                << QByteArray("[Language]\r\nCurrentLanguage=Deutsch\r\n");
    // The matching line is rebuilt from the key as the file spells it, an = and the new value. The
    // indent, the blanks around = and the old quotes are gone.
    QTest::newRow("existing key keeps its spelling")
        << QByteArray("[LANGUAGE]\r\n  currentLANGUAGE = \"Italiano\"  \r\nOther=1\r\n") << "Language"
        << "CurrentLanguage" << QByteArray("[LANGUAGE]\r\ncurrentLANGUAGE=Deutsch\r\nOther=1\r\n");
    // The new key goes straight after A=1, so the blank line still separates the section from
    // [Next].
    QTest::newRow("new key after last key of its section")
        << QByteArray("; head\r\n[Language]\r\nA=1\r\n\r\n[Next]\r\nB=2\r\n") << "language"
        << "CurrentLanguage"
        << QByteArray("; head\r\n[Language]\r\nA=1\r\nCurrentLanguage=Deutsch\r\n\r\n[Next]\r\nB=2\r\n");
    QTest::newRow("new key in section without keys")
        << QByteArray("[Language]\r\n\r\n[Next]\r\n") << "Language"
        << "CurrentLanguage" << QByteArray("[Language]\r\nCurrentLanguage=Deutsch\r\n\r\n[Next]\r\n");
    // The last line has to be ended first; otherwise the result would be A=1K=Deutsch.
    QTest::newRow("new key after last line without line end")
        << QByteArray("[Language]\r\nA=1") << "Language"
        << "K" << QByteArray("[Language]\r\nA=1\r\nK=Deutsch\r\n");
    QTest::newRow("new section at end, no blank line before")
        << QByteArray("[Other]\r\nx=1\r\n\r\n") << "Language"
        << "CurrentLanguage" << QByteArray("[Other]\r\nx=1\r\n\r\n[Language]\r\nCurrentLanguage=Deutsch\r\n");
    // The added line ends are CR LF even though the file itself uses LF, and the existing LF is
    // left as it was.
    QTest::newRow("new section after last line without line end")
        << QByteArray("[Other]\nx=1") << "Language"
        << "K" << QByteArray("[Other]\nx=1\r\n[Language]\r\nK=Deutsch\r\n");
    // The replaced line keeps its own LF end. The K=0 above the header is not taken for the key,
    // since it belongs to no section.
    QTest::newRow("bytes before first section and odd line ends survive")
        << QByteArray("\xEF\xBB\xBFjunk=\xFF\x81\nK=0\r[Language]\n;c\r\nK=old\n  tail\r\n") << "Language"
        << "k" << QByteArray("\xEF\xBB\xBFjunk=\xFF\x81\nK=0\r[Language]\n;c\r\nK=Deutsch\n  tail\r\n");
    // Writing follows the same rule as reading: the first [L] lacks k, so k is added there
    // although the second [L] has one. A later read then finds the new value.
    QTest::newRow("only the first matching section changes")
        << QByteArray("[L]\r\na=1\r\n[L]\r\nk=2\r\n") << "L"
        << "k" << QByteArray("[L]\r\na=1\r\nk=Deutsch\r\n[L]\r\nk=2\r\n");
}

void TstProfile::writes() {
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QByteArray, after);
    ProgramFolder folder;
    // The marker leaves the file uncreated, which differs from an empty before, where a file of
    // zero bytes exists.
    if (before != "<missing>") folder.write("LangSetting.ini", before);
    QCOMPARE(WritePrivateProfileString(section, key, "Deutsch", folder.path() + "\\\\LangSetting.ini"), 1);
    QCOMPARE(folder.read("LangSetting.ini"), after);
}

void TstProfile::writeFailsWhereTheFileCannotBeWritten_data() {
    QTest::addColumn<QString>("target");
    QTest::newRow("missing folder") << "missing\\LangSetting.ini";
    QTest::newRow("parent is a file") << "plain\\LangSetting.ini";
    QTest::newRow("target is a folder") << "sub";
}

void TstProfile::writeFailsWhereTheFileCannotBeWritten() {
    QFETCH(QString, target);
    ProgramFolder folder;
    folder.write("plain", "[Language]\r\n");
    // Gives the "target is a folder" row a real folder in the place where the file would go.
    QDir(folder.path()).mkdir("sub");
    QCOMPARE(WritePrivateProfileString("Language", "CurrentLanguage", "X", joinPath(folder.path(), target)),
             0);
    // One row uses this file as if it were a folder; the failed write must leave its content
    // alone.
    QCOMPARE(folder.read("plain"), QByteArray("[Language]\r\n"));
}

void TstProfile::writtenValueReadsBack() {
    ProgramFolder folder;
    const QString path = folder.path() + "\\LangSetting.ini";
    const QString value = QString::fromUtf8("Fran\u00E7ais \u20AC");
    QCOMPARE(WritePrivateProfileString("Language", "CurrentLanguage", value, path), 1);
    // The literal is split because a hex escape takes in every hex digit that follows: in one
    // piece, the "a" of "ais" would become part of \xE7.
    QCOMPARE(folder.read("LangSetting.ini"), QByteArray("[Language]\r\nCurrentLanguage=Fran\xE7"
                                                        "ais \x80\r\n"));
    QCOMPARE(GetPrivateProfileString("language", "currentlanguage", path), value);
}

QTEST_GUILESS_MAIN(TstProfile)
#include "tst_profile.moc"
