#pragma once

#include <QPlainTextEdit>

// A multi-line text box with a MaxLength: the most characters the user may enter, each line break counted
// as the two characters CR LF that the box's text holds for it (textBoxText); 0 means no limit. Typing
// beyond the limit enters nothing, and a paste, drop or input-method text enters only as much as fits.
// Text the program sets is never cut.
namespace platform {

class MultiLineTextBox : public QPlainTextEdit {
    Q_OBJECT
  public:
    explicit MultiLineTextBox(QWidget* parent = nullptr);

    int maxLength() const { return m_maxLength; }
    void setMaxLength(int maxLength) { m_maxLength = maxLength; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

  private:
    // The characters, line breaks counted as two, that the user may still enter in place of the selection.
    qsizetype room() const;

    int m_maxLength = 0;
};

}  // namespace platform
