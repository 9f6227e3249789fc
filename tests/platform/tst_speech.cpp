#include <QTest>
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/agent/speech.h"

using namespace platform;

class TstSpeech : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void italianSentenceBecomesAudio();
    void languageIdChoosesTheVoice();
};

void TstSpeech::initTestCase() {
    // Whether the engine found its voice data shows in the first word it is asked to speak.
    const SpeechAudio probe = synthesizeSpeech(QStringLiteral("hello"), 0x409);
    if (!probe.error.isEmpty())
        QSKIP(qPrintable(QStringLiteral("eSpeak NG voice data is not installed (") + probe.error +
                         QStringLiteral("); install espeak-ng-data")));
}

void TstSpeech::italianSentenceBecomesAudio() {
    const QString sentence = QStringLiteral("Benvenuto all'aeroporto di Roma Fiumicino.");
    const SpeechAudio audio = synthesizeSpeech(sentence, 0x410);
    QVERIFY2(audio.error.isEmpty(), qPrintable(audio.error));
    QVERIFY(audio.sampleRate >= 8000);
    // A sentence of six words lasts a second or more at a speaking pace, and not half a minute.
    QVERIFY2(audio.durationMs() > 1000 && audio.durationMs() < 30000,
             qPrintable(QString::number(audio.durationMs())));
    std::vector<qint16> samples(std::size_t(audio.sampleCount()));
    std::memcpy(samples.data(), audio.pcm.constData(), samples.size() * sizeof(qint16));
    const auto loudest = std::max_element(samples.begin(), samples.end(), [](qint16 a, qint16 b) {
        return std::abs(int(a)) < std::abs(int(b));
    });
    QVERIFY(std::abs(int(*loudest)) > 1000);  // speech, not silence
}

void TstSpeech::languageIdChoosesTheVoice() {
    QCOMPARE(voiceForLanguage(0x410), QStringLiteral("it"));
    QCOMPARE(voiceForLanguage(0x409), QStringLiteral("en"));
    QCOMPARE(voiceForLanguage(0x407), QStringLiteral("en"));
    // The same letters sound different in the two voices.
    const QString text = QStringLiteral("Lire e cinque");
    QVERIFY(synthesizeSpeech(text, 0x410).pcm != synthesizeSpeech(text, 0x409).pcm);
}

QTEST_GUILESS_MAIN(TstSpeech)
#include "tst_speech.moc"
