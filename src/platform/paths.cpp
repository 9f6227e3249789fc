#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "platform/casefold.h"
#include "platform/dirscan.h"

namespace platform {

namespace {

QString& programFolderOverride() {
    static QString folder;
    return folder;
}

// The name as stored in folder (ending with '/') that equals name without regard to case: the exact
// name when it exists, else the first of its case variants in code-unit order; empty when there is none.
QString storedName(const QString& folder, const QString& name) {
    if (QFileInfo::exists(folder + name)) return name;
    const QString folded = foldCase(name);
    QString found;
    scanFolder(folder, [&](const QString& entry, EntryType) {
        if (entry.size() == name.size() && (found.isEmpty() || entry < found) && foldCase(entry) == folded)
            found = entry;
    });
    return found;
}

}  // namespace

QString programFolder() {
    const QString& folder = programFolderOverride();
    return folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
}

void setProgramFolder(const QString& folder) {
    QString f = folder;
    while (f.size() > 1 && f.back() == QLatin1Char('/')) f.chop(1);
    programFolderOverride() = f;
}

namespace {

// The length of the program folder at the start of a path formed from it ("<program>\aeroporti"), or 0
// when the path does not start with the program folder followed by a separator or the end.
qsizetype programFolderPrefix(const QString& windowsPath) {
    const QString folder = programFolder();
    if (folder.isEmpty() || !windowsPath.startsWith(folder)) return 0;
    const qsizetype length = folder.size();
    if (length == windowsPath.size() || folder.back() == QLatin1Char('/') ||
        isPathSeparator(windowsPath.at(length)))
        return length;
    return 0;
}

// Appends the written part of a path with slashes for separators, doubled separators folded.
void appendSlashed(QString& path, QStringView windowsPart) {
    for (QChar c : windowsPart) {
        if (isPathSeparator(c)) {
            if (!path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
        } else {
            path += c;
        }
    }
}

}  // namespace

qsizetype lastSeparator(const QString& windowsPath) {
    const qsizetype prefix = programFolderPrefix(windowsPath);
    for (qsizetype i = windowsPath.size() - 1; i >= prefix; --i)
        if (isPathSeparator(windowsPath.at(i))) return i;
    return prefix > 0 ? windowsPath.lastIndexOf(QLatin1Char('/'), prefix - 1) : -1;
}

QString resolvePath(const QString& windowsPath) {
    const qsizetype prefix = programFolderPrefix(windowsPath);
    const QStringView written = QStringView(windowsPath).sliced(prefix);

    // Most paths are written as stored: one look settles them without reading any folder.
    QString direct;
    direct.reserve(windowsPath.size());
    direct += QStringView(windowsPath).first(prefix);
    appendSlashed(direct, written);
    if (!direct.isEmpty() && QFileInfo::exists(direct)) return direct;

    QString resolved = windowsPath.first(prefix);
    qsizetype i = 0;
    if (resolved.isEmpty() && !written.isEmpty() && isPathSeparator(written.front())) {
        resolved = QStringLiteral("/");
        i = 1;
    }
    bool existing = true;  // once a component is missing, nothing below it can exist
    bool endsWithSeparator = false;
    while (i < written.size()) {
        qsizetype end = i;
        while (end < written.size() && !isPathSeparator(written.at(end))) ++end;
        endsWithSeparator = end < written.size();
        const QString component = written.sliced(i, end - i).toString();
        i = end + 1;
        if (component.isEmpty()) continue;  // doubled separators name the same folder
        QString name = component;
        if (existing && component != QLatin1String(".") && component != QLatin1String("..")) {
            const QString folder = resolved.isEmpty()                    ? QStringLiteral("./")
                                   : resolved.endsWith(QLatin1Char('/')) ? resolved
                                                                         : resolved + QLatin1Char('/');
            const QString stored = storedName(folder, component);
            if (stored.isEmpty())
                existing = false;
            else
                name = stored;
        }
        if (!resolved.isEmpty() && !resolved.endsWith(QLatin1Char('/'))) resolved += QLatin1Char('/');
        resolved += name;
    }
    if (endsWithSeparator && !resolved.endsWith(QLatin1Char('/'))) resolved += QLatin1Char('/');
    return resolved;
}

QString systemPath(const QString& windowsPath) {
    return QDir::toNativeSeparators(QFileInfo(resolvePath(windowsPath)).absoluteFilePath());
}

QString joinPath(const QString& folder, const QString& name) {
    if (folder.isEmpty() || lastSeparator(folder) == folder.size() - 1) return folder + name;
    return folder + QLatin1Char('\\') + name;
}

bool MkDir(const QString& windowsPath) {
    return QDir().mkdir(resolvePath(windowsPath));
}

qint64 FileLen(const QString& windowsPath) {
    const QFileInfo info(resolvePath(windowsPath));
    return info.isFile() ? info.size() : -1;
}

bool fileExists(const QString& windowsPath) {
    return QFileInfo(resolvePath(windowsPath)).isFile();
}

}  // namespace platform
