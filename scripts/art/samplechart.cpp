// The sample procedure chart of the start screen: an instrument approach to an invented airport, plainly
// marked as a sample so that nobody mistakes it for a real chart.
#include "art.h"
#include "canvas.h"

namespace {

const QColor kInk(20, 20, 30);
const QColor kWarning(200, 20, 30);
const QColor kCourse(170, 20, 120);
const QColor kWater(150, 190, 230);

// Both banners take their text from here, so the top and the bottom of the chart cannot say
// different things.
const QString kNotForNavigation = QStringLiteral("SAMPLE - NOT FOR NAVIGATION");

// The lettering follows the banner's height: 20 px gives size 12.4, 18 px gives 11.16. The pen
// stays white afterwards, so whoever draws next must set a colour.
void warningBanner(QPainter& p, QRectF area) {
    p.fillRect(area, kWarning);
    p.setPen(Qt::white);
    p.setFont(sansFont(area.height() * 0.62));
    p.drawText(area, Qt::AlignCenter, kNotForNavigation);
}

// The point is the left end of the text's baseline, not its top corner, so the letters stand above
// it. Pen and font stay changed; the drawing code sets its pen again after a label before it draws
// lines.
void label(QPainter& p, QPointF at, const QString& text, double size = 9, bool bold = false,
           const QColor& colour = kInk) {
    p.setPen(colour);
    p.setFont(sansFont(size, bold));
    p.drawText(at, text);
}

// The white filling hides the course line under the symbol, so a fix has to be drawn after that
// line. The name's baseline lies 4 px above the triangle's tip.
void fix(QPainter& p, QPointF at, const QString& name) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF{at + QPointF(0, -5), at + QPointF(5, 4), at + QPointF(-5, 4)});
    label(p, at + QPointF(-14, -9), name, 8, true);
}

void header(QPainter& p, QRectF box) {
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box);
    label(p, box.topLeft() + QPointF(8, 22), QStringLiteral("ZZZZ"), 20, true);
    label(p, box.topLeft() + QPointF(8, 38), QStringLiteral("VELTRANO SAMPLE FIELD"), 9, true);
    p.setFont(sansFont(15));
    // The text takes the ink colour from the pen that the label call before it left set. The
    // rectangle is 8 px narrower than the box, which gives the right-aligned text the same margin
    // as the labels on the left.
    p.drawText(QRectF(box.left(), box.top() + 4, box.width() - 8, 24), Qt::AlignRight,
               QStringLiteral("ILS RWY 27"));
    p.setFont(sansFont(8, false));
    p.drawText(QRectF(box.left(), box.top() + 26, box.width() - 8, 16), Qt::AlignRight,
               QStringLiteral("ELEV 212'   CRS 272°"));
    p.setPen(QPen(kInk, 1));
    p.drawLine(QPointF(box.left(), box.top() + 46), QPointF(box.right(), box.top() + 46));
    label(p, box.topLeft() + QPointF(8, 60),
          QStringLiteral("ATIS 127.45   APP 120.25   TWR 118.70   ILS 110.30 IVT"), 8);
}

