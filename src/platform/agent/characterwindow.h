#pragma once

#include <QWidget>

#include "platform/agent/characterfile.h"

class QPainter;

namespace platform {

// The character on screen: a small frameless window that stays on top, without a background of its own,
// that takes neither the focus nor the mouse, with the drawn figure and, while it speaks, a word balloon
// above it. The window is shaped to the figure and the balloon, so that it covers nothing else, with or
// without a compositor. Sizes are in device-independent pixels.
class CharacterWindow : public QWidget {
  public:
    explicit CharacterWindow(const CharacterDefinition& character);

    void setPose(int pose);
    void setMouthOpen(bool open);
    // The words the balloon shows; an empty text shows no balloon.
    void setBalloonText(const QString& text);
    QString balloonText() const { return m_balloonText; }

    // Places the window beside the program's active window, or in the corner of the screen without one.
    void placeBesideActiveWindow();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // Resizes for the balloon, keeping the bottom edge where it is.
    void relayout();
    QRect figureRect() const;
    // Draws the balloon and the figure as they are now.
    void paint(QPainter& painter) const;
    // Shapes the window to what paint() draws.
    void updateShape();

    const CharacterDefinition& m_character;
    int m_pose = 0;
    bool m_mouthOpen = false;
    QString m_balloonText;
    QString m_shownText;  // the balloon text as it fits, elided when too long
    QSize m_balloonSize;
};

}  // namespace platform
