#pragma once

#include <QString>
#include <functional>

// One pass over a folder's entries, as the file system delivers them, without "." and "..".
namespace platform {

enum class EntryType { File, Folder, Other };

// Calls visit with each entry's name and type (symbolic links count as what they point at; a broken link
// is Other). Returns false when the folder cannot be opened.
bool scanFolder(const QString& folder, const std::function<void(const QString& name, EntryType type)>& visit);

}  // namespace platform
