#pragma once

#include <QString>

// Reading and writing one value of an INI file, as the platform's profile-string functions do.
namespace platform {

// The value of key in section, at most 511 characters; empty when the file, section or key is absent.
// Section and key names match without regard to case; lines are trimmed; a value enclosed in matching
// double or single quotes comes back without them; a value ends at a NUL byte. The first matching section
// and key win; lines before the first section belong to none. The file is read as Windows-1252.
QString GetPrivateProfileString(const QString& section, const QString& key, const QString& windowsPath);

// Writes key=value into section, creating file, section and key as needed and keeping every other line of
// the file byte for byte. New lines end in CR LF: a new key goes after the last entry of its section, a
// new section at the end of the file; an existing key keeps its spelling. The file is replaced
// atomically. Returns non-zero on success, 0 on failure (the file then stays as it was).
int WritePrivateProfileString(const QString& section, const QString& key, const QString& value,
                              const QString& windowsPath);

}  // namespace platform
