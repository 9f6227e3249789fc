#pragma once

#include <QToolButton>

// A graphical command button: its picture above its caption. The caption is word-wrapped at the bottom of
// the button, its access key underlined; the picture is centred in the room above it, at its own size or,
// when that room is smaller, scaled down to fit with its proportions kept.
namespace platform {

class GraphicalButton : public QToolButton {
    Q_OBJECT
  public:
    explicit GraphicalButton(QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);

    // In the button's own pixels: the inside that holds the picture and the caption (a pixel lower and
    // to the right while pressed), and the part of it the word-wrapped caption takes.
    QRect contentArea() const;
    QRect captionRect() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPixmap m_picture;
};

}  // namespace platform
