#include "platform/agent/characterfile.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

#include "platform/paths.h"

// The character file format ("merlin.acs" and its kin), version 1:
//
//   ; a line that starts with ';' is a comment; blank lines are ignored; blanks around items do not count
//   [Veltrano Character]           must be the first line that is neither blank nor a comment
//   Version = 1
//   Name = Merlin
//
//   [Poses]
//   ; name = left arm, right arm, head tilt, book, eyes
//   ;   arms in degrees from -30 to 180 (0 hanging down, 90 held out, 180 overhead)
//   ;   head tilt in degrees from -45 to 45; book: none, closed or open; eyes: open or closed
//   stand = 8, 8, 0, none, open
//
//   [Animations]
//   ; name = pose duration, pose duration, ...   (durations in milliseconds, 10 to 10000; 1 to 64 frames)
//   Greet = stand 150, bow 300, stand 200
//
// The file is UTF-8 text of at most 64 KiB with LF or CR LF line ends. Section names, keys, pose names and
// animation names match without regard to letter case; names are letters, digits and '_' and are unique
// in their section. The first pose is the one the figure takes when it first appears. Anything else, an
// unknown section or key, a missing value or a value out of range, makes the file no character file.
namespace platform {

namespace {

constexpr qint64 kMaxFileBytes = 64 * 1024;
constexpr int kMaxFrames = 64;
const QString kHeader = QStringLiteral("Veltrano Character");

enum class Section { None, Header, Poses, Animations };

bool isName(const QString& s) {
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_]+$"));
    return pattern.match(s).hasMatch();
}

bool readInt(const QString& s, int low, int high, int& value) {
    bool ok = false;
    const int v = s.trimmed().toInt(&ok);
    if (!ok || v < low || v > high) return false;
    value = v;
    return true;
}

int findPose(const QList<CharacterPose>& poses, const QString& name) {
    for (qsizetype i = 0; i < poses.size(); ++i)
        if (poses[i].name.compare(name, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
}

class Parser {
  public:
    CharacterFileResult run(const QString& text);

  private:
    bool fail(const QString& why) {
        m_error = QStringLiteral("line %1: %2").arg(m_line).arg(why);
        return false;
    }
    bool sectionLine(const QString& line);
    bool headerEntry(const QString& key, const QString& value);
    bool poseEntry(const QString& name, const QString& value);
    bool animationEntry(const QString& name, const QString& value);

    int m_line = 0;
    QString m_error;
    Section m_section = Section::None;
    QList<Section> m_seen;
    bool m_hasVersion = false;
    CharacterDefinition m_character;
    // Animations refer to poses by name; they are resolved once every pose is known.
    struct PendingAnimation {
        int line;
        QString name;
        QString frames;
    };
    QList<PendingAnimation> m_pending;
};

bool Parser::sectionLine(const QString& line) {
    if (!line.endsWith(QLatin1Char(']'))) return fail(QStringLiteral("unclosed section name"));
    const QString name = line.mid(1, line.size() - 2).trimmed();
    Section s = Section::None;
    if (name.compare(kHeader, Qt::CaseInsensitive) == 0)
        s = Section::Header;
    else if (name.compare(QLatin1String("Poses"), Qt::CaseInsensitive) == 0)
        s = Section::Poses;
    else if (name.compare(QLatin1String("Animations"), Qt::CaseInsensitive) == 0)
        s = Section::Animations;
    else
        return fail(QStringLiteral("unknown section \"%1\"").arg(name));
    if (m_seen.contains(s)) return fail(QStringLiteral("section \"%1\" appears twice").arg(name));
    m_seen.append(s);
    m_section = s;
    return true;
}

bool Parser::headerEntry(const QString& key, const QString& value) {
    if (key.compare(QLatin1String("Version"), Qt::CaseInsensitive) == 0) {
        if (value != QLatin1String("1")) return fail(QStringLiteral("unsupported version \"%1\"").arg(value));
        m_hasVersion = true;
        return true;
    }
    if (key.compare(QLatin1String("Name"), Qt::CaseInsensitive) == 0) {
        if (value.isEmpty()) return fail(QStringLiteral("empty character name"));
        m_character.name = value;
        return true;
    }
    return fail(QStringLiteral("unknown key \"%1\"").arg(key));
}

bool Parser::poseEntry(const QString& name, const QString& value) {
    if (!isName(name)) return fail(QStringLiteral("bad pose name \"%1\"").arg(name));
    if (findPose(m_character.poses, name) >= 0) return fail(QStringLiteral("pose \"%1\" twice").arg(name));
    const QStringList items = value.split(QLatin1Char(','));
    if (items.size() != 5) return fail(QStringLiteral("a pose has five values"));
    CharacterPose pose;
    pose.name = name;
    if (!readInt(items[0], -30, 180, pose.leftArm) || !readInt(items[1], -30, 180, pose.rightArm))
        return fail(QStringLiteral("arm angle out of range"));
    if (!readInt(items[2], -45, 45, pose.headTilt)) return fail(QStringLiteral("head tilt out of range"));
    const QString book = items[3].trimmed().toLower();
    if (book == QLatin1String("none"))
        pose.book = CharacterPose::Book::None;
    else if (book == QLatin1String("closed"))
        pose.book = CharacterPose::Book::Closed;
    else if (book == QLatin1String("open"))
        pose.book = CharacterPose::Book::Open;
    else
        return fail(QStringLiteral("book is none, closed or open"));
    const QString eyes = items[4].trimmed().toLower();
    if (eyes != QLatin1String("open") && eyes != QLatin1String("closed"))
        return fail(QStringLiteral("eyes are open or closed"));
    pose.eyesOpen = eyes == QLatin1String("open");
    m_character.poses.append(pose);
    return true;
}

bool Parser::animationEntry(const QString& name, const QString& value) {
    if (!isName(name)) return fail(QStringLiteral("bad animation name \"%1\"").arg(name));
    for (const auto& p : m_pending)
        if (p.name.compare(name, Qt::CaseInsensitive) == 0)
            return fail(QStringLiteral("animation \"%1\" twice").arg(name));
    m_pending.append({m_line, name, value});
    return true;
}

CharacterFileResult Parser::run(const QString& text) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    bool ok = true;
    for (const QString& raw : lines) {
        ++m_line;
        QString line = raw;
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';'))) continue;
        if (m_section == Section::None &&
            line.compare(QLatin1Char('[') + kHeader + QLatin1Char(']'), Qt::CaseInsensitive) != 0) {
            ok = fail(QStringLiteral("not a Veltrano character file"));
            break;
        }
        if (line.startsWith(QLatin1Char('['))) {
            ok = sectionLine(line);
        } else {
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            if (eq < 0) {
                ok = fail(QStringLiteral("expected name = value"));
            } else {
                const QString key = line.left(eq).trimmed();
                const QString value = line.mid(eq + 1).trimmed();
                ok = m_section == Section::Header  ? headerEntry(key, value)
                     : m_section == Section::Poses ? poseEntry(key, value)
                                                   : animationEntry(key, value);
            }
        }
        if (!ok) break;
    }
    if (ok && m_section == Section::None) ok = fail(QStringLiteral("not a Veltrano character file"));
    if (ok && !m_hasVersion) ok = fail(QStringLiteral("no version"));
    if (ok && m_character.name.isEmpty()) ok = fail(QStringLiteral("no character name"));
    if (ok && m_character.poses.isEmpty()) ok = fail(QStringLiteral("no poses"));
    for (qsizetype i = 0; ok && i < m_pending.size(); ++i) {
        const PendingAnimation& p = m_pending[i];
        m_line = p.line;
        CharacterAnimation animation{p.name, {}};
        for (const QString& item : p.frames.split(QLatin1Char(','))) {
            const QStringList parts = item.simplified().split(QLatin1Char(' '));
            CharacterFrame frame;
            if (parts.size() != 2) {
                ok = fail(QStringLiteral("a frame is a pose and a duration"));
                break;
            }
            frame.pose = findPose(m_character.poses, parts[0]);
            if (frame.pose < 0) {
                ok = fail(QStringLiteral("unknown pose \"%1\"").arg(parts[0]));
                break;
            }
            if (!readInt(parts[1], 10, 10000, frame.durationMs)) {
                ok = fail(QStringLiteral("frame duration out of range"));
                break;
            }
            animation.frames.append(frame);
        }
        if (ok && animation.frames.size() > kMaxFrames) ok = fail(QStringLiteral("too many frames"));
        if (ok) m_character.animations.append(animation);
    }
    if (ok && m_character.animations.isEmpty()) ok = fail(QStringLiteral("no animations"));
    if (!ok) return {std::nullopt, m_error};
    return {std::move(m_character), QString()};
}

}  // namespace

