#include <QTemporaryDir>
#include <QTest>

#include "platform/agent/agentcontrol.h"
#include "platform/agent/speech.h"
#include "support/programfolder.h"

using namespace platform;

// Without the voice data (and, in the test run, without a sound device) the character still comes,
// shows what it says in its balloon for a while, and goes.
class TstAgentNoVoice : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void characterSpeaksInItsBalloonOnly();

  private:
    QTemporaryDir m_emptyDataFolder;
};

void TstAgentNoVoice::initTestCase() {
    // The engine looks for its data there (a folder that does not exist would send it back to the
    // built-in place) when it starts, which is at the first sentence of this process.
    QVERIFY(m_emptyDataFolder.isValid());
    qputenv("ESPEAK_DATA_PATH", QFile::encodeName(m_emptyDataFolder.path()));
}

void TstAgentNoVoice::characterSpeaksInItsBalloonOnly() {
    const SpeechAudio audio = synthesizeSpeech(QStringLiteral("Ciao"), 0x410);
    QVERIFY(audio.pcm.isEmpty());
    QVERIFY(!audio.error.isEmpty());

    ProgramFolder folder;
    folder.copyFromData(QStringLiteral("msagent"));
    AgentControl agent;
    agent.Characters().Load(QStringLiteral("Genie"),
                            QStringLiteral("C:\\WINDOWS\\MSAGENT\\CHARS\\merlin.acs"));
    AgentCharacter* genie = agent.Characters().Item(QStringLiteral("Genie"));
    QVERIFY(genie);
    genie->Show();
    genie->setLanguageID(0x410);
    genie->Speak(QStringLiteral("Ciao a tutti"));
    genie->Hide();
    QTRY_COMPARE(genie->balloonText(), QStringLiteral("Ciao a tutti"));
    QVERIFY(genie->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(genie->isIdle(), 10000);
    QVERIFY(!genie->isVisible());
}

QTEST_MAIN(TstAgentNoVoice)
#include "tst_agent_novoice.moc"
