/*
 * Reads and writes the properties of controls by name and reports the outcome as an error number.
 * getProperty and setProperty offer the name first to a control that is a PropertyHost, then try
 * the general names in turn. Caption goes to whichever Qt text the control's class has, and
 * geometry is converted between pixels and design units through unitsPerPixel. Index and Tag live
 * in dynamic properties on the object itself.
 */
#include "platform/controls.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>
#include <cmath>

#include "platform/scalemode.h"

namespace platform {

namespace {

constexpr const char* kIndexProperty = "vbIndex";
constexpr const char* kTagProperty = "vbTag";
// A separator's caption: a menu draws an action's text beside its line, so a separator keeps its caption
// here and shows none. Its design caption is "-".
constexpr const char* kSeparatorCaptionProperty = "vbSeparatorCaption";

// The order of the tests matters: a top-level widget answers with its window title before its
// class is looked at, and a separator is caught before the general QAction case, which would read
// the text that a menu draws. writeCaption keeps the same order, so that a caption is read from
// where it was written.
int readCaption(const QObject* control, QVariant& value) {
    if (auto* w = qobject_cast<const QWidget*>(control); w && w->isWindow()) {
        value = w->windowTitle();
    } else if (auto* b = qobject_cast<const QAbstractButton*>(control)) {
        value = b->text();
    } else if (auto* l = qobject_cast<const QLabel*>(control)) {
        value = l->text();
    } else if (auto* g = qobject_cast<const QGroupBox*>(control)) {
        value = g->title();
    } else if (auto* a = qobject_cast<const QAction*>(control); a && a->isSeparator()) {
        const QVariant caption = a->property(kSeparatorCaptionProperty);
        // An invalid variant means that no caption was ever set; one set to an empty string is
        // valid and stays empty.
        value = caption.isValid() ? caption.toString() : QStringLiteral("-");
    } else if (auto* a = qobject_cast<const QAction*>(control)) {
        value = a->text();
    } else {
        return PropertyNotSupported;
    }
    return NoError;
}

int writeCaption(QObject* control, const QString& text) {
    if (auto* w = qobject_cast<QWidget*>(control); w && w->isWindow()) {
        w->setWindowTitle(text);
    } else if (auto* b = qobject_cast<QAbstractButton*>(control)) {
        b->setText(text);
    } else if (auto* l = qobject_cast<QLabel*>(control)) {
        l->setText(text);
    } else if (auto* g = qobject_cast<QGroupBox*>(control)) {
        g->setTitle(text);
    } else if (auto* a = qobject_cast<QAction*>(control); a && a->isSeparator()) {
        a->setProperty(kSeparatorCaptionProperty, text);
    } else if (auto* a = qobject_cast<QAction*>(control)) {
        a->setText(text);
    } else {
        return PropertyNotSupported;
    }
    return NoError;
}

// Left and Width run along the horizontal axis, Top and Height along the vertical one.
Qt::Orientation axisOf(const QString& geometryName) {
    // Any name other than Left and Width counts as vertical, so callers check isGeometryName
    // first.
    return geometryName == QLatin1String("Left") || geometryName == QLatin1String("Width") ? Qt::Horizontal
                                                                                           : Qt::Vertical;
}

int readGeometry(const QWidget* w, const QString& name, QVariant& value) {
    const QRect g = w->geometry();
    const Qt::Orientation axis = axisOf(name);
    int pixels = 0;
    if (name == QLatin1String("Left")) pixels = g.x();
    if (name == QLatin1String("Top")) pixels = g.y();
    if (name == QLatin1String("Width")) pixels = g.width();
    if (name == QLatin1String("Height")) pixels = g.height();
    value = pixels * unitsPerPixel(w, axis);
    return NoError;
}

// Positions and sizes land on whole pixels, so a value may read back changed: at 15 units per
// pixel, 157 becomes 10.47, is rounded to 10 and reads back as 150.
int writeGeometry(QWidget* w, const QString& name, const QVariant& value) {
    bool ok = false;
    const double units = value.toDouble(&ok);
    // A variant can hold a NaN or an infinity and still convert without error, and neither can be
    // rounded to a pixel.
    if (!ok || !std::isfinite(units)) return InvalidPropertyValue;
    const Qt::Orientation axis = axisOf(name);
    const double pixelsExact = units / unitsPerPixel(w, axis);
    // This bound keeps the rounded value well within the range of int, so the cast below cannot
    // overflow.
    if (std::fabs(pixelsExact) > 1e7) return InvalidPropertyValue;
    const int pixels = static_cast<int>(std::lround(pixelsExact));
    // Left and Top may be negative, sizes may not. The test comes after rounding, so a width of
    // -0.4 pixels counts as 0 and passes.
    if ((name == QLatin1String("Width") || name == QLatin1String("Height")) && pixels < 0)
        return InvalidPropertyValue;
    QRect g = w->geometry();
    // moveLeft and moveTop keep the size; setLeft and setTop would shift one edge and so change
    // it.
    if (name == QLatin1String("Left")) g.moveLeft(pixels);
    if (name == QLatin1String("Top")) g.moveTop(pixels);
    if (name == QLatin1String("Width")) g.setWidth(pixels);
    if (name == QLatin1String("Height")) g.setHeight(pixels);
    w->setGeometry(g);
    return NoError;
}

}  // namespace

bool isGeometryName(const QString& name) {
    return name == QLatin1String("Left") || name == QLatin1String("Top") || name == QLatin1String("Width") ||
           name == QLatin1String("Height");
}

int getProperty(const QObject* control, const QString& name, QVariant& value) {
    if (!control) return PropertyNotSupported;
    // PropertyHost is no QObject, hence dynamic_cast. A host that returns true has the last word,
    // even with an error; false leaves the name to the rules below.
    if (auto* host = dynamic_cast<const PropertyHost*>(control)) {
        int error = NoError;
        if (host->readProperty(name, value, error)) return error;
    }
    if (name == QLatin1String("Index")) {
        const int index = controlIndex(control);
        if (index < 0) return NotInControlArray;
        value = index;
        return NoError;
    }
    if (name == QLatin1String("Tag")) {
        // A Tag that was never set reads as an empty string, not as an error.
        value = control->property(kTagProperty).toString();
        return NoError;
    }
    if (name == QLatin1String("Caption")) return readCaption(control, value);
    // Null for menu actions, which are not widgets and so have neither tooltip nor geometry here.
    auto* widget = qobject_cast<const QWidget*>(control);
    if (name == QLatin1String("ToolTipText")) {
        if (!widget) return PropertyNotSupported;
        value = widget->toolTip();
        return NoError;
    }
    if (isGeometryName(name)) {
        if (!widget) return PropertyNotSupported;
        return readGeometry(widget, name, value);
    }
    return PropertyNotSupported;
}

int setProperty(QObject* control, const QString& name, const QVariant& value) {
    if (!control) return PropertyNotSupported;
    if (auto* host = dynamic_cast<PropertyHost*>(control)) {
        int error = NoError;
        if (host->writeProperty(name, value, error)) return error;
    }
    // Only a PropertyHost could take an Index by name; other code goes through setControlIndex.
    if (name == QLatin1String("Index")) return PropertyReadOnly;
    if (name == QLatin1String("Tag")) {
        control->setProperty(kTagProperty, value.toString());
        return NoError;
    }
    if (name == QLatin1String("Caption")) return writeCaption(control, value.toString());
    auto* widget = qobject_cast<QWidget*>(control);
    if (name == QLatin1String("ToolTipText")) {
        if (!widget) return PropertyNotSupported;
        widget->setToolTip(value.toString());
        return NoError;
    }
    if (isGeometryName(name)) {
        if (!widget) return PropertyNotSupported;
        return writeGeometry(widget, name, value);
    }
    return PropertyNotSupported;
}

QString controlName(const QObject* control) {
    return control ? control->objectName() : QString();
}

int controlIndex(const QObject* control) {
    if (!control) return -1;
    const QVariant v = control->property(kIndexProperty);
    // Validity is tested first because toInt() on an unset property gives 0, which is a proper
    // index.
    return v.isValid() ? v.toInt() : -1;
}

void setControlIndex(QObject* control, int index) {
    // The control must not be null here, unlike in controlIndex. A negative index makes
    // getProperty answer NotInControlArray.
    control->setProperty(kIndexProperty, index);
}

}  // namespace platform
