#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// Lines as sequential line input reads them: a line ends at CR or CR LF (not part of the line); a lone LF
// stays inside the line. A text that ends with a line end has no empty last line.
QStringList splitInputLines(const QString& text);

}  // namespace platform
