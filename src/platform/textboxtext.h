#pragma once

#include <QString>

class QPlainTextEdit;

// The text of a multi-line text box as the windows expect it: exactly the characters it was given, line
// ends and all. A QPlainTextEdit keeps paragraphs rather than line ends (CR LF, CR and LF all become a
// paragraph break), so the exact text is kept beside the box for as long as its contents are unchanged;
// once the user edits the box, its text is its lines joined with CR LF.
namespace platform {

QString textBoxText(const QPlainTextEdit* box);
void setTextBoxText(QPlainTextEdit* box, const QString& text);

}  // namespace platform
