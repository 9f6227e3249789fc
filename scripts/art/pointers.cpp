// Mouse pointers. A pointer's hotspot is not stored in a PNG: the code that makes the cursor states it.
#include "art.h"
#include "canvas.h"

// The pointing hand over the search box, the record boxes, the flags and the contact address.
// Hotspot: the tip of the index finger, (9, 1).
QImage pointingHand() {
    QImage canvas = transparentCanvas(32, 32);
    QPainter p;
    startPainting(p, canvas);

    QPainterPath hand;
    hand.addRoundedRect(QRectF(6.5, 0.5, 6, 17), 3, 3);      // index finger
    hand.addRoundedRect(QRectF(12.5, 9.5, 5, 9), 2.5, 2.5);  // middle, ring and little fingers
    hand.addRoundedRect(QRectF(17.5, 10.5, 5, 8), 2.5, 2.5);
    hand.addRoundedRect(QRectF(22.5, 11.5, 4.5, 8), 2.2, 2.2);
    hand.addRoundedRect(QRectF(6.5, 13.5, 20.5, 12), 4, 4);  // palm
    QPainterPath thumb;
    thumb.addRoundedRect(QRectF(-2.5, -6.5, 5, 12), 2.5, 2.5);
    hand.addPath(QTransform().translate(4.5, 18.5).rotate(-40).map(thumb));
    hand.addRect(QRectF(9.5, 24, 15, 3));  // wrist
    hand.setFillRule(Qt::WindingFill);
    hand = hand.simplified();

    p.setPen(QPen(Qt::black, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(hand);
    p.setPen(QPen(Qt::black, 1.0));
    p.drawLine(QPointF(12.5, 13), QPointF(12.5, 17));  // fingers' parting lines
    p.drawLine(QPointF(17.5, 13), QPointF(17.5, 17));
    p.drawLine(QPointF(22.5, 14), QPointF(22.5, 18));
    p.setBrush(QColor(60, 90, 180));
    p.drawRect(QRectF(9.5, 26.5, 15, 4.5));  // cuff
    p.end();
    return canvas;
}

// The pointer over the compact window's chart: a magnifying glass over a page.
// Hotspot: the centre of the lens, (9, 8).
QImage magnifierPointer() {
    QImage canvas = transparentCanvas(16, 16);
    QPainter p;
    startPainting(p, canvas);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(0.5, 0.5, 9, 12));
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int y = 3; y <= 10; y += 2) p.fillRect(2, y, 5, 1, QColor(110, 110, 110));
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(90, 50, 20), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(11.5, 11.5), QPointF(14.5, 14.5));
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(200, 230, 255, 200));
    p.drawEllipse(QPointF(9, 8), 4, 4);
    p.end();
    return canvas;
}
