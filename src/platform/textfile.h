#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// Text files on disk are Windows-1252; in memory they are QString.
namespace platform {

// Every byte becomes one character; the five bytes the code page leaves undefined become the C1 controls of
// the same value, so any bytes survive decoding and encoding again.
QString decodeAnsi(const QByteArray& bytes);
// Characters Windows-1252 cannot hold become '?'.
QByteArray encodeAnsi(const QString& text);
// Whether every character of the text has a Windows-1252 byte.
bool isAnsiEncodable(const QString& text);

// The whole file as bytes; nullopt when it does not exist or cannot be read.
std::optional<QByteArray> readFileBytes(const QString& windowsPath);
// The whole file decoded; nullopt when it cannot be read.
std::optional<QString> readTextFile(const QString& windowsPath);
// Lines as sequential line input reads them: a line ends at CR or CR LF (not part of the line); a lone LF
// stays inside the line. A text that ends with a line end has no empty last line.
QStringList splitInputLines(const QString& text);

// Replaces a file as a whole: writes a new file beside it and renames it over the old one, so that a
// crash or a full disk leaves either the old file or the new one. False when it could not be written.
bool writeFileAtomically(const QString& windowsPath, const QByteArray& bytes);

}  // namespace platform
