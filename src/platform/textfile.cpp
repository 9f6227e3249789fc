/*
 * Reads a file in one go as bytes, which the text reader then decodes.
 */
#include "platform/textfile.h"

#include <QFile>

#include "platform/codepage.h"
#include "platform/paths.h"

namespace platform {

std::optional<QByteArray> readFileBytes(const QString& windowsPath) {
    QFile file(resolvePath(windowsPath));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray bytes = file.readAll();
    // readAll returns what it got even when reading fails part way, so this check keeps a cut-off
    // file from passing as whole.
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return bytes;
}

std::optional<QString> readTextFile(const QString& windowsPath) {
    const std::optional<QByteArray> bytes = readFileBytes(windowsPath);
    if (!bytes) return std::nullopt;
    return decodeAnsi(*bytes);
}

}  // namespace platform
