#pragma once

#include <QString>

// File names compare without regard to case the way Windows compares them: each UTF-16 unit is upper-cased
// on its own (simple mapping), so a name never changes length ("ß" stays "ß").
namespace platform {

inline QString foldCase(QStringView name) {
    QString folded(name.size(), Qt::Uninitialized);
    QChar* out = folded.data();
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (u < 0x80)
            *out++ = QChar(u >= u'a' && u <= u'z' ? char16_t(u - 0x20) : u);
        else
            *out++ = c.isSurrogate() ? c : QChar(char16_t(QChar::toUpper(char32_t(u))));
    }
    return folded;
}

}  // namespace platform
