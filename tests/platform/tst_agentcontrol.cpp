/*
 * Drives the agent control as a program would: load a character under an id, fetch it by that id,
 * then ask it to show, play, speak and hide. Each test builds its own program folder and control,
 * so none depends on another. Two things are watched: the request log, filled while the calls are
 * being made, and the character's visible state, which follows once the event loop runs. Hence log
 * checks compare directly, while state checks poll with the QTRY macros.
 */
#include <QMainWindow>
#include <QScreen>
#include <QTest>

#include "platform/agent/agentcontrol.h"
#include "platform/agent/agentrequests.h"
#include "platform/agent/speech.h"
#include "support/programfolder.h"

using namespace platform;

namespace {

// Both paths are mapped into the program folder: this one to msagent/winnt/chars, the next to
// msagent/windows/chars. A test chooses which load succeeds by the file it puts there.
const QString kFirstPath = QStringLiteral("C:\\WINNT\\MSAGENT\\CHARS\\merlin.acs");
const QString kSecondPath = QStringLiteral("C:\\WINDOWS\\MSAGENT\\CHARS\\merlin.acs");

// A character that moves quickly, so that a test sees its requests through in little time.
const QByteArray kQuickCharacter =
    "[Veltrano Character]\nVersion = 1\nName = Quick\n"
    "[Poses]\nstand = 0, 0, 0, none, open\nup = 120, 120, 0, none, open\n"
    "[Animations]\nGreet = up 200, stand 200\nWave = up 30, stand 30\n";

// Collects the control's requests for the life of the object.
class RequestLog {
  public:
    RequestLog() {
        // The observer captures this object, so it must be taken off before the object dies. The
        // setter hands back the observer it replaces, and the destructor reinstates that one;
        // nested logs therefore have to end in the reverse order of their creation.
        m_previous = setAgentRequestObserver([this](const QString& r) { m_requests.append(r); });
    }
    ~RequestLog() { setAgentRequestObserver(std::move(m_previous)); }
    QStringList requests() const { return m_requests; }

  private:
    QStringList m_requests;
    AgentRequestObserver m_previous;
};

}  // namespace

class TstAgentControl : public QObject {
    Q_OBJECT

  private slots:
    void loadFindsTheFileOnlyAtTheSecondPath();
    void loadFails_data();
    void loadFails();
    void idStaysTakenAfterTheFirstLoad();
    void requestsReturnAtOnceAndRunInOrder();
    void unknownAnimationIsRefused();
    void characterWindowStandsBesideTheActiveWindow();
};

void TstAgentControl::loadFindsTheFileOnlyAtTheSecondPath() {
    ProgramFolder folder;
    folder.copyFromData(QStringLiteral("msagent"));
    RequestLog log;
    AgentControl agent;
    agent.setConnected(true);
    // A failed load must leave the id free: the next line uses the same id and succeeds.
    QCOMPARE(agent.Characters().Load(QStringLiteral("Genie"), kFirstPath), AgentLoadResult::FileNotFound);
    QCOMPARE(agent.Characters().Load(QStringLiteral("Genie"), kSecondPath), AgentLoadResult::Loaded);
    AgentCharacter* genie = agent.Characters().Item(QStringLiteral("Genie"));
    QVERIFY(genie);
    QCOMPARE(agent.Characters().Item(QStringLiteral("genie")), genie);
    QVERIFY(agent.connected());
    // Lookups are logged too, with the id spelled as the caller wrote it, so Genie and genie give
    // two entries for one character. Reading connected() adds none.
    QCOMPARE(log.requests(), QStringList({
                                 QStringLiteral("Connected = true"),
                                 QStringLiteral("Characters.Load Genie, ") + kFirstPath + ": file not found",
                                 QStringLiteral("Characters.Load Genie, ") + kSecondPath + ": loaded",
                                 QStringLiteral("Characters(Genie)"),
                                 QStringLiteral("Characters(genie)"),
                             }));
}

void TstAgentControl::loadFails_data() {
    QTest::addColumn<QByteArray>("content");  // of the file at the second path; empty: no file
    QTest::addColumn<AgentLoadResult>("result");
    QTest::newRow("no file") << QByteArray() << AgentLoadResult::FileNotFound;
    // The length is given because the data holds a zero byte: without it the array would end after
    // ACS, with 3 bytes instead of 6.
    QTest::newRow("not our format") << QByteArray("ACS\x00\x01\x02", 6) << AgentLoadResult::NotACharacterFile;
    QTest::newRow("broken character")
        << QByteArray("[Veltrano Character]\nVersion=1\nName=X\n") << AgentLoadResult::NotACharacterFile;
}

void TstAgentControl::loadFails() {
    QFETCH(QByteArray, content);
    QFETCH(AgentLoadResult, result);
    ProgramFolder folder;
    if (!content.isEmpty()) folder.write(QStringLiteral("msagent/windows/chars/merlin.acs"), content);
    AgentControl agent;
    QCOMPARE(agent.Characters().Load(QStringLiteral("Genie"), kSecondPath), result);
    QVERIFY(!agent.Characters().Item(QStringLiteral("Genie")));
}

