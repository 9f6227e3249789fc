#pragma once

#include <QString>

class QObject;

// What the tests read of a control through its design names.

// A text property by its design name ("Caption", "Tag"), or empty when the control lacks it.
QString textProperty(const QObject* control, const QString& name);

// The name a control goes by in a test's lists and messages: "Image1(3)" or "cmdSave".
QString qualifiedName(const QObject* control);
