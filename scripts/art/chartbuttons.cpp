// Pictures of the chart browser's buttons that the main window does not share.
#include "art.h"
#include "canvas.h"

namespace {

// A 16 x 16 magnifying glass with a plus or a minus in its lens.
QImage magnifyingGlass(bool plus) {
    QImage canvas = transparentCanvas(16, 16);
    QPainter p;
    startPainting(p, canvas);
    p.setPen(QPen(QColor(90, 50, 20), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 10), QPointF(14, 14));
    p.setPen(QPen(QColor(20, 20, 40), 1.5));
    p.setBrush(QColor(200, 230, 255));
    p.drawEllipse(QPointF(6.5, 6.5), 5, 5);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(4, 6, 6, 2, QColor(0, 0, 120));
    if (plus) p.fillRect(6, 4, 2, 6, QColor(0, 0, 120));
    p.end();
    return canvas;
}

}  // namespace

QImage zoomIn() {
    return magnifyingGlass(true);
}

QImage zoomOut() {
    return magnifyingGlass(false);
}

QImage chainLink() {
    QImage canvas = transparentCanvas(32, 32);
    QPainter p;
    startPainting(p, canvas);
    // Two chain links whose centres lie on the diagonal. The rings cross once on each side of it: the
    // upper link is drawn over the lower one on one side only, so that the two interlock.
    auto drawRing = [&p](QPointF centre, double degrees) {
        p.save();
        p.translate(centre);
        p.rotate(degrees);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(30, 40, 60), 4.6));
        p.drawRoundedRect(QRectF(-9, -4.5, 18, 9), 4.5, 4.5);
        p.setPen(QPen(QColor(185, 200, 220), 2.2));
        p.drawRoundedRect(QRectF(-9, -4.5, 18, 9), 4.5, 4.5);
        p.restore();
    };
    const QPointF lower(10.5, 21.5), upper(21.5, 10.5);
    drawRing(upper, -50);
    drawRing(lower, -40);
    p.setClipRegion(QRegion(QPolygon{{32, 0}, {32, 32}, {0, 32}}));
    drawRing(upper, -50);
    p.end();
    return canvas;
}
