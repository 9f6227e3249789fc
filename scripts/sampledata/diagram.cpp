/*
 * Draws the aerodrome page of one airport: heading and frequency cells, a scaled runway plan and a
 * table of runway ends. The extent of the runway thresholds sets one scale and centre, and the px
 * function built from them places the runways, the reference point and the VOR, so these stay in
 * true relation to each other. World positions are in NM and are turned into metres before they
 * reach px. Later drawing covers earlier drawing, so the background comes before the runways.
 */
#include "diagram.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <functional>

#include "page.h"

namespace sampledata {
namespace {

// The picture beside the record in the main window: portrait, about 5 : 9.
constexpr int kDiagramW = 660, kDiagramH = 1190;

// Draws one runway from its two thresholds. px maps metres to pixels and pxPerM must be its scale,
// because the width is scaled separately from the end points.
void drawRunwayOnDiagram(QPainter& p, const Runway& r, const std::function<QPointF(QPointF)>& px,
                         double pxPerM) {
    const QPointF a = px(r.ends[0].threshold * kMetresPerNm), b = px(r.ends[1].threshold * kMetresPerNm);
    // u runs along the runway from ends[0] to ends[1] and n across it, both one pixel long, so
    // offsets below are in pixels. The thresholds must differ, or the division has no direction.
    const QPointF u = (b - a) / length(b - a), n(-u.y(), u.x());
    // Half the width, but at least 4 pixels so that narrow runways stay visible: 45 m at 0.15
    // pixels per metre would give 3.4.
    const double hw = std::max(r.width * pxPerM / 2, 4.0);
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(70, 70, 78));
    p.drawPolygon(QPolygonF{a + n * hw, b + n * hw, b - n * hw, a - n * hw});
    // Centre line and threshold bars.
    p.setPen(QPen(Qt::white, 1.4, Qt::DashLine));
    // The 14 pixel inset keeps the centre line clear of the threshold bars, which end 10 pixels
    // in.
    p.drawLine(a + u * 14, b - u * 14);
    p.setPen(QPen(Qt::white, 1.2));
    // Steps across the width from -0.8 to 0.8 and skips the middle, giving four bars at each end.
    // The limit of 0.81 allows for rounding in the repeated 0.4 steps. The direction is reversed
    // at b so that its bars also point inwards.
    for (const auto& [end, dir] : {std::pair{a, u}, std::pair{b, -u}})
        for (double k = -0.8; k <= 0.81; k += 0.4)
            if (std::abs(k) > 0.1) p.drawLine(end + dir * 3 + n * hw * k, end + dir * 10 + n * hw * k);
    // Designators beyond the ends, upright.
    const QFont f = font(17, true);
    // Each designator sits 20 pixels outside its own threshold, so the number is next to the end
    // where landing on it begins.
    for (int i = 0; i < 2; ++i) {
        const QPointF end = i == 0 ? a : b, out = i == 0 ? -u : u;
        const QPointF c = end + out * 20;
        p.setPen(QPen(kInk, 1));
        p.setBrush(Qt::white);
        const QRectF box(c.x() - 22, c.y() - 12, 44, 24);
        p.drawRoundedRect(box, 4, 4);
        text(p, box, Qt::AlignCenter, r.ends[i].id, f);
    }
    // Length and width along the side.
    double angle = std::atan2(u.y(), u.x()) * 180.0 / M_PI;
    // Folds the angle into -90 to 90 so the text is not upside down: 135 becomes -45, the same
    // line read the other way.
    if (angle > 90) angle -= 180;
    if (angle < -90) angle += 180;
    // The saved state limits the shift and rotation to this label; without the restore, later
    // drawing would be turned too.
    p.save();
    p.translate((a + b) / 2 + n * (hw + 12));
    p.rotate(angle);
    text(p, QRectF(-100, -9, 200, 18), Qt::AlignCenter,
         QStringLiteral("%1 x %2 M").arg(r.length).arg(r.width), font(12, true, true));
    p.restore();
}

}  // namespace

