/*
 * Draws one departure or arrival chart as a page and saves it as a PNG. drawRouteChart works down
 * the page in fixed bands, from header to footer, and gathers the plan view's routes and holds
 * from the procedure's JSON on the way. The kind picks the titles and the output folder, and
 * whatever is not "sid" counts as an arrival.
 */
#include <QJsonArray>

#include "charts.h"
#include "page.h"
#include "plan.h"

namespace sampledata {
namespace {

QString typeFolder(const QString& kind) {
    return kind == QLatin1String("sid") ? QStringLiteral("Sid") : QStringLiteral("Star");
}

QList<QPair<QString, QString>> commCells(const Airport& ap) {
    QList<QPair<QString, QString>> cells;
    // The airport's own cells come first and two fixed ones follow, so four comms give a row of
    // six cells.
    for (const auto& c : ap.comms) cells.append(c);
    cells.append({QStringLiteral("TRANS ALT"), ap.ta + QStringLiteral(" FT")});
    cells.append({QStringLiteral("ELEV"), QString::number(ap.elev) + QStringLiteral(" FT")});
    return cells;
}

}  // namespace

void drawRouteChart(const Airport& ap, const QJsonObject& proc, const QString& kind, const QString& out) {
    Page page(kChartW, kChartH);
    QPainter& p = page.p;
    const bool sid = kind == QLatin1String("sid");
    header(p, ap, QRectF(16, 16, kChartW - 32, 96),
           sid ? QStringLiteral("STANDARD INSTRUMENT DEPARTURE") : QStringLiteral("STANDARD ARRIVAL ROUTE"),
           proc["ident"].toString(), proc["subtitle"].toString());
    cellRow(p, QRectF(16, 112, kChartW - 32, 48), commCells(ap));
    sampleBanner(p, QRectF(16, 166, kChartW - 32, 32), QStringLiteral("  -  SCHEMATIC SAMPLE CHART"));

    QList<Route> routes;
    for (const QJsonValue& path : proc["paths"].toArray())
        routes.append({routePoints(ap, path.toArray()), kRoute, false, true});
    QList<Hold> holds;
    // The hold is optional. Its whole JSON object goes along because the plan takes the inbound
    // course and the turn from it.
    if (proc.contains("hold")) {
        const QJsonObject h = proc["hold"].toObject();
        holds.append({h["fix"].toString(), h, kRoute});
    }
    // The bands are absolute: this one ends at 206 + 830 = 1036, 8 above the text box at 1044. A
    // change of height means moving the bands below.
    drawPlan(p, ap, QRectF(16, 206, kChartW - 32, 830), routes, holds, proc["rwy"].toString());

    QStringList lines;
    for (const QJsonValue& l : proc["text"].toArray()) lines << l.toString();
    textBox(p, QRectF(16, 1044, kChartW - 32, 194),
            sid ? QStringLiteral("ROUTING") : QStringLiteral("ARRIVAL ROUTING"), lines);
    footer(p, QRectF(16, 1250, kChartW - 32, 30), proc["file"].toString());
    page.save(out + QLatin1Char('/') + ap.icao + QLatin1Char('/') + typeFolder(kind) + QLatin1Char('/') +
              proc["file"].toString() + QStringLiteral(".png"));
}

}  // namespace sampledata
