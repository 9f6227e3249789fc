#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Saving data that lives in several files as one unit: either every file gets its new contents or every
// file keeps what it held, so a failure part way never leaves some files new and others old.
namespace platform {

struct FileContents {
    QString path;  // as the windows form paths; looked up without regard to letter case
    QByteArray bytes;
};

struct WriteResult {
    bool written = false;
    // When not written: the folder, as the system names it, in which a file could not be written.
    QString failedFolder;
};

// Replaces each file as a whole with its new contents, all of them or none. Every new contents goes into a
// hidden temporary file beside its target first, and is synced to the disk; only when all are written do
// they take their targets' places. If one cannot take its place, the files already replaced get their old
// contents back and the files that were not there before are removed again. An existing file that is not
// writable counts as a failure, as it does for the platform's writer.
WriteResult writeFilesTogether(const QList<FileContents>& files);

// The same for one file: a crash or a full disk leaves either the old file or the new one. False when it
// could not be written.
bool writeFileAtomically(const QString& windowsPath, const QByteArray& bytes);

}  // namespace platform
