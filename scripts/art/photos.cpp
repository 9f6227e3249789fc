// The collage of the main window's start screen: drawn scenes of airports, a control tower and control rooms.
// Each picture has the pixel size of its place in the collage.
#include <QRandomGenerator>

#include "art.h"
#include "canvas.h"

namespace {

// The gradient runs straight down the area's left edge, so the colour changes with height only.
// fillRect takes it directly and leaves the painter's pen and brush alone. Callers end the area at
// the horizon or up to 2 px below it and paint the ground afterwards, so the order sky, then
// ground, must stay.
void paintSky(QPainter& p, QRectF area, QColor top, QColor horizon) {
    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setColorAt(0, top);
    sky.setColorAt(1, horizon);
    p.fillRect(area, sky);
}

// Three overlapping ellipses, the white a little denser where they overlap because it is
// translucent. The shape reaches 1.2 sizes to the left of the point and 1.3 to the right: size 10
// at x = 118 covers x = 106 to 131. The painter is left without a pen and with the cloud's white
// brush, so callers set their own before drawing further shapes.
void paintCloud(QPainter& p, QPointF at, double size) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 190));
    p.drawEllipse(at, size, size * 0.45);
    p.drawEllipse(at + QPointF(size * 0.6, size * 0.1), size * 0.7, size * 0.35);
    p.drawEllipse(at + QPointF(-size * 0.6, size * 0.12), size * 0.6, size * 0.3);
}

// A round radar screen with range rings, a fading sweep and a few echoes.
void paintRadarScope(QPainter& p, QPointF centre, double radius, double sweepDegrees, bool labels) {
    // The state is saved because this function changes pen, brush and font. paintConsole and
    // radarScreen go on drawing with the painter afterwards, and paintConsole counts on its own
    // "no pen" still being in force.
    p.save();
    // The pen straddles the circle, so the rim covers 0.94 to 1.06 of the radius. That is where
    // the 0.94 below comes from: sweep and cross lines stop at the rim's inner edge. Space round a
    // scope must allow for the outer 6 %.
    p.setPen(QPen(QColor(30, 40, 35), radius * 0.12));
    p.setBrush(QColor(5, 25, 10));
    p.drawEllipse(centre, radius, radius);
    // A conical gradient starts at the given angle, counted counter-clockwise from three o'clock.
    // Position 0.15 lies 54 degrees further on and 0.3 lies 108 degrees further on, where the glow
    // has faded out. The clear stop at 1 meets the bright one at 0, which gives the beam its sharp
    // front edge.
    QConicalGradient sweep(centre, sweepDegrees);
    sweep.setColorAt(0, QColor(120, 255, 140, 200));
    sweep.setColorAt(0.15, QColor(60, 200, 80, 40));
    sweep.setColorAt(0.3, QColor(0, 0, 0, 0));
    sweep.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sweep);
    p.drawEllipse(centre, radius * 0.94, radius * 0.94);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(60, 180, 80, 150), qMax(0.6, radius / 60)));
    // Three rings, at a quarter, half and three quarters of the radius. The limit of 0.95 keeps
    // out a fourth one, which would fall on the rim.
    for (double r = radius / 4; r < radius * 0.95; r += radius / 4) p.drawEllipse(centre, r, r);
    p.drawLine(centre - QPointF(radius * 0.94, 0), centre + QPointF(radius * 0.94, 0));
    p.drawLine(centre - QPointF(0, radius * 0.94), centre + QPointF(0, radius * 0.94));

    // The fixed seed makes each scope show the same echoes, scaled to its radius, so the picture
    // does not change from run to run. The angle is drawn before the distance, and an extra draw
    // in the loop would move the echoes that follow.
    QRandomGenerator echoes(7);
    p.setFont(sansFont(qMax(5.0, radius / 7), false));
    for (int i = 0; i < 6; ++i) {
        // The distance falls between 0.2 and 0.85 of the radius, so an echo stays clear of both
        // the centre and the rim.
        const double angle = echoes.bounded(360.0) * M_PI / 180,
                     distance = radius * (0.2 + echoes.bounded(0.65));
        const QPointF at = centre + QPointF(std::cos(angle) * distance, std::sin(angle) * distance);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(180, 255, 170));
        p.drawEllipse(at, qMax(1.0, radius / 30), qMax(1.0, radius / 30));
        if (labels) {
            p.setPen(QColor(140, 230, 140));
            // The call signs step by 37: VL100, VL137, VL174 and so on up to VL285.
            p.drawText(at + QPointF(radius / 20, -radius / 20), QStringLiteral("VL%1").arg(100 + 37 * i));
        }
    }
    p.restore();
}

