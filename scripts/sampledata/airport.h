// Geometry and data of one airport, read from airports.json.
//
// Coordinate space: "world" positions are nautical miles east (x) and north
// (y) of the airport reference point; runway centres in the data are metres in
// the same frame; headings and bearings are true degrees unless named magnetic.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPointF>
#include <QString>

namespace sampledata {

constexpr double kMetresPerNm = 1852.0;

// The world offset of a true bearing and distance.
QPointF along(double trueDeg, double distance);
// True bearing from one world position to another.
double bearing(QPointF from, QPointF to);
double length(QPointF v);
// A course as charts write it: three digits and a degree sign, 360 for north.
QString course(double deg);
QString distanceText(double nm);
int roundUp10(double v);

struct Fix {
    QString name;
    QString type;  // VORDME, NDB, WPT, or RWY for a runway point
    QString freq;
    QPointF pos;
};

struct RunwayEnd {
    QString id;
    QString ilsId, ilsFreq, ilsCourse;
    double heading = 0;  // true, flying along the runway when landing on this end
    QPointF threshold;   // world
    QPointF farEnd;      // world: the end of the runway when taking off from this end
};

struct Runway {
    RunwayEnd ends[2];
    double length = 0, width = 0;  // metres
    double heading = 0;            // of ends[0]
    QPointF centre;                // metres east and north of the reference point
    bool diagramOnly = false;
};

struct RoutePoint {
    Fix fix;
    QString alt;   // "+5000" at or above, "-FL110" at or below, "=7000" at, else as written
    QString role;  // IAF, IF, FAP ... shown above the name
};

struct Airport {
    QJsonObject json;
    QString icao, name, city, country, lat, lon, ta;
    double elev = 0, magvar = 0;
    QList<QPair<QString, QString>> comms;
    QString vorId, vorFreq, ndbId, ndbFreq;
    QList<Runway> runways;
    QMap<QString, Fix> fixes;

    const RunwayEnd* end(const QString& id) const {
        for (const Runway& r : runways)
            for (const RunwayEnd& e : r.ends)
                if (e.id == id) return &e;
        return nullptr;
    }

    // A fix by name, or a runway point: THR<rwy> its threshold, DER<rwy> the
    // departure end when taking off on it.
    Fix point(const QString& token) const {
        for (const char* prefix : {"THR", "DER"}) {
            if (!token.startsWith(QLatin1String(prefix))) continue;
            const RunwayEnd* e = end(token.mid(3));
            if (!e) qFatal("%s: unknown runway point %s", qPrintable(icao), qPrintable(token));
            const bool threshold = token.startsWith(QLatin1String("THR"));
            return {QStringLiteral("RWY ") + e->id,
                    QStringLiteral("RWY"),
                    {},
                    threshold ? e->threshold : e->farEnd};
        }
        if (!fixes.contains(token)) qFatal("%s: unknown fix %s", qPrintable(icao), qPrintable(token));
        return fixes.value(token);
    }

    double magnetic(double trueDeg) const { return trueDeg - magvar; }
    double toTrue(double magneticDeg) const { return magneticDeg + magvar; }
};

Airport readAirport(const QJsonObject& o);
// A point of a procedure in the data: {"p": fix or runway point, "alt": constraint}.
RoutePoint routePoint(const Airport& a, const QJsonValue& v);
QList<RoutePoint> routePoints(const Airport& a, const QJsonArray& points);

}  // namespace sampledata
