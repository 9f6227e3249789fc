// The program icon: an aeroplane flying over a procedure chart.
#include "art.h"
#include "canvas.h"

namespace {

void drawChartPage(QPainter& p) {
    p.save();
    p.translate(29, 33);
    p.rotate(-9);
    const QRectF page(-22, -24, 44, 48);

    // Shadow, then the page with its folded top-right corner.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(page.translated(2, 2), 2, 2);
    QPainterPath sheet;
    sheet.moveTo(page.topLeft());
    sheet.lineTo(page.right() - 9, page.top());
    sheet.lineTo(page.right(), page.top() + 9);
    sheet.lineTo(page.bottomRight());
    sheet.lineTo(page.bottomLeft());
    sheet.closeSubpath();
    p.setBrush(QColor(252, 250, 240));
    p.setPen(QPen(QColor(50, 60, 80), 1.3));
    p.drawPath(sheet);
    p.setBrush(QColor(215, 210, 195));
    p.drawPolygon(QPolygonF{
        {page.right() - 9, page.top()}, {page.right() - 9, page.top() + 9}, {page.right(), page.top() + 9}});

    // Chart content: header rule, range rings round a beacon, the approach course and the runway.
    p.setPen(QPen(QColor(40, 60, 110), 1.2));
    p.drawLine(QPointF(page.left() + 3, page.top() + 6), QPointF(page.right() - 11, page.top() + 6));
    p.setPen(QPen(QColor(70, 120, 200), 1.0));
    p.setBrush(Qt::NoBrush);
    const QPointF beacon(-6, 6);
    p.drawEllipse(beacon, 14, 14);
    p.drawEllipse(beacon, 8, 8);
    p.setPen(QPen(QColor(200, 30, 120), 1.2, Qt::DashLine));
    p.drawLine(beacon, QPointF(14, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 60, 110));
    p.drawEllipse(beacon, 2.2, 2.2);
    p.save();
    p.translate(14, 20);
    p.rotate(35);
    p.setBrush(QColor(60, 60, 60));
    p.drawRect(QRectF(-1.8, -7, 3.6, 14));
    p.restore();
    p.restore();
}

}  // namespace

QImage programIcon() {
    QImage canvas = transparentCanvas(64, 64);
    QPainter p;
    startPainting(p, canvas);
    drawChartPage(p);

    // The aeroplane's shadow on the chart, then the aeroplane heading up and to the right.
    drawPlaneFromAbove(p, QPointF(38, 30), 40, 45, QColor(0, 0, 0, 60), Qt::transparent, 0);
    drawPlaneFromAbove(p, QPointF(40, 24), 40, 45, QColor(40, 100, 200), QColor(10, 25, 70), 1.6);
    p.setPen(Qt::NoPen);
    // A highlight along the fuselage makes the aeroplane read at 16 px too.
    p.setBrush(QColor(255, 255, 255, 150));
    p.save();
    p.translate(40, 24);
    p.rotate(45);
    p.drawRoundedRect(QRectF(-0.8, -17, 1.6, 26), 0.8, 0.8);
    p.restore();
    p.end();
    return canvas;
}
