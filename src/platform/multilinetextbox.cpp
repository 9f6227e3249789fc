#include "platform/multilinetextbox.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <limits>

namespace platform {

namespace {

// Length with every line break counted as CR LF.
qsizetype textLength(const QString& editorText) {
    return editorText.size() + editorText.count(QLatin1Char('\n'));
}

// The characters, line breaks counted as two, that a key press enters.
qsizetype enteredLength(const QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return 2;
    const QString typed = event->text();
    return !typed.isEmpty() && typed.at(0).isPrint() ? typed.size() : 0;
}

// As much of the text as fits in the room, cut before a line break that would fit only by half; the
// text's line breaks are LF.
QString fitting(const QString& text, qsizetype room) {
    qsizetype fits = 0;
    for (; fits < text.size(); ++fits) {
        const qsizetype needs = text.at(fits) == QLatin1Char('\n') ? 2 : 1;
        if (needs > room) break;
        room -= needs;
    }
    return text.left(fits);
}

}  // namespace

MultiLineTextBox::MultiLineTextBox(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

qsizetype MultiLineTextBox::room() const {
    if (m_maxLength <= 0) return std::numeric_limits<qsizetype>::max();
    const QString selected = textCursor().selection().toPlainText();
    return m_maxLength - (textLength(toPlainText()) - textLength(selected));
}

void MultiLineTextBox::keyPressEvent(QKeyEvent* event) {
    const qsizetype entered = isReadOnly() ? 0 : enteredLength(event);
    if (entered > 0 && entered > room()) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void MultiLineTextBox::insertFromMimeData(const QMimeData* source) {
    if (m_maxLength <= 0 || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QString text = source->text();
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMimeData fits;
    fits.setText(fitting(text, room()));
    QPlainTextEdit::insertFromMimeData(&fits);
}

void MultiLineTextBox::inputMethodEvent(QInputMethodEvent* event) {
    if (m_maxLength <= 0 || isReadOnly() || event->commitString().isEmpty()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    // The characters the input method replaces make room as well. The commit first takes the selection's
    // place, and the replaced characters are counted from there.
    const QTextCursor cursor = textCursor();
    const QString left =
        toPlainText().remove(cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart());
    const QString replaced =
        left.mid(cursor.selectionStart() + event->replacementStart(), event->replacementLength());
    QInputMethodEvent cut(event->preeditString(), event->attributes());
    cut.setCommitString(fitting(event->commitString(), room() + textLength(replaced)),
                        event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&cut);
    event->setAccepted(cut.isAccepted());
}

}  // namespace platform
