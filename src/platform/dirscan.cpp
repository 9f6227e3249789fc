/*
 * Reads a folder entry by entry and hands each name to the caller's function at once, neither
 * sorting nor collecting. The type comes from the directory entry where that is enough, else from
 * a stat.
 */
#include "platform/dirscan.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <QFile>

namespace platform {

namespace {

EntryType typeFromMode(mode_t mode) {
    if (S_ISREG(mode)) return EntryType::File;
    if (S_ISDIR(mode)) return EntryType::Folder;
    return EntryType::Other;
}

}  // namespace

bool scanFolder(const QString& folder,
                const std::function<void(const QString& name, EntryType type)>& visit) {
    DIR* dir = ::opendir(QFile::encodeName(folder.isEmpty() ? QStringLiteral(".") : folder).constData());
    if (!dir) return false;
    const int fd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const char* name = entry->d_name;
        // Only the exact names "." and ".." are skipped; ".profile" and "..a" go on to visit.
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) continue;
        EntryType type = EntryType::Other;
        switch (entry->d_type) {
            case DT_REG:
                type = EntryType::File;
                break;
            case DT_DIR:
                type = EntryType::Folder;
                break;
            case DT_LNK:
            case DT_UNKNOWN: {
                // Only here does the entry need a stat: the listing alone does not say what it is.
                struct stat st;
                // The name is looked up relative to the open folder, and flags of 0 follow a link
                // to its target. A failed stat leaves Other.
                if (::fstatat(fd, name, &st, 0) == 0) type = typeFromMode(st.st_mode);
                break;
            }
            default:
                break;
        }
        visit(QFile::decodeName(name), type);
    }
    ::closedir(dir);
    return true;
}

}  // namespace platform