// Works in fixed bands down the page, the plan taking the largest. The scale must be known before
// anything is placed in the plan.
void drawDiagram(const Airport& ap, const QString& out) {
    Page page(kDiagramW, kDiagramH);
    QPainter& p = page.p;
    const QRectF head(14, 14, kDiagramW - 28, 86);
    frame(p, head, 2.5);
    text(p, head.adjusted(12, 6, 0, 0), Qt::AlignLeft | Qt::AlignTop, ap.icao, font(34, true));
    text(p, head.adjusted(12, 0, 0, -8), Qt::AlignLeft | Qt::AlignBottom, ap.name.toUpper(), font(16, true));
    text(p, head.adjusted(0, 10, -12, 0), Qt::AlignRight | Qt::AlignTop, QStringLiteral("AERODROME CHART"),
         font(15, true));
    text(p, head.adjusted(0, 0, -12, -8), Qt::AlignRight | Qt::AlignBottom,
         ap.city + QStringLiteral(", ") + ap.country, font(13));
    cellRow(p, QRectF(14, 100, kDiagramW - 28, 46),
            {{QStringLiteral("ARP"), ap.lat + QLatin1Char(' ') + ap.lon},
             {QStringLiteral("ELEV"), QString::number(ap.elev) + QStringLiteral(" FT")},
             {QStringLiteral("TRANS ALT"), ap.ta + QStringLiteral(" FT")}});
    // Missing frequencies give empty cells, since value returns an empty pair past the end of the
    // list.
    cellRow(p, QRectF(14, 146, kDiagramW - 28, 46),
            {{QStringLiteral("VOR DME"), ap.vorId + QLatin1Char(' ') + ap.vorFreq},
             {QStringLiteral("NDB"), ap.ndbId + QLatin1Char(' ') + ap.ndbFreq},
             ap.comms.value(2),
             ap.comms.value(3)});
    sampleBanner(p, QRectF(14, 198, kDiagramW - 28, 30), QString());

    // Runways in metres, fitted into the drawing area.
    const QRectF area(14, 236, kDiagramW - 28, 688);
    // The limits start inverted so that the first threshold replaces all four.
    double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
    // Both ends of each runway count, including runways marked diagramOnly.
    for (const Runway& r : ap.runways)
        for (const RunwayEnd& e : r.ends) {
            const QPointF m = e.threshold * kMetresPerNm;
            x0 = std::min(x0, m.x());
            x1 = std::max(x1, m.x());
            y0 = std::min(y0, m.y());
            y1 = std::max(y1, m.y());
        }
    const double margin = 90;
    // The smaller scale is taken so that both directions fit inside the margins, which leave room
    // for the designators. The 800 m floor stops a single north-south runway, with no east-west
    // extent, from dividing by zero. At 3000 m it gives min(452 / 800, 508 / 3000), about 0.17
    // pixels per metre.
    const double pxPerM = std::min((area.width() - 2 * margin) / std::max(x1 - x0, 800.0),
                                   (area.height() - 2 * margin) / std::max(y1 - y0, 800.0));
    const QPointF mid((x0 + x1) / 2, (y0 + y1) / 2);
    // North grows upwards in the world but pixel rows grow downwards, so y is subtracted.
    const auto px = [&](QPointF m) {
        return QPointF(area.center().x() + (m.x() - mid.x()) * pxPerM,
                       area.center().y() - (m.y() - mid.y()) * pxPerM);
    };
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(226, 236, 218));
    // The north-west and south-east corners become the top left and bottom right pixels, widened
    // by 50 on each side.
    p.drawRoundedRect(QRectF(px({x0, y1}), px({x1, y0})).normalized().adjusted(-50, -50, 50, 50), 30, 30);
    watermark(p, area);
    frame(p, area);
    for (const Runway& r : ap.runways) drawRunwayOnDiagram(p, r, px, pxPerM);

    // Reference point and the field VOR when it lies within the picture.
    const QPointF arp = px({0, 0});
    // The reference point is the world origin, so it may lie well away from the middle of the
    // picture.
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(Qt::white);
    p.drawEllipse(arp, 7, 7);
    p.drawLine(arp - QPointF(10, 0), arp + QPointF(10, 0));
    p.drawLine(arp - QPointF(0, 10), arp + QPointF(0, 10));
    text(p, QRectF(arp.x() - 60, arp.y() + 4, 50, 16), Qt::AlignRight, QStringLiteral("ARP"), font(12, true));
    // The name is checked first because looking up an unknown one would give an empty fix at the
    // origin, drawn on top of the reference point.
    if (ap.fixes.contains(ap.vorId)) {
        const Fix& vor = ap.fixes[ap.vorId];
        const QPointF c = px(vor.pos * kMetresPerNm);
        // The inset of 30 pixels leaves out a VOR whose symbol would touch the frame.
        if (area.adjusted(30, 30, -30, -30).contains(c)) {
            drawSymbol(p, vor, c);
            text(p, QRectF(c.x() + 13, c.y() - 20, 120, 16), Qt::AlignLeft,
                 vor.name + QLatin1Char(' ') + vor.freq, font(12, true));
        }
    }
    northArrow(p, area.topRight() + QPointF(-36, 14));
    // Positive variation is east, matching Airport::magnetic, which subtracts it; -3 prints as
    // 3°W.
    text(p, QRectF(area.right() - 100, area.top() + 66, 90, 16), Qt::AlignCenter,
         QStringLiteral("VAR %1°%2")
             .arg(std::abs(ap.magvar))
             .arg(ap.magvar >= 0 ? QStringLiteral("E") : QStringLiteral("W")),
         font(11, false, true));
    // Takes the same pxPerM as the runways, so the bar measures the drawing above it.
    scaleBar(p, area.bottomLeft() + QPointF(24, -34), pxPerM, {250, 500, 1000, 2000}, QStringLiteral("M"));

    // Runway table.
    const QRectF table(14, 930, kDiagramW - 28, 206);
    frame(p, table);
    const QStringList heads{QStringLiteral("RWY"), QStringLiteral("TRUE BRG"), QStringLiteral("MAG"),
                            QStringLiteral("LENGTH x WIDTH"), QStringLiteral("ILS")};
    const QList<double> colX{0, 70, 170, 250, 420};
    // A cell ends where the next column starts, and the last one uses the remaining width. At 21.5
    // pixels a row the frame holds nine rows: the heading and both ends of four runways.
    const auto row = [&](int i, const QStringList& cells, bool bold) {
        const double y = table.top() + 6 + i * 21.5;
        for (int c = 0; c < cells.size(); ++c) {
            const double right = c + 1 < colX.size() ? colX[c + 1] : table.width() - 10;
            text(p, QRectF(table.left() + 10 + colX[c], y, right - colX[c], 21.5), Qt::AlignVCenter, cells[c],
                 font(13, bold));
        }
    };
    row(0, heads, true);
    // Row 0 is the heading; the count then runs on across runways, giving one row per end.
    int i = 1;
    for (const Runway& r : ap.runways)
        for (const RunwayEnd& e : r.ends) {
            const QString ils = e.ilsId.isEmpty()
                                    ? QStringLiteral("-")
                                    : e.ilsId + QLatin1Char(' ') + e.ilsFreq + QStringLiteral("  CRS ") +
                                          e.ilsCourse + QStringLiteral("°");
            // course wraps the magnetic value as well: a true heading of 2 with variation 5 is -3
            // and prints as 357°.
            row(i++,
                {e.id, course(e.heading), course(ap.magnetic(e.heading)),
                 QStringLiteral("%1 x %2 M").arg(r.length).arg(r.width), ils},
                false);
        }
    footer(p, QRectF(14, 1146, kDiagramW - 28, 30), ap.icao + QStringLiteral(".gif"));
    page.save(out + QLatin1Char('/') + ap.icao + QStringLiteral("/Aeroporto/") + ap.icao +
              QStringLiteral(".png"));
}

}  // namespace sampledata
