// The assistant presentation: the airport's text read into a text box and presented by the character.

#include <QPlainTextEdit>

#include "airports/frmMain.h"
#include "platform/codepage.h"
#include "platform/textboxtext.h"
#include "platform/textfile.h"

namespace {

const QString kCharacterId = QStringLiteral("Genie");
const QString kCharacterPaths[] = {
    QStringLiteral("C:\\WINNT\\MSAGENT\\CHARS\\merlin.acs"),
    QStringLiteral("C:\\WINDOWS\\MSAGENT\\CHARS\\merlin.acs"),
};
constexpr int kItalian = 0x410;
constexpr int kPlainBalloon = 0;
// Spoken for an empty text; the blanks make the pause between the two sentences.
const QString kApology = QStringLiteral(
    "Mi spiace il fail è vuoto.       Se vuoi puoi inserire qualunque cosa riguardo all'aeroporto e io te "
    "lo presenterò la prossima volta...");

}  // namespace

void frmMain::LoadFileIntoTextBox(QString FileName, QPlainTextEdit* Box, bool Append) {
    // Each byte is one character of the ANSI code page, line ends as they are. A file that cannot be
    // read leaves the box as it was; an empty file gives an empty text.
    const std::optional<QByteArray> bytes = platform::readFileBytes(FileName);
    if (!bytes || !Box) return;
    const QString text = platform::decodeAnsi(*bytes);
    platform::setTextBoxText(Box, Append ? platform::textBoxText(Box) + QStringLiteral("\r\n") + text : text);
}

void frmMain::ReadTextFile(const QString& FileName, QPlainTextEdit* Box, bool Append) {
    LoadFileIntoTextBox(FileName, Box, Append);
}

void frmMain::PresentAgentText(QPlainTextEdit* Box) {
    // Requests only: the character carries them out on its own while the window goes on. Both loads run
    // every time; once one has succeeded the id is taken and later loads fail harmlessly.
    Agent.setConnected(true);
    for (const QString& path : kCharacterPaths) Agent.Characters().Load(kCharacterId, path);
    if (platform::AgentCharacter* character = Agent.Characters().Item(kCharacterId))
        m_AgentCharacter = character;
    // Without a character every remaining step would fail, so the airport opens without a presentation.
    platform::AgentCharacter* genie = m_AgentCharacter;
    if (!genie) return;
    genie->Show();
    genie->setLanguageID(kItalian);
    genie->Play(QStringLiteral("Greet"));
    genie->Play(QStringLiteral("RestPose"));
    genie->Balloon().setStyle(kPlainBalloon);
    const QString text = Box ? platform::textBoxText(Box) : QString();
    if (text.isEmpty()) {
        genie->Play(QStringLiteral("Decline"));
        genie->Speak(kApology);
    } else {
        genie->Play(QStringLiteral("Read"));
        // Lines end at CR LF only; a CR or an LF alone stays inside its line.
        for (const QString& line : text.split(QStringLiteral("\r\n"))) genie->Speak(line);
        genie->Play(QStringLiteral("ReadReturn"));
    }
    genie->Play(QStringLiteral("Wave"));
    genie->Hide();
}
