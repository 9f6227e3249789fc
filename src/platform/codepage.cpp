#include "platform/codepage.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace platform {

namespace {

constexpr auto kCodecName = "windows-1252";

// Qt has the code page through ICU. A Qt without it could neither read nor write any file right, so the
// program stops rather than lose text.
template <class Converter>
Converter converter() {
    Converter converter(kCodecName);
    if (!converter.isValid()) qFatal("Qt has no %s codec", kCodecName);
    return converter;
}

// One code point (one or two UTF-16 units) as its byte, or '?' when the code page has none.
char encodeOne(QStringView codePoint) {
    auto encoder = converter<QStringEncoder>();
    const QByteArray b = encoder.encode(codePoint);
    return encoder.hasError() || b.size() != 1 ? '?' : b.front();
}

}  // namespace

QString decodeAnsi(const QByteArray& bytes) {
    // One decoder for the whole run: Windows-1252 carries no state from one call to the next.
    static auto decoder = converter<QStringDecoder>();
    return decoder.decode(bytes);
}

QByteArray encodeAnsi(const QString& text) {
    auto encoder = converter<QStringEncoder>();
    QByteArray bytes = encoder.encode(text);
    if (!encoder.hasError()) return bytes;
    // Some character has no byte: the codec's substitute is not '?', so go code point by code point.
    bytes.clear();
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
    auto encoder = converter<QStringEncoder>();
    const QByteArray bytes = encoder.encode(text);  // the encoding runs when converted
    return !encoder.hasError();
}

}  // namespace platform