// Airport: a control tower on a sunny day (142 x 105).
QImage controlTower() {
    const int w = 142, h = 105;
    QImage canvas = opaqueCanvas(w, h, Qt::white);
    QPainter p;
    startPainting(p, canvas);
    paintSky(p, QRectF(0, 0, w, 80), QColor(70, 130, 210), QColor(195, 222, 245));
    paintCloud(p, QPointF(28, 22), 14);
    paintCloud(p, QPointF(118, 40), 10);
    p.fillRect(QRectF(0, 78, w, h - 78), QColor(110, 150, 80));
    p.fillRect(QRectF(0, 90, w, 8), QColor(140, 140, 145));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(175, 175, 185));
    p.drawRect(QRectF(90, 66, 52, 14));  // terminal in the distance
    p.setBrush(QColor(80, 110, 140));
    p.drawRect(QRectF(92, 69, 48, 4));

    // The tower: a tapering shaft, the glass cab, the roof and its mast.
    QLinearGradient concrete(QPointF(58, 0), QPointF(82, 0));
    concrete.setColorAt(0, QColor(240, 236, 228));
    concrete.setColorAt(1, QColor(160, 155, 148));
    p.setBrush(concrete);
    // The shaft runs down to y = 92, the foot of the base building, which is drawn over it next
    // and hides its lower end.
    p.drawPolygon(QPolygonF{{62, 92}, {80, 92}, {77, 36}, {65, 36}});
    p.setBrush(QColor(200, 196, 188));
    p.drawRect(QRectF(50, 80, 42, 12));  // base building
    p.setBrush(QColor(90, 110, 140));
    for (int x = 53; x < 90; x += 7) p.drawRect(QRectF(x, 83, 4, 4));
    p.setBrush(QColor(120, 118, 112));
    // The flare under the cab: its top edge, 56 to 86, equals the lower edge of the glass, and it
    // narrows towards the shaft. Change these numbers together with the glass polygon.
    p.drawPolygon(QPolygonF{{56, 36}, {86, 36}, {80, 41}, {62, 41}});
    QLinearGradient glass(QPointF(0, 20), QPointF(0, 36));
    glass.setColorAt(0, QColor(30, 60, 80));
    glass.setColorAt(1, QColor(90, 150, 170));
    p.setBrush(glass);
    p.drawPolygon(QPolygonF{{52, 20}, {90, 20}, {86, 36}, {56, 36}});
    p.setPen(QPen(QColor(60, 60, 60), 1));
    // Each bar's lower end moves a tenth of the way towards the cab's middle at x = 71, so the
    // bars lean inwards like the walls: the one at 58 ends at 59.3, the one at 82 ends at 80.9.
    for (double x = 58; x < 88; x += 6) p.drawLine(QPointF(x, 20), QPointF(x + (71 - x) * 0.1, 36));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 230, 230));
    p.drawRect(QRectF(50, 16, 42, 4));
    p.setPen(QPen(QColor(80, 80, 80), 1.2));
    p.drawLine(QPointF(71, 16), QPointF(71, 3));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 40, 40));
    p.drawEllipse(QPointF(71, 3), 1.5, 1.5);
    // The painter lets go of the image before it is returned. Without this it would still be
    // active while the return value is made, since locals are destroyed only after that. The other
    // scenes end the same way.
    p.end();
    return canvas;
}

