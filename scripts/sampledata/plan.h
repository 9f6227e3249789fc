// The plan view of a chart: routes, holds, fixes and runways north up on one
// scale, with labels placed clear of each other.
#pragma once

#include <QColor>
#include <QJsonObject>
#include <QList>
#include <QPainter>
#include <QRectF>

#include "airport.h"

namespace sampledata {

// Points joined by legs, each leg labelled with its course and distance.
struct Route {
    QList<RoutePoint> points;
    QColor color;
    bool dashed = false;
    bool labelLegs = true;
};

// A holding pattern at a fix, as the data gives it: inbound (magnetic) and turn ("L" or "R").
struct Hold {
    QString fix;
    QJsonObject json;
    QColor color;
};

// Draws the routes with their fix labels, the airport's runways, the holds,
// the orientation, the scale and the minimum sector altitudes into area; the
// label of `runway` (or of the airport when no such runway) goes beside it.
void drawPlan(QPainter& p, const Airport& ap, const QRectF& area, const QList<Route>& routes,
              const QList<Hold>& holds, const QString& runway);

}  // namespace sampledata
