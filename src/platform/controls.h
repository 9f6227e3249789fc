#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

// Controls are Qt widgets and menu actions. Each carries its design name as objectName and, in a control
// array, its Index. Properties are read and set by their design names ("Caption", "ToolTipText", "Tag",
// "Left", "Top", "Width", "Height", "X1".."Y2", "Index"); a control that lacks one answers with the error
// number the window library uses, so callers can skip it. A menu separator keeps its Caption ("-" by
// design) without drawing it, so it stays a plain line whatever caption it is given.
namespace platform {

enum PropertyError : int {
    NoError = 0,
    NotInControlArray = 343,
    InvalidPropertyValue = 380,
    PropertyReadOnly = 383,
    SetNotPermitted = 387,
    ReadNotPermitted = 393,
    PropertyNotSupported = 438,
};

// A control that answers some of its properties itself (a line shape, a picture with its own sizing).
// Properties it does not handle fall through to the general rules.
class PropertyHost {
  public:
    virtual ~PropertyHost() = default;
    // Return true when the property was handled; then error holds the outcome.
    virtual bool readProperty(const QString& name, QVariant& value, int& error) const = 0;
    virtual bool writeProperty(const QString& name, const QVariant& value, int& error) = 0;
};

// Reads a property; returns NoError or the error number, value untouched on error.
int getProperty(const QObject* control, const QString& name, QVariant& value);
// Sets a property; returns NoError or the error number.
int setProperty(QObject* control, const QString& name, const QVariant& value);

// Design name and control-array index (-1 when the control is no member of an array).
QString controlName(const QObject* control);
int controlIndex(const QObject* control);
void setControlIndex(QObject* control, int index);

// Whether a name is one of the four geometry properties, Left, Top, Width and Height.
bool isGeometryName(const QString& name);

}  // namespace platform
