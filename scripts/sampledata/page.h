// Painting helpers shared by the charts and the airport diagrams: fonts and
// text, page frames, the sample marking and the chart symbols.
// All positions are page pixels, y growing downwards.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPair>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include "airport.h"

namespace sampledata {

extern const QString kSample;
// Ink for text and symbols, routes, missed approaches and thin table rules.
extern const QColor kInk, kRoute, kMissed, kRule;

// A white page being painted; save() writes it as PNG.
struct Page {
    QImage image;
    QPainter p;
    Page(int w, int h) : image(w, h, QImage::Format_RGB32) {
        image.fill(Qt::white);
        p.begin(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
    }
    void save(const QString& path);
};

// The charts' typeface at a size in pixels; narrow for small print.
QFont font(int pixels, bool bold = false, bool narrow = false);

// The largest font up to `pixels` in which s fits the width.
QFont fitted(const QString& s, int pixels, double width, bool bold);

void text(QPainter& p, const QRectF& box, int flags, const QString& s, const QFont& f,
          const QColor& c = kInk);

// The room an altitude constraint takes when drawn.
QSizeF altitudeSize(const QString& alt);

// Draws an altitude constraint centred on (x, top): a line below the figure
// for "at or above" ("+5000"), above it for "at or below" ("-FL110"), both for
// "at" ("=7000"); any other text is written as it is.
void drawAltitude(QPainter& p, double x, double top, const QString& alt, const QColor& c = kInk);

void frame(QPainter& p, const QRectF& r, double width = 1.5);

// A row of equal cells, each with a small caption and a value.
void cellRow(QPainter& p, const QRectF& r, const QList<QPair<QString, QString>>& cells);

// The red band with the marking "SAMPLE - NOT FOR NAVIGATION" and a tail.
void sampleBanner(QPainter& p, const QRectF& r, const QString& tail);

// The marking written large and pale across r.
void watermark(QPainter& p, const QRectF& r);

// The bottom line: the sample notice and the picture's name.
void footer(QPainter& p, const QRectF& r, const QString& name);

// The title block: ICAO code and name, kind of chart, procedure and subtitle.
void header(QPainter& p, const Airport& a, const QRectF& r, const QString& kind, const QString& ident,
            const QString& subtitle);

// A framed box with a caption and lines of text.
void textBox(QPainter& p, const QRectF& r, const QString& caption, const QStringList& lines);

// Page direction of a true heading.
QPointF pageDir(double trueDeg);

// A filled arrow head with its tip at tip, pointing along the unit vector dir.
void arrowHead(QPainter& p, QPointF tip, QPointF dir, const QColor& c, double size = 11);

// A route leg with a direction arrow.
void drawLeg(QPainter& p, QPointF a, QPointF b, const QColor& c, bool dashed, double width = 2.4);

// The symbol of a VOR DME, an NDB or a waypoint centred on c.
void drawSymbol(QPainter& p, const Fix& f, QPointF c);

void northArrow(QPainter& p, QPointF top);

// A scale bar of the first step that is at least 90 pixels long.
void scaleBar(QPainter& p, QPointF left, double pixelsPerUnit, const QList<double>& steps,
              const QString& unit);

}  // namespace sampledata
