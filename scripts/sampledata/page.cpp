/*
 * Paints the parts that chart pages are put together from: text, framed tables, title and footer
 * blocks, the sample marking and the map symbols. All text goes through text(), and the helpers
 * set the pen and brush they need on the shared painter without putting the old ones back; only
 * watermark() saves and restores them. Code that draws after a helper therefore sets its own pen
 * and brush first. Page::save() ends the painting, so it comes last for a page.
 */
#include "page.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QTextStream>
#include <algorithm>
#include <cmath>

namespace sampledata {

// The extern declarations in page.h give these constants external linkage; without that include,
// const would keep them local to this file.
const QString kSample = QStringLiteral("SAMPLE - NOT FOR NAVIGATION");
const QColor kInk(20, 20, 30);
const QColor kRoute(10, 40, 120);
const QColor kMissed(150, 20, 20);
const QColor kRule(215, 220, 230);

namespace {
const QColor kRed(200, 20, 20);
const QColor kWatermark(255, 215, 215);
}  // namespace

void Page::save(const QString& path) {
    // The painter has to let go of the image before it is written, so nothing can be painted on
    // the page after this call.
    p.end();
    QDir().mkpath(QFileInfo(path).path());
    // A folder that could not be made shows up here too, and qFatal ends the whole run.
    if (!image.save(path, "PNG")) qFatal("cannot write %s", qPrintable(path));
    QTextStream(stdout) << path << '\n';
}

QFont font(int pixels, bool bold, bool narrow) {
    QFont f(narrow ? QStringLiteral("Nimbus Sans Narrow") : QStringLiteral("Nimbus Sans"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// Shrinks one pixel at a time and measures again after each step. It stops at 9 pixels even when s
// is still too wide, so the result is not sure to fit.
QFont fitted(const QString& s, int pixels, double width, bool bold) {
    QFont f = font(pixels, bold);
    while (pixels > 9 && QFontMetricsF(f).horizontalAdvance(s) > width) f.setPixelSize(--pixels);
    return f;
}

void text(QPainter& p, const QRectF& box, int flags, const QString& s, const QFont& f, const QColor& c) {
    p.setFont(f);
    p.setPen(c);
    p.drawText(box, flags, s);
}

// Measures the figure without its leading mark, which drawAltitude() turns into lines: "+5000" is
// as wide as "5000". The font must stay the same as there, and the 4 extra pixels leave room for
// the lines.
QSizeF altitudeSize(const QString& alt) {
    const QFontMetricsF fm(font(13, true));
    return {
        fm.horizontalAdvance(alt.mid(alt.startsWith(QLatin1Char('+')) || alt.startsWith(QLatin1Char('-')) ||
                                             alt.startsWith(QLatin1Char('='))
                                         ? 1
                                         : 0)),
        fm.height() + 4};
}

void drawAltitude(QPainter& p, double x, double top, const QString& alt, const QColor& c) {
    // front() may not be called on an empty string, so that case gets a null character, which
    // matches no mark.
    const QChar mark = alt.isEmpty() ? QChar() : alt.front();
    const bool marked = mark == QLatin1Char('+') || mark == QLatin1Char('-') || mark == QLatin1Char('=');
    const QString figure = marked ? alt.mid(1) : alt;
    const QFont f = font(13, true);
    const QFontMetricsF fm(f);
    const double w = fm.horizontalAdvance(figure);
    const QRectF box(x - w / 2, top + 2, w, fm.height());
    text(p, box, Qt::AlignCenter, figure, f, c);
    p.setPen(QPen(c, 1.5));
    if (mark == QLatin1Char('-') || mark == QLatin1Char('='))
        p.drawLine(QPointF(box.left(), box.top() + 1), QPointF(box.right(), box.top() + 1));
    if (mark == QLatin1Char('+') || mark == QLatin1Char('='))
        p.drawLine(QPointF(box.left(), box.bottom()), QPointF(box.right(), box.bottom()));
}

void frame(QPainter& p, const QRectF& r, double width) {
    p.setPen(QPen(kInk, width));
    // Without this the rectangle would be filled with whatever brush was set last and hide what it
    // frames, such as the watermark of a plan.
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

void cellRow(QPainter& p, const QRectF& r, const QList<QPair<QString, QString>>& cells) {
    frame(p, r);
    const double w = r.width() / cells.size();
    for (int i = 0; i < cells.size(); ++i) {
        const QRectF c(r.left() + i * w, r.top(), w, r.height());
        // Drawn with the pen that text() left from the cell before, so the separators are thinner
        // than the frame.
        if (i > 0) p.drawLine(c.topLeft(), c.bottomLeft());
        text(p, c.adjusted(4, 3, -4, 0), Qt::AlignHCenter | Qt::AlignTop, cells[i].first,
             font(11, false, true));
        text(p, c.adjusted(4, 0, -4, -4), Qt::AlignHCenter | Qt::AlignBottom, cells[i].second,
             font(15, true));
    }
}

// The tail follows the marking directly, so it has to bring its own leading space or dash.
void sampleBanner(QPainter& p, const QRectF& r, const QString& tail) {
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    p.drawRect(r);
    text(p, r, Qt::AlignCenter, kSample + tail, font(17, true), Qt::white);
}

void watermark(QPainter& p, const QRectF& r) {
    p.save();
    // The turned text box reaches far beyond r, so the clip keeps the letters inside.
    p.setClipRect(r);
    // Hard edges: the pale letters need no smoothing, and it keeps the GIF small.
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.translate(r.center());
    // Page y grows downwards and positive angles turn clockwise, so the minus sign makes the text
    // climb from bottom left to top right. An 800 by 600 area gives about -36.9 degrees.
    p.rotate(-std::atan2(r.height(), r.width()) * 180.0 / M_PI);
    // As large as fits along the diagonal, with some room at both ends.
    const double diagonal = std::hypot(r.width(), r.height());
    // Measured once at 100 pixels and scaled from there. With a diagonal of 1000 and a marking
    // 1600 wide at 100 pixels, the size is 100 * 1000 * 0.72 / 1600 = 45, unless a quarter of the
    // shorter side is less.
    QFont f = font(100, true);
    const double width100 = QFontMetricsF(f).horizontalAdvance(kSample);
    const double maxByHeight = std::min(r.width(), r.height()) / 4;
    f.setPixelSize(int(std::min(100 * diagonal * 0.72 / width100, maxByHeight)));
    f.setStyleStrategy(QFont::NoAntialias);
    text(p, QRectF(-diagonal, -r.height() / 2, 2 * diagonal, r.height()), Qt::AlignCenter, kSample, f,
         kWatermark);
    p.restore();
}

void footer(QPainter& p, const QRectF& r, const QString& name) {
    p.setPen(QPen(kInk, 1));
    p.drawLine(r.topLeft(), r.topRight());
    const QFont f = font(11, false, true);
    // Both texts share one box and are aligned to its opposite ends, so r must be wide enough for
    // the two together.
    text(p, r.adjusted(0, 4, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
         QStringLiteral("Veltrano sample database - schematic drawing, approximate figures - ") + kSample, f);
    text(p, r.adjusted(0, 4, 0, 0), Qt::AlignRight | Qt::AlignVCenter, name, font(11, true, true));
}

void header(QPainter& p, const Airport& a, const QRectF& r, const QString& kind, const QString& ident,
            const QString& subtitle) {
    frame(p, r, 2.5);
    // The side columns are fixed and the middle one takes the rest, so r must be wider than 550
    // pixels.
    const double leftW = 260, rightW = 290;
    const QRectF left(r.left(), r.top(), leftW, r.height());
    const QRectF right(r.right() - rightW, r.top(), rightW, r.height());
    const QRectF mid(left.right(), r.top(), r.width() - leftW - rightW, r.height());
    p.drawLine(left.topRight(), left.bottomRight());
    p.drawLine(right.topLeft(), right.bottomLeft());
    text(p, left.adjusted(12, 8, 0, 0), Qt::AlignLeft | Qt::AlignTop, a.icao, font(34, true));
    text(p, left.adjusted(12, 0, 0, -10), Qt::AlignLeft | Qt::AlignBottom, a.name.toUpper(),
         fitted(a.name.toUpper(), 17, leftW - 20, true));
    text(p, mid.adjusted(10, 10, -10, 0), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, kind,
         font(15, true));
    text(p, mid.adjusted(6, 0, -6, -10), Qt::AlignHCenter | Qt::AlignBottom,
         a.city + QStringLiteral(", ") + a.country, font(13));
    text(p, right.adjusted(0, 6, -12, 0), Qt::AlignRight | Qt::AlignTop, ident, font(32, true));
    text(p, right.adjusted(0, 0, -12, -10), Qt::AlignRight | Qt::AlignBottom, subtitle, font(15, true));
}

void textBox(QPainter& p, const QRectF& r, const QString& caption, const QStringList& lines) {
    frame(p, r);
    text(p, r.adjusted(10, 6, 0, 0), Qt::AlignLeft | Qt::AlignTop, caption, font(14, true));
    const QFont f = font(14);
    const double lh = QFontMetricsF(f).height() + 4;
    double y = r.top() + 30;
    for (const QString& l : lines) {
        const QRectF line(r.left() + 14, y, r.width() - 28, r.bottom() - y);
        // boundingRect() measures with the painter's current font, so the font must be set before
        // it.
        p.setFont(f);
        const QRectF used = p.boundingRect(line, Qt::TextWordWrap, l);
        text(p, line, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, l, f);
        // Moves on by the wrapped height, but by at least one line, so an empty string leaves a
        // blank line. With a font height of 18, two wrapped rows advance y by 40 and an empty
        // string by 22.
        y += std::max(used.height(), lh - 4) + 4;
    }
}

QPointF pageDir(double trueDeg) {
    const QPointF w = along(trueDeg, 1.0);
    // World y grows northwards and page y downwards: (0, 1) becomes (0, -1), which is up on the
    // page.
    return {w.x(), -w.y()};
}

void arrowHead(QPainter& p, QPointF tip, QPointF dir, const QColor& c, double size) {
    const QPointF n(-dir.y(), dir.x());
    const QPointF base = tip - dir * size;
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(QPolygonF{tip, base + n * size * 0.4, base - n * size * 0.4});
}

void drawLeg(QPainter& p, QPointF a, QPointF b, const QColor& c, bool dashed, double width) {
    QPen pen(c, width, dashed ? Qt::DashLine : Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    p.drawLine(a, b);
    const double l = length(b - a);
    // Short legs have no room for an arrow, and the test also keeps a leg of zero length from
    // dividing by zero. On a leg of 100 pixels the head covers 49 to 60.
    if (l > 40) arrowHead(p, a + (b - a) * 0.6, (b - a) / l, c);
}

void drawSymbol(QPainter& p, const Fix& f, QPointF c) {
    p.setPen(QPen(kInk, 1.6));
    // The white filling hides the route lines under the symbol, so symbols are drawn after the
    // legs. A type not listed below draws nothing.
    p.setBrush(Qt::white);
    if (f.type == QLatin1String("VORDME")) {
        p.drawRect(QRectF(c.x() - 10, c.y() - 9, 20, 18));
        QPolygonF hex;
        for (int i = 0; i < 6; ++i)
            hex << c + QPointF(7 * std::cos(i * M_PI / 3), 7 * std::sin(i * M_PI / 3));
        p.drawPolygon(hex);
        p.setBrush(kInk);
        p.drawEllipse(c, 1.8, 1.8);
    } else if (f.type == QLatin1String("NDB")) {
        p.setBrush(kInk);
        p.setPen(Qt::NoPen);
        // The outer ring has twice the radius and twice the dots, 16 against 8, so the spacing
        // along both rings is the same.
        for (int ring = 1; ring <= 2; ++ring)
            for (int i = 0; i < 8 * ring; ++i) {
                const double t = i * 2 * M_PI / (8 * ring);
                p.drawEllipse(c + QPointF(5.5 * ring * std::cos(t), 5.5 * ring * std::sin(t)), 1.2, 1.2);
            }
        p.drawEllipse(c, 2.5, 2.5);
    } else if (f.type == QLatin1String("WPT")) {
        p.drawPolygon(QPolygonF{c + QPointF(0, -8), c + QPointF(7.5, 5.5), c + QPointF(-7.5, 5.5)});
    }
}

// Points straight up, so it suits only drawings with north at the top.
void northArrow(QPainter& p, QPointF top) {
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kInk);
    p.drawPolygon(QPolygonF{top, top + QPointF(9, 34), top + QPointF(0, 26), top + QPointF(-9, 34)});
    text(p, QRectF(top.x() - 15, top.y() + 34, 30, 18), Qt::AlignCenter, QStringLiteral("N"), font(15, true));
}

void scaleBar(QPainter& p, QPointF left, double pixelsPerUnit, const QList<double>& steps,
              const QString& unit) {
    // The steps must not be empty and must be in ascending order; the last one is used when none
    // reaches 90 pixels. At 12 pixels per unit, 5 gives 60 and 10 gives 120, so 10 is taken.
    double step = steps.back();
    for (double s : steps)
        if (s * pixelsPerUnit >= 90) {
            step = s;
            break;
        }
    const double w = step * pixelsPerUnit;
    p.setPen(QPen(kInk, 1.2));
    for (int i = 0; i < 2; ++i) {
        p.setBrush(i == 0 ? kInk : Qt::white);
        p.drawRect(QRectF(left.x() + i * w / 2, left.y(), w / 2, 6));
    }
    const QFont f = font(11, false, true);
    text(p, QRectF(left.x() - 20, left.y() + 7, 40, 14), Qt::AlignCenter, QStringLiteral("0"), f);
    text(p, QRectF(left.x() + w - 40, left.y() + 7, 80, 14), Qt::AlignCenter,
         QString::number(step) + QLatin1Char(' ') + unit, f);
}

}  // namespace sampledata
