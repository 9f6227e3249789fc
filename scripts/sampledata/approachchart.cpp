/*
 * Draws the page of one instrument approach and saves it as a PNG. approachGeometry first derives
 * the distances and minima from the airport and the procedure, and the plan, the profile and the
 * minima table then use that one Approach, so their figures agree. The plan places the IF and FAF
 * on the runway's extended centre line by their distances, while the profile puts the same
 * distances on its horizontal axis. Distances count in NM back from the threshold, so points
 * beyond it are negative.
 */
#include <QFontMetricsF>
#include <QJsonArray>
#include <cmath>

#include "charts.h"
#include "page.h"
#include "plan.h"

namespace sampledata {
namespace {

constexpr double kGlideSlopeDeg = 3.0;
constexpr double kThresholdCrossingFt = 50.0;
// Feet of height per NM along the slope: tan(3°) x 6076.12 is about 318.4. The FAF distance, the
// ILS missed approach point and the check table all depend on it.
const double kFeetPerNmOnSlope = std::tan(kGlideSlopeDeg * M_PI / 180.0) * 6076.12;

// The figures of an approach, partly given and partly derived from the data:
// distances in NM to the threshold, altitudes in FT.
struct Approach {
    // Points into the runways of the Airport given to approachGeometry, so that airport must
    // outlive this struct and its runway list must stay unchanged.
    const RunwayEnd* rwy = nullptr;
    QString kind;  // ILS or VOR
    double finalMag = 0;
    double ifDist = 0, ifAlt = 0, fafDist = 0, fafAlt = 0;
    QString ifName, fafName;
    // Also holds the minimum descent altitude when kind is not ILS; test kind before labelling it.
    int da = 0;  // decision altitude (ILS) or minimum descent altitude
    int locMda = 0, circling = 0;
};

// Reads the given figures and derives the rest. The FAF distance is not in the data: it follows
// from the FAF altitude and the slope, so changing that altitude moves the fix on both plan and
// profile.
Approach approachGeometry(const Airport& ap, const QJsonObject& proc) {
    Approach a;
    a.rwy = ap.end(proc["rwy"].toString());
    if (!a.rwy) qFatal("%s: unknown runway %s", qPrintable(ap.icao), qPrintable(proc["rwy"].toString()));
    a.kind = proc["kind"].toString();
    // An ILS course from the data is used as it stands; without one, the true runway heading is
    // converted to magnetic.
    a.finalMag = a.rwy->ilsCourse.isEmpty() ? ap.magnetic(a.rwy->heading) : a.rwy->ilsCourse.toDouble();
    const QJsonObject iff = proc["if"].toObject(), faf = proc["faf"].toObject();
    a.ifName = iff["name"].toString();
    a.ifDist = iff["dist"].toDouble();
    // The IF altitude is text in the data but the FAF altitude below is a number. Swapping the
    // types would make either read as 0.
    a.ifAlt = iff["alt"].toString().toDouble();
    a.fafName = faf["name"].toString();
    a.fafAlt = faf["alt"].toDouble();
    // Height above the threshold crossing point divided by the slope. With an elevation of 100 and
    // a FAF at 3000 FT: (3000 - 100 - 50) / 318.4 is about 8.95 NM.
    a.fafDist = (a.fafAlt - ap.elev - kThresholdCrossingFt) / kFeetPerNmOnSlope;
    // ILS takes the elevation cut to whole feet plus 200; otherwise 450 is added and the sum
    // rounded up to tens. An elevation of 123 gives 323 or 580.
    a.da = a.kind == QLatin1String("ILS") ? int(ap.elev) + 200 : roundUp10(ap.elev + 450);
    a.locMda = roundUp10(ap.elev + 380);
    a.circling = roundUp10(ap.elev + 650);
    return a;
}

// The heading points the way the aircraft lands, so subtracting puts the point before the
// threshold, on the approach side.
QPointF onFinal(const RunwayEnd& rwy, double nm) {
    return rwy.threshold - along(rwy.heading, nm);
}

// Draws the side view within r, flown from left to right, with the distance and altitude table at
// the bottom. X and Y turn NM to the threshold and FT into pixels, and the slope, marks and
// minimum line go through them.
void drawProfile(QPainter& p, const Airport& ap, const Approach& a, const QRectF& r) {
    frame(p, r);
    text(p, r.adjusted(10, 6, 0, 0), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("PROFILE"), font(14, true));
    // The margins hold the title and fix names above, and the distance labels and check table
    // below; the table's top is 46 pixels above the bottom of r.
    const QRectF g = r.adjusted(60, 40, -40, -86);
    // One NM is kept before the IF and three beyond the threshold for the missed approach. With
    // the IF at 12 NM the axis runs from 13 to -3, so the threshold falls at 13/16 of the width.
    const double dMax = a.ifDist + 1.0, dMin = -3.0;
    // A quarter of headroom keeps the higher fix below the top edge. The scale starts at 0 FT, not
    // at field elevation.
    const double altMax = std::max(a.ifAlt, a.fafAlt) * 1.25;
    auto X = [&](double d) { return g.left() + (dMax - d) / (dMax - dMin) * g.width(); };
    auto Y = [&](double alt) { return g.bottom() - alt / altMax * g.height(); };

    // Ground, runway and threshold.
    p.setPen(QPen(kInk, 2));
    p.drawLine(QPointF(g.left(), g.bottom()), QPointF(g.right(), g.bottom()));
    p.setPen(QPen(kInk, 1));
    for (double x = g.left(); x < g.right(); x += 10)
        p.drawLine(QPointF(x, g.bottom()), QPointF(x - 6, g.bottom() + 6));
    // A flat cap ends the bar exactly at the threshold, and the 3 pixel lift rests the 6 pixel
    // stroke on the ground line.
    p.setPen(QPen(kInk, 6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(X(0), g.bottom() - 3), QPointF(X(-1.6), g.bottom() - 3));
    text(p, QRectF(X(0) - 40, g.bottom() + 8, 200, 16), Qt::AlignLeft,
         QStringLiteral("RWY %1   THR %2 FT").arg(a.rwy->id).arg(ap.elev), font(12, true));

    const double thrAlt = ap.elev + kThresholdCrossingFt;
    const bool ils = a.kind == QLatin1String("ILS");
    const QPointF pIf(X(a.ifDist), Y(a.ifAlt)), pFaf(X(a.fafDist), Y(a.fafAlt)), pThr(X(0), Y(thrAlt));
    // Minimum line.
    p.setPen(QPen(kMissed, 1.2, Qt::DashLine));
    p.drawLine(QPointF(X(3.2), Y(a.da)), QPointF(X(-1.5), Y(a.da)));
    text(p, QRectF(X(3.2) - 126, Y(a.da) - 8, 120, 16), Qt::AlignRight | Qt::AlignVCenter,
         (ils ? QStringLiteral("DA ") : QStringLiteral("MDA ")) + QString::number(a.da), font(12, true),
         kMissed);

    // Intermediate and final segments.
    p.setPen(QPen(kRoute, 2.6));
    p.drawLine(QPointF(g.left(), pIf.y()), pIf);
    // The descent from the IF ends 10 pixels short of the FAF, so the path is level when it meets
    // the final slope.
    p.drawLine(pIf, QPointF(pFaf.x() - 10, pFaf.y()));
    p.drawLine(QPointF(pFaf.x() - 10, pFaf.y()), pFaf);
    // A solid line stands for the ILS glide slope, a dashed one for a final without it.
    p.setPen(QPen(kRoute, 3.0, ils ? Qt::SolidLine : Qt::DashLine));
    p.drawLine(pFaf, pThr);
    // Dividing by the length gives the arrow a unit direction, which needs the FAF and threshold
    // points to differ.
    arrowHead(p, (pFaf + pThr) / 2, (pThr - pFaf) / length(pThr - pFaf), kRoute, 12);

    // Missed approach from the minimum.
    const double dMapt = ils ? (a.da - thrAlt) / kFeetPerNmOnSlope : 0.0;
    const QPointF mapt(X(dMapt), ils ? Y(a.da) : Y(a.da));
    // A schematic climb: 1200 FT above the minimum at 2.6 NM past the threshold, which stays
    // inside the 3 NM kept on the axis.
    const QPointF climb = QPointF(X(-2.6), Y(a.da + 1200));
    drawLeg(p, mapt, climb, kMissed, true, 2.0);
    arrowHead(p, climb, (climb - mapt) / length(climb - mapt), kMissed, 11);
    text(p, QRectF(mapt.x() - 66, mapt.y() - 24, 60, 16), Qt::AlignRight, QStringLiteral("MAPt"),
         font(12, true), kMissed);

    // Fix marks with names, altitudes and distances.
    const QFont nameF = font(13, true), small = font(11, false, true);
    // Marks one fix with a dotted line through the whole graph, role and name above it, altitude
    // by the path and distance below. The "=" prefix makes it an "at" altitude.
    auto mark = [&](QPointF at, double d, const QString& name, double alt, const QString& role) {
        p.setPen(QPen(kInk, 1, Qt::DotLine));
        p.drawLine(QPointF(at.x(), g.top() - 6), QPointF(at.x(), g.bottom()));
        text(p, QRectF(at.x() - 60, g.top() - 34, 120, 14), Qt::AlignCenter, role, small, kMissed);
        text(p, QRectF(at.x() - 60, g.top() - 22, 120, 16), Qt::AlignCenter, name, nameF);
        drawAltitude(p, at.x(), at.y() - 26, QStringLiteral("=") + QString::number(alt));
        text(p, QRectF(at.x() - 50, g.bottom() + 8, 100, 16), Qt::AlignCenter, distanceText(d), small);
    };
    mark(pIf, a.ifDist, a.ifName, a.ifAlt, QStringLiteral("IF"));
    mark(pFaf, a.fafDist, a.fafName, a.fafAlt, ils ? QStringLiteral("FAP") : QStringLiteral("FAF"));
    const QString slope =
        ils ? QStringLiteral("GS %1°  TCH %2 FT").arg(kGlideSlopeDeg, 0, 'f', 1).arg(kThresholdCrossingFt)
            : QStringLiteral("CDFA %1° path").arg(kGlideSlopeDeg, 0, 'f', 1);
    text(p, QRectF((pFaf.x() + pThr.x()) / 2 - 20, (pFaf.y() + pThr.y()) / 2 - 34, 200, 16), Qt::AlignLeft,
         slope, font(12, true), kRoute);

    // Distance / altitude check table along the final.
    const QRectF t(r.left() + 10, r.bottom() - 46, r.width() - 20, 38);
    frame(p, t, 1);
    const int cols = 8;
    // The label column is 1.6 columns wide, so eight columns and the label fill the table exactly.
    const double cw = t.width() / (cols + 1.6);
    text(p, QRectF(t.left() + 4, t.top(), cw * 1.6, t.height() / 2), Qt::AlignVCenter,
         QStringLiteral("NM to THR"), small);
    text(p, QRectF(t.left() + 4, t.center().y(), cw * 1.6, t.height() / 2), Qt::AlignVCenter,
         ils ? QStringLiteral("GS ALT (FT)") : QStringLiteral("ALT (FT)"), small);
    p.setPen(QPen(kInk, 0.8));
    p.drawLine(QPointF(t.left(), t.center().y()), QPointF(t.right(), t.center().y()));
    for (int i = 0; i < cols; ++i) {
        // Distances fall from 8 to 1, in the same left to right order as the flight above.
        const double d = cols - i;
        const QRectF c(t.left() + cw * (1.6 + i), t.top(), cw, t.height());
        p.drawLine(c.topLeft(), c.bottomLeft());
        text(p, QRectF(c.left(), c.top(), cw, c.height() / 2), Qt::AlignCenter, QString::number(d),
             font(12, true));
        // Rounding up keeps the printed altitude from falling below the slope. With an elevation
        // of 100, 5 NM gives 150 + 5 x 318.4 = 1742, printed as 1750.
        text(p, QRectF(c.left(), c.center().y(), cw, c.height() / 2), Qt::AlignCenter,
             QString::number(roundUp10(thrAlt + d * kFeetPerNmOnSlope)), font(12));
    }
}

// Fills the left 52 percent of r with the minima and the rest, after an 8 pixel gap, with the
// missed approach text. Rows are collected first and drawn in one loop, so their order in the list
// is their order on the page.
void drawMinima(QPainter& p, const Airport& ap, const Approach& a, const QJsonObject& proc, const QRectF& r) {
    const QRectF left(r.left(), r.top(), r.width() * 0.52, r.height());
    const QRectF right(left.right() + 8, r.top(), r.right() - left.right() - 8, r.height());
    frame(p, left);
    text(p, left.adjusted(10, 6, 0, 0), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("MINIMA"),
         font(14, true));
    const int elev = int(ap.elev);
    QList<QStringList> rows;
    const QString subtitle = proc["subtitle"].toString();
    if (a.kind == QLatin1String("ILS")) {
        rows << QStringList{QStringLiteral("ILS CAT I"), QStringLiteral("DA(H) %1 (200)").arg(a.da),
                            QStringLiteral("RVR 550 M")};
        // A plain substring test: "III" also contains "II", so a category III subtitle adds both
        // this row and the next.
        if (subtitle.contains(QLatin1String("II")))
            rows << QStringList{QStringLiteral("ILS CAT II"), QStringLiteral("RA 100  DA %1").arg(elev + 100),
                                QStringLiteral("RVR 300 M")};
        if (subtitle.contains(QLatin1String("III")))
            rows << QStringList{QStringLiteral("ILS CAT IIIA"), QStringLiteral("DH 50"),
                                QStringLiteral("RVR 200 M")};
        // The height in brackets is the rounded altitude minus the elevation, so it can exceed the
        // 380 added before rounding: elevation 123 gives 510 (387).
        rows << QStringList{QStringLiteral("LOC (GS out)"),
                            QStringLiteral("MDA(H) %1 (%2)").arg(a.locMda).arg(a.locMda - elev),
                            QStringLiteral("RVR 1200 M")};
    } else {
        rows << QStringList{QStringLiteral("VOR DME CDFA"),
                            QStringLiteral("MDA(H) %1 (%2)").arg(a.da).arg(a.da - elev),
                            QStringLiteral("RVR 1500 M")};
    }
    rows << QStringList{QStringLiteral("CIRCLING"),
                        QStringLiteral("MDA(H) %1 (%2)").arg(a.circling).arg(a.circling - elev),
                        QStringLiteral("VIS 2400 M")};
    // The longest list, an ILS with categories II and III, has five rows and ends 152 pixels down
    // in a box of 182. A sixth would reach the note at the bottom.
    const double rh = 24, top = left.top() + 32;
    for (int i = 0; i < rows.size(); ++i) {
        const double y = top + i * rh;
        p.setPen(QPen(kRule, 1));
        p.drawLine(QPointF(left.left() + 8, y), QPointF(left.right() - 8, y));
        text(p, QRectF(left.left() + 12, y, 140, rh), Qt::AlignVCenter, rows[i][0], font(13, true));
        text(p, QRectF(left.left() + 150, y, 150, rh), Qt::AlignVCenter, rows[i][1], font(13));
        text(p, QRectF(left.left() + 300, y, left.width() - 305, rh), Qt::AlignVCenter, rows[i][2], font(13));
    }
    text(p, left.adjusted(12, 0, -8, -6), Qt::AlignLeft | Qt::AlignBottom,
         QStringLiteral("Sample figures only. Aircraft categories A-D combined."), font(11, false, true));

    QStringList lines{proc["missedText"].toString()};
    const QJsonObject hold = proc["hold"].toObject();
    // A missing hold reads as an empty object and adds no sentence. A turn other than "L" prints
    // as right.
    if (!hold.isEmpty())
        lines << QStringLiteral("Hold at %1: inbound %2, %3 turns, 1 minute.")
                     .arg(hold["fix"].toString(), course(hold["inbound"].toDouble()),
                          hold["turn"].toString() == QLatin1String("L") ? QStringLiteral("left")
                                                                        : QStringLiteral("right"));
    textBox(p, right, QStringLiteral("MISSED APPROACH"), lines);
}

}  // namespace

// Lays the page out from top to bottom in fixed bands that fill kChartH, so making one taller
// means moving those below it. An unknown runway ends the program in approachGeometry before
// anything is drawn.
void drawApproachChart(const Airport& ap, const QJsonObject& proc, const QString& out) {
    Page page(kChartW, kChartH);
    QPainter& p = page.p;
    const Approach a = approachGeometry(ap, proc);
    const bool ils = a.kind == QLatin1String("ILS");
    header(p, ap, QRectF(16, 16, kChartW - 32, 96), QStringLiteral("INSTRUMENT APPROACH CHART"),
           proc["ident"].toString(), proc["subtitle"].toString());
    // The first and third cells change with the approach kind. comms.value gives an empty pair
    // when the airport lists too few frequencies, so a short list is allowed.
    const QList<QPair<QString, QString>> cells{
        ils ? qMakePair(QStringLiteral("LOC ") + a.rwy->ilsId, a.rwy->ilsFreq)
            : qMakePair(QStringLiteral("VOR ") + ap.vorId, ap.vorFreq),
        {QStringLiteral("FINAL APCH CRS"), course(a.finalMag)},
        {ils ? QStringLiteral("FAP") : QStringLiteral("FAF"),
         QString::number(a.fafAlt) + QStringLiteral(" FT")},
        {ils ? QStringLiteral("DA(H)") : QStringLiteral("MDA(H)"),
         QStringLiteral("%1 (%2)").arg(a.da).arg(a.da - int(ap.elev))},
        ap.comms.value(1),
        ap.comms.value(2),
        {QStringLiteral("TRANS ALT"), ap.ta + QStringLiteral(" FT")}};
    cellRow(p, QRectF(16, 112, kChartW - 32, 48), cells);
    sampleBanner(p, QRectF(16, 166, kChartW - 32, 32), QStringLiteral("  -  SCHEMATIC SAMPLE CHART"));

    const RunwayEnd& rwy = *a.rwy;
    // The IF and FAF are built here from their distances rather than looked up in the airport's
    // fixes, so those names need no entry there.
    const Fix ifFix{a.ifName, QStringLiteral("WPT"), {}, onFinal(rwy, a.ifDist)};
    const Fix fafFix{a.fafName, QStringLiteral("WPT"), {}, onFinal(rwy, a.fafDist)};
    const Fix thr = ap.point(QStringLiteral("THR") + rwy.id);
    QList<Route> routes;
    // Each initial fix gets its own route to the shared IF. The IF carries no altitude here; the
    // final route below gives it.
    for (const QJsonValue& iaf : proc["iaf"].toArray()) {
        RoutePoint start = routePoint(ap, iaf);
        start.role = QStringLiteral("IAF");
        routes.append({{start, {ifFix, {}, QStringLiteral("IF")}}, kRoute, false, true});
    }
    routes.append({{{ifFix, QStringLiteral("=") + QString::number(a.ifAlt), QStringLiteral("IF")},
                    {fafFix, QStringLiteral("=") + QString::number(a.fafAlt),
                     ils ? QStringLiteral("FAP") : QStringLiteral("FAF")},
                    {thr, {}, {}}},
                   kRoute,
                   false,
                   true});
    // The threshold is put first so that the missed approach track starts at the runway, ahead of
    // the points from the data.
    QList<RoutePoint> missed{{thr, {}, {}}};
    missed += routePoints(ap, proc["missed"].toArray());
    routes.append({missed, kMissed, true, false});
    QList<Hold> holds;
    if (proc.contains("hold")) {
        const QJsonObject h = proc["hold"].toObject();
        holds.append({h["fix"].toString(), h, kMissed});
    }
    drawPlan(p, ap, QRectF(16, 206, kChartW - 32, 600), routes, holds, rwy.id);

    drawProfile(p, ap, a, QRectF(16, 814, kChartW - 32, 236));
    drawMinima(p, ap, a, proc, QRectF(16, 1058, kChartW - 32, 182));
    footer(p, QRectF(16, 1250, kChartW - 32, 30), proc["file"].toString());
    page.save(out + QLatin1Char('/') + ap.icao + QStringLiteral("/Approach/") + proc["file"].toString() +
              QStringLiteral(".png"));
}

}  // namespace sampledata
