// The program's logo, shown top right of the main window's start screen.
#include "art.h"
#include "canvas.h"

QImage logo() {
    const int w = 326, h = 185;
    QImage canvas = opaqueCanvas(w, h, Qt::black);
    QPainter p;
    startPainting(p, canvas);

    // Evening sky over a runway seen from its threshold.
    QLinearGradient sky(QPointF(0, 0), QPointF(0, 130));
    sky.setColorAt(0, QColor(10, 30, 90));
    sky.setColorAt(0.7, QColor(60, 110, 190));
    sky.setColorAt(1, QColor(250, 180, 110));
    p.fillRect(0, 0, w, 130, sky);
    p.fillRect(0, 130, w, h - 130, QColor(30, 45, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 75, 80));
    p.drawPolygon(QPolygonF{{150, 130}, {176, 130}, {260, h}, {66, h}});
    p.setBrush(QColor(240, 240, 240));
    for (double t = 0.1; t < 1.0; t += 0.22) {  // centre-line marks, longer as they come closer
        const double y0 = 130 + (h - 130) * t, y1 = 130 + (h - 130) * (t + 0.09);
        const double half0 = 0.6 + 2.0 * t, half1 = 0.6 + 2.0 * (t + 0.09);
        p.drawPolygon(QPolygonF{{163 - half0, y0}, {163 + half0, y0}, {163 + half1, y1}, {163 - half1, y1}});
    }
    for (int side : {-1, 1}) {  // edge lights
        for (double t = 0.05; t <= 1.0; t += 0.12) {
            const double y = 130 + (h - 130) * t;
            const double x = 163 + side * (13 + 84 * t);
            p.setBrush(QColor(255, 230, 150));
            p.drawEllipse(QPointF(x, y), 0.8 + 1.6 * t, 0.6 + 1.0 * t);
        }
    }

    // Faint chart grid across the sky.
    p.setPen(QPen(QColor(255, 255, 255, 28), 1));
    for (int x = 0; x < w; x += 27) p.drawLine(x, 0, x, 130);
    for (int y = 0; y < 130; y += 27) p.drawLine(0, y, w, y);

    // An airliner climbing away, with a golden swoosh for its path.
    QPainterPath swoosh;
    swoosh.moveTo(20, 118);
    swoosh.cubicTo(110, 112, 200, 80, 262, 40);
    swoosh.cubicTo(205, 88, 120, 118, 20, 122);
    swoosh.closeSubpath();
    p.setPen(Qt::NoPen);
    QLinearGradient gold(QPointF(20, 0), QPointF(262, 0));
    gold.setColorAt(0, QColor(255, 200, 60, 0));
    gold.setColorAt(1, QColor(255, 210, 90, 230));
    p.setBrush(gold);
    p.drawPath(swoosh);
    drawPlaneFromSide(p, QPointF(278, 30), 74, 28, QColor(245, 245, 250), QColor(30, 70, 170));

    // The name.
    QFont font = sansFont(58);
    font.setItalic(true);
    font.setLetterSpacing(QFont::PercentageSpacing, 96);
    p.setFont(font);
    const QRectF nameBox(12, 42, 300, 72);
    p.setPen(QColor(0, 0, 30, 160));
    p.drawText(nameBox.translated(3, 3), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Veltrano"));
    p.setPen(Qt::white);
    p.drawText(nameBox, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Veltrano"));
    p.end();
    return canvas;
}
