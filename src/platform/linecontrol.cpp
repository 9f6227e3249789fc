#include "platform/linecontrol.h"

#include <QPainter>
#include <cmath>

#include "platform/scalemode.h"

namespace platform {

namespace {

// Position of X1, Y1, X2, Y2 among the line's coordinates; -1 for any other name.
int coordinateIndex(const QString& name) {
    static const QStringList names{QStringLiteral("X1"), QStringLiteral("Y1"), QStringLiteral("X2"),
                                   QStringLiteral("Y2")};
    return static_cast<int>(names.indexOf(name));
}

// X1 and X2 lie along the horizontal axis, Y1 and Y2 along the vertical one.
Qt::Orientation axisOf(int coordinate) {
    return coordinate % 2 == 0 ? Qt::Horizontal : Qt::Vertical;
}

}  // namespace

LineControl::LineControl(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    placeOverLine();
}

bool LineControl::readProperty(const QString& name, QVariant& value, int& error) const {
    if (isGeometryName(name)) {
        error = PropertyNotSupported;
        return true;
    }
    const int i = coordinateIndex(name);
    if (i < 0) return false;
    value = m_ends[i] * unitsPerPixel(this, axisOf(i));
    error = NoError;
    return true;
}

bool LineControl::writeProperty(const QString& name, const QVariant& value, int& error) {
    if (isGeometryName(name)) {
        error = PropertyNotSupported;
        return true;
    }
    const int i = coordinateIndex(name);
    if (i < 0) return false;
    bool ok = false;
    const double pixels = value.toDouble(&ok) / unitsPerPixel(this, axisOf(i));
    if (!ok || !std::isfinite(pixels) || std::fabs(pixels) > 1e7) {
        error = InvalidPropertyValue;
        return true;
    }
    m_ends[i] = pixels;
    placeOverLine();
    error = NoError;
    return true;
}

// The pixel of the container that holds one end (0 for X1, Y1; 1 for X2, Y2).
QPoint LineControl::pixel(int end) const {
    return QPoint(static_cast<int>(std::floor(m_ends[2 * end])),
                  static_cast<int>(std::floor(m_ends[2 * end + 1])));
}

void LineControl::placeOverLine() {
    const QPoint from = pixel(0);
    const QPoint to = pixel(1);
    setGeometry(QRect(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                      QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y()))));
    update();
}

void LineControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 0));
    painter.drawLine(pixel(0) - pos(), pixel(1) - pos());
}

}  // namespace platform
