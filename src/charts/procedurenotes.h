#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// A procedure's chart and the notes kept on it, side by side in the chart folder of its type. The chart is
// "<name>.gif" with the procedure name's leading and trailing blanks removed. Each note has a file of its
// own: the note's prefix, the procedure name exactly as listed (blanks kept) and ".txt", e.g.
// "ROTTA_DEP1A.txt". A note file holds one value: a double quote, the note's characters unchanged (its line
// breaks are CR LF), a double quote and CR LF, in Windows-1252, with no escaping. The route note is stored
// upper-cased.
namespace charts {

// The chart's file name for a procedure name: blanks (only blanks) trimmed at both ends, then ".gif".
QString chartFileName(const QString& procedureName);

struct NoteKind {
    QString prefix;
    // Stored with every letter upper-cased, accented letters included.
    bool upperCased = false;
};

inline const NoteKind kRouteNote{QStringLiteral("ROTTA_"), true};
inline const NoteKind kAltitudeNote{QStringLiteral("ALTITUDINE_"), false};
inline const NoteKind kTakeOffNote{QStringLiteral("DECOLLO_"), false};
inline const NoteKind kMissedApproachNote{QStringLiteral("MISSED_"), false};

// prefix + procedure name + ".txt"
QString noteFileName(const NoteKind& kind, const QString& procedureName);

// The file's bytes for a note: "note" CR LF in Windows-1252.
QByteArray encodeNote(const QString& note);
// The characters from the first double quote to the next; whatever follows is not read. nullopt when the
// bytes hold no such value (an empty file, no quote, or an opening quote that is never closed).
std::optional<QString> decodeNote(const QByteArray& bytes);

// Every letter whose upper-case form Windows-1252 holds is upper-cased (é to É, ÿ to Ÿ); letters without
// one stay as they are (ß, µ), so the text keeps its length and stays storable.
QString upperCaseNote(const QString& note);
// Whether the file layout can hold a stored text: no double quote (it would end the value early) and only
// characters that Windows-1252 has.
bool isStorableNote(const QString& storedText);

// The note as stored in the folder, or nullopt when there is none to read. The file counts only when the
// folder's listing gives its name exactly, letter case included: "rotta_DEP1A.txt" is not the route note
// of DEP1A. A file that holds no value counts as none.
std::optional<QString> readProcedureNote(const QString& folder, const NoteKind& kind,
                                         const QString& procedureName);

enum class NoteWrite {
    Written,
    Refused,  // a note or the file name cannot be stored: nothing was written
    Failed,   // a file could not be written: every note file is as it was
};
struct NoteWriteResult {
    NoteWrite outcome = NoteWrite::Failed;
    // Failed: the folder, as the system names it, in which a file could not be written.
    QString failedFolder;
};
struct NoteText {
    NoteKind kind;
    QString note;
};
// Replaces the files of a procedure's notes, each as a whole with its note's stored text: all of them, or
// none when any one is refused or cannot be written. A file name is looked up without regard to letter
// case, so an existing "rotta_DEP1A.txt" is the one written and keeps its stored name. A procedure name
// that holds a path separator would name files outside the folder and is refused.
NoteWriteResult writeProcedureNotes(const QString& folder, const QString& procedureName,
                                    const QList<NoteText>& notes);

}  // namespace charts
