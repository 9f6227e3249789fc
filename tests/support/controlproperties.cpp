#include "support/controlproperties.h"

#include <QVariant>

#include "platform/controls.h"

QString textProperty(const QObject* control, const QString& name) {
    QVariant value;
    return platform::getProperty(control, name, value) == platform::NoError ? value.toString() : QString();
}

QString qualifiedName(const QObject* control) {
    const int index = platform::controlIndex(control);
    const QString name = platform::controlName(control);
    return index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index);
}
