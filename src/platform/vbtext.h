#pragma once

#include <QString>

// The two text conversions the windows share with the language they were written in.
namespace platform {

// The text without leading and trailing blanks; tabs and other white space stay.
QString Trim(const QString& text);

// A whole number as text: a leading blank when it is 0 or more, a minus sign when it is negative.
QString Str(qint64 number);

}  // namespace platform