void planView(QPainter& p, QRectF box) {
    p.save();
    // Nothing below may spill over the frame, above all the turned watermark. The clip lasts until
    // the outer restore.
    p.setClipRect(box);
    p.fillRect(box, Qt::white);

    // A lake and spot heights give the chart something to stand on.
    p.setPen(Qt::NoPen);
    p.setBrush(kWater);
    p.drawEllipse(QRectF(box.left() + 220, box.top() + 200, 90, 50));
    for (QPointF at : {QPointF(60, 60), QPointF(250, 70), QPointF(40, 250), QPointF(300, 270)}) {
        const QPointF pos = box.topLeft() + at;
        p.setPen(QPen(kInk, 0.8));
        p.setBrush(kInk);
        p.drawPolygon(QPolygonF{pos + QPointF(0, -3), pos + QPointF(3, 2), pos + QPointF(-3, 2)});
        // The height is made up from the position: the point (60, 60) gives 900 + 120 * 3 = 1260,
        // and (300, 270) gives 2610. Moving a point therefore changes its number.
        label(p, pos + QPointF(5, 3), QString::number(900 + int(at.x() + at.y()) * 3), 7);
    }

    // Runway, course and both fixes share this height, because the approach is drawn as a level
    // line flown from right to left. Most other positions hang on the threshold, the fixes or the
    // beacon, so moving one of these takes its details along.
    const double courseY = box.top() + 170;
    const QPointF threshold(box.left() + 110, courseY);
    const QPointF velta(box.left() + 235, courseY), nordo(box.left() + 325, courseY);
    const QPointF beacon(box.left() + 120, box.top() + 70);

    // The localizer's feather and the final approach course.
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(QColor(235, 235, 235));
    p.drawPolygon(
        QPolygonF{threshold + QPointF(40, 0), threshold + QPointF(150, -9), threshold + QPointF(150, 9)});
    p.setPen(QPen(kInk, 0.8));
    // The cross line sits halfway along the feather, 55 of its 110 px, where the half-width is
    // half of 9: hence the 4.5.
    p.drawLine(threshold + QPointF(95, -4.5), threshold + QPointF(95, 4.5));
    p.setPen(QPen(kCourse, 2));
    p.drawLine(threshold, nordo);
    p.setBrush(kCourse);
    p.drawPolygon(
        QPolygonF{threshold + QPointF(70, 0), threshold + QPointF(80, -4), threshold + QPointF(80, 4)});
    label(p, threshold + QPointF(50, 22), QStringLiteral("272°"), 10, true, kCourse);

    // The holding pattern over the initial fix.
    QPainterPath hold;
    hold.moveTo(nordo);
    hold.lineTo(nordo + QPointF(-45, 0));
    // Qt counts arc angles counter-clockwise from three o'clock, and a negative sweep runs
    // clockwise. This arc starts at 270, the bottom of its circle, exactly where the line before
    // it ended, and climbs round the left side to the top. If circle and line did not meet, arcTo
    // would add a connecting line. The second arc goes from the top round the right side back to
    // the fix.
    hold.arcTo(QRectF(nordo.x() - 63, nordo.y() - 36, 36, 36), 270, -180);
    hold.lineTo(nordo + QPointF(0, -36));
    hold.arcTo(QRectF(nordo.x() - 18, nordo.y() - 36, 36, 36), 90, -180);
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(hold);
    label(p, nordo + QPointF(-62, -42), QStringLiteral("4000"), 8, true);

    // The runway, the missed approach to the beacon and the beacon's compass rose.
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawRect(QRectF(threshold.x() - 70, courseY - 3, 70, 6));
    QPainterPath missed;
    missed.moveTo(threshold + QPointF(-70, 0));
    missed.lineTo(threshold + QPointF(-85, 0));
    // The first control point continues the straight piece before it, so the track starts to bend
    // without a kink.
    missed.cubicTo(threshold + QPointF(-105, 0), threshold + QPointF(-105, -60), beacon + QPointF(-20, 20));
    missed.lineTo(beacon);
    p.setPen(QPen(kInk, 1.2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawPath(missed);
    p.setPen(QPen(kInk, 0.8));
    p.drawEllipse(beacon, 34, 34);
    for (int deg = 0; deg < 360; deg += 30) {
        const double a = deg * M_PI / 180;
        // Sine for x and minus cosine for y turn a compass bearing into a screen direction, as y
        // grows downwards: 0 degrees points up, 90 points right. The twelve ticks run from radius
        // 29 out to the circle at 34.
        const QPointF dir(std::sin(a), -std::cos(a));
        p.drawLine(beacon + dir * 29, beacon + dir * 34);
    }
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(Qt::white);
    QPolygonF hexagon;
    for (int i = 0; i < 6; ++i)
        hexagon << beacon + QPointF(6 * std::cos(i * M_PI / 3), 6 * std::sin(i * M_PI / 3));
    // The white hexagon covers the end of the dashed track, which runs to the beacon's centre, so
    // it must be painted after it.
    p.drawPolygon(hexagon);
    p.setBrush(kInk);
    p.drawEllipse(beacon, 1.5, 1.5);
    label(p, beacon + QPointF(38, -4), QStringLiteral("VELTRANO"), 8, true);
    label(p, beacon + QPointF(38, 7), QStringLiteral("113.90 VTR"), 8);

    fix(p, velta, QStringLiteral("VELTA"));
    label(p, velta + QPointF(-14, 18), QStringLiteral("D8.0"), 8);
    fix(p, nordo, QStringLiteral("NORDO"));
    label(p, nordo + QPointF(-40, 18), QStringLiteral("IAF D14.0"), 8);

    // Minimum sector altitude and scale.
    const QPointF msa(box.right() - 42, box.top() + 42);
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::white);
    p.drawEllipse(msa, 32, 32);
    label(p, msa + QPointF(-16, -6), QStringLiteral("MSA"), 8, true);
    label(p, msa + QPointF(-14, 6), QStringLiteral("3400"), 8);
    label(p, msa + QPointF(-21, 18), QStringLiteral("25 NM VTR"), 6);
    p.setPen(QPen(kInk, 1.5));
    const QPointF scale(box.left() + 12, box.bottom() - 14);
    p.drawLine(scale, scale + QPointF(60, 0));
    // Six ticks, 12 px apart, split the 60 px bar into five miles.
    for (int i = 0; i <= 5; ++i) p.drawLine(scale + QPointF(i * 12, 0), scale + QPointF(i * 12, -3));
    label(p, scale + QPointF(64, 3), QStringLiteral("5 NM"), 7);

    // The sample watermark across the plan view.
    p.save();
    // With the origin at the centre of the box, the text rectangle, itself centred on zero, turns
    // about the middle of the plan. The pen's low alpha keeps the chart readable beneath it.
    p.translate(box.center());
    p.rotate(-38);
    p.setPen(QColor(230, 40, 50, 70));
    p.setFont(sansFont(58));
    p.drawText(QRectF(-220, -40, 440, 80), Qt::AlignCenter, QStringLiteral("SAMPLE"));
    p.restore();
    p.restore();

    // The frame waits until the clip is gone; inside it, the outer half of the line would be cut
    // away.
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box);
}