// Airport: an airliner at the gate in front of the terminal (190 x 97).
QImage apron() {
    const int w = 190, h = 97;
    QImage canvas = opaqueCanvas(w, h, Qt::white);
    QPainter p;
    startPainting(p, canvas);
    paintSky(p, QRectF(0, 0, w, 50), QColor(100, 160, 225), QColor(215, 230, 245));
    paintCloud(p, QPointF(150, 14), 12);
    p.fillRect(QRectF(0, 50, w, h - 50), QColor(150, 150, 150));

    // Terminal with its glass front.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 210, 215));
    p.drawRect(QRectF(0, 24, w, 30));
    QLinearGradient glass(QPointF(0, 28), QPointF(0, 50));
    glass.setColorAt(0, QColor(60, 100, 140));
    glass.setColorAt(1, QColor(140, 180, 210));
    p.setBrush(glass);
    p.drawRect(QRectF(0, 28, w, 20));
    p.setPen(QPen(QColor(90, 90, 100), 1));
    for (int x = 8; x < w; x += 12) p.drawLine(x, 28, x, 48);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 90, 95));
    p.drawRect(QRectF(0, 21, w, 4));  // roof edge

    // Apron markings, the jet bridge and the aeroplane.
    p.setPen(QPen(QColor(240, 200, 40), 1.5));
    p.drawLine(QPointF(0, 88), QPointF(w, 80));
    p.drawLine(QPointF(120, 54), QPointF(120, h));
    // The aeroplane comes after the terminal and the markings, and before the jet bridge, so that
    // the bridge stands in front of it. The wheels further down have fixed picture coordinates:
    // whoever moves or resizes the aeroplane must move them too.
    drawPlaneFromSide(p, QPointF(92, 66), 150, 0, QColor(250, 250, 252), QColor(200, 40, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(180, 180, 185));
    p.drawPolygon(QPolygonF{{150, 44}, {168, 44}, {168, 56}, {150, 56}});
    p.drawPolygon(QPolygonF{{150, 44}, {150, 56}, {146, 60}, {146, 50}});
    p.setBrush(QColor(50, 50, 50));
    p.drawRect(QRectF(158, 56, 3, 16));
    p.setBrush(QColor(30, 30, 30));  // undercarriage
    p.drawEllipse(QRectF(60, 73, 5, 5));
    p.drawEllipse(QRectF(80, 73, 5, 5));
    p.drawEllipse(QRectF(149, 73, 4, 4));
    p.end();
    return canvas;
}

