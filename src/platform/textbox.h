#pragma once

#include <QClipboard>
#include <QLineEdit>

// A single-line text box with a MaxLength: the most characters the user may enter; 0 means no limit.
// Typing beyond the limit enters nothing, and a paste, drop or input-method text enters only as much as
// fits. Text the program sets is never cut, so a box can show a value longer than its limit; the user may
// still edit and shorten such a text but not lengthen it. QLineEdit's own maxLength would cut text the
// program sets, so it is left at its largest value and the limit is kept here, at every way a user enters
// text. Text the program sets is shown from its start, with the cursor before its first character.
namespace platform {

class TextBox : public QLineEdit {
    Q_OBJECT
  public:
    explicit TextBox(QWidget* parent = nullptr);

    // Hides QLineEdit's, which cuts the box's text.
    int maxLength() const { return m_maxLength; }
    void setMaxLength(int maxLength) { m_maxLength = maxLength; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    // The characters the user may still enter in place of the selection; negative when the text the
    // program set is already longer than the limit.
    qsizetype room() const;
    // Enters as much of the clipboard's text as fits in place of the selection.
    void pasteFitting(QClipboard::Mode mode);

    int m_maxLength = 0;
    bool m_userEdit = false;
};

}  // namespace platform
