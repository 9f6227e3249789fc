// The language flags, 64 x 48 each.
#include "art.h"
#include "canvas.h"

QImage flagItaly() {
    QImage canvas = opaqueCanvas(64, 48, Qt::white);
    QPainter p(&canvas);
    p.fillRect(0, 0, 21, 48, QColor(0, 146, 70));
    p.fillRect(43, 0, 21, 48, QColor(206, 43, 55));
    p.end();
    return canvas;
}

QImage flagBritain() {
    QImage canvas = opaqueCanvas(64, 48, QColor(1, 33, 105));
    QPainter p;
    startPainting(p, canvas);
    // Drawn on the flag's own 60 x 30 grid, stretched to the picture.
    p.scale(64.0 / 60.0, 48.0 / 30.0);
    const QColor red(200, 16, 46);
    const QLineF diagonals[] = {{0, 0, 60, 30}, {60, 0, 0, 30}};

    p.setPen(QPen(Qt::white, 6));
    for (const QLineF& d : diagonals) p.drawLine(d);
    // The red saltire is counterchanged: in each quarter it runs on one side of the white one.
    QPainterPath quarters;
    quarters.addPolygon(QPolygonF{{30, 15}, {60, 15}, {60, 30}});
    quarters.addPolygon(QPolygonF{{30, 15}, {30, 30}, {0, 30}});
    quarters.addPolygon(QPolygonF{{30, 15}, {0, 15}, {0, 0}});
    quarters.addPolygon(QPolygonF{{30, 15}, {30, 0}, {60, 0}});
    p.save();
    p.setClipPath(quarters);
    p.setPen(QPen(red, 4));
    for (const QLineF& d : diagonals) p.drawLine(d);
    p.restore();

    p.setPen(QPen(Qt::white, 10, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QLineF(30, 0, 30, 30));
    p.drawLine(QLineF(0, 15, 60, 15));
    p.setPen(QPen(red, 6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QLineF(30, 0, 30, 30));
    p.drawLine(QLineF(0, 15, 60, 15));
    p.end();
    return canvas;
}
