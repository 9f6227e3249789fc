// Shared drawing helpers: blank canvases, fonts and the aeroplane shapes used by several pictures.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

// A fully transparent canvas, for icons and pointers.
QImage transparentCanvas(int width, int height);
// An opaque canvas filled with one colour, for photos, bitmaps and the chart.
QImage opaqueCanvas(int width, int height, const QColor& fill);
// Antialiased painting on the canvas.
void startPainting(QPainter& painter, QImage& canvas);

// DejaVu Sans at a size in pixels.
QFont sansFont(double pixelSize, bool bold = true);

// An airliner seen from above, nose up, in a unit box centred on the origin (span and length 1).
QPainterPath planeFromAbove();
// Draws planeFromAbove() centred at `centre`, `size` pixels long, turned `degrees` clockwise from nose-up.
void drawPlaneFromAbove(QPainter& painter, QPointF centre, double size, double degrees, const QColor& body,
                        const QColor& outline, double outlineWidth);

// An airliner seen from its left side, nose to the right, `length` pixels long, its centre at `centre`,
// pitched up by `degrees`.
void drawPlaneFromSide(QPainter& painter, QPointF centre, double length, double degrees, const QColor& body,
                       const QColor& trim);
