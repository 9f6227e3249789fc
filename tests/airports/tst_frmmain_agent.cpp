/*
 * Checks how a text file gets into the text box and which requests the agent character then
 * receives. ReadTextFile fills the box from a file in the fixture's folder, and PresentAgentText
 * turns the box's text into an ordered list of request strings that the fixture hands back. Each
 * row gets a new fixture holding the msagent data, while the form comes from frmMain::instance()
 * and lasts longer than one row. That is why the outcome of the two load requests is left open and
 * the rest of the list is compared exactly.
 */
#include <QTest>

#include "agentpresentation.h"
#include "platform/agent/agentcontrol.h"
#include "platform/paths.h"
#include "platform/textboxtext.h"

namespace {

// Both prefixes stop after the colon because the outcome follows there, so they are compared with
// startsWith.
const QString kFirstLoad = QStringLiteral("Characters.Load Genie, C:\\WINNT\\MSAGENT\\CHARS\\merlin.acs: ");
const QString kSecondLoad =
    QStringLiteral("Characters.Load Genie, C:\\WINDOWS\\MSAGENT\\CHARS\\merlin.acs: ");
// Compared character for character, so the run of spaces in the middle has to stay as it is.
const QString kApology = QStringLiteral(
    "Mi spiace il fail è vuoto.       Se vuoi puoi inserire qualunque cosa riguardo all'aeroporto e io te "
    "lo presenterò la prossima volta...");

// The requests of one presentation from the character's lookup on, with the given middle part: the text
// read aloud, or the apology for an empty one.
QStringList presentation(const QStringList& middle) {
    // The greeting before and the farewell after are the same for an empty and a filled text; only
    // the middle varies.
    return QStringList{"Characters(Genie)", "Genie.Show",          "Genie.LanguageID = 0x410",
                       "Genie.Play Greet",  "Genie.Play RestPose", "Genie.Balloon.Style = 0"} +
           middle + QStringList{"Genie.Play Wave", "Genie.Hide"};
}

// The text goes between the quotes unescaped: line breaks stay in it, and an empty text gives a
// pair of quotes with nothing between.
QString speak(const QString& text) {
    return QStringLiteral("Genie.Speak \"") + text + QLatin1Char('"');
}

// Must name the same file that the tests write through the fixture as
// aeroporti/LIRF/LIRF_Agent.txt.
QString agentFile() {
    return platform::programFolder() + QStringLiteral("\\aeroporti\\LIRF\\LIRF_Agent.txt");
}

}  // namespace

class TestFrmMainAgent : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void textFileFillsTheBox_data();
    void textFileFillsTheBox();
    void presentationRequestsInOrder_data();
    void presentationRequestsInOrder();

  private:
    frmMain& form() { return frmMain::instance(); }
    std::unique_ptr<AgentPresentationFixture> m_fixture;
};

void TestFrmMainAgent::init() {
    m_fixture = std::make_unique<AgentPresentationFixture>();
    // The character's file has to be in place before a presentation, or the lookup finds nothing
    // loaded and the later requests are missing.
    m_fixture->folder().copyFromData(QStringLiteral("msagent"));
}

void TestFrmMainAgent::cleanup() {
    // Read before the reset, since the count of unexpected boxes lives in the fixture.
    QCOMPARE(m_fixture->boxes().unexpected(), 0);
    m_fixture.reset();
}

void TestFrmMainAgent::textFileFillsTheBox_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QByteArray>("file");  // the file's bytes; a null array: no file
    QTest::addColumn<bool>("append");
    QTest::addColumn<QString>("after");
    QTest::newRow("replace") << "X" << QByteArray("Y") << false << "Y";
    // QByteArray("") is empty but not null, so a file of zero bytes is written and clears the box.
    // The default-constructed array in the next row is null: no file is written and the box keeps
    // its text.
    QTest::newRow("replace with an empty file") << "X" << QByteArray("") << false << "";
    QTest::newRow("replace from a missing file") << "X" << QByteArray() << false << "X";
    QTest::newRow("append") << "X" << QByteArray("Y") << true << "X\r\nY";
    // The CR LF goes in front of the appended text even when there is nothing before it.
    QTest::newRow("append to an empty box") << "" << QByteArray("Y") << true << "\r\nY";
    QTest::newRow("append from a missing file") << "X" << QByteArray() << true << "X";
    QTest::newRow("line ends unchanged") << "" << QByteArray("a\nb\r\n\rc\r\n") << false << "a\nb\r\n\rc\r\n";
    // The bytes 0xE0 and 0x80 stand for à and € in the Windows Western code page; read as UTF-8
    // they would be invalid and the row would fail.
    QTest::newRow("ANSI code page") << "" << QByteArray("Citt\xe0 \x80") << false << "Città €";
}

