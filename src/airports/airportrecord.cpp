/*
 * Converts an airport's values to and from the bytes of its record file, and saves or reads that
 * file. Saving checks both codes, encodes the values and hands the record, with the assistant's
 * text file if that is missing, to one joint write. Reading tolerates a malformed file:
 * decodeAirportRecord fills the gaps with empty values and sets the damaged flag.
 */
#include "airports/airportrecord.h"

#include "airports/airportfolders.h"
#include "platform/codepage.h"
#include "platform/filewrite.h"
#include "platform/paths.h"
#include "platform/textfile.h"

namespace airports {

QByteArray encodeAirportRecord(const QStringList& values) {
    QString text;
    for (int i = 0; i < kRecordFieldCount; ++i) {
        const QString value = i < values.size() ? values.at(i) : QString();
        // Quotes inside a value are not escaped. They survive because decoding strips just the
        // first and last character: a"b is stored as "a"b" and reads back as a"b.
        text += QLatin1Char('"') + (value.isEmpty() ? kEmptyFieldText : value) + QStringLiteral("\"\r\n");
    }
    return platform::encodeAnsi(text);
}

AirportRecordContent decodeAirportRecord(const QByteArray& bytes) {
    AirportRecordContent content;
    const QString text = platform::decodeAnsi(bytes);
    // Lines end at CR LF as written; a lone CR or LF (a record edited by hand elsewhere) ends one too.
    qsizetype pos = 0;
    while (content.values.size() < kRecordFieldCount && pos < text.size()) {
        qsizetype end = pos;
        while (end < text.size() && text.at(end) != QLatin1Char('\r') && text.at(end) != QLatin1Char('\n'))
            ++end;
        const QString line = text.mid(pos, end - pos);
        // The length test matters for a line holding a single quote, which both starts and ends
        // with one.
        if (line.size() >= 2 && line.startsWith(QLatin1Char('"')) && line.endsWith(QLatin1Char('"'))) {
            content.values.append(line.mid(1, line.size() - 2));
        } else {
            // The empty placeholder keeps the following values at their own index.
            content.values.append(QString());
            content.damaged = true;
        }
        pos = end;
        if (pos < text.size() && text.at(pos) == QLatin1Char('\r')) ++pos;
        if (pos < text.size() && text.at(pos) == QLatin1Char('\n')) ++pos;
    }
    // Must be tested before the padding below, which hides the shortfall.
    if (content.values.size() < kRecordFieldCount) content.damaged = true;
    while (content.values.size() < kRecordFieldCount) content.values.append(QString());
    return content;
}

RecordWriteResult saveAirport(const QString& code, const QStringList& values) {
    // The ICAO code is the last value, at index 38. A shorter list gives an empty string here,
    // which the next line refuses.
    const QString icao = values.value(kRecordFieldCount - 1);
    // The second check is skipped when the first fails, so one message at most is shown.
    if (!acceptAirportCode(code) || !acceptAirportCode(icao)) return {RecordWrite::Refused, {}};
    QList<platform::FileContents> files{{airportRecordPath(code), encodeAirportRecord(values)}};
    // An existing text file keeps the user's text.
    const QString agentFile = agentTextFilePath(code, icao);
    if (!platform::fileExists(agentFile)) files.append({agentFile, QByteArray()});
    const platform::WriteResult written = platform::writeFilesTogether(files);
    if (!written.written) return {RecordWrite::Failed, written.failedFolder};
    return {RecordWrite::Written, {}};
}

std::optional<AirportRecordContent> readAirportRecord(const QString& code) {
    if (!isValidAirportCode(code)) return std::nullopt;
    const std::optional<QByteArray> bytes = platform::readFileBytes(airportRecordPath(code));
    if (!bytes) return std::nullopt;
    return decodeAirportRecord(*bytes);
}

}  // namespace airports
