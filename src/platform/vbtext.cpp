/*
 * Trims text by moving two indexes inward, and formats whole numbers.
 */
#include "platform/vbtext.h"

namespace platform {

QString Trim(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' ')) ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' ')) --last;
    // For text of blanks alone first has reached last, so the result is empty.
    return text.mid(first, last - first);
}

QString Str(qint64 number) {
    return number >= 0 ? QLatin1Char(' ') + QString::number(number) : QString::number(number);
}

}  // namespace platform
