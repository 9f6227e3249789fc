#pragma once

#include <QString>
#include <optional>

// The two ways a value is read from an INI file: the platform's profile-string reader for files up to
// kProfileReaderLimit bytes, and a plain line scan for larger ones.
namespace language {

// Largest file, in bytes, that is read through the profile-string reader.
constexpr qint64 kProfileReaderLimit = 64000;

// The line scan: the first line of the whole file that begins with key (letter case counts, sections
// play no part) gives the text behind the key and the one character after it, less its first and last
// character. Empty when no line matches; nullopt when the file cannot be read or that text is shorter
// than two characters.
std::optional<QString> readByLineScan(const QString& windowsPath, const QString& key);

}  // namespace language
