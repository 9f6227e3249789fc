/*
 * Cuts the text at each CR in one pass, stepping over an LF directly behind it; an empty text
 * gives an empty list.
 */
#include "platform/inputlines.h"

namespace platform {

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

}  // namespace platform
