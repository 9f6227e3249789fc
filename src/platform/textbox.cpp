#include "platform/textbox.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <algorithm>
#include <limits>

namespace platform {

namespace {

QString fitting(const QString& text, qsizetype room) {
    return text.left(std::max<qsizetype>(room, 0));
}

}  // namespace

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
    QLineEdit::setMaxLength(std::numeric_limits<int>::max());
    // Text the program sets is shown from its first character, as the platform's text box shows it; a line
    // edit puts the cursor at the end, which shows only the end of a text wider than the box. A user's
    // edit is announced first as an edit, then as a change.
    connect(this, &QLineEdit::textEdited, this, [this] { m_userEdit = true; });
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!m_userEdit) setCursorPosition(0);
        m_userEdit = false;
    });
}

qsizetype TextBox::room() const {
    if (m_maxLength <= 0) return std::numeric_limits<qsizetype>::max();
    return m_maxLength - (text().size() - selectedText().size());
}

void TextBox::pasteFitting(QClipboard::Mode mode) {
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    if (pasted.isEmpty() && !hasSelectedText()) return;
    insert(fitting(pasted, room()));
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    if (m_maxLength > 0 && !isReadOnly()) {
        if (event->matches(QKeySequence::Paste)) {
            // Ctrl+Shift+Insert pastes the selection where the system has one, as in every line edit.
            const bool selection = event->key() == Qt::Key_Insert &&
                                   event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                                   QGuiApplication::clipboard()->supportsSelection();
            pasteFitting(selection ? QClipboard::Selection : QClipboard::Clipboard);
            event->accept();
            return;
        }
        const QString typed = event->text();
        if (!typed.isEmpty() && typed.at(0).isPrint() && typed.size() > room()) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void TextBox::inputMethodEvent(QInputMethodEvent* event) {
    if (m_maxLength <= 0 || isReadOnly() || event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // The characters the input method replaces make room as well.
    QInputMethodEvent cut(event->preeditString(), event->attributes());
    cut.setCommitString(fitting(event->commitString(), room() + event->replacementLength()),
                        event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&cut);
    event->setAccepted(cut.isAccepted());
}

void TextBox::dropEvent(QDropEvent* event) {
    if (m_maxLength <= 0 || isReadOnly() || !event->mimeData()->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    // A drop goes in beside the selection, not in its place; text moved within the box leaves its old
    // place.
    qsizetype left = m_maxLength - text().size();
    if (event->source() == this && event->dropAction() == Qt::MoveAction) left += selectedText().size();
    QMimeData fits;
    fits.setText(fitting(event->mimeData()->text(), left));
    QDropEvent cut(event->position(), event->possibleActions(), &fits, event->buttons(), event->modifiers(),
                   event->type());
    QLineEdit::dropEvent(&cut);
    event->setDropAction(cut.dropAction());
    event->setAccepted(cut.isAccepted());
}

void TextBox::mouseReleaseEvent(QMouseEvent* event) {
    // The middle button pastes the selection where the system has one.
    if (event->button() == Qt::MiddleButton && m_maxLength > 0 && !isReadOnly() &&
        QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        pasteFitting(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TextBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    // The standard menu's items have no names; its paste item is the one captioned as the line edit
    // captions it, in the current translation, with the shortcut after a tab.
    if (m_maxLength > 0) {
        for (QAction* item : menu->actions()) {
            if (item->text().section(QLatin1Char('\t'), 0, 0) != QLineEdit::tr("&Paste")) continue;
            item->disconnect(this);
            connect(item, &QAction::triggered, this, [this] { pasteFitting(QClipboard::Clipboard); });
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

}  // namespace platform
