#pragma once

#include <QString>

// File names compare without regard to case the way Windows compares them: each UTF-16 unit is upper-cased
// on its own (simple mapping), so a name never changes length ("ß" stays "ß").
namespace platform {

inline QChar foldChar(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80) return QChar(u >= u'a' && u <= u'z' ? char16_t(u - 0x20) : u);
    return c.isSurrogate() ? c : QChar(char16_t(QChar::toUpper(char32_t(u))));
}

inline QString foldCase(QStringView name) {
    QString folded(name.size(), Qt::Uninitialized);
    QChar* out = folded.data();
    for (const QChar c : name) *out++ = foldChar(c);
    return folded;
}

}  // namespace platform
