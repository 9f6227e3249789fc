#pragma once

#include <QString>
#include <QStringList>

class QListWidget;

// Folder listings by DOS pattern ("*", "?", "*.*" matching names with or without a dot). Names are given
// as stored on disk, sorted by name without regard to case: upper-cased names in UTF-16 code-unit order,
// so "_" sorts after the letters as on NTFS, and names equal that way by their exact names, so the order
// is fixed. Hidden entries (names beginning with a dot) are never listed. A folder that does not exist
// or cannot be read lists nothing.
namespace platform {

enum ListKind { ListFiles = 1, ListFolders = 2, ListFilesAndFolders = 3 };

// The entries that match the last component of a pattern path ("<program>\*.lng"), in the folder the rest
// names. An empty list when the folder does not exist or cannot be read.
QStringList listByPattern(const QString& windowsPatternPath, ListKind kinds = ListFiles);

// The name as stored of the first entry that matches the path, or empty; the presence tests compare it
// with the expected name, letter case included. An entry named exactly as the path's last component
// comes before every other: beside "LIRF.TXT" the name "LIRF.txt" is found as itself.
QString Dir(const QString& windowsPatternPath, ListKind kinds = ListFiles);

// The list-box directory fill: appends matching folders as "[name]" (and "[..]" first, when ".." matches
// the pattern; never "[.]") and matching plain files by their bare names, in one list in the order above.
void fillListBoxDirectory(QListWidget* list, const QString& windowsPatternPath);
// The same entries as fillListBoxDirectory, as a list.
QStringList listBoxDirectoryEntries(const QString& windowsPatternPath);

}  // namespace platform
