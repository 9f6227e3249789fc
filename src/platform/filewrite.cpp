#include "platform/filewrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cstdio>
#include <vector>

#include "platform/paths.h"

namespace platform {

namespace {

// One file of the set on its way: its new contents in a temporary file, and its old contents kept under
// a second name until the set is complete.
struct Replacement {
    QString target;  // real path
    QString temporary;
    QString backup;  // empty when the target did not exist
    bool placed = false;
};

// A name beside the target that no listing shows (the listings leave out names beginning with a dot).
QString hiddenNameBeside(const QString& target) {
    const QFileInfo info(target);
    const QString random = QString::number(QRandomGenerator::global()->generate64(), 36);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QLatin1Char('.') + random;
}

bool renameOver(const QString& from, const QString& to) {
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// A file the program may not write is not replaced behind its back. Asked as the write itself would ask, so
// the answer is the process's own, whatever the real user's rights.
bool mayOpenForWriting(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

// Writes the new contents to a fresh hidden file beside the target and syncs it; new files get the
// permissions a new file gets, replacements those of the file they replace.
bool writeTemporary(Replacement& r, const QByteArray& bytes) {
    const QFileInfo target(r.target);
    if (target.isFile() && !mayOpenForWriting(r.target)) return false;
    for (int attempt = 0; attempt < 8 && r.temporary.isEmpty(); ++attempt) {
        QFile file(hiddenNameBeside(r.target));
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (file.exists()) continue;
            return false;
        }
        r.temporary = file.fileName();
        if (target.isFile()) file.setPermissions(target.permissions());
        // A full disk shows at the write, the flush or the sync, never later.
        const bool written = file.write(bytes) == bytes.size() && file.flush() && ::fsync(file.handle()) == 0;
        file.close();
        if (!written || file.error() != QFileDevice::NoError) return false;
    }
    return !r.temporary.isEmpty();
}

// Keeps the old contents under a hidden name: a second link to the same file where the file system has
// links, a copy where it has not.
bool keepOldContents(Replacement& r) {
    if (!QFileInfo(r.target).isFile()) return true;
    const QString backup = hiddenNameBeside(r.target);
    if (::link(QFile::encodeName(r.target).constData(), QFile::encodeName(backup).constData()) != 0 &&
        !QFile::copy(r.target, backup))
        return false;
    r.backup = backup;
    return true;
}

// Puts every target back as it was. A backup that cannot be put back stays, so that its data are not lost.
void undo(std::vector<Replacement>& set) {
    for (Replacement& r : set) {
        if (r.placed) {
            const bool restored =
                r.backup.isEmpty() ? QFile::remove(r.target) : renameOver(r.backup, r.target);
            if (restored) r.backup.clear();
        }
        if (!r.temporary.isEmpty() && !r.placed) QFile::remove(r.temporary);
        if (!r.backup.isEmpty() && !r.placed) QFile::remove(r.backup);
    }
}

WriteResult failedIn(const Replacement& r) {
    return {false, QDir::toNativeSeparators(QFileInfo(r.target).absolutePath())};
}

}  // namespace

WriteResult writeFilesTogether(const QList<FileContents>& files) {
    std::vector<Replacement> set;
    set.reserve(files.size());
    for (const FileContents& file : files) {
        set.push_back({resolvePath(file.path), {}, {}, false});
        if (!writeTemporary(set.back(), file.bytes)) {
            const WriteResult result = failedIn(set.back());
            undo(set);
            return result;
        }
    }
    for (Replacement& r : set) {
        if (!keepOldContents(r)) {
            const WriteResult result = failedIn(r);
            undo(set);
            return result;
        }
    }
    for (Replacement& r : set) {
        // A rename replaces the target in one step; it fails when a folder has the target's name.
        if (!renameOver(r.temporary, r.target)) {
            const WriteResult result = failedIn(r);
            undo(set);
            return result;
        }
        r.placed = true;
    }
    for (const Replacement& r : set)
        if (!r.backup.isEmpty()) QFile::remove(r.backup);
    return {true, {}};
}

bool writeFileAtomically(const QString& windowsPath, const QByteArray& bytes) {
    return writeFilesTogether({{windowsPath, bytes}}).written;
}

}  // namespace platform
