/*
 * Reads and writes single INI values. A read goes by file size: up to the limit through the
 * profile-string reader, above it through a line scan that ignores Section. Writes use the
 * profile-string writer at every size.
 */
#include "language/inivalue.h"

#include "language/modLanguageSupport.h"
#include "platform/inputlines.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "platform/textfile.h"

namespace language {

std::optional<QString> readByLineScan(const QString& windowsPath, const QString& key) {
    const std::optional<QString> text = platform::readTextFile(windowsPath);
    if (!text) return std::nullopt;
    for (const QString& line : platform::splitInputLines(*text)) {
        if (!line.startsWith(key, Qt::CaseSensitive)) continue;
        // Behind the key and its "="; whatever that character is, it is dropped.
        const QStringView rest = QStringView(line).mid(key.size() + 1);
        // For key K and the line K="xy", rest is "xy" with its quotes, four characters, and the
        // result is xy. The first matching line settles the answer, so one that is too short ends
        // the search.
        if (rest.size() < 2) return std::nullopt;
        return rest.mid(1, rest.size() - 2).toString();  // less the two quotes, nothing trimmed
    }
    return QString();
}

}  // namespace language

std::optional<QString> MLSReadIniValue(const QString& FileName, const QString& Section, const QString& Key) {
    const qint64 size = platform::FileLen(FileName);
    if (size < 0) return std::nullopt;
    if (size <= language::kProfileReaderLimit)
        return platform::GetPrivateProfileString(Section, Key, FileName);
    return language::readByLineScan(FileName, Key);
}

long MLSWriteIniValue(const QString& FileName, const QString& Section, const QString& Key,
                      const QString& Value) {
    return platform::WritePrivateProfileString(Section, Key, Value, FileName);
}
