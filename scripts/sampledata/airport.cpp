/*
 * Turns one airport's JSON object into the structures the charts draw from, along with the
 * bearing, rounding and text helpers they share. readAirport copies the plain fields, then works
 * out runway ends and fixes as world positions through along. routePoint looks names up in the
 * finished Airport, so it must run after readAirport, and an unknown name ends the program there.
 */
#include "airport.h"

#include <cmath>

namespace sampledata {

// Bearings run clockwise from north, so sine gives east and cosine north: along(90, 5) is (5, 0).
QPointF along(double trueDeg, double distance) {
    const double r = trueDeg * M_PI / 180.0;
    return {distance * std::sin(r), distance * std::cos(r)};
}

double bearing(QPointF from, QPointF to) {
    // East comes before north for the same reason; due west gives -90, which becomes 270.
    const double deg = std::atan2(to.x() - from.x(), to.y() - from.y()) * 180.0 / M_PI;
    return deg < 0 ? deg + 360.0 : deg;
}

double length(QPointF v) {
    return std::hypot(v.x(), v.y());
}

// The remainder is taken after rounding, so 359.7 becomes 360, then 0, and prints as 360°; -2
// prints as 358°.
QString course(double deg) {
    int c = int(std::lround(deg)) % 360;
    if (c <= 0) c += 360;
    return QStringLiteral("%1°").arg(c, 3, 10, QLatin1Char('0'));
}

// The limit tests the unrounded value, so 9.96 prints as 10.0 NM.
QString distanceText(double nm) {
    return nm >= 10 ? QStringLiteral("%1 NM").arg(nm, 0, 'f', 0) : QStringLiteral("%1 NM").arg(nm, 0, 'f', 1);
}

int roundUp10(double v) {
    return int(std::ceil(v / 10.0) * 10.0);
}

namespace {

Runway readRunway(const QJsonObject& o) {
    Runway r;
    r.length = o["length"].toDouble();
    r.width = o["width"].toDouble();
    r.heading = o["hdg"].toDouble();
    const QJsonArray c = o["centre"].toArray();
    r.centre = {c[0].toDouble(), c[1].toDouble()};
    r.diagramOnly = o["diagramOnly"].toBool();
    const QJsonArray ends = o["ends"].toArray();
    const QPointF centreNm = r.centre / kMetresPerNm;
    for (int i = 0; i < 2; ++i) {
        const QJsonObject e = ends[i].toObject();
        RunwayEnd& end = r.ends[i];
        end.id = e["id"].toString();
        const QJsonArray ils = e["ils"].toArray();
        // Without exactly three entries the fields stay empty, which later code reads as an end
        // without ILS.
        if (ils.size() == 3) {
            end.ilsId = ils[0].toString();
            end.ilsFreq = ils[1].toString();
            end.ilsCourse = ils[2].toString();
        }
        end.heading = i == 0 ? r.heading : std::fmod(r.heading + 180.0, 360.0);
        // Half a length back from the centre lies the landing threshold. For 3000 m at heading 90
        // around the origin, ends[0] starts 0.81 NM west and ends[1] 0.81 NM east.
        end.threshold = centreNm - along(end.heading, r.length / 2 / kMetresPerNm);
        end.farEnd = centreNm + along(end.heading, r.length / 2 / kMetresPerNm);
    }
    return r;
}

}  // namespace

Airport readAirport(const QJsonObject& o) {
    Airport a;
    a.json = o;
    a.icao = o["icao"].toString();
    a.name = o["name"].toString();
    a.city = o["city"].toString();
    a.country = o["country"].toString();
    a.lat = o["lat"].toString();
    a.lon = o["lon"].toString();
    a.ta = o["ta"].toString();
    // The elevation is text in the data; a JSON number here would read as 0.
    a.elev = o["elev"].toString().toDouble();
    a.magvar = o["magvar"].toDouble();
    for (const QJsonValue& c : o["comms"].toArray()) a.comms.append({c[0].toString(), c[1].toString()});
    a.vorId = o["vor"]["id"].toString();
    a.vorFreq = o["vor"]["freq"].toString();
    a.ndbId = o["ndb"]["id"].toString();
    a.ndbFreq = o["ndb"]["freq"].toString();
    for (const QJsonValue& r : o["runways"].toArray()) a.runways.append(readRunway(r.toObject()));
    const QJsonObject fixes = o["fixes"].toObject();
    for (auto it = fixes.begin(); it != fixes.end(); ++it) {
        const QJsonObject f = it.value().toObject();
        a.fixes.insert(it.key(), {it.key(), f["type"].toString(), f["freq"].toString(),
                                  along(f["brg"].toDouble(), f["dist"].toDouble())});
    }
    return a;
}

RoutePoint routePoint(const Airport& a, const QJsonValue& v) {
    return {a.point(v["p"].toString()), v["alt"].toString(), {}};
}

QList<RoutePoint> routePoints(const Airport& a, const QJsonArray& points) {
    QList<RoutePoint> route;
    for (const QJsonValue& v : points) route.append(routePoint(a, v));
    return route;
}

}  // namespace sampledata