// Airport: the runway at night with its lights (190 x 97).
QImage runwayAtNight() {
    const int w = 190, h = 97;
    QImage canvas = opaqueCanvas(w, h, Qt::black);
    QPainter p;
    startPainting(p, canvas);
    const double horizon = 40, vanish = 95;
    paintSky(p, QRectF(0, 0, w, horizon), QColor(5, 10, 35), QColor(200, 110, 60));
    p.fillRect(QRectF(0, horizon, w, h - horizon), QColor(15, 20, 18));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 42, 48));
    p.drawPolygon(
        QPolygonF{{vanish - 3, horizon}, {vanish + 3, horizon}, {vanish + 70, h}, {vanish - 70, h}});
    for (int side : {-1, 1}) {
        for (int i = 0; i < 16; ++i) {
            // The power bunches the lights near the horizon and spreads them towards the viewer,
            // which gives the perspective. Light 5 has t = (5/15)^1.8, about 0.14, and so sits
            // only 8 px below the horizon, though it is a third of the way through the row.
            const double t = std::pow(i / 15.0, 1.8);
            // The offset grows from 3 to 70 px, the same half-widths as the runway polygon above,
            // so the lights follow its edges. Both have to change together.
            const double y = horizon + (h - horizon) * t, x = vanish + side * (3 + 67 * t);
            // The gradient's radius equals that of the ellipse, so the glow is fully transparent
            // where the shape ends and no hard edge shows.
            QRadialGradient glow(QPointF(x, y), 1 + 4 * t);
            glow.setColorAt(0, QColor(255, 245, 200));
            glow.setColorAt(1, QColor(255, 200, 80, 0));
            p.setBrush(glow);
            p.drawEllipse(QPointF(x, y), 1 + 4 * t, 1 + 4 * t);
        }
    }
    p.setBrush(QColor(230, 230, 230));
    for (int i = 0; i < 6; ++i) {  // centre line
        // The same power as for the edge lights keeps the marks in the same perspective. Each mark
        // fills 0.2 to 0.55 of its sixth of the runway; the last one runs from about y = 84 to
        // 89.5.
        const double t0 = std::pow((i + 0.2) / 6.0, 1.8), t1 = std::pow((i + 0.55) / 6.0, 1.8);
        const double y0 = horizon + (h - horizon) * t0, y1 = horizon + (h - horizon) * t1;
        p.drawPolygon(QPolygonF{{vanish - 0.3 - 1.5 * t0, y0},
                                {vanish + 0.3 + 1.5 * t0, y0},
                                {vanish + 0.3 + 1.5 * t1, y1},
                                {vanish - 0.3 - 1.5 * t1, y1}});
    }
    // Green threshold lights across the near end, red end lights far away.
    for (double x = vanish - 66; x <= vanish + 66; x += 8) {
        // Seventeen lights, from x = 29 to 157, near the runway's full width at this height. Their
        // centres lie 3 px above the lower edge and the glow is 4 px in radius, so the picture
        // cuts off the lowest part.
        QRadialGradient glow(QPointF(x, h - 3), 4);
        glow.setColorAt(0, QColor(190, 255, 190));
        glow.setColorAt(1, QColor(40, 220, 60, 0));
        p.setBrush(glow);
        p.drawEllipse(QPointF(x, h - 3), 4, 4);
    }
    p.setBrush(QColor(255, 60, 40));
    for (double x = vanish - 3; x <= vanish + 3; x += 2) p.drawEllipse(QPointF(x, horizon + 0.5), 0.8, 0.8);
    p.setBrush(QColor(255, 255, 255));
    QRandomGenerator stars(3);
    // The stars' heights are whole pixels from 0 to 24, well above the horizon at 40, so none
    // lands on the ground although they are drawn last.
    for (int i = 0; i < 25; ++i) p.drawEllipse(QPointF(stars.bounded(w), stars.bounded(25)), 0.4, 0.4);
    p.end();
    return canvas;
}

// A controller's desk: the console front, keyboard and a rounded screen.
void paintConsole(QPainter& p, QRectF desk, double scopeRadius, double sweep) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 75, 85));
    p.drawRect(desk);
    p.setBrush(QColor(110, 115, 125));
    p.drawRect(QRectF(desk.left(), desk.top(), desk.width(), 3));
    // The centre lies 0.9 radii above the desk, so the scope, painted after the desk, overlaps its
    // top edge and seems set into it. With radius 14 and the desk at y = 66 the centre is at 53.4
    // and the rim reaches 68.2, above the keyboard at 72.
    paintRadarScope(p, QPointF(desk.center().x(), desk.top() - scopeRadius * 0.9), scopeRadius, sweep, false);
    p.setBrush(QColor(35, 35, 40));
    p.drawRect(QRectF(desk.center().x() - scopeRadius * 0.8, desk.top() + 6, scopeRadius * 1.6, 4));
}

// A controller seen from behind: head and shoulders.
void paintController(QPainter& p, QPointF neck, double size, const QColor& shirt) {
    // Every measure is a multiple of size. The head is painted after the shoulders and reaches
    // 0.17 sizes below the neck point, so no gap opens between them.
    p.setPen(Qt::NoPen);
    p.setBrush(shirt);
    p.drawRoundedRect(QRectF(neck.x() - size, neck.y(), size * 2, size * 1.6), size * 0.6, size * 0.6);
    p.setBrush(QColor(60, 40, 30));
    p.drawEllipse(QPointF(neck.x(), neck.y() - size * 0.45), size * 0.55, size * 0.62);
    p.setBrush(QColor(20, 20, 20));  // headset band
    p.drawRect(QRectF(neck.x() - size * 0.6, neck.y() - size * 0.6, size * 1.2, size * 0.12));
}

