#pragma once

#include <QString>

// Paths are formed as the windows form them: the program folder followed by components joined with
// backslashes ("<program>\aeroporti\LIRF\Sid\"). The resolver turns such a path into a real one on this
// file system, matching every component without regard to letter case, as the program's data expects.
// The program folder itself is taken as the system reports it: a backslash in its own name ("/home/pilot/
// odd\dir") is part of a name, not a separator, and its components are not matched again.
namespace platform {

// The program folder: the executable's folder, or the folder a test points at. No trailing slash (a
// trailing backslash belongs to the folder's name).
QString programFolder();
void setProgramFolder(const QString& folder);

// Whether a character separates the components of a path the windows form: "\" or "/".
inline bool isPathSeparator(QChar c) {
    return c == QLatin1Char('\\') || c == QLatin1Char('/');
}

// The index of a path's last separator, or -1: a backslash or a slash below the program folder, only a
// slash within it.
qsizetype lastSeparator(const QString& windowsPath);

// The real path for a path written with backslashes and/or slashes. The program folder at its start is
// kept as it is; below it, each existing component is matched without regard to case (an exact match
// wins; of several names that differ only in case, the first in code-unit order, so "LIRF" before "Lirf"
// before "lirf"); components that do not exist are kept as written, so the result also names files and
// folders about to be created. "." and ".." components are kept as written; doubled separators count as
// one; a trailing separator is kept.
QString resolvePath(const QString& windowsPath);

// A path as the system names it, for messages: the resolved path, absolute, with the system's separators.
QString systemPath(const QString& windowsPath);

// Joins a folder and a name with one backslash (none added when the folder already ends with a separator;
// a backslash that ends the program folder's own name is no separator).
QString joinPath(const QString& folder, const QString& name);

// Creates one folder (not its parents); false when it exists already or cannot be created.
bool MkDir(const QString& windowsPath);

// File length in bytes; -1 when the file does not exist or is not a plain file.
qint64 FileLen(const QString& windowsPath);

bool fileExists(const QString& windowsPath);

}  // namespace platform
