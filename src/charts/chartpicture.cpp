/*
 * Keeps a picture's position and size as fractional values beside the widget's whole-pixel
 * geometry. Each exact getter and setter first calls adoptWidgetGeometry to catch up with changes
 * made through the widget itself; a setter then stores its value, and placeWidget rounds all four
 * measures onto the widget. Access by property name goes through the same getters and setters, so
 * both routes see one state.
 */
#include "charts/chartpicture.h"

#include <algorithm>
#include <cmath>

namespace {

// The nearest whole pixel, halves to even, within what a widget's geometry can hold.
int toPixel(float value, float lowest) {
    const double limit = QWIDGETSIZE_MAX;
    // Clamped while still a double, because converting a number outside int's range is undefined.
    return static_cast<int>(std::clamp(std::nearbyint(double(value)), double(lowest), limit));
}
int toPosition(float value) {
    // A position may be negative, as when a picture is moved left or up past its parent's corner;
    // a size stops at 0.
    return toPixel(value, -float(QWIDGETSIZE_MAX));
}
int toSize(float value) {
    return toPixel(value, 0);
}

enum class Measure { Left, Top, Width, Height, None };

Measure measureNamed(const QString& name) {
    if (name == QLatin1String("Left")) return Measure::Left;
    if (name == QLatin1String("Top")) return Measure::Top;
    if (name == QLatin1String("Width")) return Measure::Width;
    if (name == QLatin1String("Height")) return Measure::Height;
    return Measure::None;
}

}  // namespace

ChartPicture::ChartPicture(QWidget* parent) : ImageControl(parent) {
    adoptWidgetGeometry();
}

void ChartPicture::adoptWidgetGeometry() const {
    const QRect g = geometry();
    // Compares rounded values, so the fraction survives: 12.4 still matches pixel 12 and is kept,
    // but once the widget sits at 13 it becomes 13.
    if (toPosition(m_left) != g.x()) m_left = float(g.x());
    if (toPosition(m_top) != g.y()) m_top = float(g.y());
    if (toSize(m_width) != g.width()) m_width = float(g.width());
    if (toSize(m_height) != g.height()) m_height = float(g.height());
}

void ChartPicture::placeWidget() {
    setGeometry(toPosition(m_left), toPosition(m_top), toSize(m_width), toSize(m_height));
}

float ChartPicture::exactLeft() const {
    adoptWidgetGeometry();
    return m_left;
}

float ChartPicture::exactTop() const {
    adoptWidgetGeometry();
    return m_top;
}

float ChartPicture::exactWidth() const {
    adoptWidgetGeometry();
    return m_width;
}

float ChartPicture::exactHeight() const {
    adoptWidgetGeometry();
    return m_height;
}

void ChartPicture::setExactLeft(float left) {
    // Has to come before placeWidget, which writes all four measures: a stale one would undo a
    // change made through the widget.
    adoptWidgetGeometry();
    m_left = left;
    placeWidget();
}

void ChartPicture::setExactTop(float top) {
    adoptWidgetGeometry();
    m_top = top;
    placeWidget();
}

void ChartPicture::setExactWidth(float width) {
    adoptWidgetGeometry();
    m_width = width;
    placeWidget();
}

void ChartPicture::setExactHeight(float height) {
    adoptWidgetGeometry();
    m_height = height;
    placeWidget();
}

bool ChartPicture::readProperty(const QString& name, QVariant& value, int& error) const {
    switch (measureNamed(name)) {
        case Measure::Left:
            value = double(exactLeft());
            break;
        case Measure::Top:
            value = double(exactTop());
            break;
        case Measure::Width:
            value = double(exactWidth());
            break;
        case Measure::Height:
            value = double(exactHeight());
            break;
        case Measure::None:
            // False means the name is not handled here; value and error stay untouched.
            return false;
    }
    error = platform::NoError;
    return true;
}

bool ChartPicture::writeProperty(const QString& name, const QVariant& value, int& error) {
    const Measure measure = measureNamed(name);
    if (measure == Measure::None) return false;
    bool ok = false;
    const float units = float(value.toDouble(&ok));
    const bool isSize = measure == Measure::Width || measure == Measure::Height;
    // Refuses text that is no number, NaN, infinity and negative sizes before anything changes.
    // The result is still true, since the name was recognised; the failure is reported through
    // error.
    if (!ok || !std::isfinite(units) || (isSize && units < 0)) {
        error = platform::InvalidPropertyValue;
        return true;
    }
    switch (measure) {
        case Measure::Left:
            setExactLeft(units);
            break;
        case Measure::Top:
            setExactTop(units);
            break;
        case Measure::Width:
            setExactWidth(units);
            break;
        case Measure::Height:
            setExactHeight(units);
            break;
        // Not reached, as None has already returned above.
        case Measure::None:
            break;
    }
    error = platform::NoError;
    return true;
}
