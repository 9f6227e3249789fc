// The main window in a program folder whose own name holds characters that paths and patterns give a
// meaning to elsewhere: a backslash, a wildcard. Every lookup below the folder must work as in any other.
#include <QAction>
#include <QFileInfo>
#include <QTest>
#include <memory>

#include "airports/airportfolders.h"
#include "app/Module1.h"
#include "language/modLanguageSupport.h"
#include "mainwindowfixture.h"
#include "platform/imagecontrol.h"

class TestFrmMainProgramFolder : public QObject {
    Q_OBJECT
  private slots:
    void cleanup();

    void languagesAirportsAndRecordsAreFound_data() { addOddProgramFolderNames(); }
    void languagesAirportsAndRecordsAreFound();
    void newAirportIsSaved_data() { addOddProgramFolderNames(); }
    void newAirportIsSaved();

  private:
    std::unique_ptr<MainWindowFixture> m_fx;
};

void TestFrmMainProgramFolder::cleanup() {
    // The no-language message, or any other, would be an unexpected box. The fixture goes first, so that
    // a failure leaves no box handler behind for the next case.
    const int unexpected = m_fx->boxes().unexpected();
    const int pending = m_fx->boxes().pending();
    m_fx.reset();
    gAeroportoScelto.clear();
    gCodiceICAO.clear();
    QCOMPARE(unexpected, 0);
    QCOMPARE(pending, 0);
}

void TestFrmMainProgramFolder::languagesAirportsAndRecordsAreFound() {
    QFETCH(QString, name);
    m_fx = std::make_unique<MainWindowFixture>(name);
    m_fx->folder().makeDecoys();
    const QStringList values = sampleValues(QStringLiteral("LIRF"));
    m_fx->writeRecord(QStringLiteral("LIRF"), values);
    m_fx->writePicture(QStringLiteral("LIRF"), QStringLiteral("LIRF"));
    m_fx->show();

    auto* language = m_fx->form().controlAs<QAction>(QStringLiteral("mnuLanguage"), 0);
    QCOMPARE(language->text(), QStringLiteral("English"));
    QVERIFY(language->isChecked());
    QCOMPARE(MLSGetString(QStringLiteral("0013")), QStringLiteral("M0013"));

    m_fx->typeIntoSearch(QStringLiteral("LI"));
    m_fx->clickEntry(QStringLiteral("[LIRF]"));
    QCOMPARE(m_fx->prompts(), QStringList());
    QCOMPARE(m_fx->endProgramCalls(), 0);
    for (int i = 0; i < frmMain::kRecordBoxes; ++i) QCOMPARE(m_fx->box(i)->text(), values.at(i));
    QVERIFY(m_fx->form().controlAs<platform::ImageControl>(QStringLiteral("imgAeroporto"))->hasPicture());
}

void TestFrmMainProgramFolder::newAirportIsSaved() {
    QFETCH(QString, name);
    m_fx = std::make_unique<MainWindowFixture>(name);
    m_fx->folder().makeDecoys();
    m_fx->show();
    m_fx->enterNewAirportMode(QStringLiteral("LIMC"));
    m_fx->typeAndLeave(38, QStringLiteral("LIMC"));
    m_fx->boxes().expect(platform::vbOK);
    m_fx->boxes().expect(platform::vbOK);
    m_fx->click(QStringLiteral("cmdSave"));

    QCOMPARE(m_fx->prompts().size(), 3);  // the creation question, the save question, the end
    QVERIFY(m_fx->folder().read(m_fx->recordFile(QStringLiteral("LIMC"))).endsWith("\"LIMC\"\r\n"));
    QVERIFY(QFileInfo(m_fx->folder().file(QStringLiteral("aeroporti/LIMC/LIMC_Agent.txt"))).isFile());
    QVERIFY(airports::isRecordPresent(QStringLiteral("LIMC")));
    QCOMPARE(m_fx->endProgramCalls(), 1);
}

QTEST_MAIN(TestFrmMainProgramFolder)
#include "tst_frmmain_programfolder.moc"
