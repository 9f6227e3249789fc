#pragma once

#include <QString>

// Paths are formed as the windows form them: the program folder followed by components joined with
// backslashes ("<program>\aeroporti\LIRF\Sid\"). The resolver turns such a path into a real one on this
// file system, matching every component without regard to letter case, as the program's data expects.
namespace platform {

// The program folder: the executable's folder, or the folder a test points at. No trailing separator.
QString programFolder();
void setProgramFolder(const QString& folder);

// The real path for a path written with backslashes and/or slashes. Each existing component is matched
// without regard to case (an exact match wins; of several names that differ only in case, the first in
// code-unit order, so "LIRF" before "Lirf" before "lirf"); components that do not exist are kept as
// written, so the result also names files and folders about to be created. "." and ".." components are
// kept as written; doubled separators count as one; a trailing separator is kept.
QString resolvePath(const QString& windowsPath);

// Joins a folder and a name with one backslash (none added when the folder already ends with a separator).
QString joinPath(const QString& folder, const QString& name);

// Creates one folder (not its parents); false when it exists already or cannot be created.
bool MkDir(const QString& windowsPath);

// File length in bytes; -1 when the file does not exist or is not a plain file.
qint64 FileLen(const QString& windowsPath);

bool fileExists(const QString& windowsPath);

}  // namespace platform
