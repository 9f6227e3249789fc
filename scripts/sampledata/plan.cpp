/*
 * Draws the plan view of a procedure: its routes, holds, runways and the labels around them.
 * drawPlan() collects the world positions, fits a PlanView to them and draws everything through
 * its px(). A Labeller shared by all steps keeps the page rectangles already taken; each step
 * reserves what it covers before later ones look for room. The order thus decides who gets the
 * space: decoration, holds, runways and symbols first, then fix labels, the runway label, and last
 * the leg labels, which are left out where nothing is free.
 */
#include "plan.h"

#include <QFontMetricsF>
#include <QJsonArray>
#include <QMap>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "page.h"

namespace sampledata {
namespace {

// Maps world positions onto a rectangle of the page, north up, one scale for
// both axes, so that all given positions fit with a margin in pixels.
class PlanView {
  public:
    PlanView(const QRectF& area, const QList<QPointF>& world, double margin) : m_area(area) {
        // Start values that the first position replaces. An empty list leaves them crossed, which
        // ends as the smallest span centred on the origin.
        double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
        for (const QPointF& w : world) {
            x0 = std::min(x0, w.x());
            x1 = std::max(x1, w.x());
            y0 = std::min(y0, w.y());
            y1 = std::max(y1, w.y());
        }
        // A span of at least 4 NM keeps a single point, or points in one line, from dividing by
        // zero or blowing up the scale.
        const double spanX = std::max(x1 - x0, 4.0), spanY = std::max(y1 - y0, 4.0);
        // The tighter axis decides. An 800 by 600 area with margin 95 and a world of 30 by 20 NM
        // gives 610 / 30 = 20.3 and 410 / 20 = 20.5, so 20.3 is used.
        m_scale = std::min((area.width() - 2 * margin) / spanX, (area.height() - 2 * margin) / spanY);
        m_centre = {(x0 + x1) / 2, (y0 + y1) / 2};
    }
    // World y is subtracted because it grows northwards while page y grows downwards.
    QPointF px(QPointF world) const {
        return {m_area.center().x() + (world.x() - m_centre.x()) * m_scale,
                m_area.center().y() - (world.y() - m_centre.y()) * m_scale};
    }
    // The inverse of px(), needed to turn the page size of a hold into world positions for the
    // second fit.
    QPointF world(QPointF page) const {
        return {m_centre.x() + (page.x() - m_area.center().x()) / m_scale,
                m_centre.y() - (page.y() - m_area.center().y()) / m_scale};
    }
    double scale() const { return m_scale; }  // pixels per NM
    const QRectF& area() const { return m_area; }

  private:
    QRectF m_area;
    QPointF m_centre;
    double m_scale = 1;
};

// Places labels on the plan without overlapping each other.
class Labeller {
  public:
    explicit Labeller(const PlanView& plan) : m_plan(plan) {}
    // Adds the rectangle without testing it, since the things reserved this way are drawn at a
    // fixed place anyway.
    void reserve(const QRectF& r) { m_taken.append(r); }
    // Points on the drawn lines, which fix labels keep clear of where they can.
    void avoid(const QList<QPointF>& points) { m_lines = points; }
    // The box must lie wholly inside the plan, 4 pixels from its edge. Boxes that only touch do
    // not count as overlapping.
    bool isFree(const QRectF& r, bool clearOfLines = false) const {
        return m_plan.area().adjusted(4, 4, -4, -4).contains(r) &&
               std::none_of(m_taken.begin(), m_taken.end(),
                            [&](const QRectF& t) { return t.intersects(r); }) &&
               (!clearOfLines ||
                std::none_of(m_lines.begin(), m_lines.end(), [&](QPointF q) { return r.contains(q); }));
    }

    // A box of the given size beside c, preferably towards `outward`.
    QRectF take(QPointF c, QSizeF size, QPointF outward) {
        const QRectF box = place(c, size, outward);
        // Recorded even when place() found no free spot, so that later labels still keep off it.
        m_taken.append(box);
        return box;
    }