void TstAgentControl::idStaysTakenAfterTheFirstLoad() {
    ProgramFolder folder;
    folder.copyFromData(QStringLiteral("msagent"));
    folder.write(QStringLiteral("msagent/winnt/chars/merlin.acs"), kQuickCharacter);
    AgentControl agent;
    QCOMPARE(agent.Characters().Load(QStringLiteral("Genie"), kFirstPath), AgentLoadResult::Loaded);
    AgentCharacter* first = agent.Characters().Item(QStringLiteral("Genie"));
    // Ids are compared without regard to case, so GENIE clashes with Genie although the file
    // itself can be loaded. The check after it makes sure that the refused load did not replace
    // the first character.
    QCOMPARE(agent.Characters().Load(QStringLiteral("GENIE"), kSecondPath), AgentLoadResult::IdInUse);
    QCOMPARE(agent.Characters().Item(QStringLiteral("Genie")), first);
    QCOMPARE(agent.Characters().Load(QStringLiteral("Other"), kSecondPath), AgentLoadResult::Loaded);
    QVERIFY(agent.Characters().Item(QStringLiteral("Other")) != first);
}

void TstAgentControl::requestsReturnAtOnceAndRunInOrder() {
    ProgramFolder folder;
    folder.write(QStringLiteral("msagent/windows/chars/merlin.acs"), kQuickCharacter);
    AgentControl agent;
    QCOMPARE(agent.Characters().Load(QStringLiteral("Genie"), kSecondPath), AgentLoadResult::Loaded);
    AgentCharacter* genie = agent.Characters().Item(QStringLiteral("Genie"));
    RequestLog log;
    genie->Show();
    genie->setLanguageID(0x410);
    QVERIFY(genie->Play(QStringLiteral("Greet")));
    genie->Balloon().setStyle(0);
    genie->Speak(QStringLiteral("Ciao"));
    QVERIFY(genie->Play(QStringLiteral("Wave")));
    genie->Hide();
    QCOMPARE(log.requests(), QStringList({"Genie.Show", "Genie.LanguageID = 0x410", "Genie.Play Greet",
                                          "Genie.Balloon.Style = 0", "Genie.Speak \"Ciao\"",
                                          "Genie.Play Wave", "Genie.Hide"}));
    // Properties can be read back at once, unlike the effects of the queued requests.
    QCOMPARE(genie->languageID(), 0x410);
    QCOMPARE(genie->Balloon().style(), 0);

    // Nothing has happened yet: the requests run from the event loop, one after the other.
    QVERIFY(!genie->isVisible());
    QVERIFY(!genie->isIdle());
    // Greet holds for 200 + 200 = 400 ms, long enough for polling to catch it. Wave lasts only 60
    // ms and could slip between two polls, so the test does not wait for it.
    QTRY_COMPARE(genie->playing(), QStringLiteral("Greet"));
    QVERIFY(genie->isVisible());
    QVERIFY(genie->balloonText().isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(genie->balloonText(), QStringLiteral("Ciao"), 5000);
    QVERIFY(genie->isVisible());
    // Idle means that the queue has run dry, Hide included; hence the character must be gone and
    // its balloon empty.
    QTRY_VERIFY_WITH_TIMEOUT(genie->isIdle(), 10000);
    QVERIFY(!genie->isVisible());
    QVERIFY(genie->balloonText().isEmpty());
}

void TstAgentControl::unknownAnimationIsRefused() {
    ProgramFolder folder;
    folder.write(QStringLiteral("msagent/windows/chars/merlin.acs"), kQuickCharacter);
    AgentControl agent;
    agent.Characters().Load(QStringLiteral("Genie"), kSecondPath);
    AgentCharacter* genie = agent.Characters().Item(QStringLiteral("Genie"));
    RequestLog log;
    QVERIFY(!genie->Play(QStringLiteral("Fly")));
    // A refused animation is not queued, so the character stays idle; the refusal shows in the
    // return value and in the log.
    QVERIFY(genie->isIdle());
    QCOMPARE(log.requests(), QStringList{QStringLiteral("Genie.Play Fly: unknown animation")});
}

void TstAgentControl::characterWindowStandsBesideTheActiveWindow() {
    ProgramFolder folder;
    folder.copyFromData(QStringLiteral("msagent"));
    QMainWindow main;
    main.setGeometry(50, 50, 300, 300);
    main.show();
    main.activateWindow();
    // Activation arrives asynchronously, and the character is placed by the active window, so Show
    // must not be called earlier.
    QVERIFY(QTest::qWaitForWindowActive(&main));
    AgentControl agent;
    agent.Characters().Load(QStringLiteral("Genie"), kSecondPath);
    AgentCharacter* genie = agent.Characters().Item(QStringLiteral("Genie"));
    genie->Show();
    QTRY_VERIFY(genie->isVisible());
    QWidget* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Genie")) window = w;
    QVERIFY(window);
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    // Qt::Tool is a combination of type bits that other window types contain as well, SplashScreen
    // for one, so the whole type is compared instead of testing a flag.
    QCOMPARE(window->windowType(), Qt::Tool);
    QVERIFY(window->testAttribute(Qt::WA_TranslucentBackground));
    // It asks not to take the focus from the program's window (the offscreen platform activates every
    // window all the same) and lets the mouse through.
    QVERIFY(flags.testFlag(Qt::WindowDoesNotAcceptFocus));
    QVERIFY(flags.testFlag(Qt::WindowTransparentForInput));
    QVERIFY(window->testAttribute(Qt::WA_ShowWithoutActivating));
    // Beside the main window, on the screen.
    QVERIFY(window->geometry().left() > main.frameGeometry().right());
    // The main window is measured with its frame, if the platform gives it one; the character is
    // frameless, so its plain geometry is already its outer edge.
    QCOMPARE(window->geometry().bottom(), main.frameGeometry().bottom());
    QVERIFY(main.screen()->availableGeometry().contains(window->geometry()));
}

QTEST_MAIN(TstAgentControl)
#include "tst_agentcontrol.moc"
