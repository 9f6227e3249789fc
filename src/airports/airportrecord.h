#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// The airport record: 39 values, field i from and into record box i - 1, stored one per line as a double
// quote, the value's characters unchanged, a double quote and CR LF, in Windows-1252. An empty value is
// stored as "---", and reads back as "---".
namespace airports {

inline constexpr int kRecordFieldCount = 39;
inline const QString kEmptyFieldText = QStringLiteral("---");

// The file's bytes for 39 values (missing values count as empty, extra ones are not written).
QByteArray encodeAirportRecord(const QStringList& values);

struct AirportRecordContent {
    // Always 39 values; those the file did not hold in the record's form are empty.
    QStringList values;
    // The file had fewer than 39 lines, or a line that is not a value between double quotes.
    bool damaged = false;
};
// The values of a record file's bytes. Anything after the 39th line is ignored.
AirportRecordContent decodeAirportRecord(const QByteArray& bytes);

enum class RecordWrite {
    Written,
    Refused,  // the folder code or the ICAO code cannot name a file: message 0015 was shown, nothing written
    Failed,   // a file could not be written (no airport folder, read-only medium, full disk): nothing changed
};
struct RecordWriteResult {
    RecordWrite outcome = RecordWrite::Failed;
    // Failed: the folder, as the system names it, in which a file could not be written.
    QString failedFolder;
};
// Saves an airport's data as one unit: replaces the record of the airport CODE
// (<program>\aeroporti\CODE\aeroporto\CODE.txt) as a whole and, when the airport has none yet, creates the
// assistant's text file of the ICAO code (the 39th value) empty. Either both are done or no file changes.
RecordWriteResult saveAirport(const QString& code, const QStringList& values);
// Reads the record of the airport CODE; nullopt when the file cannot be read or the code is not valid.
std::optional<AirportRecordContent> readAirportRecord(const QString& code);

}  // namespace airports
