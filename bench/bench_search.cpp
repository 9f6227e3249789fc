// Times the airport search listing against a bare read of the same database folder, at three sizes.
// Run by hand: bench_search [repetitions]. Prints the best time of each measurement in milliseconds; the
// ratio is the listing's time over the bare read's.
#include <dirent.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QListWidget>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "airports/airportsearch.h"
#include "platform/paths.h"
#include "timing.h"

namespace {

// Distinct four-letter codes from a fixed sequence, so every run builds the same folders; "LIRF" is one.
QStringList airportCodes(int count) {
    QStringList codes{QStringLiteral("LIRF")};
    QSet<QString> seen{codes.first()};
    quint32 state = 12345;
    while (codes.size() < count) {
        QString code;
        for (int i = 0; i < 4; ++i) {
            state = state * 1664525u + 1013904223u;
            code += QChar(u'A' + (state >> 24) % 26);
        }
        if (!seen.contains(code)) {
            seen.insert(code);
            codes.append(code);
        }
    }
    return codes;
}

// What any listing must do at least: read every name of the folder once, as text.
int bareRead(const QString& folder) {
    DIR* dir = opendir(QFile::encodeName(folder).constData());
    if (!dir) return 0;
    int count = 0;
    while (const dirent* entry = readdir(dir)) count += int(!QFile::decodeName(entry->d_name).isEmpty());
    closedir(dir);
    return count;
}

// The same read through Qt's directory iterator.
int qtRead(const QString& folder) {
    int count = 0;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        ++count;
    }
    return count;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, atoi(argv[1])) : 7;

    std::printf("%8s %6s %8s %11s %9s %7s %16s\n", "folders", "typed", "listed", "listing ms", "bare ms",
                "ratio", "QDirIterator ms");
    for (const int count : {10000, 20000, 40000}) {
        QTemporaryDir program;
        platform::setProgramFolder(program.path());
        const QString database = program.filePath(QStringLiteral("aeroporti"));
        QDir().mkdir(database);
        for (const QString& code : airportCodes(count)) QDir(database).mkdir(code);

        QListWidget list;
        for (const QString& typed : {QStringLiteral("L"), QStringLiteral("LI"), QStringLiteral("LIR")}) {
            const double listing =
                bestMilliseconds(repetitions, [&] { airports::ListAirports(&list, typed); });
            const double bare = bestMilliseconds(repetitions, [&] { bareRead(database); });
            const double qt = bestMilliseconds(repetitions, [&] { qtRead(database); });
            std::printf("%8d %6s %8d %11.2f %9.2f %7.2f %16.2f\n", count, qPrintable(typed), list.count(),
                        listing, bare, listing / bare, qt);
        }
    }
    return 0;
}