// Control room: radar positions of an approach control centre (190 x 105).
QImage radarRoom() {
    const int w = 190, h = 105;
    QImage canvas = opaqueCanvas(w, h, QColor(20, 24, 35));
    QPainter p;
    startPainting(p, canvas);
    QLinearGradient wall(QPointF(0, 0), QPointF(0, 60));
    wall.setColorAt(0, QColor(15, 18, 28));
    wall.setColorAt(1, QColor(40, 45, 60));
    p.fillRect(QRectF(0, 0, w, 60), wall);
    p.fillRect(QRectF(0, 60, w, h - 60), QColor(30, 32, 40));
    // A wall display with the sector map.
    p.setPen(QPen(QColor(80, 90, 110), 1));
    p.setBrush(QColor(10, 30, 60));
    p.drawRect(QRectF(40, 6, 110, 28));
    p.setPen(QPen(QColor(90, 160, 230), 0.8));
    // drawPolyline does not fill, so the display's dark blue brush can stay set.
    p.drawPolyline(QPolygonF{{45, 28}, {70, 14}, {95, 22}, {120, 10}, {145, 18}});
    p.drawPolyline(QPolygonF{{60, 32}, {85, 24}, {110, 30}, {140, 26}});
    // Three desks 56 px wide, 63 px apart, with a 4 px margin at both ends. The scopes rise to
    // about y = 38.6 and so stay clear of the wall display, which ends at 34. The controllers
    // follow last because they sit in front.
    paintConsole(p, QRectF(4, 66, 56, 39), 14, 40);
    paintConsole(p, QRectF(67, 66, 56, 39), 14, 200);
    paintConsole(p, QRectF(130, 66, 56, 39), 14, 310);
    paintController(p, QPointF(40, 88), 9, QColor(200, 210, 230));
    paintController(p, QPointF(150, 90), 9, QColor(90, 120, 170));
    p.end();
    return canvas;
}

// Airport: an airliner lifting off (139 x 113).
QImage takeOff() {
    const int w = 139, h = 113;
    QImage canvas = opaqueCanvas(w, h, Qt::white);
    QPainter p;
    startPainting(p, canvas);
    paintSky(p, QRectF(0, 0, w, 92), QColor(40, 100, 200), QColor(230, 200, 170));
    paintCloud(p, QPointF(30, 20), 12);
    paintCloud(p, QPointF(112, 60), 9);
    p.fillRect(QRectF(0, 90, w, h - 90), QColor(95, 130, 70));
    p.fillRect(QRectF(0, 96, w, 10), QColor(85, 85, 90));
    p.setPen(QPen(Qt::white, 1.5, Qt::DashLine));
    p.drawLine(QPointF(0, 101), QPointF(w, 101));
    drawPlaneFromSide(p, QPointF(76, 58), 112, 14, QColor(248, 248, 250), QColor(20, 90, 60));
    p.end();
    return canvas;
}