void TestFrmMainAgent::textFileFillsTheBox() {
    QFETCH(QString, before);
    QFETCH(QByteArray, file);
    QFETCH(bool, append);
    QFETCH(QString, after);
    if (!file.isNull()) m_fixture->folder().write(QStringLiteral("aeroporti/LIRF/LIRF_Agent.txt"), file);
    QPlainTextEdit* box = m_fixture->txtFile();
    // Text is set and read back through the platform helpers because QPlainTextEdit's own plain
    // text reports line ends as a bare LF, which would hide the differences tested here.
    platform::setTextBoxText(box, before);
    form().ReadTextFile(agentFile(), box, append);
    QCOMPARE(platform::textBoxText(box), after);
}

void TestFrmMainAgent::presentationRequestsInOrder_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("middle");
    QTest::newRow("empty text") << QByteArray("") << QStringList{"Genie.Play Decline", speak(kApology)};
    QTest::newRow("two lines") << QByteArray("Uno\r\nDue")
                               << QStringList{"Genie.Play Read", speak("Uno"), speak("Due"),
                                              "Genie.Play ReadReturn"};
    // Only CR LF separates lines, and the part after the last one counts too: "Uno\r\nDue\r\n"
    // gives "Uno", "Due" and an empty text, so three Speak requests.
    QTest::newRow("trailing CR LF") << QByteArray("Uno\r\nDue\r\n")
                                    << QStringList{"Genie.Play Read", speak("Uno"), speak("Due"), speak(""),
                                                   "Genie.Play ReadReturn"};
    QTest::newRow("two CR LF in a row")
        << QByteArray("Uno\r\n\r\nDue")
        << QStringList{"Genie.Play Read", speak("Uno"), speak(""), speak("Due"), "Genie.Play ReadReturn"};
    QTest::newRow("LF only") << QByteArray("Uno\nDue\n")
                             << QStringList{"Genie.Play Read", speak("Uno\nDue\n"), "Genie.Play ReadReturn"};
    QTest::newRow("CR only") << QByteArray("Uno\rDue")
                             << QStringList{"Genie.Play Read", speak("Uno\rDue"), "Genie.Play ReadReturn"};
    // A lone CR LF is not an empty text: it splits into two empty parts that are read aloud, and
    // no apology is made.
    QTest::newRow("one CR LF") << QByteArray("\r\n")
                               << QStringList{"Genie.Play Read", speak(""), speak(""),
                                              "Genie.Play ReadReturn"};
}

void TestFrmMainAgent::presentationRequestsInOrder() {
    QFETCH(QByteArray, file);
    QFETCH(QStringList, middle);
    m_fixture->folder().write(QStringLiteral("aeroporti/LIRF/LIRF_Agent.txt"), file);
    QPlainTextEdit* box = m_fixture->txtFile();
    // Without append, whatever the box held before is replaced by this row's text.
    form().ReadTextFile(agentFile(), box, false);
    form().PresentAgentText(box);
    QStringList requests = m_fixture->takeRequests();
    // Three entries are taken off the front below, so the list must be longer than that.
    QVERIFY(requests.size() > 3);
    // Both loads run at every presentation; whether one loads depends on what the run has loaded before.
    QCOMPARE(requests.takeFirst(), QStringLiteral("Connected = true"));
    QVERIFY2(requests.takeFirst().startsWith(kFirstLoad), qPrintable(requests.join('\n')));
    QVERIFY(requests.takeFirst().startsWith(kSecondLoad));
    // What is left is compared as a whole, so an extra, missing or misplaced request fails the
    // row.
    QCOMPARE(requests, presentation(middle));
    QVERIFY(form().m_AgentCharacter);
}

QTEST_MAIN(TestFrmMainAgent)
#include "tst_frmmain_agent.moc"
