// Draws the pictures of the sample airport database from airports.json: one
// runway diagram per airport and one schematic chart per SID, STAR and
// approach. Every picture carries the marking "SAMPLE - NOT FOR NAVIGATION".
//
// Usage: drawcharts <airports.json> <output folder>
// Writes PNG files, <out>/<ICAO>/Aeroporto/<ICAO>.png and
// <out>/<ICAO>/<Sid|Star|Approach>/<procedure>.png; make-pictures.sh turns
// them into the GIF files of the database.

#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTextStream>

#include "airport.h"
#include "charts.h"
#include "diagram.h"

using namespace sampledata;

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        QTextStream(stderr) << "usage: drawcharts <airports.json> <output folder>\n";
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        QTextStream(stderr) << "cannot read " << file.fileName() << '\n';
        return 1;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (doc.isNull()) {
        QTextStream(stderr) << file.fileName() << ": " << error.errorString() << '\n';
        return 1;
    }
    const QString out = QString::fromLocal8Bit(argv[2]);
    for (const QJsonValue& v : doc["airports"].toArray()) {
        const Airport ap = readAirport(v.toObject());
        drawDiagram(ap, out);
        for (const char* kind : {"sid", "star"})
            for (const QJsonValue& proc : ap.json[QLatin1String(kind)].toArray())
                drawRouteChart(ap, proc.toObject(), QLatin1String(kind), out);
        for (const QJsonValue& proc : ap.json["approach"].toArray())
            drawApproachChart(ap, proc.toObject(), out);
    }
    return 0;
}
