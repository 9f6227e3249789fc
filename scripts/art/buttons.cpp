// Pictures of the main window's buttons. The small ones are drawn on whole pixels so that they stay sharp.
#include "art.h"
#include "canvas.h"

QImage aeroplaneButton() {
    QImage canvas = transparentCanvas(32, 32);
    QPainter p;
    startPainting(p, canvas);
    // A short contrail behind the aeroplane, then the aeroplane climbing to the upper right.
    QLinearGradient trail(QPointF(2, 30), QPointF(14, 18));
    trail.setColorAt(0, QColor(150, 190, 240, 0));
    trail.setColorAt(1, QColor(150, 190, 240, 200));
    p.setPen(QPen(QBrush(trail), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3, 29), QPointF(13, 19));
    drawPlaneFromAbove(p, QPointF(18, 14), 26, 45, QColor(30, 90, 200), QColor(10, 25, 70), 1.2);
    p.end();
    return canvas;
}

QImage diskette() {
    QImage canvas = transparentCanvas(16, 16);
    QPainter p(&canvas);
    const QColor edge(10, 20, 60);
    p.fillRect(1, 1, 14, 14, edge);
    p.fillRect(2, 2, 12, 12, QColor(40, 70, 160));
    p.fillRect(4, 2, 7, 5, QColor(205, 208, 215));  // metal shutter
    p.fillRect(8, 3, 2, 3, edge);
    p.fillRect(3, 9, 10, 5, QColor(250, 250, 250));  // label
    p.fillRect(4, 10, 8, 1, QColor(120, 150, 220));
    p.fillRect(4, 12, 6, 1, QColor(120, 150, 220));
    p.end();
    canvas.setPixelColor(14, 1, Qt::transparent);  // the cut corner
    return canvas;
}

QImage paintPot() {
    QImage canvas = transparentCanvas(32, 32);
    QPainter p;
    startPainting(p, canvas);
    const QColor paint(220, 30, 30);
    const QColor outline(50, 40, 40);

    // Paint running from the tilted pot's lip down to a puddle.
    p.setPen(Qt::NoPen);
    p.setBrush(paint);
    p.drawEllipse(QRectF(2, 25, 14, 5));
    QPainterPath pour;
    pour.moveTo(6, 12);
    pour.cubicTo(3, 16, 4, 22, 5, 27);
    pour.lineTo(9, 27);
    pour.cubicTo(8, 22, 8, 17, 11, 13);
    pour.closeSubpath();
    p.drawPath(pour);

    // The pot, tipped to the left.
    p.save();
    p.translate(18, 16);
    p.rotate(-35);
    QLinearGradient metal(QPointF(-8, 0), QPointF(8, 0));
    metal.setColorAt(0, QColor(150, 155, 165));
    metal.setColorAt(0.4, QColor(235, 238, 242));
    metal.setColorAt(1, QColor(120, 125, 135));
    p.setPen(QPen(outline, 1.2));
    p.setBrush(metal);
    p.drawRect(QRectF(-8, -8, 16, 18));
    p.drawEllipse(QRectF(-8, 7, 16, 6));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(-7.4, 0, 14.8, 10));
    p.setPen(QPen(outline, 1.2));
    p.setBrush(paint);
    p.drawEllipse(QRectF(-8, -11, 16, 6));  // the open top, full of paint
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(-10, -17, 20, 22), 0, 180 * 16);  // the bail handle
    p.restore();
    p.end();
    return canvas;
}

QImage questionMark() {
    QImage canvas = transparentCanvas(32, 32);
    QPainter p;
    startPainting(p, canvas);
    QRadialGradient ball(QPointF(12, 10), 18);
    ball.setColorAt(0, QColor(110, 170, 255));
    ball.setColorAt(1, QColor(20, 60, 170));
    p.setPen(QPen(QColor(10, 30, 90), 1.2));
    p.setBrush(ball);
    p.drawEllipse(QRectF(1.5, 1.5, 29, 29));
    p.setPen(Qt::white);
    p.setFont(sansFont(23));
    p.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, QStringLiteral("?"));
    p.end();
    return canvas;
}

