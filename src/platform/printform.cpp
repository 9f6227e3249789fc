/*
 * Grabs the window's client widget as an image and paints it on one page of a QPrinter, which the
 * hooks can redirect to a PDF file.
 */
#include "platform/printform.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

#include "platform/form.h"

namespace platform {

namespace {
PrintHooks& hooks() {
    static PrintHooks h;
    return h;
}
}  // namespace

bool PrintForm(const Form& form) {
    QWidget* client = form.client();
    if (!client) return false;
    const QImage image = client->grab().toImage();

    const PrintHooks& h = hooks();
    QPrinter printer(QPrinter::HighResolution);
    if (!h.pdfFile.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(h.pdfFile);
    } else if (QPrinterInfo::defaultPrinter().isNull()) {
        return false;
    }

    QPainter painter;
    if (!painter.begin(&printer)) return false;
    // The viewport is the page's printable area in printer pixels.
    const QRect page = painter.viewport();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The picture sits at the page's top left, not centred: 800 by 600 pixels on a 4000 by 6000
    // page become 4000 by 3000.
    painter.drawImage(QRect(page.topLeft(), image.size().scaled(page.size(), Qt::KeepAspectRatio)), image);
    if (!painter.end()) return false;

    // Called only after end() has succeeded, so a failed page is not reported as printed.
    if (h.printed) h.printed(image);
    return true;
}

PrintHooks setPrintHooks(PrintHooks h) {
    PrintHooks old = hooks();
    hooks() = std::move(h);
    return old;
}

}  // namespace platform
