#include <QTest>

#include "agentpresentation.h"
#include "platform/agent/agentcontrol.h"
#include "platform/textboxtext.h"

namespace {

const QString kFirstLoad = QStringLiteral("Characters.Load Genie, C:\\WINNT\\MSAGENT\\CHARS\\merlin.acs: ");
const QString kSecondLoad =
    QStringLiteral("Characters.Load Genie, C:\\WINDOWS\\MSAGENT\\CHARS\\merlin.acs: ");

}  // namespace

// The character is loaded once per run, so these steps run in one process of their own, in order.
class TestFrmMainAgent : public QObject {
    Q_OBJECT

  private slots:
    void characterComesOnceItsFileIsThere();
};

void TestFrmMainAgent::characterComesOnceItsFileIsThere() {
    AgentPresentationFixture fixture;
    frmMain& form = frmMain::instance();
    QPlainTextEdit* box = fixture.txtFile();
    platform::setTextBoxText(box, QStringLiteral("Uno"));

    // Neither path holds the character: the later steps are skipped and nothing is shown.
    form.PresentAgentText(box);
    QCOMPARE(fixture.takeRequests(),
             QStringList({"Connected = true", kFirstLoad + "file not found", kSecondLoad + "file not found",
                          "Characters(Genie): not loaded"}));
    QVERIFY(!form.m_AgentCharacter);

    // Only the second path holds it: the first load fails, the second one loads, the presentation runs.
    fixture.folder().copyFromData(QStringLiteral("msagent"));
    form.PresentAgentText(box);
    QStringList requests = fixture.takeRequests();
    QCOMPARE(requests.mid(0, 4), QStringList({"Connected = true", kFirstLoad + "file not found",
                                              kSecondLoad + "loaded", "Characters(Genie)"}));
    QCOMPARE(requests.mid(4, 3), QStringList({"Genie.Show", "Genie.LanguageID = 0x410", "Genie.Play Greet"}));
    QCOMPARE(requests.last(), QStringLiteral("Genie.Hide"));
    platform::AgentCharacter* genie = form.m_AgentCharacter;
    QVERIFY(genie);
    // The procedure has returned before the character did anything; then it carries the requests out.
    QVERIFY(!genie->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(genie->playing(), QStringLiteral("Greet"), 5000);
    QVERIFY(genie->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(genie->balloonText(), QStringLiteral("Uno"), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(genie->playing(), QStringLiteral("Wave"), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(genie->isIdle(), 5000);
    QVERIFY(!genie->isVisible());

    // A later presentation finds the id taken, keeps the same character and queues behind the first.
    form.PresentAgentText(box);
    requests = fixture.takeRequests();
    QCOMPARE(requests.mid(0, 4), QStringList({"Connected = true", kFirstLoad + "id in use",
                                              kSecondLoad + "id in use", "Characters(Genie)"}));
    QCOMPARE(requests.last(), QStringLiteral("Genie.Hide"));
    QCOMPARE(form.m_AgentCharacter.data(), genie);
    QVERIFY(!genie->isIdle());
    QTRY_VERIFY(genie->isVisible());
}

QTEST_MAIN(TestFrmMainAgent)
#include "tst_frmmain_agent_loading.moc"
