// The airport picture shown beside the record: a runway diagram with the
// runways at their true headings, to scale, and a table of runway data.
#pragma once

#include <QString>

#include "airport.h"

namespace sampledata {

// Writes <out>/<ICAO>/Aeroporto/<ICAO>.png.
void drawDiagram(const Airport& ap, const QString& out);

}  // namespace sampledata