    // A fix label beside the symbol at c, preferably on the side away from `away`.
    void fixLabel(QPainter& p, const RoutePoint& rp, QPointF c, QPointF away) {
        const Fix& f = rp.fix;
        QStringList lines;
        // A role equal to the name would be written twice, so it is left out.
        if (!rp.role.isEmpty() && rp.role != f.name) lines << rp.role;
        lines << f.name;
        if (!f.freq.isEmpty())
            lines << (f.type == QLatin1String("NDB") ? QStringLiteral("NDB ") : QStringLiteral("VOR DME ")) +
                         f.freq;
        const QFont nameFont = font(14, true), small = font(11, false, true);
        const QFontMetricsF nfm(nameFont), sfm(small);
        // Adds up the room in the same order and with the same fonts as the drawing loop below; a
        // change to one needs the same change in the other.
        double w = 0, h = 0;
        for (const QString& l : lines) {
            const bool isName = l == f.name;
            w = std::max(w, (isName ? nfm : sfm).horizontalAdvance(l));
            h += (isName ? nfm : sfm).height();
        }
        if (!rp.alt.isEmpty()) {
            const QSizeF s = altitudeSize(rp.alt);
            w = std::max(w, s.width());
            h += s.height();
        }
        // The 10 and 6 extra pixels are the padding, 5 at each side and 3 at top and bottom, which
        // is why drawing starts at box.top() + 3.
        const QRectF box = take(c, QSizeF(w + 10, h + 6), c - away);

        const bool navaid = !f.freq.isEmpty();
        // A fix with a frequency gets a framed box. The others get only the white filling, which
        // keeps the text readable over lines and watermark.
        p.setPen(navaid ? QPen(kInk, 1.2) : Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRect(box);
        double y = box.top() + 3;
        for (const QString& l : lines) {
            const bool isName = l == f.name;
            const QFontMetricsF& fm = isName ? nfm : sfm;
            text(p, QRectF(box.left(), y, box.width(), fm.height()), Qt::AlignCenter, l,
                 isName ? nameFont : small, l == rp.role ? kMissed : kInk);
            y += fm.height();
        }
        // y now stands below the last text line, where the height from altitudeSize() was added to
        // the box.
        if (!rp.alt.isEmpty()) drawAltitude(p, box.center().x(), y, rp.alt);
    }

  private:
    QRectF place(QPointF c, QSizeF size, QPointF outward, double gap = 13) const {
        QList<QPointF> dirs;
        // The preferred direction is tried first. An offset of one pixel or less, as for a fix at
        // the airport itself, counts as having no direction.
        if (length(outward) > 1) dirs << outward / length(outward);
        // Sixteen directions 22.5 degrees apart, starting at lower right and going
        // counterclockwise on the page; the minus sign before the sine turns y upwards.
        for (int i = 0; i < 16; ++i)
            dirs << QPointF(std::cos(i * M_PI / 8 - M_PI / 4), -std::sin(i * M_PI / 8 - M_PI / 4));
        // All distances and directions are tried clear of the lines before any spot on a line is
        // accepted, so a label moves further out rather than cover a route.
        for (bool clearOfLines : {true, false}) {
            for (double extra : {0.0, 14.0, 30.0, 50.0}) {
                for (const QPointF& d : dirs) {
                    // Put the box so that its nearest edge lies `gap` pixels from c along d.
                    const double rx = size.width() / 2, ry = size.height() / 2;
                    // Distance from the box centre to its edge along d. A 60 by 30 box to the
                    // right of c gives 30, so its centre lies 30 + 13 = 43 pixels away; diagonally
                    // the height limits it to about 21. The 1e-6 test avoids dividing by zero
                    // along an axis.
                    const double reach = std::min(std::abs(d.x()) > 1e-6 ? rx / std::abs(d.x()) : 1e9,
                                                  std::abs(d.y()) > 1e-6 ? ry / std::abs(d.y()) : 1e9);
                    const QPointF centre = c + d * (reach + gap + extra);
                    const QRectF box(centre.x() - rx, centre.y() - ry, size.width(), size.height());
                    if (isFree(box, clearOfLines)) return box;
                }
            }
        }
        // No spot was free: the label is placed anyway, though it may overlap, so that no fix goes
        // without one. dirs has at least the sixteen fixed directions here.
        const QPointF d = dirs.front();
        return QRectF(c + d * gap, size);
    }

    // Held by reference, so the plan must outlive the Labeller.
    const PlanView& m_plan;
    QList<QRectF> m_taken;
    // Points and not segments: a line is noticed only where a point lies in the box, so the points
    // must be close together.
    QList<QPointF> m_lines;
};

void drawRunwayOnPlan(QPainter& p, const PlanView& plan, const Runway& r) {
    QPointF a = plan.px(r.ends[0].threshold), b = plan.px(r.ends[1].threshold);
    // The lower bound avoids dividing by zero when both thresholds fall on the same page point.
    const QPointF mid = (a + b) / 2, dir = (b - a) / std::max(length(b - a), 1e-6);
    // Keeps the symbol at least 18 pixels long at small scales: a runway of 12 pixels is stretched
    // to 18 about its middle.
    const double half = std::max(length(b - a) / 2, 9.0);
    a = mid - dir * half;
    b = mid + dir * half;
    p.setPen(QPen(kInk, 6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(a, b);
}

// Course and distance written along the leg, beside the line where it lies free.
void legLabel(QPainter& p, Labeller& labels, const Airport& ap, QPointF wFrom, QPointF wTo, QPointF a,
              QPointF b, const QColor& c) {
    const double pxLen = length(b - a);
    // Too short for the text; such a leg gets no label.
    if (pxLen < 110) return;
    const QString s =
        course(ap.magnetic(bearing(wFrom, wTo))) + QStringLiteral("   ") + distanceText(length(wTo - wFrom));
    // The text follows the leg but must not stand on its head: 170 degrees becomes -10, and -135
    // becomes 45.
    double angle = std::atan2(b.y() - a.y(), b.x() - a.x()) * 180.0 / M_PI;
    if (angle > 90) angle -= 180;
    if (angle < -90) angle += 180;
    const QFont f = font(12, true, true);
    const double w = QFontMetricsF(f).horizontalAdvance(s) + 6, h = 16;
    // n points to the right of the direction of flight on the page, so side -1 below tries the
    // left first.
    const QPointF u = (b - a) / pxLen, n(-u.y(), u.x());
    // Bounds of the rotated label on the page.
    const double ex = (std::abs(u.x()) * w + std::abs(u.y()) * h) / 2;
    const double ey = (std::abs(u.y()) * w + std::abs(u.x()) * h) / 2;
    QPointF centre;
    bool found = false;
    for (double t : {0.42, 0.3, 0.55, 0.22, 0.66, 0.75}) {
        for (double side : {-1.0, 1.0}) {
            // With a label half height of 8, the 12 pixels leave 4 between the leg's centre line
            // and the white box, which therefore does not cover the leg.
            const QPointF at = a + (b - a) * t + n * (side * 12);
            const QRectF bounds(at.x() - ex, at.y() - ey, 2 * ex, 2 * ey);
            // The lines are not tested here, because the upright bounds of a slanted label can
            // take in points of its own leg. After the first hit found blocks further
            // reservations.
            if (!found && labels.isFree(bounds)) {
                centre = at;
                labels.reserve(bounds);
                found = true;
            }
        }
    }
    if (!found) return;  // the track is still given by the routing text
    p.save();
    p.translate(centre);
    p.rotate(angle);
    const QRectF box(-w / 2, -h / 2, w, h);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(box);
    text(p, box, Qt::AlignCenter, s, f, c);
    p.restore();
}

// A holding pattern at fix c, drawn at one size whatever the scale: the
// inbound leg (magnetic course from the data) ends at the fix, the turns go
// the given way. u is the inbound direction, n points to the outbound side.
struct HoldShape {
    // u is set in the initializer list and n is worked out from it in the constructor body.
    QPointF c, u, n;
    // Page pixels: the length of the straight legs and the distance between them, which is also
    // the diameter of the turns.
    static constexpr double legLen = 78, w = 34;

    HoldShape(const Airport& ap, QPointF fix, const QJsonObject& hold)
        : c(fix), u(pageDir(ap.toTrue(hold["inbound"].toDouble()))) {
        n = QPointF(-u.y(), u.x());  // right of the inbound direction on the page
        // Any value other than "L", also a missing one, gives right turns.
        if (hold["turn"].toString() == QLatin1String("L")) n = -n;
    }
    // Beside the middle of the inbound leg, on the side away from the outbound leg.
    QPointF courseLabel() const { return c - u * (legLen * 0.5) - n * 14; }
    QPainterPath path() const;
    QRectF bounds() const { return path().boundingRect().adjusted(-24, -24, 24, 24); }
};

QPainterPath HoldShape::path() const {
    QPainterPath path(c);
    // Centres of the two turns. The first arc runs from c past the fix to c + n * w, the outbound
    // leg goes back by legLen, and the second arc ends at c - u * legLen, where the inbound leg
    // starts.
    const QPointF c1 = c + n * (w / 2), c2 = c + n * (w / 2) - u * legLen;
    for (int i = 1; i <= 24; ++i) {
        const double t = i * M_PI / 24;
        path.lineTo(c1 + (w / 2) * (-n * std::cos(t) + u * std::sin(t)));
    }
    path.lineTo(c + n * w - u * legLen);
    for (int i = 1; i <= 24; ++i) {
        const double t = i * M_PI / 24;
        path.lineTo(c2 + (w / 2) * (n * std::cos(t) - u * std::sin(t)));
    }
    path.lineTo(c);
    return path;
}

// Draws the hold and returns the page area it covers.
QRectF drawHold(QPainter& p, const Airport& ap, QPointF fix, const QJsonObject& hold, const QColor& color) {
    const HoldShape h(ap, fix, hold);
    p.setPen(QPen(color, 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(h.path());
    arrowHead(p, h.c - h.u * (h.legLen * 0.45), h.u, color, 10);
    arrowHead(p, h.c + h.n * h.w - h.u * (h.legLen * 0.55), -h.u, color, 10);
    const QPointF at = h.courseLabel();
    // Writes the magnetic course as given in the data, while the shape itself is turned to the
    // true one.
    text(p, QRectF(at.x() - 22, at.y() - 8, 44, 16), Qt::AlignCenter, course(hold["inbound"].toDouble()),
         font(12, true, true), color);
    return h.path().boundingRect().united(QRectF(at.x() - 22, at.y() - 8, 44, 16));
}

// Minimum sector altitudes around a fix, drawn as a small circle in a corner.
void msaCircle(QPainter& p, const Airport& ap, QPointF c, double r) {
    const QJsonObject msa = ap.json["msa"].toObject();
    p.setPen(QPen(kInk, 1.4));
    p.setBrush(Qt::white);
    p.drawEllipse(c, r, r);
    const QJsonArray sectors = msa["sectors"].toArray();
    for (const QJsonValue& s : sectors) {
        const double from = s[0].toDouble(), to = s[1].toDouble();
        // Only the starting edge of a sector is drawn, so the sectors must adjoin for every border
        // to appear. A single sector has no edge and its figure stands in the centre.
        if (sectors.size() > 1) p.drawLine(c, c + pageDir(from) * r);
        // Handles sectors across north: 270 to 90 gives a span of 180 and a middle of 360. From 0
        // to 360 the remainder is 0, which the next line takes as the full circle.
        const double span = std::fmod(to - from + 360.0, 360.0);
        const double mid = from + (span == 0 ? 360.0 : span) / 2;
        const QPointF at = sectors.size() > 1 ? c + pageDir(mid) * (r * 0.55) : c;
        text(p, QRectF(at.x() - 30, at.y() - 9, 60, 18), Qt::AlignCenter, s[2].toString(), font(13, true));
    }
    text(p, QRectF(c.x() - 80, c.y() + r + 2, 160, 16), Qt::AlignCenter,
         QStringLiteral("MSA 25 NM ") + msa["fix"].toString(), font(11, true, true));
}

// Frame, watermark, orientation, scale, notes and MSA of a plan view.
// busy: page points covered by the drawing, so that the MSA circle goes to the emptiest corner.
void planDecor(QPainter& p, const Airport& ap, const PlanView& plan, Labeller& labels,
               const QList<QPointF>& busy) {
    const QRectF& r = plan.area();
    // The watermark comes first so that it lies under everything else.
    watermark(p, r);
    frame(p, r);
    northArrow(p, r.topLeft() + QPointF(30, 14));
    labels.reserve(QRectF(r.left(), r.top(), 60, 70));
    scaleBar(p, r.bottomLeft() + QPointF(24, -34), plan.scale(), {1, 2, 5, 10, 20, 25, 50},
             QStringLiteral("NM"));
    labels.reserve(QRectF(r.left(), r.bottom() - 50, 260, 50));
    const double msaR = 52;
    // In order of preference. The offsets keep the circle and its caption clear of the north
    // arrow, the scale bar and the note at the bottom right.
    const QList<QPointF> corners{
        r.topRight() + QPointF(-msaR - 16, msaR + 14), r.bottomRight() + QPointF(-msaR - 16, -msaR - 56),
        r.topLeft() + QPointF(msaR + 80, msaR + 14), r.bottomLeft() + QPointF(msaR + 16, -msaR - 80)};
    QPointF msaC = corners.front();
    // One more than any count can reach, so the first corner is always accepted. The strict
    // comparison below leaves ties with the earlier corner: counts of 40, 12, 12 and 30 choose the
    // second.
    qsizetype fewest = busy.size() + 1;
    for (const QPointF& c : corners) {
        const QRectF zone(c.x() - msaR - 20, c.y() - msaR - 10, 2 * msaR + 40, 2 * msaR + 40);
        const qsizetype n =
            std::count_if(busy.begin(), busy.end(), [&](QPointF b) { return zone.contains(b); });
        if (n < fewest) {
            fewest = n;
            msaC = c;
        }
    }
    msaCircle(p, ap, msaC, msaR);
    labels.reserve(QRectF(msaC.x() - msaR - 24, msaC.y() - msaR - 10, 2 * msaR + 48, 2 * msaR + 40));
    // The sign is written as a letter: a variation of -2.5 reads "VAR 2.5°W".
    const QString note = QStringLiteral("Tracks magnetic, distances NM, altitudes FT.  VAR %1°%2")
                             .arg(std::abs(ap.magvar))
                             .arg(ap.magvar >= 0 ? QStringLiteral("E") : QStringLiteral("W"));
    text(p, r.adjusted(0, 0, -10, -6), Qt::AlignRight | Qt::AlignBottom, note, font(11, false, true));
    labels.reserve(QRectF(r.right() - 330, r.bottom() - 22, 330, 22));
}

}  // namespace

void drawPlan(QPainter& p, const Airport& ap, const QRectF& area, const QList<Route>& routes,
              const QList<Hold>& holds, const QString& runway) {
    // The origin is the airport's place in the world, so it stays in view even when no route comes
    // near it.
    QList<QPointF> world{{0, 0}};
    for (const Route& r : routes)
        for (const RoutePoint& rp : r.points) world << rp.fix.pos;
    // Holds keep their size on the page: fit once, then make room for them.
    const PlanView first(area, world, 95);
    for (const Hold& h : holds) {
        // At 10 pixels per NM a hold flown due east has bounds of 160 by 82 pixels, or 16 by 8.2
        // NM. Two opposite corners are enough, as PlanView only looks at the extremes.
        const QRectF b = HoldShape(ap, first.px(ap.point(h.fix).pos), h.json).bounds();
        world << first.world(b.topLeft()) << first.world(b.bottomRight());
    }
    const PlanView plan(area, world, 95);

    QList<QPointF> busy;
    for (const Route& r : routes)
        for (int i = 1; i < r.points.size(); ++i) {
            const QPointF a = plan.px(r.points[i - 1].fix.pos), b = plan.px(r.points[i].fix.pos);
            // At least one step, so the division below is sound, and points less than 6 pixels
            // apart: a leg of 100 pixels gets 17 steps and 18 points.
            const int steps = int(length(b - a) / 6) + 1;
            for (int k = 0; k <= steps; ++k) busy << a + (b - a) * (double(k) / steps);
        }
    for (const Hold& h : holds) {
        const QPolygonF poly = HoldShape(ap, plan.px(ap.point(h.fix).pos), h.json).path().toFillPolygon();
        busy.append(QList<QPointF>(poly.begin(), poly.end()));
    }
    Labeller labels(plan);
    // Drawn before the routes so that they lie on top of it; it needs busy beforehand to choose
    // the corner for the MSA circle.
    planDecor(p, ap, plan, labels, busy);
    labels.avoid(busy);

    p.save();
    p.setClipRect(area);
    for (const Hold& h : holds)
        labels.reserve(drawHold(p, ap, plan.px(ap.point(h.fix).pos), h.json, h.color));
    for (const Route& r : routes)
        for (int i = 1; i < r.points.size(); ++i)
            drawLeg(p, plan.px(r.points[i - 1].fix.pos), plan.px(r.points[i].fix.pos), r.color, r.dashed);
    for (const Runway& rw : ap.runways) {
        drawRunwayOnPlan(p, plan, rw);
        // The thresholds can lie in any direction from each other, so the rectangle is normalized
        // before it is widened to cover the thick line.
        labels.reserve(QRectF(plan.px(rw.ends[0].threshold), plan.px(rw.ends[1].threshold))
                           .normalized()
                           .adjusted(-7, -7, 7, 7));
    }
    // Runway ends are labelled by the runway symbol itself; other points get a label once.
    QMap<QString, RoutePoint> labelled;
    for (const Route& r : routes)
        for (const RoutePoint& rp : r.points)
            if (rp.fix.type != QLatin1String("RWY")) {
                // operator[] adds an empty entry for a new name, which the empty fix name reveals.
                // A fix shared by routes keeps its first altitude and role; a later one only fills
                // a gap, so no altitude in one route and "+5000" in the next gives one label with
                // "+5000".
                RoutePoint& known = labelled[rp.fix.name];
                if (known.fix.name.isEmpty())
                    known = rp;
                else if (known.alt.isEmpty())
                    known.alt = rp.alt;
                if (known.role.isEmpty()) known.role = rp.role;
            }
    for (const RoutePoint& rp : labelled) drawSymbol(p, rp.fix, plan.px(rp.fix.pos));
    // All symbols are reserved before the first label is placed; otherwise an early label could
    // cover the symbol of a later fix.
    for (const RoutePoint& rp : labelled)
        labels.reserve(QRectF(plan.px(rp.fix.pos) - QPointF(11, 11), QSizeF(22, 22)));
    for (const RoutePoint& rp : labelled) labels.fixLabel(p, rp, plan.px(rp.fix.pos), plan.px({0, 0}));
    // The procedure's runway, or the airport when the procedure serves several.
    const RunwayEnd* e = ap.end(runway);
    const QFont f = font(13, true);
    const QString s = e ? QStringLiteral("RWY ") + e->id : ap.icao;
    const QRectF box = labels.take(plan.px(e ? e->threshold : QPointF(0, 0)),
                                   QSizeF(QFontMetricsF(f).horizontalAdvance(s) + 8, 18),
                                   e ? -pageDir(e->heading) : QPointF(0, -1));
    text(p, box, Qt::AlignCenter, s, f);
    // Last, because these labels may be dropped while the fix labels may not. World positions give
    // course and distance, page positions the place.
    for (const Route& r : routes)
        if (r.labelLegs)
            for (int i = 1; i < r.points.size(); ++i)
                legLabel(p, labels, ap, r.points[i - 1].fix.pos, r.points[i].fix.pos,
                         plan.px(r.points[i - 1].fix.pos), plan.px(r.points[i].fix.pos), r.color);
    p.restore();
}

}  // namespace sampledata
