/*
 * Builds a font from an ordered list of families for the chosen face, then sets its size and
 * weight.
 */
#include "platform/fonts.h"

#include <QStringList>

namespace platform {

QFont designFont(FontFace face, double points, bool bold) {
    QFont font;
    switch (face) {
        case FontFace::MsSansSerif:
            // Qt tries the families from left to right, so the face asked for comes before its
            // substitutes.
            font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                              QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"),
                              QStringLiteral("DejaVu Sans")});
            // The hint guides Qt's choice when none of the families is installed.
            font.setStyleHint(QFont::SansSerif);
            break;
        case FontFace::Arial:
            font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                              QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")});
            font.setStyleHint(QFont::SansSerif);
            break;
        case FontFace::TimesNewRoman:
            font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                              QStringLiteral("Nimbus Roman"), QStringLiteral("DejaVu Serif")});
            font.setStyleHint(QFont::Serif);
            break;
    }
    // The size may be fractional: 8.25 points is not cut to 8.
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

}  // namespace platform
