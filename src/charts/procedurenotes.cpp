/*
 * Turns a procedure's notes into files and back again. Writing takes each note through
 * upper-casing where its kind asks for it, a check and the encoding, and hands the files over
 * together only once every note has passed, so a refusal comes before anything reaches the disk.
 * Reading finds the file by its exact name and takes the text between its first two quotes. Both
 * directions build the name in the same function, and no state is kept between calls.
 */
#include "charts/procedurenotes.h"

#include "platform/codepage.h"
#include "platform/dirlist.h"
#include "platform/filewrite.h"
#include "platform/paths.h"
#include "platform/textfile.h"
#include "platform/vbtext.h"

namespace charts {

namespace {

constexpr QChar kQuote = QLatin1Char('"');

bool holdsPathSeparator(const QString& name) {
    return name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char('/'));
}

}  // namespace

QString chartFileName(const QString& procedureName) {
    return platform::Trim(procedureName) + QStringLiteral(".gif");
}

QString noteFileName(const NoteKind& kind, const QString& procedureName) {
    return kind.prefix + procedureName + QStringLiteral(".txt");
}

QByteArray encodeNote(const QString& note) {
    return platform::encodeAnsi(kQuote + note + kQuote + QStringLiteral("\r\n"));
}

std::optional<QString> decodeNote(const QByteArray& bytes) {
    const qsizetype open = bytes.indexOf('"');
    if (open < 0) return std::nullopt;
    const qsizetype close = bytes.indexOf('"', open + 1);
    if (close < 0) return std::nullopt;
    // For the bytes "AB" CR LF, open is 0 and close is 3, so two bytes from position 1 give AB. An
    // empty note has its quotes side by side and gives an empty string, which a caller can tell
    // from nullopt.
    return platform::decodeAnsi(bytes.mid(open + 1, close - open - 1));
}

QString upperCaseNote(const QString& note) {
    QString upper = note;
    for (QChar& c : upper) {
        const QChar u = c.toUpper();
        // An upper-case form within Latin-1 is always storable; beyond it the code page decides (ÿ to Ÿ
        // is, µ to the Greek capital Mu is not).
        if (u != c && (u.unicode() <= 0xFF || platform::isAnsiEncodable(QString(u)))) c = u;
    }
    return upper;
}

namespace {

// The text a note's file stores: the route note upper-cased, the others as they are.
QString storedNote(const NoteKind& kind, const QString& note) {
    return kind.upperCased ? upperCaseNote(note) : note;
}

}  // namespace

bool isStorableNote(const QString& storedText) {
    return !storedText.contains(kQuote) && platform::isAnsiEncodable(storedText);
}

std::optional<QString> readProcedureNote(const QString& folder, const NoteKind& kind,
                                         const QString& procedureName) {
    const QString name = noteFileName(kind, procedureName);
    const QString path = platform::joinPath(folder, name);
    if (platform::Dir(path, platform::ListFiles) != name) return std::nullopt;
    const std::optional<QByteArray> bytes = platform::readFileBytes(path);
    if (!bytes) return std::nullopt;
    return decodeNote(*bytes);
}

NoteWriteResult writeProcedureNotes(const QString& folder, const QString& procedureName,
                                    const QList<NoteText>& notes) {
    if (holdsPathSeparator(procedureName)) return {NoteWrite::Refused, {}};
    QList<platform::FileContents> files;
    for (const NoteText& text : notes) {
        const QString stored = storedNote(text.kind, text.note);
        // The check runs on the upper-cased text because that is what gets encoded. Returning here
        // drops the files gathered so far, none of which has been written yet.
        if (!isStorableNote(stored)) return {NoteWrite::Refused, {}};
        files.append(
            {platform::joinPath(folder, noteFileName(text.kind, procedureName)), encodeNote(stored)});
    }
    const platform::WriteResult written = platform::writeFilesTogether(files);
    if (!written.written) return {NoteWrite::Failed, written.failedFolder};
    return {NoteWrite::Written, {}};
}

}  // namespace charts
