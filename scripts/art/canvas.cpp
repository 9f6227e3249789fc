/*
 * Supplies blank images, painter and font setup, and two vector aeroplanes to the picture
 * functions. A picture creates a canvas, attaches its painter with startPainting and may then pass
 * that painter on to a plane function, which saves and restores its state. Both planes are defined
 * in units of their own length, so the painter's transform alone sets place, angle and size.
 */
#include "canvas.h"

#include <QPolygonF>

QImage transparentCanvas(int width, int height) {
    QImage canvas(width, height, QImage::Format_ARGB32_Premultiplied);
    // A QImage of a given size starts with uninitialised pixels, so the fill is needed even for an
    // empty canvas.
    canvas.fill(Qt::transparent);
    return canvas;
}

QImage opaqueCanvas(int width, int height, const QColor& fill) {
    QImage canvas(width, height, QImage::Format_RGB32);
    canvas.fill(fill);
    return canvas;
}

void startPainting(QPainter& painter, QImage& canvas) {
    painter.begin(&canvas);
    // The hints must follow begin(), which resets the painter's settings.
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
}

QFont sansFont(double pixelSize, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    // Qt rejects pixel sizes of zero or less, so a size such as 0.3, which rounds to 0, becomes 1.
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QPainterPath planeFromAbove() {
    // Right half from nose to tail; the left half mirrors it.
    const QPointF half[] = {{0.00, -0.50}, {0.035, -0.46}, {0.05, -0.38}, {0.05, -0.10},
                            {0.50, 0.10},  {0.50, 0.16},   {0.05, 0.06},  {0.05, 0.30},
                            {0.20, 0.42},  {0.20, 0.47},   {0.04, 0.44},  {0.00, 0.50}};
    QPolygonF outline;
    for (const QPointF& p : half) outline << p;
    // Walks back from tail to nose, leaving out the two points on the centre line so that they are
    // not doubled: 12 points plus 10 mirrored ones make 22.
    for (int i = int(std::size(half)) - 2; i > 0; --i) outline << QPointF(-half[i].x(), half[i].y());
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    // Two engines under the wings.
    path.addRoundedRect(QRectF(0.17, -0.07, 0.06, 0.14), 0.03, 0.03);
    path.addRoundedRect(QRectF(-0.23, -0.07, 0.06, 0.14), 0.03, 0.03);
    // The engines overlap the wings, and the default odd-even rule would turn the overlaps into
    // holes. The rule must be set before simplified(), which merges the shapes so that no outline
    // is stroked inside them.
    path.setFillRule(Qt::WindingFill);
    return path.simplified();
}

void drawPlaneFromAbove(QPainter& painter, QPointF centre, double size, double degrees, const QColor& body,
                        const QColor& outline, double outlineWidth) {
    painter.save();
    painter.translate(centre);
    painter.rotate(degrees);
    painter.scale(size, size);
    // The scale also enlarges the pen, so its width is divided by it: 1.2 at size 26 is about
    // 0.046 units, drawn 1.2 pixels wide. The size must not be zero.
    QPen pen(outline, outlineWidth / size);
    pen.setJoinStyle(Qt::RoundJoin);
    // Qt draws a pen of width 0 as a one-pixel line, so no outline needs NoPen.
    painter.setPen(outlineWidth > 0 ? pen : QPen(Qt::NoPen));
    painter.setBrush(body);
    painter.drawPath(planeFromAbove());
    painter.restore();
}

void drawPlaneFromSide(QPainter& painter, QPointF centre, double length, double degrees, const QColor& body,
                       const QColor& trim) {
    painter.save();
    painter.translate(centre);
    // Positive angles turn clockwise in QPainter, so the sign is flipped to raise the nose.
    painter.rotate(-degrees);
    painter.scale(length, length);
    painter.setPen(Qt::NoPen);

    // Tail fin and the far wing sit behind the fuselage.
    painter.setBrush(trim);
    painter.drawPolygon(QPolygonF{{-0.50, -0.02}, {-0.47, -0.20}, {-0.40, -0.20}, {-0.30, -0.02}});
    painter.setBrush(body.darker(125));
    painter.drawPolygon(QPolygonF{{-0.02, 0.00}, {-0.14, -0.07}, {-0.10, -0.07}, {0.06, 0.00}});

    // Fuselage: a long body with a rounded nose and an upswept tail.
    QPainterPath fuselage;
    fuselage.moveTo(-0.50, -0.03);
    fuselage.lineTo(0.40, -0.045);
    fuselage.cubicTo(0.47, -0.045, 0.50, -0.01, 0.50, 0.01);
    fuselage.cubicTo(0.50, 0.03, 0.46, 0.045, 0.40, 0.045);
    fuselage.lineTo(-0.30, 0.045);
    fuselage.lineTo(-0.50, 0.00);
    fuselage.closeSubpath();
    painter.setBrush(body);
    painter.drawPath(fuselage);

    // Cheat line, windows and cockpit.
    painter.setBrush(trim);
    painter.drawRect(QRectF(-0.36, 0.012, 0.80, 0.012));
    painter.setBrush(QColor(40, 50, 70));
    // Gives 19 windows, the last at x = 0.33, short of the cockpit glass at 0.43.
    for (double x = -0.30; x < 0.34; x += 0.035) painter.drawEllipse(QRectF(x, -0.020, 0.014, 0.016));
    painter.drawPolygon(QPolygonF{{0.43, -0.030}, {0.475, -0.020}, {0.48, -0.010}, {0.43, -0.012}});

    // Near wing and its engine.
    painter.setBrush(body.darker(110));
    // The wing root lies within the fuselage, which would hide it if painted later.
    painter.drawPolygon(QPolygonF{{0.08, 0.02}, {-0.10, 0.16}, {-0.05, 0.16}, {0.16, 0.03}});
    painter.setBrush(body.darker(140));
    painter.drawRoundedRect(QRectF(0.02, 0.055, 0.14, 0.045), 0.02, 0.02);
    painter.restore();
}
