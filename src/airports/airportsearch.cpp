#include "airports/airportsearch.h"

#include <QListWidget>
#include <algorithm>

#include "platform/dirlist.h"
#include "platform/paths.h"

namespace airports {

namespace {

// A typed text is a name pattern in the database folder, or with separators ("\" and "/" alike) a path
// to a folder inside it and a pattern there ("LIRF\S"). It must not lead elsewhere: not from the root
// ("\..", "/etc"), and no ".." that climbs above the database folder ("..\", "LIRF\..\..").
bool staysInDatabase(const QString& typed) {
    if (std::none_of(typed.begin(), typed.end(), platform::isPathSeparator)) return true;
    if (platform::isPathSeparator(typed.front())) return false;
    int depth = 0;
    qsizetype start = 0;
    while (start <= typed.size()) {
        qsizetype end = start;
        while (end < typed.size() && !platform::isPathSeparator(typed.at(end))) ++end;
        const QStringView component = QStringView(typed).sliced(start, end - start);
        if (component == QLatin1String("..")) {
            if (--depth < 0) return false;
        } else if (!component.isEmpty() && component != QLatin1String(".")) {
            ++depth;
        }
        start = end + 1;
    }
    return true;
}

}  // namespace

QString airportSearchPattern(const QString& typed) {
    return platform::programFolder() + QStringLiteral("\\aeroporti\\") + typed + QStringLiteral("*.*");
}

void ListAirports(QListWidget* list, const QString& typed) {
    list->clear();
    if (!staysInDatabase(typed)) return;
    platform::fillListBoxDirectory(list, airportSearchPattern(typed));
}

}  // namespace airports
