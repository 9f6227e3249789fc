#pragma once

#include <QToolButton>

// A graphical command button: its picture above its caption, the caption's access key underlined. The
// picture is shown at its own size or, when the room for it is smaller, scaled down to fit with its
// proportions kept. Two caption layouts, one per look the windows have:
// - Wrapped: the caption is word-wrapped at the bottom of the button and the picture is centred in the room
//   above it, measured each time the button is drawn.
// - OneLine: the style's own layout, the caption on one line under the picture and elided in the middle
//   where it is wider than the button; the picture is fitted once, when it is set, beside the caption and
//   the size the button has then.
namespace platform {

class GraphicalButton : public QToolButton {
    Q_OBJECT
  public:
    enum class CaptionLayout { Wrapped, OneLine };

    explicit GraphicalButton(QWidget* parent = nullptr, CaptionLayout layout = CaptionLayout::Wrapped);

    CaptionLayout captionLayout() const { return m_layout; }
    void setPicture(const QPixmap& picture);

    // Wrapped layout, in the button's own pixels: the inside that holds the picture and the caption (a
    // pixel lower and to the right while pressed), and the part of it the word-wrapped caption takes.
    QRect contentArea() const;
    QRect captionRect() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    CaptionLayout m_layout;
    QPixmap m_picture;
};

}  // namespace platform
