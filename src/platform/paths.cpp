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

bool isSeparator(QChar c) {
    return c == QLatin1Char('\\') || c == QLatin1Char('/');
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
    while (f.size() > 1 && isSeparator(f.back())) f.chop(1);
    programFolderOverride() = f;
}

namespace {

// The path with slashes for separators and doubled separators folded, as the resolver would write it.
QString slashedPath(const QString& windowsPath) {
    QString path;
    path.reserve(windowsPath.size());
    for (QChar c : windowsPath) {
        if (isSeparator(c)) {
            if (!path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
        } else {
            path += c;
        }
    }
    return path;
}

}  // namespace

QString resolvePath(const QString& windowsPath) {
    // Most paths are written as stored: one look settles them without reading any folder.
    const QString direct = slashedPath(windowsPath);
    if (!direct.isEmpty() && QFileInfo::exists(direct)) return direct;

    QString resolved;
    qsizetype i = 0;
    if (!windowsPath.isEmpty() && isSeparator(windowsPath.front())) {
        resolved = QStringLiteral("/");
        i = 1;
    }
    bool existing = true;  // once a component is missing, nothing below it can exist
    bool endsWithSeparator = false;
    while (i < windowsPath.size()) {
        qsizetype end = i;
        while (end < windowsPath.size() && !isSeparator(windowsPath.at(end))) ++end;
        endsWithSeparator = end < windowsPath.size();
        const QString component = windowsPath.mid(i, end - i);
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

QString joinPath(const QString& folder, const QString& name) {
    if (folder.isEmpty() || isSeparator(folder.back())) return folder + name;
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
