#pragma once

#include <QImage>
#include <QString>
#include <functional>

// Printing a window's picture on the default printer.
namespace platform {

class Form;

// Prints an image of the window's client area, every visible control as it shows at this moment, on one
// page of the default printer, scaled to the largest size that fits the page's printable area with its
// proportions kept. Returns false, printing nothing, when the window is not loaded, no printer is
// installed or the printer cannot be opened.
bool PrintForm(const Form& form);

struct PrintHooks {
    // When not empty, the page goes into this PDF file in place of the default printer.
    QString pdfFile;
    // Sees the image of the window once its page has been printed.
    std::function<void(const QImage& image)> printed;
};
// Installs hooks; returns the hooks in force before.
PrintHooks setPrintHooks(PrintHooks hooks);

}  // namespace platform
