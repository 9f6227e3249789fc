#pragma once

#include <QImage>
#include <QWidget>

#include "platform/picturepainter.h"

// An image control: shows a picture, either at its natural size (the control takes the picture's size)
// or stretched to the control. Stretched pictures are scaled while painting, and only the exposed part
// is drawn, so enlarging the control never makes an enlarged copy of the picture.
namespace platform {

class ImageControl : public QWidget {
    Q_OBJECT
  public:
    explicit ImageControl(QWidget* parent = nullptr);

    // Sets the picture; a null image clears it. Without stretch the control takes the picture's size.
    void setPicture(const QImage& picture);
    const QImage& picture() const { return m_painter.picture(); }
    bool hasPicture() const { return !picture().isNull(); }

    void setStretch(bool stretch);
    bool stretch() const { return m_stretch; }

  signals:
    void clicked();
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    PicturePainter m_painter;
    bool m_stretch = false;
};

}  // namespace platform