void profileView(QPainter& p, QRectF box) {
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(Qt::white);
    p.drawRect(box);
    const double ground = box.bottom() - 16;
    const double runwayX = box.left() + 40, veltaX = box.left() + 220, nordoX = box.right() - 20;
    // The heights are not in proportion: 3000 lies 54 px above the ground line, and the next 1000
    // takes 24 px. A further altitude needs a position chosen by hand.
    const double y3000 = box.top() + 50, y4000 = box.top() + 26;

    p.setPen(QPen(kInk, 1));
    p.drawLine(QPointF(box.left() + 6, ground), QPointF(box.right() - 6, ground));
    p.setBrush(kInk);
    p.drawRect(QRectF(runwayX - 30, ground - 3, 30, 3));
    // Level at 4000 from the initial fix, step down to 3000, then the glide path to the threshold.
    p.setPen(QPen(kCourse, 2));
    p.drawLine(QPointF(nordoX, y4000), QPointF(veltaX + 50, y4000));
    p.drawLine(QPointF(veltaX + 50, y4000), QPointF(veltaX + 30, y3000));
    p.drawLine(QPointF(veltaX + 30, y3000), QPointF(veltaX, y3000));
    // The glide path ends 4 px above the ground line, just over the runway bar, which is 3 px
    // high.
    p.drawLine(QPointF(veltaX, y3000), QPointF(runwayX, ground - 4));
    p.setPen(QPen(kInk, 1, Qt::DashLine));
    p.drawLine(QPointF(veltaX, y3000), QPointF(veltaX, ground));
    p.drawLine(QPointF(nordoX, y4000), QPointF(nordoX, ground));
    label(p, QPointF(veltaX - 14, y3000 - 6), QStringLiteral("VELTA"), 8, true);
    label(p, QPointF(veltaX + 4, y3000 + 14), QStringLiteral("3000"), 8, true);
    label(p, QPointF(nordoX - 62, y4000 - 6), QStringLiteral("NORDO 4000"), 8, true);
    label(p, QPointF(box.left() + 80, box.top() + 52), QStringLiteral("GS 3.00°"), 8, false, kCourse);
    label(p, QPointF(box.left() + 8, ground - 10), QStringLiteral("TCH 50'"), 7);
    label(p, QPointF(veltaX - 10, box.bottom() - 4), QStringLiteral("D8.0"), 7);
    label(p, QPointF(runwayX - 16, box.bottom() - 4), QStringLiteral("RWY 27"), 7);
    label(p, QPointF(box.left() + 8, box.top() + 14),
          QStringLiteral("MISSED APPROACH: CLIMB TO 2000, TURN LEFT"), 7);
    label(p, QPointF(box.left() + 8, box.top() + 23), QStringLiteral("DIRECT VTR AND HOLD."), 7);
}

