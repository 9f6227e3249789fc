/*
 * Checks platform::sndPlaySound with and without an audio output device; the two tests skip on
 * opposite conditions, so one of them runs on a given machine. Progress is observed from outside,
 * by counting the QSoundEffect objects below the application object and the calls to a beep hook.
 * The hook is replaced before each test and put back after it.
 */
#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTest>

#include "platform/paths.h"
#include "platform/sound.h"
#include "platform/system.h"
#include "support/programfolder.h"

namespace {

QList<QSoundEffect*> soundsAlive() {
    // This finds a sound only while it is a direct or indirect child of the application object;
    // one without that parent would go unnoticed.
    return QCoreApplication::instance()->findChildren<QSoundEffect*>();
}
bool hasSoundDevice() {
    return !QMediaDevices::defaultAudioOutput().isNull();
}

}  // namespace

// Tests normally run with no sound device; where the machine has one, the sound really plays.
class TestSound : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void withoutDeviceNothingPlaysAndNothingFails();
    void playsOnItsOwnAndCleansUp_data();
    void playsOnItsOwnAndCleansUp();

  private:
    int m_beeps = 0;
    platform::SystemHooks m_previousHooks;
};

void TestSound::init() {
    m_beeps = 0;
    m_previousHooks = platform::setSystemHooks({{}, [this] { ++m_beeps; }, {}});
}

// Qt Test also runs this after a failed or skipped test, so the hook, which holds this object's
// address, does not stay installed.
void TestSound::cleanup() {
    platform::setSystemHooks(m_previousHooks);
}

void TestSound::withoutDeviceNothingPlaysAndNothingFails() {
    if (hasSoundDevice()) QSKIP("this machine has a sound device");
    ProgramFolder folder;
    folder.copyFromData(QStringLiteral("dallas9.wav"));

    platform::sndPlaySound(platform::joinPath(platform::programFolder(), QStringLiteral("dallas9.wav")),
                           platform::SND_ASYNC);
    platform::sndPlaySound(platform::joinPath(platform::programFolder(), QStringLiteral("missing.wav")),
                           platform::SND_ASYNC);

    // Runs the event loop for a while, so that a late beep or a leftover sound object would have
    // time to show up.
    QTest::qWait(200);
    QVERIFY(soundsAlive().isEmpty());
    QCOMPARE(m_beeps, 0);
}

void TestSound::playsOnItsOwnAndCleansUp_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("beeps");
    QTest::newRow("the sound file") << QStringLiteral("dallas9.wav") << 0;
    QTest::newRow("name in other letter case") << QStringLiteral("DALLAS9.WAV") << 0;
    QTest::newRow("missing file: the default sound") << QStringLiteral("missing.wav") << 1;
}

void TestSound::playsOnItsOwnAndCleansUp() {
    if (!hasSoundDevice()) QSKIP("no sound device");
    QFETCH(QString, name);
    QFETCH(int, beeps);
    ProgramFolder folder;
    folder.copyFromData(QStringLiteral("dallas9.wav"));

    platform::sndPlaySound(platform::joinPath(platform::programFolder(), name), platform::SND_ASYNC);

    // The call came back while the sound is still under way, and the sound object is kept for it.
    QCOMPARE(soundsAlive().size(), 1);
    // Even for the missing file no beep has come yet: the failure is reported later, from the
    // event loop.
    QCOMPARE(m_beeps, 0);
    // Keeps the event loop running until the sound object is gone. The beep count is compared
    // after that, so a beep for a missing file must have come by then.
    QTRY_VERIFY(soundsAlive().isEmpty());
    QCOMPARE(m_beeps, beeps);
}

QTEST_MAIN(TestSound)
#include "tst_sound.moc"
