// The procedure charts: one page per SID or STAR (plan view and routing
// text) and per approach (plan view, profile, minima and missed approach).
#pragma once

#include <QJsonObject>
#include <QString>

#include "airport.h"

namespace sampledata {

// Chart pages, in pixels.
constexpr int kChartW = 900, kChartH = 1300;

// Each writes <out>/<ICAO>/<Sid|Star|Approach>/<file>.png; kind is "sid" or "star".
void drawRouteChart(const Airport& ap, const QJsonObject& proc, const QString& kind, const QString& out);
void drawApproachChart(const Airport& ap, const QJsonObject& proc, const QString& out);

}  // namespace sampledata
