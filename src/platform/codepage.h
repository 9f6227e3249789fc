#pragma once

#include <QByteArray>
#include <QString>

// Text on disk is Windows-1252, text in memory QString.
namespace platform {

// Every byte becomes one character; the five bytes the code page leaves undefined become the C1 controls of
// the same value, so any bytes survive decoding and encoding again.
QString decodeAnsi(const QByteArray& bytes);
// Characters Windows-1252 cannot hold become '?'.
QByteArray encodeAnsi(const QString& text);
// Whether every character of the text has a Windows-1252 byte.
bool isAnsiEncodable(const QString& text);

}  // namespace platform
