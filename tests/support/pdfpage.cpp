/*
 * Looks for marker strings in the raw bytes of a PDF without parsing it, and returns the first
 * mismatch as a sentence, or an empty string when every check passes.
 */
#include "support/pdfpage.h"

#include <QFile>

QString onePagePictureProblem(const QString& pdfPath, QSize pictureSize) {
    QFile file(pdfPath);
    if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("no PDF file at ") + pdfPath;
    const QByteArray bytes = file.readAll();
    if (!bytes.startsWith("%PDF-")) return QStringLiteral("not a PDF file");
    // The line break keeps "/Type /Pages", the node of the page tree, out of the count.
    const qsizetype pages = bytes.count("/Type /Page\n");
    if (pages != 1) return QStringLiteral("%1 pages instead of one").arg(pages);
    if (!bytes.contains("/Subtype /Image")) return QStringLiteral("the page holds no picture");
    if (!bytes.contains(QByteArray("/Width ") + QByteArray::number(pictureSize.width())) ||
        !bytes.contains(QByteArray("/Height ") + QByteArray::number(pictureSize.height())))
        return QStringLiteral("the picture is not %1 x %2 pixels")
            .arg(pictureSize.width())
            .arg(pictureSize.height());
    return {};
}