const CharacterAnimation* CharacterDefinition::animation(const QString& name) const {
    for (const auto& a : animations)
        if (a.name.compare(name, Qt::CaseInsensitive) == 0) return &a;
    return nullptr;
}

CharacterFileResult parseCharacterFile(const QByteArray& bytes) {
    if (bytes.size() > kMaxFileBytes) return {std::nullopt, QStringLiteral("file larger than 64 KiB")};
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError()) return {std::nullopt, QStringLiteral("not UTF-8 text")};
    return Parser().run(text);
}

CharacterFileResult readCharacterFile(const QString& realPath) {
    QFile file(realPath);
    if (!file.open(QIODevice::ReadOnly)) return {std::nullopt, QStringLiteral("cannot be read")};
    // Read one byte past the limit, so that an oversized file is refused without reading it whole.
    return parseCharacterFile(file.read(kMaxFileBytes + 1));
}

QString characterFilePath(const QString& windowsPath) {
    static const QRegularExpression pattern(
        QStringLiteral("^[A-Za-z]:[\\\\/]([^\\\\/]+)[\\\\/]MSAGENT[\\\\/]CHARS[\\\\/]([^\\\\/]+)$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = pattern.match(windowsPath);
    if (!m.hasMatch()) return QString();
    const QString systemFolder = m.captured(1);
    const QString file = m.captured(2);
    for (const QString& component : {systemFolder, file})
        if (component == QLatin1String(".") || component == QLatin1String("..")) return QString();
    return resolvePath(joinPath(programFolder(), QStringLiteral("msagent\\") + systemFolder.toLower() +
                                                     QStringLiteral("\\chars\\") + file));
}

}  // namespace platform