// Control room: the tower cab at dusk, controllers looking out over the field (190 x 113).
QImage towerCab() {
    const int w = 190, h = 113;
    QImage canvas = opaqueCanvas(w, h, QColor(30, 30, 35));
    QPainter p;
    startPainting(p, canvas);
    // The view through the windows: sky at dusk, the field and a lit runway.
    paintSky(p, QRectF(0, 8, w, 42), QColor(40, 50, 110), QColor(240, 150, 90));
    // The view is painted in full width first; the frames, ceiling and console then cover parts of
    // it. Drawn later, it would hide them.
    p.fillRect(QRectF(0, 50, w, 22), QColor(35, 45, 35));
    p.setPen(QPen(QColor(255, 220, 140), 1.2, Qt::DotLine));
    p.drawLine(QPointF(0, 60), QPointF(w, 56));
    p.drawLine(QPointF(0, 66), QPointF(w, 61));
    drawPlaneFromSide(p, QPointF(120, 30), 36, 8, QColor(230, 230, 235), QColor(60, 60, 120));
    // Window frames, ceiling and sill.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(25, 25, 30));
    p.drawRect(QRectF(0, 0, w, 8));
    // Five frames, at x = 0 to 188, each narrowing from 5 px at the ceiling to 3 px at the sill.
    // The ".0" matters: x is an int, and a plain int variable in a braced point would be a
    // narrowing conversion, which does not compile.
    for (int x = 0; x <= w; x += 47)
        p.drawPolygon(QPolygonF{{x - 2.0, 8}, {x + 3.0, 8}, {x + 2.0, 72}, {x - 1.0, 72}});
    p.setBrush(QColor(60, 62, 70));
    p.drawRect(QRectF(0, 72, w, 41));
    p.setBrush(QColor(85, 88, 98));
    p.drawRect(QRectF(0, 72, w, 4));
    // Screens on the console and two controllers.
    for (double x : {14.0, 62.0, 110.0, 150.0}) {
        p.setBrush(QColor(15, 15, 20));
        p.drawRect(QRectF(x, 78, 28, 18));
        p.setBrush(QColor(40, 110, 160));
        p.drawRect(QRectF(x + 2, 80, 24, 14));
        p.setPen(QPen(QColor(200, 230, 255), 0.8));
        for (double y = 82; y < 93; y += 3) p.drawLine(QPointF(x + 4, y), QPointF(x + 18, y));
        // Takes the text pen away again; otherwise the next screen's rectangles would get a pale
        // outline.
        p.setPen(Qt::NoPen);
    }
    paintController(p, QPointF(50, 96), 11, QColor(220, 220, 225));
    paintController(p, QPointF(138, 98), 11, QColor(70, 90, 140));
    p.end();
    return canvas;
}

// Control room: a radar screen close up, with labelled echoes (134 x 97).
QImage radarScreen() {
    const int w = 134, h = 97;
    QImage canvas = opaqueCanvas(w, h, QColor(40, 42, 48));
    QPainter p;
    startPainting(p, canvas);
    QLinearGradient panel(QPointF(0, 0), QPointF(w, h));
    panel.setColorAt(0, QColor(75, 78, 88));
    panel.setColorAt(1, QColor(35, 37, 42));
    p.fillRect(canvas.rect(), panel);
    // With its rim the scope covers x = 17.5 to 106.5 and y = 3.5 to 92.5. It just fits the
    // picture's height and leaves the strip on the right for the knobs, which begin at x = 115.
    paintRadarScope(p, QPointF(62, 48), 42, 120, true);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {  // control knobs beside the screen
        p.setBrush(QColor(20, 20, 22));
        p.drawEllipse(QPointF(120, 18 + i * 20), 5, 5);
        p.setBrush(i == 0 ? QColor(230, 60, 40) : QColor(130, 130, 135));
        p.drawEllipse(QPointF(120, 18 + i * 20), 2, 2);
    }
    p.end();
    return canvas;
}

}  // namespace

// Valid numbers are 2 to 8, the same range as the loop in main, which also builds the file names
// photo2.jpg to photo8.jpg from them. A new scene needs a case here and a wider loop there.
QImage photo(int index) {
    switch (index) {
        case 2:
            return controlTower();
        case 3:
            return apron();
        case 4:
            return runwayAtNight();
        case 5:
            return radarRoom();
        case 6:
            return takeOff();
        case 7:
            return towerCab();
        case 8:
            return radarScreen();
        default:
            // A null image cannot be saved, so writeAll reports the file and the program ends with
            // exit code 1 instead of leaving out a picture silently.
            return {};
    }
}