QImage printer() {
    QImage canvas = transparentCanvas(32, 32);
    QPainter p;
    startPainting(p, canvas);
    const QPen outline(QColor(40, 40, 50), 1.0);

    // Paper waiting at the back.
    p.setPen(outline);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8.5, 2.5, 15, 11));
    p.setPen(QPen(QColor(120, 140, 190), 1));
    for (int y = 5; y <= 10; y += 2) p.drawLine(QPointF(10.5, y + 0.5), QPointF(21.5, y + 0.5));

    // Body with its paper slot and a green light.
    QLinearGradient body(QPointF(0, 12), QPointF(0, 25));
    body.setColorAt(0, QColor(225, 225, 230));
    body.setColorAt(1, QColor(150, 150, 160));
    p.setPen(outline);
    p.setBrush(body);
    p.drawRoundedRect(QRectF(2.5, 12.5, 27, 12), 2, 2);
    p.setBrush(QColor(60, 60, 70));
    p.drawRect(QRectF(7.5, 19.5, 17, 2));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 200, 60));
    p.drawEllipse(QRectF(24, 15, 3, 3));

    // The printed sheet coming out at the front.
    p.setPen(outline);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8.5, 21.5, 15, 8));
    p.setPen(QPen(QColor(30, 30, 30), 1));
    p.drawLine(QPointF(10.5, 24.5), QPointF(21.5, 24.5));
    p.drawLine(QPointF(10.5, 26.5), QPointF(18.5, 26.5));
    p.end();
    return canvas;
}

QImage exitDoor(bool goingBack) {
    QImage canvas = transparentCanvas(57, 57);
    QPainter p;
    startPainting(p, canvas);

    // Daylight through the open doorway.
    QLinearGradient light(QPointF(0, 6), QPointF(0, 54));
    light.setColorAt(0, QColor(255, 250, 200));
    light.setColorAt(1, QColor(255, 210, 110));
    p.setPen(QPen(QColor(70, 40, 20), 2));
    p.setBrush(light);
    p.drawRect(QRectF(18, 5, 26, 49));
    p.setPen(QPen(QColor(70, 40, 20), 1));
    p.setBrush(QColor(140, 200, 120));
    p.drawRect(QRectF(19, 44, 24, 9));  // grass outside

    // The door, swung open towards us on its left hinge.
    QLinearGradient wood(QPointF(8, 0), QPointF(19, 0));
    wood.setColorAt(0, QColor(170, 100, 50));
    wood.setColorAt(1, QColor(110, 60, 25));
    p.setPen(QPen(QColor(60, 30, 10), 1.5));
    p.setBrush(wood);
    p.drawPolygon(QPolygonF{{18, 5}, {7, 1}, {7, 56}, {18, 54}});
    p.setBrush(QColor(240, 200, 60));
    p.drawEllipse(QRectF(9, 28, 3, 3));  // knob

    // The green arrow: out through the door, or back from it.
    QPolygonF arrow{{0, -5}, {12, -5}, {12, -11}, {24, 0}, {12, 11}, {12, 5}, {0, 5}};
    p.save();
    p.translate(goingBack ? 50 : 24, 30);
    if (goingBack) p.scale(-1, 1);
    p.setPen(QPen(QColor(0, 80, 0), 1.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(QColor(40, 180, 40));
    p.drawPolygon(arrow);
    p.restore();
    p.end();
    return canvas;
}

QImage utilityReturn() {
    QImage canvas = opaqueCanvas(48, 48, QColor(192, 192, 192));
    QPainter p;
    startPainting(p, canvas);

    // A tool box.
    const QPen outline(QColor(60, 20, 20), 1.5);
    p.setPen(outline);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(16, 20, 16, 8), 3, 3);  // handle
    p.setBrush(QColor(200, 40, 40));
    p.drawRoundedRect(QRectF(6, 25, 36, 18), 2, 2);
    p.setBrush(QColor(160, 30, 30));
    p.drawRect(QRectF(6, 31, 36, 3));
    p.setBrush(QColor(220, 220, 220));
    p.drawRect(QRectF(21, 30, 6, 5));  // latch

    // A curved arrow returning to it.
    QPainterPath curve;
    curve.moveTo(40, 18);
    curve.cubicTo(38, 4, 14, 2, 10, 14);
    p.setPen(QPen(QColor(20, 60, 170), 3.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 60, 170));
    p.drawPolygon(QPolygonF{{3, 12}, {16, 12}, {9, 22}});
    p.end();
    return canvas;
}
