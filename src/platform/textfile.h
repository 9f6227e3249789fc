#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Reading a file whole, as the windows name it.
namespace platform {

// The whole file as bytes; nullopt when it does not exist or cannot be read.
std::optional<QByteArray> readFileBytes(const QString& windowsPath);
// The whole file decoded from Windows-1252; nullopt when it cannot be read.
std::optional<QString> readTextFile(const QString& windowsPath);

}  // namespace platform
