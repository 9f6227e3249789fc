#pragma once

#include <QList>
#include <QString>
#include <optional>

// Our assistant characters: a character file names the character, the poses its figure can take and the
// animations it plays, each a sequence of poses held for a given time. The figure itself is drawn in code
// (wizardfigure.h); the file only says how it moves.
namespace platform {

// One pose of the figure. Arm angles are in degrees, raised outwards from hanging straight down (0) through
// horizontal (90) to overhead (180). Head tilt is in degrees, positive towards the figure's left hand
// (the viewer's right). A held book takes both hands, so the arm angles are not used while one is held.
struct CharacterPose {
    enum class Book { None, Closed, Open };
    QString name;
    int leftArm = 0;
    int rightArm = 0;
    int headTilt = 0;
    Book book = Book::None;
    bool eyesOpen = true;
};

struct CharacterFrame {
    int pose = 0;        // index into CharacterDefinition::poses
    int durationMs = 0;  // how long the pose is held
};

struct CharacterAnimation {
    QString name;
    QList<CharacterFrame> frames;
};

struct CharacterDefinition {
    QString name;
    QList<CharacterPose> poses;  // the first pose is the one the figure starts in
    QList<CharacterAnimation> animations;

    // The animation of that name without regard to letter case, or nullptr.
    const CharacterAnimation* animation(const QString& name) const;
};

struct CharacterFileResult {
    std::optional<CharacterDefinition> character;
    QString error;  // why the file is not a character file; empty when it is one
};

// Reads a character file from a real path. Fails with a reason when the text is not in our format.
CharacterFileResult readCharacterFile(const QString& realPath);
// Parses the text of a character file.
CharacterFileResult parseCharacterFile(const QByteArray& bytes);

// Where a character file given as a Windows path lies in this installation. The Windows character folders
// "<drive>:\<system folder>\MSAGENT\CHARS\" map onto distinct folders of the program folder,
// "<program folder>/msagent/<system folder in lower case>/chars/", matched without regard to case, so
// "C:\WINNT\MSAGENT\CHARS\merlin.acs" and "C:\WINDOWS\MSAGENT\CHARS\merlin.acs" name different files.
// Any other path names no character file here: the result is empty.
QString characterFilePath(const QString& windowsPath);

}  // namespace platform
