#include "airports/airportsearch.h"

#include <QListWidget>

#include "platform/dirlist.h"
#include "platform/paths.h"

namespace airports {

QString airportSearchPattern(const QString& typed) {
    return platform::programFolder() + QStringLiteral("\\aeroporti\\") + typed + QStringLiteral("*.*");
}

void ListAirports(QListWidget* list, const QString& typed) {
    list->clear();
    if (typed.contains(QLatin1Char('/')) || typed.contains(QLatin1Char('\\'))) return;
    platform::fillListBoxDirectory(list, airportSearchPattern(typed));
}

}  // namespace airports
