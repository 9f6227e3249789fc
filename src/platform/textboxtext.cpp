/*
 * Stores the exact text as a property of the box, beside a copy of what the box then showed.
 */
#include "platform/textboxtext.h"

#include <QPlainTextEdit>

namespace platform {

namespace {
constexpr auto kExactText = "platformExactText";
constexpr auto kShownText = "platformShownText";  // what the box held right after the exact text was set
}  // namespace

QString textBoxText(const QPlainTextEdit* box) {
    const QString shown = box->toPlainText();
    const QVariant exact = box->property(kExactText);
    // Contents are compared rather than an edited flag, so an edit that is taken back brings the
    // exact text back too.
    if (exact.isValid() && box->property(kShownText).toString() == shown) return exact.toString();
    return QString(shown).replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

void setTextBoxText(QPlainTextEdit* box, const QString& text) {
    box->setPlainText(text);
    box->setProperty(kExactText, text);
    box->setProperty(kShownText, box->toPlainText());
}

}  // namespace platform
