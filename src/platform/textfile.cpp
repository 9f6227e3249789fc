#include "platform/textfile.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <array>

#include "platform/filewrite.h"
#include "platform/paths.h"

namespace platform {

namespace {

constexpr auto kCodecName = "windows-1252";

// Windows-1252 bytes 0x80-0x9F; the five bytes the code page leaves undefined map to the C1 control of
// the same value, as Windows does. Used only when the Qt build lacks the codec.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool codecAvailable() {
    static const bool available =
        QStringDecoder(kCodecName).isValid() && QStringEncoder(kCodecName).isValid();
    return available;
}

// The byte for one UTF-16 unit by the table, or -1 when the code page has none.
int tableByte(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == c) return static_cast<int>(0x80 + i);
    return -1;
}

QString decodeByTable(const QByteArray& bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        *out++ = QChar(u >= 0x80 && u < 0xA0 ? kHighControls[u - 0x80] : char16_t(u));
    }
    return text;
}

// One code point (one or two UTF-16 units) as its byte, or '?' when the code page has none.
char encodeOne(QStringView codePoint) {
    if (codecAvailable()) {
        QStringEncoder encoder(kCodecName);
        const QByteArray b = encoder.encode(codePoint);
        return encoder.hasError() || b.size() != 1 ? '?' : b.front();
    }
    const int b = codePoint.size() == 1 ? tableByte(codePoint.front().unicode()) : -1;
    return b < 0 ? '?' : static_cast<char>(b);
}

}  // namespace

QString decodeAnsi(const QByteArray& bytes) {
    if (!codecAvailable()) return decodeByTable(bytes);
    // One decoder for the whole run: Windows-1252 carries no state from one call to the next.
    static QStringDecoder decoder(kCodecName);
    return decoder.decode(bytes);
}

QByteArray encodeAnsi(const QString& text) {
    if (codecAvailable()) {
        QStringEncoder encoder(kCodecName);
        QByteArray bytes = encoder.encode(text);
        if (!encoder.hasError()) return bytes;
    }
    // Some character has no byte: the codec's substitute is not '?', so go code point by code point.
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype len =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
        bytes.append(encodeOne(QStringView(text).mid(i, len)));
        i += len - 1;
    }
    return bytes;
}

bool isAnsiEncodable(const QString& text) {
    if (codecAvailable()) {
        QStringEncoder encoder(kCodecName);
        const QByteArray bytes = encoder.encode(text);  // the encoding runs when converted
        return !encoder.hasError();
    }
    for (const QChar c : text)
        if (tableByte(c.unicode()) < 0) return false;
    return true;
}

std::optional<QByteArray> readFileBytes(const QString& windowsPath) {
    QFile file(resolvePath(windowsPath));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return bytes;
}

std::optional<QString> readTextFile(const QString& windowsPath) {
    const std::optional<QByteArray> bytes = readFileBytes(windowsPath);
    if (!bytes) return std::nullopt;
    return decodeAnsi(*bytes);
}

QStringList splitInputLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('\r')) continue;
        lines.append(text.mid(start, i - start));
        if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.append(text.mid(start));
    return lines;
}

bool writeFileAtomically(const QString& windowsPath, const QByteArray& bytes) {
    return writeFilesTogether({{windowsPath, bytes}}).written;
}

}  // namespace platform