void minima(QPainter& p, QRectF box) {
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(Qt::white);
    p.drawRect(box);
    // Five equal columns: the first holds the row titles, the other four the aircraft categories.
    // That is why the cells below are placed at column i + 1.
    const double col = box.width() / 5;
    const QStringList categories{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                 QStringLiteral("D")};
    p.setPen(QPen(kInk, 0.8));
    for (int i = 1; i < 5; ++i)
        p.drawLine(QPointF(box.left() + col * i, box.top()), QPointF(box.left() + col * i, box.bottom()));
    for (double y : {box.top() + 16, box.top() + 38})
        p.drawLine(QPointF(box.left(), y), QPointF(box.right(), y));
    p.setFont(sansFont(8));
    p.drawText(QRectF(box.left(), box.top(), col, 16), Qt::AlignCenter, QStringLiteral("CAT"));
    for (int i = 0; i < 4; ++i)
        p.drawText(QRectF(box.left() + col * (i + 1), box.top(), col, 16), Qt::AlignCenter, categories[i]);
    p.drawText(QRectF(box.left(), box.top() + 16, col, 22), Qt::AlignCenter, QStringLiteral("S-ILS 27"));
    p.drawText(QRectF(box.left(), box.top() + 38, col, box.height() - 38), Qt::AlignCenter,
               QStringLiteral("CIRCLING"));
    p.setFont(sansFont(8, false));
    // One value for each category, in the same order. The loops index both lists from 0 to 3, so
    // neither may have fewer than four entries.
    const QStringList circling{QStringLiteral("860'"), QStringLiteral("900'"), QStringLiteral("1040'"),
                               QStringLiteral("1200'")};
    for (int i = 0; i < 4; ++i) {
        p.drawText(QRectF(box.left() + col * (i + 1), box.top() + 16, col, 22), Qt::AlignCenter,
                   QStringLiteral("412' (200')"));
        p.drawText(QRectF(box.left() + col * (i + 1), box.top() + 38, col, box.height() - 38),
                   Qt::AlignCenter, circling[i]);
    }
}

}  // namespace

QImage sampleChart() {
    const int w = 363, h = 631;
    QImage canvas = opaqueCanvas(w, h, QColor(252, 252, 248));
    QPainter p;
    startPainting(p, canvas);
    // The parts are stacked by fixed positions with gaps of 4 to 6 px: the header ends at 98 and
    // the plan view starts at 102. Making one part taller means moving all those below it and
    // raising h.
    warningBanner(p, QRectF(6, 6, w - 12, 20));
    header(p, QRectF(6, 30, w - 12, 68));
    planView(p, QRectF(6, 102, w - 12, 300));
    profileView(p, QRectF(6, 406, w - 12, 120));
    minima(p, QRectF(6, 530, w - 12, 60));
    warningBanner(p, QRectF(6, 596, w - 12, 18));
    // The banner before this left a white pen, which would be all but invisible on the nearly
    // white paper.
    p.setPen(kInk);
    p.setFont(sansFont(7, false));
    p.drawText(QRectF(6, 615, w - 12, 14), Qt::AlignCenter,
               QStringLiteral("Invented airport, drawn for the Veltrano program"));
    p.end();
    return canvas;
}
