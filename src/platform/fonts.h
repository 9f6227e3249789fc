#pragma once

#include <QFont>

// The fonts the windows' layouts were made with, mapped onto the nearest faces a Linux desktop has:
// Liberation matches their widths and line heights, Nimbus their widths only, DejaVu is the last resort.
namespace platform {

enum class FontFace { MsSansSerif, Arial, TimesNewRoman };

QFont designFont(FontFace face, double points, bool bold = true);

}  // namespace platform
